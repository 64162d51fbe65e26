/*
 * Runs the stock ledger windows against the book of StockBookFixture and compares rows, boxes,
 * prints and workbooks with worked-out quantities. InventoryLedgers shows one item: a test sets
 * the item, period and location, calls display() or presses a button, then reads bin and the total
 * boxes. PrintBins prints the ledgers of several items and offers its choices only after refresh()
 * has stored the running quantities in StockFlow. Prints and workbooks reach the tests through the
 * preview handler and the workbook opener.
 */
#include "reports/StockLedgerWindows.h"
#include "reports/StockReports.h"
#include "reports/StockWindows.h"

#include "db/DbError.h"
#include "documents/accounts/JournalWindows.h"
#include "documents/form/DocumentWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/StockBookFixture.h"
#include "PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

using reports::InventoryLedgers;

namespace {

class StockLedgerTest : public StockBookFixture {
protected:
    // The handlers capture locals of the test body by reference, and those are gone by now, so
    // both are dropped first. The fixture's own TearDown comes last.
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        platform::WindowRegistry::instance().clearOpenWindows();
        StockBookFixture::TearDown();
    }
    // Gives each row as its document type and running quantity: a TranRefShort of "PN 1" with a
    // balance of 20 becomes "PN 20.00". While bin is null the list is empty.
    static QStringList lines(const InventoryLedgers& w) {
        QStringList out;
        for (int i = 0; w.bin && i < w.bin->rowCount(); ++i)
            out << w.bin->value(i, "TranRefShort").toString().section(' ', 0, 0) + " " +
                       db::Decimal::fromVariant(w.bin->value(i, "Balance")).toString(2);
        return out;
    }
    void period(InventoryLedgers& w, const QDate& from, const QDate& to) {
        w.DateOpt->setChecked(true);
        w.LedgerDt[0]->setDate(from);
        w.LedgerDt[1]->setDate(to);
    }
};

TEST_F(StockLedgerTest, TheYearListsEveryStockDocumentWithItsRunningQuantity) {
    InventoryLedgers w;
    w.ICode->setText("010100001");
    EXPECT_EQ(w.IName->text(), "Steel Rod");
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    // Opening first, every type that moves stock, the deleted location's line too.
    EXPECT_EQ(w.bin->rowCount(), 18);
    EXPECT_EQ(w.bin->value(0, "TranType").toInt(), 11);
    // The first word is the document type, so what is left is the closing quantity: 200.00 in less
    // 106.00 out is 94.00.
    EXPECT_EQ(lines(w).last().section(' ', 1), "94.00");
    EXPECT_EQ(w.TotalIn->text(), "200.00");
    EXPECT_EQ(w.TotalOut->text(), "106.00");
    EXPECT_EQ(w.Balance->text(), "94.00");
    EXPECT_TRUE(w.OBLbl1->text().isEmpty());
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 18);
    EXPECT_TRUE(w.bin->value(17, "LocationName").isNull());  // the deleted location's line
}

TEST_F(StockLedgerTest, APeriodBringsForwardAndALocationNarrowsBoth) {
    InventoryLedgers w;
    w.ICode->setText("010100001");
    // The lines before 1 August leave 175.00, and those up to 12 August take it to 91.00. The 3.00
    // that comes in on 13 August makes the 94.00 brought forward to the 14th.
    period(w, {2030, 8, 1}, {2030, 8, 12});
    w.display();
    EXPECT_EQ(w.OBLbl1->text(), "Balance Brought Forward");
    EXPECT_EQ(w.OBLbl2->text(), "175.00");
    EXPECT_EQ(w.bin->rowCount(), 13);  // both ends included
    EXPECT_EQ(w.Balance->text(), "91.00");
    // After the deleted location's line, it counts in the quantity brought forward.
    period(w, {2030, 8, 14}, {2030, 8, 31});
    w.display();
    EXPECT_EQ(w.OBLbl2->text(), "94.00");
    EXPECT_EQ(w.bin->rowCount(), 0);

    w.LocationOpt->setChecked(true);
    w.LocationList->setCurrentIndex(w.LocationList->findText("Shop"));
    w.DateOpt->setChecked(false);
    w.display();
    // The running quantity counts the chosen location alone: 20 come in, 10 go out, 10 come in
    // again.
    EXPECT_EQ(lines(w), (QStringList{"PN 20.00", "SI 10.00", "IT 20.00"})) << lines(w).join(",").toStdString();
    EXPECT_TRUE(w.OBLbl1->text().isEmpty());
    // No earlier lines: nothing brought forward.
    period(w, {2030, 7, 1}, {2030, 7, 31});
    w.display();
    EXPECT_TRUE(w.OBLbl1->text().isEmpty());
    EXPECT_EQ(w.Balance->text(), "20.00");
}

