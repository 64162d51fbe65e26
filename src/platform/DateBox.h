#pragma once
#include <QDate>
#include <QDateEdit>
#include <optional>

namespace platform {

// A date typed by hand: dd-mm-yyyy, dd/mm/yyyy, dd.mm.yyyy, ddmmyyyy, or any of
// them with a two-digit year (00-49 read as 20yy, 50-99 as 19yy). Nothing else.
std::optional<QDate> parseTypedDate(const QString& text);

// The date box of every window. It shows dd-mm-yyyy and takes the date typed as a
// whole rather than section by section, so "15-08-2026" becomes exactly that day
// whatever the box showed before; a date it cannot read is refused with a message
// and the previous date comes back (as the focus leaves the box, the message comes
// once the focus has arrived where it was going). Tab leaves the box instead of walking its sections; Up and
// Down step the day, month or year under the cursor.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    explicit DateBox(const QString& objectName, QWidget* parent);

    // Takes what is typed into the box; false (after the message) when it is refused.
    bool commitTyped();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

protected:
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Takes what is typed into the box: the text of its refusal when it cannot (the shown date
    // back in the box).
    std::optional<QString> takeTyped();
    // Says why a typed date was refused, once at a time.
    void refuse(const QString& text);
    // Steps the day, month or year under the cursor (or at the start of the selection) and
    // selects it; a page step is ten.
    void stepPart(int direction, bool page);
    bool refusing_ = false;
};

}  // namespace platform
