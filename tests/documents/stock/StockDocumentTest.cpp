/*
 * Drives the stock document windows for additions, reductions and transfers through their widgets,
 * then compares the screen with the stored rows, the stock in hand and two reports. The fixture's
 * open() puts a window in win, enterLines(), typeCell() and chooseText() fill it, press() clicks
 * its buttons, and the results are read back through conn. Message boxes are captured by
 * ScriptedMessages, so a test counts them, and queues an answer before the press that asks.
 * Windows and tests share the login state, whose LedgerRef carries the number of the document to
 * load. Three parameterised suites run one body over a table of cases; the remaining tests stand
 * alone.
 */
#include "documents/stock/StockFixture.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "reports/ClosingStock.h"
#include "reports/AccountLedger.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"
#include "session/WeightedCosts.h"
#include "session/AppHooks.h"
#include "documents/form/DocumentWindows.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using documents::StockDocument;
namespace C = documents::ItemColumn;

namespace {

// Builds the figure from text, so an expected value such as 107.5 does not pass through a double
// on its way to the comparison.
db::Decimal dec(const char* s) { return db::Decimal::fromString(QString::fromLatin1(s)); }

// Gives debits and credits of the first row with this account code as one text, for example
// "107.50|0.00". An account without a row gives "absent", so a failed comparison tells a missing
// account from one with zero figures.
QString trialRow(const platform::ReportRows& rows, qint64 code) {
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, "AccCode").toLongLong() == code)
            return db::Decimal::fromVariant(rows.value(r, "Debits")).toString(2) + "|" +
                   db::Decimal::fromVariant(rows.value(r, "Credits")).toString(2);
    return "absent";
}

