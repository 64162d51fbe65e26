#pragma once
#include "db/Decimal.h"

#include <QString>

namespace documents {

// An amount in English words ending in its cents over one hundred:
// 1234.5 -> "one thousand, two hundred thirty-four and 50/100". Negative
// amounts read "minus " and the words of their absolute value. Whole parts of
// 10^15 and above have no group name and give "#Error#".
QString AmountToWords(const db::Decimal& amount);

// What a header stores in WordsAmt: the words and " only.".
QString storedWords(const db::Decimal& amount);

// What screens and prints show: the currency name, a blank, the words and " only.".
QString wordsWithCurrency(const QString& currencyName, const db::Decimal& amount);

}  // namespace documents
