#pragma once
#include <QDate>
#include <QSqlDatabase>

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

// Sets ValuationCost2 of every weighted-average item (ValuationType set, not
// of category 'Service') that has counted lines to sum ItemValue / sum
// StockIn, to four places (0 when the quantity is not above 0). Items
// without counted lines keep their cost. One transaction; a failure throws
// DbError and leaves every cost as it was. Returns the number of items written.
int refreshWeightedCosts(const QSqlDatabase& db, const CostPassScope& scope);

// The cost timer's pass: the login's company and year, up to the year's
// last day, whatever a document's InvLedger.
int RefreshWeightedCosts();

// The financial statements' pass: up to their report date, counting only
// documents that move stock.
int refreshWeightedCostsForReport(const QDate& reportDate);

}  // namespace session