// One row of the table behind AdjustmentScenario. Additions and reductions go through the same
// steps, and these fields hold what differs between them.
struct AdjustmentCase {
    const char* name;
    const char* window;
    // Expected as TranType in the stored header; 45 also selects the addition side of the report
    // and cost checks.
    int type;
    // Compared as text with "StockIn"; whatever else stands here puts the expected quantity on the
    // outgoing side.
    const char* quantityField;
    const char* debitLine;   // the first ledger line after the first save
    const char* creditLine;
    // 1 or -1, multiplied into the expected stock: 10 pieces entered leave 10 in hand after an
    // addition and -10 after a reduction.
    int stockSign;
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// output instead of the bytes of the struct.
void PrintTo(const AdjustmentCase& c, std::ostream* os) { *os << c.name; }

// StockFixture already serves as the test class, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second test base.
class AdjustmentScenario : public StockFixture, public ::testing::WithParamInterface<AdjustmentCase> {};

// Follows one document from typing to deletion. The stages build on one another: the number taken
// after the first save identifies the document in the later queries, and the edited figures are
// the ones the reports must show.
TEST_P(AdjustmentScenario, TypedSavedReopenedEditedAndDeleted) {
    const AdjustmentCase& c = GetParam();
    // One recorder covers the whole life of the document. Both saves must leave its count at 0, so
    // the count of 1 at the end belongs to the delete question.
    platform::ScriptedMessages boxes;
    open(c.window);
    ASSERT_TRUE(win);
    // A mode of -1 goes with a new document that is not stored yet, and 0 with a stored one on
    // screen, as the checks after PrevBttn show.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->LocationList->currentText(), "Main Store");
    EXPECT_EQ(win->TInc->text(), "0.00");
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");
    EXPECT_EQ(win->lines().rowCount(), 200);

    // The code is matched ignoring case; the rate is the item's cost.
    enterLines({{"a010001", "10"}, {"A010002", "3"}});
    EXPECT_EQ(cell(0, C::ItemCode), "A010001");
    EXPECT_EQ(cell(0, C::Description), "Bolt");
    EXPECT_EQ(cell(0, C::Rate), "4.00");
    EXPECT_EQ(cell(0, C::Amount), "40.00");
    EXPECT_EQ(cell(1, C::Amount), "7.50");
    // 10 at 4.00 gives 40.00 and 3 at 2.50 gives 7.50, together 47.50.
    EXPECT_EQ(win->TInc->text(), "47.50");
    EXPECT_EQ(win->AmtWords->text(), "Rupees forty-seven and 50/100 only.");
    chooseText(win->JobList, win->JobList->itemText(0));
    chooseText(win->EmpList, "Asif");
    QTest::keyClicks(win->Desc, "Stock count");
    press(win->SaveBttn);
    // The streamed text is evaluated only when the assertion fails, which means that at least one
    // box was recorded, so last() is not asked for a message while there is none.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // A save moves the window on to the next new document, with serial 2. The saved one is no
    // longer on screen, so its number has to come from LastTranNo.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);

    // Desc is a keyword in SQL, so the column name has to stay in double quotes here.
    QSqlQuery h = db::exec(conn, "SELECT TranType, DocNo, TrAmount, WordsAmt, LocationFrom, LocationTo, JobIDFrom, "
                                 "JobIDTo, EmpID, InvLedger, Posted, \"Desc\" FROM Transactions WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), c.type);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toDouble(), 47.5);
    // The words are stored without the leading "Rupees" that the label on screen shows.
    EXPECT_EQ(h.value(3).toString(), "forty-seven and 50/100 only.");
    // An adjustment has one location box and one job box, and the choice in each is stored as both
    // the from and the to value.
    EXPECT_EQ(h.value(4).toInt(), kMainStore);
    EXPECT_EQ(h.value(5).toInt(), kMainStore);
    EXPECT_EQ(h.value(6).toInt(), job);
    EXPECT_EQ(h.value(7).toInt(), job);
    EXPECT_EQ(h.value(8).toInt(), employee);
    EXPECT_EQ(h.value(9).toInt(), 0);
    EXPECT_EQ(h.value(10).toInt(), 1);
    EXPECT_EQ(h.value(11).toString(), "Stock count");
    const QString in = QString(c.quantityField) == "StockIn" ? "%1|" : "|%1";
    const QString j = QString::number(job);
    EXPECT_EQ(flowRows(tranNo), (QStringList{"1|A010001|" + in.arg(10) + "|1|" + j,
                                             "2|A010002|" + in.arg(3) + "|1|" + j}));
    EXPECT_EQ(ledgerRows(tranNo), (QStringList{c.debitLine, c.creditLine}));
    // Raw decimals count ten-thousandths, so 10000 times the sign is 1 or -1. A reduction may take
    // stock below zero: it is saved and leaves -10 in hand.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("10") * db::Decimal::fromRaw(c.stockSign * 10000));

    // Reopened it reads back as typed; edited, the lines and ledger follow.
    press(win->PrevBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->Desc->text(), "Stock count");
    EXPECT_EQ(win->EmpList->currentText(), "Asif");
    EXPECT_EQ(win->LocationList->currentText(), "Main Store");
    EXPECT_EQ(cell(1, C::Quantity), "3.00");
    EXPECT_EQ(win->TInc->text(), "47.50");
    // Loading two lines does not shrink the grid to two rows; the blank rows stay available for
    // further lines.
    EXPECT_EQ(win->lines().rowCount(), 200);
    typeCell(0, C::Quantity, "20");
    typeCell(0, C::Rate, "5");
    // 20 at 5 is 100, and the untouched second line adds 7.50.
    EXPECT_EQ(win->TInc->text(), "107.50");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toDouble(), 107.5);
    // Two ledger rows, two flow rows and one header, as after the first save: the edit goes into
    // the same document and neither doubles its rows nor stores a second one.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 2);
    EXPECT_EQ(rows("Transactions", "TranType = ?", {c.type}), 1);
    EXPECT_EQ(inHand("A010001", kMainStore), db::Decimal::fromRaw(c.stockSign * 20 * 10000));

    // Counted in the trial balance and, for additions, in the item's cost.
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(
        conn, session::loginState().FYID, 1, {}, session::loginState().FYStart, session::loginState().FYEnd);
    const bool add = c.type == 45;
    // An addition debits 50001002 and credits 50001005, and a reduction swaps the two sides. The
    // figures are those of the edited document, so 47.50 here would mean that the ledger kept the
    // first save.
    EXPECT_EQ(trialRow(tb.six, 50001002), add ? "107.50|0.00" : "0.00|107.50");
    EXPECT_EQ(trialRow(tb.six, 50001005), add ? "0.00|107.50" : "107.50|0.00");
    const reports::LedgerResult ledger =
        reports::loadAccountLedger(conn, session::loginState().FYID, 1, 50001005, std::nullopt);
    // The two stock lines reach the account as one ledger row carrying the document total, not as
    // one row per line.
    ASSERT_EQ(ledger.rows.rowCount(), 1);
    EXPECT_EQ(ledger.rows.value(0, "TranNo").toLongLong(), tranNo);
    EXPECT_EQ(add ? ledger.totalCredit : ledger.totalDebit, dec("107.5"));
    // The cost is read after this pass: 20 pieces added at 5 make it 5.0, while a reduction at the
    // same rate leaves it at 4.0.
    session::RefreshWeightedCosts();
    EXPECT_EQ(value("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010001'").toDouble(), add ? 5.0 : 4.0);

    // Deleted after its question, it leaves nothing behind.
    press(win->RetBttn);
    // The delete is meant for a stored document, so the test first makes sure that RetBttn has put
    // one on screen.
    EXPECT_EQ(win->RecordMode, 0);
    // The question comes up while DelBttn is being pressed, so its answer has to be queued
    // beforehand.
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this transaction, Serial No. 1? Deleting this "
                                 "transaction will remove all the ledger entries in accounts relating to this "
                                 "transaction.");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(inHand("A010001", kMainStore), db::Decimal());
    // With its one document deleted, the type starts again at serial 1.
    EXPECT_EQ(win->DocNo->text(), "1");
}

