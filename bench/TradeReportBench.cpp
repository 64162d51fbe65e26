/*
 * Measures the trade reports against plain SQL that reads the same rows, so the cost of the report
 * code itself can be seen. A temporary database is filled once, on the first call of
 * TradeBook::instance(), and both benchmarks read from it afterwards. Each takes a kind from 0 to
 * 5 as its argument; runReport and runBareSql split that number the same way, so equal arguments
 * form a comparable pair. The row count goes out as a counter, which shows whether both halves of
 * a pair returned equally many rows.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "reports/TradeReports.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// A trade year: 50,000 sale documents (sales tax invoices, non-tax invoices
// and returns) and 50,000 purchase documents of 200 customers and 200
// vendors, two item lines each, spread over the year.
struct TradeBook {
    static constexpr bench::Count kDocuments{50000, 200};
    static constexpr bench::Count kParties{200, 20};
    // Holds the database file and removes it with the object. Declared before conn, so the conn
    // handle is destroyed first.
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;

    // The order matters: schema, connection, year, party accounts, then the documents that name
    // those accounts, and the statistics last.
    TradeBook() {
        const QString path = folder.filePath(QStringLiteral("trade.db"));
        db::createDatabase(path);
        conn = db::openConnection(path, QStringLiteral("bench-trade"));
        fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        const QDate first = QDate::fromString(
            db::scalar(conn, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toString(),
            Qt::ISODate);
        db::WriteGuard guard(conn);
        QSqlQuery account(conn);
        // DEFAULT is an SQL keyword, so the column of that name has to be quoted.
        account.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") "
                                       "VALUES (?, ?, ?, ?, 0)"));
        for (int p = 0; p < kParties; ++p)
            for (int side = 0; side < 2; ++side) {
                // Party 7 becomes 12001107 as a customer and 21001107 as a vendor. The document
                // loop below uses the same two bases, and the bare sale queries join on this
                // account, so a sale to a code missing here would drop out of them.
                const int code = (side == 0 ? 12001100 : 21001100) + p;
                account.addBindValue(code);
                account.addBindValue(QStringLiteral("Party %1").arg(code));
                // The parent levels are the leading digits of the code: 12001107 gives 120 here
                // and 12001 below.
                account.addBindValue(code / 100000);
                account.addBindValue(code / 1000);
                account.exec();
            }
        QSqlQuery header(conn);
        // Posted 1, Cancel 0 and CompanyID 1 are fixed because the bare queries filter on them;
        // other values would leave the documents out.
        header.prepare(QStringLiteral(
            "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, CompanyID, Posted, Cancel, PartyCode2, Text1, "
            "Text2, Text4, Text5, EmpID, D1, TrAmount, Carriage, Tax1, Tax2, Discount) "
            "VALUES (?, ?, ?, ?, 1, 1, 0, ?, ?, 'Street', 'STRN', 'NTN', 1, ?, ?, 5, ?, 0, 2)"));
        QSqlQuery line(conn);
        line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Unit, "
                                    "Rate, ItemValue, Tax1Rate, Tax1Amt, Tax2Amt, TotalInclTax) "
                                    "VALUES (?, ?, 'A1', 'Widget', ?, ?, 'Pcs', 10, ?, 17, ?, 0, ?)"));
        // The first type stands twice, so half of a side's documents have it and a quarter each
        // have the other two.
        const int saleTypes[] = {31, 31, 32, 35};
        const int buyTypes[] = {21, 21, 22, 25};
        for (int side = 0; side < 2; ++side)
            for (int d = 0; d < kDocuments; ++d) {
                const int type = side == 0 ? saleTypes[d % 4] : buyTypes[d % 4];
                const int party = (side == 0 ? 12001100 : 21001100) + d % kParties;
                const double value = 100 + d % 900;
                // Types ending in 2 carry no tax. For d = 0 a line is worth 100 plus 17 tax, for d
                // = 2 it is worth 102 with none.
                const double tax = type % 10 == 2 ? 0 : value * 0.17;
                header.addBindValue(d + 1);
                header.addBindValue(first.addDays(d % 365).toString(Qt::ISODate));
                header.addBindValue(type);
                header.addBindValue(fyid);
                header.addBindValue(party);
                header.addBindValue(QStringLiteral("Party %1").arg(party));
                header.addBindValue(QStringLiteral("B-%1").arg(d));
                // Two lines with their tax, plus the carriage of 5 fixed in the statement: 2 * 100
                // + 2 * 17 + 5 = 239 for d = 0.
                header.addBindValue(2 * value + 2 * tax + 5);
                header.addBindValue(2 * tax);
                header.exec();
                // Read right after the insert, since both item lines need this header's key.
                const qint64 tranNo = header.lastInsertId().toLongLong();
                // Purchases come in and sales go out, and a return reverses this: type 35 on the
                // sale side gives false != true, so its goods come in.
                const bool in = (side == 1) != (type == 25 || type == 35);
                for (int l = 1; l <= 2; ++l) {
                    line.addBindValue(tranNo);
                    line.addBindValue(l);
                    line.addBindValue(in ? QVariant(10.0) : QVariant());
                    line.addBindValue(in ? QVariant() : QVariant(10.0));
                    line.addBindValue(value);
                    line.addBindValue(tax);
                    line.addBindValue(value + tax);
                    line.exec();
                }
            }
        guard.commit();
        // Gathers statistics for the query planner, so it has to come after the tables are filled.
        db::exec(conn, QStringLiteral("ANALYZE"));
    }
    // The static local is built on the first call, and later calls get the same filled book.
    static TradeBook& instance() {
        static TradeBook book;
        return book;
    }
    reports::ReportQuery query() const {
        reports::ReportQuery q;
        q.fyId = fyid;
        q.companyId = 1;
        return q;
    }
};

using reports::TradeSide;

// 0, 1 the summaries by document, 2, 3 the registers, 4, 5 the party summaries; even sale, odd purchase.
int runReport(int kind, const TradeBook& b) {
    const TradeSide side = kind % 2 == 0 ? TradeSide::Sale : TradeSide::Purchase;
    if (kind < 2) return reports::loadTradeSummary(side, b.conn, b.query()).rowCount();
    if (kind < 4) return reports::loadTradeRegister(side, b.conn, b.query()).rowCount();
    return reports::loadTradeParties(side, b.conn, b.query()).rowCount();
}

// The same rows read by one bare query, every value read once.
int runBareSql(int kind, const TradeBook& b) {
    const bool sale = kind % 2 == 0;
    const QString types = sale ? QStringLiteral("31, 32, 35") : QStringLiteral("21, 22, 25");
    // The leading comma continues the column list after e.Department. These columns come from
    // AccLevel3, so they may appear only where the joins below include that table.
    const QString party = sale ? QStringLiteral(", a.Level2ID, a.Region1ID, a.Region2ID, a.SectorID ") : QStringLiteral(" ");
    const QString joins = sale ? QStringLiteral("LEFT JOIN Employees e ON e.EmpID = t.EmpID JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 ")
                               : QStringLiteral("LEFT JOIN Employees e ON e.EmpID = t.EmpID ");
    // arg() fills in the type list only; the year stays a placeholder and is bound when the query
    // runs.
    const QString where = QStringLiteral("WHERE t.TranType IN (%1) AND t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? "
                                         "AND t.CompanyID = 1 ")
                              .arg(types);
    // Summaries give one row per document and registers one per item line, hence the extra sort on
    // Serial. The party query sums each amount twice: once as stored, and once with the returns,
    // types 25 and 35, counted as negative.
    QString sql;
    if (kind < 2)
        sql = QStringLiteral("SELECT t.TranNo, t.TranType, t.TranDate, y.\"short\", t.DocNo, t.D1, t.Nature, t.Text1, t.Text4, "
                             "t.Text5, e.EmpName, e.Department") +
              party + QStringLiteral(", t.TrAmount, t.Carriage, t.Discount, t.Tax2, t.Tax1 FROM Transactions t JOIN TranType y "
                                     "ON y.TranType = t.TranType ") +
              joins + where + (sale ? QStringLiteral("ORDER BY t.TranDate, t.DocNo") : QStringLiteral("ORDER BY t.TranDate, t.D1"));
    else if (kind < 4)
        sql = QStringLiteral("SELECT t.DocNo, t.D1, t.TranDate, t.EmpID, t.TranType, t.PartyCode2, t.Text1, t.Text2, t.Text4, "
                             "t.Text5, e.Department") +
              party + QStringLiteral(", s.Serial, s.ItemCode, s.ItemName, s.StockIn, s.StockOut, s.Unit, s.Rate, s.ItemValue, "
                                     "s.Tax1Rate, s.Tax1Amt, s.Tax2Rate, s.Tax2Amt, s.TotalInclTax, t.TranNo FROM Transactions t "
                                     "JOIN TranType y ON y.TranType = t.TranType JOIN StockFlow s ON s.TranNo = t.TranNo ") +
              joins + where +
              (sale ? QStringLiteral("ORDER BY t.TranDate, t.DocNo, s.Serial") : QStringLiteral("ORDER BY t.TranDate, t.D1, s.Serial"));
    else
        sql = QStringLiteral("SELECT t.PartyCode2, t.Text1, t.Text2, t.Text4, t.Text5, COUNT(t.DocNo), SUM(t.TrAmount), "
                             "SUM(t.Carriage), SUM(t.Tax2), SUM(t.Tax1), SUM(t.TrAmount - t.Carriage - t.Tax2 - t.Tax1), "
                             "SUM(CASE WHEN t.TranType IN (25, 35) THEN -t.TrAmount ELSE t.TrAmount END), "
                             "SUM(CASE WHEN t.TranType IN (25, 35) THEN -t.Carriage ELSE t.Carriage END), "
                             "SUM(CASE WHEN t.TranType IN (25, 35) THEN -t.Tax2 ELSE t.Tax2 END), "
                             "SUM(CASE WHEN t.TranType IN (25, 35) THEN -t.Tax1 ELSE t.Tax1 END), "
                             "SUM(CASE WHEN t.TranType IN (25, 35) THEN -(t.TrAmount - t.Carriage - t.Tax1 - t.Tax2) "
                             "ELSE t.TrAmount - t.Carriage - t.Tax1 - t.Tax2 END) FROM Transactions t ") +
              joins + where + QStringLiteral("GROUP BY t.PartyCode2, t.Text1, t.Text2, t.Text4, t.Text5 ORDER BY t.Text1");
    QSqlQuery q = db::exec(b.conn, sql, {b.fyid});
    q.setForwardOnly(true);
    int rows = 0;
    const int columns = q.record().count();
    while (q.next()) {
        // DoNotOptimize keeps the compiler from dropping reads whose values are not used.
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        ++rows;
    }
    return rows;
}

void BM_TradeReport(benchmark::State& state) {
    // Fetched before the loop, so the fill is not part of the measured time.
    TradeBook& b = TradeBook::instance();
    int rows = 0;
    for (auto _ : state) rows = runReport(int(state.range(0)), b);
    state.counters["rows"] = rows;
}
// DenseRange includes both ends, which gives six runs, one for each kind.
BENCHMARK(BM_TradeReport)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_TradeReportBareSql(benchmark::State& state) {
    TradeBook& b = TradeBook::instance();
    int rows = 0;
    for (auto _ : state) rows = runBareSql(int(state.range(0)), b);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_TradeReportBareSql)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
