#pragma once
#include <functional>

namespace session {

// The few things lower layers ask of the main window, installed by the main
// window as it is built. Without a main window (tests, tools) each is a no-op.

// Switches the main window's cost timer on (windows that show costs call it
// as they open).
void startCostTimer();
void setCostTimerHook(std::function<void()> hook);

// Switches the dashboard's refresh timer on (posting document windows and a
// few others call it as they close). The dashboard installs the work.
void scheduleDashboardRefresh();
void setDashboardRefreshHook(std::function<void()> hook);

// Switches the main window's AccTimer or InvTimer on (see SharedLists.h).
void setListReloadHooks(std::function<void()> accountList, std::function<void()> itemList);

}  // namespace session
