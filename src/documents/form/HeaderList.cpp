/*
 * Steps through the stored documents of one scope, year and company, fetching a single row per
 * query. The stepping calls hand one() a condition and an order, and one() joins them to the
 * scope's own condition. No position is kept here: the caller passes the HeaderRef it stands on.
 */
#include "documents/form/HeaderList.h"

#include "db/Connection.h"

#include <QSqlQuery>

namespace documents {

HeaderList::HeaderList(const QSqlDatabase& db, const DocumentScope& scope, int fyid, int companyId)
    : db_(db), scope_(scope), fyid_(fyid), companyId_(companyId) {}

std::optional<HeaderRef> HeaderList::one(const QString& where, const QVariantList& binds,
                                         const QString& order) const {
    ScopeCondition c = scopeCondition(scope_, fyid_, companyId_);
    QString sql = QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE ") + c.sql;
    // The brackets keep the OR of previousOf() and nextOf() inside the scope, since AND binds
    // tighter than OR.
    if (!where.isEmpty()) sql += QStringLiteral(" AND (") + where + u')';
    sql += QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT 1");
    // Placeholders bind by position, so the scope's values go before the caller's.
    QSqlQuery q = db::exec(db_, sql, c.binds + binds);
    if (!q.next()) return std::nullopt;
    return HeaderRef{q.value(0).toLongLong(), q.value(1).toLongLong()};
}

bool HeaderList::isEmpty() const { return !first().has_value(); }

std::optional<HeaderRef> HeaderList::first() const {
    return one({}, {}, QStringLiteral("DocNo, TranNo"));
}

std::optional<HeaderRef> HeaderList::last() const {
    return one({}, {}, QStringLiteral("DocNo DESC, TranNo DESC"));
}

std::optional<HeaderRef> HeaderList::previousOf(const HeaderRef& at) const {
    // TranNo settles equal serials: before DocNo 7, TranNo 20 comes DocNo 7, TranNo 15, and only
    // then DocNo 6.
    if (auto r = one(QStringLiteral("DocNo < ? OR (DocNo = ? AND TranNo < ?)"),
                     {at.docNo, at.docNo, at.tranNo}, QStringLiteral("DocNo DESC, TranNo DESC")))
        return r;
    return first();
}

std::optional<HeaderRef> HeaderList::nextOf(const HeaderRef& at) const {
    if (auto r = one(QStringLiteral("DocNo > ? OR (DocNo = ? AND TranNo > ?)"),
                     {at.docNo, at.docNo, at.tranNo}, QStringLiteral("DocNo, TranNo")))
        return r;
    return last();
}

}  // namespace documents
