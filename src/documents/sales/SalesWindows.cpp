/*
 * Registers the sales entry windows and their find lists in the shared WindowRegistry, each under
 * a string name with a factory that builds it on the parent it is given. An entry window has a
 * class of its own, while the find lists share FindForm and differ in the parameters passed to it.
 * Sale returns are registered separately, by registerSaleReturnWindows().
 */
#include "documents/sales/SalesWindows.h"

#include "documents/lists/FindForm.h"
#include "documents/sales/DeliveryChallans.h"
#include "documents/sales/FindSales.h"
#include "documents/sales/GatePassesOut.h"
#include "documents/sales/Quotations.h"
#include "documents/sales/SaleInvoices.h"
#include "documents/sales/SaleInvoicesSimple.h"
#include "documents/sales/SaleOrders.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerSalesWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("SaleInvoices"), [](QWidget* parent) { return new SaleInvoices(parent); });
    // FindSales() is called inside the factory, so the list's parameters are built anew for each
    // window and not once at registration. The other find lists here work the same way.
    r.registerWindow(QStringLiteral("FindSales"), [](QWidget* parent) { return new FindForm(FindSales(), parent); });
    r.registerWindow(QStringLiteral("SaleInvoicesSimple"),
                     [](QWidget* parent) { return new SaleInvoicesSimple(parent); });
    r.registerWindow(QStringLiteral("FindSalesSimple"),
                     [](QWidget* parent) { return new FindForm(FindSalesSimple(), parent); });
    r.registerWindow(QStringLiteral("Quotations"), [](QWidget* parent) { return new Quotations(parent); });
    r.registerWindow(QStringLiteral("FindQuotations"),
                     [](QWidget* parent) { return new FindForm(FindQuotations(), parent); });
    r.registerWindow(QStringLiteral("DeliveryChallans"), [](QWidget* parent) { return new DeliveryChallans(parent); });
    r.registerWindow(QStringLiteral("FindDC"), [](QWidget* parent) { return new FindForm(FindDC(), parent); });
    r.registerWindow(QStringLiteral("SaleOrders"), [](QWidget* parent) { return new SaleOrders(parent); });
    r.registerWindow(QStringLiteral("FindSO"), [](QWidget* parent) { return new FindForm(FindSO(), parent); });
    r.registerWindow(QStringLiteral("GatePassesOut"), [](QWidget* parent) { return new GatePassesOut(parent); });
    r.registerWindow(QStringLiteral("FindOGP"), [](QWidget* parent) { return new FindForm(FindOGP(), parent); });
}

}  // namespace documents
