/*
 * Exercises the import that carries one financial year's closing position into the next year's
 * opening document. The fixture creates the two years, books a full set of documents into the
 * earlier one and renders ledger lines and open items as short strings, so a whole result is
 * compared at once. The tests then import and check three things together: the account balances,
 * the profit line computed from income and expense, and the invoices and bills still open. Others
 * cover items that share a serial, an empty or losing year, rollback on failure, and creation of
 * the profit account. The import appends to the opening document, so a test that imports twice
 * clears its lines in between.
 */
#include "documents/accounts/OpeningImport.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"
#include "documents/BookFixture.h"
#include "documents/accounts/OpeningInvoices.h"
#include "documents/settlement/SettlementLedger.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace documents;
using db::Decimal;

namespace {

// Parses the amount from text, so that expected values never pass through a binary double.
Decimal d(const char* t) { return Decimal::fromString(QString::fromUtf8(t)); }

class OpeningImportTest : public BookFixture {
protected:
    // The base fixture has to be set up first, since the years and accounts are added to its book.
    // The two years adjoin, the earlier starting on 1 July 2029 and the later on 1 July 2030. Two
    // customers and one vendor are added to the chart.
    void SetUp() override {
        BookFixture::SetUp();
        previous = addYear(QDate(2029, 7, 1), "2029-30");
        current = addYear(QDate(2030, 7, 1), "2030-31");
        addAccount(12001101, "Bilal Stores");
        addAccount(12001102, "Chughtai Traders");
        addAccount(21001101, "Delta Mills");
    }

