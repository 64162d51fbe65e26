#include "reports/ClosingStock.h"

#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "session/LoginState.h"

#include <QSqlQuery>

namespace reports {

namespace {
constexpr int kDebitAccount = 13001001;
constexpr int kCreditAccount = 50001006;
}  // namespace

QString closingStockSql() {
    return QStringLiteral("SELECT %1 AS QtyIn, %2 AS QtyOut, i.ValuationCost2 "
                       // The year's headers and their stock lines both come from covering indexes.
                       "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                       "JOIN StockLevel3 i ON i.ItemCode = f.ItemCode "
                       "WHERE t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
                       "AND COALESCE(t.InvLedger, 0) = 0 AND t.TranDate < ? "
                       "AND COALESCE(i.CatID, '') <> 'Service' COLLATE NOCASE "
                       "GROUP BY f.ItemCode")
            .arg(db::Decimal::exactSumSql(QStringLiteral("f.StockIn")),
                 db::Decimal::exactSumSql(QStringLiteral("f.StockOut")));
}

db::Decimal closingStockValue(const QSqlDatabase& db, int fyid, int companyId, const QDate& upTo) {
    // Whole days: a date stored with a time still counts on its day.
    QSqlQuery q = db::exec(
        db, closingStockSql(),
        {fyid, companyId, upTo.addDays(1).toString(Qt::ISODate)});
    db::Decimal total;
    while (q.next()) {
        const db::Decimal quantity = db::Decimal::fromSqlSum(q.value(0)) - db::Decimal::fromSqlSum(q.value(1));
        total += quantity * db::Decimal::fromVariant(q.value(2));
    }
    return total;
}

bool RefreshClosingStock(const QSqlDatabase& db, int fyid, int companyId, const QDate& endDate,
                         const QDate& startDate) {
    db::WriteGuard guard(db);
    // A company without its own closing-stock document gets it here, in the same unit.
    const int user = session::loginState().VeskUser > 0 ? session::loginState().VeskUser : 1;
    const qint64 tranNo = admin::ClosingStockDocument(db, fyid, companyId, user);
    db::Decimal value = closingStockValue(db, fyid, companyId, endDate);
    if (startDate.isValid()) value -= closingStockValue(db, fyid, companyId, startDate.addDays(-1));
    db::exec(db, QStringLiteral("UPDATE Transactions SET TranDate = ? WHERE TranNo = ?"),
             {endDate.toString(Qt::ISODate), tranNo});
    db::exec(db, QStringLiteral("UPDATE SubTransactions SET Debit = ? WHERE TranNo = ? AND AccCode = ?"),
             {value.toVariant(), tranNo, kDebitAccount});
    db::exec(db, QStringLiteral("UPDATE SubTransactions SET Credit = ? WHERE TranNo = ? AND AccCode = ?"),
             {value.toVariant(), tranNo, kCreditAccount});
    guard.commit();
    return true;
}

}  // namespace reports
