#pragma once
// The year documents are written with the database itself (db/YearDocuments.h);
// the administration windows know them by these names.
#include "db/YearDocuments.h"

namespace admin {

using db::kClosingStockCreditAccount;
using db::kClosingStockDebitAccount;
using db::kClosingStockType;
using db::kOpeningBalanceType;
using db::ClearYearTransactions;
using db::ClosingStockDocument;
using db::CreateYearDocuments;
using db::RedateYearDocuments;

}  // namespace admin
