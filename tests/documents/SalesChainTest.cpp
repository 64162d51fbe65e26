// A credit sale followed through the real windows: the invoice typed and
#include "documents/WindowFixture.h"
// saved, a part receipt against it with taxes withheld, a part return, and
// what every reader of those rows then says.
#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradePosting.h"
#include "documents/sales/SaleReturns.h"
#include "platform/WindowRegistry.h"
#include "reports/AccountLedger.h"
#include "reports/Aging.h"
#include "reports/PartyBalances.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using db::Decimal;
using documents::SettlementColumn;

namespace {

constexpr qint64 kCustomer = 12001002;
constexpr qint64 kBank = 11001001;

// Adds a receipt window and a sale return window to the sale invoice fixture, so that one invoice
// can be followed through all three. Documents are entered through the windows; the ledger,
// balance and stock checks then read the same database through conn.
class SalesChain : public SaleInvoiceWindowTest {
protected:
    void SetUp() override {
        SaleInvoiceWindowTest::SetUp();
        documents::registerReceiptWindows();
        documents::registerSaleReturnWindows();
        db::exec(conn, "INSERT OR IGNORE INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (11001, 'Banks', 110)");
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'City Bank', 110, 11001)",
                 {kBank});
        // The bank was inserted by plain SQL, so the shared account list is read again to take it
        // in.
        session::reloadAccountList();
        // The customer's account must exist by now: this only updates its row to give it an
        // employee.
        db::exec(conn, "UPDATE AccLevel3 SET EmpID = ? WHERE AccCode = ?", {addEmployee("Asad"), kCustomer});
        // Purchase bills bring stock in and sale invoices take it out.
        session::applyStockMovement(session::loginState(), 23);
        // Both tests count from these 50 of each item in their stock checks.
        addStock("P001", "50");
        addStock("P002", "50");
    }
    void TearDown() override {
        // The windows go before the base fixture is torn down. A QPointer whose window was already
        // deleted is null, and deleting null does nothing.
        delete receipt.data();
        delete note.data();
        SaleInvoiceWindowTest::TearDown();
    }

    template <class W>
    W* openWindow(const QString& name) {
        // The cast gives null when no window opened or it is of another class than W, so callers
        // check the result before use.
        auto* w = qobject_cast<W*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (w) {
            w->show();
            // Key presses go to the focused widget, and setFocus takes full effect only in an
            // active window, hence the wait before anything is typed.
            w->activateWindow();
            (void)QTest::qWaitForWindowActive(w);
        }
        return w;
    }
    void posted(documents::DocumentForm* w) {
        // Makes sure the document is marked posted rather than asking whether it is: the button is
        // pressed only while the option is off, so one already posted stays so.
        if (!w->PostOpt->isChecked()) press(w->PostBttn);
    }
    bool typeSettlement(int row, SettlementColumn column, const QString& text) {
        documents::SettlementGrid* g = receipt->AgingGrid;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, int(column)));
        QTest::keyClick(g, Qt::Key_F2);
        // F2 puts an editor on the current cell. If the cell refuses to open there is no line edit
        // to find, and the method returns false with nothing typed.
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        if (!ed) return false;
        ed->selectAll();
        QTest::keyClicks(ed, text);
        // Return commits the text; the tests read the recalculated cells of the row straight
        // afterwards.
        QTest::keyClick(ed, Qt::Key_Return);
        return true;
    }
    QString settlement(int row, SettlementColumn column) const {
        // Reads the text as displayed, so comparisons include the rounding and the two decimals.
        return receipt->AgingGrid->model()->index(row, int(column)).data().toString();
    }
    bool typeNoteCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(note->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // Each ledger line as "code Dr|Cr amount".
    QStringList ledger(qint64 tranNo) {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                               {tranNo});
        // The side is decided by Debit being NULL or not, not by its size: a debit of 916 gives
        // "11001001 Dr 916.00", and a row without a debit is printed from Credit.
        while (q.next())
            out << q.value(0).toString() + (q.value(1).isNull() ? " Cr " + Decimal::fromVariant(q.value(2)).toString(2)
                                                                : " Dr " + Decimal::fromVariant(q.value(1)).toString(2));
        return out;
    }
    Decimal openBalance() {
        const session::LoginState& s = session::loginState();
        // The key is fixed to invoice number 1 of type 31 dated inYear(5), so each test must enter
        // its invoice first and on that day.
        return documents::invoiceBalance(conn, documents::AgingTable::AgingDr, {1, {}, inYear(5), kCustomer, 31}, s.FYID,
                                         s.CompanyID);
    }
    // The open invoices of the customer as a new receipt window's pending list shows them: "number date balance".
    QStringList pendingList() {
        QStringList out;
        auto* r = openWindow<documents::SettlementVoucher>("BankReceipts");
        if (!r) return out;
        // Later than the other documents of these tests, which are dated inYear(5), inYear(20) and
        // inYear(30).
        r->TrDate->setDate(inYear(40));
        typeInto(r->PartyCode, QString::number(kCustomer));
        // The runner copies columns 0, 1 and 11 and returns without choosing, so no invoice is
        // placed in the receipt. It holds out by reference and must be reset before this method
        // returns.
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* list = qobject_cast<documents::PendingItemsList*>(w);
            if (!list) return;
            const QAbstractItemModel* m = list->InvoicesGrid->model();
            for (int i = 0; i < m->rowCount(); ++i)
                out << m->index(i, 0).data().toString() + " " + m->index(i, 1).data().toString() + " " +
                           m->index(i, 11).data().toString();
        });
        r->AgingGrid->setFocus();
        QTest::keyClick(r->AgingGrid, Qt::Key_F4);
        platform::WindowRegistry::instance().resetModalRunner();
        delete r;
        return out;
    }

    // These clear themselves when a window is deleted, so a test may drop one early and TearDown
    // still works.
    QPointer<documents::SettlementVoucher> receipt;
    QPointer<documents::TradeDocument> note;
};

