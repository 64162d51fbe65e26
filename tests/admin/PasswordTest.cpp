/*
 * Checks the password dialog against the Users table: who may pick another user, how the boxes
 * hide their text, and in which order the typed values are tested. The parameterised suite stores
 * a password for one user, types an Attempt's three texts as user 1, and compares the outcome with
 * both the dialog and the table row. The row is read directly from the database, so a message on
 * screen cannot pass for a change that was or was not saved.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/Password.h"
#include "db/Connection.h"
#include "db/Password.h"
#include "platform/MessageBox.h"

namespace {

class PasswordWindow : public AppFixture {
protected:
    QString stored(int userId) {
        return db::scalar(conn, "SELECT Password FROM Users WHERE UserID = ?", {userId}).toString();
    }
};

TEST_F(PasswordWindow, AnOperatorChangesOnlyTheirOwnPassword) {
    insertUser(conn, 2, "Zara", db::hashPassword(""));
    // By ID the users run Administrator, Zara, Bilal; by name Bilal comes before Zara, so the list
    // shows which order is in use.
    insertUser(conn, 3, "Bilal", db::hashPassword(""));
    loginAs(2);
    admin::Password w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Password Settings");
    EXPECT_EQ(w.ChangePwd->text(), "Save");
    ASSERT_EQ(w.UserCombo->count(), 3);
    EXPECT_EQ(w.UserCombo->itemText(0), "Administrator");  // by name
    EXPECT_EQ(w.UserCombo->itemText(1), "Bilal");
    EXPECT_EQ(w.UserCombo->currentText(), "Zara");
    EXPECT_FALSE(w.UserCombo->isEnabled());
    for (QLineEdit* box : {w.OldPwd, w.NewPwd, w.NewPwd2}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->maxLength(), 20);
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box),
                  '*');
    }
    // The login changes while the first dialog is still open; the second one is built afterwards
    // and takes up user 1.
    loginAs(1);
    admin::Password admin;
    EXPECT_TRUE(admin.UserCombo->isEnabled());
    EXPECT_EQ(admin.UserCombo->currentText(), "Administrator");
}

enum class Outcome { Changed, WrongOld, Mismatch };

struct Attempt {
    const char* name;
    const char* stored;  // "hash:x" is the salted hash of x, anything else a plain value
    const char* oldPassword;
    const char* newPassword;
    const char* retyped;
    Outcome outcome;
};

class PasswordAttempt : public PasswordWindow, public ::testing::WithParamInterface<Attempt> {};

TEST_P(PasswordAttempt, ChecksTheOldPasswordThenTheRetypedOne) {
    const Attempt a = GetParam();
    // "hash:old" drops its first five characters and stores the hash of "old"; "hash:" stores the
    // hash of an empty password; "legacy" is stored as it stands.
    const QString storedValue = QString(a.stored).startsWith("hash:")
                                    ? db::hashPassword(QString(a.stored).mid(5))
                                    : QString(a.stored);
    insertUser(conn, 2, "Clerk", storedValue);
    loginAs(1);
    admin::Password w;
    w.show();
    // The user is found by the ID kept with the entry, so the order of the names does not matter.
    w.UserCombo->setCurrentIndex(w.UserCombo->findData(2));
    QTest::keyClicks(w.OldPwd, a.oldPassword);
    QTest::keyClicks(w.NewPwd, a.newPassword);
    QTest::keyClicks(w.NewPwd2, a.retyped);
    platform::ScriptedMessages boxes;
    QTest::mouseClick(w.ChangePwd, Qt::LeftButton);

    switch (a.outcome) {
        case Outcome::Changed:
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(w.result(), QDialog::Accepted);
            EXPECT_TRUE(db::isPasswordHash(stored(2)));
            // A salted hash cannot be compared with a freshly made one, so the new password is
            // verified against the stored value.
            EXPECT_TRUE(db::verifyPassword(a.newPassword, stored(2)));
            break;
        case Outcome::WrongOld:
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text,
                      "The old password provided is incorrect! Please try again!");
            EXPECT_EQ(boxes.last().title, "Wrong Password");
            // The joined text is empty only when all three boxes are.
            EXPECT_EQ(w.OldPwd->text() + w.NewPwd->text() + w.NewPwd2->text(), "");
            EXPECT_EQ(w.focusWidget(), w.OldPwd);
            // A refused attempt must not touch the row, not even to turn a plain value into a
            // hash.
            EXPECT_EQ(stored(2), storedValue);
            EXPECT_TRUE(w.isVisible());
            break;
        case Outcome::Mismatch:
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, "Please re-type your new password!");
            EXPECT_EQ(boxes.last().title, "Password Mismatch");
            // Here the old password was right, so it stays and only the two new boxes are cleared.
            EXPECT_EQ(w.OldPwd->text(), a.oldPassword);
            EXPECT_EQ(w.NewPwd->text() + w.NewPwd2->text(), "");
            EXPECT_EQ(w.focusWidget(), w.NewPwd);
            EXPECT_EQ(stored(2), storedValue);
            EXPECT_TRUE(w.isVisible());
            break;
    }
}

// WrongOldReportedBeforeMismatch is wrong in both ways, "olD" for "old" and "a" against "b", so it
// fixes the order of the checks. The trailing space in "legacy " shows that plain values are
// compared untrimmed.
INSTANTIATE_TEST_SUITE_P(
    Rules, PasswordAttempt,
    ::testing::Values(
        Attempt{"RightOldMatchingNew", "hash:old", "old", "new", "new", Outcome::Changed},
        Attempt{"ResetUserEmptyOld", "hash:", "", "mine", "mine", Outcome::Changed},
        Attempt{"EmptyNewPassword", "hash:old", "old", "", "", Outcome::Changed},
        Attempt{"PlainStoredValueBecomesAHash", "legacy", "legacy", "next", "next",
                Outcome::Changed},
        Attempt{"WrongOldReportedBeforeMismatch", "hash:old", "olD", "a", "b", Outcome::WrongOld},
        Attempt{"PlainStoredValueIsExact", "legacy", "legacy ", "x", "x", Outcome::WrongOld},
        Attempt{"NewDiffersOnlyInCase", "hash:old", "old", "Secret", "secret", Outcome::Mismatch}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
