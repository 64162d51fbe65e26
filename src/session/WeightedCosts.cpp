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

// The computed costs as one JSON text of [code, cost in ten-thousandths] pairs:
// the figures travel to each statement as one bound value.
QString costsText(const ItemCosts& computed) {
    QJsonArray costs;
    for (auto [code, cost] : computed.asKeyValueRange())
        costs.append(QJsonArray{code, QJsonValue(qint64(cost.raw()))});
    return QString::fromUtf8(QJsonDocument(costs).toJson(QJsonDocument::Compact));
}

int writeCosts(const QSqlDatabase& db, const QString& computed) {
    QSqlQuery u =
        db::exec(db,
                 QStringLiteral("UPDATE StockLevel3 SET ValuationCost2 = w.Cost / 10000.0 "
                                "FROM (SELECT json_extract(value, '$[0]') AS Code, "
                                "json_extract(value, '$[1]') AS Cost FROM json_each(?)) AS w "
                                "WHERE StockLevel3.ItemCode = w.Code"),
                 {computed});
    const int written = u.numRowsAffected();
    u.finish();
    return written;
}

// The company's records of the year and of the years before it, the year's own
// last for each item (ordered by the years' starts): what a reader of the year
// falls back on where the year has no record of an item is the company's own
// pass before, never the column another company's pass wrote since.
const QString kCompanyRecords = QStringLiteral(
    "SELECT c.ItemCode, c.Cost FROM CompanyItemCosts c JOIN FinancialYear y ON y.FYID = c.FYID "
    "WHERE c.CompanyID = ? AND c.Cost IS NOT NULL "
    "AND y.FinancialYearStart <= (SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?) "
    "ORDER BY y.FinancialYearStart");

// The company's and year's record of what the pass left for each weighted-
// average item: the cost it wrote for an item with counted lines; for one
// without, what the company's pass before left (of this year, else of the
// latest year before it), and the column as it stands for an item the company
// has never recorded. Another company's pass, which wrote the column since,
// so never reaches a cost the company has recorded. An item since valued by
// hand keeps no record.
void recordCosts(const QSqlDatabase& db, const CostPassScope& scope, const QString& computed) {
    db::exec(db,
             QStringLiteral("DELETE FROM CompanyItemCosts WHERE CompanyID = ? AND FYID = ? AND ItemCode NOT IN "
                            "(SELECT ItemCode FROM StockLevel3 WHERE ValuationType <> 0 AND ValuationCost2 IS NOT NULL)"),
             {scope.companyId, scope.fyid});
    db::exec(db,
             QStringLiteral(
                 "WITH computed(Code) AS (SELECT json_extract(value, '$[0]') FROM json_each(?)), "
                 "before AS (SELECT c.ItemCode, c.Cost, ROW_NUMBER() OVER (PARTITION BY c.ItemCode "
                 "ORDER BY y.FinancialYearStart DESC) AS n FROM CompanyItemCosts c JOIN FinancialYear y ON "
                 "y.FYID = c.FYID WHERE c.CompanyID = ? AND c.Cost IS NOT NULL AND y.FinancialYearStart < "
                 "(SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?)) "
                 "INSERT INTO CompanyItemCosts (CompanyID, FYID, ItemCode, Cost) "
                 "SELECT ?, ?, s.ItemCode, CASE WHEN s.ItemCode IN (SELECT Code FROM computed) THEN s.ValuationCost2 "
                 "ELSE COALESCE(b.Cost, s.ValuationCost2) END FROM StockLevel3 s "
                 "LEFT JOIN before b ON b.ItemCode = s.ItemCode AND b.n = 1 "
                 "WHERE s.ValuationType <> 0 AND s.ValuationCost2 IS NOT NULL "
                 "ON CONFLICT (CompanyID, FYID, ItemCode) DO UPDATE SET Cost = excluded.Cost "
                 "WHERE excluded.ItemCode IN (SELECT json_extract(value, '$[0]') FROM json_each(?))"),
             {computed, scope.companyId, scope.fyid, scope.companyId, scope.fyid, computed});
}

}  // namespace

int refreshWeightedCosts(const QSqlDatabase& db, const CostPassScope& scope) {
    db::WriteGuard guard(db);
    const QString computed = costsText(weightedCosts(db, scope));
    const int written = writeCosts(db, computed);
    recordCosts(db, scope, computed);
    guard.commit();
    return written;
}

CostReader::CostReader(const QSqlDatabase& db, int companyId, int fyid)
    : db_(db), companyId_(companyId), fyid_(fyid) {}

CostReader CostReader::forLogin() {
    const LoginState& s = loginState();
    return CostReader(s.Veskconn, s.CompanyID, s.FYID);
}

std::optional<db::Decimal> CostReader::cost(const QString& itemCode, bool weighted, const QVariant& stored) const {
    if (weighted) {
        if (!recorded_) {
            ItemCosts read;
            // The year's own record of an item read last, over one of a year before.
            QSqlQuery q = db::exec(db_, kCompanyRecords, {companyId_, fyid_});
            while (q.next()) read.insert(q.value(0).toString(), db::Decimal::fromVariant(q.value(1)));
            recorded_ = std::move(read);
        }
        const auto recorded = recorded_->constFind(itemCode);
        if (recorded != recorded_->constEnd()) return *recorded;
    }
    if (stored.isNull()) return std::nullopt;
    return db::Decimal::fromVariant(stored);
}

int RefreshWeightedCosts() {
    const LoginState& s = loginState();
    if (!s.Veskconn.isOpen()) return 0;
    return refreshWeightedCosts(s.Veskconn, {s.CompanyID, s.FYID, s.FYEnd, false});
}

}  // namespace session
