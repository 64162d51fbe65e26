#pragma once
#include "documents/DocumentFixture.h"

#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QPointer>
#include <QString>
#include <QVector>

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace windowtest {

// Shows a window and waits until it is the active one, as a user's click makes it.
void showActive(QWidget* window);

// How a cell's old text goes when a user types a new one.
enum class Clearing {
    TypeOver,     // typed over the selected text (Backspace when the new text is empty)
    DeleteFirst,  // the selection deleted, then the text typed
};
// Types into a grid cell as a user does: the cell is made current, F2 opens
// it, the old text goes, the new text is typed and Enter commits it. False
// when the cell refused to open.
bool typeGridCell(QAbstractItemView* grid, int row, int column, const QString& text, Clearing clearing);

// Types into a box as a user does (the text typed over a selection) and presses Enter.
void typeAndEnter(QLineEdit* box, const QString& text);

void press(QAbstractButton* button);

// Pastes a text over a box's text as a user does: the text on the clipboard,
// the box focused and its text selected, then Ctrl+V.
void pasteOver(QWidget* box, const QString& text);

// Types into a box as a user does: the box takes the focus, the text goes over
// its selected text (Backspace when the new text is empty).
void typeOver(QWidget* box, const QString& text);

// Types a text onto a grid's selected cell key by key, as a user does, the event loop turning
// between the keys; then the key that ends the edit, when given.
void typeOntoCell(QAbstractItemView* grid, int row, int column, const QString& text, Qt::Key end = Qt::Key_unknown);

// Answers every message box as a user does: a real modal box comes up, takes the focus and runs
// its own event loop until it is answered (OK, or Yes), and the window is active again after.
// Each box is kept with whether a grid cell's editor held the focus when it came.
class ModalMessages {
public:
    struct Shown {
        platform::MessageRequest request;
        bool overCellEditor = false;
    };
    ModalMessages();
    ~ModalMessages();
    int count() const { return int(shown_.size()); }
    const Shown& last() const { return shown_.back(); }
    const QVector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    QVector<Shown> shown_;
};

}  // namespace windowtest

// A document fixture over one window of class W, opened through the window
// registry as the menu opens it and closed after each test.
template <class W>
class WindowFixture : public DocumentFixture {
public:
    void TearDown() override {
        delete win.data();
        DocumentFixture::TearDown();
    }

    // Opens (or brings up) the registered window, shown and active.
    W* openWindow(const QString& name) {
        win = qobject_cast<W*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return win;
    }
    void press(QAbstractButton* button) { windowtest::press(button); }
    void typeInto(QWidget* box, const QString& text) { windowtest::typeOver(box, text); }

    QPointer<W> win;
};
