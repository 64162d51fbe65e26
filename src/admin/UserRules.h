#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Who may log in, and their passwords. Passwords are kept only as salted
// hashes, the empty password too, and never leave this module in any form.
namespace admin {

constexpr int kMaximumUsers = 10;
constexpr int kLoginNameLimit = 20;
constexpr int kPasswordLimit = 20;

struct UserEntry {
    int userId = 0;
    QString userName;
    qint64 version = 0;  // the row's count of saves as read
};

// Every user in UserID order.
QVector<UserEntry> listUsers(const QSqlDatabase& db);
// Every user in UserName order.
QVector<UserEntry> listUsersByName(const QSqlDatabase& db);
// The operators (every user but the administrator) in UserName order.
QVector<UserEntry> listOperators(const QSqlDatabase& db);

// The number the next user gets; 0 when kMaximumUsers already exist.
int nextUserId(const QSqlDatabase& db);

// Adds a user with the empty password and an empty note; returns its number.
// Throws db::DbError when the name is empty or no user can be added.
int addUser(const QSqlDatabase& db, const QString& userName);
// Renames a user; the password and the note stay as stored. Gives the new count
// of saves; db::StaleRow, nothing written, when another window or workstation
// saved the row (its password or note too) or deleted it since it was read.
qint64 renameUser(const QSqlDatabase& db, int userId, const QString& userName, qint64 readVersion);
// Gives a user the empty password, on the count read as renameUser.
qint64 resetPassword(const QSqlDatabase& db, int userId, qint64 readVersion);

enum class PasswordChange { Changed, WrongOldPassword, Mismatch };
// Checks the old password against the stored one (a hash, or a plain value
// left by an older file), then that the two new ones agree exactly, and
// stores the new one's hash on the row as it was checked, raising its count of
// saves: db::StaleRow, nothing written, when another window or workstation
// saved the row since. Nothing is written unless Changed.
PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped);

}  // namespace admin
