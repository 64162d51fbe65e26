/*
 * Pins down the numbering and guarding rules of the chart of accounts, in which each code carries
 * its parent's code as its leading digits. The first half calls the pure rule functions with
 * literal lists, so those cases need no database. The second half runs on a database made ready by
 * the fixture, where reads, writes and deletes must keep the same rules. A delete block function
 * tells why a row must stay, and the matching delete throws when it is called anyway. Rows are
 * therefore built from main type down to account and removed in the opposite order.
 */
#include "masters/Chart.h"

#include "MastersFixture.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

// ---- next codes, as a table of cases

struct CodeCase {
    // Serves twice: as the failure message and, joined into one word, as the name of the generated
    // test, so two cases of one suite may not share a text.
    const char* what;
    qlonglong parent;
    // Codes already stored under the parent. Their order carries no meaning, and an empty list
    // asks for the first code.
    QVector<qlonglong> existing;
    // No value means that the parent has no code left to give.
    std::optional<qlonglong> expected;
};

class SubTypeCodes : public ::testing::TestWithParam<CodeCase> {};
TEST_P(SubTypeCodes, FollowTheHighestOfTheMainType) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(nextSubTypeCode(c.parent, c.existing), c.expected) << c.what;
}
// A sub type code is the main type times 100 plus a running number: 320 with nothing under it
// gives 32001. Only the highest code counts, so {12001, 12005} gives 12006 although 12002 is free.
// After 12099 the next number would be 12100, which reads as a sub type of 121, so the answer is
// no code at all.
INSTANTIATE_TEST_SUITE_P(
    Chart, SubTypeCodes,
    ::testing::Values(CodeCase{"first under a main type", 320, {}, 32001},
                      CodeCase{"after the highest, in any order", 120, {12003, 12001, 12002}, 12004},
                      CodeCase{"a freed lower code is not reused", 120, {12001, 12005}, 12006},
                      CodeCase{"98 still takes one more", 120, {12098}, 12099},
                      CodeCase{"full once the highest ends in 99", 120, {12001, 12099}, std::nullopt}),
                         [](const auto& i) { return testnames::join(testnames::Sentence{i.param.what}); });

class AccountCodes : public ::testing::TestWithParam<CodeCase> {};
TEST_P(AccountCodes, FollowTheHighestOfTheSubType) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(nextAccountCode(c.parent, c.existing), c.expected) << c.what;
}
// The same rule with three running digits: 32001 times 1000 plus 1 is 32001001. Past 12001999 the
// next number would be 12002000, which belongs to sub type 12002. Since only stored codes are
// seen, deleting the highest account frees its number: with 12001002 now the highest, 12001003 is
// given out again.
INSTANTIATE_TEST_SUITE_P(
    Chart, AccountCodes,
    ::testing::Values(CodeCase{"first under a sub type", 32001, {}, 32001001},
                      CodeCase{"gaps below the highest stay", 12001, {12001001, 12001002, 12001005}, 12001006},
                      CodeCase{"the deleted highest comes back", 12001, {12001001, 12001002}, 12001003},
                      CodeCase{"998 still takes one more", 12001, {12001998}, 12001999},
                      CodeCase{"full at 999 though lower codes are free", 12001, {12001003, 12001999},
                               std::nullopt}),
                         [](const auto& i) { return testnames::join(testnames::Sentence{i.param.what}); });

