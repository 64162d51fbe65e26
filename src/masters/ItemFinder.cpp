/*
 * Loads the items once, then searches and sorts them in memory and shows them in a grid. all_
 * holds the rows as last read, and shown_ holds the rows now in the grid, in the same order, so a
 * grid row number is also an index into shown_. Searches start again from all_, while sorting
 * reorders shown_; both end in showRows(), which keeps the grid, shown_ and the hidden InvCode box
 * in step. A double-click passes the row's keys to the parent editor and closes the dialog.
 */
#include "masters/ItemFinder.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "masters/Inventory.h"
#include "masters/InventoryUi.h"
#include "masters/ModifyInventory.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace masters {

using namespace inv;

// The category comes through the item's sub-category, while the service filter looks at the item's
// own CatID. An item with a NULL CatID is left out too, since <> is not true for NULL.
QVector<ItemFinderRow> finderRows(const QSqlDatabase& db) {
    QVector<ItemFinderRow> out;
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT l3.ItemCode, l3.ItemName, l1.CatID, l1.CatName, l2.SubCatID, l2.SubCatName, "
                           "b.BrandName FROM StockLevel1 l1 "
                           "JOIN StockLevel2 l2 ON l2.CatID = l1.CatID COLLATE NOCASE "
                           "JOIN StockLevel3 l3 ON l3.SubCatID = l2.SubCatID COLLATE NOCASE "
                           "JOIN Brands b ON b.BrandID = l3.BrandID "
                           "WHERE l3.CatID <> ? COLLATE NOCASE ORDER BY l3.ItemCode"),
        {kServiceCategory});
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    return out;
}

QVector<ItemFinderRow> searchFinderRows(const QVector<ItemFinderRow>& rows, const QString& text) {
    QVector<ItemFinderRow> out;
    for (const ItemFinderRow& r : rows)
        for (const QString* f : {&r.itemCode, &r.itemName, &r.catName, &r.subCatName, &r.brandName})
            if (f->contains(text, Qt::CaseInsensitive)) {
                out.push_back(r);
                // One matching field is enough; going on would add the row again for each further
                // match.
                break;
            }
    return out;
}

ChartofInventory::ChartofInventory(QWidget* parent) : QDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("ChartofInventory"));
    setWindowTitle(QStringLiteral("Chart of Inventory"));
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("CHART OF INVENTORY"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignHCenter);
    outer->addWidget(heading);
    SearchBox = box(QStringLiteral("SearchBox"), this, 250);
    RefBttn = button(QStringLiteral("Refresh"), QStringLiteral("RefBttn"), this);
    InvCode = box(QStringLiteral("InvCode"), this, 255, true);
    InvCode->hide();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Search Item"), SearchBox);
    outer->addLayout(form);
    InvGrid = new QTableWidget(this);
    InvGrid->setObjectName(QStringLiteral("InvGrid"));
    InvGrid->setColumnCount(7);
    InvGrid->setHorizontalHeaderLabels({QStringLiteral("       Item Code"), QStringLiteral("Item Name"),
                                        QStringLiteral("CatID"), QStringLiteral("Category Name"),
                                        QStringLiteral("SubCatID"), QStringLiteral("Sub Category Name"),
                                        QStringLiteral("Brand Name")});
    // Widths are divided by 15 to give pixels, so 1605 becomes 107 and 4005 becomes 267. A zero
    // hides the column: the two id columns stay in the grid, which keeps the column numbers
    // sortBy() tests.
    const int widths[] = {1605, 4005, 0, 2505, 0, 2505, 2505};
    for (int c = 0; c < 7; ++c) {
        if (widths[c]) InvGrid->setColumnWidth(c, widths[c] / 15);
        else InvGrid->setColumnHidden(c, true);
    }
    InvGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InvGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    outer->addWidget(InvGrid, 1);
    outer->addWidget(RefBttn);

    SearchBox->installEventFilter(this);
    connect(RefBttn, &QPushButton::clicked, this, [this] { refresh(); });
    connect(InvGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortBy(c); });
    connect(InvGrid, &QTableWidget::cellDoubleClicked, this, [this] { pick(); });
    // The range check covers a row of -1 and a signal that comes while showRows() is changing the
    // row count.
    connect(InvGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        InvCode->setText(row >= 0 && row < shown_.size() ? shown_[row].itemCode : QString());
    });
    refresh();
}

