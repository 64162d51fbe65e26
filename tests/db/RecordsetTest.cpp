/*
 * Runs a Recordset through its whole life against a small SQLite table: moving, reading, finding,
 * sorting, filtering, cloning, and writing back one row at a time or in a batch. The fixture opens
 * a database file per test, and its helpers add rows, open a writable set over them and turn the
 * table into text. A set is a snapshot, so rows have to be added before it is opened, and a base
 * table with its key column has to be named before anything can be written. Most write tests
 * compare what the set shows with what the table holds, since pending edits exist in memory until
 * update() or updateBatch() sends them. The closing tests push awkward typed text through these
 * same paths and bound the processor time of opening 200000 rows.
 */
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "TestSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <ctime>

using db::DbError;
using db::Recordset;

namespace {

const QString kConn = QStringLiteral("recordsettest");

// GoogleTest builds a new fixture object for each test, so Serial starts at 1 every time and tests
// can expect exact keys such as 4 or b + 1.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db::openConnection(tmp.folder() + "/rs.db", kConn);
        // The CHECK on Debit gives the tests a dependable way to have a write refused: any
        // negative amount fails. Posted may not be null but has a default, so an insert that
        // leaves it out works while one that passes null does not. Desc is an SQL keyword and
        // therefore has to be quoted.
        db::exec(conn,
                 "CREATE TABLE Lines (Serial INTEGER PRIMARY KEY AUTOINCREMENT, TranNo INTEGER, "
                 "AccCode INTEGER, \"Desc\" TEXT COLLATE NOCASE, Debit REAL, Credit REAL, "
                 "Posted INTEGER NOT NULL DEFAULT 0, CHECK (Debit IS NULL OR Debit >= 0))");
    }
    void TearDown() override {
        // The fixture's own handle is let go first, because Qt expects no QSqlDatabase copy to
        // refer to a connection when it is removed.
        conn = QSqlDatabase();
        db::closeConnection(kConn);
    }

    // Adds a line and returns its Serial.
    qint64 line(const QVariant& acc, const QVariant& desc, const QVariant& debit = {}) {
        // TranNo is fixed at 1, and Credit and Posted are not named, so they take null and the
        // default 0. Leaving out debit stores null, not zero.
        return db::addRow(conn, "Lines", {"TranNo", "AccCode", "Desc", "Debit"}, {1, acc, desc, debit});
    }
    // Rows added after this call are not in the returned set. Naming the base table here is what
    // lets callers go straight to update() and updateBatch().
    Recordset lines(const QString& order = "Serial") {
        Recordset rs = Recordset::open(conn, "SELECT * FROM Lines ORDER BY " + order);
        rs.setBaseTable("Lines", "Serial");
        return rs;
    }
    // The whole table as text, to show that a failed write changed nothing.
    QString dump() {
        // In SQL, joining null to text gives null, and group_concat skips nulls, so without ifnull
        // a row with one empty column would vanish from the result. Debit is REAL, so an amount of
        // 1 prints as 1.0 and a row reads like 1|1001|first|1.0.
        return db::scalar(conn, "SELECT group_concat(Serial||'|'||ifnull(AccCode,'~')||'|'||"
                                "ifnull(\"Desc\",'~')||'|'||ifnull(Debit,'~'), ';') FROM "
                                "(SELECT * FROM Lines ORDER BY Serial)")
            .toString();
    }
    // Walks the view from the first row and collects one column.
    static QList<qlonglong> walk(Recordset& rs, const QString& name = "Serial") {
        // The walk uses the set's own cursor and leaves it at eof, so a caller has to move back to
        // a row before reading or editing.
        QList<qlonglong> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.integer(name);
        return out;
    }

    // Members are destroyed in reverse order, so the folder declared here outlives the connection
    // handle below it.
    TempInstall tmp;
    QSqlDatabase conn;
};

using L = QList<qlonglong>;

// --- Moves

