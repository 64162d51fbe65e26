/*
 * Checks who is refused a right and what the user is told. Each operator has a column in
 * userrights, where 1 withholds the right of that row, and the login decides which column is
 * consulted. RightsCheck answers true when the right is granted and shows a message when it is
 * not; RightWithheld answers the opposite way round.
 */
#include "session/RightsCheck.h"
#include "AppFixture.h"
#include "db/Connection.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

class RightsCheckTest : public AppFixture {};

// Every right is withheld in two operator columns, so a lookup in either would refuse; the read
// count of 0 shows that none was made.
TEST_F(RightsCheckTest, AdministratorIsNeverRefusedNorLookedUp) {
    db::exec(conn, "UPDATE userrights SET operator1=1, operator9=1");
    loginAs(1);
    platform::ScriptedMessages boxes;
    EXPECT_TRUE(session::RightsCheck(36));
    EXPECT_FALSE(session::RightWithheld(2));
    EXPECT_EQ(session::RightsLookup::instance().readCount(), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(RightsCheckTest, OperatorRefusedWithRightText) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2,'op','','')");
    withhold(36, 2);
    loginAs(2);
    EXPECT_EQ(session::RightsLookup::instance().boundColumn(), "operator1");
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(session::RightsCheck(36));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You do not have access to Posting Preferences");
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    // Another right of the same operator is granted, silently.
    EXPECT_TRUE(session::RightsCheck(38));
    EXPECT_EQ(boxes.count(), 1);
}

// Both changes are made after the login, so an answer remembered from the login or from the check
// before would fail here.
TEST_F(RightsCheckTest, ChangeCountsAtTheNextCheck) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2,'op','','')");
    loginAs(2);
    withhold(132, 2);
    EXPECT_TRUE(session::RightWithheld(132));
    withhold(132, 2, false);
    EXPECT_FALSE(session::RightWithheld(132));
}

// The column number is the user's id less one: user 10 reads operator9. User 9 reads operator8,
// where right 2 is not withheld, so the second login must move the lookup to another column.
TEST_F(RightsCheckTest, LastOperatorUsesColumnNineAndEmptyTextShowsPrefix) {
    for (int id = 2; id <= 10; ++id)
        db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?,?,'','')",
                 {id, QString("op%1").arg(id)});
    db::exec(conn, "UPDATE userrights SET RightType='', operator9=1 WHERE rightid=2");
    loginAs(10);
    EXPECT_EQ(session::RightsLookup::instance().boundColumn(), "operator9");
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(session::RightsCheck(2));
    EXPECT_EQ(boxes.last().text, "You do not have access to ");
    loginAs(9);
    EXPECT_TRUE(session::RightsCheck(2));
}

}  // namespace
