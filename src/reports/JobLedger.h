#pragma once
#include "db/Decimal.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QSqlDatabase>

// What was charged to one job in the company's year: the ledger lines of its
// posted, uncancelled documents on the income and expense side of the chart,
// with the running profit or loss.
namespace reports {

// Every job, open or completed, by number, with its in-charge's name:
// JobID, JobNo, Job ("12 (Desc)"), JobDate, ExpDeliveryDate, CustomerName,
// EstimatedCost, ValueofWork, EmpName, Status, CompletionDate.
platform::ReportRows jobLedgerJobs(const QSqlDatabase& db);

struct JobLedgerResult {
    // TranNo, TranDate, TranRefLong, TranRefShort, AccCode, AccName, Desc,
    // Debit, Credit, Balance, TranType; Balance is credits less debits so far.
    platform::ReportRows rows;
    db::Decimal totalDebit;
    db::Decimal totalCredit;
    db::Decimal balance;  // the closing profit (above 0) or loss
};

// The lines of documents whose JobIDFrom is the job, with a debit or a
// credit, on accounts whose main type has a nature of 40 or more, in date
// order and then in the order they were written.
JobLedgerResult loadJobLedger(const QSqlDatabase& db, int fyid, int companyId, qint64 jobId);

struct JobLedgerCaptions {
    QString bizName;
    QString job;  // as the job list shows it
    QString currencySymbol;
    QString balance;  // the closing profit or loss as the window shows it
};
// The printed job ledger, landscape.
platform::ReportLayout JobLedger(const JobLedgerCaptions& c);

}  // namespace reports
