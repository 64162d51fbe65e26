/*
 * Drives the item line grid with simulated keys and mouse clicks and checks three things: what the
 * cells show, which messages appear and which rows reach StockFlow. The fixture seeds three stock
 * items, opens a batch of 30 lines on transaction 700 and binds the grid to it, so text typed into
 * a cell passes through the line model into the batch. Nothing reaches the database until a test
 * writes the batch inside a write guard. The pick list is attached to the same grid and fills the
 * current line from the item chosen. One test also runs a second model without a view, to compare
 * two ways of pricing.
 */
#include "documents/DocumentFixture.h"
#include "documents/WindowFixture.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/production/ProductionRules.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// The window is parent to the grid, the spare edit and the pick list, while the batch is a plain
// member that the grid is given by address. The batch must therefore stay in place for as long as
// the window exists.
class ItemLineGridTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        login();
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A')");
        // The three items differ on purpose. The bolt costs 4 and has Tax1RateType 1, the nut
        // costs 2.5, has type 0 and carries "01%" in its name for the literal filter test, and the
        // washer has Status 1, which keeps it out of the pick list.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax1Rate, "
                       "Tax2RateType, Status, CatID, SubCatID) VALUES "
                       "('A010001', 'Bolt', 'Pcs', 4, 1, 17, 1, 0, 'A', 'A01'), "
                       "('A010002', 'Nut 01%', 'Kg', 2.5, 0, 3, 1, 0, 'A', 'A01'), "
                       "('A010003', 'Old Washer', 'Pcs', 1, 1, 0, 1, 1, 'A', 'A01')");
        // Comes after the inserts, so that the reload can pick up the three new items before any
        // code is resolved.
        session::reloadItemList();
        db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, FYID, CompanyID) VALUES (700, 11, ?, 1)",
                 {firstYear()});
        batch = LineBatch::open(conn, itemLineTable(), 700, 30);
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        ItemLineParams params;
        // The column named here supplies the rate of a typed item, so A010001 starts at 4.00.
        params.resolveCode = [](const QString& code) { return resolveTypedItemCode(code, "ValuationCost2"); };
        grid = new ItemLineGrid(params, window);
        other = new QLineEdit(window);
        layout->addWidget(grid);
        layout->addWidget(other);
        pick = new ItemPickList(window);
        pick->attachGrid(grid);
        grid->bind(&batch);
        // Connected after the bind, so that only what a test does later is counted. The lambda
        // holds the fixture, and the connection ends with the grid in TearDown.
        QObject::connect(grid, &ItemLineGrid::totalsNeeded, [this] { ++totals; });
        window->resize(900, 700);
        window->show();
        // Several tests read the application's focus widget, which is only set while one of its
        // windows is active.
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
    void TearDown() override {
        // The window goes first because its grid refers to the batch. The batch is then emptied
        // before the base fixture tears down, as it was opened on that fixture's connection.
        delete window;
        batch = LineBatch();
        DocumentFixture::TearDown();
    }
    // Gives the text as shown, so a negative number comes back in parentheses and not with a minus
    // sign.
    QString cell(int row, int column) { return grid->lineModel()->cellText(row, column); }
    // Types into a cell as a user does and presses Enter; false when the edit never began.
    bool typeCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // The view returns an open editor as the index widget of its cell. A refused value leaves the
    // editor on the current cell, while an accepted one closes it, so this tells the two apart.
    bool stillEditing() { return grid->indexWidget(grid->currentIndex()) != nullptr; }

    LineBatch batch;
    QWidget* window = nullptr;
    ItemLineGrid* grid = nullptr;
    QLineEdit* other = nullptr;
    ItemPickList* pick = nullptr;
    int totals = 0;
};

