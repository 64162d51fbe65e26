/*
 * Times the cost pass, the whole dashboard refresh and its separate queries, two shared list
 * reloads and an item search, over one generated book. The book is built in a temporary folder on
 * first use and shared through book(), which each benchmark calls before its loop so that the
 * build is not timed. Building it also fills the login state and binds the rights lookup, since
 * several of the timed calls are handed no connection, company or year.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <random>

#include "app/DashboardFigures.h"
#include "app/ItemSearch.h"
#include "session/LoginState.h"
#include "app/Navigation.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Settings.h"

namespace {

constexpr bench::Count kItems{5000, 50};
constexpr bench::Count kStockLines{200000, 2000};
constexpr int kLinesPerDocument = 10;

// A large book made once: 5,000 items (half of them weighted), 20,000
// documents of every kind the costs and the dashboard read, each with ten
// stock lines and three ledger lines.
struct LargeBook {
    // Declared before the connection, so it is destroyed after it and the folder outlives the open
    // database.
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;
    QDate start, end;

    LargeBook() {
        // The override has to come before installSettings is asked for the database path, so that
        // the book is made in the temporary folder.
        db::setDataFolderOverride(folder.path());
        db::createDatabase(db::installSettings().databasePath);
        conn = db::openConnection(db::installSettings().databasePath, "Veskconn");
        fyid = db::scalar(conn, "SELECT MIN(FYID) FROM FinancialYear").toInt();
        start =
            db::scalar(conn, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?", {fyid})
                .toDate();
        end = db::scalar(conn, "SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = ?", {fyid})
                  .toDate();

        // One guard spans all the inserts below, and they are committed together once the last
        // document is in.
        db::WriteGuard guard(conn);
        for (int c = 1; c <= 5; ++c) {
            db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)",
                     {QString("C%1").arg(c), QString("Category %1").arg(c)});
            db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)",
                     {QString("C%101").arg(c), QString("Sub %1").arg(c), QString("C%1").arg(c)});
        }
        QSqlQuery item(conn);
        item.prepare(
            "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, BrandID, ValuationType, "
            "Status, ReorderLevel, SellingPrice, Unit) VALUES (?, ?, ?, ?, 1, ?, 0, ?, ?, 'Pcs')");
        for (int i = 0; i < kItems; ++i) {
            const int c = i % 5 + 1;
            // Positional values are taken in the order they are added, so these calls must follow
            // the column list. The stock lines further down build the code with the same
            // expression, and both must change together or the lines would name items that do not
            // exist.
            item.addBindValue(QString("C%101%2").arg(c).arg(i, 5, 10, QChar('0')));
            item.addBindValue(QString("Item number %1").arg(i));
            item.addBindValue(QString("C%1").arg(c));
            item.addBindValue(QString("C%101").arg(c));
            // Odd items get 1 and even ones 0, which is what makes half of them weighted.
            item.addBindValue(i % 2);
            item.addBindValue(double(i % 40));
            item.addBindValue(10.0 + i % 97);
            item.exec();
        }

        // The fixed seed gives the same sequence in each run, so timings stay comparable. Adding,
        // removing or moving a draw changes all the data generated after it.
        std::mt19937 random(42);
        const int types[] = {11, 21, 22, 31, 32, 35, 41, 42, 45, 47, 94, 39, 29};
        QSqlQuery header(conn);
        header.prepare(
            "INSERT INTO Transactions (DocNo, TranDate, TranType, TrAmount, FYID, CompanyID, "
            "Posted, Cancel, InvLedger) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QSqlQuery line(conn);
        line.prepare(
            "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, ItemValue) "
            "VALUES (?, ?, ?, ?, ?, ?)");
        QSqlQuery ledger(conn);
        ledger.prepare(
            "INSERT INTO SubTransactions (TranNo, AccCode, Debit, Credit) VALUES (?, ?, ?, ?)");
        const qlonglong accounts[] = {10001001, 12001001, 21001001, 40001001, 50001002};
        // Both end days count: a year from 1 January to 31 December has 364 days between its ends,
        // so 365 offsets, 0 to 364, and no date falls outside the year.
        const int days = int(start.daysTo(end)) + 1;
        for (int d = 0; d < kStockLines / kLinesPerDocument; ++d) {
            const int type = types[random() % std::size(types)];
            header.addBindValue(d + 1);
            header.addBindValue(start.addDays(int(random() % days)).toString(Qt::ISODate));
            header.addBindValue(type);
            header.addBindValue(double(random() % 100000) / 100);
            header.addBindValue(fyid);
            // About one document in ten belongs to company 2, one in twenty is unposted, one in
            // fifty is cancelled and one in seven has InvLedger set, so the queries for company 1
            // have rows to filter out.
            header.addBindValue(random() % 10 == 0 ? 2 : 1);
            header.addBindValue(random() % 20 == 0 ? 0 : 1);
            header.addBindValue(random() % 50 == 0 ? 1 : 0);
            header.addBindValue(random() % 7 == 0 ? 1 : 0);
            header.exec();
            const qlonglong tranNo = header.lastInsertId().toLongLong();
            // Five of the thirteen types bring stock in and the others take it out. A line fills
            // just one of the two quantity columns and leaves the other null.
            const bool in = type == 11 || type == 21 || type == 22 || type == 42 || type == 45;
            for (int l = 1; l <= kLinesPerDocument; ++l) {
                const int i = int(random() % kItems);
                const double qty = double(1 + random() % 50);
                line.addBindValue(tranNo);
                line.addBindValue(l);
                line.addBindValue(QString("C%101%2").arg(i % 5 + 1).arg(i, 5, 10, QChar('0')));
                line.addBindValue(in ? QVariant(qty) : QVariant());
                line.addBindValue(in ? QVariant() : QVariant(qty));
                // The added 0.25 keeps the value from being a whole multiple of the quantity: 10
                // pieces at 5 give 50.25, or 5.025 each, so averages carry fractions.
                line.addBindValue(qty * double(5 + random() % 200) + 0.25);
                line.exec();
            }
            for (int l = 0; l < 3; ++l) {
                const double amount = double(random() % 1000000) / 100;
                ledger.addBindValue(tranNo);
                ledger.addBindValue(accounts[random() % std::size(accounts)]);
                // The three lines run debit, credit, debit, each with its own random amount, so a
                // document's two sides need not agree.
                ledger.addBindValue(l % 2 ? QVariant() : QVariant(amount));
                ledger.addBindValue(l % 2 ? QVariant(amount) : QVariant());
                ledger.exec();
            }
        }
        guard.commit();
        // Gathers the query planner's statistics, which has to wait until the rows are in place.
        db::exec(conn, "ANALYZE");

        // RefreshWeightedCosts, the list reloads and the dashboard are called below without a
        // connection or year, so the login must be complete before book() returns.
        session::LoginState& s = session::loginState();
        s.Veskconn = conn;
        s.VeskUser = 1;
        s.UName = "Administrator";
        s.CompanyID = 1;
        s.FYID = qint16(fyid);
        s.FYStart = start;
        s.FYEnd = end;
        s.CurrencySymbol = "Rs";
        session::RightsLookup::instance().bind(conn, 1);
    }
};

// The static is built by the first benchmark that runs and reused by the rest, so a change one of
// them makes to the data is seen by those after it.
LargeBook& book() {
    static LargeBook b;
    return b;
}

// The cost timer's pass over the year's 200,000 lines.
void BM_CostPass(benchmark::State& state) {
    LargeBook& b = book();
    for (auto _ : state) benchmark::DoNotOptimize(session::RefreshWeightedCosts());
    // One more pass, outside the timed loop, gives the count to report.
    state.counters["items"] = session::RefreshWeightedCosts();
    (void)b;
}
BENCHMARK(BM_CostPass)->Unit(benchmark::kMillisecond);

// A whole dashboard refresh: sales, three balance panels, the re-order count
// and the reload of the shared item list.
void BM_DashboardRefresh(benchmark::State& state) {
    LargeBook& b = book();
    app::Navigation dashboard;
    // Stopped so that no tick of the timer adds work to the refreshes being timed.
    dashboard.TodayTimer->stop();
    // Day 180 puts about half the year's documents on or before the position date. It is set ahead
    // of the loop, so whatever the change sets off is not timed.
    dashboard.PositionDt->setDate(b.start.addDays(180));
    for (auto _ : state) dashboard.RefreshDashboard();
    state.counters["below"] = app::countItemsAtOrBelowReorder(b.conn, 1, b.fyid);
}
BENCHMARK(BM_DashboardRefresh)->Unit(benchmark::kMillisecond);

// The book is needed here just for its side effects, the open database and the filled login that
// the reload works from.
void BM_ItemListReload(benchmark::State& state) {
    book();
    for (auto _ : state) session::reloadItemList();
}
BENCHMARK(BM_ItemListReload)->Unit(benchmark::kMillisecond);

void BM_AccountListReload(benchmark::State& state) {
    book();
    for (auto _ : state) session::reloadAccountList();
}
BENCHMARK(BM_AccountListReload)->Unit(benchmark::kMillisecond);

// A search that matches about a tenth of the items, with their balances.
void BM_ItemSearch(benchmark::State& state) {
    LargeBook& b = book();
    // The text occurs in the names of items 1, 10 to 19, 100 to 199 and 1000 to 1999, which is
    // 1,111 of the 5,000.
    for (auto _ : state) benchmark::DoNotOptimize(app::searchItems(b.conn, 1, b.fyid, "number 1"));
}
BENCHMARK(BM_ItemSearch)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The refresh's queries one by one.
void BM_DashboardSteps(benchmark::State& state) {
    LargeBook& b = book();
    const QDate day = b.start.addDays(180);
    for (auto _ : state) {
        // The argument picks the query and comes from the DenseRange below, so a new case needs
        // that range widened as well.
        switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(app::salesOfDay(b.conn, 1, b.fyid, day));
                break;
            case 1:
                // One call asks for three groups of classes, the first made of two class numbers.
                benchmark::DoNotOptimize(
                    app::classBalances(b.conn, 1, b.fyid, day, {{100, 110}, {120}, {210}}));
                break;
            case 2:
                benchmark::DoNotOptimize(app::countItemsAtOrBelowReorder(b.conn, 1, b.fyid));
                break;
        }
    }
}
BENCHMARK(BM_DashboardSteps)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
}  // namespace
