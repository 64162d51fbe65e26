#pragma once
#include <functional>

namespace app {

// Switches the main window's cost timer on (windows that show costs call it
// as they open); nothing without a main window.
void startCostTimer();

// Switches the dashboard's refresh timer on (posting document windows and a
// few others call it as they close). The dashboard installs the work.
void scheduleDashboardRefresh();
void setDashboardRefreshHook(std::function<void()> hook);

}  // namespace app
