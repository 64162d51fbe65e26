/*
 * Tests db::Decimal, a fixed-point number stored as a signed 64-bit count of ten-thousandths, so
 * 12.5 is held as 125000. The path runs from rounding and text parsing through QVariant and double
 * conversion to arithmetic and sums done inside SQLite. Tables of cases feed parameterised tests,
 * and single tests cover limits and long totals. Expected values are often built with dec(), so
 * those checks lean on fromString(), which the parsing table ties to plain integers through raw().
 * The SQL tests share a fixture that gives each test its own empty in-memory database.
 */
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"

#include <QSqlDatabase>
#include <QUuid>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace db {
// gtest finds this by argument-dependent lookup, so it has to sit in Decimal's own namespace.
// Failure messages then show the value as decimal text.
inline void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString().toStdString(); }
}  // namespace db

namespace {

using db::Decimal;

// Text that does not parse fails the calling test, but the test runs on with whatever fromString()
// returned. Text with more than four decimals would be rounded here, before the code under test
// sees it, so finer exact results appear only in comments.
Decimal dec(const char* text) {
    bool ok = false;
    const Decimal d = Decimal::fromString(QString::fromLatin1(text), &ok);
    EXPECT_TRUE(ok) << text;
    return d;
}

// ---- rounding ---------------------------------------------------------------

struct RoundCase {
    const char* value;
    int places;
    const char* halfEven;
    const char* halfAway;
};

class DecimalRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounding, BothRules) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(dec(c.value).roundHalfEven(c.places), dec(c.halfEven));
    EXPECT_EQ(dec(c.value).roundHalfAwayFromZero(c.places), dec(c.halfAway));
}

// A tie is where the two rules part. 0.125 to 2 places is 12.5 hundredths: half-even picks 12,
// half-away picks 13. 0.135 is 13.5 hundredths, and both give 14 because 14 is even as well as
// further from zero. 2.5001 is past the tie, so half-even must also go up to 3.
INSTANTIATE_TEST_SUITE_P(Table, DecimalRounding, ::testing::Values(
    RoundCase{"2.5", 0, "2", "3"},
    RoundCase{"3.5", 0, "4", "4"},
    RoundCase{"-2.5", 0, "-2", "-3"},
    RoundCase{"-3.5", 0, "-4", "-4"},
    RoundCase{"0.5", 0, "0", "1"},
    RoundCase{"-0.5", 0, "0", "-1"},
    RoundCase{"2.4999", 0, "2", "2"},
    RoundCase{"2.5001", 0, "3", "3"},
    RoundCase{"-2.5001", 0, "-3", "-3"},
    RoundCase{"0.125", 2, "0.12", "0.13"},
    RoundCase{"0.135", 2, "0.14", "0.14"},
    RoundCase{"-0.125", 2, "-0.12", "-0.13"},
    RoundCase{"1.2345", 3, "1.234", "1.235"},
    RoundCase{"1.2355", 3, "1.236", "1.236"},
    RoundCase{"1234567.891", 1, "1234567.9", "1234567.9"},
    RoundCase{"1.2345", 4, "1.2345", "1.2345"},
    RoundCase{"7", 0, "7", "7"}),
                         [](const auto& i) { return testnames::join(i.param.value, i.param.places); });

// Four is the number of places stored, so 5 is the first count above the range and -1 the first
// below it. Both are refused with an exception, not clamped.
TEST(Decimal, RoundingPlacesOutsideZeroToFourThrow) {
    EXPECT_THROW(Decimal(1).roundHalfEven(5), db::DbError);
    EXPECT_THROW(Decimal(1).roundHalfAwayFromZero(-1), db::DbError);
}

// ---- parsing ----------------------------------------------------------------

struct ParseCase {
    const char* text;
    bool ok;
    qint64 raw;
};

class DecimalParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, Text) {
    const ParseCase& c = GetParam();
    // Starts as the opposite of the expected flag, so a fromString() that forgot to write it would
    // fail the check.
    bool ok = !c.ok;
    EXPECT_EQ(Decimal::fromString(QString::fromLatin1(c.text), &ok).raw(), c.raw);
    EXPECT_EQ(ok, c.ok);
}

