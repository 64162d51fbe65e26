#include "reports/OrderTrackingFixture.h"

#include "reports/OrderTracking.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

class OrderTrackingTest : public OrderTrackingFixture {
protected:
    void SetUp() override {
        OrderTrackingFixture::SetUp();
        login();
    }
    QStringList read(TrackingSide side, const OrderTrackingFilter& f = {}) {
        const session::LoginState& s = session::loginState();
        const platform::ReportRows r = orderTrackingRows(conn, side, s.FYID, 1, f);
        const QString key = trackingTypes(side).keyColumn;
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << QStringLiteral("%1/%2/%3/%4: %5 %6 %7")
                       .arg(r.value(i, "Text1").toString(), r.value(i, key).toString(), r.value(i, "Serial").toString(),
                            r.value(i, "ItemCode").toString())
                       .arg(r.value(i, "QtyOrder").toDouble())
                       .arg(r.value(i, "QtyOut").toDouble())
                       .arg(r.value(i, "Bal").toDouble());
        return out;
    }
};

// The sale side's matching rules as one table of documents: what counts as a
// delivery of which order line.
TEST_F(OrderTrackingTest, DeliveriesMatchOnReferenceCustomerAndItem) {
    const auto S = TrackingSide::Sale;
    // Two lines of one item and a line of another on Rafiq's order R1; Zeb has an order R1 too.
    store({93, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 10}, {"P001", 5}, {"P002", 4}}});
    store({93, 2, "R1", 12001003, "Zeb Stores", {{"P001", 7}}});
    store({93, 3, "R9", 12001002, "Rafiq Traders", {{"P001", 1}}, true, true});  // cancelled: left out
    // Deliveries.
    store({94, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 6}}});                     // counts
    store({31, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 2}}});                     // counts
    store({31, 2, "R1", 12001002, "Rafiq Traders", {{"P001", 100}}, true, false, 1});   // moves no stock
    store({94, 2, "R1", 12001002, "Rafiq Traders", {{"P002", 3}}, true, true});         // cancelled
    store({94, 3, "R1", 12001002, "Rafiq Traders", {{"P002", 1}}, false});              // not posted
    store({32, 1, "R2", 12001002, "Rafiq Traders", {{"P001", 50}}});                    // another reference
    store({35, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 3}}});                     // a return: not a delivery
    store({30, 1, "R1", 12001003, "Zeb Stores", {{"P001", 1}}});                        // Zeb's, by gate pass
    store({93, 4, "R1", 12001003, "Zeb Stores", {}, false});                            // an unposted order, no lines

    EXPECT_EQ(read(S), (QStringList{"Rafiq Traders/R1/1/P001: 10 8 2", "Rafiq Traders/R1/2/P001: 5 8 -3",
                                    "Rafiq Traders/R1/3/P002: 4 0 4", "Zeb Stores/R1/1/P001: 7 1 6"}));
    OrderTrackingFilter byItem;
    byItem.itemCode = QStringLiteral("P002");
    EXPECT_EQ(read(S, byItem), QStringList{"Rafiq Traders/R1/3/P002: 4 0 4"});
    OrderTrackingFilter byCustomer;
    byCustomer.party = 12001003;
    EXPECT_EQ(read(S, byCustomer), QStringList{"Zeb Stores/R1/1/P001: 7 1 6"});
    OrderTrackingFilter byReference;
    byReference.order = QStringLiteral("R2");
    EXPECT_TRUE(read(S, byReference).isEmpty());
    byReference.order = QStringLiteral("R1");
    EXPECT_EQ(read(S, byReference).size(), 4);  // every order of that reference, of any customer

    // The detail of a line: the deliveries that add up to its supplied quantity, by date.
    const session::LoginState& s = session::loginState();
    const platform::ReportRows d = orderDeliveries(conn, S, s.FYID, 1, "R1", 12001002, "P001");
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.value(0, "StockOut").toDouble() + d.value(1, "StockOut").toDouble(), 8);
    EXPECT_EQ(d.value(0, "TranRefShort").toString().right(2), " 1");

    // The reference list holds every order of the year, cancelled and unposted ones too.
    const QVector<ListEntry> list = trackingOrderList(conn, S, s.FYID, 1);
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(list[0].shown.startsWith("R1  (Dated ")) << list[0].shown.toStdString();
    EXPECT_TRUE(list[0].shown.endsWith(") Rafiq Traders"));
    EXPECT_EQ(list[0].value.toString(), "R1");
}

