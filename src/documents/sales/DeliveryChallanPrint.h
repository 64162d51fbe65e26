#pragma once
#include "documents/common/PrintSupport.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

class DeliveryChallans;

// The layout "DeliveryChallan": the company's header for DCType 1, its own
// letterhead (top margin DCTM, no company lines) for 2, neither otherwise.
platform::ReportLayout deliveryChallanLayout(const print::DispatchHeader& header, const session::LoginState& login);

// "Print" of the challan window: DocType 94, the saved lines into VoucherRst,
// the layout as a modal preview; the slot is emptied after.
void printDeliveryChallan(DeliveryChallans& window, session::LoginState& login);

}  // namespace documents
