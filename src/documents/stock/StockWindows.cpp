/*
 * Fills the application's one WindowRegistry with a factory for each stock window and find list.
 * Registering builds no window: a factory creates its widget only when it is called, with the
 * parent handed to it then. The document windows are all StockDocument and differ only in the
 * configuration they are given; the find lists share FindForm in the same way.
 */
#include "documents/stock/StockWindows.h"

#include "documents/lists/FindForm.h"
#include "documents/stock/StockDocument.h"
#include "documents/stock/StockFindLists.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerStockWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    // The quoted name is the key the factory is registered under, so changing it breaks whatever
    // asks for the old one. The configuration is made inside the lambda, anew for each window.
    r.registerWindow(QStringLiteral("AddInventory"),
                     [](QWidget* p) { return new StockDocument(StockDocument::addInventory(), p); });
    r.registerWindow(QStringLiteral("ReduceInventory"),
                     [](QWidget* p) { return new StockDocument(StockDocument::reduceInventory(), p); });
    r.registerWindow(QStringLiteral("InventoryTransfers"),
                     [](QWidget* p) { return new StockDocument(StockDocument::inventoryTransfers(), p); });
    r.registerWindow(QStringLiteral("MaterialIssues"),
                     [](QWidget* p) { return new StockDocument(StockDocument::materialIssues(), p); });
    r.registerWindow(QStringLiteral("ProductionNotes"),
                     [](QWidget* p) { return new StockDocument(StockDocument::productionNotes(), p); });
    r.registerWindow(QStringLiteral("FindMaterialIssues"),
                     [](QWidget* p) { return new FindForm(FindMaterialIssues(), p); });
    r.registerWindow(QStringLiteral("FindProductionNotes"),
                     [](QWidget* p) { return new FindForm(FindProductionNotes(), p); });
    r.registerWindow(QStringLiteral("FindAddAdjustments"),
                     [](QWidget* p) { return new FindForm(FindAddAdjustments(), p); });
    r.registerWindow(QStringLiteral("FindReduceAdjustments"),
                     [](QWidget* p) { return new FindForm(FindReduceAdjustments(), p); });
    r.registerWindow(QStringLiteral("FindTransfers"), [](QWidget* p) { return new FindForm(FindTransfers(), p); });
}

}  // namespace documents
