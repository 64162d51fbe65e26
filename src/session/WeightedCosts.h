#pragma once
#include "db/Decimal.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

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

// Writes the weightedCosts of the scope as the items' ValuationCost2; items
// without counted lines keep theirs. In the same transaction it records, for
// the scope's company and year, the cost it left for every weighted-average
// item (CompanyItemCosts), which is what that company's windows read
// (CostReader): an item without counted lines keeps what that company's pass
// before left for it (in the year, else in the latest year before it), or,
// never recorded, the column as it stands. A failure
// throws DbError and leaves every cost and every record as it was. Returns the
// number of items written.
int refreshWeightedCosts(const QSqlDatabase& db, const CostPassScope& scope);

// The unit cost the windows of one company's year read (a stock, production
// or bill-of-materials line's rate, the inventory balances, the closing
// stock, the item-wise profits). The column ValuationCost2 is one for every
// company, and another program on the file, logged into another company,
// overwrites it with its own company's costs by its cost pass. So an item
// valued at weighted average is read at what the last cost pass of that
// company and year left for it, whichever program on the file ran it (with no
// pass of the year yet, its last pass of a year before); an item valued by
// hand, and an item no pass of the company recorded (an item since made), at
// the column as it stands.
// What the passes recorded is read from the file when the first cost is
// asked: make a reader where the costs are read, and keep it no longer.
class CostReader {
public:
    CostReader(const QSqlDatabase& db, int companyId, int fyid);
    // The login's company and year, on its connection.
    static CostReader forLogin();
    // `weighted` and `stored` are the item's ValuationType and ValuationCost2
    // as read now; no cost (a null column and nothing recorded) is nullopt.
    std::optional<db::Decimal> cost(const QString& itemCode, bool weighted, const QVariant& stored) const;

private:
    QSqlDatabase db_;
    int companyId_ = 0;
    int fyid_ = 0;
    mutable std::optional<ItemCosts> recorded_;
};

// The cost timer's pass: the login's company and year, up to the year's
// last day, whatever a document's InvLedger.
int RefreshWeightedCosts();

}  // namespace session