// The two cases mirror each other: quantity column, ledger sides and sign are all reversed. The
// lambda turns the case name into part of the test name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stock, AdjustmentScenario,
    ::testing::Values(AdjustmentCase{"Add", "AddInventory", 45, "StockIn", "50001002|Purchases|47.5|",
                                     "50001005|Cost of Inventory Adjusted||47.5", 1},
                      AdjustmentCase{"Reduce", "ReduceInventory", 47, "StockOut",
                                     "50001005|Cost of Inventory Adjusted|47.5|", "50001002|Purchases||47.5", -1}),
    [](const auto& i) { return std::string(i.param.name); });

using StockDocumentTest = StockFixture;

// A transfer stores each grid line twice, as an out-line at the source and an in-line with the
// same serial at the destination. The test saves one, turns its direction round in an edit and
// deletes it, checking that both halves stay in step.
TEST_F(StockDocumentTest, TransferWritesMirroredInLinesAndMovesStockBetweenLocations) {
    platform::ScriptedMessages boxes;
    open("InventoryTransfers");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), "Inventory Transfers");
    // In this window the member JobList carries the object name JobList1, so a lookup by object
    // name has to use the latter.
    EXPECT_EQ(win->JobList->objectName(), "JobList1");
    EXPECT_EQ(win->LocationList1->currentText(), "Main Store");
    EXPECT_EQ(win->LocationList2->currentText(), "Main Store");
    chooseText(win->LocationList2, "Shop");
    chooseText(win->JobList2, win->JobList2->itemText(0));
    // Lines in rows 1, 2 and 5; the rate is the purchase price.
    enterLines({{"A010001", "4"}, {"A010002", "0"}});
    // The last argument is a grid row counted from 0, so 4 is the fifth row. Rows three and four
    // stay blank, and the save has to close that gap.
    enterLines({{"A010001", "6"}}, 4);
    EXPECT_EQ(cell(0, C::Rate), "3.50");
    // 4 and 6 pieces at 3.50 make 35.00; the line with quantity 0 adds nothing.
    EXPECT_EQ(win->TInc->text(), "35.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    const QString j = QString::number(job);
    // The parts are serial, item, in, out, location and job. Out-lines come first, at location 1
    // with job 0 because no job was chosen to transfer from; in-lines follow at location 2 with
    // the chosen job. The zero line is stored like the others, and the line from row five gets
    // serial 3.
    EXPECT_EQ(flowRows(tranNo), (QStringList{"1|A010001||4|1|0", "2|A010002||0|1|0", "3|A010001||6|1|0",
                                             "1|A010001|4||2|" + j, "2|A010002|0||2|" + j,
                                             "3|A010001|6||2|" + j}));
    // A transfer writes no ledger rows.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(value("SELECT LocationFrom || '>' || LocationTo || ' ' || JobIDFrom || '>' || JobIDTo FROM "
                    "Transactions WHERE TranNo = ?", {tranNo}).toString(), "1>2 0>" + j);
    // 4 and 6 leave a store that held none, so it ends at -10; the save does not insist on stock
    // being there.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("-10"));
    EXPECT_EQ(inHand("A010001", kShop), dec("10"));

    // Reopened it shows the out-lines only; an edit drops one line and moves the in-lines.
    press(win->PrevBttn);
    EXPECT_EQ(win->LocationList2->currentText(), "Shop");
    // The line typed in the fifth row comes back in the third, directly after the other two.
    EXPECT_EQ(cell(2, C::Quantity), "6.00");
    EXPECT_EQ(cell(3, C::ItemCode), "");
    // Remembers the row id of the first out-line, to show after the edit that the row was updated
    // in place and not deleted and inserted anew. The StockOut condition is needed because the
    // in-line has the same serial.
    const QVariant keptFlow = value("SELECT FlowId FROM StockFlow WHERE TranNo = ? AND Serial = 1 AND StockOut IS NOT "
                                    "NULL", {tranNo});
    win->Grid->setFocus();
    win->Grid->setCurrentIndex(win->Grid->model()->index(1, C::ItemCode));
    // The whole row is selected before the key is sent, since the line itself is to go and not the
    // content of one cell.
    win->Grid->selectRow(1);
    QTest::keyClick(win->Grid, Qt::Key_Delete);
    // The total does not move because the dropped line had quantity 0.
    EXPECT_EQ(win->TInc->text(), "35.00");
    chooseText(win->LocationList2, "Main Store");
    chooseText(win->LocationList1, "Shop");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The former third line moves up to serial 2 in both halves, and the locations have changed
    // places: out of 2, into 1.
    EXPECT_EQ(flowRows(tranNo), (QStringList{"1|A010001||4|2|0", "2|A010001||6|2|0", "1|A010001|4||1|" + j,
                                             "2|A010001|6||1|" + j}));
    EXPECT_EQ(value("SELECT FlowId FROM StockFlow WHERE TranNo = ? AND Serial = 1 AND StockOut IS NOT NULL",
                    {tranNo}), keptFlow);
    // The edit replaces the earlier movement, taking the main store from -10 to 10. Had the
    // reverse transfer been added on top, the result would be 0.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("10"));
    EXPECT_EQ(inHand("A010002", kMainStore), db::Decimal());
    // Transfers are not purchases: the cost stays.
    session::RefreshWeightedCosts();
    EXPECT_EQ(value("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010001'").toDouble(), 4.0);

    press(win->RetBttn);
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(inHand("A010001", kShop), db::Decimal());
}

