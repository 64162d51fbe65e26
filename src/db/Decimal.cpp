/*
 * Does exact money arithmetic on a signed 64-bit count of ten-thousandths, so 1.5 is held as
 * 15000. Calculations widen to 128 bits, round there, and come back through one range check that
 * throws DbError instead of wrapping. Text is read by a single parser, which also settles the
 * doubles that lie too near a rounding tie. Sums made by SQL come back as raw counts and need
 * their own reader, separate from the one for ordinary column values.
 */
#include "db/Decimal.h"

#include "db/DbError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace db {

namespace {

using Wide = __int128;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Callers assign only after this returns, so an operation that throws leaves its left operand
// unchanged.
qint64 narrow(Wide v) {
    if (v > Wide(kMax) || v < Wide(kMin)) throw DbError("The amount is too large.");
    return qint64(v);
}

// Callers pass at most 2 * kPlaces; the result would overflow from n = 19. Zero or less gives 1.
qint64 pow10(int n) {
    qint64 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Integer quotient of num/den rounded halves away from zero (den > 0 not required).
Wide divideRounded(Wide num, Wide den) {
    Wide q = num / den;
    Wide r = num % den;
    if (r < 0) r = -r;
    Wide d = den < 0 ? -den : den;
    // The sign comes from the operands because q may already be 0: -1 / 2 has q = 0 and r = 1, and
    // must become -1.
    if (2 * r >= d) q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

enum class Rounding { HalfEven, HalfAway };

// The modes differ only on an exact tie: 2.5 to 0 places (raw 25000) has q = 2 and r = 5000, so
// HalfEven keeps 20000 and HalfAway gives 30000. The result stays in ten-thousandths, and rounding
// up near the limit can throw.
qint64 roundRaw(qint64 raw, int places, Rounding mode) {
    if (places < 0 || places > Decimal::kPlaces)
        throw DbError(QString("Cannot round to %1 decimal places.").arg(places));
    const Wide unit = pow10(Decimal::kPlaces - places);
    Wide q = Wide(raw) / unit;
    Wide r = Wide(raw) % unit;
    if (r < 0) r = -r;
    const bool away = 2 * r > unit || (2 * r == unit && (mode == Rounding::HalfAway || q % 2 != 0));
    if (away) q += raw < 0 ? -1 : 1;
    return narrow(q * unit);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Parses a plain ASCII number into ten-thousandths; false on junk or overflow.
bool parseScaled(std::string_view s, qint64& out) {
    s = trim(s);
    bool negative = false;
    // Accounting style: "(12.50)" means -12.50. A sign inside the parentheses is refused.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = trim(s.substr(1, s.size() - 2));
    }
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        if (negative) return false;
        negative = s.front() == '-';
        s.remove_prefix(1);
    }

    std::string digits;
    int intDigits = 0;
    size_t i = 0;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            // Grouping commas sit between digits only.
            if (digits.empty() || i + 1 >= s.size() || !isDigit(s[i + 1])) return false;
            continue;
        }
        digits += s[i];
        ++intDigits;
    }
    // Digits on one side of the point are enough, so ".5" and "5." both pass; commas after the
    // point do not.
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) digits += s[i];
    }
    if (digits.empty()) return false;

    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNegative = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return false;
        // Growth stops once the exponent has six digits, so a long one cannot overflow, yet all
        // its digits are still consumed.
        for (; i < s.size() && isDigit(s[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return false;

    // Digit k is worth 10^(kept - 1 - k) ten-thousandths; digit `kept` decides the rounding.
    const long kept = long(intDigits) + exponent + Decimal::kPlaces;
    const long len = long(digits.size());
    Wide acc = 0;
    for (long k = 0; k < len && k < kept; ++k) {
        acc = acc * 10 + (digits[size_t(k)] - '0');
        if (acc > Wide(kMax)) return false;
    }
    // Pads with zeros when the text has fewer decimals than are kept: "12.5" has kept = 6 and
    // three digits, so 125 becomes 125000. Stopping at acc == 0 lets "0e99999" end at once; any
    // other value soon hits the limit.
    for (long k = len; k < kept && acc != 0; ++k) {
        acc *= 10;
        if (acc > Wide(kMax)) return false;
    }
    // When kept is 0 the first digit decides: "5e-05" gives 1 and "4e-05" gives 0. A negative kept
    // means less than a tenth of a unit, hence zero.
    if (kept >= 0 && kept < len && digits[size_t(kept)] >= '5') ++acc;
    if (acc > Wide(kMax)) return false;
    out = qint64(negative ? -acc : acc);
    return true;
}

}  // namespace

void Decimal::outOfRange() { throw DbError("The amount is too large."); }

// Unreadable or empty text yields zero, so only ok tells it apart from a real "0".
Decimal Decimal::fromString(const QString& text, bool* ok) {
    qint64 raw = 0;
    const bool parsed = parseScaled(text.trimmed().toLatin1().toStdString(), raw);
    if (ok) *ok = parsed;
    return fromRaw(parsed ? raw : 0);
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) throw DbError("The amount is not a number.");
    // Most values are far from a half: round the scaled binary value directly.
    const double scaled = value * double(kScale);
    // Below this bound neighbouring doubles are about 0.001 apart at most, well inside the 0.01
    // margin around a half, so multiplication error cannot flip the rounding.
    if (std::fabs(scaled) < 8.0e12) {
        const double frac = scaled - std::floor(scaled);
        if (std::fabs(frac - 0.5) > 0.01) return fromRaw(qint64(std::llround(scaled)));
    }
    // Near a half or very large: round the shortest decimal form, as a person reads it.
    char buf[64];
    // 1.00005 scales to about 10000.5; its shortest text "1.00005" is parsed as a true tie and
    // gives raw 10001.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    qint64 raw = 0;
    if (res.ec != std::errc() || !parseScaled(std::string_view(buf, size_t(res.ptr - buf)), raw))
        outOfRange();
    return fromRaw(raw);
}

