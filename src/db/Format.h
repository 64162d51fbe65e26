#pragma once
#include "db/Decimal.h"

#include <QDate>
#include <QString>

namespace db {

// Display texts in English whatever the machine's locale, from masks written
// the classic way.
//
// Number masks have up to three sections, "positive;negative;zero". In each,
// '0' is a digit that always shows, '#' a digit that shows only when needed,
// '.' the decimal point, a ',' among the integer digits turns on thousands
// grouping, "quoted" text and \x are literal, and anything else (blanks,
// brackets, symbols) shows as it stands. A negative value uses the negative
// section without a minus sign, or the positive one with a leading '-' when
// there is none. Values round halves away from zero to the section's decimals;
// one that rounds to zero shows as zero (the zero section, else the positive one).
// An empty mask gives the plain form of Decimal::toString().
QString formatNumber(const Decimal& value, const QString& mask);

// How a quantity, a rate, a sum of quantities and an item's unit cost read wherever they are
// shown (the document and report grids, the prints, the workbooks' number formats): the
// decimals the value holds, two at least, up to four ("12.00", "0.012", "1,267.0467"), below zero
// in brackets. Amounts keep two decimals. The masks are for layouts that take a mask; everything
// else calls the functions.
inline const QString kQuantityMask = QStringLiteral("#,##0.00##;(#,##0.00##)");
// The same without thousands' separators, where a grid or print groups no digits of its figures.
inline const QString kPlainQuantityMask = QStringLiteral("0.00##;(0.00##)");
QString formatQuantity(const Decimal& value);
QString formatPlainQuantity(const Decimal& value);

// Date forms: d / dd day, ddd / dddd day name, m / mm month number, mmm / mmmm
// month name, yy / yyyy year, y day of the year; letters in either case;
// everything else literal. An invalid date gives an empty text.
QString formatDate(const QDate& date, const QString& form);

}  // namespace db
