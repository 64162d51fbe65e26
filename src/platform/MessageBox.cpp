/*
 * Shows modal message boxes and a row chooser, or hands the request to an installed handler that
 * answers in their place. showMessage() and chooseRow() both hold a BoxUp for the length of the
 * call; its count is what messageUp() reads and what afterMessages() queues behind. inform() and
 * askYesNo() build a request and go through showMessage(), so a handler gets those as well. The
 * handlers, the count and the queue are function statics shared by the whole process.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace platform {

namespace {
// Made on first use, so it can be set during another file's static initialisation; an empty
// handler means real boxes are shown.
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

QMessageBox::StandardButton toQt(Button b) {
    switch (b) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    case Button::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}
}  // namespace

namespace {
// The boxes up, and what waits for the last of them to be answered.
int& boxesUp() {
    static int up = 0;
    return up;
}
QVector<std::function<void()>>& waitingForAnswers() {
    static QVector<std::function<void()>> waiting;
    return waiting;
}

// Counts a box as up while it is shown; the last one answered lets what waits for it run, from the
// event loop, once its caller has gone on from its answer.
class BoxUp {
public:
    BoxUp() { ++boxesUp(); }
    ~BoxUp() {
        // With a box opened from inside another's event loop the count goes 2, 1, 0, and the inner
        // one leaves here at 1.
        if (--boxesUp() > 0) return;
        // The list is emptied before anything is scheduled, so a callback that queues another one
        // adds to a fresh list.
        for (std::function<void()>& then : std::exchange(waitingForAnswers(), {}))
            QTimer::singleShot(0, qApp, std::move(then));
    }
    // A copy would count down a second time for one box.
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;
};

ChoiceHandler& choiceHandler() {
    static ChoiceHandler h;
    return h;
}
}  // namespace

void setChoiceHandler(ChoiceHandler h) { choiceHandler() = std::move(h); }
void clearChoiceHandler() { choiceHandler() = nullptr; }

bool messageUp() { return boxesUp() > 0; }

void afterMessages(std::function<void()> then) {
    // With nothing up, then() runs inside this call, so a caller cannot count on it being
    // deferred.
    if (!messageUp()) return then();
    waitingForAnswers().append(std::move(then));
}

int chooseRow(QWidget* parent, const ChoiceRequest& r) {
    const BoxUp up;
    // The box is already counted here, so messageUp() is true while the handler runs.
    if (choiceHandler()) return choiceHandler()(r);
    // On the heap: a window closed while the choice is open takes the dialog with it.
    const QPointer<QDialog> owned = new QDialog(parent);
    QDialog& dialog = *owned;
    dialog.setObjectName(QStringLiteral("ChoiceDialog"));
    dialog.setWindowTitle(r.title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(r.text, &dialog));
    auto* table = new QTableWidget(int(r.rows.size()), int(r.headings.size()), &dialog);
    table->setObjectName(QStringLiteral("ChoiceGrid"));
    table->setHorizontalHeaderLabels(r.headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // The headings fix the number of columns: cells beyond them are left out, and value() gives an
    // empty text where a row is too short.
    for (int i = 0; i < r.rows.size(); ++i)
        for (int c = 0; c < r.headings.size(); ++c)
            table->setItem(i, c, new QTableWidgetItem(r.rows[i].value(c)));
    table->resizeColumnsToContents();
    // With the first row selected from the start, OK pressed at once gives 0. With no rows
    // currentRow() stays -1, and OK then gives the same as Cancel.
    if (!r.rows.isEmpty()) table->selectRow(0);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The table is a child of the dialog, so once the dialog is gone the table must not be read
    // either.
    if (!owned) return -1;
    // Read before the delete below, which takes the table with it.
    const int row = accepted ? table->currentRow() : -1;
    delete owned.data();
    return row;
}

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }
void clearMessageHandler() { handler() = nullptr; }

Button showMessage(QWidget* parent, const MessageRequest& r) {
    const BoxUp up;
    if (handler()) return handler()(r);
    // On the heap: a window closed while its box is open takes the box with it,
    // which then answers as a box closed unanswered does (below).
    const QPointer<QMessageBox> owned = new QMessageBox(parent);
    QMessageBox& box = *owned;
    box.setText(r.text);
    box.setWindowTitle(r.title);
    switch (r.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // A mask of 6 holds the bits of Yes (2) and No (4), so the box gets those two buttons.
    QMessageBox::StandardButtons qb;
    for (Button b : {Button::Ok, Button::Yes, Button::No, Button::Cancel})
        if (r.buttons & int(b)) qb |= toQt(b);
    box.setStandardButtons(qb);
    box.setDefaultButton(toQt(r.defaultButton));
    if (r.buttons & int(Button::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    // Null when the parent has already destroyed the box; deleting null does nothing.
    delete owned.data();
    for (Button b : {Button::Ok, Button::Yes, Button::No, Button::Cancel})
        if (result == toQt(b)) return b;
    // Reached when the result matches no button, as when the box was destroyed during exec(). A
    // mask of 6 lacks the Cancel bit (8) but has No (4), so a yes/no question ends as No and
    // askYesNo() gives false.
    return (r.buttons & int(Button::Cancel)) ? Button::Cancel
           : (r.buttons & int(Button::No))   ? Button::No
                                             : Button::Ok;
}

void inform(QWidget* parent, const QString& text, const QString& title) {
    showMessage(parent, {text, title, Icon::Information, int(Button::Ok), Button::Ok});
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title, Icon icon,
              Button defaultButton) {
    return showMessage(parent, {text, title, icon, int(Button::Yes) | int(Button::No),
                                defaultButton}) == Button::Yes;
}

ScriptedMessages::ScriptedMessages() {
    // The handler keeps a pointer to this object, so the destructor takes it out before the object
    // goes.
    setMessageHandler([this](const MessageRequest& r) {
        shown_.push_back(r);
        if (!answers_.isEmpty()) return answers_.takeFirst();
        // With no scripted answer left, an OK/Cancel box gets Ok, and a yes/no box, which lacks
        // the Ok bit, gets Yes.
        if (r.buttons & int(Button::Ok)) return Button::Ok;
        return Button::Yes;
    });
}

ScriptedMessages::~ScriptedMessages() { clearMessageHandler(); }

}  // namespace platform
