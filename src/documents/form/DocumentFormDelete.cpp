// DocumentForm: the delete of the stored document on screen.
#include "documents/form/DocumentForm.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowVersion.h"
#include "documents/form/DocumentFormParts.h"
#include "documents/form/StaleDocument.h"
#include "platform/MessageBox.h"
#include "session/RightsCheck.h"

namespace documents {

using formparts::database;

// Deletes the stored document on screen. onDelete calls deleteAllowed before it asks the user,
// then runs the version check, the window's own refusal and the delete inside one write guard.
// deleteAllowed reads Posted from the database, not from the check box, and asks for the post
// right only when the document is posted; its query runs inside onDelete's try, which reports a
// DbError. A completed delete leaves the window on a new document.
bool DocumentForm::deleteAllowed() {
    // A posted document goes only with the type's post right, as un-posting does.
    if (params_.postRight == 0) return true;
    const bool posted = db::scalar(database(), QStringLiteral("SELECT Posted FROM Transactions WHERE TranNo = ?"),
                                   {shownTranNo_})
                            .toInt() != 0;
    return !posted || session::RightsCheck(params_.postRight, this);
}

void DocumentForm::onDelete() {
    if (RecordMode == -1) {
        platform::inform(this, QStringLiteral("Select a record to be deleted."), QStringLiteral("No Record Found"));
        return;
    }
    try {
        if (headers_.isEmpty()) {
            platform::inform(this, QStringLiteral("There is no record to be deleted."),
                             QStringLiteral("No Record Found"));
            return;
        }
        if (!deleteAllowed()) return;
        const QString question =
            params_.deleteQuestion.isEmpty()
                ? QStringLiteral("Are you sure, you want to delete this transaction, Serial No. %1? Deleting this "
                                 "transaction will remove all the ledger entries in accounts relating to this "
                                 "transaction.")
                : params_.deleteQuestion;
        const bool yes = platform::askYesNo(
            this, question.arg(shownDocNo_),
            QStringLiteral("Delete Confirmation"), platform::Icon::None);
        if (!yes) return;
        // Declared outside the guard's block so that a refusal is shown after the guard has gone,
        // not while the message box waits under it.
        std::optional<QString> refused;
        {
            db::WriteGuard guard(database());
            // A document saved elsewhere since it was shown is not deleted unseen.
            db::requireRow(database(), QStringLiteral("Transactions"), QStringLiteral("TranNo"), shownTranNo_,
                           shownVersion_);
            // Asked after the version check and before the delete, under the same guard, so the
            // answer concerns the version that was on screen. A refusal skips both the delete and
            // the commit.
            refused = deleteRefusal();
            if (!refused) {
                deleteDocument(database(), shownTranNo_, shownVersion_);
                guard.commit();
            }
        }
        if (refused) {
            platform::inform(this, *refused, QStringLiteral("Cannot Delete"));
            return;
        }
    } catch (const db::StaleRow& e) {
        // One deleted elsewhere is gone as the user wanted it.
        if (e.why() == db::StaleRow::Why::Changed) {
            refuseStaleDocument(this, e, params_.documentNoun, StaleAction::Delete);
            return;
        }
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The document was not deleted. ") + e.message(),
                         QStringLiteral("Cannot Delete"));
        return;
    }
    // Reached after a delete, and also after a StaleRow whose reason is not Changed: in both cases
    // the number on screen no longer names a stored document.
    NewDocument();
}

}  // namespace documents
