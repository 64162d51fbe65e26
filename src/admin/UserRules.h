#pragma once
#include "db/RowWriter.h"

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
    db::RowRead read;  // the name as read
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
// Renames a user; the password and the note stay as stored. Gives the name as
// stored after it; db::StaleRow, nothing written, when another window or
// workstation renamed the user or deleted the row since it was read (a
// password or a note saved meanwhile refuses nothing).
db::RowRead renameUser(const QSqlDatabase& db, int userId, const QString& userName, const db::RowRead& read);
// Gives the user shown under the name as read the empty password, whatever
// password stands; refused as renameUser is.
db::RowRead resetPassword(const QSqlDatabase& db, int userId, const db::RowRead& read);

enum class PasswordChange { Changed, WrongOldPassword, Mismatch };
// Checks the old password against the stored one (a hash, or a plain value
// left by an older file), then that the two new ones agree exactly, and
// stores the new one's hash while the password stored is the one checked:
// db::StaleRow, nothing written, when another window or workstation changed it
// since. Nothing is written unless Changed.
PasswordChange changePassword(const QSqlDatabase& db, int userId, const QString& oldPassword,
                              const QString& newPassword, const QString& retyped);

}  // namespace admin