// ---- checks before saving, in their order

struct CheckCase {
    const char* name;
    const char* window;
    // Spoils an otherwise valid document. It runs after the first line is typed and before the
    // save.
    std::function<void(StockFixture&)> arrange;
    // The full text of the one box expected; the comparison is exact.
    const char* message;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class StockChecks : public StockFixture, public ::testing::WithParamInterface<CheckCase> {};

// One save with one fault or two must give exactly one message, so checking stops at the first
// fault found. The document stays new and on screen, ready to be corrected.
TEST_P(StockChecks, RefusedWithItsMessageAndNothingWritten) {
    const CheckCase& c = GetParam();
    open(c.window);
    ASSERT_TRUE(win);
    enterLines({{"A010001", "2"}});
    c.arrange(*this);
    // Counted after the arrange step, because DuplicateSerial stores a header of its own there.
    const int before = rows("Transactions");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.message);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions"), before);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(cell(0, C::ItemCode), "A010001");  // everything typed stays
}


// The table below repeats this text, since CheckCase::message is a const char* and cannot take a
// QString. A change of wording has to be made in both, and in the test that compares serials as
// text.
const QString kDup = "This Serial No. already exists. Saving this would create duplicate values.";

// Most cases break one thing. Those that break two pin the order of the checks: the date before
// the serial, the source location before the destination, the source job before the destination
// job.
INSTANTIATE_TEST_SUITE_P(
    Stock, StockChecks,
    ::testing::Values(
        CheckCase{"DuplicateSerial", "AddInventory",
                  [](StockFixture& f) { f.storeHeader(45, 1); f.setSerial("1"); },
                  "This Serial No. already exists. Saving this would create duplicate values."},
        CheckCase{"DateBeforeYear", "AddInventory",
                  [](StockFixture& f) {
                      // The last day outside the year, one day before its start; DateAfterYear
                      // uses the first day after its end.
                      f.win->TrDate->setDate(session::loginState().FYStart.addDays(-1));
                      // The empty serial is a second fault with a message of its own, so getting
                      // the date message shows that the date is checked first.
                      f.setSerial("");
                  },
                  "Transaction date cannot be before starting date of financial year."},
        CheckCase{"DateAfterYear", "ReduceInventory",
                  [](StockFixture& f) { f.win->TrDate->setDate(session::loginState().FYEnd.addDays(1)); },
                  "Transaction date cannot be after ending date of financial year."},
        CheckCase{"EmptySerial", "ReduceInventory", [](StockFixture& f) { f.setSerial(""); },
                  "Serial number must be a numeric figure."},
        CheckCase{"EmptyLocation", "AddInventory", [](StockFixture& f) { f.chooseText(f.win->LocationList, ""); },
                  "Select a correct location of inventory."},
        CheckCase{"UnknownJob", "AddInventory",
                  [](StockFixture& f) { f.chooseText(f.win->JobList, "Job 99"); },
                  "Select a correct job or leave it blank if you do not want to save a job reference."},
        CheckCase{"UnknownEmployee", "ReduceInventory", [](StockFixture& f) { f.chooseText(f.win->EmpList, "Nobody"); },
                  "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        CheckCase{"FromLocationBeforeTo", "InventoryTransfers",
                  [](StockFixture& f) {
                      // Both boxes are wrong here, and the message must be the one for the source.
                      f.chooseText(f.win->LocationList1, "Attic");
                      f.chooseText(f.win->LocationList2, "");
                  },
                  "Select a correct location of inventory to transfer from."},
        CheckCase{"ToLocation", "InventoryTransfers", [](StockFixture& f) { f.chooseText(f.win->LocationList2, ""); },
                  "Select a correct location of inventory to transfer to."},
        CheckCase{"FromJobBeforeToJob", "InventoryTransfers",
                  [](StockFixture& f) {
                      // Neither text is a known job, so either box alone would stop the save; the
                      // source has to be reported.
                      f.chooseText(f.win->JobList, "x");
                      f.chooseText(f.win->JobList2, "y");
                  },
                  "Select a correct job to transfer from or leave it blank if you do not want to save a job "
                  "reference."},
        CheckCase{"ToJob", "InventoryTransfers", [](StockFixture& f) { f.chooseText(f.win->JobList2, "y"); },
                  "Select a correct job to transfer to or leave it blank if you do not want to save a job "
                  "reference."},
        CheckCase{"NegativeQuantity", "AddInventory",
                  [](StockFixture& f) { f.typeCell(0, C::Quantity, "-5"); },
                  "Line 1 has a negative quantity or rate. Quantities and rates of a stock document cannot be "
                  "negative."},
        CheckCase{"NegativeRate", "InventoryTransfers",
                  [](StockFixture& f) {
                      f.enterLines({{"A010002", "1"}}, 1);
                      f.typeCell(1, C::Rate, "-0.5");
                  },
                  "Line 2 has a negative quantity or rate. Quantities and rates of a stock document cannot be "
                  "negative."}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StockDocumentTest, DuplicateSerialPutsTheFocusInTheSerialBox) {
    open("AddInventory");
    // Stored after the window has opened with serial 1 in its box, so the number is taken behind
    // the window's back and the save has to find that out for itself.
    storeHeader(45, 1);
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kDup);
    EXPECT_TRUE(win->DocNo->hasFocus());
    // A serial used by another type passes.
    delete win.data();
    open("ReduceInventory");
    // Drops the duplicate message, so that the count of 0 below speaks for the second save alone.
    boxes.clear();
    // No line has been typed, and the document is still saved: an empty grid is not among the
    // reasons to refuse.
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows("Transactions", "TranType = 47"), 1);
}

