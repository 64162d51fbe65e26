#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "documents/common/ItemLineGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

namespace {
constexpr int kLinesPerBill = 300;
const char* const kDatabaseVariable = "KORVANE_KILL_BILL_DB";
}  // namespace

// The child: saves large bills one after another until it is killed.
int runKillDuringBillSaveChild() {
    const QSqlDatabase db = db::openConnection(qEnvironmentVariable(kDatabaseVariable), "child");
    purchases::BillContext ctx;
    ctx.fyid = db::scalar(db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
    ctx.fyStart = db::scalar(db, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?", {ctx.fyid}).toDate();
    ctx.fyEnd = ctx.fyStart.addDays(300);
    ctx.companyId = 1;
    ctx.userId = 1;
    const int location = db::scalar(db, "SELECT MIN(LocationID) FROM StockLocation").toInt();
    for (int n = db::scalar(db, "SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = 21").toInt();;
         ++n) {
        documents::LineBatch lines = documents::LineBatch::open(db, documents::itemLineTable(), 0, kLinesPerBill);
        for (int r = 0; r < kLinesPerBill; ++r) {
            lines.setValue(r, "ItemCode", "A010001");
            lines.setValue(r, "ItemName", "Bolt");
            lines.setValue(r, "StockIn", 1 + r);
            lines.setValue(r, "Rate", 2.5);
            lines.setValue(r, "ItemValue", 2.5 * (1 + r));
            lines.setValue(r, "Tax1Amt", r % 7);
            lines.setValue(r, "TotalInclTax", 2.5 * (1 + r) + r % 7);
        }
        purchases::BillEntry e;
        e.serialText = QString::number(n);
        e.date = ctx.fyStart;
        e.vendorInvNo = QString("K-%1").arg(n);
        e.expenseCode = "50001002";
        e.expenseName = "Purchases";
        e.vendorCode = "21001005";
        e.vendorName = "Beta Supplies";
        e.locationListed = true;
        e.locationId = location;
        e.paid = db::Decimal::fromString("100");
        e.lines = &lines;
        std::printf("saving %d\n", n);
        std::fflush(stdout);
        purchases::saveBill(db, ctx, e);
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}

namespace {

class KillDuringBillSave : public PurchaseFixture {};

bool killWhileSaving(const QString& path) {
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
    QThread::msleep(QRandomGenerator::global()->bounded(0, 12));
    child.kill();  // SIGKILL: no chance to finish or roll back
    child.waitForFinished(10000);
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    return out.count("saving ") > out.count("saved ");
}

TEST_F(KillDuringBillSave, LeavesEveryBillWholeOrNotAtAll) {
    const QString path = install->databasePath();
    int interrupted = 0;
    for (int round = 0; round < 12 && interrupted < 3; ++round) {
        if (killWhileSaving(path)) ++interrupted;
        const QSqlDatabase after = db::openConnection(path, "afterkill");
        {
            EXPECT_EQ(db::scalar(after, "PRAGMA integrity_check").toString(), "ok");
            QSqlQuery v = db::exec(
                after, QString("SELECT T.TranNo, (SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo), "
                               "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                               "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                               "(SELECT COUNT(*) FROM AgingCr A WHERE A.TranNo = T.TranNo) "
                               "FROM Transactions T WHERE T.TranType = 21")
                           .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 t = v.value(0).toLongLong();
                EXPECT_EQ(v.value(1).toInt(), kLinesPerBill) << "bill " << t;
                EXPECT_EQ(db::Decimal::fromSqlSum(v.value(2)), db::Decimal::fromSqlSum(v.value(3))) << "bill " << t;
                EXPECT_GT(db::Decimal::fromSqlSum(v.value(2)), db::Decimal()) << "bill " << t;
                EXPECT_EQ(v.value(4).toInt(), 1) << "bill " << t;
            }
        }
        db::closeConnection("afterkill");
        if (HasFailure()) return;
    }
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 21"), 2);
}

}  // namespace
