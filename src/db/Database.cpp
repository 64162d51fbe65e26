#include "db/Database.h"
#include "db/YearDocuments.h"
#include "db/KeptTotals.h"
#include "db/OpenItemUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <QtEndian>

#include <optional>

#include <sqlite3.h>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"
#include "db/ShippedRows.h"

namespace db {

namespace {

QString notOurs(const QString& path) {
    return QStringLiteral(
               "The file \"%1\" is not a Korvane Dellory database. It has been left "
               "as it is; move it away or choose another database file.")
        .arg(QDir::toNativeSeparators(path));
}

QString incomplete(const QString& path, const QString& what) {
    return QStringLiteral(
               "The file \"%1\" is not a complete Korvane Dellory database (%2). It "
               "has been left as it is; restore a back-up or choose another file.")
        .arg(QDir::toNativeSeparators(path), what);
}

// The marks that tell a file of ours and its format. `unread` holds the
// engine's refusal when the file could only be judged by its header: a file
// kept with a write-ahead log cannot be read at all where its log may not be
// made (a folder that allows no changes), but its header still says whose file
// it is and of what format.
struct Marks {
    int applicationId = 0;
    int version = 0;
    std::optional<DbError> unread;
};

bool folderWritable(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

// The marks as the file's header holds them, when it is an SQLite file, and
// whether it is kept with a write-ahead log.
struct Header {
    Marks marks;
    bool logged = false;
};
std::optional<Header> headerOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(100);
    if (bytes.size() < 100 || !bytes.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return std::nullopt;
    Header header;
    // Bytes 18 and 19: the file's write and read format, 2 for a write-ahead log.
    header.logged = bytes.at(18) == 2 && bytes.at(19) == 2;
    header.marks.version = qFromBigEndian<qint32>(bytes.constData() + 60);
    header.marks.applicationId = qFromBigEndian<qint32>(bytes.constData() + 68);
    return header;
}

// A log beside a file of ours kept in the journal of old is none of its own:
// a back-up put in place of the book after a crash, with the book's log left
// beside it. The engine would read that log's pages into the file, so it is
// taken away before the file is opened. The log is looked for before the
// header is read: a file taken into a log says so in its header first.
void dropStrayLog(const QString& path) {
    const QString log = path + QStringLiteral("-wal");
    if (!QFileInfo::exists(log)) return;
    const std::optional<Header> header = headerOf(path);
    if (!header || header->logged || header->marks.applicationId != kApplicationId) return;
    QFile::remove(log);
    QFile::remove(path + QStringLiteral("-shm"));
}

// Nothing when the file is no SQLite file at all.
std::optional<Marks> readMarks(const QSqlDatabase& db) {
    Marks marks;
    try {
        marks.applicationId = scalar(db, QStringLiteral("PRAGMA application_id")).toInt();
        marks.version = scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
        return marks;
    } catch (const DbError& refusal) {
        // A file another workstation keeps busy is told as busy, not as no file of ours.
        if (refusal.engineCode() == SQLITE_BUSY) throw;
        const QString path = db.databaseName();
        if (folderWritable(path)) return std::nullopt;
        const std::optional<Header> header = headerOf(path);
        if (!header || !header->logged) return std::nullopt;
        Marks logged = header->marks;
        logged.unread = refusal;
        return logged;
    }
}

// Readers and one writer go on at once: a long report at one workstation
// no longer holds back another's save. The log is kept beside the file, and
// only where the file and its folder take changes; a file that takes none
// keeps the journal it has (and is refused at its first write, as before).
void useWriteAheadLog(const QSqlDatabase& db) {
    const QString path = db.databaseName();
    if (!QFileInfo(path).isWritable() || !folderWritable(path)) return;
    try {
        exec(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    } catch (const DbError&) {
        // Another program holding the file in its old journal: the next start sets it.
    }
}

void removeHalfMade(const QString& file) {
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-journal"));
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
}

// Builds the whole database on an open, empty file in one transaction.
void fill(const QSqlDatabase& conn, const CreateOptions& options) {
    const QDate day = options.creationDay.isValid() ? options.creationDay : QDate::currentDate();
    WriteGuard guard(conn);
    for (const QString& statement : schema::createStatements()) exec(conn, statement);
    writeShippedRows(conn, day);
    CreateYearDocuments(conn, kFirstFYID, kAdministratorUserID);
    // The marks go last, inside the same transaction: a file carries them only when complete.
    // (PRAGMA takes no bound values; both numbers are our own constants.)
    exec(conn, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    exec(conn, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (options.beforeCommit) options.beforeCommit(conn);
    guard.commit();
}

// Every table of the layout but `added` (those a later format brought), with
// every column but `addedColumns` ("Table.Column", those a later format brought).
void checkTables(const QSqlDatabase& db, const QStringList& added, const QStringList& addedColumns = {}) {
    const QString path = db.databaseName();
    for (const schema::Table& table : schema::tables()) {
        if (added.contains(table.name)) continue;
        QSet<QString> present;
        QSqlQuery q =
            exec(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table.name});
        while (q.next()) present.insert(q.value(0).toString().toLower());
        if (present.isEmpty())
            throw DbError(
                incomplete(path, QStringLiteral("the table %1 is missing").arg(table.name)));
        for (const schema::Column& column : table.columns)
            if (!present.contains(column.name.toLower()) &&
                !addedColumns.contains(table.name + u'.' + column.name))
                throw DbError(
                    incomplete(path, QStringLiteral("the column %1 of the table %2 is missing")
                                         .arg(column.name, table.name)));
    }
}

bool tablePresent(const QSqlDatabase& db, const QString& table) {
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?)"), {table}).toInt() > 0;
}

// Each versioned table gets its count of saves, every stored row at 0.
void addRowVersions(const QSqlDatabase& db) {
    const QString column = schema::versionColumn();
    for (const QString& table : schema::versionedTables()) {
        if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                   {table, column})
                .toInt() > 0)
            continue;
        const schema::Column* c = schema::table(table)->column(column);
        exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                     .arg(schema::quoted(table), schema::quoted(column), schema::columnDefinition(*c)));
    }
}

// Why a file of an earlier format could not take its upgrade, and what the
// user may do about it.
QString upgradeNotWritten(const QString& path, const DbError& refusal) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const bool folderReadOnly = !QFileInfo(folder).isWritable();
    QString why, remedy;
    if (refusal.engineCode() == SQLITE_FULL) {
        why = QStringLiteral("there is no space left on its disk");
        remedy = QStringLiteral("free some space on that disk");
    } else if (!file.isWritable() || (refusal.engineCode() == SQLITE_READONLY && !folderReadOnly)) {
        why = QStringLiteral("the file is read-only");
        remedy = QStringLiteral("allow changes to the file");
    } else if (folderReadOnly) {
        why = QStringLiteral("its folder \"%1\" does not allow changes").arg(QDir::toNativeSeparators(folder));
        remedy = QStringLiteral("allow changes in that folder, or move the file to a folder that does");
    } else {
        why = refusal.message();
        // The refusal is a sentence of its own; here it stands inside one.
        while (why.endsWith(QLatin1Char('.'))) why.chop(1);
        remedy = QStringLiteral("put right what stopped it");
    }
    return QStringLiteral("The file \"%1\" is of an earlier format of Korvane Dellory and must be upgraded before "
                          "it can be used, but the upgrade could not be written: %2. The file has been left "
                          "unchanged; %3, then start the program again.")
        .arg(QDir::toNativeSeparators(file.absoluteFilePath()), why, remedy);
}

}  // namespace

