#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "db/Decimal.h"
#include "db/RowWriter.h"

namespace app {

// The figures of one day that the dashboard shows, for one company and
// year, counting posted, uncancelled documents only. An empty figure
// (std::nullopt) has nothing to add up.
using Figure = std::optional<db::Decimal>;

// Sales tax and non-tax invoices of the day less the day's sale returns.
Figure salesOfDay(const QSqlDatabase& db, int companyId, int fyid, const QDate& day);

// The ledger of a group of account classes (AccLevel3.Level1ID) as of a
// day; every figure is empty when the group has no account at all.
struct ClassBalances {
    Figure opening;  // debits less credits dated before the day
    Figure debits;   // the day's debits
    Figure credits;  // the day's credits
    Figure current;  // debits less credits dated on or before the day
};
// One pass over the ledger for every group; one result per group, in order.
// A class may belong to one group only.
QVector<ClassBalances> classBalances(const QSqlDatabase& db, int companyId, int fyid,
                                     const QDate& day, const QVector<QList<int>>& groups);

// Active items outside 'Service' whose quantity in the year (stock-moving
// documents only, whatever the date) is at most their re-order level; items
// without such lines are left out. A missing re-order level counts as 0.
QStringList itemsAtOrBelowReorder(const QSqlDatabase& db, int companyId, int fyid);
int countItemsAtOrBelowReorder(const QSqlDatabase& db, int companyId, int fyid);

// A figure as the dashboard shows it: "NIL" when empty or 0, else the
// currency symbol, a blank and the whole units, negatives in brackets.
// `negate` turns the figure round for display after the "NIL" test.
QString dashboardAmount(const Figure& figure, const QString& currencySymbol, bool negate = false);

// The user's note pad: Users.Notes, read (*read) and saved while it holds what
// was read; the save gives the note as stored after it, and throws
// db::StaleRow, nothing written, when another window or workstation changed
// the note or deleted the user since (a rename or a password saved meanwhile
// refuses nothing).
QString loadNote(const QSqlDatabase& db, int userId, db::RowRead* read);
db::RowRead saveNote(const QSqlDatabase& db, int userId, const db::RowRead& read, const QString& note);

}  // namespace app
