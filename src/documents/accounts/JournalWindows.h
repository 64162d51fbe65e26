#pragma once

namespace documents {

// Registers the general journal voucher and its find list with the window
// registry.
void registerJournalWindows();

}  // namespace documents
