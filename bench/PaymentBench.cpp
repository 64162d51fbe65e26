#include <benchmark/benchmark.h>

#include "BookGenerator.h"
#include "FixtureSize.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/RowVersion.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/SettlementRules.h"
#include "documents/form/DocumentStore.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"
#include "app/Login.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace documents;
using db::Decimal;

constexpr bench::Count kVendors{200, 20};
constexpr bench::Count kOpenItemRows{200000, 300};
constexpr bench::Count kBillsOfTheVendor{2000, 60};
constexpr int kSettledBills = 50;

// A shipped database with 200 vendors and about 200,000 AgingCr rows: posted
// purchase bills, and payments settling part of earlier bills. One vendor
// has 2,000 open bills; a payment of 50 of them is stored.
struct PayablesBook {
    QTemporaryDir folder;
    QSqlDatabase db;
    int fyid = 0;
    QDate first, last;
    qint64 vendor = 21002000;  // the vendor with 2,000 open bills
    qint64 storedPayment = 0;
    int payments = 0;  // the payments written; the stored one is numbered after them

    PayablesBook() {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("payables.db"));
        db::createDatabase(path);
        db = db::openConnection(path, QStringLiteral("PaymentBench"));
        fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        QSqlQuery y = db::exec(db, QStringLiteral("SELECT FinancialYearStart, FinancialYearEnd FROM FinancialYear "
                                                  "WHERE FYID = ?"), {fyid});
        y.next();
        first = QDate::fromString(y.value(0).toString(), Qt::ISODate);
        last = QDate::fromString(y.value(1).toString(), Qt::ISODate);
        addOpenItems();
        storedPayment = store(0, 1);
    }

    void addOpenItems() {
        db::WriteGuard guard(db);
        for (int v = 0; v < kVendors; ++v)
            db::exec(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") "
                                        "VALUES (?, ?, 210, 21002, 0)"),
                     {21002000 + v, QStringLiteral("Vendor %1").arg(v)});
        QSqlQuery header(db);
        header.prepare(QStringLiteral(
            "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", FYID, CompanyID, Posted, Cancel, "
            "PartyCode, UserAdded, UserEdited) VALUES (?, ?, ?, ?, '', ?, 1, 1, 0, ?, 1, 1)"));
        const auto addHeader = [&](const QVariantList& values) {
            for (const QVariant& v : values) header.addBindValue(v);
            if (!header.exec()) throw std::runtime_error("open items");
            return header.lastInsertId().toLongLong();
        };
        const int days = int(first.daysTo(last)) + 1;
        // The chosen vendor's bills first, then bills of the others, each third
        // row a payment settling half of an earlier bill of its vendor. The
        // open-item rows are the ones a bill's and a payment's saves write.
        QVector<OpenInvoice> bills;
        for (int i = 0; i < kOpenItemRows; ++i) {
            const bool own = i < kBillsOfTheVendor;
            const bool payment = !own && i % 3 == 2 && bills.size() > kBillsOfTheVendor;
            const QDate date = first.addDays(qint64(i % days));
            if (!payment) {
                const qint64 party = own ? vendor : 21002001 + i % (kVendors - 1);
                const int serial = int(bills.size()) + 1;
                const QString number = QStringLiteral("B-%1").arg(serial);
                const Decimal amount = Decimal::fromRaw(qint64(1000 + i % 997) * Decimal::kScale + (i % 100) * 100);
                const qint64 tranNo = addHeader({serial, serial, date.toString(Qt::ISODate), 21, fyid, party});
                bills.append(bench::addInvoiceItem(db, AgingTable::AgingCr, tranNo, 21, serial, date, party, amount,
                                                   amount, fyid, number));
            } else {
                const OpenInvoice& b = bills[kBillsOfTheVendor + (i * 7) % (bills.size() - kBillsOfTheVendor)];
                ++payments;
                const qint64 tranNo =
                    addHeader({payments, payments, date.toString(Qt::ISODate), 29, fyid, b.partyCode});
                SettlementAmounts half;
                half.payment = half.totPayment = Decimal::fromRaw(b.trAmounts.raw() / 2);
                bench::addSettlementItem(db, AgingTable::AgingCr, tranNo, 29, payments, date, b, half, fyid);
            }
        }
        guard.commit();
        db::exec(db, QStringLiteral("ANALYZE"));
    }

    // A payment of ten units on each of the vendor's first 50 bills, as the
    // window hands it to the write.
    SettlementVoucherInput input(const QVector<qint64>& serials = {}) {
        SettlementVoucherInput in;
        in.adding = serials.isEmpty();
        in.partyCode = vendor;
        in.partyName = QStringLiteral("Vendor 0");
        in.moneyCode = 10001001;
        in.moneyName = QStringLiteral("Cash in Hand");
        const QVector<OpenInvoice> open = pendingInvoices(db, AgingTable::AgingCr, vendor, fyid, 1);
        for (int i = 0; i < kSettledBills; ++i) {
            SettlementRow r;
            fillWithInvoice(r, AgingTable::AgingCr, open[i]);
            if (!serials.isEmpty()) r.serial = serials[i];
            r.totPayment = Decimal(10);
            r.whTax = Decimal(1);
            recalcRowPayment(r);
            in.rows << r;
        }
        while (in.rows.size() < kSettlementRows) in.rows << SettlementRow();
        return in;
    }
    qint64 save(qint64 tranNo, const SettlementVoucherInput& in) {
        DocumentWrite w;
        w.tranNo = tranNo;
        if (tranNo != 0) w.readVersion = db::rowVersion(db, QStringLiteral("Transactions"), QStringLiteral("TranNo"), tranNo);
        CommonHeader c;
        c.serial = payments + 1;
        c.date = last;
        c.tranType = 29;
        c.posted = true;
        c.fyid = fyid;
        c.companyId = 1;
        c.userId = 1;
        setCommonColumns(w.header, c);
        completeSettlementWrite(db, cashPaymentConfig(), in, w, nullptr, fyid, 1);
        return SaveDocument(db, w);
    }
    qint64 store(qint64 tranNo, qint64) { return save(tranNo, input()); }
};

