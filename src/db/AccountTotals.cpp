#include "db/AccountTotals.h"

#include "db/Connection.h"

#include <QSqlQuery>

namespace db {

// The rule is written once, as plain statements, and runs inside the
// database: SQLite runs it as the trigger bodies below. On PostgreSQL each
// body becomes a PL/pgSQL trigger function holding the same statements (OLD
// and NEW mean the same there, the upsert is the same INSERT ... ON CONFLICT
// against the unique index, SUBSTR, CASE and COALESCE are standard), attached
// with CREATE TRIGGER ... FOR EACH ROW EXECUTE FUNCTION; the delete of a
// header stays a BEFORE trigger, the others AFTER ones.

namespace {

// An amount column in ten-thousandths, as the reports sum it.
QString units(const QString& column) {
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 10000) AS INTEGER)").arg(column);
}

// The key of a header's totals from its columns under `h` ("OLD", "NEW" or an alias).
QString headerKey(const QString& h) {
    return QStringLiteral(
               "COALESCE(%1.CompanyID, 0), COALESCE(%1.FYID, 0), CASE WHEN %1.Posted <> 0 THEN 1 ELSE 0 END, "
               "CASE WHEN %1.Cancel <> 0 THEN 1 ELSE 0 END, COALESCE(SUBSTR(%1.TranDate, 1, 7), '')")
        .arg(h);
}

const QString kColumns = QStringLiteral("(CompanyID, FYID, Posted, Cancel, Period, AccCode, Debit, Credit, Lines)");
const QString kUpsert = QStringLiteral(
    " ON CONFLICT (CompanyID, FYID, Posted, Cancel, Period, AccCode) DO UPDATE SET "
    "Debit = AccountTotals.Debit + excluded.Debit, Credit = AccountTotals.Credit + excluded.Credit, "
    "Lines = AccountTotals.Lines + excluded.Lines");

// Adds (sign "") or takes off (sign "-") one line `l` at its header's key.
QString lineStep(const QString& l, const QString& sign) {
    return QStringLiteral("INSERT INTO AccountTotals %1 SELECT %2, COALESCE(%3.AccCode, 0), %4%5, %4%6, %4 1 "
                          "FROM Transactions h WHERE h.TranNo = %3.TranNo%7;")
        .arg(kColumns, headerKey(QStringLiteral("h")), l, sign, units(l + QStringLiteral(".Debit")),
             units(l + QStringLiteral(".Credit")), kUpsert);
}

// Forgets the row of a line `l` once no line is counted in it.
QString lineEmptied(const QString& l) {
    return QStringLiteral("DELETE FROM AccountTotals WHERE Lines = 0 AND "
                          "(CompanyID, FYID, Posted, Cancel, Period, AccCode) IN "
                          "(SELECT %1, COALESCE(%2.AccCode, 0) FROM Transactions h WHERE h.TranNo = %2.TranNo);")
        .arg(headerKey(QStringLiteral("h")), l);
}

// Adds or takes off all lines of header `h` at the key its columns give.
QString headerStep(const QString& h, const QString& sign) {
    return QStringLiteral("INSERT INTO AccountTotals %1 SELECT %2, COALESCE(s.AccCode, 0), %3SUM(%4), %3SUM(%5), "
                          "%3COUNT(*) FROM SubTransactions s WHERE s.TranNo = %6.TranNo "
                          "GROUP BY COALESCE(s.AccCode, 0)%7;")
        .arg(kColumns, headerKey(h), sign, units(QStringLiteral("s.Debit")), units(QStringLiteral("s.Credit")), h,
             kUpsert);
}

QString headerEmptied(const QString& h) {
    return QStringLiteral("DELETE FROM AccountTotals WHERE (CompanyID, FYID, Posted, Cancel, Period) = (%1) "
                          "AND Lines = 0;")
        .arg(headerKey(h));
}

}  // namespace

