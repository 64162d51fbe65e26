#include <benchmark/benchmark.h>

#include "BookGenerator.h"

#include "session/LoginState.h"
#include "db/KeptTotals.h"
#include "db/Connection.h"
#include "db/Cursor.h"
#include "db/Upkeep.h"
#include "reports/AccBalances.h"
#include "reports/ClosingStock.h"
#include "reports/DailyJournal.h"
#include "reports/JournalReport.h"
#include "reports/Statements.h"
#include "reports/TrialBalance.h"
#include "app/LoginForm.h"
#include "db/Database.h"
#include "db/Settings.h"

#include "session/WeightedCosts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The resident set and its peak, in MB, from the kernel's account of this process.
double statusMb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}
// Starts a new peak at the present resident set.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A copy of the million-line book, brought up to date as the program's
// start-up does (the balance indexes included), with company 1's current year.
struct YearBook {
    QTemporaryDir folder;
    QSqlDatabase db;
    int fyid = 0;
    QDate first, last;

    YearBook() {
        const QString path = folder.filePath(QStringLiteral("book.db"));
        QFile::copy(bench::cachedBook(bench::millionLineBook()), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db = db::openConnection(path, QStringLiteral("bench-year"));
        db::runStartupUpkeep(db);
        db::exec(db, QStringLiteral("ANALYZE"));
        fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        first = QDate::fromString(
            db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid})
                .toString(),
            Qt::ISODate);
        last = first.addYears(1).addDays(-1);
        session::LoginState& s = session::loginState();
        s.Veskconn = db;
        s.FYID = qint16(fyid);
        s.CompanyID = 1;
        s.FYStart = first;
        s.FYEnd = last;
        printPlans();
    }

    void printPlan(const char* what, const QString& sql, const QVariantList& binds) {
        std::fprintf(stderr, "Query plan of %s:\n", what);
        QSqlQuery q = db::exec(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, binds);
        while (q.next()) std::fprintf(stderr, "  %s\n", qPrintable(q.value(3).toString()));
    }
    void printPlans() {
        const QString from = first.addMonths(3).toString(Qt::ISODate), next = last.addDays(1).toString(Qt::ISODate);
        printPlan("the trial balance (kept totals)", db::keptSumsSql(), {1, fyid, from.left(7)});
        printPlan("the closing stock (kept totals)", reports::closingStockSql(), {1, fyid, next.left(7)});
        const QVariantList journal = {first.toString(Qt::ISODate), next, fyid, 1};
        printPlan("the journal's rows as the database orders them", reports::journalSql(), journal);
        printPlan("the journal report's read", reports::journalReadSql(), journal);
    }

    static YearBook& instance() {
        static YearBook book;
        return book;
    }
};

QVariantList journalBinds(const YearBook& b) {
    return {b.first.toString(Qt::ISODate), b.last.addDays(1).toString(Qt::ISODate), b.fyid, 1};
}

