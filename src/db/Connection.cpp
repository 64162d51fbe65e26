#include "db/Connection.h"

#include "db/BookLog.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVarLengthArray>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace db {

namespace {
// Depth of open write guards per connection name. A connection is used by
// the thread that opened it alone (the start-up check runs on its own), so
// each thread keeps its own.
// Set when a nested unit failed: the outer unit may then not commit. Both
// are gone once the thread ends (at the program's exit, before the exit's
// own handlers close what is still open: see ledgerGone).
thread_local bool ledgerGone = false;
struct GuardLedger {
    QHash<QString, int> depth;
    QHash<QString, bool> spoiled;
    ~GuardLedger() { ledgerGone = true; }
};
GuardLedger& ledger() {
    thread_local GuardLedger kept;
    return kept;
}
QHash<QString, int>& guardDepth() { return ledger().depth; }
QHash<QString, bool>& spoiled() { return ledger().spoiled; }
// The characters whose full case folding is more than one character (the
// folding of Unicode's CaseFolding table, status F); every other character
// folds as QChar does.
struct FullFold {
    char16_t from;
    const char16_t* to;
};
constexpr FullFold kFullFolds[] = {
    {0x00DF, u"ss"}, {0x0130, u"i\u0307"}, {0x0149, u"\u02BCn"}, {0x01F0, u"j\u030C"},
    {0x0390, u"\u03B9\u0308\u0301"}, {0x03B0, u"\u03C5\u0308\u0301"}, {0x0587, u"\u0565\u0582"},
    {0x1E96, u"h\u0331"}, {0x1E97, u"t\u0308"}, {0x1E98, u"w\u030A"}, {0x1E99, u"y\u030A"},
    {0x1E9A, u"a\u02BE"}, {0x1E9E, u"ss"}, {0x1F50, u"\u03C5\u0313"}, {0x1F52, u"\u03C5\u0313\u0300"},
    {0x1F54, u"\u03C5\u0313\u0301"}, {0x1F56, u"\u03C5\u0313\u0342"}, {0x1F80, u"\u1F00\u03B9"},
    {0x1F81, u"\u1F01\u03B9"}, {0x1F82, u"\u1F02\u03B9"}, {0x1F83, u"\u1F03\u03B9"}, {0x1F84, u"\u1F04\u03B9"},
    {0x1F85, u"\u1F05\u03B9"}, {0x1F86, u"\u1F06\u03B9"}, {0x1F87, u"\u1F07\u03B9"}, {0x1F88, u"\u1F00\u03B9"},
    {0x1F89, u"\u1F01\u03B9"}, {0x1F8A, u"\u1F02\u03B9"}, {0x1F8B, u"\u1F03\u03B9"}, {0x1F8C, u"\u1F04\u03B9"},
    {0x1F8D, u"\u1F05\u03B9"}, {0x1F8E, u"\u1F06\u03B9"}, {0x1F8F, u"\u1F07\u03B9"}, {0x1F90, u"\u1F20\u03B9"},
    {0x1F91, u"\u1F21\u03B9"}, {0x1F92, u"\u1F22\u03B9"}, {0x1F93, u"\u1F23\u03B9"}, {0x1F94, u"\u1F24\u03B9"},
    {0x1F95, u"\u1F25\u03B9"}, {0x1F96, u"\u1F26\u03B9"}, {0x1F97, u"\u1F27\u03B9"}, {0x1F98, u"\u1F20\u03B9"},
    {0x1F99, u"\u1F21\u03B9"}, {0x1F9A, u"\u1F22\u03B9"}, {0x1F9B, u"\u1F23\u03B9"}, {0x1F9C, u"\u1F24\u03B9"},
    {0x1F9D, u"\u1F25\u03B9"}, {0x1F9E, u"\u1F26\u03B9"}, {0x1F9F, u"\u1F27\u03B9"}, {0x1FA0, u"\u1F60\u03B9"},
    {0x1FA1, u"\u1F61\u03B9"}, {0x1FA2, u"\u1F62\u03B9"}, {0x1FA3, u"\u1F63\u03B9"}, {0x1FA4, u"\u1F64\u03B9"},
    {0x1FA5, u"\u1F65\u03B9"}, {0x1FA6, u"\u1F66\u03B9"}, {0x1FA7, u"\u1F67\u03B9"}, {0x1FA8, u"\u1F60\u03B9"},
    {0x1FA9, u"\u1F61\u03B9"}, {0x1FAA, u"\u1F62\u03B9"}, {0x1FAB, u"\u1F63\u03B9"}, {0x1FAC, u"\u1F64\u03B9"},
    {0x1FAD, u"\u1F65\u03B9"}, {0x1FAE, u"\u1F66\u03B9"}, {0x1FAF, u"\u1F67\u03B9"}, {0x1FB2, u"\u1F70\u03B9"},
    {0x1FB3, u"\u03B1\u03B9"}, {0x1FB4, u"\u03AC\u03B9"}, {0x1FB6, u"\u03B1\u0342"},
    {0x1FB7, u"\u03B1\u0342\u03B9"}, {0x1FBC, u"\u03B1\u03B9"}, {0x1FC2, u"\u1F74\u03B9"},
    {0x1FC3, u"\u03B7\u03B9"}, {0x1FC4, u"\u03AE\u03B9"}, {0x1FC6, u"\u03B7\u0342"},
    {0x1FC7, u"\u03B7\u0342\u03B9"}, {0x1FCC, u"\u03B7\u03B9"}, {0x1FD2, u"\u03B9\u0308\u0300"},
    {0x1FD3, u"\u03B9\u0308\u0301"}, {0x1FD6, u"\u03B9\u0342"}, {0x1FD7, u"\u03B9\u0308\u0342"},
    {0x1FE2, u"\u03C5\u0308\u0300"}, {0x1FE3, u"\u03C5\u0308\u0301"}, {0x1FE4, u"\u03C1\u0313"},
    {0x1FE6, u"\u03C5\u0342"}, {0x1FE7, u"\u03C5\u0308\u0342"}, {0x1FF2, u"\u1F7C\u03B9"},
    {0x1FF3, u"\u03C9\u03B9"}, {0x1FF4, u"\u03CE\u03B9"}, {0x1FF6, u"\u03C9\u0342"},
    {0x1FF7, u"\u03C9\u0342\u03B9"}, {0x1FFC, u"\u03C9\u03B9"}, {0xFB00, u"ff"}, {0xFB01, u"fi"},
    {0xFB02, u"fl"}, {0xFB03, u"ffi"}, {0xFB04, u"ffl"}, {0xFB05, u"st"}, {0xFB06, u"st"},
    {0xFB13, u"\u0574\u0576"}, {0xFB14, u"\u0574\u0565"}, {0xFB15, u"\u0574\u056B"}, {0xFB16, u"\u057E\u0576"},
    {0xFB17, u"\u0574\u056D"}

};

void caseFold(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const int bytes = sqlite3_value_bytes(args[0]);
    // Plain ASCII, as most names and references are, folds byte by byte.
    QVarLengthArray<char, 256> ascii(bytes);
    bool plain = true;
    for (int i = 0; i < bytes && plain; ++i) {
        const char c = text[i];
        plain = static_cast<unsigned char>(c) < 0x80;
        ascii[i] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
    }
    if (plain) {
        sqlite3_result_text(context, ascii.constData(), bytes, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray folded =
        foldCase(QString::fromUtf8(text, sqlite3_value_bytes(args[0]))).toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

sqlite3* engineOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void registerTextFunctions(sqlite3* engine) {
    if (sqlite3_create_function_v2(engine, "casefold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, caseFold,
                                   nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("The database engine refused the text functions."));
}

// The file's size and last change, as the system keeps them.
struct FileStamp {
    bool known = false;
    qint64 size = 0;
    qint64 changedSec = 0;
    qint64 changedNsec = 0;
    bool operator==(const FileStamp& o) const {
        return known == o.known && size == o.size && changedSec == o.changedSec && changedNsec == o.changedNsec;
    }
};

// The log's index and the file as they were when the file was last found to
// be the log's: while nothing goes through the log (no commit, no
// checkpoint), nothing changes the book's file either.
struct LogMark {
    bool valid = false;
    LogIndex index;
    FileStamp file;
};

// What the program keeps of each open connection: the book's file as it was
// opened (so that a file put in its place is told from it) and whether the
// connection keeps its changes in the log beside the file.
struct OpenBook {
    QString name;
    QString path;
    sqlite3* engine = nullptr;
    QThread* thread = nullptr;
    bool identified = false;
    quint64 device = 0;
    quint64 inode = 0;
    std::atomic<bool> keepsLog{false};
    bool journalAsked = false;
    // Touched on the connection's own thread only.
    LogMark mark;
    bool overwritten = false;
};

std::mutex& booksMutex() {
    static std::mutex m;
    return m;
}
QHash<QString, std::shared_ptr<OpenBook>>& openBooks() {
    static QHash<QString, std::shared_ptr<OpenBook>> books;
    return books;
}
std::shared_ptr<OpenBook> bookNamed(const QString& name) {
    const std::lock_guard lock(booksMutex());
    return openBooks().value(name);
}

// Bytes 18 and 19 of the file's header: 2 and 2 when it keeps a write-ahead log.
bool headerKeepsLog(const QString& path) {
    const QByteArray bytes = readFileStart(path, 20);
    return bytes.size() == 20 && bytes.at(18) == 2 && bytes.at(19) == 2;
}

FileStamp stampOf(const QString& path) {
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return stamp;
    stamp.known = true;
    stamp.size = qint64(st.st_size);
    stamp.changedSec = qint64(st.st_mtim.tv_sec);
    stamp.changedNsec = qint64(st.st_mtim.tv_nsec);
#else
    Q_UNUSED(path);
#endif
    return stamp;
}

// The first bytes of the log's index as the engine keeps it for the connection
// (its own mapping of it: a file of the program's opened and closed on the
// index would drop the locks the engine holds on it). Only for a connection
// that keeps its changes in the log.
QByteArray sharedIndex(sqlite3* engine) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(engine, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
        return {};
    volatile void* region = nullptr;
    if (file->pMethods->xShmMap(file, 0, 32768, 0, &region) != SQLITE_OK || !region) return {};
    QByteArray start(kLogIndexBytes, '\0');
    const auto* from = static_cast<const volatile char*>(region);
    for (int i = 0; i < kLogIndexBytes; ++i) start[i] = from[i];
    return start;
}

// A file copied over the book (same name, same file, other contents): the file
// changed while nothing went through the log, or it lacks pages the log says
// it holds. Found once, it stays found.
bool overwrittenUnderLog(OpenBook& book) {
    if (book.overwritten) return true;
    const auto index = [&book] { return sharedIndex(book.engine); };
    const LogIndex now = readLogIndex(index());
    const FileStamp file = stampOf(book.path);
    if (!now.valid || !file.known) {
        book.mark = {};
        return false;
    }
    if (book.mark.valid && book.mark.index.sameAs(now)) {
        if (book.mark.file == file) return false;
        book.overwritten = true;
        return true;
    }
    if (logFitsFile(book.path, book.path + QStringLiteral("-wal"), index) == LogFit::Disagrees) {
        book.overwritten = true;
        return true;
    }
    book.mark = {readLogIndex(index()).sameAs(now) && stampOf(book.path) == file, now, file};
    return false;
}

void identify(OpenBook& book) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(book.path).constData(), &st) != 0) return;
    book.identified = true;
    book.device = quint64(st.st_dev);
    book.inode = quint64(st.st_ino);
#else
    Q_UNUSED(book);
#endif
}

// How the file at the book's path differs from the one the connection opened.
enum class Replaced {
    No,
    // Another file was moved or copied into its place (or none is there): what
    // the connection writes goes into the earlier file, which no longer has
    // the book's name.
    Moved,
    // Another file was copied over it (a back-up kept without a log): the file
    // no longer keeps the log the connection writes into.
    Overwritten,
};
Replaced replaced(OpenBook& book) {
#ifdef Q_OS_UNIX
    if (book.identified) {
        struct stat st {};
        if (::stat(QFile::encodeName(book.path).constData(), &st) != 0) return Replaced::Moved;
        if (quint64(st.st_dev) != book.device || quint64(st.st_ino) != book.inode) return Replaced::Moved;
    }
#endif
    if (!book.keepsLog) return Replaced::No;
    return !headerKeepsLog(book.path) || overwrittenUnderLog(book) ? Replaced::Overwritten : Replaced::No;
}

// Run by the engine just before each commit: a commit into a book that was
// replaced becomes a rollback, so nothing reaches a log nobody else reads.
int refuseCommitIntoReplacedBook(void* book) {
    return replaced(*static_cast<OpenBook*>(book)) == Replaced::No ? 0 : 1;
}

// Copies what the log holds into the file itself, as far as no reader still
// needs the log's older state: a passive checkpoint, which waits for nobody.
// True when the file then holds everything the log holds.
bool writeLogIntoFile(sqlite3* engine) {
    int logged = 0;
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(engine, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    return rc == SQLITE_OK && copied >= logged;
}

constexpr int kLogSweepMs = 1000;

// Whether the connection keeps its changes in the log, asked once of a
// connection that has made no commit yet (one that only reads).
bool logKept(OpenBook& book) {
    if (book.keepsLog || book.journalAsked) return book.keepsLog;
    sqlite3_stmt* asked = nullptr;
    if (sqlite3_prepare_v2(book.engine, "PRAGMA journal_mode", -1, &asked, nullptr) != SQLITE_OK) return false;
    if (sqlite3_step(asked) == SQLITE_ROW) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(asked, 0));
        book.keepsLog = mode && qstricmp(mode, "wal") == 0;
        book.journalAsked = true;
    }
    sqlite3_finalize(asked);
    return book.keepsLog;
}

// What a read under way held back (here or at another workstation, whichever
// program made the commit) is written into the file by whichever program
// finds it first once the read has ended: every second, each connection of
// the program's main thread looks whether the log holds frames the file
// lacks, and writes them in, unless the file was replaced under it.
void sweepLogsIntoFiles() {
    QList<std::shared_ptr<OpenBook>> books;
    {
        const std::lock_guard lock(booksMutex());
        for (const std::shared_ptr<OpenBook>& book : openBooks())
            if (book->thread == QThread::currentThread()) books << book;
    }
    for (const std::shared_ptr<OpenBook>& book : books) {
        if (!sqlite3_get_autocommit(book->engine) || !logKept(*book)) continue;
        const LogIndex index = readLogIndex(sharedIndex(book->engine));
        if (!index.valid || index.inFile >= index.frames) continue;
        if (replaced(*book) == Replaced::No) writeLogIntoFile(book->engine);
    }
}

void sweepWhileBooksAreOpen() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    static QPointer<QTimer> sweep;
    if (sweep) return;
    sweep = new QTimer(app);
    sweep->setInterval(kLogSweepMs);
    QObject::connect(sweep, &QTimer::timeout, sweep, &sweepLogsIntoFiles);
    sweep->start();
}

