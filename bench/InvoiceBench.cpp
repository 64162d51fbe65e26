/*
 * Times the sales invoice window, its item and customer pick lists, the stock panel and the
 * receivables' aging, each beside plain SQL for comparison. fillInvoiceBook writes matching
 * headers, stock lines, ledger lines and open items, so that the window and the report find
 * complete documents. The benchmarks share one InvoiceBook and its window through book(). Some
 * leave a filter, an unsaved document or inserted rows behind, so a new benchmark should set the
 * state it needs and not count on a fresh book.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/lists/AccountPickList.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeLines.h"
#include "documents/sales/FindSales.h"
#include "documents/sales/SaleInvoices.h"
#include "platform/MessageBox.h"
#include "db/Cursor.h"
#include "reports/Aging.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

#include <cstdio>
#include <limits>
#include <memory>

// A book of sales tax invoices: 5,000 items, 2,000 customers, 50,000 posted
// invoices of the year of three lines each, and one item with 10,000 stock
// lines. Rows are written straight into the tables in one transaction (the
// save path would take minutes for this many); the window works on them.
namespace {

constexpr bench::Count kItems{5000, 250};  // the 20-line saves name every eleventh item
constexpr bench::Count kCustomers{2000, 20};
constexpr bench::Count kInvoices{50000, 200};
constexpr int kLinesPerInvoice = 3;
// The busy item gets one line in each of the first invoices, so this count must not exceed
// kInvoices: 10,000 of 50,000, or 40 of 200.
constexpr bench::Count kBusyItemLines{10000, 40};
const QString kBusyItem = QStringLiteral("B00001");

QString itemCode(int i) { return bench::hardwareItemCode(i); }

void fillInvoiceBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    // One item more than kItems is made, and index kItems (5000, or 250 in the fixture check) gets
    // the busy code. spreadItemCode is given kItems alone, so the ordinary lines are drawn without
    // counting the extra item.
    bench::addHardwareItems(db, kItems + 1, [](int i) { return i == kItems ? kBusyItem : itemCode(i); });
    bench::addPartyAccounts(db, 12002000, kCustomers, 120, 12001, QStringLiteral("Customer %1 Traders"));
    // Both statements are prepared once and run again for every invoice. Values are bound by
    // position, and after exec() the binding starts again at the first question mark, so each
    // round must bind the full set in column order.
    QSqlQuery ledger(db), aging(db);
    ledger.prepare(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) VALUES (?, ?, ?, ?, ?)"));
    aging.prepare(QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, "
                                 "TrAmount, TrAmountExTax, Payment, TotPayment, FYID, CompanyID, InvType) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 31, 351, 51, 0, 0, ?, 1, 31)"));
    // Header and open item take their date from here, so the two agree. The offset stays within 0
    // to 359: invoice 100 falls 340 days after the start.
    const auto dateOf = [&](int n) { return year.start.addDays((n * 7) % 360).toString(Qt::ISODate); };
    bench::StockDocumentRows rows;
    rows.count = kInvoices;
    rows.linesEach = kLinesPerInvoice;
    rows.what = "invoice";
    // PartyCode holds the sales account 40001001 and the customer goes into PartyCode2, unlike a
    // gate pass, which has the customer in both.
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, "
        "Text12, TrAmount, Received, Balance, Tax1, LocationFrom, LocationTo, FYID, CompanyID, "
        "UserAdded, UserEdited, Posted, Cancel, InvLedger) "
        "VALUES (?, ?, ?, 31, 40001001, ?, ?, 'Sale Invoice', ?, 0, ?, ?, 1, 1, ?, 1, 1, 1, 1, 0, 0)");
    // The line count is ignored because the amounts are fixed for three lines: 300 of goods and 51
    // of tax make 351. A change of kLinesPerInvoice has to change these, the ledger amounts and
    // the open item with it.
    rows.headValues = [&](int n, int) -> QVariantList {
        return {n, n, dateOf(n), 12002000 + n % kCustomers, QStringLiteral("Customer %1 Traders").arg(n % kCustomers),
                351.0, 351.0, 51.0, year.fyid};
    };
    rows.lineSql = bench::taxedLineSql(QStringLiteral("StockOut"), 1);
    rows.itemOf = [](int n, int l) {
        return n <= kBusyItemLines && l == 1 ? kBusyItem : bench::spreadItemCode(n, l, kItems);
    };
    // Ledger lines and the open item need the header's TranNo, so they are written per document
    // once it is known. The customer is worked out as in headValues and must stay the same: when
    // measuring, invoice 2017 gives 12002017 in both.
    rows.after = [&](qint64 tranNo, int n) {
        const int customer = 12002000 + n % kCustomers;
        // The debit of 351 equals the credits of 300 and 51, so each invoice balances. An empty
        // QVariant stores NULL on the unused side; wrapping the numbers in QVariant also gives the
        // three tuples the one type the braced list needs.
        for (const auto& [code, name, debit, credit] :
             {std::tuple{customer, QStringLiteral("Customer"), QVariant(351.0), QVariant()},
              std::tuple{40001001, QStringLiteral("Sales"), QVariant(), QVariant(300.0)},
              std::tuple{22001002, QStringLiteral("Sales Tax Payable"), QVariant(), QVariant(51.0)}}) {
            ledger.addBindValue(tranNo);
            ledger.addBindValue(code);
            ledger.addBindValue(name);
            ledger.addBindValue(debit);
            ledger.addBindValue(credit);
            ledger.exec();
        }
        const QString date = dateOf(n);
        aging.addBindValue(tranNo);
        aging.addBindValue(n);
        aging.addBindValue(n);
        aging.addBindValue(date);
        aging.addBindValue(date);
        aging.addBindValue(customer);
        aging.addBindValue(year.fyid);
        aging.exec();
    };
    bench::addStockDocuments(db, rows);
    guard.commit();
}

// Schema version and counts form the key, so a change in any of them asks for a different book.
// The busy item's line count is not among them.
QString cachedInvoiceBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("invoices"),
        QStringLiteral("invoices/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kCustomers).arg(kInvoices),
        fillInvoiceBook);
}

// The document type written as a literal 31 in the statements of this file.
constexpr int kInvoice = 31;

struct InvoiceBook : bench::WindowBook<documents::SaleInvoices> {
    InvoiceBook() : WindowBook(cachedInvoiceBook(), QStringLiteral("bench-invoices"), {.answerMessages = true}) {}

    // Hides the base's lookup by type and serial, so callers here give the serial alone and can
    // only get an invoice.
    qint64 tranNoOfSerial(qint64 serial) const { return LoggedInBook::tranNoOfSerial(kInvoice, serial); }
    // Row r takes item r * 11 unwrapped: past the 455th row the codes name no item.
    void fillLines(int count) {
        // In the fixture check, with 250 items, codes run out sooner: row 22 takes item 242 and
        // row 23 would take 253. The 20-line save ends at row 19, item 209, and so fits both
        // sizes.
        WindowBook::fillLines(QStringLiteral("12002017"), count, std::numeric_limits<int>::max(),
                              QStringLiteral("StockOut"));
    }
};

InvoiceBook& book() { return bench::sharedBook<InvoiceBook>(); }

using bench::settle;

void BM_InvoiceNew(benchmark::State& state) { bench::timeNew(state, book(), *book().window, kInvoice); }
BENCHMARK(BM_InvoiceNew)->Unit(benchmark::kMillisecond);

void BM_InvoiceSave20Lines(benchmark::State& state) {
    InvoiceBook& b = book();
    bench::timeSave(state, *b.window, [&] {
        b.startNew();
        b.fillLines(20);
    });
}
BENCHMARK(BM_InvoiceSave20Lines)->Unit(benchmark::kMillisecond);

void BM_InvoicePrevious(benchmark::State& state) { bench::timePrevious(state, book(), *book().window, kInvoice); }
BENCHMARK(BM_InvoicePrevious)->Unit(benchmark::kMillisecond);

void BM_InvoiceNext(benchmark::State& state) { bench::timeNext(state, book(), *book().window, kInvoice); }
BENCHMARK(BM_InvoiceNext)->Unit(benchmark::kMillisecond);

void BM_InvoiceOpenFromFindList(benchmark::State& state) {
    bench::timeOpenFromFindList(state, [] { return new documents::FindForm(documents::FindSales(), book().window.get()); });
}
BENCHMARK(BM_InvoiceOpenFromFindList)->Unit(benchmark::kMillisecond);

void BM_ItemPickListNarrows(benchmark::State& state) {
    InvoiceBook& b = book();
    // The empty key at the end clears the filter, so each round of four starts from the whole
    // list. The reported time is a mean over narrowing and clearing steps; BM_ItemPickListStep
    // takes them apart.
    const QStringList keys{QStringLiteral("I0"), QStringLiteral("I01"), QStringLiteral("number 12"), QString()};
    int i = 0;
    for (auto _ : state) {
        b.window->ItemCodes->cellKeyReleased(keys[i++ % keys.size()]);
        settle();
    }
}
BENCHMARK(BM_ItemPickListNarrows)->Unit(benchmark::kMillisecond);

// One step of the item list alone, from the state before it: a key that
// narrows the whole list, a key that keeps every item, a cleared filter.
void BM_ItemPickListStep(benchmark::State& state) {
    InvoiceBook& b = book();
    // The benchmark's argument picks one pair from these arrays, so a new case needs an entry in
    // both and an Arg of its own. Argument 2, for example, goes from "number 12" to no filter.
    const QString before[] = {QString(), QString(), QStringLiteral("number 12")};
    const QString after[] = {QStringLiteral("I01"), QStringLiteral("item"), QString()};
    const int c = int(state.range(0));
    for (auto _ : state) {
        // Without this reset the second round would start from the filter the first one left. It
        // settles before the clock resumes, so that work it put off is not charged to the step.
        state.PauseTiming();
        b.window->ItemCodes->cellKeyReleased(before[c]);
        settle();
        state.ResumeTiming();
        b.window->ItemCodes->cellKeyReleased(after[c]);
        settle();
    }
    // Counted after the last step, to tell how many entries the filter of this case leaves.
    state.counters["shown"] = b.window->ItemCodes->list()->count();
}
BENCHMARK(BM_ItemPickListStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CustomerPickListNarrows(benchmark::State& state) {
    InvoiceBook& b = book();
    // The first three keys narrow by name; the last one matches account codes, which begin with
    // 12002. Each iteration times a single key, so the result is a mean over the four.
    const QStringList keys{QStringLiteral("C"), QStringLiteral("Cust"), QStringLiteral("Customer 1"), QStringLiteral("12002")};
    int i = 0;
    for (auto _ : state) {
        b.window->PartyList->setFilter(keys[i++ % keys.size()]);
        settle();
    }
}
BENCHMARK(BM_CustomerPickListNarrows)->Unit(benchmark::kMillisecond);

void BM_StockPanelOfABusyItem(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // A line edit signals no change when it is given the text it already holds, so the code is
        // cleared first; otherwise only the first round would do the work. The clearing is timed
        // too.
        b.window->ItemCodes->currentCode()->setText(QString());
        b.window->ItemCodes->currentCode()->setText(kBusyItem);  // runs ShowItemStock
    }
}
BENCHMARK(BM_StockPanelOfABusyItem)->Unit(benchmark::kMillisecond);

void BM_RecalcTotals500Rows(benchmark::State& state) {
    InvoiceBook& b = book();
    // The rows are filled once, outside the loop, so only the recalculation is timed. The document
    // is left unsaved in the shared window.
    b.startNew();
    b.fillLines(500);
    for (auto _ : state) b.window->RecalcTotals();
}
BENCHMARK(BM_RecalcTotals500Rows)->Unit(benchmark::kMillisecond);

// ---- The bare SQL each stands on.

void BM_SqlInvoiceHeaderAndLines(benchmark::State& state) {
    bench::timeBareHeaderAndLines(state, book().conn, book().tranNoOfSerial(bench::numberInBook(25000)));
}
BENCHMARK(BM_SqlInvoiceHeaderAndLines)->Unit(benchmark::kMillisecond);

void BM_SqlNextSerial(benchmark::State& state) {
    InvoiceBook& b = book();
    // The serial is the highest within one company, year and type, so the three conditions belong
    // together. DoNotOptimize keeps the result from being dropped as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(b.conn, QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE CompanyID = 1 "
                                                                   "AND FYID = ? AND TranType = 31"), {b.fyid}));
}
BENCHMARK(BM_SqlNextSerial)->Unit(benchmark::kMillisecond);

void BM_SqlInsertInvoiceOf20Lines(benchmark::State& state) {
    InvoiceBook& b = book();
    // Starts far above the fixture's 50,000 serials, so the inserted documents do not mix with
    // those the other benchmarks look up.
    int n = 900000;
    for (auto _ : state) {
        // Guard and commit stand inside the loop, so an iteration is one whole transaction and its
        // commit is part of the time. The rows stay in the shared book.
        db::WriteGuard g(b.conn);
        // The returned number ties the lines, ledger rows and open item below to this header. n is
        // raised here once and used again as the open item's DocNo.
        const qint64 t = db::addRow(b.conn, QStringLiteral("Transactions"), {QStringLiteral("DocNo"), QStringLiteral("TranType"),
                                                                            QStringLiteral("FYID"), QStringLiteral("CompanyID")},
                                    {++n, 31, b.fyid, 1});
        // Serials run from 1, and items 1 to 20 lie within even the smallest book.
        for (int l = 1; l <= 20; ++l)
            db::addRow(b.conn, QStringLiteral("StockFlow"), {QStringLiteral("TranNo"), QStringLiteral("Serial"), QStringLiteral("ItemCode")},
                       {t, l, itemCode(l)});
        for (int l = 0; l < 4; ++l)
            db::addRow(b.conn, QStringLiteral("SubTransactions"), {QStringLiteral("TranNo"), QStringLiteral("AccCode"), QStringLiteral("Debit")},
                       {t, 40001001, 1.0});
        db::addRow(b.conn, QStringLiteral("AgingDr"),
                   {QStringLiteral("TranNo"), QStringLiteral("DocNo"), QStringLiteral("PartyCode"), QStringLiteral("InvType")},
                   {t, n, 12002017, 31});
        g.commit();
    }
}
BENCHMARK(BM_SqlInsertInvoiceOf20Lines)->Unit(benchmark::kMillisecond);

void BM_SqlItemFilter(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // The text of the first key in BM_ItemPickListNarrows, searched in code and name joined
        // together. The pattern opens with a wildcard, so SQLite has to test each item of Status 0
        // rather than seek in an index.
        QSqlQuery q = db::exec(b.conn, QStringLiteral("SELECT ItemCode, ItemName, SellingPrice FROM StockLevel3 WHERE Status = 0 "
                                                      "AND (ItemCode || '  (' || ItemName || ')') LIKE ? ESCAPE '\\' "
                                                      "ORDER BY ItemCode"),
                               {QStringLiteral("%I0%")});
        while (q.next()) benchmark::DoNotOptimize(q.value(0));
    }
}
BENCHMARK(BM_SqlItemFilter)->Unit(benchmark::kMillisecond);

void BM_SqlCustomerFilter(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // Level1ID 120 is the group the fixture puts its customers in. The code is a number, so it
        // is cast to text before it is joined with the name.
        QSqlQuery q = db::exec(b.conn, QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE Level1ID = 120 AND "
                                                      "(CAST(AccCode AS TEXT) || '  ' || AccName) LIKE ? ESCAPE '\\' "
                                                      "ORDER BY AccCode"),
                               {QStringLiteral("%Cust%")});
        while (q.next()) benchmark::DoNotOptimize(q.value(0));
    }
}
BENCHMARK(BM_SqlCustomerFilter)->Unit(benchmark::kMillisecond);

// The receivables' aging of the year's 50,000 invoices, beside the bare SQL
// that reads their open-item rows with their headers' marks.
void BM_AgingReceivables(benchmark::State& state) {
    InvoiceBook& b = book();
    // Kept outside the loop so that the last report's row count can be shown as a counter, which
    // tells whether the report found the book's invoices.
    int rows = 0;
    for (auto _ : state)
        rows = reports::loadAging(b.conn, b.fyid, 1, documents::AgingTable::AgingDr, QDate(2100, 1, 1)).rows.rowCount();
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AgingReceivables)->Unit(benchmark::kMillisecond);

void BM_SqlAgingRows(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // Posted and Cancel are not in the open item, hence the join to the header. The inner
        // loop's 8 is the number of selected columns and must follow the list.
        QSqlQuery q = db::exec(b.conn, QStringLiteral("SELECT d.TranNo, d.DocNo, d.TranDate, d.PartyCode, d.TrAmount, d.TotPayment, "
                                                      "t.Posted, t.Cancel FROM AgingDr d JOIN Transactions t ON t.TranNo = d.TranNo "
                                                      "WHERE d.FYID = ? AND d.CompanyID = ?"),
                               {b.fyid, 1});
        while (q.next())
            for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(q.value(c));
    }
}
BENCHMARK(BM_SqlAgingRows)->Unit(benchmark::kMillisecond);

// The same rows read straight from the engine, as the aging reads them.
void BM_SqlAgingRowsFromEngine(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // The statement matches the one in BM_SqlAgingRows word for word, so that the difference
        // in time is that of db::Cursor against QSqlQuery. A change to one belongs in both.
        db::Cursor q(b.conn, QStringLiteral("SELECT d.TranNo, d.DocNo, d.TranDate, d.PartyCode, d.TrAmount, d.TotPayment, "
                                            "t.Posted, t.Cancel FROM AgingDr d JOIN Transactions t ON t.TranNo = d.TranNo "
                                            "WHERE d.FYID = ? AND d.CompanyID = ?"),
                     {b.fyid, 1});
        while (q.next())
            for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(q.value(c));
    }
}
BENCHMARK(BM_SqlAgingRowsFromEngine)->Unit(benchmark::kMillisecond);

// The aging's own statement, every row and column read once.
void BM_SqlAgingStatement(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // The text comes from the report itself, so a change to the statement is timed here too;
        // the column count of 7 in the loop has to be kept in step by hand.
        QSqlQuery q = db::exec(b.conn, reports::agingSql(documents::AgingTable::AgingDr), {b.fyid, 1});
        while (q.next())
            for (int c = 0; c < 7; ++c) benchmark::DoNotOptimize(q.value(c));
    }
}
BENCHMARK(BM_SqlAgingStatement)->Unit(benchmark::kMillisecond);

void BM_SqlStockInHandAndHistory(benchmark::State& state) {
    InvoiceBook& b = book();
    for (auto _ : state) {
        // Stock in hand is what came in less what went out. COALESCE turns a NULL quantity into 0,
        // as an invoice line fills only StockOut. The fixture's invoices are posted, not cancelled
        // and have InvLedger 0, so their busy lines all count.
        benchmark::DoNotOptimize(db::scalar(
            b.conn,
            QStringLiteral("SELECT SUM(COALESCE(s.StockIn,0)) - SUM(COALESCE(s.StockOut,0)) FROM StockFlow s JOIN "
                           "Transactions t ON t.TranNo = s.TranNo WHERE s.ItemCode = ? AND t.Posted = 1 AND t.Cancel = 0 "
                           "AND t.InvLedger = 0 AND t.FYID = ? AND t.CompanyID = 1"),
            {kBusyItem, b.fyid}));
        // The five latest sales of the item: the sort has to look at all its matching lines before
        // LIMIT cuts them, which the busy item makes costly. Both statements run in one iteration,
        // so the time is their sum.
        QSqlQuery q = db::exec(b.conn, QStringLiteral("SELECT t.DocNo, t.TranDate FROM StockFlow s JOIN Transactions t ON "
                                                      "t.TranNo = s.TranNo WHERE s.ItemCode = ? AND t.TranType = 31 AND "
                                                      "t.FYID = ? AND t.CompanyID = 1 AND t.Posted = 1 AND t.Cancel = 0 "
                                                      "ORDER BY t.TranDate DESC, t.DocNo LIMIT 5"),
                               {kBusyItem, b.fyid});
        while (q.next()) benchmark::DoNotOptimize(q.value(0));
    }
}
BENCHMARK(BM_SqlStockInHandAndHistory)->Unit(benchmark::kMillisecond);

}  // namespace
