#pragma once
#include "reports/ReportWindow.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace reports {

// What the ledger of one subject on screen (an account, an item) is besides
// its configuration: the controls every ledger window has, the "Multiple
// Ledgers" button that opens the print of many ledgers, and the export of the
// ledger shown.
class SubjectLedger : public ReportWindow {
    Q_OBJECT
public:
    QCheckBox* DateOpt;
    QDateEdit* LedgerDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* ExcelBttn;
    QPushButton* MultiBttn;
    QWidget* WaitPic;
    QLabel* OBLbl1;
    QLabel* OBLbl2;
    QLineEdit* Balance;

    // Opens the print of many ledgers.
    void multipleLedgers();

protected:
    // `multipleWindow` is the print the MultiBttn of the configuration opens.
    SubjectLedger(ReportConfig config, const QString& multipleWindow, QWidget* parent);

private:
    QString multipleWindow_;
};

// The ledger shown as a sheet: the file "<fileWord><code>", the subject's
// name as its title, the period line in the sheet's form, a lead row.
SheetLayout subjectLedgerSheet(ReportWindow& window, const QString& fileWord);

}  // namespace reports