TEST_F(RecordsetTest, EmptySetIsBothBofAndEofWhateverTheMove) {
    // One set has columns but no rows, the other was never opened; both have to give the same
    // answers.
    Recordset rs = lines();
    Recordset none;
    for (Recordset* r : {&rs, &none}) {
        EXPECT_EQ(r->recordCount(), 0);
        EXPECT_TRUE(r->isEmpty());
        for (auto move : {&Recordset::moveFirst, &Recordset::moveNext, &Recordset::moveLast,
                          &Recordset::movePrevious}) {
            (r->*move)();
            EXPECT_TRUE(r->bof() && r->eof());
            EXPECT_EQ(r->absolutePosition(), 0);
        }
        EXPECT_THROW(r->bookmark(), DbError);
        // The condition accepts any row, so a false result can only mean that there was no row to
        // offer it.
        EXPECT_FALSE(r->find([](const Recordset&) { return true; }));
    }
    // Desc is a real column of this set, so the throw comes from the missing current row and not
    // from the name.
    EXPECT_THROW(rs.value("Desc"), DbError);
    EXPECT_THROW(rs.setField("Desc", "x"), DbError);
}

// With one row the cursor has three places: bof, row 1 and eof. The test steps through them in
// both directions and checks that bof and eof are not true together once a row exists.
TEST_F(RecordsetTest, OneRowMovesOffBothEndsAndBack) {
    line(1001, "only");
    Recordset rs = lines();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_FALSE(rs.bof() || rs.eof());
    EXPECT_EQ(rs.absolutePosition(), 1);

    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_THROW(rs.text("Desc"), DbError);
    rs.moveNext();  // stays at eof
    EXPECT_TRUE(rs.eof());
    // Stepping back from eof lands on the last row, even after the extra moveNext() above, so eof
    // is a single place however often it is passed.
    rs.movePrevious();
    EXPECT_EQ(rs.text("Desc"), "only");
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    rs.moveNext();
    EXPECT_EQ(rs.absolutePosition(), 1);

    // Positions count from 1: 0 is the place before the first row, and recordCount() + 1, here 2,
    // is the place after the last.
    rs.moveTo(0);
    EXPECT_TRUE(rs.bof());
    rs.moveTo(2);
    EXPECT_TRUE(rs.eof());
    rs.moveTo(1);
    EXPECT_EQ(rs.text("desc"), "only");
}

// --- Reading

TEST_F(RecordsetTest, NullReadsAsEmptyOrZeroAndNamesIgnoreCase) {
    // The first row leaves AccCode, Desc and Debit null; the second fills them, so the same
    // getters are checked on both.
    db::exec(conn, "INSERT INTO Lines (TranNo) VALUES (1)");
    db::exec(conn, "INSERT INTO Lines (TranNo, AccCode, \"Desc\", Debit, Posted) "
                   "VALUES (1, 1001, 'Rent', 12.5, 1)");
    Recordset rs = lines();

    for (const char* name : {"Desc", "Debit", "AccCode"}) {
        EXPECT_TRUE(rs.value(name).isNull()) << name;
        EXPECT_TRUE(rs.isNull(name)) << name;
        EXPECT_EQ(rs.text(name), "") << name;
        EXPECT_EQ(rs.number(name), 0.0) << name;
        EXPECT_EQ(rs.integer(name), 0) << name;
        EXPECT_FALSE(rs.boolean(name)) << name;
    }
    rs.moveNext();
    EXPECT_EQ(rs.text("DESC"), "Rent");
    EXPECT_EQ(rs.number("debit"), 12.5);
    // 12.5 read as an integer is rounded to 13; cutting off the fraction, or rounding halves to
    // the even number, would give 12.
    EXPECT_EQ(rs.integer("Debit"), 13);
    EXPECT_EQ(rs.integer("acccode"), 1001);
    EXPECT_EQ(rs.text("AccCode"), "1001");
    EXPECT_TRUE(rs.boolean("POSTED"));
    EXPECT_EQ(rs.column("tranno"), rs.column("TranNo"));

    // The exception is caught by hand because the text matters too: it has to name the column that
    // was asked for.
    try {
        rs.value("NoSuchColumn");
        FAIL() << "an unknown column must throw";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("NoSuchColumn")) << e.message().toStdString();
    }
}

// --- Find

