#pragma once
#include "documents/form/DocumentChecks.h"
#include "documents/form/LineBatch.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The accounts opening balances of a company's year: the ledger lines of its
// opening-balance document (type 11), which the year brings with it.
namespace documents {

constexpr int kOpeningBalanceType = 11;
// The narration every opening-balance line is stored with.
QString balanceBroughtForward();

// The company's first opening-balance document of the year; 0 when none.
qint64 openingDocumentOf(const QSqlDatabase& db, int fyid, int companyId);

// Accounts under an existing main type: the grid offers as many empty rows
// as this, plus 500.
int accountCount(const QSqlDatabase& db);

// The lines of the window: SubTransactions rows in Serial order.
LineTable openingLineTable();

// A row left without an account is dropped at save; one that still holds an
// amount would lose it, so the save is refused instead.
std::optional<Refusal> checkOpeningLines(const LineBatch& lines);

// Writes the batch in one unit (joining an outer one): every row with an
// account gets the document's TranNo and "Balance Brought Forward"; rows
// without one are not written; rows deleted in the grid are deleted. On
// failure the rows stay pending and DbError is thrown; a caller whose outer
// unit fails afterwards calls lines.revertLastWrite().
void writeOpeningLines(const QSqlDatabase& db, LineBatch& lines, qint64 tranNo);

// Deletes every ledger line of the document, in one unit; its header, stock
// lines and open-item rows stay.
void deleteOpeningLines(const QSqlDatabase& db, qint64 tranNo);

// The print data AOB: one row per line of the document whose account, main
// type and sub type are in the chart, in main type, sub type and account
// order, each carrying its main type's and sub type's balance over all
// opening-balance documents of the year and company: Level1ID, Type,
// L1Debits, L1Credits, L1Bal, L1Status, Level2ID, L2AccName, L2Debits,
// L2Credits, L2Bal, L2Status, AccCode, AccName, Debit, Credit.
platform::ReportData openingBalancesPrintData(const QSqlDatabase& db, qint64 tranNo, int fyid,
                                              int companyId);

struct OpeningPrintCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QDate fyStart;
};

// The printed opening balances AccOB, grouped by main type and sub type.
platform::ReportLayout AccOB(const OpeningPrintCaptions& captions);

}  // namespace documents
