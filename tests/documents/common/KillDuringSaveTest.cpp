/*
 * Checks that killing a process in the middle of a save leaves no half-written voucher in the
 * database file. The test starts its own executable again as a child process and hands over the
 * database path through environment variables; the child then saves vouchers without end. The two
 * sides talk only through the child's standard output, where a "saving" line without its "saved"
 * line shows that the kill landed inside a save. After each kill the parent opens the file itself
 * and checks its structure, the line count of each voucher and the balance of debit and credit.
 */
#include "documents/DocumentFixture.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "documents/common/DocumentStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

namespace {
constexpr int kLinesPerVoucher = 300;
const char* const kDatabaseVariable = "KORVANE_KILL_TEST_DB";
const char* const kKindVariable = "KORVANE_KILL_TEST_KIND";
}  // namespace

int runReceiptKillChild(const QString& path);

// The child: saves large vouchers one after another until it is killed. The
// test program runs it instead of the tests when the parent test starts it
// with the database named in KORVANE_KILL_TEST_DB.
int runKillDuringSaveChild() {
    // Without the variable the answer is -1 and no database is touched, which tells an ordinary
    // test run apart from a child run.
    const QString path = qEnvironmentVariable(kDatabaseVariable);
    if (path.isEmpty()) return -1;
    if (qEnvironmentVariable(kKindVariable) == QLatin1String("receipt")) return runReceiptKillChild(path);
    const QSqlDatabase db = db::openConnection(path, "child");
    const int fyid = db::scalar(db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
    const QDate day = db::scalar(db, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?", {fyid}).toDate();
    // Numbering goes on from the highest stored serial, so a child started after an earlier kill
    // does not reuse a serial. The loop has no end condition; only the kill or an error stops it.
    for (int n = db::scalar(db, "SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = 41").toInt();;
         ++n) {
        documents::LineBatch lines = documents::LineBatch::open(db, documents::LineTable{}, 0, kLinesPerVoucher);
        for (int r = 0; r < kLinesPerVoucher; ++r) {
            lines.setValue(r, "AccCode", r % 2 ? 40001001 : 10001001);
            lines.setValue(r, "AccName", r % 2 ? "Sales" : "Cash in Hand");
            // Integer division gives both lines of a pair the same amount, so the voucher
            // balances: rows 0 and 1 carry 10.25, rows 298 and 299 carry 159.25.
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
        std::printf("saving %d\n", n);
        // Output to a pipe is buffered and a killed process loses its buffer, so each message is
        // flushed at once. Otherwise the parent's counts would not show where the child stood.
        std::fflush(stdout);
        documents::SaveDocument(db, w);
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}

namespace {

class KillDuringSave : public DocumentFixture {};

// Starts the child, lets it store a few vouchers, then kills it at a random
// moment; answers whether it died while a save was under way.
}  // namespace

// A child that does not start is recorded as a failure and also answers false, so it does not
// count as an interrupted save.
bool killWhileSaving(const QString& path, const QString& kind) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDatabaseVariable, path);
    env.insert(kKindVariable, kind);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted(10000)) {
        ADD_FAILURE() << "the child did not start";
        return false;
    }
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // Two finished saves show that the child is in its loop; the 60 second limit keeps a stuck
    // child from hanging the test.
    while (out.count("saved ") < 2 && clock.elapsed() < 60000) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    // The upper bound is exclusive, so the delay is 0 to 11 ms and the kill falls at varying
    // points of a save.
    QThread::msleep(QRandomGenerator::global()->bounded(0, 12));
    child.kill();  // SIGKILL: no chance to finish or roll back
    child.waitForFinished(10000);
    // What the child wrote just before it died may still be in the pipe; without this last read
    // the two counts could be wrong.
    out += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    // Three "saving" and two "saved" lines mean that the third save was cut off; equal counts mean
    // that the kill fell between saves.
    return out.count("saving ") > out.count("saved ");
}

namespace {

TEST_F(KillDuringSave, LeavesEveryVoucherWholeOrNotAtAll) {
    const QString path = install->databasePath();
    int interrupted = 0;
    // A kill may miss a save, so up to twelve rounds are tried, ending early once three saves were
    // interrupted.
    for (int round = 0; round < 12 && interrupted < 3; ++round) {
        if (killWhileSaving(path, QString())) ++interrupted;

        const QSqlDatabase after = db::openConnection(path, "afterkill");
        {
            EXPECT_EQ(db::scalar(after, "PRAGMA integrity_check").toString(), "ok");
            EXPECT_FALSE(db::exec(after, "PRAGMA foreign_key_check").next());
            // The LEFT JOIN keeps a header that has no lines: it shows up with a count of 0 and
            // fails the check, where an inner join would hide it.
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
        }
        db::closeConnection("afterkill");
        // Later rounds would write onto a file already found damaged, so the first failed round
        // ends the test.
        if (HasFailure()) return;
    }
    RecordProperty("interrupted", interrupted);
    // The kill has to have caught saves in the middle for the test to say anything.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 41"), 2);
}

}  // namespace
