/*
 * Times the production document window and, beside it, the bare SQL that reads the same rows from
 * one generated book. productionBook() writes the productions and a single long bill;
 * ProductionBook logs in to that book and keeps one window open, which book() hands to the
 * benchmarks. The window keeps its record mode and contents from one benchmark to the next, so the
 * save and import runs look at RecordMode before they fill the grids. The BareSql runs use the
 * book's connection and leave the window alone.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Decimal.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/production/Production.h"
#include "documents/production/ProductionFindLists.h"
#include "documents/production/ProductionRules.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr bench::Count kProductions{50000, 200};
// Both values are at least kBillLines, so the bill's lines name 200 different items with either;
// fewer items would make itemCode() wrap and repeat codes within the bill.
constexpr bench::Count kItems{400, 200};  // the bill names 200 of them
constexpr int kBillLines = 200;
const QString kProduct = QStringLiteral("PB00001");

// The remainder keeps the code within the items the book holds: with 400 items, 0 gives PC00001,
// 399 gives PC00400 and 400 starts again at PC00001.
QString itemCode(int i) { return QStringLiteral("PC%1").arg(1 + (i % kItems), 5, 10, QLatin1Char('0')); }

// The journal book with 50,000 productions of three components and one
// product each in the current year of company 1, and a bill of 200 lines.
QString productionBook() {
    return bench::cachedExtendedBook(QStringLiteral("production"), "productions",
                                     [](const QSqlDatabase& db, int fyid, const QDate& start) {
        // OR IGNORE leaves a category that is already there as it is, where a plain INSERT would
        // fail on a duplicate key.
        db::exec(db, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('P', 'Bench')");
        db::exec(db, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('P01', 'Bench', 'P')");
        // Costs run from 1 to 50 and then repeat, so the three components that fill() enters (0, 1
        // and 2) cost 1, 2 and 3.
        for (int i = 0; i < kItems; ++i)
            db::exec(db, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, PurchasePrice, "
                         "ValuationType, Status, CatID, SubCatID) VALUES (?, ?, 'Pcs', ?, 1, 1, 0, 'P', 'P01')",
                     {itemCode(i), QStringLiteral("Component %1").arg(i), 1 + i % 50});
        db::exec(db, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, ValuationType, Status, CatID, "
                     "SubCatID) VALUES (?, 'Bench product', 'Pcs', 0, 1, 0, 'P', 'P01')",
                 {kProduct});
        // Inserts one Transactions row and returns its new id, which ties the stock and ledger
        // lines to it. Type 95 gets Posted 0, Cancel 1 and InvLedger 1, and type 42 gets the
        // opposite of each. The remainder by 360 keeps dates within 359 days of the start, so
        // docNo 360 falls on the first day again.
        auto header = [&](int type, int docNo, const QString& text1, double amount) {
            return db::exec(db,
                            "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", PartyCode, "
                            "PartyCode2, Text1, Text2, Text3, Text4, Discount, Carriage, TrAmount, Received, Balance, "
                            "Tax1, Tax2, AdditionalTax, WordsAmt, LocationFrom, LocationTo, FYID, CompanyID, "
                            "UserAdded, UserEdited, TimeAdded, TimeEdited, Posted, Cancel, InvLedger, EmpID, "
                            "JobIDFrom, JobIDTo) VALUES (?, ?, ?, ?, 'Batch', 50001002, 50001008, ?, 'Finished Goods', "
                            "'0', '', ?, 0, ?, 0, 0, 0, 0, 1, 'words', 1, 1, ?, 1, 1, 1, '2026-07-01 10:00:00', "
                            "'2026-07-01 10:00:00', ?, ?, ?, 0, 0, 0)",
                            {docNo, docNo, start.addDays(docNo % 360).toString(Qt::ISODate), type, text1, amount,
                             amount, fyid, type == 95 ? 0 : 1, type == 95 ? 1 : 0, type == 95 ? 1 : 0})
                .lastInsertId()
                .toLongLong();
        };
        // The eight placeholders are the document id, serial, item, StockIn, StockOut and three
        // amounts, in that order. A null QVariant is stored as NULL, and which of the two stock
        // columns is NULL tells components from products later.
        const QString line = QStringLiteral(
            "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Unit, Rate, GrossAmt, "
            "DiscAmt, ItemValue, TotalInclTax, LocationID, JobID, Packs, PackPcs) "
            "VALUES (?, ?, ?, 'Bench item', ?, ?, 'Pcs', 2, ?, 0, ?, ?, 1, 0, 1, 1)");
        for (int d = 1; d <= kProductions; ++d) {
            const qint64 tranNo = header(42, d, QStringLiteral("Purchases"), 30);
            // Each component takes 5 out at rate 2, worth 10, so three make up the header's 30.
            // Production 1 uses PC00005 to PC00007, and the next one goes on from there.
            for (int s = 1; s <= 3; ++s)
                db::exec(db, line, {tranNo, s, itemCode(d * 3 + s), QVariant(), 5, 10, 10, 10});
            // The product starts at serial 1 again, so serials are unique within the components or
            // the products of a production but not across both.
            db::exec(db, line, {tranNo, 1, kProduct, 3, QVariant(), 30, 30, 30});
            // This debit of 30 and the credit of 30 below keep the production balanced in the
            // ledger.
            db::exec(db, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit) "
                         "VALUES (?, 50001008, 'Finished Goods', 'Batch', 30)", {tranNo});
            db::exec(db, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Credit) "
                         "VALUES (?, 50001002, 'Purchases', 'Batch', 30)", {tranNo});
        }
        // Text1 holds the product's code, which is how the bill is looked up. The amount is 200
        // lines of 1 at rate 2, so 400 has to change together with kBillLines.
        const qint64 bill = header(95, 1, kProduct, 400);
        for (int s = 1; s <= kBillLines; ++s)
            db::exec(db, line, {bill, s, itemCode(s), QVariant(), 1, 2, 2, 2});
    });
}

constexpr int kProductionType = 42;

// As a member of the derived struct, the window is destroyed before the LoggedInBook base it was
// opened on.
struct ProductionBook : bench::LoggedInBook {
    std::unique_ptr<documents::Production> window;

    ProductionBook() : LoggedInBook(productionBook(), QStringLiteral("bench-production"), {.location = 1}) {
        window = std::make_unique<documents::Production>();
        window->show();
        // Handles the events that show() left pending, so that they don't fall into the first
        // timed pass.
        QApplication::processEvents();
    }
    // Leaves window null, so nothing that dereferences it, fill() included, may run afterwards.
    void closeWindows() { window.reset(); }

    // Three components at their cost and the product priced at the total.
    void fill() {
        documents::ItemLineModel* in = window->GridIn->lineModel();
        for (int r = 0; r < 3; ++r) {
            in->setData(in->index(r, documents::ItemColumn::ItemCode), itemCode(r));
            in->setData(in->index(r, documents::ItemColumn::Quantity), QStringLiteral("3"));
        }
        documents::ItemLineModel* out = window->GridOut->lineModel();
        out->setData(out->index(0, documents::ItemColumn::ItemCode), kProduct);
        out->setData(out->index(0, documents::ItemColumn::Quantity), QStringLiteral("1"));
        // Comes last because TotCOP is read as text here and must already include the components
        // entered above. With a quantity of 1 the rate is the whole total, so no division or
        // rounding is needed.
        out->setData(out->index(0, documents::ItemColumn::Rate), window->TotCOP->text());
    }
};

// Callers pass book() and *book().window as separate arguments, which works because both calls
// give the same object.
ProductionBook& book() { return bench::sharedBook<ProductionBook>(); }

// Builds a new form on each call; the find list benchmarks take this function itself and not a
// form.
documents::FindForm* findList() { return new documents::FindForm(documents::FindProduction(), book().window.get()); }

void BM_ProductionNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kProductionType); }
BENCHMARK(BM_ProductionNew)->Unit(benchmark::kMillisecond);

void BM_ProductionSave(benchmark::State& state) {
    ProductionBook& b = book();
    bench::timeSave(state, *b.window, [&] {
        // Add is clicked only if the window isn't at RecordMode -1 already, since the benchmark
        // before may have left it on a stored production.
        if (b.window->RecordMode != -1) b.window->AddBttn->click();
        b.fill();
    });
}
BENCHMARK(BM_ProductionSave)->Unit(benchmark::kMillisecond);

void BM_ProductionPrevious(benchmark::State& state) {
    bench::timePrevious(state, book(), *book().window, kProductionType);
}
BENCHMARK(BM_ProductionPrevious)->Unit(benchmark::kMillisecond);

void BM_ProductionNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kProductionType); }
BENCHMARK(BM_ProductionNext)->Unit(benchmark::kMillisecond);

void BM_ProductionOpenFromFindList(benchmark::State& state) { bench::timeOpenFromFindList(state, findList); }
BENCHMARK(BM_ProductionOpenFromFindList)->Unit(benchmark::kMillisecond);

void BM_ProductionFindListOpens(benchmark::State& state) { bench::timeFindListOpens(state, findList, true); }
BENCHMARK(BM_ProductionFindListOpens)->Unit(benchmark::kMillisecond);

// "Import Components" of the 200-line bill into a new production.
void BM_ProductionImport200LineBill(benchmark::State& state) {
    ProductionBook& b = book();
    documents::Production& w = *b.window;
    for (auto _ : state) {
        state.PauseTiming();
        // The first pass may find a stored document and later ones find the import of the pass
        // before, so the button depends on the mode. All of this setup is kept out of the timing.
        if (w.RecordMode != -1) w.AddBttn->click();
        else w.CancelBttn->click();
        documents::ItemLineModel* out = w.GridOut->lineModel();
        out->setData(out->index(0, documents::ItemColumn::ItemCode), kProduct);
        out->setData(out->index(0, documents::ItemColumn::Quantity), QStringLiteral("4"));
        state.ResumeTiming();
        w.ImportBttn->click();
        state.PauseTiming();
        // The bill is worth 400 and the product's quantity is 4, so a full import must total
        // 1600.00. An import that brought in nothing would otherwise count as a very fast one.
        // SkipWithError doesn't leave the loop, hence the break.
        if (w.TotCGM->text() != QStringLiteral("1600.00")) {
            state.SkipWithError(("import gave " + w.TotCGM->text()).toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProductionImport200LineBill)->Unit(benchmark::kMillisecond);

// The bare SQL that reads the same rows: one document's header and its two
// line sets, the find list's rows, and the bill the import reads.
void BM_ProductionBareSqlDocument(benchmark::State& state) {
    ProductionBook& b = book();
    // Looked up before the loop, so the search for the id isn't part of the measured time.
    const qint64 tranNo = b.tranNoOfSerial(kProductionType, bench::numberInBook(25000));
    for (auto _ : state) {
        QSqlQuery h = db::exec(b.conn, "SELECT * FROM Transactions WHERE TranNo = ? AND TranType = 42 AND FYID = ? "
                                       "AND CompanyID = 1", {tranNo, b.fyid});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        // The first condition selects the three components and the second the product. A condition
        // can't be a bound value, so these fixed texts are put into the statement.
        for (const char* set : {"StockIn IS NULL", "StockOut IS NULL"}) {
            QSqlQuery l = db::exec(b.conn, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? AND %1 ORDER BY Serial")
                                               .arg(QString::fromLatin1(set)), {tranNo});
            while (l.next()) benchmark::DoNotOptimize(l.value(0));
        }
    }
}
BENCHMARK(BM_ProductionBareSqlDocument)->Unit(benchmark::kMillisecond);

void BM_ProductionBareSqlFindRows(benchmark::State& state) {
    ProductionBook& b = book();
    // Productions are written with EmpID 0, and the LEFT JOIN keeps them even if no employee
    // matches. The inner joins need user 1 and location 1 to exist, or the rows drop out.
    bench::timeBareQuery(state, b.conn,
        "SELECT T.TranNo, T.DocNo, T.TranDate, T.Text4, T.\"Desc\", T.TrAmount, T.Posted, T.Cancel, E.EmpName, "
        "UA.UserName, T.TimeAdded, UE.UserName, T.TimeEdited, L.LocationName FROM Transactions T "
        "LEFT JOIN Employees E ON E.EmpID = T.EmpID JOIN Users UA ON UA.UserID = T.UserAdded "
        "JOIN Users UE ON UE.UserID = T.UserEdited JOIN StockLocation L ON L.LocationID = T.LocationFrom "
        "WHERE T.TranType = 42 AND T.FYID = ? AND T.CompanyID = 1 ORDER BY T.DocNo, T.TranNo",
        {b.fyid});
}
BENCHMARK(BM_ProductionBareSqlFindRows)->Unit(benchmark::kMillisecond);

void BM_ProductionBareSqlBill(benchmark::State& state) {
    ProductionBook& b = book();
    // The bill is found by its product code in Text1, ignoring case. There is no condition on
    // Cancel, as the bill is stored with Cancel 1.
    bench::timeBareQuery(state, b.conn,
        "SELECT t.Tax1, t.Tax2, f.ItemCode, f.ItemName, f.StockOut, f.Unit, f.Rate, f.GrossAmt, "
        "f.Serial FROM Transactions t JOIN StockFlow f ON f.TranNo = t.TranNo "
        "WHERE t.CompanyID = 1 AND t.FYID IN (SELECT FYID FROM FinancialYear) AND t.TranType = 95 "
        "AND t.Text1 = ? COLLATE NOCASE "
        "ORDER BY f.Serial",
        {kProduct});
}
BENCHMARK(BM_ProductionBareSqlBill)->Unit(benchmark::kMillisecond);

}  // namespace
