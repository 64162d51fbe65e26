#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QVector>

// The item finder: every item of the chart of inventory (no services) with its
// category, sub-category and brand, narrowed by a search text; a double-click
// brings the item editor that opened it to the item.
namespace masters {

struct ItemFinderRow {
    QString itemCode, itemName, catId, catName, subCatId, subCatName, brandName;
};
// Items whose category, sub-category and brand rows all exist, by code.
QVector<ItemFinderRow> finderRows(const QSqlDatabase& db);
// The rows whose code, name, category, sub-category or brand name holds the
// text anywhere, literally and without regard to case.
QVector<ItemFinderRow> searchFinderRows(const QVector<ItemFinderRow>& rows, const QString& text);

class ChartofInventory : public QDialog {
    Q_OBJECT
public:
    explicit ChartofInventory(QWidget* parent = nullptr);

    QTableWidget* InvGrid;
    QLineEdit *SearchBox, *InvCode;
    QPushButton* RefBttn;
    const QVector<ItemFinderRow>& shownRows() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void search();
    void sortBy(int column);
    void showRows(const QVector<ItemFinderRow>& rows);
    void pick();

    QSqlDatabase db_;
    QVector<ItemFinderRow> all_, shown_;
    int sort_ = -1;
};

}  // namespace masters
