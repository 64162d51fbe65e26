/*
 * Times four trade document windows by driving their own buttons and fields, and sets bare SQL for
 * comparable work beside them. fillTradeBook generates the data, cachedTradeBook names the stored
 * copy, and the shared TradeBook logs in to it and owns the windows. A Kind ties a document type
 * to its window and find list, so one benchmark function serves all four types. The initialiser at
 * the end registers the cases before main runs. Windows stay open from one benchmark to the next,
 * so the benchmarks put them into a known state before they measure.
 */
#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/lists/FindForm.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeLines.h"
#include "documents/purchases/PurchaseBillsSimple.h"
#include "documents/sales/DeliveryChallans.h"
#include "documents/sales/SaleInvoicesSimple.h"
#include "documents/sales/SaleOrders.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>

#include <array>
#include <memory>

// One book for the sale order, the delivery challan and the two non-tax
// documents: 500 items, 200 customers, 200 vendors and 50,000 documents of
// each of the four types in the year, three lines each, the invoices and
// bills with their ledger lines and open items. One item stands in the first
// line of the first 10,000 documents of each type, for the stock panel. Rows
// go straight into the tables in one transaction; the windows work on them.
namespace {

constexpr bench::Count kItems{500, 40};
constexpr bench::Count kParties{200, 20};
constexpr bench::Count kDocuments{50000, 200};
constexpr int kLines = 3;
constexpr bench::Count kBusyLines{10000, 40};
const QString kBusyItem = QStringLiteral("B00001");

// Party p has the code base + p, so 200 customers take 12002000 to 12002199.
constexpr qint64 kFirstCustomer = 12002000;
constexpr qint64 kFirstVendor = 21002000;

QString itemCode(int i) { return bench::hardwareItemCode(i); }

// What sets one type apart in the generated rows.
struct GeneratedType {
    int tranType;
    bool purchase;     // vendors, goods in, the payable
    bool posts;        // ledger lines and the open item
    int stockFlag;     // InvLedger
    // Goes into the Text12 column of the header; converted from Latin-1, so plain ASCII is
    // expected.
    const char* text12;
};
// Sale orders and challans have no ledger lines and no open item. The sale order is also the one
// type with InvLedger 1, which keeps it out of the stock queries that ask for InvLedger = 0.
constexpr std::array<GeneratedType, 4> kTypes{{
    {93, false, false, 1, "SALE ORDER"},
    {94, false, false, 0, "DELIVERY CHALLAN"},
    {32, false, true, 0, "Sale Invoice"},
    {22, true, true, 0, "Purchase"},
}};

// Fills an empty book within one write. Items and accounts go in first because the documents refer
// to them by code.
void fillTradeBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const bench::FirstYear year = bench::firstYear(db);
    const int fyid = year.fyid;
    const QDate start = year.start;
    // One item more than kItems: the index after the last regular one, 500 of 0 to 500, gets the
    // busy item's code.
    bench::addHardwareItems(db, kItems + 1, [](int i) { return i == kItems ? kBusyItem : itemCode(i); });
    // nameOf below spells the two name patterns again for headers, ledger and vendors, so a change
    // has to be made in both places.
    bench::addPartyAccounts(db, kFirstCustomer, kParties, 120, 12001, QStringLiteral("Customer %1 Traders"));
    bench::addPartyAccounts(db, kFirstVendor, kParties, 210, 21001, QStringLiteral("Vendor %1 Mills"));
    // Prepared once and reused for all documents. agingDr takes the open items of sale invoices,
    // agingCr those of purchase bills.
    QSqlQuery ledger(db), agingDr(db), agingCr(db);
    bench::StockDocumentRows rows;
    rows.count = kDocuments;
    rows.linesEach = kLines;
    rows.what = "document";
    // TrAmount is a fixed 300, the sum of three lines of 100. The ledger and open item amounts
    // repeat it, so a change of kLines or of the line value has to reach all of them.
    rows.headSql = QStringLiteral(
        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, Text1, Text12, D1, D1Date, "
        "TrAmount, Received, Balance, Discount, Tax1, Tax2, Carriage, LocationFrom, LocationTo, FYID, CompanyID, "
        "UserAdded, UserEdited, Posted, Cancel, InvLedger) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 300, 0, ?, 0, 0, 0, 0, 1, 1, ?, 1, 1, 1, 1, 0, ?)");
    // A line is 2 pieces at 50, which makes 100. The last two placeholders, StockIn and StockOut,
    // are supplied by lineValues.
    rows.lineSql = QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Unit, Rate, "
                                "GrossAmt, DiscAmt, ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, "
                                "Tax2Amt, TotalInclTax, LocationID, JobID, Packs, PackPcs) "
                                "VALUES (?, ?, ?, 'Item', ?, ?, 'Pcs', 50, 100, 0, 100, 1, 0, 0, 1, 0, 0, 100, 1, 0, 1, 1)");
    // Lines count from 1 here. The rule holds for all four types, so the busy item gets 4 * 10,000
    // = 40,000 lines.
    rows.itemOf = [](int n, int l) {
        return n <= kBusyLines && l == 1 ? kBusyItem : bench::spreadItemCode(n, l, kItems);
    };
    ledger.prepare(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) VALUES (?, ?, ?, ?, ?)"));
    agingDr.prepare(QStringLiteral("INSERT INTO AgingDr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, "
                                   "TrAmount, TrAmountExTax, Payment, TotPayment, FYID, CompanyID, InvType) "
                                   "VALUES (?, ?, ?, ?, ?, ?, 32, 300, 300, 0, 0, ?, 1, 32)"));
    agingCr.prepare(QStringLiteral("INSERT INTO AgingCr (TranNo, DocNo, DocNo2, VendorInvNo, TranDate, TranDate2, PartyCode, "
                                   "TranType, TrAmount, TrAmountExTax, Payment, TotPayment, FYID, CompanyID, InvType) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, 22, 300, 300, 0, 0, ?, 1, 22)"));
    // The callbacks set below capture this iteration's locals by reference. They are valid only
    // until the iteration ends, which is why addStockDocuments runs inside the loop.
    for (const GeneratedType& type : kTypes) {
        // Neighbouring serials lie a week apart and wrap after 360 days: n = 51 gives day 357, n =
        // 52 gives 364 % 360 = day 4. The result stays within the year.
        const auto dateOf = [&](int n) { return start.addDays((n * 7) % 360).toString(Qt::ISODate); };
        const auto partyOf = [&](int n) { return (type.purchase ? kFirstVendor : kFirstCustomer) + n % kParties; };
        const auto nameOf = [&](int n) {
            const int p = n % kParties;
            return type.purchase ? QStringLiteral("Vendor %1 Mills").arg(p) : QStringLiteral("Customer %1 Traders").arg(p);
        };
        const auto referenceOf = [](int n) { return QStringLiteral("REF-%1").arg(n); };
        rows.headValues = [&](int n, int) -> QVariantList {
            const qint64 party = partyOf(n);
            // PartyCode takes the Purchases or Sales account on the posting types and the party
            // itself on the others; PartyCode2 is the party in both cases.
            const qint64 first = type.tranType == 22 ? 50001002 : type.tranType == 32 ? 40001001 : party;
            // The order must match the placeholders of headSql. The 300 or 0 after the second date
            // is the Balance.
            return {n, n, dateOf(n), type.tranType, first, party, nameOf(n), QString::fromLatin1(type.text12),
                    referenceOf(n), dateOf(n), type.posts ? 300.0 : 0.0, fyid, type.stockFlag};
        };
        rows.lineValues = [&](int, int) -> QVariantList {
            // Goods move one way only: a purchase binds 2 as StockIn and NULL as StockOut, the
            // other types the reverse.
            return {type.purchase ? QVariant(2) : QVariant(), type.purchase ? QVariant() : QVariant(2)};
        };
        // Needs the header's TranNo, which ties the ledger lines and the open item to the
        // document. Types that do not post stop at once.
        rows.after = [&](qint64 tranNo, int n) {
            if (!type.posts) return;
            const qint64 party = partyOf(n);
            const QString name = nameOf(n);
            const QString date = dateOf(n);
            // Debit and credit are both 300, so each document balances. A purchase debits
            // Purchases and credits the vendor, a sale debits the customer and credits Sales. The
            // qint64 casts give both arrays the same type, which the conditional operator needs.
            const auto entries = type.purchase
                ? std::array{std::tuple{qint64(50001002), QStringLiteral("Purchases"), QVariant(300.0), QVariant()},
                             std::tuple{party, name, QVariant(), QVariant(300.0)}}
                : std::array{std::tuple{party, name, QVariant(300.0), QVariant()},
                             std::tuple{qint64(40001001), QStringLiteral("Sales"), QVariant(), QVariant(300.0)}};
            for (const auto& [code, accName, debit, credit] : entries) {
                ledger.addBindValue(tranNo);
                ledger.addBindValue(code);
                ledger.addBindValue(accName);
                ledger.addBindValue(debit);
                ledger.addBindValue(credit);
                ledger.exec();
            }
            QSqlQuery& aging = type.purchase ? agingCr : agingDr;
            aging.addBindValue(tranNo);
            aging.addBindValue(n);
            aging.addBindValue(n);
            // AgingCr has one column more than AgingDr, VendorInvNo, in fourth place. The value
            // must be bound exactly here, or the later ones would shift by a column.
            if (type.purchase) aging.addBindValue(referenceOf(n));
            aging.addBindValue(date);
            aging.addBindValue(date);
            aging.addBindValue(party);
            aging.addBindValue(fyid);
            // The exception leaves the fill before guard.commit() is reached.
            if (!aging.exec()) throw std::runtime_error("open item");
        };
        bench::addStockDocuments(db, rows);
    }
    guard.commit();
}

