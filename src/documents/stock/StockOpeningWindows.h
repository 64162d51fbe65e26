#pragma once

namespace documents {

// Registers the inventory opening balances window and its year picker.
void registerStockOpeningWindows();

}  // namespace documents
