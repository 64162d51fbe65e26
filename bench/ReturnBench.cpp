#include <benchmark/benchmark.h>

#include "FixtureSize.h"

#include "BookGenerator.h"
#include "DocumentWindowBench.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeLines.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/sales/SaleReturns.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

// A book of returns: 2,000 items, one customer and one vendor, a posted sale
// invoice and purchase bill of serial 1, and 50,000 credit notes and 50,000
// debit notes of the year of three lines each against them, written straight
// into the tables; the windows work on them.
namespace {

constexpr bench::Count kItems{2000, 250};  // the 20-line returns name every eleventh item
constexpr bench::Count kNotes{50000, 200};
constexpr int kLinesPerNote = 3;
constexpr qint64 kCustomer = 12002000;
constexpr qint64 kVendor = 21002000;

QString itemCode(int i) { return bench::hardwareItemCode(i); }

struct Kind {
    int type;
    int returnedType;
    qint64 party;
    qint64 account;
    const char* quantity;
};
const Kind kSale{35, 31, kCustomer, 40001002, "StockIn"};
const Kind kPurchase{25, 21, kVendor, 50001003, "StockOut"};

documents::AgingTable tableOf(const Kind& k) {
    return k.type == 35 ? documents::AgingTable::AgingDr : documents::AgingTable::AgingCr;
}

void fillReturnBook(const QSqlDatabase& db) {
    db::WriteGuard guard(db);
    const int fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
    const QDate start =
        db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid}).toDate();
    bench::addHardwareItems(db, kItems);
    db::exec(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                                "(?, 'Customer Traders', 120, 12001), (?, 'Vendor Mills', 210, 21001)"),
             {kCustomer, kVendor});
    const QString first = start.toString(Qt::ISODate);
    // The invoice and the bill every return is made against, owed enough to take them all.
    const db::Decimal owed(1000000 + 351 * int(kNotes));
    QHash<int, documents::InvoiceKey> returned;
    for (const Kind& k : {kSale, kPurchase}) {
        const qint64 tranNo =
            db::exec(db, QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode2, D1, "
                                        "TrAmount, LocationFrom, LocationTo, FYID, CompanyID, UserAdded, UserEdited, "
                                        "Posted, Cancel) VALUES (1, 1, ?, ?, ?, 'V-1', ?, 1, 1, ?, 1, 1, 1, 1, 0)"),
                     {first, k.returnedType, k.party, owed.toVariant(), fyid})
                .lastInsertId()
                .toLongLong();
        // A line of every item, of more than all the returns take back.
        QSqlQuery line(db);
        line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, %1, Unit, LocationID, "
                                    "JobID) VALUES (?, ?, ?, 'Item', ?, 'Pcs', 1, 0)")
                         .arg(k.type == 35 ? QStringLiteral("StockOut") : QStringLiteral("StockIn")));
        for (int i = 0; i < kItems; ++i) {
            for (const QVariant& v : QVariantList{tranNo, i + 1, itemCode(i), 1000 + 6 * int(kNotes)}) line.addBindValue(v);
            if (!line.exec()) throw std::runtime_error("invoice line");
        }
        returned[k.type] = bench::addInvoiceItem(db, tableOf(k), tranNo, k.returnedType, 1, start, k.party, owed, owed,
                                                 fyid, k.type == 35 ? QString() : QStringLiteral("V-1"))
                               .key();
    }
    for (const Kind& k : {kSale, kPurchase}) {
        QSqlQuery head(db), line(db), ledger(db);
        head.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, PartyCode2, "
                                    "Text1, Text7, D1, D1Date, D2, D2Date, TrAmount, Received, Balance, Tax1, LocationFrom, "
                                    "LocationTo, FYID, CompanyID, UserAdded, UserEdited, Posted, Cancel, InvLedger) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 'Party', '0', ?, ?, ?, ?, 351, 0, 351, 51, 1, 1, ?, 1, 1, 1, "
                                    "1, 0, 0)"));
        line.prepare(QStringLiteral("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, %1, Unit, Rate, GrossAmt, "
                                    "ItemValue, Tax1RateType, Tax1Rate, Tax1Amt, Tax2RateType, Tax2Rate, Tax2Amt, "
                                    "TotalInclTax, LocationID, JobID, Packs, PackPcs) VALUES (?, ?, ?, 'Item', 2, 'Pcs', 50, "
                                    "100, 100, 1, 17, 17, 1, 0, 0, 117, 1, 0, 1, 1)")
                         .arg(QString::fromLatin1(k.quantity)));
        ledger.prepare(QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) VALUES (?, ?, ?, ?, ?)"));
        const bool sale = k.type == 35;
        for (int n = 1; n <= kNotes; ++n) {
            const QString date = start.addDays((n * 7) % 360).toString(Qt::ISODate);
            for (const QVariant& v : QVariantList{n, n, date, k.type, k.account, k.party, sale ? QVariant(1) : QVariant("V-1"),
                                                  sale ? QVariant(first) : QVariant(), sale ? QVariant() : QVariant(1),
                                                  sale ? QVariant() : QVariant(first), fyid})
                head.addBindValue(v);
            if (!head.exec()) throw std::runtime_error("return header");
            const qint64 tranNo = head.lastInsertId().toLongLong();
            for (int l = 1; l <= kLinesPerNote; ++l) {
                line.addBindValue(tranNo);
                line.addBindValue(l);
                line.addBindValue(itemCode((n * 3 + l) % kItems));
                line.exec();
            }
            for (const auto& [code, debit, credit] :
                 {std::tuple{k.account, QVariant(300.0), QVariant()}, std::tuple{qint64(22001002), QVariant(51.0), QVariant()},
                  std::tuple{k.party, QVariant(), QVariant(351.0)}}) {
                ledger.addBindValue(tranNo);
                ledger.addBindValue(code);
                ledger.addBindValue(QStringLiteral("Account"));
                ledger.addBindValue(sale ? debit : credit);
                ledger.addBindValue(sale ? credit : debit);
                ledger.exec();
            }
            // The row a return's save writes against the invoice.
            documents::addItems(db, tableOf(k), tranNo,
                                {documents::returnItem(k.type, n, start.addDays((n * 7) % 360), returned[k.type],
                                                       db::Decimal(351), db::Decimal())},
                                fyid, 1);
        }
    }
    guard.commit();
}

