#pragma once
#include "documents/common/FindList.h"

namespace documents {

// The find list of general journal vouchers.
FindListParams FindGJV();

}  // namespace documents
