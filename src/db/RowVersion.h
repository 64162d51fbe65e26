#pragma once
#include "db/DbError.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace db {

// A row that is no longer as the window read it: another window or program
// saved it (Changed) or deleted it (Gone) since. what() is a plain default;
// each window says it in its own words (what happened, and to read the row
// again).
class StaleRow : public DbError {
public:
    enum class Why { Changed, Gone };
    StaleRow(Why why, const QString& message) : DbError(message), why_(why) {}
    explicit StaleRow(Why why);  // with the plain default text
    Why why() const { return why_; }

private:
    Why why_;
};

// Takes the next save of one row of a versioned table (schema::versionedTables):
// raises its RowVersion by one when it still holds `readVersion`, the count the
// window read with the row, and returns the new count, which the window keeps
// for its next save. Runs inside the caller's WriteGuard, before anything of
// the save is written, so the check and the save are one unit. Throws StaleRow
// when the row was saved or deleted meanwhile, and writes nothing then.
qint64 claimRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key,
                qint64 readVersion);

// Throws StaleRow, as claimRow does, when the row no longer holds `readVersion`,
// and raises nothing: for a writer that writes from the row as the window saved
// it without changing the row (a conversion writes its target from the source).
void requireRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key,
                qint64 readVersion);

// The RowVersion a row holds now; -1 when the row is not there.
qint64 rowVersion(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key);

}  // namespace db
