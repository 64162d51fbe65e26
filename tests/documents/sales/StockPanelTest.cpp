/*
 * Checks what the panel beside a trade window's grid tells about the current customer and item:
 * balance, price, stock in hand and the latest sales. The tests put stock and invoices in place
 * through the window or by SQL, then type a customer or item code and read the labels, since it is
 * the change of a code that makes the panel read the database again. The last two tests cover
 * picking from the lists by keyboard and the names, captions and limits that differ between the
 * trade windows.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/lists/AccountPickList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeDocument.h"
#include "documents/purchases/PurchaseWindows.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// Builds on the sale invoice fixture, which brings the window and the typing helpers, and adds a
// shortcut for saving one-line invoices of item P001.
class StockPanelTest : public SaleInvoiceWindowTest {
protected:
    // A saved invoice of the item for the customer.
    void sell(const QString& party, const QString& name, const QString& quantity) {
        typeInto(win->PartyCodeTxt, party);
        // The name is typed only where the window allows it, as for a walk-in; for an account
        // customer the box is read-only and the name argument is not used.
        if (!win->PartyNameTxt->isReadOnly()) typeInto(win->PartyNameTxt, name);
        enterLine(0, "P001", quantity);
        press(win->SaveBttn);
    }
};

TEST_F(StockPanelTest, BalanceStockInHandAndTheLastFiveLines) {
    platform::ScriptedMessages boxes;
    addStock("P001", "100");
    session::loginState().InvSI = 0;  // sale invoices move stock
    open();
    EXPECT_EQ(win->PartyBal->text(), "0.00");
    // Quantities 1 to 6 make 21 pieces, and each quantity equals its invoice number, which makes
    // the rows of the history easy to tell apart.
    for (int i = 1; i <= 6; ++i) sell("12001002", {}, QString::number(i));
    sell("12001001", "Walk in", "7");
    // Not posted: counts nowhere.
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "P001", "50");
    // The button toggles, so it is pressed only if the invoice would otherwise be posted.
    if (win->PostOpt->isChecked()) press(win->PostBttn);
    press(win->SaveBttn);
    boxes.clear();

    // Tax is rounded to whole units on each invoice before it is added: 21 + 43 + 64 + 85 + 107 +
    // 128 = 448.
    typeInto(win->PartyCodeTxt, "12001002");
    // 21 pieces at 125.50 plus tax: 2635.50 + 448 (six whole-unit taxes).
    EXPECT_EQ(win->PartyBal->text(), "3083.50 Dr");
    // Setting a line edit to the text it already holds signals no change, so the box is emptied
    // first to make the panel read again.
    win->ItemCodes->currentCode()->clear();
    win->ItemCodes->currentCode()->setText("P001");
    EXPECT_EQ(win->CatLbl->text(), "Hardware (Pipes)");
    EXPECT_EQ(win->DescriptionLbl->text(), "Half inch");
    EXPECT_EQ(win->PriceValue->text(), "125.50");
    EXPECT_EQ(win->PriceLbl->text(), "Selling Price Rs:");
    EXPECT_EQ(win->StockBalance->text(), "72.00 Pcs");  // 100 - 21 - 7
    EXPECT_EQ(win->HisParty->text(), "Rafiq Traders");
    // Six invoices of this customer exist and the sixth is left out; the walk-in's sale does not
    // belong to this customer's history.
    ASSERT_EQ(win->DetailGrid->rowCount(), 5);
    EXPECT_EQ(win->DetailGrid->item(0, 0)->text(), "1");  // the same day: by serial
    EXPECT_EQ(win->DetailGrid->item(4, 0)->text(), "5");
    EXPECT_EQ(win->DetailGrid->item(0, 3)->text(), "1.00");
    win->PartyCodeTxt->clear();
    // Going by way of P002 forces a change of code, so the history is read again now that no
    // customer is set.
    win->ItemCodes->currentCode()->setText("P002");
    win->ItemCodes->currentCode()->setText("P001");
    EXPECT_EQ(win->HisParty->text(), "All Parties");
    EXPECT_EQ(win->DetailGrid->item(0, 2)->text(), "Rafiq Traders");
    // A fifth invoice carrying the item twice lists both lines.
    db::exec(conn, "UPDATE StockFlow SET TranNo = (SELECT TranNo FROM Transactions WHERE TranType = 31 AND DocNo = 5) "
                   "WHERE TranNo = (SELECT TranNo FROM Transactions WHERE TranType = 31 AND DocNo = 6)");
    // The limit is on invoices, not on lines. The update moved the line of invoice 6 onto invoice
    // 5, so the five invoices 1 to 5 now hold 1 + 1 + 1 + 1 + 2 = 6 lines.
    win->ItemCodes->currentCode()->clear();
    win->ItemCodes->currentCode()->setText("P001");
    EXPECT_EQ(win->DetailGrid->rowCount(), 6);
}

// The panel's last lines show a quantity and a rate with the decimals they hold, as the grid does.
TEST_F(StockPanelTest, TheLastLinesShowQuantitiesAndRatesWhole) {
    platform::ScriptedMessages boxes;
    addStock("P001", "100");
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    // Three decimals in the quantity and four in the rate, more than the usual two, so that any
    // rounding for display would be seen.
    enterLine(0, "P001", "0.012", "1267.0467");
    press(win->SaveBttn);
    boxes.clear();
    typeInto(win->PartyCodeTxt, "12001002");
    win->ItemCodes->currentCode()->clear();
    win->ItemCodes->currentCode()->setText("P001");
    ASSERT_EQ(win->DetailGrid->rowCount(), 1);
    EXPECT_EQ(win->DetailGrid->item(0, 3)->text(), "0.012");
    EXPECT_EQ(win->DetailGrid->item(0, 4)->text(), "1267.0467");
    // The product is 15.2045604. Had the quantity been rounded to 0.01 first, the amount would be
    // 12.67.
    EXPECT_EQ(win->DetailGrid->item(0, 5)->text(), "15.20");  // 0.012 x 1,267.0467, rounded once
}

// The panel shows the item's price and the stock in hand with the decimals they hold, two at
// least, as the grid shows the line's rate and quantity.
TEST_F(StockPanelTest, ThePriceAndTheStockInHandShowTheDecimalsTheyHold) {
    platform::ScriptedMessages boxes;
    open();
    // The cases cover padding to two decimals (5.5 to 5.50, 12 to 12.00), longer fractions kept
    // whole, and the thousands comma in the price.
    const struct {
        const char* price;
        const char* inHand;
        const char* shownPrice;
        const char* shownStock;
    } cases[] = {{"1267.0467", "5.5", "1,267.0467", "5.50 Pcs"},
                 {"125.5", "12", "125.50", "12.00 Pcs"},
                 {"0.125", "0.503", "0.125", "0.503 Pcs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // Removes the stock of the pass before, which would otherwise be added to this one.
        db::exec(conn, "DELETE FROM StockFlow WHERE ItemCode = 'P001'");
        db::exec(conn, "UPDATE StockLevel3 SET SellingPrice = ? WHERE ItemCode = 'P001'", {QString(c.price).toDouble()});
        addStock("P001", c.inHand);
        ItemLineGrid* g = win->Grid;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, C::ItemCode));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        ASSERT_TRUE(ed);
        // Price and stock are changed before this point because the panel reads them as the code
        // is typed, while the cell editor is still open.
        QTest::keyClicks(ed, "P001");
        EXPECT_EQ(win->PriceValue->text(), c.shownPrice);
        EXPECT_EQ(win->StockBalance->text(), c.shownStock);
        // Gives up the typed code, so that the next pass begins on the same line without an item.
        QTest::keyClick(ed, Qt::Key_Escape);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(StockPanelTest, CustomersAndItemsArePickedFromTheirLists) {
    platform::ScriptedMessages boxes;
    addStock("P002", "10");
    open();
    win->PartyCodeTxt->setFocus();
    // Part of the name in small letters is enough to find the customer; the code need not be
    // known.
    QTest::keyClicks(win->PartyCodeTxt, "rafiq");
    QListWidget* parties = win->PartyList->list();
    ASSERT_TRUE(parties->isVisible());
    ASSERT_EQ(parties->count(), 1);
    EXPECT_EQ(parties->item(0)->text(), "12001002  Rafiq Traders");
    // Down moves the focus from the box into the list, which is why Return is then sent to
    // whichever widget has the focus.
    QTest::keyClick(win->PartyCodeTxt, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(win->PartyCodeTxt->text(), "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");

    ItemLineGrid* g = win->Grid;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, C::ItemCode));
    QTest::keyClick(g, Qt::Key_F2);
    auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
    ASSERT_TRUE(ed);
    QTest::keyClicks(ed, "elb");
    QListWidget* items = win->ItemCodes->list();
    ASSERT_TRUE(items->isVisible());
    EXPECT_TRUE(win->StockBox->isVisible());
    ASSERT_EQ(items->count(), 1);
    EXPECT_EQ(items->item(0)->text(), "P002  (Elbow)");
    // The panel already describes the item offered in the list, before it has been picked.
    EXPECT_EQ(win->StockBalance->text(), "10.00 Pcs");
    QTest::keyClick(ed, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Picking fills the code and also brings the item's rate and tax rate into the line.
    EXPECT_EQ(cell(0, C::ItemCode), "P002");
    EXPECT_EQ(cell(0, C::Rate), "12.50");
    EXPECT_EQ(cell(0, C::Tax1Rate), "17.00");
    EXPECT_EQ(win->ItemUnit->text(), "Pcs");
    // The current line's item is what the quantity available follows; a line without one names none.
    EXPECT_EQ(win->InvCodeTran->text(), "P002");
    EXPECT_EQ(win->AvailableQty, db::Decimal::fromString("10"));
    // Row 1 has no item yet, so the name is emptied; coming back to row 0 in another column
    // restores it, as it is the row that counts.
    g->setCurrentIndex(g->model()->index(1, C::ItemCode));
    EXPECT_EQ(win->InvCodeTran->text(), "");
    g->setCurrentIndex(g->model()->index(0, C::Quantity));
    EXPECT_EQ(win->InvCodeTran->text(), "P002");
    EXPECT_EQ(boxes.count(), 0);
}

// Every trade window as its users know it: the stock panel's and the current
// line's names, the digits its serial box takes, its grid's money captions
// and whether a line's description offers the product-serials button.
TEST_F(StockPanelTest, EachTradeWindowNamesItsPanelSerialAndCaptions) {
    // The registry opens windows by name, so the purchase windows have to be registered before the
    // loop asks for them.
    purchases::registerPurchaseWindows();
    // Captions are padded on the left with a set number of spaces, written here as a count so that
    // it can be read.
    const auto blanks = [](int n, const char* text) { return QString(n, ' ') + text; };
    const QVector<QPair<int, QString>> nonTax = {{C::Amount, blanks(6, "Gross Amount")},
                                                 {C::ValueExclTax, blanks(9, "Net Amount")}};
    const QVector<QPair<int, QString>> dispatch = {{C::Amount, "Amount"}};
    // An empty list of captions means that none are checked for that window, not that it has none.
    const struct {
        const char* window;
        int serialDigits;
        bool serialsButton;
        QVector<QPair<int, QString>> captions;
    } windows[] = {
        {"SaleInvoices", 8, true, {{C::Amount, blanks(4, "Gross Amount")}}},
        {"SaleInvoicesSimple", 8, true, nonTax},
        {"PurchaseBillsSimple", 8, true, nonTax},
        {"Quotations", 8, false, {}},
        {"SaleOrders", 9, false, {}},
        {"DeliveryChallans", 8, true, dispatch},
        {"GatePassesOut", 8, true, dispatch},
        {"GatePassesIn", 8, true,
         {{C::ItemCode, blanks(11, "Item Code")}, {C::Quantity, blanks(11, "Quantity")}, {C::Amount, blanks(13, "Amount")}}},
        {"PurchaseRequisitions", 8, true, {{C::Amount, blanks(13, "Amount")}}},
        {"PurchaseOrders", 8, false, {}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        auto* doc = qobject_cast<TradeDocument*>(platform::WindowRegistry::instance().open(w.window, platform::WindowMode::Child));
        ASSERT_NE(doc, nullptr);
        // The window has to be shown and active for the typing and focus steps below to reach its
        // widgets.
        windowtest::showActive(doc);
        for (const char* name : {"CatLbl", "ItemUnit", "InvCodeTran", "StockBalance"})
            EXPECT_NE(doc->findChild<QWidget*>(name), nullptr) << name;
        EXPECT_EQ(doc->findChild<QWidget*>("CategoryLbl"), nullptr);
        // These two exist to carry values that other code looks up, and are not meant to be seen.
        EXPECT_TRUE(doc->ItemUnit->isHidden());
        EXPECT_TRUE(doc->InvCodeTran->isHidden());

        // Ten digits are typed and the box keeps the first 8, or 9 for sale orders.
        windowtest::typeOver(doc->DocNo, "1234567890");
        EXPECT_EQ(doc->DocNo->text(), QString("1234567890").left(w.serialDigits));

        for (const auto& [column, caption] : w.captions)
            EXPECT_EQ(doc->Grid->model()->headerData(column, Qt::Horizontal).toString(), caption) << column;
        // Moving to the description cell is what makes the grid decide whether to offer the
        // button.
        doc->Grid->setFocus();
        doc->Grid->setCurrentIndex(doc->Grid->model()->index(0, C::Description));
        EXPECT_EQ(!doc->Grid->SerialButton->isHidden(), w.serialsButton);
        // Closes this window before the next one is opened, so that two do not compete for the
        // focus.
        delete doc;
    }
}

}  // namespace
