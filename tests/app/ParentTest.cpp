/*
 * Runs the main window through start-up, loading, a failing list timer and closing, with message
 * boxes scripted so that no test waits for a user. The fixture fixes the screen width and the
 * back-up program's path before each test; both are static on the window class, so they outlast a
 * window and have to be put back afterwards. Tests that need a logged-in, visible window get it
 * from loadMain(), and TearDown deletes it before the base fixture is taken down. A
 * ScriptedMessages object has to exist before the step whose boxes it counts.
 */
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "app/Parent.h"
#include "AppFixture.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ParentTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // 1280 pixels are 19200 twips at 15 each, above the 15000 limit, so loading adds no
        // resolution warning to the box counts, whatever the real screen.
        app::Parent::setScreenWidthOverride(1280);
        // Nothing exists at this path, so a test that answers Yes starts no real back-up unless it
        // calls fakeBackup() first.
        app::Parent::setBackupProgramOverride(install->folder() + "/missing-backup");
    }
    void TearDown() override {
        // Null when a test builds its own window or none. ExitOpt of -1 makes a close skip the
        // back-up question.
        if (main) {
            main->ExitOpt = -1;
            delete main;
        }
        app::Parent::setScreenWidthOverride(0);
        app::Parent::setBackupProgramOverride(QString());
        AppFixture::TearDown();
    }
    // Call it once per test: a second call would overwrite the pointer, and TearDown would delete
    // just the later window.
    app::Parent* loadMain(int user = 1) {
        loginAs(user);
        main = new app::Parent;
        main->load();
        main->show();
        return main;
    }
    // A back-up program that leaves a mark when it runs.
    QString fakeBackup() {
        const QString path = install->folder() + "/Back-Up Utility";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/backup-ran\"\n");
        f.close();
        // Without the execute bit the script could not be started as a program.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        app::Parent::setBackupProgramOverride(path);
        // This is the mark's path, not the program's; the script finds the same folder from its
        // own $0.
        return install->folder() + "/backup-ran";
    }
    app::Parent* main = nullptr;
};

TEST_F(ParentTest, StartsWithItsCaptionPanelsAndTimers) {
    app::Parent p;
    EXPECT_EQ(p.windowTitle(), "Korvane Dellory");
    EXPECT_EQ(p.panelText(1), "Designed & Developed by Thornquill");
    EXPECT_EQ(p.panelText(2), "Financial Year");
    EXPECT_EQ(p.AccTimer->interval(), 1000);
    EXPECT_EQ(p.InvTimer->interval(), 1000);
    EXPECT_EQ(p.CostTimer->interval(), 100);
    EXPECT_FALSE(p.CostTimer->isActive());
    p.ExitOpt = -1;
}

TEST_F(ParentTest, ScreenWidthBoundary) {
    EXPECT_FALSE(app::screenTooNarrow(1000));  // exactly 15000 twips
    EXPECT_TRUE(app::screenTooNarrow(999));
    // 800 pixels give 12000 twips, under the limit. It has to be set before loadMain(), which
    // brings up the warning.
    app::Parent::setScreenWidthOverride(800);
    platform::ScriptedMessages boxes;
    loadMain();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Screen Display Resolution");
    EXPECT_TRUE(boxes.last().text.startsWith("It has been detected that your screen resolution"));
}

TEST_F(ParentTest, LoadStartsTheListTimersAndBindsRights) {
    loadMain();
    EXPECT_EQ(main->VeskWelcome, -1);
    EXPECT_EQ(main->ExitOpt, 0);
    EXPECT_TRUE(main->AccTimer->isActive());
    EXPECT_TRUE(main->InvTimer->isActive());
    EXPECT_TRUE(session::loginState().Veskconn.isOpen());
}

TEST_F(ParentTest, ADatabaseErrorInAListTimerIsReportedAndTheProgramGoesOn) {
    loadMain();
    app::Parent::setAccountListLoader([] { throw db::DbError("disk I/O error"); });
    platform::ScriptedMessages boxes;
    // Emits the timer's signal directly, so the handler has run when the call returns, with no
    // wait for the interval.
    EXPECT_NO_THROW(QMetaObject::invokeMethod(main->AccTimer, "timeout", Qt::DirectConnection));
    // The loader is static, so the throwing one is replaced before the ASSERT below, which could
    // leave the test early.
    app::Parent::setAccountListLoader([] { session::reloadAccountList(); });
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Database Error");
    EXPECT_EQ(boxes.last().text, "The list of accounts could not be loaded: disk I/O error");
    EXPECT_TRUE(main->isVisible());
}

TEST_F(ParentTest, OperatorWithoutRightTwoCannotSeeTheDashboard) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2,'op','','')");
    withhold(2, 2);
    loadMain(2);
    EXPECT_EQ(main->VeskWelcome, 0);
}

TEST_F(ParentTest, CancelKeepsTheWindowAndNoCloses) {
    loadMain();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Cancel);
    EXPECT_FALSE(main->close());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Do you want to save back-up of your data?");
    EXPECT_EQ(boxes.last().title, "Back-Up Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_EQ(boxes.last().defaultButton, platform::Button::Yes);
    EXPECT_TRUE(main->isVisible());

    // The same window is closed again, which shows that Cancel left it able to ask and close.
    boxes.answer(platform::Button::No);
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(session::loginState().Veskconn.isValid());
}

TEST_F(ParentTest, YesRunsTheBackUpProgramAndCloses) {
    const QString mark = fakeBackup();
    loadMain();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    EXPECT_TRUE(main->close());
    // The script is a separate process and may finish after close() returns, so the mark is polled
    // for up to five seconds.
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(mark) && t.elapsed() < 5000) QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(mark));
}

TEST_F(ParentTest, YesWithTheProgramMissingSaysSoAndStaysOpen) {
    loadMain();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    EXPECT_FALSE(main->close());
    // The first box is the back-up question, the second the notice that the program could not be
    // run.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, "Back-Up Utility");
    EXPECT_TRUE(main->isVisible());
}

TEST_F(ParentTest, BackUpEntryWithTheProgramMissingSkipsTheNextQuestion) {
    loadMain();
    platform::ScriptedMessages boxes;
    main->backUpAndExit();
    EXPECT_EQ(boxes.count(), 1);  // told that no back-up was made
    EXPECT_TRUE(main->isVisible());
    // The failed attempt still sets ExitOpt, which is why the close below succeeds without asking.
    EXPECT_EQ(main->ExitOpt, -1);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(boxes.count(), 1);  // no back-up question
}

}  // namespace

namespace {

TEST_F(ParentTest, TheBackUpProgramItStartsIsBuiltBesideIt) {
    // Clears the path set in SetUp, so that backupProgramPath() gives the program's own choice.
    // The back-up program must already be built for this test to pass.
    app::Parent::setBackupProgramOverride(QString());
    const QFileInfo program(app::Parent::backupProgramPath());
    EXPECT_EQ(program.absolutePath(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << program.absoluteFilePath().toStdString();
}

}  // namespace
