/*
 * Checks the arithmetic of a trade line and of the document totals on a LineBatch that the fixture
 * opens. The line helper fills the inputs of a row, RecalcLine or RecalcLineKeepTax writes the
 * amounts back into the same row, and the tests read them with at. RecalcTotals and ItemsNarration
 * work from those written amounts, so the lines are recalculated first. The last test needs no
 * batch and checks how money texts are written and read back.
 */
#include "documents/DocumentFixture.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/form/LineBatch.h"
#include "documents/trade/TradeLines.h"
#include "platform/AmountInput.h"

using namespace documents;

namespace {

db::Decimal dec(const char* s) { return db::Decimal::fromString(QString::fromLatin1(s)); }

class TradeLinesTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        batch = LineBatch::open(conn, itemLineTable(), 0, 5);
    }
    void TearDown() override {
        // The batch was opened on conn, so it is replaced by an empty one before the base fixture
        // is torn down.
        batch = LineBatch();
        DocumentFixture::TearDown();
    }
    // A line of quantity q at rate r with a sales tax rate, as a percentage or per unit.
    void line(int row, const char* q, const char* r, const char* taxRate, bool percent = true,
              const char* discRate = nullptr) {
        batch.setValue(row, "ItemCode", "P001");
        batch.setValue(row, "StockOut", dec(q).toVariant());
        batch.setValue(row, "Rate", dec(r).toVariant());
        batch.setValue(row, "Tax1RateType", percent ? 1 : 0);
        batch.setValue(row, "Tax1Rate", dec(taxRate).toVariant());
        // The second tax is zero percent and DiscAmt starts at zero, which leaves Tax1Amt as the
        // only amount between ItemValue and TotalInclTax.
        batch.setValue(row, "Tax2RateType", 1);
        batch.setValue(row, "Tax2Rate", 0);
        batch.setValue(row, "DiscAmt", 0);
        if (discRate) batch.setValue(row, "DiscRate", dec(discRate).toVariant());
    }
    db::Decimal at(int row, const char* field) { return db::Decimal::fromVariant(batch.value(row, field)); }
    LineBatch batch;
};

struct TaxCase {
    const char* name;
    const char* quantity;
    const char* rate;
    const char* taxRate;
    bool percent;
    const char* tax;  // whole units, halves to even on the exact value
};

class TaxRounding : public TradeLinesTest, public ::testing::WithParamInterface<TaxCase> {};

TEST_P(TaxRounding, TaxIsTheNearestWholeUnitHalvesToEven) {
    const TaxCase& c = GetParam();
    line(0, c.quantity, c.rate, c.taxRate, c.percent);
    RecalcLine(batch, 0, LineRules{});
    EXPECT_EQ(at(0, "Tax1Amt"), dec(c.tax));
    EXPECT_EQ(at(0, "TotalInclTax"), at(0, "ItemValue") + dec(c.tax));
}

// 10.5 going to 10 and 1.5 going to 2 together rule out rounding halves always up or always down.
// 42.5017 must give 43: rounding it to cents first would make 42.50 and then 42. A per-unit tax is
// quantity times tax rate, 5 x 0.5 = 2.5, and leaves the price of 10 out.
INSTANTIATE_TEST_SUITE_P(
    Lines, TaxRounding,
    ::testing::Values(TaxCase{"SeventyFiveAt14", "1", "75", "14", true, "10"},      // 10.5
                      TaxCase{"TwoFiftyAt17", "1", "250", "17", true, "42"},        // 42.5
                      TaxCase{"ThirtySevenFiftyAt17", "3", "12.5", "17", true, "6"},  // 6.375
                      TaxCase{"OneFiftyAt1", "1", "150", "1", true, "2"},           // 1.5
                      TaxCase{"JustAboveHalf", "1", "250.01", "17", true, "43"},    // 42.5017
                      TaxCase{"PerUnitFiveAtHalf", "5", "10", "0.5", false, "2"},  // 2.5
                      TaxCase{"PerUnitSevenAtHalf", "7", "10", "0.5", false, "4"},  // 3.5
                      TaxCase{"NoTax", "4", "9.99", "0", true, "0"}),
    [](const ::testing::TestParamInfo<TaxCase>& i) { return std::string(i.param.name); });