// ---- the grid's guards and limits

struct GridCase {
    const char* name;
    const char* window;
    int column;
    // Held as std::string because the 250-character text is built at run time; a pointer into that
    // temporary would dangle once the table is set up.
    std::string text;
    // When false, the test also checks that the line kept its quantity.
    bool accepted;
    std::string shown;  // the cell afterwards
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class StockGrid : public StockFixture, public ::testing::WithParamInterface<GridCase> {};

// Types one text into a line that already holds A010001 with quantity 2. A refused text raises no
// box; the cell simply shows its former value again.
TEST_P(StockGrid, CommitsOrRefuses) {
    const GridCase& c = GetParam();
    open(c.window);
    ASSERT_TRUE(win);
    enterLines({{"A010001", "2"}});
    platform::ScriptedMessages boxes;
    // True here means that the cell could be edited, not that the text was taken: the refused
    // cases return true as well.
    ASSERT_TRUE(typeCell(0, c.column, QString::fromStdString(c.text)));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(cell(0, c.column), QString::fromStdString(c.shown));
    // A refused code must not refill the line and so reset the quantity typed earlier.
    if (!c.accepted) EXPECT_EQ(cell(0, C::Quantity), "2.00");
}

// The limits are tried on both sides: a quantity of 99999999 passes and 100000000 does not. The
// percent sign and the underscore are wildcards of SQL LIKE, so A01000% and A01000_ would find
// A010001 if the code were matched as a pattern; both have to be refused.
INSTANTIATE_TEST_SUITE_P(
    Stock, StockGrid,
    ::testing::Values(GridCase{"CodeIgnoringCase", "AddInventory", C::ItemCode, "a010002", true, "A010002"},
                      GridCase{"InactiveItemTypedInFull", "AddInventory", C::ItemCode, "A010003", true, "A010003"},
                      GridCase{"UnknownCode", "AddInventory", C::ItemCode, "A019999", false, "A010001"},
                      GridCase{"PatternIsLiteral", "ReduceInventory", C::ItemCode, "A01000%", false, "A010001"},
                      GridCase{"UnderscoreIsLiteral", "InventoryTransfers", C::ItemCode, "A01000_", false, "A010001"},
                      GridCase{"ClearedCode", "InventoryTransfers", C::ItemCode, "", false, "A010001"},
                      GridCase{"QuantityAtLimit", "AddInventory", C::Quantity, "99999999", true, "99999999.00"},
                      GridCase{"QuantityAboveLimit", "AddInventory", C::Quantity, "100000000", false, "2.00"},
                      GridCase{"QuantityNotANumber", "ReduceInventory", C::Quantity, "two", false, "2.00"},
                      GridCase{"RateAboveLimit", "InventoryTransfers", C::Rate, "99999999.01", false, "3.50"},
                      GridCase{"Description250", "AddInventory", C::Description, std::string(250, 'd'), true,
                               std::string(250, 'd')}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(StockDocumentTest, GridGuardsAndTheProductSerialsBox) {
    open("AddInventory");
    platform::ScriptedMessages boxes;
    // Without an item the rate cell does not open for editing, so typeCell() returns false and the
    // message explains why.
    EXPECT_FALSE(typeCell(0, C::Rate, "5"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select inventory item before entering rate. If you want to enter a service, then "
                                 "give 'Service' in Item Code Column.");
    EXPECT_EQ(boxes.last().title, "Select Inventory Item");
    // The amount cell refuses too, but silently: the count stays at 1.
    EXPECT_FALSE(typeCell(0, C::Amount, "5"));
    EXPECT_EQ(boxes.count(), 1);
    // A description of 251 characters is refused.
    enterLines({{"A010001", "1"}});
    // One character more than the Description250 case, which is accepted.
    typeCell(0, C::Description, QString(251, 'x'));
    EXPECT_EQ(cell(0, C::Description), "Bolt");
    // Product serials typed into the box are saved with the line.
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, C::Description));
    // The current cell is set to the first line beforehand, so that the text typed into the box
    // belongs to that line.
    win->Grid->toggleSerials();
    ASSERT_TRUE(win->Grid->SerialTxt->isVisible());
    QTest::keyClicks(win->Grid->SerialBox, "SN-1 SN-2");
    win->Grid->setFocus();
    EXPECT_FALSE(win->Grid->SerialTxt->isVisible());
    // Ctrl+S in the grid saves once.
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    // Still the one message from the rate cell at the start, so the save itself raised none.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows("Transactions", "TranType = 45"), 1);
    EXPECT_EQ(value("SELECT ProductSerials FROM StockFlow").toString(), "SN-1 SN-2");
}

TEST_F(StockDocumentTest, AStoredDocumentOfMoreThan200LinesShowsThemAll) {
    // The header goes in first, because its row id is the TranNo under which the lines are stored.
    // It gets no TrAmount.
    const qint64 tranNo =
        db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, FYID, CompanyID, TranDate, LocationFrom, LocationTo, "
                       "UserAdded, UserEdited, Posted) VALUES (1, 45, ?, 1, ?, 1, 1, 1, 1, 1)",
                 {session::loginState().FYID, session::loginState().FYStart.toString(Qt::ISODate)})
            .lastInsertId()
            .toLongLong();
    for (int i = 1; i <= 205; ++i)
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, Rate, GrossAmt, LocationID) "
                       "VALUES (?, ?, 'A010001', 'Bolt', 1, 2, 2, 1)",
                 {tranNo, i});
    open("AddInventory");
    // LedgerRef tells EditingRecord() which transaction to load, so it has to be set before that
    // call.
    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    EXPECT_EQ(win->RecordMode, 0);
    // The usual 200 rows would cut off five lines, and the save below would then lose them; the
    // grid has to grow to 205.
    EXPECT_EQ(win->Grid->model()->rowCount(), 205);
    EXPECT_EQ(win->TInc->text(), "410.00");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 205);
    // 205 lines of 2 make 410. The header was inserted without an amount, so the figure comes from
    // this save.
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toDouble(), 410.0);
}

