#include "db/Database.h"
#include "db/YearDocuments.h"
#include "db/BookLog.h"
#include "db/KeptTotals.h"
#include "db/OpenItemUpgrade.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <QtEndian>

#include <chrono>
#include <optional>
#include <utility>
#include <thread>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

QString damaged(const QString& path, const QString& problems) {
    return QStringLiteral("The database file \"%1\" is damaged and cannot be used (%2). Restore it from your last "
                          "back-up, or have it repaired, before starting again.")
        .arg(QDir::toNativeSeparators(path), problems);
}

// What keeps a file from taking changes where it is, and what the user may do
// about it; nothing when it takes them.
struct Hindrance {
    bool folder = false;  // its folder allows no changes; else the file itself is read-only
    QString why;
    QString remedy;
};
Hindrance fileHindrance() {
    return {false, QStringLiteral("the file is read-only"), QStringLiteral("allow changes to the file")};
}
Hindrance folderHindrance(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    return {true, QStringLiteral("its folder \"%1\" does not allow changes").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("allow changes in that folder, or move the file to a folder that does")};
}
std::optional<Hindrance> hindrance(const QString& path) {
    if (!QFileInfo(path).isWritable()) return fileHindrance();
    if (!folderWritable(path)) return folderHindrance(path);
    return std::nullopt;
}

// A file of the current format that cannot take changes where it is.
QString cannotBeUsed(const QString& path, const Hindrance& h) {
    const QString consequence = h.folder ? QStringLiteral("the program keeps the log of its changes beside the file")
                                         : QStringLiteral("the program writes every change into it");
    return QStringLiteral("The file \"%1\" cannot be used%2: %3, and %4. The file has been left unchanged; %5, then "
                          "start the program again.")
        .arg(QDir::toNativeSeparators(path), h.folder ? QStringLiteral(" where it is") : QString(), h.why,
             consequence, h.remedy);
}

// Why a file of an earlier format could not take its upgrade, and what the
// user may do about it.
QString upgradeNotWritten(const QString& path, const DbError& refusal) {
    const QFileInfo file(path);
    const bool folderReadOnly = !folderWritable(path);
    Hindrance h;
    if (refusal.engineCode() == SQLITE_FULL) {
        h.why = QStringLiteral("there is no space left on its disk");
        h.remedy = QStringLiteral("free some space on that disk");
    } else if (!file.isWritable() || (refusal.engineCode() == SQLITE_READONLY && !folderReadOnly)) {
        h = fileHindrance();
    } else if (folderReadOnly) {
        h = folderHindrance(path);
    } else {
        h.why = refusal.message();
        // The refusal is a sentence of its own; here it stands inside one.
        while (h.why.endsWith(QLatin1Char('.'))) h.why.chop(1);
        h.remedy = QStringLiteral("put right what stopped it");
    }
    return QStringLiteral("The file \"%1\" is of an earlier format of Korvane Dellory and must be upgraded before "
                          "it can be used, but the upgrade could not be written: %2. The file has been left "
                          "unchanged; %3, then start the program again.")
        .arg(QDir::toNativeSeparators(file.absoluteFilePath()), h.why, h.remedy);
}

// The marks as the file's header holds them, when it is an SQLite file, and
// whether it is kept with a write-ahead log.
struct Header {
    Marks marks;
    bool logged = false;
};
std::optional<Header> headerOf(const QString& path) {
    const QByteArray bytes = readFileStart(path, 100);
    if (bytes.size() < 100 || !bytes.startsWith(QByteArrayLiteral("SQLite format 3\0"))) return std::nullopt;
    Header header;
    // Bytes 18 and 19: the file's write and read format, 2 for a write-ahead log.
    header.logged = bytes.at(18) == 2 && bytes.at(19) == 2;
    header.marks.version = qFromBigEndian<qint32>(bytes.constData() + 60);
    header.marks.applicationId = qFromBigEndian<qint32>(bytes.constData() + 68);
    return header;
}

