#pragma once
// A window closed by code while a modal dialog of it is open: the main window closing its
// children, a timer, another window.
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace modalchecks {

// What came up modally while the action ran.
struct Seen {
    QString className;  // empty: nothing came up
    QString title;
    QString text;           // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;  // a message box's icon
    bool leftOpen = false;  // still up long after its window was closed, and shut by the check
};

// Runs the action; the moment a modal dialog comes up the window is closed by code, as a
// window's close button (or the main window closing it) does: its sub-window in the main
// window's area when it has one, else the window itself; or by `close`, when given. A dialog
// still up ten seconds later is rejected so the test ends, and counted as left open.
Seen closeUnderModal(QWidget* window, const std::function<void()>& action, const std::function<void()>& close = {});

}  // namespace modalchecks
