#pragma once
#include "documents/DocumentFixture.h"

#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QWidget;

class QComboBox;

namespace documents {
class DocumentForm;
class TradeDocument;
}

namespace windowtest {

// Shows a window and waits until it is the active one, as a user's click makes it.
void showActive(QWidget* window);

// How a cell's old text goes when a user types a new one.
enum class Clearing {
    TypeOver,     // typed over the selected text (Backspace when the new text is empty)
    DeleteFirst,  // the selection deleted, then the text typed
};
// Types into a grid cell as a user does: the cell is made current, F2 opens
// it, the old text goes, the new text is typed and Enter commits it. False
// when the cell refused to open.
bool typeGridCell(QAbstractItemView* grid, int row, int column, const QString& text, Clearing clearing);

// Types into a box as a user does (the text typed over a selection) and presses Enter.
void typeAndEnter(QLineEdit* box, const QString& text);

void press(QAbstractButton* button);
// A press of the pointer on the control (at its centre, or at `at`) held as a user holds it, the
// events running meanwhile, then let go, the events running again: what a press sets off before
// its release comes before it.
void pressAndRelease(QWidget* control, QPoint at = QPoint());

// A click of the pointer at a point of a control, brought as the window system brings it: to what
// the window shows there (what lies under a control masked to what it draws, say), which takes the
// focus as a click gives it. The control's window is shown.
void clickWhereShown(QWidget* control, QPoint at);

// Pastes a text over a box's text as a user does: the text on the clipboard,
// the box focused and its text selected, then Ctrl+V.
void pasteOver(QWidget* box, const QString& text);

// Types an amount into a box: a negative one by its digits, then the sign in
// front of them, as a user corrects a figure; then Enter.
void typeSignedAmount(QLineEdit* box, const QString& text);

// Types into a box as a user does: the box takes the focus, the text goes over
// its selected text (Backspace when the new text is empty).
void typeOver(QWidget* box, const QString& text);

// Types a text onto a grid's selected cell key by key, as a user does, the event loop turning
// between the keys; then the key that ends the edit, when given.
void typeOntoCell(QAbstractItemView* grid, int row, int column, const QString& text, Qt::Key end = Qt::Key_unknown);

// One refused input of a save: what a user does to make it, and the refusal it gets.
struct SaveFault {
    const char* name;
    std::function<void()> apply;
    QString message;
};
// The save's refusals in their order, the boxes answered by the caller's
// script. Each round starts a sound document (fresh), sets its own fault and
// every later one at once (the last first) and presses save: only the round's
// refusal shows, as an information box titled "Cannot Save"; the save button
// is usable again and stored() counts what it counted before. So all the
// faults at once show the first refusal, and taking them away one by one from
// the front shows each following one in turn.
void expectRefusalsInOrder(platform::ScriptedMessages& boxes, const QVector<SaveFault>& faults,
                           const std::function<void()>& fresh, QAbstractButton* save,
                           const std::function<int()>& stored);

// The same over a document window: each round presses its "Cancel" (a fresh
// document) and types a sound one (typeSound), saves with its "Save", and the
// documents of its type are counted.
void expectRefusalsInOrder(platform::ScriptedMessages& boxes, const QVector<SaveFault>& faults,
                           documents::DocumentForm& window, const std::function<void()>& typeSound);

// The faults of the checks every document's save makes first, in their order:
// the serial of a stored document (refused with duplicateText), a date before
// and after the year, and a serial that is no number.
QVector<SaveFault> commonFaults(documents::DocumentForm& window, const QString& storedSerial,
                                const QString& duplicateText = QStringLiteral(
                                    "This Serial No. already exists. Saving this would create duplicate values."));
// A list of the header given a text that names none of its entries, and its refusal.
SaveFault unknownJob(documents::DocumentForm& window);
SaveFault unknownEmployee(documents::DocumentForm& window);
SaveFault unknownLocation(QComboBox* locations);
// The party's code box emptied, and the refusal.
SaveFault noParty(QLineEdit* code, const QString& message);

// The stored trade document is ticked cancelled and saved; opened again, its
// Cancel box is cleared as a user clears it (Space on the box) and the
// conversion button pressed, and its timer's tick runs. Boxes go to the
// caller's script.
void convertWithCancelCleared(documents::TradeDocument& window, qint64 tranNo, const QString& button, int index);

// Answers every message box as a user does: a real modal box comes up, takes the focus and runs
// its own event loop until it is answered (OK, or Yes), and the window is active again after.
// Each box is kept with whether a grid cell's editor held the focus when it came, and what the
// watch gave while it was up and held the focus (what the window showed under it). Given
// ByEnter, a box is answered by Enter pressed on it, in place of its OK taken unpressed.
class ModalMessages {
public:
    struct Shown {
        platform::MessageRequest request;
        bool overCellEditor = false;
        QString watched;
    };
    enum class Answer { Taken, ByEnter };
    explicit ModalMessages(std::function<QString()> watch = {}, Answer answer = Answer::Taken);
    ~ModalMessages();
    int count() const { return int(shown_.size()); }
    const Shown& last() const { return shown_.back(); }
    const QVector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    QVector<Shown> shown_;
    std::function<QString()> watch_;
};

}  // namespace windowtest

// A document fixture over one window of class W, opened through the window
// registry as the menu opens it and closed after each test.
template <class W>
class WindowFixture : public DocumentFixture {
public:
    void TearDown() override {
        delete win.data();
        DocumentFixture::TearDown();
    }

    // Opens (or brings up) the registered window, shown and active.
    W* openWindow(const QString& name) {
        win = qobject_cast<W*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return win;
    }
    void press(QAbstractButton* button) { windowtest::press(button); }
    void typeInto(QWidget* box, const QString& text) { windowtest::typeOver(box, text); }

    // The other workstation opens the stored document in a window of its own
    // of this kind and does there what `work` does, as a user does; this
    // fixture's window is the active one again after.
    void atOtherWorkstation(qint64 tranNo, const std::function<void(W&)>& work) {
        otherWorkstation().act([&] {
            W other;
            windowtest::showActive(&other);
            session::loginState().LedgerRef = tranNo;
            other.EditingRecord();
            ASSERT_EQ(other.tranNoOnScreen(), tranNo);
            work(other);
        });
        if (win) windowtest::showActive(win);
    }

    QPointer<W> win;
};
