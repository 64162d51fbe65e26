/*
 * Builds the figures of the balance sheet and the income statement from ledger totals. Both
 * prepare functions follow one path inside a write transaction: weigh the item costs, refresh the
 * closing stock with them, and only then sum the ledger per main type, because the refreshed stock
 * is part of what is summed. The sums are held as credits less debits, and the sign is turned
 * once, for side 1 of the balance sheet. The balance sheet also refills TempBS and slots in a
 * profit row, while the income statement hands back its rows and their total.
 */
#include "reports/Statements.h"

#include "session/WeightedCosts.h"
#include "db/KeptTotals.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "reports/ClosingStock.h"

#include <QHash>
#include <QSqlQuery>

#include <stdexcept>

namespace reports {

namespace {

// Which documents' lines count: an invalid end leaves that end open.
struct LedgerBound {
    // First day counted, inclusive: what was posted before it is taken off again.
    QDate from;
    // Last day counted, inclusive.
    QDate to;
};

// Credits less debits per main type over the counted lines of the company's
// year, from the kept ledger totals (accounts not in the chart leave theirs out).
QHash<int, db::Decimal> creditsLessDebitsByType(const QSqlDatabase& db, const StatementScope& scope,
                                                const LedgerBound& bound) {
    // Whole days: a date stored with a time still counts on its day.
    QHash<qint64, db::AccountUnits> sums =
        db::accountSumsBefore(db, scope.fyid, scope.companyId, bound.to.isValid() ? bound.to.addDays(1) : QDate());
    // A period is the difference of two running totals. For 1 to 31 March, the sums before 1 April
    // less the sums before 1 March remain, so an account with debits of 500 and 200 keeps 300.
    if (bound.from.isValid())
        for (auto [code, units] : db::accountSumsBefore(db, scope.fyid, scope.companyId, bound.from).asKeyValueRange()) {
            // operator[] adds a zero entry when the account is missing from the first set, so the
            // subtraction works either way.
            db::AccountUnits& u = sums[code];
            u.debit -= units.debit;
            u.credit -= units.credit;
        }
    // Adds up in raw integer units and turns them into Decimal once per type at the end.
    QHash<int, qint64> byType;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT AccCode, Level1ID FROM AccLevel3"));
    while (q.next()) {
        const auto found = sums.constFind(q.value(0).toLongLong());
        // An account without totals adds nothing, and a type whose accounts are all like that
        // stays out of the result. Readers therefore use value(), which gives a default Decimal
        // for a missing type.
        if (found == sums.constEnd()) continue;
        byType[q.value(1).toInt()] += found->credit - found->debit;
    }
    QHash<int, db::Decimal> out;
    for (auto [type, units] : byType.asKeyValueRange()) out.insert(type, db::Decimal::fromRaw(units));
    return out;
}

// Appends to the lists, so the result passed in must not have headings yet. The part range picks
// the statement: 1 to 2 for the balance sheet, 3 to 4 for the income statement.
void readHeadings(const QSqlDatabase& db, int firstPart, int lastPart, StatementResult& r) {
    QSqlQuery p = db::exec(db, QStringLiteral("SELECT FSID, FSType FROM FS WHERE FSID BETWEEN ? AND ? ORDER BY FSID"),
                           {firstPart, lastPart});
    while (p.next()) r.parts.append({p.value(0).toInt(), p.value(1).toString()});
    QSqlQuery n = db::exec(db,
                           QStringLiteral("SELECT NatureID, FSID, AccNatureTop FROM FSNature "
                                          "WHERE FSID BETWEEN ? AND ? ORDER BY FSID, NatureID"),
                           {firstPart, lastPart});
    while (n.next()) r.natures.append({n.value(0).toInt(), n.value(1).toInt(), n.value(2).toString()});
}

// Every main type of the parts, by nature and TypeID, with 0 where nothing was posted.
QVector<StatementRow> mainTypes(const QSqlDatabase& db, int firstPart, int lastPart,
                                const QHash<int, db::Decimal>& sums, bool sideOneDebits) {
    // The order is by nature before type, across both parts. prepareBalanceSheet relies on it to
    // find the place of the profit row.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT a.TypeID, a.NatureID, n.FSID, a.Type FROM AccLevel1 a "
                                          "JOIN FSNature n ON n.NatureID = a.NatureID "
                                          "WHERE n.FSID BETWEEN ? AND ? ORDER BY a.NatureID, a.TypeID"),
                           {firstPart, lastPart});
    QVector<StatementRow> rows;
    while (q.next()) {
        StatementRow row{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(), {}};
        const db::Decimal diff = sums.value(row.typeId);
        // On side 1, debits of 700 and credits of 200 give a difference of -500, shown as 500. On
        // side 2 the difference stands as it is.
        row.balance = (sideOneDebits && row.fsid == 1) ? -diff : diff;
        rows.append(row);
    }
    return rows;
}

// Net of parts 3 and 4, positive for a profit: one type with net credits of 1000 and another with
// net debits of 600 give 400.
db::Decimal profitOf(const QSqlDatabase& db, const QHash<int, db::Decimal>& sums) {
    db::Decimal total;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT a.TypeID FROM AccLevel1 a JOIN FSNature n ON "
                                              "n.NatureID = a.NatureID WHERE n.FSID IN (3, 4)"));
    while (q.next()) total += sums.value(q.value(0).toInt());
    return total;
}

// Today, but no later than the year's end: for a year ending 30 June, a run on 5 July gives 30
// June.
QDate toDateDay(const StatementScope& scope) {
    return scope.today > scope.fyEnd ? scope.fyEnd : scope.today;
}

}  // namespace

