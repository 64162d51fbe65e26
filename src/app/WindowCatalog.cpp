#include "app/WindowCatalog.h"

#include "admin/AdminWindows.h"
#include "app/AppWindows.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/stock/StockOpeningWindows.h"
#include "documents/common/DocumentWindows.h"
#include "masters/InventoryWindows.h"
#include "masters/MasterWindows.h"
#include "reports/LedgerWindows.h"
#include "reports/StatementReports.h"
#include "reports/StatementWindows.h"

namespace app {

void registerAllWindows() {
    static bool done = false;
    if (done) return;
    done = true;
    masters::registerMasterWindows();
    masters::registerInventoryWindows();
    // Each area adds its windows here.
    admin::registerAdminWindows();
    registerAppWindows();
    documents::registerDocumentWindows();
    documents::registerOpeningWindows();
    documents::registerStockOpeningWindows();
    reports::registerLedgerWindows();
    reports::registerStatementWindows();
    reports::registerStatementReports();
}

}  // namespace app
