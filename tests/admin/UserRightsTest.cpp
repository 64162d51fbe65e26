/*
 * Works the rights grid by picking an operator, double-clicking rights and saving or cancelling,
 * then compares the grid, the userrights table and session::RightWithheld. An operator's column
 * follows the user id and not the place in the list: user 2 is operator1 and user 3 is operator2.
 * Flips wait in the window's batch until Save writes them, so a test can see the grid change while
 * the table and the rights check still give the old answer. A withheld right reads "Not Allowed"
 * and an allowed one is blank.
 */
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/UserRights.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/Password.h"
#include "platform/MessageBox.h"

namespace {

class UserRightsWindow : public AppFixture {
protected:
    void addOperators() {
        const QString hash = db::hashPassword("");
        // Names run against ids: Bilal (3) sorts before Zara (2), so code that took the list
        // position for the operator number would pick the wrong column.
        insertUser(conn, 2, "Zara", hash);
        insertUser(conn, 3, "Bilal", hash);
    }
    int rowOf(admin::UserRights& w, int rightId) {
        for (int r = 0; r < w.RightsGrid->rowCount(); ++r)
            if (w.RightsGrid->item(r, 0)->text().toInt() == rightId) return r;
        // A right that is not in the grid gives -1, for which item() returns null, so callers must
        // pass ids that exist.
        return -1;
    }
    // A real double-click on the row, on its visible status cell.
    void doubleClick(admin::UserRights& w, int rightId) {
        const int row = rowOf(w, rightId);
        QTableWidgetItem* cell = w.RightsGrid->item(row, 1);
        // Scroll first: the rectangle depends on the scroll position, and a click outside the
        // viewport would miss the row.
        w.RightsGrid->scrollToItem(cell);
        const QPoint at = w.RightsGrid->visualItemRect(cell).center();
        // The first click of the two, then the one the view reads as the double-click.
        QTest::mouseClick(w.RightsGrid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.RightsGrid->viewport(), Qt::LeftButton, {}, at);
    }
    QString status(admin::UserRights& w, int rightId, int operatorColumn) {
        // operatorColumn is the operator number from 1 to 9; statusColumn turns it into the grid's
        // column.
        return w.RightsGrid
            ->item(rowOf(w, rightId), admin::UserRights::statusColumn(operatorColumn))
            ->text();
    }
    void choose(admin::UserRights& w, const QString& name) {
        // findText gives -1 for an unknown name, which would leave the box with no operator
        // chosen.
        w.LoginList->setCurrentIndex(w.LoginList->findText(name));
    }
};

TEST_F(UserRightsWindow, ShowsTheFirstOperatorByNameAndOnlyItsColumn) {
    addOperators();
    withhold(22, 3);
    loginAs(1);
    admin::UserRights w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "User Rights Settings");
    ASSERT_EQ(w.LoginList->count(), 2);
    EXPECT_EQ(w.LoginList->currentText(), "Bilal");  // user 3, operator2
    // The right's id, its type and nine operator statuses make 11 columns.
    EXPECT_EQ(w.RightsGrid->columnCount(), 11);
    EXPECT_EQ(w.RightsGrid->horizontalHeaderItem(0)->text(), "RightID");
    EXPECT_EQ(w.RightsGrid->horizontalHeaderItem(1)->text(), " Right Type");
    EXPECT_EQ(w.RightsGrid->horizontalHeaderItem(5)->text(), "   Right Allowed Status");
    EXPECT_EQ(w.RightsGrid->rowCount(), countRows(conn, "userrights"));
    EXPECT_EQ(w.RightsGrid->item(0, 0)->text().toInt(),
              db::scalar(conn, "SELECT MIN(rightid) FROM userrights").toInt());
    // For k = 2 the expected value is false, so operator2 is the one status column left visible.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(w.RightsGrid->isColumnHidden(admin::UserRights::statusColumn(k)), k != 2) << k;
    EXPECT_EQ(status(w, 22, 2), "Not Allowed");
    EXPECT_EQ(status(w, 24, 2), "");

