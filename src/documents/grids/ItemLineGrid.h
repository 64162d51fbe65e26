#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/LineBatch.h"
#include "documents/grids/LineGrid.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>
#include <optional>

namespace db {
class Recordset;
}
namespace session {
class CostReader;
}

namespace documents {

class ItemPickList;

// The item lines of a document live in StockFlow, keyed by FlowId; a row is
// a line once it names an item.
LineTable itemLineTable();

// What a chosen item puts into a line.
struct ItemChoice {
    QString code;
    QString name;
    QString unit;
    db::Decimal rate;  // the window's rate column
    bool tax1Percent = true;
    db::Decimal tax1Rate;
    bool tax2Percent = true;
    db::Decimal tax2Rate;
};
// The current row of a set of StockLevel3 columns, with the rate read from
// rateColumn; a rate of the item's cost (ValuationCost2, with ValuationType
// among the columns) is the cost the company's year reads (`costs`).
ItemChoice itemChoiceFromRecord(const db::Recordset& rs, const QString& rateColumn, const session::CostReader& costs);

// The 18 columns, in their order.
namespace ItemColumn {
enum : int {
    ItemCode, FlowId, Description, Quantity, Unit, Rate, Amount, DiscRate, Discount, ValueExclTax,
    Tax1Type, Tax1Rate, Tax1Amt, Tax2Type, Tax2Rate, Tax2Amt, ValueInclTax, Packing, Count
};
}

struct ItemLineParams {
    QString quantityField = QStringLiteral("StockIn");
    QString amountCaption = QString(13, QLatin1Char(' ')) + QStringLiteral("Amount");
    QString valueCaption = QStringLiteral("Value Excl. Tax");
    QVector<int> shownColumns = {0, 2, 3, 4, 5, 6};
    QString rateColumn = QStringLiteral("ValuationCost2");
    bool copyTaxRates = false;  // false: a new line's tax rates are 0
    // The line computation; empty: the opening balances' one.
    std::function<void(LineBatch&, int row, const QString& quantityField)> computeLine;
    // Resolves a code typed in full; empty: every code is refused.
    std::function<std::optional<ItemChoice>(const QString& code)> resolveCode;
    // The GST and SED Amount cells take typed amounts, computed then by
    // computeLineKeepTax, which leaves both tax amounts as they stand.
    bool taxAmountsTyped = false;
    std::function<void(LineBatch&, int row, const QString& quantityField)> computeLineKeepTax;
    // Negative quantities, rates, discounts and taxes are refused.
    bool refuseNegative = false;
    // The Description cell's button to the line's product serials (a bill of
    // materials has none).
    bool serialsButton = true;
    // Column captions where a window's differ from the defaults, by column.
    QHash<int, QString> captions;
    // Column widths in twips where a window's differ from the defaults, by column.
    QHash<int, int> widths;
    // Clearing the item code of a stored line (one with a FlowId) empties the
    // line, which the next write then deletes; else an empty code is refused.
    bool clearStoredLine = false;
    // Told of every quantity the cell takes, as it reads it, once the line holds it.
    std::function<void(int row, const db::Decimal& quantity)> quantityTyped;
    // The rate a line is priced at, and so shows: rounded to two decimals (the
    // production and the bill of materials); else as held, with the decimals
    // it holds, two at least, up to four, as a quantity shows.
    bool twoDecimalRates = false;
    // How a save's refusal names a line of this grid: "line %1" (%1 its number
    // among the lines in use), or a text of its own for a grid of one line.
    QString lineName = QStringLiteral("line %1");
};

// The most decimals a quantity, or a rate, holds. A quantity shows the
// decimals it holds, two at least ("12.00", "0.012").
constexpr int kQuantityPlaces = 4;
QString quantityText(const db::Decimal& quantity);
// A line's rate as its grid shows it: with two decimals where the window
// prices it rounded to two ("1.23"), else as a quantity shows ("0.125").
QString rateText(const db::Decimal& rate, bool twoDecimalRates);

// The opening balances' computation: Amount = quantity x rate and the
// discount from it, each exact and rounded once to two places, and the value
// from both; no taxes.
void openingBalanceLine(LineBatch& batch, int row, const QString& quantityField);

// The field behind each column (column 3 takes the window's quantity field).
QString itemFieldOf(int column, const ItemLineParams& params);

// The line batch seen through the 18 columns. A value is committed only when
// it passes its column's check; an accepted value recomputes the line.
class ItemLineModel : public LineBatchTableModel {
    Q_OBJECT
public:
    explicit ItemLineModel(ItemLineParams params, QObject* parent = nullptr);
    // The role of an item code typed afresh: the same code typed again fills the line again.
    static constexpr int RetypedRole = Qt::UserRole + 1;

