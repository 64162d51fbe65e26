/*
 * Supplies the pieces that saving and loading a stock document need: the lines to read, the
 * refusals, the line stamp, the ledger lines and the total. The functions share no state and work
 * on the batch or connection they are given; only the stamp remembers something between calls. A
 * check returns the first Refusal it meets, or nullopt when the document passes. The out-lines
 * must already be in StockFlow when the in-lines are written, because these are copied from the
 * table and not from the batch.
 */
#include "documents/stock/StockRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/grids/CloneTotals.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradePosting.h"

#include <QSqlQuery>

#include <memory>

namespace documents::stock {

// Both halves of a transfer lie in StockFlow under one TranNo, so without this filter each item
// would be read twice, once going out and once coming in.
LineTable stockLineTable(bool outLinesOnly) {
    LineTable t = itemLineTable();
    if (outLinesOnly) t.onlyWhere = QStringLiteral("StockOut IS NOT NULL");
    return t;
}

// Every type other than kAddType takes the reduction branch. For a total of 500, kAddType gives
// Purchases debit 500, then Cost of Inventory Adjusted credit 500. The opposite amount of each
// line stays unset, not zero.
QVector<LedgerLine> adjustmentLedgerLines(int tranType, const db::Decimal& total, const QString& remarks) {
    const LedgerLine purchases{kPurchasesAccount, QStringLiteral("Purchases"), remarks, {}, {}};
    const LedgerLine adjusted{kAdjustedAccount, QStringLiteral("Cost of Inventory Adjusted"), remarks, {}, {}};
    LedgerLine debit = tranType == kAddType ? purchases : adjusted;
    LedgerLine credit = tranType == kAddType ? adjusted : purchases;
    debit.debit = total;
    credit.credit = total;
    return {debit, credit};
}

QVector<LedgerLine> noteLedgerLines(const NoteAccount& debit, const NoteAccount& credit, const db::Decimal& total,
                                    const QString& remarks) {
    return {LedgerLine{debit.code, debit.name, remarks, total, std::nullopt},
            LedgerLine{credit.code, credit.name, remarks, std::nullopt, total}};
}

// The debit side is tested first, so when both accounts are of the wrong class only the debit is
// reported.
std::optional<Refusal> noteAccountRefusal(const QSqlDatabase& db, qint64 debit, qint64 credit) {
    const QString title = QStringLiteral("Cannot Save");
    if (!accountOfClass(db, debit, kNoteAccountClass)) return Refusal{text::kDebitNotCost, title, QStringLiteral("CodeFrom")};
    if (!accountOfClass(db, credit, kNoteAccountClass)) return Refusal{text::kCreditNotCost, title, QStringLiteral("CodeTo")};
    return std::nullopt;
}

std::function<void(LineBatch&, int, qint64)> stockLineStamp(qint64 locationId, qint64 jobId,
                                                            const QString& quantityField) {
    // The counter sits behind a shared pointer, so copies of the returned function go on with one
    // numbering. Ask for a new stamp for each save: one that has already numbered three lines
    // would start the next document at 4.
    auto serial = std::make_shared<int>(0);
    return [=](LineBatch& b, int row, qint64) {
        b.setValue(row, QStringLiteral("Serial"), ++*serial);
        b.setValue(row, QStringLiteral("LocationID"), locationId);
        b.setValue(row, QStringLiteral("JobID"), jobId);
        b.setValue(row, QStringLiteral("Packs"), 1);
        b.setValue(row, QStringLiteral("PackPcs"), 1);
        // Which quantity column is set tells a line's direction, so it is never left empty.
        if (b.value(row, quantityField).isNull()) b.setValue(row, quantityField, db::Decimal().toVariant());
    };
}

// The old in-lines are deleted first, so saving a transfer again replaces them and does not double
// the stock received. An out-line with StockOut 5 gives an in-line with StockIn 5 and the same
// Serial, rate and amounts.
void writeTransferInLines(const QSqlDatabase& db, qint64 tranNo, qint64 toLocation, qint64 toJob) {
    db::exec(db, QStringLiteral("DELETE FROM StockFlow WHERE TranNo = ? AND StockIn IS NOT NULL"), {tranNo});
    // The first two placeholders stand in the SELECT list, so the location and job are bound
    // before the TranNo.
    db::exec(db,
             QStringLiteral(
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, ProductSerials, Packs, PackPcs, "
                 "StockIn, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, "
                 "Tax2RateType, Tax2Rate, Tax2Amt, TotalInclTax, LocationID, JobID) "
                 "SELECT TranNo, Serial, ItemCode, ItemName, ProductSerials, Packs, PackPcs, StockOut, Unit, "
                 "Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, "
                 "Tax2Rate, Tax2Amt, TotalInclTax, ?, ? FROM StockFlow "
                 "WHERE TranNo = ? AND StockOut IS NOT NULL ORDER BY Serial"),
             {toLocation, toJob, tranNo});
}

db::Decimal stockTotal(const LineBatch& lines) {
    return CloneTotals(lines, QStringLiteral("GrossAmt"), QStringLiteral("GrossAmt")).debit;
}

QString stockTotalText(const db::Decimal& total) { return db::formatNumber(total, QStringLiteral("0.00; (0.00)")); }

std::optional<Refusal> negativeRefusal(const LineBatch& lines, const QString& quantityField,
                                       const db::Decimal& total) {
    const db::Decimal zero;
    int line = 0;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!lines.inUse(r)) continue;
        ++line;
        if (db::Decimal::fromVariant(lines.value(r, quantityField)) < zero ||
            db::Decimal::fromVariant(lines.value(r, QStringLiteral("Rate"))) < zero)
            return Refusal{QStringLiteral("Line %1 has a negative quantity or rate. Quantities and rates of a "
                                          "stock document cannot be negative.")
                               .arg(line)};
    }
    // The loop does not look at GrossAmt, so the total needs its own test.
    if (total < zero) return Refusal{QStringLiteral("The total of a stock document cannot be negative.")};
    return std::nullopt;
}

std::optional<Refusal> firstListRefusal(const QVector<ListCheck>& lists) {
    for (const ListCheck& l : lists) {
        // An empty text is judged by emptyAllowed alone and any other text by isEntry alone, so a
        // blank optional job passes while a mistyped one is refused.
        if (l.text.isEmpty() ? !l.emptyAllowed : !l.isEntry) return Refusal{l.message};
    }
    return std::nullopt;
}

QVector<Location> stockLocations(const QSqlDatabase& db) {
    // A location without a name is still listed, with an empty text.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT LocationID, COALESCE(LocationName, '') FROM StockLocation "
                                              "ORDER BY LocationName"));
    QVector<Location> out;
    while (q.next()) out.push_back({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

}  // namespace documents::stock
