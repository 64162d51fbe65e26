/*
 * Sums one account's debits and credits in a single query and turns their difference into the text
 * a box shows.
 */
#include "documents/common/AccountBalance.h"

#include "db/Connection.h"
#include "db/Decimal.h"

#include <QSqlQuery>

namespace documents {

QString AccountBalance(const QSqlDatabase& db, qint64 accCode, int fyid, int companyId, bool postedOnly) {
    const QString sql =
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ? AND t.FYID = ? AND t.CompanyID = ? AND t.Cancel = 0%3")
            .arg(db::Decimal::exactSumSql(QStringLiteral("s.Debit")), db::Decimal::exactSumSql(QStringLiteral("s.Credit")),
                 postedOnly ? QStringLiteral(" AND t.Posted <> 0") : QString());
    QSqlQuery q = db::exec(db, sql, {accCode, fyid, companyId});
    // The aggregate returns a row even when nothing matches, so the count tells an account without
    // lines from one whose lines cancel out: 500 against 500 reads 0.00 Cr.
    if (!q.next() || q.value(0).toLongLong() == 0) return QStringLiteral("0.00");
    const db::Decimal diff = db::Decimal::fromSqlSum(q.value(1)) - db::Decimal::fromSqlSum(q.value(2));
    return diff.abs().toString(2) + (diff.sign() > 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

}  // namespace documents
