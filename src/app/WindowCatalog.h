#pragma once

namespace app {

// Registers every window the program has with the window registry, under the
// names the menus, links and drill-downs use. Called once at start-up (and by
// tests that drive menus).
void registerAllWindows();

}  // namespace app
