#pragma once

namespace masters {

// Registers the inventory master windows with the window registry. The item
// and service editors, the bulk settings and the opening balances are guarded
// by their menu entries; the brands editor, also reached from the item editor,
// asks for its own right (25) whoever opens it.
void registerInventoryWindows();

}  // namespace masters
