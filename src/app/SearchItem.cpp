/*
 * Runs an item search once, while the dialog is being built, and shows the hits in a read-only
 * grid that is not refreshed afterwards. The search text comes in through the constructor; a
 * caller that cannot pass it directly leaves it in a one-place store, from which it is taken once.
 * Company, year and connection come from the shared login state, so that must be filled before the
 * dialog is created.
 */
#include "app/SearchItem.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ItemSearch.h"
#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "platform/MessageBox.h"

namespace app {

namespace {
QString& handedOver() {
    static QString text;
    return text;
}

// Works from the widget's current size, so it has to follow resize(): a 900 by 420 window on a
// free area of 1920 by 1040 at the origin lands at 510, 310.
void centreOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());
}
}  // namespace

void setSearchItemText(const QString& text) { handedOver() = text; }

// Taking empties the store, so a second call without a new setSearchItemText() gives an empty
// string and an old search is not repeated by accident.
QString takeSearchItemText() {
    QString text = handedOver();
    handedOver().clear();
    return text;
}

SearchItem::SearchItem(const QString& searchText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SearchItem"));
    setWindowTitle(QStringLiteral("Search Item"));
    auto* layout = new QVBoxLayout(this);
    ItemGrid = new QTableWidget(this);
    ItemGrid->setObjectName(QStringLiteral("ItemGrid"));
    ItemGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ItemGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ItemGrid->verticalHeader()->hide();
    // The order here is the order of the cells built for each row below; a column moved in one
    // list must move in the other, and in the alignment test.
    const QStringList captions{
        QStringLiteral("   Item Code"),    QStringLiteral("Item Name"),
        QStringLiteral("Category Name"),   QStringLiteral("Sub Category Name"),
        QStringLiteral("Brand Name"),      QStringLiteral("     Rack No."),
        QStringLiteral("  Selling Price"), QStringLiteral("      Balance"),
        QStringLiteral("  Unit")};
    ItemGrid->setColumnCount(captions.size());
    ItemGrid->setHorizontalHeaderLabels(captions);
    layout->addWidget(ItemGrid);
    resize(900, 420);
    centreOnScreen(this);

    const session::LoginState& s = session::loginState();
    QVector<ItemSearchRow> rows;
    try {
        // With the connection closed, or after a failed search has shown its message, rows stays
        // empty and the dialog still opens with headings only.
        if (s.Veskconn.isOpen()) rows = searchItems(s.Veskconn, s.CompanyID, s.FYID, searchText);
    } catch (const db::DbError& e) {
        platform::inform(parent, e.message(), windowTitle());
    }
    // The price and the quantity in hand with the decimals they hold.
    auto figure = [&](const std::optional<db::Decimal>& v) { return v ? db::formatQuantity(*v) : QString(); };
    ItemGrid->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const ItemSearchRow& row = rows[r];
        const QStringList cells{row.itemCode,
                                row.itemName,
                                row.catName,
                                row.subCatName,
                                row.brandName,
                                row.rack,
                                figure(row.sellingPrice),
                                figure(row.balance),
                                row.unit};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 6 and 7 are the selling price and the balance, counted from 0.
            if (c == 6 || c == 7) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ItemGrid->setItem(r, c, item);
        }
    }
    ItemGrid->resizeColumnsToContents();
}

}  // namespace app
