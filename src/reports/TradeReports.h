#pragma once
#include "platform/ReportData.h"
#include "reports/ReportWindow.h"

#include <QDate>
#include <QSqlDatabase>

// The sale and purchase reports: the summary by document, the sales tax
// register by item line and the party summary statement, each a
// configuration of the report window with its load as plain data.
namespace reports {

enum class TradeSide { Sale, Purchase };

// The document types of a side: with sales tax, without, and the returns.
struct TradeTypes {
    int taxed;
    int plain;
    int returns;
};
TradeTypes tradeTypes(TradeSide side);
// The types an option counts (0 all, 1 with sales tax, 2 without); the returns always.
QVector<int> chosenTradeTypes(TradeSide side, int option);
// The heading of a type's group in the prints.
QString tradeTypeName(TradeSide side, int type);

// "For The Period From  <from>  To  <to>" when the period is ticked, else
// "For The Period Ended On  " and today while today lies in the year, the
// year's last day otherwise.
QString tradePeriodLine(bool ticked, const QDate& from, const QDate& to, const QDate& fyStart,
                        const QDate& fyEnd, const QDate& today = QDate::currentDate());

// One row per posted, uncancelled document of the chosen types, amounts
// signed (returns negative): TotGross, TotDiscount, TotExTax, TotGST, TotSED,
// TotCarriage, TotAmount; and unsigned TrAmount, Carriage, Discount, Tax1,
// Tax2, GST, TrExclAmount, TrGross for the print. The sale side leaves out
// documents whose party is not in the chart; the purchase side keeps them.
platform::ReportRows loadTradeSummary(TradeSide side, const QSqlDatabase& db, const ReportQuery& q);
// One row per item line: Qty, TotQty (returns negative), LineQty (never
// negated), TotExAmt, TotGST, TotSED, TotInAmt (returns negative). The
// purchase side's D1 reads as documents::billNumberText: "Bill No. " and the
// serial of a bill stored without the vendor's number (of the returned bill,
// on a return).
platform::ReportRows loadTradeRegister(TradeSide side, const QSqlDatabase& db, const ReportQuery& q);
// One row per party (code, name, address and tax numbers as stored), or per
// party and type when byType: TotInvoices, the unsigned sums TotIncAmount,
// TtlCarriage, SED, GST, TotExcAmount and the signed TotTrAmount, TotCarriage,
// TotSED, TotGST, TotExTax.
platform::ReportRows loadTradeParties(TradeSide side, const QSqlDatabase& db, const ReportQuery& q,
                                      bool byType = false);
// The prints' groups: one parent row per chosen type (TranType, TypeName)
// with the rows of that type as its child rows.
platform::ReportData tradeGroups(TradeSide side, const QSqlDatabase& db, int option,
                                 const platform::ReportRows& rows);

ReportConfig saleReportConfig();
ReportConfig purchaseReportConfig();
ReportConfig saleRegisterConfig();
ReportConfig purchaseRegisterConfig();
ReportConfig salePartySummaryConfig();
ReportConfig purchasePartySummaryConfig();

// SaleReport, PurchaseReport, SaleReportRegister, PurchaseReportRegister,
// SaleReportParty, PurchaseReportParty.
void registerTradeReportWindows();

}  // namespace reports
