/*
 * Exercises write guards, text conditions and the foreign-key setting against an SQLite file in a
 * temporary folder. A test starts with an empty one-column table on a connection of its own.
 * Guards opened on that connection nest into one unit of work whose outermost guard decides
 * whether rows stay, so rows are counted only after the guards have left scope.
 */
#include "db/Connection.h"
#include "db/DbError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class WriteGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db::openConnection(tmp.folder() + "/g.db", "guardtest");
        db::exec(conn, "CREATE TABLE t (v INTEGER)");
    }
    void TearDown() override { db::closeConnection("guardtest"); }
    int rows() { return db::scalar(conn, "SELECT COUNT(*) FROM t").toInt(); }
    TempInstall tmp;
    QSqlDatabase conn;
};

TEST_F(WriteGuardTest, ForeignKeysAreOn) { EXPECT_TRUE(db::foreignKeysOn(conn)); }

TEST_F(WriteGuardTest, TextConditionsIgnoreLetterCaseInEveryLanguageAndMatchLiterally) {
    db::exec(conn, "CREATE TABLE n (v TEXT)");
    db::exec(conn, "INSERT INTO n VALUES ('Ärger'), ('STRASSE'), ('ΣΟΦΊΑ'), ('50% off'), ('a_b'), ('axb'), (NULL)");
    const auto count = [&](const QString& condition, const QString& bind) {
        return db::scalar(conn, "SELECT COUNT(*) FROM n WHERE " + condition, {bind}).toInt();
    };
    const auto contains = [&](const QString& typed) { return count(db::containsText("v"), db::containsPattern(typed)); };
    EXPECT_EQ(contains("ärg"), 1);
    EXPECT_EQ(contains("strasse"), 1);
    EXPECT_EQ(contains("Straße"), 1);   // the full fold of the typed text meets the plain one of the row
    EXPECT_EQ(contains("50% OFF"), 1);
    EXPECT_EQ(contains("σοφ"), 1);
    EXPECT_EQ(contains("0%"), 1);
    // Taken as a wildcard, the underscore would match 'axb' as well and give 2.
    EXPECT_EQ(contains("a_b"), 1);
    // Taken as a wildcard, this would match all six rows that hold text instead of '50% off'
    // alone.
    EXPECT_EQ(contains("%"), 1);
    EXPECT_EQ(count(db::matchesText("v"), "ärger"), 1);
    // This condition compares the whole value, so the beginning of 'Ärger' is not enough, though
    // it would satisfy the contains condition.
    EXPECT_EQ(count(db::matchesText("v"), "ärge"), 0);
}

TEST_F(WriteGuardTest, CommitKeepsAndDestructionRollsBack) {
    {
        db::WriteGuard g(conn);
        db::exec(conn, "INSERT INTO t VALUES (?)", {1});
        g.commit();
    }
    {
        // Left without a commit, this guard undoes the 2 when the block ends, so the count below
        // sees just the committed 1.
        db::WriteGuard g(conn);
        db::exec(conn, "INSERT INTO t VALUES (?)", {2});
    }
    EXPECT_EQ(rows(), 1);
}

TEST_F(WriteGuardTest, NestedFailureRollsTheWholeUnitBack) {
    try {
        db::WriteGuard outer(conn);
        db::exec(conn, "INSERT INTO t VALUES (1)");
        {
            db::WriteGuard inner(conn);
            EXPECT_TRUE(inner.nested());
            db::exec(conn, "INSERT INTO t VALUES (2)");
            // The exception unwinds through both guards, inner first, so neither commit below is
            // reached and the 1 written by the outer guard goes with the 2.
            db::exec(conn, "INSERT INTO missing VALUES (3)");  // throws
            inner.commit();
        }
        outer.commit();
    } catch (const db::DbError&) {
    }
    EXPECT_EQ(rows(), 0);
}

TEST_F(WriteGuardTest, OuterCannotCommitAfterSwallowedInnerFailure) {
    db::WriteGuard outer(conn);
    db::exec(conn, "INSERT INTO t VALUES (1)");
    // The exception is caught while the outer guard is still alive. The inner guard ending
    // uncommitted must be enough to make the outer commit throw, or the 1 would be kept as half a
    // unit.
    try {
        db::WriteGuard inner(conn);
        db::exec(conn, "INSERT INTO missing VALUES (3)");
        inner.commit();
    } catch (const db::DbError&) {
    }
    EXPECT_THROW(outer.commit(), db::DbError);
}

TEST_F(WriteGuardTest, NestedCommitJoinsTheOuterUnit) {
    {
        db::WriteGuard outer(conn);
        {
            db::WriteGuard inner(conn);
            db::exec(conn, "INSERT INTO t VALUES (2)");
            // If this wrote to the file by itself, the 2 would outlive the outer guard and the
            // count would be 1.
            inner.commit();
        }
        // outer not committed: the joined work goes too
    }
    EXPECT_EQ(rows(), 0);
}

}  // namespace