struct Refusal {
    const char* name;
    const char* code;
    const char* location;  // null: the box stays clear
    bool print;
    const char* title;
    const char* text;
};

class StockLedgerRefusal : public StockLedgerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(StockLedgerRefusal, NothingRunsAndTheMessageSaysWhy) {
    const Refusal& r = GetParam();
    InventoryLedgers w;
    w.ICode->setText(r.code);
    if (r.location) {
        w.LocationOpt->setChecked(true);
        // setEditText types the name without picking an entry, so a text such as "Back Room" that
        // is not in the list can be tried.
        w.LocationList->setEditText(r.location);
    }
    platform::ScriptedMessages boxes;
    bool printed = false;
    platform::setPreviewHandler([&](const platform::ReportDocument&) { printed = true; });
    QTest::mouseClick(r.print ? w.PrintBttn : w.ViewBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, r.title);
    EXPECT_EQ(boxes.last().text, r.text);
    // bin is still null, so the refusal came before any lines were loaded, and printed shows that
    // no preview was reached either.
    EXPECT_FALSE(w.bin);
    EXPECT_FALSE(printed);
}

// The third case has a known item, so the check gets as far as the location. GoogleTest takes the
// test names from name, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, StockLedgerRefusal,
    ::testing::Values(Refusal{"NoItemView", "", nullptr, false, "Invalid Item", "Select a valid inventory item to view ledger."},
                      Refusal{"UnknownItemPrint", "99", nullptr, true, "Invalid Item",
                              "Select a valid inventory item to print ledger."},
                      Refusal{"TypedLocation", "010100001", "Back Room", false, "Invalid Location",
                              "Select a correct location of inventory."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockLedgerTest, TheItemBoxTakesAnyKnownCodeAndDropsAnUnknownOne) {
    InventoryLedgers w;
    w.show();
    w.ICode->setText("Service010001");  // typed by hand, a service is accepted
    EXPECT_EQ(w.IName->text(), "Fitting");
    w.ICode->setText("0101");
    EXPECT_TRUE(w.IName->text().isEmpty());
    // setText does not emit editingFinished as leaving the box would, so the test emits it to have
    // the unknown code dropped.
    emit w.ICode->editingFinished();
    EXPECT_TRUE(w.ICode->text().isEmpty());
    w.ICode->setText("010100002");
    w.ICode->setFocus();
    // This code is a known item, so it is Escape that empties both boxes, not the check for
    // unknown codes.
    QTest::keyClick(w.ICode, Qt::Key_Escape);
    EXPECT_TRUE(w.ICode->text().isEmpty());
    EXPECT_TRUE(w.IName->text().isEmpty());
}

TEST_F(StockLedgerTest, ADoubleClickOpensTheLinesDocumentUnderItsRight) {
    documents::registerDocumentWindows();
    documents::registerJournalWindows();
    InventoryLedgers w;
    EXPECT_EQ(w.drillDown(), documents::DrillDownOutcome::NoLine);
    w.ICode->setText("010100001");
    w.display();
    // Rows are matched by TranNo against the fixture's sale; -1 stays if none matches, and the
    // assertion then stops the test before that row is made current.
    int saleRow = -1;
    for (int i = 0; i < w.bin->rowCount(); ++i)
        if (w.bin->value(i, "TranNo").toLongLong() == sale) saleRow = i;
    ASSERT_GE(saleRow, 0);
    w.setCurrentLine(saleRow);
    EXPECT_EQ(w.LTranType->text(), "31");
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password) VALUES (3, 'Clerk', '')");
    loginAs(3, 1, fy);
    withhold(96, 3);
    platform::ScriptedMessages boxes;
    EXPECT_EQ(w.drillDown(), documents::DrillDownOutcome::Refused);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    withhold(96, 3, false);
    const documents::DrillDownOutcome opened = w.drillDown();
    EXPECT_NE(opened, documents::DrillDownOutcome::Refused);
    // The test allows outcomes other than Opened here, so LedgerRef is compared only when the
    // document did open; it then holds the TranNo of the line.
    if (opened == documents::DrillDownOutcome::Opened) EXPECT_EQ(session::loginState().LedgerRef, sale);
}

