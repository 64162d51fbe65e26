#include "documents/settlement/SettlementLedger.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "documents/BookFixture.h"
#include "db/FreshDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace documents;
using db::Decimal;

namespace {

Decimal d(const char* text) { return Decimal::fromString(QString::fromUtf8(text)); }

class SettlementLedgerTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        fy = addYear(QDate(2030, 7, 1));
    }

    qint64 saleInvoice(int serial, const QDate& date, const char* net, const char* tax = "0",
                       const char* paid = "0", int type = 31) {
        const qint64 tranNo = addDocument(type, serial, date, fy);
        writeDocumentItem(conn, AgingTable::AgingDr, tranNo, fy, 1,
                          invoiceItem(type, serial, date, kCustomer, d(net), d(tax), d(paid)));
        return tranNo;
    }
    qint64 receipt(int serial, const QDate& date, const OpenInvoice& settled, const char* amount,
                   bool posted = true) {
        const qint64 tranNo = addDocument(39, serial, date, fy, posted);
        SettlementAmounts a;
        a.payment = a.totPayment = d(amount);
        writeGridItems(conn, AgingTable::AgingDr, tranNo, std::nullopt,
                       {settlementItem(39, serial, date, settled, a)}, fy, 1);
        return tranNo;
    }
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
    EXPECT_EQ(inv.trAmountsExTax, d("150.05"));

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
    writeDocumentItem(conn, AgingTable::AgingDr, inv, fy, 1,
                      invoiceItem(31, 2, QDate(2030, 8, 2), kCustomer, d("950"), d("95"), {}));
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {inv}), 1);
    EXPECT_EQ(pending().front().balAmt, d("850"));
    writeDocumentItem(conn, AgingTable::AgingDr, inv, fy, 1, std::nullopt);
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {inv}), 0);
    EXPECT_TRUE(pending().isEmpty());
}

TEST_F(SettlementLedgerTest, ReturnTakesItsBalanceOffTheInvoice) {
    saleInvoice(1, QDate(2030, 8, 1), "500");
    const OpenInvoice inv = pending().front();
    const qint64 ret = addDocument(35, 1, QDate(2030, 8, 5), fy);
    const OpenItem row = returnItem(35, 1, QDate(2030, 8, 5), inv.key(), d("100"), d("30"));
    EXPECT_EQ(row.returned, d("100"));
    EXPECT_EQ(row.payment, d("-30"));
    EXPECT_EQ(row.totPayment, d("70"));
    writeDocumentItem(conn, AgingTable::AgingDr, ret, fy, 1, row);
    EXPECT_EQ(pending().front().balAmt, d("430"));
    EXPECT_EQ(pending().front().returns, d("100"));
}

// Rows sharing a key are one invoice, listed once with the whole balance; an
// opening invoice typed with the number and date of an invoice is of another
// kind and stays apart.
TEST_F(SettlementLedgerTest, RowsOfOneKeyAreListedOnceWithTheirCombinedBalance) {
    const qint64 ob = openingDocument(fy);
    const qint64 real = saleInvoice(7, QDate(2030, 6, 20), "300");
    writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer,
                   {typedOpeningInvoice(7, QDate(2030, 6, 20), kCustomer, d("200"), {}),
                    typedOpeningInvoice(8, QDate(2030, 6, 21), kCustomer, d("50"), {})},
                   fy, 1);
    const auto lines = pending();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].tranNo, real);
    EXPECT_EQ(lines[0].invType, 31);
    EXPECT_EQ(lines[0].balAmt, d("300"));
    EXPECT_EQ(lines[1].docNo, 7);
    EXPECT_EQ(lines[1].invType, kOpeningType);
    EXPECT_EQ(lines[1].balAmt, d("200"));
    EXPECT_EQ(lines[2].balAmt, d("50"));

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

