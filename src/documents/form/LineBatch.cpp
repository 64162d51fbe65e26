/*
 * Holds a document's lines in memory between reading and saving, and takes a digest of the stored
 * rows so that a later read can be compared with the first. Both open() calls run a query, take
 * its digest, then pad with empty rows. Access by row goes through moveTo(), which shifts the one
 * cursor that reads and writes share. write() stamps the rows in use and sends the batch.
 */
#include "documents/form/LineBatch.h"

#include "db/DbError.h"

#include <QCryptographicHash>

namespace documents {

StoredRows StoredRows::read(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    return StoredRows{sql, binds, digestOf(db::Recordset::open(db, sql, binds))};
}

// Works on a clone, so the cursor of the set passed in stays where it is. Column names are matched
// without regard to case. A set without rows still has a digest, so a first row added later shows
// as a change.
QByteArray StoredRows::digestOf(const db::Recordset& rows) {
    static const QStringList reportsWrite = {QStringLiteral("Balance"), QStringLiteral("Status")};
    db::Recordset r = rows.clone();
    QVector<int> columns;
    const QStringList names = r.columnNames();
    for (int c = 0; c < names.size(); ++c)
        if (!reportsWrite.contains(names[c], Qt::CaseInsensitive)) columns << c;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        for (int c : columns) {
            const QVariant v = r.value(c);
            // A null stays apart from an empty text.
            hash.addData(v.isNull() ? QByteArray("\0", 1) : v.toString().toUtf8());
            // The end marks keep neighbouring values apart: "ab", "c" and "a", "bc" would
            // otherwise feed the hash the same bytes.
            hash.addData(QByteArray("\x1f", 1));
        }
        hash.addData(QByteArray("\x1e", 1));
    }
    return hash.result();
}

bool StoredRows::stillAsRead(const QSqlDatabase& db) const { return read(db, sql, binds).digest == digest; }

LineBatch LineBatch::open(const QSqlDatabase& db, const LineTable& table, qint64 tranNo,
                          int capacity) {
    LineBatch b;
    b.table_ = table;
    QString narrowed = table.onlyWhere.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(table.onlyWhere);
    if (!table.emptyColumn.isEmpty())
        narrowed += QStringLiteral(" AND %1 IS NULL").arg(db::quoteName(table.emptyColumn));
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE TranNo = ?%3 ORDER BY %2")
                            .arg(db::quoteName(table.table), db::quoteName(table.order), narrowed);
    b.rows_ = db::Recordset::open(db, sql, {tranNo});
    // Taken before the padding below: blank rows in the digest would make stillAsRead() fail on an
    // unchanged document.
    b.stored_ = StoredRows{sql, {tranNo}, StoredRows::digestOf(b.rows_)};
    b.rows_.setBaseTable(table.table, table.key);
    for (int n = b.rows_.recordCount(); n < capacity; ++n) b.rows_.addNew();
    b.rows_.moveFirst();
    b.open_ = true;
    return b;
}

LineBatch LineBatch::open(const QSqlDatabase& db, const LineTable& table, qint64 tranNo, int capacity,
                          const QString& column, const QVariant& value) {
    LineBatch b;
    b.table_ = table;
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE TranNo = ? AND %2 = ? ORDER BY %3")
                            .arg(db::quoteName(table.table), db::quoteName(column), db::quoteName(table.order));
    b.rows_ = db::Recordset::open(db, sql, {tranNo, value});
    b.stored_ = StoredRows{sql, {tranNo, value}, StoredRows::digestOf(b.rows_)};
    b.rows_.setBaseTable(table.table, table.key);
    b.open_ = true;
    b.padTo(capacity);
    return b;
}

void LineBatch::padTo(int capacity) {
    for (int n = rows_.recordCount(); n < capacity; ++n) rows_.addNew();
    rows_.moveFirst();
}

int LineBatch::rowCount() const { return open_ ? rows_.recordCount() : 0; }

// Rows count from 0 here and from 1 in the recordset, so row 4 is position 5. A batch that is not
// open has no rows, and any row throws.
void LineBatch::moveTo(int row) const {
    if (row < 0 || row >= rowCount())
        throw db::DbError(QStringLiteral("Line %1 is not in the document.").arg(row + 1));
    if (rows_.absolutePosition() != row + 1) rows_.moveTo(row + 1);
}

QVariant LineBatch::value(int row, const QString& column) const {
    moveTo(row);
    return rows_.value(column);
}

QString LineBatch::text(int row, const QString& column) const {
    moveTo(row);
    return rows_.text(column);
}

void LineBatch::setValue(int row, const QString& column, const QVariant& value) {
    moveTo(row);
    rows_.setField(column, value);
}

bool LineBatch::inUse(int row) const {
    const QVariant v = value(row, table_.required);
    return !v.isNull() && !v.toString().trimmed().isEmpty();
}

void LineBatch::removeRow(int row) {
    moveTo(row);
    rows_.deleteRow();
}

// The stamp goes through setValue(), so what it sets is pending before the batch is sent. An empty
// stamp is skipped.
void LineBatch::write(const std::function<void(LineBatch&, int row)>& stamp) {
    for (int r = 0; r < rowCount(); ++r)
        if (inUse(r) && stamp) stamp(*this, r);
    const QString required = table_.required;
    // The same test as inUse(), made on the recordset's row because the callback gets no row
    // number. Blanks alone count as empty.
    rows_.updateBatch([required](const db::Recordset& row) {
        const QVariant v = row.value(required);
        return v.isNull() || v.toString().trimmed().isEmpty();
    });
}

void LineBatch::revertLastWrite() { rows_.revertLastWrite(); }

}  // namespace documents
