#pragma once

namespace documents {

// Registers the add and reduce adjustment and transfer windows and their find lists.
void registerStockWindows();

}  // namespace documents
