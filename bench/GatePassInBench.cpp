#include <benchmark/benchmark.h>

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/common/DocumentConversion.h"
#include "documents/common/FindForm.h"
#include "documents/common/TradeLines.h"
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

constexpr int kItems = 500;
constexpr int kVendors = 200;
constexpr int kPasses = 50000;
constexpr int kLinesPerPass = 3;
constexpr int kBigLines = 50;
constexpr int kGatePass = 20;

QString itemCode(int i) { return bench::hardwareItemCode(i); }

void fillGatePassBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const int fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    const QDate start =
        db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
    bench::addHardwareItems(db, kItems);
    QSqlQuery acc(db);
    acc.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, CreditLimit) "
                               "VALUES (?, ?, 210, 21001, 'Street', 0)"));
    for (int v = 0; v < kVendors; ++v) {
        acc.addBindValue(21002000 + v);
        acc.addBindValue(QStringLiteral("Vendor %1 Mills").arg(v));
        acc.exec();
    }
    QSqlQuery head(db), line(db);
    head.prepare(QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, D1, D2, Text7, "
        "Text8, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, Posted, Cancel, InvLedger) "
        "VALUES (?, ?, ?, 20, ?, ?, ?, ?, ?, 'LEA-1234', 'Aslam', ?, 0, 0, ?, 1, 1, 1, 1, 0, 0)"));
    line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, Unit, Rate, GrossAmt, "
                                "ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, TotalInclTax, "
                                "LocationID, JobID, Packs, PackPcs) VALUES (?, ?, ?, 'Item', 2, 'Pcs', 50, 100, 100, 1, 17, 17, "
                                "1, 0, 0, 117, 0, 0, 1, 1)"));
    for (int n = 1; n <= kPasses + 1; ++n) {
        const bool big = n == kPasses + 1;
        const int lines = big ? kBigLines : kLinesPerPass;
        const int vendor = 21002000 + n % kVendors;
        head.addBindValue(n);
        head.addBindValue(n);
        head.addBindValue(start.addDays((n * 7) % 360).toString(Qt::ISODate));
        head.addBindValue(vendor);
        head.addBindValue(vendor);
        head.addBindValue(QStringLiteral("Vendor %1 Mills").arg(n % kVendors));
        head.addBindValue(QStringLiteral("DC-%1").arg(n));
        head.addBindValue(QString::number(n % 900 + 1));
        head.addBindValue(100.0 * lines);
        head.addBindValue(fyid);
        if (!head.exec()) throw std::runtime_error("gate pass header");
        const qint64 tranNo = head.lastInsertId().toLongLong();
        for (int l = 1; l <= lines; ++l) {
            line.addBindValue(tranNo);
            line.addBindValue(l);
            line.addBindValue(itemCode((n * 3 + l) % kItems));
            line.exec();
        }
    }
    guard.commit();
}

QString cachedGatePassBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("gatepassesin"),
        QStringLiteral("gatepassesin/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kVendors).arg(kPasses),
        fillGatePassBook);
}

struct GatePassBook : bench::LoggedInBook {
    std::unique_ptr<purchases::GatePassesIn> window;

    GatePassBook() : LoggedInBook(cachedGatePassBook(), QStringLiteral("bench-gatepassesin"), {.answerMessages = true}) {
        window = std::make_unique<purchases::GatePassesIn>();
        window->show();
        QApplication::processEvents();
    }
    void closeWindows() { window.reset(); }

    void startNew() {
        if (window->RecordMode != -1) window->AddBttn->click();
    }
    void fillLines(int count) {
        window->PartyCodeTxt->setText(QStringLiteral("21002017"));
        documents::LineBatch& b = window->lines();
        documents::LineRules rules;
        rules.quantityField = QStringLiteral("StockIn");
        for (int r = 0; r < count; ++r) {
            b.setValue(r, QStringLiteral("ItemCode"), itemCode(r * 11 % kItems));
            b.setValue(r, QStringLiteral("ItemName"), QStringLiteral("Item"));
            b.setValue(r, QStringLiteral("Unit"), QStringLiteral("Pcs"));
            b.setValue(r, QStringLiteral("StockIn"), 1 + r % 5);
            b.setValue(r, QStringLiteral("Rate"), 12.5 + r);
            b.setValue(r, QStringLiteral("Tax1RateType"), 1);
            b.setValue(r, QStringLiteral("Tax1Rate"), 17);
            b.setValue(r, QStringLiteral("Tax2RateType"), 1);
            b.setValue(r, QStringLiteral("Tax2Rate"), 0);
            documents::RecalcLine(b, r, rules);
        }
        window->RecalcTotals();
    }
};

GatePassBook& book() { return bench::sharedBook<GatePassBook>(); }

void BM_GatePassInNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassInNew)->Unit(benchmark::kMillisecond);

void BM_GatePassInSave20Lines(benchmark::State& state) {
    GatePassBook& b = book();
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
    const qint64 big = b.tranNoOfSerial(kGatePass, kPasses + 1);
    const documents::ConversionRow& row = *documents::conversionRow(20, 21);
    const documents::ConversionContext c = documents::conversionContext(session::loginState());
    for (auto _ : state) benchmark::DoNotOptimize(documents::convertDocument(b.conn, row, big, c));
}
BENCHMARK(BM_GatePassInConvert50LinesIntoBill)->Unit(benchmark::kMillisecond);

// ---- The bare SQL they stand on.

void BM_SqlGatePassInHeaderAndLines(benchmark::State& state) {
    GatePassBook& b = book();
    const qint64 t = b.tranNoOfSerial(kGatePass, 25000);
    for (auto _ : state) {
        QSqlQuery h = db::exec(b.conn, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {t});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        QSqlQuery l = db::exec(b.conn, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {t});
        while (l.next()) benchmark::DoNotOptimize(l.value(0));
    }
}
BENCHMARK(BM_SqlGatePassInHeaderAndLines)->Unit(benchmark::kMillisecond);

// The year's passes as the find list reads them.
void BM_SqlGatePassInYearList(benchmark::State& state) {
    GatePassBook& b = book();
    bench::timeBareQuery(state, b.conn,
                         QStringLiteral("SELECT TranNo, DocNo, TranDate, D2, D2Date, Text1, Text7, Text8, Cancel FROM "
                                        "Transactions WHERE TranType = 20 AND FYID = ? AND CompanyID = 1 ORDER BY DocNo"),
                         {b.fyid});
}
BENCHMARK(BM_SqlGatePassInYearList)->Unit(benchmark::kMillisecond);

}  // namespace
