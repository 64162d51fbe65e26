#pragma once
#include "documents/prints/DocumentPrint.h"

namespace documents {

class DeliveryChallans;

// The challan's print, "DeliveryChallan": the company's header for DCType 1, its own letterhead (top
// margin DCTM, no company lines) for 2, the logo alone otherwise.
print::DocumentPrint deliveryChallanPrint(const session::LoginState& login);

// "Print" of the challan window: DocType 94, the print over the saved lines as a modal preview.
void printDeliveryChallan(DeliveryChallans& window, session::LoginState& login);

}  // namespace documents
