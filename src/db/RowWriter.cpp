/*
 * Saves and deletes single rows after comparing the values read earlier with those stored now. A
 * RowRead carries the earlier values in; updateRow checks them, writes, and hands back a fresh
 * RowRead for the next save. Each write runs inside a WriteGuard that is committed last, so a
 * throw from any check leaves before the commit. updateRowAsStored takes the same path without the
 * comparison.
 */
#include "db/RowWriter.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/Schema.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

RowRead::RowRead(QStringList columns, QVariantList values) : columns_(std::move(columns)), values_(std::move(values)) {
    // Names and values are paired by index throughout, so lists of unequal length would pair
    // wrongly or read past the end.
    if (columns_.size() != values_.size())
        throw DbError(QStringLiteral("A read of %1 columns was given %2 values.")
                          .arg(columns_.size())
                          .arg(values_.size()));
}

RowRead RowRead::of(const QSqlQuery& q, const QStringList& columns) {
    const QSqlRecord record = q.record();
    QVariantList values;
    for (const QString& c : columns) {
        // The query must already stand on a row: the record supplies the column's position, but
        // the value comes from the current row.
        const int at = record.indexOf(c);
        if (at < 0) throw DbError(QStringLiteral("The column %1 was not read.").arg(c));
        values << q.value(at);
    }
    return {columns, values};
}

RowRead RowRead::of(const Recordset& rs, const QStringList& columns) {
    QVariantList values;
    // No check for a missing column is needed, because Recordset::value() throws DbError for an
    // unknown name or when there is no current row.
    for (const QString& c : columns) values << rs.value(c);
    return {columns, values};
}