    // The open balance of every invoice and bill of a year, as "key=balance/base".
    QStringList openItems(AgingTable t, int fyid) {
        // The query names no party, so customers or vendors of the whole company come back
        // together. The key is the vendor's number for AgingCr and the document serial otherwise,
        // and "(ob)" marks rows of type 11. Invoice 6 of 400 with 100 received, once carried,
        // reads "6(ob)@12001101=300.00/0.00".
        OpenInvoiceQuery q;
        q.table = t;
        q.fyid = fyid;
        q.companyId = 1;
        QStringList out;
        for (const OpenInvoice& o : OpenInvoiceBalance(conn, q))
            out << QString("%1%2@%3=%4/%5")
                       .arg(t == AgingTable::AgingCr ? o.vendorInvNo : QString::number(o.docNo))
                       .arg(o.tranType == 11 ? "(ob)" : "")
                       .arg(o.partyCode)
                       .arg(o.balAmt.toString(2), o.trAmountsExTax.toString(2));
        return out;
    }
    // Renders the document's ledger lines in Serial order as "code name|description|debit|credit".
    // A NULL side becomes an empty string and a stored zero becomes "0.00"; the profit tests
    // depend on that difference.
    QStringList lines(qint64 tranNo) {
        QSqlQuery q = db::exec(conn,
                               "SELECT AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions "
                               "WHERE TranNo = ? ORDER BY Serial",
                               {tranNo});
        QStringList out;
        while (q.next())
            out << QString("%1 %2|%3|%4|%5")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).isNull() ? "" : Decimal::fromVariant(q.value(3)).toString(2),
                            q.value(4).isNull() ? "" : Decimal::fromVariant(q.value(4)).toString(2));
        return out;
    }

    // A year with opening balances, sales, a purchase, settlements, an
    // expense and its closing stock, plus documents that must not count.
    void bookPreviousYear() {
        // The amounts are chosen to balance. Cash ends at 1050 + 100 - 200 - 120 = 830, Bilal
        // Stores at 1000 + 400 - 100 = 1300, and Delta Mills at 300 + 700 - 200 = 800 on the
        // credit side.
        const int fy = previous;
        const qint64 ob = openingDocument(fy);
        addLine(ob, 10001001, "Cash in Hand", 1050.0, QVariant());
        addLine(ob, 12001102, "Chughtai Traders", 250.0, QVariant());
        addLine(ob, 21001101, "Delta Mills", QVariant(), 300.0);
        addLine(ob, 32001001, "Accumulated Profit & Loss", QVariant(), 1000.0);
        // The ledger lines above give only a balance per account; the invoices and bills behind it
        // are separate rows in the aging tables. Both have to be written for the import to have
        // balances and open items to carry.
        writeGridItems(conn, AgingTable::AgingDr, ob, 12001102,
                       {typedOpeningInvoice(44, QDate(2029, 5, 2), 12001102, d("250"), d("30"))}, fy, 1);
        writeGridItems(conn, AgingTable::AgingCr, ob, 21001101,
                       {typedOpeningBill("V-9", QDate(2029, 6, 1), 21001101, d("300"), d("300"))}, fy, 1);

        const qint64 inv5 = addDocument(31, 5, QDate(2029, 8, 1), fy);
        addLine(inv5, 12001101, "Bilal Stores", 1000.0, QVariant());
        addLine(inv5, 40001001, "Sales", QVariant(), 850.0);
        addLine(inv5, 22001002, "Sales Tax Payable", QVariant(), 150.0);
        writeDocumentItem(conn, AgingTable::AgingDr, inv5, fy, 1,
                          invoiceItem(31, 5, QDate(2029, 8, 1), 12001101, d("1000"), d("150"), {}));
        const qint64 inv6 = addDocument(32, 6, QDate(2029, 9, 1), fy);
        addLine(inv6, 12001101, "Bilal Stores", 400.0, QVariant());
        addLine(inv6, 40001001, "Sales", QVariant(), 400.0);
        writeDocumentItem(conn, AgingTable::AgingDr, inv6, fy, 1,
                          invoiceItem(32, 6, QDate(2029, 9, 1), 12001101, d("400"), {}, {}));
        // Has to come after the invoice's open item is written, because settle looks that item up
        // by its document number.
        settle(AgingTable::AgingDr, 39, 1, inv6, "100", 10001001, 12001101);

        const qint64 bill = addDocument(21, 3, QDate(2029, 10, 1), fy);
        addLine(bill, 50001002, "Purchases", 700.0, QVariant());
        addLine(bill, 21001101, "Delta Mills", QVariant(), 700.0);
        writeDocumentItem(conn, AgingTable::AgingCr, bill, fy, 1,
                          invoiceItem(21, 3, QDate(2029, 10, 1), 21001101, d("700"), d("100"), {}, "INV-77"));
        settle(AgingTable::AgingCr, 29, 1, bill, "200", 21001101, 10001001);

        const qint64 jv = addDocument(41, 1, QDate(2030, 1, 1), fy);
        addLine(jv, 60001001, "Carriage & Freight Outwards", 120.0, QVariant());
        addLine(jv, 10001001, "Cash in Hand", QVariant(), 120.0);
        // Values the closing stock on the year's existing document of type 51 instead of adding
        // one. Each CASE has no ELSE, so a row keeps only its own side: 13001001 gets a debit of
        // 5000 and a NULL credit, 50001006 the reverse.
        db::exec(conn,
                 "UPDATE SubTransactions SET Debit = CASE AccCode WHEN 13001001 THEN 5000 END, "
                 "Credit = CASE AccCode WHEN 50001006 THEN 5000 END WHERE TranNo = "
                 "(SELECT TranNo FROM Transactions WHERE TranType = 51 AND FYID = ? AND CompanyID = 1)",
                 {fy});
        // Neither an unposted nor a cancelled document, nor another company, counts.
        const qint64 unposted = addDocument(41, 2, QDate(2030, 2, 1), fy, false);
        addLine(unposted, 60001001, "Carriage & Freight Outwards", 9999.0, QVariant());
        addLine(unposted, 10001001, "Cash in Hand", QVariant(), 9999.0);
        const qint64 cancelled = addDocument(41, 3, QDate(2030, 2, 1), fy, true, true);
        addLine(cancelled, 12001101, "Bilal Stores", 8888.0, QVariant());
        // Uses the same type and serial as the journal of 120 above but belongs to company 2. This
        // line and the cancelled one have no opposite side, so counting either would change Bilal
        // Stores' 1300 and unbalance the import.
        const qint64 other = addDocument(41, 1, QDate(2030, 2, 1), fy, true, false, 2);
        addLine(other, 12001101, "Bilal Stores", 7777.0, QVariant());
    }

    // Books a settlement of an open item in both places it is recorded: a debit and a credit line
    // in the ledger, and a settling row in the aging table. Type 39 debits cash and credits the
    // customer; type 29 debits the vendor and credits cash.
    void settle(AgingTable t, int type, int serial, qint64 invoiceTranNo, const char* amount, int drAcc, int crAcc) {
        OpenInvoiceQuery q;
        q.table = t;
        q.fyid = previous;
        q.companyId = 1;
        // Stays default-constructed if no open item has this document number, so the invoice must
        // already be written and still have a balance.
        OpenInvoice target;
        for (const OpenInvoice& o : OpenInvoiceBalance(conn, q))
            if (o.tranNo == invoiceTranNo) target = o;
        const qint64 doc = addDocument(type, serial, QDate(2029, 11, 1), previous);
        addLine(doc, drAcc, "Dr", Decimal::fromString(amount).toVariant(), QVariant());
        addLine(doc, crAcc, "Cr", QVariant(), Decimal::fromString(amount).toVariant());
        SettlementAmounts a;
        a.payment = a.totPayment = d(amount);
        writeGridItems(conn, t, doc, std::nullopt, {settlementItem(type, serial, QDate(2029, 11, 1), target, a)},
                       previous, 1);
    }

    // Year ids filled by SetUp; the booking helpers write only to the previous one.
    int previous = 0;
    int current = 0;
};

