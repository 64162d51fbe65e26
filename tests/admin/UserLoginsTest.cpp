/*
 * Drives the user-logins window with clicks and key strokes, then reads the Users table back to
 * see what was stored. The fixture calls loginAs(1) before each test body, and a test inserts its
 * extra users before it builds the window, so the list shows them from the start. Where a message
 * may appear, a ScriptedMessages object is created ahead of the click that raises it and records
 * the text. Passwords are judged through app::checkPassword, not by a fixed hash text.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/UserLogins.h"
#include "app/Login.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/OtherProgram.h"
#include "db/Password.h"
#include "platform/MessageBox.h"

namespace {

class UserLoginsWindow : public AppFixture {
protected:
    void SetUp() override {
        // The base set-up must be called by hand, since gtest calls only the most derived SetUp.
        AppFixture::SetUp();
        loginAs(1);
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void pick(admin::UserLogins& w, int row) {
        // Emitting the signal runs the click handler but does not itself move the list's current
        // row. The row must exist, as item() gives null past the end.
        emit w.UserList->itemClicked(w.UserList->item(row));
    }
    QString stored(int userId, const char* column) {
        // A bound parameter can stand only for a value, so the column name is pasted into the SQL
        // while the id is bound.
        return db::scalar(conn, QString("SELECT %1 FROM Users WHERE UserID = ?").arg(column),
                          {userId})
            .toString();
    }
    // Every text the window shows.
    static QStringList shownTexts(QWidget& w) {
        QStringList texts;
        // text() returns the real content even of a box whose echo mode masks it, so a hidden
        // password would be found too.
        for (auto* e : w.findChildren<QLineEdit*>()) texts << e->text();
        for (auto* l : w.findChildren<QLabel*>()) texts << l->text();
        // List items are not widgets, so findChildren cannot return them and each list is walked
        // by row.
        for (auto* list : w.findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
};

TEST_F(UserLoginsWindow, OpensOnTheAdministratorAndShowsNoPassword) {
    // Clerk has both a hash and a note, so the loop at the end would meet them if the window
    // showed either.
    insertUser(conn, 2, "Clerk", db::hashPassword("pw"), "note");
    admin::UserLogins w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "User Logins");
    ASSERT_EQ(w.UserList->count(), 2);
    EXPECT_EQ(w.LoginTxt->text(), "Administrator");
    EXPECT_EQ(w.UserType->text(), "Administrator");
    EXPECT_EQ(w.LoginTxt->maxLength(), 20);
    pick(w, 1);
    EXPECT_EQ(w.LoginTxt->text(), "Clerk");
    EXPECT_EQ(w.UserType->text(), "Operator");
    for (const QString& text : shownTexts(w)) {
        // The hash is sought by its Argon2id prefix, because the salt makes the rest differ on
        // each run.
        EXPECT_FALSE(text.contains("$argon2id$")) << text.toStdString();
        EXPECT_NE(text, "note");
    }
}

TEST_F(UserLoginsWindow, ANewUserGetsTheEmptyPasswordAndLogsInWithAnEmptyBox) {
    admin::UserLogins w;
    w.show();
    platform::ScriptedMessages boxes;
    click(w.AddBttn);
    EXPECT_TRUE(w.adding());
    EXPECT_FALSE(w.UserList->isEnabled());
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_FALSE(w.SetPwd->isEnabled());
    EXPECT_EQ(w.LoginTxt->text(), "");
    EXPECT_EQ(w.UserType->text(), "Operator");

    // Saving with no name gives one message, writes no row and stays in add mode, so the same
    // window can go on to a valid save.
    click(w.SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Give login name to save record.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(countRows(conn, "Users"), 1);
    EXPECT_TRUE(w.adding());

    QTest::keyClicks(w.LoginTxt, " Clerk ");
    click(w.SaveBttn);
    EXPECT_EQ(stored(2, "UserName"), " Clerk ");  // as typed
    // Though no password was typed, the column holds a hash, and the check with "" below has to
    // match it.
    EXPECT_TRUE(db::isPasswordHash(stored(2, "Password")));
    // In SQL, Notes = '' is not true for NULL, so a count of 1 proves that an empty string was
    // stored.
    EXPECT_EQ(countRows(conn, "Users", "UserID = 2 AND Notes = ''"), 1);
    EXPECT_TRUE(app::checkPassword(conn, 2, ""));
    EXPECT_FALSE(w.adding());
    EXPECT_TRUE(w.UserList->isEnabled());
    EXPECT_EQ(w.UserList->count(), 2);
    EXPECT_EQ(w.currentUser(), 2);
}

TEST_F(UserLoginsWindow, TheTenthUserIsTheLast) {
    // One hash serves all eight rows, since Argon2 is slow by design.
    const QString hash = db::hashPassword("");
    // Ids 2 to 9 plus the administrator make nine users, so exactly one more fits.
    for (int id = 2; id <= 9; ++id) insertUser(conn, id, QString("Op%1").arg(id), hash);
    admin::UserLogins w;
    w.show();
    platform::ScriptedMessages boxes;
    click(w.AddBttn);
    QTest::keyClicks(w.LoginTxt, "Tenth");
    click(w.SaveBttn);
    EXPECT_EQ(stored(10, "UserName"), "Tenth");
    EXPECT_EQ(boxes.count(), 0);

    // With ten users the refusal comes on Add itself, before a name can be typed, and the window
    // never enters add mode.
    click(w.AddBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You have already created maximum number of user logins allowed.");
    EXPECT_EQ(boxes.last().title, "Cannot Add");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_FALSE(w.adding());
    EXPECT_TRUE(w.UserList->isEnabled());
    EXPECT_EQ(countRows(conn, "Users"), 10);
}

// Down and Up in the list show the user they reach, as a click does, and Save renames that user.
TEST_F(UserLoginsWindow, TheUserTheListHighlightsIsTheOneShownAndSaved) {
    insertUser(conn, 2, "Clerk", db::hashPassword("pw"), "");
    insertUser(conn, 3, "Storeman", db::hashPassword("pw"), "");
    admin::UserLogins w;
    w.show();
    w.activateWindow();
    // Key strokes and focusWidget() depend on an active window, so the test waits for it before it
    // clicks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // An item view takes mouse events on its viewport, and visualItemRect is in viewport
    // coordinates.
    QTest::mouseClick(w.UserList->viewport(), Qt::LeftButton, {},
                      w.UserList->visualItemRect(w.UserList->item(0)).center());
    ASSERT_EQ(QApplication::focusWidget(), w.UserList);
    QTest::keyClick(w.UserList, Qt::Key_Down);
    EXPECT_EQ(w.UserList->currentRow(), 1);
    EXPECT_EQ(w.LoginTxt->text(), "Clerk");
    EXPECT_EQ(w.UserType->text(), "Operator");
    // Nothing is selected by hand here, yet the name must be stored as "Cashier" and not
    // "ClerkCashier", so the typed text has to replace the shown name.
    w.LoginTxt->setFocus();
    QTest::keyClicks(w.LoginTxt, "Cashier");
    click(w.SaveBttn);
    // Checking all three names shows that the save reached row 2 and no neighbour.
    EXPECT_EQ(stored(2, "UserName"), "Cashier");
    EXPECT_EQ(stored(1, "UserName"), "Administrator");
    EXPECT_EQ(stored(3, "UserName"), "Storeman");

    w.UserList->setFocus();
    // Down goes from row 1 to row 2 only if the save left the highlight on the renamed user.
    QTest::keyClick(w.UserList, Qt::Key_Down);
    EXPECT_EQ(w.LoginTxt->text(), "Storeman");
    QTest::keyClick(w.UserList, Qt::Key_Home);
    EXPECT_EQ(w.LoginTxt->text(), "Administrator");
    EXPECT_EQ(w.UserType->text(), "Administrator");
}

TEST_F(UserLoginsWindow, RenamingKeepsThePasswordAndTheNote) {
    insertUser(conn, 2, "Clerk", db::hashPassword("pw"), "remember the milk");
    // Hashing "pw" again would give another text because of the salt, so equality later proves
    // that the column was left alone.
    const QString password = stored(2, "Password");
    admin::UserLogins w;
    w.show();
    pick(w, 1);
    w.LoginTxt->selectAll();
    QTest::keyClicks(w.LoginTxt, "Cashier");
    // Typing alone locks the list and Add, but unlike in add mode the password button stays
    // usable.
    EXPECT_FALSE(w.UserList->isEnabled());
    EXPECT_FALSE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.SetPwd->isEnabled());
    click(w.SaveBttn);
    EXPECT_EQ(stored(2, "UserName"), "Cashier");
    EXPECT_EQ(stored(2, "Password"), password);
    EXPECT_EQ(stored(2, "Notes"), "remember the milk");
    EXPECT_TRUE(w.UserList->isEnabled());
    EXPECT_EQ(w.UserList->item(1)->text(), "Cashier");
}

// A password stored plain matches, and is stored hashed, even when another workstation saves the
// user's row between the check and that write.
TEST_F(UserLoginsWindow, APlainPasswordMatchesWhileTheRowIsSavedElsewhere) {
    db::exec(conn, "UPDATE Users SET Password = 'boss' WHERE UserID = 1");
    OtherProgram other(conn);
    other.beforeNextWrite([&] {
        db::exec(other.db(), "UPDATE Users SET Notes = 'from the other desk', RowVersion = RowVersion + 1 "
                             "WHERE UserID = 1");
    });
    EXPECT_TRUE(app::checkPassword(conn, 1, "boss"));
    // Without this check the test could pass although the other desk's save never came in between.
    EXPECT_TRUE(other.acted());
    EXPECT_TRUE(db::isPasswordHash(stored(1, "Password")));
    EXPECT_EQ(stored(1, "Notes"), "from the other desk");
    // The column now holds a hash, so this wrong password is refused by the hash comparison and
    // not by comparing plain text.
    EXPECT_FALSE(app::checkPassword(conn, 1, "bass"));
}

TEST_F(UserLoginsWindow, ResetPasswordEmptiesTheChosenUsersPasswordAtOnce) {
    insertUser(conn, 2, "Clerk", db::hashPassword("pw"));
    // The administrator gets a known password, so the test can tell that resetting Clerk left it
    // alone.
    db::exec(conn, "UPDATE Users SET Password = ? WHERE UserID = 1", {db::hashPassword("boss")});
    admin::UserLogins w;
    w.show();
    platform::ScriptedMessages boxes;
    pick(w, 1);
    click(w.SetPwd);
    // No Save is clicked: the reset has to be in the database as soon as the button is pressed.
    EXPECT_TRUE(app::checkPassword(conn, 2, ""));
    EXPECT_FALSE(app::checkPassword(conn, 2, "pw"));
    EXPECT_TRUE(app::checkPassword(conn, 1, "boss"));
    pick(w, 0);
    click(w.SetPwd);  // the administrator's own, too
    EXPECT_TRUE(app::checkPassword(conn, 1, ""));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(UserLoginsWindow, CancelDropsTheUnsavedUserAndShowsTheAdministrator) {
    insertUser(conn, 2, "Clerk", db::hashPassword(""));
    // Taken before the window exists, so a row written by opening, adding or cancelling would show
    // up as a difference.
    const QStringList before = dumpAllRows(conn);
    admin::UserLogins w;
    w.show();
    click(w.AddBttn);
    QTest::keyClicks(w.LoginTxt, "Never");
    click(w.CancelBttn);
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_EQ(w.currentUser(), 1);
    EXPECT_EQ(w.LoginTxt->text(), "Administrator");
    EXPECT_TRUE(w.AddBttn->isEnabled());
    EXPECT_TRUE(w.SetPwd->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
