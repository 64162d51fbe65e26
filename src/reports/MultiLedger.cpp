/*
 * Works out a running balance for each counting ledger line, stores it, and later reads the stored
 * values back for a print of many accounts. The print does not recompute them, so the storing has
 * to be done first and again after lines have changed. Both parts use the same condition for lines
 * that count and the same order of account, date and serial, which is what makes a stored balance
 * fit the line it is printed on.
 */
#include "reports/MultiLedger.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace reports {

namespace {
// Needs the aliases t and s in the statement, and its two placeholders take the year and then the
// company ahead of later values. A null in Posted or Cancel fails the comparison, so such a
// transaction does not count.
const QString kCounts = QStringLiteral(
    "t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
    "AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0)");
}  // namespace

int StoreRunningBalances(const QSqlDatabase& db, int fyid, int companyId) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT s.Serial, s.AccCode, s.Debit, s.Credit FROM SubTransactions s "
                       "JOIN Transactions t ON t.TranNo = s.TranNo WHERE ") + kCounts +
            QStringLiteral(" ORDER BY s.AccCode, t.TranDate, s.Serial"),
        {fyid, companyId});
    q.setForwardOnly(true);
    struct Stored {
        qint64 serial;
        db::Decimal balance;
    };
    QVector<Stored> lines;
    qint64 previous = 0;
    bool first = true;
    db::Decimal balance;
    while (q.next()) {
        const qint64 account = q.value(1).toLongLong();
        // The balance restarts whenever the account changes, which works only because the rows are
        // sorted by account. A debit of 100 followed by credits of 30 and 90 runs 100, 70, -20.
        if (first || account != previous) balance = db::Decimal();
        first = false;
        previous = account;
        balance += db::Decimal::fromVariant(q.value(2));
        balance -= db::Decimal::fromVariant(q.value(3));
        lines.push_back({q.value(0).toLongLong(), balance});
    }
    // Nothing is written until every line is known, and then all or none.
    db::WriteGuard guard(db);
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE SubTransactions SET Balance = ?, Status = ? WHERE Serial = ?")))
        throw db::refusedStatement(update.lastError(), QString());
    for (const Stored& s : lines) {
        // The sign is kept only in the side: a balance of -20 is stored as 20 with the side
        // balanceSide gives for a negative amount.
        update.bindValue(0, s.balance.abs().toVariant());
        update.bindValue(1, balanceSide(s.balance));
        update.bindValue(2, s.serial);
        if (!update.exec()) throw db::refusedStatement(update.lastError(), QString());
    }
    guard.commit();
    return int(lines.size());
}

