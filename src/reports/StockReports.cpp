/*
 * Builds the rows behind the stock ledger, balance, re-order, profit and production reports from
 * SQL, and rewrites the running balances stored on the stock lines. Quantities and amounts are
 * summed in the database as integers and turned back into decimals by fromUnits. Placeholders are
 * positional, so the SQL text and its bind list must grow in the same order. The print functions
 * attach the flat lists as child rows to category or sub-category parents. multiBinData reads the
 * Balance that RefreshRunningQuantities stores, so a refresh must follow changed stock lines
 * before that report, while loadStockLedger computes its own balances.
 */
#include "reports/StockReports.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "session/WeightedCosts.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace reports {

namespace {

using db::Decimal;

// ISO text sorts in date order, so these strings can be bound to the range comparisons on
// TranDate.
QString day(const QDate& d) { return d.toString(Qt::ISODate); }

// A quantity or amount as whole ten-thousandths, so that sums are exact.
QString units(const QString& column) {
    // NULL counts as zero, and each value is rounded before it is summed: 0.1 and 0.2 become 1000
    // and 2000, which add up to exactly 3000, while 1.00004 becomes 10000.
    return QStringLiteral("CAST(ROUND(COALESCE(%1, 0) * 10000) AS INTEGER)").arg(column);
}
QString sumUnits(const QString& column) { return QStringLiteral("SUM(%1)").arg(units(column)); }
// Puts one date placeholder into the SQL per use, so the caller binds the date once for each
// column built this way. Lines on or after the date add 0 instead of being filtered out, which
// lets one pass over the lines give sums for several dates.
QString sumUnitsBefore(const QString& column) {
    return QStringLiteral("SUM(CASE WHEN t.TranDate < ? THEN %1 ELSE 0 END)").arg(units(column));
}

// The counterpart of units(): pass it sums built from units() and not plain column values, which
// go through Decimal::fromVariant.
Decimal fromUnits(const QVariant& v) { return Decimal::fromSqlSum(v); }

// The documents whose stock lines count.
const QString kCounted = QStringLiteral(
    "t.FYID = ? AND t.CompanyID = ? AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0");

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = db::exec(db, sql, binds);
    q.setForwardOnly(true);
    return q;
}

// The item condition of a scope on StockLevel3 i; binds appended.
QString scopeCondition(const ItemSelection& s, bool rangeTakesServices, QVariantList& binds) {
    // The returned text must go into the statement where its binds fall in the list, so call this
    // when the binds for the earlier placeholders are in place and those for later ones are not.
    // An item with a NULL CatID fails the "<>" tests, because SQL does not treat that comparison
    // as true. A category or sub-category scope does not exclude services here; callers that need
    // that add it themselves.
    switch (s.scope) {
        case ItemScope::All:
            binds << kServiceCategory;
            return QStringLiteral("i.CatID <> ?");
        case ItemScope::Category:
            binds << s.catId;
            return QStringLiteral("i.CatID = ?");
        case ItemScope::SubCategory:
            binds << s.subCatId;
            return QStringLiteral("i.SubCatID = ?");
        case ItemScope::Range:
            binds << s.codeFrom << s.codeTo;
            if (rangeTakesServices) return QStringLiteral("i.ItemCode >= ? AND i.ItemCode <= ?");
            binds << kServiceCategory;
            return QStringLiteral("i.ItemCode >= ? AND i.ItemCode <= ? AND i.CatID <> ?");
    }
    return QStringLiteral("1 = 1");
}

// A valid catId gives that one category, even the service category; an invalid QVariant gives the
// others without services. The result serves as the parent rows of the category prints, which
// match on CatID.
platform::ReportRows categories(const QSqlDatabase& db, const QVariant& catId) {
    QSqlQuery q = catId.isValid()
                      ? run(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID = ? ORDER BY CatID"),
                            {catId})
                      : run(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> ? ORDER BY CatID"),
                            {kServiceCategory});
    return platform::ReportRows::fromQuery(q);
}

}  // namespace

// Rounds the product once, to two decimals: 2.5 at 1.333 is 3.3325 and gives 3.33. The balance and
// profit reports both value through here, so equal quantities and costs give equal amounts in
// both.
Decimal valueAtCost(const Decimal& quantity, const Decimal& unitCost) {
    return Decimal::productRounded(quantity, unitCost, 2);
}

