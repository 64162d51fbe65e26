#pragma once
#include "reports/PartyBalances.h"
#include "reports/ReportFilters.h"
#include "reports/ReportWindow.h"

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
class PartyBalancesWindow : public ReportWindow {
    Q_OBJECT
public:
    PartyBalancesWindow(PartyClass kind, QWidget* parent = nullptr);

    QDateEdit* BalDt[2];
    QTableView* DetailGrid;
    QLineEdit* BalCode = nullptr;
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
    std::shared_ptr<platform::ReportRows>& result;

    PartyClass kind() const { return kind_; }
    void LoadPartyBalances() { run(); }
    // The double-click on the grid.
    bool drillDown();
    // The rows and captions of the print layout.
    platform::ReportData printData() const;

protected:
    void currentLineChanged(int row) override;

private:
    PartyClass kind_;
};

// A balances window's configuration, and its load as plain data.
ReportConfig partyBalancesConfig(PartyClass kind);

}  // namespace reports
