#pragma once
#include "documents/prints/DocumentPrint.h"

namespace purchases {

// The purchase order's print, "PurchaseOrder": by the company's print setting (POType) on plain paper with
// the company header (1) or on the company's own letterhead (2), whose top margin is POTM and which carries
// no logo, company lines or bar under them. Any other setting prints the logo and the bar with empty
// company lines, at the layout's own margin.
documents::print::DocumentPrint purchaseOrderPrint(const session::LoginState& login);

// "Print" of the purchase order window: DocType 92, the print over the saved lines as a modal preview.
void printPurchaseOrder(documents::TradeDocument& window, session::LoginState& login);

}  // namespace purchases