PayablesBook& book() {
    static PayablesBook b;
    return b;
}

// The cash payments window over the book, logged in as the administrator.
SettlementVoucher& window() {
    static std::unique_ptr<SettlementVoucher> w;
    if (!w) {
        PayablesBook& b = book();
        session::resetLoginState();
        app::fillLoginState(b.db, session::loginState(), 1, QStringLiteral("Administrator"), b.fyid, 1);
        session::loginState().Veskconn = b.db;
        session::RightsLookup::instance().bind(b.db, 1);
        session::reloadAccountList();
        w = std::make_unique<SettlementVoucher>(cashPaymentConfig());
        w->show();
        QApplication::processEvents();
        qAddPostRoutine([] {
            w.reset();
            session::RightsLookup::instance().release();
            session::resetLoginState();
        });
    }
    return *w;
}

void openStored(SettlementVoucher& w, qint64 tranNo) {
    session::loginState().LedgerRef = tranNo;
    w.EditingRecord();
}

// The vendor's pending bills (F4, and the list the typed bill number is
// looked up in): one line per bill with its open balance.
void BM_PaymentPendingBills(benchmark::State& state) {
    PayablesBook& b = book();
    qsizetype lines = 0;
    for (auto _ : state) lines = pendingInvoices(b.db, AgingTable::AgingCr, b.vendor, b.fyid, 1).size();
    state.counters["bills"] = double(lines);
    state.counters["agingRows"] = db::scalar(b.db, QStringLiteral("SELECT COUNT(*) FROM AgingCr")).toDouble();
}
BENCHMARK(BM_PaymentPendingBills)->Unit(benchmark::kMillisecond);

// The bare SQL under it: the vendor's open-item rows of posted documents, read.
void BM_PaymentPendingBillsBareSql(benchmark::State& state) {
    PayablesBook& b = book();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.db,
                               QStringLiteral("SELECT a.TranNo, a.DocNo, a.VendorInvNo, a.TranDate, a.TrAmount, "
                                              "a.TotPayment FROM AgingCr a JOIN Transactions t ON t.TranNo = a.TranNo "
                                              "WHERE t.Posted <> 0 AND t.Cancel = 0 AND a.FYID = ? AND "
                                              "a.CompanyID = 1 AND a.PartyCode = ?"),
                               {b.fyid, b.vendor});
        q.setForwardOnly(true);
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 6; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PaymentPendingBillsBareSql)->Unit(benchmark::kMillisecond);

