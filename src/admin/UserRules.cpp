/*
 * Reads, numbers, adds and renames the rows of Users and replaces their passwords. Changes to an
 * existing row go through db::updateRow with a RowRead of the columns as they were seen: the list
 * functions hand one out with each entry, and changePassword takes its own. Adding a user has no
 * earlier read to compare, so it picks the number and inserts the row under one WriteGuard.
 */
#include "admin/UserRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Password.h"
#include "db/RowWriter.h"

namespace admin {

namespace {

// Both where and order are pasted into the SQL as text, so pass only fixed literals, never typed
// input.
QVector<UserEntry> users(const QSqlDatabase& db, const QString& where, const QString& order) {
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT UserID, UserName FROM Users %1 ORDER BY %2").arg(where, order));
    QVector<UserEntry> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).isNull() ? QString() : q.value(1).toString(),
                     db::RowRead::of(q, {QStringLiteral("UserName")})});
    return rows;
}

db::RowKey userRow(int userId) { return {QStringLiteral("Users"), QStringLiteral("UserID"), userId}; }

// Blanks are not trimmed, so a name of spaces passes; 20 characters pass and 21 throw.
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
    // UserID settles the order of equal names.
    return users(db, QString(), QStringLiteral("UserName, UserID"));
}

QVector<UserEntry> listOperators(const QSqlDatabase& db) {
    return users(db, QStringLiteral("WHERE UserID > 1"), QStringLiteral("UserName, UserID"));
}

// With users 1, 2 and 5 the count is 3 and the highest 5, so the next is 6. An empty table gives
// 1. A highest number of 10 gives 0 even when fewer rows exist, since 11 is over the limit.
int nextUserId(const QSqlDatabase& db) {
    QSqlQuery q =
        db::exec(db, QStringLiteral("SELECT COUNT(*), COALESCE(MAX(UserID), 0) FROM Users"));
    // An aggregate without GROUP BY returns one row even from an empty table.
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

db::RowRead renameUser(const QSqlDatabase& db, int userId, const QString& userName, const db::RowRead& read) {
    requireName(userName);
    return db::updateRow(db, userRow(userId), read, {QStringLiteral("UserName")}, {userName});
}

db::RowRead resetPassword(const QSqlDatabase& db, int userId, const db::RowRead& read) {
    // The window shows no password: the one it empties is whichever is stored.
    return db::updateRow(db, userRow(userId), read, {QStringLiteral("Password")}, {db::hashPassword(QString())});
}

// A wrong old password is reported before a mismatch between the new ones.
PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Password FROM Users WHERE UserID = ?"), {userId});
    if (!q.next()) throw db::DbError(QStringLiteral("The user %1 does not exist.").arg(userId));
    const QString stored = q.value(0).isNull() ? QString() : q.value(0).toString();
    const db::RowRead checked = db::RowRead::of(q, {QStringLiteral("Password")});
    // The RowRead has to be taken before this, because finish() gives up the current row.
    q.finish();
    if (!db::verifyPassword(oldPassword, stored)) return PasswordChange::WrongOldPassword;
    if (newPassword != retyped) return PasswordChange::Mismatch;
    // While the password stored is the one checked: a password changed meanwhile is not written over.
    db::updateRow(db, userRow(userId), checked, {QStringLiteral("Password")}, {db::hashPassword(newPassword)});
    return PasswordChange::Changed;
}

}  // namespace admin
