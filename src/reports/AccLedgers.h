#pragma once
#include "reports/AccountLedger.h"
#include "reports/SubjectLedger.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace documents {
class AccountPickList;
}

namespace reports {

// The ledger of one account on screen: its lines with their running
// balance, the balance brought forward to a period, totals, a print, a
// spreadsheet export and the drill-down into each line's document.
class AccLedgers : public SubjectLedger {
    Q_OBJECT
public:
    explicit AccLedgers(QWidget* parent = nullptr);

    // The lines of the last load with their running balance; printed by
    // AccLedger and exported, replaced at the next load.
    std::shared_ptr<platform::ReportRows>& LedgerQry;

    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    QLabel* OBLbl3;
    QTableView* LedgerGrid;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* Status;
    QLabel* TranType;
    documents::AccountPickList* picker;

    void LoadLedger() { run(); }
};

// The ledger window's configuration, and its load as plain data.
ReportConfig accLedgerConfig();
ReportResult loadAccLedgerReport(const QSqlDatabase& db, const ReportQuery& q);

}  // namespace reports
