#pragma once

namespace documents {

// The job cards, the customer follow-ups and their find list.
void registerJobWindows();

}  // namespace documents
