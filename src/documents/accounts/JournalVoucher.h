#pragma once
#include "documents/grids/CloneTotals.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/DocumentStore.h"

#include <optional>

namespace documents {

// The general journal voucher's own rules, apart from its window.
namespace journal {

constexpr int kType = 41;
constexpr int kLineCapacity = 500;
constexpr int kOpenRight = 122;
constexpr int kBrowseRight = 124;
constexpr int kPostRight = 171;

inline const QString kWrongJob = QStringLiteral(
    "Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString kWrongEmployee = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
inline const QString kUnequalTotals = QStringLiteral("Totals of debits and credits must be equal.");
inline const QString kTotalsTooLarge =
    QStringLiteral("The totals of this voucher are too large to be kept. Reduce the amounts and save again.");

// The voucher's checks after the common ones, in their order: a job or an
// employee typed that its list does not hold, then totals that differ as shown.
std::optional<Refusal> ownChecks(bool jobListed, bool employeeListed, const Totals& totals);

// TrAmount and WordsAmt: the debit total as shown, and its words + " only.".
void setAmountColumns(HeaderValues& header, const Totals& totals);

// A line without a narration takes the voucher's description.
void stampLine(LineBatch& lines, int row, const QString& voucherDescription);

}  // namespace journal
}  // namespace documents
