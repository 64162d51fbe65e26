// A non-tax sale invoice settled by a cash receipt and a non-tax purchase
// bill settled by a cash payment, each typed in its own window: the pending
// lists offer them, and the open balances, the vouchers, the party balances
// the windows show and the books follow to the cent.
#include "documents/WindowFixture.h"

#include "db/Connection.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradeDocument.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SalesWindows.h"
#include "reports/Aging.h"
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
using documents::AgingTable;
using documents::SettlementColumn;
namespace C = documents::ItemColumn;

namespace {

// A party code carries its parents in front: 12001002 belongs to Level1ID 120 and Level2ID 12001,
// the values the insert in SetUp spells out beside it.
constexpr qint64 kCustomer = 12001002;
constexpr qint64 kVendor = 21001005;
constexpr qint64 kCash = 10001001;

// Drives one trade window and one voucher window per test. saveDocument leaves its window in
// document and settle leaves its own in voucher, so a test can go on reading or pressing buttons
// there after the save.
class NonTaxSettlement : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        // The windows are opened by name later, so their names have to be in the registry before
        // openWindow asks for one.
        documents::registerSalesWindows();
        purchases::registerPurchaseWindows();
        documents::registerReceiptWindows();
        documents::registerPaymentWindows();
        // OR REPLACE lets the insert succeed when the seeded company already has an account under
        // one of these codes.
        db::exec(conn, "INSERT OR REPLACE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, CreditTerms, "
                       "CreditLimit, EmpID) VALUES (?, 'Rafiq Traders', 120, 12001, 'Mall Road', '30 days', 0, 0), "
                       "(?, 'Beta Supplies', 210, 21001, '4 Mill Road', '30 days', 0, 0)",
                 {kCustomer, kVendor});
        addHardwareCategory();
        // The two prices give the figures of the tests: ten pipes sell for 10 x 125.50 = 1255.00
        // and are bought for 10 x 100 = 1000.00. The 17 in Tax1Rate must not show up in either
        // total, as both windows are the non-tax ones.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, CatID, SubCatID, Unit, PurchasePrice, "
                       "SellingPrice, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                       "('P001', 'Steel Pipe', '', 'A', 'A01', 'Pcs', 100, 125.5, 1, 17, 1, 0, 0)");
        login();
        session::loginState().CurrencyName = "Rupees";
        session::loginState().CurrencySymbol = "Rs";
        // Reread after the insert above, so that the shared list knows P001 when it is typed in a
        // grid.
        session::reloadItemList();
    }
    void TearDown() override {
        // Both are QPointers, so a window already deleted by a test reads as null here and the
        // delete does nothing.
        delete document.data();
        delete voucher.data();
        DocumentFixture::TearDown();
    }

    template <class W>
    W* openWindow(const QString& name) {
        // Gives null both when nothing opens under the name and when the window is of another
        // class than W, so callers test the result before using it.
        auto* w = qobject_cast<W*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (w) windowtest::showActive(w);
        return w;
    }
    static bool typeCell(QTableView* g, int row, int column, const QString& text) {
        return windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // Types into a box and leaves it, as a user does.
    static void typeBox(QLineEdit* box, QWidget* next, const QString& text) {
        // The text is selected first so that the typed keys replace it. Moving the focus to next
        // is what ends the edit: a QLineEdit reports editingFinished on losing focus, which needs
        // next to be a different widget that can take it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        next->setFocus();
    }
    // A document of ten pipes for the party, saved on day 5 through its window.
    qint64 saveDocument(const QString& window, qint64 party, const QString& vendorInvoice = {}) {
        // Has to stay in scope until the save is done, since the boxes it answers appear during
        // the typing and the save.
        platform::ScriptedMessages boxes;
        boxes.answer(platform::Button::Yes);  // going on although the stock is short
        document = openWindow<documents::TradeDocument>(window);
        if (!document) return 0;
        document->TrDate->setDate(inYear(5));
        // A sale has no vendor's number, so the default empty argument leaves D1 as the window
        // filled it.
        if (!vendorInvoice.isEmpty()) windowtest::typeAndEnter(document->D1, vendorInvoice);
        windowtest::typeAndEnter(document->PartyCodeTxt, QString::number(party));
        typeCell(document->Grid, 0, C::ItemCode, "P001");
        typeCell(document->Grid, 0, C::Quantity, "10");
        // Nothing is paid on the spot, so the whole total stays open for the voucher to settle.
        windowtest::typeAndEnter(document->Received, "0");
        // Pressed just when the window did not open as posted, so the document ends up posted
        // whatever the setting for new ones is.
        if (!document->PostOpt->isChecked()) windowtest::press(document->PostBttn);
        windowtest::press(document->SaveBttn);
        // A LastTranNo of 0 means nothing was saved. The texts of the boxes shown then become the
        // failure messages, which tell why the window refused.
        for (const platform::MessageRequest& r : boxes.shown())
            if (document->LastTranNo == 0) ADD_FAILURE() << r.text.toStdString();
        return document->LastTranNo;
    }
    // F4 in the settlement grid: the pending list's rows ("number balance"), the first one picked.
    QStringList pickFirstPending() {
        QStringList listed;
        platform::WindowRegistry& r = platform::WindowRegistry::instance();
        // The runner stands in for the modal loop: F4 below opens the list, and this lambda works
        // it and returns, where a real modal window would wait for a user. An ASSERT in it leaves
        // the lambda alone, not the test.
        r.setModalRunner([&](QWidget* w) {
            auto* list = qobject_cast<documents::PendingItemsList*>(w);
            ASSERT_NE(list, nullptr);
            QAbstractItemModel* m = list->InvoicesGrid->model();
            // Every row is noted before one is picked, because Return ends the choice. Column 0
            // holds the number and column 11 the balance.
            for (int i = 0; i < m->rowCount(); ++i)
                listed << m->index(i, 0).data().toString() + " " + m->index(i, 11).data().toString();
            // With nothing pending there is no row to pick, and the caller gets an empty list.
            if (m->rowCount() == 0) return;
            list->InvoicesGrid->setCurrentIndex(m->index(0, 0));
            QTest::keyClick(list->InvoicesGrid, Qt::Key_Return);
        });
        voucher->AgingGrid->setFocus();
        voucher->AgingGrid->setCurrentIndex(voucher->AgingGrid->model()->index(0, 0));
        QTest::keyClick(voucher->AgingGrid, Qt::Key_F4);
        // The lambda refers to the local listed, so it must be taken out before this method
        // returns.
        r.resetModalRunner();
        return listed;
    }
    // A cash voucher of the party on day 20 settling `amount` of its first
    // pending document; gives the pending list and the number the row took.
    qint64 settle(const QString& window, qint64 party, const QString& amount, QStringList* listed, QString* number) {
        // No answer is scripted, as a voucher that goes through is expected to ask nothing.
        platform::ScriptedMessages boxes;
        voucher = openWindow<documents::SettlementVoucher>(window);
        if (!voucher) return 0;
        voucher->TrDate->setDate(inYear(20));
        // The money account and the party go in before the grid is used, because the pending list
        // offered there is the party's.
        typeBox(voucher->BankCode, voucher->Desc, QString::number(kCash));
        typeBox(voucher->PartyCode, voucher->Desc, QString::number(party));
        *listed = pickFirstPending();
        *number = settled(SettlementColumn::Number);
        // Typed over the total of the picked row, which makes a part settlement possible: 1000 of
        // 1255.00 leaves 255.00 open.
        typeCell(voucher->AgingGrid, 0, int(SettlementColumn::TotPayment), amount);
        if (!voucher->PostOpt->isChecked()) windowtest::press(voucher->PostBttn);
        windowtest::press(voucher->SaveBttn);
        // The streamed text is evaluated just when the check fails, so last() is not asked of an
        // empty list.
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        return voucher->LastTranNo;
    }
    QString settled(SettlementColumn column) const {
        return voucher->AgingGrid->model()->index(0, int(column)).data().toString();
    }
    // Each ledger line as "code Dr|Cr amount".
    QStringList ledger(qint64 tranNo) {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                               {tranNo});
        // A NULL Debit marks a credit line, so the side is read from which column is filled and
        // not from a sign.
        while (q.next())
            out << q.value(0).toString() + (q.value(1).isNull() ? " Cr " + Decimal::fromVariant(q.value(2)).toString(2)
                                                                : " Dr " + Decimal::fromVariant(q.value(1)).toString(2));
        return out;
    }
    Decimal openBalance(AgingTable table, const documents::InvoiceKey& key) {
        const session::LoginState& s = session::loginState();
        return documents::invoiceBalance(conn, table, key, s.FYID, s.CompanyID);
    }
    // Compares the totals over the whole year. It shows that no posting was one-sided, not that
    // the amounts or accounts are right, which the ledger checks cover.
    void expectBooksBalance() {
        const session::LoginState& s = session::loginState();
        const reports::TrialBalanceResult tb =
            reports::computeTrialBalance(conn, s.FYID, s.CompanyID, {}, s.FYStart, s.FYEnd);
        EXPECT_EQ(tb.totalDebits, tb.totalCredits);
    }

    QPointer<documents::TradeDocument> document;
    QPointer<documents::SettlementVoucher> voucher;
};

