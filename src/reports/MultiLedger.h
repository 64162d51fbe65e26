#pragma once
#include "platform/ReportData.h"
#include "reports/AccountLedger.h"
#include "reports/TrialBalance.h"

#include <QSqlDatabase>

#include <optional>

// Ledgers of many accounts printed together, with running balances stored on
// the ledger lines.
namespace reports {

// Stores on every line of the company's year that counts (posted,
// uncancelled, with an amount) the absolute running balance of its account
// from the year's first line, and its side, in one transaction. Lines that
// do not count keep what they hold. Returns the number of lines stored.
int StoreRunningBalances(const QSqlDatabase& db, int fyid, int companyId);

// One parent row per account in scope (every account of the chart for All),
// by code: AccCode, AccountName, OpBalance and OpStatus (before openingDay),
// ClBalance and ClStatus (the stored balance of its last line in the period,
// else the opening); child rows: its lines in the period (the whole year
// without one) with their stored Balance and Status.
platform::ReportData multiLedgerData(const QSqlDatabase& db, int fyid, int companyId,
                                     const AccountSelection& scope, const QDate& openingDay,
                                     const std::optional<LedgerPeriod>& period);

}  // namespace reports