TEST_F(RecordsetTest, FindSearchesFromTheCurrentRowBothWays) {
    line(1001, "Alpha", 10);
    line(1002, "beta");
    line(1003, "Gamma");
    line(1004, "BETA");
    line({}, {});
    Recordset rs = lines();

    EXPECT_TRUE(rs.find("Desc", "Beta"));
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_TRUE(rs.find("Desc", "Beta"));  // the current row counts
    EXPECT_EQ(rs.absolutePosition(), 2);
    // A search includes the current row, so going on to the next match takes a step first. From
    // row 3 the search reaches BETA in row 4, which also shows that case is ignored.
    rs.moveNext();
    EXPECT_TRUE(rs.find("Desc", "beta"));
    EXPECT_EQ(rs.absolutePosition(), 4);
    rs.moveNext();
    // A forward search that finds nothing ends at eof; the backward one further down ends at bof.
    // The old position is not kept.
    EXPECT_FALSE(rs.find("Desc", "beta"));
    EXPECT_TRUE(rs.eof());

    rs.moveLast();
    // The third argument false turns the search round. It starts on row 5, whose Desc is null, and
    // passes over it to row 4.
    EXPECT_TRUE(rs.find("Desc", "BETA", false));
    EXPECT_EQ(rs.absolutePosition(), 4);
    rs.movePrevious();
    EXPECT_TRUE(rs.find("Desc", "BETA", false));
    EXPECT_EQ(rs.absolutePosition(), 2);
    rs.movePrevious();
    EXPECT_FALSE(rs.find("Desc", "BETA", false));
    EXPECT_TRUE(rs.bof());

    // From eof backwards starts at the last row; numbers match by value.
    rs.moveNext();
    rs.moveLast();
    rs.moveNext();
    // A null value looks for a null column, so the search stops on row 5, the line added without
    // account or description.
    EXPECT_TRUE(rs.find("Desc", QVariant(), false));
    EXPECT_EQ(rs.absolutePosition(), 5);
    rs.moveFirst();
    // AccCode holds whole numbers and the value sought is text, yet 1003 is found because the text
    // is compared as a number.
    EXPECT_TRUE(rs.find("AccCode", "1003"));
    EXPECT_EQ(rs.text("Desc"), "Gamma");
    rs.moveFirst();
    EXPECT_TRUE(rs.find("Debit", 10));
    EXPECT_FALSE(rs.find("AccCode", "10O1"));  // text that is no number matches no number

    rs.moveFirst();
    // The condition receives the set standing on the row being tried, so it can use the ordinary
    // getters. The first AccCode above 1002 is 1003.
    EXPECT_TRUE(rs.find([](const Recordset& r) { return r.integer("AccCode") > 1002; }));
    EXPECT_EQ(rs.integer("AccCode"), 1003);
}

// --- Sort

TEST_F(RecordsetTest, SortIsStableWithNullsFirstAndNumbersByValue) {
    // The rows hold two pairs that tie on Desc apart from case (b and d, c and f), one tie on
    // Debit at 100 (a and d) and nulls in both columns.
    const qint64 a = line(1, "cherry", 100);
    const qint64 b = line(2, "Apple", {});
    const qint64 c = line(3, "banana", 9);
    const qint64 d = line(4, "apple", 100);
    const qint64 e = line(5, {}, 10);
    const qint64 f = line(6, "Banana", {});
    Recordset rs = lines();

    rs.sort("Debit ASC");
    // Nulls b and f lead, then 9, 10 and the two hundreds. Compared as text, 10 and 100 would come
    // before 9.
    EXPECT_EQ(walk(rs), (L{b, f, c, e, a, d}));
    rs.sort("Debit DESC");
    // Descending order puts the nulls last, but rows that tie keep the order in which they were
    // read: a before d and b before f, not the ascending result reversed.
    EXPECT_EQ(walk(rs), (L{a, d, e, c, b, f}));
    rs.sort("Desc");
    EXPECT_EQ(walk(rs), (L{e, b, d, c, f, a}));
    rs.sort("[Desc] desc, Debit");
    // Brackets around a name and a lower-case direction are accepted. Debit settles the ties in
    // ascending order, so among the bananas f (null) comes before c (9), and among the apples b
    // (null) before d (100).
    EXPECT_EQ(walk(rs), (L{a, f, c, b, d, e}));

    // The current row stays current; an empty order restores the order read.
    rs.moveFirst();
    rs.moveNext();
    // The walk left the cursor at eof, so it was put on the second row, f. The assertion stops the
    // test if the starting row is wrong, since the next checks would then mean nothing.
    ASSERT_EQ(rs.integer("Serial"), f);
    rs.sort("Serial DESC");
    EXPECT_EQ(rs.integer("Serial"), f);
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.sort("");
    EXPECT_EQ(walk(rs), (L{a, b, c, d, e, f}));

    EXPECT_THROW(rs.sort("Nope ASC"), DbError);
    // A wholly empty order is valid, as used above, but an empty item between two commas is
    // refused.
    EXPECT_THROW(rs.sort("Desc,,Debit"), DbError);
}

