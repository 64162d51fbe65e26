#pragma once
#include "documents/lists/FindList.h"

namespace documents {

// The find lists of add and reduce adjustments, of transfers, and of
// material issue and production notes.
FindListParams FindAddAdjustments();
FindListParams FindReduceAdjustments();
FindListParams FindTransfers();
FindListParams FindMaterialIssues();
FindListParams FindProductionNotes();

}  // namespace documents
