#pragma once
#include "documents/common/FindList.h"

namespace purchases {

// The find list of purchase bills with sales tax.
documents::FindListParams FindPurchases();

}  // namespace purchases
