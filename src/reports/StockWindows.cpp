/*
 * Enters the stock report windows in the shared window registry, each under a text name with a
 * factory that builds a new window on the parent it is given. Registering builds no window, so
 * this has to run before one of these names is opened.
 */
#include "reports/StockWindows.h"

#include "platform/WindowRegistry.h"
#include "reports/SaleProductionWindows.h"
#include "reports/StockBalanceWindows.h"
#include "reports/StockLedgerWindows.h"

namespace reports {

void registerStockWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("InventoryLedgers"), [](QWidget* p) { return new InventoryLedgers(p); });
    r.registerWindow(QStringLiteral("PrintBins"), [](QWidget* p) { return new PrintBins(p); });
    r.registerWindow(QStringLiteral("InventoryBalances"), [](QWidget* p) { return new InventoryBalances(p); });
    r.registerWindow(QStringLiteral("InvBelowReorder"), [](QWidget* p) { return new InvBelowReorder(p); });
    r.registerWindow(QStringLiteral("ItemSaleProfit"), [](QWidget* p) { return new ItemSaleProfit(p); });
    // One class serves this name and the next; the ProductionKind passed in tells the two apart.
    r.registerWindow(QStringLiteral("ProductionReport"),
                     [](QWidget* p) { return new ProductionReport(ProductionKind::Produced, p); });
    r.registerWindow(QStringLiteral("ConsumptionReport"),
                     [](QWidget* p) { return new ProductionReport(ProductionKind::Consumed, p); });
}

}  // namespace reports
