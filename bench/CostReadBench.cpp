#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Decimal.h"
#include "session/WeightedCosts.h"

#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// 5,000 weighted-average items, each bought on ten bills of the year, and
// one cost pass of company 1 run over them.
struct CostBook {
    static constexpr bench::Count kItems{5000, 50};
    static constexpr bench::Count kBills{10000, 100};
    static constexpr int kLinesPerBill = 5;
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;
    QDate last;

    CostBook() {
        const QString path = folder.filePath(QStringLiteral("costs.db"));
        db::createDatabase(path);
        conn = db::openConnection(path, QStringLiteral("bench-costs"));
        const bench::FirstYear year = bench::firstYear(conn);
        fyid = year.fyid;
        last = year.start.addYears(1).addDays(-1);
        db::WriteGuard guard(conn);
        bench::addBenchItems(conn, kItems);
        bench::StockDocumentRows bills;
        bills.count = kBills;
        bills.linesEach = kLinesPerBill;
        bills.what = "bill";
        bills.headSql = QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, CompanyID, "
                                       "Posted, Cancel, InvLedger) VALUES (?, ?, ?, 21, ?, 1, 1, 0, 0)");
        bills.headValues = [&](int n, int) {
            return QVariantList{n, n, year.start.addDays(n % 365).toString(Qt::ISODate), fyid};
        };
        bills.lineSql = QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, Unit, Rate, GrossAmt, "
                                       "ItemValue, LocationID) VALUES (?, ?, ?, ?, 'Pcs', ?, ?, ?, 1)");
        // Each item on ten bills, at quantities and rates that vary.
        const auto item = [](int n, int serial) { return ((n - 1) * kLinesPerBill + serial - 1) % kItems; };
        bills.itemOf = [&](int n, int serial) {
            return QStringLiteral("B01%1").arg(item(n, serial) + 1, 4, 10, QLatin1Char('0'));
        };
        bills.lineValues = [&](int n, int serial) {
            const double qty = 1 + (n + serial) % 7, rate = 3 + (n * 7 + item(n, serial)) % 11;
            return QVariantList{qty, rate, qty * rate, qty * rate};
        };
        bench::addStockDocuments(conn, bills);
        guard.commit();
        db::exec(conn, QStringLiteral("ANALYZE"));
        session::refreshWeightedCosts(conn, {1, fyid, last, false});
    }
    static CostBook& instance() {
        static CostBook book;
        return book;
    }
};

// Every item's cost as company 1's windows read it: the items' rows, each
// through one reader, as the item list and the inventory balances read them.
void BM_CostReadAllItems(benchmark::State& state) {
    CostBook& b = CostBook::instance();
    int priced = 0;
    for (auto _ : state) {
        const session::CostReader costs(b.conn, 1, b.fyid);
        QSqlQuery q = db::exec(b.conn, QStringLiteral("SELECT ItemCode, ValuationType, ValuationCost2 FROM StockLevel3"));
        q.setForwardOnly(true);
        priced = 0;
        while (q.next())
            if (costs.cost(q.value(0).toString(), q.value(1).toInt() != 0, q.value(2))) ++priced;
    }
    state.counters["items"] = priced;
}
BENCHMARK(BM_CostReadAllItems)->Unit(benchmark::kMillisecond);

// The same rows with one bare query: each item's row and the cost company 1's
// pass recorded for it.
void BM_CostReadBareSql(benchmark::State& state) {
    CostBook& b = CostBook::instance();
    int priced = 0;
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.conn,
                               QStringLiteral("SELECT s.ItemCode, COALESCE(CASE WHEN s.ValuationType <> 0 THEN c.Cost END, "
                                              "s.ValuationCost2) FROM StockLevel3 s LEFT JOIN CompanyItemCosts c "
                                              "ON c.CompanyID = 1 AND c.FYID = ? AND c.ItemCode = s.ItemCode"),
                               {b.fyid});
        q.setForwardOnly(true);
        priced = 0;
        while (q.next())
            if (!q.value(1).isNull()) {
                benchmark::DoNotOptimize(db::Decimal::fromVariant(q.value(1)));
                ++priced;
            }
    }
    state.counters["items"] = priced;
}
BENCHMARK(BM_CostReadBareSql)->Unit(benchmark::kMillisecond);

// The pass itself, which writes the column and the company's record.
void BM_CostPassWithRecord(benchmark::State& state) {
    CostBook& b = CostBook::instance();
    for (auto _ : state) benchmark::DoNotOptimize(session::refreshWeightedCosts(b.conn, {1, b.fyid, b.last, false}));
}
BENCHMARK(BM_CostPassWithRecord)->Unit(benchmark::kMillisecond);

}  // namespace
