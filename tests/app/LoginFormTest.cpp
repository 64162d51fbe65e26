/*
 * Drives the login form against a real database file and checks what it shows, what it stores and
 * when it hands over to the main window. A test seeds rows through conn, builds the form with
 * openForm, then types or clicks as a user would, while a ScriptedMessages object records the
 * message boxes raised. A null mainWindow() means the login was refused. Tests that alter the file
 * itself first release conn, and end by pointing it at another file.
 */
#include "app/LoginForm.h"
#include "session/LoginState.h"
#include "app/Parent.h"
#include "AppFixture.h"
#include "db/FreshDatabase.h"
#include "db/Connection.h"
#include "db/Password.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LoginFormTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app::Parent::setScreenWidthOverride(1280);
    }
    void TearDown() override {
        // Both pointers may still be null, which delete accepts. The main window is deleted
        // separately from the form, so a test whose login succeeds must store form->mainWindow()
        // in main.
        delete form;
        delete main;
        app::Parent::setScreenWidthOverride(0);
        AppFixture::TearDown();
    }
    app::LoginForm* openForm() {
        // A second call replaces the form, so the new one can show only what was stored, not what
        // was picked on screen. Widget pointers taken from the earlier form dangle afterwards.
        delete form;
        form = new app::LoginForm;
        // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function
        // that returns a value. Tests that expect load() to fail construct the form themselves.
        EXPECT_TRUE(form->load());
        return form;
    }
    // Stores the password exactly as given, without hashing, so the row looks like one whose
    // password is still plain text.
    void addOperator(int id, const QString& name, const QString& password) {
        db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?,?,?,'')",
                 {id, name, password});
    }
    app::LoginForm* form = nullptr;
    app::Parent* main = nullptr;
};

TEST_F(LoginFormTest, OpensOnTheRememberedChoices) {
    openForm();
    EXPECT_EQ(form->windowTitle(), "Korvane Dellory");
    EXPECT_EQ(form->UserCombo->currentText(), "Administrator");
    EXPECT_EQ(form->CompanyList->currentText(), "Company 1");
    EXPECT_EQ(form->CompanyList->count(), 1);  // the inactive companies are not offered
    EXPECT_EQ(form->FYear->currentData().toInt(), firstYear());
    EXPECT_EQ(form->lblVersion->text(), "Version: 1.0.0");
    EXPECT_EQ(form->PWD->maxLength(), 20);
    EXPECT_EQ(form->PWD->echoMode(), QLineEdit::Password);
}

TEST_F(LoginFormTest, WrongPasswordEmptiesTheBoxAndChangesNothing) {
    openForm();
    platform::ScriptedMessages boxes;
    QTest::keyClicks(form->PWD, "guess");
    QTest::keyClick(form->PWD, Qt::Key_Return);
    // Fatal on purpose: the following lines read last(), which needs a recorded box.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The password provided is incorrect! Please try again!");
    EXPECT_EQ(boxes.last().title, "Wrong Password");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_TRUE(form->PWD->text().isEmpty());
    EXPECT_EQ(form->mainWindow(), nullptr);
    EXPECT_EQ(form->UserCombo->currentText(), "Administrator");
}

TEST_F(LoginFormTest, EnterWithTheEmptyPasswordOpensTheMainWindow) {
    openForm();
    platform::ScriptedMessages boxes;
    QTest::keyClick(form->PWD, Qt::Key_Return);
    // Stored before the assertions, so that TearDown frees the window even when a later check
    // fails.
    main = form->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(main->windowTitle(), "Korvane Dellory - Company 1");
    const session::LoginState& s = session::loginState();
    // The expected text is built from the session's own year dates, and in the English locale, so
    // it doesn't depend on the machine's language or on a fixed year.
    const QString expected =
        QString("Financial Year Starting From  %1  To  %2")
            .arg(QLocale(QLocale::English).toString(s.FYStart, "MMM d, yyyy"),
                 QLocale(QLocale::English).toString(s.FYEnd, "MMM d, yyyy"));
    EXPECT_EQ(main->panelText(2), expected);
    EXPECT_EQ(main->panelText(1), "Designed & Developed by Thornquill");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(s.Veskconn.isOpen());
    // With ExitOpt at -1 the main window closes without asking its backup question.
    main->ExitOpt = -1;
}

