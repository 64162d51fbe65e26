#pragma once

namespace masters {

// Registers the chart, party and lookup editors with the window registry:
// "ModifyAccounts", "ChartofAccounts", "ModifyCustomers", "ModifySuppliers",
// "ModifyBanks", "Employees", "Regions" and "Sectors". The last three check
// their own rights (43, 41, 42) when they open, whoever opens them.
void registerMasterWindows();

}  // namespace masters