// The schema version and the three counts are part of the name, so a change in any of them asks
// for a different stored book.
QString cachedTradeBook() {
    return bench::cachedGeneratedBook(
        QStringLiteral("trade-windows"),
        QStringLiteral("trade-windows/%1/%2/%3/%4").arg(db::kSchemaVersion).arg(kItems).arg(kParties).arg(kDocuments),
        fillTradeBook);
}

// The four windows, each made on first use, over the one book.
struct TradeBook : bench::LoggedInBook {
    // Members of the derived struct are destroyed before the LoggedInBook base, so the windows are
    // gone before the connection it holds.
    std::unique_ptr<documents::SaleOrders> orders;
    std::unique_ptr<documents::DeliveryChallans> challans;
    std::unique_ptr<documents::SaleInvoicesSimple> invoices;
    std::unique_ptr<purchases::PurchaseBillsSimple> bills;

    // cachedTradeBook() is evaluated as an argument, so the book is ready before the base
    // constructor starts.
    TradeBook() : LoggedInBook(cachedTradeBook(), QStringLiteral("bench-trade-windows"), {.answerMessages = true}) {}
    // References handed out by window() are no longer valid after this. The pointers are null
    // again, so the next call makes new windows.
    void closeWindows() {
        orders.reset();
        challans.reset();
        invoices.reset();
        bills.reset();
    }
    template <class W>
    W& window(std::unique_ptr<W>& w) {
        // The first call makes and shows the window and handles its pending events, so a caller
        // that fetches it before its loop does not time the opening.
        if (!w) {
            w = std::make_unique<W>();
            w->show();
            QApplication::processEvents();
        }
        return *w;
    }
};

