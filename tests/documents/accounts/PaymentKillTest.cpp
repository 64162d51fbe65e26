#include "documents/PaymentFixture.h"

#include "db/Connection.h"
#include "session/LoginState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

using namespace documents;
using db::Decimal;

namespace {
constexpr int kBills = 40;
const char* const kDatabaseVariable = "KORVANE_KILL_PAYMENT_DB";
}  // namespace

// The child: stores vendor payments of one unit on each of the vendor's bills,
// one after another, until it is killed.
int runKillDuringPaymentChild() {
    const QString path = qEnvironmentVariable(kDatabaseVariable);
    if (path.isEmpty()) return -1;
    const QSqlDatabase db = db::openConnection(path, "child");
    const int fyid = db::scalar(db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
    const QDate day = db::scalar(db, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?", {fyid}).toDate();
    for (int n = db::scalar(db, "SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = 29").toInt();;
         ++n) {
        PaymentDoc d;
        d.type = kCashType;
        d.common.serial = n;
        d.common.date = day.addDays(20);
        d.common.posted = true;
        d.common.fyid = fyid;
        d.common.companyId = 1;
        d.common.userId = 1;
        d.vendor = PaymentFixture::kVendor;
        d.vendorName = "Bilal Traders";
        d.account = PaymentFixture::kCash;
        d.accountName = "Cash in Hand";
        for (const OpenInvoice& bill : pendingInvoices(db, AgingTable::AgingCr, PaymentFixture::kVendor, fyid, 1)) {
            SettlementRow b;
            fillWithInvoice(b, AgingTable::AgingCr, bill);
            b.totPayment = Decimal(1);
            b.whTax = Decimal::fromString("0.25");
            recalcRowPayment(b);
            d.bills << b;
        }
        std::printf("saving %d\n", n);
        std::fflush(stdout);
        PaymentFixture::storePayment(db, d);
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}

namespace {

class PaymentKill : public PaymentFixture {};

bool killWhilePaying(const QString& path) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDatabaseVariable, path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted(10000)) {
        ADD_FAILURE() << "the child did not start";
        return false;
    }
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (out.count("saved ") < 2 && clock.elapsed() < 60000) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    QThread::msleep(QRandomGenerator::global()->bounded(0, 8));
    child.kill();  // SIGKILL: no chance to finish or roll back
    child.waitForFinished(10000);
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    return out.count("saving ") > out.count("saved ");
}

TEST_F(PaymentKill, LeavesEveryPaymentWholeOrNotAtAll) {
    for (int i = 0; i < kBills; ++i) addBill(100 + i, QString("INV-%1").arg(i), inYear(1), "1000000");
    const QString path = install->databasePath();
    int interrupted = 0;
    for (int round = 0; round < 12 && interrupted < 3; ++round) {
        if (killWhilePaying(path)) ++interrupted;

        const QSqlDatabase after = db::openConnection(path, "afterkill");
        {
            EXPECT_EQ(db::scalar(after, "PRAGMA integrity_check").toString(), "ok");
            QSqlQuery v = db::exec(after, QString("SELECT T.TranNo, T.Text8, (SELECT COUNT(*) FROM AgingCr A WHERE "
                                                  "A.TranNo = T.TranNo), (SELECT %1 FROM SubTransactions S WHERE "
                                                  "S.TranNo = T.TranNo), (SELECT %2 FROM SubTransactions S WHERE "
                                                  "S.TranNo = T.TranNo) FROM Transactions T WHERE T.TranType = 29")
                                              .arg(Decimal::exactSumSql("S.Debit"), Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 tranNo = v.value(0).toLongLong();
                EXPECT_EQ(v.value(1).toString().count(", "), kBills) << "payment " << tranNo;
                EXPECT_EQ(v.value(2).toInt(), kBills) << "payment " << tranNo;
                EXPECT_EQ(Decimal::fromSqlSum(v.value(3)), Decimal(kBills)) << "payment " << tranNo;
                EXPECT_EQ(Decimal::fromSqlSum(v.value(4)), Decimal(kBills)) << "payment " << tranNo;
            }
        }
        db::closeConnection("afterkill");
        if (HasFailure()) return;
    }
    RecordProperty("interrupted", interrupted);
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 29"), 2);
}

}  // namespace
