#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <concepts>
#include <limits>
#include <type_traits>

namespace db {

// The one exact number for money, quantities and rates: a signed count of
// ten-thousandths held in 64 bits (about +-922 trillion units). Arithmetic
// that would leave that range throws DbError instead of wrapping; products
// and quotients round to four places, halves away from zero (productRounded
// rounds an exact product once, to fewer places).
class Decimal {
public:
    static constexpr int kPlaces = 4;
    static constexpr qint64 kScale = 10000;

    constexpr Decimal() = default;

    // Whole numbers convert implicitly, so `amount + 1` and `qty * 3` read naturally.
    // Floating point never does: use fromDouble() or fromVariant() on purpose.
    template <std::integral T>
        requires(!std::is_same_v<T, bool>)
    Decimal(T units) : raw_(scaleWhole(units)) {}

    static constexpr Decimal fromRaw(qint64 scaled) {
        Decimal d;
        d.raw_ = scaled;
        return d;
    }
    constexpr qint64 raw() const { return raw_; }

    // Accepts "-12.5", "+3", "1,234.56", ".5", "1.5e3", surrounding blanks, and
    // "(12.50)" as a negative (the way amounts are shown). More than four decimals
    // round halves away from zero. Junk, an empty text or a value out of range
    // give 0 with *ok false.
    static Decimal fromString(const QString& text, bool* ok = nullptr);

    // Null or invalid reads as 0; integers exactly; doubles rounded to four
    // places halves away from zero (by their shortest decimal form, so 0.00145
    // becomes 0.0015 although its binary value lies just below); texts through
    // fromString (junk reads as 0). Throws DbError on a value out of range.
    static Decimal fromVariant(const QVariant& value);

    // Rounded to four places as fromVariant does. Throws DbError on NaN,
    // infinity or a value out of range.
    static Decimal fromDouble(double value);

    double toDouble() const { return double(raw_) / double(kScale); }
    // The value to bind to a REAL column.
    QVariant toVariant() const { return QVariant(toDouble()); }

    // Plain and minimal: "12.5", "-3", "0"; no grouping, no trailing zeros.
    QString toString() const;
    // Exactly `places` decimals (0 or more), rounded halves away from zero.
    QString toString(int places) const;

    // Exact amount of a REAL column, summed in SQL:
    //   SELECT <exactSumSql("Debit")> FROM ...
    // gives SUM(CAST(ROUND(COALESCE(Debit,0)*10000) AS INTEGER)), an integer count
    // of ten-thousandths (SQLite reports an error rather than overflow), NULL
    // when there are no rows. Read it back with fromSqlSum(), which is
    // fromRaw(value.toLongLong()) with NULL as 0. Each stored value is taken to
    // four places, as toVariant() writes them.
    static QString exactSumSql(const QString& columnExpr);
    static Decimal fromSqlSum(const QVariant& value);

    Decimal operator-() const;
    Decimal operator+() const { return *this; }
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    // Throws DbError when `b` is zero.
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    friend constexpr bool operator==(const Decimal&, const Decimal&) = default;
    friend constexpr std::strong_ordering operator<=>(const Decimal&, const Decimal&) = default;

    Decimal abs() const { return raw_ < 0 ? -*this : *this; }
    constexpr bool isZero() const { return raw_ == 0; }
    constexpr int sign() const { return (raw_ > 0) - (raw_ < 0); }

    // Rounded to `places` decimals, 0 to 4; any other count throws DbError.
    Decimal roundHalfEven(int places = 0) const;
    Decimal roundHalfAwayFromZero(int places = 0) const;

    // The exact a x b / divisor rounded once to `places` decimals (0 to 4),
    // halves away from zero: a line's quantity times its rate is its amount
    // to the cent, and an amount times a rate in percent (divisor 100) its
    // discount. Rounding `a * b`, itself rounded to four places, again could
    // be a cent off (0.485 x 2466.67 = 1196.33495 is 1196.33, not 1196.34).
    // Throws DbError for a divisor of 0 or below, or places outside 0 to 4.
    static Decimal productRounded(const Decimal& a, const Decimal& b, int places, qint64 divisor = 1);

private:
    template <std::integral T>
    static qint64 scaleWhole(T units) {
        constexpr qint64 limit = std::numeric_limits<qint64>::max() / kScale;
        if constexpr (std::is_signed_v<T>) {
            if (qint64(units) < -limit || qint64(units) > limit) outOfRange();
        } else {
            if (quint64(units) > quint64(limit)) outOfRange();
        }
        return qint64(units) * kScale;
    }
    [[noreturn]] static void outOfRange();

    qint64 raw_ = 0;
};

}  // namespace db
