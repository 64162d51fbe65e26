#include "platform/DateBox.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

namespace platform {

namespace {

const QString kShown = QStringLiteral("dd-MM-yyyy");

int fullYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() == 4) return y;
    return y < 50 ? 2000 + y : 1900 + y;
}

bool plausibleWhileTyping(const QString& text) {
    static const QRegularExpression partial(QStringLiteral("^\\s*[0-9]{0,2}([-/.][0-9]{0,2}([-/.][0-9]{0,4})?)?\\s*$"));
    static const QRegularExpression packed(QStringLiteral("^\\s*[0-9]{0,8}\\s*$"));
    return partial.match(text).hasMatch() || packed.match(text).hasMatch();
}

const char* const kReadsNoDates = "readsNoDates";

// Every date box there is, for the guard to find those of a window without walking its children.
QSet<DateBox*>& liveBoxes() {
    static QSet<DateBox*> boxes;
    return boxes;
}

// The widget a shortcut or an action acts within: its own, or the widget it was made for.
QWidget* actingWidget(QObject* control) {
    if (auto* w = qobject_cast<QWidget*>(control)) return w;
    return qobject_cast<QWidget*>(control->parent());
}

// A button that is part of a composite control (a grid's corner, a tab bar's scroll arrows, a
// calendar's steps) rather than an action of the window.
bool partOfControl(const QWidget* button) {
    for (const QWidget* p = button->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTabBar*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return true;
    return false;
}

// Whether a control starts an action that reads its window's dates: not one marked to read none,
// nor a button that is only ticked, cannot be pressed or is a part of a control.
bool readsDates(QObject* control) {
    if (marksReadsNoDates(control)) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(control);
        b && (b->isCheckable() || !b->isEnabled() || partOfControl(b)))
        return false;
    return true;
}

// Whether the box is read by the actions of its window: shown there and enabled.
bool read(const DateBox* box, const QWidget* window) { return box->isVisibleTo(window) && box->isEnabled(); }

// While a refusal is being made (its message open, the focus going to its box), a check asked
// meanwhile refuses without a second word.
int refusing = 0;

class DateGuard : public QObject {
public:
    using QObject::QObject;

    // Puts the guard in front of the application's other filters (those that press a button on a
    // key among them), however many are installed after it.
    static void install() {
        static QPointer<DateGuard> guard;
        if (!qApp) return;
        if (!guard) guard = new DateGuard(qApp);
        qApp->installEventFilter(guard);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // The release that would click a button held down.
            auto* b = qobject_cast<QAbstractButton*>(watched);
            const auto* m = static_cast<QMouseEvent*>(event);
            if (!b || m->button() != Qt::LeftButton || !b->isDown() || !b->rect().contains(m->position().toPoint()))
                return false;
            return refusedLeavingUp(b);
        }
        case QEvent::KeyRelease: {
            // Space (and Select) click a button as they are let go.
            auto* b = qobject_cast<QAbstractButton*>(watched);
            const auto* k = static_cast<QKeyEvent*>(event);
            if (!b || (k->key() != Qt::Key_Space && k->key() != Qt::Key_Select) || k->isAutoRepeat() || !b->isDown())
                return false;
            return refusedLeavingUp(b);
        }
        case QEvent::KeyPress: {
            // Enter and Return press a focused button as they go down.
            auto* b = qobject_cast<QAbstractButton*>(watched);
            const auto* k = static_cast<QKeyEvent*>(event);
            if (!b || (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)) return false;
            if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
            return refused(b);
        }
        case QEvent::FocusOut: {
            // A button held down that loses the focus comes up without a click: no press ends there.
            auto* b = qobject_cast<QAbstractButton*>(watched);
            if (!b || !b->isDown()) return false;
            losingFocus() = b;
            QMetaObject::invokeMethod(this, [] { losingFocus() = nullptr; }, Qt::QueuedConnection);
            return false;
        }
        case QEvent::Shortcut:
            // A button's mnemonic, a shortcut, an action's key.
            if (qobject_cast<QAbstractButton*>(watched) || qobject_cast<QShortcut*>(watched) ||
                qobject_cast<QAction*>(watched))
                return refused(watched);
            return false;
        default:
            return false;
        }
    }

