/*
 * Builds the frame the document windows share, with its header boxes, flags, body area, toolbar
 * and print timer, as the DocumentWindowParams ask. The constructor makes the controls first and
 * then filters the events of the whole application, which is how Ctrl+S, Ctrl+P and the serial
 * box's keys are caught. The shortcuts click a button instead of saving themselves, so keyboard
 * and mouse take the same path into saveWith. Layout that depends on a derived window's own
 * controls waits for the first showing. The posted and cancelled marks live in two check boxes,
 * which the captions, colour and picture follow.
 */
#include "documents/form/DocumentForm.h"
#include "platform/DateBox.h"
#include "platform/WindowLayout.h"

#include "session/RightsCheck.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/form/PostingFlags.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

QPixmap postedPicture() {
    QPixmap pm(90, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    // The one-pixel inset leaves room for half of the 2-pixel pen, so the frame fills the 90 by 28
    // picture without being cut off.
    p.drawRoundedRect(QRectF(1, 1, 88, 26), 5, 5);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(10);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("POSTED"));
    return pm;
}

}  // namespace

DocumentForm::DocumentForm(DocumentWindowParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(params_.windowName);
    setWindowTitle(params_.caption);
    buildControls();
    // Installed after buildControls because eventFilter reads the control pointers. On the
    // application it also sees keys sent to controls a derived window adds later, so the shortcuts
    // work wherever the focus is in the window.
    qApp->installEventFilter(this);
}

