#include "documents/form/DocumentForm.h"
#include "platform/DateBox.h"
#include "platform/WindowLayout.h"

#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/form/PostingFlags.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

const QString kJobsSql = QStringLiteral(
    "SELECT JobID, COALESCE(CAST(JobNo AS TEXT), '') || ' (' || COALESCE(JobDesc, '') || ')' AS Job "
    "FROM Jobs %1 ORDER BY JobNo");
const QString kEmployeesSql =
    QStringLiteral("SELECT EmpID, COALESCE(EmpName, '') AS EmpName FROM Employees %1 ORDER BY EmpName");

// Entries added so a stored document shows a job or employee no longer listed.
constexpr int kExtraEntryRole = Qt::UserRole + 1;

QPixmap postedPicture() {
    QPixmap pm(90, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawRoundedRect(QRectF(1, 1, 88, 26), 5, 5);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(10);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("POSTED"));
    return pm;
}

QSqlDatabase database() { return session::loginState().Veskconn; }

}  // namespace

DocumentForm::DocumentForm(DocumentWindowParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(params_.windowName);
    setWindowTitle(params_.caption);
    buildControls();
    qApp->installEventFilter(this);
}

DocumentForm::~DocumentForm() {
    // The window's own grid is gone by now; it detached itself.
    unload(false);
}

