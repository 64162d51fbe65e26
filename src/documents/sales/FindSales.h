#pragma once
#include "documents/lists/FindList.h"

namespace documents {

// The find list of sales tax invoices.
FindListParams FindSales();

// The list of sale invoices with or without sales tax around their
// references, the customer's order and the delivery challan; `s` brings the
// names, scope, right and window. With `patterns` the typed texts are
// patterns ("%" and "_" wildcards).
FindListParams saleInvoiceFindList(FindListParams s, bool patterns);

}  // namespace documents