TEST_F(OpeningImportTest, CarriesBalancesProfitAndOpenItemsIntoTheCurrentYear) {
    bookPreviousYear();
    const qint64 ob = openingDocument(current);
    // What the current year already holds stays, the import follows it.
    addLine(ob, 10001001, "Cash in Hand", 5.0, QVariant(), "Balance Brought Forward");
    writeGridItems(conn, AgingTable::AgingDr, ob, 12001101,
                   {typedOpeningInvoice(900, QDate(2030, 6, 1), 12001101, d("5"), {})}, current, 1);

    // The eight lines are seven carried balances plus the profit line; the 5.00 already in the
    // document is not counted. Three invoices (44, 5 and 6) and two bills (V-9 and INV-77) are
    // still open.
    const ImportCount n = importOpeningBalances(conn, previous, current, 1, ob);
    EXPECT_EQ(n.lines, 8);
    EXPECT_EQ(n.invoices, 3);
    EXPECT_EQ(n.bills, 2);
    // Sales, purchases and freight get no line of their own but end in the profit: 1250 - 700 -
    // 120 + 5000 closing stock = 5430. It stands apart from the 1000 accumulated earlier. The
    // stock itself moves from 13001001 to Opening Inventory on 50001001. Carried debits and
    // credits both come to 7380.
    EXPECT_EQ(lines(ob), (QStringList{
                             "10001001 Cash in Hand|Balance Brought Forward|5.00|",
                             "10001001 Cash in Hand||830.00|",
                             "12001101 Bilal Stores||1300.00|",
                             "12001102 Chughtai Traders||250.00|",
                             "50001001 Opening Inventory||5000.00|",
                             "21001101 Delta Mills|||800.00",
                             "22001002 Sales Tax Payable|||150.00",
                             "32001001 Accumulated Profit & Loss|||1000.00",
                             "32001001 Accumulated Profit & Loss|||5430.00",
                         }));
    // The carried balances agree to the cent.
    EXPECT_EQ(Decimal::fromSqlSum(db::scalar(conn, "SELECT " + Decimal::exactSumSql("Debit") +
                                                       " FROM SubTransactions WHERE TranNo = ?", {ob})) - 5,
              Decimal::fromSqlSum(db::scalar(conn, "SELECT " + Decimal::exactSumSql("Credit") +
                                                       " FROM SubTransactions WHERE TranNo = ?", {ob})));

    // Open items: the opening invoice the previous year carried goes on too.
    EXPECT_EQ(openItems(AgingTable::AgingDr, current),
              (QStringList{"44(ob)@12001102=250.00/30.00", "5(ob)@12001101=1000.00/150.00",
                           "6(ob)@12001101=300.00/0.00", "900(ob)@12001101=5.00/0.00"}));
    // For a bill the figure after the slash follows the open balance: INV-77 was booked with 700
    // and 100, had 200 paid, and is carried as 500.00/500.00. Invoice 5 instead keeps the 150 it
    // was booked with.
    EXPECT_EQ(openItems(AgingTable::AgingCr, current),
              (QStringList{"V-9(ob)@21001101=300.00/300.00", "INV-77(ob)@21001101=500.00/500.00"}));
    // An opening row refers to itself through DocNo2 and TranDate2. Four rows qualify: the three
    // carried ones and invoice 900, which was there before.
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ? AND TranType = 11 AND DocNo2 = DocNo AND "
                                         "TranDate2 = TranDate AND FYID = ?", {ob, current}), 4);
    // The previous year is as it was.
    EXPECT_EQ(openItems(AgingTable::AgingDr, previous).size(), 3);
}

