// The shared behaviour of the grids typed into, met through the windows that use them: the item
// lines, the journal, the settlement rows, the petty lines and the stock lines.
#include "documents/JournalWindow.h"
#include "documents/ReceiptWindow.h"
#include "documents/sales/SaleInvoiceWindow.h"
#include "documents/stock/StockFixture.h"

#include "documents/accounts/SettlementGrid.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/grids/JournalGrid.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using documents::SettlementColumn;
namespace C = documents::ItemColumn;

namespace {

// Cast to a plain int once, since model indexes and the typing helpers take column numbers as int.
constexpr int kNumber = int(SettlementColumn::Number);

// Compared whole by both the item line test and the stock line test, so the two grids must refuse
// in exactly the same words.
const QString kItemFirst = QStringLiteral(
    "Select inventory item before entering quantity. If you want to enter a service, then give 'Service' in Item "
    "Code Column.");

// How a user ends a cell's edit.
enum class EditEnd { Enter, Tab, ClickElsewhere };

// Gives each parameterised run a readable suffix, such as Ends/SettlementEditEnds.<test>/Tab.
// GoogleTest accepts only letters, digits and underscores here, and the names must differ within a
// suite.
std::string endName(const testing::TestParamInfo<EditEnd>& info) {
    switch (info.param) {
    case EditEnd::Enter: return "Enter";
    case EditEnd::Tab: return "Tab";
    case EditEnd::ClickElsewhere: return "ClickElsewhere";
    }
    return "Other";
}

// Ends the open edit of the grid's current cell; a click lands on the cell `elsewhere`.
void endEdit(QAbstractItemView* grid, EditEnd end, const QModelIndex& elsewhere) {
    // The caller must have left the edit open, so it types onto the cell without an ending key
    // first.
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    // A fatal assertion in a helper returns from the helper only. The calling test runs on with
    // the failure recorded.
    ASSERT_NE(editor, nullptr) << "no edit open";
    switch (end) {
    // The keys go to the editor and not to the grid, because the editor is the widget that holds
    // the edit while it is open.
    case EditEnd::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
    case EditEnd::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
    case EditEnd::ClickElsewhere:
        // visualRect is in viewport coordinates, so the click has to be sent to the viewport. The
        // target cell must be scrolled into view and must not be the one being edited.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(elsewhere).center());
        break;
    }
    // Runs whatever the key or click left queued, so that the caller's checks see the edit
    // finished.
    QApplication::processEvents();
}

// A cell that may not be edited yet, typed onto: one refusal for the attempt, not one a key,
// and no edit open after it; F2 on it is a new attempt, refused again.
void refusesOncePerAttempt(QAbstractItemView* grid, int row, int column, const QString& text) {
    // A recorder of its own keeps the count independent of boxes the calling test has already
    // seen.
    platform::ScriptedMessages boxes;
    // Three keys are typed: a guard that answered each key would show three boxes here instead of
    // one.
    windowtest::typeOntoCell(grid, row, column, "250");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, text);
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);
    // With no editor open the key goes to the grid itself. The count then moves from 1 to 2, which
    // shows that the refusal is not silenced for good after the first attempt.
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_EQ(boxes.count(), 2);
}

// ---- the item lines

class ItemLineEditEnds : public SaleInvoiceWindowTest, public testing::WithParamInterface<EditEnd> {};

// Runs once for each way of ending an edit, as each reaches the commit by a different route and
// could warn twice or too early.
TEST_P(ItemLineEditEnds, AShortStockWarningComesOnceAfterTheEditorClosedAndTheWindowGoesOn) {
    addStock("P001", "5");
    addStock("P002", "10");
    session::loginState().InvSI = 0;  // sale invoices move stock
    open();
    windowtest::ModalMessages boxes;
    typeInto(win->PartyCodeTxt, "12001002");
    ASSERT_TRUE(typeCell(0, C::ItemCode, "P001"));
    // Makes sure the item code raised nothing, so the single box counted below belongs to the
    // quantity.
    ASSERT_EQ(boxes.count(), 0);
    // 9 is asked for against 5 in stock. No ending key is given, so the editor stays open for
    // endEdit to close in the way under test.
    windowtest::typeOntoCell(win->Grid, 0, C::Quantity, "9");
    endEdit(win->Grid, GetParam(), win->Grid->model()->index(1, C::ItemCode));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().request.text, "You do not have required balance of this item in hand.");
    // The editor must be gone before the box comes up. A box takes the focus, and Qt's item
    // delegates commit on focus loss, so a box over a live editor could set off the same check
    // again.
    EXPECT_FALSE(boxes.last().overCellEditor);
    EXPECT_EQ(cell(0, C::Quantity), "9.00");  // warned, still taken
    EXPECT_EQ(win->PartyCodeTxt->text(), "12001002");
    // The grid takes the next line.
    ASSERT_TRUE(typeCell(1, C::ItemCode, "P002"));
    // 2 out of 10 in stock is within the balance, so the count below must still be 1.
    ASSERT_TRUE(typeCell(1, C::Quantity, "2"));
    EXPECT_EQ(cell(1, C::Quantity), "2.00");
    EXPECT_EQ(boxes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, ItemLineEditEnds,
                         testing::Values(EditEnd::Enter, EditEnd::Tab, EditEnd::ClickElsewhere), endName);

