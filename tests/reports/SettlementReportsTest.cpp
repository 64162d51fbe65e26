// A customer's invoices settled in part by two receipts and a return, and a
// vendor's bills and payment, read in every settlement report, in the
// receipts and payments reports, the aging and the party balances.
#include "documents/DocumentFixture.h"
#include "documents/WindowFixture.h"
#include "PdfText.h"
#include "platform/GridChecks.h"

#include "db/Connection.h"
#include "documents/settlement/SettlementLedger.h"
#include "reports/Aging.h"
#include "reports/PartyBalances.h"
#include "reports/SettlementReports.h"
#include "reports/SettlementWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using db::Decimal;
using documents::AgingTable;
using reports::SettlementFilters;

namespace {

// Builds one small book of invoices, bills, receipts, a return and a payment before each test,
// then reads it through the report loaders and through the report windows, and expects the same
// figures from both. SetUp writes each document as a header, its open items and its ledger lines,
// so totals can be compared between sources that are stored apart. The window tests inherit that
// book, open a window by its registered name, and compare its grid, total boxes and printed text
// with it. Invoices must be written before what settles them, because a settlement looks its
// invoice up among the open ones. A changed amount in the book moves the expected sums in nearly
// every test.
constexpr qint64 kCustomer = 12001002;
constexpr qint64 kOtherCustomer = 12001003;
// The account codes must match the AccLevel3 rows that SetUp inserts. Both customers sit under
// Level2ID 12001, which the "type" filter case counts on; 12002 has no account, so "other type"
// finds nothing.
constexpr qint64 kVendor = 21001002;

// Holds the book, the ids of its documents and the helpers that write and read them. The window
// tests derive from it, so a document added in SetUp also appears in their grids and totals.
class SettlementReportsTest : public DocumentFixture {
protected:
    // The employees come first because the accounts store their ids. Year and company are taken
    // from the session after login(), and each header() and item() call below needs them.
    void SetUp() override {
        DocumentFixture::SetUp();
        asad = addEmployee("Asad");
        bina = addEmployee("Bina");
        // Northern Traders belongs to Asad and Southern Stores to Bina, while single documents may
        // carry another employee: invoice 2 of Northern is under Bina. The tests use that
        // difference to tell the customer's own manager from the employee of a document.
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, EmpID) VALUES "
                 "(12001002, 'Northern Traders', 120, 12001, ?), (12001003, 'Southern Stores', 120, 12001, ?), "
                 "(21001002, 'Paper Mills', 210, 21001, 0)",
                 {asad, bina});
        login();
        const session::LoginState& s = session::loginState();
        fy = s.FYID;
        co = s.CompanyID;
        db::WriteGuard once(conn);  // one commit for the whole book

        // Two invoices of the customer and one of another.
        inv1 = header(31, 1, 5, kCustomer, asad);
        // The open item carries the invoice into the settlement tables, and the lines below carry
        // the same 1000 into the ledger. Both are needed, as a test compares the item balances
        // with the party balances.
        item(AgingTable::AgingDr, inv1, documents::invoiceItem(31, 1, inYear(5), kCustomer, Decimal(1000), Decimal(150), {}));
        lines(inv1, {{kCustomer, "1000", {}}, {40001001, {}, "1000"}});
        // Type 32 where invoices 1 and 3 are type 31. A later test adds a type 31 invoice that is
        // also number 2, so the type is what separates the two.
        inv2 = header(32, 2, 8, kCustomer, bina);
        item(AgingTable::AgingDr, inv2, documents::invoiceItem(32, 2, inYear(8), kCustomer, Decimal(500), {}, {}));
        lines(inv2, {{kCustomer, "500", {}}, {40001001, {}, "500"}});
        inv3 = header(31, 3, 9, kOtherCustomer, 0);
        item(AgingTable::AgingDr, inv3, documents::invoiceItem(31, 3, inYear(9), kOtherCustomer, Decimal(80), {}, {}));
        lines(inv3, {{kOtherCustomer, "80", {}}, {40001001, {}, "80"}});

