#pragma once
#include <QString>

namespace db {

// Passwords are stored as argon2id strings (salt and hash in one text value,
// beginning with "$argon2id$"). A stored value that is not such a string is a
// plain password left by an older file: it matches only the identical text,
// and the caller replaces it by a hash after a successful login.
QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
bool verifyPassword(const QString& typed, const QString& stored);

}  // namespace db