// Each step changes what invoice 1 still owes, and the same figure must come out of the open item,
// the reports and the ledger: 1561.50, then 561.50 after the receipt and 415.00 after the return.
// The receipt and the return are then undone until the full 1561.50 is open again.
TEST_F(SalesChain, InvoiceReceiptAndReturnAgreeInEveryLedgerAndReport) {
    namespace C = documents::ItemColumn;
    const session::LoginState& s = session::loginState();
    platform::ScriptedMessages boxes;
    const QString invoiceDay = inYear(5).toString("dd-MM-yyyy");

    // 1. A credit sales tax invoice of two items with carriage.
    ASSERT_TRUE(open());
    win->TrDate->setDate(inYear(5));
    typeInto(win->PartyCodeTxt, QString::number(kCustomer));
    enterLine(0, "P001", "10");
    enterLine(1, "P002", "3");
    typeInto(win->Carriage, "50");
    typeInto(win->Received, "0");
    EXPECT_EQ(win->GST->text(), "219.00");
    // Without 219.00 tax and 50.00 carriage the goods are 1292.50. At the 125.50 booked for one
    // returned pipe below, ten pipes make 1255.00, which leaves 37.50 for three elbows.
    EXPECT_EQ(win->NetTotal->text(), "1561.50");
    EXPECT_EQ(win->Balance->text(), "1561.50");
    posted(win);
    press(win->SaveBttn);
    // No message box may have appeared during the save. The text after << is evaluated only on
    // failure, so last() is not called while there are no boxes.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 invoice = win->LastTranNo;
    EXPECT_EQ(openBalance(), Decimal::fromString("1561.50"));

    // 2. A bank receipt settles part of it, withholding income tax on the
    // amount settled and sales tax on the invoice's sales tax.
    receipt = openWindow<documents::SettlementVoucher>("BankReceipts");
    ASSERT_TRUE(receipt);
    receipt->TrDate->setDate(inYear(20));
    typeInto(receipt->PartyCode, QString::number(kCustomer));
    typeInto(receipt->BankCode, QString::number(kBank));
    EXPECT_EQ(receipt->PartyBal->text(), "1561.50 Dr");
    // Starts at a value no list can have, so the check after the key press fails if the pending
    // list never opened.
    int listed = -1;
    QString listedBalance;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* list = qobject_cast<documents::PendingItemsList*>(w);
        // A failed ASSERT here leaves only the lambda, not the test; the results are therefore
        // checked again after F4.
        ASSERT_NE(list, nullptr);
        listed = list->InvoicesGrid->model()->rowCount();
        listedBalance = list->InvoicesGrid->model()->index(0, 11).data().toString();
        list->InvoicesGrid->setCurrentIndex(list->InvoicesGrid->model()->index(0, 0));
        list->chooseCurrent();
    });
    receipt->AgingGrid->setFocus();
    QTest::keyClick(receipt->AgingGrid, Qt::Key_F4);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(listedBalance, "1561.50");
    EXPECT_EQ(settlement(0, SettlementColumn::Number), "1");
    EXPECT_EQ(settlement(0, SettlementColumn::Date), invoiceDay);
    // Choosing an invoice proposes its whole open balance as the amount to settle.
    EXPECT_EQ(settlement(0, SettlementColumn::TotPayment), "1561.50");
    ASSERT_TRUE(typeSettlement(0, SettlementColumn::TotPayment, "1000"));
    ASSERT_TRUE(typeSettlement(0, SettlementColumn::WHTaxRt, "4"));
    ASSERT_TRUE(typeSettlement(0, SettlementColumn::STRt, "20"));
    // Income tax is taken on the amount settled, 4% of 1000 = 40.00, but sales tax on the
    // invoice's own tax, 20% of 219.00 = 43.80. The money received is what remains: 1000 - 40 - 44
    // = 916.00.
    EXPECT_EQ(settlement(0, SettlementColumn::WHTax), "40.00");
    EXPECT_EQ(settlement(0, SettlementColumn::STax), "44.00");  // 43.80 to the whole rupee
    EXPECT_EQ(settlement(0, SettlementColumn::Payment), "916.00");
    posted(receipt);
    press(receipt->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 receiptNo = receipt->LastTranNo;
    // The customer is credited with the full 1000.00, and the bank and the two withheld taxes
    // share the debit: 916 + 40 + 44.
    EXPECT_EQ(ledger(receiptNo), (QStringList{"11001001 Dr 916.00", "12001002 Cr 1000.00", "14001001 Dr 40.00",
                                              "22001002 Dr 44.00"}));
    // Withheld tax settles the invoice just as money does: 1561.50 - 1000.00, not 1561.50 -
    // 916.00.
    EXPECT_EQ(openBalance(), Decimal::fromString("561.50"));

    // 3. One of the ten pipes comes back.
    note = openWindow<documents::TradeDocument>("SaleReturns");
    ASSERT_TRUE(note);
    note->TrDate->setDate(inYear(30));
    typeInto(note->D1, "1");
    QTest::keyClick(note->D1, Qt::Key_Return);
    typeInto(note->PartyCodeTxt, QString::number(kCustomer));
    QTest::keyClick(note->PartyCodeTxt, Qt::Key_Return);
    // The date filled in by the window shows that the number and the customer led to the stored
    // invoice.
    EXPECT_EQ(note->D1Dt->text(), invoiceDay);
    ASSERT_TRUE(typeNoteCell(0, C::ItemCode, "P001"));
    ASSERT_TRUE(typeNoteCell(0, C::Quantity, "1"));
    typeInto(note->Received, "0");
    // One pipe at 125.50 with 21.00 tax; none of the invoice's carriage is given back.
    EXPECT_EQ(note->NetTotal->text(), "146.50");
    posted(note);
    press(note->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 returnNo = note->LastTranNo;
    // The return runs opposite to the sale: goods and tax are debited, and the customer is
    // credited with their sum.
    EXPECT_EQ(ledger(returnNo), (QStringList{"40001002 Dr 125.50", "22001002 Dr 21.00", "12001002 Cr 146.50"}));

    // 4. What is left: 1561.50 less 1000.00 settled less 146.50 returned.
    EXPECT_EQ(openBalance(), Decimal::fromString("415.00"));
    const auto pending =
        documents::OpenInvoiceBalance(conn, {documents::AgingTable::AgingDr, {}, s.FYID, s.CompanyID, kCustomer});
    // Stops the test when the list is empty, since pending[0] below would then read past its end.
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].tranNo, invoice);
    // For this kind of invoice the field carries the sales tax, 219.00, and not the amount without
    // it.
    EXPECT_EQ(pending[0].trAmountsExTax, Decimal(219));
    EXPECT_EQ(pending[0].returns, Decimal::fromString("146.50"));
    // Returns are counted among the payments: 1000.00 settled + 146.50 returned. Taking returns
    // off once more would give a wrong balance, as 1561.50 - 1146.50 is already 415.00.
    EXPECT_EQ(pending[0].totPayments, Decimal::fromString("1146.50"));
    EXPECT_EQ(pending[0].balAmt, Decimal::fromString("415.00"));
    const reports::AgingResult aging = reports::loadAging(conn, s.FYID, s.CompanyID, documents::AgingTable::AgingDr,
                                                          inYear(40), {kCustomer, {}});
    ASSERT_EQ(aging.rows.rowCount(), 1);
    EXPECT_EQ(Decimal::fromVariant(aging.rows.value(0, "TrAmounts")), Decimal::fromString("1561.50"));
    EXPECT_EQ(Decimal::fromVariant(aging.rows.value(0, "BalAmt")), Decimal::fromString("415.00"));
    // With a single row, the total has to equal that row's balance.
    EXPECT_EQ(aging.totals[8], Decimal::fromString("415.00"));

    const reports::PartyBalancesResult parties =
        reports::loadPartyBalances(conn, s.FYID, s.CompanyID, reports::PartyClass::Customers, s.FYStart, s.FYEnd);
    ASSERT_EQ(parties.rows.rowCount(), 1);
    EXPECT_EQ(parties.rows.value(0, "AccCode").toLongLong(), kCustomer);
    EXPECT_EQ(Decimal::fromVariant(parties.rows.value(0, "Debits")), Decimal::fromString("1561.50"));
    EXPECT_EQ(Decimal::fromVariant(parties.rows.value(0, "Credits")), Decimal::fromString("1146.50"));
    EXPECT_EQ(Decimal::fromVariant(parties.rows.value(0, "CBalance")), Decimal::fromString("415.00"));

    const reports::LedgerResult customer = reports::loadAccountLedger(conn, s.FYID, s.CompanyID, kCustomer, std::nullopt);
    // One row each for the invoice, the receipt and the return.
    EXPECT_EQ(customer.rows.rowCount(), 3);
    EXPECT_EQ(customer.totalDebit, Decimal::fromString("1561.50"));
    EXPECT_EQ(customer.totalCredit, Decimal::fromString("1146.50"));
    EXPECT_EQ(customer.closing, Decimal::fromString("415.00"));
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, s.FYID, s.CompanyID, {}, s.FYStart, s.FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);

    // 50 bought of each; 10 pipes and 3 elbows sold, one pipe back.
    EXPECT_EQ(documents::quantityInHand(conn, "P001", s.FYID, s.CompanyID), Decimal(41));
    EXPECT_EQ(documents::quantityInHand(conn, "P002", s.FYID, s.CompanyID), Decimal(47));

    // The receipt edited to settle less, then deleted; then the return deleted.
    press(receipt->RetBttn);
    // The stored receipt has to be loaded before anything is typed, so that the save rewrites it
    // instead of adding a second one.
    ASSERT_EQ(receipt->RecordMode, 0);
    ASSERT_TRUE(typeSettlement(0, SettlementColumn::TotPayment, "600"));
    // The rates typed earlier still apply: 600 less 4% = 24.00 and less the unchanged 44.00 sales
    // tax leaves 532.00.
    EXPECT_EQ(settlement(0, SettlementColumn::Payment), "532.00");
    press(receipt->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The new 600.00 replaces the old 1000.00 and is not added to it: 1561.50 - 146.50 - 600.00.
    EXPECT_EQ(openBalance(), Decimal::fromString("815.00"));
    press(receipt->RetBttn);
    // Deleting asks for confirmation, so the answer is queued before the button is pressed.
    boxes.answer(platform::Button::Yes);
    press(receipt->DelBttn);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {receiptNo}), 0);
    // Only the return still counts: 1561.50 - 146.50.
    EXPECT_EQ(openBalance(), Decimal::fromString("1415.00"));
    press(note->RetBttn);
    ASSERT_EQ(note->RecordMode, 0);
    boxes.answer(platform::Button::Yes);
    press(note->DelBttn);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {returnNo}), 0);
    EXPECT_EQ(openBalance(), Decimal::fromString("1561.50"));
    delete receipt.data();
    EXPECT_EQ(pendingList(), QStringList{"1 " + invoiceDay + " 1561.50"});
    // Deleting the return takes its pipe out of stock again, from 41 to 40.
    EXPECT_EQ(documents::quantityInHand(conn, "P001", s.FYID, s.CompanyID), Decimal(40));
    // Neither deleted document may leave a row of its own among the open items.
    EXPECT_EQ(rows("AgingDr", "TranNo <> ?", {invoice}), 0);
}

