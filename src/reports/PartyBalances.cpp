/*
 * Works out each account's opening balance, movement and closing balance with one query. For every
 * account the database sums debits and credits twice, up to the start of the period and up to its
 * end; the loop then gets the period's movement by subtraction. The SQL text and the list of bound
 * values grow side by side, so each added condition must append to both in the same order.
 */
#include "reports/PartyBalances.h"

#include "db/Connection.h"
#include "db/Format.h"
#include "reports/AccountLedger.h"

#include <QSqlQuery>

namespace reports {

PartyBalancesResult loadPartyBalances(const QSqlDatabase& db, int fyid, int companyId, PartyClass kind,
                                      const QDate& from, const QDate& to, const PartyFilters& f) {
    // Each amount is rounded to a whole number of ten-thousandths before it is summed, so 12.3456
    // counts as 123456 and no floating point error builds up over many lines.
    const QString sumIf = QStringLiteral("SUM(CASE WHEN t.TranDate < ? THEN CAST(ROUND(COALESCE(%1, 0) * 10000) "
                                         "AS INTEGER) ELSE 0 END)");
    // Customers are joined to their account manager, which drops those without one. The other
    // classes join on 0, which matches no employee: every account stays and e.Department is null,
    // yet the column can still be named.
    QString sql = QStringLiteral(
                      "SELECT a.AccCode, a.AccName, a.EmpID, a.Level1ID, a.Level2ID, e.Department, a.SectorID, "
                      "a.Region1ID, a.Region2ID, b.OD, b.OC, b.CD, b.CC FROM AccLevel3 a %1 LEFT JOIN ("
                      "SELECT s.AccCode, %2 AS OD, %3 AS OC, %4 AS CD, %5 AS CC FROM SubTransactions s "
                      "JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.FYID = ? AND t.CompanyID = ? "
                      "AND t.Posted <> 0 AND t.Cancel = 0 GROUP BY s.AccCode) b ON b.AccCode = a.AccCode WHERE ")
                      .arg(kind == PartyClass::Customers ? QStringLiteral("JOIN Employees e ON e.EmpID = a.EmpID")
                                                         : QStringLiteral("LEFT JOIN Employees e ON 0"),
                           sumIf.arg(QStringLiteral("s.Debit")), sumIf.arg(QStringLiteral("s.Credit")),
                           sumIf.arg(QStringLiteral("s.Debit")), sumIf.arg(QStringLiteral("s.Credit")));
    const QString fromDay = from.toString(Qt::ISODate);
    // Comparing with the day after keeps the last day whole: a line stamped 2024-03-31 15:00 sorts
    // before 2024-04-01 but after plain 2024-03-31.
    const QString nextDay = to.addDays(1).toString(Qt::ISODate);
    QVector<QVariant> binds{fromDay, fromDay, nextDay, nextDay, fyid, companyId};
    // The text so far ends in WHERE, so exactly one of these branches has to supply the first
    // condition, without AND.
    if (f.level2.isValid()) {
        sql += QStringLiteral("a.Level2ID = ?");
        binds << f.level2;
    } else if (kind == PartyClass::Cash) {
        sql += QStringLiteral("a.Level1ID IN (100, 110)");
    } else {
        sql += QStringLiteral("a.Level1ID = ?");
        binds << (kind == PartyClass::Customers ? 120 : 210);
    }
    auto condition = [&](const QVariant& v, const QString& text) {
        if (!v.isValid()) return;
        sql += QStringLiteral(" AND ") + text;
        binds << v;
    };
    condition(f.department, QStringLiteral("LOWER(e.Department) = LOWER(?)"));
    condition(f.employee, QStringLiteral("a.EmpID = ?"));
    condition(f.sector, QStringLiteral("a.SectorID = ?"));
    condition(f.region1, QStringLiteral("a.Region1ID = ?"));
    condition(f.region2, QStringLiteral("a.Region2ID = ?"));
    sql += QStringLiteral(" ORDER BY a.AccCode");

    PartyBalancesResult out;
    out.rows = platform::ReportRows({"AccCode", "AccName", "EmpID", "ODiff", "OBalance", "OStatus", "Debits",
                                     "Credits", "CDiff", "CBalance", "CStatus", "Level1ID", "Level2ID",
                                     "Department", "SectorID", "Region1ID", "Region2ID"});
    QSqlQuery q = db::exec(db, sql, binds);
    while (q.next()) {
        const db::Decimal od = db::Decimal::fromSqlSum(q.value(9)), oc = db::Decimal::fromSqlSum(q.value(10));
        const db::Decimal cd = db::Decimal::fromSqlSum(q.value(11)), cc = db::Decimal::fromSqlSum(q.value(12));
        const db::Decimal oDiff = od - oc, cDiff = cd - cc;
        // Skipped before the totals are added, so they cover just the listed rows. An account
        // opening at 500 debit and credited 500 in the period adds to none of them.
        if (cDiff.isZero()) continue;
        // With od 100, oc 40, cd 250 and cc 90 the opening is 60, the debits 150, the credits 50
        // and the closing 160, which is 60 + 150 - 50.
        const db::Decimal debits = cd - od, credits = cc - oc;
        out.opening += oDiff;
        out.debits += debits;
        out.credits += credits;
        out.closing += cDiff;
        // Values go in by position and must follow the column names given to ReportRows above.
        out.rows.addRow({q.value(0), q.value(1), q.value(2), oDiff.toString(4), oDiff.abs().toString(4),
                         balanceSide(oDiff), debits.toString(4), credits.toString(4), cDiff.toString(4),
                         cDiff.abs().toString(4), balanceSide(cDiff), q.value(3), q.value(4), q.value(5), q.value(6),
                         q.value(7), q.value(8)});
    }
    return out;
}

}  // namespace reports
