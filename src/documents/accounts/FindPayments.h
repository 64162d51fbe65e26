#pragma once
#include "documents/lists/FindList.h"

namespace documents {

// The find lists of cash payments (29) and bank payments (28); the bank
// list adds the cheque number and date.
FindListParams FindCashPayments();
FindListParams FindBankPayments();

}  // namespace documents
