#pragma once
#include "db/Recordset.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

namespace documents {

// Stored rows as one query read them: the query with its values, and a digest
// of every value it gave, the running balances reports write into lines
// (Balance, Status) left out, as no window writes them. Read again, it tells
// whether another window or program changed, added or deleted a row since.
struct StoredRows {
    QString sql;
    QVariantList binds;
    QByteArray digest;

    static StoredRows read(const QSqlDatabase& db, const QString& sql, const QVariantList& binds);
    // The digest of the set's rows in the order read.
    static QByteArray digestOf(const db::Recordset& rows);
    bool stillAsRead(const QSqlDatabase& db) const;
};

// Where a document window keeps its lines: which table, its key, the column
// without which a row is an unused one, and how many rows the grid offers.
struct LineTable {
    QString table = QStringLiteral("SubTransactions");
    QString key = QStringLiteral("Serial");
    QString order = QStringLiteral("Serial");
    QString required = QStringLiteral("AccCode");
    // A fixed condition of the window's own (never typed text) that narrows
    // the stored rows the batch shows, e.g. a transfer's out-lines.
    QString onlyWhere;
    // When set, only the stored rows whose this column is empty are the
    // window's lines (a petty voucher's typed lines beside its counter-lines).
    QString emptyColumn;
};

// The lines of the document on screen, held in memory until the document is
// saved: the stored rows in order followed by empty rows up to the window's
// capacity. Edits, added rows and deleted rows stay pending; write() sends
// them in one batch, and nothing else reaches the database.
class LineBatch {
public:
    LineBatch() = default;

    // Reads the document's stored lines (none for tranNo 0) and pads with
    // empty rows up to capacity; a document with more lines gets none.
    static LineBatch open(const QSqlDatabase& db, const LineTable& table, qint64 tranNo,
                          int capacity);
    // The same, narrowed to the lines that also match "column = value" (values bound).
    static LineBatch open(const QSqlDatabase& db, const LineTable& table, qint64 tranNo, int capacity,
                          const QString& column, const QVariant& value);
    // Adds empty rows up to capacity (none when the batch holds as many).
    void padTo(int capacity);

    bool isOpen() const { return open_; }
    const LineTable& table() const { return table_; }
    int rowCount() const;

    QVariant value(int row, const QString& column) const;
    QString text(int row, const QString& column) const;
    void setValue(int row, const QString& column, const QVariant& value);
    // A row in use holds a value in the required column.
    bool inUse(int row) const;
    // Removes the row from the batch; a stored one is deleted by the next write.
    void removeRow(int row);

    // Another cursor over the same rows and their pending edits.
    db::Recordset clone() const { return rows_.clone(); }
    // The stored rows as open() read them, before any edit.
    const StoredRows& storedRows() const { return stored_; }

    // Writes the pending changes in one batch, joining the caller's write
    // guard: stamp() runs first for every row in use; rows not in use are
    // not written. On failure the rows stay pending and DbError is thrown.
    void write(const std::function<void(LineBatch&, int row)>& stamp);
    // After the caller's unit was rolled back: the rows of the last write are
    // pending again, so that the save can be retried.
    void revertLastWrite();

private:
    void moveTo(int row) const;

    LineTable table_;
    StoredRows stored_;
    mutable db::Recordset rows_;
    bool open_ = false;
};

}  // namespace documents
