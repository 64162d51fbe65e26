#pragma once
#include "documents/accounts/SettlementRules.h"
#include "documents/lists/FindList.h"

namespace documents {

// The cash (39) and bank (38) receipts from customers against sale invoices.
SettlementVoucherConfig cashReceiptConfig();
SettlementVoucherConfig bankReceiptConfig();

// Their find lists.
FindListParams FindCashReceipts();
FindListParams FindBankReceipts();

// CashReceipts, BankReceipts, their find lists and the pending invoices list.
void registerReceiptWindows();

}  // namespace documents
