/*
 * Writes the opening-balance and closing-stock documents of one financial year for the companies 1
 * to db::kCompanyCount. CreateYearDocuments reads the year's dates, then inserts the headers that
 * are missing, and gives each new closing header one debit and one credit line of zero. Since
 * existing documents are skipped, a second run adds only what is lacking. All of it runs under one
 * WriteGuard, committed after the last company.
 */
#include "admin/YearDocuments.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantList>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"
#include "db/ShippedRows.h"

namespace admin {

namespace {

struct YearDates {
    QDate firstDay;
    QDate lastDay;
};

// Throws when the year has no row or when either date is empty or not an ISO date, so callers can
// do date arithmetic on the result without checking it.
YearDates readYear(const QSqlDatabase& db, int fyid) {
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT FinancialYearStart, FinancialYearEnd "
                                          "FROM FinancialYear WHERE FYID = ?"),
                           {fyid});
    if (!q.next())
        throw db::DbError(QStringLiteral("The financial year %1 does not exist.").arg(fyid));
    YearDates d{QDate::fromString(q.value(0).toString(), Qt::ISODate),
                QDate::fromString(q.value(1).toString(), Qt::ISODate)};
    if (!d.firstDay.isValid() || !d.lastDay.isValid())
        throw db::DbError(QStringLiteral("The financial year %1 has no valid dates.").arg(fyid));
    return d;
}

// Posted and Cancel are not looked at: a cancelled document still counts as existing and is not
// replaced.
bool documentExists(const QSqlDatabase& db, int tranType, int fyid, int companyId) {
    return db::scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM Transactions "
                                     "WHERE TranType = ? AND FYID = ? AND CompanyID = ?"),
                      {tranType, fyid, companyId})
               .toInt() > 0;
}

// Every header column after the key, in the order the writers name them.
QStringList headerColumns() {
    const db::schema::Table* t = db::schema::table(QStringLiteral("Transactions"));
    QStringList names;
    // The key is left out so that the database numbers the row; insertYearHeader reads that number
    // back.
    for (const db::schema::Column& c : t->columns)
        if (!c.key) names.append(c.name);
    return names;
}

// A posted, empty year document: serial 1, zero amounts, empty texts.
int insertYearHeader(const QSqlDatabase& db, int tranType, const QDate& date, const QString& desc,
                     int fyid, int companyId, int userId, const QString& now) {
    // The values are matched to headerColumns() by position alone, 49 in all, so a column added to
    // the schema needs its value at the same place here. The empty text is a non-null string,
    // which is bound as '' and not as NULL.
    const QString empty = QStringLiteral("");
    QVariantList v;
    v << 1 << 1 << date.toString(Qt::ISODate) << empty  // DocNo, DocNo2, TranDate, Nature
      << 0 << 0 << 0                                    // EmpID, JobIDFrom, JobIDTo
      << desc << tranType                               // Desc, TranType
      << empty << empty << empty << empty               // D1, D1Date, D2, D2Date
      << 0 << 0;                                        // PartyCode, PartyCode2
    for (int i = 0; i < 12; ++i) v << empty;            // Text1..Text12
    v << 0 << 0;                                        // Numeric1, Numeric2
    for (int i = 0; i < 8; ++i) v << 0.0;               // Discount .. Balance
    v << empty << 0 << 0                                // WordsAmt, LocationFrom, LocationTo
      << fyid << companyId << userId << now << userId << now << 1 << 0
      << 0;  // Posted, Cancel, InvLedger
    QSqlQuery q = db::exec(
        db, db::schema::insertStatement(QStringLiteral("Transactions"), headerColumns()), v);
    // The closing lines hang on this number, so a header without one is an error and not a result
    // of 0.
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw db::DbError(QStringLiteral("The new document's number was not returned."));
    return id.toInt();
}

// Names only the amount column of its own side; the other one is left to the column's default.
void insertClosingLine(const QSqlDatabase& db, int tranNo, int accCode, bool debit) {
    const QStringList columns = {QStringLiteral("TranNo"), QStringLiteral("AccCode"),
                                 QStringLiteral("AccName"), QStringLiteral("Desc"),
                                 debit ? QStringLiteral("Debit") : QStringLiteral("Credit")};
    db::exec(db, db::schema::insertStatement(QStringLiteral("SubTransactions"), columns),
             {tranNo, accCode, QStringLiteral("Closing Inventory"),
              QStringLiteral("Closing Balance"), 0.0});
}

}  // namespace

void CreateYearDocuments(const QSqlDatabase& db, int fyid, int userId) {
    db::WriteGuard guard(db);
    // Read before the first insert, so a bad year throws with nothing written.
    const YearDates year = readYear(db, fyid);
    // Taken once, so that all documents of a run carry the same time.
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    // A company that already holds its document keeps it: each company has
    // exactly one of each per year.
    for (int company = 1; company <= db::kCompanyCount; ++company) {
        if (documentExists(db, kOpeningBalanceType, fyid, company)) continue;
        // Dated the day before the year begins but filed under the year's own FYID: a year
        // starting on 1 July has its opening balance on 30 June.
        insertYearHeader(db, kOpeningBalanceType, year.firstDay.addDays(-1),
                         QStringLiteral("Opening Balance"), fyid, company, userId, now);
    }
    for (int company = 1; company <= db::kCompanyCount; ++company) {
        // Checked apart from the opening balance, so a company that has only that one still gets
        // its closing document. The two lines are added only together with a new header.
        if (documentExists(db, kClosingStockType, fyid, company)) continue;
        const int tranNo =
            insertYearHeader(db, kClosingStockType, year.lastDay, QStringLiteral("Closing Balance"),
                             fyid, company, userId, now);
        insertClosingLine(db, tranNo, kClosingStockDebitAccount, true);
        insertClosingLine(db, tranNo, kClosingStockCreditAccount, false);
    }
    guard.commit();
}

}  // namespace admin
