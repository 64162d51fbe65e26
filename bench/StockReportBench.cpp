/*
 * Times the inventory balances, the ledger of one item and the refresh of running quantities on a
 * generated stock year, with plain SQL beside the first two. One StockBook is built on first use
 * in a temporary folder and shared; each benchmark fetches it before its loop, so the fill is not
 * timed. The reads start three months into the year, which leaves earlier lines to be summed as
 * opening quantities. The generator starts from a fixed seed, so row counts can be compared
 * between runs.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "reports/StockReports.h"

#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// A stock book: 5,000 items in 10 categories and 500,000 stock lines of the
// year on 50,000 documents of every stock type, over two locations.
struct StockBook {
    // Item codes pad the number to four digits, so more than 10,000 items would make codes of
    // uneven length.
    static constexpr bench::Count kItems{5000, 50};
    static constexpr bench::Count kDocuments{50000, 200};
    static constexpr int kLinesPerDocument = 10;
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;
    QDate first, last;

    StockBook() {
        const QString path = folder.filePath(QStringLiteral("stock.db"));
        db::createDatabase(path);
        conn = db::openConnection(path, QStringLiteral("bench-stock"));
        fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        first = QDate::fromString(
            db::scalar(conn, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toString(),
            Qt::ISODate);
        // The last day itself, inclusive: a year starting on 1 July ends on 30 June. The plain
        // queries add a day to it and compare with <.
        last = first.addYears(1).addDays(-1);
        db::WriteGuard guard(conn);
        // OR IGNORE lets this pass if location 2 is already there. The stock lines alternate
        // between locations 1 and 2.
        db::exec(conn, QStringLiteral("INSERT OR IGNORE INTO StockLocation (LocationID, LocationName) VALUES (2, 'Shop')"));
        // Categories 10 to 19, each with one subcategory made of the category and 01, such as
        // 1501. Item codes begin with the same four digits.
        for (int c = 0; c < 10; ++c) {
            const QString cat = QStringLiteral("%1").arg(c + 10);
            db::exec(conn, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)"), {cat, cat});
            db::exec(conn, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)"),
                     {cat + QStringLiteral("01"), cat, cat});
        }
        QSqlQuery item(conn);
        item.prepare(QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, BrandID, Unit, "
                                    "ValuationCost2, ReorderLevel, Status, ValuationType) VALUES (?, ?, ?, ?, 1, 'Pcs', ?, 10, 0, 0)"));
        // Item i goes into category i % 10 + 10, and its code is the category, 01 and the padded
        // number: item 5 is 15010005. The stock lines rebuild the code by the same rule, so the
        // two must change together. Costs run from 1 to 97.
        for (int i = 0; i < kItems; ++i) {
            const QString cat = QStringLiteral("%1").arg(i % 10 + 10);
            item.addBindValue(cat + QStringLiteral("01") + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
            item.addBindValue(QStringLiteral("Item %1").arg(i));
            item.addBindValue(cat);
            item.addBindValue(cat + QStringLiteral("01"));
            item.addBindValue(1.0 + i % 97);
            item.exec();
        }
        // Sixteen entries, matched by the literal 16 in the loop below; a longer or shorter list
        // needs that number changed as well.
        const int types[] = {11, 20, 21, 22, 25, 30, 31, 32, 35, 42, 43, 45, 47, 94, 98, 99};
        QSqlQuery header(conn);
        // Posted 1, Cancel 0 and InvLedger 0 are the values the plain queries filter on, so no
        // document is left out by them.
        header.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, CompanyID, "
                                      "Posted, Cancel, InvLedger, Text1) VALUES (?, ?, ?, ?, ?, 1, 1, 0, 0, 'Party')"));
        QSqlQuery line(conn);
        line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, Unit, Rate, "
                                    "GrossAmt, ItemValue, LocationID) VALUES (?, ?, ?, ?, ?, 'Pcs', 5, ?, ?, ?)"));
        quint32 seed = 7;
        for (int d = 0; d < kDocuments; ++d) {
            const int type = types[d % 16];
            header.addBindValue(d + 1);
            header.addBindValue(d + 1);
            // The offset is at most 364 days, so no document falls after the year's end, leap year
            // or not.
            header.addBindValue(first.addDays(d % 365).toString(Qt::ISODate));
            header.addBindValue(type);
            header.addBindValue(fyid);
            header.exec();
            const qint64 tranNo = header.lastInsertId().toLongLong();
            for (int l = 0; l < kLinesPerDocument; ++l) {
                // A linear congruential step that relies on unsigned 32-bit wraparound. Seed 7
                // first becomes 3429651764: the item is 13397077 % 5000 = 2077, the quantity 1 +
                // 15 = 16, and seed >> 3 is even, so the line is inward. The first line thus
                // brings in 16 of item 17012077.
                seed = seed * 1103515245u + 12345u;
                const int i = int((seed >> 8) % kItems);
                const double qty = 1 + (seed >> 4) % 20;
                const bool in = (seed >> 3) % 2 == 0;
                const QString cat = QStringLiteral("%1").arg(i % 10 + 10);
                line.addBindValue(tranNo);
                line.addBindValue(l + 1);
                line.addBindValue(cat + QStringLiteral("01") + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
                // One side gets the quantity and the other NULL, which SUM skips. Both are bound
                // each time, since values go in by position.
                line.addBindValue(in ? QVariant(qty) : QVariant());
                line.addBindValue(in ? QVariant() : QVariant(qty));
                // Quantity times the rate of 5 fixed in the insert, so 16 pieces give 80.
                line.addBindValue(qty * 5);
                line.addBindValue(qty * 5);
                line.addBindValue(1 + l % 2);
                line.exec();
            }
        }
        guard.commit();
        // Runs after the commit, so SQLite's planner statistics describe the filled tables.
        db::exec(conn, QStringLiteral("ANALYZE"));
    }
    static StockBook& instance() {
        static StockBook book;
        return book;
    }
};

// Item 5 by the generator's rule, a number low enough to exist at either figure of kItems.
const QString kItem = QStringLiteral("1501") + QStringLiteral("0005");

void BM_InventoryBalancesAllItems(benchmark::State& state) {
    StockBook& b = StockBook::instance();
    reports::BalanceChoice c;
    c.from = b.first.addMonths(3);
    c.to = b.last;
    int rows = 0;
    for (auto _ : state) rows = reports::inventoryBalances(b.conn, b.fyid, 1, c).rowCount();
    state.counters["items"] = rows;
}
BENCHMARK(BM_InventoryBalancesAllItems)->Unit(benchmark::kMillisecond);

// The same rows read with one bare query: the per-item sums of the year.
void BM_InventoryBalancesBareSql(benchmark::State& state) {
    StockBook& b = StockBook::instance();
    const QString from = b.first.addMonths(3).toString(Qt::ISODate);
    // The day after the last one, for use with <. Dates compare as text here, so this also keeps a
    // last-day entry that carries a time.
    const QString to = b.last.addDays(1).toString(Qt::ISODate);
    int rows = 0;
    for (auto _ : state) {
        // OI and OO sum the lines before the period. CI and CO run from the start of the year, not
        // of the period, so the period's intake is CI - OI. CASE without ELSE yields NULL, so an
        // item with no earlier intake has a NULL OI. The inner join leaves out items without stock
        // lines. The dates bind in the order of the question marks: from twice, then to twice.
        QSqlQuery q = db::exec(
            b.conn,
            QStringLiteral("SELECT i.ItemCode, i.ItemName, i.Unit, i.ValuationCost2, b.OI, b.OO, b.CI, b.CO FROM StockLevel3 i JOIN ("
                           "SELECT f.ItemCode, SUM(CASE WHEN t.TranDate < ? THEN f.StockIn END) OI, "
                           "SUM(CASE WHEN t.TranDate < ? THEN f.StockOut END) OO, "
                           "SUM(CASE WHEN t.TranDate < ? THEN f.StockIn END) CI, SUM(CASE WHEN t.TranDate < ? THEN f.StockOut END) CO "
                           "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.FYID = ? AND t.CompanyID = 1 "
                           "AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0 GROUP BY f.ItemCode) b "
                           "ON b.ItemCode = i.ItemCode WHERE i.CatID <> 'Service'"),
            {from, from, to, to, b.fyid});
        q.setForwardOnly(true);
        // Reset on each pass, so the counter shows the rows of one pass and not a running total.
        rows = 0;
        while (q.next()) ++rows;
    }
    state.counters["items"] = rows;
}
BENCHMARK(BM_InventoryBalancesBareSql)->Unit(benchmark::kMillisecond);

void BM_InventoryLedgerOneItem(benchmark::State& state) {
    StockBook& b = StockBook::instance();
    int rows = 0;
    for (auto _ : state)
        rows = reports::loadStockLedger(b.conn, b.fyid, 1, kItem, {}, reports::StockPeriod{b.first.addMonths(3), b.last})
                   .rows.rowCount();
    state.counters["lines"] = rows;
}
BENCHMARK(BM_InventoryLedgerOneItem)->Unit(benchmark::kMillisecond);

void BM_InventoryLedgerBareSql(benchmark::State& state) {
    StockBook& b = StockBook::instance();
    const QString from = b.first.addMonths(3).toString(Qt::ISODate);
    const QString to = b.last.addDays(1).toString(Qt::ISODate);
    int rows = 0;
    for (auto _ : state) {
        // Sums the quantities from before the period. An aggregate without GROUP BY returns one
        // row even when nothing matches, with NULL sums, so next() has a row to land on.
        QSqlQuery bf = db::exec(b.conn,
                                QStringLiteral("SELECT SUM(f.StockIn), SUM(f.StockOut) FROM StockFlow f JOIN Transactions t "
                                               "ON t.TranNo = f.TranNo WHERE f.ItemCode = ? AND t.TranDate < ? AND t.FYID = ? "
                                               "AND t.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0 "
                                               "AND f.LocationID > 0"),
                                {kItem, from, b.fyid});
        bf.next();
        // Lists the period's own lines. The day in from is excluded above and included here, so no
        // line is counted twice or lost between the two. FlowId fixes the order within one date,
        // and the left joins keep lines whose type or location has no name.
        QSqlQuery q = db::exec(
            b.conn,
            QStringLiteral("SELECT t.TranNo, t.TranType, t.TranDate, y.Name, y.\"short\", t.DocNo, t.Text1, f.StockIn, f.StockOut, "
                           "f.Unit, f.Rate, f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, f.Tax1Rate, f.Tax1Amt, f.Tax2Rate, "
                           "f.Tax2Amt, f.TotalInclTax, f.Balance, l.LocationName, f.FlowId FROM StockFlow f "
                           "JOIN Transactions t ON t.TranNo = f.TranNo LEFT JOIN TranType y ON y.TranType = t.TranType "
                           "LEFT JOIN StockLocation l ON l.LocationID = f.LocationID WHERE f.ItemCode = ? AND t.FYID = ? "
                           "AND t.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0 AND f.LocationID > 0 "
                           "AND t.TranDate >= ? AND t.TranDate < ? ORDER BY t.TranDate, f.FlowId"),
            {kItem, b.fyid, from, to});
        q.setForwardOnly(true);
        rows = 0;
        while (q.next()) ++rows;
    }
    state.counters["lines"] = rows;
}
BENCHMARK(BM_InventoryLedgerBareSql)->Unit(benchmark::kMillisecond);

void BM_RefreshRunningQuantities(benchmark::State& state) {
    StockBook& b = StockBook::instance();
    int lines = 0;
    for (auto _ : state) lines = reports::RefreshRunningQuantities(b.conn, b.fyid, 1);
    state.counters["lines"] = lines;
}
// Two passes are fixed here, where the library would otherwise choose the number itself. Being
// registered last, it runs after the reads above in the default order, so anything it changes in
// the shared book stays out of their timings.
BENCHMARK(BM_RefreshRunningQuantities)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
