// Two bills typed in the purchase window, paid in the cash payment window and
#include "documents/WindowFixture.h"
// returned in part in the purchase return window: every open balance, report
// and cost read afterwards agrees, and comes back when the payment and the
// return are edited and deleted.
#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradePosting.h"
#include "documents/purchases/PurchaseOrders.h"
#include "documents/purchases/PurchaseReturns.h"
#include "platform/WindowRegistry.h"
#include "reports/AccountLedger.h"
#include "reports/Aging.h"
#include "reports/PartyBalances.h"
#include "reports/StockReports.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using db::Decimal;
using documents::AgingTable;
namespace C = documents::ItemColumn;

namespace {

// Runs a chain of windows over the same two bills. win, from PurchaseFixture, holds the bill, pay
// the payment and note the return. They stay open between steps, so a later step can call a
// document back in the window that saved it.
class PurchaseChain : public PurchaseFixture {
protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        documents::registerPaymentWindows();
        purchases::registerPurchaseReturnWindows();
        // Bills and returns move stock; both items are costed at their weighted average.
        db::exec(conn, "UPDATE Companies SET StockMovement = 21 WHERE CompanyID = 1");
        // Without a WHERE, so it holds for every item in the table.
        db::exec(conn, "UPDATE StockLevel3 SET ValuationType = 1");
        login();
        // Comes last, so the shared list is read with the valuation set above.
        session::reloadItemList();
    }
    void TearDown() override {
        delete pay.data();
        delete note.data();
        PurchaseFixture::TearDown();
    }

