/*
 * Ties window names to the code that creates them, and joins the main window to the session layer
 * in both directions. Parent receives session functions as its work, while the session layer
 * receives callbacks that start Parent's timers. registerAppWindows() does both, as it calls
 * installMainWindowHooks() itself.
 */
#include "app/AppWindows.h"

#include "app/About.h"
#include "session/AppHooks.h"
#include "app/HelpForm.h"
#include "app/Navigation.h"
#include "app/SearchItem.h"
#include "session/WeightedCosts.h"
#include "app/Parent.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/SharedLists.h"

namespace app {

void registerAppWindows() {
    auto& registry = platform::WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("Navigation"),
                            [](QWidget* parent) { return new Navigation(parent); });
    registry.registerWindow(QStringLiteral("HelpForm"),
                            [](QWidget* parent) { return new HelpForm(parent); });
    // The search text is taken when the window is created, not when it is registered.
    registry.registerWindow(QStringLiteral("SearchItem"), [](QWidget* parent) {
        return new SearchItem(takeSearchItemText(), parent);
    });
    registry.registerWindow(QStringLiteral("About"),
                            [](QWidget* parent) { return new About(parent); });
    installMainWindowHooks();
    session::setDashboardRefreshHook([] { Navigation::switchTimerOn(); });
}

void installMainWindowHooks() {
    Parent::setCostRefresher([] {
        try {
            session::RefreshWeightedCosts();
        } catch (const db::DbError& e) {
            // Only database errors are told here, with the reassurance that the old costs stand;
            // other exceptions travel on.
            platform::inform(Parent::instance(),
                             QStringLiteral("The weighted-average costs could not be brought up to "
                                            "date; they stay as they were. ") +
                                 e.message(),
                             QStringLiteral("Weighted-Average Costs"));
        }
    });
    Parent::setAccountListLoader([] { session::reloadAccountList(); });
    Parent::setItemListLoader([] { session::reloadItemList(); });
    session::setCostTimerHook([] {
        // Parent is looked up at each call, so the hook can be installed before the main window
        // exists.
        if (Parent* p = Parent::instance()) p->CostTimer->start();
    });
    // The order counts: the first callback starts AccTimer, the second InvTimer.
    session::setListReloadHooks(
        [] {
            if (Parent* p = Parent::instance()) p->AccTimer->start();
        },
        [] {
            if (Parent* p = Parent::instance()) p->InvTimer->start();
        });
}

}  // namespace app
