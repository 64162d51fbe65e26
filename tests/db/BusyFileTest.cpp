#include "db/Connection.h"
#include "db/Cursor.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/OtherProgram.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// Another connection holds the file while this one acts: past the wait, the
// action is refused in the program's words and writes nothing.
struct BusyCase {
    const char* name;
    bool logged;           // the file keeps a write-ahead log; else the journal of old
    const char* holds;     // what the other connection holds: "read", or how it began its write
    std::function<void(const QSqlDatabase&)> act;
};
void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

void insertRow(const QSqlDatabase& c) { db::exec(c, "INSERT INTO t VALUES (1)"); }
void guardedInsert(const QSqlDatabase& c) {
    db::WriteGuard guard(c);
    insertRow(c);
    guard.commit();
}

class BusyFile : public ::testing::TestWithParam<BusyCase> {
protected:
    void SetUp() override {
        conn = db::openConnection(tmp.folder() + "/b.db", "busy-mine");
        db::exec(conn, QStringLiteral("PRAGMA journal_mode = %1").arg(GetParam().logged ? "WAL" : "DELETE"));
        db::exec(conn, "CREATE TABLE t (v INTEGER)");
    }
    void TearDown() override { db::closeConnection("busy-mine"); }
    TempInstall tmp;
    QSqlDatabase conn;
};

TEST_P(BusyFile, PastTheWaitIsRefusedInTheProgramsWordsAndNothingIsWritten) {
    const BusyWaitFor wait(120ms);
    OtherProgram other(conn);
    if (QByteArray(GetParam().holds) == "read") other.holdRead();
    else other.holdWrite(GetParam().holds);
    QElapsedTimer clock;
    clock.start();
    try {
        GetParam().act(conn);
        ADD_FAILURE() << "the busy file took it";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "The books are busy at another workstation, so nothing was written. Try again in a moment.");
        EXPECT_EQ(e.engineCode(), SQLITE_BUSY);
    }
    EXPECT_GE(clock.elapsed(), 100);  // it waited its turn first
    other.letGo();
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM t").toInt(), 0);
    // Let go, the same action goes through.
    EXPECT_NO_THROW(guardedInsert(conn));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, BusyFile,
    ::testing::Values(BusyCase{"AStatement", true, "BEGIN IMMEDIATE", insertRow},
                      BusyCase{"AWriteBeginning", true, "BEGIN IMMEDIATE", guardedInsert},
                      BusyCase{"ACommitInTheJournalOfOld", false, "read", guardedInsert},
                      BusyCase{"ARead", false, "BEGIN EXCLUSIVE",
                               [](const QSqlDatabase& c) {
                                   db::Cursor rows(c, "SELECT v FROM t");
                                   rows.next();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's file lets a save through while another connection reads it,
// however it was made: new, or in the journal of old before the program's
// log was kept (then from the first time the program opens it).
TEST(WriteAheadLog, AFileOfOursTakesASaveWhileAnotherConnectionReads) {
    for (const bool madeBefore : {false, true}) {
        SCOPED_TRACE(madeBefore ? "made before" : "new");
        TempInstall install;
        const QString path = install.databasePath();
        db::createDatabase(path);
        if (madeBefore) {
            db::exec(db::openConnection(path, "journal-of-old"), "PRAGMA journal_mode = DELETE");
            db::closeConnection("journal-of-old");
            db::closeConnection(db::openDatabase(path, "login").connectionName());
        }
        {
            const QSqlDatabase c = db::openConnection(path, "ours");
            const BusyWaitFor wait(120ms);
            OtherProgram report(c);
            report.holdRead();
            try {
                db::WriteGuard save(c);
                db::exec(c, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) "
                            "VALUES (10001100, 'Saved while read', 100, 10001)");
                save.commit();
            } catch (const db::DbError& e) {
                ADD_FAILURE() << e.what();
            }
            report.letGo();
        }
        db::closeConnection("ours");
        // Closed, the file alone holds the save: no log is left beside it.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()});
        const QString alone = install.folder() + "/alone.db";
        ASSERT_TRUE(QFile::copy(path, alone));
        EXPECT_EQ(db::scalar(db::openConnection(alone, "alone"), "SELECT AccName FROM AccLevel3 WHERE AccCode = 10001100"),
                  QVariant("Saved while read"));
        db::closeConnection("alone");
    }
}

}  // namespace
