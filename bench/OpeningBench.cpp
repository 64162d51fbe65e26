/*
 * Times the daily journal, as bare SQL and through its window, and the search for one customer's
 * open invoices, on a large book. The first call to book() copies and extends the cached book;
 * every call also points the shared login state at it, so a benchmark calls book() before it
 * creates a window or reads the year from that state. The journal benchmarks are registered
 * through callbacks that choose their minimum time by fixture size.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "documents/settlement/SettlementLedger.h"
#include "reports/DailyJournal.h"
#include "reports/JournalReport.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr bench::Count kInvoices{10000, 100};

// The generated book of the document benchmarks (about 200,000 ledger lines
// in company 1's current year), copied, with an open-item ledger added: sales
// tax invoices spread over the year's customers and receipts settling half of
// an earlier invoice each.
struct LargeBook {
    // Declared ahead of db so that the folder is removed after the connection member is destroyed.
    QTemporaryDir folder;
    QSqlDatabase db;
    int fyid = 0;
    QDate first, last;
    QVector<qint64> customers;

    LargeBook() {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("book.db"));
        QFile::copy(bench::cachedBook(), path);
        // QFile::copy carries the source's permissions over, so a read-only cached book would give
        // a copy that addOpenItems() could not write to.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db = db::openConnection(path, QStringLiteral("OpeningBench"));
        fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        QSqlQuery y = db::exec(db, QStringLiteral("SELECT FinancialYearStart, FinancialYearEnd FROM FinancialYear "
                                                  "WHERE FYID = ?"), {fyid});
        y.next();
        first = QDate::fromString(y.value(0).toString(), Qt::ISODate);
        last = QDate::fromString(y.value(1).toString(), Qt::ISODate);
        // addOpenItems() takes indexes modulo the size of this list, so at least one account under
        // 120 must exist. The fixed order gives the same customer to the same row on each run.
        QSqlQuery c = db::exec(db, QStringLiteral("SELECT AccCode FROM AccLevel3 WHERE Level1ID = 120 ORDER BY AccCode"));
        while (c.next()) customers << c.value(0).toLongLong();
        addOpenItems();
    }

    void addOpenItems() {
        db::WriteGuard guard(db);
        QSqlQuery header(db);
        header.prepare(QStringLiteral(
            "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", FYID, CompanyID, "
            "Posted, Cancel, PartyCode) VALUES (?, ?, ?, ?, '', ?, 1, 1, 0, ?)"));
        const int days = int(first.daysTo(last)) + 1;
        // The open-item rows are the ones an invoice's and a receipt's saves write.
        QVector<documents::OpenInvoice> invoices;
        // Rows go in threes, two invoices and then a receipt, each kind with its own serials: i =
        // 0 and 1 are invoices 1 and 2, i = 2 is receipt 1, i = 5 is receipt 2. With 10,000
        // invoices that makes 15,000 headers.
        for (int i = 0; i < kInvoices + kInvoices / 2; ++i) {
            const bool receipt = i % 3 == 2;
            const int serial = receipt ? i / 3 + 1 : int(invoices.size()) + 1;
            // Spreads the rows evenly over the year: of 15,000 rows in 365 days, row 7,500 falls
            // on day 182 and the last on day 364, counted from 0.
            const QDate date = first.addDays(qint64(i) * days / (kInvoices + kInvoices / 2));
            const qint64 party = customers[i % customers.size()];
            for (const QVariant& v : {QVariant(serial), QVariant(serial), QVariant(date.toString(Qt::ISODate)),
                                      QVariant(receipt ? 39 : 31), QVariant(fyid), QVariant(party)})
                header.addBindValue(v);
            if (!header.exec()) throw std::runtime_error("header");
            const qint64 tranNo = header.lastInsertId().toLongLong();
            if (!receipt) {
                // Varies the amounts without random numbers: i = 1001 gives 1004 whole units plus
                // 100 raw ones.
                const db::Decimal amount =
                    db::Decimal::fromRaw(qint64(1000 + i % 997) * db::Decimal::kScale + (i % 100) * 100);
                invoices.append(bench::addInvoiceItem(db, documents::AgingTable::AgingDr, tranNo, 31, serial, date,
                                                      party, amount, db::Decimal::fromRaw(amount.raw() / 7), fyid));
            } else {
                // Two invoices precede the first receipt, so the list is never empty here. From
                // the seventh receipt on, the index comes to the receipt's serial less 7 (i = 20
                // gives 140 % 14 = 0). No invoice is picked more than twice, so the halves never
                // add up to more than its amount.
                const documents::OpenInvoice& inv = invoices[(i * 7) % invoices.size()];
                documents::SettlementAmounts half;
                half.payment = half.totPayment = db::Decimal::fromRaw(inv.trAmounts.raw() / 2);
                bench::addSettlementItem(db, documents::AgingTable::AgingDr, tranNo, 39, serial, date, inv, half,
                                         fyid);
            }
        }
        guard.commit();
        // Runs after the commit so that the planner's statistics include the new rows.
        db::exec(db, QStringLiteral("ANALYZE"));
    }
};

LargeBook& book() {
    static LargeBook b;
    session::LoginState& s = session::loginState();
    s.Veskconn = b.db;
    s.FYID = qint16(b.fyid);
    s.CompanyID = 1;
    s.FYStart = b.first;
    s.FYEnd = b.last;
    return b;
}

// The bare query: every row read, every column fetched once.
void BM_JournalBareSql(benchmark::State& state) {
    LargeBook& b = book();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.db, reports::journalSql(),
                               {b.first.toString(Qt::ISODate), b.last.addDays(1).toString(Qt::ISODate),
                                b.fyid, 1});
        q.setForwardOnly(true);
        // Starts again on each pass, so the counter reports the rows of one reading, not the sum
        // over all iterations.
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 14; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}
const bool kJournalBareSql = bench::registerLater([] {
    auto* b = benchmark::RegisterBenchmark("BM_JournalBareSql", BM_JournalBareSql)->Unit(benchmark::kMillisecond);
    if (!bench::smallestFixtures()) b->MinTime(3.0);
});

// The journal report window on the whole year: "Display" until the grid,
// its totals and the first screen of lines are shown.
void BM_JournalReportDisplay(benchmark::State& state) {
    book();
    reports::DailyJournal w;
    w.LedgerDt[0]->setDate(session::loginState().FYStart);
    w.LedgerDt[1]->setDate(session::loginState().FYEnd);
    w.show();
    // Lets the first showing of the window finish before timing starts.
    QApplication::processEvents();
    for (auto _ : state) {
        w.ViewBttn->click();
        // repaint() paints at once, where update() would only queue the painting and leave it
        // outside the measured time.
        w.GJGrid->viewport()->repaint();
    }
    state.counters["rows"] = double(w.GJQry ? w.GJQry->rowCount() : 0);
}
const bool kJournalReportDisplay = bench::registerLater([] {
    auto* b = benchmark::RegisterBenchmark("BM_JournalReportDisplay", BM_JournalReportDisplay)->Unit(benchmark::kMillisecond);
    if (!bench::smallestFixtures()) b->MinTime(3.0);
});

// The open invoices of one customer among all of the year's.
void BM_OpenInvoicesOfOneParty(benchmark::State& state) {
    LargeBook& b = book();
    documents::OpenInvoiceQuery query;
    query.table = documents::AgingTable::AgingDr;
    query.fyid = b.fyid;
    query.companyId = 1;
    query.party = b.customers[b.customers.size() / 2];
    qsizetype lines = 0;
    for (auto _ : state) lines = documents::OpenInvoiceBalance(b.db, query).size();
    state.counters["invoices"] = double(lines);
    // Counted after the loop: the size of the table that the search has to pick from.
    state.counters["agingRows"] = db::scalar(b.db, QStringLiteral("SELECT COUNT(*) FROM AgingDr")).toDouble();
}
BENCHMARK(BM_OpenInvoicesOfOneParty)->Unit(benchmark::kMillisecond);

}  // namespace
