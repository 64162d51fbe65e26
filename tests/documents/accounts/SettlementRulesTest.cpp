/*
 * Checks the settlement arithmetic shared by receipt and payment vouchers: tax rounding, edits to
 * one invoice row, totals with an advance, key filtering and the resulting ledger lines. The
 * parameterised suites hold their cases as text and turn them into Decimal or QString only inside
 * the test body. Row and ledger tests start from the same invoice of 1000 and type a 6 percent
 * rate through acceptSettlementValue, so an amount of 60 and a payment of 940 are the baseline
 * behind many expected values.
 */
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementRules.h"

#include <gtest/gtest.h>

using db::Decimal;
using documents::SettlementColumn;
using documents::SettlementRow;

namespace {

Decimal d(const char* text) { return Decimal::fromString(QString::fromUtf8(text)); }

// Numbers are kept as text so that a value such as 205.02 reaches Decimal without passing through
// a binary floating point type.
struct TaxCase {
    const char* name;
    const char* base;
    const char* rate;
    const char* tax;
};

// Runs once per TaxCase; the parameter is the whole case, so a new rounding rule needs only a new
// entry in the list below.
class SettlementTax : public ::testing::TestWithParam<TaxCase> {};

TEST_P(SettlementTax, IsExactAndRoundsHalvesToEven) {
    const TaxCase& c = GetParam();
    EXPECT_EQ(documents::settlementTax(d(c.base), d(c.rate)), d(c.tax));
}

// Halves are the telling cases: 205 at 50 is 102.5 and goes to 102, 207 at 50 is 103.5 and goes to
// 104, and 75 at 14 is 10.5 and goes to 10. With 205.02 the result is 102.51, which is past the
// half and so becomes 103. The name field becomes part of the test name and must stay unique in
// the list.
INSTANTIATE_TEST_SUITE_P(Cases, SettlementTax,
                         ::testing::Values(TaxCase{"Six_percent_of_1000", "1000", "6", "60"},
                                           TaxCase{"Half_goes_down_to_even", "205", "50", "102"},
                                           TaxCase{"Half_goes_up_to_even", "207", "50", "104"},
                                           TaxCase{"Fourteen_percent_of_75", "75", "14", "10"},
                                           TaxCase{"Just_above_a_half", "205.02", "50", "103"},
                                           TaxCase{"Sales_tax_base_170_at_20", "170", "20", "34"},
                                           TaxCase{"Hundred_percent", "99999999", "100", "99999999"},
                                           TaxCase{"Zero_rate", "1000", "0", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row filled with invoice 7 of 1000.00, its sales tax base 170.
SettlementRow invoiceRow() {
    // Balance and sales tax base differ on purpose in size: withholding tax is taken from 1000 and
    // sales tax from 170, so a mix-up of the two bases changes the expected amounts.
    SettlementRow r;
    documents::OpenInvoice o;
    o.docNo = 7;
    o.tranDate = QDate(2030, 8, 1);
    o.partyCode = 12001002;
    o.trAmountsExTax = 170;
    o.balAmt = 1000;
    documents::fillWithInvoice(r, documents::AgingTable::AgingDr, o);
    return r;
}

// One edit typed into a row that already carries the 6 percent rate. The three amounts are what
// the row shows afterwards, so for a refused value they repeat the state before the edit: 60, 0
// and 940.
struct EditCase {
    const char* name;
    SettlementColumn column;
    const char* typed;
    bool accepted;
    const char* whTax;    // after the edit; "" for empty
    const char* sTax;
    const char* payment;
};

class SettlementEdit : public ::testing::TestWithParam<EditCase> {};

// An empty amount becomes an empty string while a zero shows as "0", which keeps the two apart in
// the comparisons.
QString shown(const documents::Amount& a) { return a ? a->toString() : QString(); }

TEST_P(SettlementEdit, ChecksTheValueAndRecomputesTheRow) {
    const EditCase& c = GetParam();
    SettlementRow r = invoiceRow();
    ASSERT_TRUE(documents::acceptSettlementValue(r, SettlementColumn::WHTaxRt, "6"));
    // The copy is taken after the rate is typed, so a refused edit is compared with the 6 percent
    // row and not with the freshly filled one.
    const SettlementRow before = r;
    EXPECT_EQ(documents::acceptSettlementValue(r, c.column, QString::fromUtf8(c.typed)), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(shown(r.whTaxRt), shown(before.whTaxRt));
        EXPECT_EQ(shown(r.payment), shown(before.payment));
    }
    EXPECT_EQ(shown(r.whTax), QString::fromUtf8(c.whTax));
    EXPECT_EQ(shown(r.sTax), QString::fromUtf8(c.sTax));
    EXPECT_EQ(shown(r.payment), QString::fromUtf8(c.payment));
}

// Payment is the total less both taxes and the discount: a sales tax rate of 20 gives 34 on 170,
// and 1000 - 60 - 34 leaves 906. Changing the total reruns the tax, so 205 gives 12.3, rounded to
// 12, and a payment of 193; at 99999999 the tax rounds to 6000000. A typed tax amount is not
// rounded to a whole number, and a discount leaves the tax at 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettlementEdit,
    ::testing::Values(
        EditCase{"Rate_100_accepted", SettlementColumn::WHTaxRt, "100", true, "1000", "0", "0"},
        EditCase{"Rate_above_100_refused", SettlementColumn::WHTaxRt, "100.01", false, "60", "0", "940"},
        EditCase{"Rate_150_refused", SettlementColumn::WHTaxRt, "150", false, "60", "0", "940"},
        EditCase{"Negative_rate_refused", SettlementColumn::WHTaxRt, "-5", false, "60", "0", "940"},
        EditCase{"Rate_emptied_keeps_its_amount", SettlementColumn::WHTaxRt, "", true, "60", "0", "940"},
        EditCase{"Rate_not_a_number_refused", SettlementColumn::WHTaxRt, "abc", false, "60", "0", "940"},
        EditCase{"Exponent_is_no_number", SettlementColumn::Discount, "1e1", false, "60", "0", "940"},
        EditCase{"Sales_tax_rate_on_the_base", SettlementColumn::STRt, "20", true, "60", "34", "906"},
        EditCase{"Typed_tax_amount_keeps_decimals", SettlementColumn::WHTax, "55.5", true, "55.5", "0", "944.5"},
        EditCase{"Amount_at_the_limit_accepted", SettlementColumn::TotPayment, "99999999", true, "6000000", "0",
                 "93999999"},
        EditCase{"Amount_above_the_limit_refused", SettlementColumn::TotPayment, "99999999.01", false, "60", "0",
                 "940"},
        EditCase{"Negative_amount_refused", SettlementColumn::Discount, "-50", false, "60", "0", "940"},
        EditCase{"Amount_cannot_be_emptied", SettlementColumn::AdvAdj, "", false, "60", "0", "940"},
        EditCase{"Total_recomputes_the_tax", SettlementColumn::TotPayment, "205", true, "12", "0", "193"},
        EditCase{"Discount_lowers_the_amount", SettlementColumn::Discount, "40", true, "60", "0", "900"},
        EditCase{"Third_decimal_refused_not_rounded", SettlementColumn::TotPayment, "24256.755", false, "60", "0",
                 "940"},
        EditCase{"Trailing_zeros_add_no_decimal", SettlementColumn::Discount, "40.500", true, "60", "0", "899.5"},
        EditCase{"Fifth_rate_decimal_refused", SettlementColumn::WHTaxRt, "6.12345", false, "60", "0", "940"},
        EditCase{"Computed_amount_is_not_typed", SettlementColumn::Payment, "5", false, "60", "0", "940"}),
    [](const auto& info) { return std::string(info.param.name); });

// The advance of 500 joins the payment of 940 to make 1440 in money, and the withheld 60 brings
// the party's credit to 1500. The other 49 rows stay empty and must add nothing to the sums or to
// the invoice list, whose entries each end with a comma and a space.
TEST(SettlementTotals, CountTheAdvanceInTheMoneyAndInThePartysCredit) {
    QVector<SettlementRow> rows(50);
    rows[0] = invoiceRow();
    ASSERT_TRUE(documents::acceptSettlementValue(rows[0], SettlementColumn::WHTaxRt, "6"));
    const documents::SettlementTotals t = documents::settlementTotals(rows, 500);
    EXPECT_EQ(t.amt(), Decimal(1440));
    EXPECT_EQ(t.whTax, Decimal(60));
    EXPECT_EQ(t.toParty(), Decimal(1500));
    EXPECT_EQ(documents::settlementTotalText(-Decimal(25)), " (25.00)");
    EXPECT_EQ(documents::invoiceList(rows, documents::OpenItemNumbers()), "7, ");
    EXPECT_EQ(documents::settlementSummary(documents::bankReceiptConfig(), t), "Chq Rec Rs.1440.00, WHT Rs.60.00");
}

// The whole flag says that the entire text is selected, so the key replaces it instead of being
// added; that is why a point is taken over "12.5" there but refused otherwise.
struct KeyCase {
    const char* name;
    const char* text;
    bool whole;
    char key;  // '\b' for Backspace
    bool taken;
};

class AdvanceKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AdvanceKeys, TakeDigitsAndOnePointBelowTheLimit) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(documents::advanceKeyAccepted(QString::fromUtf8(c.text), c.whole, QChar(c.key), c.key == '\b'),
              c.taken);
}

// Adding 1 to "9999999" gives 99999991, which is still accepted; one more digit would make nine
// digits and is refused. Backspace is taken on that same text, since it can only shorten it.
INSTANTIATE_TEST_SUITE_P(Cases, AdvanceKeys,
                         ::testing::Values(KeyCase{"Digit", "12", false, '5', true},
                                           KeyCase{"First_point", "12", false, '.', true},
                                           KeyCase{"Second_point", "12.5", false, '.', false},
                                           KeyCase{"Point_over_a_selected_text", "12.5", true, '.', true},
                                           KeyCase{"Minus", "12", false, '-', false},
                                           KeyCase{"Letter", "12", false, 'a', false},
                                           KeyCase{"Digit_at_the_limit", "9999999", false, '1', true},
                                           KeyCase{"Digit_past_the_limit", "99999991", false, '1', false},
                                           KeyCase{"Backspace_past_the_limit", "99999991", false, '\b', true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettlementLedgerLines, APaymentIsTheMirrorOfAReceipt) {
    documents::SettlementVoucherConfig receipt = documents::cashReceiptConfig();
    // Only the direction differs between the two configurations, so each difference in the ledger
    // lines comes from it.
    documents::SettlementVoucherConfig payment = receipt;
    payment.direction = documents::SettlementDirection::Payment;
    documents::SettlementVoucherInput in;
    in.partyCode = 12001002;
    in.partyName = "Alpha Traders";
    in.moneyCode = 10001001;
    in.moneyName = "Cash in Hand";
    in.rows = QVector<SettlementRow>(50);
    in.rows[0] = invoiceRow();
    ASSERT_TRUE(documents::acceptSettlementValue(in.rows[0], SettlementColumn::WHTaxRt, "6"));
    ASSERT_TRUE(documents::acceptSettlementValue(in.rows[0], SettlementColumn::Discount, "20"));
    const documents::SettlementTotals t = documents::settlementTotals(in.rows, 0);
    const auto sides = [](const QVector<documents::LedgerLine>& lines) {
        QStringList out;
        // Writes a line as account, side and amount. It relies on each line having a debit or a
        // credit, because the credit is read whenever the debit is empty.
        for (const documents::LedgerLine& l : lines)
            out << QString("%1 %2 %3").arg(l.accCode).arg(l.debit ? "Dr" : "Cr").arg((l.debit ? *l.debit : *l.credit).toString());
        return out;
    };
    // The money is 1000 - 60 - 20 = 920, and 920 + 60 + 20 balances the party's 1000. Order counts
    // in this comparison: a receipt opens with the money account and a payment with the party, so
    // the first line is a debit in both. Sales tax is 0 here and gets no line.
    EXPECT_EQ(sides(documents::settlementLedgerLines(receipt, in, t, documents::OpenItemNumbers())),
              (QStringList{"10001001 Dr 920", "12001002 Cr 1000", "14001001 Dr 60", "60001002 Dr 20"}));
    EXPECT_EQ(sides(documents::settlementLedgerLines(payment, in, t, documents::OpenItemNumbers())),
              (QStringList{"12001002 Dr 1000", "10001001 Cr 920", "14001001 Cr 60", "60001002 Cr 20"}));
}

}  // namespace
