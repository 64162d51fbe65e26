/*
 * Lists the financial years, hands out their numbers and saves a year together with its documents.
 * saveFinancialYear checks the dates first, then under one write guard either inserts the year and
 * creates its documents, or updates it and re-dates them. The caller gets back the number and
 * abbreviation actually stored.
 */
#include "admin/FinancialYearRules.h"

#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowWriter.h"
#include "db/ShippedRows.h"

namespace admin {

QDate earliestYearDate() { return QDate(2000, 7, 1); }
QDate latestYearDate() { return QDate(2030, 6, 30); }

QVector<FinancialYearRow> listFinancialYears(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT FYID, Abbreviation, FinancialYearStart, "
                                              "FinancialYearEnd FROM FinancialYear "
                                              "ORDER BY Abbreviation, FYID"));
    QVector<FinancialYearRow> rows;
    // Only the first ten characters are parsed, so "2024-07-01T00:00:00" gives 1 July 2024. Text
    // that is not an ISO date gives an invalid QDate, while the RowRead keeps the stored value.
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(),
                     QDate::fromString(q.value(2).toString().left(10), Qt::ISODate),
                     QDate::fromString(q.value(3).toString().left(10), Qt::ISODate),
                     db::RowRead::of(q, {QStringLiteral("FinancialYearStart"), QStringLiteral("FinancialYearEnd"),
                                         QStringLiteral("Abbreviation")})});
    return rows;
}

// An empty table gives 0 + 1 = 1, a highest number of 254 gives 255, and 255 gives 0. Gaps are not
// filled: 1, 2 and 5 lead to 6.
int nextFinancialYearId(const QSqlDatabase& db) {
    const int next =
        db::scalar(db, QStringLiteral("SELECT COALESCE(MAX(FYID), 0) FROM FinancialYear")).toInt() +
        1;
    return next > kHighestFYID ? 0 : next;
}

bool yearDatesInOrder(const QDate& firstDay, const QDate& lastDay) {
    // Equal dates are refused too, so a year spans at least two days.
    return firstDay.isValid() && lastDay.isValid() && lastDay > firstDay;
}

QString noMoreYearsText() {
    return QStringLiteral("No more financial years can be added: the highest year number, %1, is in use.")
        .arg(kHighestFYID);
}

SavedFinancialYear saveFinancialYear(const QSqlDatabase& db, int fyid, const db::RowRead& read,
                                     const QDate& firstDay, const QDate& lastDay, bool isNew, int userId) {
    if (!yearDatesInOrder(firstDay, lastDay))
        throw db::DbError(
            QStringLiteral("The ending date should be greater than the beginning date."));
    const QString abbreviation = db::yearAbbreviation(firstDay, lastDay);
    // Taken before the number is checked, so the check, the insert and the document work belong to
    // one unit.
    db::WriteGuard guard(db);
    if (isNew) {
        // The number proposed when the year was begun may have gone to a year saved since.
        const bool taken =
            db::scalar(db, QStringLiteral("SELECT 1 FROM FinancialYear WHERE FYID = ?"), {fyid}).isValid();
        // A proposed 7 that is now taken becomes 10 when the highest stored number is 9. A
        // proposal of 0, meaning none was left at the time, is also tried again here.
        if (fyid <= 0 || taken) fyid = nextFinancialYearId(db);
        if (fyid == 0) throw db::DbError(noMoreYearsText());
        db::exec(
            db,
            QStringLiteral("INSERT INTO FinancialYear (FYID, FinancialYearStart, "
                           "FinancialYearEnd, Abbreviation) VALUES (?, ?, ?, ?)"),
            {fyid, firstDay.toString(Qt::ISODate), lastDay.toString(Qt::ISODate), abbreviation});
        CreateYearDocuments(db, fyid, userId);
    } else {
        db::updateRow(db, {QStringLiteral("FinancialYear"), QStringLiteral("FYID"), fyid}, read,
                      {QStringLiteral("FinancialYearStart"), QStringLiteral("FinancialYearEnd"),
                       QStringLiteral("Abbreviation")},
                      {firstDay.toString(Qt::ISODate), lastDay.toString(Qt::ISODate), abbreviation});
        // Gets the year's number but no dates, so the row is updated first.
        RedateYearDocuments(db, fyid, userId);
    }
    guard.commit();
    // For a new year the number can differ from the one passed in, so callers must go on with this
    // one.
    return {fyid, abbreviation};
}

}  // namespace admin
