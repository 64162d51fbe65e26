#pragma once
#include "documents/common/ItemLineGrid.h"
#include "documents/common/PickList.h"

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
// (literally, without regard to case); all of them for an empty text.
QVector<ItemListEntry> activeItemEntries(const QSqlDatabase& db, const QString& rateColumn, const QString& filter);
// A code typed in full, looked up in the shared item list, which also holds
// inactive items and services. Nothing when no item has that code.
std::optional<ItemChoice> resolveTypedItemCode(const QString& code, const QString& rateColumn);
// A typed code as a pattern: "*" or "%" at its end stands for any run of
// characters, and at both ends too ("*pipe*" anywhere in the code); every
// other character stands for itself, letter case aside.
bool itemCodeMatches(const QString& code, const QString& typed);
// The first item of the shared list, in code order, whose code the typed pattern matches.
std::optional<ItemChoice> resolveTypedItemPattern(const QString& typed, const QString& rateColumn);
// The same, with the rate read from the item as it stands now (a cost the
// cost pass has just refreshed, not the one the shared list was read with).
std::optional<ItemChoice> resolveTypedItemCodeNow(const QSqlDatabase& db, const QString& code,
                                                  const QString& rateColumn);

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

protected:
    QVector<PickRow> readRows(const QString& filter) override;
    void acceptIntoGrid(int row) override;
    bool knownCode(const QString& text) const override;

private:
    QString rateColumn_;
    QVector<ItemListEntry> rows_;
};

}  // namespace documents
