#include <gtest/gtest.h>

#include <functional>

#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/RowVersion.h"
#include "db/RowWriter.h"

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

// The writer of edited rows compares only the columns the window read: a change of another
// column refuses nothing and stands; an empty text and Null read alike; a figure written as
// typed compares with itself as stored; a change of a column read refuses the save or the
// delete, nothing written; a deleted row is told as gone.
TEST(RowWriter, ASaveIsRefusedOnlyWhenAColumnItReadChanged) {
    FreshDatabase fresh("row-writer");
    const QSqlDatabase c = fresh.db();
    db::exec(c, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice) VALUES ('1001', 'Plank', NULL, 5)");
    const db::RowKey item{"StockLevel3", "ItemCode", "1001"};
    const auto stored = [&](const char* column) {
        return db::scalar(c, QString("SELECT %1 FROM StockLevel3 WHERE ItemCode = '1001'").arg(column)).toString();
    };
    const auto refused = [&](const std::function<void()>& save) {
        try {
            save();
        } catch (const db::StaleRow& e) {
            return e.why();
        }
        ADD_FAILURE() << "not refused";
        return db::StaleRow::Why::Changed;
    };

    db::RowRead read = db::readRow(c, item, {"ItemName", "Unit", "SellingPrice"});
    db::exec(c, "UPDATE StockLevel3 SET PurchasePrice = 4, Unit = '' WHERE ItemCode = '1001'");
    read = db::updateRow(c, item, read, {"ItemName", "SellingPrice"}, {"Board", QString("7.50")});
    EXPECT_EQ(stored("ItemName || '|' || Unit || '|' || SellingPrice || '|' || PurchasePrice"), "Board||7.5|4.0");
    EXPECT_EQ(read.value("itemname").toString(), "Board");
    read = db::updateRow(c, item, read, {"ItemName"}, {"Beam"});

    db::exec(c, "UPDATE StockLevel3 SET SellingPrice = 8 WHERE ItemCode = '1001'");
    EXPECT_EQ(refused([&] { db::updateRow(c, item, read, {"ItemName"}, {"Lath"}); }), db::StaleRow::Why::Changed);
    EXPECT_EQ(refused([&] { db::deleteRow(c, item, read); }), db::StaleRow::Why::Changed);
    EXPECT_EQ(stored("ItemName"), "Beam");

    // A part of what was read: the price that changed is not this save's.
    db::updateRow(c, item, read.only({"ItemName"}), {"ItemName"}, {"Lath"});
    EXPECT_EQ(stored("ItemName || '|' || SellingPrice"), "Lath|8.0");

    read = db::readRow(c, item, {"ItemName"});
    db::deleteRow(c, item, read);
    EXPECT_EQ(refused([&] { db::updateRow(c, item, read, {"ItemName"}, {"Pole"}); }), db::StaleRow::Why::Gone);
}

}  // namespace
