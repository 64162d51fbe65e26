#include "session/AppHooks.h"

#include "session/SharedLists.h"

namespace session {

namespace {
struct Hooks {
    std::function<void()> costTimer;
    std::function<void()> dashboard;
    std::function<void()> accountList;
    std::function<void()> itemList;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

void call(const std::function<void()>& hook) {
    if (hook) hook();
}
}  // namespace

void startCostTimer() { call(hooks().costTimer); }
void setCostTimerHook(std::function<void()> hook) { hooks().costTimer = std::move(hook); }

void scheduleDashboardRefresh() { call(hooks().dashboard); }
void setDashboardRefreshHook(std::function<void()> hook) { hooks().dashboard = std::move(hook); }

void setListReloadHooks(std::function<void()> accountList, std::function<void()> itemList) {
    hooks().accountList = std::move(accountList);
    hooks().itemList = std::move(itemList);
}

void scheduleAccountListReload() { call(hooks().accountList); }
void scheduleItemListReload() { call(hooks().itemList); }

}  // namespace session