// Reads the openings and the lines separately and joins them in memory by account code. With a
// period, openingDay should be its first day; a later day would count lines both in the opening
// and in the list, an earlier one would leave some out of both.
platform::ReportData multiLedgerData(const QSqlDatabase& db, int fyid, int companyId,
                                     const AccountSelection& scope, const QDate& openingDay,
                                     const std::optional<LedgerPeriod>& period) {
    QString where;
    QVariantList binds;
    switch (scope.scope) {
        case AccountScope::All: where = QStringLiteral("1 = 1"); break;
        case AccountScope::MainType: where = QStringLiteral("a.Level1ID = ?"); binds << scope.typeId; break;
        case AccountScope::SubType: where = QStringLiteral("a.Level2ID = ?"); binds << scope.level2Id; break;
        case AccountScope::Range:
            where = QStringLiteral("a.AccCode >= ? AND a.AccCode <= ?");
            binds << scope.codeFrom << scope.codeTo;
            break;
    }
    // The outer join keeps accounts that have no earlier lines. The scope's values are bound last
    // because its condition stands behind the three fixed placeholders. Openings are limited to
    // the given year, so nothing is carried in from another one.
    QSqlQuery accounts = db::exec(
        db,
        QStringLiteral("SELECT a.AccCode, a.AccName, b.D, b.C FROM AccLevel3 a LEFT JOIN ("
                       "SELECT s.AccCode, %1 AS D, %2 AS C FROM SubTransactions s "
                       "JOIN Transactions t ON t.TranNo = s.TranNo WHERE t.TranDate < ? AND "
                       "t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
                       "GROUP BY s.AccCode) b ON b.AccCode = a.AccCode WHERE %3 ORDER BY a.AccCode")
            .arg(db::Decimal::exactSumSql(QStringLiteral("s.Debit")),
                 db::Decimal::exactSumSql(QStringLiteral("s.Credit")), where),
        QVariantList{openingDay.toString(Qt::ISODate), fyid, companyId} + binds);

    QString lineSql = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS "
        "TranRefShort, s.AccCode, s.\"Desc\", s.Debit, s.Credit, s.Balance, s.Status, s.Serial, t.FYID, "
        "t.CompanyID, t.Posted, t.Cancel, y.TranType IS NOT NULL AS Typed "
        "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
        "LEFT JOIN TranType y ON y.TranType = t.TranType WHERE ") + kCounts;
    QVariantList lineBinds{fyid, companyId};
    if (period) {
        lineSql += QStringLiteral(" AND t.TranDate >= ? AND t.TranDate < ?");
        // The upper bound is the day after the last one, exclusive, so a period to 31 March takes
        // everything before 1 April, including a line on the 31st stored with a time.
        lineBinds << period->from.toString(Qt::ISODate) << period->to.addDays(1).toString(Qt::ISODate);
    }
    lineSql += QStringLiteral(" ORDER BY s.AccCode, t.TranDate, s.Serial");
    QSqlQuery lineQuery = db::exec(db, lineSql, lineBinds);
    lineQuery.setForwardOnly(true);
    const platform::ReportRows all = platform::ReportRows::fromQuery(lineQuery);
    // Typed must stay the last column selected, since it is cut from the end both here and from
    // each row.
    QStringList childColumns = all.columns();
    childColumns.removeLast();  // the Typed flag
    QHash<qint64, platform::ReportRows> byAccount;
    QHash<qint64, QPair<QVariant, QVariant>> lastStored;
    const int typed = all.columnIndex(QStringLiteral("Typed"));
    for (int i = 0; i < all.rowCount(); ++i) {
        // The fixed positions below follow the SELECT: 3 is the account, 7 the stored balance and
        // 8 its side.
        QVector<QVariant> row = all.row(i);
        const qint64 code = row[3].toLongLong();
        // Each line overwrites the one before, leaving the account's last. This happens before the
        // type test, so a line that is not printed still decides the closing balance.
        lastStored[code] = {row[7], row[8]};
        if (row[typed].toInt() == 0) continue;  // a type without a name prints no line
        row.removeLast();
        auto it = byAccount.find(code);
        if (it == byAccount.end()) it = byAccount.insert(code, platform::ReportRows(childColumns));
        it->addRow(std::move(row));
    }

    platform::ReportRows parents(
        {"AccCode", "AccountName", "OpBalance", "OpStatus", "ClBalance", "ClStatus"});
    QVector<qint64> codes;
    while (accounts.next()) {
        const qint64 code = accounts.value(0).toLongLong();
        const db::Decimal diff = db::Decimal::fromSqlSum(accounts.value(2)) - db::Decimal::fromSqlSum(accounts.value(3));
        const QVariant op = diff.abs().toVariant();
        const QString side = balanceSide(diff);
        // An account without lines in the period closes as it opened.
        const auto last = lastStored.constFind(code);
        if (last != lastStored.constEnd())
            parents.addRow({code, accounts.value(1), op, side, last->first, last->second});
        else
            parents.addRow({code, accounts.value(1), op, side, op, side});
        codes << code;
    }
    platform::ReportData data(std::move(parents));
    // Position p in codes is the parent row's number, as both lists grow together. Lines were read
    // for all accounts, so those outside the scope are simply never fetched here. An account
    // without lines gets an empty set with the same columns.
    for (int p = 0; p < codes.size(); ++p) {
        const auto it = byAccount.constFind(codes[p]);
        data.setChildRows(p, it == byAccount.constEnd() ? platform::ReportRows(childColumns) : *it);
    }
    return data;
}

}  // namespace reports
