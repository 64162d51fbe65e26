#include "documents/DocumentFixture.h"
#include "documents/KillHarness.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "documents/form/DocumentStore.h"

#include <QSqlQuery>

namespace {
constexpr int kLinesPerVoucher = 300;
}  // namespace

// The child: saves large vouchers one after another until it is killed.
int killtest::runJournalChild(const QString& path) {
    const ChildBook book = openChildBook(path);
    const QSqlDatabase& db = book.db;
    const int fyid = book.fyid;
    const QDate day = book.firstDay;
    for (int n = nextSerial(db, 41);; ++n) {
        documents::LineBatch lines = documents::LineBatch::open(db, documents::LineTable{}, 0, kLinesPerVoucher);
        for (int r = 0; r < kLinesPerVoucher; ++r) {
            lines.setValue(r, "AccCode", r % 2 ? 40001001 : 10001001);
            lines.setValue(r, "AccName", r % 2 ? "Sales" : "Cash in Hand");
            lines.setValue(r, r % 2 ? "Credit" : "Debit", 10.25 + (r / 2));
        }
        documents::DocumentWrite w;
        documents::CommonHeader c;
        c.serial = n;
        c.date = day;
        c.tranType = 41;
        c.fyid = fyid;
        c.companyId = 1;
        c.userId = 1;
        documents::setCommonColumns(w.header, c);
        w.lines = &lines;
        killtest::report("saving", n);
        documents::SaveDocument(db, w);
        killtest::report("saved", n);
    }
}

namespace {

class KillDuringSave : public DocumentFixture {};

TEST_F(KillDuringSave, LeavesEveryVoucherWholeOrNotAtAll) {
    const QString path = install->databasePath();
    const int interrupted = killtest::killRepeatedly(path, "journal", {.waitForSaveUnderWay = true}, 12, 3, [](const QSqlDatabase& after) {
        EXPECT_FALSE(db::exec(after, "PRAGMA foreign_key_check").next());
        QSqlQuery v = db::exec(after, QString("SELECT T.TranNo, COUNT(S.Serial), %1, %2 FROM Transactions T "
                                              "LEFT JOIN SubTransactions S ON S.TranNo = T.TranNo "
                                              "WHERE T.TranType = 41 GROUP BY T.TranNo")
                                          .arg(db::Decimal::exactSumSql("S.Debit"),
                                               db::Decimal::exactSumSql("S.Credit")));
        while (v.next()) {
            EXPECT_EQ(v.value(1).toInt(), kLinesPerVoucher) << "voucher " << v.value(0).toLongLong();
            EXPECT_EQ(db::Decimal::fromSqlSum(v.value(2)), db::Decimal::fromSqlSum(v.value(3)))
                << "voucher " << v.value(0).toLongLong();
        }
    });
    if (HasFailure()) return;
    RecordProperty("interrupted", interrupted);
    // The kill has to have caught saves in the middle for the test to say anything.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 41"), 2);
}

}  // namespace
