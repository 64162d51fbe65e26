/*
 * Reads the chart of accounts once per call, joins to each account its debits and credits at two
 * cut-off days, and turns the result into rows for the screen or for the print.
 * computeTrialBalance builds the six-column and the two-column rows together with their totals,
 * while trialBalancePrintData builds one form, flat for a range or nested under sub types. Both go
 * through readAccounts, sixRow and twoRow, so a figure is worked out the same way in each. The row
 * builders fill cells by position, which ties them to the column lists.
 */
#include "reports/TrialBalance.h"

#include "db/KeptTotals.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "reports/AccountLedger.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>

namespace reports {

namespace {

// One account of the chart with its sums before the From day (opening) and
// up to the To day (closing).
struct AccountSums {
    qint64 code = 0;
    QString name;
    qint64 level1 = 0;
    qint64 level2 = 0;
    bool knownType = false;  // its main type exists
    // The closing sums already contain the opening ones, so the period's movement is closing less
    // opening, taken separately for debits and for credits.
    db::Decimal oDebits, oCredits, cDebits, cCredits;

    db::Decimal oDiff() const { return oDebits - oCredits; }
    db::Decimal cDiff() const { return cDebits - cCredits; }
};

}  // namespace

namespace {

// Whole days: "before From" is before its first moment, "up to To" before
// the next day's; lines after To are left out altogether.
QVector<AccountSums> readAccounts(const QSqlDatabase& db, int fyid, int companyId,
                                  const QDate& from, const QDate& to) {
    const QDate next = to.addDays(1);
    const QHash<qint64, db::AccountUnits> closing = db::accountSumsBefore(db, fyid, companyId, next);
    // With From after To the opening is the closing itself, which leaves a period of zero instead
    // of a negative one. From 10 May and To 5 May give next = 6 May, so both sides use the sums
    // before 6 May.
    const QHash<qint64, db::AccountUnits> opening = from < next ? db::accountSumsBefore(db, fyid, companyId, from) : closing;
    // The chart drives the list: a code that has totals but no AccLevel3 row is not reported. The
    // order by code set here is the order of the rows in both results and under each sub type.
    QSqlQuery q = db::exec(db, QStringLiteral(
        "SELECT a.AccCode, a.AccName, a.Level1ID, a.Level2ID, "
        "EXISTS (SELECT 1 FROM AccLevel1 l WHERE l.TypeID = a.Level1ID) FROM AccLevel3 a ORDER BY a.AccCode"));
    QVector<AccountSums> out;
    while (q.next()) {
        AccountSums a;
        a.code = q.value(0).toLongLong();
        a.name = q.value(1).toString();
        a.level1 = q.value(2).toLongLong();
        a.level2 = q.value(3).toLongLong();
        a.knownType = q.value(4).toInt() != 0;
        // An account without an entry in a hash gets a default-constructed AccountUnits, so it
        // stays in the list and the later tests decide whether it is shown.
        const db::AccountUnits o = opening.value(a.code), c = closing.value(a.code);
        a.oDebits = db::Decimal::fromRaw(o.debit);
        a.oCredits = db::Decimal::fromRaw(o.credit);
        a.cDebits = db::Decimal::fromRaw(c.debit);
        a.cCredits = db::Decimal::fromRaw(c.credit);
        out << a;
    }
    return out;
}

// All still leaves out accounts whose main type number is 0 or less. A range with codeFrom above
// codeTo selects nothing.
bool selected(const AccountSums& a, const AccountSelection& s) {
    switch (s.scope) {
        case AccountScope::All: return a.level1 > 0;
        case AccountScope::MainType: return a.level1 == s.typeId;
        case AccountScope::SubType: return a.level2 == s.level2Id;
        case AccountScope::Range: return a.code >= s.codeFrom && a.code <= s.codeTo;
    }
    return false;
}

QVariant money(const db::Decimal& d) { return d.toVariant(); }

// A six-column row is shown when any of its figures is not 0, so that an
// account paid up within the period still carries its opening balance and its
// period's debits and credits, and the columns foot as the books do.
bool sixShown(const AccountSums& a) {
    const db::Decimal zero;
    return a.oDiff() != zero || a.cDebits != a.oDebits || a.cCredits != a.oCredits || a.cDiff() != zero;
}

// The names here and the values in sixRow and twoRow must stay in the same order and number; the
// print layouts find their fields by these names.
const QStringList kSixColumns = {"AccCode", "AccName", "ODiff", "OBalance", "OStatus", "Debits",
                                 "Credits", "CDiff", "CBalance", "CStatus", "Level1ID", "Level2ID"};
const QStringList kTwoColumns = {"AccCode", "AccName", "Debit1", "Credit1", "Diff", "Debits",
                                 "Credits", "Debits2", "Credits2", "Level1ID", "Level2ID"};

// Debits and Credits are the period's movement, the balances are unsigned with their side in
// words. Opening 500 debit and 200 credit, closing 900 and 1000, give ODiff 300, Debits 400,
// Credits 800, CDiff -100 and CBalance 100.
QVector<QVariant> sixRow(const AccountSums& a) {
    return {a.code, a.name, money(a.oDiff()), money(a.oDiff().abs()), balanceSide(a.oDiff()),
            money(a.cDebits - a.oDebits), money(a.cCredits - a.oCredits), money(a.cDiff()),
            money(a.cDiff().abs()), balanceSide(a.cDiff()), a.level1, a.level2};
}

// Debits and Credits here are the closing balance put on its side, not the period's movement.
// Closing sums of 900 debit and 1000 credit give Diff -100, Debits empty, Credits 100, Debits2 0
// and Credits2 100. The empty cell prints blank; the 0 is there for adding up.
QVector<QVariant> twoRow(const AccountSums& a) {
    const db::Decimal diff = a.cDiff();
    const bool debit = diff >= db::Decimal();
    return {a.code, a.name, money(a.cDebits), money(a.cCredits), money(diff),
            debit ? money(diff) : QVariant(), debit ? QVariant() : money(diff.abs()),
            money(debit ? diff : db::Decimal()), money(debit ? db::Decimal() : diff.abs()),
            a.level1, a.level2};
}

}  // namespace

// The sign is carried by the word, so the number is formatted without it; a difference of 0 reads
// as Debit.
QString balanceTotalText(const db::Decimal& difference) {
    const QString mask = QStringLiteral("0.00; (0.00)");
    if (difference >= db::Decimal()) return db::formatNumber(difference, mask) + QStringLiteral("  Debit ");
    return db::formatNumber(difference.abs(), mask) + QStringLiteral(" Credit ");
}

TrialBalanceResult computeTrialBalance(const QSqlDatabase& db, int fyid, int companyId,
                                       const AccountSelection& selection, const QDate& from,
                                       const QDate& to) {
    TrialBalanceResult r;
    r.six = platform::ReportRows(kSixColumns);
    r.two = platform::ReportRows(kTwoColumns);
    for (const AccountSums& a : readAccounts(db, fyid, companyId, from, to)) {
        if (!selected(a, selection)) continue;
        // A row left out here has four zero figures, so the totals still cover the whole
        // selection, and openingTotal + totalDebits - totalCredits equals closingTotal.
        if (sixShown(a)) {
            r.six.addRow(sixRow(a));
            r.openingTotal += a.oDiff();
            r.totalDebits += a.cDebits - a.oDebits;
            r.totalCredits += a.cCredits - a.oCredits;
            r.closingTotal += a.cDiff();
        }
        // An account with 200 debit and 200 credit in the period and no opening has a six-column
        // row but none here. Since skipped accounts have a difference of 0, twoDebits - twoCredits
        // equals closingTotal.
        if (a.cDebits != a.cCredits) {
            r.two.addRow(twoRow(a));
            const db::Decimal diff = a.cDiff();
            if (diff >= db::Decimal()) r.twoDebits += diff;
            else r.twoCredits += diff.abs();
        }
    }
    return r;
}

platform::ReportData trialBalancePrintData(const QSqlDatabase& db, int fyid, int companyId,
                                           const AccountSelection& selection, const QDate& from,
                                           const QDate& to, bool sixColumns) {
    const QVector<AccountSums> accounts = readAccounts(db, fyid, companyId, from, to);
    const auto wanted = [&](const AccountSums& a) {
        return sixColumns ? sixShown(a) : a.cDebits != a.cCredits;
    };
    if (selection.scope == AccountScope::Range) {
        platform::ReportRows rows(sixColumns ? kSixColumns : kTwoColumns);
        for (const AccountSums& a : accounts) {
            if (a.code < selection.codeFrom || a.code > selection.codeTo || !wanted(a)) continue;
            // The six-column range keeps only accounts whose main type exists in AccLevel1; the
            // two-column range does not ask for it.
            if (sixColumns && !a.knownType) continue;
            rows.addRow(sixColumns ? sixRow(a) : twoRow(a));
        }
        return platform::ReportData(std::move(rows));
    }

    struct Sums {
        db::Decimal debits, credits;
    };
    // The level sums take in every account, before the selection and the zero test, so a heading's
    // balance does not depend on which lines are printed under it.
    QMap<qint64, Sums> byType, bySub;
    for (const AccountSums& a : accounts) {
        byType[a.level1].debits += a.cDebits;
        byType[a.level1].credits += a.cCredits;
        bySub[a.level2].debits += a.cDebits;
        bySub[a.level2].credits += a.cCredits;
    }
    // Sub types without accounts get no parent row. One whose accounts all fail the zero test does
    // get a row, with no children.
    QSqlQuery q = db::exec(db, QStringLiteral(
        "SELECT l2.TypeID, l1.Type, l2.Level2ID, l2.L2AccName FROM AccLevel2 l2 "
        "JOIN AccLevel1 l1 ON l1.TypeID = l2.TypeID "
        "WHERE EXISTS (SELECT 1 FROM AccLevel3 a WHERE a.Level2ID = l2.Level2ID) "
        "AND EXISTS (SELECT 1 FROM AccLevel3 a WHERE a.Level1ID = l1.TypeID) "
        "ORDER BY l2.TypeID, l2.Level2ID"));
    platform::ReportRows parents({"TypeID", "Type", "L1TDebits", "L1TCredits", "L1TDiff", "L1TBalance",
                                  "L1TStatus", "Level2ID", "L2AccName", "TDebits", "TCredits", "TDiff",
                                  "TBalance", "TStatus"});
    QVector<qint64> subIds;
    while (q.next()) {
        const qint64 type = q.value(0).toLongLong();
        const qint64 sub = q.value(2).toLongLong();
        if (selection.scope == AccountScope::MainType && type != selection.typeId) continue;
        if (selection.scope == AccountScope::SubType && sub != selection.level2Id) continue;
        // A chosen sub type stands for its main type alone.
        const Sums t = selection.scope == AccountScope::SubType ? bySub.value(sub) : byType.value(type);
        const Sums s = bySub.value(sub);
        const db::Decimal td = t.debits - t.credits;
        const db::Decimal sd = s.debits - s.credits;
        parents.addRow({type, q.value(1), money(t.debits), money(t.credits), money(td), money(td.abs()),
                        balanceSide(td), sub, q.value(3), money(s.debits), money(s.credits), money(sd),
                        money(sd.abs()), balanceSide(sd)});
        subIds << sub;
    }
    platform::ReportData data(parents);
    // Position p in subIds is the parent's row number, because one id is appended for each parent
    // row added; a skip in the loop above must come before both.
    for (int p = 0; p < subIds.size(); ++p) {
        platform::ReportRows children(sixColumns ? kSixColumns : kTwoColumns);
        for (const AccountSums& a : accounts)
            if (a.level2 == subIds[p] && a.level2 > 0 && wanted(a))
                children.addRow(sixColumns ? sixRow(a) : twoRow(a));
        data.setChildRows(p, std::move(children));
    }
    return data;
}

}  // namespace reports
