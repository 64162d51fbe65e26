/*
 * Brings a stored document up in its window, passing its number through the session's login state,
 * and installs this as a hook.
 */
#include "documents/form/DocumentWindows.h"

#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "documents/form/DocumentForm.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerDocumentWindows() {
    session::setDocumentOpenerHook(openStoredDocument);
}

void openStoredDocument(const QString& windowName, qint64 tranNo) {
    session::LoginState& s = session::loginState();
    s.LedgerRef = tranNo;
    s.LOpen = -1;
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    // No window, or one that is not a DocumentForm, falls through to open() below.
    if (auto* open = qobject_cast<DocumentForm*>(r.find(windowName))) {
        open->SetFocus();
        open->EditingRecord();
        return;
    }
    // A window that loads while LOpen is -1 opens the document itself.
    r.open(windowName, platform::WindowMode::Child);
}

}  // namespace documents
