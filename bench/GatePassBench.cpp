/*
 * Times the outwards gate pass window, its find list, the conversion into an invoice and the bare
 * SQL beneath them. fillGatePassBook writes the rows, cachedGatePassBook names the result by its
 * sizes, and GatePassBook opens the window on it. The benchmarks share one book through book(),
 * called in their bodies so that the counts are read after the command line.
 */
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
#include "documents/sales/GatePassesOut.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

// A book of outwards gate passes: 500 items, 200 customers and 50,000 gate
// passes of the year with three lines each, plus one of 50 lines that the
// conversion benchmark converts again and again (a gate pass may be converted
// as often as asked). Rows go straight into the tables in one transaction.
namespace {

constexpr bench::Count kItems{500, 40};
constexpr bench::Count kCustomers{200, 20};
constexpr bench::Count kPasses{50000, 200};
constexpr int kLinesPerPass = 3;
constexpr int kBigLines = 50;
// The same number stands as a literal in headSql and in the find query below; the three must
// change together.
constexpr int kGatePass = 30;

void fillGatePassBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    bench::addHardwareItems(db, kItems);
    bench::addPartyAccounts(db, 12002000, kCustomers, 120, 12001, QStringLiteral("Customer %1 Traders"));
    bench::StockDocumentRows rows;
    rows.count = kPasses;
    rows.linesEach = kLinesPerPass;
    rows.bigLines = kBigLines;
    rows.what = "gate pass";
    // Eleven question marks are filled by position from headValues. A bound column added here
    // needs its value at the same place in that list.
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, "
        "D1, D2, Text6, Text7, Text8, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, "
        "UserAdded, UserEdited, Posted, Cancel, InvLedger) VALUES (?, ?, ?, 30, ?, ?, ?, ?, ?, "
        "'10:30', ?, 'Driver', ?, 0, 0, ?, 1, 1, 1, 1, 0, 0)");
    // The day offset n * 7 % 360 stays within 0 to 359, and 360 passes in a row fall on 360
    // different days. When measuring, pass 100 gets offset 340 (700 % 360) and customer 12002100.
    // The amount is the lines' value before tax: 300 for three lines.
    rows.headValues = [&](int n, int lines) -> QVariantList {
        const int customer = 12002000 + n % kCustomers;
        return {n, n, year.start.addDays((n * 7) % 360).toString(Qt::ISODate), customer, customer,
                QStringLiteral("Customer %1 Traders").arg(n % kCustomers), QStringLiteral("PO-%1").arg(n),
                QString::number(n), QStringLiteral("LEA-%1").arg(n % 997), 100.0 * lines, year.fyid};
    };
    // A line is 2 pieces at 50, so 100, and with 17 percent tax 117. Only the document, the serial
    // and the item vary.
    rows.lineSql = QStringLiteral(
        "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockOut, Unit, Rate, GrossAmt, "
        "ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, TotalInclTax, "
        "Packing, LocationID, JobID, Packs, PackPcs) VALUES (?, ?, ?, 'Item', 2, 'Pcs', 50, 100, "
        "100, 1, 17, 17, 1, 0, 0, 117, 'Carton', 0, 0, 1, 1)");
    rows.itemOf = [](int n, int l) { return bench::spreadItemCode(n, l, kItems); };
    bench::addStockDocuments(db, rows);
    guard.commit();
}

// The key carries the schema version and the counts, so a measuring run (500/200/50000) and a
// fixture check (40/20/200) ask for different books.
QString cachedGatePassBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("gatepasses"),
        QStringLiteral("gatepasses/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kCustomers).arg(kPasses),
        fillGatePassBook);
}

struct GatePassBook : bench::WindowBook<documents::GatePassesOut> {
    GatePassBook() : WindowBook(cachedGatePassBook(), QStringLiteral("bench-gatepasses"), {.answerMessages = true}) {}
    // Customer 12002017 is in both sizes of the book, as 20 customers still reach 12002019. kItems
    // bounds the item numbers, so the rows name items that exist.
    void fillLines(int count) {
        WindowBook::fillLines(QStringLiteral("12002017"), count, kItems, QStringLiteral("StockOut"),
                              QStringLiteral("Carton"));
    }
};

GatePassBook& book() { return bench::sharedBook<GatePassBook>(); }

void BM_GatePassNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassNew)->Unit(benchmark::kMillisecond);

void BM_GatePassSave20Lines(benchmark::State& state) {
    GatePassBook& b = book();
    // The new document comes before its rows, so that they are not typed into the pass shown
    // before.
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(20);
    });
}
BENCHMARK(BM_GatePassSave20Lines)->Unit(benchmark::kMillisecond);

void BM_GatePassPrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassPrevious)->Unit(benchmark::kMillisecond);

void BM_GatePassNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassNext)->Unit(benchmark::kMillisecond);

void BM_GatePassOpenFromFindList(benchmark::State& state) {
    bench::timeOpenFromFindList(state, [] { return new documents::FindForm(documents::FindOGP(), book().window.get()); });
}
BENCHMARK(BM_GatePassOpenFromFindList)->Unit(benchmark::kMillisecond);

void BM_GatePassFindListOpens(benchmark::State& state) {
    bench::timeFindListOpens(
        state, [] { return new documents::FindForm(documents::FindOGP(), book().window.get()); }, false);
}
BENCHMARK(BM_GatePassFindListOpens)->Unit(benchmark::kMillisecond);

// The conversion of the 50-line gate pass into a sales tax invoice: the
// invoice's checks, header, lines, ledger lines, open item and the note, in
// one transaction.
void BM_GatePassConvert50LinesIntoInvoice(benchmark::State& state) {
    GatePassBook& b = book();
    // The long pass is numbered right after the ordinary ones: serial 50001, or 201 in the fixture
    // check. 31 is the type of the invoice it becomes.
    bench::timeConversion(state, b.conn, kGatePass, 31, b.tranNoOfSerial(kGatePass, kPasses + 1));
}
BENCHMARK(BM_GatePassConvert50LinesIntoInvoice)->Unit(benchmark::kMillisecond);

// ---- The bare SQL that reads the same rows: one gate pass's header and
// lines, and the find list's rows.

void BM_GatePassBareSqlDocument(benchmark::State& state) {
    bench::timeBareStockDocument(state, book(), kGatePass, book().tranNoOfSerial(kGatePass, bench::numberInBook(25000)));
}
BENCHMARK(BM_GatePassBareSqlDocument)->Unit(benchmark::kMillisecond);

void BM_GatePassBareSqlFindRows(benchmark::State& state) {
    GatePassBook& b = book();
    // Both joins are inner ones, so a pass whose UserAdded or UserEdited names no user would drop
    // out; the fixture writes 1 in both.
    bench::timeBareQuery(state, b.conn,
        "SELECT T.TranNo, T.DocNo, T.TranDate, T.D1, T.D1Date, T.Text1, T.Text7, T.Text8, T.Cancel, "
        "UA.UserName, T.TimeAdded, UE.UserName, T.TimeEdited FROM Transactions T "
        "JOIN Users UA ON UA.UserID = T.UserAdded JOIN Users UE ON UE.UserID = T.UserEdited "
        "WHERE T.TranType = 30 AND T.FYID = ? AND T.CompanyID = 1 ORDER BY T.DocNo",
        {b.fyid});
}
BENCHMARK(BM_GatePassBareSqlFindRows)->Unit(benchmark::kMillisecond);

}  // namespace
