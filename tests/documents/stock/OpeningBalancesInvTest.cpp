/*
 * Drives the opening stock window through its grid and buttons and checks both what it shows and
 * what reaches StockFlow. The fixture stores items, a second location and one line there, then
 * keeps the number of the year's opening document. Tests type through the cell editors, save by
 * Ctrl+S, button or print, and read the rows back per location with a query, so a screen that
 * looks right over wrong rows still fails. Message boxes are scripted, and an answer has to be set
 * before the click that asks for it. Later tests change the same document from a second window or
 * clear it, to see that a stale save is refused and the typing kept.
 */
#include "documents/stock/OpeningBalancesInv.h"

#include "masters/MastersFixture.h"
#include "admin/ClearTransactions.h"
#include "documents/OtherWorkstation.h"
#include "reports/StockReports.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "documents/lists/ItemPickList.h"
#include "PdfText.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace masters;
namespace C = documents::ItemColumn;

namespace {

// Gives each test the same items, two locations and an opening document whose lines at location 1
// are still empty.
class OpeningBalancesInvTest : public MastersFixture {
protected:
    // The rows go in first, then the shared item list is reloaded and the login location set, so a
    // window opened by a test starts from all of them. The base SetUp has to run before anything
    // else because the inserts use its connection.
    void SetUp() override {
        MastersFixture::SetUp();
        db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Annex')");
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('B', 'Paint')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                       "('B01', 'Tins', 'B'), ('S1', 'Repairs', 'Service')");
        // The bolt costs 3 to purchase but is valued at 4, and the paint 7 against 1234.5, so an
        // amount or rate tells which of the two prices was used. FIX belongs to the Service
        // category and serves to show that an import leaves it out.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, PurchasePrice, ValuationCost2, Tax1RateType, "
                       "Tax2RateType, Status, CatID, SubCatID) VALUES "
                       "('A010001', 'Bolt', 'Pcs', 3, 4, 1, 1, 0, 'A', 'A01'), "
                       "('B010001', 'White', 'Ltr', 7, 1234.5, 1, 1, 0, 'B', 'B01'), "
                       "('FIX', 'Fixing', '', 0, 0, 1, 1, 0, 'Service', 'S1')");
        session::reloadItemList();
        session::loginState().SLocation = 1;
        session::loginState().CurrencySymbol = "$";
        // The result is dereferenced unchecked, so the base fixture must already have an opening
        // document for the login year and company.
        doc = *openingBalanceDocument(conn, session::loginState().FYID, session::loginState().CompanyID);
        // A line at the other location that nothing here may touch.
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, LocationID) VALUES (?, 1, 'A010001', 9, 2)",
                 {doc});
    }
    // Types into a cell as a user would: F2 opens the editor, the old text is selected so that the
    // keys replace it, and Return commits. The editor is looked up only after F2, since it exists
    // just while the cell is edited. Returns false when no line edit opened, which callers turn
    // into a stop with ASSERT_TRUE.
    bool typeCell(OpeningBalancesInv* w, int row, int column, const QString& text) {
        auto* grid = w->Grid;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        if (!ed) return false;
        ed->selectAll();
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        return true;
    }
    // Joins the stored lines of one location as Serial:ItemCode:StockIn:GrossAmt. The inner select
    // fixes the order before group_concat runs. Without ifnull a null amount would make the whole
    // string null and group_concat would drop that line; with it the line from SetUp reads
    // "1:A010001:9.0:". No lines at all give an empty string.
    QString lines(int location) {
        return db::scalar(conn, "SELECT group_concat(Serial || ':' || ItemCode || ':' || StockIn || ':' || ifnull(GrossAmt, ''), ',') "
                                "FROM (SELECT * FROM StockFlow WHERE TranNo = ? AND LocationID = ? ORDER BY Serial)",
                          {doc, location})
            .toString();
    }
    // TranNo of the year's opening document, shared by both locations; LocationID on the lines
    // tells them apart.
    qint64 doc = 0;
};