TEST_F(LoginFormTest, PlainStoredPasswordIsAcceptedOnceThenHashed) {
    addOperator(2, "clerk", "Secret");
    openForm();
    form->UserCombo->setCurrentIndex(form->UserCombo->findText("clerk"));
    platform::ScriptedMessages boxes;
    form->PWD->setText("secret");  // letter case counts
    form->OkBttn->click();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(form->mainWindow(), nullptr);

    form->PWD->setText("Secret");
    form->OkBttn->click();
    main = form->mainWindow();
    ASSERT_NE(main, nullptr);
    main->ExitOpt = -1;
    // Read back through the test's own connection, which shows that the login wrote the new value
    // to the database and didn't merely keep it in memory.
    const QString stored =
        db::scalar(conn, "SELECT Password FROM Users WHERE UserID=2").toString();
    EXPECT_TRUE(db::isPasswordHash(stored));
    EXPECT_TRUE(db::verifyPassword("Secret", stored));
    // Hashing must not loosen the comparison: the lower-case spelling refused against the plain
    // text is refused against the hash too.
    EXPECT_FALSE(db::verifyPassword("secret", stored));
    EXPECT_EQ(session::loginState().VeskUser, 2);
    EXPECT_EQ(session::loginState().UName, "clerk");
}

TEST_F(LoginFormTest, SetAsDefaultIsRememberedOnlyWhenPressed) {
    addOperator(2, "clerk", "");
    // Active works the opposite way to its name: 0 puts a company in the list and 1 keeps it out.
    // This update therefore makes company 2 selectable as "Beta".
    db::exec(conn, "UPDATE Companies SET Active=0, Name='Beta' WHERE CompanyID=2");
    openForm();
    form->UserCombo->setCurrentIndex(form->UserCombo->findText("clerk"));
    form->CompanyList->setCurrentIndex(form->CompanyList->findText("Beta"));
    openForm();  // not pressed: the old choices come back
    EXPECT_EQ(form->UserCombo->currentText(), "Administrator");
    EXPECT_EQ(form->CompanyList->currentText(), "Company 1");

    // The choices are made again because openForm built a new form showing the old ones.
    form->UserCombo->setCurrentIndex(form->UserCombo->findText("clerk"));
    form->CompanyList->setCurrentIndex(form->CompanyList->findText("Beta"));
    form->SetDefault->click();
    openForm();
    EXPECT_EQ(form->UserCombo->currentText(), "clerk");
    EXPECT_EQ(form->CompanyList->currentText(), "Beta");
}

TEST_F(LoginFormTest, InactiveRememberedCompanyLeavesTheListWithoutEntry) {
    // Since 0 means offered, these two updates swap the companies: 2 becomes selectable and the
    // remembered company 1 drops out. The form must then select nothing (index -1) instead of
    // quietly moving to another company.
    db::exec(conn, "UPDATE Companies SET Active=0 WHERE CompanyID=2");
    db::exec(conn, "UPDATE Companies SET Active=1 WHERE CompanyID=1");
    openForm();
    EXPECT_EQ(form->CompanyList->currentIndex(), -1);
    platform::ScriptedMessages boxes;
    form->OkBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Continue");
    EXPECT_EQ(form->mainWindow(), nullptr);
}

TEST_F(LoginFormTest, NoActiveCompanyIsRefusedWithAClearMessage) {
    // There is no WHERE clause, so each company gets 1, the value that hides it, and the list is
    // empty.
    db::exec(conn, "UPDATE Companies SET Active=1");
    openForm();
    EXPECT_EQ(form->CompanyList->count(), 0);
    platform::ScriptedMessages boxes;
    form->OkBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("no active company"));
    EXPECT_EQ(form->mainWindow(), nullptr);
}

