#include "platform/AmountInput.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace platform {

namespace {

const QRegularExpression& pattern(AmountSign sign, bool complete) {
    static const QRegularExpression unsignedDone(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression signedDone(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression unsignedTyping(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    static const QRegularExpression signedTyping(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    if (sign == AmountSign::Signed) return complete ? signedDone : signedTyping;
    return complete ? unsignedDone : unsignedTyping;
}

}  // namespace

std::optional<db::Decimal> parseTypedAmount(const QString& text, AmountSign sign) {
    const QString t = text.trimmed();
    if (!pattern(sign, true).match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const db::Decimal d = db::Decimal::fromString(t, &ok);
    if (!ok) return std::nullopt;
    return d;
}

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
    if (input.isEmpty()) return Acceptable;
    if (pattern(sign_, true).match(input).hasMatch()) return Acceptable;
    return pattern(sign_, false).match(input).hasMatch() ? Intermediate : Invalid;
}

void makeAmountBox(QLineEdit* box, AmountSign sign, int maxLength) {
    box->setValidator(new AmountValidator(sign, box));
    box->setMaxLength(maxLength);
}

}  // namespace platform
