/*
 * Times three ledger reports on a private copy of the generated book. The copy is made on the
 * first call of LedgerBook::instance() and shared by the benchmarks, so what one stores in it is
 * there for the next.
 */
#include <benchmark/benchmark.h>

#include "BookGenerator.h"

#include "db/Connection.h"
#include "reports/AccountLedger.h"
#include "reports/ClosingStock.h"
#include "reports/MultiLedger.h"
#include "reports/TrialBalance.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A copy of the generated book, so the stores below never touch the cache.
struct LedgerBook {
    // Declared before conn, so it is destroyed after it and the folder is removed only once the
    // connection member is gone.
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;
    QDate first, last;

    LedgerBook() {
        const QString path = folder.filePath(QStringLiteral("book.db"));
        QFile::copy(bench::cachedBook(), path);
        // QFile::copy carries the source's permissions over, so a read-only cached file would give
        // a copy the reports could not write to.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        conn = db::openConnection(path, QStringLiteral("bench-ledgers"));
        fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        first = QDate::fromString(db::scalar(conn, QStringLiteral("SELECT FinancialYearStart FROM "
                                                                   "FinancialYear WHERE FYID = ?"),
                                             {fyid})
                                      .toString(),
                                  Qt::ISODate);
        // The year's last day: a start on 1 July gives 30 June.
        last = first.addYears(1).addDays(-1);
    }
    static LedgerBook& instance() {
        static LedgerBook book;
        return book;
    }
};

void BM_TrialBalance(benchmark::State& state) {
    LedgerBook& b = LedgerBook::instance();
    int rows = 0;
    for (auto _ : state) {
        // The closing stock is refreshed before the trial balance is computed, and both are timed
        // together.
        reports::RefreshClosingStock(b.conn, b.fyid, 1, b.last);
        rows = reports::computeTrialBalance(b.conn, b.fyid, 1, {}, b.first.addMonths(3), b.last).six.rowCount();
    }
    state.counters["accounts"] = rows;
}
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond);

void BM_CashLedger(benchmark::State& state) {
    LedgerBook& b = LedgerBook::instance();
    int rows = 0;
    for (auto _ : state)
        rows = reports::loadAccountLedger(b.conn, b.fyid, 1, 10001001,
                                          reports::LedgerPeriod{b.first.addMonths(3), b.last})
                   .rows.rowCount();
    state.counters["lines"] = rows;
}
BENCHMARK(BM_CashLedger)->Unit(benchmark::kMillisecond);

void BM_StoreRunningBalances(benchmark::State& state) {
    LedgerBook& b = LedgerBook::instance();
    int lines = 0;
    for (auto _ : state) lines = reports::StoreRunningBalances(b.conn, b.fyid, 1);
    state.counters["lines"] = lines;
}
// The count is fixed at two, so the library does not repeat this whole-book store until its usual
// minimum time is reached.
BENCHMARK(BM_StoreRunningBalances)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
