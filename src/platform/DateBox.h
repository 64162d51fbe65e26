#pragma once
#include "platform/LeavingRefusal.h"

#include <QDate>
#include <QDateEdit>
#include <optional>

class QAbstractButton;

namespace platform {

// A date typed by hand: dd-mm-yyyy, dd/mm/yyyy, dd.mm.yyyy, ddmmyyyy, or any of
// them with a two-digit year (00-49 read as 20yy, 50-99 as 19yy). Nothing else.
std::optional<QDate> parseTypedDate(const QString& text);

// The date box of every window. It shows dd-mm-yyyy and takes the date typed as a
// whole rather than section by section, so "15-08-2026" becomes exactly that day
// whatever the box showed before. A text it cannot read (no date, or a date outside
// what the box takes) is refused with an "Invalid Date" message and stays in the box
// as typed until the user mends it or the program sets a date: the box never puts
// the earlier date back by itself, so what it shows is what every action reads, and no
// action of its window runs while it holds such a text (see the guard below). Leaving
// the box, the message comes once the focus has arrived where it was going. Tab
// leaves the box instead of walking its sections; Up and Down step the day, month
// or year under the cursor.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    explicit DateBox(const QString& objectName, QWidget* parent);
    ~DateBox() override;

    // Takes what is typed into the box; false (after the message, the text kept) when it is refused.
    bool commitTyped();
    // Why the text in the box is no date it takes; nothing when it shows a date it takes.
    std::optional<QString> refusal() const;

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

protected:
    bool event(QEvent* event) override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend bool typedDatesReadable(QWidget* window);

    // Takes what is typed into the box: the text of its refusal when it cannot (the text stays).
    std::optional<QString> takeTyped();
    // Says why a typed date was refused, once at a time; a refusal still waiting to be said goes.
    void refuse(const QString& text);
    // Runs a step of the spin box's own that puts the shown date over the text: a text that is no
    // date stays as it was typed.
    template <class Step>
    void keepingTypedText(Step step);
    // Steps the day, month or year under the cursor (or at the start of the selection) and
    // selects it; a page step is ten.
    void stepPart(int direction, bool page);
    LeavingRefusal said_{this};
};

// Whether every date box of the window (the widget and its own controls, not other windows
// within it) that is shown and enabled shows a date it takes. The first that does not says why
// ("Invalid Date"), keeps its text and takes the focus: nothing that writes runs while a date box
// holds a text that is no date, whatever asked for it. Asked again while that refusal is being
// made (a button let go as the focus goes to the box), it refuses without a second word.
bool typedDatesReadable(QWidget* window);

// No action of a window runs while one of its date boxes holds a text that is no date, whatever
// starts it: a click, a key, a shortcut, a dialog's default button, the program's own press
// (click(), animateClick()), the accessibility bridge's press. The rule is held where a button's
// press becomes its action: every window's buttons are wired to holdPressForDates when the
// window is shown (pressButtonsOnEnter), and a button so wired asks typedDatesReadable of its
// window as its press ends, before anything hears its click; refused, its click goes unheard. In
// front of it the box's guard on the application's events stops the presses a user's keys and
// pointer make (a click, Space, Enter or Return on a button, its mnemonic, a shortcut or an
// action's key) before they reach the button, so the button is not left down. A window here is a
// window of its own or a child window of the main window's area, so a date box holds up only the
// actions beside it. A button that cannot be pressed but only ticked (a check box, an option) is
// no action, nor is one that is a part of a control (a grid's corner, a calendar's arrows). A date
// box that is disabled or hidden is not read and holds up nothing.
//
// A button, shortcut or action that reads no date box of its window (one that closes the window,
// drops what was typed, opens another window or moves to another record) is marked so, and runs
// whatever the boxes hold.
void readsNoDates(QObject* control);
bool marksReadsNoDates(const QObject* control);
// Wires the button's press to the one check above (once, however often it is called).
void holdPressForDates(QAbstractButton* button);

}  // namespace platform
