#pragma once
#include "documents/common/FindList.h"

namespace documents {

// The find lists of add and reduce adjustments and of transfers.
FindListParams FindAddAdjustments();
FindListParams FindReduceAdjustments();
FindListParams FindTransfers();

}  // namespace documents