// The two lists do not overlap: services gives the items of the service category, and otherwise
// the items of the other categories, both in code order.
platform::ReportRows stockItemList(const QSqlDatabase& db, bool services) {
    QSqlQuery q = run(db,
                      services ? QStringLiteral("SELECT ItemCode, ItemName FROM StockLevel3 WHERE CatID = ? ORDER BY ItemCode")
                               : QStringLiteral("SELECT ItemCode, ItemName FROM StockLevel3 WHERE CatID <> ? ORDER BY ItemCode"),
                      {kServiceCategory});
    return platform::ReportRows::fromQuery(q);
}

// Reads what came before the period as one opening figure, then walks the period's lines in date
// order and carries a running quantity from that opening. Without a period there is no opening
// query and the walk covers the counted lines of the whole fyid.
StockLedgerResult loadStockLedger(const QSqlDatabase& db, int fyid, int companyId, const QString& itemCode,
                                  const QVariant& locationId, const std::optional<StockPeriod>& period) {
    StockLedgerResult r;
    // With no location chosen, lines whose LocationID is NULL, zero or negative are still left
    // out. The same condition goes into the opening query and the line query, so the two parts of
    // the ledger cover the same stock.
    QString location = QStringLiteral("f.LocationID > 0");
    QVariantList locationBinds;
    if (locationId.isValid()) {
        location = QStringLiteral("f.LocationID = ?");
        locationBinds << locationId;
    }
    if (period) {
        // Takes lines strictly before the first day, while the line query below starts at that
        // day, so no line is counted twice or lost between them.
        QSqlQuery q = run(db,
                          QStringLiteral("SELECT COUNT(*), %1, %2 FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                                         "WHERE f.ItemCode = ? AND t.TranDate < ? AND ")
                                  .arg(sumUnits(QStringLiteral("f.StockIn")), sumUnits(QStringLiteral("f.StockOut"))) +
                              kCounted + QStringLiteral(" AND ") + location,
                          QVariantList{itemCode, day(period->from), fyid, companyId} + locationBinds);
        // COUNT(*) tells "nothing earlier" from "earlier lines that cancel out": 5 in and 5 out
        // before the period give an opening of 0 but still set broughtForward.
        if (q.next() && q.value(0).toLongLong() > 0) {
            r.broughtForward = true;
            r.opening = fromUnits(q.value(1)) - fromUnits(q.value(2));
        }
    }
    // The outer joins keep a line whose type or location has no matching record, and the COALESCE
    // calls keep a missing name or number from turning the whole reference into NULL.
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.TranType, t.TranDate, "
        "COALESCE(y.Name, '') || ' No. ' || COALESCE(t.DocNo, '') AS TranRefLong, "
        "COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS TranRefShort, t.Text1, "
        "f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscRate, f.DiscAmt, f.ItemValue, f.Tax1Rate, "
        "f.Tax1Amt, f.Tax2Rate, f.Tax2Amt, f.TotalInclTax, f.Balance, l.LocationName, f.FlowId "
        "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
        "LEFT JOIN TranType y ON y.TranType = t.TranType "
        "LEFT JOIN StockLocation l ON l.LocationID = f.LocationID "
        "WHERE f.ItemCode = ? AND ") + kCounted + QStringLiteral(" AND ") + location;
    QVariantList binds = QVariantList{itemCode, fyid, companyId} + locationBinds;
    if (period) {
        // The upper bound is the day after the last one, exclusive, so a line stamped 14:30 on the
        // last day still belongs to the period.
        sql += QStringLiteral(" AND t.TranDate >= ? AND t.TranDate < ?");
        binds << day(period->from) << day(period->to.addDays(1));
    }
    // FlowId settles the order of lines on the same date. RefreshRunningQuantities sorts the same
    // way, so both build up their balances in the same sequence.
    sql += QStringLiteral(" ORDER BY t.TranDate, f.FlowId");
    QSqlQuery q = run(db, sql, binds);
    const QSqlRecord record = q.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    platform::ReportRows out(names);
    const int n = int(names.size());
    // Columns are looked up by name, so the select list can be reordered without touching the
    // loop, as long as these three names stay in it.
    const int in = out.columnIndex(QStringLiteral("StockIn"));
    const int outCol = out.columnIndex(QStringLiteral("StockOut"));
    const int balance = out.columnIndex(QStringLiteral("Balance"));
    Decimal running = r.opening;
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = q.value(i);
        const Decimal qin = Decimal::fromVariant(row[in]);
        const Decimal qout = Decimal::fromVariant(row[outCol]);
        running += qin;
        running -= qout;
        r.totalIn += qin;
        r.totalOut += qout;
        // Replaces the stored balance with the one computed here. The stored figure runs over an
        // item's lines at every location, so it would not fit a ledger narrowed to one location.
        // With an opening of 6, then 4 in and 3 out, the rows show 10 and 7.
        row[balance] = running.toVariant();
        out.addRow(std::move(row));
    }
    r.rows = std::move(out);
    // Equals opening plus totalIn minus totalOut, and is simply the opening when the period has no
    // lines.
    r.closing = running;
    return r;
}

