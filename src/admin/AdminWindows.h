#pragma once
#include <QString>

// The administration windows in the window registry, under these names:
// FinancialYears, ClearTransactions, CompanyInfo, Companies, LogoSetting,
// CurrencySettings, UserLogins, Password, UserRights, PostingOption,
// InventorySettings, InvoiceSettings, InvoiceSettingsTax, QuoteSettings,
// POSettings and DCSettings. Every one of them is a modal dialog.
namespace admin {

void registerAdminWindows();

// The refusal an operator gets for a window only the administrator may
// open; empty for the windows every user may open.
QString administratorOnlyRefusal(const QString& windowName);

}  // namespace admin
