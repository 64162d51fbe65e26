/*
 * Checks how codes for sub categories and items are numbered, and which changes to categories, sub
 * categories and items the database functions refuse. The numbering is tested on plain lists of
 * codes in two tables of cases, and once more against stored rows through the overloads that take
 * a connection. The tests on stored rows start from category "01" with sub category "0101", which
 * SetUp puts in, and add their items below it. Updates and deletes are handed the state of the row
 * from an earlier read or update, so a test must fetch that state before it changes anything.
 */
#include "masters/Inventory.h"

#include "AppFixture.h"
#include "db/Connection.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

struct CodeCase {
    const char* parent;
    std::vector<const char*> children;
    const char* expected;
};

// The two numbering functions need different tables of cases, and a table is bound to a suite by
// its name, so each function has an empty fixture class of its own.
class SubCategoryCodes : public ::testing::TestWithParam<CodeCase> {};
class ItemCodes : public ::testing::TestWithParam<CodeCase> {};

// An empty vector gives an empty list, which is the case of a parent with nothing below it yet.
QStringList list(const std::vector<const char*>& v) {
    QStringList out;
    for (const char* s : v) out << QString::fromUtf8(s);
    return out;
}

TEST_P(SubCategoryCodes, FollowTheHighestInUse) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(nextSubCategoryCode(QString::fromUtf8(c.parent), list(c.children)), QString::fromUtf8(c.expected));
}

TEST_P(ItemCodes, FollowTheHighestInUse) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(nextItemCode(QString::fromUtf8(c.parent), list(c.children)), QString::fromUtf8(c.expected));
}

// The next code is the parent's code and a two-digit number, one above the highest in use. With
// 0107 the highest, the result is 0108 and the gap at 0105 stays. The prefix is copied from the
// parent as passed in, so "elec" with "ELEC05" in use gives "elec06" in small letters.
INSTANTIATE_TEST_SUITE_P(
    Scheme, SubCategoryCodes,
    ::testing::Values(CodeCase{"01", {}, "0101"},
                      CodeCase{"01", {"0101", "0102", "0103", "0104", "0106", "0107"}, "0108"},  // 0105 deleted
                      CodeCase{"01", {"0107", "0101"}, "0108"},                                  // any order
                      CodeCase{"01", {"0109"}, "0110"},
                      CodeCase{"01", {"0199"}, ""},  // full even with lower numbers free
                      CodeCase{"ELEC", {}, "ELEC01"},
                      CodeCase{"ELEC", {"ELEC98"}, "ELEC99"},
                      CodeCase{"ELEC", {"ELEC99"}, ""},
                      CodeCase{"elec", {"ELEC05"}, "elec06"}),  // codes compare without case
                         [](const auto& i) { return testnames::join(i.param.parent, i.param.children, i.param.expected); });

// Items work the same way with four digits: of A010099 and A010003 the higher number is 99, so
// A010100 follows.
INSTANTIATE_TEST_SUITE_P(Scheme, ItemCodes,
                         ::testing::Values(CodeCase{"A01", {}, "A010001"},
                                           CodeCase{"A01", {"A010001"}, "A010002"},
                                           CodeCase{"A01", {"A010099", "A010003"}, "A010100"},
                                           CodeCase{"A01", {"A019998"}, "A019999"},
                                           CodeCase{"A01", {"A019999"}, ""},
                                           CodeCase{"ELEC01", {"ELEC010009"}, "ELEC010010"}),
                         [](const auto& i) { return testnames::join(i.param.parent, i.param.children, i.param.expected); });

class InventoryRules : public AppFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, then the category, then the sub category that names it as
        // its parent.
        AppFixture::SetUp();
        addCategory(conn, {"01", "Hardware"});
        addSubCategory(conn, {"0101", "Bolts", "01"});
    }
    // Fills in only the code, the name and the place under 01 and 0101. Whatever a test leaves
    // alone keeps the defaults of ItemRow.
    ItemRow item(const QString& code, const QString& name) {
        ItemRow r;
        r.itemCode = code;
        r.itemName = name;
        r.catId = "01";
        r.subCatId = "0101";
        return r;
    }
};

