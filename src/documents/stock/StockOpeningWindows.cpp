/*
 * Registers a factory for each of two windows under its name in the registry's single instance; a
 * window is built only when its factory runs, with the parent passed in.
 */
#include "documents/stock/StockOpeningWindows.h"

#include "documents/stock/OpeningBalancesInv.h"
#include "documents/stock/OpeningFYInv.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerStockOpeningWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("OpeningBalancesInv"), [](QWidget* p) { return new masters::OpeningBalancesInv(p); });
    r.registerWindow(QStringLiteral("OpeningFYInv"), [](QWidget* p) { return new masters::OpeningFYInv(p); });
}

}  // namespace documents
