/*
 * Reads the sale order tracking from the database: one query sets ordered against delivered
 * quantities, one lists the deliveries behind an order line and one feeds the choice of orders.
 * The first two take the same document types and conditions for a delivery, so the list explains
 * the delivered figure. Filter values, year and company are bound to ? marks by position, so each
 * parameter list has to follow the order of the marks in its text.
 */
#include "reports/SaleOrderTracking.h"

#include <QVariantList>

namespace reports {

namespace {

// Spliced into the SQL as text, because a ? binds one value and not a list.
const char* kDeliveryTypes = "(30, 31, 32, 94)";

// The three filters, alike on the ordered and the delivered part.
QString filterSql(const OrderTrackingFilter& f, QVariantList& params) {
    // Appends each value to params in the same step as its mark, so a caller must call this
    // exactly when its own earlier parameters are already in the list.
    QString sql;
    if (f.customer) {
        sql += QStringLiteral(" AND t.PartyCode2 = ?");
        params << *f.customer;
    } else {
        // This also drops rows whose PartyCode2 is null, as a comparison with null is not true in
        // SQL.
        sql += QStringLiteral(" AND t.PartyCode2 > 0");
    }
    if (f.reference) {
        sql += QStringLiteral(" AND t.D1 = ?");
        params << *f.reference;
    }
    if (f.itemCode) {
        sql += QStringLiteral(" AND f.ItemCode = ?");
        params << *f.itemCode;
    }
    return sql;
}

}  // namespace

db::Recordset orderTrackingRows(const QSqlDatabase& db, int fyid, int companyId, const OrderTrackingFilter& filter) {
    // The filter is bound twice, once for each subquery. With customer 7 and item A the list
    // becomes year, company, 7, A, year, company, 7, A; swapping these steps would shift values
    // onto the wrong marks.
    QVariantList params{fyid, companyId};
    const QString ordered = filterSql(filter, params);
    params << fyid << companyId;
    const QString delivered = filterSql(filter, params);
    // The left join keeps an order line without deliveries, with QtyOut 0. If one order has two
    // lines of an item, for 10 and 5, and 8 went out, both show QtyOut 8, with Bal 2 and -3. A
    // null D1 matches no delivery.
    const QString sql = QStringLiteral(
        "SELECT o.D1, o.TranDate, o.Serial, o.ItemCode, o.ItemName, o.PartyCode2, o.Text1, "
        "COALESCE(o.OrderQty, 0) AS QtyOrder, COALESCE(e.OutQty, 0) AS QtyOut, "
        "COALESCE(o.OrderQty, 0) - COALESCE(e.OutQty, 0) AS Bal FROM "
        "(SELECT t.D1, f.Serial, f.ItemCode, f.ItemName, t.TranDate, t.PartyCode2, t.Text1, "
        "SUM(f.StockOut) AS OrderQty FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
        "WHERE t.TranType = 93 AND t.FYID = ? AND t.CompanyID = ? AND COALESCE(t.Posted, 0) <> 0 "
        "AND COALESCE(t.Cancel, 0) = 0%1 "
        "GROUP BY t.D1, f.Serial, f.ItemCode, f.ItemName, t.TranDate, t.PartyCode2, t.Text1) o "
        "LEFT JOIN (SELECT t.D1, t.PartyCode2, f.ItemCode, SUM(f.StockOut) AS OutQty "
        "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
        "WHERE t.TranType IN %3 AND t.FYID = ? AND t.CompanyID = ? AND COALESCE(t.Posted, 0) <> 0 "
        "AND COALESCE(t.Cancel, 0) = 0 AND COALESCE(t.InvLedger, 0) = 0%2 "
        "GROUP BY t.D1, t.PartyCode2, f.ItemCode) e "
        "ON e.ItemCode = o.ItemCode AND e.D1 = o.D1 AND e.PartyCode2 = o.PartyCode2 "
        "ORDER BY o.Text1, o.D1, o.Serial")
                            .arg(ordered, delivered, QString::fromLatin1(kDeliveryTypes));
    return db::Recordset::open(db, sql, params);
}

db::Recordset orderDeliveries(const QSqlDatabase& db, int fyid, int companyId, const QString& reference,
                              qint64 customer, const QString& itemCode) {
    // The item comes first here and year and company last, unlike in the tracking query. The left
    // join keeps a line whose type has no TranType row; its TranRefShort is then null.
    return db::Recordset::open(
        db,
        QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, y.\"short\" || ' ' || t.DocNo AS TranRefShort, t.TranType, "
                       "t.D1, t.PartyCode2, t.FYID, t.CompanyID, t.Posted, t.Cancel, t.InvLedger, f.ItemCode, "
                       "f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, "
                       "f.Tax1Rate, f.Tax1Amt, f.Tax2Rate, f.Tax2Amt, f.TotalInclTax "
                       "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                       "LEFT JOIN TranType y ON y.TranType = t.TranType "
                       "WHERE f.ItemCode = ? AND t.TranType IN %1 AND t.D1 = ? AND t.PartyCode2 = ? "
                       "AND t.FYID = ? AND t.CompanyID = ? AND COALESCE(t.Posted, 0) <> 0 "
                       "AND COALESCE(t.Cancel, 0) = 0 AND COALESCE(t.InvLedger, 0) = 0 "
                       "ORDER BY t.TranDate, t.TranNo")
            .arg(QString::fromLatin1(kDeliveryTypes)),
        {itemCode, reference, customer, fyid, companyId});
}

db::Recordset trackingOrderList(const QSqlDatabase& db, int fyid, int companyId) {
    // Posted and Cancel are not tested, so an order can be listed here for which the tracking
    // query returns no rows.
    return db::Recordset::open(
        db,
        QStringLiteral("SELECT TranNo, D1, Text1, COALESCE(D1, '') || '  (Dated ' || TranDate || ') ' || "
                       "COALESCE(Text1, '') AS PODesc FROM Transactions WHERE TranType = 93 AND FYID = ? AND "
                       "CompanyID = ? ORDER BY TranDate, DocNo, TranNo"),
        {fyid, companyId});
}

}  // namespace reports
