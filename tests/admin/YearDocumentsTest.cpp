/*
 * Checks the documents that a financial year holds for each of five companies: one opening balance
 * (type 11), dated the day before the year starts, and one closing stock (type 51), dated its last
 * day. That makes ten headers a year, the number most counts here rest on. The tests create,
 * re-date and clear these documents, then compare row dumps taken before and after to show what
 * changed and what did not. Each test gets its own database, where year 1 already exists; further
 * years and vouchers are added by the fixture's helpers.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "admin/AdminChecks.h"
#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"

namespace {

// Rows of a query, one text line per row, for before/after comparisons.
QStringList rowsOf(const QSqlDatabase& db, const QString& sql) {
    QStringList out;
    // Callers give an ORDER BY, because SQL promises no row order without one and equal data could
    // then compare as different.
    QSqlQuery q = db::exec(db, sql);
    while (q.next()) {
        QStringList cells;
        const QSqlRecord r = q.record();
        // NULL gets its own mark, since toString() would turn both NULL and an empty string into
        // "".
        for (int i = 0; i < r.count(); ++i)
            cells << (r.isNull(i) ? QString("<null>") : r.value(i).toString());
        out << cells.join('|');
    }
    return out;
}

class YearDocuments : public ::testing::Test {
protected:
    FreshDatabase fresh{"year-documents"};  // made on 15 August 2024: year 1 is 2024-25
    // Must stay below fresh: members are initialised in the order of declaration, and this one
    // reads fresh.
    QSqlDatabase conn = fresh.db();

    void addYear(int fyid, const QString& first, const QString& last) {
        db::exec(conn,
                 "INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, "
                 "Abbreviation) VALUES (?, ?, ?, 'x')",
                 {fyid, first, last});
    }
    void moveYear(int fyid, const QString& first, const QString& last) {
        // Changes the year's row alone. The document headers keep their old dates until
        // RedateYearDocuments runs.
        db::exec(conn,
                 "UPDATE FinancialYear SET FinancialYearStart = ?, FinancialYearEnd = ? "
                 "WHERE FYID = ?",
                 {first, last, fyid});
    }
    int document(int type, int fyid, int company) {
        // The tests read a result of 0 as "no such document", and expect one document at most for
        // a type, year and company.
        return db::scalar(conn,
                          "SELECT TranNo FROM Transactions WHERE TranType = ? AND FYID = ? AND "
                          "CompanyID = ?",
                          {type, fyid, company})
            .toInt();
    }
    int addDocument(int type, int fyid, int company, const QString& date) {
        db::exec(conn,
                 "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, CompanyID, "
                 "Posted, TrAmount) VALUES (7, 7, ?, ?, ?, ?, 1, 250)",
                 {date, type, fyid, company});
        // The new row is found as the highest TranNo, which relies on numbers that grow with each
        // insert and on no other write in between.
        return db::scalar(conn, "SELECT MAX(TranNo) FROM Transactions").toInt();
    }
    void addLine(int tranNo, int accCode, double debit) {
        db::exec(conn,
                 "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) "
                 "VALUES (?, ?, 'Line', ?)",
                 {tranNo, accCode, debit});
    }
    void addStock(int tranNo) {
        db::exec(conn,
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, Rate) "
                 "VALUES (?, 1, '0100010001', 5, 12.5)",
                 {tranNo});
    }
    void addOpenItem(const QString& table, int tranNo, int fyid, int company) {
        // A table name cannot be bound, so it goes in through arg(). The type stays 11 even for an
        // item hung on an invoice; only the document, year and company vary.
        db::exec(conn,
                 QString("INSERT INTO %1 (TranNo, TranType, DocNo, TranDate, PartyCode, "
                         "TrAmount, FYID, CompanyID) VALUES (?, 11, 3, '2024-05-01', 12001002, "
                         "900, ?, ?)")
                     .arg(table),
                 {tranNo, fyid, company});
    }
    // What re-dating and clearing must never touch.
    QStringList linesAndOpenItems() {
        // SELECT * brings in every column, so a change to any field of these rows makes two dumps
        // differ.
        return rowsOf(conn, "SELECT * FROM SubTransactions ORDER BY Serial") +
               rowsOf(conn, "SELECT * FROM StockFlow ORDER BY FlowId") +
               rowsOf(conn, "SELECT * FROM AgingDr ORDER BY Serial") +
               rowsOf(conn, "SELECT * FROM AgingCr ORDER BY Serial");
    }
};

TEST_F(YearDocuments, NewDatabaseHoldsTheFirstYearsDocuments) {
    // Five companies with two documents each.
    EXPECT_EQ(countRows(conn, "Transactions"), 10);
    expectYearHeaders(conn, 1, "2024-06-30", "2025-06-30");
    expectClosingLines(conn, 1);
    // All ten lines belong to closing documents, as the next count finds none on an opening one.
    EXPECT_EQ(countRows(conn, "SubTransactions"), 10);
    EXPECT_EQ(countRows(conn, "SubTransactions",
                        "TranNo IN (SELECT TranNo FROM Transactions WHERE TranType = 11)"),
              0);
    EXPECT_EQ(
        countRows(conn, "StockFlow") + countRows(conn, "AgingDr") + countRows(conn, "AgingCr"), 0);
}

TEST_F(YearDocuments, ANewYearGetsItsOwnDocumentsOpeningOnesFirst) {
    addYear(2, "2025-07-01", "2026-06-30");
    admin::CreateYearDocuments(conn, 2, 3);

    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 10);
    // The last two arguments are the users expected as creator and last editor, here both the 3
    // passed above.
    expectYearHeaders(conn, 2, "2025-06-30", "2026-06-30", 3, 3);
    expectClosingLines(conn, 2);
    // The highest opening number lies below the lowest closing number, so all the opening
    // documents were made before the first closing one.
    EXPECT_LT(
        db::scalar(conn, "SELECT MAX(TranNo) FROM Transactions WHERE FYID = 2 AND TranType = 11")
            .toInt(),
        db::scalar(conn, "SELECT MIN(TranNo) FROM Transactions WHERE FYID = 2 AND TranType = 51")
            .toInt());
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1"), 10);
}

TEST_F(YearDocuments, RunningAgainMakesNoSecondDocumentForACompany) {
    // Company 4 loses both of its documents, so the first run has two to make and the second must
    // find nothing to do.
    db::exec(conn, "DELETE FROM Transactions WHERE FYID = 1 AND CompanyID = 4");
    admin::CreateYearDocuments(conn, 1);
    admin::CreateYearDocuments(conn, 1);
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1"), 10);
    EXPECT_EQ(
        countRows(conn, "Transactions", "FYID = 1 AND CompanyID = 4 AND TranType IN (11, 51)"), 2);
    // Had the second run written closing lines again, or the first added to old ones, there would
    // be more than ten.
    EXPECT_EQ(countRows(conn, "SubTransactions"), 10);
}

TEST_F(YearDocuments, AnUnknownYearIsRefusedAndNothingIsWritten) {
    // Year 9 has no row in FinancialYear, and each of the three calls must throw for it.
    EXPECT_THROW(admin::CreateYearDocuments(conn, 9), db::DbError);
    EXPECT_THROW(admin::RedateYearDocuments(conn, 9), db::DbError);
    EXPECT_THROW(admin::ClearYearTransactions(conn, 9, 1, 1), db::DbError);
    EXPECT_EQ(countRows(conn, "Transactions"), 10);
}

TEST_F(YearDocuments, JoinsTheCallersUnitOfWork) {
    addYear(2, "2025-07-01", "2026-06-30");
    {
        // The guard ends without a commit, which undoes the work. If CreateYearDocuments committed
        // on its own, its ten headers would outlive this block.
        db::WriteGuard outer(conn);
        admin::CreateYearDocuments(conn, 2);
        EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 10);
        // not committed
    }
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 0);
    EXPECT_EQ(countRows(conn, "SubTransactions"), 10);
}

// One case of the re-dating test: the year's new first and last day, then the header dates
// expected from them. The opening date is the day before the first day, so 2024-08-01 gives
// 2024-07-31.
struct Move {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* first;
    const char* last;
    const char* openingDate;
    const char* closingDate;
};

// Adds the parameter to the existing fixture, so each Move runs on a database of its own.
class Redating : public YearDocuments, public ::testing::WithParamInterface<Move> {};

TEST_P(Redating, MovesTheHeadersAndKeepsLinesAmountsAndCompanies) {
    const Move m = GetParam();
    // Opening figures of company 2, and a closing stock a report wrote for company 1.
    const int opening2 = document(11, 1, 2);
    // Gives an opening document a ledger line, a stock row and an open item, so that the later
    // comparison has real rows to protect.
    addLine(opening2, 12001002, 500);
    addStock(opening2);
    addOpenItem("AgingDr", opening2, 1, 2);
    const int closing1 = document(51, 1, 1);
    db::exec(conn,
             "UPDATE SubTransactions SET Debit = 1234.5 WHERE TranNo = ? AND AccCode = 13001001",
             {closing1});
    // Puts one header on a wrong date, so that even the "Unchanged" case has something to correct:
    // 2025-03-31 must go back to 2025-06-30.
    db::exec(conn, "UPDATE Transactions SET TranDate = '2025-03-31' WHERE TranNo = ?", {closing1});
    // Equal numbers and creation stamps afterwards prove that the headers were updated in place,
    // not deleted and made again.
    const QStringList keys = rowsOf(conn,
                                    "SELECT TranNo, CompanyID, TranType, UserAdded, TimeAdded "
                                    "FROM Transactions ORDER BY TranNo");
    const QStringList before = linesAndOpenItems();

    moveYear(1, m.first, m.last);
    admin::RedateYearDocuments(conn, 1, 4);

    // The creator stays user 1, while user 4, who re-dated, becomes the last editor.
    expectYearHeaders(conn, 1, m.openingDate, m.closingDate, 1, 4);
    EXPECT_EQ(rowsOf(conn,
                     "SELECT TranNo, CompanyID, TranType, UserAdded, TimeAdded "
                     "FROM Transactions ORDER BY TranNo"),
              keys);
    EXPECT_EQ(linesAndOpenItems(), before);
}

// The closing lambda names each run after its Move. BothEarlier also takes the opening date across
// a calendar year, from 2024-01-01 to 2023-12-31.
INSTANTIATE_TEST_SUITE_P(
    FirstOrLastDay, Redating,
    ::testing::Values(Move{"FirstDayLater", "2024-08-01", "2025-06-30", "2024-07-31", "2025-06-30"},
                      Move{"LastDayLater", "2024-07-01", "2025-12-31", "2024-06-30", "2025-12-31"},
                      Move{"BothEarlier", "2024-01-01", "2024-12-31", "2023-12-31", "2024-12-31"},
                      Move{"Unchanged", "2024-07-01", "2025-06-30", "2024-06-30", "2025-06-30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YearDocuments, RedatingMakesTheDocumentsAYearLacksAndMovesNoneToAnotherCompany) {
    // Company 1 lacks its opening balances; companies 2 to 5 lack their closing stock,
    // as in a year whose closing stock was kept once for company 1.
    const int opening2 = document(11, 1, 2);
    // One opening document goes here and four closing ones on the next line, which leaves five of
    // ten and explains the five expected from user 2 below.
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {document(11, 1, 1)});
    db::exec(conn, "DELETE FROM Transactions WHERE TranType = 51 AND CompanyID > 1");

    admin::RedateYearDocuments(conn, 1, 2);

    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1"), 10);
    // Company 1 must get a new opening document; handing it the one of company 2 would also give
    // the right total.
    EXPECT_EQ(
        db::scalar(conn, "SELECT CompanyID FROM Transactions WHERE TranNo = ?", {opening2}).toInt(),
        2);
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1 AND UserAdded = 2"), 5);  // the ones made
    // Both the five made and the five already there carry user 2 as editor.
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1 AND UserEdited = 2"), 10);
    expectClosingLines(conn, 1);
    for (int company = 1; company <= 5; ++company) {
        EXPECT_NE(document(11, 1, company), 0) << company;
        EXPECT_NE(document(51, 1, company), 0) << company;
    }
}

TEST_F(YearDocuments, ClearingOneCompanysYearLeavesEveryOtherCompanyAndYear) {
    addYear(2, "2025-07-01", "2026-06-30");
    admin::CreateYearDocuments(conn, 2);
    // Company 1, year 1: opening figures, a voucher with lines, an invoice with stock and open
    // items.
    const int opening1 = document(11, 1, 1);
    addLine(opening1, 12001002, 800);
    addStock(opening1);
    addOpenItem("AgingDr", opening1, 1, 1);
    const int voucher = addDocument(41, 1, 1, "2024-09-01");
    addLine(voucher, 10001001, 250);
    const int invoice = addDocument(31, 1, 1, "2024-09-02");
    addStock(invoice);
    // The invoice gets an item in both aging tables, so that a clearing that forgot either would
    // be caught.
    addOpenItem("AgingDr", invoice, 1, 1);
    addOpenItem("AgingCr", invoice, 1, 1);
    const int closing1 = document(51, 1, 1);
    db::exec(conn, "UPDATE SubTransactions SET Debit = 100 WHERE TranNo = ? AND AccCode = 13001001",
             {closing1});
    // Company 2 in the same year, and company 1 in the next.
    const int other = addDocument(41, 1, 2, "2024-09-03");
    addLine(other, 10001001, 75);
    addOpenItem("AgingDr", other, 1, 2);
    addOpenItem("AgingCr", other, 1, 2);
    // With the voucher of company 2 this pins down both conditions: clearing by year alone would
    // take that one, and by company alone this one.
    const int nextYear = addDocument(41, 2, 1, "2025-09-01");
    addLine(nextYear, 10001001, 60);

    // Selects everything outside company 1's year 1. The same text serves both dumps, so they
    // cover the same set of rows.
    const QString untouched = "NOT (FYID = 1 AND CompanyID = 1)";
    // Ledger lines are chosen through their header, which is where the year and company are looked
    // up.
    const QStringList othersBefore =
        rowsOf(conn, "SELECT * FROM Transactions WHERE " + untouched + " ORDER BY TranNo") +
        rowsOf(conn,
               "SELECT * FROM SubTransactions WHERE TranNo IN (SELECT TranNo FROM "
               "Transactions WHERE " +
                   untouched + ") ORDER BY Serial") +
        rowsOf(conn, "SELECT * FROM AgingDr WHERE " + untouched + " ORDER BY Serial") +
        rowsOf(conn, "SELECT * FROM AgingCr WHERE " + untouched + " ORDER BY Serial");
    // Includes the debit of 100 set above, so a closing document rebuilt with fresh lines would
    // not match.
    const QStringList closingBefore = rowsOf(
        conn,
        QString("SELECT * FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial").arg(closing1));

    admin::ClearYearTransactions(conn, 1, 1, 3);

    // The cleared company's year: its closing stock with its lines, and one fresh opening document.
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1 AND CompanyID = 1"), 2);
    EXPECT_EQ(document(51, 1, 1), closing1);
    EXPECT_EQ(
        rowsOf(conn, QString("SELECT * FROM SubTransactions WHERE TranNo = %1 ORDER BY Serial")
                         .arg(closing1)),
        closingBefore);
    const int fresh = document(11, 1, 1);
    // nextYear was the newest number before the clearing, so a higher one shows a new document and
    // not the old opening one kept.
    EXPECT_GT(fresh, nextYear);
    // Desc is quoted because it is an SQL keyword.
    QSqlQuery h = db::exec(conn,
                           "SELECT DocNo, TranDate, \"Desc\", Posted, Cancel, UserAdded, "
                           "TrAmount FROM Transactions WHERE TranNo = ?",
                           {fresh});
    // Stops the test here if there is no row, as the values below can be read only from a fetched
    // record.
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toString(), "2024-06-30");
    EXPECT_EQ(h.value(2).toString(), "Opening Balance");
    EXPECT_EQ(h.value(3).toInt(), 1);
    EXPECT_EQ(h.value(4).toInt(), 0);
    EXPECT_EQ(h.value(5).toInt(), 3);
    EXPECT_EQ(h.value(6).toDouble(), 0.0);
    // Counts cannot be negative, so a sum of 0 means that both tables are empty for this document.
    EXPECT_EQ(countRows(conn, "SubTransactions", "TranNo = ?", {fresh}) +
                  countRows(conn, "StockFlow", "TranNo = ?", {fresh}),
              0);
    EXPECT_EQ(countRows(conn, "AgingDr", "FYID = 1 AND CompanyID = 1") +
                  countRows(conn, "AgingCr", "FYID = 1 AND CompanyID = 1"),
              0);
    // The headers are gone by now, so leftover rows are looked for by the document numbers saved
    // earlier.
    EXPECT_EQ(
        countRows(conn, "SubTransactions", "TranNo IN (?, ?, ?)", {opening1, voucher, invoice}) +
            countRows(conn, "StockFlow", "TranNo IN (?, ?, ?)", {opening1, voucher, invoice}),
        0);
    // Everyone else's books are as they were.
    EXPECT_EQ(rowsOf(conn, "SELECT * FROM Transactions WHERE " + untouched + " ORDER BY TranNo") +
                  rowsOf(conn,
                         "SELECT * FROM SubTransactions WHERE TranNo IN (SELECT TranNo FROM "
                         "Transactions WHERE " +
                             untouched + ") ORDER BY Serial") +
                  rowsOf(conn, "SELECT * FROM AgingDr WHERE " + untouched + " ORDER BY Serial") +
                  rowsOf(conn, "SELECT * FROM AgingCr WHERE " + untouched + " ORDER BY Serial"),
              othersBefore);

    // Clearing again still leaves exactly one opening document.
    admin::ClearYearTransactions(conn, 1, 1, 3);
    // The first clearing left an opening document behind, and the second must neither add to it
    // nor drop the closing stock.
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1 AND CompanyID = 1 AND TranType = 11"), 1);
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1 AND CompanyID = 1"), 2);
}

TEST_F(YearDocuments, AClearingThatFailsKeepsEverything) {
    const int voucher = addDocument(41, 1, 1, "2024-09-01");
    addLine(voucher, 10001001, 250);
    addOpenItem("AgingDr", voucher, 1, 1);
    const QStringList before = dumpAllRows(conn);
    // Only inserts are refused, so whatever was deleted before the fresh opening document is
    // written has to be rolled back for the dumps to match.
    refuseWrites(conn, "Transactions", "INSERT");

    EXPECT_THROW(admin::ClearYearTransactions(conn, 1, 1, 1), db::DbError);
    EXPECT_EQ(dumpAllRows(conn), before);
}

}  // namespace