// Row 0 is blank for the first guards, and they must answer before an editor opens, which is why
// typeCell is expected to return false.
TEST_F(ItemLineGridTest, CaptionsShownColumnsAndGuards) {
    QStringList captions;
    for (int c = 0; c < C::Count; ++c) captions << grid->model()->headerData(c, Qt::Horizontal).toString();
    // The leading spaces belong to the caption and are compared exactly.
    EXPECT_EQ(captions[C::ItemCode], QString(11, ' ') + "Item Code");
    EXPECT_EQ(captions[C::Amount], QString(13, ' ') + "Amount");
    EXPECT_EQ(captions[C::Packing], QString(27, ' ') + "Packing Detail");
    EXPECT_EQ(grid->model()->rowCount(), 30);
    EXPECT_FALSE(grid->isColumnHidden(C::Rate));
    EXPECT_TRUE(grid->isColumnHidden(C::FlowId));
    EXPECT_TRUE(grid->isColumnHidden(C::Discount));

    platform::ScriptedMessages boxes;
    EXPECT_FALSE(typeCell(0, C::Quantity, "5"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select inventory item before entering quantity. If you want to enter a service, "
                                 "then give 'Service' in Item Code Column.");
    EXPECT_EQ(boxes.last().title, "Select Inventory Item");
    EXPECT_FALSE(typeCell(0, C::Description, "x"));
    EXPECT_EQ(boxes.last().text, "Select inventory item before entering description. If you want to enter a "
                                 "service, then give 'Service' in Item Code Column.");
    EXPECT_FALSE(typeCell(0, C::Unit, "x"));  // never, without a message
    EXPECT_FALSE(typeCell(0, C::Amount, "x"));
    // Still two, one for the quantity and one for the description, so the Unit and Amount refusals
    // stayed silent.
    EXPECT_EQ(boxes.count(), 2);

    // A discount amount waits until the rate in percent is cleared.
    grid->lineModel()->fillLineFromItem(0, *resolveTypedItemCode("A010001", "ValuationCost2"));
    // Set straight in the batch to bring about the state without an edit. The line has its item by
    // now, so the missing item cannot be what stops the discount.
    batch.setValue(0, "DiscRate", 5);
    EXPECT_FALSE(typeCell(0, C::Discount, "1"));
    EXPECT_EQ(boxes.last().title, "Discount Error");
}

// One text typed into one column, and whether the cell takes it. The text is only pointed to, so
// it must outlive the case.
struct ValueCase {
    int column;
    const char* text;
    bool accepted;
};
// Each case runs as a test of its own with a fresh SetUp, so a refused edit left open cannot
// disturb the next one.
class ItemLineValues : public ItemLineGridTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ItemLineValues, AreCheckedBeforeTheyReachTheLine) {
    const ValueCase& c = GetParam();
    // Without an item on the line the guards would stop the edit before the value was ever
    // checked.
    grid->lineModel()->fillLineFromItem(0, *resolveTypedItemCode("A010001", "ValuationCost2"));
    const QString before = cell(0, c.column);
    // The edit has to open even for a bad value, since the check happens when Enter tries to
    // commit it.
    ASSERT_TRUE(typeCell(0, c.column, QString::fromUtf8(c.text)));
    EXPECT_EQ(!stillEditing(), c.accepted);
    // A refusal must leave the line untouched: after "abc" the quantity still reads as it did
    // before the edit.
    if (!c.accepted) EXPECT_EQ(cell(0, c.column), before);
}

// Kept at namespace scope because the case below stores only the pointer from c_str().
const std::string kLongText(251, 'd');

// The cases sit on both sides of the limit: 99999999 is taken and 100000000 is not. Negative
// quantities pass, while exponents and a second decimal point do not. The code a010003 shows that
// a typed code may be in lower case and may name the item the pick list leaves out.
INSTANTIATE_TEST_SUITE_P(
    Grid, ItemLineValues,
    ::testing::Values(ValueCase{C::Quantity, "abc", false}, ValueCase{C::Quantity, "100000000", false},
                      ValueCase{C::Quantity, "99999999", true}, ValueCase{C::Quantity, "-5", true},
                      ValueCase{C::Rate, "100000000", false}, ValueCase{C::Rate, "3", true},
                      ValueCase{C::ItemCode, "NOPE", false}, ValueCase{C::ItemCode, "a010003", true},
                      ValueCase{C::Description, kLongText.c_str(), false}, ValueCase{C::Quantity, "1e3", false},
                      ValueCase{C::Rate, "2.5.1", false}),
                         [](const auto& i) { return testnames::join(i.param.column, i.param.text); });

