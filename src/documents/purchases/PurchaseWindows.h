#pragma once

namespace purchases {

// Registers the purchase bill window and its find list.
void registerPurchaseWindows();

}  // namespace purchases
