#pragma once
#include <QSqlDatabase>

// The documents every financial year carries that no user enters: per
// company, the opening-balance document (type 11) and the closing-stock
// document (type 51) with its two lines.
namespace db {

constexpr int kOpeningBalanceType = 11;
constexpr int kClosingStockType = 51;
constexpr int kClosingStockDebitAccount = 13001001;
constexpr int kClosingStockCreditAccount = 50001006;

// Writes, for companies 1 to 5 in order, the year's opening-balance header,
// then for each company the closing-stock header and its debit and credit
// line. The year's dates are read from its FinancialYear row; userId is the
// user recorded as adding them. A company that already holds a document of
// the year keeps it and gets no second one. Runs as one unit and joins an
// outer write guard. Throws db::DbError when the year does not exist or a
// write fails.
void CreateYearDocuments(const QSqlDatabase& db, int fyid, int userId = 1);

// Re-dates the year's documents to the dates of its FinancialYear row, company
// by company: each opening-balance header to the day before the first day,
// each closing-stock header to the last day, every header column rewritten
// with its fixed value and restamped as edited by userId. CompanyID, the
// adding user and time, the lines and the open-item rows are kept. A company
// that lacks one of its two documents gets it made. One unit; joins an outer
// write guard; throws db::DbError.
void RedateYearDocuments(const QSqlDatabase& db, int fyid, int userId = 1);

// The closing-stock document of one company and year, made (with its two
// lines) when that company has none yet. Joins an outer write guard; throws
// db::DbError when the year does not exist or a write fails.
qint64 ClosingStockDocument(const QSqlDatabase& db, int fyid, int companyId, int userId = 1);

// Empties one company's books for one year: deletes every document of that
// company and year except its closing-stock documents (their lines go with
// them), and its open-item rows, then writes one fresh, empty opening-balance
// document dated the day before the year's first day. Other companies and
// years are untouched. One unit: a failure leaves everything as it was.

void ClearYearTransactions(const QSqlDatabase& db, int fyid, int companyId, int userId);

}  // namespace db
