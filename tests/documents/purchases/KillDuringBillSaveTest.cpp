#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "app/Login.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/purchases/PurchaseBills.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"

#include <QLineEdit>
#include <QPushButton>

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

// The child: saves large bills through the bill window one after another
// until it is killed.
int runKillDuringBillSaveChild() {
    const QSqlDatabase db = db::openConnection(qEnvironmentVariable(kDatabaseVariable), "child");
    const int fyid = db::scalar(db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
    app::fillLoginState(db, session::loginState(), 1, "Administrator", fyid, 1);
    session::loginState().Veskconn = db;
    session::RightsLookup::instance().bind(db, 1);
    session::reloadAccountList();
    session::reloadItemList();
    platform::ScriptedMessages boxes;  // a refusal must not wait for an answer
    purchases::PurchaseBills window;
    window.show();
    for (int n = db::scalar(db, "SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = 21").toInt();;
         ++n) {
        window.D1->setText(QString("K-%1").arg(n));
        window.PartyCodeTxt->setText("21001005");
        window.Received->setText("100");
        documents::ItemLineModel* m = window.Grid->lineModel();
        for (int r = 0; r < kLinesPerBill; ++r) {
            m->setData(m->index(r, documents::ItemColumn::ItemCode), r % 2 ? "A010001" : "A010002");
            m->setData(m->index(r, documents::ItemColumn::Quantity), QString::number(1 + r % 7));
        }
        std::printf("saving %d\n", n);
        std::fflush(stdout);
        window.SaveBttn->click();
        if (boxes.count() > 0) {
            std::printf("refused: %s\n", qPrintable(boxes.last().text));
            std::fflush(stdout);
            return 1;
        }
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
    // Filling a bill's lines takes longer than saving it: wait for a save to begin.
    while ((out.count("saved ") < 2 || out.count("saving ") <= out.count("saved ")) && clock.elapsed() < 60000 &&
           child.state() == QProcess::Running) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    QThread::msleep(QRandomGenerator::global()->bounded(0, 8));
    child.kill();  // SIGKILL: no chance to finish or roll back
    child.waitForFinished(10000);
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << out.right(400).toStdString();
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
