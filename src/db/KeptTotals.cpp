#include "db/KeptTotals.h"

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

// One kept table: its lines, what it counts them by and the two amounts it sums.
struct Kept {
    QString table;      // AccountTotals
    QString lines;      // SubTransactions
    QString item;       // AccCode: the line's column the sums go by
    QString noItem;     // what a line without one counts under
    QString in, out;    // Debit, Credit: named alike in the lines and the totals
    bool invLedger;     // the header's InvLedger mark is part of the key
};

const Kept kAccounts{QStringLiteral("AccountTotals"), QStringLiteral("SubTransactions"), QStringLiteral("AccCode"),
                     QStringLiteral("0"), QStringLiteral("Debit"), QStringLiteral("Credit"), false};
const Kept kStock{QStringLiteral("StockTotals"), QStringLiteral("StockFlow"), QStringLiteral("ItemCode"),
                  QStringLiteral("''"), QStringLiteral("StockIn"), QStringLiteral("StockOut"), true};

QString headerKeyColumns(const Kept& k) {
    return k.invLedger ? QStringLiteral("CompanyID, FYID, Posted, Cancel, InvLedger, Period")
                       : QStringLiteral("CompanyID, FYID, Posted, Cancel, Period");
}
QString keyColumns(const Kept& k) { return headerKeyColumns(k) + QStringLiteral(", ") + k.item; }

// The key of a header's totals from its columns under `h` ("OLD", "NEW" or an alias).
QString headerKey(const Kept& k, const QString& h) {
    QString key = QStringLiteral("COALESCE(%1.CompanyID, 0), COALESCE(%1.FYID, 0), "
                                 "CASE WHEN %1.Posted <> 0 THEN 1 ELSE 0 END, CASE WHEN %1.Cancel <> 0 THEN 1 ELSE 0 END, ")
                      .arg(h);
    if (k.invLedger) key += QStringLiteral("CASE WHEN %1.InvLedger <> 0 THEN 1 ELSE 0 END, ").arg(h);
    return key + QStringLiteral("COALESCE(SUBSTR(%1.TranDate, 1, 7), '')").arg(h);
}

QString lineItem(const Kept& k, const QString& l) {
    return QStringLiteral("COALESCE(%1.%2, %3)").arg(l, k.item, k.noItem);
}

QString insertInto(const Kept& k) {
    return QStringLiteral("INSERT INTO %1 (%2, %3, %4, Lines) ").arg(k.table, keyColumns(k), k.in, k.out);
}

QString upsert(const Kept& k) {
    return QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %3 = %2.%3 + excluded.%3, %4 = %2.%4 + excluded.%4, "
                          "Lines = %2.Lines + excluded.Lines")
        .arg(keyColumns(k), k.table, k.in, k.out);
}

// Adds (sign "") or takes off (sign "-") one line `l` at its header's key.
QString lineStep(const Kept& k, const QString& l, const QString& sign) {
    return insertInto(k) +
           QStringLiteral("SELECT %1, %2, %3%4, %3%5, %3 1 FROM Transactions h WHERE h.TranNo = %6.TranNo")
               .arg(headerKey(k, QStringLiteral("h")), lineItem(k, l), sign, units(l + QLatin1Char('.') + k.in),
                    units(l + QLatin1Char('.') + k.out), l) +
           upsert(k) + QLatin1Char(';');
}

// Forgets the row of a line `l` once no line is counted in it.
QString lineEmptied(const Kept& k, const QString& l) {
    return QStringLiteral("DELETE FROM %1 WHERE Lines = 0 AND (%2) IN "
                          "(SELECT %3, %4 FROM Transactions h WHERE h.TranNo = %5.TranNo);")
        .arg(k.table, keyColumns(k), headerKey(k, QStringLiteral("h")), lineItem(k, l), l);
}

// Adds or takes off all lines of header `h` at the key its columns give.
QString headerStep(const Kept& k, const QString& h, const QString& sign) {
    const QString item = lineItem(k, QStringLiteral("s"));
    return insertInto(k) +
           QStringLiteral("SELECT %1, %2, %3SUM(%4), %3SUM(%5), %3COUNT(*) FROM %6 s WHERE s.TranNo = %7.TranNo "
                          "GROUP BY %2")
               .arg(headerKey(k, h), item, sign, units(QStringLiteral("s.") + k.in), units(QStringLiteral("s.") + k.out),
                    k.lines, h) +
           upsert(k) + QLatin1Char(';');
}

QString headerEmptied(const Kept& k, const QString& h) {
    return QStringLiteral("DELETE FROM %1 WHERE (%2) = (%3) AND Lines = 0;")
        .arg(k.table, headerKeyColumns(k), headerKey(k, h));
}