TEST_F(InventoryRules, StoresAnItemAndReadsItBackExactly) {
    ItemRow r = item("01010001", "Bolt");
    r.purchasePrice = db::Decimal::fromString("12.53");
    r.sellingPrice = r.sellingPrice2 = r.sellingPrice3 = db::Decimal::fromString("1234.5");
    r.tax1Percent = false;
    r.tax1Rate = db::Decimal::fromString("17.5");
    r.valuationCost1 = r.valuationCost2 = db::Decimal::fromString("0.1234");
    r.weightedAverage = false;
    addItem(conn, r);
    const auto back = readItem(conn, "01010001");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->purchasePrice.toString(2), "12.53");
    EXPECT_EQ(back->sellingPrice3.toString(2), "1234.50");
    EXPECT_EQ(back->valuationCost2.toString(4), "0.1234");
    EXPECT_FALSE(back->tax1Percent);
    // This flag was never set, so it comes back true while its neighbour, set to false, comes back
    // false: the two are stored apart.
    EXPECT_TRUE(back->tax2Percent);
    EXPECT_FALSE(back->weightedAverage);
    EXPECT_EQ(back->unit, "Pcs");
    EXPECT_EQ(back->brandId, 1);
    EXPECT_EQ(back->packPcs, 1);
    // These overloads take the codes in use from the tables. Item 01010001 leads to 01010002, and
    // 0101 as the sub category of 01 leads to 0102.
    EXPECT_EQ(nextItemCode(conn, "0101"), "01010002");
    EXPECT_EQ(nextSubCategoryCode(conn, "01"), "0102");
}

TEST_F(InventoryRules, RefusesDuplicatesAndDeletesThatWouldOrphanRows) {
    addItem(conn, item("01010001", "Bolt"));
    EXPECT_THROW(addCategory(conn, {"01", "Again"}), db::DbError);
    EXPECT_THROW(addSubCategory(conn, {"0101", "Again", "01"}), db::DbError);
    // A sub category's code has to begin with its category's code, and 0201 does not begin with
    // 01.
    EXPECT_THROW(addSubCategory(conn, {"0201", "Wrong parent", "01"}), db::DbError);
    EXPECT_THROW(addItem(conn, item("01010001", "Again")), db::DbError);
    // A service with the same code blocks it as well.
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('S1', 'Repairs', 'Service')");
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) VALUES ('01010002', 'Fix', "
                   "'Service', 'S1')");
    EXPECT_TRUE(itemExists(conn, "01010002"));

    // Each delete is made on the row as read.
    const auto read = [&](const char* table, const char* key, const char* code) {
        // The table, the key column and the key value pick the row, and the result goes straight
        // into the delete that needs it.
        return db::readRow(conn, {table, key, code});
    };
    // Category 01 still has 0101 below it, and 0101 still has the item, so both deletes throw. The
    // same calls succeed at the end of the test, once the rows below are gone.
    EXPECT_THROW(deleteCategory(conn, "01", read("StockLevel1", "CatID", "01")), db::DbError);
    EXPECT_THROW(deleteSubCategory(conn, "0101", read("StockLevel2", "SubCatID", "0101")), db::DbError);

    // A line of any document of any company keeps the item.
    db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, FYID, CompanyID) VALUES (900, 45, 1, 4)");
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode) VALUES (900, 1, '01010001')");
    EXPECT_TRUE(itemHasStockLines(conn, "01010001"));
    EXPECT_THROW(deleteItem(conn, "01010001", readItem(conn, "01010001")->read), db::DbError);
    // Only the header is deleted by this statement, and that is enough to release the item.
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = 900");
    deleteItem(conn, "01010001", readItem(conn, "01010001")->read);
    deleteSubCategory(conn, "0101", read("StockLevel2", "SubCatID", "0101"));
    deleteCategory(conn, "01", read("StockLevel1", "CatID", "01"));
    EXPECT_FALSE(categoryExists(conn, "01"));
}

TEST_F(InventoryRules, UpdateWritesEveryColumnButNeverMovesTheCode) {
    addItem(conn, item("01010001", "Bolt"));
    ItemRow r = item("01010001", "Hex Bolt");
    r.inactive = true;
    // The row was built by hand, so it has no stored state until this copy. The update returns the
    // new state, which lets the same row be used for another update without reading it again.
    r.read = readItem(conn, "01010001")->read;
    r.read = updateItem(conn, r);
    EXPECT_EQ(readItem(conn, "01010001")->itemName, "Hex Bolt");
    EXPECT_TRUE(readItem(conn, "01010001")->inactive);
    addSubCategory(conn, {"0102", "Nuts", "01"});
    // Item code 01010001 begins with 0101, so the item cannot move to 0102 while it keeps its
    // code. The state in the row is still current here, so the refusal is about the sub category.
    r.subCatId = "0102";
    EXPECT_THROW(updateItem(conn, r), db::DbError);
    EXPECT_EQ(inventoryCategories(conn).size(), 1);  // "Service" is never listed
}

}  // namespace
