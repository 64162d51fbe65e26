#pragma once
#include <QHash>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QMdiArea;

namespace platform {

// How a window opens: inside the main window's MDI area, or as a modal dialog.
enum class WindowMode { Child, Modal };

// The one place that creates windows by name. Menus, dashboard links,
// drill-downs, find lists and conversions all open windows through it, so a
// child window is never opened twice and a window not built yet is simply
// absent (open() returns nullptr).
class WindowRegistry {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    static WindowRegistry& instance();

    void registerWindow(const QString& name, Factory factory);
    bool has(const QString& name) const;
    // Every registered name, sorted.
    QStringList names() const;
    // The factory registered under a name (empty when none), and its removal:
    // lets a test stand a stub in for a window and put the real one back.
    Factory factory(const QString& name) const { return factories_.value(name); }
    void unregisterWindow(const QString& name) { factories_.remove(name); }

    // The MDI area child windows open in; without one, child windows open as
    // top-level windows (tests).
    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return mdi_; }

    // Creates the window or brings the open one to the front. A modal window
    // is run with exec()/a local event loop and the call returns after it
    // closed (then the result is nullptr unless it is still alive).
    QWidget* open(const QString& name, WindowMode mode, QWidget* parent = nullptr);

    // The open child window of that name, if any.
    QWidget* find(const QString& name) const;

    // Called by modal opens; tests replace it to inspect a modal window
    // without running an event loop. The default runs it modally.
    using ModalRunner = std::function<void(QWidget*)>;
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    void resetModalRunner() { modalRunner_ = nullptr; }

    void clearOpenWindows();

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> open_;
    QPointer<QMdiArea> mdi_;
    ModalRunner modalRunner_;
};

}  // namespace platform