        // A bank receipt withholds tax on the first; a cash receipt settles
        // both, with a discount on the second; a return takes 150 off the first.
        recA = header(38, 1, 20, kCustomer, asad, "288", "12", {}, "300");
        // The parts add up to the total: 288 paid and 12 withheld make 300. The ledger lines
        // balance in the same way, with debits of 288 and 12 against a credit of 300.
        settle(recA, 38, 1, 20, inv1, "288", "12", {}, "300");
        lines(recA, {{11001001, "288", {}}, {14001001, "12", {}}, {kCustomer, {}, "300"}});
        recB = header(39, 1, 25, kCustomer, 0, "290", {}, "10", "300");
        // Two calls for one receipt. The first puts 200 on invoice 1, the second 90 plus a
        // discount of 10 on invoice 2, and together they make the 300 in the header. Invoice 1
        // then has 488 paid.
        settle(recB, 39, 1, 25, inv1, "200", {}, {}, "200");
        settle(recB, 39, 1, 25, inv2, "90", {}, "10", "100");
        lines(recB, {{10001001, "290", {}}, {60001002, "10", {}}, {kCustomer, {}, "300"}});
        ret = header(35, 1, 30, kCustomer, 0);
        // The return names its invoice by number, vendor's number, date, party and type, here
        // number 1 of type 31 on day 5. With it invoice 1 is settled for 300 + 200 + 150 = 650 and
        // 350 stays open.
        item(AgingTable::AgingDr, ret,
             documents::returnItem(35, 1, inYear(30), {1, {}, inYear(5), kCustomer, 31}, Decimal(150), {}));
        lines(ret, {{40001002, "150", {}}, {kCustomer, {}, "150"}});
        // Neither an unposted receipt nor one of another company counts.
        const qint64 unposted = header(39, 2, 26, kCustomer, 0, "50", {}, {}, "50", false);
        // This row does reach AgingDr, so the reports have to leave it out by the state of its
        // document. If it counted, invoice 2 would show 350 open and not 400.
        settle(unposted, 39, 2, 26, inv2, "50", {}, {}, "50");
        lines(unposted, {{10001001, "50", {}}, {kCustomer, {}, "50"}});
        // Company 2, with neither items nor lines. Counted by mistake, its 999 would raise the
        // received total from 648 to 1647.
        header(38, 5, 26, kCustomer, 0, "999", {}, {}, "999", true, 2);
        // A petty receipt into the bank.
        header(38, 2, 27, 0, 0, "70", {}, {}, "70");

        // Two bills of the vendor on one day, numbered 9 and 10 by the vendor;
        // the first under an employee, and a payment without one settling it.
        bill9 = header(21, 1, 6, kVendor, asad);
        // The vendor's number is stored as text. As text "10" sorts before "9", and with both
        // bills on the same day this alone puts bill 10 first in the reports.
        item(AgingTable::AgingCr, bill9,
             documents::invoiceItem(21, 1, inYear(6), kVendor, Decimal(400), Decimal(60), {}, "9"));
        lines(bill9, {{50001002, "400", {}}, {kVendor, {}, "400"}});
        bill10 = header(21, 2, 6, kVendor, 0);
        item(AgingTable::AgingCr, bill10,
             documents::invoiceItem(21, 2, inYear(6), kVendor, Decimal(250), Decimal(30), {}, "10"));
        lines(bill10, {{50001002, "250", {}}, {kVendor, {}, "250"}});
        pay = header(28, 1, 12, kVendor, 0, "150", {}, {}, "150");
        // settle() works on the customer's side only, so the payment is written by hand here. The
        // bill is picked by the vendor's number, and 150 of its 400 is paid, which leaves 250, the
        // same balance as bill 10.
        const auto open = documents::OpenInvoiceBalance(conn, {AgingTable::AgingCr, {}, fy, co, kVendor});
        for (const documents::OpenInvoice& o : open)
            if (o.vendorInvNo == "9") {
                documents::SettlementAmounts a;
                a.payment = Decimal(150);
                a.totPayment = Decimal(150);
                documents::writeGridItems(conn, AgingTable::AgingCr, pay, kVendor,
                                          {documents::settlementItem(28, 1, inYear(12), o, a)}, fy, co);
            }
        lines(pay, {{kVendor, "150", {}}, {11001001, {}, "150"}});
        // Has to follow the last row of the book, since the guard opened above covers all of them.
        once.commit();
    }

    // Inserts a document and returns its row id, the key that its items and lines refer to. Money
    // left empty is stored as NULL and not as zero. A companyId of 0 stands for the session's
    // company. Text1 is looked up from the party's account, so a party of 0 gets no name.
    qint64 header(int type, qint64 serial, int day, qint64 party, int emp, const QString& received = {},
                  const QString& wh = {}, const QString& discount = {}, const QString& total = {}, bool posted = true,
                  int companyId = 0) {
        // Inside header() this lambda hides the static amount() below: it turns text into a value
        // to store, where the other one reads a report cell.
        const auto amount = [](const QString& t) { return t.isEmpty() ? QVariant() : Decimal::fromString(t).toVariant(); };
        return db::exec(conn,
                        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, EmpID, Text1, Text2, "
                        "Received, Carriage, Discount, TrAmount, FYID, CompanyID, UserAdded, UserEdited, Posted, "
                        "Cancel, InvLedger) VALUES (?, ?, ?, ?, ?, ?, "
                        "(SELECT AccName FROM AccLevel3 WHERE AccCode = ?), 'Bank', ?, ?, ?, ?, ?, ?, 1, 1, ?, 0, 1)",
                        {serial, serial, inYear(day).toString(Qt::ISODate), type, party, emp, party, amount(received),
                         amount(wh), amount(discount), amount(total), fy, companyId ? companyId : co, posted ? 1 : 0})
            .lastInsertId()
            .toLongLong();
    }
    void item(AgingTable table, qint64 tranNo, const documents::OpenItem& i) {
        documents::writeDocumentItem(conn, table, tranNo, fy, co, i);
    }
    // Settles part of one invoice of kCustomer from the document tranNo. The open invoices are
    // read anew on each call, so a second settlement starts from the balance the first one left.
    // An invoice that is missing from them fails the test instead of leaving the book short.
    void settle(qint64 tranNo, int type, qint64 serial, int day, qint64 invoice, const QString& payment,
                const QString& wh, const QString& discount, const QString& total) {
        const auto open = documents::OpenInvoiceBalance(conn, {AgingTable::AgingDr, {}, fy, co, kCustomer});
        for (const documents::OpenInvoice& o : open) {
            if (o.tranNo != invoice) continue;
            documents::SettlementAmounts a;
            a.payment = Decimal::fromString(payment);
            a.whTax = Decimal::fromString(wh);
            a.discount = Decimal::fromString(discount);
            a.totPayment = Decimal::fromString(total);
            // The rows already stored for this document are passed on together with the new one.
            // Receipt 39/1 needs this: its second call hands over the 200 on invoice 1 along with
            // the 100 on invoice 2.
            QVector<documents::OpenItem> kept = documents::storedItems(conn, AgingTable::AgingDr, tranNo);
            kept << documents::settlementItem(type, serial, inYear(day), o, a);
            documents::writeGridItems(conn, AgingTable::AgingDr, tranNo, kCustomer, kept, fy, co);
            return;
        }
        // Reached only when no open invoice has the wanted id, because the loop returns after
        // writing.
        ADD_FAILURE() << "invoice not open";
    }
    // Writes the ledger side of a document. An empty debit or credit becomes NULL. Nothing here
    // checks that the two sides agree, so the caller has to pass balanced lines.
    void lines(qint64 tranNo, const QVector<Line>& ls) {
        for (const Line& l : ls)
            db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, Debit, Credit) VALUES (?, ?, ?, ?)",
                     {tranNo, l.account, l.debit.isEmpty() ? QVariant() : Decimal::fromString(l.debit).toVariant(),
                      l.credit.isEmpty() ? QVariant() : Decimal::fromString(l.credit).toVariant()});
    }
    // Formats a cell with two decimals, so that the tests compare exact text such as "350.00" and
    // not floating-point values.
    static QString amount(const platform::ReportRows& r, int row, const char* column) {
        return Decimal::fromVariant(r.value(row, QString::fromUtf8(column))).toString(2);
    }
    static QStringList column(const platform::ReportRows& r, const char* name) {
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, QString::fromUtf8(name)).toString();
        return out;
    }

    int asad = 0, bina = 0, fy = 0, co = 0;
    // Row ids from Transactions, not document numbers. Tests compare them with the TranNo column
    // and with the LTranNo box of the windows.
    qint64 inv1 = 0, inv2 = 0, inv3 = 0, recA = 0, recB = 0, ret = 0, bill9 = 0, bill10 = 0, pay = 0;
};

