#include "platform/LeavingRefusal.h"

#include "platform/MessageBox.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace platform {

bool LeavingRefusal::say(const QString& text, const QString& title) {
    waiting_ = false;
    if (saying_) return true;
    saying_ = true;
    const QPointer<QWidget> alive(control_);
    inform(control_, text, title);
    if (!alive) return false;  // this went with its control
    saying_ = false;
    return true;
}

void LeavingRefusal::sayWhenArrived(const QString& title, std::function<std::optional<QString>()> why) {
    if (saying_ || waiting_) return;
    waiting_ = true;
    // Queued on the control: a control that went takes the call with it.
    QMetaObject::invokeMethod(
        control_,
        [this, title, why = std::move(why)] {
            if (!waiting_) return;
            waiting_ = false;
            if (!control_->isVisible()) return;
            if (const std::optional<QString> still = why()) say(*still, title);
        },
        Qt::QueuedConnection);
}

}  // namespace platform
