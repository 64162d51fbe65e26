/*
 * Reads typed amounts, decides which ones a save takes and words the refusals. Validators admit
 * text that is still unfinished or has too many decimals, so the final judgement falls to the
 * functions that read the whole text. For money boxes moneyValue() does the reading and
 * moneyRefusal() the judging, and the taken, counted and reading functions build on these two, so
 * totals and saves agree. Bounded number boxes carry a child object that watches the focus and is
 * asked again by numberBoxTaken().
 */
#include "platform/AmountInput.h"

#include "platform/LeavingRefusal.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <utility>

namespace platform {

namespace {

// The complete patterns need at least one digit, so "12." and ".5" pass but "." does not. The
// typing patterns also match what can still grow into an amount, such as "." or, where signed,
// "-".
const QRegularExpression& pattern(AmountSign sign, bool complete) {
    static const QRegularExpression unsignedDone(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression signedDone(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression unsignedTyping(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    static const QRegularExpression signedTyping(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    if (sign == AmountSign::Signed) return complete ? signedDone : signedTyping;
    return complete ? unsignedDone : unsignedTyping;
}

const char* const kHeldProperty = "refusedBoxHeld";

// An empty text, a lone point or a lone minus: an amount being begun.
bool amountBegun(const QString& t) {
    return t.isEmpty() || t == u'.' || t == u'-' || t == QLatin1String("-.");
}

}  // namespace

// Counting stops at the first character that is no digit, so "(1.250)" works too: 2 and 5 raise
// the result to 2, the 0 leaves it there and the bracket ends the loop.
int decimalsCarried(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return 0;
    int count = 0, significant = 0;
    for (qsizetype i = point + 1; i < text.size() && text[i].isDigit(); ++i) {
        ++count;
        if (text[i] != u'0') significant = count;
    }
    return significant;
}

std::optional<db::Decimal> parseTypedAmount(const QString& text, AmountSign sign) {
    const QString t = text.trimmed();
    if (!pattern(sign, true).match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(t, &ok);
    if (!ok) return std::nullopt;
    return d;
}

// Brackets go before commas: "(1,234.50)" becomes "1,234.50", then "1234.50", and is returned as
// -1234.50. Inside brackets a minus is not taken, so "(-5)" is no amount. A comma out of place, as
// in "1,5", stays in the text and makes the final pattern fail.
std::optional<db::Decimal> parseTypedAmount(const QString& text, const AmountRules& rules) {
    QString t = text.trimmed();
    bool bracketed = false;
    if (rules.brackets && t.size() >= 2 && t.front() == u'(' && t.back() == u')') {
        bracketed = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (rules.grouping) {
        static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]*)?$"));
        if (grouped.match(t).hasMatch()) t.remove(u',');
    }
    const std::optional<db::Decimal> v = parseTypedAmount(t, bracketed ? AmountSign::Unsigned : rules.sign);
    if (!v) return std::nullopt;
    return bracketed ? -*v : *v;
}

AmountValidator::AmountValidator(AmountSign sign, QObject* parent) : QValidator(parent), sign_(sign) {}

QValidator::State AmountValidator::validate(QString& input, int&) const {
    // Empty has to be Acceptable: with Intermediate a QLineEdit would hold back its returnPressed
    // and editingFinished signals.
    if (input.isEmpty()) return Acceptable;
    if (pattern(sign_, true).match(input).hasMatch()) return Acceptable;
    return pattern(sign_, false).match(input).hasMatch() ? Intermediate : Invalid;
}

void makeAmountBox(QLineEdit* box, AmountSign sign, int maxLength) {
    box->setValidator(new AmountValidator(sign, box));
    box->setMaxLength(maxLength);
}

namespace {

const char* const kBoundName = "decimalsBound";

// The bound of a number box's decimals: says the box's refusal as it is left, and holds the one
// voice its refusals share, so that a save's refusal takes the place of the leaving one.
class DecimalsBound : public QObject {
public:
    DecimalsBound(QLineEdit* box, int places, QString what)
        : QObject(box), box_(box), places_(places), what_(std::move(what)), said_(box) {
        setObjectName(QString::fromLatin1(kBoundName));
        box->installEventFilter(this);
    }

    // Reads the box anew on each call, so a mended text is no longer refused. With four places
    // "1.23450" is taken, as its last 0 does not count, and "1.23456" is refused.
    std::optional<QString> refusal() const {
        const QString typed = box_->text().trimmed();
        if (decimalsCarried(typed) <= places_) return std::nullopt;
        // Worded as a table's cell words its own refusal, the box standing for the line.
        return QStringLiteral("The %1 typed, \"%2\", is not one the box takes.").arg(what_, typed);
    }
    LeavingRefusal& said() { return said_; }

protected:
    // Returns false on every path, so the box still handles its own focus change.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::FocusOut) return false;
        // A window that merely loses the activation, or a popup of the box's own, says nothing:
        // the text stays for the save to refuse.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (refusal()) said_.sayWhenArrived(QStringLiteral("Invalid Entry"), [this] { return refusal(); });
        return false;
    }

private:
    QLineEdit* box_;
    int places_;
    QString what_;
    LeavingRefusal said_;
};

// The class has no Q_OBJECT, so it is found by name and cast unchecked; no other direct child of a
// box may bear that name.
DecimalsBound* boundOf(const QLineEdit* box) {
    if (!box) return nullptr;
    return static_cast<DecimalsBound*>(
        box->findChild<QObject*>(QString::fromLatin1(kBoundName), Qt::FindDirectChildrenOnly));
}

}  // namespace

void makeBoundedNumberBox(QLineEdit* box, AmountSign sign, int places, const QString& what) {
    box->setValidator(new AmountValidator(sign, box));
    // A box that already has a bound keeps it, with its first places and wording; a second one
    // would refuse the same text twice.
    if (!boundOf(box)) new DecimalsBound(box, places, what);
}

bool numberBoxTaken(QLineEdit* box, const QString& title) {
    DecimalsBound* bound = boundOf(box);
    const std::optional<QString> why = bound ? bound->refusal() : std::nullopt;
    if (!why) return true;
    // The box may be destroyed while the message is up, so it is checked before it gets the focus.
    const QPointer<QLineEdit> alive(box);
    // Said here, a refusal waiting since the box was left goes unsaid.
    if (!bound->said().say(*why, title) || !alive) return false;
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

std::optional<db::Decimal> moneyValue(const QString& text) {
    const QString t = text.trimmed();
    if (amountBegun(t)) return db::Decimal();
    // Read as signed whatever the box allows, so that moneyRefusal() can tell an amount below zero
    // from a text that is no number.
    return parseTypedAmount(t, AmountRules{AmountSign::Signed, true, true});
}

bool moneyTaken(const QString& text, AmountSign sign) { return !moneyRefusal(MoneyBox{{}, text, {}, sign}); }

bool moneyRefusedAsGiven(const QString& text, AmountSign sign) {
    // Without its commas "1,5" reads as 15, so it counts as an amount given wrongly; "abc" still
    // reads as nothing.
    return !moneyTaken(text, sign) && moneyValue(QString(text).remove(u',')).has_value();
}

MoneyReading moneyReading(const QString& text, AmountSign sign) {
    // Tested first, because moneyTaken() also accepts these texts, as 0, and would report them as
    // Amount.
    if (amountBegun(text.trimmed())) return MoneyReading::Begun;
    if (moneyTaken(text, sign)) return MoneyReading::Amount;
    return moneyRefusedAsGiven(text, sign) ? MoneyReading::RefusedAsGiven : MoneyReading::NoAmount;
}

db::Decimal moneyCounted(const QString& text, AmountSign sign) {
    if (!moneyTaken(text, sign)) return db::Decimal();
    return moneyValue(text).value_or(db::Decimal());
}

// The number is settled before sign and decimals, so one text gets one reason: "-1.005" in an
// unsigned box is refused for being below zero, not for its third decimal.
std::optional<QString> moneyRefusal(const MoneyBox& box) {
    const std::optional<db::Decimal> v = moneyValue(box.text);
    if (!v) {
        // Read without its commas it is a number: they stand out of their place.
        if (box.text.contains(u',') && moneyValue(QString(box.text).remove(u',')))
            return QStringLiteral("The %1 cannot hold a comma other than between groups of three digits.")
                .arg(box.what);
        return QStringLiteral("The %1 must be a numeric figure.").arg(box.what);
    }
    if (box.sign == AmountSign::Unsigned && v->sign() < 0)
        return QStringLiteral("The %1 cannot be less than 0.00.").arg(box.what);
    if (decimalsCarried(box.text) > 2) return QStringLiteral("The %1 cannot have more than two decimals.").arg(box.what);
    return std::nullopt;
}

std::optional<RefusedMoneyBox> firstRefusedMoneyBox(const QVector<MoneyBox>& boxes) {
    for (const MoneyBox& b : boxes)
        if (const std::optional<QString> why = moneyRefusal(b)) return RefusedMoneyBox{b.name, *why};
    return std::nullopt;
}

bool moneyBoxRewritable(const QWidget* box) {
    if (!box) return false;
    if (box->property(kHeldProperty).toBool()) return false;
    const QWidget* window = box->window();
    // A window remembers its focus widget while inactive, so a box being typed in stays protected
    // when another window comes up.
    return !window || window->focusWidget() != box;
}

RefusedBoxHold::RefusedBoxHold(QWidget* box) : box_(box) {
    if (!box_) return;
    // Remembers an earlier hold, so that with nested holds the inner one leaves the mark for the
    // outer one to clear.
    held_ = box_->property(kHeldProperty).toBool();
    box_->setProperty(kHeldProperty, true);
}

RefusedBoxHold::~RefusedBoxHold() {
    // The box may be gone by now, which the QPointer shows; setting an invalid QVariant removes
    // the dynamic property.
    if (box_ && !held_) box_->setProperty(kHeldProperty, QVariant());
}

}  // namespace platform