// --- Filter and bookmarks

TEST_F(RecordsetTest, FilterLimitsCountAndMovesAndBookmarksSurviveSortAndFilter) {
    const qint64 a = line(1001, "rent", 5);
    const qint64 b = line(2001, "Cash", 7);
    const qint64 c = line(1001, "RENT", 3);
    const qint64 d = line(1001, "fees", 9);
    Recordset rs = lines();

    rs.setFilter("Desc", "Rent");
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(walk(rs), (L{a, c}));
    rs.moveLast();
    // The bookmark is taken on c, the second of the two rows in view.
    const Recordset::Bookmark mark = rs.bookmark();

    rs.setFilter("AccCode", 1001);
    // The new filter replaces the old one and does not narrow it: d has the description fees and
    // still counts. The cursor goes to the first row even though c, where it stood, passes the new
    // filter as well.
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.absolutePosition(), 1);  // a new filter starts at its first row
    rs.sort("Debit DESC");
    EXPECT_EQ(walk(rs), (L{d, a, c}));
    // A bookmark belongs to a row and not to a position: c was second when it was marked and is
    // third in the order 9, 5, 3.
    rs.setBookmark(mark);
    EXPECT_EQ(rs.integer("Serial"), c);
    EXPECT_EQ(rs.absolutePosition(), 3);

    rs.moveFirst();
    const Recordset::Bookmark onD = rs.bookmark();
    rs.setFilter([](const Recordset& r) { return r.number("Debit") < 6; });
    EXPECT_EQ(walk(rs), (L{a, c}));  // still sorted
    // Row d has a Debit of 9 and is hidden by the filter, so its bookmark is refused for now; once
    // the filter is cleared the same bookmark works again. A bookmark from another set is refused
    // even though it is over the same table.
    EXPECT_THROW(rs.setBookmark(onD), DbError);
    EXPECT_THROW(rs.setBookmark(Recordset::open(conn, "SELECT * FROM Lines").bookmark()), DbError);

    rs.clearFilter();
    EXPECT_EQ(rs.recordCount(), 4);
    rs.setBookmark(onD);
    EXPECT_EQ(rs.integer("Serial"), d);
    EXPECT_EQ(walk(rs), (L{d, b, a, c}));

    rs.setFilter("AccCode", 9999);
    EXPECT_TRUE(rs.bof() && rs.eof());
    // The column name is checked before the view is touched. Had the old filter been dropped
    // first, four rows would be in view and eof() would be false.
    EXPECT_THROW(rs.setFilter("Nope", 1), DbError);
    EXPECT_TRUE(rs.eof());  // the refused filter left the view alone
}

// --- Clones

TEST_F(RecordsetTest, CloneHasItsOwnCursorButSharesTheRows) {
    // The original is filtered to b and sorted backwards, so a clone that copied either setting
    // would show one row or the order c, b, a.
    const qint64 a = line(1001, "one", 1);
    const qint64 b = line(1002, "two", 2);
    const qint64 c = line(1003, "three", 3);
    Recordset rs = lines();
    rs.setFilter("AccCode", 1002);
    rs.sort("Serial DESC");

    Recordset copy = rs.clone();
    EXPECT_EQ(copy.recordCount(), 3);  // no filter, order as read
    EXPECT_EQ(walk(copy), (L{a, b, c}));
    copy.moveLast();
    EXPECT_EQ(rs.integer("Serial"), b);
    copy.setFilter("AccCode", 1003);
    EXPECT_EQ(rs.recordCount(), 1);
    copy.clearFilter();

    // Pending edits, new rows and deletions made through one cursor are seen by the other.
    rs.setField("Debit", 20);
    // addNew() also makes the new row current, which is why rs has to go back to its first row
    // before the edited amount is read at the end.
    rs.addNew({{"AccCode", 1002}, {"Debit", 5}});
    copy.moveFirst();
    EXPECT_EQ(copy.recordCount(), 4);
    double total = 0;
    for (copy.moveFirst(); !copy.eof(); copy.moveNext()) total += copy.number("Debit");
    // The copy sees the unsaved 20 in place of 2 and the unsaved new row with 5, making 29.
    EXPECT_EQ(total, 1 + 20 + 3 + 5);

    copy.moveFirst();
    copy.deleteRow();
    EXPECT_EQ(copy.integer("Serial"), b);  // moved on to the following row
    // A clone made after the deletion leaves the deleted row out as well: four rows less one,
    // although nothing has been written to the table.
    EXPECT_EQ(rs.clone().recordCount(), 3);
    rs.moveFirst();
    EXPECT_EQ(rs.number("Debit"), 20);
}

