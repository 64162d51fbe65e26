#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"
#include "reports/ReportWindow.h"
#include "reports/TradeReports.h"

// The item sale and item purchase summaries: per inventory item what the
// company sold or bought in its year, net of returns, with the lowest,
// highest and average rate; on screen, printed by category and
// sub-category, and as a spreadsheet.
namespace reports {

// One row per item: ItemCode, ItemName, CatID, SubCatID, Unit, Quantity,
// ItemValues, MinRate, MaxRate, AvgRate (returns negative in the quantity
// and the value, their rates as stored). The sale side counts only
// documents whose customer is in the chart; the purchase side every one.
platform::ReportRows loadItemSummary(TradeSide side, const QSqlDatabase& db, const ReportQuery& q);

// The print's data: a parent row per sub-category (CatID, CatName,
// SubCatID, SubCatName) of the chosen category and sub-category (every
// category but 'Service' and every sub-category when none is chosen), with
// its items as child rows, the other filters applied.
platform::ReportData itemSummaryPrintData(TradeSide side, const QSqlDatabase& db, const ReportQuery& q);

struct ItemSummaryCaptions {
    bool sale = true;
    QString bizName, currencySymbol, userName, periodLine;
};
// SalePurchItems: grouped by category and sub-category, with their sums and a grand total.
platform::ReportLayout SalePurchItems(const ItemSummaryCaptions& c);

ReportConfig saleItemSummaryConfig();
ReportConfig purchaseItemSummaryConfig();

// SaleReportItem and PurchaseReportItem.
void registerItemSummaryWindows();

}  // namespace reports
