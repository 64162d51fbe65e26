#include <benchmark/benchmark.h>

#include "BookGenerator.h"
#include "FixtureSize.h"

#include "app/Login.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr qint64 kCustomer = 12001002;
constexpr bench::Count kCustomers{100, 20};
constexpr bench::Count kOpenInvoices{2000, 60};   // the customer's
constexpr bench::Count kOpenItemRows{200000, 300};  // all of them, settlement rows included
constexpr int kSettled = 50;

// A book whose open-item table holds 200,000 rows, 2,000 of them open
// invoices of one customer, and a stored cash receipt settling 50 of them;
// the cash receipt window open on it.
struct ReceiptBook;
ReceiptBook& book();

struct ReceiptBook {
    QTemporaryDir folder;
    QSqlDatabase conn;
    int fyid = 0;
    QDate day;
    qint64 receipt = 0;
    std::unique_ptr<documents::SettlementVoucher> window;

    ReceiptBook() {
        const QString path = folder.filePath(QStringLiteral("receipts.db"));
        db::createDatabase(path);
        conn = db::openConnection(path, QStringLiteral("bench-receipts"));
        fyid = db::scalar(conn, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        day = db::scalar(conn, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid})
                  .toDate();
        fill();
        session::resetLoginState();
        app::fillLoginState(conn, session::loginState(), 1, QStringLiteral("Administrator"), fyid, 1);
        session::loginState().Veskconn = conn;
        session::RightsLookup::instance().bind(conn, 1);
        session::reloadAccountList();
        documents::registerReceiptWindows();
        window = std::make_unique<documents::SettlementVoucher>(documents::cashReceiptConfig());
        window->show();
        QApplication::processEvents();
        // The window goes before the application does.
        qAddPostRoutine([] {
            book().window.reset();
            session::RightsLookup::instance().release();
            session::resetLoginState();
        });
        storeReceipt();
    }

    void fill() {
        db::WriteGuard guard(conn);
        for (int c = 0; c < kCustomers; ++c)
            db::exec(conn, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 120, 12001)"),
                     {kCustomer + c, QStringLiteral("Customer %1").arg(c)});
        QSqlQuery header(conn);
        header.prepare(QStringLiteral("INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, FYID, "
                                      "CompanyID, UserAdded, UserEdited, Posted, Cancel) VALUES (?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 0)"));
        const auto addHeader = [&](int type, qint64 serial, const QDate& d, qint64 party) {
            header.addBindValue(serial);
            header.addBindValue(serial);
            header.addBindValue(d.toString(Qt::ISODate));
            header.addBindValue(type);
            header.addBindValue(party);
            header.addBindValue(fyid);
            header.exec();
            return header.lastInsertId().toLongLong();
        };
        // Every invoice has a part settled by a receipt; the receipts carry 50 rows each.
        // The open-item rows are the ones an invoice's and a receipt's saves write.
        documents::SettlementAmounts part;
        part.payment = part.totPayment = db::Decimal(100);
        int rows = 0;
        qint64 serial = 0;
        qint64 receiptTran = 0, receiptNo = 0;
        int onReceipt = 0;
        for (int i = 0; rows < kOpenItemRows; ++i) {
            const qint64 party = i < kOpenInvoices ? kCustomer : kCustomer + 1 + (i % (kCustomers - 1));
            const QDate d = day.addDays(i % 300);
            ++serial;
            const qint64 invoice = addHeader(31, serial, d, party);
            const db::Decimal amount(1000 + (i % 97));
            const documents::OpenInvoice open = bench::addInvoiceItem(
                conn, documents::AgingTable::AgingDr, invoice, 31, serial, d, party, amount,
                db::Decimal::fromRaw(amount.raw() * 17 / 100), fyid);
            if (onReceipt == 0) {
                receiptNo = 1000000 + i;
                receiptTran = addHeader(39, receiptNo, d.addDays(1), party);
            }
            onReceipt = (onReceipt + 1) % 50;
            bench::addSettlementItem(conn, documents::AgingTable::AgingDr, receiptTran, 39, receiptNo, d.addDays(1),
                                     open, part, fyid);
            rows += 2;
        }
        guard.commit();
    }

    // The cash receipt of 50 settled invoices, saved through the window.
    void storeReceipt() {
        QString refusal;
        platform::setMessageHandler([&refusal](const platform::MessageRequest& m) {
            if (m.icon == platform::Icon::Warning || m.icon == platform::Icon::Critical) refusal = m.text;
            return platform::Button::Yes;
        });
        window->PartyCode->setText(QString::number(kCustomer));
        window->BankCode->setText(QStringLiteral("10001001"));
        for (int r = 0; r < kSettled; ++r) {
            window->AgingGrid->setCurrentIndex(window->AgingGrid->model()->index(r, 0));
            window->choosePending(window->pending()[r]);
        }
        window->SaveBttn->click();
        platform::setMessageHandler([](const platform::MessageRequest&) { return platform::Button::Yes; });
        receipt = window->LastTranNo;
        const int settled = db::scalar(conn, QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?"), {receipt})
                                .toInt();
        if (receipt == 0 || settled != kSettled)
            throw std::runtime_error(("the cash receipt was not stored: " + refusal).toStdString());
    }
    void openReceipt() {
        session::loginState().LedgerRef = receipt;
        window->EditingRecord();
    }
};

