#pragma once
#include "db/RowVersion.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The one writer of the rows editors and settings windows save (an account, a
// party, an item, a lookup, a company, a user, a right, a year, a job). Every
// change of such a row goes through here, so that none is written over what
// another window or workstation stored since the window read the row.
namespace db {

// One row of a versioned table (schema::versionedTables), named by its key.
struct RowKey {
    QString table;
    QString keyColumn;
    QVariant key;
};

// A save of a row the window read: in one transaction (joining the caller's),
// takes the row on the count of saves the window read with it (claimRow) and
// writes the named columns. Returns the row's new count, which the window keeps
// for its next save. Throws StaleRow, nothing written, when another window or
// program saved or deleted the row since. What the window does not show or
// cannot change it leaves out of `columns`.
qint64 updateRow(const QSqlDatabase& db, const RowKey& row, qint64 readVersion, const QStringList& columns,
                 const QVariantList& values);

// Deletes a row the window read, on the count it read; StaleRow, nothing
// deleted, when it was saved or deleted since.
void deleteRow(const QSqlDatabase& db, const RowKey& row, qint64 readVersion);

// A writer that holds no earlier read of the row (the text a document sets as
// the company's default terms): writes the columns over the
// row as it stands, raising its count all the same, so that every window
// holding the row from before refuses its own save. Returns the new count;
// StaleRow (Gone) when there is no such row.
qint64 updateRowAsStored(const QSqlDatabase& db, const RowKey& row, const QStringList& columns,
                         const QVariantList& values);

}  // namespace db
