#include "documents/DocumentFixture.h"

#include "db/Connection.h"
#include "reports/SaleOrderTracking.h"
#include "session/LoginState.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

class SaleOrderTrackingTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        login();
    }
    // A document of its type with one line per (item, quantity).
    qint64 document(int type, int serial, const char* reference, qint64 customer, const char* name,
                    QVector<std::pair<const char*, double>> lines, bool posted = true, bool cancelled = false,
                    int invLedger = 0, int day = 5) {
        const session::LoginState& s = session::loginState();
        const qint64 t = db::addRow(conn, "Transactions",
                                    {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel",
                                     "InvLedger", "D1", "PartyCode2", "Text1"},
                                    {type, serial, inYear(day).toString(Qt::ISODate), s.FYID, 1, posted ? 1 : 0,
                                     cancelled ? 1 : 0, invLedger, reference, customer, name});
        int n = 0;
        for (const auto& [item, qty] : lines)
            db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "ItemName", "StockOut"},
                       {t, ++n, item, QStringLiteral("Item %1").arg(item), qty});
        return t;
    }
    QStringList read(const OrderTrackingFilter& f = {}) {
        const session::LoginState& s = session::loginState();
        db::Recordset r = orderTrackingRows(conn, s.FYID, 1, f);
        QStringList out;
        for (r.moveFirst(); !r.eof(); r.moveNext())
            out << QStringLiteral("%1/%2/%3/%4: %5 %6 %7")
                       .arg(r.text("Text1"), r.text("D1"), r.text("Serial"), r.text("ItemCode"))
                       .arg(r.number("QtyOrder"))
                       .arg(r.number("QtyOut"))
                       .arg(r.number("Bal"));
        return out;
    }
};

// The matching rules as one table of documents: what counts as a delivery of
// which order line.
TEST_F(SaleOrderTrackingTest, DeliveriesMatchOnReferenceCustomerAndItem) {
    // Two lines of one item and a line of another on Rafiq's order R1; Zeb has an order R1 too.
    document(93, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 10}, {"P001", 5}, {"P002", 4}});
    document(93, 2, "R1", 12001003, "Zeb Stores", {{"P001", 7}});
    document(93, 3, "R9", 12001002, "Rafiq Traders", {{"P001", 1}}, true, true);  // cancelled: left out
    // Deliveries.
    document(94, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 6}});             // counts
    document(31, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 2}});             // counts
    document(31, 2, "R1", 12001002, "Rafiq Traders", {{"P001", 100}}, true, false, 1);  // moves no stock
    document(94, 2, "R1", 12001002, "Rafiq Traders", {{"P002", 3}}, true, true);  // cancelled
    document(94, 3, "R1", 12001002, "Rafiq Traders", {{"P002", 1}}, false);       // not posted
    document(32, 1, "R2", 12001002, "Rafiq Traders", {{"P001", 50}});            // another reference
    document(30, 1, "R1", 12001003, "Zeb Stores", {{"P001", 1}});                // Zeb's, by gate pass
    document(93, 4, "R1", 12001003, "Zeb Stores", {}, false);                    // an unposted order, no lines

    EXPECT_EQ(read(), (QStringList{"Rafiq Traders/R1/1/P001: 10 8 2", "Rafiq Traders/R1/2/P001: 5 8 -3",
                                   "Rafiq Traders/R1/3/P002: 4 0 4", "Zeb Stores/R1/1/P001: 7 1 6"}));
    OrderTrackingFilter byItem;
    byItem.itemCode = QStringLiteral("P002");
    EXPECT_EQ(read(byItem), QStringList{"Rafiq Traders/R1/3/P002: 4 0 4"});
    OrderTrackingFilter byCustomer;
    byCustomer.customer = 12001003;
    EXPECT_EQ(read(byCustomer), QStringList{"Zeb Stores/R1/1/P001: 7 1 6"});
    OrderTrackingFilter byReference;
    byReference.reference = QStringLiteral("R2");
    EXPECT_TRUE(read(byReference).isEmpty());

    // The detail of a line: the deliveries that add up to its supplied quantity, by date.
    const session::LoginState& s = session::loginState();
    db::Recordset d = orderDeliveries(conn, s.FYID, 1, "R1", 12001002, "P001");
    double sum = 0;
    int n = 0;
    for (d.moveFirst(); !d.eof(); d.moveNext(), ++n) sum += d.number("StockOut");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(sum, 8);

    // The reference list holds every order of the year, cancelled and unposted ones too.
    db::Recordset list = trackingOrderList(conn, s.FYID, 1);
    EXPECT_EQ(list.recordCount(), 4);
    list.moveFirst();
    EXPECT_TRUE(list.text("PODesc").startsWith("R1  (Dated ")) << list.text("PODesc").toStdString();
    EXPECT_TRUE(list.text("PODesc").endsWith(") Rafiq Traders"));
}

}  // namespace
