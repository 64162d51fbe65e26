/*
 * Offers the products a bill of materials can be made for and hands the chosen product's unit back
 * to the window. productEntries queries the items, readRows turns them into list rows while
 * keeping code and unit aside, and acceptIntoBox looks the unit up by row number. That lookup
 * holds because both lists are filled in one loop.
 */
#include "documents/production/BillPickList.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "session/LoginState.h"

#include <QLineEdit>

namespace documents {

QVector<ProductEntry> productEntries(const QSqlDatabase& db, const QString& filter) {
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, Unit FROM StockLevel3 "
                                 "WHERE (CatID IS NULL OR CatID <> 'Service')");
    QVariantList binds;
    if (!filter.isEmpty()) {
        // The search runs on the same text that is shown, with its two blanks before the bracket,
        // so a filter may span code and name.
        sql += QStringLiteral(" AND ") + db::containsText(QStringLiteral("(ItemCode || '  (' || ItemName || ')')"));
        binds << db::containsPattern(filter);
    }
    sql += QStringLiteral(" ORDER BY ItemCode");
    db::Recordset rs = db::Recordset::open(db, sql, binds);
    QVector<ProductEntry> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("ItemCode"));
        out.push_back({code, code + QStringLiteral("  (") + rs.text(QStringLiteral("ItemName")) + QStringLiteral(")"),
                       rs.text(QStringLiteral("Unit"))});
    }
    return out;
}

BillPickList::BillPickList(QWidget* window, std::function<void(const QString&)> chosenUnit)
    : ItemPickList(window, QStringLiteral("ValuationCost2")), chosenUnit_(std::move(chosenUnit)) {}

QVector<PickRow> BillPickList::readRows(const QString& filter) {
    // A negative owner means the list is open for the grid, which keeps the ordinary item rows.
    if (owner() < 0) return ItemPickList::readRows(filter);
    const QVector<ProductEntry> rows = productEntries(session::loginState().Veskconn, filter);
    QVector<PickRow> shown;
    QVector<QPair<QString, QString>> products;
    for (const ProductEntry& e : rows) {
        shown.push_back({e.code, e.text});
        products.push_back({e.code, e.unit});
    }
    products_ = std::move(products);
    return shown;
}

// The base class fills the box first, then the unit follows. A row outside the product rows last
// read, or no callback, leaves the unit alone.
void BillPickList::acceptIntoBox(int box, int row) {
    ItemPickList::acceptIntoBox(box, row);
    if (row >= 0 && row < products_.size() && chosenUnit_) chosenUnit_(products_[row].second);
}

}  // namespace documents