TEST_F(ItemLineGridTest, LinesComputeExactlyAndSaveNumbered) {
    ASSERT_TRUE(typeCell(0, C::ItemCode, "A010001"));
    EXPECT_EQ(cell(0, C::Description), "Bolt");
    EXPECT_EQ(cell(0, C::Rate), "4.00");
    EXPECT_EQ(cell(0, C::Quantity), "0.00");
    EXPECT_EQ(cell(0, C::Tax1Rate), "0.00");  // rates are not copied here
    EXPECT_EQ(cell(0, C::Tax1Type), "True");
    ASSERT_TRUE(typeCell(0, C::Quantity, "2.5"));
    // 2.5 at 4.00 gives 10.00. The value including tax is the same because the tax rate on the
    // line is still 0.00, even though the tax type is True.
    EXPECT_EQ(cell(0, C::Amount), "10.00");
    EXPECT_EQ(cell(0, C::ValueInclTax), "10.00");
    EXPECT_EQ(cell(0, C::Tax1Amt), "0.00");
    // Enter moved on to the next shown column.
    EXPECT_EQ(grid->currentIndex().column(), C::Unit);

    // Choosing another item resets the quantity.
    ASSERT_TRUE(typeCell(0, C::ItemCode, "A010002"));
    EXPECT_EQ(cell(0, C::Quantity), "0.00");
    EXPECT_EQ(cell(0, C::Amount), "0.00");
    // 3 at the nut's 2.50 gives the 7.5 expected as GrossAmt in the first stored row.
    ASSERT_TRUE(typeCell(0, C::Quantity, "3"));
    // This line gets an item but no quantity, and is still expected among the stored rows, with an
    // amount of 0.0.
    ASSERT_TRUE(typeCell(1, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeCell(2, C::ItemCode, "A010001"));
    // 0.005 at 4.00 is 0.02. Rounding the quantity to two decimals first would give 0.00 or 0.04
    // instead.
    ASSERT_TRUE(typeCell(2, C::Quantity, "0.005"));
    EXPECT_EQ(cell(2, C::Amount), "0.02");  // halves away from zero
    EXPECT_GT(totals, 0);

    {
        db::WriteGuard g(conn);
        // Numbers the lines and fills their header values just before the write. The 2 and the 0
        // passed here come back below as LocationID and JobID.
        batch.write(prepareLinesForSave(700, 2, 0));
        g.commit();
    }
    // The inner query sorts by Serial so that the joined text has a fixed order. Packs and PackPcs
    // read 1 although the test never typed them.
    EXPECT_EQ(db::scalar(conn, "SELECT group_concat(Serial || ':' || ItemCode || ':' || LocationID || ':' || JobID || "
                               "':' || Packs || ':' || PackPcs || ':' || GrossAmt, ',') FROM "
                               "(SELECT * FROM StockFlow WHERE TranNo = 700 ORDER BY Serial)")
                  .toString(),
              "1:A010002:2:0:1:1:7.5,2:A010001:2:0:1:1:0.0,3:A010001:2:0:1:1:0.02");

    // A deleted stored line goes at the next write.
    LineBatch again = LineBatch::open(conn, itemLineTable(), 700, 30);
    grid->bind(&again);
    // Row 1 is the bolt line without a quantity, the second of the three rows just stored.
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    {
        db::WriteGuard g(conn);
        again.write(prepareLinesForSave(700, 2, 0));
        g.commit();
    }
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM StockFlow WHERE TranNo = 700").toInt(), 2);
}

// A quantity shows the decimals it holds, two at least; one given with more
// decimals than a quantity holds stays as it was given, for the save to refuse.
TEST_F(ItemLineGridTest, AQuantityShowsTheDecimalsItHolds) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* amount;  // at 4.00
    };
    // The amounts are rounded to cents after multiplying by 4.00: 0.012 gives 0.048 and shows
    // 0.05, and 0.0023 gives 0.0092 and shows 0.01. The trailing zero of 0.01230 is dropped, while
    // the five decimals of 0.00234 stay.
    const Case cases[] = {{"12", "12.00", "48.00"},     {"0.012", "0.012", "0.05"},   {"2.5", "2.50", "10.00"},
                          {"0.0023", "0.0023", "0.01"}, {"0.01230", "0.0123", "0.05"}, {"-0.012", "(0.012)", "(0.05)"},
                          {"0.00234", "0.00234", "0.01"}};
    // Each case takes the row of its own index, and the checks after the loop rely on that: row 1
    // holds 0.012 and row 6 holds 0.00234.
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(typeCell(row, C::ItemCode, "A010001"));
        ASSERT_TRUE(typeCell(row, C::Quantity, c.typed));
        EXPECT_FALSE(stillEditing());
        EXPECT_EQ(cell(row, C::Quantity), c.shown);
        EXPECT_EQ(cell(row, C::Amount), c.amount);
        // Opened and left with Enter, the cell keeps what it holds.
        grid->setCurrentIndex(grid->model()->index(row, C::Quantity));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(ed, nullptr);
        // The editor opens with the same text as the cell, so Enter commits that text again. For
        // the negative case this means "(0.012)" has to be read back as a number.
        EXPECT_EQ(ed->text(), c.shown);
        QTest::keyClick(ed, Qt::Key_Return);
        EXPECT_EQ(cell(row, C::Quantity), c.shown);
    }
    // Compared as decimals, to show that the batch holds 0.012 itself and not a value rounded for
    // display.
    EXPECT_EQ(db::Decimal::fromVariant(batch.value(1, "StockIn")), db::Decimal::fromString("0.012"));

    // The save's check names the first line in use that holds too many decimals, and goes to it.
    grid->setCurrentIndex(grid->model()->index(0, C::ItemCode));
    // The current cell was moved to the first row beforehand, so that the jump to the refused one
    // can be seen.
    const std::optional<Refusal> refused = grid->quantityRefusal();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "The quantity of line 7 cannot have more than four decimals.");
    EXPECT_EQ(refused->title, "Cannot Save");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(6, C::Quantity));
    ASSERT_TRUE(typeCell(6, C::Quantity, "0.0023"));
    EXPECT_FALSE(grid->quantityRefusal().has_value());
}

