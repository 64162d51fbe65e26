#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <chrono>

#include "db/DbError.h"

class QSqlError;

namespace db {

// Opens (or reuses) the named connection on an SQLite file, with foreign keys
// switched on and checked, its statements waiting up to busyWait() for another
// connection's write. Throws DbError when the file cannot be opened.
// Every commit into the file's write-ahead log is written into the file itself
// at once (a passive checkpoint, which waits for nobody); where a read under
// way, here or at another workstation, still needs the log's older pages, the
// program's event loop looks again every second, on each connection it has
// open, whoever made the commit, until the file holds the whole log. A commit
// into a book whose file was replaced since the connection opened it
// (bookReplaced()) is refused in replacedText(), nothing written.
QSqlDatabase openConnection(const QString& path, const QString& connectionName);

// Closes and removes a named connection; harmless when it is not open. The last
// connection on a file writes the log into it and removes the log, except into
// a file copied over the book, where it writes and removes nothing. A book
// moved away from its path takes the whole log before its connection closes.
void closeConnection(const QString& connectionName);

// True when the file at the connection's path is no longer the one it opened
// (another file copied or moved into its place) or no longer keeps the log the
// connection keeps its changes in: a file put in its place, the file changed
// while nothing went through the log, or the file lacking what the log says it
// holds. Once replaced, the book stays replaced for the connection.
bool bookReplaced(const QSqlDatabase& db);

// The first `bytes` bytes of a file (fewer when it is shorter), read through
// the engine's own file layer, which keeps the locks this program's
// connections hold on the file (a plain open and close of it would drop them
// all). Empty when the file cannot be read.
QByteArray readFileStart(const QString& path, int bytes);
// The same for pieces of `bytes` bytes at each of `offsets`, in one open of
// the file; a piece past the file's end is shorter (or empty).
QList<QByteArray> readFilePieces(const QString& path, const QList<qint64>& offsets, int bytes);

// The program's words for a save into a book whose file was replaced under the
// program: nothing was written, and the program must be started again.
QString replacedText();

// How long a statement waits for another workstation's write to end before it
// is refused as busy (busyText()). One bound for every connection, read at
// each wait, so a change reaches the connections already open (tests shorten
// it rather than wait seconds).
constexpr std::chrono::milliseconds kBusyWait{5000};
void setBusyWait(std::chrono::milliseconds wait);
std::chrono::milliseconds busyWait();

// The program's words for a file another workstation kept busy past the wait:
// nothing was written, and the same action may be tried again.
QString busyText();

// The refusal of a statement the engine did not run, from the engine's result
// code (primary or extended) and its text: a file busy or locked past the wait
// is told in busyText() (engineCode() SQLITE_BUSY), anything else as the lead
// followed by the engine's text.
DbError refusedStatement(int engineCode, const QString& engineText,
                         const QString& lead = QStringLiteral("The database refused a statement: "));
DbError refusedStatement(const QSqlError& error,
                         const QString& lead = QStringLiteral("The database refused a statement: "));

// Prepares and runs one statement with bound values, in order. Throws DbError
// as refusedStatement() words it. The returned query is positioned before
// the first row.
QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});

// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});

// Letter case not counting, for every language: each connection carries the SQL
// function casefold(text), the text with its case folded (SQLite's own LIKE and
// NOCASE fold ASCII only). These build the conditions; each takes one bound value.
//   containsText("ItemName")  ->  casefold(ItemName) LIKE casefold(?) ESCAPE '\'
//   matchesText("ItemName")   ->  casefold(ItemName) = casefold(?)
QString containsText(const QString& columnExpr);
// The text with its case folded fully, as casefold() folds it: "Straße" and
// "STRASSE" both become "strasse".
QString foldCase(const QString& text);
QString matchesText(const QString& columnExpr);
// The bound value of containsText: the typed text found literally anywhere (\ % _ escaped).
QString containsPattern(const QString& typed);

// True when the connection has foreign-key enforcement on.
bool foreignKeysOn(const QSqlDatabase& db);

// One unit of writing. The outermost guard starts BEGIN IMMEDIATE (waiting
// its turn while another connection writes, refused as busy past the wait); a guard
// created while another is open on the same connection joins it through a
// savepoint. Anything not committed is rolled back when the guard is
// destroyed, so an exception anywhere inside leaves the database as it was.
class WriteGuard {
public:
    explicit WriteGuard(const QSqlDatabase& db);
    ~WriteGuard();
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

    void commit();
    bool nested() const { return !savepoint_.isEmpty(); }

private:
    QSqlDatabase db_;
    QString savepoint_;
    bool done_ = false;
};

}  // namespace db
