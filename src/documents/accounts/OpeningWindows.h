#pragma once

namespace documents {

// Registers the opening-balance windows, the journal report and the batch
// voucher print with the window registry.
void registerOpeningWindows();

}  // namespace documents