// Follows one window through typing, saving, switching location, a refused save and a delete, with
// the other location's line checked at the end.
TEST_F(OpeningBalancesInvTest, EntersSavesAndDeletesTheLinesOfOneLocation) {
    auto* w = show(new OpeningBalancesInv);
    EXPECT_EQ(w->windowTitle(), "Inventory Opening Balances");
    EXPECT_EQ(w->LocationList->currentText(), "Main Store");
    // Nothing is stored at location 1 yet, so all 503 rows are blank ones to type into.
    EXPECT_EQ(w->Grid->model()->rowCount(), 3 + 500);
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "2.5"));
    // The code is typed in lower case and is stored as B010001.
    ASSERT_TRUE(typeCell(w, 1, C::ItemCode, "b010001"));
    ASSERT_TRUE(typeCell(w, 1, C::Quantity, "2"));
    // No rate was typed, so the valuation costs apply: 2.5 x 4 = 10.00 and 2 x 1234.5 = 2469.00,
    // together 2479.00.
    EXPECT_EQ(w->TInc->text(), "2479.00");
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lines(1), "1:A010001:2.5:10.0,2:B010001:2.0:2469.0");
    EXPECT_TRUE(w->ImportBal->isEnabled());

    // Another location shows its own stored lines; unsaved typing is dropped.
    ASSERT_TRUE(typeCell(w, 2, C::ItemCode, "A010001"));
    w->LocationList->setCurrentIndex(w->LocationList->findText("Annex"));
    // This is the quantity 9 that SetUp stored at location 2.
    EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "9.00");
    w->LocationList->setCurrentIndex(w->LocationList->findText("Main Store"));
    EXPECT_EQ(w->Grid->lineModel()->cellText(2, C::ItemCode), "");

    // A location that does not exist stops the save.
    platform::ScriptedMessages boxes;
    // setEditText changes the text without choosing an entry, so the save meets a name that
    // matches no location.
    w->LocationList->setEditText("Nowhere");
    click(w->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a correct location of inventory.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    boxes.clear();
    // The valid name has to be back before the delete, which works on the location shown.
    w->LocationList->setEditText("Main Store");

    boxes.answer(platform::Button::Yes);
    click(w->DelBttn);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete opening balances?");
    EXPECT_EQ(lines(1), "");
    // The delete takes the lines of location 1 and nothing else: the Annex line and the document's
    // own row in Transactions stay, and the total falls to zero.
    EXPECT_EQ(lines(2), "1:A010001:9.0:");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {doc}), 1);
    EXPECT_EQ(w->TInc->text(), "0.00");
}