Decimal Decimal::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Decimal(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Read unsigned, so values above the signed maximum are not first turned negative.
        return Decimal(value.toULongLong());
    // Text is parsed without an ok flag, so what cannot be read becomes zero here.
    default:
        return fromString(value.toString());
    }
}

QString Decimal::toString() const {
    QString text = toString(kPlaces);
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    return text;
}

QString Decimal::toString(int places) const {
    if (places < 0) places = 0;
    // Rounding first means the digits dropped below are all zero, and -0.4 at 0 places becomes
    // plain 0 with no minus sign.
    const qint64 rounded = places < kPlaces ? roundRaw(raw_, places, Rounding::HalfAway) : raw_;
    // Magnitude in unsigned form, so the most negative value prints too.
    const quint64 mag = rounded < 0 ? quint64(0) - quint64(rounded) : quint64(rounded);
    // Written backwards into one buffer: reports print many thousands of these.
    if (places > 64) return toString(kPlaces) + QString(places - kPlaces, u'0');
    QChar buffer[1 + 20 + 1 + 64];
    QChar* const end = buffer + std::size(buffer);
    QChar* p = end;
    for (int i = kPlaces; i < places; ++i) *--p = u'0';
    quint64 whole = mag / quint64(kScale);
    if (places > 0) {
        quint64 frac = mag % quint64(kScale);
        QChar digits[kPlaces];
        for (int i = kPlaces - 1; i >= 0; --i) {
            digits[i] = QChar(char16_t(u'0' + frac % 10));
            frac /= 10;
        }
        for (int i = std::min(places, kPlaces) - 1; i >= 0; --i) *--p = digits[i];
        *--p = u'.';
    }
    // Runs at least once, so 0.5 prints its leading zero.
    do {
        *--p = QChar(char16_t(u'0' + whole % 10));
        whole /= 10;
    } while (whole != 0);
    if (rounded < 0) *--p = u'-';
    return QString(p, end - p);
}

// Each row is turned into whole ten-thousandths before adding, so binary fractions do not build
// up: 0.1 and 0.2 add as 1000 + 2000. The result must be read with fromSqlSum(); fromVariant()
// would take 3000 as three thousand.
QString Decimal::exactSumSql(const QString& columnExpr) {
    return QStringLiteral("SUM(CAST(ROUND(COALESCE(%1,0)*10000) AS INTEGER))").arg(columnExpr);
}

Decimal Decimal::fromSqlSum(const QVariant& value) {
    // SUM over no rows is NULL, which lands here.
    if (!value.isValid() || value.isNull()) return {};
    return fromRaw(value.toLongLong());
}

Decimal Decimal::operator-() const {
    // The lowest 64-bit value has no positive counterpart.
    if (raw_ == kMin) outOfRange();
    return fromRaw(-raw_);
}

Decimal& Decimal::operator+=(const Decimal& other) {
    raw_ = narrow(Wide(raw_) + other.raw_);
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other) {
    raw_ = narrow(Wide(raw_) - other.raw_);
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& other) {
    // Two scaled factors carry the scale twice, so one is divided out: 1.5 * 0.0001 is 15000 /
    // 10000, rounded to raw 2.
    raw_ = narrow(divideRounded(Wide(raw_) * other.raw_, kScale));
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& other) {
    if (other.raw_ == 0) throw DbError("Division by zero.");
    // Scaling the dividend first keeps four decimals: 1 / 3 gives raw 3333.
    raw_ = narrow(divideRounded(Wide(raw_) * kScale, other.raw_));
    return *this;
}

Decimal Decimal::roundHalfEven(int places) const {
    return fromRaw(roundRaw(raw_, places, Rounding::HalfEven));
}

Decimal Decimal::roundHalfAwayFromZero(int places) const {
    return fromRaw(roundRaw(raw_, places, Rounding::HalfAway));
}

Decimal Decimal::productRounded(const Decimal& a, const Decimal& b, int places, qint64 divisor) {
    if (places < 0 || places > kPlaces) throw DbError(QString("Cannot round to %1 decimal places.").arg(places));
    if (divisor <= 0) throw DbError("Division by zero.");
    // The raw product counts 10^-8; one unit of the result counts 10^-places.
    const Wide product = Wide(a.raw_) * b.raw_;
    const Wide unit = Wide(pow10(2 * kPlaces - places)) * divisor;
    return fromRaw(narrow(divideRounded(product, unit) * pow10(kPlaces - places)));
}

}  // namespace db
