// TradeDocument: the conversions into other documents, made by a timer after the save.
#include "documents/trade/TradeDocument.h"

#include "db/DbError.h"
#include "documents/form/DocumentWindows.h"
#include "documents/form/StaleDocument.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QPointer>
#include <QTimer>

namespace documents {

using tradeparts::database;

// A slot holds the saved TranNo until its conversion is taken up, and 0 otherwise; one filled slot
// is enough to hold the document.
bool TradeDocument::documentHeld() const {
    for (qint64 source : pendingConversion_)
        if (source != 0) return true;
    return false;
}

// The waiting conversions are taken up before the base class handles the event, so their slots are
// already empty by then.
void TradeDocument::closeEvent(QCloseEvent* event) {
    convertPendingNow(true);
    DocumentForm::closeEvent(event);
}

// Unlike convertTick(), this neither asks about unsaved work in the target window nor opens the
// result. Each conversion has its own try, so a failure doesn't stop the next: with slots {0, 57},
// index 0 is skipped and 57 is converted by conversion 1.
void TradeDocument::convertPendingNow(bool tell) {
    for (int i = 0; i < pendingConversion_.size(); ++i) {
        const qint64 source = pendingConversion_[i];
        if (source == 0) continue;
        // Emptied before converting, so a tick arriving while a message box is open finds 0 and
        // doesn't convert the same document twice.
        pendingConversion_[i] = 0;
        convertTimers[i]->stop();
        try {
            config_.conversions[i].convert(database(), source, pendingVersion_[i]);
        } catch (const db::StaleRow& e) {
            if (tell) refuseStaleDocument(this, e, params().documentNoun, StaleAction::Convert);
        } catch (const db::DbError& e) {
            if (tell)
                platform::inform(this, QStringLiteral("The document was not converted. ") + e.message(),
                                 QStringLiteral("Cannot Convert"));
        }
    }
}

// Converts nothing itself: it checks, sets the action and starts the save; convertTick() makes the
// target document later from the saved one.
void TradeDocument::convertPressed(int index) {
    const TradeConversion& c = config_.conversions[index];
    const session::LoginState& s = session::loginState();
    if (!session::RightsCheck(c.right, this)) return;
    if (!readyToWrite()) return;
    if (CancelOption->isChecked()) {
        platform::inform(this, config_.cancelledConversionText, QStringLiteral("Cannot Save"));
        return;
    }
    // A postRight of 0 means this type isn't posted, so neither posting check below applies.
    const bool typePosts = config_.window.postRight != 0;
    if (typePosts && !PostOpt->isChecked()) {
        platform::inform(this, config_.unpostedConversionText, QStringLiteral("Cannot Save"));
        return;
    }
    // A failed read stops the conversion just as a refusal does.
    if (RecordMode == 0 && c.refused) {
        try {
            if (const std::optional<QString> why = c.refused(database(), tranNoOnScreen())) {
                platform::inform(this, *why, QStringLiteral("Cannot Convert"));
                return;
            }
        } catch (const db::DbError& e) {
            platform::inform(this, e.message(), QStringLiteral("Cannot Convert"));
            return;
        }
    }
    // PostOpt is checked by now, as an unposted document of a posting type has already returned. A
    // No leaves everything as it was.
    if (typePosts && !mayPostHere() && s.AutoPost == 0) {
        if (!platform::askYesNo(this,
                                QStringLiteral("This transaction has already been posted. Any changes made would be "
                                               "cancelled before converting. Do you want to continue?"),
                                QStringLiteral("Convert Confirmation"), platform::Icon::None))
            return;
        if (RecordMode == 0) {
            session::loginState().LedgerRef = tranNoOnScreen();
            EditingRecord();
        }
    }
    // Set only once every check has passed, so a refused press leaves SaveAction unchanged.
    SaveAction = c.action;
    ValidateAndSave();
}

// value() gives 0 for an index out of range, and a slot convertPendingNow() has already emptied is
// 0 too; both end here.
void TradeDocument::convertTick(int index) {
    const qint64 source = pendingConversion_.value(index);
    if (source == 0) return;
    // Emptied ahead of the question, whose event loop could let the timer tick again. After a No,
    // closing the window won't convert it either.
    pendingConversion_[index] = 0;
    convertTimers[index]->stop();
    const TradeConversion& c = config_.conversions[index];
    const QPointer<TradeDocument> alive(this);
    // The target's window, when open with work not saved, would drop it for
    // the new document: the user says first.
    if (auto* open = qobject_cast<DocumentForm*>(platform::WindowRegistry::instance().find(c.targetWindow));
        open && open->hasUnsavedChanges()) {
        const bool yes = platform::askYesNo(
            this,
            QStringLiteral("The %1 window holds changes that have not been saved. The converted document would take "
                           "their place there. Do you want to convert now?")
                .arg(open->windowTitle()),
            QStringLiteral("Convert Confirmation"), platform::Icon::None);
        // The window may have been destroyed while the box was open, so no member is touched
        // before this test.
        if (!alive) return;
        if (!yes) {
            // Nothing converted; "Last" reopens the saved document for a later conversion.
            NewDocument();
            return;
        }
    }
    // Stays 0 when the conversion throws; the window then still turns to a new document, but no
    // target is opened.
    qint64 target = 0;
    try {
        target = c.convert(database(), source, pendingVersion_.value(index));
    } catch (const db::StaleRow& e) {
        refuseStaleDocument(this, e, params().documentNoun, StaleAction::Convert);
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The document was not converted. ") + e.message(),
                         QStringLiteral("Cannot Convert"));
    }
    // The failure messages above run an event loop as well, hence the second test.
    if (!alive) return;
    NewDocument();
    if (target != 0) openStoredDocument(c.targetWindow, target);
}

}  // namespace documents
