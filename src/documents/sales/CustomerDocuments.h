#pragma once
#include "documents/common/TradeRules.h"

namespace documents {

// What the customer's documents that are always stored posted and post no
// money share (quotation, sale order, delivery challan): their type's window,
// caption, browse right and serial width, 500 item lines, the customer editor,
// "Remarks", no post button and no dashboard figures. Each window sets the rest.
TradeDocumentConfig customerDocumentConfig(int tranType, const QString& heading, const QString& findWindow);

}  // namespace documents
