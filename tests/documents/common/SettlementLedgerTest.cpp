/*
 * Exercises the ledger of open invoices against a real database: invoices, returns, receipts and
 * opening items are written as rows of the aging tables, and the balances are then worked out from
 * those rows. The helpers create a document first and then its aging row, because the row refers
 * to the document's number. The tests then change a document's state or its rows and ask for the
 * pending list again. A receipt needs the invoice as the pending list gave it, since that carries
 * the key that ties the two together.
 */
#include "documents/common/SettlementLedger.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/BookFixture.h"
#include "db/FreshDatabase.h"

#include <gtest/gtest.h>

using namespace documents;
using db::Decimal;

namespace {

// Amounts are built from text, so values such as 33.3333 do not pass through a binary
// floating-point number and can be compared exactly.
Decimal d(const char* text) { return Decimal::fromString(QString::fromUtf8(text)); }

class SettlementLedgerTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        fy = addYear(QDate(2030, 7, 1));
    }

    // Stores a posted invoice for kCustomer in company 1 and returns its TranNo. The amount in
    // paid is settled on the invoice itself, without a receipt.
    qint64 saleInvoice(int serial, const QDate& date, const char* net, const char* tax = "0",
                       const char* paid = "0", int type = 31) {
        const qint64 tranNo = addDocument(type, serial, date, fy);
        writeDocumentItem(conn, AgingTable::AgingDr, tranNo, fy, 1,
                          invoiceItem(type, serial, date, kCustomer, d(net), d(tax), d(paid)));
        return tranNo;
    }
    // Stores a type 39 document with one row that settles the given invoice. No party is passed to
    // the grid writer here, unlike the opening grids below, which are limited to one party.
    qint64 receipt(int serial, const QDate& date, const OpenInvoice& settled, const char* amount,
                   bool posted = true) {
        const qint64 tranNo = addDocument(39, serial, date, fy, posted);
        SettlementAmounts a;
        // Payment and total are the same here, as nothing but money settles the invoice; a return
        // shows them apart.
        a.payment = a.totPayment = d(amount);
        writeGridItems(conn, AgingTable::AgingDr, tranNo, std::nullopt,
                       {settlementItem(39, serial, date, settled, a)}, fy, 1);
        return tranNo;
    }
    // Queries the database anew at each call, so a test sees the effect of its last write. Check
    // that the list is not empty before calling front() on it.
    QVector<OpenInvoice> pending(AgingTable t = AgingTable::AgingDr, std::optional<qint64> party = {}) {
        OpenInvoiceQuery q;
        q.table = t;
        q.fyid = fy;
        q.companyId = 1;
        q.party = party;
        return OpenInvoiceBalance(conn, q);
    }

    static constexpr qint64 kCustomer = 12001001;
    static constexpr qint64 kVendor = 21001001;
    int fy = 0;
};

TEST_F(SettlementLedgerTest, ReceiptsCountOnlyWhilePostedAndUncancelled) {
    saleInvoice(1, QDate(2030, 8, 1), "1000.10", "150.05");
    ASSERT_EQ(pending().size(), 1);
    const OpenInvoice inv = pending().front();
    EXPECT_EQ(inv.balAmt, d("1000.10"));
    // The second amount is reported on its own and is not added to the balance, which stays
    // 1000.10 and not 1150.15.
    EXPECT_EQ(inv.trAmountsExTax, d("150.05"));

    // The receipt's row exists from here on. Only the flags of its document change below, and the
    // balance follows them: 1000.10 - 400.03 = 600.07 while it counts, 1000.10 while it does not.
    const qint64 rec = receipt(1, QDate(2030, 8, 10), inv, "400.03", /*posted=*/false);
    EXPECT_EQ(pending().front().balAmt, d("1000.10"));  // saved, not posted
    setPosted(rec, true);
    EXPECT_EQ(pending().front().balAmt, d("600.07"));
    EXPECT_EQ(pending().front().payments, d("400.03"));
    setCancelled(rec, true);
    EXPECT_EQ(pending().front().balAmt, d("1000.10"));

    // Settling the rest leaves nothing pending; overpaying does not list it either.
    setCancelled(rec, false);
    receipt(2, QDate(2030, 8, 11), inv, "600.07");
    EXPECT_TRUE(pending().isEmpty());
    // An invoice that is no longer listed can still be asked for by its key: it answers zero when
    // settled and -5 after the further receipt of 5.
    EXPECT_EQ(invoiceBalance(conn, AgingTable::AgingDr, inv.key(), fy, 1), Decimal());
    receipt(3, QDate(2030, 8, 12), inv, "5");
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_EQ(invoiceBalance(conn, AgingTable::AgingDr, inv.key(), fy, 1), Decimal(-5));
}

