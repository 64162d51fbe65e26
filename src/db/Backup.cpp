#include "db/Backup.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>

#include <sqlite3.h>

namespace db {

namespace {

sqlite3* nativeHandle(const QSqlDatabase& db) {
    const QVariant v = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// Closes the connection however the copy ends.
struct Destination {
    sqlite3* db = nullptr;
    ~Destination() {
        if (db) sqlite3_close(db);
    }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

void copyInto(sqlite3* source, const QString& path) {
    Destination dest;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &dest.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("The back-up file could not be created: %1").arg(dest.error()));
    sqlite3_backup* backup = sqlite3_backup_init(dest.db, "main", source, "main");
    if (!backup) throw DbError(QStringLiteral("The back-up could not begin: %1").arg(dest.error()));
    // All pages in one step, under one read of the source, so the copy is one
    // state of the file while writers elsewhere go on. A file busy past the
    // wait of every statement on the source (busyWait()) refuses the copy.
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw refusedStatement(rc, QString::fromUtf8(sqlite3_errstr(rc)),
                               QStringLiteral("The back-up could not be completed: "));
    // The copy takes the book's header, which names the write-ahead log the book
    // keeps beside it; the copy keeps none, so that it is one file that opens on
    // its own wherever it is put.
    if (sqlite3_exec(dest.db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("The back-up could not be made a file of its own: %1").arg(dest.error()));

    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(dest.db, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("The back-up could not be checked: %1").arg(dest.error()));
    QStringList problems;
    while (sqlite3_step(check) == SQLITE_ROW)
        problems << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    sqlite3_finalize(check);
    if (problems != QStringList{QStringLiteral("ok")})
        throw DbError(QStringLiteral("The back-up failed its check: %1").arg(problems.join(QStringLiteral("; "))));
}

}  // namespace

void backUpDatabase(const QSqlDatabase& source, const QString& target) {
    sqlite3* handle = nativeHandle(source);
    if (!handle) throw DbError(QStringLiteral("The database is not open, so it cannot be backed up."));
    const QFileInfo info(target);
    const QString absolute = info.absoluteFilePath();
    if (QFileInfo(source.databaseName()).canonicalFilePath() == info.canonicalFilePath())
        throw DbError(QStringLiteral("The back-up cannot be written over the database itself."));
    const QString aside = absolute + QStringLiteral(".part");
    QFile::remove(aside);
    try {
        copyInto(handle, aside);
        QFile(aside).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (QFile::exists(absolute) && !QFile::remove(absolute))
            throw DbError(QStringLiteral("The file \"%1\" could not be replaced.").arg(QDir::toNativeSeparators(absolute)));
        if (!QFile::rename(aside, absolute))
            throw DbError(QStringLiteral("The back-up could not be moved to \"%1\".").arg(QDir::toNativeSeparators(absolute)));
    } catch (...) {
        QFile::remove(aside);
        throw;
    }
}

}  // namespace db
