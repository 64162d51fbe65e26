/*
 * Keeps the opening balance and closing stock documents of a financial year, one set per company,
 * as header rows in Transactions. New headers and rewritten ones both take their columns from
 * yearHeader, so the two paths store the same fixed values. The closing stock document also gets
 * two zero lines, which need the header's generated TranNo and so are written after it. Each
 * public function does its work under a WriteGuard and commits last, so a DbError thrown on the
 * way leaves before the commit is reached.
 */
#include "db/YearDocuments.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"
#include "db/ShippedRows.h"

namespace db {

namespace {

// Both days are valid once readYear has returned; their order is not checked.
struct YearDates {
    QDate firstDay;
    QDate lastDay;
};

// Throws when the year has no row or when either date cannot be read, so callers never compute
// with an invalid QDate. A Null date ends up here as an empty text and is refused the same way.
YearDates readYear(const QSqlDatabase& db, int fyid) {
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT FinancialYearStart, FinancialYearEnd "
                                          "FROM FinancialYear WHERE FYID = ?"),
                           {fyid});
    if (!q.next())
        throw db::DbError(QStringLiteral("The financial year %1 does not exist.").arg(fyid));
    // Only the first ten characters count, so a stored "2024-07-01 00:00:00" is read as
    // 2024-07-01.
    YearDates d{QDate::fromString(q.value(0).toString().left(10), Qt::ISODate),
                QDate::fromString(q.value(1).toString().left(10), Qt::ISODate)};
    if (!d.firstDay.isValid() || !d.lastDay.isValid())
        throw db::DbError(QStringLiteral("The financial year %1 has no valid dates.").arg(fyid));
    return d;
}

// Local time. The callers that write several documents take it once, so that all of them carry the
// same stamp.
QString timestampNow() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Several matching headers count as present just like one; the caller then adds none.
bool documentExists(const QSqlDatabase& db, int tranType, int fyid, int companyId) {
    return db::scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM Transactions "
                                     "WHERE TranType = ? AND FYID = ? AND CompanyID = ?"),
                      {tranType, fyid, companyId})
               .toInt() > 0;
}

using Field = QPair<QString, QVariant>;

// Every header column of a year document with its fixed value, in the order
// the writers name them: serial 1, posted, zero amounts, empty texts.
QVector<Field> yearHeader(int tranType, const QDate& date, int fyid, int companyId, int userId,
                          const QString& now) {
    const QString empty = QStringLiteral("");  // a null QString would be stored as Null
    const QString desc = tranType == kOpeningBalanceType ? QStringLiteral("Opening Balance")
                                                         : QStringLiteral("Closing Balance");
    QVector<Field> f = {
        {"DocNo", 1},      {"DocNo2", 1},     {"TranDate", date.toString(Qt::ISODate)},
        {"Nature", empty}, {"EmpID", 0},      {"JobIDFrom", 0},
        {"JobIDTo", 0},    {"Desc", desc},    {"TranType", tranType},
        {"D1", empty},     {"D1Date", empty}, {"D2", empty},
        {"D2Date", empty}, {"PartyCode", 0},  {"PartyCode2", 0}};
    for (int i = 1; i <= 12; ++i) f.append({QStringLiteral("Text%1").arg(i), empty});
    f += QVector<Field>{
        {"Numeric1", 0},    {"Numeric2", 0},        {"Discount", 0.0},        {"Tax1", 0.0},
        {"Tax2", 0.0},      {"AdditionalTax", 0.0}, {"Carriage", 0.0},        {"TrAmount", 0.0},
        {"Received", 0.0},  {"Balance", 0.0},       {"WordsAmt", empty},      {"LocationFrom", 0},
        {"LocationTo", 0},  {"FYID", fyid},         {"CompanyID", companyId}, {"UserAdded", userId},
        {"TimeAdded", now}, {"UserEdited", userId}, {"TimeEdited", now},      {"Posted", 1},
        {"Cancel", 0},      {"InvLedger", 0}};
    return f;
}

// Returns the key the database gave the new header, for use as TranNo in its lines. Columns and
// values are filled in the same loop because values are bound by position.
int insertHeader(const QSqlDatabase& db, const QVector<Field>& fields) {
    QStringList columns;
    QVariantList values;
    for (const Field& f : fields) {
        columns << f.first;
        values << f.second;
    }
    QSqlQuery q =
        db::exec(db, db::schema::insertStatement(QStringLiteral("Transactions"), columns), values);
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw db::DbError(QStringLiteral("The new document's number was not returned."));
    return id.toInt();
}

// Names just one of the two amount columns, Debit or Credit, with 0.0; the other is left to the
// table's default.
void insertClosingLine(const QSqlDatabase& db, int tranNo, int accCode, bool debit) {
    const QStringList columns = {QStringLiteral("TranNo"), QStringLiteral("AccCode"),
                                 QStringLiteral("AccName"), QStringLiteral("Desc"),
                                 debit ? QStringLiteral("Debit") : QStringLiteral("Credit")};
    db::exec(db, db::schema::insertStatement(QStringLiteral("SubTransactions"), columns),
             {tranNo, accCode, QStringLiteral("Closing Inventory"),
              QStringLiteral("Closing Balance"), 0.0});
}

// The opening balance is dated one day before the year begins. For a year from 2024-07-01 to
// 2025-06-30 it gets 2024-06-30, and the closing stock gets 2025-06-30. An opening document
// therefore has to be found by its FYID, as its date lies outside the year.
QDate documentDate(int tranType, const YearDates& year) {
    return tranType == kOpeningBalanceType ? year.firstDay.addDays(-1) : year.lastDay;
}

