/*
 * Times the stock adjustment window and its find list on a book of 50,000 documents, with plain
 * SQL reads beside them. stockBook() supplies the database, StockBook opens it and keeps one
 * window on it, and book() hands out the shared instance, so a benchmark meets the window as the
 * one before left it. The timing itself sits in the bench helpers; the functions here pass them
 * the window, the document type or a callback.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Decimal.h"
#include "documents/lists/FindForm.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/stock/StockDocument.h"
#include "documents/stock/StockFindLists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr bench::Count kAdjustments{50000, 200};
constexpr bench::Count kItems{400, 40};

// The journal book with 50,000 add adjustments of three lines each in the
// current year of company 1, built once beside it.
QString stockBook() {
    return bench::cachedExtendedBook(QStringLiteral("stock"), "stock documents",
                                     [](const QSqlDatabase& db, int fyid, const QDate& start) {
        // The lines below draw codes from B010001 up to B010400 at the full size, so both places
        // must use kItems.
        bench::addBenchItems(db, kItems);
        for (int d = 1; d <= kAdjustments; ++d) {
            // The fixed amounts agree with each other: three lines of 5 at 2 give 10 each, hence
            // 30 in TrAmount, in words, and in the debit and credit rows. Change one and the rest
            // must follow. The key of this insert ties the lines and both ledger rows to the
            // header.
            const qint64 tranNo =
                db::exec(db, "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", TrAmount, WordsAmt, "
                             "LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, TimeAdded, TimeEdited, "
                             "Posted, Cancel, InvLedger, EmpID, JobIDFrom, JobIDTo) "
                             "VALUES (?, ?, ?, 45, 'Stock count', 30, 'thirty and 00/100 only.', 1, 1, ?, 1, 1, 1, "
                             "'2026-07-01 10:00:00', '2026-07-01 10:00:00', 1, 0, 0, 0, 0, 0)",
                         {d, d, start.addDays(d % 360).toString(Qt::ISODate), fyid})
                    .lastInsertId()
                    .toLongLong();
            // The items rotate so that a document's lines differ: document 1 starts at 1 + (3 + 1)
            // % 400 = 5 and takes B010005, B010006 and B010007.
            for (int s = 1; s <= 3; ++s)
                db::exec(db, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, Unit, Rate, GrossAmt, "
                             "DiscAmt, ItemValue, TotalInclTax, LocationID, JobID, Packs, PackPcs) "
                             "VALUES (?, ?, ?, 'Bench item', 5, 'Pcs', 2, 10, 0, 10, 10, 1, 0, 1, 1)",
                         {tranNo, s, QStringLiteral("B01%1").arg(1 + (d * 3 + s) % kItems, 4, 10, QLatin1Char('0'))});
            db::exec(db, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit) "
                         "VALUES (?, 50001002, 'Purchases', 'Stock count', 30)", {tranNo});
            db::exec(db, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Credit) "
                         "VALUES (?, 50001005, 'Cost of Inventory Adjusted', 'Stock count', 30)", {tranNo});
        }
    });
}

// The insert above and the find-rows query below write this type as a plain 45; all three must
// agree.
constexpr int kAddAdjustment = 45;

// The base is constructed first, so the book is open before the window is created, and the window
// is destroyed before the base.
struct StockBook : bench::LoggedInBook {
    std::unique_ptr<documents::StockDocument> window;

    StockBook() : LoggedInBook(stockBook(), QStringLiteral("bench-stock"), {.location = 1}) {
        window = std::make_unique<documents::StockDocument>(documents::StockDocument::addInventory());
        window->show();
        // Lets the events queued by show() run now, so that they do not fall into the first
        // measured action.
        QApplication::processEvents();
    }
    // Leaves window null, so no benchmark may dereference it afterwards.
    void closeWindows() { window.reset(); }

    // Hides the base method of the same name and fixes its type argument, so callers give the
    // serial alone.
    qint64 tranNoOfSerial(qint64 serial) const { return LoggedInBook::tranNoOfSerial(kAddAdjustment, serial); }
    // Enters lines through the grid's model from row 0, with item r + 1 on row r: row 9 gets
    // B010010. The codes must exist among the bench items, so count has to stay within kItems,
    // whose lower figure is 40.
    void fillLines(int count) {
        documents::ItemLineModel* m = window->Grid->lineModel();
        for (int r = 0; r < count; ++r) {
            m->setData(m->index(r, documents::ItemColumn::ItemCode),
                       QStringLiteral("B01%1").arg(1 + r, 4, 10, QLatin1Char('0')));
            m->setData(m->index(r, documents::ItemColumn::Quantity), QStringLiteral("3"));
        }
    }
};

StockBook& book() { return bench::sharedBook<StockBook>(); }

// Makes a new form on each call. The helpers receive the function itself, not a finished form.
documents::FindForm* findList() {
    return new documents::FindForm(documents::FindAddAdjustments(), book().window.get());
}

void BM_StockNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kAddAdjustment); }
BENCHMARK(BM_StockNew)->Unit(benchmark::kMillisecond);

void BM_StockSave20Lines(benchmark::State& state) {
    StockBook& b = book();
    bench::timeSave(state, *b.window, [&] {
        // RecordMode -1 is taken to mean that a new document is already open; Add is clicked only
        // in other modes.
        if (b.window->RecordMode != -1) b.window->AddBttn->click();
        b.fillLines(20);
    });
}
BENCHMARK(BM_StockSave20Lines)->Unit(benchmark::kMillisecond);

void BM_StockPrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kAddAdjustment); }
BENCHMARK(BM_StockPrevious)->Unit(benchmark::kMillisecond);

void BM_StockNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kAddAdjustment); }
BENCHMARK(BM_StockNext)->Unit(benchmark::kMillisecond);

void BM_StockOpenFromFindList(benchmark::State& state) { bench::timeOpenFromFindList(state, findList); }
BENCHMARK(BM_StockOpenFromFindList)->Unit(benchmark::kMillisecond);

void BM_StockFindListOpens(benchmark::State& state) { bench::timeFindListOpens(state, findList, true); }
BENCHMARK(BM_StockFindListOpens)->Unit(benchmark::kMillisecond);

// The bare SQL that reads the same rows: one document's header and lines,
// and the find list's rows.
void BM_StockBareSqlDocument(benchmark::State& state) {
    // Serial 25000 is the middle of the full book, dated 25000 % 360 = 160 days after its start.
    // The key is looked up before the helper is entered.
    bench::timeBareStockDocument(state, book(), kAddAdjustment, book().tranNoOfSerial(bench::numberInBook(25000)));
}
BENCHMARK(BM_StockBareSqlDocument)->Unit(benchmark::kMillisecond);

void BM_StockBareSqlFindRows(benchmark::State& state) {
    StockBook& b = book();
    // Employees is left-joined because the fixture stores EmpID 0. Users and StockLocation are
    // inner-joined, so user 1 and location 1 must exist or no row comes back.
    bench::timeBareQuery(state, b.conn,
        "SELECT T.TranNo, T.DocNo, T.TranDate, T.\"Desc\", T.TrAmount, T.Posted, T.Cancel, E.EmpName, "
        "UA.UserName, T.TimeAdded, UE.UserName, T.TimeEdited, L.LocationName FROM Transactions T "
        "LEFT JOIN Employees E ON E.EmpID = T.EmpID JOIN Users UA ON UA.UserID = T.UserAdded "
        "JOIN Users UE ON UE.UserID = T.UserEdited JOIN StockLocation L ON L.LocationID = T.LocationFrom "
        "WHERE T.TranType = 45 AND T.FYID = ? AND T.CompanyID = 1 ORDER BY T.DocNo, T.TranNo",
        {b.fyid});
}
BENCHMARK(BM_StockBareSqlFindRows)->Unit(benchmark::kMillisecond);

}  // namespace
