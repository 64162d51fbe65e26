#pragma once
#include "db/Decimal.h"

#include <QValidator>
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

}  // namespace platform