TEST_F(LoginFormTest, ADamagedFileIsReportedBeforeAnyWindowOpens) {
    // The page number and size must be queried while the connection is still open. Corrupting the
    // root page of Users hits a table the login has to read.
    const int page = db::scalar(conn, "SELECT rootpage FROM sqlite_master WHERE name = 'Users'").toInt();
    const int pageSize = db::scalar(conn, "PRAGMA page_size").toInt();
    // The handle is dropped first, because Qt expects no QSqlDatabase copy to remain when its
    // connection is removed.
    conn = QSqlDatabase();
    db::closeConnection("test");
    QByteArray bytes;
    {
        QFile f(install->databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        bytes = f.readAll();
        // SQLite numbers pages from 1, so page 5 of 4096 bytes would start at 4 * 4096 = 16384.
        // Equal lengths are swapped, so the file size stays the same.
        bytes.replace(qsizetype(page - 1) * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
        // readAll left the position at the end; without the seek the write would append a second
        // copy.
        f.seek(0);
        f.write(bytes);
    }
    platform::ScriptedMessages boxes;
    form = new app::LoginForm;
    EXPECT_FALSE(form->load());
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, platform::Icon::Critical);
    EXPECT_TRUE(boxes.last().text.contains("is damaged")) << boxes.last().text.toStdString();
    conn = db::openConnection(install->folder() + "/other.db", "test");
}

// Damage the login does not read is found by the check beside the window,
// and told before the main window would open.
TEST_F(LoginFormTest, DamageFoundBesideTheWindowIsToldBeforeTheMainWindow) {
    // AccLevel3 isn't read by the login, so load() still succeeds and the damage surfaces only
    // after Enter.
    const int page = db::scalar(conn, "SELECT rootpage FROM sqlite_master WHERE name = 'AccLevel3'").toInt();
    const int pageSize = db::scalar(conn, "PRAGMA page_size").toInt();
    conn = QSqlDatabase();
    db::closeConnection("test");
    {
        QFile f(install->databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(page - 1) * pageSize));
        f.write(QByteArray(pageSize, '\x5a'));
    }
    platform::ScriptedMessages boxes;
    openForm();
    // Shown explicitly, so that the final isVisible() check proves the form was hidden again.
    form->show();
    EXPECT_EQ(boxes.count(), 0);
    QTest::keyClick(form->PWD, Qt::Key_Return);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, platform::Icon::Critical);
    EXPECT_TRUE(boxes.last().text.contains("is damaged")) << boxes.last().text.toStdString();
    EXPECT_EQ(form->mainWindow(), nullptr);
    EXPECT_FALSE(form->isVisible());
    conn = db::openConnection(install->folder() + "/other.db", "test");
}

// The upkeep runs beside the window too, and is done once "Continue" has opened the main window.
TEST_F(LoginFormTest, TheUpkeepIsDoneBeforeTheMainWindowOpens) {
    // Plants two things for the upkeep to repair: an account row it should remove, and debit
    // totals each off by 1.
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (61002001, 'x', 610, NULL)");
    db::exec(conn, "UPDATE AccountTotals SET Debit = Debit + 1");
    openForm();
    QTest::keyClick(form->PWD, Qt::Key_Return);
    main = form->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 61002001").toInt(), 0);
    EXPECT_EQ(keptTotalsDisagreements(conn), QStringList());
    main->ExitOpt = -1;
}

// A file of the format before that may not be written keeps its format and
// says so; no window opens on it. (A superuser, whom permissions do not stop,
// meets the file opened read-only, as the engine opens it for anyone else.)
TEST_F(LoginFormTest, AnEarlierFormatThatCannotBeWrittenIsToldAndLeftAsItWas) {
    // Dropping the columns and lowering user_version turns the current file into one of an earlier
    // format, which load() would have to upgrade.
    for (const char* table : {"AgingDr", "AgingCr"})
        db::exec(conn, QStringLiteral("ALTER TABLE %1 DROP COLUMN InvType").arg(QLatin1String(table)));
    db::exec(conn, "PRAGMA user_version = 3");
    conn = QSqlDatabase();
    db::closeConnection("test");
    const QString path = install->databasePath();
    const auto bytes = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Opening for writing succeeds here only if the permissions don't bind this user. In that case
    // query_only makes SQLite refuse writes on the connection instead.
    if (QFile(path).open(QIODevice::ReadWrite | QIODevice::Append))
        db::exec(db::openConnection(path, "LoginForm"), "PRAGMA query_only = 1");
    platform::ScriptedMessages boxes;
    form = new app::LoginForm;
    EXPECT_FALSE(form->load());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Korvane Dellory");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Critical);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("The file \"%1\" is of an earlier format of Korvane Dellory and must be upgraded before it "
                             "can be used, but the upgrade could not be written: the file is read-only. The file has "
                             "been left unchanged; allow changes to the file, then start the program again.")
                  .arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(form->mainWindow(), nullptr);
    // Write permission is given back before the comparison, so the file isn't left read-only if
    // that check fails.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Comparing whole contents also catches a partly written upgrade, which a look at the version
    // number could miss.
    EXPECT_EQ(bytes(), before);
    conn = db::openConnection(install->folder() + "/other.db", "test");
}

TEST_F(LoginFormTest, ForeignFileIsRefusedAndLeftUntouched) {
    conn = QSqlDatabase();
    db::closeConnection("test");
    QFile::remove(install->databasePath());
    {
        // The inner scope closes the file, flushing the text to disk before the form opens it.
        QFile f(install->databasePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database of ours");
    }
    platform::ScriptedMessages boxes;
    form = new app::LoginForm;
    EXPECT_FALSE(form->load());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().icon, platform::Icon::Critical);
    QFile f(install->databasePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An exact match shows that the refused file was neither replaced by a new database nor added
    // to.
    EXPECT_EQ(f.readAll(), QByteArray("not a database of ours"));
    conn = db::openConnection(install->folder() + "/other.db", "test");
}

}  // namespace
