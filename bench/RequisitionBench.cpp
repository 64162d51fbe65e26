#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseRequisitions.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>

#include <memory>

// A book of purchase requisitions: 500 items and 50,000 requisitions of the
// year with three lines each, straight into the tables in one transaction;
// the window and its find list work on them.
namespace {

constexpr bench::Count kItems{500, 40};
constexpr bench::Count kRequisitions{50000, 200};
constexpr int kLinesPerRequisition = 3;
constexpr int kRequisition = 90;
constexpr int kLocation = 1;  // the shipped "Main Store"

QString itemCode(int i) { return bench::hardwareItemCode(i); }

void fillRequisitionBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    bench::addHardwareItems(db, kItems);
    bench::StockDocumentRows rows;
    rows.count = kRequisitions;
    rows.linesEach = kLinesPerRequisition;
    rows.what = "requisition";
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", D1Date, PartyCode, "
        "PartyCode2, TrAmount, LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, "
        "Posted, Cancel, InvLedger) VALUES (?, ?, ?, 90, ?, 'next week', 0, 0, 150, ?, ?, ?, 1, 1, "
        "1, 1, 0, 1)");
    rows.headValues = [&](int n, int) -> QVariantList {
        return {n, n, year.start.addDays((n * 7) % 360).toString(Qt::ISODate),
                QStringLiteral("Spares for line %1").arg(n % 40), kLocation, kLocation, year.fyid};
    };
    rows.lineSql = QStringLiteral(
        "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, Unit, Rate, GrossAmt, "
        "DiscAmt, ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, "
        "TotalInclTax, Packing, LocationID, JobID, Packs, PackPcs) VALUES (?, ?, ?, 'Item', 5, "
        "'Pcs', 10, 50, 0, 50, 1, 0, 0, 1, 0, 0, 50, 'Local market', ?, 0, 1, 1)");
    rows.itemOf = [](int n, int l) { return bench::spreadItemCode(n, l, kItems); };
    rows.lineValues = [](int, int) -> QVariantList { return {kLocation}; };
    bench::addStockDocuments(db, rows);
    guard.commit();
}

QString cachedRequisitionBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("requisitions"),
        QStringLiteral("requisitions/%1/%2/%3").arg(db::kSchemaVersion).arg(kItems).arg(kRequisitions),
        fillRequisitionBook);
}

struct RequisitionBook : bench::WindowBook<purchases::PurchaseRequisitions> {
    RequisitionBook()
        : WindowBook(cachedRequisitionBook(), QStringLiteral("bench-requisitions"),
                     {.answerMessages = true, .location = kLocation}) {}
    void fillLines(int count) {
        documents::LineBatch& b = window->lines();
        for (int r = 0; r < count; ++r) {
            b.setValue(r, QStringLiteral("ItemCode"), itemCode(r * 11 % kItems));
            b.setValue(r, QStringLiteral("ItemName"), QStringLiteral("Item"));
            b.setValue(r, QStringLiteral("Unit"), QStringLiteral("Pcs"));
            b.setValue(r, QStringLiteral("StockIn"), 1 + r % 5);
            b.setValue(r, QStringLiteral("Rate"), 12.25 + r);
            b.setValue(r, QStringLiteral("DiscAmt"), 0);
            b.setValue(r, QStringLiteral("Packing"), QStringLiteral("Local market"));
            documents::openingBalanceLine(b, r, QStringLiteral("StockIn"));
        }
        window->RecalcTotals();
    }
};

RequisitionBook& book() { return bench::sharedBook<RequisitionBook>(); }

documents::FindForm* findList() {
    return new documents::FindForm(purchases::FindPurchaseRequisitions(), book().window.get());
}

void BM_RequisitionNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kRequisition); }
BENCHMARK(BM_RequisitionNew)->Unit(benchmark::kMillisecond);

void BM_RequisitionSave20Lines(benchmark::State& state) {
    RequisitionBook& b = book();
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(20);
    });
}
BENCHMARK(BM_RequisitionSave20Lines)->Unit(benchmark::kMillisecond);

void BM_RequisitionPrevious(benchmark::State& state) {
    bench::timePrevious(state, book(), *book().window, kRequisition);
}
BENCHMARK(BM_RequisitionPrevious)->Unit(benchmark::kMillisecond);

void BM_RequisitionNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kRequisition); }
BENCHMARK(BM_RequisitionNext)->Unit(benchmark::kMillisecond);

void BM_RequisitionOpenFromFindList(benchmark::State& state) { bench::timeOpenFromFindList(state, findList); }
BENCHMARK(BM_RequisitionOpenFromFindList)->Unit(benchmark::kMillisecond);

void BM_RequisitionFindListOpens(benchmark::State& state) { bench::timeFindListOpens(state, findList, true); }
BENCHMARK(BM_RequisitionFindListOpens)->Unit(benchmark::kMillisecond);

// ---- The bare SQL they stand on: one requisition's header and lines, and the find list's rows.

void BM_RequisitionBareSqlDocument(benchmark::State& state) {
    bench::timeBareStockDocument(state, book(), kRequisition, book().tranNoOfSerial(kRequisition, bench::numberInBook(25000)));
}
BENCHMARK(BM_RequisitionBareSqlDocument)->Unit(benchmark::kMillisecond);

void BM_RequisitionBareSqlFindRows(benchmark::State& state) {
    RequisitionBook& b = book();
    bench::timeBareQuery(state, b.conn,
        "SELECT T.TranNo, T.DocNo, T.TranDate, T.D1Date, T.\"Desc\", T.Cancel, E.EmpName, UA.UserName, T.TimeAdded, "
        "UE.UserName, T.TimeEdited, L.LocationName FROM Transactions T "
        "LEFT JOIN Employees E ON E.EmpID = T.EmpID JOIN Users UA ON UA.UserID = T.UserAdded "
        "JOIN Users UE ON UE.UserID = T.UserEdited JOIN StockLocation L ON L.LocationID = T.LocationFrom "
        "WHERE T.TranType = 90 AND T.FYID = ? AND T.CompanyID = 1 ORDER BY T.DocNo, T.TranNo",
        {b.fyid});
}
BENCHMARK(BM_RequisitionBareSqlFindRows)->Unit(benchmark::kMillisecond);

}  // namespace