TEST_F(StockLedgerTest, PrintAndSheetShowWhatTheWindowShows) {
    InventoryLedgers w;
    w.ICode->setText("010100001");
    period(w, {2030, 8, 1}, {2030, 8, 31});
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
        // One item's ledger is offered under its item, apart from the ledgers of several.
        EXPECT_EQ(platform::printFileName(d), "Inventory Ledger -- 010100001 Steel Rod.pdf");
    });
    w.print();
    EXPECT_TRUE(text.contains("010100001 Steel Rod")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ledger For The Period From August 01, 2030 To August 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("All Inventory Locations")) << text.toStdString();
    EXPECT_TRUE(text.contains("Balance Brought Forward 175.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("01-08-30 STI 1 Northern Traders 30.00 145.00 Pcs")) << text.toStdString();
    // The totals leave out the quantity brought forward, but the balance includes it: 175 + 25 -
    // 106 = 94.
    EXPECT_TRUE(text.contains("Totals 25.00 106.00 94.00")) << text.toStdString();

    QString opened;
    platform::setWorkbookOpener([&](const QString& p) { opened = p; });
    const QString path = w.exportToExcel();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(opened, path);
    const QStringList c = cells(path);
    QFile::remove(path);
    const int n = w.bin->rowCount();
    // Row 5 holds the quantity brought forward and the lines start at row 6, so n lines end at row
    // n + 5 and the totals stand at n + 7: two lines would fill rows 6 and 7 and be totalled in
    // row 9.
    for (const QString& expected :
         {QString("A1=Steel Rod"), QString("A2=Ledger For The Period From August 01, 2030 To August 31, 2030"),
          QString("N4=Balance Quantity"), QString("D5=Balance Brought Forward"), QString("N5=175"),
          QString("B6=STI 1"), QString("C6=Northern Traders"), QString("D6=Main Store"), QString("F6=30"),
          QString("N6=145"), QString("E%1=25").arg(n + 7), QString("N%1=94").arg(n + 7)})
        EXPECT_TRUE(c.contains(expected)) << expected.toStdString() << "\n" << c.join("\n").toStdString();
}

TEST_F(StockLedgerTest, TheMenuEntryOpensTheRegisteredWindowsAndAHandOverShowsTheWholeYear) {
    reports::registerStockWindows();
    auto& registry = platform::WindowRegistry::instance();
    for (const char* name : {"InventoryLedgers", "InventoryBalances", "InvBelowReorder", "ItemSaleProfit",
                             "ProductionReport", "ConsumptionReport"}) {
        QWidget* w = registry.open(name, platform::WindowMode::Child);
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), name);
    }
    registry.clearOpenWindows();
    session::LoginState& s = session::loginState();
    s.BalCodeRef = "020100001";
    // The hand-over is left in the login state before the window is built. Its constructor takes
    // the item from BalCodeRef, sets BOpen back to 0 and shows the ledger at once, with no call of
    // display() here.
    s.BOpen = -1;
    InventoryLedgers w;
    EXPECT_EQ(s.BOpen, 0);
    EXPECT_EQ(w.Balance->text(), "2.00");
    EXPECT_FALSE(w.DateOpt->isChecked());
}

class PrintBinsTest : public StockLedgerTest {
protected:
    // Reads back the stored balance of one of the item's lines that pass the filter, counted from
    // 0 in order of date and FlowId, so 17 is the eighteenth line. The loop calls next() nth + 1
    // times because a query starts before its first row.
    double stored(const QString& code, int nth) {
        QSqlQuery q = db::exec(conn, "SELECT f.Balance FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                     "WHERE f.ItemCode = ? AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0 "
                                     "AND t.CompanyID = 1 ORDER BY t.TranDate, f.FlowId",
                               {code});
        for (int i = 0; i <= nth; ++i) q.next();
        return q.value(0).toDouble();
    }
};