TEST_F(SettlementLedgerTest, InvoiceRowsFollowTheirDocument) {
    // Paid in full on the invoice itself: never pending.
    saleInvoice(1, QDate(2030, 8, 1), "250", "0", "250", 32);
    EXPECT_TRUE(pending().isEmpty());

    // Re-saving replaces the row; cancelling removes it even while receipts remain.
    const qint64 inv = saleInvoice(2, QDate(2030, 8, 2), "900", "90");
    receipt(1, QDate(2030, 8, 3), pending().front(), "100");
    // Writing the item again for the same document replaces its row, so the receipt of 100 now
    // counts against the new amount: 950 - 100 = 850.
    writeDocumentItem(conn, AgingTable::AgingDr, inv, fy, 1,
                      invoiceItem(31, 2, QDate(2030, 8, 2), kCustomer, d("950"), d("95"), {}));
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {inv}), 1);
    EXPECT_EQ(pending().front().balAmt, d("850"));
    // An empty item deletes the invoice's row. The receipt's row still names the key, but a
    // settlement alone does not make a pending invoice.
    writeDocumentItem(conn, AgingTable::AgingDr, inv, fy, 1, std::nullopt);
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {inv}), 0);
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(SettlementLedgerTest, ReturnTakesItsBalanceOffTheInvoice) {
    saleInvoice(1, QDate(2030, 8, 1), "500");
    const OpenInvoice inv = pending().front();
    const qint64 ret = addDocument(35, 1, QDate(2030, 8, 5), fy);
    // Of the 100 returned, 30 was paid back to the customer, which is stored as a negative
    // payment. The total taken off the invoice is 100 - 30 = 70, leaving 500 - 70 = 430.
    const OpenItem row = returnItem(35, 1, QDate(2030, 8, 5), inv.key(), d("100"), d("30"));
    EXPECT_EQ(row.returned, d("100"));
    EXPECT_EQ(row.payment, d("-30"));
    EXPECT_EQ(row.totPayment, d("70"));
    writeDocumentItem(conn, AgingTable::AgingDr, ret, fy, 1, row);
    EXPECT_EQ(pending().front().balAmt, d("430"));
    EXPECT_EQ(pending().front().returns, d("100"));
}

// Rows sharing a key are one invoice, listed once with the whole balance.
TEST_F(SettlementLedgerTest, RowsOfOneKeyAreListedOnceWithTheirCombinedBalance) {
    const qint64 ob = openingDocument(fy);
    // Number, date and party match the first opening row below, so the two rows form one invoice
    // of 300 + 200 = 500. This row is written before the opening rows, which makes it the first of
    // its key.
    const qint64 real = saleInvoice(7, QDate(2030, 6, 20), "300");
    writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer,
                   {typedOpeningInvoice(7, QDate(2030, 6, 20), kCustomer, d("200"), {}),
                    typedOpeningInvoice(8, QDate(2030, 6, 21), kCustomer, d("50"), {})},
                   fy, 1);
    const auto lines = pending();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].docNo, 7);
    EXPECT_EQ(lines[0].tranNo, real);  // the first row of the key names it
    EXPECT_EQ(lines[0].balAmt, d("500"));
    EXPECT_EQ(lines[1].balAmt, d("50"));

    // Opening bills all carry serial 1: the vendor's number and date tell them apart.
    writeGridItems(conn, AgingTable::AgingCr, ob, kVendor,
                   {typedOpeningBill("A-17", QDate(2030, 6, 1), kVendor, d("120.50"), d("100")),
                    typedOpeningBill("a-17", QDate(2030, 6, 1), kVendor, d("79.50"), d("70")),
                    typedOpeningBill("A-18", QDate(2030, 6, 1), kVendor, d("10"), d("10"))},
                   fy, 1);
    const auto bills = pending(AgingTable::AgingCr, kVendor);
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].vendorInvNo, "A-17");
    EXPECT_EQ(bills[0].balAmt, d("200"));
    EXPECT_EQ(bills[0].trAmountsExTax, d("100"));
    EXPECT_EQ(bills[1].balAmt, d("10"));
    EXPECT_TRUE(pending(AgingTable::AgingCr, kVendor + 1).isEmpty());
}

