/*
 * Keeps the amounts of a trade document consistent, from the single line up to the balance, and
 * words its lines for the ledger. The two RecalcLine routines read a row's cells, write the
 * derived amounts back into that row and pass results on through those cells, so gross and
 * discount come before the taxes, and the taxes before the inclusive total. RecalcTotals adds up
 * the stored columns without recomputing them, so changed rows must be recalculated first. The
 * remaining functions read the batch or format a number and change nothing.
 */
#include "documents/trade/TradeLines.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/form/LineBatch.h"

#include <limits>

namespace documents {

namespace {

const QString kItemCode = QStringLiteral("ItemCode");
const QString kRate = QStringLiteral("Rate");
const QString kGross = QStringLiteral("GrossAmt");
const QString kDiscRate = QStringLiteral("DiscRate");
const QString kDiscAmt = QStringLiteral("DiscAmt");
const QString kValue = QStringLiteral("ItemValue");
const QString kTax1Type = QStringLiteral("Tax1RateType");
const QString kTax1Rate = QStringLiteral("Tax1Rate");
const QString kTax1Amt = QStringLiteral("Tax1Amt");
const QString kTax2Type = QStringLiteral("Tax2RateType");
const QString kTax2Rate = QStringLiteral("Tax2Rate");
const QString kTax2Amt = QStringLiteral("Tax2Amt");
const QString kInclTax = QStringLiteral("TotalInclTax");

// The cell as a number; nothing for an empty cell or a text that is not one.
std::optional<db::Decimal> cellNumber(const LineBatch& b, int row, const QString& field) {
    const QVariant v = b.value(row, field);
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const db::Decimal d = db::Decimal::fromString(v.toString(), &ok);
        // A text of blanks counts as empty whatever the parse reports, so it is not taken for a
        // typed zero. The difference matters for the discount rate, where zero overwrites the
        // discount and an empty cell leaves it.
        if (!ok || v.toString().trimmed().isEmpty()) return std::nullopt;
        return d;
    }
    return db::Decimal::fromVariant(v);
}

// For operands where an empty or unreadable cell may count as zero; where the two must be told
// apart, cellNumber is asked directly.
db::Decimal cellOrZero(const LineBatch& b, int row, const QString& field) {
    return cellNumber(b, row, field).value_or(db::Decimal());
}

const db::Decimal kHundredPercent = db::Decimal::fromRaw(100 * db::Decimal::kScale);

// Steps shared by both routines: gross, discount, value; returns q.
db::Decimal grossDiscountValue(LineBatch& b, int row, const LineRules& rules, bool wholeDiscount) {
    const db::Decimal q = cellOrZero(b, row, rules.quantityField);
    const db::Decimal r = cellOrZero(b, row, kRate);
    // Rounded before anything is built on it, so discount and value work from the figure the row
    // holds: 2.5 x 1.25 = 3.125 gives 3.13.
    const db::Decimal gross = (q * r).roundHalfAwayFromZero(2);
    b.setValue(row, kGross, gross.toVariant());
    // A readable rate replaces the discount amount, even a rate of 0, which writes 0. With no rate
    // the amount already in the cell stays.
    if (const std::optional<db::Decimal> discRate = cellNumber(b, row, kDiscRate)) {
        db::Decimal disc;
        if (wholeDiscount) {
            // 5 % of 250 is 12.5: in whole units that goes to the even 12, in the other branch it
            // stays 12.50.
            const std::optional<db::Decimal> whole = wholeUnitsHalfEven(gross, *discRate, 100);
            if (!whole) throw db::DbError(QStringLiteral("The line discount is too large."));
            disc = *whole;
        } else {
            disc = (gross * *discRate / kHundredPercent).roundHalfAwayFromZero(2);
        }
        b.setValue(row, kDiscAmt, disc.toVariant());
    }
    // Read back from the cell, so a typed discount and one just computed are deducted alike.
    const db::Decimal value = gross - cellOrZero(b, row, kDiscAmt);
    b.setValue(row, kValue, value.toVariant());
    return q;
}

// Needs the item value already written by grossDiscountValue; q is handed in for the tax that goes
// by quantity.
void computeTax(LineBatch& b, int row, const db::Decimal& q, const QString& typeField, const QString& rateField,
                const QString& amountField) {
    const QVariant type = b.value(row, typeField);
    if (type.isNull()) return;  // neither kind of rate: the amount stays
    const db::Decimal t = cellOrZero(b, row, rateField);
    // A true type makes the rate a percentage: 17 on a value of 1255 is 213.35, written as 213. A
    // false one makes it an amount per unit: 10 units at 1.25 are 12.5, written as 12.
    const std::optional<db::Decimal> tax =
        type.toBool() ? wholeUnitsHalfEven(cellOrZero(b, row, kValue), t, 100) : wholeUnitsHalfEven(q, t);
    if (!tax) throw db::DbError(QStringLiteral("The line tax is too large."));
    b.setValue(row, amountField, tax->toVariant());
}

// Takes both tax cells as they stand, computed or typed, an empty one as zero, so it serves both
// recalculations as their last step.
void writeInclTax(LineBatch& b, int row) {
    const db::Decimal incl = cellOrZero(b, row, kTax1Amt) + cellOrZero(b, row, kValue) + cellOrZero(b, row, kTax2Amt);
    b.setValue(row, kInclTax, incl.roundHalfAwayFromZero(2).toVariant());
}

}  // namespace