// Invoices of both kinds with one serial, date and customer, and bills
// converted without the vendor's number, are carried each as an open item of
// its own kind; the opening bills' grid shows such a bill by its serial and
// keeps it as it is through a save, until another number is typed over it.
TEST_F(OpeningImportTest, OpenItemsOfEachKindAndBillsWithoutAVendorNumberAreCarriedApart) {
    // Both invoices are booked with 45 as the second amount, yet only the one of type 31 carries
    // it; the one of type 32 comes out as 0.00.
    for (const auto& [type, amount] : {std::pair{31, "300"}, std::pair{32, "200"}})
        writeDocumentItem(conn, AgingTable::AgingDr, addDocument(type, 7, QDate(2030, 2, 1), previous), previous, 1,
                          invoiceItem(type, 7, QDate(2030, 2, 1), 12001101, d(amount), d("45"), {}));
    for (const auto& [type, amount] : {std::pair{21, "122"}, std::pair{22, "105"}})
        writeDocumentItem(conn, AgingTable::AgingCr, addDocument(type, 8, QDate(2030, 2, 1), previous), previous, 1,
                          invoiceItem(type, 8, QDate(2030, 2, 1), 21001101, d(amount), {}, {}));
    const qint64 ob = openingDocument(current);
    const ImportCount n = importOpeningBalances(conn, previous, current, 1, ob);
    EXPECT_EQ(n.invoices, 2);
    EXPECT_EQ(n.bills, 2);
    // Includes the kind in the text, since number and date alone cannot tell the two invoices, or
    // the two bills, apart.
    QStringList carried;
    for (AgingTable t : {AgingTable::AgingDr, AgingTable::AgingCr})
        for (const OpenInvoice& o : OpenInvoiceBalance(conn, {t, {}, current, 1, std::nullopt}))
            carried << QString("%1 %2 %3/%4").arg(o.invType).arg(keyNumber(t, o.docNo, o.vendorInvNo))
                           .arg(o.balAmt.toString(2), o.trAmountsExTax.toString(2));
    EXPECT_EQ(carried, (QStringList{"31 7 300.00/45.00", "32 7 200.00/0.00", "21 8 122.00/122.00",
                                    "22 8 105.00/105.00"}));

    // With no vendor number stored, the Number cell falls back to the serial, so both rows show 8.
    // check() must still come back false, and writing the untouched set must leave every row in
    // the database as it was.
    OpeningInvoiceSet bills = OpeningInvoiceSet::load(conn, AgingTable::AgingCr, ob, 21001101);
    EXPECT_EQ(bills.cellText(0, OpeningInvoiceSet::Number), "8");
    EXPECT_EQ(bills.cellText(1, OpeningInvoiceSet::Number), "8");
    EXPECT_FALSE(bills.check());
    const QStringList before = dumpAllRows(conn);
    bills.write(conn, ob, current, 1);
    EXPECT_EQ(dumpAllRows(conn), before);
    // Typing a number turns the row into an ordinary opening bill: kind 22 with serial 8 becomes
    // kind 11 with serial 1 and number V-10. The untouched row keeps kind 21, serial 8 and its
    // empty vendor number.
    ASSERT_TRUE(bills.setCell(1, OpeningInvoiceSet::Number, "V-10"));
    bills.write(conn, ob, current, 1);
    const QVector<OpenItem> rows = storedItems(conn, AgingTable::AgingCr, ob, 21001101);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(QString("%1 %2 %3").arg(rows[1].invType).arg(rows[1].docNo).arg(rows[1].vendorInvNo), "11 1 V-10");
    EXPECT_EQ(QString("%1 %2 %3").arg(rows[0].invType).arg(rows[0].docNo).arg(rows[0].vendorInvNo), "21 8 ");
}

