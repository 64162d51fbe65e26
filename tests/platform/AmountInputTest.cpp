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
constexpr const char* kComma = "The advance cannot hold a comma other than between groups of three digits.";
constexpr const char* kNoNumber = "The advance must be a numeric figure.";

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
                      MoneyText{"Grouped", "1,000.00", AmountSign::Unsigned, nullptr},
                      MoneyText{"GroupedMillions", "12,345,678.50", AmountSign::Unsigned, nullptr},
                      MoneyText{"GroupedInBrackets", "(1,000.00)", AmountSign::Unsigned, kBelow},
                      MoneyText{"CommaBeforeOneDigit", "1,5", AmountSign::Unsigned, kComma},
                      MoneyText{"CommaBeforeOneDigitSigned", "100,5", AmountSign::Signed, kComma},
                      MoneyText{"CommaBeforeFourDigits", "1,0000", AmountSign::Unsigned, kComma},
                      MoneyText{"CommaAfterThePoint", "1.000,00", AmountSign::Unsigned, kComma},
                      MoneyText{"CommaBelowZero", "-1,5", AmountSign::Unsigned, kComma},
                      MoneyText{"MinusInside", "78-5", AmountSign::Signed, kNoNumber},
                      MoneyText{"NoNumber", "abc", AmountSign::Unsigned, kNoNumber},
                      MoneyText{"Exponent", "1e3", AmountSign::Unsigned, kNoNumber},
                      MoneyText{"Empty", "", AmountSign::Unsigned, nullptr},
                      MoneyText{"LonePoint", ".", AmountSign::Unsigned, nullptr},
                      MoneyText{"LoneMinus", "-", AmountSign::Unsigned, nullptr},
                      MoneyText{"LeadingPoint", ".5", AmountSign::Unsigned, nullptr}),
    [](const ::testing::TestParamInfo<MoneyText>& info) { return std::string(info.param.name); });

// The amount a money box holds, how it reads in a box that takes no minus (whether a refused
// text stays as given on leaving), and what it counts for in the totals: 0 unless the save takes it.
TEST(MoneyBoxTextTest, ReadAsTheBoxesShowAmountsAndAnAmountBegunIsZero) {
    using R = platform::MoneyReading;
    struct Case {
        const char* text;
        const char* value;  // nullptr: no amount
        R reading;
    };
    const Case cases[] = {{"", "0.00", R::Begun},
                          {".", "0.00", R::Begun},
                          {"-", "0.00", R::Begun},
                          {".5", "0.50", R::Amount},
                          {"500", "500.00", R::Amount},
                          {"1,000.00", "1000.00", R::Amount},
                          {"12,345,678.50", "12345678.50", R::Amount},
                          {"(500)", "-500.00", R::RefusedAsGiven},
                          {"-1,000", "-1000.00", R::RefusedAsGiven},
                          {"10.555", "10.56", R::RefusedAsGiven},
                          {"1,5", nullptr, R::RefusedAsGiven},
                          {"100,5", nullptr, R::RefusedAsGiven},
                          {"1.000,50", nullptr, R::RefusedAsGiven},
                          {"78-5", nullptr, R::NoAmount},
                          {"abc", nullptr, R::NoAmount},
                          {"1e3", nullptr, R::NoAmount},
                          {"1,000.", "1000.00", R::Amount}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<db::Decimal> v = platform::moneyValue(text);
        if (c.value) {
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(v->toString(2), QString::fromLatin1(c.value));
        } else {
            EXPECT_FALSE(v.has_value());
        }
        EXPECT_EQ(platform::moneyRefusedAsGiven(text, AmountSign::Unsigned), c.reading == R::RefusedAsGiven);
        EXPECT_EQ(platform::moneyReading(text, AmountSign::Unsigned), c.reading);
        EXPECT_EQ(platform::moneyCounted(text, AmountSign::Unsigned).toString(2),
                  c.reading == R::Amount ? QString::fromLatin1(c.value) : QStringLiteral("0.00"));
    }
    // Where the box takes a minus, an amount below zero is taken and counts.
    EXPECT_EQ(platform::moneyReading("(500)", AmountSign::Signed), R::Amount);
    EXPECT_EQ(platform::moneyCounted("(500)", AmountSign::Signed).toString(2), "-500.00");
}

// The program writes a money box anew only while nobody types in it and no refusal of it is up.
TEST(MoneyBoxesTest, TheBoxTypedInAndARefusedBoxAreNotRewritten) {
    QWidget window;
    auto* typedIn = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    typedIn->setFocus();
    ASSERT_TRUE(typedIn->hasFocus());
    EXPECT_FALSE(platform::moneyBoxRewritable(typedIn));
    EXPECT_TRUE(platform::moneyBoxRewritable(other));
    {
        // A message up takes the application's focus; the box stays its window's focus.
        QWidget message;
        message.show();
        message.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
        EXPECT_FALSE(typedIn->hasFocus());
        EXPECT_FALSE(platform::moneyBoxRewritable(typedIn));
        // The refusal of the other box holds it, wherever the focus goes; nested holds too.
        const platform::RefusedBoxHold hold(other);
        {
            const platform::RefusedBoxHold again(other);
            other->setFocus();
            typedIn->setFocus();
            EXPECT_FALSE(platform::moneyBoxRewritable(other));
        }
        EXPECT_FALSE(platform::moneyBoxRewritable(other));
    }
    EXPECT_TRUE(platform::moneyBoxRewritable(other));
    // A hold outlives nothing: a box gone under it is let go.
    auto* gone = new QLineEdit(&window);
    {
        const platform::RefusedBoxHold hold(gone);
        delete gone;
    }
    EXPECT_FALSE(platform::moneyBoxRewritable(nullptr));
}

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