// The purchase side: receipts name the order's serial, quantities come in.
TEST_F(OrderTrackingTest, ReceiptsMatchOnTheOrderSerialVendorAndItem) {
    const auto P = TrackingSide::Purchase;
    const qint64 V = 21001002, W = 21001003;
    store({92, 9, "", V, "Bashir Mills", {{"P001", 10}, {"P001", 2}, {"P002", 5}}});
    store({92, 10, "", V, "Bashir Mills", {{"P002", 3}}});
    store({92, 11, "", W, "Alpha Steel", {{"P001", 4}}, true, true});  // cancelled: left out
    store({20, 1, "9", V, "Bashir Mills", {{"P001", 4}}, true, false, 0, 6});   // gate pass that moved stock
    store({20, 2, "9", V, "Bashir Mills", {{"P001", 6}}, true, false, 0, 5});   // another, earlier
    store({21, 1, "9", V, "Bashir Mills", {{"P001", 10}}, true, false, 1});     // the bill of those: no stock
    store({22, 1, "9", V, "Bashir Mills", {{"P002", 7}}});                      // over-received
    store({21, 2, "10", V, "Bashir Mills", {{"P002", 1}}, false});              // unposted
    store({22, 2, "10", V, "Bashir Mills", {{"P002", 1}}, true, true});         // cancelled
    store({25, 1, "9", V, "Bashir Mills", {{"P001", 3}}});                      // a return does not subtract
    store({20, 3, " 9", V, "Bashir Mills", {{"P001", 50}}});                    // serial with a blank
    store({20, 4, "9", W, "Alpha Steel", {{"P001", 50}}});                      // another vendor
    store({20, 5, "10", V, "Bashir Mills", {{"P002", 1}}, true, false, 0, 5, 999});  // another year

    // Ordered by vendor, then the serial as text: order 10 before order 9.
    EXPECT_EQ(read(P), (QStringList{"Bashir Mills/10/1/P002: 3 0 3", "Bashir Mills/9/1/P001: 10 10 0",
                                    "Bashir Mills/9/2/P001: 2 10 -8", "Bashir Mills/9/3/P002: 5 7 -2"}));
    OrderTrackingFilter byOrder;
    byOrder.order = QStringLiteral("10");
    EXPECT_EQ(read(P, byOrder), QStringList{"Bashir Mills/10/1/P002: 3 0 3"});
    OrderTrackingFilter byVendorItem;
    byVendorItem.party = V;
    byVendorItem.itemCode = QStringLiteral("P002");
    EXPECT_EQ(read(P, byVendorItem).size(), 2);
    byVendorItem.party = W;
    EXPECT_TRUE(read(P, byVendorItem).isEmpty());

    const session::LoginState& s = session::loginState();
    const platform::ReportRows d = orderDeliveries(conn, P, s.FYID, 1, "9", V, "P001");
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(d.value(0, "StockIn").toDouble(), 6);  // by date
    EXPECT_EQ(d.value(1, "StockIn").toDouble(), 4);
    EXPECT_EQ(d.value(0, "TranType").toInt(), 20);

    const QVector<ListEntry> list = trackingOrderList(conn, P, s.FYID, 1);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].value.toString(), "9");
    EXPECT_TRUE(list[0].shown.startsWith("9  (Dated ")) << list[0].shown.toStdString();
    EXPECT_TRUE(list[2].shown.endsWith(") Alpha Steel"));
}

}  // namespace