// Separates three results for the profit line: 0.00 when there are lines that sum to zero, an
// empty amount when there are no lines at all, and a negative credit for a loss.
TEST_F(OpeningImportTest, ProfitLineTakesALossOrStaysEmpty) {
    const qint64 ob = openingDocument(current);
    // Even an empty year holds its closing stock, unvalued: both sides 0.
    importOpeningBalances(conn, previous, current, 1, ob);
    EXPECT_EQ(lines(ob), (QStringList{"50001001 Opening Inventory||0.00|",
                                      "32001001 Accumulated Profit & Loss|||0.00"}));
    // Without any line the result is empty.
    db::exec(conn, "DELETE FROM Transactions WHERE TranType = 51 AND FYID = ?", {previous});
    // Clears the lines of the import before, which would otherwise remain in front of the new
    // ones.
    db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ?", {ob});
    importOpeningBalances(conn, previous, current, 1, ob);
    EXPECT_EQ(lines(ob), QStringList{"32001001 Accumulated Profit & Loss|||"});

    const qint64 jv = addDocument(41, 1, QDate(2030, 1, 1), previous);
    addLine(jv, 60001001, "Carriage & Freight Outwards", 120.35, QVariant());
    addLine(jv, 10001001, "Cash in Hand", QVariant(), 120.35);
    db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ?", {ob});
    importOpeningBalances(conn, previous, current, 1, ob);
    // The loss stays on the credit side as -120.35 rather than moving to the debit side. Together
    // with the 120.35 credited to cash, the document still nets to zero.
    EXPECT_EQ(lines(ob), (QStringList{"10001001 Cash in Hand|||120.35",
                                      "32001001 Accumulated Profit & Loss|||-120.35"}));
}

TEST_F(OpeningImportTest, RefusesTheSameYearAndWritesNothingWhenAnyPartFails) {
    // The booked year is needed for the second half: its two open bills make the import insert
    // into AgingCr, which is what fires the trigger. With no open bill the import would have
    // nothing to fail on.
    bookPreviousYear();
    const qint64 ob = openingDocument(current);
    const QStringList before = dumpAllRows(conn);
    EXPECT_THROW(importOpeningBalances(conn, current, current, 1, ob), db::DbError);
    EXPECT_EQ(dumpAllRows(conn), before);
    // The last step fails: the lines and invoices written before it go too.
    db::exec(conn, "CREATE TRIGGER refuse BEFORE INSERT ON AgingCr BEGIN SELECT RAISE(ABORT, 'full'); END");
    // Taken again once the trigger exists, so the comparison covers only what the failed import
    // did.
    const QStringList withTrigger = dumpAllRows(conn);
    EXPECT_THROW(importOpeningBalances(conn, previous, current, 1, ob), db::DbError);
    EXPECT_EQ(dumpAllRows(conn), withTrigger);
}

// Calls the function twice on a chart without the account: the first call must add it and the
// second must find it and add nothing. The parent ids are the leading digits of the code, 320 and
// 32001 of 32001001.
TEST_F(OpeningImportTest, AccumulatedProfitAccountIsAddedOnceWhenMissing) {
    db::exec(conn, "DELETE FROM AccLevel3 WHERE AccCode = 32001001");
    ensureAccumulatedProfitAccount(conn);
    ensureAccumulatedProfitAccount(conn);
    QSqlQuery q = db::exec(conn, "SELECT AccName, Level1ID, Level2ID, \"Default\", CreditLimit, Contact, EmpID "
                                 "FROM AccLevel3 WHERE AccCode = 32001001");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Accumulated Profit & Loss");
    EXPECT_EQ(q.value(1).toInt(), 320);
    EXPECT_EQ(q.value(2).toInt(), 32001);
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toDouble(), 0.0);
    EXPECT_EQ(q.value(5).toString(), "");
    EXPECT_TRUE(q.value(6).isNull());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(countRows(conn, "AccLevel3", "AccCode = 32001001"), 1);
}

}  // namespace