// --- Adding rows

TEST_F(RecordsetTest, AddRowQuotesKeywordAndOddColumnNames) {
    // The name ends in two no-break spaces, which have to survive quoting and lookup; trimming
    // them would make it a different column.
    const QString name = QString::fromUtf8("Name\u00a0\u00a0");
    db::exec(conn, QStringLiteral("CREATE TABLE Kw (\"Desc\" TEXT, \"Default\" INTEGER, \"Return\" "
                                  "REAL, \"short\" TEXT, \"%1\" TEXT, \"Sym\"\"bol\" TEXT)")
                       .arg(name));
    const QStringList fields{"Desc", "Default", "Return", "short", name, "Sym\"bol"};
    // The list includes a name with a double quote inside, which SQL writes as two. Kw declares no
    // key of its own, so the number returned is the rowid, as the queries below rely on.
    const qint64 first = db::addRow(conn, "Kw", fields, {"d", 1, 2.5, "SI", "Rupee", "Rs."});
    const qint64 second = db::addRow(conn, "Kw", {"short"}, {"JV"});
    EXPECT_GT(second, first);

    Recordset rs = Recordset::open(conn, "SELECT * FROM Kw WHERE rowid = ?", {first});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text("desc"), "d");
    EXPECT_EQ(rs.integer("DEFAULT"), 1);
    EXPECT_EQ(rs.number("return"), 2.5);
    EXPECT_EQ(rs.text("Short"), "SI");
    EXPECT_EQ(rs.text(QString::fromUtf8("NAME\u00a0\u00a0")), "Rupee");
    EXPECT_FALSE(rs.hasColumn("Name"));  // no-break spaces are part of the name
    EXPECT_EQ(db::scalar(conn, "SELECT \"Sym\"\"bol\" FROM Kw WHERE rowid = ?", {first}), "Rs.");

    // An empty column name, a name holding a null character, an empty table name and two fields
    // with one value are refused, and the final count of 2 shows that none of them stored a row.
    EXPECT_THROW(db::addRow(conn, "Kw", {""}, {1}), DbError);
    EXPECT_THROW(db::addRow(conn, "Kw", {QString("Desc") + QChar(0)}, {1}), DbError);
    EXPECT_THROW(db::addRow(conn, "", {"Desc"}, {1}), DbError);
    EXPECT_THROW(db::addRow(conn, "Kw", {"Desc", "short"}, {1}), DbError);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM Kw").toInt(), 2);
}

TEST_F(RecordsetTest, AddRowRefusedByTheDatabaseThrowsAndStoresNothing) {
    line(1001, "kept", 1);
    const QString before = dump();
    EXPECT_THROW(line(1001, "negative", -1), DbError);
    // A default applies when a column is left out. Passing null by name overrides it and breaks
    // the NOT NULL rule on Posted.
    EXPECT_THROW(db::addRow(conn, "Lines", {"Posted"}, {QVariant()}), DbError);  // not null
    EXPECT_THROW(db::addRow(conn, "Lines", {"NoSuchColumn"}, {1}), DbError);
    EXPECT_EQ(dump(), before);
}

// --- Editing one row