// The first operator stores a posted document, then operator 2, from whom one right is withheld,
// tries to delete it. The document must survive.
TEST_F(StockDocumentTest, DeletingAPostedDocumentAsksThePostRight) {
    addOperator(2);
    withhold(174, 2);
    open("AddInventory");
    enterLines({{"A010001", "1"}});
    press(win->SaveBttn);  // posted: AutoPost is on
    const qint64 tranNo = win->LastTranNo;
    delete win.data();
    loginAs(2);
    session::loginState().SLocation = kMainStore;
    // Opened anew after the change of login, and the post button is disabled for this operator.
    open("AddInventory");
    EXPECT_FALSE(win->PostBttn->isEnabled());
    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    ASSERT_EQ(win->RecordMode, 0);
    platform::ScriptedMessages boxes;
    // No answer is queued: the refusal has to come in place of the delete question, as one box.
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 1);
}

TEST_F(StockDocumentTest, TheItemButtonAsksItsRight) {
    addOperator(2);
    // Withheld before operator 2 logs in; the press then ends in a single refusal.
    withhold(22, 2);
    loginAs(2);
    open("ReduceInventory");
    EXPECT_EQ(win->CI->text(), "Items");
    platform::ScriptedMessages boxes;
    press(win->CI);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
}

TEST_F(StockDocumentTest, CancelReloadsTheDocumentOnScreenWhateverLedgerRefHolds) {
    open("AddInventory");
    enterLines({{"A010001", "1"}});
    press(win->SaveBttn);
    const qint64 first = win->LastTranNo;
    enterLines({{"A010002", "2"}});
    press(win->SaveBttn);
    // Starting from the new document, the first press shows the second document and the next press
    // the first.
    press(win->PrevBttn);
    press(win->PrevBttn);
    ASSERT_EQ(win->tranNoOnScreen(), first);
    typeCell(0, C::Quantity, "9");
    session::loginState().LedgerRef = qint32(win->LastTranNo);  // another window's hand-over
    // Were LedgerRef used for the reload, the second document with A010002 would appear. The
    // window has to go by the number it shows itself, and the typed 9 falls back to the stored 1.
    press(win->CancelBttn);
    EXPECT_EQ(win->tranNoOnScreen(), first);
    EXPECT_EQ(cell(0, C::Quantity), "1.00");
}

}  // namespace

