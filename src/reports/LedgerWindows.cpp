/*
 * Makes the ledger windows known by name and opens a ledger on a given code. The code travels
 * through the shared login state rather than as an argument: it is stored there, a waiting mark is
 * set, the window is opened, and the mark is cleared again, so that order must be kept.
 */
#include "reports/LedgerWindows.h"

#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "platform/WindowRegistry.h"
#include "reports/AccBalances.h"
#include "reports/AccLedgers.h"
#include "reports/DailyJournal.h"
#include "reports/JobLedgers.h"
#include "reports/PrintLedgers.h"

#include <QMdiSubWindow>

namespace reports {

void registerLedgerWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("AccLedgers"), [](QWidget* p) { return new AccLedgers(p); });
    r.registerWindow(QStringLiteral("AccBalances"), [](QWidget* p) { return new AccBalances(p); });
    r.registerWindow(QStringLiteral("PrintLedgers"), [](QWidget* p) { return new PrintLedgers(p); });
    r.registerWindow(QStringLiteral("DailyJournal"), [](QWidget* p) { return new DailyJournal(p); });
    r.registerWindow(QStringLiteral("JobLedgers"), [](QWidget* p) { return new JobLedgers(p); });
}

namespace {

// With rightFirst the right is checked even for a blank code; otherwise a blank code returns
// before the check. A blank code opens nothing either way.
bool drillDown(const QString& code, QWidget* parent, bool rightFirst, int right, QString session::LoginState::*slot,
               const QString& window) {
    const QString trimmed = code.trimmed();
    if (!rightFirst && trimmed.isEmpty()) return false;
    if (!session::RightsCheck(right, parent)) return false;
    if (trimmed.isEmpty()) return false;
    session::LoginState& s = session::loginState();
    // The code and the mark must be in place before the window opens, because nothing else tells
    // it which ledger is wanted.
    s.*slot = trimmed;
    s.BOpen = -1;
    auto& registry = platform::WindowRegistry::instance();
    // Closed at once, not later, so that the opening below loads it anew.
    if (QWidget* open = registry.find(window)) {
        // Deleting the MDI frame takes the window inside with it; deleting only the inner widget
        // would leave an empty frame behind.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) delete sub;
        else delete open;
    }
    registry.open(window, platform::WindowMode::Child, parent ? parent->window() : nullptr);
    // A window that could not load leaves nothing waiting for it.
    s.BOpen = 0;
    return true;
}

}  // namespace

bool DrillDownToLedger(const QString& accCode, QWidget* parent, bool rightFirst) {
    return drillDown(accCode, parent, rightFirst, 240, &session::LoginState::AccCodeRef, QStringLiteral("AccLedgers"));
}

bool DrillDownToItemLedger(const QString& itemCode, QWidget* parent, bool rightFirst) {
    return drillDown(itemCode, parent, rightFirst, 232, &session::LoginState::BalCodeRef,
                     QStringLiteral("InventoryLedgers"));
}

}  // namespace reports