class ItemLineTyping : public SaleInvoiceWindowTest {};

// Typing must replace the cell's text and not add to it: 100 typed over 250.00 has to give 100.00.
TEST_F(ItemLineTyping, KeysTypedOntoASelectedCellStartItsEditOverItsText) {
    addStock("P001", "1000");
    open();
    platform::ScriptedMessages boxes;
    typeInto(win->PartyCodeTxt, "12001002");
    windowtest::typeOntoCell(win->Grid, 0, C::ItemCode, "P001", Qt::Key_Return);
    EXPECT_EQ(cell(0, C::ItemCode), "P001");
    windowtest::typeOntoCell(win->Grid, 0, C::Quantity, "250", Qt::Key_Return);
    EXPECT_EQ(cell(0, C::Quantity), "250.00");
    windowtest::typeOntoCell(win->Grid, 0, C::Quantity, "100", Qt::Key_Return);
    EXPECT_EQ(cell(0, C::Quantity), "100.00");
    EXPECT_EQ(boxes.count(), 0);
    // Row 1 has no item yet, so its quantity may not be edited.
    refusesOncePerAttempt(win->Grid, 1, C::Quantity, kItemFirst);
}

// Separates two cases that end with the same code in the cell: an edit nobody typed in, which must
// change nothing, and the same code really typed, which must reload the line.
TEST_F(ItemLineTyping, TheSameCodeTypedAgainStartsTheLineAfreshAndAnUntypedEditKeepsIt) {
    addStock("P001", "1000");
    open();
    platform::ScriptedMessages boxes;
    typeInto(win->PartyCodeTxt, "12001002");
    windowtest::typeOntoCell(win->Grid, 0, C::ItemCode, "P001", Qt::Key_Return);
    // Read from the line before it is overtyped, so the last check compares with what the item
    // itself gave.
    const QString itemTaxRate = cell(0, C::Tax1Rate);
    windowtest::typeOntoCell(win->Grid, 0, C::Quantity, "8", Qt::Key_Return);
    windowtest::typeOntoCell(win->Grid, 0, C::Rate, "99", Qt::Key_Return);
    windowtest::typeOntoCell(win->Grid, 0, C::Tax1Rate, "5", Qt::Key_Return);
    // Put straight into the batch, so no discount edit or its guard takes part.
    win->Grid->lineModel()->batch()->setValue(0, "DiscAmt", 4);
    ASSERT_EQ(cell(0, C::Quantity), "8.00");
    ASSERT_EQ(cell(0, C::Rate), "99.00");
    // If the typed 5 equalled the item's own rate, the final check could not tell a reloaded rate
    // from a kept one.
    ASSERT_NE(cell(0, C::Tax1Rate), itemTaxRate);
    const QModelIndex code = win->Grid->model()->index(0, C::ItemCode);
    // The code's edit opened and left without a key typed, by Enter and by a click elsewhere.
    for (bool byClick : {false, true}) {
        win->Grid->setFocus();
        win->Grid->setCurrentIndex(code);
        // F2 opens the editor without putting any character in it, unlike typing onto the cell.
        QTest::keyClick(win->Grid, Qt::Key_F2);
        QWidget* editor = win->Grid->indexWidget(code);
        ASSERT_NE(editor, nullptr);
        if (byClick)
            QTest::mouseClick(win->Grid->viewport(), Qt::LeftButton, {},
                              win->Grid->visualRect(win->Grid->model()->index(2, C::Description)).center());
        else
            QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(win->Grid->indexWidget(code), nullptr);
        // The streamed flag tells which pass failed: 0 for Enter, 1 for the click.
        EXPECT_EQ(cell(0, C::Quantity), "8.00") << byClick;
        EXPECT_EQ(cell(0, C::Rate), "99.00") << byClick;
        EXPECT_EQ(cell(0, C::Discount), "4.00") << byClick;
    }
    // The same code typed again: quantity, rate, discount and tax rate come afresh from the item.
    windowtest::typeOntoCell(win->Grid, 0, C::ItemCode, "P001", Qt::Key_Return);
    EXPECT_EQ(cell(0, C::ItemCode), "P001");
    // The earlier 8.00 is dropped, while the rate goes from the typed 99.00 back to the item's
    // 125.50.
    EXPECT_EQ(cell(0, C::Quantity), "0.00");
    EXPECT_EQ(cell(0, C::Rate), "125.50");
    EXPECT_EQ(cell(0, C::Discount), "0.00");
    EXPECT_EQ(cell(0, C::Tax1Rate), itemTaxRate);
    EXPECT_EQ(boxes.count(), 0);
}