TradeBook& book() { return bench::sharedBook<TradeBook>(); }

// One of the four windows as the benchmarks see it.
struct Kind {
    const char* name;
    int tranType;
    // Functions rather than objects, because kKinds is set up before main, when no QApplication
    // exists yet and Qt allows no widget. This one and trade return the same window, seen as two
    // different base types.
    documents::DocumentForm& (*window)();
    documents::TradeDocument& (*trade)();
    documents::FindListParams (*findList)();
    // Makes a new window on each call, outside the shared book; the caller has to delete it.
    documents::DocumentForm* (*make)();
    bool purchase;
};

// The template arguments fix the window class and its slot in TradeBook, so each use is a plain
// function that fits a pointer in Kind.
template <class W, std::unique_ptr<W> TradeBook::*member>
documents::TradeDocument& tradeWindow() {
    TradeBook& b = book();
    return b.window(b.*member);
}
template <class W, std::unique_ptr<W> TradeBook::*member>
documents::DocumentForm& documentWindow() {
    return tradeWindow<W, member>();
}
template <class W>
documents::DocumentForm* makeWindow() {
    // Called for its effect: the login and the open database must be there before the window's
    // constructor runs.
    book();
    return new W();
}

// The registered benchmarks keep references to these entries, so the table must live as long as
// the program. The stock cases at the end pick the challan as kKinds[1], so the order counts too.
const Kind kKinds[] = {
    {"SaleOrder", 93, documentWindow<documents::SaleOrders, &TradeBook::orders>,
     tradeWindow<documents::SaleOrders, &TradeBook::orders>, documents::FindSO, makeWindow<documents::SaleOrders>, false},
    {"DeliveryChallan", 94, documentWindow<documents::DeliveryChallans, &TradeBook::challans>,
     tradeWindow<documents::DeliveryChallans, &TradeBook::challans>, documents::FindDC,
     makeWindow<documents::DeliveryChallans>, false},
    {"SaleInvoiceSimple", 32, documentWindow<documents::SaleInvoicesSimple, &TradeBook::invoices>,
     tradeWindow<documents::SaleInvoicesSimple, &TradeBook::invoices>, documents::FindSalesSimple,
     makeWindow<documents::SaleInvoicesSimple>, false},
    {"PurchaseBillSimple", 22, documentWindow<purchases::PurchaseBillsSimple, &TradeBook::bills>,
     tradeWindow<purchases::PurchaseBillsSimple, &TradeBook::bills>, purchases::FindPurchasesSimple,
     makeWindow<purchases::PurchaseBillsSimple>, true},
};