TEST_F(RecordsetTest, UpdateWritesTheChangedFieldsOfOneRowAndCancelRestores) {
    line(1001, "first", 1);
    const qint64 b = line(1002, "second", 2);
    line(1003, "third", 3);
    Recordset rs = Recordset::open(conn, "SELECT * FROM Lines ORDER BY Serial");
    EXPECT_THROW(rs.update(), DbError);  // no base table yet
    // Table and key are given in another case than the one they were created with, and the writes
    // below still reach them.
    rs.setBaseTable("lines", "serial");

    rs.moveNext();
    rs.setField("desc", "changed");
    rs.setField("Debit", QVariant());
    EXPECT_EQ(rs.rowStatus(), Recordset::RowStatus::Modified);
    // Someone else edits another column of the row: only our fields are written.
    db::exec(conn, "UPDATE Lines SET AccCode = 4000 WHERE Serial = ?", {b});
    rs.update();
    EXPECT_EQ(rs.rowStatus(), Recordset::RowStatus::Unchanged);
    // Row 2 combines both writers: 4000 from the statement outside the set, and the new
    // description and null amount from the set. Writing the whole row would have put 1002 back.
    EXPECT_EQ(dump(), QString("1|1001|first|1.0;%1|4000|changed|~;3|1003|third|3.0").arg(b));

    rs.setField("Desc", "not saved");
    rs.cancelUpdate();
    // Cancelling returns to the values last saved, so the text is "changed" and not the "second"
    // that was first read.
    EXPECT_EQ(rs.text("Desc"), "changed");
    EXPECT_FALSE(rs.hasPendingChanges());

    // A new row is inserted with the fields given and gets its key back.
    rs.addNew({{"TranNo", 1}, {"AccCode", 5000}});
    EXPECT_EQ(rs.rowStatus(), Recordset::RowStatus::New);
    rs.update();
    // Three rows exist, so the generated key is 4. Posted comes out as 0 because the insert leaves
    // out columns that were not given, which lets the default apply.
    EXPECT_EQ(rs.integer("Serial"), 4);
    EXPECT_EQ(db::scalar(conn, "SELECT Posted FROM Lines WHERE Serial = 4").toInt(), 0);

    // A row removed behind the set's back is not silently "saved".
    db::exec(conn, "DELETE FROM Lines WHERE Serial = 1");
    rs.moveFirst();
    rs.setField("Desc", "lost");
    // The set still holds row 1, so the edit itself works. The update then matches no row in the
    // table, and that counts as a failure.
    EXPECT_THROW(rs.update(), DbError);
    EXPECT_EQ(rs.rowStatus(), Recordset::RowStatus::Modified);

    // A refused value throws and leaves the edit pending.
    rs.moveLast();
    rs.setField("Debit", -3);
    EXPECT_THROW(rs.update(), DbError);
    EXPECT_TRUE(db::scalar(conn, "SELECT Debit FROM Lines WHERE Serial = 4").isNull());
}

// --- Batch editing

TEST_F(RecordsetTest, UpdateBatchWritesAllChangesAndLeavesSkippedRowsPending) {
    const qint64 a = line(1001, "first", 1);
    const qint64 b = line(1002, "second", 2);
    const qint64 c = line(1003, "third", 3);
    Recordset rs = lines();
    // A padded grid: the stored lines followed by blank ones.
    while (rs.recordCount() < 10) rs.addNew({{"TranNo", 1}});

    rs.moveFirst();
    rs.setField("Desc", "edited");
    rs.moveNext();
    rs.deleteRow();
    EXPECT_EQ(rs.integer("Serial"), c);
    rs.moveNext();
    // The cursor is now on the first blank row. Two of the seven blanks get an account and five
    // stay empty; with the stored row deleted, 10 - 1 leaves 9 in view.
    rs.setField("AccCode", 2001);
    rs.setField("Debit", 4);
    rs.moveNext();
    rs.setField("AccCode", 2002);
    EXPECT_EQ(rs.recordCount(), 9);

    // The condition picks the rows to leave out, not those to write: the five blanks without an
    // account are skipped.
    rs.updateBatch([](const Recordset& r) { return r.isNull("AccCode"); });

    EXPECT_EQ(dump(), QString("%1|1001|edited|1.0;%2|1003|third|3.0;%3|2001|~|4.0;%4|2002|~|~")
                          .arg(a)
                          .arg(c)
                          .arg(c + 1)
                          .arg(c + 2));
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM Lines WHERE Serial = ?", {b}).toInt(), 0);
    // New keys come back in the order of the batch; untouched columns took their defaults.
    EXPECT_EQ(walk(rs).mid(0, 4), (L{a, c, c + 1, c + 2}));
    EXPECT_EQ(db::scalar(conn, "SELECT SUM(Posted) FROM Lines").toInt(), 0);
    // The blank rows were not written and are still there to fill in.
    EXPECT_TRUE(rs.hasPendingChanges());
    EXPECT_EQ(rs.recordCount(), 9);
    // Cancelling now drops the five blanks alone. The rows already written have become the saved
    // state, so a, c and the two new lines remain.
    rs.cancelBatch();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_FALSE(rs.hasPendingChanges());
}

