/*
 * Kills a child process while it saves productions and checks that the productions left in the
 * database are complete and balanced. The child logs in, opens the real production window and
 * saves large documents in an endless loop, reporting before and after each save. The test hands
 * killRepeatedly a check that reads the database afterwards, counting the stock rows of each
 * production and comparing its ledger sums.
 */
#include "documents/production/ProductionFixture.h"

#include "documents/KillHarness.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {
// Shared by both sides: the child fills this many component rows, and the check expects exactly as
// many StockOut rows per production.
constexpr int kComponents = 300;
}  // namespace

// The child: saves large productions through the production window one
// after another until it is killed.
int killtest::runProductionChild(const QString& path) {
    const ChildBook book = openChildBook(path);
    logInChild(book);
    session::loginState().SLocation = ProductionFixture::kMainStore;
    session::loginState().AutoPost = 1;
    platform::ScriptedMessages boxes;  // a refusal must not wait for an answer
    documents::Production window;
    window.show();
    // n goes only into the reports. The loop has no exit of its own apart from a refused save.
    for (int n = nextSerial(book.db, 42);; ++n) {
        documents::ItemLineModel* in = window.GridIn->lineModel();
        for (int r = 0; r < kComponents; ++r) {
            // Odd rows take A010001 and even rows A010002, with quantities running 1 to 7 and
            // starting again: row 6 gets 7, row 7 gets 1.
            in->setData(in->index(r, documents::ItemColumn::ItemCode), r % 2 ? "A010001" : "A010002");
            in->setData(in->index(r, documents::ItemColumn::Quantity), QString::number(1 + r % 7));
        }
        documents::ItemLineModel* out = window.GridOut->lineModel();
        out->setData(out->index(0, documents::ItemColumn::ItemCode), "P010001");
        out->setData(out->index(0, documents::ItemColumn::Quantity), "1");
        // Has to follow the component rows, because TotCOP is read here as their total. With a
        // quantity of 1, that cost is also the product's rate.
        out->setData(out->index(0, documents::ItemColumn::Rate), window.TotCOP->text());
        report("saving", n);
        window.SaveBttn->click();
        if (boxes.count() > 0) {
            report("refused:", boxes.last().text);
            return 1;
        }
        report("saved", n);
    }
}

namespace {

class KillDuringProductionSave : public ProductionFixture {};

TEST_F(KillDuringProductionSave, LeavesEveryProductionWholeOrNotAtAll) {
    const QString path = install->databasePath();
    const killtest::KillOptions options{.maxPauseMs = 8, .waitForSaveUnderWay = true};
    const int interrupted =
        killtest::killRepeatedly(path, "production", options, 12, 3, [](const QSqlDatabase& after) {
            // Components are the rows with a StockOut and the product is the row with a StockIn,
            // so a partly written production shows up as a wrong count or as unequal debits and
            // credits.
            QSqlQuery v = db::exec(
                after, QString("SELECT T.TranNo, (SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo "
                               "AND F.StockOut IS NOT NULL), "
                               "(SELECT COUNT(*) FROM StockFlow F WHERE F.TranNo = T.TranNo AND F.StockIn IS NOT NULL), "
                               "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                               "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo) "
                               "FROM Transactions T WHERE T.TranType = 42")
                           .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 t = v.value(0).toLongLong();
                EXPECT_EQ(v.value(1).toInt(), kComponents) << "production " << t;
                EXPECT_EQ(v.value(2).toInt(), 1) << "production " << t;
                EXPECT_EQ(db::Decimal::fromSqlSum(v.value(3)), db::Decimal::fromSqlSum(v.value(4))) << "production " << t;
                // Equal sums alone would also hold for a production without ledger rows, so the
                // debit must be above zero too.
                EXPECT_GT(db::Decimal::fromSqlSum(v.value(3)), db::Decimal()) << "production " << t;
            }
        });
    if (HasFailure()) return;
    // Without an interrupted save the checks above would prove nothing, and without stored
    // productions their loop would have nothing to look at.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 42"), 2);
}

}  // namespace
