/*
 * Holds the general journal's save rules as free functions that take plain values, so they work
 * without the window: one refuses, the other two fill in header and line values.
 */
#include "documents/accounts/JournalVoucher.h"

#include "documents/prints/AmountToWords.h"
#include "documents/form/LineBatch.h"

namespace documents::journal {

// The first failing check wins, so the user sees one message at a time.
std::optional<Refusal> ownChecks(bool jobListed, bool employeeListed, const Totals& totals) {
    if (!jobListed) return Refusal{kWrongJob};
    if (!employeeListed) return Refusal{kWrongEmployee};
    if (!totalsAgree(totals)) return Refusal{kUnequalTotals};
    return std::nullopt;
}

void setAmountColumns(HeaderValues& header, const Totals& totals) {
    const db::Decimal debit = shownTotal(totals.debit);
    header.set(QStringLiteral("TrAmount"), debit.toVariant());
    header.set(QStringLiteral("WordsAmt"), storedWords(debit));
}

// With the description "Rent May", an empty line gets "Rent May", while a line reading "Deposit"
// keeps its text.
void stampLine(LineBatch& lines, int row, const QString& voucherDescription) {
    if (lines.text(row, QStringLiteral("Desc")).isEmpty() && !voucherDescription.isEmpty())
        lines.setValue(row, QStringLiteral("Desc"), voucherDescription);
}

}  // namespace documents::journal
