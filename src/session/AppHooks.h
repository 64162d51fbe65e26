#pragma once
#include <QString>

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

// Opens a stored document in its window (LedgerRef = tranNo, LOpen = -1, the
// window comes up and loads it), for callers below the document windows. The
// document layer installs its own way, which also reloads a window already open.
void openStoredDocument(const QString& windowName, qint64 tranNo);
void setDocumentOpenerHook(std::function<void(const QString&, qint64)> hook);

}  // namespace session
