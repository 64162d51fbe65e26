/*
 * Sets what was ordered against what was delivered, for sales or for purchases. The side chooses
 * the transaction types, the quantity column and the key that ties a delivery to its order; the
 * queries are otherwise the same for both. One query gives the balances, another lists the
 * deliveries of one item on one order, and a third offers the orders to choose from.
 */
#include "reports/OrderTracking.h"

#include "db/Connection.h"
#include "db/Decimal.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace reports {

// Both sets are built once and live as long as the program, so the returned reference stays valid.
const TrackingTypes& trackingTypes(TrackingSide side) {
    static const TrackingTypes sale{93, {30, 31, 32, 94}, QStringLiteral("D1"), QStringLiteral("StockOut")};
    static const TrackingTypes purchase{92, {20, 21, 22}, QStringLiteral("Doc2"), QStringLiteral("StockIn")};
    return side == TrackingSide::Sale ? sale : purchase;
}

namespace {

// The order key of an order, and the column of a delivery that names it.
QString orderKeySql(TrackingSide side) {
    // A sale order and its deliveries carry the same D1. A purchase order is known by its own
    // document number, which its deliveries repeat in D2; the number is cast to text to be
    // compared with it.
    return side == TrackingSide::Sale ? QStringLiteral("t.D1") : QStringLiteral("CAST(t.DocNo AS TEXT)");
}
QString deliveryKeySql(TrackingSide side) {
    return side == TrackingSide::Sale ? QStringLiteral("t.D1") : QStringLiteral("t.D2");
}

// The numbers are written into the statement because an IN list would need a placeholder for each;
// 20, 21 and 22 become "(20, 21, 22)".
QString typeList(const QVector<int>& types) {
    QStringList out;
    for (int t : types) out << QString::number(t);  // the fixed types of the side, never typed
    return QStringLiteral("(") + out.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The three filters, alike on the ordered and the delivered part.
QString filterSql(const OrderTrackingFilter& f, const QString& key, QVariantList& params) {
    // Values are appended in the order their placeholders appear, so a new condition must add its
    // text and its value together. Without a chosen party, rows whose party is null, zero or
    // negative are still left out.
    QString sql;
    if (f.party) {
        sql += QStringLiteral(" AND t.PartyCode2 = ?");
        params << *f.party;
    } else {
        sql += QStringLiteral(" AND t.PartyCode2 > 0");
    }
    if (f.order) {
        sql += QStringLiteral(" AND %1 = ?").arg(key);
        params << *f.order;
    }
    if (f.itemCode) {
        sql += QStringLiteral(" AND f.ItemCode = ?");
        params << *f.itemCode;
    }
    return sql;
}

platform::ReportRows readRows(const QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    QSqlQuery q = db::exec(db, sql, params);
    return platform::ReportRows::fromQuery(q);
}

}  // namespace

platform::ReportRows orderTrackingRows(const QSqlDatabase& db, TrackingSide side, int fyid, int companyId,
                                       const OrderTrackingFilter& filter) {
    const TrackingTypes& types = trackingTypes(side);
    const QString orderKey = orderKeySql(side);
    const QString deliveryKey = deliveryKeySql(side);
    // Binding follows the text of the statement: the order type, year, company and filter values
    // of the ordered part, then year, company and filter values of the delivered part. The
    // delivery types are not bound.
    QVariantList params{types.orderType, fyid, companyId};
    const QString ordered = filterSql(filter, orderKey, params);
    params << fyid << companyId;
    const QString delivered = filterSql(filter, deliveryKey, params);
    // The quantities are summed in whole ten-thousandths, so that what was ordered, what was
    // supplied and the balance between them are exact, however many lines make them.
    const QString units = db::Decimal::exactSumSql(QStringLiteral("f.") + types.quantity);
    // Each part is grouped before the join, as joining single lines would count an order again for
    // every delivery. Ten ordered and 4 + 3 delivered are 100000 and 70000 units, giving 10, 7 and
    // a balance of 3. The outer join keeps orders with no delivery, whose supplied quantity
    // becomes 0, and a larger delivery makes the balance negative. The divisor is written with
    // ".0" because whole-number division would turn 25000 units into 2 instead of 2.5.
    const QString sql =
        QStringLiteral(
            "SELECT o.OrderKey AS %1, o.TranDate, o.Serial, o.ItemCode, o.ItemName, o.PartyCode2, o.Text1, "
            "COALESCE(o.OrderQty, 0) / %8 AS QtyOrder, COALESCE(e.OutQty, 0) / %8 AS QtyOut, "
            "(COALESCE(o.OrderQty, 0) - COALESCE(e.OutQty, 0)) / %8 AS Bal FROM "
            "(SELECT %2 AS OrderKey, f.Serial, f.ItemCode, f.ItemName, t.TranDate, t.PartyCode2, t.Text1, "
            "%3 AS OrderQty FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
            "WHERE t.TranType = ? AND t.FYID = ? AND t.CompanyID = ? AND COALESCE(t.Posted, 0) <> 0 "
            "AND COALESCE(t.Cancel, 0) = 0%4 "
            "GROUP BY %2, f.Serial, f.ItemCode, f.ItemName, t.TranDate, t.PartyCode2, t.Text1) o "
            "LEFT JOIN (SELECT %5 AS OrderKey, t.PartyCode2, f.ItemCode, %3 AS OutQty "
            "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
            "WHERE t.TranType IN %6 AND t.FYID = ? AND t.CompanyID = ? AND COALESCE(t.Posted, 0) <> 0 "
            "AND COALESCE(t.Cancel, 0) = 0 AND COALESCE(t.InvLedger, 0) = 0%7 "
            "GROUP BY %5, t.PartyCode2, f.ItemCode) e "
            "ON e.ItemCode = o.ItemCode AND e.OrderKey = o.OrderKey AND e.PartyCode2 = o.PartyCode2 "
            "ORDER BY o.Text1, CAST(o.OrderKey AS TEXT), o.Serial")
            .arg(types.keyColumn, orderKey, units, ordered, deliveryKey, typeList(types.delivery), delivered,
                 QStringLiteral("%1.0").arg(db::Decimal::kScale));
    return readRows(db, sql, params);
}

// Uses the same conditions as the delivered part of the tracking query, so these lines are the
// ones behind its supplied quantity. A change to the conditions there has to be made here too. The
// key, party and item are all required and must match exactly.
platform::ReportRows orderDeliveries(const QSqlDatabase& db, TrackingSide side, int fyid, int companyId,
                                     const QString& orderKey, qint64 party, const QString& itemCode) {
    const TrackingTypes& types = trackingTypes(side);
    const QString key = deliveryKeySql(side);
    return readRows(
        db,
        QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, y.\"short\" || ' ' || t.DocNo AS TranRefShort, t.TranType, "
                       "%1, t.PartyCode2, t.FYID, t.CompanyID, t.Posted, t.Cancel, t.InvLedger, f.ItemCode, "
                       "f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, "
                       "f.Tax1Rate, f.Tax1Amt, f.Tax2Rate, f.Tax2Amt, f.TotalInclTax "
                       "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                       "LEFT JOIN TranType y ON y.TranType = t.TranType "
                       "WHERE f.ItemCode = ? AND t.TranType IN %2 AND %1 = ? AND t.PartyCode2 = ? "
                       "AND t.FYID = ? AND t.CompanyID = ? AND COALESCE(t.Posted, 0) <> 0 "
                       "AND COALESCE(t.Cancel, 0) = 0 AND COALESCE(t.InvLedger, 0) = 0 "
                       "ORDER BY t.TranDate, t.TranNo, f.Serial")
            .arg(key, typeList(types.delivery)),
        {itemCode, orderKey, party, fyid, companyId});
}

QVector<ListEntry> trackingOrderList(const QSqlDatabase& db, TrackingSide side, int fyid, int companyId) {
    // In SQL a null joined with || makes the whole text null, so a sale order without D1 is given
    // an empty key to keep its entry readable.
    const QString key = side == TrackingSide::Sale ? QStringLiteral("COALESCE(D1, '')") : QStringLiteral("CAST(DocNo AS TEXT)");
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT %1 AS OrderKey, %1 || '  (Dated ' || COALESCE(TranDate, '') || ') ' || COALESCE(Text1, '') "
                       "AS PODesc FROM Transactions WHERE TranType = ? AND FYID = ? AND CompanyID = ? "
                       "ORDER BY TranDate, DocNo, TranNo")
            .arg(key),
        {trackingTypes(side).orderType, fyid, companyId});
    // Each entry takes the descriptive text first and the bare order key second, the reverse of
    // the column order in the query.
    QVector<ListEntry> out;
    while (q.next()) out.append({q.value(1).toString(), q.value(0).toString()});
    return out;
}

}  // namespace reports
