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

}  // namespace
