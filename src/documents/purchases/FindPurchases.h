#pragma once
#include "documents/lists/FindList.h"

namespace purchases {

// The find list of purchase bills with sales tax.
documents::FindListParams FindPurchases();

// The list of purchase bills with or without sales tax around their
// references, the vendor's invoice and the purchase order; `s` brings the
// names, scope, right and window. With `patterns` the typed texts are
// patterns ("%" and "_" wildcards).
documents::FindListParams purchaseBillFindList(documents::FindListParams s, bool patterns);

}  // namespace purchases
