#include "app/AppWindows.h"

#include "app/About.h"
#include "app/AppHooks.h"
#include "app/HelpForm.h"
#include "app/Navigation.h"
#include "app/SearchItem.h"
#include "app/WeightedCosts.h"
#include "platform/WindowRegistry.h"

namespace app {

void registerAppWindows() {
    auto& registry = platform::WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("Navigation"),
                            [](QWidget* parent) { return new Navigation(parent); });
    registry.registerWindow(QStringLiteral("HelpForm"),
                            [](QWidget* parent) { return new HelpForm(parent); });
    registry.registerWindow(QStringLiteral("SearchItem"), [](QWidget* parent) {
        return new SearchItem(takeSearchItemText(), parent);
    });
    registry.registerWindow(QStringLiteral("About"),
                            [](QWidget* parent) { return new About(parent); });
    installCostRefresher();
    setDashboardRefreshHook([] { Navigation::switchTimerOn(); });
}

}  // namespace app
