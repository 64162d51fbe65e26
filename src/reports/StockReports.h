#pragma once
#include "db/Decimal.h"
#include "platform/ReportData.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The stock side of the reports: an item's ledger, the running quantities
// stored on stock lines, balances in hand over a period with their value,
// items at or below their re-order level, item-wise profit of sales, and the
// quantities produced and consumed. A line counts for stock when its
// document is posted, not cancelled, moves stock (InvLedger clear) and
// belongs to the company's year.
namespace reports {

// The category that holds the services.
inline const QString kServiceCategory = QStringLiteral("Service");

// A quantity of an item valued at its unit cost, as the stock reports show it and the
// statements carry it: the exact product rounded once to the cent, halves away from zero. So
// every total of such values is the sum of the values shown, and the closing stock is the
// inventory balances' total.
db::Decimal valueAtCost(const db::Decimal& quantity, const db::Decimal& unitCost);

// The items of the stock reports' pick lists, services excepted (or the
// services alone), inactive items included, by code: ItemCode, ItemName.
platform::ReportRows stockItemList(const QSqlDatabase& db, bool services = false);

struct StockPeriod {
    QDate from;
    QDate to;  // both days included
};

struct StockLedgerResult {
    // TranNo, TranType, TranDate, TranRefLong, TranRefShort, Text1, StockIn,
    // StockOut, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, Tax1Rate,
    // Tax1Amt, Tax2Rate, Tax2Amt, TotalInclTax, Balance, LocationName, FlowId;
    // Balance holds the running quantity after each line.
    platform::ReportRows rows;
    bool broughtForward = false;  // a period with lines before its first day
    db::Decimal opening;
    db::Decimal totalIn;
    db::Decimal totalOut;
    db::Decimal closing;
};

// The item's lines at one location (or at any location above 0), in date
// and storing order. A line whose location has been deleted is listed and
// brought forward like any other.
StockLedgerResult loadStockLedger(const QSqlDatabase& db, int fyid, int companyId, const QString& itemCode,
                                  const QVariant& locationId, const std::optional<StockPeriod>& period);

// Stores on every counting stock line of the year the running quantity of
// its item (all locations together, in date and storing order), in one
// transaction; lines that do not count keep what they hold. progress(done,
// total) is called as each slice of the items is stored. Returns the
// number of lines stored.
int RefreshRunningQuantities(const QSqlDatabase& db, int fyid, int companyId,
                             const std::function<void(int, int)>& progress = {});

enum class ItemScope { All, Category, SubCategory, Range };

struct ItemSelection {
    ItemScope scope = ItemScope::All;
    QVariant catId;
    QVariant subCatId;
    QString codeFrom;
    QString codeTo;
};

// One parent row per item of the scope (services never), by code: ItemCode,
// ItemName, InvName, OpBalance (lines before openingDay), ClBalance (the
// stored running quantity of its last line in the range, else OpBalance);
// child rows: its lines in the period (the whole year without one) with
// their stored Balance and LocationName.
platform::ReportData multiBinData(const QSqlDatabase& db, int fyid, int companyId, const ItemSelection& items,
                                  const QDate& openingDay, const std::optional<StockPeriod>& period);

struct BalanceChoice {
    ItemSelection items;  // a range takes services too
    QVariant brandId;     // invalid: every brand, and items without one
    QVariant locationId;  // invalid: every location
    QDate from;
    QDate to;
};

// One row per item whose closing quantity is not 0, by code: ItemCode,
// ItemName, OpBal, QtyIn, QtyOut, ClBal, Unit, ValuationCost2 (the item's
// cost as the company's year reads it, session::CostReader), ItemValues
// (ClBal at that cost, valueAtCost; empty without a cost), CatID, SubCatID.
platform::ReportRows inventoryBalances(const QSqlDatabase& db, int fyid, int companyId, const BalanceChoice& choice);

// The grouped print: one parent row per sub-category of the scope (CatID,
// CatName, SubCatID, SubCatName), by category then sub-category, a category
// without sub-categories as one row with an empty SubCatID; the balance rows
// of each sub-category as its child rows.
platform::ReportData groupedBalances(const QSqlDatabase& db, int fyid, int companyId, const BalanceChoice& choice);

// Active items outside the services at or below their re-order level:
// ItemCode, TBal, ReorderLevel, Unit, ItemName, CatID.
platform::ReportRows belowReorder(const QSqlDatabase& db, int fyid, int companyId, bool showAll);
// Every category but the services (CatID, CatName) with its listed items.
platform::ReportData belowReorderPrint(const QSqlDatabase& db, int fyid, int companyId, bool showAll);

struct ProfitChoice {
    QVariant catId;        // invalid: every category but the services
    QVariant brandId;      // invalid: every brand
    QVariant partyCode;    // invalid: every customer
    QVariant empId;        // invalid: every employee
    std::optional<StockPeriod> period;
};

// ItemCode, ItemName, QtySold, Unit, SaleValue, ValuationCost2 (as the
// inventory balances read it), CatID, TtlCost (QtySold at that cost,
// valueAtCost), Profit (SaleValue less TtlCost) for every item whose net
// quantity sold is not 0.
platform::ReportRows itemProfits(const QSqlDatabase& db, int fyid, int companyId, const ProfitChoice& choice);
// The categories of the choice (CatID, CatName) with their rows.
platform::ReportData itemProfitsPrint(const QSqlDatabase& db, int fyid, int companyId, const ProfitChoice& choice);

enum class ProductionKind { Produced, Consumed };

struct ProductionChoice {
    ItemScope scope = ItemScope::All;  // All, Category or SubCategory
    QVariant catId;
    QVariant subCatId;
    QVariant locationId;
    std::optional<StockPeriod> period;
};

// ItemCode, ItemName, CatID, SubCatID, Quantity, Unit, AvgRate (plain mean of
// the line rates), TotAmt: what production notes and assembly documents
// brought in, or what material issue notes issued.
platform::ReportRows productionRows(const QSqlDatabase& db, int fyid, int companyId, ProductionKind kind,
                                    const ProductionChoice& choice);
platform::ReportData productionPrint(const QSqlDatabase& db, int fyid, int companyId, ProductionKind kind,
                                     const ProductionChoice& choice);

}  // namespace reports