// Run by the engine after each commit into the log: the file itself takes
// the commit at once. Whatever the checkpoint meets, the commit stands (what
// it could not write, the sweep writes later). A file found to be the log's
// before the checkpoint is the log's after it.
int checkpointAfterCommit(void* arg, sqlite3* engine, const char*, int) {
    auto* book = static_cast<OpenBook*>(arg);
    book->keepsLog = true;
    const bool unchanged = book->mark.valid && book->mark.file == stampOf(book->path);
    writeLogIntoFile(engine);
    book->mark = {};
    if (unchanged) {
        const LogIndex index = readLogIndex(sharedIndex(engine));
        book->mark = {index.valid, index, stampOf(book->path)};
    }
    return SQLITE_OK;
}

std::atomic<qint64>& busyBound() {
    static std::atomic<qint64> bound{kBusyWait.count()};
    return bound;
}

// The engine asks again and again while another connection holds the lock it
// needs: each time this sleeps a little longer (as the engine's own timeout
// does), until the bound is spent and the statement is refused as busy.
int waitWhileBusy(void*, int asked) {
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kCount = int(std::size(kSteps));
    qint64 waited = 0;
    for (int i = 0; i < std::min(asked, kCount); ++i) waited += kSteps[i];
    if (asked > kCount) waited += qint64(asked - kCount) * kSteps[kCount - 1];
    const qint64 left = busyBound().load() - waited;
    if (left <= 0) return 0;
    const qint64 step = std::min<qint64>(asked < kCount ? kSteps[asked] : kSteps[kCount - 1], left);
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
    return 1;
}

}  // namespace

