#pragma once
#include "db/Decimal.h"

#include <QValidator>
#include <QVector>
#include <optional>

class QLineEdit;

namespace platform {

// Whether an amount box takes a leading minus sign.
enum class AmountSign { Unsigned, Signed };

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

// The keys an amount box takes: a text that can still become such an amount.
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

// A box of a document that holds an amount of money, as a save reads it: its
// text however it came in (keys, paste, drop, or set by the program), how a
// message names it, and whether it takes an amount below zero.
struct MoneyBox {
    QString name;  // the box's objectName: a refused box takes the focus
    QString text;
    QString what;  // "additional discount"
    AmountSign sign = AmountSign::Unsigned;
};

// Whether a save takes the amount a money box's text holds: nothing below zero
// where the box takes no minus, and no more than two decimals ("10.50" and
// "10.500" hold two, "10.505" three). The text is read as the boxes show
// amounts: grouped, and negative with a minus or in brackets. A text that is
// no number is the box's own matter and is taken here.
bool moneyTaken(const QString& text, AmountSign sign);

// Why a save refuses the amount a money box holds: "The advance cannot be less
// than 0.00." or "The advance cannot have more than two decimals."; nothing
// when it is taken.
std::optional<QString> moneyRefusal(const MoneyBox& box);

// The first of the boxes, in their order, whose amount a save refuses: its
// name and the refusal.
struct RefusedMoneyBox {
    QString name;
    QString text;
};
std::optional<RefusedMoneyBox> firstRefusedMoneyBox(const QVector<MoneyBox>& boxes);

}  // namespace platform
