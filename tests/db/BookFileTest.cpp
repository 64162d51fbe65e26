#include "app/Startup.h"
#include "db/Backup.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/OtherProgram.h"
#include "documents/KillHarness.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>


using namespace std::chrono_literals;

namespace {

void saveAccount(const QSqlDatabase& db, int code, const QString& name) {
    db::WriteGuard save(db);
    db::exec(db, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, 100, 10001)",
             {code, name});
    save.commit();
}

QStringList savedAccounts(const QSqlDatabase& db) {
    QStringList names;
    QSqlQuery q = db::exec(db, "SELECT AccName FROM AccLevel3 WHERE AccCode BETWEEN 10001100 AND 10001199 ORDER BY AccCode");
    while (q.next()) names << q.value(0).toString();
    return names;
}

// What a copy of the book's file holds, taken alone (no log beside it) as an
// office copies it to a stick, and opened where no log is.
QStringList inTheFileAlone(const QString& path) {
    QTemporaryDir elsewhere;
    const QString alone = elsewhere.filePath("alone.db");
    if (!QFile::copy(path, alone)) return {"no copy"};
    QStringList names;
    {
        const QSqlDatabase c = db::openConnection(alone, "file-alone");
        names = savedAccounts(c);
    }
    db::closeConnection("file-alone");
    return names;
}

// The file holds each save as soon as it is made, whoever made it and however,
// while other connections have the book open.
TEST(WriteAheadLog, ACopyOfTheFileAloneRightAfterASaveHoldsTheSave) {
    TempInstall install;
    const QString path = install.databasePath();
    QSqlDatabase mine = db::openDatabase(path, "mine");
    {
        OtherProgram other(mine);
        // The other workstation has read the book: it keeps the log open too.
        EXPECT_EQ(savedAccounts(other.db()), QStringList());

        saveAccount(mine, 10001100, "Saved here");
        EXPECT_EQ(inTheFileAlone(path), QStringList({"Saved here"}));
        db::exec(mine, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) "
                       "VALUES (10001101, 'Saved by one statement', 100, 10001)");
        EXPECT_EQ(inTheFileAlone(path), QStringList({"Saved here", "Saved by one statement"}));
        saveAccount(other.db(), 10001102, "Saved at the other");
        EXPECT_EQ(inTheFileAlone(path), QStringList({"Saved here", "Saved by one statement", "Saved at the other"}));
        EXPECT_TRUE(QFileInfo::exists(path + "-wal"));  // the book is open: its log is kept
    }
    mine = QSqlDatabase();
    db::closeConnection("mine");
}

// A read under way still needs the file as it was before a save; once it ends,
// the file takes the save without another save or a close.
TEST(WriteAheadLog, ASaveMadeDuringAReadReachesTheFileOnceTheReadEnds) {
    TempInstall install;
    const QString path = install.databasePath();
    QSqlDatabase mine = db::openDatabase(path, "mine");
    {
        OtherProgram report(mine);
        report.holdRead();
        saveAccount(mine, 10001100, "Saved during a report");
        ASSERT_EQ(inTheFileAlone(path), QStringList());
        report.letGo();
        QStringList alone;
        QElapsedTimer clock;
        clock.start();
        while ((alone = inTheFileAlone(path)).isEmpty() && clock.elapsed() < 5000) QTest::qWait(100);
        EXPECT_EQ(alone, QStringList({"Saved during a report"}));
    }
    mine = QSqlDatabase();
    db::closeConnection("mine");
}

// Another program's view of the files: a plain copy and compare, as a user's
// copy goes (a program of this one's opening and closing the book's file
// would drop the locks its connections hold on it).
bool copiedByAnotherProgram(const QString& from, const QString& to) {
    return QProcess::execute("cp", {from, to}) == 0;
}
bool sameBytes(const QString& a, const QString& b) { return QProcess::execute("cmp", {"-s", a, b}) == 0; }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The book opened after a back-up was put in its place: the log the earlier
// book left (holding `log`) is set aside beside it and named, never read; the
// book is the back-up whole, and takes saves of its own.
void openedWithTheLogSetAside(const QString& path, const QByteArray& log) {
    const QString folder = QFileInfo(path).absolutePath();
    QString notice;
    {
        const QSqlDatabase c = db::openDatabase(path, "workstation-c", &notice);
        EXPECT_EQ(savedAccounts(c), QStringList({"Before the back-up"}));
        EXPECT_EQ(db::scalar(c, "PRAGMA integrity_check").toString(), "ok");
        saveAccount(c, 10001104, "Saved in the back-up");
    }
    db::closeConnection("workstation-c");
    EXPECT_EQ(inTheFileAlone(path), QStringList({"Before the back-up", "Saved in the back-up"}));
    const QStringList aside = QDir(folder).entryList({QFileInfo(path).fileName() + ".set-aside-*-wal"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    const QString asidePath = folder + '/' + aside.first();
    EXPECT_EQ(readAll(asidePath), log);
    EXPECT_TRUE(QFileInfo::exists(asidePath.chopped(4) + "-shm"));
    EXPECT_EQ(notice, QStringLiteral("The log of changes beside the book's file \"%1\" was not written for the file now "
                                     "in its place (a back-up put back), so it has not been read into it. The log has "
                                     "been set aside as \"%2\"; the book opens as its file holds it.")
                          .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(asidePath)));
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(path + "-shm"));
}