    const ItemLineParams& params() const { return params_; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QString cellText(int row, int column) const override;
    // Whether the cell takes the text as it stands (a number within its column's bounds, a text
    // short enough); the item code is told by its look-up, not here.
    bool accepts(int row, int column, const QString& text) const;
    // The chosen item into the row: code, name, quantity 0, unit, rate,
    // discount 0, rate types and rates; then the line is computed.
    void fillLineFromItem(int row, const ItemChoice& item);

signals:
    void lineChanged();

private:
    void compute(int row);

    ItemLineParams params_;
};

// Before the write: stamps the lines in use with Serial 1, 2, 3 ... in batch
// order, the document, location and job, one pack of one piece.
std::function<void(LineBatch&, int)> prepareLinesForSave(qint64 tranNo, qint64 locationId, qint64 jobId);

// The grid of a document's item lines: an item first, then its quantity,
// rate and discount; Enter walks the shown columns and a refused value stays
// in its cell's edit. The Item Code column hosts the item pick list.
class ItemLineGrid : public LineGrid {
    Q_OBJECT
public:
    explicit ItemLineGrid(ItemLineParams params, QWidget* parent = nullptr);

    ItemLineModel* lineModel() const { return model_; }
    void setPickList(ItemPickList* list);
    ItemPickList* pickList() const { return pickList_; }

    // The first line in use whose quantity carries more decimals than a
    // quantity holds: the grid moves onto its quantity and the refusal names
    // the line. Nothing when every quantity is taken, or no lines are bound.
    std::optional<Refusal> quantityRefusal();
    // The same for a rate: it holds four decimals at most.
    std::optional<Refusal> rateRefusal();
    // What a save refuses of the lines' decimals: a quantity's first, then a rate's.
    std::optional<Refusal> decimalsRefusal();

    // The product serials of the current line: the Description cell's button
    // shows the panel for a line with an item, or hides a shown panel.
    void toggleSerials();
    QWidget* SerialTxt = nullptr;         // the panel, hidden at start
    QPlainTextEdit* SerialBox = nullptr;  // the current line's ProductSerials
    QToolButton* SerialButton = nullptr;  // the Description cell's button

protected:
    bool editAllowed(const QModelIndex& index) override;
    bool writeEdit(const QModelIndex& index, const QVariant& value) override;
    // A line as the save's refusals name it: by its number among the lines in use ("line 2",
    // "component line 1"), or the grid's own name for its one line.
    QString lineNameOf(int row) const override;
    // The quantity, rate, discount and tax cells.
    bool refusesTyped(const QModelIndex& index, const QString& text) const override;
    int pickColumn() const override { return ItemColumn::ItemCode; }
    QVector<int> cellOrder() const override { return model_->params().shownColumns; }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    std::optional<Refusal> overPreciseRefusal(int column, const QString& what);
    void placeSerialButton();
    bool eventFilter(QObject* watched, QEvent* event) override;

    ItemLineModel* model_;
    int serialRow_ = -1;
    ItemPickList* pickList_ = nullptr;
};

}  // namespace documents
