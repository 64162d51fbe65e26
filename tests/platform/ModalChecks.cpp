/*
 * Handles modal dialogs from timers, which keep firing in the nested event loop while the code
 * that opened the dialog is blocked. closeUnderModal covers one action: it notes the first modal
 * widget and closes the window beneath it. BoxesAnswered polls from its construction on, recording
 * message boxes and pressing Return on the top one, while waitFor runs the event loop until they
 * have come and gone.
 */
#include "platform/ModalChecks.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace modalchecks {

Seen closeUnderModal(QWidget* window, const std::function<void()>& action, const std::function<void()>& close) {
    Seen seen;
    const QPointer<QWidget> target(window);
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The class name doubles as the "already seen" mark, so the window is closed once even if
        // the dialog stays up for further ticks.
        if (!modal || !seen.className.isEmpty()) return;
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.icon = box->icon();
        }
        if (!target) return;
        // The caller's own way of closing comes first; otherwise a window inside an MDI area is
        // closed through its subwindow, and a plain one directly.
        if (close) close();
        else if (auto* sub = qobject_cast<QMdiSubWindow*>(target->parentWidget())) sub->close();
        else target->close();
    });
    // Without this a dialog that outlives its window would block the action forever. After ten
    // seconds it is rejected and reported as left open.
    QTimer rescue;
    rescue.setSingleShot(true);
    rescue.setInterval(10000);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen.leftOpen = true;
            dialog->reject();
        }
    });
    watch.start();
    rescue.start();
    // Blocks while the dialog is up; both timers do their work inside this call.
    action();
    watch.stop();
    rescue.stop();
    return seen;
}

BoxesAnswered::BoxesAnswered() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
}

QStringList BoxesAnswered::titles() const {
    QStringList out;
    for (const Box& b : boxes_) out << b.title;
    return out;
}

namespace {
QVector<QMessageBox*> boxesUp() {
    QVector<QMessageBox*> up;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) up << box;
    return up;
}
}  // namespace

bool BoxesAnswered::waitFor(int count) {
    // The count is a minimum, and the boxes must also have left the screen, within 3 seconds.
    const bool came = QTest::qWaitFor([&] { return boxes_.size() >= count && boxesUp().isEmpty(); }, 3000);
    // Some six more ticks of the 10 ms timer, so that a box following late is still noticed by the
    // check below.
    QTest::qWait(60);
    return came && boxesUp().isEmpty();
}

void BoxesAnswered::look() {
    const QVector<QMessageBox*> up = boxesUp();
    mostUp_ = std::max(mostUp_, int(up.size()));
    for (QMessageBox* box : up) {
        if (seen_.contains(box)) continue;
        seen_.append(box);
        boxes_.append({box->windowTitle(), box->text(), box->icon()});
    }
    // The box on top is answered on the tick after the one it was first seen on top.
    auto* top = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Box A seen on top at tick 1 gets Return at tick 2. If box B covers it by then, B is
    // remembered instead and answered at tick 3.
    if (!top || !top->isVisible() || top != onTop_) {
        onTop_ = top;
        return;
    }
    // Forgotten before the key press, so a box that survives Return must be seen afresh before it
    // is pressed again.
    onTop_ = nullptr;
    QTest::keyClick(top, Qt::Key_Return);
}

}  // namespace modalchecks