// The batch mixes an edit, a deletion, a good insert and one that the CHECK refuses, so that a
// failure in one of them has to undo the other three.
TEST_F(RecordsetTest, UpdateBatchWritesNothingWhenOneRowFails) {
    line(1001, "first", 1);
    line(1002, "second", 2);
    line(1003, "third", 3);
    const QString before = dump();
    Recordset rs = lines();

    rs.setField("Desc", "edited");
    rs.moveNext();
    rs.deleteRow();
    rs.addNew({{"AccCode", 2001}, {"Debit", 4}});
    rs.addNew({{"AccCode", 2002}, {"Debit", -4}});  // refused by the table
    EXPECT_THROW(rs.updateBatch(), DbError);
    EXPECT_EQ(dump(), before);

    // Everything stays pending, with no keys from the attempt that failed.
    EXPECT_EQ(rs.recordCount(), 4);
    rs.moveLast();
    EXPECT_EQ(rs.rowStatus(), Recordset::RowStatus::New);
    rs.movePrevious();
    // This is the good insert. Its key has to be null again, or the set would hold the number of a
    // row that was rolled back.
    EXPECT_TRUE(rs.isNull("Serial"));
    rs.moveFirst();
    EXPECT_EQ(rs.text("Desc"), "edited");

    rs.cancelBatch();
    // Cancelling brings back the deleted row 1002 and removes both new ones.
    EXPECT_EQ(walk(rs, "AccCode"), (L{1001, 1002, 1003}));
    rs.moveFirst();
    EXPECT_EQ(rs.text("Desc"), "first");
}

TEST_F(RecordsetTest, BatchJoinsAnOuterUnitAndCanBeRetriedAfterItRollsBack) {
    line(1001, "first", 1);
    const qint64 b = line(1002, "second", 2);
    const QString before = dump();
    Recordset rs = lines();
    rs.setField("Desc", "edited");
    rs.moveNext();
    rs.deleteRow();
    rs.addNew({{"AccCode", 2001}, {"Debit", 4}});

    try {
        // With a guard already open, the batch becomes part of that unit, and its rows last only
        // if the outer commit is reached.
        db::WriteGuard outer(conn);
        rs.updateBatch();
        // The set treats its changes as written as soon as the batch returns, although the outer
        // unit can still undo them.
        EXPECT_FALSE(rs.hasPendingChanges());
        db::exec(conn, "INSERT INTO Lines (Debit) VALUES (-1)");  // a later step fails
        outer.commit();
    } catch (const DbError&) {
        // Leaving the try block destroys the guard without a commit, so the table is already
        // rolled back here. The set does not learn of that by itself; this call makes its changes
        // pending again.
        rs.revertLastWrite();
    }
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(rs.isNull("Serial"));  // the key of the rolled-back insert is gone

    rs.updateBatch();  // the retry writes the same changes again
    // SQLite keeps the AUTOINCREMENT counter in a table that rolls back with everything else, so
    // the retry receives b + 1 once more.
    EXPECT_EQ(dump(), QString("1|1001|edited|1.0;%1|2001|~|4.0").arg(b + 1));
    EXPECT_EQ(rs.integer("Serial"), b + 1);
}

