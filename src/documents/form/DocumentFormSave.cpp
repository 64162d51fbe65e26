// DocumentForm: the save of the document on screen in one transaction and the
// step after it.
#include "documents/form/DocumentForm.h"

#include "db/DbError.h"
#include "db/RowWriter.h"
#include "documents/form/DocumentFormParts.h"
#include "documents/form/StaleDocument.h"
#include "platform/MessageBox.h"
#include "platform/StaleRowRefusal.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace documents {

using formparts::database;

// The repost question is put only once readyToWrite agrees, and SaveAction changes only after
// both, so a refused save leaves the earlier action in place.
void DocumentForm::saveWith(quint8 action) {
    if (!readyToWrite()) return;
    if (!repostQuestion()) return;
    SaveAction = action;
    ValidateAndSave();
}

// Returns true only once SaveDocument has come back with a number. The failure paths turn the
// toolbar on and bind the lines again if the window still exists; the success path returns with
// both still off.
bool DocumentForm::runSaveDocument() {
    const session::LoginState& s = session::loginState();
    setToolbarEnabled(false);
    bindLines(nullptr);
    DocumentWrite w;
    // RecordMode 0 edits the stored document, so its number and read count go along; SaveDocument
    // refuses an edit without the count. Any other mode sends 0, which adds a new document.
    w.tranNo = RecordMode == 0 ? shownTranNo_ : 0;
    if (RecordMode == 0) w.readVersion = shownVersion_;
    CommonHeader c;
    c.serial = DocNo->text().toLongLong();
    c.date = TrDate->date();
    c.description = descriptionText();
    c.tranType = params_.scope.tranType;
    c.empId = listId(EmpList);
    c.jobId = listId(JobList);
    c.posted = PostOpt->isChecked();
    c.cancelled = CancelOption->isChecked();
    c.fyid = s.FYID;
    c.companyId = s.CompanyID;
    c.userId = s.VeskUser;
    c.now = QDateTime::currentDateTime();
    setCommonColumns(w.header, c);
    w.lines = &lines_;
    w.uniqueSerial = UniqueSerial{params_.scope, s.FYID, s.CompanyID, c.serial, text::kDuplicateSerial};
    try {
        completeWrite(w);
        const qint64 tranNo = SaveDocument(database(), w);
        LastTranNo = tranNo;
        savedTranNo_ = tranNo;
        // The window's next save of it starts from the count this one left.
        savedVersion_ = w.savedVersion;
        shownVersion_ = w.savedVersion;
        return true;
    } catch (const db::StaleRow& e) {
        // The window can be closed while the message is open; alive then turns null and no member
        // may be touched after that.
        const QPointer<DocumentForm> alive(this);
        refuseStaleDocument(this, e, params_.documentNoun, StaleAction::Save);
        if (!alive) return false;
        setToolbarEnabled(true);
        // Has to follow setToolbarEnabled, so that the button ends up as postAllowed_ says
        // whatever that call did to it.
        PostBttn->setEnabled(postAllowed_);
        bindLines(&lines_);
        return false;
    } catch (const db::ChosenRowGone&) {
        // The only row a header names that the program deletes is an employee.
        const QPointer<DocumentForm> alive(this);
        platform::StaleRowWords words;
        words.row = QStringLiteral("This ") + params_.documentNoun;
        platform::refuseChosenGone(this, QStringLiteral("The employee chosen"), words,
                                   QStringLiteral("Select a correct employee or leave it blank if you do not want "
                                                  "to save an employee reference."));
        if (!alive) return false;
        setToolbarEnabled(true);
        PostBttn->setEnabled(postAllowed_);
        bindLines(&lines_);
        readEmployeesAgain();
        if (EmpList->isVisible()) EmpList->setFocus();
        return false;
    } catch (const DuplicateSerial& e) {
        // DuplicateSerial derives from DbError, so its handler has to stay ahead of the general
        // one below.
        setToolbarEnabled(true);
        PostBttn->setEnabled(postAllowed_);
        bindLines(&lines_);
        refuse(Refusal{e.message(), QStringLiteral("Cannot Save"), QStringLiteral("DocNo")});
        return false;
    } catch (const db::DbError& e) {
        const QPointer<DocumentForm> alive(this);
        platform::inform(this, QStringLiteral("The document was not saved. ") + e.message(),
                         QStringLiteral("Cannot Save"));
        if (!alive) return false;
        setToolbarEnabled(true);
        PostBttn->setEnabled(postAllowed_);
        bindLines(&lines_);
        return false;
    }
}

// Action 0 goes straight to a new document. The print action only marks a print as pending and
// starts the timer; AccountingVoucherPrint clears the mark, prints and then calls NewDocument.
// Other actions do nothing here.
void DocumentForm::afterSave(quint8 action) {
    if (action == 0) {
        NewDocument();
    } else if (action == params_.printAction) {
        printPending_ = true;
        PrintTimer->start();
    }
}

}  // namespace documents