namespace {

TEST_F(StockDocumentTest, TheTransferPickListOffersActiveItemsAtTheirPurchasePrice) {
    open("InventoryTransfers");
    documents::ItemPickList* list = win->ItemCodes;
    win->Grid->setFocus();
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, C::ItemCode));
    QTest::keyClick(win->Grid, Qt::Key_F2);
    // Fetched after F2, since the cell has no editor until the key opens one.
    auto* ed = qobject_cast<QLineEdit*>(win->Grid->indexWidget(win->Grid->currentIndex()));
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(list->isShown());
    // The capitals find the item by its name, Nut; the code A010002 does not contain them.
    QTest::keyClicks(ed, "NUT");
    ASSERT_EQ(list->list()->count(), 1);
    EXPECT_EQ(list->list()->item(0)->text(), "A010002  (Nut)");
    // "NUTx" matches nothing and empties the list; Backspace brings the item back, so the filter
    // follows the text with every key.
    QTest::keyClicks(ed, "x");
    EXPECT_EQ(list->list()->count(), 0);
    QTest::keyClick(ed, Qt::Key_Backspace);
    QTest::keyClick(ed, Qt::Key_Down);
    // Down moves the focus from the editor into the list, where Return takes the item. Sent to the
    // editor, Return would not test the choice from the list.
    ASSERT_TRUE(list->list()->hasFocus());
    QTest::keyClick(list->list(), Qt::Key_Return);
    EXPECT_EQ(cell(0, C::ItemCode), "A010002");
    // A transfer fills in the purchase price, 2.00; an adjustment takes 2.50, the cost of the same
    // item.
    EXPECT_EQ(cell(0, C::Rate), "2.00");
    EXPECT_EQ(cell(0, C::Quantity), "0.00");
    // The inactive item is never offered.
    list->setFilter("Washer");
    // The list leaves inactive items out, while the grid still takes one whose code is typed in
    // full, as the case InactiveItemTypedInFull shows.
    EXPECT_EQ(list->list()->count(), 0);
}

