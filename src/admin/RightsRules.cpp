#include "admin/RightsRules.h"

#include "db/Connection.h"
#include "db/DbError.h"

namespace admin {

int operatorColumnOf(int userId) {
    return userId >= 2 && userId <= kOperatorColumns + 1 ? userId - 1 : 0;
}

void RightsBatch::load(const QSqlDatabase& db) {
    QString columns;
    for (int k = 1; k <= kOperatorColumns; ++k) columns += QStringLiteral(", operator%1").arg(k);
    QSqlQuery q =
        db::exec(db, QStringLiteral("SELECT rightid, RightType%1 FROM userrights ORDER BY rightid")
                         .arg(columns));
    QVector<RightRow> rows;
    while (q.next()) {
        RightRow r;
        r.rightId = q.value(0).toInt();
        r.rightType = q.value(1).isNull() ? QString() : q.value(1).toString();
        for (int k = 0; k < kOperatorColumns; ++k)
            r.withheld[k] = !q.value(2 + k).isNull() && q.value(2 + k).toInt() != 0;
        rows.append(r);
    }
    rows_ = rows;
    stored_ = rows;
}

void RightsBatch::flip(int rowIndex, int column) {
    if (rowIndex < 0 || rowIndex >= rows_.size() || column < 1 || column > kOperatorColumns) return;
    bool& cell = rows_[rowIndex].withheld[column - 1];
    cell = !cell;
}

bool RightsBatch::pending() const {
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].withheld != stored_[i].withheld) return true;
    return false;
}

void RightsBatch::save(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    for (int i = 0; i < rows_.size(); ++i)
        for (int k = 0; k < kOperatorColumns; ++k) {
            if (rows_[i].withheld[k] == stored_[i].withheld[k]) continue;
            // Only the changed cell is written; the column name is one of nine fixed names.
            db::exec(
                db,
                QStringLiteral("UPDATE userrights SET operator%1 = ? WHERE rightid = ?").arg(k + 1),
                {rows_[i].withheld[k] ? 1 : 0, rows_[i].rightId});
        }
    guard.commit();
    stored_ = rows_;
}

}  // namespace admin
