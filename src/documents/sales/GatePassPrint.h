#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

class GatePassesOut;

// What the printed gate pass takes from the window, as it shows the saved gate pass.
struct GatePassHeader {
    QString docNo;
    QDate date;
    QString partyName, partyAddress, partyTel;
    QString orderNo, orderDate;
    QString challanNo, challanDate;
    QString supplyTime, vehicle, driver;
    QString remarks;
    bool cancelled = false;
};

// The layout "OGP": the company's header (always; gate passes have no
// letterhead), the references, the quantities and the signature places.
platform::ReportLayout gatePassOutLayout(const GatePassHeader& header, const session::LoginState& login);

// "Print" of the gate pass window: DocType 30, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printGatePassOut(GatePassesOut& window, session::LoginState& login);

}  // namespace documents
