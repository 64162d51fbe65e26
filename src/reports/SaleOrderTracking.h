#pragma once
#include "db/Recordset.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace reports {

// What the sale orders tracking is narrowed to; each filter left empty keeps all.
struct OrderTrackingFilter {
    std::optional<qint64> customer;   // PartyCode2; without it only orders of a customer (code above 0)
    std::optional<QString> reference; // the customer's order reference D1
    std::optional<QString> itemCode;
};

// The order lines of the year's posted, not cancelled sale orders beside what
// was delivered for them: QtyOrder, QtyOut and Bal per line, by customer
// name, order reference and line. A delivery is an outwards gate pass, a
// sale invoice of either kind or a delivery challan, posted, not cancelled and
// moving stock, with the order's reference, customer and item; two lines of
// one item on an order each show the whole delivered quantity.
db::Recordset orderTrackingRows(const QSqlDatabase& db, int fyid, int companyId, const OrderTrackingFilter& filter);

// The delivery lines behind one order line (reference, customer, item), by date.
db::Recordset orderDeliveries(const QSqlDatabase& db, int fyid, int companyId, const QString& reference,
                              qint64 customer, const QString& itemCode);

// The reference drop-down: every sale order of the year, by date and serial,
// with PODesc = D1 + "  (Dated " + date + ") " + customer name.
db::Recordset trackingOrderList(const QSqlDatabase& db, int fyid, int companyId);

}  // namespace reports