// Loading the stored payment of 50 settled bills into the window: its
// header, rows, the vendor's pending bills and both balances.
void BM_PaymentLoad(benchmark::State& state) {
    PayablesBook& b = book();
    SettlementVoucher& w = window();
    // Another vendor's payment in between, so each load reads the vendor's bills afresh.
    const qint64 other = db::scalar(b.db, QStringLiteral("SELECT MIN(TranNo) FROM Transactions WHERE TranType = 29 "
                                                         "AND PartyCode <> ?"), {b.vendor}).toLongLong();
    for (auto _ : state) {
        state.PauseTiming();
        openStored(w, other);
        state.ResumeTiming();
        openStored(w, b.storedPayment);
        QApplication::processEvents();
    }
    state.counters["pending"] = double(w.pending().size());
    state.counters["rows"] = double(storedItems(b.db, AgingTable::AgingCr, b.storedPayment).size());
}
BENCHMARK(BM_PaymentLoad)->Unit(benchmark::kMillisecond);

// The bare SQL of the load: the header, the 50 settlement rows and the lines.
void BM_PaymentLoadBareSql(benchmark::State& state) {
    PayablesBook& b = book();
    for (auto _ : state) {
        for (const char* sql : {"SELECT * FROM Transactions WHERE TranNo = ?", "SELECT * FROM AgingCr WHERE TranNo = ?",
                                "SELECT * FROM SubTransactions WHERE TranNo = ?"}) {
            QSqlQuery q = db::exec(b.db, QString::fromUtf8(sql), {b.storedPayment});
            while (q.next()) benchmark::DoNotOptimize(q.value(0));
        }
    }
}
BENCHMARK(BM_PaymentLoadBareSql)->Unit(benchmark::kMillisecond);

// Saving the loaded payment of 50 bills through the window (Save, then the
// new payment it starts).
void BM_PaymentWindowSave(benchmark::State& state) {
    PayablesBook& b = book();
    SettlementVoucher& w = window();
    const qint64 other = db::scalar(b.db, QStringLiteral("SELECT MIN(TranNo) FROM Transactions WHERE TranType = 29 "
                                                         "AND PartyCode <> ?"), {b.vendor}).toLongLong();
    for (auto _ : state) {
        state.PauseTiming();
        openStored(w, other);
        openStored(w, b.storedPayment);
        state.ResumeTiming();
        w.SaveBttn->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PaymentWindowSave)->Unit(benchmark::kMillisecond);

// Saving the stored payment of 50 bills again: header, rows in place, lines.
void BM_PaymentSave(benchmark::State& state) {
    PayablesBook& b = book();
    QVector<qint64> serials;
    for (const OpenItem& i : storedItems(b.db, AgingTable::AgingCr, b.storedPayment)) serials << i.serial;
    const SettlementVoucherInput in = b.input(serials);
    for (auto _ : state) b.save(b.storedPayment, in);
}
BENCHMARK(BM_PaymentSave)->Unit(benchmark::kMillisecond);

// The bare SQL of the same save: 50 settlement rows and the header updated,
// the ledger lines replaced, in one transaction.
void BM_PaymentSaveBareSql(benchmark::State& state) {
    PayablesBook& b = book();
    QVector<qint64> serials;
    for (const OpenItem& i : storedItems(b.db, AgingTable::AgingCr, b.storedPayment)) serials << i.serial;
    for (auto _ : state) {
        db::WriteGuard guard(b.db);
        db::exec(b.db, QStringLiteral("UPDATE Transactions SET TrAmount = 500, Received = 450 WHERE TranNo = ?"),
                 {b.storedPayment});
        for (qint64 s : serials)
            db::exec(b.db, QStringLiteral("UPDATE AgingCr SET Payment = 9, WHTax = 1, TotPayment = 10 WHERE Serial = ?"),
                     {s});
        db::exec(b.db, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?"), {b.storedPayment});
        for (int l = 0; l < 3; ++l)
            db::exec(b.db, QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?, "
                                          "10001001, 'Cash in Hand', 1)"),
                     {b.storedPayment});
        guard.commit();
    }
}
BENCHMARK(BM_PaymentSaveBareSql)->Unit(benchmark::kMillisecond);

}  // namespace
