#include "documents/purchases/PurchaseWindows.h"

#include "documents/common/FindForm.h"
#include "documents/purchases/FindPurchases.h"
#include "documents/purchases/PurchaseBills.h"
#include "platform/WindowRegistry.h"

namespace purchases {

void registerPurchaseWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("PurchaseBills"), [](QWidget* parent) { return new PurchaseBills(parent); });
    r.registerWindow(QStringLiteral("FindPurchases"),
                     [](QWidget* parent) { return new documents::FindForm(FindPurchases(), parent); });
}

}  // namespace purchases
