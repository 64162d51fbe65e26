/*
 * Writes book rows straight into the database for tests: a financial year, documents with their
 * ledger lines, and accounts. addDocument stores a header and returns its row id, which addLine,
 * setPosted and setCancelled then take as tranNo. No balance check is made here, so a test that
 * wants a balanced document has to pass matching debits and credits itself.
 */
#include "documents/BookFixture.h"

#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "db/ShippedRows.h"

int addFinancialYear(const QSqlDatabase& conn, const QDate& firstDay, const QString& abbreviation) {
    // MAX on an empty table is NULL and reads as 0, so the first year gets FYID 1.
    const int fyid = db::scalar(conn, "SELECT MAX(FYID) FROM FinancialYear").toInt() + 1;
    // The last day is inclusive: a year starting 2024-07-01 ends on 2025-06-30.
    const QDate lastDay = firstDay.addYears(1).addDays(-1);
    db::exec(conn,
             "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) "
             "VALUES (?, ?, ?, ?)",
             {fyid, abbreviation.isEmpty() ? db::yearAbbreviation(firstDay, lastDay) : abbreviation,
              firstDay.toString(Qt::ISODate), lastDay.toString(Qt::ISODate)});
    // This call is given just the FYID, so the year's row with its dates is inserted first.
    admin::CreateYearDocuments(conn, fyid);
    return fyid;
}

int BookFixture::addYear(const QDate& firstDay, const QString& abbreviation) {
    return addFinancialYear(conn, firstDay, abbreviation);
}

qint64 BookFixture::openingDocument(int fyid, int companyId) {
    // With no matching document MIN gives NULL, and the result is 0.
    return db::scalar(conn,
                      "SELECT MIN(TranNo) FROM Transactions WHERE TranType = 11 AND FYID = ? AND "
                      "CompanyID = ?",
                      {fyid, companyId})
        .toLongLong();
}

qint64 BookFixture::addDocument(int tranType, int docNo, const QDate& date, int fyid, bool posted,
                                bool cancel, int companyId) {
    QSqlQuery q = db::exec(conn,
                           "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, "
                           "CompanyID, Posted, Cancel, \"Desc\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')",
                           {docNo, docNo, date.toString(Qt::ISODate), tranType, fyid, companyId,
                            posted ? 1 : 0, cancel ? 1 : 0});
    return q.lastInsertId().toLongLong();
}

void BookFixture::addLine(qint64 tranNo, int accCode, const QString& accName,
                          const QVariant& debit, const QVariant& credit, const QString& desc) {
    db::exec(conn,
             "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {tranNo, accCode, accName, desc, debit, credit});
}

void BookFixture::addAccount(int accCode, const QString& accName) {
    // The parent levels are the leading digits of the code, by integer division: 12001002 gives
    // Level1ID 120 and Level2ID 12001.
    db::exec(conn,
             "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") "
             "VALUES (?, ?, ?, ?, 0)",
             {accCode, accName, accCode / 100000, accCode / 1000});
}

void BookFixture::setPosted(qint64 tranNo, bool posted) {
    db::exec(conn, "UPDATE Transactions SET Posted = ? WHERE TranNo = ?", {posted ? 1 : 0, tranNo});
}

void BookFixture::setCancelled(qint64 tranNo, bool cancelled) {
    db::exec(conn, "UPDATE Transactions SET Cancel = ? WHERE TranNo = ?",
             {cancelled ? 1 : 0, tranNo});
}