private:
    // Whether the control's window refuses it; the refusal said. A control gone meanwhile (its window
    // closed under the message) counts as refused, so nothing more of its event is delivered.
    static bool refused(QObject* control) {
        if (!readsDates(control)) return false;
        QWidget* acting = actingWidget(control);
        QWidget* window = acting ? actionWindowOf(acting) : nullptr;
        if (!window || !holdsNoDate(window)) return false;
        const QPointer<QObject> alive(control);
        return !typedDatesReadable(window) || !alive;
    }

    // A refused button held down comes up without clicking: its own release handling then finds it
    // up and does nothing more.
    static bool refusedLeavingUp(QAbstractButton* b) {
        const QPointer<QAbstractButton> alive(b);
        if (!refused(b)) return false;
        if (!alive) return true;
        b->setDown(false);
        return false;
    }

    static QPointer<QAbstractButton>& losingFocus() {
        static QPointer<QAbstractButton> button;
        return button;
    }

    static bool holdsNoDate(QWidget* window) {
        for (DateBox* box : std::as_const(liveBoxes()))
            if (actionWindowOf(box) == window && read(box, window) && box->refusal()) return true;
        return false;
    }

public:
    // A button's press ends here, whatever made it: its click follows at once (a click(), the end of
    // an animated click, a mouse button or Space let go, an automatic repeat). Refused, the click
    // goes unheard; the button hears its signals again once the press has run its course.
    static void pressEnding(QAbstractButton* button) {
        if (losingFocus() == button) return;
        const QPointer<QAbstractButton> alive(button);
        if (!refused(button) || !alive) return;
        if (button->blockSignals(true)) return;  // held quiet by someone else already
        QMetaObject::invokeMethod(button, [button] { button->blockSignals(false); }, Qt::QueuedConnection);
    }
};

}  // namespace

void readsNoDates(QObject* control) {
    if (control) control->setProperty(kReadsNoDates, true);
}

bool marksReadsNoDates(const QObject* control) { return control && control->property(kReadsNoDates).toBool(); }

void holdPressForDates(QAbstractButton* button) {
    static const char* const kHeld = "pressHeldForDates";
    if (!button || button->property(kHeld).toBool()) return;
    button->setProperty(kHeld, true);
    QObject::connect(button, &QAbstractButton::released, button, [button] { DateGuard::pressEnding(button); });
}

std::optional<QDate> parseTypedDate(const QString& text) {
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{1,2})([-/.])([0-9]{1,2})\\2([0-9]{2}|[0-9]{4})$"));
    static const QRegularExpression packed(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{2}|[0-9]{4})$"));
    const QString t = text.trimmed();
    int day = 0, month = 0, year = 0;
    if (const auto m = separated.match(t); m.hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(3).toInt();
        year = fullYear(m.captured(4));
    } else if (const auto p = packed.match(t); p.hasMatch()) {
        day = p.captured(1).toInt();
        month = p.captured(2).toInt();
        year = fullYear(p.captured(3));
    } else {
        return std::nullopt;
    }
    const QDate d(year, month, day);
    if (!d.isValid()) return std::nullopt;
    return d;
}

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    liveBoxes().insert(this);
    DateGuard::install();
    setCalendarPopup(true);
    setDisplayFormat(kShown);
    // The section walker would re-read a half-typed text against the old date on
    // every cursor move; the box reads the whole text when the typing ends instead.
    QObject::disconnect(lineEdit(), &QLineEdit::cursorPositionChanged, nullptr, nullptr);
}

DateBox::DateBox(const QString& objectName, QWidget* parent) : DateBox(parent) {
    setObjectName(objectName);
}

DateBox::~DateBox() { liveBoxes().remove(this); }

QValidator::State DateBox::validate(QString& input, int&) const {
    // Only a complete four-digit-year date is taken as it is typed; anything shorter
    // waits for Enter or the focus leaving, so no half-typed day is ever reported.
    static const QRegularExpression complete(QStringLiteral("^\\s*([0-9]{1,2}[-/.][0-9]{1,2}[-/.][0-9]{4}|[0-9]{8})\\s*$"));
    if (complete.match(input).hasMatch()) {
        const auto d = parseTypedDate(input);
        if (d && *d >= minimumDate() && *d <= maximumDate()) return QValidator::Acceptable;
        return QValidator::Intermediate;
    }
    return plausibleWhileTyping(input) ? QValidator::Intermediate : QValidator::Invalid;
}

QDateTime DateBox::dateTimeFromText(const QString& text) const {
    const auto d = parseTypedDate(text);
    if (!d) return dateTime();
    return QDateTime(*d, time());
}

std::optional<QString> DateBox::refusal() const {
    const QString typed = lineEdit()->text();
    if (typed == textFromDateTime(dateTime())) return std::nullopt;
    const auto d = parseTypedDate(typed);
    if (d && *d >= minimumDate() && *d <= maximumDate()) return std::nullopt;
    return d ? QStringLiteral("The date %1 is outside the dates this box takes (%2 to %3).")
                   .arg(typed.trimmed(), minimumDate().toString(kShown), maximumDate().toString(kShown))
             : QStringLiteral("\"%1\" is not a date. Please type the date as dd-mm-yyyy.").arg(typed.trimmed());
}

