/*
 * Drives the Clear Transactions window by simulated mouse clicks and checks both the window and
 * the database behind it. The fixture logs in and counts dashboard refreshes through a session
 * hook, while scripted message boxes supply the answer to the confirmation. The tests cover
 * refusal, success and a deletion that fails midway. Where nothing may change, a dump of the rows
 * taken before the click is compared with one taken after it.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/ClearTransactions.h"
#include "session/AppHooks.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "platform/MessageBox.h"

namespace {

class ClearTransactionsWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
        // The hook captures this and adds to a member, so it must not outlive the fixture;
        // TearDown clears it before the base class tears down.
        session::setDashboardRefreshHook([this] { ++refreshes; });
    }
    void TearDown() override {
        session::setDashboardRefreshHook(nullptr);
        AppFixture::TearDown();
    }
    // Adds a voucher dated today in the first year with one 5 debit line, and returns its number.
    // The number is read back as the highest TranNo, which holds only while the row just inserted
    // has the highest one.
    int addVoucher(int company) {
        db::exec(conn,
                 "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, CompanyID, Posted) "
                 "VALUES (1, ?, 41, ?, ?, 1)",
                 {QDate::currentDate().toString(Qt::ISODate), firstYear(), company});
        const int tranNo = db::scalar(conn, "SELECT MAX(TranNo) FROM Transactions").toInt();
        db::exec(conn,
                 "INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (?, 10001001, 5)",
                 {tranNo});
        return tranNo;
    }
    // Starts at 0 in each test, because the test library builds a new fixture object for each one.
    int refreshes = 0;
};

TEST_F(ClearTransactionsWindow, AsksFirstAndNoChangesNothing) {
    addVoucher(1);
    const QStringList before = dumpAllRows(conn);
    admin::ClearTransactions w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Clear Transactions");
    EXPECT_EQ(w.ClearBttn->text(), "Clear Transactions");
    platform::ScriptedMessages boxes;
    // The answer has to be queued before the click, since the question is asked while the click is
    // being handled.
    boxes.answer(platform::Button::No);
    QTest::mouseClick(w.ClearBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Are you sure, you want to clear your transactions? This is an irreversible process "
              "and you would not be able to recover your transactions once cleared.");
    EXPECT_EQ(boxes.last().title, "Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    // Buttons are bit flags, so the pair offered is compared as one combined integer.
    EXPECT_EQ(boxes.last().buttons, int(platform::Button::Yes) | int(platform::Button::No));
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(refreshes, 0);
}

TEST_F(ClearTransactionsWindow, YesClearsTheLoggedInCompanysYearAndRefreshesTheDashboard) {
    const int own = addVoucher(1);
    // The second company's voucher shows that the deletion is bounded by company and not by year
    // alone.
    const int other = addVoucher(2);
    admin::ClearTransactions w;
    w.show();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    QTest::mouseClick(w.ClearBttn, Qt::LeftButton);

    EXPECT_EQ(boxes.count(), 1);  // no message on success
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(countRows(conn, "Transactions", "TranNo = ?", {own}), 0);
    // The voucher is gone but two documents of the year remain, one of them of type 11, so
    // clearing must not simply delete every header of the year.
    EXPECT_EQ(countRows(conn, "Transactions", "CompanyID = 1 AND FYID = ?", {firstYear()}), 2);
    EXPECT_EQ(countRows(conn, "Transactions", "CompanyID = 1 AND TranType = 11"), 1);
    EXPECT_EQ(countRows(conn, "SubTransactions", "TranNo = ?", {other}), 1);
    // Company 2 keeps its own two documents of the year plus the voucher added above, hence 3.
    EXPECT_EQ(countRows(conn, "Transactions", "CompanyID = 2"), 3);
}

TEST_F(ClearTransactionsWindow, AFailedClearingSaysSoAndKeepsEverything) {
    // Gives the refused AgingCr deletion a row to act on, tied to a voucher that the clearing
    // would remove.
    db::exec(conn, "INSERT INTO AgingCr (TranNo, FYID, CompanyID) VALUES (?, ?, 1)",
             {addVoucher(1), firstYear()});
    refuseWrites(conn, "AgingCr", "DELETE");  // the step after the headers' delete fails
    // Taken after the setup row and the refusal, so any difference found later comes from the
    // click.
    const QStringList before = dumpAllRows(conn);
    admin::ClearTransactions w;
    w.show();
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    QTest::mouseClick(w.ClearBttn, Qt::LeftButton);

    // The first box is the confirmation and the second reports the failure.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, "Clear Transactions");
    EXPECT_TRUE(boxes.last().text.startsWith("The transactions could not be cleared"));
    // The headers' delete had already run when the later step failed, so equal dumps mean that it
    // was rolled back too.
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(refreshes, 0);
}

}  // namespace
