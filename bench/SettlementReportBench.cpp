/*
 * Times the invoice settlement, party settlement and receipts reports over a large generated year,
 * with plain SQL queries over the same tables as a yardstick. The benchmarks share one book, built
 * in a temporary folder on the first call to book(); each calls it before its timing loop, so the
 * build is not measured. The builder writes the transaction headers itself and leaves the
 * open-item rows to the bench helpers, passing each invoice's open item on to the row that settles
 * it.
 */
#include <benchmark/benchmark.h>

#include "BookGenerator.h"
#include "FixtureSize.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "reports/SettlementReports.h"

#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr qint64 kCustomer = 12001002;
constexpr bench::Count kCustomers{100, 20};
constexpr bench::Count kOpenItemRows{200000, 400};  // invoices and the rows settling them

// A year whose open-item table holds 200,000 rows: 100,000 invoices, each
// settled in part by a cash receipt of 50 rows.
struct SettlementBook {
    // Declared before conn and so destroyed after it; QTemporaryDir then deletes the folder with
    // the database in it.
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;

    SettlementBook() {
        const QString path = folder.filePath(QStringLiteral("settlements.db"));
        db::createDatabase(path);
        conn = db::openConnection(path, QStringLiteral("bench-settlements"));
        fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        const QDate day =
            db::scalar(conn, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
        db::WriteGuard guard(conn);
        // The codes run on from kCustomer without gaps, because invoices pick their party as
        // kCustomer + i % kCustomers and the queries inner-join AccLevel3: an invoice without an
        // account would drop out.
        for (int c = 0; c < kCustomers; ++c)
            db::exec(conn, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 120, 12001)"),
                     {kCustomer + c, QStringLiteral("Customer %1").arg(c)});
        QSqlQuery header(conn);
        // Posted is 1 and Cancel 0 because the queries below skip other headers.
        header.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, FYID, "
                                      "CompanyID, UserAdded, UserEdited, Posted, Cancel, Received, TrAmount) "
                                      "VALUES (?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 0, ?, ?)"));
        // The open-item rows are the ones an invoice's and a receipt's saves write.
        documents::SettlementAmounts part;
        // 96 and 4 make up the 100 of totPayment. Invoices start at 1,000, so this part never
        // covers one in full.
        part.payment = db::Decimal(96);
        part.whTax = db::Decimal(4);
        part.totPayment = db::Decimal(100);
        // Kept outside the loop because 50 passes in a row settle against the same receipt.
        qint64 receipt = 0;
        for (int i = 0, rows = 0; rows < kOpenItemRows; ++i, rows += 2) {
            const qint64 party = kCustomer + i % kCustomers;
            const QDate d = day.addDays(i % 300);
            // Inserts one header and returns its new key, which the item rows are then given.
            // Values bind by position and start again at the first placeholder after each exec, so
            // the list needs one value per question mark in column order; the last two are
            // Received and TrAmount.
            const auto addHeader = [&](int type, qint64 serial, const QDate& on) {
                for (const QVariant& v : QVariantList{serial, serial, on.toString(Qt::ISODate), type, party, fyid, 100, 100})
                    header.addBindValue(v);
                header.exec();
                return header.lastInsertId().toLongLong();
            };
            const qint64 invoice = addHeader(31, i + 1, d);
            // Passes 0, 50 and 100 open receipts 1, 2 and 3. This has to come before the
            // settlement row, which needs the receipt's key.
            if (i % 50 == 0) receipt = addHeader(39, i / 50 + 1, d.addDays(1));
            const db::Decimal amount(1000 + i % 97);
            // Written before its settlement, which takes the returned open item.
            const documents::OpenInvoice open = bench::addInvoiceItem(
                conn, documents::AgingTable::AgingDr, invoice, 31, i + 1, d, party, amount, amount, fyid);
            bench::addSettlementItem(conn, documents::AgingTable::AgingDr, receipt, 39, i / 50 + 1, d.addDays(1),
                                     open, part, fyid);
        }
        guard.commit();
        // Gathers SQLite's planner statistics once the rows are in, for the reports and the plain
        // queries alike.
        db::exec(conn, QStringLiteral("ANALYZE"));
    }
};

SettlementBook& book() {
    static SettlementBook b;
    return b;
}

// Steps through the whole result and returns the row count. It fetches the first six columns only,
// however wide the query is, and DoNotOptimize keeps the compiler from dropping those unused
// reads.
int readAll(QSqlQuery& q) {
    int n = 0;
    while (q.next()) {
        for (int c = 0; c < 6; ++c) benchmark::DoNotOptimize(q.value(c));
        ++n;
    }
    return n;
}

void BM_InvoiceSettlement(benchmark::State& state) {
    SettlementBook& b = book();
    int n = 0;
    for (auto _ : state) n = reports::loadInvoiceSettlement(b.conn, documents::AgingTable::AgingDr, b.fyid, 1).rowCount();
    state.counters["invoices"] = n;
}
BENCHMARK(BM_InvoiceSettlement)->Unit(benchmark::kMillisecond);