// The bare query of the journal: every row read, every column fetched once.
void BM_YearJournalBareSql(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.db, reports::journalSql(), journalBinds(b));
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 14; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_YearJournalBareSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same rows straight from the engine, each value fetched as the engine
// holds it and nothing converted: the least any reader of the ordered rows pays.
void BM_YearJournalEngineSql(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    enum Kind { Whole, Text, Real };
    const Kind kinds[] = {Whole, Text, Whole, Text, Text, Whole, Text, Text, Real, Real, Whole, Whole, Whole, Whole};
    qint64 rows = 0;
    for (auto _ : state) {
        db::Cursor q(b.db, reports::journalSql(), journalBinds(b));
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 14; ++c) {
                if (q.isNull(c)) continue;
                if (kinds[c] == Whole) benchmark::DoNotOptimize(q.int64(c));
                else if (kinds[c] == Real) benchmark::DoNotOptimize(q.real(c));
                else benchmark::DoNotOptimize(q.utf8(c).size());
            }
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_YearJournalEngineSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The journal of the year as the report keeps it, with the memory it takes
// beyond what the process held before (peak, and what stays while shown).
void BM_YearJournalReport(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    double peak = 0, held = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const double before = statusMb("VmRSS");
        resetPeak();
        const reports::JournalResult r = reports::loadJournal(b.db, b.fyid, 1, b.first, b.last);
        peak = statusMb("VmHWM") - before;
        held = statusMb("VmRSS") - before;
        rows = r.lines->rowCount();
    }
    state.counters["rows"] = double(rows);
    state.counters["peakMB"] = peak;
    state.counters["heldMB"] = held;
}
BENCHMARK(BM_YearJournalReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The journal report window on the whole year: "Display" until the grid,
// its totals and the first screen of lines are shown.
void BM_YearJournalWindow(benchmark::State& state) {
    YearBook::instance();
    reports::DailyJournal w;
    w.LedgerDt[0]->setDate(session::loginState().FYStart);
    w.LedgerDt[1]->setDate(session::loginState().FYEnd);
    w.show();
    QApplication::processEvents();
    double peak = 0;
    for (auto _ : state) {
        const double before = statusMb("VmRSS");
        resetPeak();
        w.ViewBttn->click();
        w.GJGrid->viewport()->repaint();
        peak = statusMb("VmHWM") - before;
    }
    state.counters["rows"] = double(w.GJQry ? w.GJQry->rowCount() : 0);
    state.counters["peakMB"] = peak;
}
BENCHMARK(BM_YearJournalWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bare SQL of the trial balance: the year's posted lines with their
// account, amounts and date, each read once.
void BM_YearTrialBalanceBareSql(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.db,
                               QStringLiteral("SELECT s.AccCode, s.Debit, s.Credit, t.TranDate FROM SubTransactions s "
                                              "JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.FYID = ? AND "
                                              "t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0"),
                               {b.fyid, 1});
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_YearTrialBalanceBareSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The trial balance with its closing-stock refresh, as the window runs them.
void BM_YearTrialBalance(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    int accounts = 0;
    for (auto _ : state) {
        reports::RefreshClosingStock(b.db, b.fyid, 1, b.last);
        accounts = reports::computeTrialBalance(b.db, b.fyid, 1, {}, b.first.addMonths(3), b.last).six.rowCount();
    }
    state.counters["accounts"] = accounts;
}
BENCHMARK(BM_YearTrialBalance)->Unit(benchmark::kMillisecond)->Iterations(3);

// The trial balance window: "Display" (the closing-stock refresh), then its
// timer's step until both layouts, their totals and the first screen show.
void BM_YearTrialBalanceWindow(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    reports::AccBalances w;
    w.BalDt[0]->setDate(b.first.addMonths(3));
    w.BalDt[1]->setDate(b.last);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.ViewBttn->click();
        w.computeNow();
        w.DetailGrid2->viewport()->repaint();
    }
    state.counters["accounts"] = double(w.DetailGrid->model()->rowCount());
    state.counters["shownLines"] = double(w.DetailGrid2->rowAt(w.DetailGrid2->viewport()->height() - 1) + 1);
}
BENCHMARK(BM_YearTrialBalanceWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// Its two parts apart: the closing-stock refresh (a write) and the balances.
void BM_YearClosingStockRefresh(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state) reports::RefreshClosingStock(b.db, b.fyid, 1, b.last);
}
BENCHMARK(BM_YearClosingStockRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_YearTrialBalanceFigures(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::computeTrialBalance(b.db, b.fyid, 1, {}, b.first.addMonths(3), b.last));
}
BENCHMARK(BM_YearTrialBalanceFigures)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- The statements: their kept-totals sums, the cost pass and the
// closing stock, beside the bare SQL that sums the year's lines per main type.

reports::StatementScope statementScope(const YearBook& b) { return {b.fyid, 1, b.last, b.last}; }

void BM_YearBalanceSheet(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state) benchmark::DoNotOptimize(reports::prepareBalanceSheet(b.db, statementScope(b), false, b.last));
}
BENCHMARK(BM_YearBalanceSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_YearIncomeStatement(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::prepareIncomeStatement(b.db, statementScope(b), reports::IncomePeriod::Period,
                                                                 b.last, b.first.addMonths(2).addDays(9), b.last));
}
BENCHMARK(BM_YearIncomeStatement)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_YearStatementBareSql(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.db,
                               QStringLiteral("SELECT a.Level1ID, SUM(s.Credit), SUM(s.Debit) FROM SubTransactions s "
                                              "JOIN Transactions t ON t.TranNo = s.TranNo JOIN AccLevel3 a ON a.AccCode = s.AccCode "
                                              "WHERE t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
                                              "GROUP BY a.Level1ID"),
                               {b.fyid, 1});
        while (q.next()) benchmark::DoNotOptimize(q.value(1));
    }
}
BENCHMARK(BM_YearStatementBareSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cost pass alone (the statements run it first).
void BM_YearCostPass(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state) benchmark::DoNotOptimize(session::refreshWeightedCosts(b.db, {1, b.fyid, b.last, true}));
}
BENCHMARK(BM_YearCostPass)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- Start-up on the year's book: from nothing to the login window filled
// (the damaged-file check and the upkeep then run beside it), and the
// check alone as SQLite runs it.

struct YearInstall {
    QTemporaryDir folder;
    YearInstall() {
        db::setDataFolderOverride(folder.path());
        const QString path = db::installSettings().databasePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(bench::cachedBook(bench::millionLineBook()), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    static YearInstall& instance() {
        static YearInstall install;
        return install;
    }
};

void BM_YearLoginWindow(benchmark::State& state) {
    YearInstall::instance();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto form = std::make_unique<app::LoginForm>();
        if (!form->load()) state.SkipWithError("login window did not load");
        form->show();
        QApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        form.reset();  // waits for the check beside it
    }
}
BENCHMARK(BM_YearLoginWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_YearQuickCheckBareSql(benchmark::State& state) {
    YearInstall::instance();
    const QSqlDatabase c = db::openConnection(db::installSettings().databasePath, QStringLiteral("bench-check"));
    for (auto _ : state) benchmark::DoNotOptimize(db::scalar(c, QStringLiteral("PRAGMA quick_check(5)")));
}
BENCHMARK(BM_YearQuickCheckBareSql)->Unit(benchmark::kMillisecond)->Iterations(3);

// The start-up upkeep (the sums kept anew from the lines among it), as it runs beside the login window.
void BM_YearStartupUpkeep(benchmark::State& state) {
    YearBook& b = YearBook::instance();
    for (auto _ : state) db::runStartupUpkeep(b.db);
}
BENCHMARK(BM_YearStartupUpkeep)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