// A sales tax invoice and a non-tax invoice are numbered apart, so their
// serials meet; bills converted from orders carry no vendor's number. Each
// is an open item of its own, settled and checked alone.
TEST_F(SettlementLedgerTest, InvoicesOfEachKindAndBillsWithoutAVendorNumberAreOpenItemsOfTheirOwn) {
    const QDate day(2030, 8, 1);
    const qint64 tax = saleInvoice(1, day, "1526", "221");
    const qint64 plain = saleInvoice(1, day, "1305", "0", "0", 32);
    QVector<OpenInvoice> lines = pending();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].tranNo, tax);
    EXPECT_EQ(lines[1].tranNo, plain);
    receipt(1, QDate(2030, 8, 9), lines[1], "305");
    lines = pending();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].balAmt, d("1526"));
    EXPECT_EQ(lines[1].balAmt, d("1000"));
    InvoiceKey key = lines[0].key();
    EXPECT_TRUE(openItemKeyTaken(conn, AgingTable::AgingDr, key, fy, 1, plain));
    EXPECT_FALSE(openItemKeySettled(conn, AgingTable::AgingDr, key, fy, 1, tax));
    key.invType = 32;
    EXPECT_FALSE(openItemKeyTaken(conn, AgingTable::AgingDr, key, fy, 1, plain));
    EXPECT_TRUE(openItemKeySettled(conn, AgingTable::AgingDr, key, fy, 1, plain));
    EXPECT_EQ(settledOnKey(conn, AgingTable::AgingDr, key, fy, 1, plain), d("305"));

    // Two bills converted on one day, and one whose vendor's number is blanks.
    const auto bill = [&](int type, int serial, const char* amount, const QString& number) {
        const qint64 t = addDocument(type, serial, day, fy);
        writeDocumentItem(conn, AgingTable::AgingCr, t, fy, 1,
                          invoiceItem(type, serial, day, kVendor, d(amount), {}, {}, number));
        return t;
    };
    bill(21, 1, "122", {});
    bill(21, 2, "105", {});
    const qint64 blank = bill(22, 1, "40", "  ");
    EXPECT_TRUE(db::scalar(conn, "SELECT VendorInvNo FROM AgingCr WHERE TranNo = ?", {blank}).isNull());
    QVector<OpenInvoice> bills = pending(AgingTable::AgingCr, kVendor);
    QStringList listed;
    for (const OpenInvoice& o : bills) listed << keyNumber(AgingTable::AgingCr, o.docNo, o.vendorInvNo) + " " + o.balAmt.toString(2);
    EXPECT_EQ(listed, (QStringList{"1 122.00", "1 40.00", "2 105.00"}));
    const qint64 pay = addDocument(29, 1, QDate(2030, 8, 9), fy);
    SettlementAmounts a;
    a.payment = a.totPayment = d("100");
    writeGridItems(conn, AgingTable::AgingCr, pay, std::nullopt, {settlementItem(29, 1, QDate(2030, 8, 9), bills[2], a)},
                   fy, 1);
    bills = pending(AgingTable::AgingCr, kVendor);
    ASSERT_EQ(bills.size(), 3);
    EXPECT_EQ(bills[0].balAmt, d("122"));
    EXPECT_EQ(bills[2].balAmt, d("5"));
    EXPECT_EQ(invoiceBalance(conn, AgingTable::AgingCr, bills[2].key(), fy, 1), d("5"));
}

