/*
 * Ties five window names to factories in the one shared window registry; each factory builds a new
 * window whenever it is called and hands it the parent widget it was given. OBBills has no include
 * of its own, so its class arrives through one of the other headers.
 */
#include "documents/accounts/OpeningWindows.h"

#include "documents/accounts/OBInvoices.h"
#include "documents/accounts/OpeningBalancesAcc.h"
#include "documents/accounts/OpeningFYAcc.h"
#include "documents/accounts/PrintVouchers.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerOpeningWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("OpeningBalancesAcc"), [](QWidget* p) { return new OpeningBalancesAcc(p); });
    r.registerWindow(QStringLiteral("OBInvoices"), [](QWidget* p) { return new OBInvoices(p); });
    r.registerWindow(QStringLiteral("OBBills"), [](QWidget* p) { return new OBBills(p); });
    r.registerWindow(QStringLiteral("OpeningFYAcc"), [](QWidget* p) { return new OpeningFYAcc(p); });
    r.registerWindow(QStringLiteral("PrintVouchers"), [](QWidget* p) { return new PrintVouchers(p); });
}

}  // namespace documents
