#include "reports/LedgerWindows.h"

#include "app/LoginState.h"
#include "app/RightsCheck.h"
#include "platform/WindowRegistry.h"
#include "reports/AccBalances.h"
#include "reports/AccLedgers.h"

#include <QMdiSubWindow>

namespace reports {

void registerLedgerWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("AccLedgers"), [](QWidget* p) { return new AccLedgers(p); });
    r.registerWindow(QStringLiteral("AccBalances"), [](QWidget* p) { return new AccBalances(p); });
}

bool DrillDownToLedger(const QString& accCode, QWidget* parent) {
    if (accCode.trimmed().isEmpty()) return false;
    if (!app::RightsCheck(240, parent)) return false;
    app::LoginState& s = app::loginState();
    s.AccCodeRef = accCode.trimmed();
    s.BOpen = -1;
    auto& registry = platform::WindowRegistry::instance();
    // Closed at once, not later, so that the opening below loads it anew.
    if (QWidget* open = registry.find(QStringLiteral("AccLedgers"))) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) delete sub;
        else delete open;
    }
    registry.open(QStringLiteral("AccLedgers"), platform::WindowMode::Child, parent ? parent->window() : nullptr);
    // A window that could not load leaves nothing waiting for it.
    s.BOpen = 0;
    return true;
}

}  // namespace reports
