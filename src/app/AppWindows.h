#pragma once

namespace app {

// Registers the windows of the main frame (the dashboard, the help viewer,
// the item search and the about box) and installs the main window's timer
// work for the weighted costs and the dashboard's refresh.
void registerAppWindows();

// Gives the lower layers their ways into the main window: the cost pass and
// the shared-list reloads as its timers' work, and the switches of those
// timers and of the dashboard's refresh.
void installMainWindowHooks();

}  // namespace app
