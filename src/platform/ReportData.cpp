/*
 * Holds query results as plain rows for a report, ties child rows to their parent rows, and turns
 * amounts into whole ten-thousandths and back into text. Queries are read to their end into
 * ReportRows, so nothing here needs the database afterwards. ReportData::related() matches the two
 * sets through a hash of normalised keys and gives each parent row its own ReportRows. toUnits()
 * and formatUnits() are the two ends of the integer arithmetic: sums are added up as qint64
 * between them, so no binary fractions build up.
 */
#include "platform/ReportData.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

ReportRows::ReportRows(const QStringList& columns) : columns_(columns) {
    for (int i = 0; i < columns_.size(); ++i) {
        // The index is keyed by the folded name, and columnIndex() folds its argument the same
        // way; both must use the same folding or lookups fail.
        const QString key = columns_[i].toCaseFolded();
        if (!index_.contains(key)) index_.insert(key, i);  // the first of equal names wins
    }
}

ReportRows ReportRows::fromQuery(QSqlQuery& query) {
    const QSqlRecord rec = query.record();
    QStringList names;
    names.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
    ReportRows rows(names);
    const int n = rec.count();
    // Reading starts with next(), so a row the query already stands on is not taken again.
    while (query.next()) {
        QVector<QVariant> values(n);
        for (int i = 0; i < n; ++i) values[i] = query.value(i);
        // Appended directly, without addRow(): the values were sized from the same record as the
        // columns, so there is nothing to pad or cut.
        rows.rows_.append(std::move(values));
    }
    return rows;
}

int ReportRows::columnIndex(const QString& name) const {
    return index_.value(name.toCaseFolded(), -1);
}

void ReportRows::addRow(QVector<QVariant> values) {
    values.resize(columns_.size());
    rows_.append(std::move(values));
}

QVariant ReportRows::value(int row, int column) const {
    // Out-of-range positions, among them the -1 of an unknown column, give a null value, so
    // callers can pass columnIndex() on unchecked.
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size()) return {};
    return rows_[row][column];
}

QVariant ReportRows::value(int row, const QString& column) const {
    return value(row, columnIndex(column));
}

namespace {
// Relating keys: 12001 read as a number matches "12001" read as text, and
// text keys match without regard to case.
QString relationKey(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        // Below 9e15 a double still holds every whole number exactly and fits a qint64, so 12001.0
        // becomes "12001". A value such as 12.5 goes on to its ordinary text.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
    }
    return v.toString().toCaseFolded();
}
}  // namespace

ReportData ReportData::fromQuery(QSqlQuery& query) { return ReportData(ReportRows::fromQuery(query)); }

ReportData ReportData::related(ReportRows parent, const ReportRows& child,
                               const QString& parentColumn, const QString& childColumn) {
    ReportData data(std::move(parent));
    const int n = data.rows_.rowCount();
    // Each parent starts with an empty set that already has the child's column names, so a parent
    // without lines still answers columnIndex(). This is also what is returned when a key column
    // is missing.
    data.children_ = QVector<ReportRows>(n, ReportRows(child.columns()));
    const int pc = data.rows_.columnIndex(parentColumn);
    const int cc = child.columnIndex(childColumn);
    if (pc < 0 || cc < 0) {
        qWarning() << "report rows cannot be related on" << parentColumn << "and" << childColumn;
        return data;
    }
    // Hashing the parents first lets one pass over the child rows find their owners. The value is
    // a list because several parents may share a key; each of them then gets its own copy of the
    // child row.
    QHash<QString, QVector<int>> parentsByKey;
    for (int i = 0; i < n; ++i) {
        const QVariant k = data.rows_.value(i, pc);
        if (!k.isNull()) parentsByKey[relationKey(k)].append(i);
    }
    for (int r = 0; r < child.rowCount(); ++r) {
        const QVariant k = child.value(r, cc);
        // Nulls are left out on both sides, so a missing key does not relate to another missing
        // key.
        if (k.isNull()) continue;
        const auto it = parentsByKey.constFind(relationKey(k));
        if (it == parentsByKey.cend()) continue;
        for (int p : *it) data.children_[p].addRow(child.row(r));
    }
    return data;
}

ReportData ReportData::fromQueries(QSqlQuery& parent, QSqlQuery& child, const QString& parentColumn,
                                   const QString& childColumn) {
    return related(ReportRows::fromQuery(parent), ReportRows::fromQuery(child), parentColumn,
                   childColumn);
}

const ReportRows& ReportData::childRows(int parentRow) const {
    // One shared empty set, so that a reference can be returned even when the row has no children.
    static const ReportRows none;
    if (parentRow < 0 || parentRow >= children_.size()) return none;
    return children_[parentRow];
}

