#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/lists/FindForm.h"
#include "documents/trade/TradeLines.h"
#include "documents/purchases/PurchaseOrders.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <functional>
#include <memory>

// A book of purchase orders: 500 items, 200 vendors and 50,000 orders of the
// year with three lines each. Rows go straight into the tables in one
// transaction; the window works on them as a user's clicks do.
namespace {

constexpr bench::Count kItems{500, 40};
constexpr bench::Count kVendors{200, 20};
constexpr bench::Count kOrders{50000, 200};
constexpr int kLinesPerOrder = 3;
constexpr int kOrder = 92;
constexpr int kStore = 1;  // the shipped "Main Store", which the find list joins the orders to

void fillOrderBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    bench::addHardwareItems(db, kItems);
    bench::addPartyAccounts(db, 21002000, kVendors, 210, 21001, QStringLiteral("Vendor %1 Supplies"),
                            QStringLiteral("CreditTerms"), QStringLiteral("30 days"));
    bench::StockDocumentRows rows;
    rows.count = kOrders;
    rows.linesEach = kLinesPerOrder;
    rows.what = "purchase order";
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, Nature, PartyCode, "
        "PartyCode2, Text1, D1Date, Text8, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, "
        "UserAdded, UserEdited, Posted, Cancel, InvLedger) VALUES (?, ?, ?, 92, '30 days', ?, ?, "
        "?, 'next week', 'Delivery at our store.', ?, 1, 1, ?, 1, 1, 1, 1, 0, 1)");
    rows.headValues = [&](int n, int lines) -> QVariantList {
        const int vendor = 21002000 + n % kVendors;
        return {n, n, year.start.addDays((n * 7) % 360).toString(Qt::ISODate), vendor, vendor,
                QStringLiteral("Vendor %1 Supplies").arg(n % kVendors), 100.0 * lines, year.fyid};
    };
    rows.lineSql = bench::taxedLineSql(QStringLiteral("StockIn"), 1);
    rows.itemOf = [](int n, int l) { return bench::spreadItemCode(n, l, kItems); };
    bench::addStockDocuments(db, rows);
    guard.commit();
}

QString cachedOrderBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("purchase-orders"),
        QStringLiteral("purchase-orders/%1/%2/%3/%4/store").arg(db::kSchemaVersion).arg(kItems).arg(kVendors).arg(kOrders),
        fillOrderBook);
}

struct OrderBook : bench::WindowBook<purchases::PurchaseOrders> {
    OrderBook()
        : WindowBook(cachedOrderBook(), QStringLiteral("bench-purchase-orders"),
                     {.answerMessages = true, .location = kStore}) {}
    void fillLines(int count) {
        WindowBook::fillLines(QStringLiteral("21002017"), count, kItems, QStringLiteral("StockIn"));
    }
};

OrderBook& book() { return bench::sharedBook<OrderBook>(); }

// The window opened as the menu opens it: the job and employee lists, the
// year's orders, a new order with the company's terms.
void BM_PurchaseOrderWindowOpens(benchmark::State& state) {
    OrderBook& b = book();
    for (auto _ : state) {
        auto w = std::make_unique<purchases::PurchaseOrders>();
        w->show();
        bench::settle();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(b.fyid);
}
BENCHMARK(BM_PurchaseOrderWindowOpens)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kOrder); }
BENCHMARK(BM_PurchaseOrderNew)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderSave20Lines(benchmark::State& state) {
    OrderBook& b = book();
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(20);
    });
}
BENCHMARK(BM_PurchaseOrderSave20Lines)->Unit(benchmark::kMillisecond);

// "<<" on the first order reopens it.
void BM_PurchaseOrderFirst(benchmark::State& state) {
    OrderBook& b = book();
    b.openSerial(*b.window, kOrder, 1);
    for (auto _ : state) {
        b.window->PrevBttn->click();
        bench::settle();
    }
}
BENCHMARK(BM_PurchaseOrderFirst)->Unit(benchmark::kMillisecond);