// raw is the value times 10000, with a half in the fifth place going away from zero: 1.00005 is
// 10000.5 units and gives 10001, while 1.000049999 gives 10000. Too small is still a success
// (2.5E-5 is a quarter unit, so 0), but too large is a failure. The largest accepted text is
// exactly the qint64 maximum, and one unit more is rejected. Parentheses mean negative and cannot
// be combined with a minus sign. Failed input must report raw 0.
INSTANTIATE_TEST_SUITE_P(Table, DecimalParse, ::testing::Values(
    ParseCase{"-12.5", true, -125000},
    ParseCase{"1,234.56", true, 12345600},
    ParseCase{"12,345,678", true, 123456780000},
    ParseCase{"  7  ", true, 70000},
    ParseCase{"+3", true, 30000},
    ParseCase{".5", true, 5000},
    ParseCase{"5.", true, 50000},
    ParseCase{"(12.50)", true, -125000},
    ParseCase{" ( 1,234.5 ) ", true, -12345000},
    ParseCase{"1.00005", true, 10001},
    ParseCase{"-1.00005", true, -10001},
    ParseCase{"1.000049999", true, 10000},
    ParseCase{"0.00004", true, 0},
    ParseCase{"1.5e3", true, 15000000},
    ParseCase{"2.5E-5", true, 0},
    ParseCase{"5e-5", true, 1},
    ParseCase{"922337203685477.5807", true, std::numeric_limits<qint64>::max()},
    ParseCase{"922337203685477.5808", false, 0},
    ParseCase{"1e30", false, 0},
    ParseCase{"", false, 0},
    ParseCase{"   ", false, 0},
    ParseCase{"abc", false, 0},
    ParseCase{"12a", false, 0},
    ParseCase{"1.2.3", false, 0},
    ParseCase{"1,,2", false, 0},
    ParseCase{",5", false, 0},
    ParseCase{"5,", false, 0},
    ParseCase{"1.2,3", false, 0},
    ParseCase{"-", false, 0},
    ParseCase{".", false, 0},
    ParseCase{"--5", false, 0},
    ParseCase{"(-5)", false, 0},
    ParseCase{"(5", false, 0},
    ParseCase{"1e", false, 0}),
                         [](const auto& i) { return testnames::join(i.param.text); });

// ---- reading and writing values ---------------------------------------------

struct VariantCase {
    QVariant value;
    qint64 raw;
};

class DecimalFromVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(DecimalFromVariant, RoundsToFourPlaces) {
    EXPECT_EQ(Decimal::fromVariant(GetParam().value).raw(), GetParam().raw) << GetParam().value.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, DecimalFromVariant, ::testing::Values(
    VariantCase{QVariant(), 0},
    VariantCase{QVariant(QMetaType(QMetaType::Double)), 0},
    VariantCase{QVariant(0.1), 1000},
    VariantCase{QVariant(0.1 + 0.2), 3000},
    VariantCase{QVariant(-1234.5678), -12345678},
    VariantCase{QVariant(0.00145), 15},   // times 10000 in binary: 14.499999999999998
    VariantCase{QVariant(-0.01045), -105},
    VariantCase{QVariant(2.00005), 20001},
    VariantCase{QVariant(1.23454999), 12345},
    VariantCase{QVariant(123456789012.34565), 1234567890123457},
    VariantCase{QVariant(7), 70000},
    VariantCase{QVariant(qlonglong(-9)), -90000},
    VariantCase{QVariant(QStringLiteral("1,234.5")), 12345000},
    VariantCase{QVariant(QStringLiteral("junk")), 0}),
                         [](const auto& i) { return testnames::join(QString::fromLatin1(i.param.value.typeName()), i.param.value); });

// Unlike unreadable text in a variant, a double that is out of range, NaN or infinite throws, so
// it cannot slip into a total as zero.
TEST(Decimal, FromDoubleRejectsWhatItCannotHold) {
    EXPECT_THROW(Decimal::fromDouble(1e20), db::DbError);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()), db::DbError);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), db::DbError);
}

TEST(Decimal, BindingRoundTripsThroughDouble) {
    // What toVariant() writes to a REAL column reads back as the same value.
    quint64 x = 88172645463325252ull;
    for (int i = 0; i < 200000; ++i) {
        // A xorshift generator with a fixed seed: every run tests the same values, so a failure
        // can be repeated.
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Gives raw values from -10^15 up to 10^15 - 1, amounts of up to a hundred billion either
        // way. These need at most 15 significant digits, which a double carries without loss. The
        // cast comes before the subtraction so that the result can go negative.
        const qint64 raw = qint64(x % 2000000000000000ull) - 1000000000000000;
        // ASSERT stops at the first mismatch, where EXPECT could log up to 200000 of them.
        ASSERT_EQ(Decimal::fromVariant(Decimal::fromRaw(raw).toVariant()).raw(), raw);
    }
}

