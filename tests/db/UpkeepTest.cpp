/*
 * Tests the upkeep that runs at each start of the program: it deletes chart and stock rows whose
 * parent value is NULL, adds back missing groups of rights and document types, and creates missing
 * indexes. Each test damages its own new database, runs the upkeep and compares the result, often
 * through a dump of all rows taken before and after. Two rules run through the tests: a group is
 * added back only when its marker, the first id, is missing, and a second run changes nothing. A
 * step that fails must leave the data as it was.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"
#include "db/ShippedRows.h"
#include "db/Upkeep.h"

namespace {

// Unlike the suite in ShippedRowsTest, each test gets a database of its own, because these tests
// write.
class Upkeep : public ::testing::Test {
protected:
    // Must stay declared before conn: members are initialised in this order and destroyed in
    // reverse, so conn is taken from a live database and let go before it.
    FreshDatabase fresh{"upkeep"};
    QSqlDatabase conn = fresh.db();

    bool account(int code) { return countRows(conn, "AccLevel3", "AccCode = ?", {code}) == 1; }
    bool subType(int id) { return countRows(conn, "AccLevel2", "Level2ID = ?", {id}) == 1; }
    bool item(const QString& code) {
        return countRows(conn, "StockLevel3", "ItemCode = ?", {code}) == 1;
    }
    bool subCategory(const QString& id) {
        return countRows(conn, "StockLevel2", "SubCatID = ?", {id}) == 1;
    }
};

TEST_F(Upkeep, ANewDatabaseIsLeftExactlyAsItWas) {
    // Taken before the upkeep, so the comparison covers the whole content and not just the tables
    // that the upkeep is known to touch.
    const QStringList before = dumpAllRows(conn);
    db::runStartupUpkeep(conn);
    EXPECT_EQ(dumpAllRows(conn), before);
}

TEST_F(Upkeep, RemovesOnlyChartRowsWhoseParentValueIsNull) {
    db::exec(conn,
             "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (61001, 'Orphan', NULL)");
    // Four cases. The first names a sub type that this same run removes, the second has no sub
    // type, the third no main type, and the last names a sub type that was never there. Only the
    // second and third hold a NULL of their own, so only they may go.
    db::exec(conn,
             "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
             "(61001001, 'Under orphan sub type', 610, 61001), "
             "(61002001, 'No sub type', 610, NULL), "
             "(61003001, 'No main type', NULL, 61003), "
             "(61004001, 'Sub type that does not exist', 610, 61004)");
    // Ledger lines on a removed account stay.
    const int tranNo = db::scalar(conn, "SELECT MIN(TranNo) FROM Transactions").toInt();
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, Debit) VALUES (?, 61002001, 1)",
             {tranNo});

    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('RAW', 'Raw')");
    db::exec(
        conn,
        "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES "
        "('RAW01', 'Orphan', NULL), ('RAW02', 'Empty text parent', ''), ('RAW03', 'Fine', 'RAW')");
    // The same cases for stock. Empty text is a value and not NULL, so RAW030002 with two empty
    // parents stays, while a single NULL is enough to remove an item.
    db::exec(conn,
             "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) VALUES "
             "('RAW010001', 'Under orphan', 'RAW', 'RAW01'), "
             "('RAW020001', 'No category', NULL, 'RAW02'), "
             "('RAW030001', 'No sub-category', 'RAW', NULL), "
             "('RAW030002', 'Empty text parents', '', '')");

    db::runStartupUpkeep(conn);

    EXPECT_FALSE(subType(61001));
    EXPECT_TRUE(account(61001001)) << "an account keeps its Level2ID value after its sub type goes";
    EXPECT_FALSE(account(61002001));
    EXPECT_FALSE(account(61003001));
    EXPECT_TRUE(account(61004001));
    EXPECT_EQ(countRows(conn, "SubTransactions", "AccCode = 61002001"), 1);

    EXPECT_FALSE(subCategory("RAW01"));
    EXPECT_TRUE(subCategory("RAW02"));
    EXPECT_TRUE(subCategory("RAW03"));
    // RAW010001 outlives its sub-category RAW01, as account 61001001 does above: removal does not
    // cascade to the rows below.
    EXPECT_TRUE(item("RAW010001"));
    EXPECT_FALSE(item("RAW020001"));
    EXPECT_FALSE(item("RAW030001"));
    EXPECT_TRUE(item("RAW030002"));

    // The next start finds nothing more to do.
    const QStringList after = dumpAllRows(conn);
    db::runStartupUpkeep(conn);
    EXPECT_EQ(dumpAllRows(conn), after);
}

// Takes WithParamInterface instead of TestWithParam, because Upkeep already derives from
// ::testing::Test and a second copy of that base would make the class ambiguous.
class RightGroup : public Upkeep, public ::testing::WithParamInterface<db::UpkeepGroup> {};

TEST_P(RightGroup, IsAddedBackWhenItsMarkerIsMissing) {
    const db::UpkeepGroup& group = GetParam();
    const QStringList before = dumpAllRows(conn);
    // Deletes the whole group, marker included, so each of its rows has to be written again.
    for (int id : group.ids) db::exec(conn, "DELETE FROM userrights WHERE rightid = ?", {id});

    db::runStartupUpkeep(conn);

    for (int id : group.ids) {
        QSqlQuery q = db::exec(conn,
                               "SELECT RightType, operator1 + operator2 + operator3 + operator4 + "
                               "operator5 + operator6 + operator7 + operator8 + operator9 "
                               "FROM userrights WHERE rightid = ?",
                               {id});
        ASSERT_TRUE(q.next()) << id;
        EXPECT_EQ(q.value(0).toString(), db::shippedRightName(id));
        EXPECT_EQ(q.value(1).toInt(), 0) << "a new right is withheld from nobody";
    }
    // Equal dumps show that the rows came back as shipped and that nothing else changed on the
    // way.
    EXPECT_EQ(dumpAllRows(conn), before);
}

// The group's letter becomes the name of the test case, so each group needs a letter of its own.
INSTANTIATE_TEST_SUITE_P(AToE, RightGroup, ::testing::ValuesIn(db::upkeepRightGroups()),
                         [](const auto& info) { return std::string(1, info.param.letter); });

// Leaves out groups of one row: there the first and the last id are the same, and the test below
// needs a marker and another row.
QVector<db::UpkeepGroup> groupsOfSeveralRows() {
    QVector<db::UpkeepGroup> out;
    for (const db::UpkeepGroup& g : db::upkeepRightGroups())
        if (g.ids.size() > 1) out.append(g);
    return out;
}

class RightGroupOfSeveral : public RightGroup {};

TEST_P(RightGroupOfSeveral, OnlyTheMarkerDecides) {
    const db::UpkeepGroup& group = GetParam();
    // Any id except the first would do; the last one differs from the marker because the group has
    // at least two.
    const int other = group.ids.last();
    const int marker = group.ids.first();

    // Marker present, another row gone: nothing is added.
    db::exec(conn, "DELETE FROM userrights WHERE rightid = ?", {other});
    db::runStartupUpkeep(conn);
    EXPECT_EQ(countRows(conn, "userrights", "rightid = ?", {other}), 0);

    // Marker gone while a row of the group stays: the group is completed and
    // the existing row keeps its own name and settings.
    db::exec(conn,
             "INSERT INTO userrights (rightid, RightType, operator3) VALUES (?, 'Own name', 1)",
             {other});
    db::exec(conn, "DELETE FROM userrights WHERE rightid = ?", {marker});
    db::runStartupUpkeep(conn);
    EXPECT_EQ(countRows(conn, "userrights", "rightid = ?", {marker}), 1);
    // The row was put back with its own name and operator3 set to 1, so overwriting it with the
    // shipped values would show here.
    EXPECT_EQ(countRows(conn, "userrights",
                        "rightid = ? AND RightType = 'Own name' AND operator3 = 1", {other}),
              1);
}

INSTANTIATE_TEST_SUITE_P(ABCE, RightGroupOfSeveral, ::testing::ValuesIn(groupsOfSeveralRows()),
                         [](const auto& info) { return std::string(1, info.param.letter); });

TEST_F(Upkeep, FifteenPostingRightsComeBackWithRight36) {
    db::exec(conn, "DELETE FROM userrights WHERE rightid = 36 OR rightid BETWEEN 161 AND 174");
    // Right 36 and the 14 ids from 161 to 174 make 15, and 110 less 15 is 95. Right 175 lies
    // outside this group and stays.
    ASSERT_EQ(countRows(conn, "userrights"), 95);
    db::runStartupUpkeep(conn);
    EXPECT_EQ(countRows(conn, "userrights"), 110);
}

class TypeGroup : public Upkeep, public ::testing::WithParamInterface<db::UpkeepGroup> {};

// The same round trip as for rights, on document types; comparing the dumps also covers the names
// and short names.
TEST_P(TypeGroup, IsAddedBackWhenItsMarkerIsMissing) {
    const db::UpkeepGroup& group = GetParam();
    const QStringList before = dumpAllRows(conn);
    for (int type : group.ids) db::exec(conn, "DELETE FROM TranType WHERE TranType = ?", {type});
    db::runStartupUpkeep(conn);
    EXPECT_EQ(dumpAllRows(conn), before);
}

INSTANTIATE_TEST_SUITE_P(FToH, TypeGroup, ::testing::ValuesIn(db::upkeepTranTypeGroups()),
                         [](const auto& info) { return std::string(1, info.param.letter); });

TEST_F(Upkeep, TypeGroupsWriteTheirFixedTexts) {
    db::exec(conn, "DELETE FROM TranType WHERE TranType IN (90, 95, 98, 99, 100)");
    db::exec(conn, "DELETE FROM TranType WHERE TranType = 98");
    db::runStartupUpkeep(conn);
    QSqlQuery q = db::exec(conn,
                           "SELECT TranType, Name, \"short\" FROM TranType "
                           "WHERE TranType IN (90, 95, 98, 99, 100) ORDER BY TranType");
    QStringList got;
    while (q.next())
        got << QString("%1 %2 %3")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    // Sorted by number and not as text, so 100 comes last.
    EXPECT_EQ(got, (QStringList{"90 Purchase Requisition PR", "95 Bill of Material BM",
                                "98 Material Issue Note MI", "99 Production Voucher PDV",
                                "100 Customer Follow Ups CF"}));

    // With marker 90 present, a missing 98 is not added.
    db::exec(conn, "DELETE FROM TranType WHERE TranType = 98");
    db::runStartupUpkeep(conn);
    EXPECT_EQ(countRows(conn, "TranType", "TranType = 98"), 0);
}

// Sets up two jobs for one run: an account to remove, because its sub type is NULL, and type 100
// to add back. The trigger refuses the insert, so the run cannot finish.
TEST_F(Upkeep, ARefusedStepUndoesTheWholeUpkeep) {
    db::exec(conn,
             "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (61002001, 'x', "
             "610, NULL)");
    db::exec(conn, "DELETE FROM TranType WHERE TranType = 100");
    // RAISE(ABORT) undoes only the statement that failed and leaves an open transaction open.
    // Undoing earlier steps is therefore up to the upkeep itself.
    db::exec(
        conn,
        "CREATE TRIGGER refuse BEFORE INSERT ON TranType BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Taken after the damage and the trigger, so it is the state that the failed run must return
    // to.
    const QStringList before = dumpAllRows(conn);

    EXPECT_THROW(db::runStartupUpkeep(conn), db::DbError);

    EXPECT_EQ(dumpAllRows(conn), before);
    // The account was due for removal in the same run; finding it here means the removal was
    // undone or never took place.
    EXPECT_TRUE(account(61002001));
}

}  // namespace

namespace {

TEST_F(Upkeep, AFileMadeBeforeTheBalanceIndexesGetsThemAndStaysComplete) {
    const QStringList added = {"ix_Transactions_CompanyID_FYID_Cancel_Posted_TranDate_InvLedger",
                               "ix_SubTransactions_TranNo_AccCode_Debit_Credit",
                               "ix_StockFlow_TranNo_ItemCode_StockIn_StockOut"};
    // Queries again on each call, so the same lambda shows the state before the drop, after it and
    // after each upkeep.
    const auto present = [&] {
        QStringList names;
        QSqlQuery q = db::exec(conn, "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
        while (q.next())
            if (added.contains(q.value(0).toString())) names << q.value(0).toString();
        return names;
    };
    ASSERT_EQ(present().size(), 3);  // a new file has them from the start
    // An index name is an identifier and cannot be bound as a value, so it is put into the text in
    // double quotes.
    for (const QString& name : added) db::exec(conn, QStringLiteral("DROP INDEX \"%1\"").arg(name));
    db::checkDatabase(conn);  // an older file is still a whole database
    // Makes sure that the indexes are really gone and that the check did not create them;
    // otherwise the count after the upkeep would prove nothing.
    ASSERT_TRUE(present().isEmpty());

    db::runStartupUpkeep(conn);
    EXPECT_EQ(present().size(), 3);
    db::checkDatabase(conn);
    // Taken after the first upkeep, since the second run is the one that must change nothing.
    const QStringList before = dumpAllRows(conn);
    db::runStartupUpkeep(conn);  // a second start changes nothing
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_EQ(present().size(), 3);
}

}  // namespace