QByteArray readFileStart(const QString& path, int bytes) {
    return readFilePieces(path, {0}, bytes).value(0);
}

QList<QByteArray> readFilePieces(const QString& path, const QList<qint64>& offsets, int bytes) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs || bytes <= 0 || offsets.isEmpty()) return {};
    const QByteArray name = QFile::encodeName(path);
    // The name is read by the file layer for as long as the file is open, and a
    // database name may be followed by parameters: it ends in two zero bytes.
    QByteArray named = name;
    named.append('\0').append('\0');
    // The layer's own record of the open file, aligned as any object is.
    const auto handle = std::make_unique<std::max_align_t[]>(
        (std::size_t(vfs->szOsFile) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    auto* file = reinterpret_cast<sqlite3_file*>(handle.get());
    int opened = 0;
    if (vfs->xOpen(vfs, named.constData(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened) != SQLITE_OK) {
        if (file->pMethods) file->pMethods->xClose(file);
        return {};
    }
    QList<QByteArray> pieces;
    sqlite3_int64 size = 0;
    int rc = file->pMethods->xFileSize(file, &size);
    for (const qint64 offset : offsets) {
        if (rc != SQLITE_OK) break;
        QByteArray piece(int(std::clamp<qint64>(size - offset, 0, bytes)), '\0');
        if (!piece.isEmpty()) rc = file->pMethods->xRead(file, piece.data(), int(piece.size()), offset);
        pieces << piece;
    }
    file->pMethods->xClose(file);
    return rc == SQLITE_OK ? pieces : QList<QByteArray>();
}

void setBusyWait(std::chrono::milliseconds wait) { busyBound().store(std::max<qint64>(0, wait.count())); }

std::chrono::milliseconds busyWait() { return std::chrono::milliseconds(busyBound().load()); }

QString busyText() {
    return QStringLiteral("The books are busy at another workstation, so nothing was written. Try again in a moment.");
}

QString replacedText() {
    return QStringLiteral("The book's file was replaced while this program had it open (a back-up put in its place), "
                          "so nothing was written. Close the program here, then start it again to work on the book "
                          "now in its place.");
}

DbError refusedStatement(int engineCode, const QString& engineText, const QString& lead) {
    if (engineCode == SQLITE_CONSTRAINT_COMMITHOOK) return DbError(replacedText(), SQLITE_CONSTRAINT);
    const int primary = engineCode & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return DbError(busyText(), SQLITE_BUSY);
    return DbError(lead + engineText, primary);
}

DbError refusedStatement(const QSqlError& error, const QString& lead) {
    return refusedStatement(error.nativeErrorCode().toInt(), error.text(), lead);
}

QString foldCase(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const auto full = std::lower_bound(std::begin(kFullFolds), std::end(kFullFolds), c,
                                           [](const FullFold& f, char16_t v) { return f.from < v; });
        if (full != std::end(kFullFolds) && full->from == c) {
            out += QString::fromUtf16(full->to);
        } else if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            out += text.mid(i, 2).toCaseFolded();
            ++i;
        } else {
            out += text.at(i).toCaseFolded();
        }
    }
    return out;
}

