#pragma once
#include "reports/JobLedger.h"
#include "reports/ReportWindow.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace reports {

// The ledger of one job on screen: what its documents charged to the income
// and expense accounts in the year, with a running profit or loss, the
// totals, a print and the drill-down into each line's document.
class JobLedgers : public ReportWindow {
    Q_OBJECT
public:
    explicit JobLedgers(QWidget* parent = nullptr);

    // The lines of the last load; printed by JobLedger, replaced at the next load.
    std::shared_ptr<platform::ReportRows>& JobLedgerQry;

    QComboBox* JobList;
    QLineEdit* JobTxt[4];  // customer, in-charge, estimated cost, value of job
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* LedgerGrid;
    QGroupBox* LedgerTotals;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLineEdit* Balance;
    QLabel* TranType;
};

// The job ledger window's configuration, and its load as plain data
// (q.subjectCode is the job's id).
ReportConfig jobLedgerConfig();
ReportResult loadJobLedgerReport(const QSqlDatabase& db, const ReportQuery& q);

}  // namespace reports
