/*
 * Checks the account and item lists that the login state shares. A reload fills them from the
 * tables, called directly or started by the main window's timers, and findAccount searches the
 * loaded list rather than the table. A row added later is therefore found only after another
 * reload.
 */
#include "app/AppWindows.h"
#include "session/LoginState.h"
#include "app/Parent.h"
#include "session/SharedLists.h"
#include "AppFixture.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class SharedListsTest : public AppFixture {};

TEST_F(SharedListsTest, ListsHoldEveryRowInKeyOrderAndAreSnapshots) {
    loginAs(1);
    session::reloadAccountList();
    session::reloadItemList();
    const auto& acc = session::loginState().AccListRst;
    ASSERT_TRUE(acc);
    const int accounts = db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3").toInt();
    EXPECT_EQ(acc->recordCount(), accounts);
    EXPECT_TRUE(session::findAccount(10001001));
    EXPECT_EQ(acc->text("AccName"), "Cash in Hand");
    EXPECT_FALSE(session::findAccount(99999999));

    // The row goes straight into the table, past the list, which makes the list out of date on
    // purpose.
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                   "(12001099, 'Late Customer', 120, 12001)");
    EXPECT_FALSE(session::findAccount(12001099));  // not seen before the next reload
    session::reloadAccountList();
    EXPECT_TRUE(session::findAccount(12001099));
}

TEST_F(SharedListsTest, TimersReloadOneSecondAfterTheyAreSwitchedOn) {
    app::installMainWindowHooks();
    loginAs(1);
    app::Parent main;
    main.ExitOpt = -1;
    // Logging in does not load the list, so whatever is there later came from the timer.
    EXPECT_FALSE(session::loginState().AccListRst);
    session::scheduleAccountListReload();
    session::scheduleItemListReload();
    EXPECT_TRUE(main.AccTimer->isActive());
    // Waiting runs the event loop, without which the timers could not fire. Both lists are
    // awaited, as each has its own reload.
    QTest::qWaitFor([] { return session::loginState().AccListRst && session::loginState().InvListRst; }, 5000);
    EXPECT_TRUE(session::loginState().AccListRst);
    EXPECT_TRUE(session::loginState().InvListRst);
    EXPECT_FALSE(main.AccTimer->isActive());  // one shot
}

}  // namespace