// Checks one set of balances along four paths: the settlement report, the open items, the aging
// and the party balances. The balances are 350, 400 and 80, together 830.
TEST_F(SettlementReportsTest, TheInvoiceWiseReportAgreesWithTheOpenItemsTheAgingAndTheBalances) {
    const platform::ReportRows r = reports::loadInvoiceSettlement(conn, AgingTable::AgingDr, fy, co);
    ASSERT_EQ(column(r, "TranNo"), (QStringList{QString::number(inv1), QString::number(inv2), QString::number(inv3)}));
    EXPECT_EQ(amount(r, 0, "TrAmounts"), "1000.00");
    EXPECT_EQ(amount(r, 0, "Payments"), "488.00");
    EXPECT_EQ(amount(r, 0, "Returns"), "150.00");
    EXPECT_EQ(amount(r, 0, "WHTaxs"), "12.00");
    EXPECT_EQ(amount(r, 0, "TotPayments"), "650.00");
    EXPECT_EQ(amount(r, 0, "BalAmt"), "350.00");
    EXPECT_EQ(amount(r, 1, "Payments"), "90.00");  // the unposted receipt does not count
    EXPECT_EQ(amount(r, 1, "Discounts"), "10.00");
    EXPECT_EQ(amount(r, 1, "BalAmt"), "400.00");
    EXPECT_EQ(r.value(0, "AccName").toString(), "Northern Traders");

    // Invoice by invoice and in total, the open-item balances and the aging agree to the cent.
    const auto open = documents::OpenInvoiceBalance(conn, {AgingTable::AgingDr, {}, fy, co, std::nullopt});
    // Day 60 lies after the last document of the book on day 30, so the aging takes in every
    // settlement, as the report without a period does.
    const reports::AgingResult aging = reports::loadAging(conn, fy, co, AgingTable::AgingDr, inYear(60));
    // The sizes are asserted first because the loop below reads three rows by index from each
    // source. It also relies on all of them listing the invoices in the same order.
    ASSERT_EQ(open.size(), 3);
    ASSERT_EQ(aging.rows.rowCount(), 3);
    Decimal total;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(open[i].balAmt, Decimal::fromVariant(r.value(i, "BalAmt")));
        EXPECT_EQ(Decimal::fromVariant(aging.rows.value(i, "BalAmt")), Decimal::fromVariant(r.value(i, "BalAmt")));
        total += Decimal::fromVariant(r.value(i, "BalAmt"));
    }
    EXPECT_EQ(total, aging.totals[8]);
    // And the customer's balance for the same day.
    const reports::PartyBalancesResult parties = reports::loadPartyBalances(
        conn, fy, co, reports::PartyClass::Customers, session::loginState().FYStart, inYear(60));
    // The ledger lines give the same figure: customers are debited 1000 + 500 + 80 = 1580 and
    // credited 300 + 300 + 150 = 750 by posted documents, which leaves 830.
    EXPECT_EQ(parties.closing, total);

    // The detail of the first invoice: its own row and what was written against it.
    const platform::ReportRows d =
        reports::loadInvoiceSettlementDetail(conn, AgingTable::AgingDr, fy, co, {1, {}, inYear(5), kCustomer, 31});
    // The rows run by date: the invoice on day 5, the receipts on days 20 and 25, the return on
    // day 30. Only the two receipts carry a payment, 288 and 200, hence the 488 below.
    EXPECT_EQ(column(d, "TranType"), (QStringList{"31", "38", "39", "35"}));
    EXPECT_EQ(d.value(1, "Name").toString(), "Bank Receipt");
    Decimal detailPaid;
    for (int i = 0; i < d.rowCount(); ++i) detailPaid += Decimal::fromVariant(d.value(i, "Payment"));
    EXPECT_EQ(detailPaid.toString(2), "488.00");

    // The filters: customer, employee of the invoice's document, customer type, period by invoice date.
    struct Case {
        const char* name;
        SettlementFilters f;
        QStringList serials;
    };
    // Each case sets one filter, in the order customer, employee, customer type, period. Bina
    // finds only invoice 2, whose document is under her, although its customer belongs to Asad.
    // The period from day 7 drops invoice 1 of day 5.
    const Case cases[] = {
        {"customer", {kOtherCustomer, {}, {}, {}}, {"3"}},
        {"employee", {{}, bina, {}, {}}, {"2"}},
        {"type", {{}, {}, 12001, {}}, {"1", "2", "3"}},
        {"other type", {{}, {}, 12002, {}}, {}},
        {"period", {{}, {}, {}, std::make_pair(inYear(7), inYear(30))}, {"2", "3"}},
    };
    for (const Case& c : cases) {
        const platform::ReportRows f = reports::loadInvoiceSettlement(conn, AgingTable::AgingDr, fy, co, c.f);
        EXPECT_EQ(column(f, "DocNo"), c.serials) << c.name;
    }
    // Settlements after the period still count in an invoice of the period.
    const platform::ReportRows early = reports::loadInvoiceSettlement(
        conn, AgingTable::AgingDr, fy, co, {{}, {}, {}, std::make_pair(inYear(1), inYear(6))});
    ASSERT_EQ(early.rowCount(), 1);
    EXPECT_EQ(amount(early, 0, "BalAmt"), "350.00");
}

