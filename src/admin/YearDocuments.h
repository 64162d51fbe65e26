#pragma once
#include <QSqlDatabase>

// The documents every financial year carries that no user enters: per
// company, the opening-balance document (type 11) and the closing-stock
// document (type 51) with its two lines.
namespace admin {

constexpr int kOpeningBalanceType = 11;
constexpr int kClosingStockType = 51;
constexpr int kClosingStockDebitAccount = 13001001;
constexpr int kClosingStockCreditAccount = 50001006;

// Writes, for companies 1 to 5 in order, the year's opening-balance header,
// then for each company the closing-stock header and its debit and credit
// line. The year's dates are read from its FinancialYear row; userId is the
// user recorded as adding them. Runs as one unit and joins an outer write
// guard. Throws db::DbError when the year does not exist or a write fails.
void CreateYearDocuments(const QSqlDatabase& db, int fyid, int userId = 1);

}  // namespace admin
