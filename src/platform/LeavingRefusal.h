#pragma once
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// How a control says why it refuses a text it holds (a date box, a grid's cell): one message at a
// time, and, when the control is left, once the focus has arrived where it was going, so that the
// message runs no event loop in the middle of the change of focus (a window closed under the
// message would leave the change with controls that are gone). Whatever runs meanwhile (the click
// that took the focus) finds the text still held, and a save refuses it there and then. A refusal
// waiting to be said goes when the control says one meanwhile (that save's), when the text was
// mended, or when the control's window closed. Held by the control it speaks for.
class LeavingRefusal {
public:
    explicit LeavingRefusal(QWidget* control) : control_(control) {}
    LeavingRefusal(const LeavingRefusal&) = delete;
    LeavingRefusal& operator=(const LeavingRefusal&) = delete;

    // Says the refusal now, unless one is being said; a waiting one goes. False when the control
    // went (its window closed) while the message was open: nothing of it may be touched then.
    bool say(const QString& text, const QString& title);
    // Says the refusal once the focus has arrived: why() tells it then, and nothing is said when it
    // tells nothing (the text was mended or dropped). Nothing more waits while a refusal is being
    // said or one waits already.
    void sayWhenArrived(const QString& title, std::function<std::optional<QString>()> why);
    // A waiting refusal goes unsaid.
    void drop() { waiting_ = false; }
    bool saying() const { return saying_; }

private:
    QWidget* control_;
    bool saying_ = false;
    bool waiting_ = false;
};

}  // namespace platform
