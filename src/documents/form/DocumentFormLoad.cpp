// DocumentForm: the window's load and unload, a new document, a stored
// document's loading, and what tells the document on screen changed since.
#include "documents/form/DocumentForm.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/form/DocumentFormParts.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/form/PostingFlags.h"
#include "platform/MessageBox.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTimer>

namespace documents {

using formparts::database;

namespace {

// Puts a new or a stored document on screen and tells later whether the user changed it.
// loadWindow fills the pick lists and starts a new document, then opens the one named by the
// session's LedgerRef if LOpen is -1. NewDocument and EditingRecord follow the same path: unbind
// the line batch, replace it, set the controls, recompute the totals, bind the batch again and
// call markClean. markClean keeps the text that screenState builds, and hasUnsavedChanges compares
// a fresh one with it.
const QString kJobsSql = QStringLiteral(
    "SELECT JobID, COALESCE(CAST(JobNo AS TEXT), '') || ' (' || COALESCE(JobDesc, '') || ')' AS Job "
    "FROM Jobs %1 ORDER BY JobNo");
// In both queries %1 takes a WHERE clause, so one select serves the pick list (Status = 0) and the
// lookup of a single entry by its key. Their readers rely on the column order: key first, shown
// text second. COALESCE keeps a NULL part from making the whole joined text NULL: JobNo 12 without
// a description reads "12 ()".
const QString kEmployeesSql =
    QStringLiteral("SELECT EmpID, COALESCE(EmpName, '') AS EmpName FROM Employees %1 ORDER BY EmpName");

// Entries added so a stored document shows a job or employee no longer listed.
constexpr int kExtraEntryRole = Qt::UserRole + 1;

}  // namespace

// ---- loading and unloading

void DocumentForm::loadWindow() {
    move(0, 0);
    const session::LoginState& s = session::loginState();
    try {
        fillList(JobList, kJobsSql.arg(QStringLiteral("WHERE Status = 0")));
        fillList(EmpList, kEmployeesSql.arg(QStringLiteral("WHERE Status = 0")));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), params_.caption);
    }
    LastTranNo = 0;
    headers_ = HeaderList(database(), params_.scope, s.FYID, s.CompanyID);
    // Comes before the stored document is tried, so an EditingRecord that finds nothing or fails
    // leaves a new document on screen.
    NewDocument();
    if (s.LOpen == -1) {
        LastTranNo = s.LedgerRef;
        EditingRecord();
    }
}

void DocumentForm::readEmployeesAgain() {
    try {
        fillList(EmpList, kEmployeesSql.arg(QStringLiteral("WHERE Status = 0")));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), params_.caption);
    }
}

