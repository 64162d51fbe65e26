#include "admin/UserRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "db/RowWriter.h"

namespace admin {

namespace {

QVector<UserEntry> users(const QSqlDatabase& db, const QString& where, const QString& order) {
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT UserID, UserName, RowVersion FROM Users %1 ORDER BY %2").arg(where, order));
    QVector<UserEntry> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).isNull() ? QString() : q.value(1).toString(),
                     q.value(2).toLongLong()});
    return rows;
}

db::RowKey userRow(int userId) { return {QStringLiteral("Users"), QStringLiteral("UserID"), userId}; }

void requireName(const QString& userName) {
    if (userName.isEmpty()) throw db::DbError(QStringLiteral("Give login name to save record."));
    if (userName.size() > kLoginNameLimit)
        throw db::DbError(
            QStringLiteral("A login name takes at most %1 characters.").arg(kLoginNameLimit));
}

}  // namespace

QVector<UserEntry> listUsers(const QSqlDatabase& db) {
    return users(db, QString(), QStringLiteral("UserID"));
}

QVector<UserEntry> listUsersByName(const QSqlDatabase& db) {
    return users(db, QString(), QStringLiteral("UserName, UserID"));
}

QVector<UserEntry> listOperators(const QSqlDatabase& db) {
    return users(db, QStringLiteral("WHERE UserID > 1"), QStringLiteral("UserName, UserID"));
}

int nextUserId(const QSqlDatabase& db) {
    QSqlQuery q =
        db::exec(db, QStringLiteral("SELECT COUNT(*), COALESCE(MAX(UserID), 0) FROM Users"));
    q.next();
    const int count = q.value(0).toInt();
    // Numbers run on from the highest, so a gap can never make two users share one.
    const int next = qMax(count, q.value(1).toInt()) + 1;
    return count >= kMaximumUsers || next > kMaximumUsers ? 0 : next;
}

int addUser(const QSqlDatabase& db, const QString& userName) {
    requireName(userName);
    db::WriteGuard guard(db);
    const int id = nextUserId(db);
    if (id == 0)
        throw db::DbError(
            QStringLiteral("You have already created maximum number of user logins allowed."));
    db::exec(db,
             QStringLiteral("INSERT INTO Users (UserID, UserName, Password, Notes) "
                            "VALUES (?, ?, ?, ?)"),
             {id, userName, db::hashPassword(QString()), QStringLiteral("")});
    guard.commit();
    return id;
}

qint64 renameUser(const QSqlDatabase& db, int userId, const QString& userName, qint64 readVersion) {
    requireName(userName);
    return db::updateRow(db, userRow(userId), readVersion, {QStringLiteral("UserName")}, {userName});
}

qint64 resetPassword(const QSqlDatabase& db, int userId, qint64 readVersion) {
    return db::updateRow(db, userRow(userId), readVersion, {QStringLiteral("Password")},
                         {db::hashPassword(QString())});
}

PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Password, RowVersion FROM Users WHERE UserID = ?"), {userId});
    if (!q.next()) throw db::DbError(QStringLiteral("The user %1 does not exist.").arg(userId));
    const QString stored = q.value(0).isNull() ? QString() : q.value(0).toString();
    const qint64 version = q.value(1).toLongLong();
    if (!db::verifyPassword(oldPassword, stored)) return PasswordChange::WrongOldPassword;
    if (newPassword != retyped) return PasswordChange::Mismatch;
    // On the row as the old password was checked against it: a password changed meanwhile is not written over.
    db::updateRow(db, userRow(userId), version, {QStringLiteral("Password")}, {db::hashPassword(newPassword)});
    return PasswordChange::Changed;
}

}  // namespace admin
