/*
 * Keeps an in-memory copy of the userrights table so that flips can be collected and then saved
 * together. rows_ holds the edited state and stored_ the state last read or saved; the two have
 * the same rows in the same order, and the difference between them is what is pending. load()
 * fills both, flip() changes rows_ alone, and save() writes the differing cells and then makes the
 * two equal again.
 */
#include "admin/RightsRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowWriter.h"

namespace admin {

// User 2 has column 1 and user 10 has column 9; user 1 and users from 11 up have none.
int operatorColumnOf(int userId) {
    return userId >= 2 && userId <= kOperatorColumns + 1 ? userId - 1 : 0;
}

void RightsBatch::load(const QSqlDatabase& db) {
    QStringList shown{QStringLiteral("RightType")};
    for (int k = 1; k <= kOperatorColumns; ++k) shown << QStringLiteral("operator%1").arg(k);
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT rightid, %1 FROM userrights ORDER BY rightid").arg(shown.join(QStringLiteral(", "))));
    QVector<RightRow> rows;
    while (q.next()) {
        RightRow r;
        r.rightId = q.value(0).toInt();
        r.rightType = q.value(1).isNull() ? QString() : q.value(1).toString();
        r.read = db::RowRead::of(q, shown);
        // rightid and RightType take result positions 0 and 1, so operator1 is at 2. Null counts
        // as not withheld.
        for (int k = 0; k < kOperatorColumns; ++k)
            r.withheld[k] = !q.value(2 + k).isNull() && q.value(2 + k).toInt() != 0;
        rows.append(r);
    }
    // Assigned after the whole result is read: if the query throws, the earlier rows and their
    // pending flips remain.
    rows_ = rows;
    stored_ = rows;
}

void RightsBatch::flip(int rowIndex, int column) {
    if (rowIndex < 0 || rowIndex >= rows_.size() || column < 1 || column > kOperatorColumns) return;
    bool& cell = rows_[rowIndex].withheld[column - 1];
    cell = !cell;
}

bool RightsBatch::pending() const {
    // Compares states and does not count flips, so flipping a cell twice leaves nothing pending.
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].withheld != stored_[i].withheld) return true;
    return false;
}

void RightsBatch::save(const QSqlDatabase& db) {
    QVector<db::RowRead> reads(rows_.size());
    db::WriteGuard guard(db);
    for (int i = 0; i < rows_.size(); ++i) {
        // A row without changes keeps its earlier read, as every entry of reads is copied back
        // after the commit.
        reads[i] = rows_[i].read;
        // Only the changed cells are written; the column names are of nine fixed names.
        QStringList columns;
        QVariantList values;
        for (int k = 0; k < kOperatorColumns; ++k) {
            if (rows_[i].withheld[k] == stored_[i].withheld[k]) continue;
            columns << QStringLiteral("operator%1").arg(k + 1);
            values << (rows_[i].withheld[k] ? 1 : 0);
        }
        if (columns.isEmpty()) continue;
        reads[i] = db::updateRow(db, {QStringLiteral("userrights"), QStringLiteral("rightid"), rows_[i].rightId},
                                 rows_[i].read, columns, values);
    }
    guard.commit();
    // Runs after the commit, so an exception above leaves rows_ and stored_ as they were and the
    // changes pending. The new reads must be in rows_ before it is copied, or the next save would
    // compare against values from before this one.
    for (int i = 0; i < rows_.size(); ++i) rows_[i].read = reads[i];
    stored_ = rows_;
}

}  // namespace admin
