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
// Renames a user; the password and the note stay as stored.
void renameUser(const QSqlDatabase& db, int userId, const QString& userName);
// Gives a user the empty password.
void resetPassword(const QSqlDatabase& db, int userId);

enum class PasswordChange { Changed, WrongOldPassword, Mismatch };
// Checks the old password against the stored one (a hash, or a plain value
// left by an older file), then that the two new ones agree exactly, and
// stores the new one's hash. Nothing is written unless Changed.
PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped);

}  // namespace admin
