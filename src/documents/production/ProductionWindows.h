#pragma once

namespace documents {

// Production and assembly, bills of material and their find lists.
void registerProductionWindows();

}  // namespace documents
