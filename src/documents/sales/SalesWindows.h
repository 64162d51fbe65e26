#pragma once

namespace documents {

// Registers the sales tax invoice window and its find list.
void registerSalesWindows();

}  // namespace documents
