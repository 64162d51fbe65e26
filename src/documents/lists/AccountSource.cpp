/*
 * Reads account choices from the database, and turns typed text into a code that is looked up in
 * the account list shared through the login state. That list has one current row, so a successful
 * lookup moves it for everyone who reads it. accountChoices runs its own query instead and leaves
 * the shared list where it was.
 */
#include "documents/lists/AccountSource.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Recordset.h"

#include <QSqlQuery>

namespace documents {

QVector<AccountChoice> accountChoices(const QSqlDatabase& db, int level1Id, const QString& filter) {
    QString sql = QStringLiteral(
        "SELECT AccCode, AccName, CAST(AccCode AS TEXT) || '  ' || COALESCE(AccName, '') AS Account "
        "FROM AccLevel3 WHERE 1 = 1");
    QVariantList binds;
    if (level1Id != 0) {
        sql += QStringLiteral(" AND Level1ID = ?");
        binds << level1Id;
    }
    if (!filter.isEmpty()) {
        // Account is the code and the name joined, so the filter 10 finds code 1045 as well as a
        // name with 10 in it.
        sql += QStringLiteral(" AND ") + db::containsText(QStringLiteral("Account"));
        binds << db::containsPattern(filter);
    }
    sql += QStringLiteral(" ORDER BY AccCode");
    QSqlQuery q = db::exec(db, sql, binds);
    QVector<AccountChoice> out;
    while (q.next()) out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

std::optional<qint64> typedCode(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const qlonglong whole = t.toLongLong(&ok);
    if (ok) return whole;
    // A whole number may also be typed in decimal form: 12.00 gives 12, while 12.5 leaves a
    // remainder and gives nothing.
    const db::Decimal d = db::Decimal::fromString(t, &ok);
    if (!ok || d.raw() % db::Decimal::kScale != 0) return std::nullopt;
    return d.raw() / db::Decimal::kScale;
}

bool accountListLoaded() {
    const session::RecordsetPtr& list = session::loginState().AccListRst;
    return list && !list->isEmpty();
}

std::optional<FoundAccount> lookUpAccount(qint64 code) {
    if (!session::findAccount(code)) return std::nullopt;
    const db::Recordset& list = *session::loginState().AccListRst;
    return FoundAccount{list.integer(QStringLiteral("AccCode")), list.text(QStringLiteral("AccName"))};
}

}  // namespace documents
