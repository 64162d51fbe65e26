/*
 * Checks two calculations behind the purchase bill without opening its window: the amounts of one
 * line and the balance of an account. The line cases fill a LineBatch row, run RecalcLine with
 * rules taken from PurchaseBills::config() and compare four derived amounts. The balance test
 * stores vouchers through the fixture and compares the text made from accountBalance.
 */
#include "documents/purchases/PurchaseFixture.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/form/LineBatch.h"
#include "documents/trade/TradeLines.h"
#include "documents/trade/TradePosting.h"
#include "documents/purchases/PurchaseBills.h"
#include "session/LoginState.h"

using db::Decimal;

namespace {

// Amounts are text read by Decimal::fromString, so no rounding of a binary double gets into the
// inputs or the expected values.
struct LineCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters that
    // are valid there.
    const char* name;
    const char* qty;
    const char* rate;
    const char* discRate;  // empty: none
    int taxType;           // 1 percent, 0 per unit
    const char* taxRate;
    const char* discount, *value, *tax, *incl;
};

class PurchaseLine : public PurchaseFixture, public ::testing::WithParamInterface<LineCase> {};

// The bill's own line rules: discounts to the cent, taxes in whole units.
TEST_P(PurchaseLine, ComputesDiscountToCentsAndTaxesToWholeUnits) {
    const LineCase& c = GetParam();
    documents::LineBatch lines = documents::LineBatch::open(conn, documents::itemLineTable(), 0, 1);
    lines.setValue(0, "ItemCode", "A010001");
    lines.setValue(0, "StockIn", Decimal::fromString(c.qty).toVariant());
    lines.setValue(0, "Rate", Decimal::fromString(c.rate).toVariant());
    // A case without a discount rate leaves DiscRate unset instead of writing a zero.
    if (*c.discRate) lines.setValue(0, "DiscRate", Decimal::fromString(c.discRate).toVariant());
    lines.setValue(0, "Tax1RateType", c.taxType);
    lines.setValue(0, "Tax1Rate", Decimal::fromString(c.taxRate).toVariant());
    // With the second tax at zero, TotalInclTax is the item value plus the first tax alone.
    lines.setValue(0, "Tax2RateType", 1);
    lines.setValue(0, "Tax2Rate", 0);
    const documents::TradeDocumentConfig cfg = purchases::PurchaseBills::config();
    documents::RecalcLine(lines, 0, documents::LineRules{cfg.quantityField, cfg.wholeUnitDiscount});
    auto at = [&](const char* column) { return Decimal::fromVariant(lines.value(0, column)); };
    EXPECT_EQ(at("DiscAmt"), Decimal::fromString(c.discount));
    EXPECT_EQ(at("ItemValue"), Decimal::fromString(c.value));
    EXPECT_EQ(at("Tax1Amt"), Decimal::fromString(c.tax));
    EXPECT_EQ(at("TotalInclTax"), Decimal::fromString(c.incl));
}

// Worked through: 10 percent of 12.34 is 1.234, rounded to 1.23, which leaves 11.11; 16 percent of
// 31.50 is 5.04, charged as 5. The per-unit pair settles the ties: 2.5 goes down to 2 and 3.5 up
// to 4, both to the even number.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseLine,
    ::testing::Values(LineCase{"DiscountRateToCents", "1", "12.34", "10", 1, "0", "1.23", "11.11", "0", "11.11"},
                      LineCase{"PercentTaxHalfToEven", "3", "10.50", "", 1, "16", "0", "31.50", "5", "36.50"},
                      LineCase{"PerUnitTaxHalfDown", "2.5", "1", "", 0, "1", "0", "2.50", "2", "4.50"},
                      LineCase{"PerUnitTaxHalfUp", "3.5", "1", "", 0, "1", "0", "3.50", "4", "7.50"}),
    [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

class PurchaseBalance : public PurchaseFixture {};

TEST_F(PurchaseBalance, CountsPostedUncancelledLinesOfTheYearAndCompany) {
    const int fy = session::loginState().FYID;
    auto shown = [&](qint64 code) { return documents::balanceText(documents::accountBalance(conn, code, fy, 1)); };
    EXPECT_EQ(shown(kBeta), "0.00");
    Voucher v;
    v.serial = 1;
    v.lines = {{kBeta, "400", {}}, {10001001, {}, "400"}};
    storeVoucher(v);
    v.serial = 2;
    v.lines = {{10001001, "1000", {}}, {kBeta, {}, "1000"}};
    storeVoucher(v);
    // Each voucher breaks one condition only: not posted, cancelled, or of company 2.
    for (auto [posted, cancelled, company] : {std::tuple{false, false, 1}, {true, true, 1}, {true, false, 2}}) {
        Voucher other;
        other.serial = 9;
        other.posted = posted;
        other.cancelled = cancelled;
        other.companyId = company;
        other.lines = {{kBeta, "77", {}}, {10001001, {}, "77"}};
        storeVoucher(other);
    }
    // 1000 credited less 400 debited; one of the 77 debits counted by mistake would show 523.00
    // Cr.
    EXPECT_EQ(shown(kBeta), "600.00 Cr");
}

}  // namespace