TEST_F(PrintBinsTest, OpeningStoresTheRunningQuantitiesOfCountedLinesOnly) {
    // 555 marks every line, so a balance that still reads 555 afterwards was not written. Four
    // lines keep it, those that the running quantities do not count.
    db::exec(conn, "UPDATE StockFlow SET Balance = 555");
    reports::PrintBins w;
    EXPECT_TRUE(w.LFrame->isHidden());
    // The constructor leaves the refresh to a timer; the test calls refresh() itself and so need
    // not wait for the event loop.
    EXPECT_TRUE(w.Timer1->isActive());
    w.refresh();
    EXPECT_FALSE(w.LFrame->isHidden());
    EXPECT_TRUE(w.WaitLbl->isHidden());
    EXPECT_DOUBLE_EQ(stored("010100001", 0), 100);
    EXPECT_DOUBLE_EQ(stored("010100001", 17), 94);
    EXPECT_DOUBLE_EQ(stored("020100001", 3), 2);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM StockFlow WHERE Balance = 555").toInt(), 4);

    // The refresh reports its progress from nothing to all.
    QVector<QPair<int, int>> steps;
    EXPECT_EQ(reports::RefreshRunningQuantities(conn, fy, 1, [&](int done, int total) { steps.append({done, total}); }), 23);
    ASSERT_GE(steps.size(), 3);
    EXPECT_EQ(steps.first().first, 0);
    EXPECT_EQ(steps.last().first, steps.last().second);
    for (int i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
}

TEST_F(PrintBinsTest, AFailedRefreshWritesNothingAndOffersNoPrint) {
    db::exec(conn, "UPDATE StockFlow SET Balance = 555");
    // The trigger fails the write of 2, the balance that ends the lines of item 020100001. In
    // SQLite ABORT undoes only the failing statement, so lines written by earlier statements go
    // back to 555 only if the whole refresh is rolled back.
    db::exec(conn, "CREATE TRIGGER refuse_last BEFORE UPDATE OF Balance ON StockFlow WHEN NEW.Balance = 2 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(reports::RefreshRunningQuantities(conn, fy, 1), db::DbError);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM StockFlow WHERE Balance <> 555").toInt(), 0);
    reports::PrintBins w;
    // The window does not let the error out of refresh(): it keeps the ledger frame hidden and the
    // print button off.
    w.refresh();
    EXPECT_TRUE(w.LFrame->isHidden());
    EXPECT_FALSE(w.PrintBttn->isEnabled());
}

TEST_F(PrintBinsTest, ARangeWithAPeriodPrintsOpeningLinesAndClosingOfEachItem) {
    reports::PrintBins w;
    w.refresh();
    w.LedgerOpt[2]->click();
    w.CodeFrom->setText("010100001");
    // Service010001 is Fitting, so the check for that name at the end shows that a service is left
    // out even when the range names it.
    w.CodeTo->setText("Service010001");  // services never print
    w.PeriodOpt->setChecked(true);
    w.LedgerDt[0]->setDate(QDate(2030, 8, 1));
    w.LedgerDt[1]->setDate(QDate(2030, 8, 31));
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
        EXPECT_EQ(platform::printFileName(d), "Inventory Ledgers.pdf");
    });
    QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
    EXPECT_FALSE(w.MultiBinQry);
    EXPECT_TRUE(text.contains("010100001 Steel Rod")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ledger For The Period From August 01, 2030 To August 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("Balance Brought Forward ... 175.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("01-08-30 STI 1 Northern Traders 30.00 145.00 Pcs")) << text.toStdString();
    EXPECT_TRUE(text.contains("Totals 25.00 106.00 94.00")) << text.toStdString();
    // A line at a deleted location prints as it counts.
    EXPECT_TRUE(text.contains("13-08-30 AIA 2 3.00 94.00 Pcs")) << text.toStdString();
    // Items without lines in the period print their headings and opening.
    EXPECT_TRUE(text.contains("010100004 Bolt")) << text.toStdString();
    EXPECT_TRUE(text.contains("Totals 0.00 0.00 0.00")) << text.toStdString();
    EXPECT_FALSE(text.contains("Fitting")) << text.toStdString();
}

TEST_F(PrintBinsTest, ACategoryChoiceIsCheckedAndChangingItEmptiesTheSubCategory) {
    reports::PrintBins w;
    w.refresh();
    w.LedgerOpt[1]->click();
    w.MainList->setEditText("Nothing");
    platform::ScriptedMessages boxes;
    bool printed = false;
    platform::setPreviewHandler([&](const platform::ReportDocument&) { printed = true; });
    w.print();
    EXPECT_EQ(boxes.last().text, "Select correct main inventory category to print ledgers.");
    w.MainList->setCurrentIndex(w.MainList->findText("Finished Goods"));
    w.SubTypeOpt->setChecked(true);
    w.SubList->setCurrentIndex(w.SubList->findText("Spares"));
    // Spares belongs to Finished Goods, so the change of category empties it. SubTypeOpt is still
    // ticked, which makes the next print() refuse for want of a sub-category.
    w.MainList->setCurrentIndex(w.MainList->findText("Raw Material"));
    EXPECT_TRUE(w.SubList->currentText().isEmpty());
    w.print();
    EXPECT_EQ(boxes.last().text, "Select correct sub inventory category to print ledgers.");
    EXPECT_EQ(boxes.last().title, "Select Category");
    // Covers both refused prints, so it stands before the handler is replaced.
    EXPECT_FALSE(printed);
    w.SubList->setCurrentIndex(w.SubList->findText("Metals"));
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    w.print();
    EXPECT_TRUE(text.contains("010100002 Copper Wire")) << text.toStdString();
    EXPECT_FALSE(text.contains("Widget")) << text.toStdString();
}

}  // namespace
