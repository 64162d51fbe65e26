#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/DocumentStore.h"
#include "documents/form/LineBatch.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

// What a production and assembly document and a bill of materials compute,
// check and read, apart from their windows.
namespace documents::production {

constexpr int kProductionType = 42;
constexpr int kBillType = 95;
constexpr int kComponentCapacity = 500;
constexpr int kProductCapacity = 1;
constexpr int kBillCapacity = 500;

constexpr int kProductionRight = 132;  // the Store menu's entry
constexpr int kBrowseRight = 134;
constexpr int kPostRight = 173;
constexpr int kBillRight = 129;
constexpr int kItemEditorRight = 22;

constexpr qint64 kInputDefault = 50001002;   // Purchases
constexpr qint64 kOutputDefault = 50001008;  // Finished Goods
constexpr qint64 kLabourAccount = 50002001;
constexpr qint64 kOverheadAccount = 50003001;
inline const QString kLabourName = QStringLiteral("Labour Wages");
inline const QString kOverheadName = QStringLiteral("Factory Overhead");

// The input and output accounts a production offers, by code.
inline constexpr qint64 kCostAccounts[] = {50001002, 50001007, 50001008};

// A production's components are its lines with StockOut (StockIn empty), its
// product the line with StockIn (StockOut empty).
LineTable componentLineTable();
LineTable productLineTable();
// Every line of a bill of materials.
LineTable billLineTable();

// The line computation of the production and bill grids: the quantity as the
// line holds it (the grid shows every decimal of it) and the rate as the grid
// shows it (two decimals); the amount and the discount are rounded to two
// decimals halves away from zero, no taxes.
void stockLine(LineBatch& batch, int row, const QString& quantityField);
// The finished product's line, computed as stockLine but at its rate as held (its cost over its
// quantity, four decimals at most): 3 at 133.3333 is 400.00, rounded once.
void productLine(LineBatch& batch, int row, const QString& quantityField);

// The sum of the lines' gross amounts, exactly.
db::Decimal grossTotal(const LineBatch& lines);

// What a cost box counts for in the costs built from it, read as every money
// box is: the amount a save takes from its text, 0 for a text the save
// refuses (until it is mended), an empty box, a lone point or minus.
db::Decimal boxValue(const QString& text);
// Whether the costs put 0.00 back into a cost box nobody types in: its text is
// no amount, or an amount being begun (an empty box, a lone point or minus).
// An amount the save refuses stays as it was given, for the save to name.
bool boxRefilled(const QString& text);
// What a cost box shows once it is left: 0.00 for no amount or an amount
// begun; an amount the save takes in "0.00; (0.00)" where the box is
// reformatted as it is left, else as typed; nothing new for an amount the save
// refuses, which stays as it was given.
std::optional<QString> leftCostText(const QString& text, bool reformatted);
// "0.00; (0.00)", as the cost boxes and totals show amounts.
QString costText(const db::Decimal& amount);
// "#0.00; (#0.00)", as a stored amount is put back into its box.
QString storedCostText(const QVariant& amount);

// The keys a cost box takes: Backspace always; above 9,999,999 nothing else;
// digits; one decimal point (a point typed over a selection holding the box's
// point takes its place: ".5" over a selected "0.00" is 0.5); a minus sign only
// where the box allows one.
bool costKeyAccepted(const QString& text, const QString& selected, QChar key, bool minusAllowed);

// The cost of one production as its boxes show it.
struct ProductionCosts {
    db::Decimal material;      // TotM: the components' gross amounts
    db::Decimal labour;        // TotL
    db::Decimal overhead;      // TotFOH
    db::Decimal outsourcing;   // TotOS
    db::Decimal production;    // TotCOP: the four above
    db::Decimal manufactured;  // TotCGM: the product line's gross amount
};
ProductionCosts productionCosts(const LineBatch& components, const LineBatch& product, const QString& labour,
                                const QString& overhead, const QString& outsourcing);

// The accounts a production moves its cost between.
struct ProductionAccounts {
    qint64 input = 0;
    QString inputName;
    qint64 output = 0;
    QString outputName;
    qint64 party = 0;  // the outsourcing vendor, 0 for none
    QString partyName;
};
// The ledger lines in their order: the output account debited with the goods'
// value; the input account credited with the material cost (also when 0);
// labour wages, factory overhead and the outsourcing party credited with
// their amounts when these are above 0. Each carries the remarks.
QVector<LedgerLine> productionLedgerLines(const ProductionAccounts& accounts, const ProductionCosts& costs,
                                          const QString& remarks);

// A production without a component line, or without its product, is
// refused: it would store a posted document that moves nothing.
std::optional<Refusal> emptyRefusal(const LineBatch& components, const LineBatch& product);

// Negative quantities or rates on a line, or a negative material cost or
// value, are refused: stored, they would run stock and the ledger the wrong
// way. (The typed costs are money boxes, checked as such.)
std::optional<Refusal> negativeRefusal(const LineBatch& components, const LineBatch& product,
                                       const ProductionCosts& costs);
// The same for a bill of materials: its lines and their total.
std::optional<Refusal> negativeBillRefusal(const LineBatch& lines);

// ---- bills of materials

// One stored bill of a product that has lines.
struct BillHeader {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    db::Decimal quantity;
    db::Decimal total;
    db::Decimal labour;    // per unit
    db::Decimal overhead;  // per unit
};
// The current company's bills of the product (code matched without regard
// to case), those with component lines only, by combination number.
QVector<BillHeader> billsForProduct(const QSqlDatabase& db, int companyId, const QString& productCode);

// One line of a bill, per unit of its product.
struct BillLine {
    int serial = 0;
    QString itemCode;
    QString itemName;
    QString unit;
    db::Decimal quantity;
    db::Decimal rate;
    db::Decimal amount;
};
QVector<BillLine> billLines(const QSqlDatabase& db, qint64 billTranNo);

// An import of `lines` bill lines from `startRow` that would run past the
// component grid's last row; the refusal, or nothing.
std::optional<QString> importRefusal(int startRow, int rowCount, int lines);
// The bill's lines into the component rows from startRow on, each quantity
// scaled by the quantity produced and priced at the line's rate as the
// production's own lines are, so the material costs what leaves stock.
void writeImportedLines(LineBatch& components, int startRow, const QVector<BillLine>& lines,
                        const db::Decimal& quantity);
// Prices the product line at the cost of production: the rate is the cost
// over the quantity, the amount and both values the cost, no discount or tax.
void priceProduct(LineBatch& product, int row, const db::Decimal& cost, const db::Decimal& quantity);

namespace text {
inline const QString kLocation = QStringLiteral("Select a correct location of inventory.");
inline const QString kJob =
    QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString kEmployee = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
inline const QString kInput = QStringLiteral("Select an appropriate input account to be credited.");
inline const QString kOutput = QStringLiteral("Select an appropriate output account to be debited.");
inline const QString kParty = QStringLiteral("Select a correct production outsourced party.");
inline const QString kNoComponent =
    QStringLiteral("A production needs at least one component line. Enter the components it consumes.");
inline const QString kNoFinishedProduct =
    QStringLiteral("A production needs its product line. Enter the product it makes.");
inline const QString kCostUnequal =
    QStringLiteral("Total cost of goods produced must be equal to total value of goods manufactured.");
inline const QString kNoProduct =
    QStringLiteral("Select a correct product with quantity greater than 0 to import components.");
inline const QString kNoProductTitle = QStringLiteral("Select Correct Product");
inline const QString kBillProduct = QStringLiteral("Select a correct product name from inventory.");
inline const QString kBillQuantity = QStringLiteral("Give a positive value for quantity.");
}  // namespace text

}  // namespace documents::production