using bench::settle;

// The window made and shown, as the menu opens it.
void windowOpens(benchmark::State& state, const Kind& k) {
    for (auto _ : state) {
        documents::DocumentForm* w = k.make();
        w->show();
        settle();
        // Deleting the window and handling the events that follow are kept out of the time, so
        // only the opening is measured.
        state.PauseTiming();
        delete w;
        settle();
        state.ResumeTiming();
    }
}

void newDocument(benchmark::State& state, const Kind& k) { bench::timeNew(state, book(), k.window(), k.tranType); }

// "Last" pressed on another stored document: the last one saved in the window comes back.
void lastDocument(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    documents::DocumentForm& w = k.window();
    w.LastTranNo = b.tranNoOfSerial(k.tranType, bench::numberInBook(30000));  // as a save of it leaves the window
    for (auto _ : state) {
        // Moves to another document untimed. Without this the window would already show the wanted
        // one from the second round on.
        state.PauseTiming();
        b.openSerial(w, k.tranType, bench::numberInBook(20000));
        state.ResumeTiming();
        w.RetBttn->click();
        settle();
    }
}

void previousDocument(benchmark::State& state, const Kind& k) {
    bench::timePrevious(state, book(), k.window(), k.tranType);
}
void nextDocument(benchmark::State& state, const Kind& k) { bench::timeNext(state, book(), k.window(), k.tranType); }

// "<<" on the year's first document and ">>" on its last: the window says so and stays.
void pastTheEnds(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    documents::DocumentForm& w = k.window();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Even rounds press "<<" on serial 1, odd rounds press ">>" on serial kDocuments. The
        // document is opened again each time, untimed, so the press always starts at an end.
        const bool first = i++ % 2 == 0;
        b.openSerial(w, k.tranType, first ? 1 : kDocuments);
        state.ResumeTiming();
        (first ? w.PrevBttn : w.NextBttn)->click();
        settle();
    }
}

void openFromFindList(benchmark::State& state, const Kind& k) {
    documents::DocumentForm& w = k.window();
    bench::timeOpenFromFindList(state, [&] { return new documents::FindForm(k.findList(), &w); });
}

void findListOpens(benchmark::State& state, const Kind& k) {
    documents::DocumentForm& w = k.window();
    bench::timeFindListOpens(state, [&] { return new documents::FindForm(k.findList(), &w); }, true);
}