// "Last" reopens the order last saved, here the year's highest serial.
void BM_PurchaseOrderLast(benchmark::State& state) {
    OrderBook& b = book();
    b.startNew();
    b.window->LastTranNo = b.tranNoOfSerial(kOrder, kOrders);
    for (auto _ : state) {
        b.window->RetBttn->click();
        bench::settle();
    }
}
BENCHMARK(BM_PurchaseOrderLast)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderPrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kOrder); }
BENCHMARK(BM_PurchaseOrderPrevious)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kOrder); }
BENCHMARK(BM_PurchaseOrderNext)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderFindListOpens(benchmark::State& state) {
    bench::timeFindListOpens(
        state, [] { return new documents::FindForm(purchases::FindPO(), book().window.get()); }, true);
}
BENCHMARK(BM_PurchaseOrderFindListOpens)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderOpenFromFindList(benchmark::State& state) {
    bench::timeOpenFromFindList(state,
                                [] { return new documents::FindForm(purchases::FindPO(), book().window.get()); });
}
BENCHMARK(BM_PurchaseOrderOpenFromFindList)->Unit(benchmark::kMillisecond);

// "FInd" in the list of the whole year: by a serial, and by a part of the vendor's name.
void timeFind(benchmark::State& state, int entry, const std::function<QString(int)>& valueOf) {
    OrderBook& b = book();
    std::unique_ptr<documents::FindForm> f(new documents::FindForm(purchases::FindPO(), b.window.get()));
    f->ColList->setCurrentIndex(entry);
    int i = 0;
    for (auto _ : state) {
        f->ValueBox->setText(valueOf(i++));
        f->FindBttn->click();
        bench::settle();
    }
    state.counters["rows"] = f->rowsModel()->rowCount();
}

void BM_PurchaseOrderFindBySerial(benchmark::State& state) {
    timeFind(state, 0, [](int i) { return QString::number(1 + (i * 7919) % kOrders); });
}
BENCHMARK(BM_PurchaseOrderFindBySerial)->Unit(benchmark::kMillisecond);

void BM_PurchaseOrderFindByVendor(benchmark::State& state) {
    timeFind(state, 2, [](int i) { return QStringLiteral("Vendor %1 S").arg(i % kVendors); });
}
BENCHMARK(BM_PurchaseOrderFindByVendor)->Unit(benchmark::kMillisecond);

// ---- The bare SQL they stand on.

void BM_SqlPurchaseOrderHeaderAndLines(benchmark::State& state) {
    bench::timeBareHeaderAndLines(state, book().conn, book().tranNoOfSerial(kOrder, bench::numberInBook(25000)));
}
BENCHMARK(BM_SqlPurchaseOrderHeaderAndLines)->Unit(benchmark::kMillisecond);

// The find list's statement over the year's orders, `filter` added to its conditions.
QString findRowsSql(const QString& filter = {}) {
    return QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, t.D1Date, t.Text1, t.Nature, t.TrAmount, "
                          "t.Cancel, e.EmpName, l.LocationName, ua.UserName, t.TimeAdded, ue.UserName, "
                          "t.TimeEdited FROM Transactions t LEFT JOIN Employees e ON e.EmpID = t.EmpID "
                          "JOIN StockLocation l ON l.LocationID = t.LocationFrom JOIN Users ua ON "
                          "ua.UserID = t.UserAdded JOIN Users ue ON ue.UserID = t.UserEdited WHERE "
                          "t.TranType = 92 AND t.FYID = ? AND t.CompanyID = 1%1 ORDER BY t.DocNo")
        .arg(filter);
}

// The year's orders as the find list reads them, every row.
void BM_SqlPurchaseOrderFindRows(benchmark::State& state) {
    OrderBook& b = book();
    bench::timeBareQuery(state, b.conn, findRowsSql(), {b.fyid});
}
BENCHMARK(BM_SqlPurchaseOrderFindRows)->Unit(benchmark::kMillisecond);

// The orders of one vendor, as the find by vendor name reads them.
void BM_SqlPurchaseOrderFindRowsOfAVendor(benchmark::State& state) {
    OrderBook& b = book();
    bench::timeBareQuery(state, b.conn, findRowsSql(QStringLiteral(" AND t.Text1 LIKE ?")),
                         {b.fyid, QStringLiteral("%Vendor 17 S%")});
}
BENCHMARK(BM_SqlPurchaseOrderFindRowsOfAVendor)->Unit(benchmark::kMillisecond);

// The year's order list a window keeps for browsing and numbering.
void BM_SqlPurchaseOrderList(benchmark::State& state) {
    OrderBook& b = book();
    bench::timeBareQuery(state, b.conn,
                         QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE TranType = 92 AND FYID = ? AND "
                                        "CompanyID = 1 ORDER BY DocNo"),
                         {b.fyid});
}
BENCHMARK(BM_SqlPurchaseOrderList)->Unit(benchmark::kMillisecond);

}  // namespace