void ReportData::setChildRows(int parentRow, ReportRows rows) {
    if (parentRow < 0 || parentRow >= rows_.rowCount()) return;
    // The first set stored makes room for all parent rows; those not yet set hold a set without
    // columns.
    if (children_.size() < rows_.rowCount()) children_.resize(rows_.rowCount());
    children_[parentRow] = std::move(rows);
}

namespace {
// Parses "[+-]digits[.digits]" exactly, rounding past the fourth decimal half
// away from zero. False for anything else.
bool parseDecimalUnits(QStringView s, qint64* out) {
    // "1.23456" gives whole 1 and frac 2345; the fifth decimal, 6, sets roundUp, and the result is
    // 10000 + 2345 + 1 = 12346. Later decimals are checked to be digits but change nothing. *out
    // is written only on success.
    s = s.trimmed();
    if (s.isEmpty()) return false;
    bool negative = false;
    int i = 0;
    if (s[0] == u'-' || s[0] == u'+') {
        negative = s[0] == u'-';
        ++i;
    }
    qint64 whole = 0;
    int digits = 0;
    for (; i < s.size() && s[i].isDigit(); ++i, ++digits) {
        if (whole > (std::numeric_limits<qint64>::max() / kUnitsPerOne) / 10) return false;
        whole = whole * 10 + s[i].digitValue();
    }
    qint64 frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < s.size() && s[i] == u'.') {
        for (++i; i < s.size() && s[i].isDigit(); ++i, ++digits) {
            if (fracDigits < 4) {
                frac = frac * 10 + s[i].digitValue();
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundUp = s[i].digitValue() >= 5;
                ++fracDigits;
            }
        }
    }
    // Refuses a lone sign or point and anything left over after the number; "5." and ".5" both
    // pass, having one digit.
    if (digits == 0 || i != s.size()) return false;
    // Brings a short fraction up to four places: "2.5" leaves frac 5 after one digit, and three
    // rounds make it 5000.
    for (int k = std::min(fracDigits, 4); k < 4; ++k) frac *= 10;
    qint64 units = whole * kUnitsPerOne + frac + (roundUp ? 1 : 0);
    *out = negative ? -units : units;
    return true;
}

qint64 roundDouble(double d) {
    if (!std::isfinite(d)) return 0;
    const double scaled = d * double(kUnitsPerOne);
    // The bound lies just under the largest qint64, so llround() stays in range; infinities, NaN
    // and larger amounts count as 0.
    if (std::fabs(scaled) >= 9.2e18) return 0;
    return std::llround(scaled);
}
}  // namespace

qint64 toUnits(const QVariant& v) {
    if (v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return v.toLongLong() * kUnitsPerOne;
    case QMetaType::Double:
    case QMetaType::Float:
        return roundDouble(v.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString();
        qint64 units = 0;
        // The exact reading comes first so that decimal text does not pass through a double. "1e3"
        // stops at the "e" and is then read as 1000, giving 10000000 units; "1,234" fails both
        // ways and gives 0.
        if (parseDecimalUnits(s, &units)) return units;
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);  // exponent forms
        return ok ? roundDouble(d) : 0;
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? roundDouble(d) : 0;
    }
    }
}

namespace {
// Expects digits without a sign. A comma goes in wherever a multiple of three digits is left:
// "1234567" gets one before the 2 and one before the 5.
QString groupThousands(const QString& digits) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}
}  // namespace

QString formatUnits(qint64 units, int places, bool thousands) {
    places = std::clamp(places, 0, 4);
    qint64 divisor = 1;
    for (int k = places; k < 4; ++k) divisor *= 10;
    const bool negative = units < 0;
    // Work on the magnitude as unsigned so the smallest qint64 does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    // Adding half the divisor before dividing rounds the magnitude half up. For 10050 at two
    // places the divisor is 100, so (10050 + 50) / 100 = 101, which the scale of 100 splits into
    // "1" and "01".
    const quint64 rounded = (magnitude + quint64(divisor / 2)) / quint64(divisor);
    quint64 scale = 1;
    for (int k = 0; k < places; ++k) scale *= 10;
    QString whole = QString::number(rounded / scale);
    if (thousands) whole = groupThousands(whole);
    QString text = whole;
    if (places > 0)
        text += u'.' + QString::number(rounded % scale).rightJustified(places, u'0');
    // An amount that rounds to nothing loses its sign: -30 at two places prints "0.00".
    if (negative && rounded != 0) text.prepend(u'-');
    return text;
}

// With four places the divisor is 1, so nothing is rounded away.
QString unitsToDecimal(qint64 units) { return formatUnits(units, 4, false); }

}  // namespace platform
