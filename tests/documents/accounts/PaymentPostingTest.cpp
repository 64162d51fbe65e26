/*
 * Stores payments and reads back what they left in the header, the settlement rows, the ledger and
 * the open bills. The fixture adds bills A17 over 1000 and B22 over 800, and the tests save vendor
 * or petty payments against them, then edit, cancel, switch or delete some of them. An edit is a
 * second store() of the same document with tranNo set to the stored number. Settlement rows keep
 * their identity only if their serials are copied back from the SavedPayment. VendorLines stands
 * apart: it computes totals and ledger lines in memory, without a database.
 */
#include "documents/PaymentFixture.h"

#include "documents/accounts/PaymentWindows.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowVersion.h"
#include "session/LoginState.h"

#include <QSqlQuery>

using namespace documents;
using db::Decimal;

namespace {

class PaymentPostingTest : public PaymentFixture {
protected:
    // The base fixture must be set up first, as it provides the connection that the bills are
    // written through.
    void SetUp() override {
        PaymentFixture::SetUp();
        addBill(5, "A17", inYear(2), "1000");
        addBill(6, "B22", inYear(3), "800");
    }

    // The payment of two bills with withholding, a discount and an advance.
    PaymentDoc twoBills(int type) {
        // The figures the tests rely on: A17 settles 1000 with 50 withheld, so 950 is paid; B22
        // settles 500 with a discount of 20, so 480 is paid. With the advance of 100 the vendor is
        // debited 1600 and 1530 leaves the cash or bank account.
        PaymentDoc d = payment(type, 1);
        d.advance = Decimal(100);
        d.common.description = "March bills";
        d.bills = {settle("A17", "1000", "50"), settle("B22", "500", "0", "20")};
        if (type == kBankType) {
            d.chequeNo = "778812";
            d.chequeDate = "01-03-2031";
        }
        return d;
    }

    // Gives the values in the order of the columns asked for. If the document does not exist the
    // list is empty, so a comparison fails instead of reading from a missing row.
    QVariantList header(qint64 tranNo, const QStringList& columns) {
        QSqlQuery q = db::exec(conn, QString("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(columns.join(", ")),
                               {tranNo});
        QVariantList out;
        if (q.next())
            for (int i = 0; i < columns.size(); ++i) out << q.value(i);
        return out;
    }
};

// What differs between the cash and the bank window for the same payment: stored kind, cheque
// number, wording of the ledger texts and the credited account.
struct VariantCase {
    int type;
    const char* name;
    const char* kind;
    const char* chequeNo;
    const char* vendorLine;
    const char* summary;
    qint64 account;
};

class PaymentOfTwoBills : public PaymentPostingTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(PaymentOfTwoBills, StoresHeaderSettlementRowsAndLedgerLinesInOrder) {
    const VariantCase& c = GetParam();
    PaymentDoc d = twoBills(c.type);
    const SavedPayment saved = store(d);

    // 1600 is the whole value (1000 + 500 + 100) and 1530 the money paid (950 + 480 + 100).
    // Balance holds the advance, Carriage the withholding. The amount in words follows the 1600,
    // not the money paid.
    EXPECT_EQ(header(saved.tranNo, {"TranType", "Nature", "PartyCode", "PartyCode2", "Text1", "Text3", "D1", "Text8",
                                    "TrAmount", "Received", "Balance", "Carriage", "Discount", "Tax1", "Tax2",
                                    "AdditionalTax", "WordsAmt", "Posted"}),
              (QVariantList{c.type, "Vendor Payment", kVendor, c.account, "Bilal Traders", c.kind, c.chequeNo,
                            "A17, B22, ", 1600.0, 1530.0, 100.0, 50.0, 20.0, 0.0, 0.0, 0.0,
                            "one thousand, six hundred and 00/100 only.", 1}));

