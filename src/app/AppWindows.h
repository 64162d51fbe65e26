#pragma once

namespace app {

// Registers the windows of the main frame (the dashboard, the help viewer,
// the item search and the about box) and installs the main window's timer
// work for the weighted costs and the dashboard's refresh.
void registerAppWindows();

}  // namespace app
