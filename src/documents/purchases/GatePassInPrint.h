#pragma once
#include "documents/common/PrintSupport.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace purchases {

class GatePassesIn;

// The layout "IGP": the company's header (beside its logo when the company
// has one), the vendor and the references, one row per line with its
// quantity, unit and packing detail, and the signature boxes.
platform::ReportLayout gatePassInLayout(const documents::print::DispatchHeader& header, const session::LoginState& login);

// "Print" of the gate pass window: DocType 20, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printGatePassIn(GatePassesIn& window, session::LoginState& login);

}  // namespace purchases
