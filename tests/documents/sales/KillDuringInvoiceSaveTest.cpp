#include "documents/sales/SaleInvoiceWindow.h"

#include "app/Login.h"
#include "db/Connection.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/common/LineBatch.h"
#include "documents/common/TradeLines.h"
#include "documents/sales/SaleInvoices.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

namespace {
constexpr int kLinesPerInvoice = 400;
const char* const kDatabaseVariable = "KORVANE_KILL_INVOICE_DB";
}  // namespace

// The child: saves large invoices through the invoice window, one after
// another, until it is killed.
int runKillDuringInvoiceSaveChild() {
    const QString path = qEnvironmentVariable(kDatabaseVariable);
    if (path.isEmpty()) return -1;
    const QSqlDatabase db = db::openConnection(path, "child");
    const int fyid = db::scalar(db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
    session::LoginState& s = session::loginState();
    app::fillLoginState(db, s, 1, "Administrator", fyid, 1);
    s.Veskconn = db;
    session::RightsLookup::instance().bind(db, 1);
    session::reloadAccountList();
    session::reloadItemList();
    platform::setMessageHandler([](const platform::MessageRequest& r) {
        std::printf("box %s\n", r.text.toUtf8().constData());
        std::fflush(stdout);
        return platform::Button::Yes;
    });
    documents::SaleInvoices win;
    const documents::LineRules rules;
    for (;;) {
        win.PartyCodeTxt->setText("12001002");
        documents::LineBatch& b = win.lines();
        for (int r = 0; r < kLinesPerInvoice; ++r) {
            b.setValue(r, "ItemCode", "SERVICE");
            b.setValue(r, "ItemName", "Fitting work");
            b.setValue(r, "StockOut", 1 + r % 7);
            b.setValue(r, "Rate", 12.5 + r);
            b.setValue(r, "Tax1RateType", 1);
            b.setValue(r, "Tax1Rate", 17);
            b.setValue(r, "Tax2RateType", 1);
            b.setValue(r, "Tax2Rate", 0);
            documents::RecalcLine(b, r, rules);
        }
        win.RecalcTotals();
        const QString serial = win.DocNo->text();
        std::printf("saving %s\n", serial.toUtf8().constData());
        std::fflush(stdout);
        win.SaveBttn->click();
        std::printf("saved %s\n", serial.toUtf8().constData());
        std::fflush(stdout);
    }
}

namespace {

class KillDuringInvoiceSave : public SaleInvoiceWindowTest {};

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
    QThread::msleep(QRandomGenerator::global()->bounded(0, 40));
    child.kill();  // SIGKILL: no chance to finish or roll back
    child.waitForFinished(10000);
    out += child.readAllStandardOutput();
    EXPECT_FALSE(out.contains("box ")) << out.toStdString();
    return out.count("saving ") > out.count("saved ");
}

TEST_F(KillDuringInvoiceSave, LeavesEveryInvoiceWholeOrNotAtAll) {
    const QString path = install->databasePath();
    int interrupted = 0;
    for (int round = 0; round < 8 && interrupted < 2; ++round) {
        if (killWhileSaving(path)) ++interrupted;
        const QSqlDatabase after = db::openConnection(path, "afterkill");
        {
            EXPECT_EQ(db::scalar(after, "PRAGMA integrity_check").toString(), "ok");
            QSqlQuery v = db::exec(after, QString("SELECT T.TranNo, (SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo), "
                                                  "(SELECT COUNT(*) FROM AgingDr A WHERE A.TranNo = T.TranNo), "
                                                  "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                                                  "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo) "
                                                  "FROM Transactions T WHERE T.TranType = 31")
                                              .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 t = v.value(0).toLongLong();
                EXPECT_EQ(v.value(1).toInt(), kLinesPerInvoice) << "invoice " << t;
                EXPECT_EQ(v.value(2).toInt(), 1) << "invoice " << t;
                EXPECT_EQ(db::Decimal::fromSqlSum(v.value(3)), db::Decimal::fromSqlSum(v.value(4))) << "invoice " << t;
            }
            EXPECT_EQ(db::scalar(after, "SELECT COUNT(*) FROM StockFlow F WHERE NOT EXISTS "
                                        "(SELECT 1 FROM Transactions T WHERE T.TranNo = F.TranNo)").toInt(), 0);
        }
        db::closeConnection("afterkill");
        if (HasFailure()) return;
    }
    RecordProperty("interrupted", interrupted);
    RecordProperty("invoices", invoices());
    // The kill has to have caught saves in the middle for the test to say anything.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(invoices(), 2);
}

}  // namespace