struct TextCase {
    const char* value;
    int places;  // -1: minimal form
    const char* text;
};

class DecimalToString : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalToString, Text) {
    const TextCase& c = GetParam();
    const Decimal d = dec(c.value);
    EXPECT_EQ((c.places < 0 ? d.toString() : d.toString(c.places)).toStdString(), c.text);
}

// A given number of places rounds halves away from zero, so 2.345 prints as 2.35. Places may
// exceed the stored four, and zeros are then appended. Two sign cases matter: -0.0001 has a whole
// part of zero but must keep its minus, while -0.004 rounds to zero and must lose it.
INSTANTIATE_TEST_SUITE_P(Table, DecimalToString, ::testing::Values(
    TextCase{"12.5", -1, "12.5"},
    TextCase{"-3", -1, "-3"},
    TextCase{"0", -1, "0"},
    TextCase{"-0.0001", -1, "-0.0001"},
    TextCase{"1234567.891", -1, "1234567.891"},
    TextCase{"2.345", 2, "2.35"},
    TextCase{"-2.345", 2, "-2.35"},
    TextCase{"-0.004", 2, "0.00"},
    TextCase{"2.5", 0, "3"},
    TextCase{"-2.5", 0, "-3"},
    TextCase{"1.5", 6, "1.500000"},
    TextCase{"0.05", 4, "0.0500"}),
                         [](const auto& i) { return testnames::join(i.param.value, i.param.places); });

// The lowest qint64 has no positive counterpart, so formatting cannot simply negate the raw value
// and print its digits.
TEST(Decimal, MostNegativeValuePrints) {
    EXPECT_EQ(Decimal::fromRaw(std::numeric_limits<qint64>::min()).toString().toStdString(),
              "-922337203685477.5808");
}

// ---- arithmetic -------------------------------------------------------------

TEST(Decimal, ArithmeticIsExactAndRoundsProductsAndQuotientsHalfAway) {
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    EXPECT_EQ(dec("0.3") - dec("0.1") - dec("0.2"), Decimal());
    // In raw units this is 12345 * 15000 / 10000 = 18517.5, a tie, which goes away from zero to
    // 18518.
    EXPECT_EQ(dec("1.2345") * dec("1.5"), dec("1.8518"));   // 1.85175
    EXPECT_EQ(dec("-1.2345") * dec("1.5"), dec("-1.8518"));
    EXPECT_EQ(dec("1.2345") * dec("1.4"), dec("1.7283"));   // 1.7283 exactly
    EXPECT_EQ(dec("12.5") * 3, dec("37.5"));
    EXPECT_EQ(Decimal(10) / 3, dec("3.3333"));
    EXPECT_EQ(Decimal(2) / 3, dec("0.6667"));
    EXPECT_EQ(Decimal(-2) / 3, dec("-0.6667"));
    // Rounding has to follow the sign of the quotient, whichever operand carries the minus.
    EXPECT_EQ(Decimal(2) / -3, dec("-0.6667"));
    // Half of the smallest unit is itself a tie, so it comes back as one whole unit, not zero.
    EXPECT_EQ(dec("0.0001") / 2, dec("0.0001"));
    EXPECT_EQ(dec("-0.0001") / 2, dec("-0.0001"));
    EXPECT_EQ(dec("100") / dec("0.0003"), dec("333333.3333"));

    Decimal a = 5;
    a += dec("0.25");
    a -= 1;
    EXPECT_EQ(a, dec("4.25"));
    EXPECT_EQ(-a, dec("-4.25"));
    EXPECT_EQ((-a).abs(), a);
    EXPECT_EQ((-a).sign(), -1);
    EXPECT_EQ(Decimal().sign(), 0);
    EXPECT_TRUE(Decimal().isZero());
    EXPECT_LT(Decimal(1), dec("1.0001"));
    EXPECT_GT(Decimal(-1), dec("-1.0001"));
    EXPECT_NE(Decimal(1), dec("1.0001"));
    EXPECT_EQ(Decimal(1), dec("1.0000"));
}

