/*
 * Creates windows by name and remembers the ones it opened. A name leads to a factory, which
 * open() runs either for a child window or for a modal one, and the result goes into a table of
 * guarded pointers that find() reads. An entry is not taken out when its window is destroyed: its
 * pointer turns null, and find() treats that as not open. A factory has to be registered before
 * open() is called for its name.
 */
#include "platform/WindowRegistry.h"

#include "platform/WindowLayout.h"

#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform {

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::registerWindow(const QString& name, Factory factory) {
    factories_.insert(name, std::move(factory));
}

bool WindowRegistry::has(const QString& name) const { return factories_.contains(name); }

QStringList WindowRegistry::names() const {
    QStringList all = factories_.keys();
    all.sort();
    return all;
}

void WindowRegistry::setMdiArea(QMdiArea* area) { mdi_ = area; }

QWidget* WindowRegistry::find(const QString& name) const {
    auto it = open_.find(name);
    if (it == open_.end() || it.value().isNull()) return nullptr;
    return it.value().data();
}

void WindowRegistry::clearOpenWindows() { open_.clear(); }

QWidget* WindowRegistry::open(const QString& name, WindowMode mode, QWidget* parent) {
    auto f = factories_.find(name);
    if (f == factories_.end()) return nullptr;

    if (mode == WindowMode::Child) {
        if (QWidget* existing = find(name)) {
            // A widget added to an MDI area has its QMdiSubWindow as parent, so that frame is what
            // must be restored and activated.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(existing->parentWidget())) {
                sub->showNormal();
                if (mdi_) mdi_->setActiveSubWindow(sub);
            } else {
                existing->show();
                existing->raise();
                existing->activateWindow();
            }
            return existing;
        }
        QWidget* w = f.value()(nullptr);
        if (!w) return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (mdi_) {
            QMdiSubWindow* sub = mdi_->addSubWindow(w);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->move(0, 0);
            sub->show();
        } else {
            w->show();
        }
        // Every child window opens as wide as its grids need, as far as there is room.
        fitWindowToGrids(w);
        open_.insert(name, w);
        return w;
    }

    QWidget* w = f.value()(parent);
    if (!w) return nullptr;
    // The window can be destroyed while it runs modally, so the code after the run looks at it
    // through this guard, not through w.
    QPointer<QWidget> guard(w);
    open_.insert(name, w);
    if (modalRunner_) {
        modalRunner_(w);
    } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
        dlg->exec();
    } else {
        w->setWindowModality(Qt::ApplicationModal);
        w->setAttribute(Qt::WA_DeleteOnClose);
        QEventLoop loop;
        // WA_DeleteOnClose turns a close into a destruction, and that signal ends the loop.
        QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
        w->show();
        loop.exec();
    }
    if (guard && !modalRunner_) {
        // exec() leaves the dialog object alive, so it is deleted here; the guard then turns null
        // and the caller gets nullptr.
        if (qobject_cast<QDialog*>(guard.data())) delete guard.data();
    }
    return guard.data();
}

}  // namespace platform
