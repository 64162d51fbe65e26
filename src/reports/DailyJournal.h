#pragma once
#include "reports/JournalReport.h"
#include "reports/ReportWindow.h"

#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace reports {

// The journal report window: every ledger line of a period with its
// document's reference and marks, debit and credit totals, a print and the
// drill-down into each line's document.
class DailyJournal : public ReportWindow {
    Q_OBJECT
public:
    explicit DailyJournal(QWidget* parent = nullptr);

    // The lines of the last run, kept compact; printed by GJ, replaced at the next run.
    std::shared_ptr<const GridRows>& GJQry;

    QDateEdit* LedgerDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* GJGrid;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLabel* TranType;

    void LoadJournal() { run(); }
    void print() { ReportWindow::print(0); }
};

// The journal report window's configuration, and its load as plain data.
ReportConfig dailyJournalConfig();
ReportResult loadJournalReport(const QSqlDatabase& db, const ReportQuery& q);

}  // namespace reports