TEST_F(NonTaxSettlement, InvoiceSettledByACashReceipt) {
    const session::LoginState& s = session::loginState();
    const qint64 invoice = saveDocument("SaleInvoicesSimple", kCustomer);
    ASSERT_GT(invoice, 0);
    // The invoice is known by its own serial 1 and has no vendor's number. 32 is the transaction
    // type, read back from AgingDr further down.
    const documents::InvoiceKey key{1, {}, inYear(5), kCustomer, 32};
    EXPECT_EQ(openBalance(AgingTable::AgingDr, key), Decimal::fromString("1255.00"));

    QStringList listed;
    QString number;
    const qint64 receipt = settle("CashReceipts", kCustomer, "1000", &listed, &number);
    ASSERT_GT(receipt, 0);
    EXPECT_EQ(listed, QStringList{"1 1255.00"});
    EXPECT_EQ(number, "1");
    EXPECT_EQ(ledger(receipt), (QStringList{"10001001 Dr 1000.00", "12001002 Cr 1000.00"}));
    EXPECT_EQ(value("SELECT TranType FROM AgingDr WHERE TranNo = ?", {invoice}).toInt(), 32);
    EXPECT_EQ(openBalance(AgingTable::AgingDr, key), Decimal::fromString("255.00"));
    // Aged as of day 40 for this customer alone, so the one row expected is the invoice with its
    // remaining 1255.00 - 1000.00.
    const reports::AgingResult aging =
        reports::loadAging(conn, s.FYID, s.CompanyID, AgingTable::AgingDr, inYear(40), {kCustomer, {}});
    ASSERT_EQ(aging.rows.rowCount(), 1);
    EXPECT_EQ(Decimal::fromVariant(aging.rows.value(0, "BalAmt")), Decimal::fromString("255.00"));
    expectBooksBalance();

    // The invoice reloaded shows what the customer still owes.
    windowtest::press(document->RetBttn);
    EXPECT_EQ(document->DocNo->text(), "1");
    EXPECT_EQ(document->PartyBal->text(), "255.00 Dr");

    // The rest settled in a second receipt: the invoice is no longer pending.
    delete voucher.data();
    // The earlier voucher was deleted above, so this one starts in a new window. Its 255 meets the
    // 255.00 now listed and brings the balance to zero.
    ASSERT_GT(settle("CashReceipts", kCustomer, "255", &listed, &number), 0);
    EXPECT_EQ(listed, QStringList{"1 255.00"});
    EXPECT_EQ(openBalance(AgingTable::AgingDr, key), Decimal());
    platform::ScriptedMessages boxes;
    delete voucher.data();
    // Opened just to read the pending list once more. Nothing is picked or saved in it.
    voucher = openWindow<documents::SettlementVoucher>("CashReceipts");
    typeBox(voucher->PartyCode, voucher->Desc, QString::number(kCustomer));
    EXPECT_EQ(pickFirstPending(), QStringList{});
    expectBooksBalance();
}