std::optional<db::Decimal> wholeUnitsHalfEven(const db::Decimal& a, const db::Decimal& b, qint64 divisor) {
    // a and b are held in ten-thousandths: the exact product is in 10^-8.
    const __int128 scale = __int128(db::Decimal::kScale) * db::Decimal::kScale * divisor;
    // Two amounts of 1,000,000 are 10^10 each in raw form and their product 10^20, more than 64
    // bits hold.
    const __int128 product = __int128(a.raw()) * b.raw();
    // Division truncates toward zero and the remainder takes the product's sign, so the remainder
    // is made positive for the comparison with one half.
    __int128 whole = product / scale;
    __int128 rest = product % scale;
    if (rest < 0) rest = -rest;
    const __int128 twice = rest * 2;
    const bool negative = product < 0;
    // The step follows the product's sign, because whole is already 0 for -0.6, which must become
    // -1. On an exact half an odd whole moves on and an even one stays: -3.5 gives -4, -2.5 gives
    // -2. The comparison needs a positive divisor.
    if (twice > scale || (twice == scale && (whole % 2 != 0))) whole += negative ? -1 : 1;
    // Tested after rounding, so 2147483647.4 still fits and 2147483647.5 does not.
    if (whole > std::numeric_limits<qint32>::max() || whole < std::numeric_limits<qint32>::min()) return std::nullopt;
    return db::Decimal(qint64(whole));
}

void RecalcLine(LineBatch& b, int row, const LineRules& rules) {
    const db::Decimal q = grossDiscountValue(b, row, rules, rules.wholeUnitDiscount);
    computeTax(b, row, q, kTax1Type, kTax1Rate, kTax1Amt);
    computeTax(b, row, q, kTax2Type, kTax2Rate, kTax2Amt);
    writeInclTax(b, row);
}

// The fixed false overrides rules.wholeUnitDiscount. The returned quantity is dropped, since no
// tax is worked out here.
void RecalcLineKeepTax(LineBatch& b, int row, const LineRules& rules) {
    grossDiscountValue(b, row, rules, false);
    writeInclTax(b, row);
}