// Two separate conditions guard the discount amount, and both can hold at once, so the boxes are
// checked for order as well as number.
TEST_F(ItemLineTyping, TheDiscountGuardGivesEachOfItsReasonsOnce) {
    const QString itemFirst = QStringLiteral(
        "Select inventory item before entering discount amount. If you want to enter a service, then give "
        "'Service' in Item Code Column.");
    const QString rateFirst = QStringLiteral(
        "You cannot enter discount amount, if you have already given discount rate in percent. If you want to "
        "give discount amount manually then clear discount rate.");
    open();
    platform::ScriptedMessages boxes;
    // A rate in percent on a line without an item: both reasons, one after the other, once for the
    // attempt however many keys are typed.
    win->Grid->lineModel()->batch()->setValue(1, "DiscRate", 5);
    // Two keys with two reasons each would make four boxes if the guard ran per key.
    windowtest::typeOntoCell(win->Grid, 1, C::Discount, "12");
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.shown()[0].text, itemFirst);
    EXPECT_EQ(boxes.shown()[0].title, "Select Inventory Item");
    EXPECT_EQ(boxes.shown()[1].text, rateFirst);
    EXPECT_EQ(boxes.shown()[1].title, "Discount Error");
    EXPECT_EQ(win->Grid->indexWidget(win->Grid->currentIndex()), nullptr);
    QTest::keyClick(win->Grid, Qt::Key_F2);  // a new attempt
    // The recorder was not cleared, so this is the first two boxes plus two for the new attempt.
    ASSERT_EQ(boxes.count(), 4);
    EXPECT_EQ(boxes.shown()[2].text, itemFirst);
    EXPECT_EQ(boxes.shown()[3].text, rateFirst);
    // A line with its item: only the rate in percent stands in the way.
    windowtest::typeOntoCell(win->Grid, 0, C::ItemCode, "P001", Qt::Key_Return);
    // Set after the item code is entered, because taking an item writes values into the line.
    win->Grid->lineModel()->batch()->setValue(0, "DiscRate", 5);
    boxes.clear();
    windowtest::typeOntoCell(win->Grid, 0, C::Discount, "12");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, rateFirst);
}

// ---- the settlement rows and the petty lines

class SettlementEditEnds : public ReceiptWindowTest, public testing::WithParamInterface<EditEnd> {};

// Two invoices of one customer are seeded: 7 is used twice to provoke the refusal, and 8 is a
// valid choice for the same row afterwards.
TEST_P(SettlementEditEnds, ARowRefusedForItsInvoiceSaysSoOnceAndTheWindowGoesOn) {
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    seedInvoice(31, 8, inYear(6), kCustomer, "500", "0");
    open("BankReceipts");
    windowtest::ModalMessages boxes;
    typeBox(win->PartyCode, QString::number(kCustomer));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    // Drops anything shown while the party and the first row were entered, so the count covers the
    // duplicate alone.
    boxes.clear();
    windowtest::typeOntoCell(win->AgingGrid, 1, kNumber, "7");
    endEdit(win->AgingGrid, GetParam(), win->AgingGrid->model()->index(2, kNumber));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().request.text, "Sale Invoice No. 7 already stands in another row of this voucher.");
    EXPECT_FALSE(boxes.last().overCellEditor);
    // The refused number is cleared from its own row, while the row that held it first keeps it.
    EXPECT_EQ(cell(1, kNumber), "");
    EXPECT_EQ(cell(0, kNumber), "7");
    EXPECT_EQ(win->PartyAcc->text(), "Alpha Traders");
    ASSERT_TRUE(typeCell(1, kNumber, "8"));
    EXPECT_EQ(cell(1, kNumber), "8");
    EXPECT_EQ(boxes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, SettlementEditEnds,
                         testing::Values(EditEnd::Enter, EditEnd::Tab, EditEnd::ClickElsewhere), endName);