TEST_F(NonTaxSettlement, BillSettledByACashPayment) {
    const qint64 bill = saveDocument("PurchaseBillsSimple", kVendor, "V-31");
    ASSERT_GT(bill, 0);
    // The bill is found by the vendor's number V-31, with 0 given for the serial, whereas the sale
    // invoice above is found by its serial.
    const documents::InvoiceKey key{0, "V-31", inYear(5), kVendor, 22};
    EXPECT_EQ(openBalance(AgingTable::AgingCr, key), Decimal::fromString("1000.00"));

    QStringList listed;
    QString number;
    const qint64 payment = settle("CashPayments", kVendor, "400", &listed, &number);
    ASSERT_GT(payment, 0);
    EXPECT_EQ(listed, QStringList{"V-31 1000.00"});
    EXPECT_EQ(number, "V-31");
    // The mirror of the receipt: the vendor is debited and cash credited.
    EXPECT_EQ(ledger(payment), (QStringList{"21001005 Dr 400.00", "10001001 Cr 400.00"}));
    EXPECT_EQ(value("SELECT TranType FROM AgingCr WHERE TranNo = ?", {bill}).toInt(), 22);
    EXPECT_EQ(openBalance(AgingTable::AgingCr, key), Decimal::fromString("600.00"));
    expectBooksBalance();

    windowtest::press(document->RetBttn);
    EXPECT_EQ(document->D1->text(), "V-31");
    // 1000.00 billed less 400.00 paid, shown on the credit side because it is owed to the vendor.
    EXPECT_EQ(document->PartyBal->text(), "600.00 Cr");
}

}  // namespace