TradeTotals RecalcTotals(const LineBatch& batch, const AmountBoxes& boxes) {
    TradeTotals t;
    // The batch is const, so the walk moves through a clone. A batch that is not open is replaced
    // by an empty recordset, and the totals then come from the boxes.
    db::Recordset rows = batch.isOpen() ? batch.clone() : db::Recordset();
    const int gross = rows.column(kGross), disc = rows.column(kDiscAmt), value = rows.column(kValue),
              tax1 = rows.column(kTax1Amt), tax2 = rows.column(kTax2Amt), incl = rows.column(kInclTax);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        t.gross += db::Decimal::fromVariant(rows.value(gross));
        t.lineDiscount += db::Decimal::fromVariant(rows.value(disc));
        t.valueExclTax += db::Decimal::fromVariant(rows.value(value));
        t.salesTax += db::Decimal::fromVariant(rows.value(tax1));
        t.exciseDuty += db::Decimal::fromVariant(rows.value(tax2));
        t.valueInclTax += db::Decimal::fromVariant(rows.value(incl));
    }
    t.additionalTax = boxes.additionalTax;
    t.discount = boxes.discount;
    // Lines of 1468 less a discount of 68 make a grand total of 1400; carriage of 100 makes the
    // net total 1500, and 500 received leaves a balance of 1000.
    t.grandTotal = t.valueInclTax + t.additionalTax - t.discount;
    t.carriage = boxes.carriage;
    t.netTotal = t.grandTotal + t.carriage;
    // When received follows the net total, the typed amount is ignored and the balance is zero
    // unless the net total has more than two decimals.
    t.received = boxes.receivedIsNetTotal ? t.netTotal.roundHalfAwayFromZero(2) : boxes.received;
    t.balance = t.netTotal - t.received;
    return t;
}

QString plainNumber(const QVariant& value) {
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) return {};
    return db::Decimal::fromVariant(value).toString();
}

QString ItemsNarration(const LineBatch& batch, const QString& quantityField, bool withTax) {
    QString text;
    for (int row = 0; row < batch.rowCount(); ++row) {
        if (batch.text(row, kItemCode).isEmpty()) continue;
        text += QLatin1Char('(') + batch.text(row, QStringLiteral("ItemName")) + QStringLiteral(" - ") +
                plainNumber(batch.value(row, quantityField)) + batch.text(row, QStringLiteral("Unit")) +
                QStringLiteral(" @Rs.") + plainNumber(batch.value(row, kRate)) + QStringLiteral(" =Rs.") +
                plainNumber(batch.value(row, kValue));
        if (withTax) {
            // The two taxes appear as one sum; if either cell is null, no figure is written
            // between the labels.
            const QVariant t1 = batch.value(row, kTax1Amt), t2 = batch.value(row, kTax2Amt);
            const QString taxes = t1.isNull() || t2.isNull()
                                      ? QString()
                                      : (db::Decimal::fromVariant(t1) + db::Decimal::fromVariant(t2)).toString();
            text += QStringLiteral(" +S.Tax Rs.") + taxes + QStringLiteral(" =Rs.") + plainNumber(batch.value(row, kInclTax));
        }
        text += QStringLiteral(") ");
    }
    return text;
}

QString boxText(const db::Decimal& amount) { return db::formatNumber(amount, QStringLiteral("0.00; (0.00)")); }

std::optional<QString> negativeLineText(const LineBatch& batch, const QString& quantityField) {
    const std::pair<QString, const char*> values[] = {
        {quantityField, "quantity"},         {QStringLiteral("Rate"), "rate"},
        {QStringLiteral("DiscRate"), "discount rate"}, {QStringLiteral("DiscAmt"), "discount"},
        {QStringLiteral("Tax1Rate"), "sales tax rate"}, {QStringLiteral("Tax1Amt"), "sales tax"},
        {QStringLiteral("Tax2Rate"), "excise duty rate"}, {QStringLiteral("Tax2Amt"), "excise duty"}};
    int line = 0;
    for (int r = 0; r < batch.rowCount(); ++r) {
        if (!batch.inUse(r)) continue;
        ++line;
        // The order of the list decides which column is named when several on one line are below
        // zero.
        for (const auto& [column, what] : values)
            if (db::Decimal::fromVariant(batch.value(r, column)) < db::Decimal())
                return QStringLiteral("The %1 of line %2 is below zero. Quantities, rates, discounts and taxes cannot "
                                      "be below zero.")
                    .arg(QString::fromLatin1(what))
                    .arg(line);
    }
    return std::nullopt;
}

}  // namespace documents