    QSqlQuery rows = db::exec(conn,
                              "SELECT Serial, TranType, DocNo, VendorInvNo, DocNo2, TranDate2, PartyCode, TrAmount, "
                              "Payment, WHTax, Discount, TotPayment FROM AgingCr WHERE TranNo = ? ORDER BY Serial",
                              {saved.tranNo});
    QStringList stored;
    while (rows.next()) {
        QStringList r;
        // Starts at 1 because column 0, the row's serial, was selected only for the ordering.
        for (int i = 1; i < 12; ++i) r << rows.value(i).toString();
        stored << r.join('|');
    }
    const QString date = inYear(20).toString(Qt::ISODate);
    const QString type = QString::number(c.type);
    // DocNo is the serial of the bill (5 and 6), DocNo2 that of the payment (1). TrAmount stays 0
    // on a settlement row; the amounts stand in the columns after it.
    EXPECT_EQ(stored, (QStringList{type + "|5|A17|1|" + date + "|21001002|0|950|50|0|1000",
                                   type + "|6|B22|1|" + date + "|21001002|0|480|0|20|500"}));
    EXPECT_EQ(saved.billSerials.size(), 2);

    const QString bills = "A17, B22, ";
    const QString summary = QString(c.summary) + "1530.00, WHT Rs.50.00, Disc. Rs.20.00";
    const QString others = "Bilal Traders - Invoices " + bills + summary;
    // The vendor is debited first, then come the credits: 1530 + 50 + 20 = 1600. The vendor's line
    // leaves out the name, the other lines begin with it.
    EXPECT_EQ(ledger(saved.tranNo),
              (QStringList{"21001002|D 1600.00|" + QString(c.vendorLine) + bills + summary,
                           QString::number(c.account) + "|C 1530.00|" + others, "22001001|C 50.00|" + others,
                           "40001003|C 20.00|" + others}));
    EXPECT_EQ(value("SELECT AccName FROM SubTransactions WHERE TranNo = ? AND AccCode = 22001001", {saved.tranNo}),
              "Income Tax Deducted of Other Parties");

