#pragma once
#include "db/RowWriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>

// Which guarded actions are withheld from which operator: the operator
// columns of userrights, operator k belonging to user k + 1.
namespace admin {

constexpr int kOperatorColumns = 9;

// The operator column of a user (2 to 10); 0 for anyone else.
int operatorColumnOf(int userId);

struct RightRow {
    int rightId = 0;
    QString rightType;
    std::array<bool, kOperatorColumns> withheld{};  // index 0 is operator1
    db::RowRead read;  // the right's name and operator cells as read
};

// Every right in rightid order, with changes held back until save(): the
// rights check sees a flip only once it has been saved.
class RightsBatch {
public:
    // Reads every row afresh and drops every pending change.
    void load(const QSqlDatabase& db);

    int size() const { return rows_.size(); }
    const RightRow& row(int index) const { return rows_[index]; }

    // Flips operator column `column` (1 to 9) of a row in memory.
    void flip(int rowIndex, int column);
    bool pending() const;

    // Writes every changed cell in one unit, each row while it holds what was
    // read; the changes stay pending when it fails (db::DbError, and
    // db::StaleRow, nothing written, when another window or workstation
    // changed a changed row since).
    void save(const QSqlDatabase& db);

private:
    QVector<RightRow> rows_;
    QVector<RightRow> stored_;
};

}  // namespace admin
