#include <benchmark/benchmark.h>

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/common/DocumentConversion.h"
#include "documents/common/FindForm.h"
#include "documents/common/TradeLines.h"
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

constexpr int kItems = 500;
constexpr int kCustomers = 200;
constexpr int kPasses = 50000;
constexpr int kLinesPerPass = 3;
constexpr int kBigLines = 50;
constexpr int kGatePass = 30;

QString itemCode(int i) { return bench::hardwareItemCode(i); }

void fillGatePassBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const int fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    const QDate start =
        db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
    bench::addHardwareItems(db, kItems);
    QSqlQuery acc(db);
    acc.prepare(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, CreditLimit) "
                               "VALUES (?, ?, 120, 12001, 'Street', 0)"));
    for (int c = 0; c < kCustomers; ++c) {
        acc.addBindValue(12002000 + c);
        acc.addBindValue(QStringLiteral("Customer %1 Traders").arg(c));
        acc.exec();
    }
    QSqlQuery head(db), line(db);
    head.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, "
                                "D1, D2, Text6, Text7, Text8, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, "
                                "UserAdded, UserEdited, Posted, Cancel, InvLedger) VALUES (?, ?, ?, 30, ?, ?, ?, ?, ?, "
                                "'10:30', ?, 'Driver', ?, 0, 0, ?, 1, 1, 1, 1, 0, 0)"));
    line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockOut, Unit, Rate, GrossAmt, "
                                "ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, TotalInclTax, "
                                "Packing, LocationID, JobID, Packs, PackPcs) VALUES (?, ?, ?, 'Item', 2, 'Pcs', 50, 100, "
                                "100, 1, 17, 17, 1, 0, 0, 117, 'Carton', 0, 0, 1, 1)"));
    for (int n = 1; n <= kPasses + 1; ++n) {
        const bool big = n == kPasses + 1;
        const int lines = big ? kBigLines : kLinesPerPass;
        const int customer = 12002000 + n % kCustomers;
        head.addBindValue(n);
        head.addBindValue(n);
        head.addBindValue(start.addDays((n * 7) % 360).toString(Qt::ISODate));
        head.addBindValue(customer);
        head.addBindValue(customer);
        head.addBindValue(QStringLiteral("Customer %1 Traders").arg(n % kCustomers));
        head.addBindValue(QStringLiteral("PO-%1").arg(n));
        head.addBindValue(QString::number(n));
        head.addBindValue(QStringLiteral("LEA-%1").arg(n % 997));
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
        QStringLiteral("gatepasses"),
        QStringLiteral("gatepasses/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kCustomers).arg(kPasses),
        fillGatePassBook);
}

struct GatePassBook : bench::LoggedInBook {
    std::unique_ptr<documents::GatePassesOut> window;

    GatePassBook()
        : LoggedInBook(cachedGatePassBook(), QStringLiteral("bench-gatepasses"), {.answerMessages = true}) {
        window = std::make_unique<documents::GatePassesOut>();
        window->show();
        QApplication::processEvents();
    }
    void closeWindows() { window.reset(); }

    void startNew() {
        if (window->RecordMode != -1) window->AddBttn->click();
    }
    void fillLines(int count) {
        window->PartyCodeTxt->setText(QStringLiteral("12002017"));
        documents::LineBatch& b = window->lines();
        const documents::LineRules rules;
        for (int r = 0; r < count; ++r) {
            b.setValue(r, QStringLiteral("ItemCode"), itemCode(r * 11 % kItems));
            b.setValue(r, QStringLiteral("ItemName"), QStringLiteral("Item"));
            b.setValue(r, QStringLiteral("Unit"), QStringLiteral("Pcs"));
            b.setValue(r, QStringLiteral("StockOut"), 1 + r % 5);
            b.setValue(r, QStringLiteral("Rate"), 12.5 + r);
            b.setValue(r, QStringLiteral("Tax1RateType"), 1);
            b.setValue(r, QStringLiteral("Tax1Rate"), 17);
            b.setValue(r, QStringLiteral("Tax2RateType"), 1);
            b.setValue(r, QStringLiteral("Tax2Rate"), 0);
            b.setValue(r, QStringLiteral("Packing"), QStringLiteral("Carton"));
            documents::RecalcLine(b, r, rules);
        }
        window->RecalcTotals();
    }
};

GatePassBook& book() { return bench::sharedBook<GatePassBook>(); }

void BM_GatePassNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kGatePass); }
BENCHMARK(BM_GatePassNew)->Unit(benchmark::kMillisecond);

void BM_GatePassSave20Lines(benchmark::State& state) {
    GatePassBook& b = book();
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
    const qint64 big = b.tranNoOfSerial(kGatePass, kPasses + 1);
    const documents::ConversionRow& row = *documents::conversionRow(30, 31);
    const documents::ConversionContext c = documents::conversionContext(session::loginState());
    for (auto _ : state) benchmark::DoNotOptimize(documents::convertDocument(b.conn, row, big, c));
}
BENCHMARK(BM_GatePassConvert50LinesIntoInvoice)->Unit(benchmark::kMillisecond);

// ---- The bare SQL that reads the same rows: one gate pass's header and
// lines, and the find list's rows.

void BM_GatePassBareSqlDocument(benchmark::State& state) {
    bench::timeBareStockDocument(state, book(), kGatePass, book().tranNoOfSerial(kGatePass, 25000));
}
BENCHMARK(BM_GatePassBareSqlDocument)->Unit(benchmark::kMillisecond);

void BM_GatePassBareSqlFindRows(benchmark::State& state) {
    GatePassBook& b = book();
    bench::timeBareQuery(state, b.conn,
        "SELECT T.TranNo, T.DocNo, T.TranDate, T.D1, T.D1Date, T.Text1, T.Text7, T.Text8, T.Cancel, "
        "UA.UserName, T.TimeAdded, UE.UserName, T.TimeEdited FROM Transactions T "
        "JOIN Users UA ON UA.UserID = T.UserAdded JOIN Users UE ON UE.UserID = T.UserEdited "
        "WHERE T.TranType = 30 AND T.FYID = ? AND T.CompanyID = 1 ORDER BY T.DocNo",
        {b.fyid});
}
BENCHMARK(BM_GatePassBareSqlFindRows)->Unit(benchmark::kMillisecond);

}  // namespace
