#include "platform/LeavingRefusal.h"

#include "platform/DateBox.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// The pointer's presses as the application delivers them to its controls: whether a button is
// held down, how many presses there have been and the control the last one went to. A press is
// counted as it reaches its control, after the change of focus it makes.
class PressWatch : public QObject {
public:
    static PressWatch& instance() {
        static QPointer<PressWatch> watch;
        if (!watch) {
            watch = new PressWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return *watch;
    }

    bool down() const { return down_; }
    quint64 presses() const { return presses_; }
    QWidget* lastPressed() const { return pressed_; }

    // Runs then() once the pointer is let go and the release has been delivered (so after the
    // click it makes, and after any message that click says), in turn with whatever else waits,
    // unless the control went meanwhile.
    void afterRelease(QWidget* control, std::function<void()> then) {
        waiting_.append({QPointer<QWidget>(control), std::move(then)});
    }
    // Nothing waits and nothing waiting is being run.
    bool idle() const { return waiting_.isEmpty() && !running_; }

    // The waiting turns are taken from the event loop, once the release that let them go has done
    // what it does.
    void askTurns() {
        if (std::exchange(turnsAsked_, true)) return;
        QMetaObject::invokeMethod(this, [this] {
            turnsAsked_ = false;
            takeTurns();
        }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w) return false;  // the window's own delivery, before the change of focus
            // A press passed on to the control's parents is the same press.
            const auto* m = static_cast<QMouseEvent*>(event);
            if (!down_ || m->timestamp() != pressedAt_) {
                ++presses_;
                pressed_ = w;
                pressedAt_ = m->timestamp();
            }
            down_ = true;
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(event);
            if (!qobject_cast<QWidget*>(watched) || m->buttons() != Qt::NoButton) return false;
            down_ = false;
            if (!waiting_.isEmpty()) askTurns();
            return false;
        }
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    // One after the other, in the order they were given: each runs once the one before has
    // returned, so the message it says has been answered. A message still up (the click's own)
    // is answered first, and a further press under way is let go first.
    void takeTurns() {
        if (running_) return;  // the one being run goes on with the rest once it returns
        running_ = true;
        while (!waiting_.isEmpty() && !pointerHeld()) {
            if (messageUp()) {
                afterMessages([this] { askTurns(); });
                break;
            }
            auto [control, then] = waiting_.takeFirst();
            if (control) then();
        }
        running_ = false;
    }

    bool down_ = false;
    bool running_ = false;
    bool turnsAsked_ = false;
    quint64 presses_ = 0;
    quint64 pressedAt_ = 0;
    QPointer<QWidget> pressed_;
    QVector<std::pair<QPointer<QWidget>, std::function<void()>>> waiting_;
};

// Whether the control pressed is a button, or sits in one, that lets a typed text go (it reads no
// date box, and drops or replaces what the window shows).
bool letsTypedTextGo(QWidget* pressed) {
    for (QWidget* p = pressed; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (qobject_cast<QAbstractButton*>(p) && marksReadsNoDates(p)) return true;
    return false;
}

// Whether the focus is in the control's window: the window is the dialog up, if one is, and the
// control that has the focus (or would have it, were the application active) belongs to it.
bool focusStaysWith(QWidget* control) {
    // A dialog of its own holds the focus while it is up, wherever the system puts it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal == control->window();
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        QWidget* active = QApplication::activeWindow();
        focus = (active ? active : control->window())->focusWidget();
    }
    return focus && actionWindowOf(focus) == actionWindowOf(control);
}

}  // namespace

bool pointerHeld() {
    // The application's own reading of the buttons: set as a press comes in, before the change of
    // focus it makes (the watch counts a press only as it reaches its control, after that change).
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void whenPointerLetGo(QWidget* control, std::function<void()> then) {
    PressWatch& watch = PressWatch::instance();
    if (!pointerHeld() && watch.idle()) return then();
    // Behind what waits already.
    watch.afterRelease(control, std::move(then));
    if (!pointerHeld()) watch.askTurns();
}

QWidget* actionWindowOf(QWidget* control) {
    for (QWidget* p = control; p; p = p->parentWidget()) {
        if (p->isWindow()) return p;
        if (qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p;
    }
    return nullptr;
}

LeavingRefusal::LeavingRefusal(QWidget* control) : control_(control) {
    // Watching from the start, so the press that first leaves a control is counted.
    if (qApp) PressWatch::instance();
}

bool LeavingRefusal::say(const QString& text, const QString& title) {
    drop();
    if (saying_) return true;
    saying_ = true;
    const QPointer<QWidget> alive(control_);
    inform(control_, text, title);
    if (!alive) return false;  // this went with its control
    saying_ = false;
    return true;
}

void LeavingRefusal::drop() {
    waiting_ = false;
    why_ = nullptr;
}

void LeavingRefusal::sayWhenArrived(const QString& title, std::function<std::optional<QString>()> why) {
    if (saying_ || waiting_) return;
    waiting_ = true;
    title_ = title;
    why_ = std::move(why);
    pressesAtLeaving_ = PressWatch::instance().presses();
    // Queued on the control: a control that went takes the call with it.
    QMetaObject::invokeMethod(control_, [this] { arrived(); }, Qt::QueuedConnection);
}

void LeavingRefusal::arrived() {
    if (!waiting_) return;
    PressWatch& presses = PressWatch::instance();
    if (presses.down()) return presses.afterRelease(control_, [this] { arrived(); });
    const std::function<std::optional<QString>()> why = std::exchange(why_, nullptr);
    waiting_ = false;
    if (!control_->isVisible() || !why) return;
    // The button pressed to leave the control lets the typed text go: it has done so, unasked.
    if (presses.presses() != pressesAtLeaving_ && letsTypedTextGo(presses.lastPressed())) return;
    if (!focusStaysWith(control_)) return;
    if (const std::optional<QString> still = why()) say(*still, title_);
}

LeavingWarnings::LeavingWarnings(QWidget* control) : control_(control) {
    if (qApp) PressWatch::instance();
}

void LeavingWarnings::sayWhenFree(const QString& title, std::function<std::optional<QString>()> why) {
    waiting_.append({title, std::move(why)});
    if (!pointerHeld()) {
        sayWaiting();
        return;
    }
    if (std::exchange(turnAsked_, true)) return;
    whenPointerLetGo(control_, [this] {
        turnAsked_ = false;
        turn();
    });
}

void LeavingWarnings::turn() {
    // Said only where the value is shown; elsewhere it waits for what reads the value.
    if (!control_->isVisible() || !focusStaysWith(control_)) return;
    sayWaiting();
}

bool LeavingWarnings::sayWaiting() {
    if (saying_) return true;  // the one being said goes on with the rest once answered
    saying_ = true;
    const QPointer<QWidget> alive(control_);
    while (!waiting_.isEmpty()) {
        const Waiting w = waiting_.takeFirst();
        const std::optional<QString> text = w.why ? w.why() : std::nullopt;
        if (!text) continue;
        inform(control_, *text, w.title);
        if (!alive) return false;  // this went with its control
    }
    saying_ = false;
    return true;
}

void LeavingWarnings::drop() { waiting_.clear(); }

}  // namespace platform
