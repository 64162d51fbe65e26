#pragma once
// A window closed by code while a modal dialog of it is open: the main window closing its
// children, a timer, another window.
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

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

// While it lives, the message boxes come up as they do for a user (no test handler), and each is
// answered as a user answers it, with Enter, once it has been seen up on a tick of its own (so a
// box that opens over it meanwhile is seen too). Keeps each box in the order it came up, and the
// most boxes up at once.
class BoxesAnswered {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    BoxesAnswered();
    BoxesAnswered(const BoxesAnswered&) = delete;
    BoxesAnswered& operator=(const BoxesAnswered&) = delete;

    const QVector<Box>& boxes() const { return boxes_; }
    QStringList titles() const;
    int mostUp() const { return mostUp_; }
    // Waits until `count` boxes have come up and been answered, then a little more, for any box
    // that would come after them. False when they did not come.
    bool waitFor(int count);

private:
    void look();

    QTimer timer_;
    QVector<Box> boxes_;
    QVector<QPointer<QMessageBox>> seen_;
    QPointer<QMessageBox> onTop_;
    int mostUp_ = 0;
};

}  // namespace modalchecks