void createDatabase(const QString& path) {
    createDatabase(path, CreateOptions{});
}

void createDatabase(const QString& path, const CreateOptions& options) {
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(target.absoluteFilePath());
    if (path.isEmpty()) throw DbError(QStringLiteral("No database file was named."));
    if (target.exists() || target.isSymLink())
        throw DbError(QStringLiteral("The file \"%1\" already exists; a new database is never "
                                     "written over an existing file.")
                          .arg(shown));
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        throw DbError(QStringLiteral("The folder \"%1\" could not be created for the database.")
                          .arg(QDir::toNativeSeparators(folder)));

    // Built under a temporary name and moved into place once complete, so an
    // interrupted creation never leaves a half-made file where the program looks.
    const QString token = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString building =
        QDir(folder).filePath(QStringLiteral(".%1.%2.new").arg(target.fileName(), token));
    {
        QFile file(building);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw DbError(QStringLiteral("The database file \"%1\" could not be created: %2")
                              .arg(shown, file.errorString()));
        file.close();
        // Owner only, whatever the process's file-creation mask.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    const QString connectionName = QStringLiteral("korvane-create-") + token;
    try {
        {
            const QSqlDatabase conn = openConnection(building, connectionName);
            fill(conn, options);
            useWriteAheadLog(conn);
        }
        closeConnection(connectionName);
        // Closed, the file holds everything: no log is left that it would need.
        if (QFileInfo::exists(building + QStringLiteral("-wal")))
            throw DbError(QStringLiteral("the new file's log could not be written into it"));
        if (!QFile::rename(building, target.absoluteFilePath()))
            throw DbError(QStringLiteral("the finished file could not be moved into place"));
    } catch (const std::exception& e) {
        closeConnection(connectionName);
        removeHalfMade(building);
        const auto* known = dynamic_cast<const DbError*>(&e);
        const QString reason = known ? known->message() : QString::fromUtf8(e.what());
        throw DbError(QStringLiteral("The database \"%1\" could not be created, and nothing was "
                                     "left behind: %2")
                          .arg(shown, reason));
    }
}

void checkDatabase(const QSqlDatabase& db) {
    const QString path = db.databaseName();
    const std::optional<Marks> marks = readMarks(db);
    if (!marks) throw DbError(notOurs(path));  // not an SQLite file at all
    const int version = marks->version;
    if (marks->applicationId != kApplicationId) throw DbError(notOurs(path));
    if (version == 0)
        throw DbError(incomplete(path, QStringLiteral("its creation did not finish")));
    if (version != kSchemaVersion)
        throw DbError(QStringLiteral("The file \"%1\" was made by another version of Korvane "
                                     "Dellory (format %2; this version reads format %3) and "
                                     "cannot be used.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(version)
                          .arg(kSchemaVersion));
    if (marks->unread)
        throw DbError(QStringLiteral("The file \"%1\" cannot be used where it is: its folder \"%2\" does not allow "
                                     "changes, and the program keeps the log of its changes beside the file. The file "
                                     "has been left unchanged; allow changes in that folder, or move the file to a "
                                     "folder that does, then start the program again.")
                          .arg(QDir::toNativeSeparators(path),
                               QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
                      marks->unread->engineCode());

    checkTables(db, {});
}

void upgradeDatabase(const QSqlDatabase& db) {
    const std::optional<Marks> marks = readMarks(db);
    if (!marks) return;  // not an SQLite file: checkDatabase says so
    const int version = marks->version;
    if (marks->applicationId != kApplicationId || version < 1 || version >= kSchemaVersion) return;
    if (marks->unread) throw DbError(upgradeNotWritten(db.databaseName(), *marks->unread), marks->unread->engineCode());
    // Only a whole, sound file of a format before is changed.
    const QStringList added = {QStringLiteral("AccountTotals"), QStringLiteral("StockTotals"),
                               QStringLiteral("CompanyItemCosts")};
    QStringList addedColumns = {QStringLiteral("AgingDr.InvType"), QStringLiteral("AgingCr.InvType")};
    for (const QString& table : schema::versionedTables())
        addedColumns << table + u'.' + schema::versionColumn();
    checkTables(db, added, addedColumns);
    checkIntact(db);
    // One transaction: a file that cannot take the whole upgrade keeps its format.
    try {
        WriteGuard guard(db);
        // Format 1 lacks both kept totals, format 2 the stock's: the missing
        // tables and triggers are added, and both filled from the lines.
        if (version < 3) {
            for (const QString& table : {QStringLiteral("AccountTotals"), QStringLiteral("StockTotals")})
                if (!tablePresent(db, table))
                    for (const QString& statement : schema::createTableStatements(*schema::table(table)))
                        exec(db, statement);
            for (const QString& statement : keptTotalsTriggerStatements(true)) exec(db, statement);
            recomputeKeptTotals(db);
        }
        // Formats 1 to 3 know an open item without the kind of its invoice.
        addOpenItemKinds(db);
        // Formats 1 to 4 count no saves of a row and keep no company's costs.
        addRowVersions(db);
        if (!tablePresent(db, QStringLiteral("CompanyItemCosts")))
            for (const QString& statement : schema::createTableStatements(*schema::table(QStringLiteral("CompanyItemCosts"))))
                exec(db, statement);
        exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
        guard.commit();
    } catch (const DbError& refusal) {
        throw DbError(upgradeNotWritten(db.databaseName(), refusal), refusal.engineCode());
    }
}

// A damaged page is found before anyone works on the file.
void checkIntact(const QSqlDatabase& db) {
    const QString path = db.databaseName();
    QStringList problems;
    try {
        QSqlQuery q = exec(db, QStringLiteral("PRAGMA quick_check(5)"));
        while (q.next()) problems << q.value(0).toString();
    } catch (const DbError& e) {
        problems = {e.message()};
    }
    if (problems == QStringList{QStringLiteral("ok")}) return;
    throw DbError(QStringLiteral("The database file \"%1\" is damaged and cannot be used (%2). Restore it from "
                                 "your last back-up, or have it repaired, before starting again.")
                      .arg(QDir::toNativeSeparators(path), problems.join(QStringLiteral("; "))));
}

QSqlDatabase openDatabase(const QString& path, const QString& connectionName) {
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) createDatabase(path);
    dropStrayLog(path);
    try {
        const QSqlDatabase conn = openConnection(path, connectionName);
        upgradeDatabase(conn);
        checkDatabase(conn);
        useWriteAheadLog(conn);
    } catch (const DbError&) {
        closeConnection(connectionName);
        throw;
    }
    return QSqlDatabase::database(connectionName, false);
}

}  // namespace db
