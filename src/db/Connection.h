#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace db {

// Opens (or reuses) the named connection on an SQLite file, with foreign keys
// switched on and checked. Throws DbError when the file cannot be opened.
QSqlDatabase openConnection(const QString& path, const QString& connectionName);

// Closes and removes a named connection; harmless when it is not open.
void closeConnection(const QString& connectionName);

// Prepares and runs one statement with bound values, in order. Throws DbError
// with the driver's text on failure. The returned query is positioned before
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

// One unit of writing. The outermost guard starts BEGIN IMMEDIATE; a guard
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