void DocumentForm::buildControls() {
    auto* outer = new QVBoxLayout(this);
    heading_ = new QLabel(params_.heading, this);
    heading_->setObjectName(QStringLiteral("Label2"));
    QFont hf = heading_->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading_->setFont(hf);
    heading_->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading_);

    headerArea_ = new QGridLayout();
    outer->addLayout(headerArea_);
    auto label = [this](const QString& text) { return new QLabel(text, this); };

    DocNo = new QLineEdit(this);
    DocNo->setObjectName(QStringLiteral("DocNo"));
    DocNo->installEventFilter(this);
    TrDate = new platform::DateBox(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    Desc = nullptr;
    DescMemo = nullptr;
    if (params_.memoDescription) {
        DescMemo = new QTextEdit(this);
        DescMemo->setObjectName(QStringLiteral("Desc"));
        DescMemo->setAcceptRichText(true);
        DescMemo->setTabChangesFocus(true);
        DescMemo->installEventFilter(this);
    } else {
        Desc = new QLineEdit(this);
        Desc->setObjectName(QStringLiteral("Desc"));
        Desc->installEventFilter(this);
    }
    JobList = new QComboBox(this);
    JobList->setObjectName(QStringLiteral("JobList"));
    EmpList = new QComboBox(this);
    EmpList->setObjectName(QStringLiteral("EmpList"));
    for (QComboBox* c : {JobList, EmpList}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    PostOpt = new QCheckBox(QStringLiteral("Posted "), this);
    PostOpt->setObjectName(QStringLiteral("PostOpt"));
    PostOpt->setEnabled(false);
    PostPic = new QLabel(this);
    PostPic->setObjectName(QStringLiteral("PostPic"));
    PostPic->setPixmap(postedPicture());
    PostPic->hide();
    CancelOption = new QCheckBox(QStringLiteral("Cancel "), this);
    CancelOption->setObjectName(QStringLiteral("CancelOption"));
    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->hide();

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    AddBttn = button("AddBttn", QStringLiteral("New"));
    SaveBttn = button("SaveBttn", QStringLiteral("Save"));
    CancelBttn = button("CancelBttn", QStringLiteral("Cancel"));
    DelBttn = button("DelBttn", QStringLiteral("Delete"));
    EditBttn = button("EditBttn", QStringLiteral("Find"));
    RetBttn = button("RetBttn", QStringLiteral("Last"));
    PrintBill = button("PrintBill", params_.printCaption);
    PrevBttn = button("PrevBttn", QStringLiteral("<<"));
    PrevBttn->setToolTip(QStringLiteral("Previous Record"));
    NextBttn = button("NextBttn", QStringLiteral(">>"));
    NextBttn->setToolTip(QStringLiteral("Next Record"));
    CA = button("CA", params_.accountEditorCaption);
    PostBttn = button("PostBttn", postCaption(false));
    PostBttn->setToolTip(text::kPostTip);

    headerArea_->addWidget(label(params_.serialCaption), 0, 0);
    headerArea_->addWidget(DocNo, 0, 1);
    if (params_.datedDocument) {
        headerArea_->addWidget(label(QStringLiteral("Date")), 0, 2);
        headerArea_->addWidget(TrDate, 0, 3);
    } else {
        TrDate->hide();
    }
    if (Desc) {
        headerArea_->addWidget(label(params_.descriptionCaption), 1, 0);
        headerArea_->addWidget(Desc, 1, 1, 1, 3);
    }
    if (params_.jobAndEmployee) {
        headerArea_->addWidget(label(params_.jobCaption), 2, 0);
        headerArea_->addWidget(JobList, 2, 1);
        headerArea_->addWidget(label(params_.employeeCaption), 2, 2);
        headerArea_->addWidget(EmpList, 2, 3);
    } else {
        JobList->hide();
        EmpList->hide();
    }
    auto* flags = new QHBoxLayout();
    flags->addWidget(PostOpt);
    flags->addWidget(PostBttn);
    flags->addWidget(PostPic);
    flags->addSpacing(24);
    flags->addWidget(CancelOption);
    flags->addStretch();
    headerArea_->addLayout(flags, 3, 0, 1, 4);

    bodyArea_ = new QVBoxLayout();
    outer->addLayout(bodyArea_, 1);
    if (DescMemo) {
        auto* caption = new QHBoxLayout();
        caption->addWidget(label(params_.descriptionCaption));
        if (!params_.memoHint.isEmpty()) caption->addWidget(label(params_.memoHint));
        caption->addStretch();
        bodyArea_->addLayout(caption);
        bodyArea_->addWidget(DescMemo, 1);
    }
    if (!params_.printsAndPosts) {
        for (QWidget* w : {static_cast<QWidget*>(PrintBill), static_cast<QWidget*>(PostOpt),
                           static_cast<QWidget*>(PostBttn), static_cast<QWidget*>(PostPic),
                           static_cast<QWidget*>(CancelOption)})
            w->hide();
    }

    auto* toolbar = new QHBoxLayout();
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill, PrevBttn,
                           NextBttn, CA})
        toolbar->addWidget(b);
    outer->addLayout(toolbar);

    PrintTimer = new QTimer(this);
    PrintTimer->setObjectName(QStringLiteral("PrintTimer"));
    PrintTimer->setInterval(1000);
    PrintTimer->setSingleShot(true);
    connect(PrintTimer, &QTimer::timeout, this, &DocumentForm::AccountingVoucherPrint);

    connect(AddBttn, &QPushButton::clicked, this, &DocumentForm::onNew);
    connect(SaveBttn, &QPushButton::clicked, this, [this] { saveWith(0); });
    connect(PrintBill, &QPushButton::clicked, this, [this] { saveWith(params_.printAction); });
    connect(CancelBttn, &QPushButton::clicked, this, &DocumentForm::onCancel);
    connect(DelBttn, &QPushButton::clicked, this, &DocumentForm::onDelete);
    connect(RetBttn, &QPushButton::clicked, this, &DocumentForm::onLast);
    connect(PrevBttn, &QPushButton::clicked, this, &DocumentForm::onPrevious);
    connect(NextBttn, &QPushButton::clicked, this, &DocumentForm::onNext);
    connect(EditBttn, &QPushButton::clicked, this, &DocumentForm::onFind);
    connect(PostBttn, &QPushButton::clicked, this, &DocumentForm::onPost);
    connect(CA, &QPushButton::clicked, this, &DocumentForm::onAccounts);
    connect(CancelOption, &QCheckBox::toggled, this, &DocumentForm::showCancelled);
    showCancelled(false);
}

void DocumentForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (laidOut_) return;
    laidOut_ = true;
    platform::fitAllGrids(this);
    platform::orderTabsByPosition(this);
}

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
    NewDocument();
    if (s.LOpen == -1) {
        LastTranNo = s.LedgerRef;
        EditingRecord();
    }
}