QStringList triggers(const Kept& k, bool ifMissing) {
    const QString create = (ifMissing ? QStringLiteral("CREATE TRIGGER IF NOT EXISTS ") : QStringLiteral("CREATE TRIGGER ")) + k.table;
    const QString oldL = QStringLiteral("OLD"), newL = QStringLiteral("NEW");
    // Only a change of the key moves a header's lines.
    QString keyChanged = QStringLiteral(
        "COALESCE(OLD.CompanyID, 0) <> COALESCE(NEW.CompanyID, 0) OR COALESCE(OLD.FYID, 0) <> COALESCE(NEW.FYID, 0) "
        "OR OLD.Posted <> NEW.Posted OR OLD.Cancel <> NEW.Cancel "
        "OR COALESCE(SUBSTR(OLD.TranDate, 1, 7), '') <> COALESCE(SUBSTR(NEW.TranDate, 1, 7), '')");
    QString headerColumns = QStringLiteral("CompanyID, FYID, Posted, Cancel, TranDate");
    if (k.invLedger) {
        keyChanged += QStringLiteral(" OR OLD.InvLedger <> NEW.InvLedger");
        headerColumns += QStringLiteral(", InvLedger");
    }
    return {
        create + QStringLiteral("_LineAdded AFTER INSERT ON %1 BEGIN ").arg(k.lines) + lineStep(k, newL, {}) +
            QStringLiteral(" END"),
        create + QStringLiteral("_LineRemoved AFTER DELETE ON %1 BEGIN ").arg(k.lines) +
            lineStep(k, oldL, QStringLiteral("-")) + lineEmptied(k, oldL) + QStringLiteral(" END"),
        create + QStringLiteral("_LineChanged AFTER UPDATE OF TranNo, %1, %2, %3 ON %4 BEGIN ").arg(k.item, k.in, k.out, k.lines) +
            lineStep(k, oldL, QStringLiteral("-")) + lineEmptied(k, oldL) + lineStep(k, newL, {}) + QStringLiteral(" END"),
        create + QStringLiteral("_HeaderChanged AFTER UPDATE OF %1 ON Transactions WHEN ").arg(headerColumns) + keyChanged +
            QStringLiteral(" BEGIN ") + headerStep(k, oldL, QStringLiteral("-")) + headerEmptied(k, oldL) +
            headerStep(k, newL, {}) + QStringLiteral(" END"),
        // The lines go first, while their header can still be read: the
        // cascade of the relation would delete them after it.
        create + QStringLiteral("_HeaderRemoved BEFORE DELETE ON Transactions BEGIN "
                                "DELETE FROM %1 WHERE TranNo = OLD.TranNo; END")
                     .arg(k.lines),
    };
}

void recompute(const QSqlDatabase& db, const Kept& k) {
    exec(db, QStringLiteral("DELETE FROM ") + k.table);
    const QString key = headerKey(k, QStringLiteral("t")), item = lineItem(k, QStringLiteral("s"));
    exec(db, insertInto(k) + QStringLiteral("SELECT %1, %2, SUM(%3), SUM(%4), COUNT(*) FROM %5 s "
                                            "JOIN Transactions t ON t.TranNo = s.TranNo GROUP BY %1, %2")
                                 .arg(key, item, units(QStringLiteral("s.") + k.in), units(QStringLiteral("s.") + k.out), k.lines));
}

// Lines counted and amounts summed, over the whole file.
bool grandFiguresAgree(const QSqlDatabase& db, const Kept& k) {
    QSqlQuery kept = exec(db, QStringLiteral("SELECT COALESCE(SUM(Lines), 0), COALESCE(SUM(%1), 0), COALESCE(SUM(%2), 0) FROM %3")
                                  .arg(k.in, k.out, k.table));
    QSqlQuery lines = exec(db, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(%1), 0), COALESCE(SUM(%2), 0) FROM %3")
                                   .arg(units(k.in), units(k.out), k.lines));
    if (!kept.next() || !lines.next()) return false;
    for (int i = 0; i < 3; ++i)
        if (kept.value(i).toLongLong() != lines.value(i).toLongLong()) return false;
    return true;
}

}  // namespace

QStringList keptTotalsTriggerStatements(bool ifMissing) { return triggers(kAccounts, ifMissing) + triggers(kStock, ifMissing); }

void recomputeKeptTotals(const QSqlDatabase& db) {
    WriteGuard guard(db);
    recompute(db, kAccounts);
    recompute(db, kStock);
    guard.commit();
}

bool keptTotalsInDoubt(const QSqlDatabase& db) {
    // (The catalogue is SQLite's own; PostgreSQL's is information_schema.triggers.)
    QStringList names;
    for (const Kept* k : {&kAccounts, &kStock})
        for (const char* step : {"_LineAdded", "_LineRemoved", "_LineChanged", "_HeaderChanged", "_HeaderRemoved"})
            names << k->table + QLatin1String(step);
    int present = 0;
    for (const QString& name : names)
        present += scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {name}).toInt();
    return present != names.size() || !grandFiguresAgree(db, kAccounts) || !grandFiguresAgree(db, kStock);
}

QString keptPeriod(const QDate& day) { return day.toString(Qt::ISODate).left(7); }

MonthSplit splitAtMonth(const QDate& day) {
    MonthSplit split;
    if (!day.isValid()) {
        split.keptBefore = QStringLiteral("~");  // after every period
        return split;
    }
    const QDate monthStart(day.year(), day.month(), 1);
    const QDate nextMonth = monthStart.addMonths(1);
    const bool fromAbove = day.daysTo(nextMonth) < monthStart.daysTo(day);
    split.keptBefore = keptPeriod(fromAbove ? nextMonth : monthStart);
    if (day == monthStart) return split;
    split.linesFrom = fromAbove ? day : monthStart;
    split.linesTo = fromAbove ? nextMonth : day;
    split.sign = fromAbove ? -1 : 1;
    return split;
}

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
    const MonthSplit split = splitAtMonth(day);
    QSqlQuery kept = exec(db, keptSumsSql(), {companyId, fyid, split.keptBefore});
    while (kept.next()) {
        AccountUnits& u = out[kept.value(0).toLongLong()];
        u.debit += kept.value(1).toLongLong();
        u.credit += kept.value(2).toLongLong();
    }
    if (!split.linesFrom.isValid()) return out;
    QSqlQuery lines = exec(db, monthLinesSql(),
                           {fyid, companyId, split.linesFrom.toString(Qt::ISODate), split.linesTo.toString(Qt::ISODate)});
    while (lines.next()) {
        AccountUnits& u = out[lines.value(0).toLongLong()];
        u.debit += split.sign * lines.value(1).toLongLong();
        u.credit += split.sign * lines.value(2).toLongLong();
    }
    return out;
}

}  // namespace db
