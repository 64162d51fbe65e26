#pragma once
#include "documents/common/ItemLineGrid.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <optional>

class QLineEdit;
class QListWidget;
class QModelIndex;
class QSqlDatabase;
class QTimer;
class QWidget;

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

// The type-ahead choice of an item in the Item Code cell of an item line
// grid: the list opens under the cell (above it from the eleventh visible
// row), narrows at each key release, the arrows enter it, Enter, Tab or a
// double-click take the item, Esc leaves; it hides once neither the grid nor
// the list has the focus, at the next tick of IListTimer.
class ItemPickList : public QObject {
    Q_OBJECT
public:
    ItemPickList(QWidget* window, QString rateColumn = QStringLiteral("ValuationCost2"));

    QListWidget* list() const { return list_; }          // ItemCodeList
    QLineEdit* currentCode() const { return current_; }  // InvCodeTxt
    QTimer* hideTimer() const { return timer_; }         // IListTimer
    bool focusFlag() const { return focusFlag_; }
    bool isShown() const;
    const QVector<ItemListEntry>& rows() const { return rows_; }

    void attachGrid(ItemLineGrid* grid);
    // Where the list opens: under the cell for the first rowsBelow visible
    // rows, else aboveRowTwips above the row's top.
    void setPlacement(int rowsBelow, int aboveRowTwips);
    void setFilter(const QString& text);

    void showForCell(const QModelIndex& index);
    void cellKeyReleased(const QString& text);
    bool enterList();
    void cellLeft();
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void timerTick();
    bool ownsFocus(QWidget* w) const;
    void acceptCurrent();
    void setCurrentRow(int row);

    QWidget* window_;
    QString rateColumn_;
    QListWidget* list_;
    QLineEdit* current_;
    QTimer* timer_;
    bool focusFlag_ = false;
    QVector<ItemListEntry> rows_;
    QPointer<ItemLineGrid> grid_;
    int rowsBelow_;
    int aboveRowTwips_;
};

}  // namespace documents