std::optional<QString> DateBox::takeTyped() {
    if (std::optional<QString> why = refusal()) return why;
    const QString typed = lineEdit()->text();
    if (typed == textFromDateTime(dateTime())) return std::nullopt;
    setDate(*parseTypedDate(typed));
    lineEdit()->setText(textFromDateTime(dateTime()));
    return std::nullopt;
}

void DateBox::refuse(const QString& text) { said_.say(text, QStringLiteral("Invalid Date")); }

bool DateBox::commitTyped() {
    const std::optional<QString> why = takeTyped();
    if (!why) return true;
    refuse(*why);
    return false;
}

template <class Step>
void DateBox::keepingTypedText(Step step) {
    QLineEdit* e = lineEdit();
    const QString typed = e->text();
    if (!refusal()) return step();
    const int cursor = e->cursorPosition();
    const int from = e->selectionStart();
    const int length = e->selectedText().size();
    step();
    if (e->text() == typed) return;
    const bool wholeSelected = e->hasSelectedText() && e->selectedText() == e->text();  // tabbed into
    // Put back unseen by the spin box, which would read it again and put the date back once more.
    const QSignalBlocker quiet(e);
    e->setText(typed);
    if (wholeSelected) e->selectAll();
    else if (from >= 0 && length > 0) e->setSelection(from, length);
    else e->setCursorPosition(cursor);
}

bool DateBox::event(QEvent* event) {
    switch (event->type()) {
    // Where the spin box writes its date over the text (or reads the text and, finding no date,
    // does the same).
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
    case QEvent::LocaleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationLayoutDirectionChange: {
        bool handled = false;
        keepingTypedText([&] { handled = QDateEdit::event(event); });
        return handled;
    }
    default:
        return QDateEdit::event(event);
    }
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A text the box refuses answers the key: nothing beyond the box (a dialog's default
        // button) hears it.
        if (!commitTyped()) {
            event->accept();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The part under the cursor steps (the start of a selection counts), as the whole text
        // is read only when the typing ends.
        if (!commitTyped()) return;
        stepPart(event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp ? 1 : -1,
                 event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
        event->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Plain text editing, past the section handling.
        QAbstractSpinBox::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString t = event->text();
    if (!t.isEmpty() && t.at(0).isPrint() && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::stepPart(int direction, bool page) {
    const QLineEdit* e = lineEdit();
    const int at = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    // dd-MM-yyyy: the day up to its dash, the month up to the next, then the year.
    const int part = at <= 2 ? 0 : at <= 5 ? 1 : 2;
    const int steps = direction * (page ? 10 : 1);
    const QDate d = date();
    QDate stepped = part == 0 ? d.addDays(steps) : part == 1 ? d.addMonths(steps) : d.addYears(steps);
    stepped = std::clamp(stepped, minimumDate(), maximumDate());
    if (stepped != d) setDate(stepped);
    lineEdit()->setText(textFromDateTime(dateTime()));
    static const int starts[] = {0, 3, 6}, lengths[] = {2, 2, 4};
    lineEdit()->setSelection(starts[part], lengths[part]);
}

void DateBox::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    // Typing replaces the whole date, not the day alone.
    if (event->reason() != Qt::MouseFocusReason) lineEdit()->selectAll();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // The focus is on its way to another control: the refusal waits until it has arrived, so that
    // its message runs no event loop in the middle of the change, where a window closed under the
    // message would leave the change with controls that are gone. Whatever runs meanwhile (the
    // click that took the focus) finds the text still in the box, and a save refuses it there and
    // then; the waiting message then goes, as does one whose window has closed or whose text was
    // mended meanwhile (LeavingRefusal tells the rest: a press let finish first, a button that lets
    // the text go, the focus gone to another window). A window that merely loses the activation, or
    // a popup of the box's own, says nothing: the text stays for the save to refuse.
    const std::optional<QString> why = takeTyped();
    const bool away = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (why && !away) said_.sayWhenArrived(QStringLiteral("Invalid Date"), [this] { return refusal(); });
    QDateEdit::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

bool typedDatesReadable(QWidget* window) {
    if (!window) return true;
    for (DateBox* box : window->findChildren<DateBox*>()) {
        // A dialog's own, or one not read (unseen or disabled).
        if (box->window() != window->window() || !read(box, window)) continue;
        // A date typed in a form the box reads only once the typing ends ("15-08-26") is taken now.
        const std::optional<QString> why = box->takeTyped();
        if (!why) continue;
        if (refusing) return false;
        ++refusing;
        const QPointer<DateBox> alive(box);
        box->refuse(*why);
        if (alive) box->setFocus(Qt::OtherFocusReason);
        --refusing;
        return false;
    }
    return true;
}

}  // namespace platform