// A serial typed into the open find list and "Find" pressed.
void findBySerial(benchmark::State& state, const Kind& k) {
    documents::DocumentForm& w = k.window();
    // The QPointer turns null if the form is deleted while events run, which the loop tests before
    // it touches the form again.
    QPointer<documents::FindForm> f = new documents::FindForm(k.findList(), &w);
    f->show();
    settle();
    f->ColList->setCurrentIndex(0);  // "Serial No."
    int serial = 1;
    int rows = 0;
    for (auto _ : state) {
        // Jumps through the serials and stays within 1 to kDocuments: with 50,000 documents 1
        // leads to 7921, then to 15841.
        serial = (serial + 7919) % kDocuments + 1;
        f->ValueBox->setText(QString::number(serial));
        f->FindBttn->click();
        settle();
        if (!f) {
            state.SkipWithError("the find list closed");
            break;
        }
        rows = f->rowsModel()->rowCount();
    }
    state.counters["rows"] = rows;
    // After an early stop the pointer is null, and deleting null does nothing.
    delete f.data();
}

// "Save" on a new document of 20 lines.
void saveDocument(benchmark::State& state, const Kind& k) {
    documents::TradeDocument& w = k.trade();
    // Static because the library may call this function several times to settle the iteration
    // count; a local counter would start again at BENCH-1.
    static int reference = 0;  // a fresh vendor invoice number in every run
    qint64 before = 0;
    // The first callback fills in the document before the save, the second returns an error text,
    // or an empty string when the save went through.
    bench::timeSave(
        state, w,
        [&] {
            if (w.RecordMode != -1) w.AddBttn->click();
            w.PartyCodeTxt->setText(QString::number((k.purchase ? kFirstVendor : kFirstCustomer) + 17));
            w.D1->setText(QStringLiteral("BENCH-%1").arg(++reference));
            documents::LineBatch& b = w.lines();
            // The rules must name the field that the loop fills, as RecalcLine is told there where
            // the quantity stands.
            const QString quantity = k.purchase ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
            documents::LineRules rules;
            rules.quantityField = quantity;
            for (int r = 0; r < 20; ++r) {
                // Steps of 11 give 20 different items: 0, 11, 22 and so on up to 209 out of 500.
                b.setValue(r, QStringLiteral("ItemCode"), itemCode(r * 11 % kItems));
                b.setValue(r, QStringLiteral("ItemName"), QStringLiteral("Item"));
                b.setValue(r, QStringLiteral("Unit"), QStringLiteral("Pcs"));
                b.setValue(r, quantity, 1 + r % 5);
                b.setValue(r, QStringLiteral("Rate"), 12.5 + r);
                b.setValue(r, QStringLiteral("Tax1RateType"), 1);
                // Only the sale order, type 93, gets a tax rate; the other three are saved with 0.
                b.setValue(r, QStringLiteral("Tax1Rate"), k.tranType == 93 ? 17 : 0);
                b.setValue(r, QStringLiteral("Tax2RateType"), 1);
                b.setValue(r, QStringLiteral("Tax2Rate"), 0);
                // Runs once the row's quantity, rate and tax fields are set; RecalcTotals follows
                // after the last row.
                documents::RecalcLine(b, r, rules);
            }
            w.RecalcTotals();
            // Taken just before the save. If LastTranNo is still the same afterwards, no new
            // document was stored.
            before = w.LastTranNo;
        },
        [&] { return w.LastTranNo == before ? QStringLiteral("the save was refused") : QString(); });
}

// The challan's stock panel for an item of 40,000 stock lines in the year.
void stockPanelOfABusyItem(benchmark::State& state, const Kind& k) {
    documents::TradeDocument& w = k.trade();
    if (w.RecordMode != -1) w.AddBttn->click();
    w.PartyCodeTxt->setText(QString::number(kFirstCustomer + 17));
    for (auto _ : state) {
        // Emptied first so that setting the busy code is a real change of text in each round.
        // Clearing the field is part of the measured time.
        w.ItemCodes->currentCode()->setText(QString());
        w.ItemCodes->currentCode()->setText(kBusyItem);  // runs ShowItemStock
    }
}

// ---- The bare SQL they stand on.

void bareHeaderAndLines(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    bench::timeBareStockDocument(state, b, k.tranType, b.tranNoOfSerial(k.tranType, bench::numberInBook(25000)));
}