// Expects bill 10 ahead of bill 9, so row 0 is bill 10 with nothing paid and row 1 is bill 9 with
// 400 - 150 = 250 left. The equal balances cannot tell the rows apart; the payment of 150 can.
TEST_F(SettlementReportsTest, TheBillsGoByTheVendorsNumberAsText) {
    const platform::ReportRows r = reports::loadInvoiceSettlement(conn, AgingTable::AgingCr, fy, co);
    EXPECT_EQ(column(r, "VendorInvNo"), (QStringList{"10", "9"}));
    EXPECT_EQ(amount(r, 1, "Payments"), "150.00");
    EXPECT_EQ(amount(r, 1, "BalAmt"), "250.00");
    EXPECT_EQ(amount(r, 0, "BalAmt"), "250.00");
    const platform::ReportRows d =
        reports::loadInvoiceSettlementDetail(conn, AgingTable::AgingCr, fy, co, {1, "9", inYear(6), kVendor, 21});
    // The bill is found by the vendor's "9" together with its own number 1. Its detail holds the
    // bill itself and the payment of day 12.
    EXPECT_EQ(column(d, "TranType"), (QStringList{"21", "28"}));
}

TEST_F(SettlementReportsTest, ThePartyWiseReportsSumWhatTheInvoiceWiseOnesShow) {
    const platform::ReportRows c = reports::loadPartySettlement(conn, AgingTable::AgingDr, fy, co);
    ASSERT_EQ(column(c, "AccName"), (QStringList{"Northern Traders", "Southern Stores"}));
    // Northern stays on one line though its documents are under Asad, Bina or nobody, so a
    // customer is grouped by the employee on its account.
    EXPECT_EQ(c.value(0, "EmpName").toString(), "Asad");  // the customer's own manager
    EXPECT_EQ(amount(c, 0, "TrAmounts"), "1500.00");
    EXPECT_EQ(amount(c, 0, "Payments"), "578.00");
    EXPECT_EQ(amount(c, 0, "Returns"), "150.00");
    EXPECT_EQ(amount(c, 0, "TotPayments"), "750.00");
    // 1500 invoiced less 750 settled: 578 paid, 150 returned, 12 withheld and 10 of discount.
    EXPECT_EQ(amount(c, 0, "TotBalance"), "750.00");
    const platform::ReportRows i =
        reports::loadInvoiceSettlement(conn, AgingTable::AgingDr, fy, co, {kCustomer, {}, {}, {}});
    Decimal sum;
    for (int k = 0; k < i.rowCount(); ++k) sum += Decimal::fromVariant(i.value(k, "BalAmt"));
    EXPECT_EQ(sum.toString(2), amount(c, 0, "TotBalance"));

    // The period takes rows by the date of the document that wrote them: a
    // receipt of the period without its invoice leaves a negative balance.
    const platform::ReportRows late = reports::loadPartySettlement(
        conn, AgingTable::AgingDr, fy, co, {{}, {}, {}, std::make_pair(inYear(20), inYear(30))});
    // Both ends of the period count: 300 on day 20, 300 on day 25 and 150 on day 30 make the -750.
    // Southern Stores has no document in these days and gets no row.
    ASSERT_EQ(late.rowCount(), 1);
    EXPECT_EQ(amount(late, 0, "TrAmounts"), "0.00");
    EXPECT_EQ(amount(late, 0, "TotBalance"), "-750.00");
    // One row is expected, as Bina is set on the account of Southern Stores alone.
    EXPECT_EQ(reports::loadPartySettlement(conn, AgingTable::AgingDr, fy, co, {{}, bina, {}, {}}).rowCount(), 1);

    // Vendors go by the employee of each document: the bill under Asad and
    // the rest without one make two lines whose sums still agree.
    const platform::ReportRows v = reports::loadPartySettlement(conn, AgingTable::AgingCr, fy, co);
    // Unlike the customers, one vendor gives two rows here. The payment has no employee, so it
    // lowers the line of bill 10, 250 - 150 = 100, although it settled bill 9. Over both lines the
    // 500 is still right.
    ASSERT_EQ(v.rowCount(), 2);
    EXPECT_EQ(column(v, "EmpName"), (QStringList{"", "Asad"}));
    EXPECT_EQ(amount(v, 0, "TotBalance"), "100.00");  // bill 10 less the payment
    EXPECT_EQ(amount(v, 1, "TotBalance"), "400.00");
    const platform::ReportRows onlyAsad = reports::loadPartySettlement(conn, AgingTable::AgingCr, fy, co, {{}, asad, {}, {}});
    ASSERT_EQ(onlyAsad.rowCount(), 1);
    EXPECT_EQ(amount(onlyAsad, 0, "TotBalance"), "400.00");
}

