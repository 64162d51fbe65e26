#include "masters/MasterWindows.h"

#include "session/RightsCheck.h"
#include "masters/ChartofAccounts.h"
#include "masters/LookupEditors.h"
#include "masters/ModifyAccounts.h"
#include "masters/PartyEditor.h"
#include "platform/WindowRegistry.h"

namespace masters {

namespace {
constexpr int kRegionsRight = 41;
constexpr int kSectorsRight = 42;
constexpr int kEmployeesRight = 43;

// A window reached by more than one path asks for its right itself.
template <typename W>
platform::WindowRegistry::Factory guardedBy(int right) {
    return [right](QWidget* parent) -> QWidget* {
        if (!session::RightsCheck(right, parent)) return nullptr;
        return new W(parent);
    };
}
}  // namespace

void registerMasterWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("ModifyAccounts"), [](QWidget* p) { return new ModifyAccounts(p); });
    r.registerWindow(QStringLiteral("ChartofAccounts"), [](QWidget* p) { return new ChartofAccounts(p); });
    r.registerWindow(QStringLiteral("ModifyCustomers"), [](QWidget* p) { return new ModifyCustomers(p); });
    r.registerWindow(QStringLiteral("ModifySuppliers"), [](QWidget* p) { return new ModifySuppliers(p); });
    r.registerWindow(QStringLiteral("ModifyBanks"), [](QWidget* p) { return new ModifyBanks(p); });
    r.registerWindow(QStringLiteral("Regions"), guardedBy<Regions>(kRegionsRight));
    r.registerWindow(QStringLiteral("Sectors"), guardedBy<Sectors>(kSectorsRight));
    r.registerWindow(QStringLiteral("Employees"), guardedBy<Employees>(kEmployeesRight));
}

}  // namespace masters