// The bare read of the same rows: each invoice row with the sums of its key.
void BM_InvoiceSettlementSql(benchmark::State& state) {
    SettlementBook& b = book();
    for (auto _ : state) {
        // The inner sums take in rows of any TranType, while the outer filter lists only 11, 31
        // and 32. A receipt row of type 39 with the invoice's key thus adds to its sums without
        // becoming a line itself. The year is bound once for each level.
        QSqlQuery q = db::exec(
            b.conn,
            QStringLiteral(
                "SELECT d.TranNo, d.DocNo, d.TranDate, d.PartyCode, a.AccName, g.A, g.P, g.R, g.W, g.F, g.S, g.V, g.D, g.T "
                "FROM AgingDr d JOIN Transactions t ON t.TranNo = d.TranNo "
                "JOIN (SELECT x.DocNo, x.TranDate, x.PartyCode, SUM(x.TrAmount) A, SUM(x.Payment) P, SUM(x.\"Return\") R, "
                "SUM(x.WHTax) W, SUM(x.FloodTax) F, SUM(x.STax) S, SUM(x.AdvAdj) V, SUM(x.Discount) D, "
                "SUM(x.TotPayment) T FROM AgingDr x JOIN Transactions y ON y.TranNo = x.TranNo "
                "WHERE y.Posted <> 0 AND y.Cancel = 0 AND x.FYID = ? AND x.CompanyID = 1 "
                "GROUP BY x.DocNo, x.TranDate, x.PartyCode) g "
                "ON g.DocNo = d.DocNo AND g.TranDate = d.TranDate AND g.PartyCode = d.PartyCode "
                "JOIN AccLevel3 a ON a.AccCode = d.PartyCode WHERE d.TranType IN (11, 31, 32) AND d.FYID = ? "
                "AND d.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0 ORDER BY d.TranDate, d.DocNo"),
            {b.fyid, b.fyid});
        benchmark::DoNotOptimize(readAll(q));
    }
}
BENCHMARK(BM_InvoiceSettlementSql)->Unit(benchmark::kMillisecond);

void BM_InvoiceSettlementDetail(benchmark::State& state) {
    SettlementBook& b = book();
    // The report is asked for by number, date, party and type together, so date and party are
    // looked up first, outside the timing. Invoice 5000 is built with i = 4999: it lies 4999 % 300
    // = 199 days into the year and belongs to party 12001002 + 99 = 12001101.
    const qint64 invoice = bench::numberInBook(5000);
    const QDate d = db::scalar(b.conn, QStringLiteral("SELECT TranDate FROM AgingDr WHERE DocNo = ? AND TranType = 31"),
                               {invoice})
                        .toDate();
    const qint64 party = db::scalar(b.conn, QStringLiteral("SELECT PartyCode FROM AgingDr WHERE DocNo = ? AND TranType = 31"),
                                    {invoice})
                             .toLongLong();
    int rows = 0;
    for (auto _ : state)
        rows = reports::loadInvoiceSettlementDetail(b.conn, documents::AgingTable::AgingDr, b.fyid, 1,
                                                    {invoice, {}, d, party, 31})
                   .rowCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_InvoiceSettlementDetail)->Unit(benchmark::kMillisecond);

void BM_PartySettlement(benchmark::State& state) {
    SettlementBook& b = book();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::loadPartySettlement(b.conn, documents::AgingTable::AgingDr, b.fyid, 1).rowCount());
}
BENCHMARK(BM_PartySettlement)->Unit(benchmark::kMillisecond);

void BM_PartySettlementSql(benchmark::State& state) {
    SettlementBook& b = book();
    for (auto _ : state) {
        // With no TranType filter, invoices and settlements are summed into one line per party.
        // The left join keeps customers who have no matching employee.
        QSqlQuery q = db::exec(
            b.conn,
            QStringLiteral("SELECT x.PartyCode, a.AccName, a.EmpID, e.EmpName, SUM(x.TrAmount), SUM(x.Payment), "
                           "SUM(x.\"Return\"), SUM(x.WHTax), SUM(x.FloodTax), SUM(x.STax), SUM(x.AdvAdj), SUM(x.Discount), "
                           "SUM(x.TotPayment) FROM AgingDr x JOIN Transactions t ON t.TranNo = x.TranNo "
                           "JOIN AccLevel3 a ON a.AccCode = x.PartyCode LEFT JOIN Employees e ON e.EmpID = a.EmpID "
                           "WHERE x.FYID = ? AND x.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0 AND x.PartyCode > 0 "
                           "GROUP BY x.PartyCode, a.AccName, a.EmpID, e.EmpName ORDER BY a.AccName"),
            {b.fyid});
        benchmark::DoNotOptimize(readAll(q));
    }
}
BENCHMARK(BM_PartySettlementSql)->Unit(benchmark::kMillisecond);

void BM_ReceiptsReport(benchmark::State& state) {
    SettlementBook& b = book();
    int n = 0;
    for (auto _ : state) n = reports::loadVoucherReport(b.conn, reports::VoucherSide::Receipts, b.fyid, 1).rowCount();
    // The fixture writes one receipt per 50 invoices, so the full size has 2,000 of them.
    state.counters["receipts"] = n;
}
BENCHMARK(BM_ReceiptsReport)->Unit(benchmark::kMillisecond);

void BM_ReceiptsReportSql(benchmark::State& state) {
    SettlementBook& b = book();
    for (auto _ : state) {
        QSqlQuery q = db::exec(
            b.conn,
            QStringLiteral("SELECT t.*, y.\"short\", e.EmpName FROM Transactions t JOIN TranType y ON y.TranType = t.TranType "
                           "LEFT JOIN Employees e ON e.EmpID = t.EmpID WHERE t.TranType IN (38, 39) AND t.Posted <> 0 "
                           "AND t.Cancel = 0 AND t.FYID = ? AND t.CompanyID = 1 ORDER BY t.DocNo"),
            {b.fyid});
        benchmark::DoNotOptimize(readAll(q));
    }
}
BENCHMARK(BM_ReceiptsReportSql)->Unit(benchmark::kMillisecond);

}  // namespace
