/*
 * Holds the cursor to the query layer by running the same statements through both and comparing
 * values, nulls and column names. The fixture's table has one row with an integer, a real, a text
 * and a blob, and one row of NULLs, so a condition that matches one bound value counts 1 and one
 * that is true for both rows counts 2. Statements that cannot be prepared or bound must fail with
 * the database error.
 */
#include "db/Connection.h"
#include "db/Cursor.h"
#include "db/DbError.h"
#include "TestSupport.h"

#include <QDate>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db::openConnection(tmp.folder() + "/c.db", "cursortest");
        db::exec(conn, "CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB)");
        // The integer is 2^53 + 1, which a double cannot hold: passed through floating point it
        // would come back as 9007199254740992 and the comparisons would fail.
        db::exec(conn, "INSERT INTO t VALUES (?, ?, ?, ?)", {qlonglong(9007199254740993), 12.5, QStringLiteral("Ärger"), QByteArray("\x01\x02", 2)});
        db::exec(conn, "INSERT INTO t VALUES (NULL, NULL, NULL, NULL)");
    }
    void TearDown() override { db::closeConnection("cursortest"); }
    TempInstall tmp;
    QSqlDatabase conn;
};

// The engine's values come out as the query layer gives them.
TEST_F(CursorTest, GivesTheValuesTheQueryLayerGives) {
    // Both readers sort by rowid so that they step in the same order, the filled row first and the
    // NULL row second.
    QSqlQuery q = db::exec(conn, "SELECT i, r, s, b FROM t ORDER BY rowid");
    db::Cursor c(conn, "SELECT i, r, s, b FROM t ORDER BY rowid");
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(q.next());
        ASSERT_TRUE(c.next());
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(c.value(col), q.value(col)) << row << "," << col;
            EXPECT_EQ(c.isNull(col), q.isNull(col)) << row << "," << col;
        }
    }
    EXPECT_FALSE(c.next());
    EXPECT_FALSE(c.next());  // stays at the end, not read again from the start
    // An alias, a qualified column and an expression get their names in different ways, so they
    // are compared with the query layer's names instead of fixed text.
    db::Cursor named(conn, "SELECT i AS \"Code\", t.s, r * 2 FROM t");
    QSqlQuery same = db::exec(conn, "SELECT i AS \"Code\", t.s, r * 2 FROM t");
    ASSERT_EQ(named.columnCount(), 3);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(named.columnName(col), same.record().fieldName(col));
    db::Cursor first(conn, "SELECT i, r, s FROM t WHERE i IS NOT NULL");
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.int64(0), 9007199254740993LL);
    EXPECT_EQ(first.real(1), 12.5);
    EXPECT_EQ(first.text(2), QStringLiteral("Ärger"));
    EXPECT_EQ(first.utf8(2), QStringLiteral("Ärger").toUtf8());
}

TEST_F(CursorTest, BindsEveryKindOfValueAndSeesTheOpenWrite) {
    const auto count = [&](const QString& where, const QVariant& v) {
        db::Cursor c(conn, "SELECT COUNT(*) FROM t WHERE " + where, {v});
        // COUNT(*) gives a row even when nothing matches, so -1 means the cursor produced no row
        // and cannot be mistaken for a count.
        return c.next() ? c.int64(0) : -1;
    };
    EXPECT_EQ(count("i = ?", qlonglong(9007199254740993)), 1);
    EXPECT_EQ(count("r = ?", 12.5), 1);
    EXPECT_EQ(count("s = ?", QStringLiteral("Ärger")), 1);
    EXPECT_EQ(count("b = ?", QByteArray("\x01\x02", 2)), 1);
    // Needs IS, because "= NULL" is true for no row and would count 0.
    EXPECT_EQ(count("i IS ?", QVariant()), 1);
    EXPECT_EQ(count("s = ? OR 1 = 1 --", QStringLiteral("x' OR '1'='1")), 2);  // the text stays a value
    db::exec(conn, "CREATE TABLE d (day TEXT)");
    // Never committed: the cursor sees the new day because it reads on the connection that is
    // writing it.
    db::WriteGuard g(conn);
    db::exec(conn, "INSERT INTO d VALUES (?)", {QDate(2026, 1, 5)});
    // If the date is bound in the form it was stored in, the subquery finds 1 and both rows of t
    // count; otherwise the result is 0.
    EXPECT_EQ(count("0 = 0 AND (SELECT COUNT(*) FROM d WHERE day = ?) = 1", QDate(2026, 1, 5)), 2);
}

TEST_F(CursorTest, RefusalsThrowTheDatabaseError) {
    EXPECT_THROW(db::Cursor(conn, "SELECT nothing FROM nowhere"), db::DbError);
    // A placeholder without a value is refused at construction instead of being read as NULL, and
    // the next line checks the reverse, a value without a placeholder.
    EXPECT_THROW(db::Cursor(conn, "SELECT i FROM t WHERE i = ?"), db::DbError);
    EXPECT_THROW(db::Cursor(conn, "SELECT i FROM t", {1}), db::DbError);
}

}  // namespace
