#include "documents/form/LineBatch.h"

#include "db/DbError.h"

namespace documents {

LineBatch LineBatch::open(const QSqlDatabase& db, const LineTable& table, qint64 tranNo,
                          int capacity) {
    LineBatch b;
    b.table_ = table;
    QString narrowed = table.onlyWhere.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(table.onlyWhere);
    if (!table.emptyColumn.isEmpty())
        narrowed += QStringLiteral(" AND %1 IS NULL").arg(db::quoteName(table.emptyColumn));
    b.rows_ = db::Recordset::open(db,
                                  QStringLiteral("SELECT * FROM %1 WHERE TranNo = ?%3 ORDER BY %2")
                                      .arg(db::quoteName(table.table), db::quoteName(table.order), narrowed),
                                  {tranNo});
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
    b.rows_ = db::Recordset::open(db,
                                  QStringLiteral("SELECT * FROM %1 WHERE TranNo = ? AND %2 = ? ORDER BY %3")
                                      .arg(db::quoteName(table.table), db::quoteName(column), db::quoteName(table.order)),
                                  {tranNo, value});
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

void LineBatch::write(const std::function<void(LineBatch&, int row)>& stamp) {
    for (int r = 0; r < rowCount(); ++r)
        if (inUse(r) && stamp) stamp(*this, r);
    const QString required = table_.required;
    rows_.updateBatch([required](const db::Recordset& row) {
        const QVariant v = row.value(required);
        return v.isNull() || v.toString().trimmed().isEmpty();
    });
}

void LineBatch::revertLastWrite() { rows_.revertLastWrite(); }

}  // namespace documents
