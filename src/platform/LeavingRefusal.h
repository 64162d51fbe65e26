#pragma once
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// How a control says why it refuses a text it holds (a date box, a grid's cell): one message at a
// time, and, when the control is left, once the focus has arrived where it was going, so that the
// message runs no event loop in the middle of the change of focus (a window closed under the
// message would leave the change with controls that are gone). Whatever runs meanwhile (the click
// that took the focus) finds the text still held, and a save refuses it there and then.
//
// A press of the pointer that moved the focus is let finish first: the message waits for the
// release and what the release does (the button's click, and the message that click says, until
// it is answered), so it never takes the press. Then it goes unsaid when that click said a refusal
// of its own (a save's), when the pressed button lets the typed text go (one marked readsNoDates:
// Cancel, New, another record, a window of its own), when the text was mended, when the control's
// window closed, or when the focus is no longer in the control's window (another window took it,
// or a dialog is up over it): the message is said only where the box is. The text stays, and what
// the window refuses for it, it refuses when it is used again. Held by the control it speaks for.
class LeavingRefusal {
public:
    explicit LeavingRefusal(QWidget* control);
    LeavingRefusal(const LeavingRefusal&) = delete;
    LeavingRefusal& operator=(const LeavingRefusal&) = delete;

    // Says the refusal now, unless one is being said; a waiting one goes. False when the control
    // went (its window closed) while the message was open: nothing of it may be touched then.
    bool say(const QString& text, const QString& title);
    // Says the refusal once the focus has arrived (and a press under way has been let go): why()
    // tells it then, and nothing is said when it tells nothing (the text was mended or dropped).
    // Nothing more waits while a refusal is being said or one waits already.
    void sayWhenArrived(const QString& title, std::function<std::optional<QString>()> why);
    // A waiting refusal goes unsaid.
    void drop();
    bool saying() const { return saying_; }

private:
    // The waiting refusal's turn: said, dropped, or put off until the pointer is let go.
    void arrived();

    QWidget* control_;
    bool saying_ = false;
    bool waiting_ = false;
    QString title_;
    std::function<std::optional<QString>()> why_;
    quint64 pressesAtLeaving_ = 0;  // the pointer's presses counted when the control was left
};

// The warnings a control gives as it takes a value (a line's quantity above the stock in hand, a
// carriage that is no figure). A warning is said at once (Enter, Tab); given while a press of the
// pointer is under way, it waits for the release and what the release does (the button's click,
// and the message that click says, until it is answered), and is said then, whatever the button
// was. It speaks of the value the control took, not of a typed text, so no button lets it go: it
// goes unsaid only with its value (why() tells nothing any more: the line was mended or removed;
// drop(): the holder shows another record, a new one, or closes). While the focus is out of the
// control's window (another window, a dialog over it) it waits on; an action that reads the value
// (the save) says what waits first (sayWaiting). So each warning is said once, in the order given,
// one after the other.
class LeavingWarnings {
public:
    explicit LeavingWarnings(QWidget* control);
    LeavingWarnings(const LeavingWarnings&) = delete;
    LeavingWarnings& operator=(const LeavingWarnings&) = delete;

    // Says the warning now, after any still waiting, unless a button of the pointer is held: then
    // it waits as said above.
    void sayWhenFree(const QString& title, std::function<std::optional<QString>()> why);
    // The waiting warnings are said now, those whose why() still tells them, and wait no more.
    // False when the control went (its window closed) while a message was open.
    bool sayWaiting();
    // The waiting warnings go unsaid: what they speak of is gone.
    void drop();

private:
    // After the press: said where the control is, or left waiting.
    void turn();

    struct Waiting {
        QString title;
        std::function<std::optional<QString>()> why;
    };
    QWidget* control_;
    QVector<Waiting> waiting_;
    bool saying_ = false;
    bool turnAsked_ = false;
};

// Whether a button of the pointer is held down (a press under way, its click still to come).
bool pointerHeld();

// Runs then() now, or, while a button of the pointer is held, once it is let go and the release
// has done what it does (a button's click, and any message that click says, until it is
// answered): no message opens under a press. What waits for one release runs in the order given,
// each once the one before has returned (its message answered), so two boxes are never up at
// once; a further press under way holds the rest until its own release. Nothing runs for a control
// that went meanwhile.
void whenPointerLetGo(QWidget* control, std::function<void()> then);

// The window whose actions a control belongs to: a window of its own, or the child window of the
// main window's area it sits in (the child windows are apart from one another and from the main
// window's own controls).
QWidget* actionWindowOf(QWidget* control);

}  // namespace platform
