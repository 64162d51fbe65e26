#pragma once
#include "platform/ReportData.h"
#include "reports/ReportFilters.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The order trackings: the lines of the year's sale or purchase orders set
// against what was delivered or received for them. Deliveries and receipts
// carry no link to the order document itself: a sale delivery names the
// customer's order reference (D1) the order carries, a receipt names the
// purchase order's serial (D2). Both count per order key, party and item, so
// two lines of one item on an order each show the whole quantity.
namespace reports {

enum class TrackingSide { Sale, Purchase };

// The types and columns a side's tracking is made of.
struct TrackingTypes {
    int orderType;          // 93 sale orders, 92 purchase orders
    QVector<int> delivery;  // what counts as delivered or received
    QString keyColumn;      // the rows' order key: D1, or Doc2 (the order's serial as text)
    QString quantity;       // StockOut on the sale side, StockIn on the purchase side
};
const TrackingTypes& trackingTypes(TrackingSide side);

// What a tracking is narrowed to; each filter left empty keeps all.
struct OrderTrackingFilter {
    std::optional<qint64> party;      // PartyCode2; without it only parties of a code above 0
    std::optional<QString> order;     // the order key: the customer's reference, or the order's serial
    std::optional<QString> itemCode;
};

// One row per line of the year's posted, not cancelled orders: the key
// column, TranDate, Serial, ItemCode, ItemName, PartyCode2, Text1, QtyOrder,
// QtyOut and Bal, by party name, order key (as text) and line. What counts is
// posted, not cancelled and moving stock (InvLedger clear), so a delivery
// made twice over (a challan and the invoice made from it) counts once.
platform::ReportRows orderTrackingRows(const QSqlDatabase& db, TrackingSide side, int fyid, int companyId,
                                       const OrderTrackingFilter& filter);

// The delivery or receipt lines behind one order line (order key, party,
// item), by date: exactly the lines summed into its QtyOut.
platform::ReportRows orderDeliveries(const QSqlDatabase& db, TrackingSide side, int fyid, int companyId,
                                     const QString& orderKey, qint64 party, const QString& itemCode);

// The order drop-down: every order of the year, cancelled and unposted ones
// too, by date and serial; shown as key + "  (Dated " + date + ") " + party
// name, standing for the order key.
QVector<ListEntry> trackingOrderList(const QSqlDatabase& db, TrackingSide side, int fyid, int companyId);

}  // namespace reports