// The derived part is already destroyed here, so a virtual call could not reach its bindLines;
// false tells unload not to detach the lines.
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
    if (!params_.serialTabStop) DocNo->setFocusPolicy(Qt::ClickFocus);
    TrDate = new platform::DateBox(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // One of these two is set below and the other stays null; later code tests Desc or DescMemo to
    // learn which kind the window has. Both kinds carry the object name "Desc", so a lookup by
    // name finds either.
    Desc = nullptr;
    DescMemo = nullptr;
    if (params_.memoDescription) {
        DescMemo = new QTextEdit(this);
        DescMemo->setObjectName(QStringLiteral("Desc"));
        DescMemo->setAcceptRichText(true);
        // Otherwise Tab would put a tab character into the text instead of moving on.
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
    // Text can be typed, but Enter does not add it to the list. That is why listHoldsText can
    // still tell an unknown text from an entry.
    for (QComboBox* c : {JobList, EmpList}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    PostOpt = new QCheckBox(QStringLiteral("Posted "), this);
    PostOpt->setObjectName(QStringLiteral("PostOpt"));
    // The user cannot click this box; onPost changes it from code, which a disabled box still
    // allows.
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
    // A window without a date still gets the box, only hidden, so TrDate is a valid pointer in
    // every window. The job and employee lists below are treated the same way.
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
    // One start gives one print, a second later. The timer is only prepared here, not started.
    PrintTimer->setSingleShot(true);
    connect(PrintTimer, &QTimer::timeout, this, &DocumentForm::AccountingVoucherPrint);

    // Save and print read the date box at the one check every save makes (readyToWrite); the rest of
    // the toolbar reads no date typed: a new or another document puts its own date in the box.
    for (QPushButton* b : {AddBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrevBttn, NextBttn, CA, PostBttn})
        platform::readsNoDates(b);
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
    // The box starts unchecked and so emits no toggled signal; this call sets its first colour.
    showCancelled(false);
    if (!params_.tabOrder.isEmpty()) platform::setTabOrder(this, params_.tabOrder);
}

// Show events also come when a window is shown again, so laidOut_ limits the layout work to the
// first one. By then the derived constructor has run and its grids exist. The flag is set before
// the work, so a show event caused by it does not start it again.
void DocumentForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (laidOut_) return;
    laidOut_ = true;
    platform::fitWindowToGrids(this);
    platform::orderTabs(this);
}

void bringToFront(QWidget* window) {
    // Inside an MDI area the widget's parent is the sub-window that frames it, and that is what
    // has to be restored and activated. showNormal brings back a minimized one and also takes a
    // maximized one to its normal size.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->showNormal();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

// Differs only by a capital from QWidget::setFocus, which moves the keyboard focus and does not
// restore the window.
void DocumentForm::SetFocus() { bringToFront(this); }

// ---- flags

void DocumentForm::showPosted(bool posted) {
    PostBttn->setText(postCaption(posted));
    // The second condition keeps the picture hidden in windows for which buildControls hid the
    // posting controls.
    PostPic->setVisible(posted && params_.printsAndPosts);
}

void DocumentForm::showCancelled(bool cancelled) {
    QPalette p = CancelOption->palette();
    const QColor c = cancelCaptionColour(cancelled);
    // Widget styles differ in which of these roles they draw a check box's caption with, so both
    // get the colour.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    CancelOption->setPalette(p);
}

// Flips the flag on screen only; storing it is left to the save. buildControls connects no signal
// of PostOpt, unlike CancelOption, so code that sets the box must call showPosted as well.
void DocumentForm::onPost() {
    PostOpt->setChecked(!PostOpt->isChecked());
    showPosted(PostOpt->isChecked());
}

// "<<" and ">>" are not in this list and keep their state. Disabling SaveBttn or PrintBill also
// stops its shortcut, because eventFilter checks isEnabled before it clicks.
void DocumentForm::setToolbarEnabled(bool on) {
    for (QPushButton* b : {CA, AddBttn, SaveBttn, PostBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill})
        b->setEnabled(on);
    toolbarEnabledChanged(on);
}

void DocumentForm::onAccounts() {
    if (!session::RightsCheck(params_.accountEditorRight, this)) return;
    platform::WindowRegistry::instance().open(params_.accountEditorWindow, platform::WindowMode::Modal, this);
}

bool DocumentForm::listHoldsText(const QComboBox* list) {
    // In an editable list the current index can lag behind the typed text, so the text itself is
    // looked up. MatchFixedString ignores case: "stores" finds "Stores".
    const QString t = list->currentText();
    return t.isEmpty() || list->findText(t, Qt::MatchFixedString) >= 0;
}

qint64 DocumentForm::listId(const QComboBox* list) {
    const QString t = list->currentText();
    if (t.isEmpty()) return 0;
    const int i = list->findText(t, Qt::MatchFixedString);
    // 0 comes back for an unknown text as well as for an empty one; listHoldsText tells the two
    // apart. If two entries have the same text, the first one's id is returned.
    return i < 0 ? 0 : list->itemData(i).toLongLong();
}

QString DocumentForm::descriptionText() const { return Desc ? Desc->text() : DescMemo->toPlainText(); }

void DocumentForm::setDescriptionText(const QString& text) {
    if (Desc) Desc->setText(text);
    else DescMemo->setPlainText(text);
}

// ---- keys

bool DocumentForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        // The filter sees the keys of every window in the application, so those outside this one
        // must pass through. isAncestorOf stays within one window, so keys typed in a separate
        // dialog opened from here are not taken either.
        if (w && (w == this || isAncestorOf(w))) {
            // The keypad flag is dropped before the comparison, which is otherwise exact:
            // Ctrl+Shift+S is not a save.
            const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
            if (mods == Qt::ControlModifier && (k->key() == Qt::Key_S || k->key() == Qt::Key_P)) {
                // Once per key press, and only while the button could be pressed.
                QPushButton* b = k->key() == Qt::Key_S ? SaveBttn : printKeyButton();
                // Hiding a button does not disable it, and click() works on a hidden one, so
                // Ctrl+P needs this test where printing is switched off.
                if (!params_.printsAndPosts && b == PrintBill) b = nullptr;
                if (b && !k->isAutoRepeat() && b->isEnabled()) b->click();
                // The key is consumed even when nothing was clicked, so a repeat or a press on a
                // disabled button does not reach the focused control.
                return true;
            }
        }
        // Tab, Enter and Escape carry a control character as their text and would be judged as
        // serial input below, so they are let through first. Arrow keys have no text and pass by
        // the isEmpty test.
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
        // Selecting at once would be undone by the mouse press that gave the focus, since it
        // places the cursor afterwards. The zero timer runs once that event is done, and not at
        // all if the box has been deleted by then.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (event->type() == QEvent::FocusIn && DescMemo && watched == DescMemo)
        QTimer::singleShot(0, DescMemo, [m = DescMemo] { m->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace documents
