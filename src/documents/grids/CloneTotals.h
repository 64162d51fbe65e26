#pragma once
#include "db/Decimal.h"

#include <QString>

namespace documents {

class LineBatch;

// A window's two column totals as it shows them.
struct Totals {
    db::Decimal debit;
    db::Decimal credit;
};

// Sums two columns over a second cursor on the batch, so the grid's current
// row and pending edits stay as they are; empty values add nothing.
Totals CloneTotals(const LineBatch& batch, const QString& debitColumn = QStringLiteral("Debit"),
                   const QString& creditColumn = QStringLiteral("Credit"));

// A total as the window shows it: two decimals, halves away from zero.
db::Decimal shownTotal(const db::Decimal& total);
// "0.00": two decimals, a minus sign, no thousands separators.
QString totalText(const db::Decimal& total);
// Totals agree when they are equal as shown.
bool totalsAgree(const Totals& totals);
// Empty when the totals agree, else "There is a difference of Rs. " + the
// difference + " in totals.".
QString differenceText(const Totals& totals);

}  // namespace documents
