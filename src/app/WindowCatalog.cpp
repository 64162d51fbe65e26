#include "app/WindowCatalog.h"

#include "app/SharedLists.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/common/DocumentWindows.h"

namespace app {

void registerAllWindows() {
    static bool done = false;
    if (done) return;
    done = true;
    installSharedListLoaders();
    // Each area adds its windows here.
    documents::registerDocumentWindows();
    documents::registerOpeningWindows();
}

}  // namespace app
