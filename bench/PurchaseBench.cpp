/*
 * Times the purchase bill window and, beside it, the bare statements behind opening, starting and
 * saving a bill. fillBills() writes a year of bills with their stock, ledger and open item rows,
 * and cachedBills() passes it on under a key made from the schema version and the number of bills.
 * Book logs in to the result and keeps one window open, which the benchmarks share through book().
 * Saves add to that same book, so its contents grow while the program runs. The bare runs work on
 * the book's connection without touching the window.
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
#include "documents/form/LineBatch.h"
#include "documents/purchases/FindPurchases.h"
#include "documents/purchases/PurchaseBills.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr bench::Count kBills{50000, 200};
constexpr bench::Count kItems{200, 40};
constexpr bench::Count kVendors{40, 20};

// QSqlQuery::exec reports failure only through its result. Throwing stops the fill at the first
// bad row, before COMMIT, so a bill can't go missing unnoticed.
void run(QSqlQuery& q) {
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

// A year of 50,000 purchase bills of three lines each, written with bare
// statements in the shape the bill's save gives them.
void fillBills(const QSqlDatabase& db) {
    // One transaction covers the whole fill. Each bill takes 8 inserts (header, 3 stock lines, 3
    // ledger lines, open item), so 50,000 bills make 400,000, and SQLite would otherwise commit
    // every one of them separately. IMMEDIATE takes the write lock at the start instead of at the
    // first insert.
    db::exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')"));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A')"));
    // Codes run from A010001 upwards without gaps, which lets the bills below and fillBill()
    // compute a code from a number. Purchase prices run from 10 to 59, and the selling price is 5
    // higher.
    for (int i = 1; i <= kItems; ++i)
        db::exec(db,
                 QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, PurchasePrice, "
                                "SellingPrice, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) "
                                "VALUES (?, ?, 'A', 'A01', 'Pcs', ?, ?, 1, 17, 1, 0, 0)"),
                 {QStringLiteral("A01%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i), 10 + i % 50,
                  15 + i % 50});
    // Vendor codes are 21001100 plus v, so 21001101, which fillBill() and the balance query name
    // directly, exists with either number of vendors.
    for (int v = 0; v < kVendors; ++v)
        db::exec(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 210, 21001)"),
                 {21001100 + v, QStringLiteral("Vendor %1").arg(v)});
    // The bills go into the year with the lowest FYID and are dated from its first day.
    const int fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    const QDate first = db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
    // The four statements are prepared once and run again for every bill with new values, which
    // saves parsing the SQL each time. Values are bound by position from 0, so the order of the
    // values must follow the order of the question marks.
    QSqlQuery h(db), f(db), s(db), a(db);
    // PartyCode is fixed at the purchases account 50001002, and the vendor goes into PartyCode2.
    h.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, Nature, EmpID, JobIDFrom, JobIDTo, \"Desc\", "
                             "TranType, D1, D1Date, D2, D2Date, PartyCode, PartyCode2, Text1, Tax1, Tax2, Discount, "
                             "AdditionalTax, Carriage, TrAmount, Received, Balance, WordsAmt, LocationFrom, LocationTo, "
                             "FYID, CompanyID, UserAdded, TimeAdded, UserEdited, TimeEdited, Posted, Cancel, InvLedger) "
                             "VALUES (?, ?, ?, '30 days', 0, 0, 0, '', 21, ?, '', '', '', 50001002, ?, ?, ?, 0, 0, 0, 0, ?, 0, ?, "
                             "'', 1, 1, ?, 1, 1, '2026-01-01 10:00:00', 1, '2026-01-01 10:00:00', 1, 0, 0)"));
    f.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, StockIn, Unit, Rate, "
                             "GrossAmt, DiscAmt, ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, "
                             "TotalInclTax, LocationID, JobID) VALUES (?, ?, ?, ?, 1, 1, ?, 'Pcs', ?, ?, 0, ?, 1, 17, ?, 1, 0, 0, ?, 1, 0)"));
    s.prepare(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES (?, ?, ?, ?, ?, ?)"));
    a.prepare(QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, DocNo2, VendorInvNo, TranDate, TranDate2, PartyCode, TranType, "
                             "TrAmount, TrAmountExTax, \"Return\", Payment, TotPayment, FYID, CompanyID, InvType) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, 21, ?, ?, 0, 0, 0, ?, 1, 21)"));
    for (int n = 1; n <= kBills; ++n) {
        const QString date = first.addDays(n % 360).toString(Qt::ISODate);
        const qint64 vendor = 21001100 + n % kVendors;
        db::Decimal value, tax;
        struct L { int item; int qty; int rate; };
        // Bill 1 gets item 2 (2 at 11), item 8 (2 at 25) and item 14 (5 at 12), worth 22, 50 and
        // 60. When n is a multiple of kItems all three lines name item 1, and the serial alone
        // tells them apart.
        const L lines[3] = {{n % kItems + 1, 1 + n % 9, 10 + n % 50}, {(n * 7) % kItems + 1, 2, 25}, {(n * 13) % kItems + 1, 5, 12}};
        for (const L& l : lines) {
            value += db::Decimal(l.qty * l.rate);
            // Whole-number division cuts the tax of each line, and the total adds up the cut
            // amounts. Bill 1 has 3 + 8 + 10 = 21, while 17 percent of its 132 in one step would
            // give 22. The stock lines below use the same formula, so their tax adds up to the
            // header's.
            tax += db::Decimal(l.qty * l.rate * 17 / 100);
        }
        const db::Decimal net = value + tax;
        h.bindValue(0, n);
        h.bindValue(1, n);
        h.bindValue(2, date);
        h.bindValue(3, QStringLiteral("V-%1").arg(n));
        h.bindValue(4, vendor);
        h.bindValue(5, QStringLiteral("Vendor %1").arg(n % kVendors));
        h.bindValue(6, tax.toVariant());
        h.bindValue(7, net.toVariant());
        h.bindValue(8, net.toVariant());
        h.bindValue(9, fyid);
        run(h);
        // Read straight after the header's insert, because SQLite keeps one last row id per
        // connection and the next insert would replace it.
        const qint64 t = h.lastInsertId().toLongLong();
        int serial = 0;
        for (const L& l : lines) {
            const int v = l.qty * l.rate, x = v * 17 / 100;
            const QVariantList binds = {t, ++serial, QStringLiteral("A01%1").arg(l.item, 4, 10, QLatin1Char('0')),
                                        QStringLiteral("Item %1").arg(l.item), l.qty, l.rate, v, v, x, v + x};
            for (int i = 0; i < binds.size(); ++i) f.bindValue(i, binds[i]);
            run(f);
        }
        // Two debits and one credit that balance: for bill 1, 132 for purchases and 21 for tax
        // against 153 for the vendor. The side not used is bound as NULL.
        const QVariantList ledger[3] = {{t, 50001002, QStringLiteral("Purchases"), QStringLiteral("bill"), value.toVariant(), QVariant()},
                                        {t, 22001002, QStringLiteral("Sales Tax Payable"), QStringLiteral("bill"), tax.toVariant(), QVariant()},
                                        {t, vendor, QStringLiteral("Vendor"), QStringLiteral("bill"), QVariant(), net.toVariant()}};
        for (const QVariantList& l : ledger) {
            for (int i = 0; i < l.size(); ++i) s.bindValue(i, l[i]);
            run(s);
        }
        const QVariantList open = {t, n, n, QStringLiteral("V-%1").arg(n), date, date, vendor, net.toVariant(), tax.toVariant(), fyid};
        for (int i = 0; i < open.size(); ++i) a.bindValue(i, open[i]);
        run(a);
    }
    db::exec(db, QStringLiteral("COMMIT"));
}

QString cachedBills() {
    // The number of bills is part of the key, so a book of 200 bills and one of 50,000 have
    // different keys.
    return bench::cachedGeneratedBook(QStringLiteral("bills"),
                                      QStringLiteral("bills/%1/%2").arg(db::kSchemaVersion).arg(kBills), fillBills);
}

// Must stay equal to the 21 written as TranType in the SQL texts of this file, or the window's
// benchmarks would look for bills that aren't in the book.
constexpr int kBill = 21;

// The book with the purchase bill window open.
struct Book : bench::LoggedInBook {
    std::unique_ptr<purchases::PurchaseBills> window;

    Book() : LoggedInBook(cachedBills(), QStringLiteral("bench-bills"), {}) {
        // Created after the base has logged in, and destroyed before it, as members of the derived
        // struct go first.
        window = std::make_unique<purchases::PurchaseBills>();
        window->show();
        QApplication::processEvents();
    }
    void closeWindows() { window.reset(); }

    // Hides the base's form with two arguments and fills in the document type, so callers here
    // give the serial alone.
    qint64 tranNoOfSerial(qint64 serial) const { return LoggedInBook::tranNoOfSerial(kBill, serial); }
    // A new bill with its header and lines, as the controls commit them.
    void fillBill(int lines, int n) {
        // A window already at RecordMode -1 is filled as it stands; otherwise Add is clicked
        // first.
        if (window->RecordMode != -1) window->AddBttn->click();
        // The B- prefix keeps these invoice numbers apart from the V- numbers of the generated
        // bills.
        window->D1->setText(QStringLiteral("B-%1").arg(n));
        window->PartyCodeTxt->setText(QStringLiteral("21001101"));
        documents::ItemLineModel* m = window->Grid->lineModel();
        for (int r = 0; r < lines; ++r) {
            // Twenty lines name A010001 to A010020; the remainder starts again at the first item
            // if there are more lines than items.
            m->setData(m->index(r, documents::ItemColumn::ItemCode), QStringLiteral("A01%1").arg(r % kItems + 1, 4, 10, QLatin1Char('0')));
            m->setData(m->index(r, documents::ItemColumn::Quantity), QStringLiteral("3"));
        }
    }
};

Book& book() { return bench::sharedBook<Book>(); }

documents::FindForm* findList() { return new documents::FindForm(purchases::FindPurchases(), book().window.get()); }

void BM_PurchaseNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kBill); }
BENCHMARK(BM_PurchaseNew)->Unit(benchmark::kMillisecond);

void BM_PurchaseSave(benchmark::State& state) {
    Book& b = book();
    platform::ScriptedMessages boxes;  // a refusal ends the run instead of waiting
    // The library may call this function several times to settle the number of passes. Being
    // static, n goes on counting, so an invoice number isn't used twice within a run of the
    // program.
    static int n = 0;
    bench::timeSave(
        state, *b.window, [&] { b.fillBill(int(state.range(0)), ++n); },
        [&] { return boxes.count() > 0 ? boxes.last().text : QString(); });
}
// The argument is the number of lines per bill, read through state.range(0).
BENCHMARK(BM_PurchaseSave)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_PurchasePrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kBill); }
BENCHMARK(BM_PurchasePrevious)->Unit(benchmark::kMillisecond);

void BM_PurchaseNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kBill); }
BENCHMARK(BM_PurchaseNext)->Unit(benchmark::kMillisecond);

void BM_PurchaseOpenFromFindList(benchmark::State& state) { bench::timeOpenFromFindList(state, findList); }
BENCHMARK(BM_PurchaseOpenFromFindList)->Unit(benchmark::kMillisecond);

void BM_PurchaseFindListLoads(benchmark::State& state) { bench::timeFindListOpens(state, findList, false); }
BENCHMARK(BM_PurchaseFindListLoads)->Unit(benchmark::kMillisecond);

// The bare statements behind opening one bill: its header, its lines and the
// vendor's balance.
void BM_PurchaseBareOpen(benchmark::State& state) {
    Book& b = book();
    // The id is found before the loop, so the lookup isn't timed.
    const qint64 t = b.tranNoOfSerial(bench::numberInBook(25000));
    for (auto _ : state) {
        QSqlQuery h = db::exec(b.conn, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {t});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        QSqlQuery l = db::exec(b.conn, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {t});
        while (l.next()) benchmark::DoNotOptimize(l.value(0));
        // The vendor is fixed and need not be the one on the opened bill. With 40 vendors sharing
        // 50,000 bills, each has 1,250 generated ones, so this sum reads far more rows than the
        // header and lines do.
        benchmark::DoNotOptimize(db::scalar(
            b.conn, QStringLiteral("SELECT SUM(S.Debit) - SUM(S.Credit) FROM SubTransactions S JOIN Transactions T "
                                   "ON T.TranNo = S.TranNo WHERE S.AccCode = 21001101 AND T.Posted <> 0 AND T.Cancel = 0 "
                                   "AND T.FYID = ? AND T.CompanyID = 1"),
            {b.fyid}));
    }
}
BENCHMARK(BM_PurchaseBareOpen)->Unit(benchmark::kMillisecond);

// The bare statements of a new bill: the next serial and the vendor-free header.
void BM_PurchaseBareNew(benchmark::State& state) {
    Book& b = book();
    // DoNotOptimize uses the result, so the compiler can't drop it as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(b.conn, QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE TranType = 21 "
                                                                    "AND FYID = ? AND CompanyID = 1"),
                                            {b.fyid}));
}
BENCHMARK(BM_PurchaseBareNew)->Unit(benchmark::kMillisecond);

// The bare writes of a bill of 20 lines: header, lines, ledger lines, open item.
void BM_PurchaseBareSave(benchmark::State& state) {
    Book& b = book();
    // Serials start at 900001, well above the generated ones, so they can't meet a bill from
    // fillBills().
    int n = 900000;
    for (auto _ : state) {
        // Opened anew in each pass and committed at its end, so the measured time includes one
        // commit per bill, not one for the whole run.
        db::WriteGuard guard(b.conn);
        const qint64 t = db::exec(b.conn, QStringLiteral("INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, "
                                                         "UserAdded, UserEdited) VALUES (?, 21, '2026-01-01', ?, 1, 1, 1)"),
                                  {++n, b.fyid})
                             .lastInsertId()
                             .toLongLong();
        // Every line repeats the same item, with 3 at 10 making 30. What counts is the number of
        // rows written, not a realistic bill.
        for (int r = 1; r <= 20; ++r)
            db::exec(b.conn, QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, Rate, ItemValue) "
                                            "VALUES (?, ?, 'A010001', 3, 10, 30)"),
                     {t, r});
        // Three rows, as many as fillBills() writes to the ledger for one bill.
        for (int r = 0; r < 3; ++r)
            db::exec(b.conn, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (?, 50001002, 1)"), {t});
        db::exec(b.conn, QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, VendorInvNo, TranDate, PartyCode, TranType, FYID, "
                                        "CompanyID, InvType) VALUES (?, ?, 'X', '2026-01-01', 21001101, 21, ?, 1, 21)"),
                 {t, n, b.fyid});
        guard.commit();
    }
}
BENCHMARK(BM_PurchaseBareSave)->Unit(benchmark::kMillisecond);

}  // namespace
