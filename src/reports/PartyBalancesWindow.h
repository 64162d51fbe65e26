#pragma once
#include "reports/PartyBalances.h"
#include "reports/ReportForm.h"
#include "reports/ReportFilters.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace reports {

// The customer, vendor or cash and bank balances over a period, with their
// filters, totals, print and the ledger of a line on a double-click.
class PartyBalancesWindow : public QWidget {
    Q_OBJECT
public:
    PartyBalancesWindow(PartyClass kind, QWidget* parent = nullptr);

    QDateEdit* BalDt[2];
    QTableView* DetailGrid;
    QLineEdit* BalCode;
    QLabel* TtlLbl;
    QLineEdit* OpenBalance;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* CloseBalance;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    // SelectionOpt_N and their pickers; empty for the cash window.
    QVector<QCheckBox*> SelectionOpt;
    ReportFilters* filters;

    // The last run's rows (CusBalances, SupBalances or LiqBalances).
    std::shared_ptr<platform::ReportRows> result;

    PartyClass kind() const { return kind_; }
    void LoadPartyBalances();
    bool display();
    bool print();
    // The double-click on the grid.
    bool drillDown();
    // The rows and captions of the print layout.
    platform::ReportData printData() const;

private:
    PartyClass kind_;
    ReportGridModel* model_;
};

}  // namespace reports
