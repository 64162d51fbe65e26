// DocumentForm: the checks a save runs (the repost question, the common checks,
// the quantities of the item lines and the window's own) and how a refusal is
// shown.
#include "documents/form/DocumentForm.h"

#include "db/DbError.h"
#include "documents/form/DocumentFormParts.h"
#include "documents/form/PostingFlags.h"
#include "platform/CellGrid.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/AmountInput.h"
#include "platform/DateBox.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>

namespace documents {

using formparts::database;

bool DocumentForm::repostQuestion() {
    const session::LoginState& s = session::loginState();
    // A type without a post right is stored posted at every save: nothing is posted again by hand.
    if (params_.postRight == 0) return true;
    if (!repostQuestionNeeded(RecordMode == 0, PostOpt->isChecked(), postAllowed_, s.AutoPost)) return true;
    const QPointer<DocumentForm> alive(this);
    const bool repost = platform::askYesNo(this, text::kRepostQuestion, text::kRepostTitle, platform::Icon::None);
    if (!alive) return false;
    if (repost) {
        PostOpt->setChecked(false);
        showPosted(false);
        return true;
    }
    session::loginState().LedgerRef = shownTranNo_;
    EditingRecord();
    return false;
}

void DocumentForm::refuse(const Refusal& r) {
    const QPointer<DocumentForm> alive(this);
    {
        // The box the refusal names shows what it was refused for while the message is up.
        const platform::RefusedBoxHold hold(r.focus.isEmpty() ? nullptr : findChild<QWidget*>(r.focus));
        platform::inform(this, r.text, r.title);
    }
    // A window closed while the box was open is gone: nothing of it is left to focus.
    if (alive && !r.focus.isEmpty())
        if (auto* w = findChild<QWidget*>(r.focus)) w->setFocus();
}

bool DocumentForm::addingAllowed() {
    return RecordMode != -1 || session::EntryRightsCheck(params_.windowName, this);
}

bool DocumentForm::readyToWrite() {
    if (!addingAllowed()) return false;
    if (!platform::typedDatesReadable(this)) return false;
    const QPointer<DocumentForm> alive(this);
    QVector<QPointer<platform::CellGrid>> grids;
    for (platform::CellGrid* g : findChildren<platform::CellGrid*>()) grids << g;
    for (const QPointer<platform::CellGrid>& grid : grids)
        if (!alive || (grid && !grid->takePendingEdit())) return false;
    commitLineEdits();
    return alive;
}

void DocumentForm::ValidateAndSave() {
    // Whoever calls the save: a new document is stored only with the right to add it, and a
    // date box's text is what it reads.
    if (!addingAllowed()) return;
    if (!platform::typedDatesReadable(this)) return;
    const session::LoginState& s = session::loginState();
    CommonCheckInput in;
    in.scope = params_.scope;
    in.fyid = s.FYID;
    in.companyId = s.CompanyID;
    in.fyStart = s.FYStart;
    in.fyEnd = s.FYEnd;
    in.adding = RecordMode == -1;
    in.storedSerial = shownDocNo_;
    in.serialText = DocNo->text();
    in.serialAsText = params_.serialAsText;
    in.date = TrDate->date();
    in.dateWithinYear = params_.datesWithinYear && params_.datedDocument;
    if (!params_.duplicateSerialText.isEmpty()) in.duplicateText = params_.duplicateSerialText;
    try {
        if (std::optional<Refusal> r = commonChecks(database(), in)) {
            refuse(*r);
            return;
        }
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Cannot Save"));
        return;
    }
    // The item lines of every grid of the window: a quantity and a rate hold four decimals at most.
    for (ItemLineGrid* grid : findChildren<ItemLineGrid*>())
        if (std::optional<Refusal> r = grid->decimalsRefusal()) {
            refuse(*r);
            return;
        }
    if (std::optional<Refusal> r = ownChecks()) {
        refuse(*r);
        return;
    }
    if (!confirmSave()) return;
    if (!runSaveDocument()) return;
    afterSave(SaveAction);
}

}  // namespace documents
