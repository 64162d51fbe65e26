/*
 * Ties window names to functions that build the inventory windows, so that a window can be opened
 * by name through the registry. Nothing is built at registration: each function makes a new window
 * under the parent it is given when it is called.
 */
#include "masters/InventoryWindows.h"

#include "session/RightsCheck.h"
#include "masters/BulkSettings.h"
#include "masters/InvLookups.h"
#include "masters/ItemFinder.h"
#include "masters/ProductSerial.h"
#include "masters/ModifyInventory.h"
#include "masters/ModifyServices.h"
#include "platform/WindowRegistry.h"

namespace masters {

namespace {
constexpr int kBrandsRight = 25;
}

void registerInventoryWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("ModifyInventory"), [](QWidget* p) { return new ModifyInventory(p); });
    r.registerWindow(QStringLiteral("InvLocations"), [](QWidget* p) { return new InvLocations(p); });
    // The return type is spelled out because the two returns, nullptr and an InvBrands*, would not
    // deduce to one type. The right is asked before the window is built, so a refusal gives
    // nullptr and no window.
    r.registerWindow(QStringLiteral("InvBrands"), [](QWidget* p) -> QWidget* {
        if (!session::RightsCheck(kBrandsRight, p)) return nullptr;
        return new InvBrands(p);
    });
    r.registerWindow(QStringLiteral("InvPrices"), [](QWidget* p) { return new InvPrices(p); });
    r.registerWindow(QStringLiteral("InvTaxes"), [](QWidget* p) { return new InvTaxes(p); });
    r.registerWindow(QStringLiteral("InvReorderSettings"), [](QWidget* p) { return new InvReorderSettings(p); });
    r.registerWindow(QStringLiteral("InvValuation"), [](QWidget* p) { return new InvValuation(p); });
    r.registerWindow(QStringLiteral("ChartofInventory"), [](QWidget* p) { return new ChartofInventory(p); });
    r.registerWindow(QStringLiteral("ProductSerial"), [](QWidget* p) { return new ProductSerial(p); });
    r.registerWindow(QStringLiteral("ModifyServices"), [](QWidget* p) { return new ModifyServices(p); });
}

}  // namespace masters