    choose(w, "Zara");
    EXPECT_FALSE(w.RightsGrid->isColumnHidden(admin::UserRights::statusColumn(1)));
    EXPECT_TRUE(w.RightsGrid->isColumnHidden(admin::UserRights::statusColumn(2)));
}

TEST_F(UserRightsWindow, FlipsReachTheRightsCheckOnlyAfterSave) {
    addOperators();
    // Right 14 starts withheld, so its flip goes the other way from that of right 12.
    withhold(14, 3);
    loginAs(3);  // the rights check answers for Bilal, operator2
    admin::UserRights w;
    w.show();
    choose(w, "Bilal");
    doubleClick(w, 12);
    doubleClick(w, 14);
    doubleClick(w, 22);
    doubleClick(w, 22);  // twice: as it was
    EXPECT_EQ(status(w, 12, 2), "Not Allowed");
    EXPECT_EQ(status(w, 14, 2), "");
    choose(w, "Zara");
    doubleClick(w, 24);
    EXPECT_EQ(status(w, 24, 1), "Not Allowed");
    EXPECT_EQ(status(w, 12, 2), "Not Allowed");  // switching keeps the pending flips

    // The grid has changed but the stored rights have not: 12 is still allowed, 14 is still
    // withheld, and the one row counted next is the one set up for right 14.
    EXPECT_FALSE(session::RightWithheld(12));
    EXPECT_TRUE(session::RightWithheld(14));
    EXPECT_EQ(countRows(conn, "userrights", "operator1 = 1 OR operator2 = 1"), 1);

    platform::ScriptedMessages boxes;
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(session::RightWithheld(12));
    EXPECT_FALSE(session::RightWithheld(14));
    EXPECT_FALSE(session::RightWithheld(22));
    // One row is left for operator2: 12 was added, 14 was cleared and 22 was flipped back.
    EXPECT_EQ(countRows(conn, "userrights", "operator2 = 1"), 1);
    // This count and the next together show that Zara has right 24 withheld and no other.
    EXPECT_EQ(countRows(conn, "userrights", "operator1 = 1 AND rightid = 24"), 1);
    EXPECT_EQ(countRows(conn, "userrights", "operator1 = 1"), 1);
    EXPECT_FALSE(w.batch().pending());
}

TEST_F(UserRightsWindow, CancelShowsTheStoredStatusesAndKeepsTheOperator) {
    addOperators();
    loginAs(1);
    const QStringList before = dumpAllRows(conn);
    admin::UserRights w;
    w.show();
    choose(w, "Zara");
    doubleClick(w, 12);
    QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
    EXPECT_EQ(status(w, 12, 1), "");
    EXPECT_EQ(w.LoginList->currentText(), "Zara");
    EXPECT_FALSE(w.batch().pending());
    EXPECT_EQ(dumpAllRows(conn), before);
}

TEST_F(UserRightsWindow, AFailedSaveKeepsTheFlipsPending) {
    addOperators();
    loginAs(3);
    admin::UserRights w;
    w.show();
    // No operator is chosen first: the window opens on Bilal, who is also the logged-in user 3
    // that the rights check answers for.
    doubleClick(w, 12);
    refuseWrites(conn, "userrights");
    platform::ScriptedMessages boxes;
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_TRUE(w.batch().pending());
    EXPECT_FALSE(session::RightWithheld(12));
    // Once the trigger is gone, a second Save succeeds with no new double-click, so the flip must
    // have survived the failure.
    db::exec(conn, "DROP TRIGGER temp.refuse_userrights_UPDATE");
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_TRUE(session::RightWithheld(12));
}

TEST_F(UserRightsWindow, WithoutOperatorsNothingCanBeFlipped) {
    loginAs(1);
    const QStringList before = dumpAllRows(conn);
    admin::UserRights w;
    w.show();
    EXPECT_EQ(w.LoginList->count(), 0);
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(w.RightsGrid->isColumnHidden(admin::UserRights::statusColumn(k)));
    // The right type cell can still be clicked, but there is no operator whose status could
    // change, and Save then has nothing to write.
    doubleClick(w, 12);
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    EXPECT_EQ(dumpAllRows(conn), before);
}

}  // namespace
