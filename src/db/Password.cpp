/*
 * Turns a password into an argon2id string through libsodium and checks typed text against a
 * stored value. Hashing a password and checking it against a hash both start the library first and
 * both pass the text as UTF-8, so the same text gives the same bytes. The prefix of the stored
 * value decides which check applies.
 */
#include "db/Password.h"

#include "db/DbError.h"

#include <sodium.h>

namespace db {

namespace {
// sodium_init() returns 0 on the first start and 1 when already started; the static runs it once.
void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw DbError(QStringLiteral("The password library could not be started."));
}
// Interactive limits keep a login well under a second; the stored string
// carries its own parameters, so they can be raised later.
constexpr unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}  // namespace

QString hashPassword(const QString& password) {
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                              kOps, kMem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw DbError(QStringLiteral("The password could not be stored (out of memory)."));
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored) {
    return stored.startsWith(QStringLiteral("$argon2id$"));
}

bool verifyPassword(const QString& typed, const QString& stored) {
    if (!isPasswordHash(stored)) return typed == stored;
    ensureSodium();
    const QByteArray utf8 = typed.toUtf8();
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

}  // namespace db