// Who uses the log kept beside a file. Every connection that keeps its changes
// in the log holds, for as long as it is open, a read lock on one byte of the
// log's shared-memory file (the engine's sign that the log is live, which it
// looks at before it truncates that file) and a shared lock on the file
// itself. The locks are asked after by a short-lived child process, which sees
// this program's own connections as another's; asked here, the answer would
// leave out this program's locks, and closing the file asked through would
// drop them.
// A child that could not be started or could not tell counts as a live log
// whose users hold this file: nothing is taken away. The child reads the
// start of the log's index as well (for the same reason: this program's
// engine holds locks on it).
struct LogUse {
    bool logInUse = true;
    bool fileHeld = true;
    QByteArray index;
};
#ifdef Q_OS_UNIX
constexpr off_t kLiveLogByte = 128;          // the shared-memory file's "dead man's switch"
constexpr off_t kSharedLockFirst = 0x40000002;  // the file's shared-lock bytes
constexpr off_t kSharedLockBytes = 510;
#endif
LogUse logUse(const QString& path) {
    LogUse use;
#ifdef Q_OS_UNIX
    const QByteArray shared = QFile::encodeName(path + QStringLiteral("-shm"));
    const QByteArray file = QFile::encodeName(path);
    int ends[2];
    if (::pipe(ends) != 0) return use;
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe in the child of a program with threads.
        ::close(ends[0]);
        if (const int fd = ::open(shared.constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            char start[kLogIndexBytes];
            const ssize_t n = ::pread(fd, start, sizeof start, 0);
            if (n == ssize_t(sizeof start)) [[maybe_unused]] const ssize_t sent = ::write(ends[1], start, sizeof start);
        }
        ::close(ends[1]);
        const auto locked = [](const char* name, off_t from, off_t bytes) {
            const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
            if (fd < 0) return errno == ENOENT ? 0 : 2;
            struct flock probe {};
            probe.l_type = F_WRLCK;
            probe.l_whence = SEEK_SET;
            probe.l_start = from;
            probe.l_len = bytes;
            if (::fcntl(fd, F_GETLK, &probe) != 0) return 2;
            return probe.l_type == F_UNLCK ? 0 : 1;
        };
        const int log = locked(shared.constData(), kLiveLogByte, 1);
        if (log == 2) ::_exit(4);
        const int held = locked(file.constData(), kSharedLockFirst, kSharedLockBytes);
        if (held == 2) ::_exit(4);
        ::_exit(log | (held << 1));
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return use;
    }
    QByteArray index;
    char chunk[kLogIndexBytes];
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) != 0;)
        if (n > 0) index.append(chunk, n);
        else if (errno != EINTR) break;
    ::close(ends[0]);
    int status = 0;
    pid_t waited = 0;
    do waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) > 3) return use;
    use.logInUse = WEXITSTATUS(status) & 1;
    use.fileHeld = WEXITSTATUS(status) & 2;
    use.index = index;
#else
    // Where the locks cannot be asked after, a log is taken for nobody's, as the
    // engine itself takes one it finds at the first open.
    Q_UNUSED(path);
    use.logInUse = false;
#endif
    return use;
}

QString replacedWhileOpen(const QString& path) {
    return QStringLiteral("The file \"%1\" was put in place of the book while another workstation still has the "
                          "book open, so nothing has been changed. Close the program at that workstation first, "
                          "then start the program again.")
        .arg(QDir::toNativeSeparators(path));
}