TEST_F(TradeLinesTest, RateDiscountIsWholeUnitsOnlyInRecalcLineAndTypedTaxStaysInKeepTax) {
    line(0, "1", "125", "17", true, "10");
    // With the flag on, 10% of 125 is 12.5, which goes to the even 12; the value is then 113 and
    // its tax 113 x 0.17 = 19.21.
    RecalcLine(batch, 0, LineRules{QStringLiteral("StockOut"), true});
    EXPECT_EQ(at(0, "DiscAmt"), dec("12"));  // 12.5
    EXPECT_EQ(at(0, "ItemValue"), dec("113"));
    EXPECT_EQ(at(0, "Tax1Amt"), dec("19"));  // 19.21
    batch.setValue(0, "Tax1Amt", 5);
    // This call works the discount out afresh as 12.5 in spite of the flag, and adds the typed tax
    // of 5 to 112.5.
    RecalcLineKeepTax(batch, 0, LineRules{QStringLiteral("StockOut"), true});
    EXPECT_EQ(at(0, "DiscAmt"), dec("12.5"));
    EXPECT_EQ(at(0, "Tax1Amt"), dec("5"));
    EXPECT_EQ(at(0, "TotalInclTax"), dec("117.5"));
    // Without whole-unit discounts (purchase bills) the rate discount keeps its cents.
    RecalcLine(batch, 0, LineRules{QStringLiteral("StockOut"), false});
    EXPECT_EQ(at(0, "DiscAmt"), dec("12.5"));
    EXPECT_EQ(at(0, "Tax1Amt"), dec("19"));  // 19.125
}

TEST_F(TradeLinesTest, TotalsNarrationAndTheWalkInRule) {
    // Row 0 gives 1255 and a tax of 213.35, kept as 213; row 2 gives 37.5 and 6.375, kept as 6.
    // Row 1 stays blank between them and must not show in the narration.
    line(0, "10", "125.5", "17");
    line(2, "3", "12.5", "17");
    batch.setValue(2, "ItemName", "Elbow");
    batch.setValue(0, "ItemName", "Steel Pipe");
    batch.setValue(0, "Unit", "Pcs");
    batch.setValue(2, "Unit", "Pcs");
    RecalcLine(batch, 0, LineRules{});
    RecalcLine(batch, 2, LineRules{});
    AmountBoxes boxes;
    boxes.carriage = dec("-50");
    boxes.received = dec("100");
    TradeTotals t = RecalcTotals(batch, boxes);
    EXPECT_EQ(t.valueExclTax, dec("1292.5"));
    EXPECT_EQ(t.salesTax, dec("219"));
    EXPECT_EQ(t.valueInclTax, dec("1511.5"));
    // 1511.5 with the carriage of -50 gives 1461.5, and the 100 received leaves 1361.5.
    EXPECT_EQ(t.netTotal, dec("1461.5"));
    EXPECT_EQ(t.balance, dec("1361.5"));
    // The flag outranks the 100 still standing in boxes.received.
    boxes.receivedIsNetTotal = true;
    t = RecalcTotals(batch, boxes);
    EXPECT_EQ(t.received, dec("1461.5"));
    EXPECT_EQ(t.balance, db::Decimal());
    EXPECT_EQ(ItemsNarration(batch, "StockOut"),
              "(Steel Pipe - 10Pcs @Rs.125.5 =Rs.1255 +S.Tax Rs.213 =Rs.1468) "
              "(Elbow - 3Pcs @Rs.12.5 =Rs.37.5 +S.Tax Rs.6 =Rs.43.5) ");
    EXPECT_EQ(ItemsNarration(batch, "StockOut", false),
              "(Steel Pipe - 10Pcs @Rs.125.5 =Rs.1255) (Elbow - 3Pcs @Rs.12.5 =Rs.37.5) ");
}

// The totals boxes' texts read back, as every money box is read, as the amounts written.
TEST(TradeAmountBoxes, BracketsReadNegativeAndJunkIsNoNumber) {
    EXPECT_EQ(boxText(dec("-50")), " (50.00)");
    EXPECT_EQ(boxText(dec("1234.5")), "1234.50");
    // The reader has to accept the leading space and the brackets that boxText writes, or a
    // negative amount would not survive the way back.
    EXPECT_EQ(platform::moneyValue(boxText(dec("-50"))), dec("-50"));
    EXPECT_EQ(platform::moneyValue(boxText(dec("1234.5"))), dec("1234.5"));
    EXPECT_EQ(platform::moneyValue("1,234.50"), dec("1234.5"));
    EXPECT_EQ(platform::moneyValue("12a"), std::nullopt);
}

}  // namespace
