/*
 * Turns the window's choices into SQL text with its bound values, and finds one filter's choice
 * for a load. Each appended piece begins with AND, so the statement must already hold a WHERE
 * condition. Values are bound in the order of their placeholders.
 */
#include "reports/ReportQuery.h"

namespace reports {

QVariant ReportQuery::chosen(FilterKind kind) const {
    const FilterCondition* c = condition(kind);
    return c ? c->value : QVariant();
}

const FilterCondition* ReportQuery::condition(FilterKind kind) const {
    for (const FilterCondition& c : conditions)
        if (c.kind == kind) return &c;
    return nullptr;
}

void ReportQuery::appendConditions(QString& sql, QVector<QVariant>& binds) const {
    for (const FilterCondition& c : conditions) {
        if (c.column.isEmpty()) continue;
        if (c.matchesNothing) {
            sql += QStringLiteral(" AND 1 = 0");
            continue;
        }
        // Exactly one value is bound below, so such a column must hold a single placeholder.
        if (c.column.contains(QLatin1Char('?')))
            sql += QStringLiteral(" AND ") + c.column;
        else if (c.kind == FilterKind::Department)
            sql += QStringLiteral(" AND LOWER(%1) = LOWER(?)").arg(c.column);
        else
            sql += QStringLiteral(" AND %1 = ?").arg(c.column);
        binds << c.value;
    }
    if (periodTicked && !periodColumn.isEmpty()) {
        // Whole days: the to bound is the start of the following day.
        sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(periodColumn);
        // A period from 1 March to 31 March binds 1 March and 1 April.
        binds << from.toString(Qt::ISODate) << to.addDays(1).toString(Qt::ISODate);
    }
}

}  // namespace reports
