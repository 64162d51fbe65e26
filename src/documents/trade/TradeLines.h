#pragma once
#include "db/Decimal.h"

#include <QString>

#include <optional>

namespace documents {

// How a typed item code names its item: in full (case ignored), or as a
// pattern where an asterisk or a percent sign at its end stands for the rest
// of the code ("B01*": the first code that begins with "B01"), and with
// WildcardEnds one at its start too for what comes before ("*BOLT*": the
// first code that holds "BOLT"). A wildcard anywhere else matches nothing.
enum class TypedCodeMatch { Whole, TrailingWildcard, WildcardEnds };

class LineBatch;

// The line rules of the trade documents (invoices, bills, returns, orders):
// gross = quantity x rate, the discount from its rate or as typed, the value
// excluding tax, both taxes by rate (a percentage of the value or an amount per
// unit) in whole units, halves to the even unit, and the value including tax.
struct LineRules {
    QString quantityField = QStringLiteral("StockOut");
    // A discount computed from its rate: in whole units (sale invoices) or to two decimals.
    bool wholeUnitDiscount = false;
};

// The whole currency unit nearest a x b / divisor, computed on the exact
// product, a value ending in exactly one half going to the even unit.
// Nothing when the result does not fit a 32-bit signed whole number.
std::optional<db::Decimal> wholeUnitsHalfEven(const db::Decimal& a, const db::Decimal& b, qint64 divisor = 1);

// Recomputes one row of the batch from its cells. RecalcLine computes the
// taxes from their rates; RecalcLineKeepTax leaves the tax amounts as they
// stand and writes a rate discount to two decimals.
void RecalcLine(LineBatch& batch, int row, const LineRules& rules);
void RecalcLineKeepTax(LineBatch& batch, int row, const LineRules& rules);

// What the user types into the amount boxes under the grid.
struct AmountBoxes {
    db::Decimal additionalTax;
    db::Decimal discount;
    db::Decimal carriage;
    db::Decimal received;
    // The walk-in party pays at once: received follows the net total.
    bool receivedIsNetTotal = false;
};

// The document's figures: the column sums of the lines and the amounts.
struct TradeTotals {
    db::Decimal gross;         // GrTot
    db::Decimal lineDiscount;  // Disc
    db::Decimal valueExclTax;  // TExc
    db::Decimal salesTax;      // GST
    db::Decimal exciseDuty;    // SED
    db::Decimal valueInclTax;  // TInc
    db::Decimal additionalTax;
    db::Decimal discount;
    db::Decimal grandTotal;  // GTotal
    db::Decimal carriage;
    db::Decimal netTotal;
    db::Decimal received;
    db::Decimal balance;
};

// Sums every row of the batch (empty values add nothing) and works the
// totals out from the boxes.
TradeTotals RecalcTotals(const LineBatch& batch, const AmountBoxes& boxes);

// The ledger narration of a document's lines: one group per line with an
// item, "(name - 10Pcs @Rs.125.5 =Rs.1255 +S.Tax Rs.213 =Rs.1468) "; without
// tax the group ends after the value.
// The first line in use holding a quantity, rate, discount or tax below zero,
// as a refusal naming the line and what is below zero; nothing when none does.
std::optional<QString> negativeLineText(const LineBatch& batch, const QString& quantityField);

QString ItemsNarration(const LineBatch& batch, const QString& quantityField, bool withTax = true);
// A number in its plain shortest form: 10, 125.5; empty for an empty value.
QString plainNumber(const QVariant& value);

// "0.00; (0.00)": two decimals, a negative amount in brackets after a blank. The
// amount boxes are read as every money box is (platform::moneyValue).
QString boxText(const db::Decimal& amount);

}  // namespace documents
