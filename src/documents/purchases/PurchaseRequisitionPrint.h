#pragma once
#include "documents/prints/DocumentPrint.h"

namespace purchases {

// The requisition's print: the company lines (beside the logo when the company has one, else centred),
// serial, dates and location, one band per line with its quantity, unit and suggested supplier, the
// remarks and three signature places.
documents::print::DocumentPrint requisitionPrint();

// "Print" of the requisition window: DocType 90, the print over the saved lines as a modal preview.
void printPurchaseRequisition(documents::TradeDocument& window, session::LoginState& login);

}  // namespace purchases
