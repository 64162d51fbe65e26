#include "platform/ModalChecks.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace modalchecks {

Seen closeUnderModal(QWidget* window, const std::function<void()>& action, const std::function<void()>& close) {
    Seen seen;
    const QPointer<QWidget> target(window);
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !seen.className.isEmpty()) return;
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.icon = box->icon();
        }
        if (!target) return;
        if (close) close();
        else if (auto* sub = qobject_cast<QMdiSubWindow*>(target->parentWidget())) sub->close();
        else target->close();
    });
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
    action();
    watch.stop();
    rescue.stop();
    return seen;
}

}  // namespace modalchecks
