/*
 * Takes a report line's document number and type, both as text, to the window that shows the
 * document. The type picks an entry from a table built from the session's document types; rights
 * and the window's presence are checked next, and only then are LedgerRef and LOpen set for the
 * window to read.
 */
#include "documents/form/DrillDown.h"

#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "documents/form/DocumentForm.h"
#include "documents/form/EditsRecords.h"
#include "platform/WindowRegistry.h"

#include <QMetaObject>
#include <QWidget>

namespace documents {

const QVector<DrillDownEntry>& drillDownTable() {
    // Built on the first call and never changed afterwards, so the pointers drillDownEntry hands
    // out stay valid.
    static const QVector<DrillDownEntry> table = [] {
        QVector<DrillDownEntry> t;
        for (const session::DocumentType& d : session::documentTypes())
            if (d.inReports) t.append({d.tranType, d.window, d.browseRight});
        return t;
    }();
    return table;
}

const DrillDownEntry* drillDownEntry(int tranType) {
    for (const DrillDownEntry& e : drillDownTable())
        if (e.tranType == tranType) return &e;
    return nullptr;
}

DrillDownOutcome DrillDownToVoucher(const QString& lTranNo, const QString& lTranType,
                                    QWidget* parent, const DrillDownCaller& caller) {
    if (lTranNo.trimmed().isEmpty()) return DrillDownOutcome::NoLine;
    bool typeOk = false;
    const int type = lTranType.trimmed().toInt(&typeOk);
    const DrillDownEntry* entry = typeOk ? drillDownEntry(type) : nullptr;
    if (!entry || (!caller.types.isEmpty() && !caller.types.contains(type)))
        return DrillDownOutcome::NoWindow;

    // Type 11 takes its window and right from the caller, yet it must still have a table entry and
    // pass the caller's type filter above.
    const bool opening = type == 11;
    const QString window = opening ? caller.openingWindow : entry->window;
    if (!session::RightsCheck(opening ? caller.openingRight : entry->browseRight, parent))
        return DrillDownOutcome::Refused;
    auto& registry = platform::WindowRegistry::instance();
    if (!registry.has(window)) return DrillDownOutcome::NoWindow;

    session::LoginState& s = session::loginState();
    if (opening) {
        // Zeros mean no document is asked for, so the line's number is never parsed on this path;
        // it only had to be non-blank.
        s.LedgerRef = 0;
        s.LOpen = 0;
        registry.open(window, platform::WindowMode::Child, parent);
        return DrillDownOutcome::Opened;
    }
    bool numberOk = false;
    const qint64 tranNo = lTranNo.trimmed().toLongLong(&numberOk);
    if (!numberOk) return DrillDownOutcome::NoLine;
    // Must be read before open(), after which the window would be found either way.
    const bool wasOpen = registry.find(window) != nullptr;
    s.LedgerRef = tranNo;
    s.LOpen = -1;
    QWidget* target = registry.open(window, platform::WindowMode::Child, parent);
    if (!target) return DrillDownOutcome::NoWindow;
    // A window that has just loaded opened LedgerRef itself (or said it is
    // not there); asking again would load it twice or repeat the message.
    if (!wasOpen) return DrillDownOutcome::Opened;
    // Windows that are neither a DocumentForm nor an EditsRecords are reached by method name
    // through Qt's meta-object system.
    if (auto* form = qobject_cast<DocumentForm*>(target))
        form->EditingRecord();
    else if (auto* editor = dynamic_cast<EditsRecords*>(target))
        editor->EditingRecord();
    else
        QMetaObject::invokeMethod(target, "EditingRecord");
    return DrillDownOutcome::Opened;
}

}  // namespace documents
