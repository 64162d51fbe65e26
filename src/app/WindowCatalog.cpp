/*
 * Gathers the registration functions of the program's areas into one call, which hands over to
 * each in turn and holds no window details itself. It has to run before anything opens a window by
 * its registered name; runProgram() calls it before it creates the login window. A new
 * registration function needs both its header and its call here.
 */
#include "app/WindowCatalog.h"

#include "admin/AdminWindows.h"
#include "app/AppWindows.h"
#include "documents/accounts/JournalWindows.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/stock/StockOpeningWindows.h"
#include "documents/form/DocumentWindows.h"
#include "documents/jobs/JobWindows.h"
#include "documents/production/ProductionWindows.h"
#include "documents/stock/StockWindows.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SaleReturns.h"
#include "documents/sales/SalesWindows.h"
#include "masters/InventoryWindows.h"
#include "masters/MasterWindows.h"
#include "reports/ItemAnalysisWindows.h"
#include "reports/LedgerWindows.h"
#include "reports/OrderTrackingWindows.h"
#include "reports/SettlementWindows.h"
#include "reports/ItemSummaries.h"
#include "reports/StatementReports.h"
#include "reports/StatementWindows.h"
#include "reports/StockWindows.h"
#include "reports/TradeReports.h"

namespace app {

void registerAllWindows() {
    static bool done = false;
    // Later calls return at once, so start-up and a test may both call this in one process without
    // registering a window twice.
    if (done) return;
    // Set before the work begins, so a call made from inside one of the registrations also returns
    // instead of starting the list again.
    done = true;
    masters::registerMasterWindows();
    masters::registerInventoryWindows();
    // Each area adds its windows here.
    admin::registerAdminWindows();
    registerAppWindows();
    documents::registerDocumentWindows();
    documents::registerJournalWindows();
    documents::registerJobWindows();
    documents::registerOpeningWindows();
    documents::registerStockWindows();
    documents::registerProductionWindows();
    documents::registerPaymentWindows();
    documents::registerReceiptWindows();
    purchases::registerPurchaseWindows();
    documents::registerSalesWindows();
    documents::registerSaleReturnWindows();
    purchases::registerPurchaseReturnWindows();
    documents::registerStockOpeningWindows();
    reports::registerLedgerWindows();
    reports::registerStatementWindows();
    reports::registerStatementReports();
    reports::registerStockWindows();
    reports::registerTradeReportWindows();
    reports::registerItemAnalysisWindows();
    reports::registerSettlementWindows();
    reports::registerItemSummaryWindows();
    reports::registerOrderTrackingWindows();
}

}  // namespace app
