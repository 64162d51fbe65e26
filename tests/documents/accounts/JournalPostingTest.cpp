/*
 * Checks how the right to post and the company's AutoPost setting decide whether a journal voucher
 * is posted, both in the window and in the database. The parameterised test opens a new voucher
 * for each kind of user, saves it, then reopens and saves it again. The tests built on the same
 * fixture start from a posted voucher to follow the confirmation question and the Post button, or
 * follow the Cancel box from tick to storage. The last test needs no window and checks the mapping
 * from voucher types to rights.
 */
#include "documents/JournalWindow.h"

#include "session/LoginState.h"
#include "documents/form/PostingFlags.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Who is logged in and how the company posts, and what a new voucher shows.
struct PostCase {
    const char* name;
    int user;          // 1 the administrator, 2 an operator
    bool holdsRight;   // the operator's right 171
    // Put into the login state as it is: with 1 a new voucher starts posted, with 0 it does not.
    int autoPost;
    bool startsPosted;
    // Whether the Post button can be pressed; this follows the right, not AutoPost.
    bool postEnabled;
};

class JournalPostingTest : public JournalWindowTest, public ::testing::WithParamInterface<PostCase> {
protected:
    void SetUp() override {
        JournalWindowTest::SetUp();
        addOperator(2);
    }
    // Call it before open(), so that the window opens under these settings. The right is only ever
    // taken away here, and always from user 2; holding it is the state the fixture starts from.
    void loginFor(int user, bool holdsRight, int autoPost) {
        if (!holdsRight) withhold(171, 2);
        login(user);
        session::loginState().AutoPost = quint8(autoPost);
    }
    // A column name cannot be bound as a parameter, so it is pasted into the SQL and must be a
    // fixed name from the test; the number is bound. A null flag reads as false.
    bool stored(const char* column, qint64 tranNo) {
        return value(QString("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(column), {tranNo}).toInt() != 0;
    }
};

TEST_P(JournalPostingTest, NewVoucherFlagsAndWhatIsStored) {
    const PostCase& c = GetParam();
    loginFor(c.user, c.holdsRight, c.autoPost);
    platform::ScriptedMessages boxes;
    open();
    EXPECT_EQ(win->PostOpt->isChecked(), c.startsPosted);
    // The box only shows the state, even to the administrator; changing it goes through the
    // button.
    EXPECT_FALSE(win->PostOpt->isEnabled());
    EXPECT_EQ(win->PostBttn->isEnabled(), c.postEnabled);
    EXPECT_EQ(win->PostBttn->text(), c.startsPosted ? "Un-Post" : "Post");
    EXPECT_EQ(win->PostBttn->toolTip(), "Post Voucher to give effect to ledgers.");
    // isVisibleTo asks whether the picture would show along with the window, so the result does
    // not depend on the window itself being on screen.
    EXPECT_EQ(win->PostPic->isVisibleTo(win), c.startsPosted);
    enterVoucher({}, "Flags", {{"10001001", "3", "", ""}, {"40001001", "", "3", ""}});
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(stored("Posted", win->LastTranNo), c.startsPosted);

    // Editing it again: saved as it stands, without a question (AutoPost 1,
    // the right held, or a voucher that is not posted).
    press(win->PrevBttn);
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(stored("Posted", win->LastTranNo), c.startsPosted);
}

// In all six rows startsPosted follows autoPost and postEnabled follows holdsRight. ClerkAuto is
// where the two part: the voucher starts posted although the clerk cannot press the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalPostingTest,
    ::testing::Values(PostCase{"AdministratorManual", 1, true, 0, false, true},
                      PostCase{"AdministratorAuto", 1, true, 1, true, true},
                      PostCase{"PosterManual", 2, true, 0, false, true},
                      PostCase{"PosterAuto", 2, true, 1, true, true},
                      PostCase{"ClerkManual", 2, false, 0, false, false},
                      PostCase{"ClerkAuto", 2, false, 1, true, false}),
    [](const ::testing::TestParamInfo<PostCase>& i) { return std::string(i.param.name); });

// Borrows the set-up and helpers without being instantiated with cases, so its tests must not call
// GetParam().
class RepostTest : public JournalPostingTest {};

// The question needs all three conditions: no right to post, AutoPost 0 and a voucher stored as
// posted.
TEST_F(RepostTest, AClerkEditingAPostedVoucherIsAskedFirst) {
    loginFor(2, false, 0);
    const qint64 v = storeSimple(1, "40", "Posted one", true);
    platform::ScriptedMessages boxes;
    open();
    press(win->PrevBttn);
    EXPECT_TRUE(win->PostOpt->isChecked());

    // No: the stored voucher comes back and nothing is written.
    typeCell(0, 3, "");
    typeCell(0, 4, "");
    win->Desc->setText("edited");
    // Queued before the press, because the box is answered while the save is still running.
    boxes.answer(platform::Button::No);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Editing this transaction would require this voucher to be posted again. Do you want to continue?");
    EXPECT_EQ(boxes.last().title, "Save Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    // No reloads the whole voucher rather than just stopping the save: the typed description is
    // gone and the emptied debit is back at 40.00.
    EXPECT_EQ(win->Desc->text(), "Posted one");
    EXPECT_EQ(cell(0, 3), "40.00");
    EXPECT_TRUE(stored("Posted", v));
    EXPECT_EQ(value("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?", {v}).toString(), "Posted one");

    // The same question from "Voucher" and Ctrl+P; after No nothing prints.
    boxes.answer(platform::Button::No);
    // Printing saves first and so meets the same question; the timer checked below would be
    // running if the print had gone ahead.
    QTest::keyClick(win->Desc, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, "Save Confirmation");
    EXPECT_FALSE(win->PrintTimer->isActive());

    // Yes: saved, but unposted.
    win->Desc->setText("edited");
    // No answer is queued this time, and the box then counts as answered Yes.
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_FALSE(stored("Posted", v));
    EXPECT_EQ(value("SELECT \"Desc\" FROM Transactions WHERE TranNo = ?", {v}).toString(), "edited");
}

// The button changes only the window's state, and its caption names what the next press would do:
// after un-posting it reads "Post". The stored flag follows with the save, which asks nothing
// here.
TEST_F(RepostTest, PostButtonTogglesAndTheChangeIsStoredBySaving) {
    loginFor(1, true, 0);
    const qint64 v = storeSimple(1, "40", "Posted one", true);
    platform::ScriptedMessages boxes;
    open();
    press(win->PrevBttn);
    press(win->PostBttn);
    EXPECT_FALSE(win->PostOpt->isChecked());
    EXPECT_EQ(win->PostBttn->text(), "Post");
    EXPECT_FALSE(win->PostPic->isVisibleTo(win));
    EXPECT_TRUE(stored("Posted", v));  // not before the save
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(stored("Posted", v));
}

TEST_F(RepostTest, CancelBoxIsRedWhenTickedAndStored) {
    loginFor(1, true, 1);
    open();
    const QColor grey(64, 64, 64), red(255, 0, 0);
    EXPECT_EQ(win->CancelOption->text(), "Cancel ");
    EXPECT_EQ(win->CancelOption->palette().color(QPalette::WindowText), grey);
    press(win->CancelOption);
    EXPECT_EQ(win->CancelOption->palette().color(QPalette::WindowText), red);
    press(win->CancelOption);
    EXPECT_EQ(win->CancelOption->palette().color(QPalette::WindowText), grey);
    // The third press leaves the box ticked, so the voucher below is saved as cancelled.
    press(win->CancelOption);
    enterVoucher({}, "Void", {{"10001001", "3", "", ""}, {"40001001", "", "3", ""}});
    press(win->SaveBttn);
    EXPECT_TRUE(stored("Cancel", win->LastTranNo));
    // Cancelling marks the header only; both ledger lines are still stored.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {win->LastTranNo}), 2);
    EXPECT_FALSE(win->CancelOption->isChecked());  // a new voucher starts clear
    press(win->PrevBttn);
    EXPECT_TRUE(win->CancelOption->isChecked());
    // The colour must follow the flag when a stored voucher is loaded, not just when the box is
    // clicked.
    EXPECT_EQ(win->CancelOption->palette().color(QPalette::WindowText), red);
}

// Some types share a right: 42 and 99 both need 173, 45 and 47 both need 174. A result of 0 means
// the type has no posting right.
TEST(PostRights, EveryPostingTypeHasItsRight) {
    const std::pair<int, int> table[] = {{21, 161}, {22, 162}, {25, 163}, {28, 164}, {29, 165}, {31, 166},
                                         {32, 167}, {35, 168}, {38, 169}, {39, 170}, {41, 171}, {43, 172},
                                         {42, 173}, {99, 173}, {45, 174}, {47, 174}, {98, 175}};
    // The type is added to the failure text, since every pass of the loop fails on the same line.
    for (const auto& [type, right] : table) EXPECT_EQ(documents::postRightOf(type), right) << type;
    for (int type : {11, 20, 30, 51, 90, 91, 92, 93, 94, 95, 100}) EXPECT_EQ(documents::postRightOf(type), 0) << type;
}

}  // namespace