QString containsText(const QString& columnExpr) {
    return QStringLiteral("casefold(%1) LIKE casefold(?) ESCAPE '\\'").arg(columnExpr);
}

QString matchesText(const QString& columnExpr) {
    return QStringLiteral("casefold(%1) = casefold(?)").arg(columnExpr);
}

QString containsPattern(const QString& typed) {
    QString escaped;
    escaped.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
        escaped += c;
    }
    return QStringLiteral("%") + escaped + QStringLiteral("%");
}

QSqlDatabase openConnection(const QString& path, const QString& connectionName) {
    QSqlDatabase db;
    if (QSqlDatabase::contains(connectionName)) {
        db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen() && db.databaseName() == path) return db;
        db.close();
        const std::lock_guard lock(booksMutex());
        openBooks().remove(connectionName);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    }
    db.setDatabaseName(path);
    if (!db.open())
        throw DbError(QStringLiteral("The database file \"%1\" could not be opened: %2")
                          .arg(path, db.lastError().text()));
    sqlite3* engine = engineOf(db);
    if (!engine) throw DbError(QStringLiteral("The database connection gives no engine handle."));
    // In place of the driver's fixed timeout: one bound, which tests may shorten.
    sqlite3_busy_handler(engine, waitWhileBusy, nullptr);
    registerTextFunctions(engine);
    auto book = std::make_shared<OpenBook>();
    book->name = connectionName;
    book->path = path;
    book->engine = engine;
    book->thread = QThread::currentThread();
    identify(*book);
    // In place of the engine's checkpoint at a thousand pages of log: one after
    // every commit, so the file itself holds each save once it is made.
    sqlite3_wal_hook(engine, checkpointAfterCommit, book.get());
    sqlite3_commit_hook(engine, refuseCommitIntoReplacedBook, book.get());
    {
        const std::lock_guard lock(booksMutex());
        openBooks().insert(connectionName, book);
    }
    sweepWhileBooksAreOpen();
    exec(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    if (!foreignKeysOn(db))
        throw DbError(QStringLiteral("The database engine refused to enforce relations."));
    return db;
}

void closeConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName)) return;
    std::shared_ptr<OpenBook> book;
    {
        const std::lock_guard lock(booksMutex());
        book = openBooks().take(connectionName);
    }
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        // The last connection to close writes the log into the file and removes
        // it. Into a file copied over the book it writes nothing and removes
        // nothing: the log left is a stray one, which the next start sets
        // aside. A book moved away from its path takes the whole log now (the
        // engine writes nothing into a moved file at the close), so that the
        // log left at the path, which the next start sets aside, holds
        // nothing the book lacks.
        const Replaced state = book && db.isOpen() ? replaced(*book) : Replaced::No;
        if (state == Replaced::Overwritten)
            sqlite3_db_config(book->engine, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        else if (state == Replaced::Moved)
            writeLogIntoFile(book->engine);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    if (ledgerGone) return;
    guardDepth().remove(connectionName);
    spoiled().remove(connectionName);
}

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const auto refused = [&q] { return refusedStatement(q.lastError()); };
    if (!q.prepare(sql)) throw refused();
    for (const QVariant& v : binds) q.addBindValue(v);
    if (!q.exec()) throw refused();
    return q;
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = exec(db, sql, binds);
    if (q.next()) return q.value(0);
    return {};
}

bool foreignKeysOn(const QSqlDatabase& db) {
    return scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt() == 1;
}

