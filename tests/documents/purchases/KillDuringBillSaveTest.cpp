/*
 * Bill saves are cut off by killing the process that makes them, and the book is then searched for
 * half-written bills. runBillChild does the saving and tells its progress through report; the test
 * hands killRepeatedly a callback that reads the book afterwards. Both share kLinesPerBill, which
 * is the number of lines typed and also the number of stock rows a whole bill must have.
 */
#include "documents/purchases/PurchaseFixture.h"

#include "documents/KillHarness.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseBills.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QLineEdit>
#include <QPushButton>

#include <QSqlQuery>

namespace {
constexpr int kLinesPerBill = 300;
}  // namespace

// The child: saves large bills through the bill window one after another
// until it is killed.
int killtest::runBillChild(const QString& path) {
    const ChildBook book = openChildBook(path);
    const QSqlDatabase& db = book.db;
    logInChild(book);
    platform::ScriptedMessages boxes;  // a refusal must not wait for an answer
    purchases::PurchaseBills window;
    window.show();
    // The serial also goes into the vendor's invoice number, so bills saved in one run get K-n,
    // K-n+1 and so on and never share a number.
    for (int n = nextSerial(db, 21);; ++n) {
        window.D1->setText(QString("K-%1").arg(n));
        window.PartyCodeTxt->setText("21001005");
        window.Received->setText("100");
        documents::ItemLineModel* m = window.Grid->lineModel();
        for (int r = 0; r < kLinesPerBill; ++r) {
            m->setData(m->index(r, documents::ItemColumn::ItemCode), r % 2 ? "A010001" : "A010002");
            m->setData(m->index(r, documents::ItemColumn::Quantity), QString::number(1 + r % 7));
        }
        report("saving", n);
        window.SaveBttn->click();
        // Any message box means the bill was not accepted, so its text is reported and the child
        // ends with 1.
        if (boxes.count() > 0) {
            report("refused:", boxes.last().text);
            return 1;
        }
        report("saved", n);
    }
}

namespace {

class KillDuringBillSave : public PurchaseFixture {};

TEST_F(KillDuringBillSave, LeavesEveryBillWholeOrNotAtAll) {
    const QString path = install->databasePath();
    const killtest::KillOptions options{.maxPauseMs = 8, .waitForSaveUnderWay = true};
    const int interrupted = killtest::killRepeatedly(path, "bill", options, 12, 3, [](const QSqlDatabase& after) {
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
            // Two empty sides would balance as well, zero against zero, so the total must also be
            // above zero.
            EXPECT_GT(db::Decimal::fromSqlSum(v.value(2)), db::Decimal()) << "bill " << t;
            EXPECT_EQ(v.value(4).toInt(), 1) << "bill " << t;
        }
    });
    if (HasFailure()) return;
    EXPECT_GE(interrupted, 1);
    // The row checks pass on a book without bills, so at least two must have been stored.
    EXPECT_GE(rows("Transactions", "TranType = 21"), 2);
}

}  // namespace
