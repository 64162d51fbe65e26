#pragma once
#include "documents/common/FindList.h"

namespace documents {

// The find list of sales tax invoices.
FindListParams FindSales();

}  // namespace documents
