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

class GatePassesOut;

// The layout "OGP": the company's header (always; gate passes have no
// letterhead), the references, the quantities and the signature places.
platform::ReportLayout gatePassOutLayout(const print::DispatchHeader& header, const session::LoginState& login);

// "Print" of the gate pass window: DocType 30, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printGatePassOut(GatePassesOut& window, session::LoginState& login);

}  // namespace documents
