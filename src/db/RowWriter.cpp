#include "db/RowWriter.h"

#include "db/Connection.h"
#include "db/Schema.h"

namespace db {

namespace {

// Only the counted tables, and never the count itself, which claimRow alone raises.
void requireCounted(const RowKey& row, const QStringList& columns, const QVariantList& values) {
    if (!schema::versionedTables().contains(row.table, Qt::CaseInsensitive))
        throw DbError(QStringLiteral("The table \"%1\" keeps no count of saves.").arg(row.table));
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("A row of \"%1\" was given %2 columns and %3 values.")
                          .arg(row.table)
                          .arg(columns.size())
                          .arg(values.size()));
    for (const QString& c : columns)
        if (c.compare(schema::versionColumn(), Qt::CaseInsensitive) == 0 ||
            c.compare(row.keyColumn, Qt::CaseInsensitive) == 0)
            throw DbError(QStringLiteral("The column %1 of \"%2\" is not written by a save.").arg(c, row.table));
}

void writeColumns(const QSqlDatabase& db, const RowKey& row, const QStringList& columns, const QVariantList& values) {
    if (columns.isEmpty()) return;
    QStringList sets;
    for (const QString& c : columns) sets << schema::quoted(c) + QStringLiteral(" = ?");
    QVariantList binds = values;
    binds << row.key;
    exec(db,
         QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
             .arg(schema::quoted(row.table), sets.join(QStringLiteral(", ")), schema::quoted(row.keyColumn)),
         binds);
}

}  // namespace

qint64 updateRow(const QSqlDatabase& db, const RowKey& row, qint64 readVersion, const QStringList& columns,
                 const QVariantList& values) {
    requireCounted(row, columns, values);
    WriteGuard guard(db);
    const qint64 next = claimRow(db, row.table, row.keyColumn, row.key, readVersion);
    writeColumns(db, row, columns, values);
    guard.commit();
    return next;
}

void deleteRow(const QSqlDatabase& db, const RowKey& row, qint64 readVersion) {
    requireCounted(row, {}, {});
    WriteGuard guard(db);
    claimRow(db, row.table, row.keyColumn, row.key, readVersion);
    exec(db,
         QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(schema::quoted(row.table), schema::quoted(row.keyColumn)),
         {row.key});
    guard.commit();
}

qint64 updateRowAsStored(const QSqlDatabase& db, const RowKey& row, const QStringList& columns,
                         const QVariantList& values) {
    requireCounted(row, columns, values);
    WriteGuard guard(db);
    // Read inside the write's own transaction, so nothing comes between the count and the write.
    const qint64 now = rowVersion(db, row.table, row.keyColumn, row.key);
    const qint64 next = claimRow(db, row.table, row.keyColumn, row.key, now);
    writeColumns(db, row, columns, values);
    guard.commit();
    return next;
}

}  // namespace db