void DocumentForm::fillList(QComboBox* list, const QString& sql) {
    QSqlQuery q = db::exec(database(), sql);
    const QSignalBlocker quiet(list);
    list->clear();
    while (q.next()) list->addItem(q.value(1).toString(), q.value(0));
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

void DocumentForm::unload(bool detachLines) {
    if (unloaded_) return;
    unloaded_ = true;
    PrintTimer->stop();
    printPending_ = false;
    session::loginState().LedgerRef = 0;
    if (params_.postsToDashboard) session::scheduleDashboardRefresh();
    if (detachLines) {
        bindLines(nullptr);
        lines_ = LineBatch();
    }
}

void DocumentForm::closeEvent(QCloseEvent* event) {
    unload(true);
    QWidget::closeEvent(event);
}

void bringToFront(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->showNormal();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void DocumentForm::SetFocus() { bringToFront(this); }

// ---- new and stored documents

void DocumentForm::NewDocument() {
    const session::LoginState& s = session::loginState();
    RecordMode = -1;
    bindLines(nullptr);
    shownTranNo_ = 0;
    shownDocNo_ = 0;
    TranNo->clear();
    try {
        lines_ = LineBatch::open(database(), params_.lineTable, 0, lineCapacity());
        DocNo->setText(QString::number(nextSerial(database(), params_.scope, s.FYID, s.CompanyID)));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), params_.caption);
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
    markClean();
}

void DocumentForm::markClean() {
    // The controls a user sees now; those that show later (pick lists,
    // panels) are no part of the document.
    stateWidgets_.clear();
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

QString DocumentForm::screenState() const {
    QStringList parts;
    for (const QPointer<QWidget>& w : stateWidgets_) {
        if (!w) continue;
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (!e->isReadOnly()) parts << e->objectName() + u'=' + e->text();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            parts << c->objectName() + u'=' + c->currentText();
        } else if (const auto* d = qobject_cast<const QDateEdit*>(w)) {
            parts << d->objectName() + u'=' + d->date().toString(Qt::ISODate);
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
            QString row = QString::number(r);
            for (const QString& c : columns) row += u'|' + lines_.text(r, c);
            parts << row;
        }
    }
    return parts.join(u'\n');
}

bool DocumentForm::hasUnsavedChanges() const { return screenState() != cleanState_; }

QString DocumentForm::entryText(const QString& sql, qint64 id) const {
    QSqlQuery q = db::exec(database(), sql, {id});
    return q.next() ? q.value(1).toString() : QString();
}

void DocumentForm::dropExtraEntries(QComboBox* list) {
    const QSignalBlocker quiet(list);
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->itemData(i, kExtraEntryRole).toBool()) list->removeItem(i);
}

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
    lines_ = std::move(doc->lines);
    shownTranNo_ = ref;
    shownDocNo_ = h.integer(QStringLiteral("DocNo"));
    TranNo->setText(QString::number(ref));
    DocNo->setText(h.isNull(QStringLiteral("DocNo")) ? QString() : QString::number(shownDocNo_));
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
    s.LOpen = 0;
    markClean();
}

void DocumentForm::openRef(qint64 tranNo) {
    session::LoginState& s = session::loginState();
    s.LedgerRef = tranNo;
    s.LOpen = -1;
    EditingRecord();
}

// ---- flags

void DocumentForm::showPosted(bool posted) {
    PostBttn->setText(postCaption(posted));
    PostPic->setVisible(posted && params_.printsAndPosts);
}

void DocumentForm::showCancelled(bool cancelled) {
    QPalette p = CancelOption->palette();
    const QColor c = cancelCaptionColour(cancelled);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    CancelOption->setPalette(p);
}

void DocumentForm::onPost() {
    PostOpt->setChecked(!PostOpt->isChecked());
    showPosted(PostOpt->isChecked());
}

void DocumentForm::setToolbarEnabled(bool on) {
    for (QPushButton* b : {CA, AddBttn, SaveBttn, PostBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill})
        b->setEnabled(on);
    toolbarEnabledChanged(on);
}

// ---- toolbar

void DocumentForm::onNew() {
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
    session::loginState().LedgerRef = shownTranNo_;
    EditingRecord();
}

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
        std::optional<QString> refused;
        {
            db::WriteGuard guard(database());
            refused = deleteRefusal();
            if (!refused) {
                deleteDocument(database(), shownTranNo_);
                guard.commit();
            }
        }
        if (refused) {
            platform::inform(this, *refused, QStringLiteral("Cannot Delete"));
            return;
        }
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The document was not deleted. ") + e.message(),
                         QStringLiteral("Cannot Delete"));
        return;
    }
    NewDocument();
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

void DocumentForm::onAccounts() {
    if (!session::RightsCheck(params_.accountEditorRight, this)) return;
    platform::WindowRegistry::instance().open(params_.accountEditorWindow, platform::WindowMode::Modal, this);
}

// ---- saving

