/*
 * Describes find lists over the document headers, checks what the user typed, and builds and runs
 * the query behind them. A caller fills a FindListParams, for trade documents through
 * tradeFindList, and passes each typed value to findValueRefused before it goes into a condition
 * for loadFindRows. Column names are checked against the schema and written into the statement,
 * while values are bound in the order their placeholders appear. The result carries its own column
 * names, which FindRows::column and sortFindRows use to find a column.
 */
#include "documents/lists/FindList.h"

#include "platform/AmountInput.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "db/Schema.h"

#include "db/Cursor.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace documents {

// The location whose LocationID equals the given header column supplies its LocationName under the
// result name in as.
FindLookup locationLookup(const QString& headerColumn, const QString& as) {
    return {QStringLiteral("StockLocation"), QStringLiteral("LocationID"), headerColumn,
            QStringLiteral("LocationName"), as};
}

// Only the first ten characters count, so a stored yyyy-MM-dd shows the same with or without a
// time after it. Null or unreadable values show as blank.
QString findDateText(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// Null stays blank instead of reading as 0.00; the second part of the format puts negative amounts
// in brackets, so -12.5 shows as (12.50).
QString findAmountText(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}

// The returned function holds its own copy of the text. Any value other than 0 counts as set, -1
// included; null counts as 0.
std::function<QString(const QVariant&)> findFlagText(const QString& shown) {
    return [shown](const QVariant& v) { return v.toInt() != 0 ? shown : QString(); };
}

// Replaces the header columns, shown columns, fields and required lookups of s and keeps its other
// settings. A reference column can show a value only if the query returns it, so it has to be
// among the header columns set here or those loadFindRows adds itself.
FindListParams tradeFindList(FindListParams s, const QString& party, const QVector<FindColumn>& references,
                             const QVector<FindField>& referenceFields) {
    s.headerColumns = {QStringLiteral("Nature"), QStringLiteral("Desc"),     QStringLiteral("TranType"),
                       QStringLiteral("D1"),     QStringLiteral("D1Date"),   QStringLiteral("D2"),
                       QStringLiteral("D2Date"), QStringLiteral("Text1"),    QStringLiteral("Text2"),
                       QStringLiteral("Text3"),  QStringLiteral("TrAmount"), QStringLiteral("Received"),
                       QStringLiteral("Balance"), QStringLiteral("FYID"),    QStringLiteral("Posted"),
                       QStringLiteral("Cancel")};
    s.columns = {{QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
                 {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true}};
    // The references stand between the date and the party, which shifts the later columns; widths
    // given by position must count them.
    s.columns += references;
    s.columns += {
        freeText({party, QStringLiteral("Text1"), {}, false}),
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    // Typed values match literally: "matches" is the whole text, letter case ignored.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Terms of Payment"), FindKind::TextWhole, QStringLiteral("Nature"),
         QStringLiteral("Give terms of payment to find.")},
    };
    s.fields += referenceFields;
    s.fields += {
        {party + QStringLiteral(" Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give %1 name to find.").arg(party.toLower())},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    return s;
}

FindListParams tradeFindListWithPatterns(FindListParams s, const QString& party,
                                         const QVector<FindColumn>& references,
                                         const QVector<FindField>& referenceFields) {
    // The switch comes after the list is complete, so the caller's reference fields are changed
    // too. Serial, date and amount fields keep their kinds.
    s = tradeFindList(std::move(s), party, references, referenceFields);
    for (FindField& f : s.fields) {
        if (f.kind == FindKind::TextWhole) f.kind = FindKind::PatternWhole;
        else if (f.kind == FindKind::TextContained) f.kind = FindKind::PatternContained;
    }
    return s;
}

// Widths go by position. Extra widths are ignored, and columns beyond the end of the list keep the
// width they had.
FindListParams withColumnWidths(FindListParams s, const QVector<int>& twips) {
    for (int c = 0; c < s.columns.size() && c < twips.size(); ++c) s.columns[c].widthTwips = twips[c];
    return s;
}

namespace {

// Only header columns reach the statement text, checked against the schema.
QString headerColumn(const QString& name) {
    // A column name cannot be bound like a value, so an unknown one throws DbError here, before
    // any statement runs.
    const db::schema::Table* t = db::schema::table(QStringLiteral("Transactions"));
    if (!t->column(name))
        throw db::DbError(QStringLiteral("\"%1\" is not a column of a document header.").arg(name));
    return QStringLiteral("T.") + db::schema::quoted(name);
}

// A column of a lookup table, checked against the schema.
QString lookupColumn(const QString& table, const QString& column) {
    const db::schema::Table* t = db::schema::table(table);
    if (!t || !t->column(column))
        throw db::DbError(QStringLiteral("\"%1.%2\" is not a column of the database.").arg(table, column));
    return db::schema::quoted(column);
}

// Nulls sort before everything else and equal each other: null against a value gives 0 - 1 = -1.
// Numbers compare by size, but text stays text even when it looks numeric, so the text 10 comes
// before the text 9.
int compareValues(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB && a.typeId() != QMetaType::QString) return x < y ? -1 : x > y ? 1 : 0;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

}  // namespace

// The first match wins, letter case ignored; -1 means there is no such column.
int FindRows::column(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Returns the message to show, or nothing when the value can be searched for. Date kinds pass
// whatever the text is, because their condition uses the date instead.
std::optional<QString> findValueRefused(const FindField& field, const QString& value) {
    switch (field.kind) {
    case FindKind::Date:
    case FindKind::OnOrAfter:
    case FindKind::OnOrBefore: return std::nullopt;
    case FindKind::Key: {
        bool ok = false;
        // Blanks around the number are allowed, as loadFindRows trims them too; empty text or a
        // fraction is refused.
        value.trimmed().toLongLong(&ok);
        return ok ? std::nullopt : std::optional<QString>(field.message);
    }
    case FindKind::TextContained:
    case FindKind::TextWhole:
    case FindKind::PatternContained:
    case FindKind::PatternWhole:
        if (value.isEmpty()) return field.message;
        return std::nullopt;
    case FindKind::Serial:
    case FindKind::Amount: {
        if (!platform::parseTypedAmount(value, platform::AmountRules{platform::AmountSign::Signed, true, true}))
            return field.message;
        return std::nullopt;
    }
    }
    // A kind not handled above is refused.
    return field.message;
}

FindRows loadFindRows(const QSqlDatabase& db, const FindListParams& params, int fyid, int companyId,
                      const std::optional<FindCondition>& condition) {
    QVector<FindCondition> conditions;
    if (condition) conditions << *condition;
    return loadFindRows(db, params, fyid, companyId, conditions);
}

FindRows loadFindRows(const QSqlDatabase& db, const FindListParams& params, int fyid, int companyId,
                      const QVector<FindCondition>& conditions) {
    QStringList select = {QStringLiteral("T.TranNo"), QStringLiteral("T.DocNo"), QStringLiteral("T.TranDate")};
    for (const QString& c : params.headerColumns) {
        // These three are already selected above; a second copy would put the same name twice into
        // the result.
        if (c.compare(QStringLiteral("TranNo"), Qt::CaseInsensitive) == 0 ||
            c.compare(QStringLiteral("DocNo"), Qt::CaseInsensitive) == 0 ||
            c.compare(QStringLiteral("TranDate"), Qt::CaseInsensitive) == 0)
            continue;
        select << headerColumn(c);
    }
    // EmpName comes from a left join, so a document without an employee is still listed and the
    // name is null. Both Users joins are inner: a document is listed only when the user who added
    // it and the one who last edited it are found.
    select << QStringLiteral("E.EmpName") << QStringLiteral("UA.UserName AS AddedBy")
           << QStringLiteral("T.TimeAdded") << QStringLiteral("UE.UserName AS EditedBy")
           << QStringLiteral("T.TimeEdited");
    QString lookups;
    for (int i = 0; i < params.requiredLookups.size(); ++i) {
        const FindLookup& l = params.requiredLookups[i];
        // Numbered aliases L0, L1 and so on let one table be joined more than once, for instance
        // for two locations of the same document. A required lookup is an inner join, so a
        // document without a matching row drops out of the list.
        const QString alias = QStringLiteral("L%1").arg(i);
        select << QStringLiteral("%1.%2 AS %3")
                      .arg(alias, lookupColumn(l.table, l.nameColumn), db::schema::quoted(l.as));
        lookups += QStringLiteral(" JOIN %1 %2 ON %2.%3 = %4")
                       .arg(db::schema::quoted(l.table), alias, lookupColumn(l.table, l.key),
                            headerColumn(l.headerColumn));
    }
    ScopeCondition scope = scopeCondition(params.scope, fyid, companyId, QStringLiteral("T"));
    QString sql = QStringLiteral(
                      "SELECT %1 FROM Transactions T "
                      "LEFT JOIN Employees E ON E.EmpID = T.EmpID "
                      "JOIN Users UA ON UA.UserID = T.UserAdded "
                      "JOIN Users UE ON UE.UserID = T.UserEdited%2 WHERE ")
                      .arg(select.join(QStringLiteral(", ")), lookups) +
                  scope.sql;
    // The scope's placeholders come first in the statement, so its values lead the list; each
    // condition then adds its text and its value together. Conditions are joined with AND, so a
    // document must meet all of them.
    QVariantList binds = scope.binds;
    for (const FindCondition& cond : conditions) {
        const FindCondition* condition = &cond;
        const QString col = headerColumn(condition->field.column);
        switch (condition->field.kind) {
        case FindKind::Serial:
        case FindKind::Amount: {
            // Compared in ten-thousandths, so an amount matches exactly.
            sql += QStringLiteral(" AND CAST(ROUND(COALESCE(%1, 0) * 10000) AS INTEGER) = ?").arg(col);
            // Typed 12.5 is compared as 125000. A null column counts as 0, so a search for 0 finds
            // it as well.
            binds << db::Decimal::fromString(condition->value).raw();
            break;
        }
        case FindKind::Date:
            // The first ten characters are the date, so a time stored after it does not prevent a
            // match.
            sql += QStringLiteral(" AND substr(%1, 1, 10) = ?").arg(col);
            binds << condition->date.toString(Qt::ISODate);
            break;
        case FindKind::TextContained:
            sql += QStringLiteral(" AND ") + db::containsText(col);
            binds << db::containsPattern(condition->value);
            break;
        case FindKind::TextWhole:
            sql += QStringLiteral(" AND ") + db::matchesText(col);
            binds << condition->value;
            break;
        case FindKind::PatternContained:
            // Here % and _ in the typed text keep their LIKE meaning, unlike in the literal kinds
            // above.
            sql += QStringLiteral(" AND casefold(%1) LIKE casefold(?)").arg(col);
            binds << QStringLiteral("%") + condition->value + QStringLiteral("%");
            break;
        case FindKind::PatternWhole:
            sql += QStringLiteral(" AND casefold(%1) LIKE casefold(?)").arg(col);
            // Nothing is added around the pattern: Cash finds only that whole text in any letter
            // case, while Cash% also finds Cash Sale.
            binds << condition->value;
            break;
        case FindKind::OnOrAfter:
            // Dates written as yyyy-MM-dd sort as text in calendar order. The given day itself is
            // included, and together with an OnOrBefore condition this makes a range.
            sql += QStringLiteral(" AND substr(%1, 1, 10) >= ?").arg(col);
            binds << condition->date.toString(Qt::ISODate);
            break;
        case FindKind::OnOrBefore:
            sql += QStringLiteral(" AND substr(%1, 1, 10) <= ?").arg(col);
            binds << condition->date.toString(Qt::ISODate);
            break;
        case FindKind::Key:
            sql += QStringLiteral(" AND %1 = ?").arg(col);
            binds << condition->value.trimmed().toLongLong();
            break;
        }
    }
    // TranNo settles ties, so documents with the same number, or the same date and number, come in
    // the same order on each load.
    sql += params.dateOrder ? QStringLiteral(" ORDER BY T.TranDate, T.DocNo, T.TranNo")
                            : QStringLiteral(" ORDER BY T.DocNo, T.TranNo");
    db::Cursor q(db, sql, binds);
    FindRows out;
    const int n = q.columnCount();
    // Names are taken from the result, so aliases such as AddedBy and EditedBy are what rowValue
    // can ask for. They are filled in even when no document matches.
    for (int i = 0; i < n; ++i) out.columns << q.columnName(i);
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = q.value(i);
        out.rows.append(std::move(row));
    }
    return out;
}

// Sorts in ascending order only; an unknown column leaves the rows as they are. The sort is
// stable, so rows with equal values keep their earlier order: sorting by number and then by date
// leaves each day's documents in number order.
void sortFindRows(FindRows& rows, const QString& column) {
    const int c = rows.column(column);
    if (c < 0) return;
    std::stable_sort(rows.rows.begin(), rows.rows.end(),
                     [c](const QVector<QVariant>& a, const QVector<QVariant>& b) {
                         return compareValues(a[c], b[c]) < 0;
                     });
}

}  // namespace documents
