/*
 * Builds and runs the query behind a list of found documents, then sorts its rows in memory.
 * findValueRefused screens a typed value, and loadFindRows turns the list's parameters and an
 * optional condition into one SELECT on Transactions. The column names come back with the rows,
 * and sortFindRows looks its column up among them. Column names supplied by the caller go through
 * headerColumn before they enter the SQL, while searched values are bound.
 */
#include "documents/common/FindList.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Schema.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace documents {

namespace {

// The backslash is doubled first; done later, that step would also double the ones put before %
// and _. So 5%_a becomes %5\%\_a%, which matches those characters literally under the ESCAPE
// clause in loadFindRows.
QString likeContaining(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return u'%' + escaped + u'%';
}

// Only header columns reach the statement text, checked against the schema.
QString headerColumn(const QString& name) {
    const db::schema::Table* t = db::schema::table(QStringLiteral("Transactions"));
    if (!t->column(name))
        throw db::DbError(QStringLiteral("\"%1\" is not a column of a document header.").arg(name));
    return QStringLiteral("T.") + db::schema::quoted(name);
}

// Nulls sort before everything else, and two nulls are equal. Numbers compare as numbers unless
// the left value is a string: held as text, "10" comes before "9".
int compareValues(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB && a.typeId() != QMetaType::QString) return x < y ? -1 : x > y ? 1 : 0;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

}  // namespace

int FindRows::column(const QString& name) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Returns the message to show, or nothing when the value may be searched for. A date passes
// because loadFindRows takes it from condition->date, not from this text.
std::optional<QString> findValueRefused(const FindField& field, const QString& value) {
    switch (field.kind) {
    case FindKind::Date: return std::nullopt;
    case FindKind::TextContained:
    case FindKind::TextWhole:
        if (value.isEmpty()) return field.message;
        return std::nullopt;
    case FindKind::Serial:
    case FindKind::Amount: {
        bool ok = false;
        db::Decimal::fromString(value, &ok);
        if (!ok) return field.message;
        return std::nullopt;
    }
    }
    return field.message;
}

FindRows loadFindRows(const QSqlDatabase& db, const FindListParams& params, int fyid, int companyId,
                      const std::optional<FindCondition>& condition) {
    QStringList select = {QStringLiteral("T.TranNo"), QStringLiteral("T.DocNo"), QStringLiteral("T.TranDate")};
    for (const QString& c : params.headerColumns) {
        // Already selected above; a second copy would only repeat the column name.
        if (c.compare(QStringLiteral("TranNo"), Qt::CaseInsensitive) == 0 ||
            c.compare(QStringLiteral("DocNo"), Qt::CaseInsensitive) == 0 ||
            c.compare(QStringLiteral("TranDate"), Qt::CaseInsensitive) == 0)
            continue;
        select << headerColumn(c);
    }
    select << QStringLiteral("E.EmpName") << QStringLiteral("UA.UserName AS AddedBy")
           << QStringLiteral("T.TimeAdded") << QStringLiteral("UE.UserName AS EditedBy")
           << QStringLiteral("T.TimeEdited");
    QString locationJoin;
    // A named location column wins over withLocation, which alone means LocationFrom. The location
    // join is an inner one, so a document without a matching StockLocation row drops out, whereas
    // a missing employee just leaves EmpName null.
    const QString locationColumn =
        params.locationColumn.isEmpty() && params.withLocation ? QStringLiteral("LocationFrom") : params.locationColumn;
    if (!locationColumn.isEmpty()) {
        select << QStringLiteral("L.LocationName");
        locationJoin = QStringLiteral("JOIN StockLocation L ON L.LocationID = %1 ").arg(headerColumn(locationColumn));
    }
    ScopeCondition scope = scopeCondition(params.scope, fyid, companyId, QStringLiteral("T"));
    QString sql = QStringLiteral(
                      "SELECT %1 FROM Transactions T "
                      "LEFT JOIN Employees E ON E.EmpID = T.EmpID "
                      "JOIN Users UA ON UA.UserID = T.UserAdded "
                      "JOIN Users UE ON UE.UserID = T.UserEdited %2WHERE ")
                      .arg(select.join(QStringLiteral(", ")), locationJoin) +
                  scope.sql;
    // The scope's placeholders stand first in the statement, so its values must stay ahead of the
    // condition's.
    QVariantList binds = scope.binds;
    if (condition) {
        const QString col = headerColumn(condition->field.column);
        switch (condition->field.kind) {
        case FindKind::Serial:
        case FindKind::Amount: {
            // Compared in ten-thousandths, so an amount matches exactly.
            sql += QStringLiteral(" AND CAST(ROUND(COALESCE(%1, 0) * 10000) AS INTEGER) = ?").arg(col);
            // For 12.5 the bound number is 125000. A null column counts as 0, so a search for 0
            // finds it too.
            binds << db::Decimal::fromString(condition->value).raw();
            break;
        }
        case FindKind::Date:
            // Only the first ten characters count, so a stored 2024-03-05 14:20 is found by
            // 2024-03-05.
            sql += QStringLiteral(" AND substr(%1, 1, 10) = ?").arg(col);
            binds << condition->date.toString(Qt::ISODate);
            break;
        case FindKind::TextContained:
            sql += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(col);
            binds << likeContaining(condition->value);
            break;
        case FindKind::TextWhole:
            sql += QStringLiteral(" AND %1 = ? COLLATE NOCASE").arg(col);
            binds << condition->value;
            break;
        }
    }
    sql += QStringLiteral(" ORDER BY T.DocNo, T.TranNo");
    QSqlQuery q = db::exec(db, sql, binds);
    FindRows out;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) out.columns << rec.fieldName(i);
    const int n = rec.count();
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = q.value(i);
        out.rows.append(std::move(row));
    }
    return out;
}

// An unknown column leaves the order alone. The sort is stable, so rows with equal values keep the
// order they had, which after loading is DocNo, then TranNo.
void sortFindRows(FindRows& rows, const QString& column) {
    const int c = rows.column(column);
    if (c < 0) return;
    std::stable_sort(rows.rows.begin(), rows.rows.end(),
                     [c](const QVector<QVariant>& a, const QVector<QVariant>& b) {
                         return compareValues(a[c], b[c]) < 0;
                     });
}

}  // namespace documents