// A quantity shows the decimals it holds; one of five decimals is refused at
// the save, naming its line, and nothing is written.
TEST_F(OpeningBalancesInvTest, AQuantityOfMoreThanFourDecimalsIsRefused) {
    auto* w = show(new OpeningBalancesInv);
    const auto cell = [w](int row, int column) { return w->Grid->lineModel()->cellText(row, column); };
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "0.012"));
    ASSERT_TRUE(typeCell(w, 1, C::ItemCode, "B010001"));
    ASSERT_TRUE(typeCell(w, 1, C::Quantity, "0.00234"));
    // Two decimals are the least shown, as in "9.00"; further ones appear when the quantity holds
    // them, so nothing typed is hidden by rounding.
    EXPECT_EQ(cell(0, C::Quantity), "0.012");
    EXPECT_EQ(cell(1, C::Quantity), "0.00234");
    platform::ScriptedMessages boxes;
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The quantity of line 2 cannot have more than four decimals.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(lines(1), "");
    EXPECT_EQ(cell(1, C::Quantity), "0.00234");
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    ASSERT_TRUE(typeCell(w, 1, C::Quantity, "0.0023"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    // The count is still 1, so the corrected save went through without a message.
    EXPECT_EQ(boxes.count(), 1);
    // The amounts are rounded to the cent: 0.012 x 4 = 0.048 gives 0.05, and 0.0023 x 1234.5 =
    // 2.83935 gives 2.84.
    EXPECT_EQ(lines(1), "1:A010001:0.012:0.05,2:B010001:0.0023:2.84");
}

// A line is priced at its rate as held and shows it with the decimals it holds;
// its amount is quantity x rate rounded once to the cent. A rate of five
// decimals is refused at the save, naming its line, and nothing is written.
TEST_F(OpeningBalancesInvTest, ALineShowsTheRateItIsPricedAtAndARateOfFiveDecimalsIsRefused) {
    auto* w = show(new OpeningBalancesInv);
    const auto cell = [w](int row, int column) { return w->Grid->lineModel()->cellText(row, column); };
    // One typed line and what the grid should show for it; the rate as typed and as shown differ
    // when the cost is proposed.
    struct Line {
        const char* item;
        const char* quantity;
        const char* rate;  // empty: the item's cost as proposed
        const char* shownRate;
        const char* amount;
    };
    // The first and fourth lines catch a double rounding: 2.794996 taken to four decimals first is
    // 2.7950 and would end as 2.80, while one rounding gives 2.79. The third, 3 x 0.125 = 0.375,
    // shows a half cent going up to 0.38. The last holds the five-decimal rate that the save must
    // refuse.
    const Line typed[] = {{"A010001", "0.485", "2466.67", "2466.67", "1196.33"},  // 1196.33495
                          {"B010001", "2", "", "1234.50", "2469.00"},
                          {"A010001", "3", "0.125", "0.125", "0.38"},
                          {"B010001", "0.0188", "148.67", "148.67", "2.79"},     // 2.794996
                          {"A010001", "1", "1.23456", "1.23456", "1.23"}};
    for (int row = 0; row < int(std::size(typed)); ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(typeCell(w, row, C::ItemCode, typed[row].item));
        ASSERT_TRUE(typeCell(w, row, C::Quantity, typed[row].quantity));
        // An empty string starts with the terminating zero, so the rate cell is left alone and
        // keeps the proposed cost.
        if (*typed[row].rate) ASSERT_TRUE(typeCell(w, row, C::Rate, typed[row].rate));
        EXPECT_EQ(cell(row, C::Rate), typed[row].shownRate);
        EXPECT_EQ(cell(row, C::Amount), typed[row].amount);
    }
    platform::ScriptedMessages boxes;
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The rate of line 5 cannot have more than four decimals.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(lines(1), "");
    EXPECT_EQ(cell(4, C::Rate), "1.23456");
    EXPECT_EQ(w->Grid->currentIndex(), w->Grid->model()->index(4, C::Rate));
    ASSERT_TRUE(typeCell(w, 4, C::Rate, "1.2346"));
    EXPECT_EQ(cell(4, C::Rate), "1.2346");
    // 1196.33 + 2469.00 + 0.38 + 2.79 + 1.23 = 3669.73, the sum of the rounded amounts.
    EXPECT_EQ(w->TInc->text(), "3669.73");
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(lines(1), "1:A010001:0.485:1196.33,2:B010001:2.0:2469.0,3:A010001:3.0:0.38,4:B010001:0.0188:2.79,"
                        "5:A010001:1.0:1.23");
    // The rates are stored with all their decimals, not cut to cents; otherwise 0.125 would come
    // back as another price and no longer match its amount.
    EXPECT_EQ(db::scalar(conn, "SELECT group_concat(Rate, ',') FROM (SELECT Rate FROM StockFlow WHERE TranNo = ? "
                               "AND LocationID = 1 ORDER BY Serial)",
                         {doc})
                  .toString(),
              "2466.67,1234.5,0.125,148.67,1.2346");
    // Read again, the lines show what they were priced at.
    w->LocationList->setCurrentIndex(w->LocationList->findText("Annex"));
    w->LocationList->setCurrentIndex(w->LocationList->findText("Main Store"));
    // The last line is left out because its rate was retyped as 1.2346, so its entry in the table
    // no longer describes it.
    for (int row = 0; row < int(std::size(typed)) - 1; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, C::Rate), typed[row].shownRate);
        EXPECT_EQ(cell(row, C::Amount), typed[row].amount);
    }
}

