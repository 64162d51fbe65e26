/*
 * Starts the main window's cost timer and holds the one dashboard callback; scheduling a refresh
 * before a callback is installed does nothing.
 */
#include "app/AppHooks.h"

#include "app/Parent.h"

namespace app {

namespace {
std::function<void()>& dashboardHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void startCostTimer() {
    if (Parent* p = Parent::instance()) p->CostTimer->start();
}

void scheduleDashboardRefresh() {
    if (dashboardHook()) dashboardHook()();
}

void setDashboardRefreshHook(std::function<void()> hook) { dashboardHook() = std::move(hook); }

}  // namespace app
