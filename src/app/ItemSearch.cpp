/*
 * Finds stock items by one piece of text and returns them with price and quantity in hand. A
 * single query does the work: the text is matched against five columns, and a subquery per item
 * adds up its stock movements for the year and company.
 */
#include "app/ItemSearch.h"

#include <QSqlQuery>

#include "db/Connection.h"

namespace app {

QString containsPattern(const QString& text) { return db::containsPattern(text); }

QVector<ItemSearchRow> searchItems(const QSqlDatabase& db, int companyId, int fyid,
                                   const QString& text) {
    using db::Decimal;
    const auto like = [](const char* column) { return db::containsText(QString::fromLatin1(column)); };
    // Quantities are turned into whole ten-thousandths before they are summed, so no
    // floating-point error builds up: 2.5 in and 0.75 out give 25000 - 7500 = 17500.
    const QString sql =
        QStringLiteral(
            "SELECT s.ItemCode, s.ItemName, c.CatName, sc.SubCatName, b.BrandName, s.Rack, "
            "s.SellingPrice, s.Unit, "
            "(SELECT SUM(CAST(ROUND(COALESCE(f.StockIn,0)*10000) AS INTEGER) "
            "- CAST(ROUND(COALESCE(f.StockOut,0)*10000) AS INTEGER)) "
            " FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
            " WHERE f.ItemCode = s.ItemCode AND t.FYID = ? AND t.CompanyID = ? "
            " AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0) "
            "FROM StockLevel3 s "
            "JOIN StockLevel1 c ON c.CatID = s.CatID "
            "JOIN StockLevel2 sc ON sc.SubCatID = s.SubCatID AND sc.CatID = s.CatID "
            "JOIN Brands b ON b.BrandID = s.BrandID "
            "WHERE %1 OR %2 OR %3 OR %4 OR %5 "
            "ORDER BY s.ItemCode")
            .arg(like("s.ItemCode"), like("s.ItemName"), like("c.CatName"), like("sc.SubCatName"),
                 like("b.BrandName"));
    const QString pattern = db::containsPattern(text);
    // Values bind by position: year and company come first because the subquery stands in the
    // select list, then one pattern for each of the five conditions.
    QSqlQuery q = db::exec(db, sql, {fyid, companyId, pattern, pattern, pattern, pattern, pattern});
    QVector<ItemSearchRow> rows;
    while (q.next()) {
        ItemSearchRow r;
        r.itemCode = q.value(0).toString();
        r.itemName = q.value(1).toString();
        r.catName = q.value(2).toString();
        r.subCatName = q.value(3).toString();
        r.brandName = q.value(4).toString();
        r.rack = q.value(5).toString();
        if (!q.value(6).isNull()) r.sellingPrice = Decimal::fromVariant(q.value(6));
        r.unit = q.value(7).toString();
        // SUM over no rows is NULL, which stays an empty balance, distinct from 0.
        if (!q.value(8).isNull()) r.balance = Decimal::fromSqlSum(q.value(8));
        rows.append(r);
    }
    return rows;
}

}  // namespace app