// A line's amount: the exact product rounded once to the cent, halves away from
// zero. The product rounded to four places first, then to two, is a cent off
// in the first rows.
struct ProductCase {
    const char* a;
    const char* b;
    int places;
    // Divides the exact product before the single rounding; 100 turns the second factor into a
    // percentage.
    qint64 divisor;
    const char* rounded;
};
// Without this gtest would dump the struct's bytes, which are largely pointers.
void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.a << " x " << c.b << " / " << c.divisor << " to " << c.places;
}

class DecimalProductRounded : public ::testing::TestWithParam<ProductCase> {};

TEST_P(DecimalProductRounded, RoundsTheExactProductOnce) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(Decimal::productRounded(dec(c.a), dec(c.b), c.places, c.divisor), dec(c.rounded));
    // Negating one factor must negate the result exactly, so each row also checks that halves are
    // treated alike on both sides of zero.
    EXPECT_EQ(Decimal::productRounded(-dec(c.a), dec(c.b), c.places, c.divisor), -dec(c.rounded));
}

// In the first row 1196.33495 is 119633.495 cents and gives 1196.33. Rounding to four places first
// would make it 1196.3350, a false tie that ends at 1196.34. The discount row does the same with
// 0.00499999, which would turn into 0.0050 and then 0.01.
INSTANTIATE_TEST_SUITE_P(Table, DecimalProductRounded, ::testing::Values(
    ProductCase{"0.485", "2466.67", 2, 1, "1196.33"},     // 1196.33495
    ProductCase{"0.0188", "148.67", 2, 1, "2.79"},        // 2.794996
    ProductCase{"12.345", "850.555", 2, 1, "10500.10"},   // 10500.101475
    ProductCase{"2", "1267.0467", 2, 1, "2534.09"},       // 2534.0934
    ProductCase{"3", "0.125", 2, 1, "0.38"},              // a half goes away from zero
    ProductCase{"1000", "1.23", 2, 1, "1230.00"},
    ProductCase{"0.0001", "0.0001", 4, 1, "0.0000"},
    ProductCase{"0.5", "0.0001", 4, 1, "0.0001"},
    ProductCase{"2.5", "1", 0, 1, "3"},
    ProductCase{"0.01", "49.9999", 2, 100, "0.00"},      // 0.00499999: a discount of 49.9999 %
    ProductCase{"10.01", "12.345", 2, 100, "1.24"},
    ProductCase{"200", "2.5", 2, 100, "5.00"}));

// The divisor defaults to 1. In the last check the raw factors multiply to about 9.2 * 10^22, far
// beyond 64 bits, yet the result is only 7 units below the maximum. The intermediate product
// therefore needs a wider type, and the range check belongs after rounding.
TEST(Decimal, AProductRoundedOnceRefusesWhatItCannotGive) {
    EXPECT_THROW(Decimal::productRounded(1, 1, 5), db::DbError);
    EXPECT_THROW(Decimal::productRounded(1, 1, -1), db::DbError);
    EXPECT_THROW(Decimal::productRounded(1, 1, 2, 0), db::DbError);
    EXPECT_THROW(Decimal::productRounded(dec("10000000000"), dec("10000000"), 2), db::DbError);
    // A product beyond four places that rounds into the range still comes out.
    EXPECT_EQ(Decimal::productRounded(dec("92233720368547.758"), 10, 2), dec("922337203685477.58"));
}

TEST(Decimal, OverflowAndDivisionByZeroThrow) {
    const Decimal max = Decimal::fromRaw(std::numeric_limits<qint64>::max());
    const Decimal min = Decimal::fromRaw(std::numeric_limits<qint64>::min());
    EXPECT_THROW(max + dec("0.0001"), db::DbError);
    EXPECT_THROW(min - dec("0.0001"), db::DbError);
    // Negating the minimum would give 2^63, one more than the maximum; abs() meets the same limit.
    EXPECT_THROW(-min, db::DbError);
    EXPECT_THROW(min.abs(), db::DbError);
    EXPECT_THROW(dec("10000000000") * dec("10000000"), db::DbError);
    EXPECT_THROW(max / dec("0.5"), db::DbError);
    // Rounding alone can overflow: 922337203685477.5807 would go up to 922337203685478, which is
    // past the largest value.
    EXPECT_THROW(max.roundHalfAwayFromZero(0), db::DbError);
    EXPECT_THROW(Decimal(1) / Decimal(), db::DbError);
    // The integer constructor scales by 10000, unlike fromRaw(), so the same number that built max
    // above does not fit here.
    EXPECT_THROW(Decimal(std::numeric_limits<qint64>::max()), db::DbError);
    // Read as signed, this value would be -1 and fit, so the constructor has to handle unsigned
    // input before any such conversion.
    EXPECT_THROW(Decimal(std::numeric_limits<quint64>::max()), db::DbError);
    // Near the edge, a product that fits still comes out exact.
    EXPECT_EQ(dec("92233720368547.758") * 10, dec("922337203685477.58"));
}

