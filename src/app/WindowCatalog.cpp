#include "app/WindowCatalog.h"

#include "app/SharedLists.h"
#include "masters/MasterWindows.h"

namespace app {

void registerAllWindows() {
    static bool done = false;
    if (done) return;
    done = true;
    installSharedListLoaders();
    masters::registerMasterWindows();
    // Each area adds its windows here.
}

}  // namespace app
