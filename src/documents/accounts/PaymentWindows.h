#pragma once
#include "documents/accounts/SettlementRules.h"

namespace documents {

// The cash (29) and bank (28) payments to vendors against purchase bills.
SettlementVoucherConfig cashPaymentConfig();
SettlementVoucherConfig bankPaymentConfig();

// CashPayments, BankPayments, their find lists and the pending bills list.
void registerPaymentWindows();

}  // namespace documents
