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
#include "documents/sales/Quotations.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

// A book of quotations: 500 items, 200 customers and 50,000 quotations of the
// year with three lines each, plus one of 50 lines that the conversion
// benchmark converts again and again. Rows go straight into the tables in one
// transaction; the window and the conversion work on them.
namespace {

constexpr bench::Count kItems{500, 40};
constexpr bench::Count kCustomers{200, 20};
constexpr bench::Count kQuotations{50000, 200};
constexpr int kLinesPerQuotation = 3;
constexpr int kBigLines = 50;
constexpr int kQuotation = 91;

void fillQuotationBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    bench::addHardwareItems(db, kItems);
    bench::addPartyAccounts(db, 12002000, kCustomers, 120, 12001, QStringLiteral("Customer %1 Traders"));
    bench::StockDocumentRows rows;
    rows.count = kQuotations;
    rows.linesEach = kLinesPerQuotation;
    rows.bigLines = kBigLines;
    rows.what = "quotation";
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, "
        "D1, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, Posted, "
        "Cancel, InvLedger) VALUES (?, ?, ?, 91, ?, ?, ?, 'QUOTATION', ?, 0, 0, ?, 1, 1, 1, 1, 0, 1)");
    rows.headValues = [&](int n, int lines) -> QVariantList {
        const int customer = 12002000 + n % kCustomers;
        return {n, n, year.start.addDays((n * 7) % 360).toString(Qt::ISODate), customer, customer,
                QStringLiteral("Customer %1 Traders").arg(n % kCustomers), 100.0 * lines, year.fyid};
    };
    rows.lineSql = bench::taxedLineSql(QStringLiteral("StockOut"), 0);
    rows.itemOf = [](int n, int l) { return bench::spreadItemCode(n, l, kItems); };
    bench::addStockDocuments(db, rows);
    guard.commit();
}

QString cachedQuotationBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("quotations"),
        QStringLiteral("quotations/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kCustomers).arg(kQuotations),
        fillQuotationBook);
}

struct QuotationBook : bench::WindowBook<documents::Quotations> {
    QuotationBook() : WindowBook(cachedQuotationBook(), QStringLiteral("bench-quotations"), {.answerMessages = true}) {}
    void fillLines(int count) {
        WindowBook::fillLines(QStringLiteral("12002017"), count, kItems, QStringLiteral("StockOut"));
    }
};

QuotationBook& book() { return bench::sharedBook<QuotationBook>(); }

void BM_QuotationNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kQuotation); }
BENCHMARK(BM_QuotationNew)->Unit(benchmark::kMillisecond);

void BM_QuotationSave20Lines(benchmark::State& state) {
    QuotationBook& b = book();
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(20);
    });
}
BENCHMARK(BM_QuotationSave20Lines)->Unit(benchmark::kMillisecond);

void BM_QuotationPrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kQuotation); }
BENCHMARK(BM_QuotationPrevious)->Unit(benchmark::kMillisecond);

void BM_QuotationNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kQuotation); }
BENCHMARK(BM_QuotationNext)->Unit(benchmark::kMillisecond);

void BM_QuotationOpenFromFindList(benchmark::State& state) {
    bench::timeOpenFromFindList(state,
                                [] { return new documents::FindForm(documents::FindQuotations(), book().window.get()); });
}
BENCHMARK(BM_QuotationOpenFromFindList)->Unit(benchmark::kMillisecond);

// The conversion of the 50-line quotation into a sales tax invoice: the
// target's checks, header, lines, ledger lines, open item and the note, in
// one transaction.
void BM_QuotationConvert50LinesIntoInvoice(benchmark::State& state) {
    QuotationBook& b = book();
    bench::timeConversion(state, b.conn, kQuotation, 31, b.tranNoOfSerial(kQuotation, kQuotations + 1));
}
BENCHMARK(BM_QuotationConvert50LinesIntoInvoice)->Unit(benchmark::kMillisecond);

// ---- The bare SQL they stand on.

// What a conversion of 50 lines reads and writes, as plain statements.
void BM_SqlConvert50Lines(benchmark::State& state) {
    QuotationBook& b = book();
    const qint64 big = b.tranNoOfSerial(kQuotation, kQuotations + 1);
    int n = 900000;
    for (auto _ : state) {
        db::WriteGuard g(b.conn);
        QSqlQuery h = db::exec(b.conn, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {big});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        QSqlQuery l = db::exec(b.conn, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {big});
        QVector<QVariant> items;
        while (l.next()) items << l.value(QStringLiteral("ItemCode"));
        const qint64 t = db::addRow(b.conn, QStringLiteral("Transactions"),
                                    {QStringLiteral("DocNo"), QStringLiteral("TranType"), QStringLiteral("FYID"),
                                     QStringLiteral("CompanyID")},
                                    {++n, 31, b.fyid, 1});
        for (int i = 0; i < items.size(); ++i)
            db::addRow(b.conn, QStringLiteral("StockFlow"),
                       {QStringLiteral("TranNo"), QStringLiteral("Serial"), QStringLiteral("ItemCode")}, {t, i + 1, items[i]});
        for (int i = 0; i < 3; ++i)
            db::addRow(b.conn, QStringLiteral("SubTransactions"),
                       {QStringLiteral("TranNo"), QStringLiteral("AccCode"), QStringLiteral("Debit")}, {t, 40001001, 1.0});
        db::addRow(b.conn, QStringLiteral("AgingDr"),
                   {QStringLiteral("TranNo"), QStringLiteral("DocNo"), QStringLiteral("PartyCode")}, {t, n, 12002017});
        db::exec(b.conn, QStringLiteral("UPDATE Transactions SET Text11 = ? WHERE TranNo = ?"),
                 {QStringLiteral("Sales Tax Invoice No. %1").arg(n), big});
        g.commit();
    }
}
BENCHMARK(BM_SqlConvert50Lines)->Unit(benchmark::kMillisecond);

void BM_SqlQuotationHeaderAndLines(benchmark::State& state) {
    bench::timeBareHeaderAndLines(state, book().conn, book().tranNoOfSerial(kQuotation, bench::numberInBook(25000)));
}
BENCHMARK(BM_SqlQuotationHeaderAndLines)->Unit(benchmark::kMillisecond);

}  // namespace
