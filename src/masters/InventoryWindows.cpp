#include "masters/InventoryWindows.h"

#include "app/RightsCheck.h"
#include "masters/ModifyInventory.h"
#include "masters/ModifyServices.h"
#include "platform/WindowRegistry.h"

namespace masters {

void registerInventoryWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("ModifyInventory"), [](QWidget* p) { return new ModifyInventory(p); });
    r.registerWindow(QStringLiteral("ModifyServices"), [](QWidget* p) { return new ModifyServices(p); });
}

}  // namespace masters
