// DocumentForm: "New", "Cancel", "Last", "<<", ">>" and "Find".
#include "documents/form/DocumentForm.h"

#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

namespace documents {

// Moves the window between documents. The handlers settle whether a move is allowed and which
// document is next, then hand over through the session: the number goes into LedgerRef and
// EditingRecord loads it. Previous and Next share openRef for this, while Cancel and Last set
// LedgerRef themselves. New, and Cancel on an unsaved document, go to NewDocument instead.
void DocumentForm::onNew() {
    // The window may have been reached past its menu entry (a drill-down, a find list, a
    // conversion): a new document takes the right that entry asks, whatever way led here.
    if (!session::EntryRightsCheck(params_.windowName, this)) return;
    if (RecordMode == -1) {
        platform::inform(this,
                         QStringLiteral("You have already been adding a new record. To clear the changes, "
                                        "click on CANCEL button."),
                         QStringLiteral("Cannot Add"));
        return;
    }
    NewDocument();
}

void DocumentForm::onCancel() {
    if (RecordMode == -1) {
        NewDocument();
        return;
    }
    // Reads the stored document again, so what was typed over it is replaced by the database's
    // values.
    session::loginState().LedgerRef = shownTranNo_;
    EditingRecord();
}

void DocumentForm::onLast() {
    try {
        if (headers_.isEmpty()) return;
    } catch (const db::DbError&) {
        return;
    }
    session::loginState().LedgerRef = LastTranNo;
    EditingRecord();
}

void DocumentForm::onPrevious() {
    if (documentHeld()) return;
    std::optional<HeaderRef> target;
    try {
        if (headers_.isEmpty()) return;
        if (!session::RightsCheck(params_.browseRight, this)) return;
        // A new document stands after the last stored one, so going back from it opens the last.
        // From a stored one the search starts at its number and serial. An empty target opens
        // nothing.
        target = RecordMode == 0 ? headers_.previousOf({shownTranNo_, shownDocNo_}) : headers_.last();
    } catch (const db::DbError&) {
        return;
    }
    if (target) openRef(target->tranNo);
}

void DocumentForm::onNext() {
    if (documentHeld()) return;
    std::optional<HeaderRef> target;
    try {
        if (headers_.isEmpty()) return;
        if (!session::RightsCheck(params_.browseRight, this)) return;
        // Nothing follows a new document, so the user is told so and no search is made.
        if (RecordMode == -1) {
            platform::inform(this, QStringLiteral("You have aleady been on the last record."),
                             QStringLiteral("Last Record"));
            return;
        }
        target = headers_.nextOf({shownTranNo_, shownDocNo_});
    } catch (const db::DbError&) {
        return;
    }
    if (target) openRef(target->tranNo);
}

void DocumentForm::onFind() {
    platform::WindowRegistry::instance().open(params_.findWindow, platform::WindowMode::Modal, this);
}

// Sets both session fields before the load: EditingRecord takes the number from LedgerRef and puts
// LOpen back to 0 once the document is on screen.
void DocumentForm::openRef(qint64 tranNo) {
    session::LoginState& s = session::loginState();
    s.LedgerRef = tranNo;
    s.LOpen = -1;
    EditingRecord();
}

}  // namespace documents
