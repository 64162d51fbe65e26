#pragma once
#include "documents/lists/FindList.h"

namespace documents {

// The production and assembly documents of the year and company.
FindListParams FindProduction();
// Every bill of materials, of every year and company.
FindListParams FindBillMaterial();

}  // namespace documents