TEST_F(SettlementLedgerTest, YearsAndCompaniesNeverMix) {
    saleInvoice(3, QDate(2030, 9, 1), "800");
    const OpenInvoice inv = pending().front();
    const int next = addYear(QDate(2031, 7, 1));
    // Carried into the next year and settled there.
    const qint64 ob2 = openingDocument(next);
    // Carrying forward adds an opening row for the 800 to the next year's document and leaves the
    // old year's row in place. The same invoice is then open in both years, each with its own
    // balance.
    addItems(conn, AgingTable::AgingDr, ob2, {importedOpeningItem(AgingTable::AgingDr, inv)}, next, 1);
    const qint64 rec = addDocument(39, 1, QDate(2031, 7, 5), next);
    SettlementAmounts a;
    a.payment = a.totPayment = d("300");
    OpenInvoice carried = inv;
    // The receipt names the invoice as the old year listed it, yet settles the carried row,
    // because the year is part of what is matched: 800 - 300 = 500 in the new year only.
    writeGridItems(conn, AgingTable::AgingDr, rec, std::nullopt,
                   {settlementItem(39, 1, QDate(2031, 7, 5), carried, a)}, next, 1);

    EXPECT_EQ(pending().front().balAmt, d("800"));  // the old year is untouched
    OpenInvoiceQuery q{AgingTable::AgingDr, {}, next, 1, std::nullopt};
    ASSERT_EQ(OpenInvoiceBalance(conn, q).size(), 1);
    EXPECT_EQ(OpenInvoiceBalance(conn, q).front().balAmt, d("500"));
    EXPECT_EQ(OpenInvoiceBalance(conn, q).front().tranType, kOpeningType);
    q.companyId = 2;
    EXPECT_TRUE(OpenInvoiceBalance(conn, q).isEmpty());
}

TEST_F(SettlementLedgerTest, GridWriterKeepsExactlyTheRowsGiven) {
    const qint64 ob = openingDocument(fy);
    // The grid writer makes the stored rows of one document and party equal to the list it is
    // given: rows with a known serial are updated, new ones are inserted and those left out are
    // deleted.
    auto serials = writeGridItems(
        conn, AgingTable::AgingDr, ob, kCustomer,
        {typedOpeningInvoice(1, QDate(2030, 6, 1), kCustomer, d("10"), {}),
         typedOpeningInvoice(2, QDate(2030, 6, 2), kCustomer, d("20"), {}),
         typedOpeningInvoice(3, QDate(2030, 6, 3), kCustomer, d("30"), {})},
        fy, 1);
    // Another party's rows in the same document are out of scope.
    writeGridItems(conn, AgingTable::AgingDr, ob, 12001002,
                   {typedOpeningInvoice(1, QDate(2030, 6, 1), 12001002, d("5"), {})}, fy, 1);

    QVector<OpenItem> rows = storedItems(conn, AgingTable::AgingDr, ob, kCustomer);
    ASSERT_EQ(rows.size(), 3);
    // The third row is changed before the second is removed, as removal shifts the later rows
    // down. Rows 1, 3 and the new 4 are left to be written.
    rows[2].trAmount = d("33.3333");
    rows.remove(1);
    rows << typedOpeningInvoice(4, QDate(2030, 6, 4), kCustomer, d("40"), {});
    serials = writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer, rows, fy, 1);
    const QVector<OpenItem> after = storedItems(conn, AgingTable::AgingDr, ob, kCustomer);
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].docNo, 1);
    EXPECT_EQ(after[1].docNo, 3);
    EXPECT_EQ(after[1].trAmount, d("33.3333"));
    EXPECT_EQ(after[2].docNo, 4);
    // The returned serials stand in the order of the rows passed in, so the caller can match a new
    // row to its key.
    EXPECT_EQ(after[2].serial, serials[2]);
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ? AND PartyCode = 12001002", {ob}), 1);

    // A row of another scope, or one without its key, is refused and nothing changes.
    const QStringList before = dumpAllRows(conn);
    QVector<OpenItem> foreign = after;
    // This serial belongs to the same document but to party 12001002, so a write limited to
    // kCustomer must not take it over.
    foreign[0].serial = storedItems(conn, AgingTable::AgingDr, ob, 12001002).front().serial;
    EXPECT_THROW(writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer, foreign, fy, 1), db::DbError);
    QVector<OpenItem> keyless = after;
    // An invoice's date is part of its key, so a row with a null date cannot be matched to
    // settlements. It stands after valid rows, and the whole write must still leave the database
    // unchanged.
    keyless << typedOpeningInvoice(9, QDate(), kCustomer, d("1"), {});
    EXPECT_THROW(writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer, keyless, fy, 1), db::DbError);
    EXPECT_EQ(dumpAllRows(conn), before);
}

}  // namespace
