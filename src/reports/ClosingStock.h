#pragma once
#include "db/Decimal.h"
#include "session/WeightedCosts.h"

#include <QDate>
#include <QSqlDatabase>

// The closing-stock document of a company's year follows the balance
// reports: dated on their end date, its two lines carry the stock in hand.
namespace reports {

// The kept quantities in and out of whole months per stocked item with its
// stored cost and valuation type; binds: company, year, the month before
// which they count ("YYYY-MM").
QString closingStockSql();

// The value of the stock in hand on a day: over the stock lines of posted,
// uncancelled, stock-moving documents of the company's year dated up to and
// including it, each non-service item's quantity at its unit cost as the
// company's year reads it (session::CostReader), valued as the inventory
// balances value it (valueAtCost): the total of the inventory balances of
// every item up to that day. An item in `costs` is valued at that cost in
// place of its own (a statement's costs to its date).
db::Decimal closingStockValue(const QSqlDatabase& db, int fyid, int companyId, const QDate& upTo,
                              const session::ItemCosts& costs = {});

// Dates the company's closing-stock document (type 51) of the year on endDate
// and writes the stock value as the debit of 13001001 and the credit of
// 50001006, in one transaction. With a valid startDate the value before that
// day is taken off (a period's income statement); both ends are valued with
// the same costs, `costs` before the items' own. A company without a document
// of its own gets one made first, in the same transaction; true once written.
bool RefreshClosingStock(const QSqlDatabase& db, int fyid, int companyId, const QDate& endDate,
                         const QDate& startDate = QDate(), const session::ItemCosts& costs = {});

}  // namespace reports
