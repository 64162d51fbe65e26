/*
 * Times the inwards gate pass window, its find list, the conversion into a purchase bill and the
 * plain queries beneath. The rows go from fillGatePassBook through the cached book into a
 * GatePassBook, which the benchmarks share through book(). The unnamed namespace makes this
 * GatePassBook a type apart from the outwards one, so sharedBook holds a separate book for each.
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
#include "documents/purchases/GatePassesIn.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

// A book of inwards gate passes: 500 items, 200 vendors and 50,000 passes of
// the year with three lines each, plus one of 50 lines that the conversion
// benchmark converts into a purchase bill again and again. Rows go straight
// into the tables in one transaction; the window and the conversion work on them.
namespace {

constexpr bench::Count kItems{500, 40};
constexpr bench::Count kVendors{200, 20};
constexpr bench::Count kPasses{50000, 200};
constexpr int kLinesPerPass = 3;
constexpr int kBigLines = 50;
// Also a literal in headSql and in the year's list query, which must follow any change here.
constexpr int kGatePass = 20;

void fillGatePassBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    bench::addHardwareItems(db, kItems);
    bench::addPartyAccounts(db, 21002000, kVendors, 210, 21001, QStringLiteral("Vendor %1 Mills"));
    bench::StockDocumentRows rows;
    rows.count = kPasses;
    rows.linesEach = kLinesPerPass;
    rows.bigLines = kBigLines;
    rows.what = "gate pass";
    // Ten values are bound by position, in the order headValues lists them; the type, the two
    // transport texts and the flags are literals and take no value from it.
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, D1, D2, Text7, "
        "Text8, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, Posted, Cancel, InvLedger) "
        "VALUES (?, ?, ?, 20, ?, ?, ?, ?, ?, 'LEA-1234', 'Aslam', ?, 0, 0, ?, 1, 1, 1, 1, 0, 0)");
    // When measuring, pass 1234 goes to vendor 21002034 (1234 % 200 = 34) on day offset 358 (8638
    // % 360), with 335 in D2. The + 1 keeps D2 between 1 and 900, so it is never zero.
    rows.headValues = [&](int n, int lines) -> QVariantList {
        const int vendor = 21002000 + n % kVendors;
        return {n, n, year.start.addDays((n * 7) % 360).toString(Qt::ISODate), vendor, vendor,
                QStringLiteral("Vendor %1 Mills").arg(n % kVendors), QStringLiteral("DC-%1").arg(n),
                QString::number(n % 900 + 1), 100.0 * lines, year.fyid};
    };
    // The quantity goes into StockIn, where the outwards book fills StockOut.
    rows.lineSql = bench::taxedLineSql(QStringLiteral("StockIn"), 0);
    rows.itemOf = [](int n, int l) { return bench::spreadItemCode(n, l, kItems); };
    bench::addStockDocuments(db, rows);
    guard.commit();
}

// The counts equal those of the outwards book, so the gatepassesin prefix is what keeps the two
// keys apart.
QString cachedGatePassBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("gatepassesin"),
        QStringLiteral("gatepassesin/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kVendors).arg(kPasses),
        fillGatePassBook);
}

struct GatePassBook : bench::WindowBook<purchases::GatePassesIn> {
    GatePassBook() : WindowBook(cachedGatePassBook(), QStringLiteral("bench-gatepassesin"), {.answerMessages = true}) {}
    // Vendor 21002017 is in both sizes of the book, the smallest having 21002000 to 21002019. The
    // rows need kItems as their bound to stay on items that exist.
    void fillLines(int count) {
        WindowBook::fillLines(QStringLiteral("21002017"), count, kItems, QStringLiteral("StockIn"));
    }
};

GatePassBook& book() { return bench::sharedBook<GatePassBook>(); }

void BM_GatePassInNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassInNew)->Unit(benchmark::kMillisecond);

void BM_GatePassInSave20Lines(benchmark::State& state) {
    GatePassBook& b = book();
    // Starting a new document first keeps the 20 rows out of the pass the window showed before.
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(20);
    });
}
BENCHMARK(BM_GatePassInSave20Lines)->Unit(benchmark::kMillisecond);

void BM_GatePassInPrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassInPrevious)->Unit(benchmark::kMillisecond);

void BM_GatePassInNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassInNext)->Unit(benchmark::kMillisecond);

void BM_GatePassInFindListOpens(benchmark::State& state) {
    // A function is passed rather than a finished form, so that a new form can be built for each
    // opening.
    bench::timeFindListOpens(
        state, [] { return new documents::FindForm(purchases::FindIGP(), book().window.get()); }, false);
}
BENCHMARK(BM_GatePassInFindListOpens)->Unit(benchmark::kMillisecond);

void BM_GatePassInOpenFromFindList(benchmark::State& state) {
    bench::timeOpenFromFindList(state,
                                [] { return new documents::FindForm(purchases::FindIGP(), book().window.get()); });
}
BENCHMARK(BM_GatePassInOpenFromFindList)->Unit(benchmark::kMillisecond);

// The conversion of the 50-line pass into a purchase bill with sales tax: the
// bill's checks, header, lines, ledger lines, open item and the note, in one
// transaction.
void BM_GatePassInConvert50LinesIntoBill(benchmark::State& state) {
    GatePassBook& b = book();
    // Ordinary passes take serials 1 to kPasses, so the long one is 50001, or 201 in the fixture
    // check. 21 is the type of the bill made from it.
    bench::timeConversion(state, b.conn, kGatePass, 21, b.tranNoOfSerial(kGatePass, kPasses + 1));
}
BENCHMARK(BM_GatePassInConvert50LinesIntoBill)->Unit(benchmark::kMillisecond);

// ---- The bare SQL they stand on.

void BM_SqlGatePassInHeaderAndLines(benchmark::State& state) {
    // The document's TranNo is looked up before the helper is called, so that lookup is not part
    // of the measured reading.
    bench::timeBareHeaderAndLines(state, book().conn, book().tranNoOfSerial(kGatePass, bench::numberInBook(25000)));
}
BENCHMARK(BM_SqlGatePassInHeaderAndLines)->Unit(benchmark::kMillisecond);

// The year's passes as the find list reads them.
void BM_SqlGatePassInYearList(benchmark::State& state) {
    GatePassBook& b = book();
    // Unlike the outwards list, this query joins no Users rows, so the two timings do not stand
    // for the same work.
    bench::timeBareQuery(state, b.conn,
                         QStringLiteral("SELECT TranNo, DocNo, TranDate, D2, D2Date, Text1, Text7, Text8, Cancel FROM "
                                        "Transactions WHERE TranType = 20 AND FYID = ? AND CompanyID = 1 ORDER BY DocNo"),
                         {b.fyid});
}
BENCHMARK(BM_SqlGatePassInYearList)->Unit(benchmark::kMillisecond);

}  // namespace
