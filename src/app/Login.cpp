/*
 * Holds the database side of the login, without any window. The lists and remembered choices are
 * loaded first; the keys picked from them then go to the password check, the saved defaults and
 * the filling of the login state. Database errors are passed to the caller as exceptions, while a
 * wrong password is an ordinary false.
 */
#include "app/Login.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "db/RowWriter.h"

#include <QSqlRecord>

namespace app {

namespace {
// The query must give the integer key in column 0 and the shown text in column 1.
QVector<LoginEntry> entries(const QSqlDatabase& db, const QString& sql) {
    QVector<LoginEntry> out;
    QSqlQuery q = db::exec(db, sql);
    while (q.next()) out.push_back({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

// A failed query and a missing row end in the same message, for example "The chosen company could
// not be read." The record returned keeps its values after the query is gone.
QSqlRecord singleRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                     const QString& what) {
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : binds) q.addBindValue(v);
    if (!q.exec() || !q.next())
        throw db::DbError(QStringLiteral("The chosen %1 could not be read.").arg(what));
    return q.record();
}
}  // namespace

LoginLists loadLoginLists(const QSqlDatabase& db) {
    LoginLists lists;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CompanyID, UserID, FYID FROM BusinessInfo"));
    // Without a BusinessInfo row the remembered keys keep their initial 0.
    if (q.next()) {
        lists.rememberedCompany = q.value(0).toInt();
        lists.rememberedUser = q.value(1).toInt();
        lists.rememberedYear = q.value(2).toInt();
    }
    lists.companies = entries(
        db, QStringLiteral("SELECT CompanyID, Name FROM Companies WHERE Active = 0 ORDER BY Name"));
    lists.years = entries(
        db, QStringLiteral("SELECT FYID, Abbreviation FROM FinancialYear ORDER BY Abbreviation"));
    lists.users = entries(db, QStringLiteral("SELECT UserID, UserName FROM Users"));
    return lists;
}

// With duplicate keys the first position wins.
int indexOfKey(const QVector<LoginEntry>& list, int key) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].key == key) return i;
    return -1;
}

void saveLoginDefaults(const QSqlDatabase& db, int userId, int fyid, int companyId) {
    db::WriteGuard guard(db);
    db::exec(db, QStringLiteral("UPDATE BusinessInfo SET UserID = ?, FYID = ?, CompanyID = ?"),
             {userId, fyid, companyId});
    guard.commit();
}

bool checkPassword(const QSqlDatabase& db, int userId, const QString& typed) {
    // A password stored plain is stored hashed once it matched, while the password stored is
    // the one checked. A change of the password elsewhere between the two refuses that write: it
    // is then checked again as it stands. The row's other columns (a note, the name) are not
    // the login's and refuse nothing.
    for (;;) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = ?"), {userId});
        const bool found = q.next();
        const QString storedText = !found || q.value(0).isNull() ? QString() : q.value(0).toString();
        const db::RowRead checked = found ? db::RowRead::of(q, {QStringLiteral("Password")}) : db::RowRead();
        q.finish();  // no read left open under the write
        if (!db::verifyPassword(typed, storedText)) return false;
        // A value already hashed needs no write, so an ordinary login ends here.
        if (!found || db::isPasswordHash(storedText)) return true;
        try {
            // The row as read goes along with the new hash, so a password changed in between
            // raises StaleRow; the empty handler then lets the loop read and verify again. Other
            // database errors leave the function.
            db::updateRow(db, {QStringLiteral("Users"), QStringLiteral("UserID"), userId}, checked,
                          {QStringLiteral("Password")}, {db::hashPassword(typed)});
            return true;
        } catch (const db::StaleRow&) {
        }
    }
}

void fillLoginState(const QSqlDatabase& db, session::LoginState& state, int userId, const QString& userName,
                    int fyid, int companyId) {
    // Both rows are read before the state is touched, so a year or company that cannot be read
    // throws with the state as it was.
    const QSqlRecord year = singleRow(
        db, QStringLiteral("SELECT * FROM FinancialYear WHERE FYID = ?"), {fyid},
        QStringLiteral("financial year"));
    const QSqlRecord company = singleRow(
        db, QStringLiteral("SELECT * FROM Companies WHERE CompanyID = ?"), {companyId},
        QStringLiteral("company"));
    session::fillAtLogin(state, userId, userName, year, company);
}

QString versionText() {
    return QStringLiteral("Version: %1.%2.%3")
        .arg(KORVANE_VERSION_MAJOR)
        .arg(KORVANE_VERSION_MINOR)
        .arg(KORVANE_VERSION_PATCH);
}

}  // namespace app