TEST_F(SettlementReportsTest, TheReceiptsAndPaymentsReportsListTheVouchers) {
    const platform::ReportRows r = reports::loadVoucherReport(conn, reports::VoucherSide::Receipts, fy, co);
    EXPECT_EQ(column(r, "TranNo").size(), 3);
    // Ordered by date across the kinds: days 20, 25 and 27. The unposted cash receipt 2 and the
    // bank receipt 5 of company 2 are missing from the list.
    EXPECT_EQ(column(r, "TranRefShort"), (QStringList{"BR 1", "CR 1", "BR 2"}));
    Decimal received, wh, credited;
    for (int i = 0; i < r.rowCount(); ++i) {
        received += Decimal::fromVariant(r.value(i, "Received"));
        wh += Decimal::fromVariant(r.value(i, "Carriage"));
    }
    // What the receipts credited the customer equals what they settled on the invoices.
    const platform::ReportRows cust =
        reports::loadVoucherReport(conn, reports::VoucherSide::Receipts, fy, co, {kCustomer, {}, {}, {}});
    for (int i = 0; i < cust.rowCount(); ++i) credited += Decimal::fromVariant(cust.value(i, "TrAmount"));
    // 288 + 290 + 70, with the petty receipt included. The 600 credited to the customer is larger
    // than his 578 received by the 12 withheld and the 10 of discount.
    EXPECT_EQ(received.toString(2), "648.00");
    EXPECT_EQ(wh.toString(2), "12.00");
    EXPECT_EQ(cust.rowCount(), 2);  // the petty receipt leaves with the customer filter
    EXPECT_EQ(credited.toString(2), "600.00");
    // Sums the stored settlement rows of the two posted receipts by their ids: 300 for the first,
    // 200 + 100 for the second. The sum comes from AgingDr and the credited total from the
    // vouchers, so the two check each other.
    const Decimal settled = Decimal::fromSqlSum(db::scalar(
        conn, "SELECT " + Decimal::exactSumSql("TotPayment") + " FROM AgingDr WHERE TranNo IN (?, ?)", {recA, recB}));
    EXPECT_EQ(settled, credited);
    // Goes by the employee of the voucher itself: only the first bank receipt was entered under
    // Asad.
    EXPECT_EQ(reports::loadVoucherReport(conn, reports::VoucherSide::Receipts, fy, co, {{}, asad, {}, {}}).rowCount(), 1);

    const platform::ReportRows p = reports::loadVoucherReport(conn, reports::VoucherSide::Payments, fy, co);
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_EQ(p.value(0, "TranNo").toLongLong(), pay);
    EXPECT_EQ(amount(p, 0, "Received"), "150.00");
}

// ---- the windows