QString cachedReturnBook() {
    return bench::cachedGeneratedBook(QStringLiteral("returns"),
                                      QStringLiteral("returns/%1/%2/%3/with-the-returned-lines").arg(db::kSchemaVersion).arg(kItems).arg(kNotes),
                                      fillReturnBook);
}

struct ReturnBook : bench::LoggedInBook {
    std::unique_ptr<documents::TradeDocument> sale, purchase;

    ReturnBook() : LoggedInBook(cachedReturnBook(), QStringLiteral("bench-returns"), {.answerMessages = true}) {
        sale = std::make_unique<documents::SaleReturns>();
        purchase = std::make_unique<purchases::PurchaseReturns>();
        QApplication::processEvents();
    }
    void closeWindows() {
        sale.reset();
        purchase.reset();
    }

    documents::TradeDocument& window(int type) { return type == 35 ? *sale : *purchase; }
    void fillLines(int type, int count) {
        documents::TradeDocument& w = window(type);
        if (w.RecordMode != -1) w.AddBttn->click();
        const bool sale = type == 35;
        (sale ? w.D1 : w.D2)->setText(QStringLiteral("1"));
        if (!sale) w.D1->setText(QStringLiteral("V-1"));
        // The returned invoice's (or bill's) date, the first day of the year.
        (sale ? w.D1DtPicker : w.D2DtPicker)->setDate(bench::firstYear(conn).start);
        w.PartyCodeTxt->setText(QString::number(sale ? kCustomer : kVendor));
        documents::LineBatch& b = w.lines();
        documents::LineRules rules;
        rules.quantityField = w.config().quantityField;
        rules.wholeUnitDiscount = false;
        for (int r = 0; r < count; ++r) {
            b.setValue(r, QStringLiteral("ItemCode"), itemCode(r * 11));
            b.setValue(r, QStringLiteral("ItemName"), QStringLiteral("Item"));
            b.setValue(r, QStringLiteral("Unit"), QStringLiteral("Pcs"));
            b.setValue(r, rules.quantityField, 1 + r % 5);
            b.setValue(r, QStringLiteral("Rate"), 12.5 + r);
            b.setValue(r, QStringLiteral("Tax1RateType"), 1);
            b.setValue(r, QStringLiteral("Tax1Rate"), 17);
            b.setValue(r, QStringLiteral("Tax2RateType"), 1);
            b.setValue(r, QStringLiteral("Tax2Rate"), 0);
            documents::RecalcLine(b, r, rules);
        }
        w.RecalcTotals();
    }
};