bool bookReplaced(const QSqlDatabase& db) {
    const std::shared_ptr<OpenBook> book = bookNamed(db.connectionName());
    if (!book || !db.isOpen()) return false;
    book->keepsLog = scalar(db, QStringLiteral("PRAGMA journal_mode")).toString().compare(
                         QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    return replaced(*book) != Replaced::No;
}

WriteGuard::WriteGuard(const QSqlDatabase& db) : db_(db) {
    int& depth = guardDepth()[db_.connectionName()];
    if (depth == 0) {
        if (bookReplaced(db_)) throw DbError(replacedText(), SQLITE_CONSTRAINT);
        exec(db_, QStringLiteral("BEGIN IMMEDIATE"));
        spoiled()[db_.connectionName()] = false;
    } else {
        savepoint_ = QStringLiteral("sp%1").arg(depth);
        exec(db_, QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    ++depth;
}

WriteGuard::~WriteGuard() {
    if (!done_) {
        QSqlQuery q(db_);
        if (savepoint_.isEmpty()) {
            q.exec(QStringLiteral("ROLLBACK"));
        } else {
            // Undo the inner unit, then make the outer one fail too: a nested
            // writer that failed spoils the whole action.
            q.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
            q.exec(QStringLiteral("RELEASE ") + savepoint_);
            spoiled()[db_.connectionName()] = true;
        }
        --guardDepth()[db_.connectionName()];
    }
}

void WriteGuard::commit() {
    if (done_) return;
    if (savepoint_.isEmpty() && spoiled().value(db_.connectionName()))
        throw DbError(QStringLiteral("Part of the change failed, so nothing was saved."));
    if (savepoint_.isEmpty())
        exec(db_, QStringLiteral("COMMIT"));
    else
        exec(db_, QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
    --guardDepth()[db_.connectionName()];
}

}  // namespace db
