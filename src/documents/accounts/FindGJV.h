#pragma once
#include "documents/lists/FindList.h"

namespace documents {

// The find list of general journal vouchers.
FindListParams FindGJV();

}  // namespace documents