void DocumentForm::fillList(QComboBox* list, const QString& sql) {
    // Runs before the list is cleared, so a query that throws leaves the old entries in place.
    QSqlQuery q = db::exec(database(), sql);
    const QSignalBlocker quiet(list);
    list->clear();
    while (q.next()) list->addItem(q.value(1).toString(), q.value(0));
    // Qt selects the first entry added to an empty combo box; this takes the selection back, so a
    // filled list starts with nothing chosen.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

void DocumentForm::unload(bool detachLines) {
    // Makes a second call do nothing. LedgerRef is shared through the session, and zeroing it
    // again could wipe a number set since for another window.
    if (unloaded_) return;
    unloaded_ = true;
    PrintTimer->stop();
    printPending_ = false;
    session::loginState().LedgerRef = 0;
    if (params_.postsToDashboard) session::scheduleDashboardRefresh();
    if (detachLines) {
        // The batch is unbound before it is replaced, so nothing stays bound to lines that are
        // going away.
        bindLines(nullptr);
        lines_ = LineBatch();
    }
}

void DocumentForm::closeEvent(QCloseEvent* event) {
    unload(true);
    QWidget::closeEvent(event);
}

// ---- new and stored documents

void DocumentForm::NewDocument() {
    const session::LoginState& s = session::loginState();
    RecordMode = -1;
    bindLines(nullptr);
    shownTranNo_ = 0;
    shownDocNo_ = 0;
    shownVersion_ = 0;
    TranNo->clear();
    try {
        lines_ = LineBatch::open(database(), params_.lineTable, 0, lineCapacity());
        DocNo->setText(QString::number(nextSerial(database(), params_.scope, s.FYID, s.CompanyID)));
    } catch (const db::DbError& e) {
        // The message box runs its own event loop, in which the window can be closed and
        // destroyed. After that no member may be touched, hence the check before going on.
        const QPointer<DocumentForm> alive(this);
        platform::inform(this, e.message(), params_.caption);
        if (!alive) return;
    }
    TrDate->setDate(QDate::currentDate());
    dropExtraEntries(JobList);
    dropExtraEntries(EmpList);
    for (QComboBox* c : {JobList, EmpList}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    setDescriptionText(QString());
    CancelOption->setChecked(false);
    showCancelled(false);
    PostOpt->setChecked(s.AutoPost == 1);
    showPosted(s.AutoPost == 1);
    clearOwnFields();
    recomputeTotals();
    bindLines(&lines_);
    setToolbarEnabled(true);
    postAllowed_ = mayPost(params_.postRight);
    PostBttn->setEnabled(postAllowed_);
    // Must follow every change above: the proposed serial, today's date and the posted mark then
    // belong to the starting state and do not count as the user's edits.
    markClean();
    // A new document starts at its serial, whatever cleared the window (New, Cancel, a save, a
    // delete); the focus stays where it is while it is in another window.
    const QWidget* focus = QApplication::focusWidget();
    if (isVisible() && (!focus || isAncestorOf(focus))) DocNo->setFocus(Qt::OtherFocusReason);
}

void DocumentForm::markClean() {
    // The controls a user sees now; those that show later (pick lists,
    // panels) are no part of the document.
    stateWidgets_.clear();
    // isVisibleTo(this) asks whether a control would show once the window does, so the choice is
    // also right while the window itself is still hidden. The controls picked here stay the
    // compared set until the next markClean.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisibleTo(this)) continue;
        // A list's or a date box's own editor is read through its owner.
        if (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            stateWidgets_ << w;
    }
    cleanState_ = screenState();
}

// Writes the picked controls as name=value and the line rows in use as text, one part per line.
// The result is only ever compared with an earlier one, so both must list the parts in the same
// order, which the fixed stateWidgets_ list gives. A control destroyed since is a null QPointer
// and is skipped.
QString DocumentForm::screenState() const {
    QStringList parts;
    for (const QPointer<QWidget>& w : stateWidgets_) {
        if (!w) continue;
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            // A read-only box cannot be typed in, so its text is left out and a value the program
            // puts there is not taken for an edit.
            if (!e->isReadOnly()) parts << e->objectName() + u'=' + e->text();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            parts << c->objectName() + u'=' + c->currentText();
        } else if (const auto* d = qobject_cast<const QDateEdit*>(w)) {
            parts << d->objectName() + u'=' + d->text();  // a text typed and not yet a date counts
        } else if (const auto* b = qobject_cast<const QCheckBox*>(w)) {
            parts << b->objectName() + (b->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
        } else if (const auto* t = qobject_cast<const QTextEdit*>(w)) {
            parts << t->objectName() + u'=' + t->toPlainText();
        } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
            parts << p->objectName() + u'=' + p->toPlainText();
        }
    }
    if (lines_.isOpen()) {
        const QStringList columns = lines_.clone().columnNames();
        for (int r = 0; r < lines_.rowCount(); ++r) {
            if (!lines_.inUse(r)) continue;
            // The row number leads, so the same values in another row count as a change: "A" and
            // "5" in row 2 give "2|A|5", in row 3 "3|A|5".
            QString row = QString::number(r);
            for (const QString& c : columns) row += u'|' + lines_.text(r, c);
            parts << row;
        }
    }
    return parts.join(u'\n');
}

bool DocumentForm::hasUnsavedChanges() const { return screenState() != cleanState_; }

// Returns a null string when no row has the id. selectListEntry tells that from an empty text, so
// the two must not be merged.
QString DocumentForm::entryText(const QString& sql, qint64 id) const {
    QSqlQuery q = db::exec(database(), sql, {id});
    return q.next() ? q.value(1).toString() : QString();
}

void DocumentForm::dropExtraEntries(QComboBox* list) {
    const QSignalBlocker quiet(list);
    // Runs from the end because removing an entry shifts those after it: with extras at 3 and 4,
    // removing 3 first would move the other to 3 and a rising loop would step over it.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->itemData(i, kExtraEntryRole).toBool()) list->removeItem(i);
}

// Selects the entry whose data is id; id 0 means no reference and selects nothing. An id not in
// the list is appended with extraText and marked with kExtraEntryRole, so that dropExtraEntries
// can find it later; with five entries listed it gets index 5. A null extraText adds nothing, and
// the box is then left blank.
void DocumentForm::selectListEntry(QComboBox* list, qint64 id, const QString& extraText) {
    dropExtraEntries(list);
    int index = id == 0 ? -1 : list->findData(id);
    if (index < 0 && id != 0 && !extraText.isNull()) {
        list->addItem(extraText, id);
        index = list->count() - 1;
        list->setItemData(index, true, kExtraEntryRole);
    }
    list->setCurrentIndex(index);
    if (index < 0) list->setEditText(QString());
}

// Opens the document whose number the caller has put in LedgerRef; there is no parameter for it.
// The first half only reads, and its failures return with RecordMode, the lines and the controls
// untouched. The second half changes the window and no longer expects a DbError, so a new query
// belongs in the try block.
void DocumentForm::EditingRecord() {
    session::LoginState& s = session::loginState();
    const qint64 ref = s.LedgerRef;
    std::optional<LoadedDocument> doc;
    QString jobText, empText;
    qint64 jobId = 0, empId = 0;
    // Everything is read before anything on screen changes.
    try {
        doc = loadDocument(database(), params_.scope, s.FYID, s.CompanyID, ref, params_.lineTable,
                           lineCapacity());
        if (!doc) {
            platform::inform(this, text::kRecordNotFound, QStringLiteral("Record Not Found"));
            return;
        }
        const db::Recordset& h = doc->header;
        jobId = h.integer(QStringLiteral("JobIDFrom"));
        empId = h.integer(QStringLiteral("EmpID"));
        // A job completed or an employee gone since is still shown, so an
        // edit keeps the reference instead of dropping it.
        if (jobId != 0 && JobList->findData(jobId) < 0)
            jobText = entryText(kJobsSql.arg(QStringLiteral("WHERE JobID = ?")), jobId);
        if (empId != 0 && EmpList->findData(empId) < 0)
            empText = entryText(kEmployeesSql.arg(QStringLiteral("WHERE EmpID = ?")), empId);
        // The window's own data is read here, where a DbError can still stop the load;
        // fillOwnFields shows it once the common fields are set.
        readOwnData(h);
    } catch (const db::DbError& e) {
        platform::inform(this,
                         QStringLiteral("The document could not be read, so the window was left as it was. ") +
                             e.message(),
                         QStringLiteral("Cannot Open"));
        return;
    }

    const db::Recordset& h = doc->header;
    RecordMode = 0;
    bindLines(nullptr);
    // Moves the lines alone out of doc. h still refers to doc->header, which is needed down to
    // fillOwnFields.
    lines_ = std::move(doc->lines);
    shownTranNo_ = ref;
    shownDocNo_ = h.integer(QStringLiteral("DocNo"));
    // Read with the header, before its lines: a save elsewhere meanwhile refuses this window's.
    shownVersion_ = headerVersion(h);
    TranNo->setText(QString::number(ref));
    // A header without a DocNo shows an empty box rather than a made-up number.
    DocNo->setText(h.isNull(QStringLiteral("DocNo")) ? QString() : QString::number(shownDocNo_));
    // The first ten characters are the date, so a stored time is cut off: "2024-03-05 00:00:00" is
    // read as 2024-03-05.
    TrDate->setDate(QDate::fromString(h.text(QStringLiteral("TranDate")).left(10), Qt::ISODate));
    selectListEntry(JobList, jobId, jobText);
    selectListEntry(EmpList, empId, empText);
    setDescriptionText(h.text(QStringLiteral("Desc")));
    CancelOption->setChecked(h.boolean(QStringLiteral("Cancel")));
    showCancelled(CancelOption->isChecked());
    PostOpt->setChecked(h.boolean(QStringLiteral("Posted")));
    showPosted(PostOpt->isChecked());
    fillOwnFields(h);
    recomputeTotals();
    bindLines(&lines_);
    // The request to open is met. Left at -1, it would make the next window that runs loadWindow
    // open LedgerRef as well.
    s.LOpen = 0;
    markClean();
}

}  // namespace documents
