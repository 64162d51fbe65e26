#pragma once
#include "db/Decimal.h"
#include "platform/ReportData.h"

#include <QDate>
#include <QSqlDatabase>

#include <optional>

// The ledger of one account in the company's year: its posted, uncancelled
// lines with a running balance, and the balance brought forward to a period.
namespace reports {

// "Credit" below 0, "Debit" otherwise (a zero balance reads "Debit").
QString balanceSide(const db::Decimal& difference);

struct LedgerPeriod {
    QDate from;
    QDate to;
};

struct LedgerResult {
    // TranNo, TranDate, TranType, d1, TranRefLong, TranRefShort, AccCode, Desc,
    // Debit, Credit, Balance, Status, Serial, FYID, CompanyID, Posted, Cancel;
    // Balance and Status hold the running balance after each line.
    platform::ReportRows rows;
    bool broughtForward = false;  // a period with lines before its first day
    db::Decimal opening;          // debits less credits brought forward
    db::Decimal totalDebit;       // of the listed lines
    db::Decimal totalCredit;
    db::Decimal closing;          // opening plus the listed lines
    QString closingStatus;        // the last line's side; empty without lines
};

// Without a period the whole year is listed and nothing is brought forward.
// Lines whose amounts are both 0 or empty are left out; the order is the
// date, then the order in which the lines were written.
LedgerResult loadAccountLedger(const QSqlDatabase& db, int fyid, int companyId, qint64 accCode,
                               const std::optional<LedgerPeriod>& period);

}  // namespace reports