// How an open item's number reads: a non-tax invoice or bill whose number
// one of the party's with sales tax carries too is told apart; a bill
// without the vendor's number reads by its serial.
TEST(OpenItemNumbers, TellTheKindsApartWhereOneNumberNamesBoth) {
    struct Row {
        qint64 party;
        qint64 docNo;
        const char* vendor;
        int kind;
    };
    struct Case {
        const char* name;
        AgingTable table;
        QVector<Row> invoices;  // the party's invoice rows
        Row asked;
        const char* reads;
    };
    const QVector<Case> cases = {
        {"non-tax invoice beside a tax invoice of its serial", AgingTable::AgingDr, {{1, 1, "", 31}, {1, 1, "", 32}},
         {1, 1, "", 32}, "1 (Non Tax)"},
        {"the tax invoice of that serial", AgingTable::AgingDr, {{1, 1, "", 31}, {1, 1, "", 32}}, {1, 1, "", 31}, "1"},
        {"a non-tax invoice alone", AgingTable::AgingDr, {{1, 2, "", 32}, {1, 1, "", 31}}, {1, 2, "", 32}, "2"},
        {"the tax invoice is another party's", AgingTable::AgingDr, {{2, 1, "", 31}, {1, 1, "", 32}}, {1, 1, "", 32}, "1"},
        {"beside an opening invoice of its serial", AgingTable::AgingDr, {{1, 3, "", 11}, {1, 3, "", 32}},
         {1, 3, "", 32}, "3"},
        {"a converted bill", AgingTable::AgingCr, {{1, 4, "", 21}}, {1, 4, "", 21}, "Bill No. 4"},
        {"converted bills of both kinds, one serial", AgingTable::AgingCr, {{1, 4, "", 21}, {1, 4, "", 22}},
         {1, 4, "", 22}, "Bill No. 4 (Non Tax)"},
        {"vendor numbers of both kinds, letter case apart", AgingTable::AgingCr, {{1, 1, "A-17", 21}, {1, 2, "a-17", 22}},
         {1, 2, "a-17", 22}, "a-17 (Non Tax)"},
        {"a vendor's number that is another bill's serial", AgingTable::AgingCr, {{1, 9, "5", 21}, {1, 5, "", 22}},
         {1, 5, "", 22}, "Bill No. 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenItemNumbers numbers(c.table);
        for (const Row& r : c.invoices) numbers.add(r.party, r.docNo, QString::fromUtf8(r.vendor), r.kind);
        EXPECT_EQ(numbers.text(c.asked.party, c.asked.docNo, QString::fromUtf8(c.asked.vendor), c.asked.kind),
                  QString::fromUtf8(c.reads));
    }
}

// The party's posted, uncancelled invoice rows of the year and company say
// which numbers both kinds carry.
TEST_F(SettlementLedgerTest, NumbersOfBothKindsAreReadFromTheCountedInvoices) {
    const QDate day(2030, 8, 1);
    saleInvoice(1, day, "100");
    saleInvoice(1, day.addDays(3), "80", "0", "0", 32);
    const qint64 unposted = saleInvoice(2, day, "50");
    setPosted(unposted, false);
    saleInvoice(2, day, "60", "0", "0", 32);
    const OpenItemNumbers numbers = openItemNumbers(conn, AgingTable::AgingDr, fy, 1, kCustomer);
    EXPECT_EQ(numbers.text(kCustomer, 1, {}, 32), "1 (Non Tax)");
    EXPECT_EQ(numbers.text(kCustomer, 2, {}, 32), "2");
    EXPECT_EQ(openItemNumbers(conn, AgingTable::AgingDr, fy, 2, kCustomer).text(kCustomer, 1, {}, 32), "1");
}

TEST_F(SettlementLedgerTest, YearsAndCompaniesNeverMix) {
    saleInvoice(3, QDate(2030, 9, 1), "800");
    const OpenInvoice inv = pending().front();
    const int next = addYear(QDate(2031, 7, 1));
    // Carried into the next year and settled there.
    const qint64 ob2 = openingDocument(next);
    addItems(conn, AgingTable::AgingDr, ob2, {importedOpeningItem(AgingTable::AgingDr, inv)}, next, 1);
    const qint64 rec = addDocument(39, 1, QDate(2031, 7, 5), next);
    SettlementAmounts a;
    a.payment = a.totPayment = d("300");
    OpenInvoice carried = inv;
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

// A file of the format before: the kind of every open item's invoice gone,
// as that format kept it (converted bills with blanks for the vendor's number).
class SettlementLedgerUpgrade : public SettlementLedgerTest {
protected:
    void toFormatBefore() {
        for (const char* table : {"AgingDr", "AgingCr"})
            db::exec(conn, QStringLiteral("ALTER TABLE %1 DROP COLUMN InvType").arg(QLatin1String(table)));
        db::exec(conn, "UPDATE AgingCr SET VendorInvNo = '' WHERE VendorInvNo IS NULL");
        db::exec(conn, "PRAGMA user_version = 3");
        ASSERT_THROW(db::checkDatabase(conn), db::DbError);
    }
    void upgrade() {
        db::upgradeDatabase(conn);
        EXPECT_EQ(db::scalar(conn, "PRAGMA user_version").toInt(), db::kSchemaVersion);
        EXPECT_NO_THROW(db::checkDatabase(conn));
    }
    // Every open item of both tables in both years: "kind number date party balance".
    QStringList openItems(const QVector<int>& years) {
        QStringList out;
        for (int year : years)
            for (AgingTable t : {AgingTable::AgingDr, AgingTable::AgingCr})
                for (const OpenInvoice& o : OpenInvoiceBalance(conn, {t, {}, year, 1, std::nullopt}))
                    out << QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(o.invType)
                               .arg(keyNumber(t, o.docNo, o.vendorInvNo), o.tranDate.toString(Qt::ISODate))
                               .arg(o.partyCode)
                               .arg(o.balAmt.toString(2));
        return out;
    }
    qint64 bill(int type, int serial, const QDate& date, const char* amount, const QString& number, int year) {
        const qint64 t = addDocument(type, serial, date, year);
        writeDocumentItem(conn, AgingTable::AgingCr, t, year, 1,
                          invoiceItem(type, serial, date, kVendor, d(amount), {}, {}, number));
        return t;
    }
    void pay(int serial, const QDate& date, const OpenInvoice& bill, const char* amount, int year) {
        SettlementAmounts a;
        a.payment = a.totPayment = d(amount);
        writeGridItems(conn, AgingTable::AgingCr, addDocument(29, serial, date, year), std::nullopt,
                       {settlementItem(29, serial, date, bill, a)}, year, 1);
    }
    OpenInvoice openBill(int year, qint64 docNo, int kind) {
        for (const OpenInvoice& o : OpenInvoiceBalance(conn, {AgingTable::AgingCr, {}, year, 1, kVendor}))
            if (o.docNo == docNo && o.invType == kind) return o;
        ADD_FAILURE() << "bill " << docNo << " of kind " << kind << " is not open";
        return {};
    }
};

// Invoices of both kinds, carried from another year and settled there,
// returned, typed as opening balances; bills with and without the vendor's
// number: every row gets back the kind it was written with, so every open
// balance, and every other row of the file, stays as it was.
TEST_F(SettlementLedgerUpgrade, EveryOpenItemKeepsItsKindAndBalance) {
    const int before = addYear(QDate(2029, 7, 1));
    // Open at the end of the year before, and carried into this one.
    for (const auto& [type, date, amount] : {std::tuple{31, QDate(2030, 3, 1), "400"}, std::tuple{32, QDate(2030, 3, 2), "250"}})
        writeDocumentItem(conn, AgingTable::AgingDr, addDocument(type, 4, date, before), before, 1,
                          invoiceItem(type, 4, date, kCustomer, d(amount), d("60"), {}));
    bill(22, 5, QDate(2030, 3, 3), "90", "C-1", before);
    writeGridItems(conn, AgingTable::AgingDr, openingDocument(fy), kCustomer,
                   {typedOpeningInvoice(9, QDate(2030, 5, 1), kCustomer, d("70"), {})}, fy, 1);
    writeGridItems(conn, AgingTable::AgingCr, openingDocument(fy), kVendor,
                   {typedOpeningBill("B-3", QDate(2030, 5, 1), kVendor, d("60"), {})}, fy, 1);
    for (AgingTable t : {AgingTable::AgingDr, AgingTable::AgingCr}) {
        QVector<OpenItem> carried;
        for (const OpenInvoice& o : OpenInvoiceBalance(conn, {t, {}, before, 1, std::nullopt}))
            carried << importedOpeningItem(t, o);
        addItems(conn, t, openingDocument(fy), carried, fy, 1);
    }

    // This year's: the carried non-tax invoice part received, an invoice of
    // each kind, settled and returned; bills paid.
    for (const OpenInvoice& o : pending())
        if (o.invType == 32) receipt(1, QDate(2030, 7, 9), o, "100");
    const QDate day(2030, 8, 1);
    saleInvoice(1, day, "800", "120");
    receipt(2, QDate(2030, 8, 9), pending().back(), "300");
    const qint64 plain = saleInvoice(2, day, "500", "0", "0", 32);
    OpenInvoice plainOpen;
    for (const OpenInvoice& o : pending())
        if (o.tranNo == plain) plainOpen = o;
    writeDocumentItem(conn, AgingTable::AgingDr, addDocument(35, 1, QDate(2030, 8, 12), fy), fy, 1,
                      returnItem(35, 1, QDate(2030, 8, 12), plainOpen.key(), d("100"), d("30")));
    bill(21, 1, day, "1000", "A-17", fy);
    bill(21, 2, day, "122", {}, fy);
    bill(22, 1, day, "105", {}, fy);
    pay(1, QDate(2030, 8, 10), openBill(fy, 1, 21), "400", fy);
    pay(2, QDate(2030, 8, 11), openBill(fy, 1, 22), "50", fy);
    pay(3, QDate(2030, 8, 11), openBill(fy, 1, kOpeningType), "20", fy);

    const QStringList items = openItems({before, fy});
    EXPECT_EQ(items, (QStringList{
                         // the year before
                         "31 4 2030-03-01 12001001 400.00", "32 4 2030-03-02 12001001 250.00",
                         "22 C-1 2030-03-03 21001001 90.00",
                         // this year
                         "31 4 2030-03-01 12001001 400.00", "32 4 2030-03-02 12001001 150.00",
                         "11 9 2030-05-01 12001001 70.00", "31 1 2030-08-01 12001001 500.00",
                         "32 2 2030-08-01 12001001 430.00", "22 C-1 2030-03-03 21001001 90.00",
                         "11 B-3 2030-05-01 21001001 40.00", "22 1 2030-08-01 21001001 55.00",
                         "21 2 2030-08-01 21001001 122.00", "21 A-17 2030-08-01 21001001 600.00"}));
    const QStringList rows = dumpAllRows(conn);
    toFormatBefore();
    upgrade();
    EXPECT_EQ(openItems({before, fy}), items);
    EXPECT_EQ(dumpAllRows(conn), rows);
}

// Two invoices of both kinds with one serial, date and customer made one open
// item in the format before; upgraded, the receipts against it settle them
// oldest first, each taking what it owed, so its balance stays what it was.
TEST_F(SettlementLedgerUpgrade, InvoicesOfBothKindsThatMergedShareTheirReceiptsOldestFirst) {
    const QDate day(2030, 8, 1);
    saleInvoice(3, day, "300", "45");
    saleInvoice(3, day, "200", "0", "0", 32);
    const QVector<OpenInvoice> lines = pending();
    ASSERT_EQ(lines.size(), 2);
    receipt(1, QDate(2030, 8, 5), lines[1], "300");
    receipt(2, QDate(2030, 8, 6), lines[0], "150");
    toFormatBefore();
    // As the format before read it: one open item of 500 less 450.
    EXPECT_EQ(Decimal::fromSqlSum(db::scalar(conn, "SELECT " + Decimal::exactSumSql("TrAmount") + " - " +
                                                       Decimal::exactSumSql("TotPayment") + " FROM AgingDr")),
              d("50"));
    upgrade();
    const QVector<OpenInvoice> after = pending();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].invType, 32);
    EXPECT_EQ(after[0].balAmt, d("50"));
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM AgingDr WHERE TranType = 39 AND InvType = 31").toInt(), 1);
}

