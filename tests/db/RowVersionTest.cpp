#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/RowVersion.h"

namespace {

// Two readers of one row: the first to save takes it, the second, still
// holding the count it read, is refused and writes nothing; a deleted row
// says so; the row's own next save goes through on the count it was given.
TEST(RowVersion, TheSecondSaveOfARowReadBeforeTheFirstIsRefused) {
    FreshDatabase fresh("row-version");
    const QSqlDatabase c = fresh.db();
    db::exec(c, "INSERT INTO StockLevel3 (ItemCode, ItemName) VALUES ('1001', 'Plank')");
    const qint64 read = db::rowVersion(c, "StockLevel3", "ItemCode", "1001");
    EXPECT_EQ(read, 0);

    qint64 next = 0;
    {
        db::WriteGuard g(c);
        next = db::claimRow(c, "StockLevel3", "ItemCode", "1001", read);
        g.commit();
    }
    EXPECT_EQ(next, 1);
    {
        db::WriteGuard g(c);
        EXPECT_EQ(db::claimRow(c, "StockLevel3", "ItemCode", "1001", next), 2);
        g.commit();
    }
    try {
        db::WriteGuard g(c);
        db::claimRow(c, "StockLevel3", "ItemCode", "1001", read);
        ADD_FAILURE() << "a save over a newer row was taken";
    } catch (const db::StaleRow& e) {
        EXPECT_EQ(e.why(), db::StaleRow::Why::Changed);
    }
    EXPECT_EQ(db::rowVersion(c, "StockLevel3", "ItemCode", "1001"), 2);

    db::exec(c, "DELETE FROM StockLevel3 WHERE ItemCode = '1001'");
    try {
        db::WriteGuard g(c);
        db::claimRow(c, "StockLevel3", "ItemCode", "1001", 2);
        ADD_FAILURE() << "a save of a deleted row was taken";
    } catch (const db::StaleRow& e) {
        EXPECT_EQ(e.why(), db::StaleRow::Why::Gone);
    }
    EXPECT_EQ(db::rowVersion(c, "StockLevel3", "ItemCode", "1001"), -1);
}

}  // namespace
