#include "reports/ClosingStock.h"

#include "admin/YearDocuments.h"
#include "db/Connection.h"
#include "db/KeptTotals.h"
#include "reports/StockReports.h"
#include "session/LoginState.h"

#include <QHash>
#include <QSqlQuery>

namespace reports {

namespace {
constexpr int kDebitAccount = 13001001;
constexpr int kCreditAccount = 50001006;
}  // namespace

QString closingStockSql() {
    // The kept stock totals of whole months, item by item as the chart knows it.
    return QStringLiteral("SELECT i.ItemCode, SUM(k.StockIn), SUM(k.StockOut), i.ValuationCost2, i.ValuationType "
                          "FROM StockTotals k JOIN StockLevel3 i ON i.ItemCode = k.ItemCode "
                          "WHERE k.CompanyID = ? AND k.FYID = ? AND k.Posted = 1 AND k.Cancel = 0 AND k.InvLedger = 0 "
                          "AND k.Period < ? AND COALESCE(i.CatID, '') <> 'Service' COLLATE NOCASE "
                          "GROUP BY i.ItemCode");
}

namespace {

// The same from the stock lines of part of a month; binds: year, company,
// the first day, the day after the last.
QString stockLinesSql() {
    return QStringLiteral("SELECT i.ItemCode, %1, %2, i.ValuationCost2, i.ValuationType "
                          "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                          "JOIN StockLevel3 i ON i.ItemCode = f.ItemCode "
                          "WHERE t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
                          "AND COALESCE(t.InvLedger, 0) = 0 AND t.TranDate >= ? AND t.TranDate < ? "
                          "AND COALESCE(i.CatID, '') <> 'Service' COLLATE NOCASE "
                          "GROUP BY i.ItemCode")
        .arg(db::Decimal::exactSumSql(QStringLiteral("f.StockIn")),
             db::Decimal::exactSumSql(QStringLiteral("f.StockOut")));
}

struct Held {
    qint64 quantity = 0;  // ten-thousandths
    QVariant cost;
    bool weighted = false;
};

}  // namespace

db::Decimal closingStockValue(const QSqlDatabase& db, int fyid, int companyId, const QDate& upTo,
                              const session::ItemCosts& costs) {
    // Whole days: a date stored with a time still counts on its day.
    const db::MonthSplit split = db::splitAtMonth(upTo.addDays(1));
    QHash<QString, Held> held;
    const auto add = [&held](QSqlQuery& q, int sign) {
        while (q.next()) {
            Held& h = held[q.value(0).toString()];
            h.quantity += sign * (q.value(1).toLongLong() - q.value(2).toLongLong());
            h.cost = q.value(3);
            h.weighted = q.value(4).toInt() != 0;
        }
    };
    QSqlQuery kept = db::exec(db, closingStockSql(), {companyId, fyid, split.keptBefore});
    add(kept, 1);
    if (split.linesFrom.isValid()) {
        QSqlQuery lines = db::exec(db, stockLinesSql(),
                                   {fyid, companyId, split.linesFrom.toString(Qt::ISODate),
                                    split.linesTo.toString(Qt::ISODate)});
        add(lines, split.sign);
    }
    // Item by item as the inventory balances value it, so the value is their total.
    const session::CostReader read(db, companyId, fyid);
    db::Decimal total;
    for (auto [code, h] : held.asKeyValueRange()) {
        const auto own = costs.constFind(code);
        const std::optional<db::Decimal> cost =
            own != costs.constEnd() ? std::optional<db::Decimal>(*own) : read.cost(code, h.weighted, h.cost);
        if (cost) total += valueAtCost(db::Decimal::fromRaw(h.quantity), *cost);
    }
    return total;
}

bool RefreshClosingStock(const QSqlDatabase& db, int fyid, int companyId, const QDate& endDate,
                         const QDate& startDate, const session::ItemCosts& costs) {
    db::WriteGuard guard(db);
    // A company without its own closing-stock document gets it here, in the same unit.
    const int user = session::loginState().VeskUser > 0 ? session::loginState().VeskUser : 1;
    const qint64 tranNo = admin::ClosingStockDocument(db, fyid, companyId, user);
    db::Decimal value = closingStockValue(db, fyid, companyId, endDate, costs);
    if (startDate.isValid()) value -= closingStockValue(db, fyid, companyId, startDate.addDays(-1), costs);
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
