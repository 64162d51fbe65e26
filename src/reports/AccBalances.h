#pragma once
#include "reports/ReportWindow.h"
#include "reports/TrialBalance.h"

#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

namespace reports {

class AccountSelector;

// The trial balance: the balances of all accounts, one main type, one sub
// type or a range of codes over a period, in six or two columns, after the
// closing stock is brought up to the To day; printed, exported, and each
// line opens its account's ledger.
class AccBalances : public ReportWindow {
    Q_OBJECT
public:
    explicit AccBalances(QWidget* parent = nullptr);

    AccountSelector* selector;
    QRadioButton* TrialOpt[2];
    QDateEdit* BalDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* ExcelBttn;
    QTableView* DetailGrid;
    QTableView* DetailGrid2;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* OpenBalance;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* CloseBalance;
    QGroupBox* LedgerTotals2;
    QLineEdit* TDr;
    QLineEdit* TCr;
    QLineEdit* BalCode;
    QLineEdit* BalCode2;
    QWidget* WaitPic;
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;

    // The results of the last run.
    std::shared_ptr<platform::ReportRows>& sixResult;
    std::shared_ptr<platform::ReportRows>& twoResult;
    // The print's data while its layout is shown.
    std::shared_ptr<platform::ReportData>& PrintBalances;

    void display() { ReportWindow::display(); }
    void print() { ReportWindow::print(0); }
    void excel() { exportToExcel(); }
    // What Timer1 runs: both results, the grids and the totals, then a
    // pending export.
    void computeNow() { runNow(); }
    // What Timer2 and Timer3 run.
    void printStep() { printNow(); }
    // The sheet of the chosen layout; the path, empty when not written.
    QString ExportTrialBalance() { return writeSheet(); }
    // The double-click on a grid's current line.
    bool drillDown(bool sixColumns);
};

// The window's configuration, and its load as plain data.
ReportConfig trialBalanceConfig();

}  // namespace reports
