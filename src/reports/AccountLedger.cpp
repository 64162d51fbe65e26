/*
 * Computes a ledger in two steps: one query sums what lies before the period into an opening
 * balance, a second lists the lines, and a loop carries the balance on through them. Both queries
 * must keep the same conditions on posting, cancellation, year, company and account, or the
 * opening would no longer fit the lines. The balance stays signed, debits less credits, until it
 * is written to a row as an amount and a side.
 */
#include "reports/AccountLedger.h"

#include "db/Connection.h"

#include <QSqlQuery>

namespace reports {

QString balanceSide(const db::Decimal& difference) {
    return difference < db::Decimal() ? QStringLiteral("Credit") : QStringLiteral("Debit");
}

namespace {
QString day(const QDate& d) { return d.toString(Qt::ISODate); }
}  // namespace

LedgerResult loadAccountLedger(const QSqlDatabase& db, int fyid, int companyId, qint64 accCode,
                               const std::optional<LedgerPeriod>& period) {
    LedgerResult r;
    if (period) {
        // An aggregate without GROUP BY returns a row even when nothing matches, so the count
        // tells whether there is anything to bring forward. Earlier lines of another FYID are not
        // included.
        QSqlQuery q = db::exec(
            db,
            QStringLiteral("SELECT COUNT(*), %1, %2 FROM Transactions t "
                           "JOIN SubTransactions s ON s.TranNo = t.TranNo "
                           "WHERE t.TranDate < ? AND t.Posted <> 0 AND t.Cancel = 0 "
                           "AND t.FYID = ? AND t.CompanyID = ? AND s.AccCode = ?")
                .arg(db::Decimal::exactSumSql(QStringLiteral("s.Debit")),
                     db::Decimal::exactSumSql(QStringLiteral("s.Credit"))),
            {day(period->from), fyid, companyId, accCode});
        if (q.next() && q.value(0).toLongLong() > 0) {
            r.broughtForward = true;
            r.opening = db::Decimal::fromSqlSum(q.value(1)) - db::Decimal::fromSqlSum(q.value(2));
        }
    }
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, t.TranType, t.D1 AS d1, "
        "COALESCE(y.Name, '') || ' No. ' || COALESCE(t.DocNo, '') AS TranRefLong, "
        "COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS TranRefShort, "
        "s.AccCode, s.\"Desc\", s.Debit, s.Credit, s.Balance, s.Status, s.Serial, t.FYID, "
        "t.CompanyID, t.Posted, t.Cancel "
        "FROM TranType y JOIN Transactions t ON t.TranType = y.TranType "
        "JOIN SubTransactions s ON s.TranNo = t.TranNo "
        "WHERE s.AccCode = ? AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
        "AND t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 ");
    QVariantList binds{accCode, fyid, companyId};
    if (period) {
        // Whole days: the to bound is the start of the following day.
        sql += QStringLiteral("AND t.TranDate >= ? AND t.TranDate < ? ");
        // A period ending on the 31st binds the 1st of the next month, so a line with a time of
        // day on the 31st is still listed.
        binds << day(period->from) << day(period->to.addDays(1));
    }
    sql += QStringLiteral("ORDER BY t.TranDate, s.Serial");
    QSqlQuery q = db::exec(db, sql, binds);
    q.setForwardOnly(true);
    const platform::ReportRows read = platform::ReportRows::fromQuery(q);
    r.rows = platform::ReportRows(read.columns());
    // The positions are used below without a check, so the SELECT must keep these four names.
    const int debitCol = read.columnIndex(QStringLiteral("Debit"));
    const int creditCol = read.columnIndex(QStringLiteral("Credit"));
    const int balanceCol = read.columnIndex(QStringLiteral("Balance"));
    const int statusCol = read.columnIndex(QStringLiteral("Status"));
    // Starts from the opening, or 0 without one, and depends on the query's order. With an opening
    // of 100, a debit of 50 gives 150 Debit; a credit of 200 then gives -50, written as 50 Credit.
    db::Decimal balance = r.opening;
    for (int i = 0; i < read.rowCount(); ++i) {
        QVector<QVariant> row = read.row(i);
        const db::Decimal debit = db::Decimal::fromVariant(row[debitCol]);
        const db::Decimal credit = db::Decimal::fromVariant(row[creditCol]);
        balance += debit;
        balance -= credit;
        r.totalDebit += debit;
        r.totalCredit += credit;
        // Replaces the Balance and Status stored with the line, which are selected just to give
        // the rows these columns.
        row[balanceCol] = balance.abs().toVariant();
        row[statusCol] = balanceSide(balance);
        r.closingStatus = row[statusCol].toString();
        r.rows.addRow(std::move(row));
    }
    r.closing = balance;
    return r;
}

}  // namespace reports
