/*
 * Detects that a row was saved or deleted since it was read, by means of a save count stored in
 * the row itself. claimRow tests and raises the count, while requireRow only compares it. On a
 * mismatch both go through throwStale, which reads the count once more to choose the reason given.
 * The count claimRow returns is the one to pass as readVersion for the next save.
 */
#include "db/RowVersion.h"

#include "db/Connection.h"
#include "db/Schema.h"

namespace db {

StaleRow::StaleRow(Why why)
    : StaleRow(why, why == Why::Gone
                        ? QStringLiteral("This record is no longer stored; it may have been deleted in another "
                                         "window or at another workstation.")
                        : QStringLiteral("This record was changed in another window or at another workstation "
                                         "after it was read here, so it was not saved. Read it again, then make "
                                         "your change.")) {}

namespace {

// Why the row no longer holds the count its window read.
[[noreturn]] void throwStale(const QSqlDatabase& db, const QString& table, const QString& keyColumn,
                             const QVariant& key) {
    // Tells the two cases apart by the sign: -1 means no row, and a count of 0 or more means that
    // the row is still there with another count.
    throw StaleRow(rowVersion(db, table, keyColumn, key) < 0 ? StaleRow::Why::Gone : StaleRow::Why::Changed);
}

}  // namespace

qint64 claimRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key,
                qint64 readVersion) {
    const QString column = schema::quoted(schema::versionColumn());
    // Test and increment are one statement, so no save can fall between them. With readVersion 4,
    // a row still at 4 goes to 5 and 5 is returned; a row already at 5 matches nothing and stays
    // as it is.
    const QSqlQuery q = exec(db,
                             QStringLiteral("UPDATE %1 SET %2 = %2 + 1 WHERE %3 = ? AND %2 = ?")
                                 .arg(schema::quoted(table), column, schema::quoted(keyColumn)),
                             {key, readVersion});
    if (q.numRowsAffected() == 1) return readVersion + 1;
    throwStale(db, table, keyColumn, key);
}

void requireRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key,
                qint64 readVersion) {
    // A deleted row reads as -1, which differs from a count read earlier, so it is refused here as
    // well.
    if (rowVersion(db, table, keyColumn, key) != readVersion) throwStale(db, table, keyColumn, key);
}

qint64 rowVersion(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key) {
    const QVariant v = scalar(db,
                              QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(schema::quoted(schema::versionColumn()), schema::quoted(table),
                                       schema::quoted(keyColumn)),
                              {key});
    return v.isValid() ? v.toLongLong() : -1;
}

}  // namespace db
