#pragma once
#include "db/Decimal.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>

// The journal report: every ledger line of the company's documents dated in
// a period, posted or not and cancelled or not, with their marks.
namespace reports {

struct JournalResult {
    // TranNo, TranDate, TranType, TranRefLong, TranRefShort, AccCode, AccName,
    // Desc, Debit, Credit, FYID, CompanyID, Posted, Cancel.
    platform::ReportRows rows;
    db::Decimal totalDebit;
    db::Decimal totalCredit;
};

// The query of the report, with its binds in order: from day, the day after
// the to day, year, company.
QString journalSql();

// Both days included. A from day after the to day gives no rows.
JournalResult loadJournal(const QSqlDatabase& db, int fyid, int companyId, const QDate& from,
                          const QDate& to);

// "For The Period From  March 01, 2013  To  March 31, 2013".
QString periodLine(const QDate& from, const QDate& to);

struct JournalCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QDate from;
    QDate to;
};

// The printed journal GJ, landscape, over the rows of loadJournal().
platform::ReportLayout GJ(const JournalCaptions& captions);

}  // namespace reports