    // The first bill is settled in full, the second keeps what was not paid.
    EXPECT_EQ(openOn("A17"), "0.00");
    // 800 less the 500 settled. The discount counts as settled, though only 480 was paid.
    EXPECT_EQ(openOn("B22"), "300.00");
    EXPECT_EQ(balanceOf(kVendor), Decimal::fromString("-200"));  // 1800 owed, 1600 debited
    EXPECT_EQ(balanceOf(c.account), Decimal::fromString("-1530"));
}

INSTANTIATE_TEST_SUITE_P(CashAndBank, PaymentOfTwoBills,
                         ::testing::Values(VariantCase{kCashType, "Cash", "Cash", "", "Cash Paid - Invoices ",
                                                       "Cash Paid Rs.", PaymentFixture::kCash},
                                           VariantCase{kBankType, "Bank", "Cheque", "778812", "Cheque Paid - Invoices ",
                                                       "Chq Paid Rs.", PaymentFixture::kBank}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stores the same payment twice, first unposted, then posted but cancelled. Neither state settles
// the bills, but they differ in the ledger: the unposted one moves the cash balance, the cancelled
// one does not.
TEST_F(PaymentPostingTest, AnUnpostedOrCancelledPaymentLeavesTheBillsOpen) {
    PaymentDoc d = twoBills(kCashType);
    d.common.posted = false;
    const SavedPayment saved = store(d);
    EXPECT_EQ(openOn("A17"), "1000.00");
    EXPECT_EQ(openOn("B22"), "800.00");
    // Its lines count in the cash balance all the same, as unposted documents do.
    EXPECT_EQ(balanceOf(kCash), Decimal::fromString("-1530"));

    d.tranNo = saved.tranNo;
    d.common.posted = true;
    d.common.cancelled = true;
    // Handing back the stored serials ties the bills to their existing rows; the count below is
    // still 2 after the second save.
    for (int i = 0; i < d.bills.size(); ++i) d.bills[i].serial = saved.billSerials[i];
    store(d);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {saved.tranNo}), 2);
    EXPECT_EQ(openOn("A17"), "1000.00");
    EXPECT_EQ(balanceOf(kCash), Decimal());
}

TEST_F(PaymentPostingTest, EditingKeepsSettlementRowsAndTheAddingUser) {
    PaymentDoc d = twoBills(kCashType);
    const SavedPayment first = store(d);

    // A second user is needed to tell UserAdded from UserEdited: the edit has to leave user 1 and
    // the first time in place.
    addOperator(3, "Clerk");
    d.tranNo = first.tranNo;
    d.common.userId = 3;
    d.common.now = QDateTime(inYear(25), QTime(16, 5));
    d.bills[0].serial = first.billSerials[0];
    // The payment is set by hand to match: 600 less the 50 still withheld is 550.
    d.bills[0].totPayment = Decimal(600);
    d.bills[0].payment = Decimal(550);
    d.bills.removeAt(1);  // the row of B22 was cleared
    const SavedPayment second = store(d);

    EXPECT_EQ(second.tranNo, first.tranNo);
    EXPECT_EQ(second.billSerials, QVector<qint64>{first.billSerials[0]});
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {first.tranNo}), 1);
    // Text8 has lost B22, and 700 is the 600 now settled plus the unchanged advance of 100.
    EXPECT_EQ(header(first.tranNo, {"UserAdded", "TimeAdded", "UserEdited", "TimeEdited", "Text8", "TrAmount"}),
              (QVariantList{1, inYear(20).toString(Qt::ISODate) + " 09:30:00", 3,
                            inYear(25).toString(Qt::ISODate) + " 16:05:00", "A17, ", 700.0}));
    EXPECT_EQ(ledger(first.tranNo).size(), 3);  // vendor, cash, withholding
    // The balance follows the new amount, 1000 - 600, and not the sum of both saves. B22 is wholly
    // open again since its row is gone.
    EXPECT_EQ(openOn("A17"), "400.00");
    EXPECT_EQ(openOn("B22"), "800.00");

    // Deleting the payment gives the bills their balances back.
    deleteDocument(conn, first.tranNo, db::rowVersion(conn, "Transactions", "TranNo", first.tranNo));
    EXPECT_EQ(openOn("A17"), "1000.00");
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {first.tranNo}), 0);
}

TEST_F(PaymentPostingTest, AdvanceAloneWritesTwoLinesAndNoSettlementRow) {
    PaymentDoc d = payment(kCashType, 3);
    d.advance = Decimal(250);
    const SavedPayment saved = store(d);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {saved.tranNo}), 0);
    EXPECT_EQ(header(saved.tranNo, {"Text8", "Balance"}), (QVariantList{"", 250.0}));
    // With no bills the list of numbers is empty, so the summary follows "Invoices " directly.
    EXPECT_EQ(ledger(saved.tranNo),
              (QStringList{"21001002|D 250.00|Cash Paid - Invoices Cash Paid Rs.250.00",
                           "10001001|C 250.00|Bilal Traders - Invoices Cash Paid Rs.250.00"}));
}

// The lines that petty payments write.
struct PettyCase {
    int type;
    const char* name;
    // Only the credits differ by type; the debits are the same and are built in the test.
    QStringList credits;
};

class PettyPayment : public PaymentPostingTest, public ::testing::WithParamInterface<PettyCase> {};