void ChartofInventory::refresh() {
    // When the read fails, the assignment does not take place, so all_ keeps its earlier rows and
    // those are shown again.
    guarded(this, windowTitle(), [&] { all_ = finderRows(db_); });
    // Back to the order of the query, by item code, until a heading is clicked again.
    sort_ = -1;
    SearchBox->clear();
    showRows(all_);
}

void ChartofInventory::search() {
    if (shown_.isEmpty()) return;  // nothing left to narrow until Refresh
    if (SearchBox->text().isEmpty()) return refresh();
    // Searching all_ and not shown_ lets rows come back when the user shortens the text.
    QVector<ItemFinderRow> rows = searchFinderRows(all_, SearchBox->text());
    showRows(rows);
    // The search gives rows in the order of all_, so the heading chosen before has to be applied
    // again.
    if (sort_ >= 0) sortBy(sort_);
}

// Sorts the shown rows in ascending order. Category names that are equal fall back to the item
// code; equal item names keep their present order, as the sort is stable. A click on another
// column changes neither the rows nor sort_.
void ChartofInventory::sortBy(int column) {
    auto byCode = [](const ItemFinderRow& a, const ItemFinderRow& b) { return a.itemCode.compare(b.itemCode, Qt::CaseInsensitive) < 0; };
    QVector<ItemFinderRow> rows = shown_;
    if (column == 0) std::stable_sort(rows.begin(), rows.end(), byCode);
    else if (column == 1)
        std::stable_sort(rows.begin(), rows.end(), [](const ItemFinderRow& a, const ItemFinderRow& b) {
            return a.itemName.compare(b.itemName, Qt::CaseInsensitive) < 0;
        });
    else if (column == 3)
        std::stable_sort(rows.begin(), rows.end(), [&](const ItemFinderRow& a, const ItemFinderRow& b) {
            const int c = a.catName.compare(b.catName, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : byCode(a, b);
        });
    else return;
    sort_ = column;
    showRows(rows);
}

void ChartofInventory::showRows(const QVector<ItemFinderRow>& rows) {
    // Set before the grid is touched, because changing the row count can move the current cell,
    // and the handler for that reads shown_.
    shown_ = rows;
    InvGrid->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const ItemFinderRow& f = rows[r];
        const QString cells[] = {f.itemCode, f.itemName, f.catId, f.catName, f.subCatId, f.subCatName, f.brandName};
        for (int c = 0; c < 7; ++c) InvGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Written here as well as in the cell handler: when the current cell is already the first one,
    // setCurrentCell() sends no signal and the box would keep the old code.
    InvCode->setText(rows.isEmpty() ? QString() : rows.first().itemCode);
    if (!rows.isEmpty()) InvGrid->setCurrentCell(0, 0);
}

void ChartofInventory::pick() {
    const int row = InvGrid->currentRow();
    if (row < 0 || row >= shown_.size() || InvCode->text().isEmpty()) return;
    const ItemFinderRow f = shown_[row];
    // Under a parent of another kind, or none, the double-click just closes the dialog.
    if (auto* editor = qobject_cast<ModifyInventory*>(parentWidget())) editor->ShowItem(f.catId, f.subCatId, f.itemCode);
    accept();
}

bool ChartofInventory::eventFilter(QObject* watched, QEvent* event) {
    // Runs after the key has changed the text. The event is then passed on, so the box goes on
    // handling its keys as usual.
    if (watched == SearchBox && event->type() == QEvent::KeyRelease) search();
    return QDialog::eventFilter(watched, event);
}

}  // namespace masters