bool DocumentForm::repostQuestion() {
    const session::LoginState& s = session::loginState();
    // A type without a post right is stored posted at every save: nothing is posted again by hand.
    if (params_.postRight == 0) return true;
    if (!repostQuestionNeeded(RecordMode == 0, PostOpt->isChecked(), postAllowed_, s.AutoPost)) return true;
    if (platform::askYesNo(this, text::kRepostQuestion, text::kRepostTitle, platform::Icon::None)) {
        PostOpt->setChecked(false);
        showPosted(false);
        return true;
    }
    session::loginState().LedgerRef = shownTranNo_;
    EditingRecord();
    return false;
}

void DocumentForm::saveWith(quint8 action) {
    commitLineEdits();
    if (!repostQuestion()) return;
    SaveAction = action;
    ValidateAndSave();
}

void DocumentForm::refuse(const Refusal& r) {
    platform::inform(this, r.text, r.title);
    if (!r.focus.isEmpty())
        if (auto* w = findChild<QWidget*>(r.focus)) w->setFocus();
}

bool DocumentForm::listHoldsText(const QComboBox* list) {
    const QString t = list->currentText();
    return t.isEmpty() || list->findText(t, Qt::MatchFixedString) >= 0;
}

qint64 DocumentForm::listId(const QComboBox* list) {
    const QString t = list->currentText();
    if (t.isEmpty()) return 0;
    const int i = list->findText(t, Qt::MatchFixedString);
    return i < 0 ? 0 : list->itemData(i).toLongLong();
}

QString DocumentForm::descriptionText() const { return Desc ? Desc->text() : DescMemo->toPlainText(); }

void DocumentForm::setDescriptionText(const QString& text) {
    if (Desc) Desc->setText(text);
    else DescMemo->setPlainText(text);
}

void DocumentForm::ValidateAndSave() {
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
    if (std::optional<Refusal> r = ownChecks()) {
        refuse(*r);
        return;
    }
    if (!confirmSave()) return;
    if (!runSaveDocument()) return;
    afterSave(SaveAction);
}

bool DocumentForm::runSaveDocument() {
    const session::LoginState& s = session::loginState();
    setToolbarEnabled(false);
    bindLines(nullptr);
    DocumentWrite w;
    w.tranNo = RecordMode == 0 ? shownTranNo_ : 0;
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
        return true;
    } catch (const DuplicateSerial& e) {
        setToolbarEnabled(true);
        PostBttn->setEnabled(postAllowed_);
        bindLines(&lines_);
        refuse(Refusal{e.message(), QStringLiteral("Cannot Save"), QStringLiteral("DocNo")});
        return false;
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The document was not saved. ") + e.message(),
                         QStringLiteral("Cannot Save"));
        setToolbarEnabled(true);
        PostBttn->setEnabled(postAllowed_);
        bindLines(&lines_);
        return false;
    }
}

void DocumentForm::afterSave(quint8 action) {
    if (action == 0) {
        NewDocument();
    } else if (action == params_.printAction) {
        printPending_ = true;
        PrintTimer->start();
    }
}

void DocumentForm::printSaved() {
    documents::AccountingVoucherPrint(database(), params_.scope.tranType, savedTranNo_, params_.voucherLayout,
                                      this);
}

void DocumentForm::AccountingVoucherPrint() {
    if (!printPending_) return;
    printPending_ = false;
    PrintTimer->stop();
    try {
        printSaved();
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The voucher could not be printed. ") + e.message(),
                         QStringLiteral("Cannot Print"));
    }
    NewDocument();
}

// ---- keys

bool DocumentForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (w && (w == this || isAncestorOf(w))) {
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::ControlModifier && (k->key() == Qt::Key_S || k->key() == Qt::Key_P)) {
                // Once per key press, and only while the button could be pressed.
                QPushButton* b = k->key() == Qt::Key_S ? SaveBttn : printKeyButton();
                if (!params_.printsAndPosts && b == PrintBill) b = nullptr;
                if (b && !k->isAutoRepeat() && b->isEnabled()) b->click();
                return true;
            }
        }
        const bool navigation = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                                k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                                k->key() == Qt::Key_Escape;
        if (watched == DocNo && !navigation && !k->text().isEmpty()) {
            const QChar ch = k->text().at(0);
            if (!serialKeyAccepted(DocNo->text(), ch, params_.serialMaxDigits)) return true;
        }
    }
    if (event->type() == QEvent::FocusIn && (watched == DocNo || (Desc && watched == Desc))) {
        auto* box = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (event->type() == QEvent::FocusIn && DescMemo && watched == DescMemo)
        QTimer::singleShot(0, DescMemo, [m = DescMemo] { m->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace documents
