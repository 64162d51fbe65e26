/*
 * Times three routes to the same listing over one shared book: a click in an open window, a direct
 * call of the report function, and hand-written SQL. The book is filled by plain inserts, cached
 * on disk, and reached through one accessor that the timing functions call before their loops, so
 * setup stays out of the figures. Each route is registered for purchases, sales and services and
 * reports a "rows" counter. Comparing the counters of one variant across the routes shows whether
 * they still list the same data.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "reports/ItemAnalyses.h"
#include "reports/ItemAnalysisWindows.h"

#include <QDate>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>
#include <stdexcept>

// A year of 50,000 sale invoices, purchase bills and their returns, three
// lines each, one busy item on 10,000 of the lines (half bought, half sold)
// and one service on every twentieth sale: the item analyses of the busy
// item and of the service (the windows' "Display" and their load alone),
// beside the bare SQL that reads the same rows.
namespace {

// Counts the ordinary items only; the fill adds the busy item and the service after them, so line
// items drawn modulo kItems never hit either by accident.
constexpr bench::Count kItems{2000, 40};
constexpr bench::Count kParties{500, 20};
constexpr bench::Count kDocuments{50000, 100};
const QString kBusyItem = QStringLiteral("B00001");
const QString kService = QStringLiteral("S00001");

QString itemCode(int i) { return QStringLiteral("I%1").arg(i, 5, 10, QLatin1Char('0')); }

// Writes the whole book under one guard. A refused item, party, header or line throws before the
// commit at the end, so the caller never goes on with a partly filled book.
void fillAnalysisBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const int fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    const QDate start =
        db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
    db::exec(db, QStringLiteral("INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), "
                                "('Service', 'Service')"));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Fittings', 'A'), "
                                "('S01', 'Labour', 'Service')"));
    QSqlQuery item(db);
    item.prepare(QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, Status, CatID, SubCatID) "
                                "VALUES (?, ?, 'Pcs', 0, ?, ?)"));
    // Runs two steps past the ordinary items. With 2,000 items, 0 to 1999 become I00000 to I01999,
    // 2000 becomes B00001 and 2001 becomes S00001. Bound values go in by position, so their order
    // must follow the column list, and exec starts the positions again for the next row.
    for (int i = 0; i <= kItems + 1; ++i) {
        const bool service = i == kItems + 1;
        item.addBindValue(i == kItems ? kBusyItem : service ? kService : itemCode(i));
        item.addBindValue(QStringLiteral("Item number %1").arg(i));
        item.addBindValue(service ? QStringLiteral("Service") : QStringLiteral("A"));
        item.addBindValue(service ? QStringLiteral("S01") : QStringLiteral("A01"));
        if (!item.exec()) throw std::runtime_error("item");
    }
    QSqlQuery acc(db);
    acc.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, CreditLimit, "
                               "Region1ID, Region2ID, SectorID) VALUES (?, ?, ?, ?, 'Street', 0, 1, 1, 1)"));
    for (int c = 0; c < kParties; ++c) {
        // Each number c gives a customer and a vendor, 12002000 + c and 21002000 + c. The headers
        // below compute their party code from the same bases, and the sale SQL joins on it, so the
        // two places must agree.
        for (const bool vendor : {false, true}) {
            acc.addBindValue((vendor ? 21002000 : 12002000) + c);
            acc.addBindValue(QStringLiteral("Party %1").arg(c));
            acc.addBindValue(vendor ? 210 : 120);
            acc.addBindValue(vendor ? 21001 : 12001);
            if (!acc.exec()) throw std::runtime_error("party");
        }
    }
    QSqlQuery head(db), line(db);
    head.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode2, Text1, D1, "
                                "TrAmount, LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, Posted, "
                                "Cancel, InvLedger, EmpID) VALUES (?, ?, ?, ?, ?, ?, ?, 351, 1, 1, ?, 1, 1, 1, 1, 0, 0, 0)"));
    line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Unit, "
                                "Rate, GrossAmt, DiscAmt, ItemValue, Tax1Amt, Tax2Amt, TotalInclTax, LocationID, JobID) "
                                "VALUES (?, ?, ?, 'Item', ?, ?, 'Pcs', 50, 100, 0, 100, 17, 0, 117, 1, 0)"));
    for (int n = 1; n <= kDocuments; ++n) {
        // Of every ten documents: five invoices, four bills, a sale or purchase return.
        const int kind = n % 10;
        // Every 20 documents hold ten of type 31 (last digit 0 to 4), eight of type 21 (5 to 8),
        // one of type 35 (n = 9, 29 ...) and one of type 25 (n = 19, 39 ...).
        const int type = kind < 5 ? 31 : kind < 9 ? 21 : (n % 20 == 9 ? 35 : 25);
        const bool sale = type == 31 || type == 35;
        // Bills and sale returns bring stock in; sale invoices and purchase returns take it out.
        const bool in = type == 21 || type == 35;
        head.addBindValue(n);
        head.addBindValue(n);
        // As 7 and 360 share no factor, 360 successive documents fall on 360 different days, out
        // of number order: n = 51 lands on day offset 357 and n = 52 on 4. The offset stays below
        // 360, inside a full year.
        head.addBindValue(start.addDays((n * 7) % 360).toString(Qt::ISODate));
        head.addBindValue(type);
        head.addBindValue((sale ? 12002000 : 21002000) + n % kParties);
        head.addBindValue(QStringLiteral("Party %1").arg(n % kParties));
        head.addBindValue(QString::number(n % 997));
        head.addBindValue(fyid);
        if (!head.exec()) throw std::runtime_error("header");
        // The header insert names no TranNo, so the key the database assigned is read back to tie
        // the lines to it.
        const qint64 tranNo = head.lastInsertId().toLongLong();
        for (int l = 1; l <= 3; ++l) {
            // Lines take consecutive items: document 1 gets 4, 5 and 6, document 2 gets 7, 8 and
            // 9, wrapping at kItems.
            QString code = itemCode((n * 3 + l) % kItems);
            // A multiple of 5 ends in 0 (an invoice) or 5 (a bill), so 50,000 documents give 5,000
            // sold and 5,000 bought lines, and no return carries the busy item.
            if (l == 1 && n % 5 == 0) code = kBusyItem;
            if (l == 2 && sale && n % 20 == 0) code = kService;
            line.addBindValue(tranNo);
            line.addBindValue(l);
            line.addBindValue(code);
            // The unused direction is stored as NULL, not as zero.
            line.addBindValue(in ? QVariant(2.0) : QVariant());
            line.addBindValue(in ? QVariant() : QVariant(2.0));
            if (!line.exec()) throw std::runtime_error("line");
        }
    }
    guard.commit();
}

// The key covers the schema version and the three counts, not the fill's code. After a change to
// fillAnalysisBook alone, a book already cached under the same key is still returned.
QString analysisBookPath() {
    return bench::cachedGeneratedBook(
        QStringLiteral("analyses"),
        QStringLiteral("analyses/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kParties).arg(kDocuments),
        fillAnalysisBook);
}

// Keeps the three windows open across the benchmarks. The base is constructed first, so the login
// is done before a window is made. The array order (purchase, sale, service) is what the indexes
// passed to timeWindow refer to.
struct AnalysisBook : bench::LoggedInBook {
    std::unique_ptr<reports::ItemAnalysisWindow> windows[3];
    AnalysisBook() : LoggedInBook(analysisBookPath(), QStringLiteral("bench-analyses"), {}) {
        const reports::AnalysisKind kinds[] = {reports::AnalysisKind::Purchase, reports::AnalysisKind::Sale,
                                               reports::AnalysisKind::Service};
        for (int i = 0; i < 3; ++i) {
            windows[i] = std::make_unique<reports::ItemAnalysisWindow>(kinds[i]);
            windows[i]->show();
            windows[i]->ICode->setText(i == 2 ? kService : kBusyItem);
        }
        // Handles the events queued by showing the windows now, so they do not fall into the first
        // timed click.
        QApplication::processEvents();
    }
    void closeWindows() {
        for (auto& w : windows) w.reset();
    }
};

AnalysisBook& book() { return bench::sharedBook<AnalysisBook>(); }

// "Display" pressed: the rows read, shown in the grid and totalled.
void timeWindow(benchmark::State& state, int window) {
    reports::ItemAnalysisWindow& w = *book().windows[window];
    for (auto _ : state) {
        // click() runs the connected slots before it returns, so their work is inside the
        // measurement. The loop does not run the event loop itself, so a repaint that is only
        // scheduled is not counted.
        w.ViewBttn->click();
        benchmark::DoNotOptimize(w.grid()->model()->rowCount());
    }
    state.counters["rows"] = w.grid()->model()->rowCount();
}

void BM_ItemPurchaseAnalysisDisplay(benchmark::State& state) { timeWindow(state, 0); }
BENCHMARK(BM_ItemPurchaseAnalysisDisplay)->Unit(benchmark::kMillisecond);
void BM_ItemSaleAnalysisDisplay(benchmark::State& state) { timeWindow(state, 1); }
BENCHMARK(BM_ItemSaleAnalysisDisplay)->Unit(benchmark::kMillisecond);
void BM_ServicesAnalysisDisplay(benchmark::State& state) { timeWindow(state, 2); }
BENCHMARK(BM_ServicesAnalysisDisplay)->Unit(benchmark::kMillisecond);

// Measures the report function without a window. The result is built and destroyed within each
// pass, so freeing the rows is part of the time.
void timeAnalysis(benchmark::State& state, reports::AnalysisKind kind, const QString& code) {
    AnalysisBook& b = book();
    int rows = 0;
    for (auto _ : state) {
        const platform::ReportRows r = reports::itemAnalysis(b.conn, b.fyid, 1, kind, {code, {}, std::nullopt});
        rows = r.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void BM_ItemPurchaseAnalysis(benchmark::State& state) { timeAnalysis(state, reports::AnalysisKind::Purchase, kBusyItem); }
BENCHMARK(BM_ItemPurchaseAnalysis)->Unit(benchmark::kMillisecond);
void BM_ItemSaleAnalysis(benchmark::State& state) { timeAnalysis(state, reports::AnalysisKind::Sale, kBusyItem); }
BENCHMARK(BM_ItemSaleAnalysis)->Unit(benchmark::kMillisecond);
void BM_ServicesAnalysis(benchmark::State& state) { timeAnalysis(state, reports::AnalysisKind::Service, kService); }
BENCHMARK(BM_ServicesAnalysis)->Unit(benchmark::kMillisecond);

// The bare SQL: the same lines with the same joins, read column by column.
void timeBare(benchmark::State& state, bool sale, const QString& code, const QString& order) {
    AnalysisBook& b = book();
    // The sale form adds four account columns and the join they come from, giving 24 columns
    // against 20 for purchases. The four texts are replaced in one arg call, so none is searched
    // for markers again. The join text must end in a space because WHERE follows it directly.
    const QString sql = QStringLiteral(
        "SELECT t.TranNo, t.TranType, y.\"short\", t.DocNo, t.D1, t.TranDate, t.Text1, e.EmpName, %1 "
        "f.ItemCode, f.ItemName, f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscAmt, f.ItemValue, "
        "f.Tax1Amt, f.Tax2Amt, f.TotalInclTax FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
        "JOIN TranType y ON y.TranType = t.TranType LEFT JOIN Employees e ON e.EmpID = t.EmpID %2"
        "WHERE f.ItemCode = ? AND t.TranType IN (%3) AND t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? "
        "AND t.CompanyID = ? ORDER BY %4")
                            .arg(sale ? QStringLiteral("e.Department, a.Region1ID, a.Region2ID, a.SectorID,")
                                      : QString(),
                                 sale ? QStringLiteral("JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 ") : QString(),
                                 sale ? QStringLiteral("31, 32, 35") : QStringLiteral("21, 22, 25"), order);
    int rows = 0;
    for (auto _ : state) {
        // The query is run anew in each pass, and every value is fetched, because stepping over
        // rows without reading them would leave out the cost of converting the columns.
        QSqlQuery q = db::exec(b.conn, sql, {code, b.fyid, 1});
        const int columns = q.record().count();
        // Reset in each pass so that the counter shows one listing, not the sum of the passes.
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}

void BM_ItemPurchaseAnalysisBareSql(benchmark::State& state) {
    // D1 is compared as text, so "10" comes before "9"; FlowId settles what is still equal.
    timeBare(state, false, kBusyItem, QStringLiteral("t.TranDate, CAST(t.D1 AS TEXT), f.FlowId"));
}
BENCHMARK(BM_ItemPurchaseAnalysisBareSql)->Unit(benchmark::kMillisecond);
void BM_ItemSaleAnalysisBareSql(benchmark::State& state) {
    timeBare(state, true, kBusyItem, QStringLiteral("t.TranDate, y.\"short\", t.DocNo, f.FlowId"));
}
BENCHMARK(BM_ItemSaleAnalysisBareSql)->Unit(benchmark::kMillisecond);
void BM_ServicesAnalysisBareSql(benchmark::State& state) {
    // Services sort by document type and number before date, unlike the sale order above.
    timeBare(state, true, kService, QStringLiteral("y.\"short\", t.DocNo, t.TranDate, f.FlowId"));
}
BENCHMARK(BM_ServicesAnalysisBareSql)->Unit(benchmark::kMillisecond);

}  // namespace