struct MainCase {
    const char* what;
    int nature;
    std::optional<qlonglong> expected;
};
class MainTypeCodes : public ::testing::TestWithParam<MainCase> {};
// The chart is a mix of groups on purpose, so a result shows which natures were counted and which
// were passed over.
TEST_P(MainTypeCodes, NumberWithinTheNatureGroup) {
    // Natures 61 and 65 share a group; 10 and 11 another; 30 stands alone and is full.
    const QVector<MainTypeNature> chart = {{100, 10}, {140, 10}, {150, 11}, {320, 30}, {399, 30},
                                           {610, 61}, {650, 65}, {600, 60}};
    const MainCase& c = GetParam();
    EXPECT_EQ(nextMainTypeCode(c.nature, chart), c.expected) << c.what;
}
// For nature 62 the group's highest is 650, giving 651, though no row has nature 62 itself. Nature
// 60 sees just its own 600 and gives 601, ignoring 610 and 650. Nature 40 has no rows and starts
// at 40 times 10. Nature 77 belongs to no group, so the highest of the whole chart, 650, decides.
INSTANTIATE_TEST_SUITE_P(
    Chart, MainTypeCodes,
    ::testing::Values(MainCase{"nature 62 counts 61, 62 and 65", 62, 651},
                      MainCase{"nature 11 counts 10 and 11", 11, 151},
                      MainCase{"nature 60 alone", 60, 601},
                      MainCase{"a group ending in 99 is full", 30, std::nullopt},
                      MainCase{"an empty group starts at its lowest nature", 40, 400},
                      MainCase{"a nature outside the groups counts every main type", 77, 651}),
                         [](const auto& i) { return testnames::join(testnames::Sentence{i.param.what}); });

TEST(ChartRules, ClassesProtectedTypesAndFixedNames) {
    for (int t : {100, 110, 120, 130, 140, 210, 220, 320, 400, 500, 600}) EXPECT_TRUE(isProtectedMainType(t)) << t;
    EXPECT_FALSE(isProtectedMainType(150));
    EXPECT_EQ(natureGroup(65), (QVector<int>{61, 62, 65}));
    EXPECT_TRUE(natureGroup(99).isEmpty());
    // The main type is the leading three digits, whether the code is an eight-digit account or a
    // five-digit sub type.
    EXPECT_EQ(mainTypeOfCode(12001001), 120);
    EXPECT_EQ(mainTypeOfCode(32001), 320);
    // A ledger line carries the literal name whatever the account is called now.
    EXPECT_EQ(SystemAccounts::ledgerName(SystemAccounts::Sales, "Sales of Goods"), "Sales");
    EXPECT_EQ(SystemAccounts::ledgerName(SystemAccounts::ClosingInventoryCost, "x"), "Closing Inventory");
    // The walk-in customer is a fixed account too, yet its line keeps the current name, as an
    // ordinary account's does.
    EXPECT_EQ(SystemAccounts::ledgerName(SystemAccounts::WalkInCustomer, "Counter Sales"), "Counter Sales");
    EXPECT_EQ(SystemAccounts::ledgerName(12001077, "Ali Traders"), "Ali Traders");
}

// ---- over a shipped database

class ChartDbTest : public MastersFixture {};

TEST_F(ChartDbTest, EveryFixedAccountShipsUnderAProtectedMainTypeAndIsDefault) {
    for (const SystemAccounts::Entry& e : SystemAccounts::all()) {
        if (e.code == SystemAccounts::AccumulatedProfitLoss) continue;  // may be added later
        const auto row = readAccount(conn, e.code);
        ASSERT_TRUE(row) << e.code;
        EXPECT_TRUE(row->isDefault) << e.code;
        EXPECT_TRUE(isProtectedMainType(row->level1Id)) << e.code;
        // Dropping the last three digits of an account code leaves its sub type: 12001001 / 1000
        // is 12001.
        EXPECT_EQ(row->level2Id, e.code / 1000);
        EXPECT_EQ(accountDeleteBlock(conn, e.code), DeleteBlock::DefaultAccount);
    }
    const QVector<ClassEntry> cash = classList(conn, AccountClass::Cash);
    ASSERT_FALSE(cash.isEmpty());
    EXPECT_EQ(cash.front().text, "10001001  Cash in Hand");
}