// Petty lines are stored in the order entered, and the two rent lines are not merged. Cash gets a
// credit for each line with that line's text, the bank a single credit with the text of the
// document.
TEST_P(PettyPayment, DebitsThePettyLinesAndCreditsTheCashOrBank) {
    const PettyCase& c = GetParam();
    PaymentDoc d = payment(c.type, 4);
    d.petty = true;
    d.common.description = "Office costs";
    // Must live until store() has returned, because the document holds only a pointer to it.
    LineBatch petty = LineBatch::open(conn, LineTable{}, 0, kPettyRows);
    const QVector<std::tuple<qint64, const char*, const char*, const char*>> lines = {
        {kRent, "Office Rent", "June rent", "1200"}, {60001001, "Carriage & Freight Outwards", "", "75.5"},
        {kRent, "Office Rent", "Deposit", "300"}};
    for (int r = 0; r < lines.size(); ++r) {
        const auto& [code, name, desc, amount] = lines[r];
        petty.setValue(r, "AccCode", code);
        petty.setValue(r, "AccName", name);
        // Left unset when empty; the ledger line then takes the document's description, as "Office
        // costs" on the 75.50 shows.
        if (*desc) petty.setValue(r, "Desc", desc);
        petty.setValue(r, "Debit", Decimal::fromString(amount).toVariant());
    }
    d.pettyLines = &petty;
    const SavedPayment saved = store(d);

    QStringList expected = {"60001005|D 1200.00|June rent", "60001001|D 75.50|Office costs",
                            "60001005|D 300.00|Deposit"};
    expected << c.credits;
    EXPECT_EQ(ledger(saved.tranNo), expected);
    // 1200 + 75.5 + 300 = 1575.5. A petty payment has no party, and with nothing deducted both
    // amounts are equal.
    EXPECT_EQ(header(saved.tranNo, {"Nature", "PartyCode", "Text1", "TrAmount", "Received", "WordsAmt"}),
              (QVariantList{"Petty Payment", 0, "", 1575.5, 1575.5,
                            "one thousand, five hundred seventy-five and 50/100 only."}));
}