QString replacedRefusal(const QString& path) {
    return QStringLiteral("The file \"%1\" was put in place of the book while another workstation still has the "
                          "book open, so nothing has been changed. Close the program at that workstation first, "
                          "then start the program again.")
        .arg(QDir::toNativeSeparators(path));
}

struct ReplaceCase {
    const char* name;
    bool movedAside;  // the book moved aside and the back-up copied in; else copied over the book
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class BookReplaced : public ::testing::TestWithParam<ReplaceCase> {};

// A back-up put in the book's place while a workstation (B) has the book open:
// the next start (C) refuses it in the program's words and leaves B's log as
// it is; B saves nothing more into a log nobody else reads; once B has closed,
// the back-up opens as it was, and every save B was told it made is in the
// earlier book's file.
TEST_P(BookReplaced, WhileAnotherWorkstationHasItOpenIsRefusedAndNoToldSaveIsLost) {
    TempInstall install;
    const QString path = install.databasePath();
    const QString backUp = install.folder() + "/back-up.db";
    const QString earlier = install.folder() + "/earlier.db";
    const BusyWaitFor wait(200ms);
    QSqlDatabase b = db::openDatabase(path, "workstation-b");
    saveAccount(b, 10001100, "Before the back-up");
    db::backUpDatabase(b, backUp);
    saveAccount(b, 10001101, "After the back-up");
    const QByteArray log = readAll(path + "-wal");
    ASSERT_FALSE(log.isEmpty());

    if (GetParam().movedAside) ASSERT_TRUE(QFile::rename(path, earlier));
    ASSERT_TRUE(copiedByAnotherProgram(backUp, path));

    EXPECT_EQ(refusalAtOpen(path, "workstation-c"), replacedRefusal(path));
    EXPECT_TRUE(sameBytes(path, backUp));
    EXPECT_EQ(readAll(path + "-wal"), log);
    EXPECT_TRUE(QFileInfo::exists(path + "-shm"));

    // B can tell: a save, guarded or a single statement, is refused, nothing written.
    const std::function<void()> saves[] = {
        [&] { saveAccount(b, 10001102, "Into the replaced book"); },
        [&] {
            db::exec(b, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) "
                        "VALUES (10001103, 'Into the replaced book', 100, 10001)");
        }};
    for (const auto& save : saves) {
        try {
            save();
            ADD_FAILURE() << "a save went into the replaced book";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.message(), db::replacedText());
        }
    }
    EXPECT_EQ(readAll(path + "-wal"), log);
    b = QSqlDatabase();
    db::closeConnection("workstation-b");
    EXPECT_TRUE(sameBytes(path, backUp));  // nothing of the earlier book went into it
    if (GetParam().movedAside) EXPECT_EQ(inTheFileAlone(earlier), QStringList({"Before the back-up", "After the back-up"}));

    // The program closed at B, the back-up opens as it was, the log it found beside it set aside and named.
    openedWithTheLogSetAside(path, log);
}

INSTANTIATE_TEST_SUITE_P(Ways, BookReplaced,
                         ::testing::Values(ReplaceCase{"CopiedOverTheBook", false},
                                           ReplaceCase{"BookMovedAsideAndBackUpCopiedIn", true}),
                         [](const auto& info) { return std::string(info.param.name); });


// Starts the other program (saves-then-runs) on the book and waits for its save.
bool startedAndSaved(QProcess& child, const QString& path) {
    killtest::startChild(child, path, "saves-then-runs");
    if (!child.waitForStarted(10000)) return false;
    const auto saved = [](const QByteArray& read) { return read.contains("saved 1"); };
    return saved(killtest::readUntil(child, saved, 30000));
}

enum class AtB { Quit, Killed, Busy, Idle };
struct PlainCopyCase {
    const char* name;
    bool movedIn;  // the copy moved into the book's place (mv); else copied over the book (cp)
    AtB b;
};
void PrintTo(const PlainCopyCase& c, std::ostream* os) { *os << c.name; }

class PlainCopyPutBack : public ::testing::TestWithParam<PlainCopyCase> {};

