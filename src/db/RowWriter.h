#pragma once
#include "db/RowVersion.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class QSqlQuery;

// The one writer of the rows editors and settings windows save (an account, a
// party, an item, a lookup, a company, a user, a right, a year, a job). Every
// change of such a row goes through here, so that none is written over what
// another window or workstation stored since the window read the row.
namespace db {

class Recordset;

// One row of a versioned table (schema::versionedTables), named by its key.
struct RowKey {
    QString table;
    QString keyColumn;
    QVariant key;
};

// What a window read of one row: the columns it shows or writes, each with the
// value stored there when it read them (Null stays Null). A save compares
// these alone with the row as it stands, so a change of the row's other
// columns meanwhile refuses nothing.
class RowRead {
public:
    RowRead() = default;
    RowRead(QStringList columns, QVariantList values);
    // The named columns of the current row of a query or a set that selected them under those names.
    static RowRead of(const QSqlQuery& q, const QStringList& columns);
    static RowRead of(const Recordset& rs, const QStringList& columns);

    bool isEmpty() const { return columns_.isEmpty(); }
    const QStringList& columns() const { return columns_; }
    const QVariantList& values() const { return values_; }
    // As read; an invalid QVariant for a column not read. Names match whatever their letter case.
    QVariant value(const QString& column) const;
    // The named columns alone, for a save that concerns only them; DbError for one not read.
    RowRead only(const QStringList& columns) const;
    // This read with `newer`'s values in place of its own (the columns it lacks added).
    RowRead with(const RowRead& newer) const;

private:
    qsizetype indexOf(const QString& column) const;  // letter case not counting, as the engine's names
    QStringList columns_;
    QVariantList values_;
};

// The named columns of a row as stored now (every column when none are named); StaleRow (Gone)
// when there is no such row.
RowRead readRow(const QSqlDatabase& db, const RowKey& row, const QStringList& columns = {});

// A save of a row the window read: in one transaction (joining the caller's),
// compares the row's stored values of read's columns with read's values and
// writes the named columns. An empty text and Null read alike, as every box
// shows them. Returns read's columns as stored after the write, which the
// window keeps for its next save. Throws StaleRow, nothing written, when one of
// them changed since (Changed) or the row was deleted (Gone). A column written
// that read does not hold is written whatever it holds (the empty password a
// reset sets); what the window does not show or cannot change it leaves out of
// both. The row's count of saves (RowVersion) is raised all the same.
// `chosen`, the rows the written values name that the window chose, must be stored
// (requireStored), or nothing is written.
RowRead updateRow(const QSqlDatabase& db, const RowKey& row, const RowRead& read, const QStringList& columns,
                  const QVariantList& values, const QVector<RowKey>& chosen = {});

// Deletes a row the window read, while read's columns still hold what it read;
// StaleRow, nothing deleted, when one of them changed or the row is gone.
void deleteRow(const QSqlDatabase& db, const RowKey& row, const RowRead& read);

// A row a saved row names by its key, chosen from a list its window read (a customer's sub region,
// an item's brand): the save is refused while it is not stored, so that no row is stored with the
// key of a row another window or workstation deleted after the list was read.
class ChosenRowGone : public DbError {
public:
    explicit ChosenRowGone(RowKey row);
    const RowKey& row() const { return row_; }

private:
    RowKey row_;
};

// Inside the caller's transaction (the write lock held, so nothing deletes them before the save
// commits): throws ChosenRowGone, naming the first of the rows that is not stored. Text keys
// compare as their column compares them.
void requireStored(const QSqlDatabase& db, const QVector<RowKey>& chosen);

// A writer that holds no earlier read of the row (the text a document sets as
// the company's default terms): writes the columns over the row as it stands.
// StaleRow (Gone) when there is no such row.
void updateRowAsStored(const QSqlDatabase& db, const RowKey& row, const QStringList& columns,
                       const QVariantList& values);

}  // namespace db