// The neighbour of a serial, then its header and lines: what "<<" reads.
void bareNeighbour(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    // Goes down by one each round, so a different document is read each time. The query looks
    // strictly below it: 40000 finds 39999.
    qint64 serial = bench::numberInBook(40000);
    for (auto _ : state) {
        const qint64 t = db::scalar(b.conn,
                                    QStringLiteral("SELECT TranNo FROM Transactions WHERE TranType = ? AND FYID = ? AND "
                                                   "CompanyID = 1 AND DocNo < ? ORDER BY DocNo DESC LIMIT 1"),
                                    {k.tranType, b.fyid, serial--})
                             .toLongLong();
        // Uses the TranNo just found, so this query and the next depend on the first one, as a
        // step to the neighbour does.
        QSqlQuery h = db::exec(b.conn, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ?"), {t});
        while (h.next()) benchmark::DoNotOptimize(h.value(0));
        QSqlQuery l = db::exec(b.conn, QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial"), {t});
        while (l.next()) benchmark::DoNotOptimize(l.value(0));
    }
}

void bareNextSerial(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(b.conn,
                                            QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE CompanyID = 1 "
                                                           "AND FYID = ? AND TranType = ?"),
                                            {b.fyid, k.tranType}));
}

// The find list's rows: the year's documents of the type with their shown columns.
void bareFindRows(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    for (auto _ : state) {
        // Eight columns are selected and the loop below reads eight; the two have to change
        // together.
        QSqlQuery q = db::exec(b.conn,
                               QStringLiteral("SELECT TranNo, DocNo, TranDate, D1, D1Date, Text1, TrAmount, Cancel "
                                              "FROM Transactions WHERE TranType = ? AND FYID = ? AND CompanyID = 1 "
                                              "ORDER BY DocNo"),
                               {k.tranType, b.fyid});
        int n = 0;
        while (q.next()) {
            for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(q.value(c));
            ++n;
        }
        state.counters["rows"] = n;
    }
}

void bareFindBySerial(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    int serial = 1;
    for (auto _ : state) {
        // The same steps as in findBySerial, so both look up the same serials in the same order.
        serial = (serial + 7919) % kDocuments + 1;
        QSqlQuery q = db::exec(b.conn,
                               QStringLiteral("SELECT TranNo, DocNo, TranDate, D1, D1Date, Text1, TrAmount, Cancel "
                                              "FROM Transactions WHERE TranType = ? AND FYID = ? AND CompanyID = 1 "
                                              "AND DocNo = ? ORDER BY DocNo"),
                               {k.tranType, b.fyid, serial});
        while (q.next()) benchmark::DoNotOptimize(q.value(0));
    }
}

// What a save of 20 lines writes, as plain statements in one transaction.
void bareInsertOf20Lines(benchmark::State& state, const Kind& k) {
    TradeBook& b = book();
    // Starts far above the generated serials, so the new rows do not share a DocNo with them.
    int n = 900000;
    for (auto _ : state) {
        // Lives for one round, so each round is a transaction of its own and its commit is part of
        // the time.
        db::WriteGuard g(b.conn);
        const qint64 t = db::addRow(b.conn, QStringLiteral("Transactions"),
                                    {QStringLiteral("DocNo"), QStringLiteral("TranType"), QStringLiteral("FYID"),
                                     QStringLiteral("CompanyID")},
                                    {++n, k.tranType, b.fyid, 1});
        for (int l = 1; l <= 20; ++l)
            db::addRow(b.conn, QStringLiteral("StockFlow"),
                       {QStringLiteral("TranNo"), QStringLiteral("Serial"), QStringLiteral("ItemCode")}, {t, l, itemCode(l)});
        // The two types that post in kTypes; only they write ledger rows and an open item.
        if (k.tranType == 32 || k.tranType == 22) {
            // Both rows carry the same account and a debit of 1: they match the number of ledger
            // rows in a generated document, not its balanced entry.
            for (int l = 0; l < 2; ++l)
                db::addRow(b.conn, QStringLiteral("SubTransactions"),
                           {QStringLiteral("TranNo"), QStringLiteral("AccCode"), QStringLiteral("Debit")}, {t, 40001001, 1.0});
            db::addRow(b.conn, k.tranType == 22 ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr"),
                       {QStringLiteral("TranNo"), QStringLiteral("DocNo"), QStringLiteral("PartyCode"),
                        QStringLiteral("InvType")},
                       {t, n, kFirstCustomer + 17, k.tranType});
        }
        g.commit();
    }
}

