#pragma once
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

// The kept ledger totals: table AccountTotals holds, per company, year, posted
// and cancelled state, month and account, what the ledger lines add up to
// (debits and credits in ten-thousandths, and the number of lines). The
// database itself keeps them, through triggers on the headers and the lines,
// in the same transaction as every write of either, whoever makes it (a save,
// a delete, posting, cancelling, an import, a clearing, the upkeep, a tool
// working on the file): no writer can leave them behind.
namespace db {

// CREATE TRIGGER statements that keep AccountTotals (IF NOT EXISTS when
// ifMissing, for the upkeep of files whose triggers were dropped).
QStringList accountTotalsTriggerStatements(bool ifMissing);

// Throws the kept totals away and sums them anew from the lines, in one
// transaction (joining an open one).
void recomputeAccountTotals(const QSqlDatabase& db);

// The month a header's date falls in, as AccountTotals.Period keeps it.
QString accountTotalsPeriod(const QString& isoDate);

// Debits and credits in ten-thousandths.
struct AccountUnits {
    qint64 debit = 0, credit = 0;
};

// Per account, the sums of the company's year's posted, uncancelled lines
// dated before `day` (every one when `day` is invalid): the kept totals of
// whole months, and the lines of the part of day's month nearer to an edge
// of it (none when it is the first of a month).
QHash<qint64, AccountUnits> accountSumsBefore(const QSqlDatabase& db, int fyid, int companyId, const QDate& day);

// The statements it runs: the kept sums of the months before a month (binds:
// company, year, the month as "YYYY-MM"), and the lines' sums over part of a
// month (binds: year, company, first day, the day after the last).
QString keptSumsSql();
QString monthLinesSql();

}  // namespace db