// Covers the import of the item list, which fills the grid without storing, and the print, which
// saves first and then previews what was stored.
TEST_F(OpeningBalancesInvTest, ImportsEveryItemAfterTheLinesAndPrintsTheSavedOnes) {
    auto* w = show(new OpeningBalancesInv);
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "B010001"));
    // A negative opening quantity is accepted, which later gives the report a negative value to
    // print.
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "-1"));
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    click(w->ImportBttn);
    EXPECT_EQ(boxes.last().title, "Import Confirmation");
    const auto* m = w->Grid->lineModel();
    EXPECT_EQ(m->cellText(0, C::ItemCode), "B010001");
    EXPECT_EQ(m->cellText(1, C::ItemCode), "A010001");
    EXPECT_EQ(m->cellText(1, C::Rate), "3.00");  // the purchase price
    EXPECT_EQ(m->cellText(2, C::ItemCode), "B010001");
    EXPECT_EQ(m->cellText(3, C::ItemCode), "");  // no service
    EXPECT_EQ(w->Grid->model()->rowCount(), 503);
    EXPECT_EQ(lines(1), "");  // nothing written until saved

    click(w->PrintBill);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(w->IOB);
    // Printing stored the lines, including the imported ones with quantity 0. The typed line is
    // worth -1 x 1234.5 = -1234.5.
    EXPECT_EQ(lines(1), "1:B010001:-1.0:-1234.5,2:A010001:0.0:0.0,3:B010001:0.0:0.0");
    // After the print a new import is blocked while saving stays possible; Cancel below makes the
    // import available again.
    EXPECT_FALSE(w->ImportBttn->isEnabled());
    EXPECT_TRUE(w->SaveBttn->isEnabled());
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    const QString text = pdfLines(previews[0]).join('\n');
    EXPECT_TRUE(text.contains("Inventory Location: Main Store")) << text.toStdString();
    EXPECT_TRUE(text.contains("Hardware"));
    // Negative amounts are printed in parentheses with a thousands separator.
    EXPECT_TRUE(text.contains("(1,234.50)"));
    EXPECT_TRUE(text.contains("Total Value of Opening Inventory $ (1,234.50)"));
    click(w->CancelBttn);
    EXPECT_TRUE(w->ImportBttn->isEnabled());
}

TEST_F(OpeningBalancesInvTest, ImportGoesAfterTheLastLineAndKeepsLinesTypedBelowABlankRow) {
    auto* w = show(new OpeningBalancesInv);
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "B010001"));
    // Row 1 stays blank on purpose: an import that began at the first blank row could overwrite
    // this line.
    ASSERT_TRUE(typeCell(w, 2, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(w, 2, C::Quantity, "4"));
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    click(w->ImportBttn);
    const auto* m = w->Grid->lineModel();
    QStringList codes;
    for (int r = 0; r < 5; ++r) codes << m->cellText(r, C::ItemCode);
    // The typed lines close up to rows 0 and 1 and the imported items follow. The comma at the end
    // comes from the fifth row, which is blank.
    EXPECT_EQ(codes.join(','), "B010001,A010001,A010001,B010001,");
    // The line typed at row 2 moved up with its quantity, not just its code.
    EXPECT_EQ(m->cellText(1, C::Quantity), "4.00");
}

}  // namespace

namespace {

TEST_F(OpeningBalancesInvTest, SearchFindsNamesLiterallyAndAnEmptyBoxReReadsTheLines) {
    auto* w = show(new OpeningBalancesInv);
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(w, 1, C::ItemCode, "B010001"));
    // Capitals find the item named White, so case does not matter, and the search runs as the text
    // is typed.
    type(w->SearchBox, "WHI");
    EXPECT_EQ(w->Grid->currentIndex().row(), 1);
    click(w->FindBttn);  // no further match: past the last row
    EXPECT_FALSE(w->Grid->currentIndex().isValid());
    click(w->FindBttn);  // and round again from the top
    EXPECT_EQ(w->Grid->currentIndex().row(), 1);
    type(w->SearchBox, "");
    EXPECT_EQ(w->Grid->model()->rowCount(), 0);  // stored lines only: none yet, no blank rows
    click(w->CancelBttn);
    // Cancel brings the blank rows back, so lines can be typed again after an emptied search.
    EXPECT_EQ(w->Grid->model()->rowCount(), 503);
}

}  // namespace

namespace {

TEST_F(OpeningBalancesInvTest, AYearWithoutItsDocumentStoresNothing) {
    // The Annex line goes too, so the count over the whole table at the end can be zero.
    db::exec(conn, "DELETE FROM StockFlow WHERE TranNo = ?", {doc});
    // With another TranType the row is no longer found as the year's opening document.
    db::exec(conn, "UPDATE Transactions SET TranType = 41 WHERE TranNo = ?", {doc});
    auto* w = show(new OpeningBalancesInv);
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "A010001"));
    platform::ScriptedMessages boxes;
    click(w->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
    // The refusal leaves the button enabled, so the save can be tried again.
    EXPECT_TRUE(w->SaveBttn->isEnabled());
}