// The stock in hand of the busy item over the year's documents.
void bareStockInHand(benchmark::State& state, const Kind&) {
    // InvLedger = 0 leaves the sale orders out. With 10,000 busy lines of 2 pieces per type,
    // purchases bring in 20,000 and challans and invoices take out 40,000, so the generated book
    // gives -20,000. COALESCE is there because each generated line leaves one of the two
    // quantities NULL.
    TradeBook& b = book();
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(
            b.conn,
            QStringLiteral("SELECT SUM(COALESCE(s.StockIn,0)) - SUM(COALESCE(s.StockOut,0)) FROM StockFlow s JOIN "
                           "Transactions t ON t.TranNo = s.TranNo WHERE s.ItemCode = ? AND t.Posted = 1 AND t.Cancel = 0 "
                           "AND t.InvLedger = 0 AND t.FYID = ? AND t.CompanyID = 1"),
            {kBusyItem, b.fyid}));
}

// The same from the kept stock totals, month by month.
void bareKeptStockInHand(benchmark::State& state, const Kind&) {
    TradeBook& b = book();
    for (auto _ : state) {
        // StockTotals has Posted, Cancel and InvLedger as columns of its own, so the same
        // conditions need no join to Transactions.
        QSqlQuery q = db::exec(b.conn,
                               QStringLiteral("SELECT SUM(Lines), SUM(StockIn), SUM(StockOut) FROM StockTotals "
                                              "WHERE CompanyID = 1 AND FYID = ? AND Posted = 1 AND Cancel = 0 "
                                              "AND InvLedger = 0 AND ItemCode = ?"),
                               {b.fyid, kBusyItem});
        while (q.next()) benchmark::DoNotOptimize(q.value(1));
    }
}

using Case = void (*)(benchmark::State&, const Kind&);

// The lambda copies the function pointer but keeps k by reference, so k must be an entry of kKinds
// and not a temporary.
void add(const QString& name, Case run, const Kind& k) {
    const std::string n = name.toStdString();
    benchmark::RegisterBenchmark(n.c_str(), [run, &k](benchmark::State& state) { run(state, k); })
        ->Unit(benchmark::kMillisecond);
}

// The variable exists only for its initialiser, which registers the benchmarks before main starts.
// It stands after kKinds because objects in one source file are initialised in the order they are
// defined.
[[maybe_unused]] const int registered = [] {
    const std::pair<const char*, Case> cases[] = {
        {"WindowOpens", windowOpens},
        {"New", newDocument},
        {"Last", lastDocument},
        {"Previous", previousDocument},
        {"Next", nextDocument},
        {"PastTheEnds", pastTheEnds},
        {"OpenFromFindList", openFromFindList},
        {"FindListOpens", findListOpens},
        {"FindBySerial", findBySerial},
        {"Save20Lines", saveDocument},
        {"SqlHeaderAndLines", bareHeaderAndLines},
        {"SqlNeighbour", bareNeighbour},
        {"SqlNextSerial", bareNextSerial},
        {"SqlFindRows", bareFindRows},
        {"SqlFindBySerial", bareFindBySerial},
        {"SqlInsertOf20Lines", bareInsertOf20Lines},
    };
    // Four kinds by 16 cases give 64 benchmarks, with names such as BM_SaleOrderNew or
    // BM_PurchaseBillSimpleSqlNeighbour.
    for (const Kind& k : kKinds)
        for (const auto& [name, run] : cases) add(QStringLiteral("BM_%1%2").arg(QLatin1String(k.name), QLatin1String(name)), run, k);
    // The stock cases run for the challan alone, so they stand outside the table and carry their
    // full names.
    add(QStringLiteral("BM_DeliveryChallanStockPanelOfABusyItem"), stockPanelOfABusyItem, kKinds[1]);
    add(QStringLiteral("BM_DeliveryChallanSqlStockInHand"), bareStockInHand, kKinds[1]);
    add(QStringLiteral("BM_DeliveryChallanSqlKeptStockInHand"), bareKeptStockInHand, kKinds[1]);
    return 0;
}();

}  // namespace