TEST_F(StockDocumentTest, AdjustmentWindowsRecomputeCostsAsTheyOpenAndTheSerialBoxTakesEightDigits) {
    int costRuns = 0;
    // The hook counts how often a cost run is asked for: opening transfers must not ask, opening
    // an adjustment must ask once.
    session::setCostTimerHook([&] { ++costRuns; });
    open("InventoryTransfers");
    EXPECT_EQ(costRuns, 0);
    delete win.data();
    open("AddInventory");
    EXPECT_EQ(costRuns, 1);
    // The hook refers to the local costRuns, so it has to go before the test returns; a later
    // window would otherwise write to a variable that no longer exists.
    session::setCostTimerHook({});
    win->DocNo->clear();
    win->DocNo->setFocus();
    QTest::keyClicks(win->DocNo, "12a3-456789");
    // The letter and the dash are dropped, and so is the 9, the ninth digit.
    EXPECT_EQ(win->DocNo->text(), "12345678");
}

TEST_F(StockDocumentTest, AStoredSerialComparesWithTheSerialBoxAsText) {
    open("AddInventory");
    setSerial("7");
    enterLines({{"A010001", "1"}});
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    press(win->RetBttn);
    // The same number as the stored 7 but a different text, so the serial counts as changed, and
    // the search for duplicates then finds the document's own number.
    setSerial("07");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This Serial No. already exists. Saving this would create duplicate values.");
    setSerial("7");
    press(win->SaveBttn);
    // With "7" typed again the text equals the stored serial, so the document does not collide
    // with itself. The count of 1 is left from the refused save.
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
}

TEST_F(StockDocumentTest, ATypedTextFindsItsItemWhateverItsLetterCase) {
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, PurchasePrice, Tax1RateType, "
                   "Tax1Rate, Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                   "('A010009', ?, 'Pcs', 1, 1, 1, 0, 1, 0, 1, 0, 'A', 'A01')",
             {QString::fromUtf8("Straße Bolt")});
    open("AddInventory");
    // The four spellings match only if the sharp s, small or capital, is treated as ss; plain
    // lower-casing would not make "STRASSE" equal to "straße".
    for (const char* typed : {"STRASSE", "strasse", "straße", "STRAẞE"}) {
        win->ItemCodes->setFilter(QString::fromUtf8(typed));
        ASSERT_EQ(win->ItemCodes->list()->count(), 1) << typed;
        EXPECT_EQ(win->ItemCodes->list()->item(0)->text(), QString::fromUtf8("A010009  (Straße Bolt)")) << typed;
    }
}

TEST_F(StockDocumentTest, AnAdjustmentTakesTheCostAsItStandsWhenTheLineIsFilled) {
    // A lambda that does nothing is still a hook, while the {} at the end of the test means no
    // hook.
    session::setCostTimerHook([] {});
    for (const char* window : {"AddInventory", "ReduceInventory"}) {
        open(window);
        // The cost pass has moved the cost since the item list was read at login.
        db::exec(conn, "UPDATE StockLevel3 SET ValuationCost2 = 30 WHERE ItemCode = 'A010001'");
        // The line is filled after the update, so 30.00 can only come from a fresh look at the
        // database; the item list in memory still has the old cost.
        enterLines({{"A010001", "2"}});
        EXPECT_EQ(cell(0, C::Rate), "30.00") << window;
        // Puts the old cost back, so that the second window also starts from 4 and has to notice
        // the change to 30.
        db::exec(conn, "UPDATE StockLevel3 SET ValuationCost2 = 4 WHERE ItemCode = 'A010001'");
        delete win.data();
    }
    session::setCostTimerHook({});
}

TEST_F(StockDocumentTest, NextOnANewDocumentAndADrillDownToAMissingDocumentSayItOnce) {
    open("ReduceInventory");
    enterLines({{"A010001", "1"}});
    press(win->SaveBttn);
    platform::ScriptedMessages boxes;
    // The save has left a new document on screen, and there is nothing after it to move to.
    press(win->NextBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You have aleady been on the last record.");
    delete win.data();
    boxes.clear();
    // No document has this number, and the drill-down must report that once, not once for each
    // step of opening and loading.
    documents::openStoredDocument("ReduceInventory", 987654);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    // The drill-down does not go through open(), so win is set here to whatever window the
    // registry holds under that name; the cast gives null if there is none.
    win = qobject_cast<StockDocument*>(platform::WindowRegistry::instance().find("ReduceInventory"));
}

}  // namespace