// Each case is one customer whose sales tax invoice 3 (300.00) and non-tax
// invoice 3 (200.00) of one day were one open item in the format before, with
// the receipts (39, tax withheld) and returns (35, part paid back) given. A
// row that paid more than the oldest invoice still owed is split over the
// two, oldest first, its amounts shared in proportion, so the open balance
// before the upgrade is the sum of the two after it, and a row not yet
// posted is given out over what the posted ones left.
TEST_F(SettlementLedgerUpgrade, ARowBeyondTheOldestInvoiceIsSplitSoEveryBalanceStays) {
    struct Row {
        int type;
        const char* total;
        const char* deducted;  // withholding tax; for a return, what was paid back
        bool posted;
    };
    struct Case {
        const char* name;
        QVector<Row> rows;
        const char* before;     // the one open item of the format before
        QStringList after;      // each kind's balance
        QStringList rowsAfter;  // type, kind, TotPayment, Payment, WHTax, Return, in Serial order
    };
    const QVector<Case> cases = {
        {"a receipt of 450.00 with tax withheld",
         {{39, "450", "27", true}},
         "50.00",
         {"31 0.00", "32 50.00"},
         {"39 31 300.00 282.00 18.00 0.00", "39 32 150.00 141.00 9.00 0.00"}},
        {"a return over both, part paid back",
         {{35, "400", "50", true}},
         "150.00",
         {"31 0.00", "32 150.00"},
         {"35 31 300.00 -42.86 0.00 342.86", "35 32 50.00 -7.14 0.00 57.14"}},
        {"a receipt that fits, then one beyond both",
         {{39, "100", "0", true}, {39, "500", "0", true}},
         "-100.00",
         {"31 0.00", "32 -100.00"},
         {"39 31 100.00 100.00 0.00 0.00", "39 31 200.00 200.00 0.00 0.00", "39 32 300.00 300.00 0.00 0.00"}},
        {"an unposted receipt beyond what the posted one left",
         {{39, "100", "0", true}, {39, "450", "0", false}},
         "400.00",
         {"31 200.00", "32 200.00"},
         {"39 31 100.00 100.00 0.00 0.00", "39 31 200.00 200.00 0.00 0.00", "39 32 250.00 250.00 0.00 0.00"}},
    };
    const QDate day(2030, 8, 1);
    const auto customer = [](int i) { return kCustomer + 1 + i; };
    int serial = 0;
    for (int i = 0; i < cases.size(); ++i) {
        for (const auto& [type, amount] : {std::pair{31, "300"}, std::pair{32, "200"}})
            writeDocumentItem(conn, AgingTable::AgingDr, addDocument(type, 3, day, fy), fy, 1,
                              invoiceItem(type, 3, day, customer(i), d(amount), d(type == 31 ? "45" : "0"), {}));
        const InvoiceKey key{3, {}, day, customer(i), 31};
        for (const Row& r : cases[i].rows) {
            const QDate on = day.addDays(++serial);
            const qint64 tranNo = addDocument(r.type, serial, on, fy, r.posted);
            if (r.type == 35) {
                writeDocumentItem(conn, AgingTable::AgingDr, tranNo, fy, 1,
                                  returnItem(35, serial, on, key, d(r.total), d(r.deducted)));
                continue;
            }
            OpenInvoice invoice;
            invoice.docNo = 3;
            invoice.tranDate = day;
            invoice.partyCode = customer(i);
            invoice.invType = 31;
            SettlementAmounts a;
            a.totPayment = d(r.total);
            a.whTax = d(r.deducted);
            a.payment = a.totPayment - a.whTax;
            writeGridItems(conn, AgingTable::AgingDr, tranNo, std::nullopt, {settlementItem(39, serial, on, invoice, a)},
                           fy, 1);
        }
    }
    // What each document's rows add up to, column by column.
    const auto documentSums = [&] {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT TranNo, " + Decimal::exactSumSql("\"Return\"") + ", " +
                                         Decimal::exactSumSql("Payment") + ", " + Decimal::exactSumSql("WHTax") + ", " +
                                         Decimal::exactSumSql("TotPayment") + " FROM AgingDr GROUP BY TranNo ORDER BY TranNo");
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString()}
                       .join(u' ');
        return out;
    };
    toFormatBefore();
    // An older program left the amounts and rates a row had none of empty.
    db::exec(conn, "UPDATE AgingDr SET STRt = NULL, STax = NULL, FloodTaxRt = NULL, FloodTax = NULL, AdvAdj = NULL, "
                   "Discount = NULL WHERE TranType NOT IN (31, 32)");
    const QStringList sums = documentSums();
    QStringList before;
    for (int i = 0; i < cases.size(); ++i)
        before << Decimal::fromSqlSum(db::scalar(conn,
                                                 "SELECT " + Decimal::exactSumSql("a.TrAmount") + " - " +
                                                     Decimal::exactSumSql("a.TotPayment") +
                                                     " FROM AgingDr a JOIN Transactions t ON t.TranNo = a.TranNo "
                                                     "WHERE t.Posted <> 0 AND a.PartyCode = ?",
                                                 {customer(i)}))
                      .toString(2);
    upgrade();
    EXPECT_EQ(documentSums(), sums);
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(before[i], c.before);
        QStringList after;
        for (int kind : {31, 32})
            after << QStringLiteral("%1 %2").arg(kind).arg(
                         invoiceBalance(conn, AgingTable::AgingDr, {3, {}, day, customer(i), kind}, fy, 1).toString(2));
        EXPECT_EQ(after, c.after);
        QStringList rows;
        QSqlQuery q = db::exec(conn,
                               "SELECT TranType, InvType, TotPayment, Payment, WHTax, \"Return\" FROM AgingDr "
                               "WHERE PartyCode = ? AND TranType NOT IN (31, 32) ORDER BY Serial",
                               {customer(i)});
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(Decimal::fromVariant(q.value(2)).toString(2), Decimal::fromVariant(q.value(3)).toString(2),
                             Decimal::fromVariant(q.value(4)).toString(2), Decimal::fromVariant(q.value(5)).toString(2));
        EXPECT_EQ(rows, c.rowsAfter);
    }

    // The parts of a split row are stored as a save stores them: written
    // again by the program's own writer, not one of their columns changes.
    QVector<qint64> split;
    for (QSqlQuery q = db::exec(conn, "SELECT TranNo FROM AgingDr WHERE TranType NOT IN (31, 32) GROUP BY TranNo "
                                      "HAVING COUNT(*) > 1 ORDER BY TranNo");
         q.next();)
        split << q.value(0).toLongLong();
    ASSERT_EQ(split.size(), 4);
    const auto parts = [&] {
        QStringList out;
        for (qint64 t : split)
            for (QSqlQuery q = db::exec(conn, "SELECT * FROM AgingDr WHERE TranNo = ? ORDER BY Serial", {t}); q.next();) {
                QStringList cells;
                for (int i = 0; i < q.record().count(); ++i)
                    cells << q.record().fieldName(i) + "=" + (q.isNull(i) ? QString("<null>") : q.value(i).toString());
                out << cells.join(u' ');
            }
        return out;
    };
    const QStringList upgraded = parts();
    for (qint64 t : split)
        writeGridItems(conn, AgingTable::AgingDr, t, std::nullopt, storedItems(conn, AgingTable::AgingDr, t), fy, 1);
    EXPECT_EQ(parts(), upgraded);
}

TEST_F(SettlementLedgerTest, GridWriterKeepsExactlyTheRowsGiven) {
    const qint64 ob = openingDocument(fy);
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
    EXPECT_EQ(after[2].serial, serials[2]);
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ? AND PartyCode = 12001002", {ob}), 1);

    // A row of another scope, or one without its key, is refused and nothing changes.
    const QStringList before = dumpAllRows(conn);
    QVector<OpenItem> foreign = after;
    foreign[0].serial = storedItems(conn, AgingTable::AgingDr, ob, 12001002).front().serial;
    EXPECT_THROW(writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer, foreign, fy, 1), db::DbError);
    QVector<OpenItem> keyless = after;
    keyless << typedOpeningInvoice(9, QDate(), kCustomer, d("1"), {});
    EXPECT_THROW(writeGridItems(conn, AgingTable::AgingDr, ob, kCustomer, keyless, fy, 1), db::DbError);
    EXPECT_EQ(dumpAllRows(conn), before);
}

}  // namespace
