#pragma once
#include "reports/JobLedger.h"
#include "reports/ReportForm.h"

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
class JobLedgers : public ReportForm {
    Q_OBJECT
public:
    explicit JobLedgers(QWidget* parent = nullptr);
    ~JobLedgers() override;

    // The lines of the last load; printed by JobLedger, replaced at the next load.
    std::shared_ptr<platform::ReportRows> JobLedgerQry;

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

    // The job chosen in the list (0 when its text names none).
    qint64 chosenJob() const;
    void LoadJobLedger();
    void display();
    void print();

protected:
    void currentLineChanged(int row) override;

private:
    bool validJob();
    void showJobDetails();

    platform::ReportRows jobs_;
    ReportGridModel* model_;
};

}  // namespace reports
