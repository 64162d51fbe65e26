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