QString logSetAside(const QString& path, const QString& aside) {
    return QStringLiteral("The log of changes beside the book's file \"%1\" was not written for the file now in its "
                          "place (a back-up put back), so it has not been read into it. The log has been set aside as "
                          "\"%2\"; the book opens as its file holds it.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
}

// Moves the log and its index away from the names the engine reads, beside
// the book, under a name of their own; gives the log's new name.
QString setAside(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString base = path + QStringLiteral(".set-aside-") + stamp;
    for (int n = 2; QFileInfo::exists(base + QStringLiteral("-wal")) || QFileInfo::exists(base + QStringLiteral("-shm")); ++n)
        base = path + QStringLiteral(".set-aside-%1-%2").arg(stamp).arg(n);
    const QString log = path + QStringLiteral("-wal");
    const QString shared = path + QStringLiteral("-shm");
    if (QFileInfo::exists(shared) && !QFile::rename(shared, base + QStringLiteral("-shm")))
        throw DbError(QStringLiteral("The log's index beside \"%1\" could not be set aside.").arg(QDir::toNativeSeparators(path)));
    if (QFileInfo::exists(log) && !QFile::rename(log, base + QStringLiteral("-wal")))
        throw DbError(QStringLiteral("The log beside \"%1\" could not be set aside.").arg(QDir::toNativeSeparators(path)));
    return base + QStringLiteral("-wal");
}

// The log beside a file of ours, judged before the engine opens the file (the
// engine would read every page of a log it finds into the file). Kept in the
// journal of old, the file has no log of its own: one found beside it was
// left by the book it replaced (a back-up put in the book's place). Kept with
// a log, the file must hold the pages the log's index says it holds
// (logFitsFile()); a log whose file lacks them was written for the book the
// file replaced. Such a log is set aside, never read, once no program uses it
// (`notice` says where it is); a live log, or a live log whose users hold
// another file than the one at this path, means the book was replaced while
// another workstation still has it open, and the file is refused, nothing
// moved. A log that holds saves its own file lacks (a program ended while a
// read held them back) is the file's own and is read. The log is looked for
// before the header is read: a file taken into a log says so in its header
// first.
void setAsideStrayLog(const QString& path, QString* notice) {
    const QString log = path + QStringLiteral("-wal");
    const QString shared = path + QStringLiteral("-shm");
    const bool logLeft = QFileInfo::exists(log);
    if (!logLeft && !QFileInfo::exists(shared)) return;
    const std::optional<Header> header = headerOf(path);
    if (!header || header->marks.applicationId != kApplicationId) return;
    if (header->logged && !QFileInfo::exists(shared)) return;
    // A workstation opening, closing or saving into the book just then may be
    // seen half way (its log taken, the file not yet, or the other way round):
    // a refusal is asked after twice.
    const auto stray = [&](bool& inUse) {
        LogUse use = logUse(path);
        inUse = use.logInUse;
        if (use.logInUse && (!header->logged || !use.fileHeld)) return true;
        if (!header->logged) return logLeft;
        return logFitsFile(path, log, [&] {
                   if (!use.index.isNull()) return std::exchange(use.index, QByteArray());
                   return logUse(path).index;
               }) == LogFit::Disagrees;
    };
    bool inUse = true;
    if (!stray(inUse)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!stray(inUse)) return;
    if (inUse) throw DbError(replacedWhileOpen(path));
    const QString aside = setAside(path);
    if (notice) *notice = logSetAside(path, aside);
}

// The log beside the file, left by a program of another user who keeps it to
// themselves, or one that allows no changes: the engine could neither read
// the file through it nor write it, so the file is refused before the engine
// opens it, saying which log and what to do, nothing changed.
void refuseUnusableLog(const QString& path) {
#ifdef Q_OS_UNIX
    for (const QString& log : {path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        const QByteArray name = QFile::encodeName(log);
        if (!QFileInfo::exists(log)) continue;
        const bool readable = ::access(name.constData(), R_OK) == 0;
        if (readable && ::access(name.constData(), W_OK) == 0) continue;
        throw DbError(QStringLiteral("The file \"%1\" cannot be used: the log of its changes beside it, \"%2\", %3. "
                                     "The file and its log have been left unchanged; the program at the workstation "
                                     "that made the log must close it, or the log's owner share it, then start the "
                                     "program again.")
                          .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(log),
                               readable ? QStringLiteral("takes no changes here") : QStringLiteral("cannot be read here")),
                      SQLITE_READONLY);
    }
#else
    Q_UNUSED(path);
#endif
}

// A file of ours that cannot take changes where it is, refused before the
// engine opens it, so not a byte of it or beside it changes. A file of an
// earlier format says so in the words of its upgrade.
void refuseWhereNoChangesAreTaken(const QString& path) {
    const std::optional<Header> header = headerOf(path);
    if (!header || header->marks.applicationId != kApplicationId) return;
    const int version = header->marks.version;
    if (version < 1 || version > kSchemaVersion) return;  // told as what it is, once open
    const std::optional<Hindrance> h = hindrance(path);
    if (!h) return;
    if (version < kSchemaVersion) throw DbError(upgradeNotWritten(path, DbError(h->why, SQLITE_READONLY)), SQLITE_READONLY);
    throw DbError(cannotBeUsed(path, *h), SQLITE_READONLY);
}

// Nothing when the file is no SQLite file at all. A file whose header is ours
// but whose pages the engine cannot read is damaged.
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
        const std::optional<Header> header = headerOf(path);
        if (!header || header->marks.applicationId != kApplicationId) return std::nullopt;
        if (folderWritable(path) || !header->logged)
            throw DbError(damaged(path, QStringLiteral("its pages cannot be read")), refusal.engineCode());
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

// Our layout whole under marks that are not ours: the file's header was torn.
bool ourLayout(const QSqlDatabase& db) {
    try {
        checkTables(db, {});
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void checkDatabase(const QSqlDatabase& db) {
    const QString path = db.databaseName();
    const std::optional<Marks> marks = readMarks(db);
    if (!marks) throw DbError(notOurs(path));  // not an SQLite file at all
    const int version = marks->version;
    if (marks->applicationId != kApplicationId && version == 0 && ourLayout(db))
        throw DbError(damaged(path, QStringLiteral("its header is torn")));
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
    if (marks->unread) throw DbError(cannotBeUsed(path, folderHindrance(path)), marks->unread->engineCode());

    try {
        checkTables(db, {});
    } catch (const DbError& refusal) {
        // Our marks, but a layout the engine cannot read: its pages are damaged.
        if (refusal.engineCode() == 0 || refusal.engineCode() == SQLITE_BUSY) throw;
        throw DbError(damaged(path, QStringLiteral("its pages cannot be read")), refusal.engineCode());
    }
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

// A damaged page, or an index that no longer agrees with its table, is found
// before anyone works on the file.
void checkIntact(const QSqlDatabase& db) {
    const QString path = db.databaseName();
    QStringList problems;
    try {
        QSqlQuery q = exec(db, QStringLiteral("PRAGMA integrity_check(5)"));
        while (q.next()) problems << q.value(0).toString();
    } catch (const DbError& e) {
        problems = {e.message()};
    }
    if (problems == QStringList{QStringLiteral("ok")}) return;
    throw DbError(damaged(path, problems.join(QStringLiteral("; "))));
}

QSqlDatabase openDatabase(const QString& path, const QString& connectionName, QString* notice) {
    if (notice) notice->clear();
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) createDatabase(path);
    refuseWhereNoChangesAreTaken(path);
    refuseUnusableLog(path);
    setAsideStrayLog(path, notice);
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
