/*
 * Reads back what the administration code wrote for a financial year and compares it column by
 * column, and prepares the user rows and refused writes that tests need. The checks report through
 * Google Test expectations and return nothing, so a failed ASSERT ends only the helper while the
 * calling test runs on. Everything goes through the connection passed in.
 */
#include "admin/AdminChecks.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/Schema.h"

void expectYearHeaders(const QSqlDatabase& db, int fyid, const QString& openingDate,
                       const QString& closingDate, int userAdded, int userEdited) {
    // Type 11 is the opening document and 51 the closing one; the date and the description
    // expected below follow from it.
    for (int type : {11, 51}) {
        QSqlQuery q = db::exec(db,
                               "SELECT * FROM Transactions WHERE FYID = ? AND TranType = ? "
                               "ORDER BY CompanyID, TranNo",
                               {fyid, type});
        int company = 0;
        while (q.next()) {
            // Rows come ordered by CompanyID, so the nth row must belong to company n. With
            // companies 1, 2, 2, 4, 5 the third row expects 3 and finds 2, so a duplicate or a gap
            // shows at its place.
            ++company;
            const QSqlRecord r = q.record();
            SCOPED_TRACE(QString("year %1 type %2 company %3")
                             .arg(fyid)
                             .arg(type)
                             .arg(company)
                             .toStdString());
            EXPECT_EQ(r.value("CompanyID").toInt(), company);
            EXPECT_EQ(r.value("DocNo").toInt(), 1);
            EXPECT_EQ(r.value("DocNo2").toInt(), 1);
            EXPECT_EQ(r.value("TranDate").toString(), type == 11 ? openingDate : closingDate);
            EXPECT_EQ(r.value("Desc").toString(),
                      type == 11 ? "Opening Balance" : "Closing Balance");
            EXPECT_EQ(r.value("FYID").toInt(), fyid);
            EXPECT_EQ(r.value("Posted").toInt(), 1);
            EXPECT_EQ(r.value("Cancel").toInt(), 0);
            EXPECT_EQ(r.value("InvLedger").toInt(), 0);
            EXPECT_EQ(r.value("UserAdded").toInt(), userAdded);
            EXPECT_EQ(r.value("UserEdited").toInt(), userEdited);
            // Only the length is checked, since the time of writing varies: ten characters of
            // date, a separator and eight of time make 19.
            EXPECT_EQ(r.value("TimeAdded").toString().size(), 19);
            EXPECT_EQ(r.value("TimeEdited").toString().size(), 19);
            // Every other column is written: zero or empty, never Null.
            for (const db::schema::Column& c : db::schema::table("Transactions")->columns) {
                // This has to be asked separately, because a Null also converts to an empty text
                // or to 0 and would pass the comparisons that follow.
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
        // With no rows the loop body never runs, so this count is what fails a year that has no
        // documents.
        EXPECT_EQ(company, 5) << "type " << type;
    }
}

void expectClosingLines(const QSqlDatabase& db, int fyid, double debit, double credit) {
    QSqlQuery headers =
        db::exec(db, "SELECT TranNo FROM Transactions WHERE FYID = ? AND TranType = 51", {fyid});
    int documents = 0;
    while (headers.next()) {
        ++documents;
        QSqlQuery lines = db::exec(db,
                                   "SELECT AccCode, AccName, \"Desc\", Debit, Credit "
                                   "FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                                   {headers.value(0)});
        // Reading values needs a current row, so a missing line stops the helper here.
        ASSERT_TRUE(lines.next());
        EXPECT_EQ(lines.value(0).toInt(), 13001001);
        EXPECT_EQ(lines.value(1).toString(), QString("Closing Inventory"));
        EXPECT_EQ(lines.value(2).toString(), QString("Closing Balance"));
        // A Null amount reads as 0, which is also the default expected debit, so Null is ruled out
        // first. The opposite side of each line must be Null, not 0.
        EXPECT_FALSE(lines.value(3).isNull());
        EXPECT_EQ(lines.value(3).toDouble(), debit);
        EXPECT_TRUE(lines.value(4).isNull());
        ASSERT_TRUE(lines.next());
        EXPECT_EQ(lines.value(0).toInt(), 50001006);
        EXPECT_EQ(lines.value(1).toString(), QString("Closing Inventory"));
        EXPECT_EQ(lines.value(2).toString(), QString("Closing Balance"));
        EXPECT_TRUE(lines.value(3).isNull());
        EXPECT_FALSE(lines.value(4).isNull());
        EXPECT_EQ(lines.value(4).toDouble(), credit);
        EXPECT_FALSE(lines.next());
    }
    // Guards against passing on a year without closing documents; the exact number per year is
    // checked by expectYearHeaders.
    EXPECT_GT(documents, 0);
}

void insertUser(const QSqlDatabase& db, int userId, const QString& name, const QString& password,
                const QString& notes) {
    db::exec(db, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?, ?, ?, ?)",
             {userId, name, password, notes});
}

// A temporary trigger belongs to this connection and goes when it closes, so the file and other
// connections are unaffected. It fires per row, so a statement that matches no row still succeeds.
// The name joins table and kind, as in refuse_Companies_UPDATE: different kinds can be refused
// side by side, but asking for the same pair twice fails because the trigger exists.
void refuseWrites(const QSqlDatabase& db, const QString& table, const QString& kind) {
    db::exec(db, QString("CREATE TEMP TRIGGER refuse_%1_%2 BEFORE %2 ON %1 "
                         "BEGIN SELECT RAISE(ABORT, 'the database refused the change'); END")
                     .arg(table, kind));
}

QVariant companyValue(const QSqlDatabase& db, int companyId, const QString& column) {
    // A column name cannot be bound as a parameter, so it is put into the text quoted; the company
    // number is bound.
    return db::scalar(
        db, QString("SELECT %1 FROM Companies WHERE CompanyID = ?").arg(db::schema::quoted(column)),
        {companyId});
}