class SettlementWindowsTest : public SettlementReportsTest {
protected:
    // The symbol and the business name are set after the base SetUp, which logs in. The window
    // texts take the symbol from here, as in "Totals Rs.".
    void SetUp() override {
        SettlementReportsTest::SetUp();
        reports::registerSettlementWindows();
        session::loginState().CurrencySymbol = "Rs.";
        session::loginState().BizName = "Dellory Traders";
    }
    // The window goes before the fixture it reads from. A test may have deleted its window
    // already; the QPointer is then null and the delete does nothing.
    void TearDown() override {
        delete win.data();
        SettlementReportsTest::TearDown();
    }
    // Opens a registered window, keeps it in win for the other helpers and returns it as W, or
    // null when it is of another class. A test that opens a second window deletes the first,
    // because win tracks just one and TearDown deletes only that.
    template <class W = reports::ReportWindow>
    W* open(const char* name) {
        win = qobject_cast<reports::ReportWindow*>(
            platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return qobject_cast<W*>(win.data());
    }
    QStringList gridColumn(QTableView* grid, int c) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, c).data().toString();
        return out;
    }
    QString box(const char* name) { return win->control<QLineEdit>(QString::fromLatin1(name))->text(); }
    // Presses the print button and returns the text of the preview. The handler fills the text
    // during the click, so the print has to be finished when mouseClick returns. The document is
    // kept as well, for expectCentred().
    QString printed() {
        QString text;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) {
            text = pdfText(d);
            EXPECT_EQ(cutTexts(d), QStringList());  // a heading too wide for its cell takes a smaller size
            printedDoc = d;
        });
        QTest::mouseClick(win->printButton(), Qt::LeftButton);
        return text;
    }
    // The heading and a value of a column of the last print stand centred in their cells.
    void expectCentred(const QString& heading, const QString& value) {
        // Looks in the document kept by the last printed() call, so a test has to print first. The
        // ASSERT ends only this helper, not the test that called it.
        for (const QString& t : {heading, value}) {
            const platform::ReportItem* item = textItem(printedDoc, t);
            ASSERT_TRUE(item) << t.toStdString();
            EXPECT_TRUE(item->flags & Qt::AlignHCenter) << t.toStdString();
        }
    }
    QPointer<reports::ReportWindow> win;
    platform::ReportDocument printedDoc;
};

