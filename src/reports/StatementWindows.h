#pragma once

namespace reports {

// Registers the party balance, aging and statement windows.
void registerStatementWindows();

}  // namespace reports
