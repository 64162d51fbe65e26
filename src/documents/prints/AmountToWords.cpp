/*
 * Spells a decimal amount in English for vouchers and documents. AmountToWords settles the sign
 * and rounds to cents, then wholeWords builds the whole part from right to left by prepending each
 * word. The other two functions only add the fixed ending and the currency name.
 */
#include "documents/prints/AmountToWords.h"

namespace documents {

namespace {

const char* const kUnits[] = {"zero", "one", "two",   "three", "four",
                              "five", "six", "seven", "eight", "nine"};
const char* const kTeens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit, so the first two entries hold places 0 and 1; a tens digit of 1 is
// spelled from kTeens instead.
const char* const kTens[] = {"",      "ten",   "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};
const char* const kGroups[] = {"", "thousand", "million", "billion", "trillion"};
constexpr int kGroupCount = 5;

// The whole part, walked from its units digit to its first digit: each digit's
// position from the right says whether it is a units, tens or hundreds digit.
bool wholeWords(const QString& digits, QString& out) {
    const int n = int(digits.size());
    // Positions count from 1 at the right: in "1234" position 1 is the 4.
    auto digitAt = [&](int position) { return digits[n - position].unicode() - u'0'; };
    QString result;
    bool firstGroup = true;
    for (int p = 1; p <= n; ++p) {
        const int d = digitAt(p);
        switch (p % 3) {
        case 1: {
            QString word;
            bool named = true;
            // Tested first so that the checks below never read past the leading digit. It also
            // makes a lone 0 read "zero".
            if (p == n) {
                word = QString::fromLatin1(kUnits[d]) + u' ';
            } else if (digitAt(p + 1) == 1) {
                word = QString::fromLatin1(kTeens[d]) + u' ';
                ++p;  // the tens digit is part of the word
            } else if (d > 0) {
                word = QString::fromLatin1(kUnits[d]) + u' ';
            } else {
                // A units digit of 0 still needs its group name if the group has other digits:
                // 20000 needs "thousand", while the empty thousands of 1000000 are passed over.
                const bool tens = digitAt(p + 1) != 0;
                const bool hundreds = p + 2 <= n && digitAt(p + 2) != 0;
                named = tens || hundreds;
            }
            if (named) {
                // After a teen, p already stands on the tens digit. In 12000 it has moved from 4
                // to 5, so the units position is 4 and the group 4 / 3 = 1, "thousand".
                const int unitsPosition = p % 3 == 1 ? p : p - 1;
                const int group = unitsPosition / 3;
                if (unitsPosition > 1) {
                    if (group >= kGroupCount) return false;
                    word += QString::fromLatin1(kGroups[group]) +
                            (firstGroup ? QStringLiteral(" ") : QStringLiteral(", "));
                }
                // From here on higher groups end in a comma: 1234 gives "one thousand, two
                // hundred", but 1000 just "one thousand".
                firstGroup = false;
            }
            result.prepend(word);
            break;
        }
        case 2:
            // The hyphen joins a units word already placed to the right: "thirty-four", but
            // "thirty " for 30.
            if (d > 0)
                result.prepend(QString::fromLatin1(kTens[d]) +
                               (digitAt(p - 1) != 0 ? u'-' : u' '));
            break;
        case 0:
            if (d > 0) result.prepend(QString::fromLatin1(kUnits[d]) + QStringLiteral(" hundred "));
            break;
        }
    }
    out = result;
    return true;
}

}  // namespace

QString AmountToWords(const db::Decimal& amount) {
    const QString error = QStringLiteral("#Error#");
    if (amount.sign() < 0) {
        // The smallest 64-bit value has no positive counterpart, so abs could not represent it.
        if (amount.raw() == std::numeric_limits<qint64>::min()) return error;
        const QString words = AmountToWords(amount.abs());
        return words == error ? error : QStringLiteral("minus ") + words;
    }
    qint64 whole = amount.raw() / db::Decimal::kScale;
    const qint64 fraction = amount.raw() % db::Decimal::kScale;
    // Cents round halves away from zero; 99.5 cents and more make a whole unit.
    qint64 cents = (fraction + 50) / 100;
    if (cents == 100) {
        ++whole;
        cents = 0;
    }
    QString words;
    if (!wholeWords(QString::number(whole), words)) return error;
    // The words already end in a blank, so "and " follows directly. Cents are padded to two
    // digits: 5 gives "05/100".
    return words + QStringLiteral("and ") + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0')) +
           QStringLiteral("/100");
}

QString storedWords(const db::Decimal& amount) { return AmountToWords(amount) + QStringLiteral(" only."); }

QString wordsWithCurrency(const QString& currencyName, const db::Decimal& amount) {
    return currencyName + u' ' + storedWords(amount);
}

}  // namespace documents
