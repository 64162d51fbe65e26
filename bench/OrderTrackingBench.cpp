/*
 * Measures the order tracking at three depths: through the report windows, through
 * orderTrackingRows() alone, and as bare SQL. fillTrackingBook() generates the data,
 * trackingBookPath() gives the cached file, and TrackingBook opens it with both windows shown. The
 * benchmarks take 0 for sales and 1 for purchases as their argument. Page counts reach the print
 * benchmark through the preview handler, which stores them in the shared TrackingBook.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "platform/ReportEngine.h"
#include "reports/OrderTracking.h"
#include "reports/OrderTrackingWindows.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include <memory>
#include <stdexcept>

// A year of 50,000 sale orders and 50,000 purchase orders of two lines each,
// 200 customers and 200 vendors, 500 items. Every order is delivered (or
// received) in part by a challan (a gate pass) that moves stock, and every
// other one also invoiced (billed) without moving stock, so the deliveries
// outnumber the orders. The tracking windows' "Display" and "Print" (the
// printed pages made, not written out) over the whole year, beside the bare
// SQL that reads the same rows.
namespace {

constexpr bench::Count kOrders{50000, 200};
constexpr bench::Count kParties{200, 20};
constexpr bench::Count kItems{500, 40};

// Pads to four digits, so 7 becomes T0007 and text order agrees with number order up to 9999.
QString itemCode(int i) { return QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0')); }

void fillTrackingBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const int fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    const QDate start =
        db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
    db::exec(db, QStringLiteral("INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')"));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Fittings', 'A')"));
    QSqlQuery item(db);
    item.prepare(QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, Status, CatID, SubCatID) "
                                "VALUES (?, ?, 'Pcs', 0, 'A', 'A01')"));
    for (int i = 0; i < kItems; ++i) {
        item.addBindValue(itemCode(i));
        item.addBindValue(QStringLiteral("Item number %1").arg(i));
        if (!item.exec()) throw std::runtime_error("item");
    }
    QSqlQuery acc(db);
    acc.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)"));
    // Each p gives a customer and a vendor: p = 5 makes 12001105 and 21001105. The level ids are
    // the leading digits of the base, 120 and 12001 for customers. With 200 parties the codes end
    // at 12001299, still under the same level 2 prefix.
    for (int p = 0; p < kParties; ++p)
        for (const int base : {12001100, 21001100}) {
            acc.addBindValue(base + p);
            acc.addBindValue(QStringLiteral("Party %1").arg(base + p));
            acc.addBindValue(base / 100000);
            acc.addBindValue(base / 1000);
            if (!acc.exec()) throw std::runtime_error("account");
        }
    QSqlQuery header(db);
    header.prepare(QStringLiteral(
        "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, CompanyID, Posted, Cancel, InvLedger, PartyCode2, "
        "Text1, D1, D2) VALUES (?, ?, ?, ?, 1, 1, 0, ?, ?, ?, ?, ?)"));
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Unit, Rate, "
                                "ItemValue, Tax1Rate, Tax1Amt, TotalInclTax) VALUES (?, ?, ?, ?, ?, ?, 'Pcs', 10, ?, 17, ?, ?)"));
    // Writes one document, a header and its lines, through the two prepared queries. Values are
    // bound by position, so the order of the addBindValue calls must follow the column lists
    // above. Any failed insert throws before the commit is reached.
    const auto add = [&](int type, int serial, int day, int invLedger, int party, const QString& d1, const QString& d2,
                         bool in, const QVector<std::pair<int, double>>& lines) {
        header.addBindValue(serial);
        // At 140 orders a day, 50,000 orders take up days 0 to 357 and the latest invoice falls on
        // day 360, so the remainder only matters if the order count grows.
        header.addBindValue(start.addDays(day % 365).toString(Qt::ISODate));
        header.addBindValue(type);
        header.addBindValue(fyid);
        header.addBindValue(invLedger);
        header.addBindValue(party);
        header.addBindValue(QStringLiteral("Party %1").arg(party));
        header.addBindValue(d1);
        header.addBindValue(d2);
        if (!header.exec()) throw std::runtime_error("header");
        const qint64 tranNo = header.lastInsertId().toLongLong();
        int serialNo = 0;
        for (const auto& [i, qty] : lines) {
            line.addBindValue(tranNo);
            line.addBindValue(++serialNo);
            line.addBindValue(itemCode(i));
            line.addBindValue(QStringLiteral("Item number %1").arg(i));
            // Only the column of the document's direction is filled and the other stays NULL; the
            // bare SQL sums StockOut for sales and StockIn for purchases.
            line.addBindValue(in ? QVariant(qty) : QVariant());
            line.addBindValue(in ? QVariant() : QVariant(qty));
            // Follows from the fixed rate of 10 and tax of 17 percent: a quantity of 6 gives a
            // value of 60, tax of 10.2 and a total of 70.2.
            line.addBindValue(qty * 10);
            line.addBindValue(qty * 1.7);
            line.addBindValue(qty * 11.7);
            if (!line.exec()) throw std::runtime_error("line");
        }
    };
    for (int n = 0; n < kOrders; ++n) {
        const int customer = 12001100 + n % kParties;
        const int vendor = 21001100 + n % kParties;
        // The two items of an order always differ while kItems is even, because b - a is 6n + 3,
        // an odd number, before the remainder is taken. With 45 items, n = 7 would give item 7
        // twice, and the bare SQL, which groups deliveries by item, would set their sum against
        // both lines.
        const int a = n % kItems, b = (n * 7 + 3) % kItems;
        const QString ref = QStringLiteral("SO-%1").arg(n + 1);
        const QString serial = QString::number(n + 1);
        // Sale order, its challan (moving stock) and, every other order, the invoice made from it.
        add(93, n + 1, n / 140, 1, customer, ref, QString(), false, {{a, 10}, {b, 4}});
        // Delivers 6 of the 10 ordered of the first item and all 4 of the second, leaving balances
        // of 4 and 0. The order's reference in D1 ties it to the order.
        add(94, n + 1, n / 140 + 2, 0, customer, ref, serial, false, {{a, 6}, {b, 4}});
        // n / 2 + 1 keeps the invoice numbers consecutive: orders 1, 3 and 5 get invoices 1, 2 and
        // 3. The InvLedger value of 1 keeps these lines out of the bare SQL's deliveries, where
        // the same goods would otherwise count twice.
        if (n % 2 == 0) add(31, n / 2 + 1, n / 140 + 3, 1, customer, ref, serial, false, {{a, 6}, {b, 4}});
        // Purchase order, its gate pass (moving stock) and, every other order, the bill made from it.
        add(92, n + 1, n / 140, 1, vendor, QString(), QString(), true, {{a, 10}, {b, 4}});
        // Purchases are tied by D2, which holds the order's DocNo as text; D1 is left empty here.
        add(20, n + 1, n / 140 + 2, 0, vendor, QString(), serial, true, {{a, 6}, {b, 4}});
        if (n % 2 == 0) add(21, n / 2 + 1, n / 140 + 3, 1, vendor, QStringLiteral("V-%1").arg(n), serial, true, {{a, 6}, {b, 4}});
    }
    guard.commit();
    db::exec(db, QStringLiteral("ANALYZE"));
}

// The schema version and the three counts are part of the cache key, so changing one of them asks
// for a different book. Changing only what fillTrackingBook() writes leaves the key as it was.
QString trackingBookPath() {
    return bench::cachedGeneratedBook(
        QStringLiteral("tracking"),
        QStringLiteral("tracking/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kOrders).arg(kParties).arg(kItems),
        fillTrackingBook);
}

// The base class is constructed first, so the book is open and logged in before the windows are
// made. Their positions in the array are the benchmark arguments.
struct TrackingBook : bench::LoggedInBook {
    std::unique_ptr<reports::ReportWindow> windows[2];
    int pages = 0;
    TrackingBook() : LoggedInBook(trackingBookPath(), QStringLiteral("bench-tracking"), {}) {
        windows[0] = std::make_unique<reports::ReportWindow>(reports::saleOrdersTrackingConfig());
        windows[1] = std::make_unique<reports::ReportWindow>(reports::purchaseOrdersTrackingConfig());
        for (auto& w : windows) w->show();
        // Captures this, so the object must stay at its address while printing can still call the
        // handler.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { pages = d.pageCount(); });
        QApplication::processEvents();
    }
    // Leaves both pointers null, so no window benchmark may run afterwards.
    void closeWindows() {
        for (auto& w : windows) w.reset();
    }
};

TrackingBook& book() { return bench::sharedBook<TrackingBook>(); }

// 0 the sale orders tracking, 1 the purchase orders tracking: "Display" pressed,
// the rows read and shown with the deliveries behind the first line.
void BM_OrderTrackingDisplay(benchmark::State& state) {
    reports::ReportWindow& w = *book().windows[state.range(0)];
    for (auto _ : state) {
        w.viewButton()->click();
        benchmark::DoNotOptimize(w.grid()->model()->rowCount());
    }
    state.counters["rows"] = w.grid()->model()->rowCount();
    state.counters["detail"] = w.detailGrid()->model()->rowCount();
}
BENCHMARK(BM_OrderTrackingDisplay)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// "Print" pressed: the rows read again and the pages of the printed tracking made.
void BM_OrderTrackingPrint(benchmark::State& state) {
    TrackingBook& b = book();
    reports::ReportWindow& w = *b.windows[state.range(0)];
    for (auto _ : state) {
        w.printButton()->click();
        benchmark::DoNotOptimize(b.pages);
    }
    state.counters["rows"] = w.grid()->model()->rowCount();
    state.counters["pages"] = b.pages;
}
// The fixed count of two replaces the library's own search for an iteration count.
BENCHMARK(BM_OrderTrackingPrint)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The tracking's rules alone, without the window.
void BM_OrderTrackingRows(benchmark::State& state) {
    TrackingBook& b = book();
    const auto side = state.range(0) == 0 ? reports::TrackingSide::Sale : reports::TrackingSide::Purchase;
    int rows = 0;
    for (auto _ : state) {
        // The result is a temporary, so building it and freeing it are both timed.
        rows = reports::orderTrackingRows(b.conn, side, b.fyid, 1, {}).rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OrderTrackingRows)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The bare SQL: the ordered lines grouped and joined with the grouped
// deliveries on order key, party and item, every value read once.
void BM_OrderTrackingBareSql(benchmark::State& state) {
    TrackingBook& b = book();
    const bool sale = state.range(0) == 0;
    // Sale deliveries repeat the order's D1, while purchase deliveries hold its number in D2. The
    // cast turns DocNo into text so that both sides of the join compare as text.
    const QString key = sale ? QStringLiteral("t.D1") : QStringLiteral("CAST(t.DocNo AS TEXT)");
    const QString got = sale ? QStringLiteral("t.D1") : QStringLiteral("t.D2");
    const QString qty = sale ? QStringLiteral("StockOut") : QStringLiteral("StockIn");
    // The LEFT JOIN keeps ordered lines that have no delivery, and COALESCE counts those as 0. For
    // an order's first item the last three columns are 10, 6 and 4. The five markers are filled by
    // a single arg() call, with %3 used in both subqueries, so the same quantity column is summed
    // on each side.
    const QString sql =
        QStringLiteral(
            "SELECT o.K, o.TranDate, o.Serial, o.ItemCode, o.ItemName, o.PartyCode2, o.Text1, o.Q, COALESCE(e.Q, 0), "
            "o.Q - COALESCE(e.Q, 0) FROM (SELECT %1 AS K, f.Serial, f.ItemCode, f.ItemName, t.TranDate, t.PartyCode2, "
            "t.Text1, SUM(f.%3) AS Q FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.TranType = %4 "
            "AND t.FYID = ? AND t.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0 AND t.PartyCode2 > 0 "
            "GROUP BY 1, 2, 3, 4, 5, 6, 7) o LEFT JOIN (SELECT %2 AS K, t.PartyCode2, f.ItemCode, SUM(f.%3) AS Q "
            "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.TranType IN (%5) AND t.FYID = ? "
            "AND t.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0 AND t.PartyCode2 > 0 "
            "GROUP BY 1, 2, 3) e ON e.K = o.K AND e.PartyCode2 = o.PartyCode2 AND e.ItemCode = o.ItemCode "
            "ORDER BY o.Text1, o.K, o.Serial")
            .arg(key, got, qty, sale ? QStringLiteral("93") : QStringLiteral("92"),
                 sale ? QStringLiteral("30, 31, 32, 94") : QStringLiteral("20, 21, 22"));
    int rows = 0;
    for (auto _ : state) {
        // The year is bound twice, once for the orders and once for the deliveries.
        QSqlQuery q = db::exec(b.conn, sql, {b.fyid, b.fyid});
        q.setForwardOnly(true);
        const int columns = q.record().count();
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OrderTrackingBareSql)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