QStringList accountTotalsTriggerStatements(bool ifMissing) {
    const QString create = ifMissing ? QStringLiteral("CREATE TRIGGER IF NOT EXISTS ") : QStringLiteral("CREATE TRIGGER ");
    const QString oldL = QStringLiteral("OLD"), newL = QStringLiteral("NEW");
    // Only a change of the key moves a header's lines.
    const QString keyChanged = QStringLiteral(
        "COALESCE(OLD.CompanyID, 0) <> COALESCE(NEW.CompanyID, 0) OR COALESCE(OLD.FYID, 0) <> COALESCE(NEW.FYID, 0) "
        "OR OLD.Posted <> NEW.Posted OR OLD.Cancel <> NEW.Cancel "
        "OR COALESCE(SUBSTR(OLD.TranDate, 1, 7), '') <> COALESCE(SUBSTR(NEW.TranDate, 1, 7), '')");
    return {
        create + QStringLiteral("AccountTotals_LineAdded AFTER INSERT ON SubTransactions BEGIN ") +
            lineStep(newL, {}) + QStringLiteral(" END"),
        create + QStringLiteral("AccountTotals_LineRemoved AFTER DELETE ON SubTransactions BEGIN ") +
            lineStep(oldL, QStringLiteral("-")) + lineEmptied(oldL) + QStringLiteral(" END"),
        create +
            QStringLiteral("AccountTotals_LineChanged AFTER UPDATE OF TranNo, AccCode, Debit, Credit ON "
                           "SubTransactions BEGIN ") +
            lineStep(oldL, QStringLiteral("-")) + lineEmptied(oldL) + lineStep(newL, {}) + QStringLiteral(" END"),
        create +
            QStringLiteral("AccountTotals_HeaderChanged AFTER UPDATE OF CompanyID, FYID, Posted, Cancel, TranDate "
                           "ON Transactions WHEN ") +
            keyChanged + QStringLiteral(" BEGIN ") + headerStep(oldL, QStringLiteral("-")) + headerEmptied(oldL) +
            headerStep(newL, {}) + QStringLiteral(" END"),
        // The lines go first, while their header can still be read: the
        // cascade of the relation would delete them after it.
        create +
            QStringLiteral("AccountTotals_HeaderRemoved BEFORE DELETE ON Transactions BEGIN "
                           "DELETE FROM SubTransactions WHERE TranNo = OLD.TranNo; END"),
    };
}

void recomputeAccountTotals(const QSqlDatabase& db) {
    WriteGuard guard(db);
    exec(db, QStringLiteral("DELETE FROM AccountTotals"));
    const QString key = headerKey(QStringLiteral("t"));
    exec(db, QStringLiteral("INSERT INTO AccountTotals %1 SELECT %2, COALESCE(s.AccCode, 0), SUM(%3), SUM(%4), "
                            "COUNT(*) FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                            "GROUP BY %2, COALESCE(s.AccCode, 0)")
                 .arg(kColumns, key, units(QStringLiteral("s.Debit")), units(QStringLiteral("s.Credit"))));
    guard.commit();
}

QString accountTotalsPeriod(const QString& isoDate) { return isoDate.left(7); }

QString keptSumsSql() {
    return QStringLiteral(
        "SELECT AccCode, SUM(Debit), SUM(Credit) FROM AccountTotals "
        "WHERE CompanyID = ? AND FYID = ? AND Posted = 1 AND Cancel = 0 AND Period < ? GROUP BY AccCode");
}

QString monthLinesSql() {
    return QStringLiteral(
               "SELECT COALESCE(s.AccCode, 0), SUM(%1), SUM(%2) FROM SubTransactions s "
               "JOIN Transactions t ON t.TranNo = s.TranNo "
               "WHERE t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
               "AND t.TranDate >= ? AND t.TranDate < ? GROUP BY COALESCE(s.AccCode, 0)")
        .arg(units(QStringLiteral("s.Debit")), units(QStringLiteral("s.Credit")));
}

QHash<qint64, AccountUnits> accountSumsBefore(const QSqlDatabase& db, int fyid, int companyId, const QDate& day) {
    QHash<qint64, AccountUnits> out;
    // Every month: any period sorts before "~".
    QString keptUpTo = QStringLiteral("~");
    bool fromAbove = false;
    QDate monthStart, nextMonth;
    if (day.isValid()) {
        monthStart = QDate(day.year(), day.month(), 1);
        nextMonth = monthStart.addMonths(1);
        fromAbove = day.daysTo(nextMonth) < monthStart.daysTo(day);
        keptUpTo = accountTotalsPeriod((fromAbove ? nextMonth : monthStart).toString(Qt::ISODate));
    }
    QSqlQuery kept = exec(db, keptSumsSql(), {companyId, fyid, keptUpTo});
    while (kept.next()) {
        AccountUnits& u = out[kept.value(0).toLongLong()];
        u.debit += kept.value(1).toLongLong();
        u.credit += kept.value(2).toLongLong();
    }
    if (!day.isValid() || day == monthStart) return out;
    const int sign = fromAbove ? -1 : 1;
    QSqlQuery lines = exec(db, monthLinesSql(),
                           {fyid, companyId, (fromAbove ? day : monthStart).toString(Qt::ISODate),
                            (fromAbove ? nextMonth : day).toString(Qt::ISODate)});
    while (lines.next()) {
        AccountUnits& u = out[lines.value(0).toLongLong()];
        u.debit += sign * lines.value(1).toLongLong();
        u.credit += sign * lines.value(2).toLongLong();
    }
    return out;
}

}  // namespace db