INSTANTIATE_TEST_SUITE_P(
    CashAndBank, PettyPayment,
    ::testing::Values(PettyCase{kCashType, "CashOneCreditPerLine",
                                {"10001001|C 1200.00|June rent", "10001001|C 75.50|Office costs",
                                 "10001001|C 300.00|Deposit"}},
                      PettyCase{kBankType, "BankOneCreditOfTheTotal", {"11001001|C 1575.50|Office costs"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaymentPostingTest, SwitchingModeReplacesWhatTheOtherModeStored) {
    PaymentDoc d = twoBills(kCashType);
    const SavedPayment saved = store(d);

    // The vendor payment becomes a petty one: its settlement rows and lines go.
    d.tranNo = saved.tranNo;
    // The bills and the advance stay in d. In petty mode the save has to ignore them, which the
    // zero Balance and the missing settlement rows below confirm.
    d.petty = true;
    LineBatch petty = LineBatch::open(conn, LineTable{}, 0, kPettyRows);
    petty.setValue(0, "AccCode", kRent);
    petty.setValue(0, "AccName", "Office Rent");
    petty.setValue(0, "Debit", 90.0);
    d.pettyLines = &petty;
    store(d);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {saved.tranNo}), 0);
    // The petty lines without a text of their own take over the description "March bills".
    EXPECT_EQ(ledger(saved.tranNo), (QStringList{"60001005|D 90.00|March bills", "10001001|C 90.00|March bills"}));
    EXPECT_EQ(header(saved.tranNo, {"PartyCode", "Text1", "Text8", "Discount", "Carriage", "Balance", "TrAmount"}),
              (QVariantList{0, "", "", 0.0, 0.0, 0.0, 90.0}));
    EXPECT_EQ(openOn("A17"), "1000.00");

    // And back: every line is computed again and the bills are settled anew.
    d.petty = false;
    // A new row without a serial, since the earlier settlement rows were removed by the petty
    // save.
    d.bills = {settle("A17", "1000")};
    const SavedPayment back = store(d);
    // Vendor and cash only: this bill has no deductions. The advance of 100 is still in d and is
    // part of both lines.
    EXPECT_EQ(ledger(saved.tranNo).size(), 2);
    EXPECT_EQ(back.billSerials.size(), 1);
    EXPECT_EQ(openOn("A17"), "0.00");
}

TEST_F(PaymentPostingTest, AFailedWriteLeavesNothingAndCanBeRetried) {
    PaymentDoc d = payment(kCashType, 7);
    d.petty = true;
    LineBatch petty = LineBatch::open(conn, LineTable{}, 0, kPettyRows);
    petty.setValue(0, "AccCode", kRent);
    petty.setValue(0, "AccName", "Office Rent");
    petty.setValue(0, "Debit", 40.0);
    d.pettyLines = &petty;
    // A trigger makes the credit line fail after the header and the petty line went in.
    db::exec(conn, "CREATE TEMP TRIGGER no_credit BEFORE INSERT ON SubTransactions WHEN NEW.Credit IS NOT NULL "
                   "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The header and the rent line were written before the failure, so the zero counts below show
    // that the whole save was rolled back.
    EXPECT_THROW(store(d), db::DbError);
    EXPECT_EQ(rows("Transactions", "TranType = 29"), 0);
    EXPECT_EQ(rows("SubTransactions", "AccCode = ?", {kRent}), 0);

    db::exec(conn, "DROP TRIGGER no_credit");
    // The same document and the same petty batch are used again, so the failed save must have left
    // both fit for another attempt.
    const SavedPayment saved = store(d);
    EXPECT_EQ(ledger(saved.tranNo), (QStringList{"60001005|D 40.00|", "10001001|C 40.00|"}));
}

// The open balance is checked when the payment is written, not only when the bills were read. The
// first payment leaves 1000 - 700 = 300, so the second 700 no longer fits.
TEST_F(PaymentPostingTest, TheWriterRefusesABillSettledElsewhereMeanwhile) {
    PaymentDoc first = payment(kCashType, 1);
    first.bills = {settle("A17", "700")};
    PaymentDoc second = payment(kCashType, 2);
    second.bills = {settle("A17", "700")};  // read while A17 was still wholly open
    store(first);
    try {
        store(second);
        // Without this the test would pass if the save went through, because the message is
        // compared only in the handler.
        ADD_FAILURE() << "the second payment was stored";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "Purchase Invoice No. A17 is settled beyond its open balance of 300.00.");
    }
    EXPECT_EQ(rows("Transactions", "TranType = 29"), 1);
    EXPECT_EQ(openOn("A17"), "300.00");

    // Nor may one payment take more than a bill's whole balance.
    PaymentDoc third = payment(kCashType, 3);
    // One hundredth above the open 800, with no other payment involved.
    third.bills = {settle("B22", "800.01")};
    EXPECT_THROW(store(third), db::DbError);
    EXPECT_EQ(openOn("B22"), "800.00");
}

// Amounts of one voucher and the ledger lines they must give. The seventh number of a row is its
// total and has to agree with the six before it, as the test does not recalculate it.
struct LinesCase {
    const char* name;
    const char* advance;
    // payment, wht, flood, st, advance adjusted, discount, total per row
    QVector<QVector<int>> rows;
    QStringList lines;  // account, side and amount
    const char* summary;
};

class VendorLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(VendorLines, FollowTheTotals) {
    const LinesCase& c = GetParam();
    SettlementVoucherInput in;
    in.partyCode = 21001002;
    in.partyName = "V";
    in.moneyCode = 10001001;
    in.moneyName = "Cash";
    for (const QVector<int>& r : c.rows) {
        SettlementRow b;
        // Gives each row a number of its own: X1, X2 and so on.
        b.number = "X" + QString::number(in.rows.size() + 1);
        b.payment = Decimal(r[0]);
        b.whTax = Decimal(r[1]);
        b.floodTax = Decimal(r[2]);
        b.sTax = Decimal(r[3]);
        b.advAdj = Decimal(r[4]);
        b.discount = Decimal(r[5]);
        b.totPayment = Decimal(r[6]);
        in.rows << b;
    }
    in.rows << SettlementRow();  // blank rows count for nothing
    const SettlementVoucherConfig config = cashPaymentConfig();
    const SettlementTotals t = settlementTotals(in.rows, Decimal::fromString(c.advance));
    QStringList got;
    Decimal debit, credit;
    for (const LedgerLine& l : settlementLedgerLines(config, in, t, OpenItemNumbers(AgingTable::AgingCr))) {
        // A ledger line carries its amount on one side; the debit is taken if it is set, otherwise
        // the credit.
        got << QString("%1 %2 %3").arg(l.accCode).arg(l.debit ? "D" : "C").arg((l.debit ? *l.debit : *l.credit).toString(2));
        (l.debit ? debit : credit) += l.debit ? *l.debit : *l.credit;
    }
    EXPECT_EQ(got, c.lines);
    // Holds for each case whatever its amounts: the lines of a voucher must balance.
    EXPECT_EQ(debit, credit);
    EXPECT_EQ(settlementSummary(config, t), QString(c.summary));
}

// In the first case 800 + 60 + 70 + 50 + 20 is 1000, and the flood tax of 5 makes 1005. The second
// debits and credits the vendor with 400 and still writes a cash line of 0.00. In the third the
// vendor gets 500 + 10 = 510 and cash 510 + 10 = 520; the discount of -10 becomes a debit of 10,
// which balances them, and the summary leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Cases, VendorLines,
    ::testing::Values(
        LinesCase{"EveryDeduction",
                  "0",
                  {{800, 60, 0, 70, 50, 20, 1000}, {0, 0, 5, 0, 0, 0, 5}},
                  {"21001002 D 1005.00", "10001001 C 800.00", "22001001 C 60.00", "22001004 C 5.00",
                   "22001002 C 70.00", "21001002 C 50.00", "40001003 C 20.00"},
                  "Cash Paid Rs.800.00, WHT Rs.60.00, FT Rs.5.00, ST Rs.70.00, Adv. Adj. Rs.50.00, Disc. Rs.20.00"},
        LinesCase{"AdvanceAdjustedOnlyPaysNoCash",
                  "0",
                  {{0, 0, 0, 0, 400, 0, 400}},
                  {"21001002 D 400.00", "10001001 C 0.00", "21001002 C 400.00"},
                  "Cash Paid Rs.0.00, Adv. Adj. Rs.400.00"},
        LinesCase{"NegativeDiscountIsDebited",
                  "10",
                  {{510, 0, 0, 0, 0, -10, 500}},
                  {"21001002 D 510.00", "10001001 C 520.00", "40001003 D 10.00"},
                  "Cash Paid Rs.520.00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Settlements have to find their bill without its serial. A17 and C5 share a date, so a wrong
// match could show up as a doubled line or a shifted balance.
TEST_F(PaymentPostingTest, EachBillIsListedOnceWithItsOwnBalanceWhateverSerialItsSettlementsCarry) {
    // A bill of another serial with the same date, and a settlement of A17
    // stored without the bill's serial.
    addBill(8, "C5", inYear(2), "300");
    PaymentDoc d = payment(kCashType, 1);
    d.bills = {settle("A17", "400")};
    const qint64 tranNo = store(d).tranNo;
    // Takes the bill's serial off the stored settlement; its bill number stays.
    db::exec(conn, "UPDATE AgingCr SET DocNo = 0 WHERE TranNo = ?", {tranNo});
    const auto& s = session::loginState();
    QStringList listed;
    for (const OpenInvoice& o : pendingInvoices(conn, AgingTable::AgingCr, kVendor, s.FYID, s.CompanyID))
        listed << o.vendorInvNo + " " + QString::number(o.docNo) + " " + o.balAmt.toString(2);
    // The 400 still counts against A17, 1000 - 400 = 600, and C5 is untouched. The bills come by
    // date, so C5 with serial 8 stands before B22 with serial 6.
    EXPECT_EQ(listed, (QStringList{"A17 5 600.00", "C5 8 300.00", "B22 6 800.00"}));
}

}  // namespace
