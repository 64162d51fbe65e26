#pragma once
#include "db/Decimal.h"
#include "documents/settlement/SettlementLedger.h"
#include "platform/ReportData.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVariant>

#include <array>

// The open sale invoices or purchase bills of the company's year by their age
// on a day, each balance in one bucket of a 10-day and of a 30-day set.
namespace reports {

struct AgingChoice {
    QVariant partyCode;  // invalid: every party
    QVariant employee;   // the customer's employee; receivables only
};

struct AgingResult {
    // TranNo, DocNo, [VendorInvNo,] InvoiceNo (the number as it reads,
    // documents::openItemNumberText), TranDate, PartyCode, AccName, [EmpID,]
    // Posted, Cancel, TrAmounts, Payments, BalAmt, DaysPast, 010Days,
    // 1120Days, 2130Days, Above30Days, 030Days, 3160Days, 6190Days,
    // Above90Days; amounts as exact decimal texts, an empty bucket as "".
    platform::ReportRows rows;
    // T1..T4 (10-day set), T5..T8 (30-day set), T9 (balances).
    std::array<db::Decimal, 9> totals;
};

// The bucket (0..3) an age falls in: at most `width`, 2 x width, 3 x width,
// above; dates after `today` count as the first.
int agingBucket(qint64 days, int width);

// The statement the aging reads its rows with: the year's counted open-item
// rows (posted, uncancelled, with serial, date and party) with their type and
// the kind of their invoice, in no given order; binds: year, company. The
// parties' names come from the chart, read once beside it.
QString agingSql(documents::AgingTable table);

// Listed rows: the invoice's own row or its opening row, of a posted,
// uncancelled document, whose group (the invoice key, kind included, as the
// open-item ledger keys it) has an open balance above 0 over posted,
// uncancelled rows; the party must be in the chart.
AgingResult loadAging(const QSqlDatabase& db, int fyid, int companyId, documents::AgingTable table,
                      const QDate& today, const AgingChoice& choice = {});

}  // namespace reports
