#include "platform/AmountInput.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::AmountSign;

namespace {

struct TypedAmount {
    const char* name;
    const char* typed;
    AmountSign sign;
    const char* expected;  // nullptr: refused
};

class AmountTyping : public ::testing::TestWithParam<TypedAmount> {};

TEST_P(AmountTyping, DigitsOnePointAndTheAllowedSignOnly) {
    const TypedAmount& c = GetParam();
    const std::optional<db::Decimal> v = platform::parseTypedAmount(QString::fromLatin1(c.typed), c.sign);
    if (c.expected) {
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->toString(2), QString::fromLatin1(c.expected));
    } else {
        EXPECT_FALSE(v.has_value()) << v->toString(4).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountTyping,
    ::testing::Values(TypedAmount{"Whole", "1000", AmountSign::Unsigned, "1000.00"},
                      TypedAmount{"Cents", "12.5", AmountSign::Unsigned, "12.50"},
                      TypedAmount{"LeadingPoint", ".75", AmountSign::Unsigned, "0.75"},
                      TypedAmount{"TrailingPoint", "12.", AmountSign::Unsigned, "12.00"},
                      TypedAmount{"MinusWhereAllowed", "-50", AmountSign::Signed, "-50.00"},
                      TypedAmount{"Exponent", "1e3", AmountSign::Unsigned, nullptr},
                      TypedAmount{"ExponentSigned", "1E3", AmountSign::Signed, nullptr},
                      TypedAmount{"MinusWhereNotAllowed", "-50", AmountSign::Unsigned, nullptr},
                      TypedAmount{"PlusSign", "+50", AmountSign::Signed, nullptr},
                      TypedAmount{"TwoPoints", "12.5.3", AmountSign::Unsigned, nullptr},
                      TypedAmount{"Grouping", "1,000", AmountSign::Unsigned, nullptr},
                      TypedAmount{"Brackets", "(50)", AmountSign::Signed, nullptr},
                      TypedAmount{"Letters", "12abc", AmountSign::Unsigned, nullptr},
                      TypedAmount{"InnerBlank", "1 000", AmountSign::Unsigned, nullptr},
                      TypedAmount{"Empty", "", AmountSign::Unsigned, nullptr}),
    [](const ::testing::TestParamInfo<TypedAmount>& info) { return std::string(info.param.name); });

TEST(AmountBoxTest, KeysThatWouldMakeAnythingElseAreDropped) {
    QLineEdit unsignedBox, signedBox;
    platform::makeAmountBox(&unsignedBox);
    platform::makeAmountBox(&signedBox, AmountSign::Signed);
    QTest::keyClicks(&unsignedBox, "-1e3.5.2x");
    QTest::keyClicks(&signedBox, "-1e3.5.2x");
    EXPECT_EQ(unsignedBox.text(), "13.52");
    EXPECT_EQ(signedBox.text(), "-13.52");
    EXPECT_EQ(unsignedBox.maxLength(), 14);
}

// What a save makes of a money box's text, read as the boxes show amounts.
struct MoneyText {
    const char* name;
    const char* text;
    AmountSign sign;
    const char* refusal;  // nullptr: taken
};

class MoneyBoxText : public ::testing::TestWithParam<MoneyText> {};

TEST_P(MoneyBoxText, NothingBelowZeroWhereNoMinusIsTakenAndNoThirdDecimal) {
    const MoneyText& c = GetParam();
    const std::optional<QString> why =
        platform::moneyRefusal({QStringLiteral("Box"), QString::fromLatin1(c.text), QStringLiteral("advance"), c.sign});
    EXPECT_EQ(why.value_or(QString()), QString::fromLatin1(c.refusal ? c.refusal : ""));
    EXPECT_EQ(platform::moneyTaken(QString::fromLatin1(c.text), c.sign), c.refusal == nullptr);
}

constexpr const char* kBelow = "The advance cannot be less than 0.00.";
constexpr const char* kDecimals = "The advance cannot have more than two decimals.";

INSTANTIATE_TEST_SUITE_P(
    Texts, MoneyBoxText,
    ::testing::Values(MoneyText{"TwoDecimals", "100.55", AmountSign::Unsigned, nullptr},
                      MoneyText{"TrailingZeros", "100.5500", AmountSign::Unsigned, nullptr},
                      MoneyText{"Whole", "100", AmountSign::Unsigned, nullptr},
                      MoneyText{"ThreeDecimals", "100.555", AmountSign::Unsigned, kDecimals},
                      MoneyText{"BeyondTheFourPlacesKept", "100.00001", AmountSign::Unsigned, kDecimals},
                      MoneyText{"GroupedThreeDecimals", "1,234.567", AmountSign::Unsigned, kDecimals},
                      MoneyText{"Minus", "-50", AmountSign::Unsigned, kBelow},
                      MoneyText{"Brackets", " (50.00)", AmountSign::Unsigned, kBelow},
                      MoneyText{"BelowZeroFirst", "-0.005", AmountSign::Unsigned, kBelow},
                      MoneyText{"MinusZero", "-0.00", AmountSign::Unsigned, nullptr},
                      MoneyText{"MinusWhereTaken", "(50.25)", AmountSign::Signed, nullptr},
                      MoneyText{"MinusWhereTakenThreeDecimals", "-50.255", AmountSign::Signed, kDecimals},
                      MoneyText{"NoNumber", "abc", AmountSign::Unsigned, nullptr},
                      MoneyText{"Empty", "", AmountSign::Unsigned, nullptr}),
    [](const ::testing::TestParamInfo<MoneyText>& info) { return std::string(info.param.name); });

TEST(MoneyBoxesTest, TheFirstRefusedBoxInTheirOrderIsNamed) {
    const QVector<platform::MoneyBox> boxes = {{"Received", "10.00", "amount received"},
                                               {"Discount", "-1", "additional discount"},
                                               {"Carriage", "1.005", "carriage", AmountSign::Signed}};
    const std::optional<platform::RefusedMoneyBox> r = platform::firstRefusedMoneyBox(boxes);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->name, "Discount");
    EXPECT_EQ(r->text, "The additional discount cannot be less than 0.00.");
    EXPECT_FALSE(platform::firstRefusedMoneyBox({boxes[0], {"Carriage", "-1.5", "carriage", AmountSign::Signed}}));
}

}  // namespace