    template <class W>
    W* openWindow(const QString& name) {
        // Null when the name opens nothing or a window of another class. The tests assert on the
        // result before they type.
        auto* w = qobject_cast<W*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (w) {
            w->show();
            w->activateWindow();
            (void)QTest::qWaitForWindowActive(w);
        }
        return w;
    }
    static bool typeIn(QTableView* g, int row, int column, const QString& text) {
        return windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // Types into a payment box and leaves it, as a user does.
    void typeBox(QLineEdit* box, const QString& text) {
        box->setFocus();
        // Lets whatever the focus change started finish before the text is selected. Otherwise a
        // late event could drop the selection, and the keys would be added to the old text instead
        // of replacing it.
        QCoreApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
        // Leaving the box ends the edit. This also ties the helper to pay, which must be open.
        pay->Desc->setFocus();
    }
    bool payCell(int row, int column, const QString& text) { return typeIn(pay->AgingGrid, row, column, text); }
    // Columns are given by number in the tests: 0 is the invoice number, 3 the withholding
    // percentage, 7 the percentage of sales tax withheld, 8 its amount, 10 the discount and 11 the
    // total settled.
    QString payText(int row, int column) const { return pay->AgingGrid->model()->index(row, column).data().toString(); }
    // F4 on a grid row: the pending list's rows ("number balance") and the row picked.
    QStringList pickPending(int gridRow, int pick) {
        QStringList listed;
        platform::WindowRegistry& r = platform::WindowRegistry::instance();
        // Takes the place of the modal loop that F4 starts below, so the list is read and answered
        // inside the key press. The lambda refers to listed and pick, which is why the runner is
        // reset before returning.
        r.setModalRunner([&](QWidget* w) {
            auto* list = qobject_cast<documents::PendingItemsList*>(w);
            ASSERT_NE(list, nullptr);
            QAbstractItemModel* m = list->InvoicesGrid->model();
            for (int i = 0; i < m->rowCount(); ++i)
                listed << m->index(i, 0).data().toString() + " " + m->index(i, 11).data().toString();
            // pick counts from 0 in the list's own order and must lie within the rows the test
            // expects there.
            list->InvoicesGrid->setCurrentIndex(m->index(pick, 0));
            QTest::keyClick(list->InvoicesGrid, Qt::Key_Return);
        });
        pay->AgingGrid->setFocus();
        pay->AgingGrid->setCurrentIndex(pay->AgingGrid->model()->index(gridRow, 0));
        QTest::keyClick(pay->AgingGrid, Qt::Key_F4);
        r.resetModalRunner();
        return listed;
    }
    // A save here is expected to go through without a question, so any box is a failure and its
    // text is shown.
    void saveOn(documents::DocumentForm* w) {
        platform::ScriptedMessages boxes;
        press(w->SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    void deleteOn(documents::DocumentForm* w) {
        platform::ScriptedMessages boxes;
        boxes.answer(platform::Button::Yes);
        press(w->DelBttn);
        // Exactly one box may appear, the confirmation. A refusal shown instead is caught by the
        // title check that follows.
        EXPECT_EQ(boxes.count(), 1);
        if (boxes.count()) EXPECT_EQ(boxes.last().title, "Delete Confirmation") << boxes.last().text.toStdString();
    }

    const session::LoginState& s() const { return session::loginState(); }
    // Each bill's open balance in the open-item ledger, by its key.
    QStringList billBalances() {
        QStringList out;
        // Asks for two fixed keys: serial 1, V-77 of day 5, and serial 2, V-78 of day 8. A test
        // has to enter its bills with these numbers and dates, or the balance asked for belongs to
        // no bill of its own.
        for (const auto& [serial, inv, day] : {std::tuple{1, "V-77", 5}, std::tuple{2, "V-78", 8}})
            out << QString(inv) + " " +
                       documents::invoiceBalance(conn, AgingTable::AgingCr, {serial, inv, inYear(day), kBeta, 21}, s().FYID,
                                                 s().CompanyID)
                           .toString(2);
        return out;
    }
    // The vendor's open bills as a new payment's pending list reads them.
    QStringList pendingBills() {
        QStringList out;
        // Lists what is open instead of asking by key. A settled bill therefore drops out here,
        // while billBalances still shows it as 0.00.
        for (const auto& o : documents::OpenInvoiceBalance(conn, {AgingTable::AgingCr, {}, s().FYID, s().CompanyID, kBeta}))
            out << o.vendorInvNo + " " + o.balAmt.toString(2);
        return out;
    }
    Decimal inHand(const QString& item) { return documents::quantityInHand(conn, item, s().FYID, s().CompanyID); }

    QPointer<documents::SettlementVoucher> pay;
    QPointer<documents::TradeDocument> note;
};

// An order of ten bolts billed twice with sales tax and once without, all on
// one day: the bills carry no vendor's number, so each is known by its own
// serial, listed, aged and paid apart; the serial both kinds share asks which.
TEST_F(PurchaseChain, BillsConvertedOnOneDayWithoutTheVendorsNumberArePaidApart) {
    // Makes the converted bills posted as they are saved, so that they count as owed at once.
    session::loginState().AutoPost = 1;
    auto* order = openWindow<purchases::PurchaseOrders>("PurchaseOrders");
    ASSERT_TRUE(order);
    type(order->PartyCodeTxt, "21001005");
    ASSERT_TRUE(typeIn(order->Grid, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeIn(order->Grid, 0, C::Quantity, "10"));
    {
        platform::ScriptedMessages boxes;
        QTest::keyClick(order->Grid, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    const qint64 o = order->LastTranNo;
    QVector<qint64> bills;
    // The first and third turns make bills with sales tax (105 + 17 = 122.00), the second one
    // without (105.00). bills keeps them in that order.
    for (const char* button : {"ConvertBttn", "ConvertBttn3", "ConvertBttn"}) {
        // EditingRecord loads the document whose number LedgerRef holds, so the order is named
        // afresh on each turn before it is called back.
        session::loginState().LedgerRef = o;
        order->EditingRecord();
        platform::ScriptedMessages boxes;
        press(order->findChild<QPushButton*>(button));
        const auto& conversions = order->config().conversions;
        // The conversion belonging to the button is looked up by name and its tick called
        // directly, so the test need not wait for it.
        for (int i = 0; i < conversions.size(); ++i)
            if (conversions[i].buttonName == QLatin1String(button)) order->convertTick(i);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        // The bill just made has the highest number among the two bill types.
        bills << value("SELECT MAX(TranNo) FROM Transactions WHERE TranType IN (21, 22)").toLongLong();
    }
    // The order and the bill windows are closed before the payment starts. Deleting the null that
    // find gives for a window not open does nothing.
    delete order;
    for (const char* window : {"PurchaseBills", "PurchaseBillsSimple"})
        delete platform::WindowRegistry::instance().find(window);
    // The date is read from the first bill, not assumed. Its first ten characters are the ISO
    // date, rewritten in the form the choice box uses.
    const QString day = QDate::fromString(value("SELECT TranDate FROM Transactions WHERE TranNo = ?", {bills[0]})
                                              .toString()
                                              .left(10),
                                          Qt::ISODate)
                            .toString("dd-MM-yyyy");
    const reports::AgingResult aging =
        reports::loadAging(conn, s().FYID, s().CompanyID, AgingTable::AgingCr, inYear(40), {kBeta, {}});
    QStringList aged;
    for (int i = 0; i < aging.rows.rowCount(); ++i)
        aged << aging.rows.value(i, "InvoiceNo").toString() + " " + Decimal::fromVariant(aging.rows.value(i, "BalAmt")).toString(2);
    // Each kind of bill counts its own serials, so number 1 occurs twice and the "(Non Tax)" mark
    // tells them apart.
    EXPECT_EQ(aged, (QStringList{"Bill No. 1 122.00", "Bill No. 1 (Non Tax) 105.00", "Bill No. 2 122.00"}));
    // 122 + 105 + 122.
    EXPECT_EQ(aging.totals[8], Decimal(349));

    // The second tax bill picked from the list, then serial 1 typed: both kinds carry it.
    pay = openWindow<documents::SettlementVoucher>("CashPayments");
    ASSERT_TRUE(pay);
    typeBox(pay->BankCode, "10001001");
    typeBox(pay->PartyCode, "21001005");
    // Row 2 of the list is the third bill, which has serial 2.
    EXPECT_EQ(pickPending(0, 2), (QStringList{"Bill No. 1 122.00", "Bill No. 1 (Non Tax) 105.00", "Bill No. 2 122.00"}));
    EXPECT_EQ(payText(0, 0), "Bill No. 2");
    EXPECT_EQ(payText(0, 11), "122.00");
    QVector<platform::ChoiceRequest> asked;
    // Answers with row 1, the second one, which is the bill without sales tax. The handler refers
    // to the local asked, so it has to be cleared before the test ends.
    platform::setChoiceHandler([&](const platform::ChoiceRequest& r) {
        asked << r;
        return 1;
    });
    // Typing the bare serial matches two open bills, which is what brings up the question.
    ASSERT_TRUE(payCell(1, 0, "1"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, "Choose the purchase invoice");
    EXPECT_EQ(asked[0].text, "The purchase invoice 1 of this vendor is open both with and without sales tax. Choose "
                             "the one this payment settles.");
    EXPECT_EQ(asked[0].rows, (QVector<QStringList>{{"Purchase invoice 1 with sales tax", day, "122.00"},
                                                   {"Purchase invoice 1 without sales tax", day, "105.00"}}));
    EXPECT_EQ(payText(1, 0), "Bill No. 1 (Non Tax)");
    EXPECT_EQ(payText(1, 11), "105.00");
    // 122.00 picked plus 105.00 chosen.
    EXPECT_EQ(pay->Amt2Party->text(), "227.00");
    saveOn(pay);
    // The narration names the bills as the grid shows them.
    EXPECT_TRUE(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 21001005", {pay->LastTranNo})
                    .toString()
                    .contains("Invoices Bill No. 2, Bill No. 1 (Non Tax), "))
        << value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 21001005", {pay->LastTranNo})
               .toString()
               .toStdString();
    QStringList open;
    for (const auto& b : documents::OpenInvoiceBalance(conn, {AgingTable::AgingCr, {}, s().FYID, s().CompanyID, kBeta}))
        open << QString("%1 %2").arg(b.tranNo).arg(b.balAmt.toString(2));
    // The two bills just paid are gone, and the one left is identified by its transaction number
    // because its serial alone would be ambiguous.
    EXPECT_EQ(open, QStringList{QString("%1 122.00").arg(bills[0])});

    // The first bill alone is left under serial 1: typed, it is taken without a question.
    typeBox(pay->BankCode, "10001001");
    typeBox(pay->PartyCode, "21001005");
    // The same entry as before, but with one match left. The count of questions checked below
    // stays at 1.
    ASSERT_TRUE(payCell(0, 0, "1"));
    EXPECT_EQ(payText(0, 11), "122.00");
    saveOn(pay);
    platform::clearChoiceHandler();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(documents::OpenInvoiceBalance(conn, {AgingTable::AgingCr, {}, s().FYID, s().CompanyID, kBeta}).isEmpty());
    // Two rows from the first payment and one from the second. None has a vendor's number, since
    // the bills had none to pass on.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgingCr WHERE TranType = 29 AND VendorInvNo IS NULL").toInt(), 3);
}

TEST_F(PurchaseChain, BillsPaidAndReturnedAgreeInEveryBookAndComeBackWhenUndone) {
    // 1. Two bills of Beta Supplies on credit.
    ASSERT_TRUE(open());
    win->TrDate->setDate(inYear(5));
    Bill first;
    first.paid = "0";
    ASSERT_GT(save(first), 0);  // Bolt 105 + 17, Nut 500 + 85 + 2, carriage -9: 700.00
    win->TrDate->setDate(inYear(8));
    Bill second;
    second.vendorInv = "V-78";
    second.lines = {{"A010001", "20"}};
    second.carriage = "0";
    second.paid = "0";
    enter(second);
    // Typed over the rate that entering the item brought, giving 20 x 12 = 240 before tax. The
    // different price is what makes the average cost checked later differ from both purchase
    // prices.
    ASSERT_TRUE(typeCell(0, C::Rate, "12"));
    EXPECT_EQ(win->NetTotal->text(), "278.00");  // 240 + 38
    saveOn(win);
    EXPECT_EQ(billBalances(), (QStringList{"V-77 700.00", "V-78 278.00"}));

    // 2. One cash payment: V-77 typed, 500 of it with 5 % withheld and 10 % of its 102 sales tax;
    //    V-78 picked, in full less 8 discount.
    pay = openWindow<documents::SettlementVoucher>("CashPayments");
    ASSERT_TRUE(pay);
    pay->TrDate->setDate(inYear(20));
    typeBox(pay->BankCode, "10001001");
    typeBox(pay->PartyCode, "21001005");
    // Both bills together: 700.00 + 278.00.
    EXPECT_EQ(pay->PartyBal->text(), "978.00 Cr");
    // Typed in lower case on purpose: the grid finds the bill and shows the number as it is
    // stored.
    ASSERT_TRUE(payCell(0, 0, "v-77"));
    EXPECT_EQ(payText(0, 0), "V-77");
    EXPECT_EQ(payText(0, 11), "700.00");
    // V-77 is still offered although row 0 already holds it, so V-78 is at index 1.
    EXPECT_EQ(pickPending(1, 1), (QStringList{"V-77 700.00", "V-78 278.00"}));
    EXPECT_EQ(payText(1, 0), "V-78");
    EXPECT_EQ(payText(1, 11), "278.00");
    // The total goes in before the withholding, whose 5 % is then taken from 500 and not from the
    // full 700.00.
    ASSERT_TRUE(payCell(0, 11, "500"));
    ASSERT_TRUE(payCell(0, 3, "5"));
    ASSERT_TRUE(payCell(0, 7, "10"));
    // 10 % of 102 is 10.20, and the grid holds it as 10.00.
    EXPECT_EQ(payText(0, 8), "10.00");
    ASSERT_TRUE(payCell(1, 10, "8"));
    // The vendor's account is relieved of 500 + 278 = 778.00. Taking off 25 withheld, 10 of sales
    // tax and 8 discount leaves 735.00 to be paid in cash.
    EXPECT_EQ((QStringList{pay->Amt->text(), pay->WHTax->text(), pay->GSTax->text(), pay->Disc->text(),
                           pay->Amt2Party->text()}),
              (QStringList{"735.00", "25.00", "10.00", "8.00", "778.00"}));
    saveOn(pay);
    const qint64 payment = value("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 29").toLongLong();
    // The one debit of 778.00 equals the four credits, 735 + 25 + 10 + 8.
    EXPECT_EQ(ledger(payment),
              (QStringList{"21001005 Dr 778.00", "10001001 Cr 735.00", "22001001 Cr 25.00", "22001002 Cr 10.00",
                           "40001003 Cr 8.00"}));
    // The bills fall by the total settled, not by the cash paid: 700 - 500 = 200 and 278 - 278 =
    // 0.
    EXPECT_EQ(billBalances(), (QStringList{"V-77 200.00", "V-78 0.00"}));

    // 3. Four bolts of the first bill go back: 42 + 7 tax.
    note = openWindow<documents::TradeDocument>("PurchaseReturns");
    ASSERT_TRUE(note);
    note->TrDate->setDate(inYear(25));
    // The serial of the bill the goods came from. With the party and the item entered, the window
    // finds the bill, and D1 shows its vendor's number.
    type(note->D2, "1");
    type(note->PartyCodeTxt, "21001005");
    ASSERT_TRUE(typeIn(note->Grid, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeIn(note->Grid, 0, C::Quantity, "4"));
    EXPECT_EQ(note->D1->text(), "V-77");
    EXPECT_EQ(note->NetTotal->text(), "49.00");
    saveOn(note);
    const qint64 ret = value("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 25").toLongLong();

    // 4. The figures.
    EXPECT_EQ(billBalances(), (QStringList{"V-77 151.00", "V-78 0.00"}));
    EXPECT_EQ(pendingBills(), QStringList{"V-77 151.00"});
    const reports::AgingResult aging =
        reports::loadAging(conn, s().FYID, s().CompanyID, AgingTable::AgingCr, inYear(40), {kBeta, {}});
    ASSERT_EQ(aging.rows.rowCount(), 1);
    EXPECT_EQ(aging.rows.value(0, "VendorInvNo").toString(), "V-77");
    EXPECT_EQ(aging.rows.value(0, "DocNo").toInt(), 1);
    EXPECT_EQ(Decimal::fromVariant(aging.rows.value(0, "BalAmt")), Decimal(151));
    // Counted from the bill's date, day 5, to the report's, day 40.
    EXPECT_EQ(aging.rows.value(0, "DaysPast").toInt(), 35);
    EXPECT_EQ(aging.totals[8], Decimal(151));

    const reports::PartyBalancesResult parties = reports::loadPartyBalances(
        conn, s().FYID, s().CompanyID, reports::PartyClass::Vendors, s().FYStart, s().FYEnd);
    ASSERT_EQ(parties.rows.rowCount(), 1);
    EXPECT_EQ(parties.rows.value(0, "AccCode").toLongLong(), kBeta);
    // Debits are the payment and the return, 778 + 49 = 827; credits are the two bills, 700 + 278
    // = 978. The difference is debit minus credit, hence negative for money owed to the vendor.
    EXPECT_EQ(Decimal::fromVariant(parties.rows.value(0, "Debits")), Decimal(827));
    EXPECT_EQ(Decimal::fromVariant(parties.rows.value(0, "Credits")), Decimal(978));
    EXPECT_EQ(Decimal::fromVariant(parties.rows.value(0, "CDiff")), Decimal(-151));

    const reports::LedgerResult book = reports::loadAccountLedger(conn, s().FYID, s().CompanyID, kBeta, std::nullopt);
    QStringList lines;
    for (int i = 0; i < book.rows.rowCount(); ++i)
        lines << book.rows.value(i, "TranType").toString() + " " +
                     Decimal::fromVariant(book.rows.value(i, "Debit")).toString(2) + " " +
                     Decimal::fromVariant(book.rows.value(i, "Credit")).toString(2) + " " +
                     Decimal::fromVariant(book.rows.value(i, "Balance")).toString(2);
    // The running balance in the rows has no sign, while the closing figure below is signed and
    // has its side named separately.
    EXPECT_EQ(lines, (QStringList{"21 0.00 700.00 700.00", "21 0.00 278.00 978.00", "29 778.00 0.00 200.00",
                                  "25 49.00 0.00 151.00"}));
    EXPECT_EQ(book.closing, Decimal(-151));
    EXPECT_EQ(book.closingStatus, "Credit");

    const reports::TrialBalanceResult tb =
        reports::computeTrialBalance(conn, s().FYID, s().CompanyID, {}, s().FYStart, s().FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);
    EXPECT_EQ(tb.closingTotal, Decimal());

    // 10 + 20 bought less 4 returned.
    EXPECT_EQ(inHand("A010001"), Decimal(26));
    const reports::StockLedgerResult bolts =
        reports::loadStockLedger(conn, s().FYID, s().CompanyID, "A010001", QVariant(), std::nullopt);
    QStringList moves;
    for (int i = 0; i < bolts.rows.rowCount(); ++i)
        moves << bolts.rows.value(i, "TranType").toString() + " " +
                     Decimal::fromVariant(bolts.rows.value(i, "Balance")).toString(2);
    EXPECT_EQ(moves, (QStringList{"21 10.00", "21 30.00", "25 26.00"}));
    EXPECT_EQ(bolts.closing, Decimal(26));
    EXPECT_EQ(inHand("A010002"), Decimal::fromString("2.5"));
    // The cost is a stored column, so it has to be refreshed before it is read.
    session::refreshWeightedCosts(conn, {s().CompanyID, s().FYID, s().FYEnd, false});
    // (10 x 10.50 + 20 x 12) / 30 = 345 / 30 = 11.50. The four bolts returned do not move it: with
    // them taken out it would be 303 / 26.
    EXPECT_EQ(amount("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010001'"), Decimal::fromString("11.5"));
    // 500 for 2.5 units.
    EXPECT_EQ(amount("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010002'"), Decimal(200));

    // 5. The payment edited (V-78 now 100 less the 8), then deleted.
    session::loginState().LedgerRef = qint32(payment);
    pay->EditingRecord();
    ASSERT_EQ(pay->RecordMode, 0);
    EXPECT_EQ(payText(1, 0), "V-78");
    ASSERT_TRUE(payCell(1, 11, "100"));
    saveOn(pay);
    // The new total of 100 already includes the 8 discount, so V-78 is left with 278 - 100 = 178.
    EXPECT_EQ(billBalances(), (QStringList{"V-77 151.00", "V-78 178.00"}));
    session::loginState().LedgerRef = qint32(payment);
    // Loaded again because the save above finished with the document; the delete needs it on
    // screen.
    pay->EditingRecord();
    deleteOn(pay);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {payment}), 0);
    // Without the payment just the return still counts: 700 - 49 = 651.
    EXPECT_EQ(billBalances(), (QStringList{"V-77 651.00", "V-78 278.00"}));

    // 6. The return edited to two bolts (21 + 3 tax), then deleted.
    press(note->RetBttn);
    // Makes sure that the button brought back this return before it is changed and, further down,
    // deleted.
    ASSERT_EQ(note->tranNoOnScreen(), ret);
    ASSERT_TRUE(typeIn(note->Grid, 0, C::Quantity, "2"));
    EXPECT_EQ(note->NetTotal->text(), "24.00");
    saveOn(note);
    // The edit replaces the earlier 49.00 and does not add to it: 700 - 24 = 676. In the same way
    // the stock is 30 - 2 = 28.
    EXPECT_EQ(billBalances(), (QStringList{"V-77 676.00", "V-78 278.00"}));
    EXPECT_EQ(inHand("A010001"), Decimal(28));
    press(note->RetBttn);
    deleteOn(note);
    // With payment and return both gone, the bills, the stock and the vendor's balance are back
    // where step 1 left them.
    EXPECT_EQ(billBalances(), (QStringList{"V-77 700.00", "V-78 278.00"}));
    EXPECT_EQ(pendingBills(), (QStringList{"V-77 700.00", "V-78 278.00"}));
    EXPECT_EQ(inHand("A010001"), Decimal(30));
    EXPECT_EQ(documents::balanceText(documents::accountBalance(conn, kBeta, s().FYID, s().CompanyID)), "978.00 Cr");
}

TEST_F(PurchaseChain, AReturnPaidBackInPartBeforeThePaymentAndABillEditedAfterIt) {
    // Saved unposted, the bill is owed nowhere until it is posted.
    session::loginState().AutoPost = 0;
    ASSERT_TRUE(open());
    win->TrDate->setDate(inYear(5));
    Bill bill;
    bill.paid = "0";
    ASSERT_GT(save(bill), 0);
    // An unposted bill has to stay out of both the pending list and the aging report, although it
    // is saved.
    EXPECT_EQ(pendingBills(), QStringList());
    EXPECT_EQ(reports::loadAging(conn, s().FYID, s().CompanyID, AgingTable::AgingCr, inYear(40)).rows.rowCount(), 0);
    // Calls the saved bill back, posts it and saves it again, after which it counts as owed.
    press(win->RetBttn);
    press(win->PostBttn);
    saveOn(win);
    EXPECT_EQ(pendingBills(), QStringList{"V-77 700.00"});
    // Switched back so that the return and the payment that follow are posted on saving.
    session::loginState().AutoPost = 1;

    // Four bolts back (49.00), 20.00 of it paid back in cash: 29.00 comes off the bill.
    note = openWindow<documents::TradeDocument>("PurchaseReturns");
    ASSERT_TRUE(note);
    note->TrDate->setDate(inYear(6));
    type(note->D2, "1");
    type(note->PartyCodeTxt, "21001005");
    ASSERT_TRUE(typeIn(note->Grid, 0, C::ItemCode, "A010001"));
    ASSERT_TRUE(typeIn(note->Grid, 0, C::Quantity, "4"));
    type(note->Received, "20");
    saveOn(note);
    // 700 - (49 - 20) = 671. Just the first entry is read, since this test enters no V-78.
    EXPECT_EQ(billBalances().first(), "V-77 671.00");

    pay = openWindow<documents::SettlementVoucher>("CashPayments");
    ASSERT_TRUE(pay);
    pay->TrDate->setDate(inYear(20));
    typeBox(pay->BankCode, "10001001");
    typeBox(pay->PartyCode, "21001005");
    EXPECT_EQ(pay->PartyBal->text(), "671.00 Cr");
    EXPECT_EQ(pickPending(0, 0), QStringList{"V-77 671.00"});
    // The picked row takes the whole open balance by itself, so the payment is saved without an
    // amount being typed.
    EXPECT_EQ(payText(0, 11), "671.00");
    saveOn(pay);
    EXPECT_EQ(billBalances().first(), "V-77 0.00");
    EXPECT_EQ(pendingBills(), QStringList());
    EXPECT_EQ(reports::loadAging(conn, s().FYID, s().CompanyID, AgingTable::AgingCr, inYear(40)).rows.rowCount(), 0);
    EXPECT_EQ(documents::accountBalance(conn, kBeta, s().FYID, s().CompanyID), Decimal());

    // The bill's carriage dropped: 9.00 more is owed, and everything read agrees.
    press(win->RetBttn);
    ASSERT_EQ(win->D1->text(), "V-77");
    type(win->Carriage, "0");
    // The carriage was -9, so dropping it raises the total from 700 to 709.
    EXPECT_EQ(win->NetTotal->text(), "709.00");
    saveOn(win);
    // 709 less 29 from the return and 671 from the payment.
    EXPECT_EQ(billBalances().first(), "V-77 9.00");
    EXPECT_EQ(pendingBills(), QStringList{"V-77 9.00"});
    const reports::AgingResult aging =
        reports::loadAging(conn, s().FYID, s().CompanyID, AgingTable::AgingCr, inYear(40), {kBeta, {}});
    ASSERT_EQ(aging.rows.rowCount(), 1);
    EXPECT_EQ(Decimal::fromVariant(aging.rows.value(0, "BalAmt")), Decimal(9));
    EXPECT_EQ(documents::balanceText(documents::accountBalance(conn, kBeta, s().FYID, s().CompanyID)), "9.00 Cr");
    const reports::TrialBalanceResult tb =
        reports::computeTrialBalance(conn, s().FYID, s().CompanyID, {}, s().FYStart, s().FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);
    // Ten bolts bought and four returned; editing the carriage moves no stock.
    EXPECT_EQ(inHand("A010001"), Decimal(6));
}

}  // namespace