// Computes the balances into a temporary table first and then copies them onto StockFlow,
// returning how many lines were computed. The sums run per item across locations and cover the
// given fyid and company; lines that do not meet the counted condition keep the Balance they had.
// The progress callback may be empty.
int RefreshRunningQuantities(const QSqlDatabase& db, int fyid, int companyId,
                             const std::function<void(int, int)>& progress) {
    constexpr int kSlices = 10;
    if (progress) progress(0, kSlices + 1);
    db::WriteGuard guard(db);
    // Each counted line's quantity after it, in whole ten-thousandths so the
    // sum is exact, computed once in one ordered pass.
    db::exec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS RunningQuantities (Id INTEGER PRIMARY KEY, B REAL)"));
    // The temporary table outlives this call on the same connection, so rows from an earlier run
    // must go before the insert, or their Ids would clash with the primary key.
    db::exec(db, QStringLiteral("DELETE FROM RunningQuantities"));
    // The window adds up lines from the item's first to the current one, so lines of 10 in, 4 out
    // and 1 in store 10, 6 and 7. ROWS makes the frame stop at the line itself. Dividing by
    // 10000.0 turns the integer sum into a real number instead of truncating it.
    db::exec(db,
             QStringLiteral("INSERT INTO RunningQuantities (Id, B) SELECT f.FlowId, "
                            "SUM(%1 - %2) OVER (PARTITION BY f.ItemCode ORDER BY t.TranDate, f.FlowId "
                            "ROWS UNBOUNDED PRECEDING) / 10000.0 FROM StockFlow f JOIN Transactions t "
                            "ON t.TranNo = f.TranNo WHERE ")
                     .arg(units(QStringLiteral("f.StockIn")), units(QStringLiteral("f.StockOut"))) +
                 kCounted + QStringLiteral(" ORDER BY f.FlowId"),
             {fyid, companyId});
    if (progress) progress(1, kSlices + 1);
    // On an empty table MIN and MAX are NULL and read as 0, but the count is 0 as well, which
    // skips the update loop.
    QSqlQuery range = db::exec(db, QStringLiteral("SELECT MIN(Id), MAX(Id), COUNT(*) FROM RunningQuantities"));
    range.next();
    const qint64 low = range.value(0).toLongLong();
    const qint64 high = range.value(1).toLongLong();
    const int stored = range.value(2).toInt();
    range.finish();
    // Written in slices of the lines' storing order, so that each page is visited once.
    for (int k = 0; k < kSlices && stored > 0; ++k) {
        // Half-open ranges that meet without gaps: for Ids 1 to 25 the first slices are 1 to below
        // 3 and 3 to below 6, and the last ends below 26. Multiplying before dividing is what
        // makes the last bound reach high + 1. With fewer than ten Ids some slices are empty and
        // update nothing.
        const qint64 from = low + (high - low + 1) * k / kSlices;
        const qint64 to = low + (high - low + 1) * (k + 1) / kSlices;
        db::exec(db,
                 QStringLiteral("UPDATE StockFlow SET Balance = r.B FROM RunningQuantities r "
                                "WHERE StockFlow.FlowId = r.Id AND r.Id >= ? AND r.Id < ?"),
                 {from, to});
        // Step 1 was the computation, so the slices report 2 to 11 of 11.
        if (progress) progress(k + 2, kSlices + 1);
    }
    db::exec(db, QStringLiteral("DELETE FROM RunningQuantities"));
    guard.commit();
    if (progress) progress(kSlices + 1, kSlices + 1);
    return stored;
}

