/*
 * Holds one process-wide set of callbacks that lower layers fire and upper layers install.
 * Installing replaces the earlier callback, and firing an empty one does nothing. Opening a
 * document is the exception: with no opener installed, the number travels through the login state
 * and the window registry opens the window.
 */
#include "session/AppHooks.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "platform/WindowRegistry.h"

namespace session {

namespace {
struct Hooks {
    std::function<void()> costTimer;
    std::function<void()> dashboard;
    std::function<void()> accountList;
    std::function<void()> itemList;
    std::function<void(const QString&, qint64)> documentOpener;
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

// Both hooks are replaced together, so passing an empty function switches that reload off.
void setListReloadHooks(std::function<void()> accountList, std::function<void()> itemList) {
    hooks().accountList = std::move(accountList);
    hooks().itemList = std::move(itemList);
}

void scheduleAccountListReload() { call(hooks().accountList); }
void scheduleItemListReload() { call(hooks().itemList); }

void openStoredDocument(const QString& windowName, qint64 tranNo) {
    if (hooks().documentOpener) return hooks().documentOpener(windowName, tranNo);
    LoginState& s = loginState();
    // Both slots are filled before open(), so that the window finds them as it comes up.
    s.LedgerRef = tranNo;
    s.LOpen = -1;
    platform::WindowRegistry::instance().open(windowName, platform::WindowMode::Child);
}
void setDocumentOpenerHook(std::function<void(const QString&, qint64)> hook) {
    hooks().documentOpener = std::move(hook);
}

}  // namespace session