// Does not look for an existing document: the caller checks or deletes first, or a second one is
// added. It opens no guard of its own, so it relies on the caller's to keep header and lines
// together.
void makeDocument(const QSqlDatabase& db, int tranType, const YearDates& year, int fyid,
                  int companyId, int userId, const QString& now) {
    const int tranNo = insertHeader(
        db, yearHeader(tranType, documentDate(tranType, year), fyid, companyId, userId, now));
    if (tranType == kClosingStockType) {
        insertClosingLine(db, tranNo, kClosingStockDebitAccount, true);
        insertClosingLine(db, tranNo, kClosingStockCreditAccount, false);
    }
}

// Rewrites the company's headers of one type and year with the fixed values;
// the key, the company and who added them stay.
void rewriteDocuments(const QSqlDatabase& db, int tranType, const YearDates& year, int fyid,
                      int companyId, int userId, const QString& now) {
    // Only headers are updated; the lines in SubTransactions keep their accounts and amounts.
    QStringList sets;
    QVariantList values;
    for (const Field& f :
         yearHeader(tranType, documentDate(tranType, year), fyid, companyId, userId, now)) {
        if (f.first == QLatin1String("CompanyID") || f.first == QLatin1String("UserAdded") ||
            f.first == QLatin1String("TimeAdded"))
            continue;
        sets << db::schema::quoted(f.first) + QStringLiteral(" = ?");
        values << f.second;
    }
    // The three keys go in after the SET values because the placeholders of the WHERE clause come
    // last in the statement.
    values << tranType << fyid << companyId;
    db::exec(db,
             QStringLiteral("UPDATE Transactions SET %1 WHERE TranType = ? AND FYID = ? AND "
                            "CompanyID = ?")
                 .arg(sets.join(QStringLiteral(", "))),
             values);
}

}  // namespace

// Can be repeated: a document already there is left as it is, even if its date no longer fits the
// year. With five companies and two types, a new year gets ten documents.
void CreateYearDocuments(const QSqlDatabase& db, int fyid, int userId) {
    db::WriteGuard guard(db);
    const YearDates year = readYear(db, fyid);
    const QString now = timestampNow();
    for (int type : {kOpeningBalanceType, kClosingStockType})
        for (int company = 1; company <= db::kCompanyCount; ++company)
            if (!documentExists(db, type, fyid, company))
                makeDocument(db, type, year, fyid, company, userId, now);
    guard.commit();
}

// Takes the dates from the FinancialYear row, so changed dates must be stored there before the
// call. A document that does not exist yet is created with the same stamp.
void RedateYearDocuments(const QSqlDatabase& db, int fyid, int userId) {
    db::WriteGuard guard(db);
    const YearDates year = readYear(db, fyid);
    const QString now = timestampNow();
    for (int type : {kOpeningBalanceType, kClosingStockType})
        for (int company = 1; company <= db::kCompanyCount; ++company) {
            if (documentExists(db, type, fyid, company))
                rewriteDocuments(db, type, year, fyid, company, userId, now);
            else
                makeDocument(db, type, year, fyid, company, userId, now);
        }
    guard.commit();
}

// Returns the TranNo of the company's closing stock document, creating it on first use. The year
// is read only in that case, so an unknown fyid throws only when there is no document to return.
qint64 ClosingStockDocument(const QSqlDatabase& db, int fyid, int companyId, int userId) {
    const QString find = QStringLiteral(
        "SELECT MIN(TranNo) FROM Transactions WHERE TranType = ? AND FYID = ? AND CompanyID = ?");
    const QVariantList binds{kClosingStockType, fyid, companyId};
    db::WriteGuard guard(db);
    QVariant tranNo = db::scalar(db, find, binds);
    // MIN over no rows still yields one row, holding Null, which is how an absent document is told
    // from a found one. With several, the lowest number is taken.
    if (tranNo.isNull()) {
        makeDocument(db, kClosingStockType, readYear(db, fyid), fyid, companyId, userId, timestampNow());
        tranNo = db::scalar(db, find, binds);
    }
    guard.commit();
    return tranNo.toLongLong();
}

// Empties a company's year except for its closing stock document, then gives it a fresh opening
// balance. Reading the year first means an unknown fyid throws before anything is deleted.
void ClearYearTransactions(const QSqlDatabase& db, int fyid, int companyId, int userId) {
    db::WriteGuard guard(db);
    const YearDates year = readYear(db, fyid);
    // The lines of each deleted header go with it through the relations on TranNo.
    db::exec(db,
             QStringLiteral("DELETE FROM Transactions WHERE TranType <> ? AND FYID = ? AND "
                            "CompanyID = ?"),
             {kClosingStockType, fyid, companyId});
    db::exec(db, QStringLiteral("DELETE FROM AgingDr WHERE FYID = ? AND CompanyID = ?"),
             {fyid, companyId});
    db::exec(db, QStringLiteral("DELETE FROM AgingCr WHERE FYID = ? AND CompanyID = ?"),
             {fyid, companyId});
    // Must follow the delete, which covers the opening balance type too: made earlier, the new
    // document would be removed with the rest. The delete is also why no existence check is needed
    // here.
    makeDocument(db, kOpeningBalanceType, year, fyid, companyId, userId, timestampNow());
    guard.commit();
}

}  // namespace db
