#pragma once
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

// The kept totals: what the lines of the documents add up to, per company,
// year, posted and cancelled state, month ("YYYY-MM" of the header's date)
// and account or item, in ten-thousandths, with the number of lines.
//   AccountTotals: the ledger lines' Debit and Credit by AccCode.
//   StockTotals:   the stock lines' StockIn and StockOut by ItemCode, also by
//                  the header's InvLedger mark.
// The database itself keeps them, through triggers on the headers and the
// lines, in the same transaction as every write of either, whoever makes it
// (a save, a delete, posting, cancelling, an import, a clearing, the
// upkeep, a tool working on the file): no writer can leave them behind.
namespace db {

// CREATE TRIGGER statements that keep both tables (IF NOT EXISTS when
// ifMissing, for the upkeep of files whose triggers were dropped).
QStringList keptTotalsTriggerStatements(bool ifMissing);

// Throws the kept totals away and sums them anew from the lines, in one
// transaction (joining an open one).
void recomputeKeptTotals(const QSqlDatabase& db);

// Whether the kept totals may be wrong: a trigger is missing, or their
// grand figures (lines counted, amounts summed) differ from the lines'.
bool keptTotalsInDoubt(const QSqlDatabase& db);

// The month a header's date falls in, as the Period columns keep it.
QString keptPeriod(const QDate& day);

// How a sum "before a day" is read: the kept months before `keptBefore`
// ("~" for all of them), then, when `linesFrom` is valid, the lines dated
// from `linesFrom` to before `linesTo`, added (sign 1) or taken off (-1).
// The lines read are the part of the day's month nearer to one of its edges.
struct MonthSplit {
    QString keptBefore;
    QDate linesFrom, linesTo;
    int sign = 1;
};
// Every line of the year when `day` is invalid.
MonthSplit splitAtMonth(const QDate& day);

// Debits and credits in ten-thousandths.
struct AccountUnits {
    qint64 debit = 0, credit = 0;
};

// Per account, the sums of the company's year's posted, uncancelled ledger
// lines dated before `day` (every one when `day` is invalid).
QHash<qint64, AccountUnits> accountSumsBefore(const QSqlDatabase& db, int fyid, int companyId, const QDate& day);

// The statements it runs: the kept sums of the months before a month (binds:
// company, year, the month as "YYYY-MM"), and the lines' sums over part of a
// month (binds: year, company, first day, the day after the last).
QString keptSumsSql();
QString monthLinesSql();

}  // namespace db
