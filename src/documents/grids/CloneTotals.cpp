/*
 * Adds up the two amount columns of a line batch and words the difference between them. The sums
 * keep their full decimals; rounding to two places happens when they are compared or shown.
 */
#include "documents/grids/CloneTotals.h"

#include "db/Format.h"
#include "documents/form/LineBatch.h"

namespace documents {

Totals CloneTotals(const LineBatch& batch, const QString& debitColumn, const QString& creditColumn) {
    Totals t;
    // A batch that is not open gives zero totals, which agree.
    if (!batch.isOpen()) return t;
    db::Recordset rows = batch.clone();
    const int debit = rows.column(debitColumn);
    const int credit = rows.column(creditColumn);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (!rows.isNull(debit)) t.debit += db::Decimal::fromVariant(rows.value(debit));
        if (!rows.isNull(credit)) t.credit += db::Decimal::fromVariant(rows.value(credit));
    }
    return t;
}

db::Decimal shownTotal(const db::Decimal& total) { return total.roundHalfAwayFromZero(2); }

QString totalText(const db::Decimal& total) { return db::formatNumber(total, QStringLiteral("0.00")); }

bool totalsAgree(const Totals& totals) { return shownTotal(totals.debit) == shownTotal(totals.credit); }

QString differenceText(const Totals& totals) {
    if (totalsAgree(totals)) return QString();
    // Subtracts the rounded totals, so the message matches the figures on screen: 100.005 and
    // 100.004 show as 100.01 and 100.00, a difference of 0.01, where the raw sums differ by 0.001.
    const db::Decimal diff = (shownTotal(totals.debit) - shownTotal(totals.credit)).abs();
    return QStringLiteral("There is a difference of Rs. ") + totalText(diff) +
           QStringLiteral(" in totals.");
}

}  // namespace documents
