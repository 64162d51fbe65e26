/*
 * Registers a factory for each administration window under its name, and keeps the refusal texts
 * for the restricted ones. When a window is opened, its factory looks the name up among the
 * refusals, checks the logged-in user, and either builds the window or tells the user no. The name
 * ties both halves together: it is the registry key and the refusal key alike.
 */
#include "admin/AdminWindows.h"

#include <QHash>

#include "admin/ClearTransactions.h"
#include "admin/Companies.h"
#include "admin/CompanyInfo.h"
#include "admin/CurrencySettings.h"
#include "admin/FinancialYears.h"
#include "admin/InventorySettings.h"
#include "admin/LogoSetting.h"
#include "admin/Password.h"
#include "admin/PostingOption.h"
#include "admin/PrintSettings.h"
#include "admin/UserLogins.h"
#include "admin/UserRights.h"
#include "session/LoginState.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

namespace admin {

namespace {

// A key must equal the name passed to add() exactly. A name without an entry counts as open to
// every user, so a misspelt key would lift the restriction silently.
const QHash<QString, QString>& refusals() {
    static const QHash<QString, QString> texts = {
        {"CompanyInfo", "You do not have access to edit business details."},
        {"LogoSetting", "You do not have access to edit logo."},
        {"Companies", "You do not have access to edit list of companies."},
        {"UserLogins", "You do not have access to edit user logins."},
        {"UserRights", "You do not have access to edit user rights."},
        {"FinancialYears", "You do not have access to edit financial years."},
        {"ClearTransactions", "You do not have access to clear transactions."},
        {"CurrencySettings", "You do not have access to edit currency settings."},
    };
    return texts;
}

template <typename Window>
void add(const QString& name) {
    // The lambda holds its own copy of the name, since it runs long after add() has returned.
    platform::WindowRegistry::instance().registerWindow(name, [name](QWidget* parent) -> QWidget* {
        // Whatever route opens it, an administrator-only window refuses an operator.
        const QString refusal = administratorOnlyRefusal(name);
        // The user is read at each opening, not at registration, so a later login is judged
        // afresh. With VeskUser 1 CompanyInfo opens, with 2 it is refused; Password opens for
        // both, having no refusal text.
        if (!refusal.isEmpty() && session::loginState().VeskUser > 1) {
            platform::inform(parent, refusal, QStringLiteral("Not Allowed"));
            // Null means no window was made, so whoever asks the registry for one must expect it.
            return nullptr;
        }
        return new Window(parent);
    });
}

}  // namespace

QString administratorOnlyRefusal(const QString& windowName) { return refusals().value(windowName); }

void registerAdminWindows() {
    add<FinancialYears>("FinancialYears");
    add<ClearTransactions>("ClearTransactions");
    add<CompanyInfo>("CompanyInfo");
    add<Companies>("Companies");
    add<LogoSetting>("LogoSetting");
    add<CurrencySettings>("CurrencySettings");
    add<UserLogins>("UserLogins");
    add<Password>("Password");
    add<UserRights>("UserRights");
    add<PostingOption>("PostingOption");
    add<InventorySettings>("InventorySettings");
    add<InvoiceSettings>("InvoiceSettings");
    add<InvoiceSettingsTax>("InvoiceSettingsTax");
    add<QuoteSettings>("QuoteSettings");
    add<POSettings>("POSettings");
    add<DCSettings>("DCSettings");
}

}  // namespace admin