qsizetype RowRead::indexOf(const QString& column) const {
    for (qsizetype i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant RowRead::value(const QString& column) const {
    const qsizetype at = indexOf(column);
    return at < 0 ? QVariant() : values_.at(at);
}

RowRead RowRead::only(const QStringList& columns) const {
    RowRead part;
    for (const QString& c : columns) {
        const qsizetype at = indexOf(c);
        if (at < 0) throw DbError(QStringLiteral("The column %1 was not read.").arg(c));
        // Keeps the name as this read spells it, not as the caller typed it.
        part.columns_ << columns_.at(at);
        part.values_ << values_.at(at);
    }
    return part;
}

RowRead RowRead::with(const RowRead& newer) const {
    // Works on a copy, so this read stays as it was. {A=1, B=2} with {b=3, C=4} gives {A=1, B=3,
    // C=4}: b matches B, whose spelling and place are kept, and C is appended.
    RowRead merged = *this;
    for (qsizetype i = 0; i < newer.columns_.size(); ++i) {
        const qsizetype at = merged.indexOf(newer.columns_.at(i));
        if (at < 0) {
            merged.columns_ << newer.columns_.at(i);
            merged.values_ << newer.values_.at(i);
        } else {
            merged.values_[at] = newer.values_.at(i);
        }
    }
    return merged;
}

namespace {

// Only the counted tables, and never the count itself, which the writer alone raises.
void requireCounted(const RowKey& row, const QStringList& columns, const QVariantList& values) {
    if (!schema::versionedTables().contains(row.table, Qt::CaseInsensitive))
        throw DbError(QStringLiteral("The table \"%1\" keeps no count of saves.").arg(row.table));
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("A row of \"%1\" was given %2 columns and %3 values.")
                          .arg(row.table)
                          .arg(columns.size())
                          .arg(values.size()));
    // writeColumns sets the count itself, so naming it here would assign it twice. A changed key
    // would keep updateRow from finding the row again when it reads it back.
    for (const QString& c : columns)
        if (c.compare(schema::versionColumn(), Qt::CaseInsensitive) == 0 ||
            c.compare(row.keyColumn, Qt::CaseInsensitive) == 0)
            throw DbError(QStringLiteral("The column %1 of \"%2\" is not written by a save.").arg(c, row.table));
}

// Begins at FROM so that the same text completes both a SELECT and a DELETE. It leaves one
// placeholder, for the key, which the caller binds last.
QString whereKey(const RowKey& row) {
    return QStringLiteral(" FROM %1 WHERE %2 = ?").arg(schema::quoted(row.table), schema::quoted(row.keyColumn));
}

// Throws StaleRow unless the row is there and each of read's columns holds what was read. A
// column's stored value is compared as the engine compares it with the column (the column's
// type applied to the value read), and an empty text with Null.
void requireAsRead(const QSqlDatabase& db, const RowKey& row, const RowRead& read) {
    // The constant keeps the SELECT valid when read holds no columns, so that a missing row is
    // still reported as Gone before the empty read is refused.
    QStringList tests{QStringLiteral("1")};
    QVariantList binds;
    for (qsizetype i = 0; i < read.columns().size(); ++i) {
        const QString c = schema::quoted(read.columns().at(i));
        // IS matches Null with Null, where = would yield Null. The second half lets Null and empty
        // text match: stored Null against a read "" gives 1, but stored 0 against a read Null
        // gives 0. The value has two placeholders and is therefore bound twice.
        tests << QStringLiteral("(%1 IS ? OR (IFNULL(%1, '') = '' AND IFNULL(?, '') = ''))").arg(c);
        binds << read.values().at(i) << read.values().at(i);
    }
    binds << row.key;
    QSqlQuery q = exec(db, QStringLiteral("SELECT ") + tests.join(QStringLiteral(" AND ")) + whereKey(row), binds);
    if (!q.next()) throw StaleRow(StaleRow::Why::Gone);
    if (read.isEmpty())
        throw DbError(QStringLiteral("A row of \"%1\" is saved only as a window read it.").arg(row.table));
    if (q.value(0).toInt() == 0) throw StaleRow(StaleRow::Why::Changed);
}

// Writes the columns and raises the row's count of saves; StaleRow (Gone) when there is no row.
void writeColumns(const QSqlDatabase& db, const RowKey& row, const QStringList& columns, const QVariantList& values) {
    const QString count = schema::quoted(schema::versionColumn());
    // Raising the count comes first in the list, so the SET clause is valid even with no columns
    // to write, and a matched row is changed even when its other values stay the same.
    QStringList sets{count + QStringLiteral(" = ") + count + QStringLiteral(" + 1")};
    for (const QString& c : columns) sets << schema::quoted(c) + QStringLiteral(" = ?");
    QVariantList binds = values;
    binds << row.key;
    const QSqlQuery q = exec(db,
                             QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                 .arg(schema::quoted(row.table), sets.join(QStringLiteral(", ")),
                                      schema::quoted(row.keyColumn)),
                             binds);
    if (q.numRowsAffected() != 1) throw StaleRow(StaleRow::Why::Gone);
}

}  // namespace

RowRead readRow(const QSqlDatabase& db, const RowKey& row, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << schema::quoted(c);
    QSqlQuery q = exec(db,
                       QStringLiteral("SELECT ") + (columns.isEmpty() ? QStringLiteral("*") : quoted.join(QStringLiteral(", "))) +
                           whereKey(row),
                       {row.key});
    if (!q.next()) throw StaleRow(StaleRow::Why::Gone);
    const QSqlRecord record = q.record();
    QStringList names;
    QVariantList values;
    for (int i = 0; i < record.count(); ++i) {
        // Values come back in the order asked for, so the caller's own names are paired by
        // position; only a read of every column takes its names from the record.
        names << (columns.isEmpty() ? record.fieldName(i) : columns.at(i));
        values << q.value(i);
    }
    return {names, values};
}

// The base class is built before row_, so the message reads row.table before the row is moved
// from.
ChosenRowGone::ChosenRowGone(RowKey row)
    : DbError(QStringLiteral("The row of \"%1\" chosen is no longer stored.").arg(row.table)), row_(std::move(row)) {}

void requireStored(const QSqlDatabase& db, const QVector<RowKey>& chosen) {
    // Stops at the first row not found; an empty list runs no query.
    for (const RowKey& r : chosen) {
        QSqlQuery q = exec(db, QStringLiteral("SELECT 1") + whereKey(r), {r.key});
        if (!q.next()) throw ChosenRowGone(r);
    }
}

RowRead updateRow(const QSqlDatabase& db, const RowKey& row, const RowRead& read, const QStringList& columns,
                  const QVariantList& values, const QVector<RowKey>& chosen) {
    requireCounted(row, columns, values);
    WriteGuard guard(db);
    // Comes before the chosen rows are checked, so a save that fails on both counts reports the
    // stale row. It also refuses an empty read, which would make the readRow below select every
    // column.
    requireAsRead(db, row, read);
    requireStored(db, chosen);
    writeColumns(db, row, columns, values);
    // Read before the commit, so the values returned are those this save left, in the form the
    // columns store them, and not those of a later save.
    RowRead next = readRow(db, row, read.columns());
    guard.commit();
    return next;
}

void deleteRow(const QSqlDatabase& db, const RowKey& row, const RowRead& read) {
    // With empty lists only the check of the table has any effect.
    requireCounted(row, {}, {});
    WriteGuard guard(db);
    requireAsRead(db, row, read);
    exec(db, QStringLiteral("DELETE") + whereKey(row), {row.key});
    guard.commit();
}

void updateRowAsStored(const QSqlDatabase& db, const RowKey& row, const QStringList& columns,
                       const QVariantList& values) {
    requireCounted(row, columns, values);
    WriteGuard guard(db);
    // Nothing is compared, so the last writer wins for these columns. The count still rises, so a
    // claimRow holding the earlier count is refused afterwards.
    writeColumns(db, row, columns, values);
    guard.commit();
}

}  // namespace db
