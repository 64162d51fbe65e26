/*
 * Enters five purchase windows and five find lists in the application's window registry, each
 * under a text name with a function that creates it for a given parent. Nothing is created during
 * registration. Purchase returns are not included: registerPurchaseReturnWindows() registers them
 * separately, so both functions have to run.
 */
#include "documents/purchases/PurchaseWindows.h"

#include "documents/lists/FindForm.h"
#include "documents/purchases/FindPurchases.h"
#include "documents/purchases/GatePassesIn.h"
#include "documents/purchases/PurchaseBills.h"
#include "documents/purchases/PurchaseBillsSimple.h"
#include "documents/purchases/PurchaseOrders.h"
#include "documents/purchases/PurchaseRequisitions.h"
#include "platform/WindowRegistry.h"

namespace purchases {

// The names are plain strings that the compiler cannot check against the window configurations.
// Renaming one here without its counterpart, such as findWindow in PurchaseRequisitions::config(),
// breaks the link between a window and its list.
void registerPurchaseWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("PurchaseBills"), [](QWidget* parent) { return new PurchaseBills(parent); });
    // The list parameters are built inside the function, so they are worked out afresh at each
    // opening and not at registration.
    r.registerWindow(QStringLiteral("FindPurchases"),
                     [](QWidget* parent) { return new documents::FindForm(FindPurchases(), parent); });
    r.registerWindow(QStringLiteral("PurchaseBillsSimple"),
                     [](QWidget* parent) { return new PurchaseBillsSimple(parent); });
    r.registerWindow(QStringLiteral("FindPurchasesSimple"),
                     [](QWidget* parent) { return new documents::FindForm(FindPurchasesSimple(), parent); });
    r.registerWindow(QStringLiteral("PurchaseOrders"), [](QWidget* parent) { return new PurchaseOrders(parent); });
    r.registerWindow(QStringLiteral("FindPO"), [](QWidget* parent) { return new documents::FindForm(FindPO(), parent); });
    r.registerWindow(QStringLiteral("GatePassesIn"), [](QWidget* parent) { return new GatePassesIn(parent); });
    r.registerWindow(QStringLiteral("FindIGP"), [](QWidget* parent) { return new documents::FindForm(FindIGP(), parent); });
    r.registerWindow(QStringLiteral("PurchaseRequisitions"),
                     [](QWidget* parent) { return new PurchaseRequisitions(parent); });
    r.registerWindow(QStringLiteral("FindPurchaseRequisitions"),
                     [](QWidget* parent) { return new documents::FindForm(FindPurchaseRequisitions(), parent); });
}

}  // namespace purchases
