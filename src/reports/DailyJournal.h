#pragma once
#include "reports/JournalReport.h"
#include "reports/ReportForm.h"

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
class DailyJournal : public ReportForm {
    Q_OBJECT
public:
    explicit DailyJournal(QWidget* parent = nullptr);
    ~DailyJournal() override;

    // The lines of the last run; printed by GJ, replaced at the next run.
    std::shared_ptr<JournalLines> GJQry;

    QDateEdit* LedgerDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* GJGrid;
    QGroupBox* LedgerTotals;
    QLabel* TtlLbl;
    QLineEdit* TotalDr;
    QLineEdit* TotalCr;
    QLabel* TranType;

    void LoadJournal();
    void print();

protected:
    void currentLineChanged(int row) override;

private:
    ReportGridModel* model_;
};

}  // namespace reports