// A plain copy of the book's file (taken by another program, no log with it)
// put back in the book's place, by copy or by move, while workstation B has
// the book open: B quits, is killed, is in the middle of a report or is idle.
// B saves nothing into the copy; the next start is refused while B still has
// the book open, and once B is gone it reads the copy whole, the save the copy
// was to take away gone, the earlier book's log set aside and named.
TEST_P(PlainCopyPutBack, NeverTakesTheEarlierBooksLog) {
    TempInstall install;
    const QString path = install.databasePath();
    const QString copy = install.folder() + "/plain-copy.db";
    const BusyWaitFor wait(200ms);
    const PlainCopyCase& c = GetParam();
    const QString moving = install.folder() + "/moving.db";
    const auto putBack = [&] {
        if (!c.movedIn) return copiedByAnotherProgram(copy, path);
        return copiedByAnotherProgram(copy, moving) && QProcess::execute("mv", {moving, path}) == 0;
    };
    {
        const QSqlDatabase first = db::openDatabase(path, "first");
        saveAccount(first, 10001100, "Before the back-up");
    }
    db::closeConnection("first");
    ASSERT_TRUE(copiedByAnotherProgram(path, copy));

    QByteArray log;
    if (c.b == AtB::Killed) {
        QProcess child;
        ASSERT_TRUE(startedAndSaved(child, path));
        log = readAll(path + "-wal");
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        ASSERT_TRUE(putBack());
    } else {
        QSqlDatabase b = db::openDatabase(path, "workstation-b");
        saveAccount(b, 10001101, "Saved by the other program");
        log = readAll(path + "-wal");
        {
            std::unique_ptr<OtherProgram> report;
            if (c.b == AtB::Busy) {
                report = std::make_unique<OtherProgram>(b, "b-report");
                report->holdRead();
            }
            ASSERT_TRUE(putBack());
            if (c.b != AtB::Quit) {
                EXPECT_EQ(refusalAtOpen(path, "workstation-c"), replacedRefusal(path));
                try {
                    saveAccount(b, 10001102, "Into the put-back book");
                    ADD_FAILURE() << "a save went into the book put in place";
                } catch (const db::DbError& e) {
                    EXPECT_EQ(e.message(), db::replacedText());
                }
            }
        }
        b = QSqlDatabase();
        db::closeConnection("workstation-b");
    }
    if (!c.movedIn) EXPECT_TRUE(sameBytes(path, copy));  // nothing of the earlier book went into it
    ASSERT_FALSE(log.isEmpty());
    openedWithTheLogSetAside(path, log);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlainCopyPutBack,
    ::testing::Values(PlainCopyCase{"CopiedOverAndTheWorkstationQuits", false, AtB::Quit},
                      PlainCopyCase{"CopiedOverAfterTheWorkstationWasKilled", false, AtB::Killed},
                      PlainCopyCase{"CopiedOverWhileTheWorkstationIsBusy", false, AtB::Busy},
                      PlainCopyCase{"CopiedOverWhileTheWorkstationIsIdle", false, AtB::Idle},
                      PlainCopyCase{"MovedInAndTheWorkstationQuits", true, AtB::Quit},
                      PlainCopyCase{"MovedInAfterTheWorkstationWasKilled", true, AtB::Killed},
                      PlainCopyCase{"MovedInWhileTheWorkstationIsBusy", true, AtB::Busy},
                      PlainCopyCase{"MovedInWhileTheWorkstationIsIdle", true, AtB::Idle}),
    [](const auto& info) { return std::string(info.param.name); });

// A save held back by this program's read, made by another program that the
// system then ends (a shutdown's signal): once the read ends, this program
// writes it into the file, with nobody saving again.
TEST(WriteAheadLog, ASaveHeldBackByThisProgramsReadReachesTheFileAfterItsOwnProgramEnded) {
    TempInstall install;
    const QString path = install.databasePath();
    db::createDatabase(path);
    QSqlDatabase mine = db::openDatabase(path, "mine");
    {
        OtherProgram report(mine, "report");
        report.holdRead();
        QProcess child;
        ASSERT_TRUE(startedAndSaved(child, path));
        ::kill(pid_t(child.processId()), SIGTERM);
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(inTheFileAlone(path), QStringList());
        report.letGo();
        QStringList alone;
        QElapsedTimer clock;
        clock.start();
        while ((alone = inTheFileAlone(path)).isEmpty() && clock.elapsed() < 5000) QTest::qWait(100);
        EXPECT_EQ(alone, QStringList({"Saved by the other program"}));
    }
    mine = QSqlDatabase();
    db::closeConnection("mine");
}

}  // namespace

int killtest::runSavesThenRunsChild(const QString& path) {
    app::endOnSystemSignals();
    {
        const QSqlDatabase db = db::openConnection(path, "saver");
        saveAccount(db, 10001101, "Saved by the other program");
    }
    killtest::report("saved", 1);
    return app::runUntilEnded();
}