TEST_F(ChartDbTest, DeleteGuardsWorkBottomUpAcrossCompaniesAndYears) {
    // Main types: protected ones never go, even empty; others once their sub types are gone.
    db::exec(conn, "DELETE FROM AccLevel3 WHERE Level1ID = 600");
    // With its accounts and sub types gone, 600 is empty, so protection is the one reason left to
    // report.
    db::exec(conn, "DELETE FROM AccLevel2 WHERE TypeID = 600");
    EXPECT_EQ(mainTypeDeleteBlock(conn, 600), DeleteBlock::Protected);
    addMainType(conn, {610, "Admin Expenses", 61});
    addSubType(conn, {61001, "Office", 610});
    EXPECT_EQ(mainTypeDeleteBlock(conn, 610), DeleteBlock::HasSubTypes);
    // Each delete is made on the row as read.
    const auto read = [&](const char* table, const char* key, qlonglong code) {
        // Reads afresh at each call, so every delete below is handed the row as it stands at that
        // moment.
        return db::readRow(conn, {table, key, code});
    };
    EXPECT_THROW(deleteMainType(conn, 610, read("AccLevel1", "TypeID", 610)), db::DbError);

    AccountRow rent;
    rent.accCode = 61001001;
    rent.accName = "Rent";
    rent.level1Id = 610;
    rent.level2Id = 61001;
    addAccount(conn, rent);
    EXPECT_EQ(subTypeDeleteBlock(conn, 61001), DeleteBlock::HasAccounts);

    // One unposted line of another company and year keeps the account.
    addLedgerLine(61001001, 4);
    EXPECT_EQ(accountDeleteBlock(conn, 61001001), DeleteBlock::HasLedgerLines);
    EXPECT_THROW(deleteAccount(conn, 61001001, read("AccLevel3", "AccCode", 61001001)), db::DbError);
    // Clearing the lines first leaves the document header as the only thing that names the
    // account.
    db::exec(conn, "DELETE FROM SubTransactions");
    // A document header or open item naming it does not.
    db::exec(conn, "UPDATE Transactions SET PartyCode = 61001001");
    EXPECT_EQ(accountDeleteBlock(conn, 61001001), DeleteBlock::None);

    // Account, sub type, main type: each delete removes what would have blocked the next one.
    deleteAccount(conn, 61001001, read("AccLevel3", "AccCode", 61001001));
    deleteSubType(conn, 61001, read("AccLevel2", "Level2ID", 61001));
    deleteMainType(conn, 610, read("AccLevel1", "TypeID", 610));
    EXPECT_FALSE(mainTypeExists(conn, 610));
}

TEST_F(ChartDbTest, WritesRefuseWhatTheRulesForbid) {
    // A proposal that meets another group's main type is refused, not stored over it.
    EXPECT_THROW(addMainType(conn, {600, "Clash", 61}), db::DbError);
    EXPECT_EQ(db::scalar(conn, "SELECT Type FROM AccLevel1 WHERE TypeID = 600").toString(),
              "Selling & Distribution Expenses");
    // 13001 starts with 130, so it cannot hang under main type 120.
    EXPECT_THROW(addSubType(conn, {13001, "Wrong parent", 120}), db::DbError);

    AccountRow sales = *readAccount(conn, SystemAccounts::Sales);
    // The flag is cleared in the row handed over as well, so a check that trusted the caller's
    // copy would let the new name through.
    sales.isDefault = false;
    sales.accName = "Renamed";
    EXPECT_THROW(updateAccount(conn, sales), db::DbError);

    // The codes agree with one another (12002001 gives 12002 and 120), which leaves the absent sub
    // type as what is wrong with the row.
    AccountRow stray;
    stray.accCode = 12002001;  // sub type 12002 does not exist
    stray.accName = "Stray";
    stray.level1Id = 120;
    stray.level2Id = 12002;
    EXPECT_THROW(addAccount(conn, stray), db::DbError);
    EXPECT_FALSE(accountExists(conn, 12002001));
}

}  // namespace