// Fetches the lines of the selected items in one query and splits them by item in memory, instead
// of running one query per item. Items without lines still get a parent row and an empty child
// table. The opening is summed from lines before openingDay, independently of the period that
// limits the child lines.
platform::ReportData multiBinData(const QSqlDatabase& db, int fyid, int companyId, const ItemSelection& items,
                                  const QDate& openingDay, const std::optional<StockPeriod>& period) {
    // The order follows the text of the parents query: the date and the counted condition inside
    // the subquery, then the scope, then the extra service test.
    QVariantList binds{day(openingDay), fyid, companyId};
    const QString where = scopeCondition(items, false, binds);
    if (items.scope != ItemScope::All) binds << kServiceCategory;
    QSqlQuery parents = run(
        db,
        QStringLiteral("SELECT i.ItemCode, i.ItemName, b.I, b.O FROM StockLevel3 i LEFT JOIN ("
                       "SELECT f.ItemCode, %1 AS I, %2 AS O FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                       "WHERE t.TranDate < ? AND ")
                .arg(sumUnits(QStringLiteral("f.StockIn")), sumUnits(QStringLiteral("f.StockOut"))) +
            kCounted + QStringLiteral(" GROUP BY f.ItemCode) b ON b.ItemCode = i.ItemCode WHERE ") + where +
            (items.scope != ItemScope::All ? QStringLiteral(" AND i.CatID <> ?") : QString()) +
            QStringLiteral(" ORDER BY i.ItemCode"),
        binds);

    QString lineSql = QStringLiteral(
        "SELECT t.TranNo, t.TranDate, COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS TranRefShort, "
        "t.Text1, f.ItemCode, f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscRate, f.DiscAmt, "
        "f.ItemValue, f.Balance, l.LocationName, f.FlowId "
        "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
        "LEFT JOIN TranType y ON y.TranType = t.TranType "
        "JOIN StockLevel3 i ON i.ItemCode = f.ItemCode "
        "LEFT JOIN StockLocation l ON l.LocationID = f.LocationID WHERE ") + kCounted;
    QVariantList lineBinds{fyid, companyId};
    // This query does not add the service test for category scopes. Lines of a service item
    // fetched here are left unused, because children are attached by the codes of the parent rows.
    lineSql += QStringLiteral(" AND ") + scopeCondition(items, false, lineBinds);
    if (period) {
        lineSql += QStringLiteral(" AND t.TranDate >= ? AND t.TranDate < ?");
        lineBinds << day(period->from) << day(period->to.addDays(1));
    }
    lineSql += QStringLiteral(" ORDER BY f.ItemCode, t.TranDate, f.FlowId");
    QSqlQuery lineQuery = run(db, lineSql, lineBinds);
    const platform::ReportRows all = platform::ReportRows::fromQuery(lineQuery);
    QHash<QString, platform::ReportRows> byItem;
    QHash<QString, QVariant> lastStored;
    for (int i = 0; i < all.rowCount(); ++i) {
        const QVector<QVariant>& row = all.row(i);
        // Upper case on both sides lets a line find its item even when the two codes are written
        // in different case. The indexes 4 and 13 are ItemCode and Balance in lineSql, so a change
        // to that select list must change them too.
        const QString code = row[4].toString().toUpper();
        // Overwritten line by line; since the lines come sorted by date and FlowId within an item,
        // what remains is the balance of the item's last line.
        lastStored[code] = row[13];
        auto it = byItem.find(code);
        if (it == byItem.end()) it = byItem.insert(code, platform::ReportRows(all.columns()));
        it->addRow(row);
    }

    platform::ReportRows parentRows({"ItemCode", "ItemName", "InvName", "OpBalance", "ClBalance"});
    QStringList codes;
    while (parents.next()) {
        const QString code = parents.value(0).toString();
        const QVariant op = (fromUnits(parents.value(2)) - fromUnits(parents.value(3))).toVariant();
        const auto last = lastStored.constFind(code.toUpper());
        // An item with no line in the period, or whose last line has no stored balance, closes at
        // its opening quantity.
        const QVariant cl = last != lastStored.constEnd() && !last->isNull() ? *last : op;
        parentRows.addRow({code, parents.value(1), code + QStringLiteral("   ") + parents.value(1).toString(), op, cl});
        codes << code.toUpper();
    }
    platform::ReportData data(std::move(parentRows));
    // codes was filled in the same loop as the parent rows, so position p is the row index in
    // both.
    for (int p = 0; p < codes.size(); ++p) {
        const auto it = byItem.constFind(codes[p]);
        // An item without lines gets an empty table with the same columns, so the children have
        // one layout throughout.
        data.setChildRows(p, it == byItem.constEnd() ? platform::ReportRows(all.columns()) : *it);
    }
    return data;
}

// Each item's lines are summed twice in one pass, up to the start and up to the end, and the
// movement is the difference. If 10 came in and 4 went out before the period, and the sums to its
// end are 25 and 9, the row shows opening 6, in 15, out 5 and closing 16.
platform::ReportRows inventoryBalances(const QSqlDatabase& db, int fyid, int companyId, const BalanceChoice& c) {
    const QString toBound = day(c.to.addDays(1));
    const QString fromBound = day(c.from);
    // The four dates belong to OI, OO, CI and CO in that order; the location, scope and brand
    // binds follow as their conditions are added.
    QVariantList binds{fromBound, fromBound, toBound, toBound, fyid, companyId};
    QString lines = QStringLiteral(
                        "SELECT f.ItemCode, %1 AS OI, %2 AS OO, "
                        "SUM(CASE WHEN t.TranDate < ? THEN %3 ELSE 0 END) AS CI, "
                        "SUM(CASE WHEN t.TranDate < ? THEN %4 ELSE 0 END) AS CO "
                        "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo WHERE ")
                        .arg(sumUnitsBefore(QStringLiteral("f.StockIn")), sumUnitsBefore(QStringLiteral("f.StockOut")),
                             units(QStringLiteral("f.StockIn")), units(QStringLiteral("f.StockOut"))) +
                    kCounted;
    if (c.locationId.isValid()) {
        lines += QStringLiteral(" AND f.LocationID = ?");
        binds << c.locationId;
    }
    lines += QStringLiteral(" GROUP BY f.ItemCode");
    QString where = scopeCondition(c.items, true, binds);
    if (c.brandId.isValid()) {
        where += QStringLiteral(" AND i.BrandID = ?");
        binds << c.brandId;
    }
    // The inner join drops items with no counted line, and "b.CI <> b.CO" drops those that close
    // at zero, even if they moved during the period. Negative balances stay. The comparison is
    // exact because both sides are integers.
    QSqlQuery q = run(db,
                      QStringLiteral("SELECT i.ItemCode, i.ItemName, b.OI, b.OO, b.CI, b.CO, i.Unit, i.ValuationCost2, "
                                     "i.CatID, i.SubCatID, i.ValuationType FROM StockLevel3 i JOIN (") +
                          lines + QStringLiteral(") b ON b.ItemCode = i.ItemCode WHERE ") + where +
                          QStringLiteral(" AND b.CI <> b.CO ORDER BY i.ItemCode"),
                      binds);
    platform::ReportRows rows({"ItemCode", "ItemName", "OpBal", "QtyIn", "QtyOut", "ClBal", "Unit", "ValuationCost2",
                               "ItemValues", "CatID", "SubCatID"});
    const session::CostReader costs(db, companyId, fyid);
    while (q.next()) {
        const Decimal oi = fromUnits(q.value(2)), oo = fromUnits(q.value(3));
        const Decimal ci = fromUnits(q.value(4)), co = fromUnits(q.value(5));
        const Decimal closing = ci - co;
        // An item without a cost keeps its row with cost and value left empty, so that an unknown
        // value does not read as zero.
        const std::optional<Decimal> cost = costs.cost(q.value(0).toString(), q.value(10).toInt() != 0, q.value(7));
        rows.addRow({q.value(0), q.value(1), (oi - oo).toVariant(), (ci - oi).toVariant(), (co - oo).toVariant(),
                     closing.toVariant(), q.value(6), cost ? cost->toVariant() : QVariant(),
                     cost ? valueAtCost(closing, *cost).toVariant() : QVariant(), q.value(8), q.value(9)});
    }
    return rows;
}

// The parents are category and sub-category pairs, and the balances hang below them by SubCatID.
// The outer join also keeps categories that have no sub-categories.
platform::ReportData groupedBalances(const QSqlDatabase& db, int fyid, int companyId, const BalanceChoice& c) {
    QString sql = QStringLiteral(
        "SELECT c.CatID, c.CatName, s.SubCatID, s.SubCatName FROM StockLevel1 c "
        "LEFT JOIN StockLevel2 s ON s.CatID = c.CatID");
    QVariantList binds;
    switch (c.items.scope) {
        case ItemScope::Category:
            sql += QStringLiteral(" WHERE c.CatID = ?");
            binds << c.items.catId;
            break;
        case ItemScope::SubCategory:
            // The category that owns the sub-category, with that one alone.
            sql = QStringLiteral(
                "SELECT c.CatID, c.CatName, s.SubCatID, s.SubCatName FROM StockLevel1 c "
                "JOIN StockLevel2 s ON s.CatID = c.CatID WHERE s.SubCatID = ?");
            binds << c.items.subCatId;
            break;
        // Takes in the code range as well as the unrestricted scope: the parents are then the
        // non-service categories, and the range itself is applied in inventoryBalances.
        default:
            sql += QStringLiteral(" WHERE c.CatID <> ?");
            binds << kServiceCategory;
    }
    sql += QStringLiteral(" ORDER BY c.CatID, s.SubCatID");
    QSqlQuery q = run(db, sql, binds);
    platform::ReportRows parents = platform::ReportRows::fromQuery(q);
    return platform::ReportData::related(std::move(parents), inventoryBalances(db, fyid, companyId, c),
                                         QStringLiteral("SubCatID"), QStringLiteral("SubCatID"));
}

// Compares each active item's balance over all locations with its level. The outer join keeps
// items that have no stock lines among the candidates, since those may need ordering most.
platform::ReportRows belowReorder(const QSqlDatabase& db, int fyid, int companyId, bool showAll) {
    QSqlQuery q = run(db,
                      QStringLiteral("SELECT i.ItemCode, b.B, i.ReorderLevel, i.Unit, i.ItemName, i.CatID "
                                     "FROM StockLevel3 i LEFT JOIN (SELECT f.ItemCode, SUM(%1 - %2) AS B FROM StockFlow f "
                                     "JOIN Transactions t ON t.TranNo = f.TranNo WHERE ")
                              .arg(units(QStringLiteral("f.StockIn")), units(QStringLiteral("f.StockOut"))) +
                          kCounted +
                          QStringLiteral(" GROUP BY f.ItemCode) b ON b.ItemCode = i.ItemCode "
                                         "WHERE i.CatID <> ? AND i.Status = 0 ORDER BY i.ItemCode"),
                      {fyid, companyId, kServiceCategory});
    platform::ReportRows rows({"ItemCode", "TBal", "ReorderLevel", "Unit", "ItemName", "CatID"});
    while (q.next()) {
        if (q.value(2).isNull()) continue;  // an empty level is no level
        const Decimal balance = fromUnits(q.value(1));
        const Decimal level = Decimal::fromVariant(q.value(2));
        // A balance equal to the level is still listed: with a level of 20, a balance of 20
        // appears and 20.5 does not.
        if (balance > level) continue;
        // A level of zero or less is skipped unless showAll is set; with it, an item with level 0
        // and balance 0 is listed too.
        if (!showAll && !(level > Decimal())) continue;
        rows.addRow({q.value(0), balance.toVariant(), level.toVariant(), q.value(3), q.value(4), q.value(5)});
    }
    return rows;
}

platform::ReportData belowReorderPrint(const QSqlDatabase& db, int fyid, int companyId, bool showAll) {
    // The empty braces are an invalid QVariant, which makes categories() return the non-service
    // categories, matching the service test in belowReorder.
    return platform::ReportData::related(categories(db, {}), belowReorder(db, fyid, companyId, showAll),
                                         QStringLiteral("CatID"), QStringLiteral("CatID"));
}

namespace {

// Nets sales against returns per item, then takes the cost of the net quantity off the net value.
// If 10 are sold for 500 and 2 come back for 100, the row shows 8 for 400; at a cost of 30 that is
// 240 and a profit of 160. With categoryCondition false the items are not limited by category.
platform::ReportRows profitRows(const QSqlDatabase& db, int fyid, int companyId, const ProfitChoice& c,
                                bool categoryCondition) {
    QString docs = QStringLiteral(
        "t.TranType IN (31, 32, 35) AND t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? AND t.CompanyID = ?");
    QVariantList binds{fyid, companyId};
    if (c.partyCode.isValid()) {
        docs += QStringLiteral(" AND t.PartyCode2 = ?");
        binds << c.partyCode;
    }
    if (c.empId.isValid()) {
        docs += QStringLiteral(" AND t.EmpID = ?");
        binds << c.empId;
    }
    if (c.period) {
        docs += QStringLiteral(" AND t.TranDate >= ? AND t.TranDate < ?");
        binds << day(c.period->from) << day(c.period->to.addDays(1));
    }
    // The starting condition is true for every item, so the brand test can be appended with AND
    // whether or not a category test comes first.
    QString items = QStringLiteral("1 = 1");
    if (categoryCondition) {
        items = c.catId.isValid() ? QStringLiteral("i.CatID = ?") : QStringLiteral("i.CatID <> ?");
        binds << (c.catId.isValid() ? c.catId : QVariant(kServiceCategory));
    }
    if (c.brandId.isValid()) {
        items += QStringLiteral(" AND i.BrandID = ?");
        binds << c.brandId;
    }
    // Type 35 lines count negatively, with the quantity taken from StockIn instead of StockOut.
    // Items whose net quantity is zero are dropped by "s.Q <> 0", including those that have
    // nothing but rate adjustments and so a value without a quantity.
    QSqlQuery q = run(
        db,
        QStringLiteral("SELECT i.ItemCode, i.ItemName, s.Q, i.Unit, s.V, i.ValuationCost2, i.CatID, i.ValuationType "
                       "FROM StockLevel3 i "
                       // A rate adjustment note (Text7 1) moves no goods: it takes value off, never quantity.
                       "JOIN (SELECT f.ItemCode, SUM(CASE WHEN t.TranType = 35 AND COALESCE(t.Text7, '') = '1' THEN 0 "
                       "WHEN t.TranType = 35 THEN -%1 ELSE %2 END) AS Q, "
                       "SUM(CASE WHEN t.TranType = 35 THEN -%3 ELSE %3 END) AS V FROM StockFlow f "
                       "JOIN Transactions t ON t.TranNo = f.TranNo WHERE ")
                .arg(units(QStringLiteral("f.StockIn")), units(QStringLiteral("f.StockOut")),
                     units(QStringLiteral("f.ItemValue"))) +
            docs + QStringLiteral(" GROUP BY f.ItemCode) s ON s.ItemCode = i.ItemCode WHERE ") + items +
            QStringLiteral(" AND s.Q <> 0 ORDER BY i.ItemCode"),
        binds);
    platform::ReportRows rows(
        {"ItemCode", "ItemName", "QtySold", "Unit", "SaleValue", "ValuationCost2", "CatID", "TtlCost", "Profit"});
    const session::CostReader costs(db, companyId, fyid);
    while (q.next()) {
        const Decimal qty = fromUnits(q.value(2));
        const Decimal sale = fromUnits(q.value(4));
        const std::optional<Decimal> cost = costs.cost(q.value(0).toString(), q.value(7).toInt() != 0, q.value(5));
        QVariant total, profit;
        // Without a cost, total and profit stay empty; treating the cost as zero would show the
        // whole sale as profit.
        if (cost) {
            const Decimal t = valueAtCost(qty, *cost);
            total = t.toVariant();
            profit = (sale - t).toVariant();
        }
        rows.addRow({q.value(0), q.value(1), qty.toVariant(), q.value(3), sale.toVariant(),
                     cost ? cost->toVariant() : QVariant(), q.value(6), total, profit});
    }
    return rows;
}

}  // namespace

platform::ReportRows itemProfits(const QSqlDatabase& db, int fyid, int companyId, const ProfitChoice& c) {
    return profitRows(db, fyid, companyId, c, true);
}

platform::ReportData itemProfitsPrint(const QSqlDatabase& db, int fyid, int companyId, const ProfitChoice& c) {
    // The category choice goes to the parent rows, so profitRows is told to leave it out; party,
    // employee, period and brand still limit the items.
    return platform::ReportData::related(categories(db, c.catId), profitRows(db, fyid, companyId, c, false),
                                         QStringLiteral("CatID"), QStringLiteral("CatID"));
}

// Groups the lines of one kind by item. Quantity comes from StockIn for production and StockOut
// for consumption, and the total from the stored gross amounts. Unlike the ledger queries, this
// does not test InvLedger.
platform::ReportRows productionRows(const QSqlDatabase& db, int fyid, int companyId, ProductionKind kind,
                                    const ProductionChoice& c) {
    const bool produced = kind == ProductionKind::Produced;
    QString sql = QStringLiteral(
                      "SELECT i.ItemCode, i.ItemName, i.CatID, i.SubCatID, %1, i.Unit, %2, COUNT(f.Rate), %3 "
                      "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                      "JOIN StockLevel3 i ON i.ItemCode = f.ItemCode "
                      "WHERE t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? AND t.CompanyID = ? ")
                      .arg(sumUnits(produced ? QStringLiteral("f.StockIn") : QStringLiteral("f.StockOut")),
                           sumUnits(QStringLiteral("f.Rate")), sumUnits(QStringLiteral("f.GrossAmt")));
    QVariantList binds{fyid, companyId};
    sql += produced ? QStringLiteral("AND t.TranType IN (99, 42) AND f.StockIn IS NOT NULL")
                    : QStringLiteral("AND t.TranType = 98");
    switch (c.scope) {
        case ItemScope::Category:
            sql += QStringLiteral(" AND i.CatID = ?");
            binds << c.catId;
            break;
        case ItemScope::SubCategory:
            sql += QStringLiteral(" AND i.SubCatID = ?");
            binds << c.subCatId;
            break;
        default:
            sql += QStringLiteral(" AND i.CatID <> ?");
            binds << kServiceCategory;
    }
    if (c.locationId.isValid()) {
        sql += QStringLiteral(" AND f.LocationID = ?");
        binds << c.locationId;
    }
    if (c.period) {
        sql += QStringLiteral(" AND t.TranDate >= ? AND t.TranDate < ?");
        binds << day(c.period->from) << day(c.period->to.addDays(1));
    }
    sql += QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, i.CatID, i.SubCatID, i.Unit ORDER BY i.ItemCode");
    QSqlQuery q = run(db, sql, binds);
    platform::ReportRows rows({"ItemCode", "ItemName", "CatID", "SubCatID", "Quantity", "Unit", "AvgRate", "TotAmt"});
    while (q.next()) {
        const qint64 rated = q.value(7).toLongLong();
        // A plain mean over the lines that carry a rate, not weighted by quantity: rates of 10, 20
        // and NULL give 30 / 2 = 15. The total therefore need not equal quantity times average.
        // With no rated line the average stays empty, which also avoids dividing by zero.
        const QVariant average = rated > 0 ? (fromUnits(q.value(6)) / Decimal(rated)).toVariant() : QVariant();
        rows.addRow({q.value(0), q.value(1), q.value(2), q.value(3), fromUnits(q.value(4)).toVariant(), q.value(5),
                     average, fromUnits(q.value(8)).toVariant()});
    }
    return rows;
}

platform::ReportData productionPrint(const QSqlDatabase& db, int fyid, int companyId, ProductionKind kind,
                                     const ProductionChoice& c) {
    platform::ReportRows parents;
    // categories() selects by category alone, so for a sub-category its owning category is looked
    // up here to give the rows a parent with a matching CatID.
    if (c.scope == ItemScope::SubCategory) {
        QSqlQuery q = run(db,
                          QStringLiteral("SELECT c.CatID, c.CatName FROM StockLevel1 c JOIN StockLevel2 s "
                                         "ON s.CatID = c.CatID WHERE s.SubCatID = ? ORDER BY c.CatID"),
                          {c.subCatId});
        parents = platform::ReportRows::fromQuery(q);
    } else {
        parents = categories(db, c.scope == ItemScope::Category ? c.catId : QVariant());
    }
    return platform::ReportData::related(std::move(parents), productionRows(db, fyid, companyId, kind, c),
                                         QStringLiteral("CatID"), QStringLiteral("CatID"));
}

}  // namespace reports
