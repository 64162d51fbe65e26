/*
 * Holds the arithmetic, the checks and the bill lookups behind productions and bills of materials,
 * working on line batches and box texts without a window. Pricing a line stores its GrossAmt;
 * productionCosts adds these up with the three cost boxes, and productionLedgerLines turns the
 * result into one debit and its credits. Lines must therefore be priced before costs are taken. An
 * import goes from billsForProduct to billLines, then importRefusal, then writeImportedLines,
 * which prices the rows it fills.
 */
#include "documents/production/ProductionRules.h"

#include "db/Connection.h"
#include "db/Format.h"
#include "db/Recordset.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/AmountInput.h"

namespace documents::production {

namespace {

const db::Decimal kBoxLimit = 9999999;

// Blank and unreadable texts both give zero with ok false, which lets a caller tell a missing
// figure from an entered 0.
db::Decimal number(const QString& text, bool* ok) {
    bool parsed = false;
    const db::Decimal d = db::Decimal::fromString(text, &parsed);
    *ok = parsed && !text.trimmed().isEmpty();
    return *ok ? d : db::Decimal();
}

// Here a blank cell simply counts as zero, so a line without a rate gets an amount of 0.
db::Decimal cellNumber(const LineBatch& b, int row, const QString& column) {
    bool ok = false;
    return number(b.text(row, column), &ok);
}

}  // namespace

// Components carry their quantity in StockOut and leave StockIn empty. The printed note tells
// inputs from output by that empty column.
LineTable componentLineTable() {
    LineTable t = itemLineTable();
    t.emptyColumn = QStringLiteral("StockIn");
    return t;
}

// The mirror of the component table: the quantity is in StockIn and StockOut stays empty.
LineTable productLineTable() {
    LineTable t = itemLineTable();
    t.emptyColumn = QStringLiteral("StockOut");
    return t;
}

// Taken as it comes, with no empty column set here; billLines reads a bill's quantities from
// StockOut.
LineTable billLineTable() { return itemLineTable(); }

namespace {

// A line's quantity at its rate (rounded to two decimals, or as held), the amount and the
// discount rounded once to the cent, no taxes.
void priceLine(LineBatch& b, int row, const QString& quantityField, bool rateAsHeld) {
    const db::Decimal quantity = cellNumber(b, row, quantityField);
    const db::Decimal held = cellNumber(b, row, QStringLiteral("Rate"));
    // The choice can move the amount: 3 at 1.337 gives 4.02 with the rate rounded to 1.34, but
    // 4.01 with the rate as held.
    const db::Decimal rate = rateAsHeld ? held : held.roundHalfAwayFromZero(2);
    const db::Decimal amount = db::Decimal::productRounded(quantity, rate, 2);
    // The line keeps the rate it is priced at, as its grid shows it, so that wherever it is seen
    // later its quantity times its rate is its amount. A rate given as a text of more decimals
    // than a rate holds stays as given, for the save to refuse.
    const QVariant stored = b.value(row, QStringLiteral("Rate"));
    // A null rate stays null, although it counted as 0 in the amount.
    if (!rateAsHeld && !stored.isNull() && stored.typeId() != QMetaType::QString)
        b.setValue(row, QStringLiteral("Rate"), rate.toVariant());
    b.setValue(row, QStringLiteral("GrossAmt"), amount.toVariant());
    // A readable discount rate replaces DiscAmt: 5 on 200.00 gives 10.00 and a value of 190.00,
    // the last argument being the divisor for percent. Without one, the DiscAmt already in the row
    // stands and is still taken off.
    bool discounted = false;
    const db::Decimal discRate = number(b.text(row, QStringLiteral("DiscRate")), &discounted);
    if (discounted)
        b.setValue(row, QStringLiteral("DiscAmt"), db::Decimal::productRounded(amount, discRate, 2, 100).toVariant());
    const db::Decimal value = amount - cellNumber(b, row, QStringLiteral("DiscAmt"));
    b.setValue(row, QStringLiteral("ItemValue"), value.toVariant());
    b.setValue(row, QStringLiteral("Tax1Amt"), db::Decimal().toVariant());
    b.setValue(row, QStringLiteral("Tax2Amt"), db::Decimal().toVariant());
    // Rounded again because a DiscAmt that was not worked out here may hold more than two
    // decimals.
    b.setValue(row, QStringLiteral("TotalInclTax"), value.roundHalfAwayFromZero(2).toVariant());
}

}  // namespace

// For components and bill lines: the rate is rounded to two decimals and written back to the row.
void stockLine(LineBatch& b, int row, const QString& quantityField) { priceLine(b, row, quantityField, false); }

// The finished product's rate is a cost divided by a quantity, and rounding it would lose money: 3
// at 33.3333 comes back to 100.00, while 3 at 33.33 makes 99.99.
void productLine(LineBatch& b, int row, const QString& quantityField) { priceLine(b, row, quantityField, true); }

// Rows are left out by a null GrossAmt, not by inUse, and no rows give zero. It reads stored
// amounts and prices nothing itself.
db::Decimal grossTotal(const LineBatch& lines) {
    db::Decimal sum;
    for (int r = 0; r < lines.rowCount(); ++r) {
        const QVariant v = lines.value(r, QStringLiteral("GrossAmt"));
        if (!v.isNull()) sum += db::Decimal::fromVariant(v);
    }
    return sum;
}

// Uses the same unsigned reading as boxRefilled and leftCostText, so the three agree on how a text
// is classed.
db::Decimal boxValue(const QString& text) { return platform::moneyCounted(text, platform::AmountSign::Unsigned); }

// True for the two readings that leftCostText replaces with "0.00".
bool boxRefilled(const QString& text) {
    const platform::MoneyReading r = platform::moneyReading(text, platform::AmountSign::Unsigned);
    return r == platform::MoneyReading::Begun || r == platform::MoneyReading::NoAmount;
}

// The text to put in a cost box when it is left, or nullopt to leave the box alone. An amount is
// rewritten only when reformatted is set, "12.5" becoming "12.50"; a begun or missing amount
// becomes "0.00" either way. A refused text stays as typed.
std::optional<QString> leftCostText(const QString& text, bool reformatted) {
    switch (platform::moneyReading(text, platform::AmountSign::Unsigned)) {
        case platform::MoneyReading::Amount:
            if (!reformatted) return std::nullopt;
            return costText(boxValue(text));
        case platform::MoneyReading::Begun:
        case platform::MoneyReading::NoAmount: return QStringLiteral("0.00");
        case platform::MoneyReading::RefusedAsGiven: return std::nullopt;
    }
    return std::nullopt;
}

// Writes no thousands separators, and puts a negative amount in parentheses after a space: 1500
// gives "1500.00" and -5 gives " (5.00)".
QString costText(const db::Decimal& amount) { return db::formatNumber(amount, QStringLiteral("0.00; (0.00)")); }

QString storedCostText(const QVariant& amount) {
    return db::formatNumber(db::Decimal::fromVariant(amount), QStringLiteral("#0.00; (#0.00)"));
}

// Judges a key against the text as it stands before the key. Backspace passes first, so a box over
// the limit can still be shortened. The limit stops further typing and does not cap the value:
// 9999999 is not above it and takes one more digit, after which 99999990 takes none.
bool costKeyAccepted(const QString& text, const QString& selected, QChar key, bool minusAllowed) {
    if (key == QChar(8)) return true;
    bool ok = false;
    const db::Decimal value = number(text, &ok);
    if (ok && value > kBoxLimit) return false;
    if (key.isDigit()) return true;
    // A second point is accepted only if the selection holds the first, since the key then
    // replaces it.
    if (key == QLatin1Char('.')) return !text.contains(QLatin1Char('.')) || selected.contains(QLatin1Char('.'));
    if (key == QLatin1Char('-')) return minusAllowed;
    return false;
}

// Material comes from the component rows, the other three costs from their boxes: 100 with labour
// 20, overhead 10 and outsourcing 5 makes a production cost of 135. The manufactured value is read
// from the product rows, so it equals that cost only once the product has been priced at it.
ProductionCosts productionCosts(const LineBatch& components, const LineBatch& product, const QString& labour,
                                const QString& overhead, const QString& outsourcing) {
    ProductionCosts c;
    c.material = grossTotal(components).roundHalfAwayFromZero(2);
    c.labour = boxValue(labour);
    c.overhead = boxValue(overhead);
    c.outsourcing = boxValue(outsourcing);
    c.production = c.labour + c.material + c.overhead + c.outsourcing;
    c.manufactured = grossTotal(product).roundHalfAwayFromZero(2);
    return c;
}

// Debits the output account with the manufactured value and credits the accounts that bore the
// costs: 135 against 100, 20, 10 and 5. Nothing here compares the two sides; they balance when
// manufactured equals production.
QVector<LedgerLine> productionLedgerLines(const ProductionAccounts& a, const ProductionCosts& c,
                                          const QString& remarks) {
    const db::Decimal zero;
    QVector<LedgerLine> out;
    out.push_back({a.output, a.outputName, remarks, c.manufactured, std::nullopt});
    // The material credit is written even at zero, unlike the three below, which appear only above
    // zero.
    out.push_back({a.input, a.inputName, remarks, std::nullopt, c.material});
    if (c.labour > zero) out.push_back({kLabourAccount, kLabourName, remarks, std::nullopt, c.labour});
    if (c.overhead > zero) out.push_back({kOverheadAccount, kOverheadName, remarks, std::nullopt, c.overhead});
    if (c.outsourcing > zero) out.push_back({a.party, a.partyName, remarks, std::nullopt, c.outsourcing});
    return out;
}

namespace {

std::optional<Refusal> negativeLine(const LineBatch& lines, const QString& quantityField, const QString& what) {
    const db::Decimal zero;
    int line = 0;
    for (int r = 0; r < lines.rowCount(); ++r) {
        if (!lines.inUse(r)) continue;
        ++line;
        if (db::Decimal::fromVariant(lines.value(r, quantityField)) < zero ||
            db::Decimal::fromVariant(lines.value(r, QStringLiteral("Rate"))) < zero)
            return Refusal{what.arg(line)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> emptyRefusal(const LineBatch& components, const LineBatch& product) {
    const auto anyLine = [](const LineBatch& lines) {
        for (int r = 0; r < lines.rowCount(); ++r)
            if (lines.inUse(r)) return true;
        return false;
    };
    // Components are looked at first, so a wholly empty document is refused for its missing
    // components.
    if (!anyLine(components)) return Refusal{text::kNoComponent};
    if (!anyLine(product)) return Refusal{text::kNoFinishedProduct};
    return std::nullopt;
}

// Lines are checked before totals, so that the user gets the line at fault where there is one.
std::optional<Refusal> negativeRefusal(const LineBatch& components, const LineBatch& product,
                                       const ProductionCosts& c) {
    if (auto r = negativeLine(components, QStringLiteral("StockOut"),
                              QStringLiteral("Component line %1 has a negative quantity or rate. Quantities and "
                                             "rates of a production cannot be negative.")))
        return r;
    if (auto r = negativeLine(product, QStringLiteral("StockIn"),
                              QStringLiteral("The finished product has a negative quantity or rate. Quantities and "
                                             "rates of a production cannot be negative.")))
        return r;
    const db::Decimal zero;
    // Labour, overhead and outsourcing are not tested here; productionCosts reads them from their
    // boxes as unsigned amounts.
    if (c.material < zero || c.manufactured < zero)
        return Refusal{QStringLiteral("The costs and the value of a production cannot be negative.")};
    return std::nullopt;
}

// The same two steps for a bill, with the total taken straight from the lines because a bill has
// no ProductionCosts here.
std::optional<Refusal> negativeBillRefusal(const LineBatch& lines) {
    if (auto r = negativeLine(lines, QStringLiteral("StockOut"),
                              QStringLiteral("Line %1 has a negative quantity or rate. Quantities and rates of a "
                                             "bill of materials cannot be negative.")))
        return r;
    const db::Decimal zero;
    if (grossTotal(lines) < zero)
        return Refusal{QStringLiteral("The costs of a bill of materials cannot be negative.")};
    return std::nullopt;
}

// ---- bills

QVector<BillHeader> billsForProduct(const QSqlDatabase& db, int companyId, const QString& productCode) {
    // Bills may come from any year listed in FinancialYear, but from the given company only. The
    // code matches without regard to letter case, "ab-1" finding "AB-1", and a bill without stock
    // lines is left out. Several bills may match; they come in number order, and the choice is the
    // caller's.
    db::Recordset rs = db::Recordset::open(
        db,
        QStringLiteral("SELECT t.TranNo, t.DocNo, t.AdditionalTax, t.TrAmount, t.Tax1, t.Tax2 FROM Transactions t "
                       "WHERE t.CompanyID = ? AND t.FYID IN (SELECT FYID FROM FinancialYear) AND t.TranType = ? "
                       "AND t.Text1 = ? COLLATE NOCASE "
                       "AND EXISTS (SELECT 1 FROM StockFlow f WHERE f.TranNo = t.TranNo) "
                       "ORDER BY t.DocNo, t.TranNo"),
        {companyId, kBillType, productCode});
    QVector<BillHeader> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("TranNo")), rs.integer(QStringLiteral("DocNo")),
                       rs.decimal(QStringLiteral("AdditionalTax")), rs.decimal(QStringLiteral("TrAmount")),
                       rs.decimal(QStringLiteral("Tax1")), rs.decimal(QStringLiteral("Tax2"))});
    return out;
}

// FlowId settles the order of lines that share a Serial, so repeated reads give the same sequence.
QVector<BillLine> billLines(const QSqlDatabase& db, qint64 billTranNo) {
    db::Recordset rs = db::Recordset::open(
        db,
        QStringLiteral("SELECT Serial, ItemCode, ItemName, StockOut, Unit, Rate, GrossAmt FROM StockFlow "
                       "WHERE TranNo = ? ORDER BY Serial, FlowId"),
        {billTranNo});
    QVector<BillLine> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({int(rs.integer(QStringLiteral("Serial"))), rs.text(QStringLiteral("ItemCode")),
                       rs.text(QStringLiteral("ItemName")), rs.text(QStringLiteral("Unit")),
                       rs.decimal(QStringLiteral("StockOut")), rs.decimal(QStringLiteral("Rate")),
                       rs.decimal(QStringLiteral("GrossAmt"))});
    return out;
}

std::optional<QString> importRefusal(int startRow, int rowCount, int lines) {
    // With 20 rows and a start at row 17, three are left: a bill of three lines fits, one of four
    // is refused. A negative start counts as row 0.
    const int left = rowCount - std::max(0, startRow);
    if (lines <= left) return std::nullopt;
    return QStringLiteral("The bill of materials has %1 lines, but only %2 rows of the component grid are left from "
                          "the current row. Nothing was imported. Move to an earlier row, or import into a new "
                          "document.")
        .arg(lines)
        .arg(left);
}

// Checks no bounds, so startRow must be a real row and importRefusal must have passed first. It
// overwrites one row per bill line from there on. The bill's own amount is not copied, since the
// quantity changes with the scale.
void writeImportedLines(LineBatch& c, int startRow, const QVector<BillLine>& lines, const db::Decimal& p) {
    const QVariant zero = db::Decimal().toVariant();
    int row = startRow;
    for (const BillLine& l : lines) {
        c.setValue(row, QStringLiteral("Serial"), l.serial);
        c.setValue(row, QStringLiteral("ItemCode"), l.itemCode);
        c.setValue(row, QStringLiteral("ItemName"), l.itemName);
        c.setValue(row, QStringLiteral("Unit"), l.unit);
        // A bill quantity of 2.5 with p at 4 becomes 10; the product is not rounded here.
        c.setValue(row, QStringLiteral("StockOut"), (p * l.quantity).toVariant());
        c.setValue(row, QStringLiteral("Rate"), l.rate.toVariant());
        // Must be cleared before stockLine runs, or a discount left in the row would be taken off
        // the imported line's value.
        c.setValue(row, QStringLiteral("DiscRate"), zero);
        c.setValue(row, QStringLiteral("DiscAmt"), zero);
        c.setValue(row, QStringLiteral("Tax1RateType"), 1);
        c.setValue(row, QStringLiteral("Tax2RateType"), 1);
        for (const char* f : {"Tax1Rate", "Tax2Rate"}) c.setValue(row, QString::fromLatin1(f), zero);
        // The amount, the value and the total: the scaled quantity at the rate.
        stockLine(c, row, QStringLiteral("StockOut"));
        ++row;
    }
}

// The amounts take the cost itself and not rate times quantity, so a rate that does not divide
// evenly loses nothing: 100 over 3 still stores 100 as amount, value and total. The quantity must
// not be zero, because the rate is divided by it without a check.
void priceProduct(LineBatch& b, int row, const db::Decimal& cost, const db::Decimal& quantity) {
    const QVariant zero = db::Decimal().toVariant();
    b.setValue(row, QStringLiteral("Rate"), (cost / quantity).toVariant());
    b.setValue(row, QStringLiteral("GrossAmt"), cost.toVariant());
    b.setValue(row, QStringLiteral("DiscRate"), zero);
    b.setValue(row, QStringLiteral("DiscAmt"), zero);
    b.setValue(row, QStringLiteral("ItemValue"), cost.toVariant());
    b.setValue(row, QStringLiteral("Tax1RateType"), 1);
    b.setValue(row, QStringLiteral("Tax2RateType"), 1);
    for (const char* f : {"Tax1Rate", "Tax1Amt", "Tax2Rate", "Tax2Amt"}) b.setValue(row, QString::fromLatin1(f), zero);
    b.setValue(row, QStringLiteral("TotalInclTax"), cost.toVariant());
}

}  // namespace documents::production