// A line is priced at its rate as held, and so shows it with the decimals it
// holds, two at least, up to four; one given with more decimals stays as it
// was given, for the save to refuse. A grid that prices the rate rounded to
// two decimals shows those two.
TEST_F(ItemLineGridTest, ARateShowsTheDecimalsItIsPricedAt) {
    struct Case {
        const char* quantity;
        const char* typed;
        const char* shown;
        const char* amount;
        const char* shownAtCents;  // where the grid prices at two decimals
        const char* amountAtCents;
    };
    // In the first case 2 at 1267.0467 is 2534.0934, shown as 2534.09, while the rate rounded to
    // 1267.05 gives 2534.10. A half rounds away from zero, so -0.125 becomes (0.13). The last rate
    // has five decimals and is left unrounded even where rates are priced at two.
    const Case cases[] = {{"2", "1267.0467", "1267.0467", "2534.09", "1267.05", "2534.10"},
                          {"12.345", "850.555", "850.555", "10500.10", "850.56", "10500.16"},
                          {"3", "0.125", "0.125", "0.38", "0.13", "0.39"},
                          {"0.485", "2466.67", "2466.67", "1196.33", "2466.67", "1196.33"},
                          {"1", "4", "4.00", "4.00", "4.00", "4.00"},
                          {"1", "-0.125", "(0.125)", "(0.13)", "(0.13)", "(0.13)"},
                          {"1", "1.23456", "1.23456", "1.23", "1.23456", "1.23"}};
    // The production's lines, priced at two decimals.
    ItemLineParams atCents;
    // Used together with the line calculation set next, so that the rate shown and the rate priced
    // agree in this model.
    atCents.twoDecimalRates = true;
    atCents.computeLine = production::stockLine;
    // A separate batch on the same transaction, never written, so the second model cannot disturb
    // the grid's lines.
    LineBatch centsLines = LineBatch::open(conn, itemLineTable(), 700, 30);
    ItemLineModel centsModel(atCents);
    centsModel.setBatch(&centsLines);
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.typed);
        // The item has to come first, because choosing one sets the rate and resets the quantity.
        ASSERT_TRUE(typeCell(row, C::ItemCode, "A010001"));
        ASSERT_TRUE(typeCell(row, C::Quantity, c.quantity));
        ASSERT_TRUE(typeCell(row, C::Rate, c.typed));
        EXPECT_FALSE(stillEditing());
        EXPECT_EQ(cell(row, C::Rate), c.shown);
        EXPECT_EQ(cell(row, C::Amount), c.amount);
        // Opened and left with Enter, the cell keeps what it holds.
        grid->setCurrentIndex(grid->model()->index(row, C::Rate));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(ed, nullptr);
        EXPECT_EQ(ed->text(), c.shown);
        QTest::keyClick(ed, Qt::Key_Return);
        EXPECT_EQ(cell(row, C::Rate), c.shown);
        EXPECT_EQ(cell(row, C::Amount), c.amount);
        // There is no view over this model, so the line is filled directly and the values go in
        // through setData. The rate of 4 is replaced two lines further down.
        centsModel.fillLineFromItem(row, ItemChoice{"A010001", "Bolt", "Pcs", 4});
        ASSERT_TRUE(centsModel.setData(centsModel.index(row, C::Quantity), c.quantity));
        ASSERT_TRUE(centsModel.setData(centsModel.index(row, C::Rate), c.typed));
        EXPECT_EQ(centsModel.cellText(row, C::Rate), c.shownAtCents);
        EXPECT_EQ(centsModel.cellText(row, C::Amount), c.amountAtCents);
    }
    EXPECT_EQ(db::Decimal::fromVariant(batch.value(1, "Rate")), db::Decimal::fromString("850.555"));

    // The save's check names the first line in use whose rate holds too many decimals, and goes to it.
    grid->setCurrentIndex(grid->model()->index(0, C::ItemCode));
    // No quantity in the cases has more than three decimals, so only the rate check has something
    // to refuse.
    EXPECT_FALSE(grid->quantityRefusal().has_value());
    const std::optional<Refusal> refused = grid->rateRefusal();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "The rate of line 7 cannot have more than four decimals.");
    EXPECT_EQ(refused->title, "Cannot Save");
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(6, C::Rate));
    ASSERT_TRUE(typeCell(6, C::Rate, "1.2346"));
    EXPECT_EQ(cell(6, C::Rate), "1.2346");
    EXPECT_FALSE(grid->rateRefusal().has_value());
}