ReturnBook& book() { return bench::sharedBook<ReturnBook>(); }

int typeOf(const benchmark::State& s) { return int(s.range(0)); }

void BM_ReturnNew(benchmark::State& state) {
    bench::timeNew(state, book(), book().window(typeOf(state)), typeOf(state));
}
BENCHMARK(BM_ReturnNew)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_ReturnSave20Lines(benchmark::State& state) {
    ReturnBook& b = book();
    const int type = typeOf(state);
    bench::timeSave(state, b.window(type), [&] { b.fillLines(type, 20); });
}
BENCHMARK(BM_ReturnSave20Lines)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_ReturnPrevious(benchmark::State& state) {
    bench::timePrevious(state, book(), book().window(typeOf(state)), typeOf(state));
}
BENCHMARK(BM_ReturnPrevious)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_ReturnNext(benchmark::State& state) {
    bench::timeNext(state, book(), book().window(typeOf(state)), typeOf(state));
}
BENCHMARK(BM_ReturnNext)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_ReturnOpenFromFindList(benchmark::State& state) {
    const int type = typeOf(state);
    bench::timeOpenFromFindList(state, [type] {
        return new documents::FindForm(type == 35 ? documents::FindSReturns() : purchases::FindPReturns(),
                                       &book().window(type));
    });
}
BENCHMARK(BM_ReturnOpenFromFindList)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

// ---- The bare SQL each stands on.

void BM_SqlReturnHeaderAndLines(benchmark::State& state) {
    bench::timeBareHeaderAndLines(state, book().conn, book().tranNoOfSerial(typeOf(state), bench::numberInBook(25000)));
}
BENCHMARK(BM_SqlReturnHeaderAndLines)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_SqlReturnList(benchmark::State& state) {
    ReturnBook& b = book();
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.conn, QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE TranType = ? AND "
                                                      "FYID = ? AND CompanyID = 1 ORDER BY DocNo"),
                               {typeOf(state), b.fyid});
        while (q.next()) benchmark::DoNotOptimize(q.value(0));
    }
}
BENCHMARK(BM_SqlReturnList)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_SqlInsertReturnOf20Lines(benchmark::State& state) {
    ReturnBook& b = book();
    const int type = typeOf(state);
    int n = 900000;
    for (auto _ : state) {
        db::WriteGuard g(b.conn);
        const qint64 t = db::addRow(b.conn, QStringLiteral("Transactions"),
                                    {QStringLiteral("DocNo"), QStringLiteral("TranType"), QStringLiteral("FYID"),
                                     QStringLiteral("CompanyID")},
                                    {++n, type, b.fyid, 1});
        for (int l = 1; l <= 20; ++l)
            db::addRow(b.conn, QStringLiteral("StockFlow"),
                       {QStringLiteral("TranNo"), QStringLiteral("Serial"), QStringLiteral("ItemCode")}, {t, l, itemCode(l)});
        for (int l = 0; l < 4; ++l)
            db::addRow(b.conn, QStringLiteral("SubTransactions"),
                       {QStringLiteral("TranNo"), QStringLiteral("AccCode"), QStringLiteral("Debit")}, {t, 40001002, 1.0});
        db::addRow(b.conn, type == 35 ? QStringLiteral("AgingDr") : QStringLiteral("AgingCr"),
                   {QStringLiteral("TranNo"), QStringLiteral("DocNo"), QStringLiteral("PartyCode")}, {t, 1, kCustomer});
        g.commit();
    }
}
BENCHMARK(BM_SqlInsertReturnOf20Lines)->Arg(35)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