class SettlementTyping : public ReceiptWindowTest {};

TEST_F(SettlementTyping, KeysTypedOntoASelectedCellStartItsEditOverItsText) {
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("BankReceipts");
    platform::ScriptedMessages boxes;
    typeBox(win->PartyCode, QString::number(kCustomer));
    windowtest::typeOntoCell(win->AgingGrid, 0, kNumber, "7", Qt::Key_Return);
    EXPECT_EQ(cell(0, kNumber), "7");
    const int discount = int(SettlementColumn::Discount);
    // Gives the cell a text first, so the 25 typed next has something to replace.
    ASSERT_TRUE(typeCell(0, discount, "10"));
    windowtest::typeOntoCell(win->AgingGrid, 0, discount, "25", Qt::Key_Return);
    EXPECT_EQ(cell(0, discount), "25.00");
    EXPECT_EQ(boxes.count(), 0);
    // Row 1 has no invoice number, which the withholding tax cell requires.
    refusesOncePerAttempt(win->AgingGrid, 1, int(SettlementColumn::WHTax),
                          "Select invoice no. before entering with-holding tax amount.");
}

TEST_F(SettlementTyping, PettyLinesTakeTypedKeysAndRefuseOncePerAttempt) {
    open("BankReceipts");
    platform::ScriptedMessages boxes;
    choosePetty(true);
    windowtest::typeOntoCell(win->Grid, 0, 0, "40001001", Qt::Key_Return);
    // The account code typed in column 0 brings the account's name into column 1.
    EXPECT_EQ(pettyCell(0, 1), "Sales");
    ASSERT_TRUE(typePetty(0, 3, "100"));
    windowtest::typeOntoCell(win->Grid, 0, 3, "250", Qt::Key_Return);
    EXPECT_EQ(pettyCell(0, 3), "250.00");
    EXPECT_EQ(boxes.count(), 0);
    // Row 1 has no account, so its amount in column 3 is refused.
    refusesOncePerAttempt(win->Grid, 1, 3, "Select account before entering amount.");
}

// ---- the journal

class JournalTyping : public JournalWindowTest {
protected:
    // The base fixture is set up first, then the login is made, so each test can open the window
    // at once.
    void SetUp() override {
        JournalWindowTest::SetUp();
        login();
    }
};

TEST_F(JournalTyping, KeysTypedOntoASelectedCellStartItsEditOverItsText) {
    open();
    platform::ScriptedMessages boxes;
    windowtest::typeOntoCell(win->Grid, 0, 0, "10001001", Qt::Key_Return);
    // The name filled in from the code shows that the account was accepted, which the amount in
    // column 3 depends on.
    EXPECT_EQ(cell(0, 1), "Cash in Hand");
    ASSERT_TRUE(typeCell(0, 3, "100"));
    windowtest::typeOntoCell(win->Grid, 0, 3, "250", Qt::Key_Return);
    EXPECT_EQ(cell(0, 3), "250.00");
    EXPECT_EQ(boxes.count(), 0);
    refusesOncePerAttempt(win->Grid, 1, 3, "Select account before entering amount.");
}

// ---- the stock lines

class StockLineTyping : public StockFixture {};

// Uses the same column numbers and the same refusal text as the sale invoice's item lines, but
// through the stock window's grid.
TEST_F(StockLineTyping, KeysTypedOntoASelectedCellStartItsEditOverItsText) {
    open("AddInventory");
    platform::ScriptedMessages boxes;
    windowtest::typeOntoCell(win->Grid, 0, C::ItemCode, "A010001", Qt::Key_Return);
    EXPECT_EQ(cell(0, C::ItemCode), "A010001");
    windowtest::typeOntoCell(win->Grid, 0, C::Quantity, "250", Qt::Key_Return);
    EXPECT_EQ(cell(0, C::Quantity), "250.00");
    EXPECT_EQ(boxes.count(), 0);
    refusesOncePerAttempt(win->Grid, 1, C::Quantity, kItemFirst);
}

}  // namespace
