#include "documents/production/ProductionWindows.h"

#include "documents/lists/FindForm.h"
#include "documents/production/BillofMaterial.h"
#include "documents/production/Production.h"
#include "documents/production/ProductionFindLists.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerProductionWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("Production"), [](QWidget* p) { return new Production(p); });
    r.registerWindow(QStringLiteral("BillofMaterial"), [](QWidget* p) { return new BillofMaterial(p); });
    r.registerWindow(QStringLiteral("FindProduction"), [](QWidget* p) { return new FindForm(FindProduction(), p); });
    r.registerWindow(QStringLiteral("FindBillMaterial"),
                     [](QWidget* p) { return new FindForm(FindBillMaterial(), p); });
}

}  // namespace documents
