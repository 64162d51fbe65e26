#pragma once
#include "platform/LeavingRefusal.h"

#include <QDate>
#include <QDateEdit>
#include <optional>

namespace platform {

// A date typed by hand: dd-mm-yyyy, dd/mm/yyyy, dd.mm.yyyy, ddmmyyyy, or any of
// them with a two-digit year (00-49 read as 20yy, 50-99 as 19yy). Nothing else.
std::optional<QDate> parseTypedDate(const QString& text);

// The date box of every window. It shows dd-mm-yyyy and takes the date typed as a
// whole rather than section by section, so "15-08-2026" becomes exactly that day
// whatever the box showed before. A text it cannot read (no date, or a date outside
// what the box takes) is refused with an "Invalid Date" message and stays in the box
// as typed until the user mends it or the program sets a date: the box never puts
// the earlier date back by itself, so what it shows is what a save reads, and
// whatever writes refuses while it holds such a text (typedDatesReadable). Leaving
// the box, the message comes once the focus has arrived where it was going. Tab
// leaves the box instead of walking its sections; Up and Down step the day, month
// or year under the cursor.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    explicit DateBox(const QString& objectName, QWidget* parent);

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
// within it) shows a date it takes. The first that does not says why ("Invalid Date"), keeps
// its text and takes the focus: nothing that writes runs while a date box holds a text that is
// no date, whatever asked for it.
bool typedDatesReadable(QWidget* window);

}  // namespace platform