// The window left open through Clear Transactions keeps what it loaded: its
// own saves one after another went through before, and its save after the
// clearing is refused in its own words; nothing is written, neither into the
// cleared document nor into the new one, and what was typed stays.
TEST_F(OpeningBalancesInvTest, ASaveAfterTheYearWasClearedIsRefusedInTheWindowsWords) {
    auto* w = show(new OpeningBalancesInv);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "2"));
    // Each of these saves changes what is stored, so the next one passes only if the window takes
    // its own result as the new state to compare with.
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "3"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(typeCell(w, 1, C::ItemCode, "B010001"));
    ASSERT_TRUE(typeCell(w, 1, C::Quantity, "1"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(lines(1), "1:A010001:3.0:12.0,2:B010001:1.0:1234.5");

    {
        // The inner block destroys this window before typing goes on in the first one.
        admin::ClearTransactions clear;
        clear.show();
        boxes.answer(platform::Button::Yes);
        click(clear.ClearBttn);
    }
    ASSERT_EQ(boxes.count(), 1);
    boxes.clear();
    // The other window took the activation, and the editor needs the keyboard focus back before
    // keys are sent.
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w);
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "4"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This document is no longer stored; it may have been deleted in another window. Nothing was saved. "
                  "Look at what is stored now, and enter the location's opening stock anew if it is still needed.",
                  "Inventory Opening Balances");
    // The count covers every document and location, so a line written into the new document would
    // show as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow"), 0);
    EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "4.00");
    EXPECT_EQ(w->Grid->lineModel()->cellText(1, C::ItemCode), "B010001");
}

// Two workstations on the year's opening document, each window on a location
// of its own: a save of the other location's lines, and the running balances
// a stock report writes into lines, refuse nothing here; a save of this
// location's lines does, and this window's save writes nothing over it.
TEST_F(OpeningBalancesInvTest, TwoWorkstationsCompareOnlyTheLocationTheyWrite) {
    auto* w = show(new OpeningBalancesInv);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(typeCell(w, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "2"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    OtherWorkstation other(conn);
    // Opens a second window as the other workstation, changes the quantity of the first stored
    // line at the given location and saves. That window is gone when act returns, and the first
    // one is activated again for the typing that follows. An ASSERT in here leaves just the inner
    // function, so the test itself runs on.
    const auto atTheOther = [&](const QString& location, const QString& quantity) {
        other.act([&] {
            OpeningBalancesInv theirs;
            theirs.show();
            theirs.activateWindow();
            (void)QTest::qWaitForWindowActive(&theirs);
            pick(theirs.LocationList, location);
            ASSERT_TRUE(typeCell(&theirs, 0, C::Quantity, quantity));
            QTest::keyClick(theirs.Grid, Qt::Key_S, Qt::ControlModifier);
        });
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
    };
    atTheOther("Annex", "5");
    // This writes into the lines of the location being edited, yet the next save must not take it
    // for another user's change.
    reports::RefreshRunningQuantities(conn, session::loginState().FYID, session::loginState().CompanyID, {});
    ASSERT_TRUE(typeCell(w, 0, C::Quantity, "3"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(lines(1), "1:A010001:3.0:12.0");
    // The check stops after the quantity, leaving the amount open.
    EXPECT_TRUE(lines(2).startsWith("1:A010001:5.0:")) << lines(2).toStdString();

    // Now the change falls on the location that the first window holds, after that window's last
    // save.
    atTheOther("Main Store", "7");
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_TRUE(typeCell(w, 1, C::ItemCode, "B010001"));
    ASSERT_TRUE(typeCell(w, 1, C::Quantity, "1"));
    QTest::keyClick(w->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This location's opening stock was changed in another window or at another workstation after it "
                  "was opened here, so it was not saved. Open it again to see what is stored, then make your change.",
                  "Inventory Opening Balances");
    // The other workstation's line stands, 7 x 4 = 28, while the grid below still shows the
    // quantity 3 and the added item that were refused.
    EXPECT_EQ(lines(1), "1:A010001:7.0:28.0");
    EXPECT_EQ(w->Grid->lineModel()->cellText(0, C::Quantity), "3.00");
    EXPECT_EQ(w->Grid->lineModel()->cellText(1, C::ItemCode), "B010001");
}

}  // namespace
