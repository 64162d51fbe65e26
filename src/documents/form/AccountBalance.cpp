/*
 * Totals an account's ledger lines in SQL, turns the result into the text a box shows, and decides
 * from the operator's rights and the account's class whether that text may be shown at all.
 */
#include "documents/form/AccountBalance.h"

#include "db/Connection.h"
#include "db/Format.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QSqlQuery>

namespace documents {

std::optional<db::Decimal> accountBalance(const QSqlDatabase& db, qint64 accCode, int fyid, int companyId,
                                          bool postedOnly) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                       "WHERE s.AccCode = ? AND t.FYID = ? AND t.CompanyID = ? AND t.Cancel = 0%3")
            .arg(db::Decimal::exactSumSql(QStringLiteral("s.Debit")),
                 db::Decimal::exactSumSql(QStringLiteral("s.Credit")),
                 postedOnly ? QStringLiteral(" AND t.Posted = 1") : QString()),
        {accCode, fyid, companyId});
    // Without GROUP BY the query returns a row even when no line matches, so the count tells an
    // account without lines from one whose debits equal its credits.
    if (!q.next() || q.value(0).toInt() == 0) return std::nullopt;
    return db::Decimal::fromSqlSum(q.value(1)) - db::Decimal::fromSqlSum(q.value(2));
}

QString balanceText(const std::optional<db::Decimal>& balance) {
    if (!balance) return QStringLiteral("0.00");
    // The sign moves into the suffix: -10 shows as "10.00 Cr", and a zero that does have lines
    // shows as "0.00 Cr".
    return db::formatNumber(balance->abs(), QStringLiteral("0.00")) +
           (*balance > db::Decimal() ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

QString AccountBalance(const QSqlDatabase& db, qint64 accCode, int fyid, int companyId, bool postedOnly) {
    return balanceText(accountBalance(db, accCode, fyid, companyId, postedOnly));
}

bool cashBalanceWithheld(const QSqlDatabase& db, qint64 accCode) {
    if (session::loginState().VeskUser <= 1 || !session::RightWithheld(242)) return false;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Level1ID FROM AccLevel3 WHERE AccCode = ?"), {accCode});
    // An account that AccLevel3 does not hold is not withheld.
    if (!q.next()) return false;
    const int level1 = q.value(0).toInt();
    return level1 == 100 || level1 == 110;
}

}  // namespace documents