TEST_F(ItemLineGridTest, ThePickListNarrowsLiterallyAndFillsTheLine) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(4, C::ItemCode));
    // The first key goes to the grid and opens the editor, which also brings up the list. The
    // later keys go to the editor itself.
    QTest::keyClicks(grid, "0");
    auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(pick->isShown());
    EXPECT_GT(pick->list()->y(), grid->rowViewportPosition(4));  // under the row
    QTest::keyClicks(ed, "1%");  // "01%" matches literally: the nut's name
    // Taken as a wildcard, the percent sign would let the bolt in as well, since its code A010001
    // contains 01.
    ASSERT_EQ(pick->list()->count(), 1);
    EXPECT_EQ(pick->list()->item(0)->text(), "A010002  (Nut 01%)");
    ed->clear();
    QTest::keyClicks(ed, "a01");
    EXPECT_EQ(pick->list()->count(), 2);  // the inactive washer is never listed
    // The first Down only hands the focus to the list. The next one moves from the bolt to the
    // nut, which Return then takes.
    QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), pick->list());
    QTest::keyClick(pick->list(), Qt::Key_Down);
    QTest::keyClick(pick->list(), Qt::Key_Return);
    EXPECT_EQ(cell(4, C::ItemCode), "A010002");
    EXPECT_EQ(cell(4, C::Rate), "2.50");
    EXPECT_EQ(cell(4, C::Tax1Type), "False");
    // The focus may be on the grid itself or on an editor inside it, and either one counts as
    // being back.
    EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));

    // Esc in the list leaves the line as it was.
    grid->setCurrentIndex(grid->model()->index(5, C::ItemCode));
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Down);
    QTest::keyClick(pick->list(), Qt::Key_Escape);
    EXPECT_EQ(cell(5, C::ItemCode), "");

    // Another control hides the list at the next tick.
    grid->setCurrentIndex(grid->model()->index(6, C::ItemCode));
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_TRUE(pick->isShown());
    other->setFocus();
    // Hiding waits for a timer, so the state is polled instead of being checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(!pick->isShown(), 1000);
}

TEST_F(ItemLineGridTest, TheListOpensAboveFromTheEleventhVisibleRow) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(11, C::ItemCode));
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(pick->isShown());
    // Adds the grid's place in the window, its header and the row's offset in the viewport, to get
    // the row's top in the window's coordinates for comparison with the list.
    const int rowTop = grid->mapTo(window, QPoint(0, 0)).y() + grid->horizontalHeader()->height() +
                       grid->rowViewportPosition(11);
    EXPECT_LT(pick->list()->y(), rowTop);
}

}  // namespace

namespace {

TEST_F(ItemLineGridTest, TheSerialsPanelHoldsTheLinesSerials) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, C::Description));
    ASSERT_FALSE(grid->SerialButton->isHidden());
    QTest::mouseClick(grid->SerialButton, Qt::LeftButton);
    EXPECT_TRUE(grid->SerialTxt->isHidden());  // a blank row has no serials
    ASSERT_TRUE(typeCell(0, C::ItemCode, "A010001"));
    // Enter in typeCell moved the current cell on, so it is put back before the button is clicked.
    grid->setCurrentIndex(grid->model()->index(0, C::Description));
    QTest::mouseClick(grid->SerialButton, Qt::LeftButton);
    EXPECT_FALSE(grid->SerialTxt->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), grid->SerialBox);
    QTest::keyClicks(grid->SerialBox, "SN-1, SN-2");
    // Leaving the box closes the panel. The serials must have reached the line by then, as the
    // write below is what stores them.
    other->setFocus();
    EXPECT_TRUE(grid->SerialTxt->isHidden());
    {
        db::WriteGuard g(conn);
        batch.write(prepareLinesForSave(700, 1, 0));
        g.commit();
    }
    EXPECT_EQ(db::scalar(conn, "SELECT ProductSerials FROM StockFlow WHERE TranNo = 700").toString(), "SN-1, SN-2");
}

}  // namespace
