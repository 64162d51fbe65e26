#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FreshDatabase.h"
#include "db/Schema.h"

namespace {

class YearDocuments : public ::testing::Test {
protected:
    FreshDatabase fresh{"year-documents"};  // made on 15 August 2024
    QSqlDatabase conn = fresh.db();

    void addYear(int fyid, const QString& first, const QString& last) {
        db::exec(conn,
                 "INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, "
                 "Abbreviation) VALUES (?, ?, ?, 'x')",
                 {fyid, first, last});
    }

    // Checks every header column of the year's documents of one type.
    void expectHeaders(int fyid, int type, const QString& date, const QString& desc) {
        QSqlQuery q = db::exec(conn,
                               "SELECT * FROM Transactions WHERE FYID = ? AND TranType = ? "
                               "ORDER BY TranNo",
                               {fyid, type});
        int company = 0;
        while (q.next()) {
            ++company;
            const QSqlRecord r = q.record();
            SCOPED_TRACE(QString("type %1 company %2").arg(type).arg(company).toStdString());
            EXPECT_EQ(r.value("CompanyID").toInt(), company);
            EXPECT_EQ(r.value("DocNo").toInt(), 1);
            EXPECT_EQ(r.value("DocNo2").toInt(), 1);
            EXPECT_EQ(r.value("TranDate").toString(), date);
            EXPECT_EQ(r.value("Desc").toString(), desc);
            EXPECT_EQ(r.value("Posted").toInt(), 1);
            EXPECT_EQ(r.value("Cancel").toInt(), 0);
            EXPECT_EQ(r.value("InvLedger").toInt(), 0);
            EXPECT_EQ(r.value("UserAdded").toInt(), 1);
            EXPECT_EQ(r.value("UserEdited").toInt(), 1);
            EXPECT_EQ(r.value("TimeAdded").toString().size(), 19);
            EXPECT_EQ(r.value("TimeAdded"), r.value("TimeEdited"));
            // Every other column is written: zero or empty, never Null.
            for (const db::schema::Column& c : db::schema::table("Transactions")->columns) {
                EXPECT_FALSE(r.isNull(c.name)) << c.name.toStdString();
                if (c.kind == db::schema::Kind::Text && c.name != "Desc")
                    EXPECT_EQ(r.value(c.name).toString(), QString()) << c.name.toStdString();
                if (c.kind == db::schema::Kind::Amount)
                    EXPECT_EQ(r.value(c.name).toDouble(), 0.0) << c.name.toStdString();
            }
            for (const char* zero : {"EmpID", "JobIDFrom", "JobIDTo", "PartyCode", "PartyCode2",
                                     "Numeric1", "Numeric2", "LocationFrom", "LocationTo"})
                EXPECT_EQ(r.value(zero).toInt(), 0) << zero;
        }
        EXPECT_EQ(company, 5);
    }

    void expectClosingLines(int fyid) {
        QSqlQuery headers = db::exec(conn,
                                     "SELECT TranNo FROM Transactions WHERE FYID = ? AND "
                                     "TranType = 51",
                                     {fyid});
        while (headers.next()) {
            QSqlQuery lines = db::exec(conn,
                                       "SELECT AccCode, AccName, \"Desc\", Debit, Credit "
                                       "FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                                       {headers.value(0)});
            ASSERT_TRUE(lines.next());
            EXPECT_EQ(lines.value(0).toInt(), 13001001);
            EXPECT_EQ(lines.value(1).toString(), QString("Closing Inventory"));
            EXPECT_EQ(lines.value(2).toString(), QString("Closing Balance"));
            EXPECT_FALSE(lines.value(3).isNull());
            EXPECT_EQ(lines.value(3).toDouble(), 0.0);
            EXPECT_TRUE(lines.value(4).isNull());
            ASSERT_TRUE(lines.next());
            EXPECT_EQ(lines.value(0).toInt(), 50001006);
            EXPECT_EQ(lines.value(1).toString(), QString("Closing Inventory"));
            EXPECT_EQ(lines.value(2).toString(), QString("Closing Balance"));
            EXPECT_TRUE(lines.value(3).isNull());
            EXPECT_FALSE(lines.value(4).isNull());
            EXPECT_EQ(lines.value(4).toDouble(), 0.0);
            EXPECT_FALSE(lines.next());
        }
    }
};

TEST_F(YearDocuments, NewDatabaseHoldsTheFirstYearsDocuments) {
    EXPECT_EQ(countRows(conn, "Transactions"), 10);
    expectHeaders(1, 11, "2024-06-30", "Opening Balance");
    expectHeaders(1, 51, "2025-06-30", "Closing Balance");
    expectClosingLines(1);
    EXPECT_EQ(countRows(conn, "SubTransactions"), 10);
    EXPECT_EQ(countRows(conn, "SubTransactions",
                        "TranNo IN (SELECT TranNo FROM Transactions "
                        "WHERE TranType = 11)"),
              0);
    EXPECT_EQ(
        countRows(conn, "StockFlow") + countRows(conn, "AgingDr") + countRows(conn, "AgingCr"), 0);
}

TEST_F(YearDocuments, ANewYearGetsItsOwnDocumentsOpeningOnesFirst) {
    addYear(2, "2025-07-01", "2026-06-30");
    admin::CreateYearDocuments(conn, 2, 3);

    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 10);
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2 AND UserAdded = 3 AND UserEdited = 3"), 10);
    expectClosingLines(2);
    EXPECT_EQ(
        countRows(conn, "Transactions", "FYID = 2 AND TranType = 11 AND TranDate = '2025-06-30'"),
        5);
    EXPECT_EQ(
        countRows(conn, "Transactions", "FYID = 2 AND TranType = 51 AND TranDate = '2026-06-30'"),
        5);
    EXPECT_LT(
        db::scalar(conn, "SELECT MAX(TranNo) FROM Transactions WHERE FYID = 2 AND TranType = 11")
            .toInt(),
        db::scalar(conn, "SELECT MIN(TranNo) FROM Transactions WHERE FYID = 2 AND TranType = 51")
            .toInt());
    // The first year is untouched.
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1"), 10);
}

TEST_F(YearDocuments, RunningAgainMakesNoSecondDocumentForACompany) {
    db::exec(conn, "DELETE FROM Transactions WHERE FYID = 1 AND CompanyID = 4");
    admin::CreateYearDocuments(conn, 1);
    admin::CreateYearDocuments(conn, 1);
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 1"), 10);
    EXPECT_EQ(
        countRows(conn, "Transactions", "FYID = 1 AND CompanyID = 4 AND TranType IN (11, 51)"), 2);
    EXPECT_EQ(countRows(conn, "SubTransactions"), 10);
}

TEST_F(YearDocuments, AnUnknownYearIsRefusedAndNothingIsWritten) {
    EXPECT_THROW(admin::CreateYearDocuments(conn, 9), db::DbError);
    EXPECT_EQ(countRows(conn, "Transactions"), 10);
}

TEST_F(YearDocuments, JoinsTheCallersUnitOfWork) {
    addYear(2, "2025-07-01", "2026-06-30");
    {
        db::WriteGuard outer(conn);
        admin::CreateYearDocuments(conn, 2);
        EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 10);
        // not committed
    }
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 0);
    EXPECT_EQ(countRows(conn, "SubTransactions"), 10);
}

}  // namespace
