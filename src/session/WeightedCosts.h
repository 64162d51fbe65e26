#pragma once
#include "db/Decimal.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace session {

// Which stock-in lines a weighted-average pass counts: those of posted,
// uncancelled opening balances, purchases, productions and add adjustments
// (types 11, 21, 22, 42, 45) of one company and year, dated up to `upTo`;
// with `stockMovingOnly` only documents whose InvLedger is clear.
struct CostPassScope {
    int companyId = 0;
    int fyid = 0;
    QDate upTo;
    bool stockMovingOnly = false;
};

// Unit costs by item code.
using ItemCosts = QHash<QString, db::Decimal>;

// The cost of every weighted-average item (ValuationType set, not of
// category 'Service') that has counted lines: sum ItemValue / sum StockIn, to
// four places (0 when the quantity is not above 0). Items without counted
// lines are not in it. Reads only: what a report prices its own figures with.
ItemCosts weightedCosts(const QSqlDatabase& db, const CostPassScope& scope);

// Writes the weightedCosts of the scope as the items' ValuationCost2, the
// cost every window reads; items without counted lines keep theirs. One
// transaction; a failure throws DbError and leaves every cost as it was.
// Returns the number of items written.
int refreshWeightedCosts(const QSqlDatabase& db, const CostPassScope& scope);

// The cost timer's pass: the login's company and year, up to the year's
// last day, whatever a document's InvLedger.
int RefreshWeightedCosts();

}  // namespace session
