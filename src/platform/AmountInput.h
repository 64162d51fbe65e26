#pragma once
#include "db/Decimal.h"

#include <QPointer>
#include <QValidator>
#include <QVector>
#include <optional>

class QLineEdit;
class QWidget;

namespace platform {

// Whether an amount box takes a leading minus sign.
enum class AmountSign { Unsigned, Signed };

// The decimals a number's text carries up to its last digit other than 0
// ("0.0120" carries three).
int decimalsCarried(const QString& text);

// An amount as a user types it: digits with at most one decimal point, and a
// leading minus sign where the box allows one. No exponents, letters, blanks or
// grouping; an empty text is no amount.
std::optional<db::Decimal> parseTypedAmount(const QString& text, AmountSign sign = AmountSign::Unsigned);

// Where a box also takes the user's number format: thousands separators
// between groups of three digits, and an amount in brackets as a negative one.
struct AmountRules {
    AmountSign sign = AmountSign::Unsigned;
    bool grouping = false;
    bool brackets = false;
};
std::optional<db::Decimal> parseTypedAmount(const QString& text, const AmountRules& rules);

// The keys an amount box takes: a text that can still become such an amount,
// with any number of decimals (a box that bounds them refuses a further one
// with a message, see makeBoundedNumberBox; it never drops the key).
class AmountValidator : public QValidator {
    Q_OBJECT
public:
    explicit AmountValidator(AmountSign sign, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    AmountSign sign_;
};

// Makes a line edit an amount box of at most maxLength characters.
void makeAmountBox(QLineEdit* box, AmountSign sign = AmountSign::Unsigned, int maxLength = 14);

// Makes a line edit a number box that holds at most `places` decimals (an
// item's prices, costs, re-order level and tax rates hold four). It takes the
// keys an amount box takes, a decimal beyond the bound too: no key typed is
// dropped without a word. A text carrying more decimals than the bound stays in
// the box as typed and is refused with a message naming the box and the text:
// as the box is left, once the focus has arrived where it went ("Invalid Entry",
// said as a date box says its own: LeavingRefusal), and by every save that reads
// the box (numberBoxTaken), until it is mended. what: how the message names the
// box ("purchase price").
void makeBoundedNumberBox(QLineEdit* box, AmountSign sign, int places, const QString& what);

// Whether a save takes a bounded number box's text for its decimals. When it
// does not, the refusal is said (titled as given), the box keeps its text and
// takes the focus, and the refusal waiting since the box was left goes unsaid:
// one message.
bool numberBoxTaken(QLineEdit* box, const QString& title = QStringLiteral("Cannot Save"));

// A box of a document that holds an amount of money, as a save reads it: its
// text however it came in (keys, paste, drop, or set by the program), how a
// message names it, and whether it takes an amount below zero.
struct MoneyBox {
    QString name;  // the box's objectName: a refused box takes the focus
    QString text;
    QString what;  // "additional discount"
    AmountSign sign = AmountSign::Unsigned;
};

// The amount a money box's text holds, read as the boxes show amounts: digits
// with at most one decimal point, commas only between groups of three digits
// ("1,000.00", "12,345,678.50"), negative with a leading minus or in brackets
// ("(500)"). An empty text, a lone point or a lone minus, as an amount is begun,
// holds 0. Nothing when the text is no amount ("1,5", "100,5", "78-5", "abc").
std::optional<db::Decimal> moneyValue(const QString& text);

// Whether a save takes the amount a money box's text holds: an amount (see
// moneyValue), nothing below zero where the box takes no minus, and no more
// than two decimals ("10.50" and "10.500" hold two, "10.505" three).
bool moneyTaken(const QString& text, AmountSign sign);

// Whether the save refuses a money box's text as an amount given wrongly (below
// zero, a third decimal, a comma out of its place), so that the box keeps it as
// it was given for the save to name. A text that is no number at all is left to
// the box's own rule on leaving.
bool moneyRefusedAsGiven(const QString& text, AmountSign sign);

// How a money box's text reads, as a save reads it (see moneyValue and
// moneyTaken): what the totals count it for and what the box shows once left.
enum class MoneyReading {
    Amount,          // an amount the save takes: counted, and shown in the box's format once left
    Begun,           // an empty text, a lone point or minus: counted as 0, shown as 0.00 once left
    RefusedAsGiven,  // an amount the save refuses (see moneyRefusedAsGiven): counted as 0, it stays as given
    NoAmount,        // no number at all ("abc", "78-5"): counted as 0, shown as 0.00 once left
};
MoneyReading moneyReading(const QString& text, AmountSign sign);

// What a money box's text counts for in the totals built from it: the amount
// a save takes from it, and 0 for a text the save refuses, until it is mended.
db::Decimal moneyCounted(const QString& text, AmountSign sign);

// Why a save refuses the amount a money box holds: "The advance cannot be less
// than 0.00.", "The advance cannot have more than two decimals.", "The advance
// cannot hold a comma other than between groups of three digits." or "The
// advance must be a numeric figure."; nothing when it is taken.
std::optional<QString> moneyRefusal(const MoneyBox& box);

// The first of the boxes, in their order, whose amount a save refuses: its
// name and the refusal.
struct RefusedMoneyBox {
    QString name;
    QString text;
};
std::optional<RefusedMoneyBox> firstRefusedMoneyBox(const QVector<MoneyBox>& boxes);

// Whether the program may write a money box's text anew (a refill of 0.00, a
// reformat, an amount worked out): never while the box is being typed in (it
// is its window's focus, even while another window such as a message is up)
// nor while a refusal of it is shown. What is typed is what is held.
bool moneyBoxRewritable(const QWidget* box);

// Holds a box as it is while a refusal that names it is shown: it keeps the
// text it was refused for, whatever takes the focus meanwhile.
class RefusedBoxHold {
public:
    explicit RefusedBoxHold(QWidget* box);
    ~RefusedBoxHold();
    RefusedBoxHold(const RefusedBoxHold&) = delete;
    RefusedBoxHold& operator=(const RefusedBoxHold&) = delete;

private:
    QPointer<QWidget> box_;
    bool held_ = false;  // whether an outer hold held it already
};

}  // namespace platform
