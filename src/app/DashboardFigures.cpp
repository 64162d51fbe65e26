/*
 * Computes the dashboard's figures from the counted documents of one year and company, and loads
 * and saves a user's note. Sums are formed in SQL, read back as Decimal and turned into text by
 * dashboardAmount(). The functions take the company before the year, but kCounted binds FYID
 * first, so each bind list has the two in reverse order.
 */
#include "app/DashboardFigures.h"

#include <QSqlQuery>

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowWriter.h"
#include "db/Format.h"

namespace app {

using db::Decimal;

namespace {

// The documents every figure counts: the year's and company's posted,
// uncancelled headers (binds: FYID, CompanyID).
const char* const kCounted = "t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0";

// A column's value in exact ten-thousandths, empty as 0.
QString raw(const QString& column) {
    // Whole numbers add up without binary rounding: 0.1 and 0.2 become 1000 and 2000, and their
    // sum is exactly 3000.
    return QStringLiteral("CAST(ROUND(COALESCE(%1,0)*10000) AS INTEGER)").arg(column);
}

QString placeholders(int n) {
    QStringList marks;
    for (int i = 0; i < n; ++i) marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

// The year's stock-moving lines are summed per item first (the documents
// lead, their lines follow by TranNo), then matched to their items.
QString reorderQuery() {
    // An item with no counted stock line in the year is missing from q and so is not listed,
    // whatever its level. The test for an empty CatID is needed because NULL <> 'Service' is not
    // true in SQL. Both sides of the last comparison are in ten-thousandths: 50 in and 42 out
    // against a level of 10 compares 80000 with 100000, and the item is listed.
    return QStringLiteral(
               "SELECT s.ItemCode FROM "
               "(SELECT f.ItemCode AS Code, SUM(%2) - SUM(%3) AS Qty FROM Transactions t "
               " CROSS JOIN StockFlow f ON f.TranNo = t.TranNo "
               " WHERE %1 AND t.InvLedger = 0 GROUP BY f.ItemCode) q "
               "JOIN StockLevel3 s ON s.ItemCode = q.Code "
               "WHERE s.Status = 0 AND (s.CatID IS NULL OR s.CatID <> 'Service') AND s.ReorderLevel IS NOT NULL "
               "AND q.Qty <= %4")
        .arg(QString::fromLatin1(kCounted), raw(QStringLiteral("f.StockIn")),
             raw(QStringLiteral("f.StockOut")), raw(QStringLiteral("s.ReorderLevel")));
}

}  // namespace

// Types 31 and 32 add and type 35 subtracts: 500, 200 and 50 give 650.
Figure salesOfDay(const QSqlDatabase& db, int companyId, int fyid, const QDate& day) {
    const QVariant sum =
        db::scalar(db,
                   QStringLiteral("SELECT %1 FROM Transactions t WHERE %2 AND t.TranDate = ? "
                                  "AND t.TranType IN (31, 32, 35)")
                       .arg(Decimal::exactSumSql(QStringLiteral(
                                "CASE WHEN t.TranType = 35 THEN -t.TrAmount ELSE t.TrAmount END")),
                            QString::fromLatin1(kCounted)),
                   {fyid, companyId, day.toString(Qt::ISODate)});
    // SUM over no rows is NULL, which keeps a day without documents apart from one whose sales
    // cancel out to zero.
    if (sum.isNull() || !sum.isValid()) return std::nullopt;
    return Decimal::fromSqlSum(sum);
}

// Each group is a list of Level1ID values, and out[g] belongs to groups[g]. One query finds the
// groups that have accounts, a second sums their lines up to the day.
QVector<ClassBalances> classBalances(const QSqlDatabase& db, int companyId, int fyid,
                                     const QDate& day, const QVector<QList<int>>& groups) {
    QVector<ClassBalances> out(groups.size());
    if (groups.isEmpty()) return out;

    // Which group a class falls in, as one CASE over bound class numbers.
    QString groupOf = QStringLiteral("CASE");
    QVariantList groupBinds;
    QVariantList allClasses;
    for (int g = 0; g < groups.size(); ++g) {
        // Groups {1, 2} and {3} give CASE WHEN a.Level1ID IN (?, ?) THEN 0 WHEN a.Level1ID IN (?)
        // THEN 1 END. CASE stops at the first match, so a class listed in two groups counts only
        // in the earlier one.
        groupOf += QStringLiteral(" WHEN a.Level1ID IN (%1) THEN %2")
                       .arg(placeholders(groups[g].size()))
                       .arg(g);
        for (int c : groups[g]) {
            groupBinds.append(c);
            allClasses.append(c);
        }
    }
    groupOf += QStringLiteral(" END");
    const QString in = placeholders(allClasses.size());

    // A group without any account has nothing to show.
    QSqlQuery accounts = db::exec(
        db,
        QStringLiteral("SELECT %1, COUNT(*) FROM AccLevel3 a WHERE a.Level1ID IN (%2) GROUP BY 1")
            .arg(groupOf, in),
        groupBinds + allClasses);
    QVector<bool> hasAccounts(groups.size(), false);
    while (accounts.next()) {
        const int g = accounts.value(0).toInt();
        if (g >= 0 && g < groups.size()) hasAccounts[g] = accounts.value(1).toInt() > 0;
    }
    accounts.finish();

    const QString d = raw(QStringLiteral("st.Debit"));
    const QString c = raw(QStringLiteral("st.Credit"));
    // The year's documents lead: their lines follow by TranNo.
    const QString sql = QStringLiteral(
                            "SELECT %5, "
                            "SUM(CASE WHEN t.TranDate < ? THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN t.TranDate < ? THEN %2 ELSE 0 END), "
                            "SUM(CASE WHEN t.TranDate = ? THEN %1 ELSE 0 END), "
                            "SUM(CASE WHEN t.TranDate = ? THEN %2 ELSE 0 END) "
                            "FROM Transactions t "
                            "CROSS JOIN SubTransactions st ON st.TranNo = t.TranNo "
                            "JOIN AccLevel3 a ON a.AccCode = st.AccCode "
                            "WHERE %4 AND t.TranDate <= ? AND a.Level1ID IN (%3) "
                            "GROUP BY 1")
                            .arg(d, c, in, QString::fromLatin1(kCounted), groupOf);
    const QString iso = day.toString(Qt::ISODate);
    // The binds follow the question marks as they stand in the finished text: the CASE in the
    // SELECT list, the four dates of the sums, kCounted's year and company, the upper date, and
    // last the class list of the WHERE.
    QVariantList binds = groupBinds;
    binds += QVariantList{iso, iso, iso, iso, fyid, companyId, iso};
    binds += allClasses;
    QSqlQuery q = db::exec(db, sql, binds);
    struct Sums {
        Decimal debitsBefore, creditsBefore, debitsOn, creditsOn;
    };
    QVector<Sums> sums(groups.size());
    while (q.next()) {
        const int g = q.value(0).toInt();
        if (g < 0 || g >= groups.size()) continue;
        sums[g] = {Decimal::fromSqlSum(q.value(1)), Decimal::fromSqlSum(q.value(2)),
                   Decimal::fromSqlSum(q.value(3)), Decimal::fromSqlSum(q.value(4))};
    }
    for (int g = 0; g < groups.size(); ++g) {
        // A group without accounts keeps its entry as constructed.
        if (!hasAccounts[g]) continue;
        const Sums& s = sums[g];
        // Debits count as positive. With 1000 debit and 300 credit before the day, and 200 and 50
        // on it, the opening is 700 and the current balance 850. Classes that normally stand in
        // credit come out negative, which dashboardAmount can turn round with negate.
        out[g].opening = s.debitsBefore - s.creditsBefore;
        out[g].debits = s.debitsOn;
        out[g].credits = s.creditsOn;
        out[g].current = s.debitsBefore + s.debitsOn - s.creditsBefore - s.creditsOn;
    }
    return out;
}

QStringList itemsAtOrBelowReorder(const QSqlDatabase& db, int companyId, int fyid) {
    QSqlQuery q =
        db::exec(db, reorderQuery() + QStringLiteral(" ORDER BY s.ItemCode"), {fyid, companyId});
    QStringList codes;
    while (q.next()) codes.append(q.value(0).toString());
    return codes;
}

// Wraps the same query as the list, so the count and the listed items follow one rule.
int countItemsAtOrBelowReorder(const QSqlDatabase& db, int companyId, int fyid) {
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(reorderQuery()),
                      {fyid, companyId})
        .toInt();
}

// NIL stands for both a missing and a zero figure. The zero test comes before rounding, so 0.40 is
// not shown as NIL. With the symbol $, -1234.50 reads "$ (1,235)", or "$ 1,235" when negated.
QString dashboardAmount(const Figure& figure, const QString& currencySymbol, bool negate) {
    if (!figure || figure->isZero()) return QStringLiteral("NIL");
    const Decimal shown = negate ? -*figure : *figure;
    return currencySymbol + QLatin1Char(' ') +
           db::formatNumber(shown.roundHalfAwayFromZero(0), QStringLiteral("#,##0;(#,##0)"));
}

// The pointer read must not be null, as it is written on both paths; a user without a row resets
// it and gives an empty note.
QString loadNote(const QSqlDatabase& db, int userId, db::RowRead* read) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Notes FROM Users WHERE UserID = ?"), {userId});
    if (!q.next()) {
        *read = {};
        return {};
    }
    *read = db::RowRead::of(q, {QStringLiteral("Notes")});
    return q.value(0).isNull() ? QString() : q.value(0).toString();
}

// Keep the returned read for the next save, since the one passed in describes the note before this
// write.
db::RowRead saveNote(const QSqlDatabase& db, int userId, const db::RowRead& read, const QString& note) {
    return db::updateRow(db, {QStringLiteral("Users"), QStringLiteral("UserID"), userId}, read,
                         {QStringLiteral("Notes")}, {note});
}

}  // namespace app
