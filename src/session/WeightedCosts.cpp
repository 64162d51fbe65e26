#include "session/WeightedCosts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "platform/MessageBox.h"

namespace session {

namespace {

// What this program's cost passes left, by file, company and year.
QHash<QString, ItemCosts>& keptCosts() {
    static QHash<QString, ItemCosts> kept;
    return kept;
}

QString keptKey(const QSqlDatabase& db, int companyId, int fyid) {
    return QStringLiteral("%1|%2|").arg(companyId).arg(fyid) + db.databaseName();
}

}  // namespace

ItemCosts weightedCosts(const QSqlDatabase& db, const CostPassScope& scope) {
    using db::Decimal;
    // One grouped pass over the counted lines, summed exactly.
    const QString select =
        QStringLiteral(
            "SELECT s.ItemCode, %1, %2 FROM StockFlow f "
            "JOIN Transactions t ON t.TranNo = f.TranNo "
            "JOIN StockLevel3 s ON s.ItemCode = f.ItemCode "
            "WHERE f.StockIn IS NOT NULL AND s.ValuationType <> 0 "
            "AND (s.CatID IS NULL OR s.CatID <> 'Service') "
            "AND t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 "
            "AND t.TranType IN (11, 21, 22, 42, 45) AND t.TranDate <= ?%3 "
            "GROUP BY s.ItemCode")
            .arg(Decimal::exactSumSql(QStringLiteral("f.StockIn")),
                 Decimal::exactSumSql(QStringLiteral("f.ItemValue")),
                 scope.stockMovingOnly ? QStringLiteral(" AND t.InvLedger = 0") : QString());
    QSqlQuery q =
        db::exec(db, select, {scope.fyid, scope.companyId, scope.upTo.toString(Qt::ISODate)});
    ItemCosts costs;
    while (q.next()) {
        const Decimal quantity = Decimal::fromSqlSum(q.value(1));
        const Decimal value = Decimal::fromSqlSum(q.value(2));
        costs.insert(q.value(0).toString(), quantity > Decimal() ? value / quantity : Decimal());
    }
    return costs;
}

namespace {

// The column as a pass leaves it for the weighted-average items.
ItemCosts leftInColumn(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT ItemCode, ValuationCost2 FROM StockLevel3 "
                                              "WHERE ValuationType <> 0 AND ValuationCost2 IS NOT NULL"));
    ItemCosts left;
    while (q.next()) left.insert(q.value(0).toString(), db::Decimal::fromVariant(q.value(1)));
    return left;
}

int writeCosts(const QSqlDatabase& db, const ItemCosts& computed) {
    if (computed.isEmpty()) return 0;
    QJsonArray costs;
    for (auto [code, cost] : computed.asKeyValueRange())
        costs.append(QJsonArray{code, QJsonValue(qint64(cost.raw()))});

    // Every cost in one statement: the figures travel as one bound JSON text.
    QSqlQuery u =
        db::exec(db,
                 QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = w.Cost / 10000.0 "
                                "FROM (SELECT json_extract(value, '$[0]') AS Code, "
                                "json_extract(value, '$[1]') AS Cost FROM json_each(?)) AS w "
                                "WHERE StockLevel3.ItemCode = w.Code"),
                 {QString::fromUtf8(QJsonDocument(costs).toJson(QJsonDocument::Compact))});
    const int written = u.numRowsAffected();
    u.finish();
    return written;
}

}  // namespace

int refreshWeightedCosts(const QSqlDatabase& db, const CostPassScope& scope) {
    db::WriteGuard guard(db);
    const int written = writeCosts(db, weightedCosts(db, scope));
    ItemCosts left = leftInColumn(db);
    guard.commit();
    keptCosts().insert(keptKey(db, scope.companyId, scope.fyid), std::move(left));
    return written;
}

CostReader::CostReader(const QSqlDatabase& db, int companyId, int fyid)
    : kept_(keptCosts().value(keptKey(db, companyId, fyid))) {}

CostReader CostReader::forLogin() {
    const LoginState& s = loginState();
    return CostReader(s.Veskconn, s.CompanyID, s.FYID);
}

std::optional<db::Decimal> CostReader::cost(const QString& itemCode, bool weighted, const QVariant& stored) const {
    if (weighted) {
        const auto kept = kept_.constFind(itemCode);
        if (kept != kept_.constEnd()) return *kept;
    }
    if (stored.isNull()) return std::nullopt;
    return db::Decimal::fromVariant(stored);
}

void forgetKeptCosts() { keptCosts().clear(); }

int RefreshWeightedCosts() {
    const LoginState& s = loginState();
    if (!s.Veskconn.isOpen()) return 0;
    return refreshWeightedCosts(s.Veskconn, {s.CompanyID, s.FYID, s.FYEnd, false});
}

}  // namespace session