QString statementDay(const QDate& day) {
    // The lower-case month pattern belongs to db::formatDate; QDate::toString would need "MMMM".
    return db::formatDate(day, QStringLiteral("mmmm dd, yyyy"));
}

StatementResult prepareBalanceSheet(const QSqlDatabase& db, const StatementScope& scope, bool onDate,
                                    const QDate& dateOn) {
    StatementResult r;
    r.statementDate = onDate ? dateOn : toDateDay(scope);
    const QDate costBound = onDate ? dateOn : scope.today;
    // The start stays open, since a balance sheet carries everything up to its day; to date, the
    // end is open as well.
    const LedgerBound bound{QDate(), onDate ? dateOn : QDate()};
    r.heading = QStringLiteral("As On  ") + statementDay(onDate ? dateOn : scope.today);

    db::WriteGuard guard(db);
    // The statement's own costs to its bound value its stock; the items keep theirs.
    const session::ItemCosts costs = session::weightedCosts(db, {scope.companyId, scope.fyid, costBound, true});
    // Must come before the sums are read, or they would hold the previous closing stock.
    RefreshClosingStock(db, scope.fyid, scope.companyId, r.statementDate, QDate(), costs);
    const QHash<int, db::Decimal> sums = creditsLessDebitsByType(db, scope, bound);
    // Taken from the same sums as the rows, so the profit and the two sides rest on one reading of
    // the ledger.
    r.profit = profitOf(db, sums);
    readHeadings(db, 1, 2, r);
    const QVector<StatementRow> types = mainTypes(db, 1, 2, sums, true);

    // Empties the whole table, whatever company or year filled it, so TempBS holds one statement
    // at a time.
    db::exec(db, QStringLiteral("DELETE FROM TempBS"));
    const QString insert =
        QStringLiteral("INSERT INTO TempBS (TypeID, NatureID, Type, Balance) VALUES (?, ?, ?, ?)");
    const QString profitName = QStringLiteral("Profit / (Loss) For The Period");
    db::exec(db, insert, {kProfitTypeId, kProfitNatureId, profitName, r.profit.toVariant()});
    for (const StatementRow& row : types)
        db::exec(db, insert, {row.typeId, row.natureId, row.type, row.balance.toVariant()});
    guard.commit();

    // The profit row sorts after the main types of its nature, as TempBS orders by TypeID.
    int profitSide = 2;
    // Side 2 stands unless the headings just read put the profit's nature on another side.
    for (const StatementNature& n : r.natures)
        if (n.natureId == kProfitNatureId) profitSide = n.fsid;
    const StatementRow profitRow{kProfitTypeId, kProfitNatureId, profitSide, profitName, r.profit};
    bool placed = false;
    for (const StatementRow& row : types) {
        // With natures 10, 30, 30 and 40 the profit row goes in just before 40, after both rows of
        // nature 30.
        if (!placed && row.natureId > kProfitNatureId) {
            r.rows.append(profitRow);
            placed = true;
        }
        r.rows.append(row);
    }
    // No nature came after 30, or there were no types, so the profit row closes the list.
    if (!placed) r.rows.append(profitRow);
    return r;
}

// Equal days pass, giving a period of a single day.
bool incomePeriodInvalid(const QDate& from, const QDate& to) {
    return from > to;
}

StatementResult prepareIncomeStatement(const QSqlDatabase& db, const StatementScope& scope,
                                       IncomePeriod period, const QDate& upTo, const QDate& from,
                                       const QDate& to) {
    // Checked before the transaction opens, so a refused period writes nothing. The other two
    // choices ignore from and to.
    if (period == IncomePeriod::Period && incomePeriodInvalid(from, to))
        throw std::invalid_argument("The ending date should be greater than the beginning date.");
    StatementResult r;
    // Default dates are invalid and so leave both ends open; each case below fills in just the
    // ends it needs.
    LedgerBound bound;
    QDate costBound;
    switch (period) {
    case IncomePeriod::ToDate:
        costBound = scope.today;
        r.statementDate = toDateDay(scope);
        r.heading = QStringLiteral("For The Period Ended On  ") + statementDay(scope.today);
        break;
    case IncomePeriod::UpTo:
        costBound = upTo;
        r.statementDate = upTo;
        bound.to = upTo;
        r.heading = QStringLiteral("For The Period Ended On  ") + statementDay(upTo);
        break;
    case IncomePeriod::Period:
        costBound = to;
        r.statementDate = to;
        bound = {from, to};
        r.heading = QStringLiteral("For The Period From  ") + statementDay(from) + QStringLiteral("  To  ") +
                    statementDay(to);
        break;
    }

    db::WriteGuard guard(db);
    // The statement's own costs to its bound value its stock; the items keep theirs.
    session::ItemCosts costs = session::weightedCosts(db, {scope.companyId, scope.fyid, costBound, true});
    // Items received before the period take their cost over those receipts
    // alone, at both ends of the period alike.
    if (period == IncomePeriod::Period)
        costs.insert(session::weightedCosts(db, {scope.companyId, scope.fyid, from.addDays(-1), true}));
    // Only a period passes its first day; the other choices pass an invalid date.
    RefreshClosingStock(db, scope.fyid, scope.companyId, r.statementDate,
                        period == IncomePeriod::Period ? from : QDate(), costs);
    // Read in the same transaction: the closing stock is the one just written.
    const QHash<int, db::Decimal> sums = creditsLessDebitsByType(db, scope, bound);
    readHeadings(db, 3, 4, r);
    r.rows = mainTypes(db, 3, 4, sums, false);
    guard.commit();
    // These rows keep the sign of credits less debits, so their plain sum is the net result, as in
    // profitOf.
    for (const StatementRow& row : r.rows) r.profit += row.balance;
    return r;
}

}  // namespace reports