// Paid in part on the invoice, the rest by a cash receipt; the invoice then
// grows on an edit and a return takes the difference off again.
TEST_F(SalesChain, AnInvoiceEditedAfterItsReceiptKeepsWhatWasSettled) {
    namespace C = documents::ItemColumn;
    const session::LoginState& s = session::loginState();
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    win->TrDate->setDate(inYear(5));
    typeInto(win->PartyCodeTxt, QString::number(kCustomer));
    enterLine(0, "P002", "8");
    // The 17.00 is paid on the invoice itself, so 117.00 - 17.00 = 100.00 stays open for the
    // receipt.
    typeInto(win->Received, "17");
    EXPECT_EQ(win->NetTotal->text(), "117.00");
    posted(win);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(openBalance(), Decimal(100));

    receipt = openWindow<documents::SettlementVoucher>("CashReceipts");
    ASSERT_TRUE(receipt);
    receipt->TrDate->setDate(inYear(20));
    typeInto(receipt->PartyCode, QString::number(kCustomer));
    // The cash receipt uses the same window class, with the cash account entered in the bank's
    // box.
    typeInto(receipt->BankCode, "10001001");
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* list = qobject_cast<documents::PendingItemsList*>(w);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->InvoicesGrid->model()->rowCount(), 1);
        // Column 4 shows what was paid on the invoice itself, column 11 what is still owed.
        EXPECT_EQ(list->InvoicesGrid->model()->index(0, 4).data().toString(), "17.00");
        EXPECT_EQ(list->InvoicesGrid->model()->index(0, 11).data().toString(), "100.00");
        list->InvoicesGrid->setCurrentIndex(list->InvoicesGrid->model()->index(0, 0));
        list->chooseCurrent();
    });
    receipt->AgingGrid->setFocus();
    QTest::keyClick(receipt->AgingGrid, Qt::Key_F4);
    platform::WindowRegistry::instance().resetModalRunner();
    // The proposed amount is saved as it stands, with no tax withheld, and so closes the invoice.
    EXPECT_EQ(settlement(0, SettlementColumn::TotPayment), "100.00");
    posted(receipt);
    press(receipt->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(openBalance(), Decimal(0));
    delete receipt.data();
    // An invoice with nothing left to pay is no longer offered for settlement.
    EXPECT_EQ(pendingList(), QStringList{});

    // Two more elbows on the stored invoice: 146.00, of which 117.00 is paid.
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    ASSERT_TRUE(typeCell(0, C::Quantity, "10"));
    EXPECT_EQ(win->NetTotal->text(), "146.00");
    // The amount paid on the invoice must come back unchanged, or the save would alter what has
    // been settled.
    EXPECT_EQ(win->Received->text(), "17.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Saving the invoice again keeps the receipt's 100.00 beside its own 17.00: 146.00 - 117.00 =
    // 29.00. Had the save reset the settled amount to 17.00, 129.00 would be open.
    EXPECT_EQ(openBalance(), Decimal(29));
    EXPECT_EQ(pendingList(), QStringList{"1 " + inYear(5).toString("dd-MM-yyyy") + " 29.00"});

    // They come back: nothing is owed.
    note = openWindow<documents::TradeDocument>("SaleReturns");
    ASSERT_TRUE(note);
    note->TrDate->setDate(inYear(30));
    typeInto(note->D1, "1");
    QTest::keyClick(note->D1, Qt::Key_Return);
    typeInto(note->PartyCodeTxt, QString::number(kCustomer));
    QTest::keyClick(note->PartyCodeTxt, Qt::Key_Return);
    ASSERT_TRUE(typeNoteCell(0, C::ItemCode, "P002"));
    ASSERT_TRUE(typeNoteCell(0, C::Quantity, "2"));
    typeInto(note->Received, "0");
    EXPECT_EQ(note->NetTotal->text(), "29.00");
    posted(note);
    press(note->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(openBalance(), Decimal(0));
    EXPECT_EQ(pendingList(), QStringList{});
    // A fully settled invoice gives no aging row at all, rather than a row with a zero balance.
    EXPECT_EQ(reports::loadAging(conn, s.FYID, s.CompanyID, documents::AgingTable::AgingDr, inYear(40), {kCustomer, {}})
                  .rows.rowCount(),
              0);
    EXPECT_EQ(reports::loadAccountLedger(conn, s.FYID, s.CompanyID, kCustomer, std::nullopt).closing, Decimal(0));
    // 50 in stock, ten sold after the edit, two returned.
    EXPECT_EQ(documents::quantityInHand(conn, "P002", s.FYID, s.CompanyID), Decimal(42));
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, s.FYID, s.CompanyID, {}, s.FYStart, s.FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);

    // The return cancelled: the invoice owes its 29.00 again, the goods are out again.
    press(note->RetBttn);
    ASSERT_EQ(note->RecordMode, 0);
    // Unlike a deletion, a cancellation is set on the loaded document and takes effect when it is
    // saved; the confirmation is again queued beforehand.
    note->CancelOption->setChecked(true);
    boxes.answer(platform::Button::Yes);
    press(note->SaveBttn);
    EXPECT_EQ(openBalance(), Decimal(29));
    EXPECT_EQ(pendingList(), QStringList{"1 " + inYear(5).toString("dd-MM-yyyy") + " 29.00"});
    // The two returned elbows no longer count: 50 - 10.
    EXPECT_EQ(documents::quantityInHand(conn, "P002", s.FYID, s.CompanyID), Decimal(40));
    // The account ledger also leaves the cancelled return out, so it closes at the same 29.00 as
    // the open item.
    EXPECT_EQ(reports::loadAccountLedger(conn, s.FYID, s.CompanyID, kCustomer, std::nullopt).closing, Decimal(29));
}

}  // namespace
