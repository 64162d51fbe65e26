#pragma once

namespace documents {

// The cash and bank payment windows and their find lists.
void registerPaymentWindows();

}  // namespace documents
