/*
 * Runs the test program a second time as a child process and kills it while it saves. The parent
 * passes the database path and the child's kind in environment variables; runChildIfAsked finds
 * them in the new process and runs the matching function. The child prints a line before and after
 * each save, and the parent compares the counts to learn whether the kill struck during one.
 * killRepeatedly repeats this on the same database and inspects the file after each kill.
 */
#include "documents/KillHarness.h"

#include "app/Login.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <gtest/gtest.h>

namespace killtest {

namespace {
const char* const kDatabaseVariable = "KORVANE_KILL_TEST_DB";
const char* const kKindVariable = "KORVANE_KILL_TEST_KIND";

struct Child {
    const char* kind;
    int (*run)(const QString& path);
};
// The kind is the text a test passes to killRepeatedly or startChild, so a new child needs an
// entry here as well as its function.
const Child kChildren[] = {{"journal", runJournalChild},
                           {"receipt", runReceiptChild},
                           {"payment", runPaymentChild},
                           {"bill", runBillChild},
                           {"invoice", runInvoiceChild},
                           {"nontax", runNonTaxChild},
                           {"conversion", runConversionChild},
                           {"production", runProductionChild},
                           {"ended-by-signal", runEndedBySignalChild},
                           {"ended-by-quit", runEndedByQuitChild},
                           {"ended-by-display", runEndedByDisplayChild},
                           {"saves-then-runs", runSavesThenRunsChild}};
}  // namespace

bool runChildIfAsked(int& code) {
    if (!qEnvironmentVariableIsSet(kDatabaseVariable)) return false;
    const QString path = qEnvironmentVariable(kDatabaseVariable);
    const QString kind = qEnvironmentVariable(kKindVariable);
    // The code stays -1 for an empty path or an unknown kind. The result is still true, so the
    // caller knows this process was started as a child.
    code = -1;
    if (path.isEmpty()) return true;
    for (const Child& c : kChildren)
        if (kind == QLatin1String(c.kind)) code = c.run(path);
    return true;
}

ChildBook openChildBook(const QString& path) {
    ChildBook b;
    b.db = db::openConnection(path, "child");
    b.fyid = db::scalar(b.db, "SELECT MIN(FYID) FROM FinancialYear").toInt();
    b.firstDay = db::scalar(b.db, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?", {b.fyid}).toDate();
    return b;
}

void logInChild(const ChildBook& book) {
    session::LoginState& s = session::loginState();
    // The reloads below take no connection, so the login state and its connection are filled in
    // first.
    app::fillLoginState(book.db, s, 1, "Administrator", book.fyid, 1);
    s.Veskconn = book.db;
    session::RightsLookup::instance().bind(book.db, 1);
    session::reloadAccountList();
    session::reloadItemList();
}

int nextSerial(const QSqlDatabase& db, int tranType) {
    // The highest number is taken across all years and companies: after 7 comes 8, and a type with
    // no documents starts at 1.
    return db::scalar(db, "SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions WHERE TranType = ?", {tranType}).toInt();
}

void report(const char* what, const QString& serial) {
    std::printf("%s %s\n", what, serial.toUtf8().constData());
    // Output to a pipe is buffered, and a killed process loses what it has not flushed. Without
    // this the parent would miss lines and misjudge whether a save was under way.
    std::fflush(stdout);
}

void startChild(QProcess& child, const QString& path, const QString& kind) {
    // Starting from the parent's environment keeps its other settings for the child; just the two
    // variables are added.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kDatabaseVariable, path);
    env.insert(kKindVariable, kind);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
}

QByteArray readUntil(QProcess& child, const std::function<bool(const QByteArray& out)>& done, int ms) {
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!done(out) && clock.elapsed() < ms && child.state() == QProcess::Running) {
        // Each wait is capped at a second so that the time limit and the child's state are looked
        // at again. The limit can be overrun by about that much.
        child.waitForReadyRead(qMin(1000, ms));
        out += child.readAllStandardOutput();
    }
    return out;
}

bool killWhileSaving(const QString& path, const QString& kind, const KillOptions& options) {
    QProcess child;
    startChild(child, path, kind);
    if (!child.waitForStarted(10000)) {
        ADD_FAILURE() << "the child did not start";
        return false;
    }
    QByteArray out = readUntil(
        child,
        [&](const QByteArray& read) {
            // Two finished saves are required first. With waitForSaveUnderWay, three "saving"
            // lines against two "saved" then mean that the third save has begun.
            if (read.count("saved ") < 2) return false;
            // Filling a document can take longer than saving it: wait for a save to begin.
            return !options.waitForSaveUnderWay || read.count("saving ") > read.count("saved ");
        },
        60000);
    // The upper bound is exclusive, so the default of 12 pauses for 0 to 11 ms.
    QThread::msleep(QRandomGenerator::global()->bounded(0, options.maxPauseMs));
    child.kill();  // SIGKILL: no chance to finish or roll back
    child.waitForFinished(10000);
    // Lines printed between the last read and the kill still count; a "saved" line missed here
    // would make a finished save look interrupted.
    out += child.readAllStandardOutput();
    // A normal exit would mean that the child ended by itself before the kill.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << out.right(400).toStdString();
    // A child answering a message box has had a save refused.
    EXPECT_FALSE(out.contains("box ")) << out.toStdString();
    // Four "saving" lines and three "saved" mean that the fourth save had not reported its end.
    return out.count("saving ") > out.count("saved ");
}

int killRepeatedly(const QString& path, const QString& kind, const KillOptions& options, int rounds, int enough,
                   const std::function<void(const QSqlDatabase& after)>& check) {
    int interrupted = 0;
    for (int round = 0; round < rounds && interrupted < enough; ++round) {
        if (killWhileSaving(path, kind, options)) ++interrupted;
        {
            // Reading the file again makes SQLite discard what an unfinished transaction left
            // behind. The inner block destroys this handle before closeConnection, since Qt
            // expects no handle in use when a connection is removed.
            const QSqlDatabase after = db::openConnection(path, "afterkill");
            EXPECT_EQ(db::scalar(after, "PRAGMA integrity_check").toString(), "ok");
            // The kept ledger totals went with the lines, or not at all.
            EXPECT_EQ(keptTotalsDisagreements(after), QStringList());
            check(after);
        }
        db::closeConnection("afterkill");
        // HasFailure looks at the whole current test, so a failure recorded before this call also
        // ends the loop after one round.
        if (::testing::Test::HasFailure()) break;
    }
    return interrupted;
}

}  // namespace killtest