// Ten million additions of raw 1000 make 10^10, exactly 1000000 in raw units. Repeated double
// addition of 0.1 would drift, since 0.1 has no exact binary form.
TEST(Decimal, TenMillionTenthsMakeExactlyOneMillion) {
    const Decimal tenth = dec("0.1");
    Decimal total;
    for (int i = 0; i < 10000000; ++i) total += tenth;
    EXPECT_EQ(total, Decimal(1000000));
}

// Each double becomes raw 700 before it is added, so its tiny error is dropped every time and
// cannot build up.
TEST(Decimal, AMillionAmountsReadAsDoublesTotalToTheCent) {
    Decimal total;
    for (int i = 0; i < 1000000; ++i) total += Decimal::fromVariant(QVariant(0.07));
    EXPECT_EQ(total, Decimal(70000));
}

// ---- summing in SQL ---------------------------------------------------------

class DecimalSqlSum : public ::testing::Test {
protected:
    void SetUp() override {
        conn = QSqlDatabase::addDatabase("QSQLITE", name);
        conn.setDatabaseName(":memory:");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // closed database.
        ASSERT_TRUE(conn.open());
        db::exec(conn, "CREATE TABLE Ledger (Debit REAL, Credit REAL)");
    }
    void TearDown() override {
        conn.close();
        // removeDatabase() expects no live handle to the connection. Assigning an empty
        // QSqlDatabase drops the one held by this member, which would otherwise outlast the call
        // and make Qt warn that the connection is still in use.
        conn = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // exactSumSql() and fromSqlSum() work as a pair: the first builds the SQL expression, the
    // second turns its result back into a Decimal. The argument is placed in the query as SQL, so
    // an expression such as "Debit + Credit" works as well as a column name.
    Decimal sum(const QString& column) {
        return Decimal::fromSqlSum(
            db::scalar(conn, "SELECT " + Decimal::exactSumSql(column) + " FROM Ledger"));
    }
    // Qt keeps connections in a registry shared by the whole process, so a fresh name keeps this
    // one from replacing another.
    const QString name = "decimalsum-" + QUuid::createUuid().toString();
    QSqlDatabase conn;
};

TEST_F(DecimalSqlSum, TenthsSumExactlyWhereFloatingPointDoesNot) {
    for (const char* v : {"0.1", "0.2", "0.3"})
        db::exec(conn, "INSERT INTO Ledger VALUES (?, ?)", {dec(v).toVariant(), (-dec(v)).toVariant()});
    // NULL amounts must be skipped, and must not turn the whole sum into NULL.
    db::exec(conn, "INSERT INTO Ledger VALUES (NULL, NULL)");
    EXPECT_NE(db::scalar(conn, "SELECT SUM(Debit) FROM Ledger").toDouble(), 0.6);
    EXPECT_EQ(sum("Debit"), dec("0.6"));
    EXPECT_EQ(sum("Credit"), dec("-0.6"));
    EXPECT_EQ(sum("Debit + Credit"), Decimal());
}

// Plain SQL SUM gives NULL over no rows, so this pins down that an empty table still reads as
// zero.
TEST_F(DecimalSqlSum, NoRowsSumToZero) { EXPECT_EQ(sum("Debit"), Decimal()); }

// i runs from 0 to 999999, one million rows. Dividing by 100.0 forces real division; with an
// integer 100 every amount would be 0. Credit mirrors Debit, so the two separately computed sums
// must cancel exactly.
TEST_F(DecimalSqlSum, AMillionLinesAgreeToTheCent) {
    // Cents 0.00 .. 0.99 over and over: 10000 runs of 49.50.
    db::exec(conn,
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
             "INSERT INTO Ledger SELECT (i % 100) / 100.0, -((i % 100) / 100.0) FROM n");
    EXPECT_EQ(sum("Debit"), Decimal(495000));
    EXPECT_EQ(sum("Debit") + sum("Credit"), Decimal());
}

}  // namespace