ReceiptBook& book() {
    static ReceiptBook b;
    return b;
}

void BM_ReceiptPendingList(benchmark::State& state) {
    ReceiptBook& b = book();
    b.window->AddBttn->click();
    b.window->PartyCode->setText(QString::number(kCustomer));
    for (auto _ : state) {
        documents::PendingItemsList list(b.window.get());
        benchmark::DoNotOptimize(list.items().size());
    }
    state.counters["invoices"] = double(documents::PendingItemsList(b.window.get()).items().size());
}
BENCHMARK(BM_ReceiptPendingList)->Unit(benchmark::kMillisecond);

// The bare read under it: the customer's open-item rows of posted, uncancelled documents.
void BM_ReceiptPendingListSql(benchmark::State& state) {
    ReceiptBook& b = book();
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.conn,
                               QStringLiteral("SELECT a.DocNo, a.TranDate, a.TrAmount, a.TotPayment FROM AgingDr a JOIN "
                                              "Transactions t ON t.TranNo = a.TranNo WHERE a.PartyCode = ? AND a.FYID = ? "
                                              "AND a.CompanyID = 1 AND t.Posted <> 0 AND t.Cancel = 0"),
                               {kCustomer, b.fyid});
        int n = 0;
        while (q.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReceiptPendingListSql)->Unit(benchmark::kMillisecond);

void BM_ReceiptLoad(benchmark::State& state) {
    ReceiptBook& b = book();
    for (auto _ : state) {
        // From a new receipt, so the customer and the pending list are read afresh.
        state.PauseTiming();
        b.window->AddBttn->click();
        state.ResumeTiming();
        b.openReceipt();
    }
    state.counters["rows"] = double(b.window->settlementRows().size());
}
BENCHMARK(BM_ReceiptLoad)->Unit(benchmark::kMillisecond);

void BM_ReceiptLoadSql(benchmark::State& state) {
    ReceiptBook& b = book();
    for (auto _ : state) {
        int n = 0;
        for (const char* sql : {"SELECT * FROM Transactions WHERE TranNo = ?",
                                "SELECT * FROM AgingDr WHERE TranNo = ? ORDER BY Serial",
                                "SELECT * FROM SubTransactions WHERE TranNo = ? ORDER BY Serial"}) {
            QSqlQuery q = db::exec(b.conn, QString::fromLatin1(sql), {b.receipt});
            while (q.next()) ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReceiptLoadSql)->Unit(benchmark::kMillisecond);

void BM_ReceiptSave(benchmark::State& state) {
    ReceiptBook& b = book();
    for (auto _ : state) {
        state.PauseTiming();
        b.openReceipt();
        state.ResumeTiming();
        b.window->SaveBttn->click();
    }
    state.counters["settled"] = double(db::scalar(b.conn, QStringLiteral("SELECT COUNT(*) FROM AgingDr WHERE TranNo = ?"),
                                                  {b.receipt}).toInt());
}
BENCHMARK(BM_ReceiptSave)->Unit(benchmark::kMillisecond);

// The bare writes of the same save: the header, 50 rows in place, the ledger lines again.
void BM_ReceiptSaveSql(benchmark::State& state) {
    ReceiptBook& b = book();
    QVector<qint64> serials;
    QSqlQuery s = db::exec(b.conn, QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = ?"), {b.receipt});
    while (s.next()) serials << s.value(0).toLongLong();
    for (auto _ : state) {
        db::WriteGuard guard(b.conn);
        db::exec(b.conn, QStringLiteral("UPDATE Transactions SET TimeEdited = ?, Text8 = ? WHERE TranNo = ?"),
                 {QStringLiteral("2030-01-01 10:00:00"), QStringLiteral("x"), b.receipt});
        for (qint64 serial : serials)
            db::exec(b.conn, QStringLiteral("UPDATE AgingDr SET TotPayment = TotPayment, Payment = Payment WHERE Serial = ?"),
                     {serial});
        db::exec(b.conn, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?"), {b.receipt});
        for (int i = 0; i < 2; ++i)
            db::exec(b.conn, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) VALUES (?, ?, 'x', ?, ?)"),
                     {b.receipt, i ? 10001001 : kCustomer, i ? QVariant(1) : QVariant(), i ? QVariant() : QVariant(1)});
        guard.commit();
    }
}
BENCHMARK(BM_ReceiptSaveSql)->Unit(benchmark::kMillisecond);

}  // namespace