// The boxes add up both customers: 750 + 80 = 830 open and 1500 + 80 = 1580 invoiced. The print
// groups thousands, "1,580.00", where the box shows "1580.00".
TEST_F(SettlementWindowsTest, TheCustomerWiseWindowShowsFiltersAndPrintsTheSums) {
    ASSERT_TRUE(open("SaleActivityReportParty"));
    EXPECT_EQ(win->windowTitle(), "Sale Activity Report - Customer Wise");
    EXPECT_EQ(gridColumn(win->grid(), 0), (QStringList{"Northern Traders", "Southern Stores"}));
    EXPECT_EQ(gridColumn(win->grid(), 11), (QStringList{"750.00", "80.00"}));
    EXPECT_EQ(box("BalTxt"), "830.00");
    EXPECT_EQ(box("InvTxt"), "1580.00");
    EXPECT_EQ(win->control<QLabel>("MLbl")->text(), "Totals Rs.");

    // Has to exist before the View click, so that the message is recorded and can be counted.
    platform::ScriptedMessages boxes;
    auto* typeBox = win->control<QCheckBox>("SelectionOpt_2");
    // The click goes near the left edge, onto the mark. A tick box wider than its label does not
    // react to a click in the empty space beside the text, where its middle may lie.
    QTest::mouseClick(typeBox, Qt::LeftButton, {}, QPoint(5, typeBox->height() / 2));
    ASSERT_TRUE(typeBox->isChecked());
    win->control<QComboBox>("SubList")->setEditText("Nobody's type");
    QTest::mouseClick(win->viewButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a valid customer type to view report");
    EXPECT_EQ(boxes.last().title, "Invalid Customer Type");
    // Unticks the filter again. With the invalid type still selected, the print below would not be
    // one of all customers.
    QTest::mouseClick(typeBox, Qt::LeftButton, {}, QPoint(5, typeBox->height() / 2));

    const QString text = printed();
    EXPECT_TRUE(text.contains("Sale Activity Report - Party Wise")) << text.toStdString();
    EXPECT_TRUE(text.contains("For The Period Ended On"));
    EXPECT_TRUE(text.contains("Northern Traders"));
    EXPECT_TRUE(text.contains("1,580.00"));
    EXPECT_TRUE(text.contains("Printed By:"));
}

TEST_F(SettlementWindowsTest, TheReceiptsWindowTotalsTheVouchersAndGuardsTheirWindows) {
    ASSERT_TRUE(open("ReceiptReport"));
    EXPECT_EQ(gridColumn(win->grid(), 1), (QStringList{"BR 1", "CR 1", "BR 2"}));
    EXPECT_EQ(box("TRec"), "648.00");
    EXPECT_EQ(box("TWH"), "12.00");
    EXPECT_EQ(box("TDis"), "10.00");
    const QString text = printed();
    EXPECT_TRUE(text.contains("Receipts Report")) << text.toStdString();
    EXPECT_TRUE(text.contains("Total Rs."));
    EXPECT_TRUE(text.contains("648.00"));
    // Reads the document of the printed() call just above.
    expectCentred("Tran. No.", "BR 1");

    // The operator changes after the window has opened, so the refusal is tested on the drill-down
    // and not on opening the report.
    addOperator(2, "Clerk");
    login(2);
    withhold(104, 2);
    platform::ScriptedMessages boxes;
    win->setCurrentLine(0);
    EXPECT_EQ(win->LTranNo->text(), QString::number(recA));
    EXPECT_EQ(win->drillDown(), documents::DrillDownOutcome::Refused);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
}

TEST_F(SettlementWindowsTest, TheInvoiceWiseWindowShowsTheRowsOfTheInvoiceOnTheCurrentLine) {
    auto* w = open<reports::InvoiceSettlementWindow>("SaleActivityReportInvoice");
    ASSERT_TRUE(w);
    EXPECT_EQ(gridColumn(w->grid(), 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(gridColumn(w->grid(), 11), (QStringList{"350.00", "400.00", "80.00"}));
    EXPECT_EQ(box("BalTxt"), "830.00");
    // The window opens on its first line, so the detail already belongs to invoice 1: the invoice,
    // two receipts and the return.
    EXPECT_EQ(gridColumn(w->DetailGrid2, 0).size(), 4);
    EXPECT_EQ(box("InvTxt2"), "1000.00");
    EXPECT_EQ(box("RecTxt2"), "488.00");
    EXPECT_EQ(box("RetTxt2"), "150.00");
    EXPECT_EQ(w->LTranType->text(), "31");  // the drill-down follows the detail grid
    w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
    // Moving to invoice 2 reloads the detail: the invoice with its 500 and the cash receipt, which
    // has nothing in the invoice column. The unposted receipt is absent here too.
    EXPECT_EQ(gridColumn(w->DetailGrid2, 3), (QStringList{"500.00", "0.00"}));
    EXPECT_EQ(box("DisTxt2"), "10.00");
    w->setDetailLine(1);
    EXPECT_EQ(w->LTranNo->text(), QString::number(recB));
    EXPECT_EQ(w->LTranType->text(), "39");

    // The customer filter narrows the invoices; the print shows them.
    auto* party = w->control<QCheckBox>("SelectionOpt_0");
    QTest::mouseClick(party, Qt::LeftButton, {}, QPoint(5, party->height() / 2));
    QLineEdit* code = w->control<QLineEdit>("ACodeTxt");
    code->setFocus();
    // Typing the code is enough to fill in the account name; no Enter is sent.
    QTest::keyClicks(code, QString::number(kOtherCustomer));
    EXPECT_EQ(w->control<QLineEdit>("Acc")->text(), "Southern Stores");
    const QString text = printed();
    // View was not pressed, so printing itself applied the new filter and refreshed the grid along
    // with it.
    EXPECT_EQ(gridColumn(w->grid(), 0), QStringList{"3"});
    EXPECT_TRUE(text.contains("Sale Activity Report - Invoice Wise")) << text.toStdString();
    EXPECT_TRUE(text.contains("Southern Stores"));
    EXPECT_FALSE(text.contains("Northern Traders"));
    expectCentred("Inv. No.", "3");
}

TEST_F(SettlementWindowsTest, TheVendorWindowsListBillsAndPayments) {
    auto* w = open<reports::InvoiceSettlementWindow>("PurchaseActivityReportInvoice");
    ASSERT_TRUE(w);
    EXPECT_EQ(gridColumn(w->grid(), 0), (QStringList{"10", "9"}));
    printed();
    expectCentred("Inv. No.", "10");  // the vendor's number
    w->grid()->setCurrentIndex(w->grid()->model()->index(1, 0));
    // The two ones belong to different documents: the bill of type 21 and the payment of type 28
    // each have number 1 in their own series.
    EXPECT_EQ(gridColumn(w->DetailGrid2, 1), (QStringList{"1", "1"}));
    EXPECT_EQ(box("RecTxt2"), "150.00");
    // Ends the use of w as well, since it points to the same window. The tests below go through
    // win, which open() sets again.
    delete win.data();
    ASSERT_TRUE(open("PurchaseActivityReportParty"));
    EXPECT_EQ(gridColumn(win->grid(), 1), (QStringList{"", "Asad"}));
    // The two lines of the one vendor, 100 without an employee and 400 under Asad.
    EXPECT_EQ(box("BalTxt"), "500.00");
    delete win.data();
    ASSERT_TRUE(open("PaymentReport"));
    EXPECT_EQ(gridColumn(win->grid(), 5), QStringList{"150.00"});
}

// A sales tax invoice carrying the serial of the customer's non-tax invoice
// 2, and a bill converted without the vendor's number: the invoice-wise
// windows and their prints name them apart.
TEST_F(SettlementWindowsTest, NumbersTellTheKindsAndTheConvertedBillsApart) {
    // Same number and same customer as invoice 2, but type 31. Being dated day 10 it is listed
    // after invoice 3, which is why the expected numbers end in a plain "2".
    const qint64 tax2 = header(31, 2, 10, kCustomer, asad);
    item(AgingTable::AgingDr, tax2, documents::invoiceItem(31, 2, inYear(10), kCustomer, Decimal(70), Decimal(10), {}));
    const qint64 converted = header(22, 3, 7, kVendor, 0);
    // No vendor's number is passed, so the window has to fall back on the bill's own number 3. No
    // ledger lines are written for these two documents, as the test reads only the settlement
    // windows.
    item(AgingTable::AgingCr, converted, documents::invoiceItem(22, 3, inYear(7), kVendor, Decimal(90), {}, {}));
    struct Case {
        const char* window;
        QStringList numbers;
        const char* printed;
        int detailRows;  // of the line printed so
    };
    const Case cases[] = {
        {"SaleActivityReportInvoice", {"1", "2 (Non Tax)", "3", "2"}, "2 (Non Tax)", 2},
        {"PurchaseActivityReportInvoice", {"10", "9", "Bill No. 3"}, "Bill No. 3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        auto* w = open<reports::InvoiceSettlementWindow>(c.window);
        ASSERT_TRUE(w);
        EXPECT_EQ(gridColumn(w->grid(), 0), c.numbers);
        gridchecks::expectColumnsShowHeadingsAndValues(w->grid());
        // The detail follows the line's own invoice.
        w->grid()->setCurrentIndex(w->grid()->model()->index(int(c.numbers.indexOf(c.printed)), 0));
        // The non-tax invoice 2 has itself and the cash receipt. A detail matched on the number
        // alone would also bring in the tax invoice and give three rows. The converted bill is
        // unpaid and has just its own row.
        EXPECT_EQ(gridColumn(w->DetailGrid2, 0).size(), c.detailRows);
        printed();
        expectCentred("Inv. No.", c.printed);
        // Frees the window before the next round, where open() would overwrite win.
        delete win.data();
    }
}

// A settlement window's grids show whole headings, dates and amounts, and each total stands
// under its column, also once the window is too narrow for the columns and the grid scrolls.
struct StripCase {
    // The window is named as it is registered; the grid and the boxes are named as controls inside
    // it. Columns count from 0.
    const char* window;
    const char* grid;
    QVector<std::pair<const char*, int>> boxes;  // a total and its column
};

// Takes the book and the window helpers from the base and adds the parameter, so each case starts
// with a fresh book and its own window.
class SettlementStrips : public SettlementWindowsTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(SettlementStrips, EveryColumnShowsItsHeadingAndValuesWithEachTotalUnderIt) {
    ASSERT_TRUE(open(GetParam().window));
    auto* grid = win->control<QTableView>(QString::fromLatin1(GetParam().grid));
    ASSERT_TRUE(grid);
    // Without rows the checks on values would pass with nothing to look at.
    ASSERT_GT(grid->model()->rowCount(), 0);
    QVector<gridchecks::BoxUnder> boxes;
    // The boxes are looked up once the window is open and are reused for all three states, so each
    // check measures the same controls after they have moved.
    for (const auto& [name, column] : GetParam().boxes)
        boxes.append({win->control<QLineEdit>(QString::fromLatin1(name)), column});
    {
        SCOPED_TRACE("opened");
        gridchecks::expectColumnsShowHeadingsAndValues(grid);
        gridchecks::expectBoxesUnderColumns(grid, boxes);
    }
    // 600 pixels are meant to be too few for the columns. The events have to be processed before
    // measuring, so that the new layout is in place.
    win->resize(600, win->height());
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE("narrowed");
        gridchecks::expectColumnsShowHeadingsAndValues(grid);
        gridchecks::expectBoxesUnderColumns(grid, boxes);
    }
    SCOPED_TRACE("scrolled to the end");
    // Scrolls first and then measures the boxes again: they have to follow the columns sideways
    // and not keep their opening places.
    gridchecks::expectScrollsToItsLastColumn(grid);
    gridchecks::expectBoxesUnderColumns(grid, boxes);
}

// The invoice window comes twice, once for each grid, so the test name joins window and grid to
// stay unique, as the framework requires. In the customer window the totals start at column 2 and
// not 3, and one box is called STxt where the invoice window has STTxt. The names have to match
// the controls exactly.
INSTANTIATE_TEST_SUITE_P(
    Windows, SettlementStrips,
    ::testing::Values(
        StripCase{"SaleActivityReportInvoice", "DetailGrid",
                  {{"InvTxt", 3}, {"RecTxt", 4}, {"RetTxt", 5}, {"WHTxt", 6}, {"FloodTxt", 7}, {"STTxt", 8},
                   {"AdvTxt", 9}, {"DisTxt", 10}, {"BalTxt", 11}}},
        StripCase{"SaleActivityReportInvoice", "DetailGrid2",
                  {{"InvTxt2", 3}, {"RecTxt2", 4}, {"RetTxt2", 5}, {"WHTxt2", 6}, {"FloodTxt2", 7}, {"STTxt2", 8},
                   {"AdvTxt2", 9}, {"DisTxt2", 10}}},
        StripCase{"SaleActivityReportParty", "DetailGrid",
                  {{"InvTxt", 2}, {"RecTxt", 3}, {"RetTxt", 4}, {"WHTxt", 5}, {"FloodTxt", 6}, {"STxt", 7},
                   {"AdvTxt", 8}, {"DisTxt", 9}, {"CrTxt", 10}, {"BalTxt", 11}}},
        StripCase{"ReceiptReport", "DetailGrid",
                  {{"TRec", 5}, {"TWH", 6}, {"TFT", 7}, {"TGST", 8}, {"TAdv", 9}, {"TDis", 10}}}),
    [](const auto& i) { return testnames::join(i.param.window, i.param.grid); });

}  // namespace