TEST_F(RecordsetTest, BatchWithoutBaseTableOrChangesWritesNothing) {
    line(1001, "first", 1);
    Recordset rs = Recordset::open(conn, "SELECT * FROM Lines");
    // Editing needs no base table, only writing does. The edit is cancelled below so that the
    // later batch really has nothing to send.
    rs.setField("Desc", "x");  // in memory only
    EXPECT_THROW(rs.updateBatch(), DbError);
    EXPECT_THROW(rs.setBaseTable("Lines", "NoSuchKey"), DbError);
    EXPECT_THROW(rs.setBaseTable("", "Serial"), DbError);
    rs.cancelBatch();
    rs.setBaseTable("Lines", "Serial");
    rs.updateBatch();  // nothing pending: no statement at all
    EXPECT_EQ(rs.text("Desc"), "first");
}

// --- Typed text only ever travels as a bound value

class TypedTextTest : public RecordsetTest, public ::testing::WithParamInterface<const char*> {};

// The text makes the round trip through a plain insert, a query parameter, a search, an update, a
// batch insert and a filter, and has to come back unchanged.
TEST_P(TypedTextTest, ReachesTheTableVerbatim) {
    const QString typed = QString::fromUtf8(GetParam());
    const qint64 added = line(1001, typed);

    Recordset found = Recordset::open(conn, "SELECT * FROM Lines WHERE \"Desc\" = ?", {typed});
    ASSERT_EQ(found.recordCount(), 1);
    EXPECT_EQ(found.text("Desc"), typed);

    Recordset rs = lines();
    EXPECT_TRUE(rs.find("Desc", typed));
    // Doubling the text leaves one row that contains it twice and, after the insert below, one
    // that equals it. The filter may match only the second: read as a LIKE pattern, 100% _off_
    // would match both.
    rs.setField("Desc", typed + typed);
    rs.update();
    rs.addNew({{"AccCode", 1002}, {"Desc", typed}});
    rs.updateBatch();
    rs.setFilter("Desc", typed);
    EXPECT_EQ(rs.recordCount(), 1);

    EXPECT_EQ(db::scalar(conn, "SELECT \"Desc\" FROM Lines WHERE Serial = ?", {added}).toString(),
              typed + typed);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM Lines WHERE \"Desc\" = ?", {typed}).toInt(), 1);
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM Lines").toInt(), 2);
}

// The question mark must not be taken for a placeholder, and the word NULL has to stay four
// letters of text and not become a null value.
INSTANTIATE_TEST_SUITE_P(Texts, TypedTextTest,
                         ::testing::Values("O'Brien", "100% _off_", "\"; DROP TABLE Lines; --",
                                           "'); DELETE FROM Lines; --", "back\\slash ?",
                                           "NULL"),
                         testnames::ByValue());

// --- Size

// The bound on processor time, widened tenfold in a build under the sanitizers (scripts/test.sh
// --sanitize: Debug, every memory access checked), where it still catches a step grown out of all
// proportion but says nothing finer about the code's own speed.
qint64 timeBound(qint64 milliseconds) {
#if defined(__SANITIZE_ADDRESS__)
    // GCC defines the macro tested above when building with the address sanitizer; a limit of 1000
    // ms then becomes 10000.
    return milliseconds * 10;
#else
    return milliseconds;
#endif
}

TEST_F(RecordsetTest, LargeSnapshotOpensQuickly) {
    // A single recursive statement creates the rows, outside the timed part. Amounts, text and
    // whole numbers are all filled, so opening the set has to convert every kind of value.
    db::exec(conn, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
                   "INSERT INTO Lines (TranNo, AccCode, \"Desc\", Debit, Posted) "
                   "SELECT i / 10, 10000000 + i % 500, 'Narration of line ' || i, i * 0.25, i % 2 "
                   "FROM n");
    // Processor time of this thread, so that other tests running beside it
    // on a loaded machine do not count.
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        // Seconds and nanoseconds are joined into whole milliseconds: 1 s and 250000000 ns give
        // 1250.
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    const qint64 start = cpuMs();
    Recordset rs = Recordset::open(conn, "SELECT * FROM Lines");
    const qint64 elapsed = cpuMs() - start;
    EXPECT_EQ(rs.recordCount(), 200000);
    EXPECT_LT(elapsed, timeBound(1000)) << "opening 200000 rows took " << elapsed << " ms of processor time";
    rs.moveLast();
    EXPECT_EQ(rs.text("Desc"), "Narration of line 200000");
}

}  // namespace
