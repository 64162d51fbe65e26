#pragma once
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/PickList.h"
#include "documents/trade/TradeLines.h"

#include <QVector>

#include <optional>

class QSqlDatabase;

namespace documents {

// One entry of the list: an active item as "code  (name)".
struct ItemListEntry {
    ItemChoice item;
    QString text;
};
// The active items, by code, whose "code  (name)" holds the text anywhere
// (literally, without regard to case); all of them for an empty text. A rate
// of ValuationCost2 is the item's cost as the login's company and year read
// it (session::CostReader), here and in the two look-ups below.
QVector<ItemListEntry> activeItemEntries(const QSqlDatabase& db, const QString& rateColumn, const QString& filter);
// A typed code looked up in the shared item list, which also holds inactive
// items and services: the first item, in code order, that it names. Nothing
// when no item matches.
std::optional<ItemChoice> resolveTypedItemCode(const QString& code, const QString& rateColumn,
                                               TypedCodeMatch match = TypedCodeMatch::Whole);
// Whether the stored code `code` is named by the typed text.
bool typedCodeNames(const QString& typed, const QString& code, TypedCodeMatch match);
// What of a typed code narrows the pick list: the text without the wildcards
// at its ends, where the match takes them.
QString typedCodeFilter(const QString& typed, TypedCodeMatch match);
// The same, with the rate read from the item as it stands now (a cost the
// cost pass has just refreshed, not the one the shared list was read with).
std::optional<ItemChoice> resolveTypedItemCodeNow(const QSqlDatabase& db, const QString& code,
                                                  const QString& rateColumn,
                                                  TypedCodeMatch match = TypedCodeMatch::Whole);

// The pick list over the active items, in the Item Code cell of an item line
// grid (ItemCodeList, InvCodeTxt, IListTimer): it opens under the cell (above
// it from the eleventh visible row) and a chosen item fills the line.
class ItemPickList : public PickList {
    Q_OBJECT
public:
    ItemPickList(QWidget* window, QString rateColumn = QStringLiteral("ValuationCost2"));

    bool focusFlag() const { return holdsFocus(); }
    const QVector<ItemListEntry>& rows() const { return rows_; }

    void attachGrid(ItemLineGrid* grid);
    // A further grid of the window the list serves, with where it opens over
    // that grid's cells (see setPlacement).
    void attachGrid(ItemLineGrid* grid, int rowsBelow, int aboveRowTwips);
    // Where the list opens: under the cell for the first rowsBelow visible
    // rows, else aboveRowTwips above the row's top.
    void setPlacement(int rowsBelow, int aboveRowTwips);
    // How a code typed in the cell or a box names its item (whole by default).
    void setTypedCodeMatch(TypedCodeMatch match) { match_ = match; }

protected:
    QVector<PickRow> readRows(const QString& filter) override;
    void acceptIntoGrid(int row) override;
    bool knownCode(const QString& text) const override;
    QString filterOf(const QString& typed) const override { return typedCodeFilter(typed, match_); }

private:
    QString rateColumn_;
    TypedCodeMatch match_ = TypedCodeMatch::Whole;
    QVector<ItemListEntry> rows_;
};

}  // namespace documents
