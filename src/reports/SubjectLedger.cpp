/*
 * Hands the controls of a configured ledger window to named members, wires the button for many
 * ledgers, and turns the window's current state into the heading of an exported sheet.
 */
#include "reports/SubjectLedger.h"

#include "platform/DateBox.h"
#include "platform/WindowRegistry.h"
#include "reports/LedgerPrints.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

SubjectLedger::SubjectLedger(ReportConfig config, const QString& multipleWindow, QWidget* parent)
    : ReportWindow(std::move(config), parent), multipleWindow_(multipleWindow) {
    // The base class has already been built from the configuration here, so its controls can be
    // fetched.
    DateOpt = periodBox();
    LedgerDt[0] = periodDate(0);
    LedgerDt[1] = periodDate(1);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    ExcelBttn = excelButton();
    MultiBttn = control<QPushButton>(QStringLiteral("MultiBttn"));
    WaitPic = waitPicture();
    OBLbl1 = note(QStringLiteral("OBLbl1"));
    OBLbl2 = note(QStringLiteral("OBLbl2"));
    Balance = totalBox(QStringLiteral("Balance"));
    connect(MultiBttn, &QPushButton::clicked, this, &SubjectLedger::multipleLedgers);
    platform::readsNoDates(MultiBttn);  // the window of many ledgers takes its own period
}

void SubjectLedger::multipleLedgers() {
    platform::WindowRegistry::instance().open(multipleWindow_, platform::WindowMode::Modal, this);
}

// The file name is the word followed directly by the code, so "Ledger" and "1001" give
// "Ledger1001". The text is read when this is called, so it follows what the window then shows.
SheetLayout subjectLedgerSheet(ReportWindow& w, const QString& fileWord) {
    SheetLayout sheet;
    sheet.fileName = fileWord + w.subjectCode()->text();
    sheet.title = w.subjectName()->text();
    sheet.periodLine = ledgerPeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date(),
                                        QDate::currentDate(), true);
    sheet.leadRow = true;
    return sheet;
}

}  // namespace reports
