#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace purchases {

class GatePassesIn;

// What the printed gate pass takes from the window, as it shows the saved pass.
struct GatePassInHeader {
    QString docNo;
    QDate date;
    QString vendorName, vendorAddress, vendorTel;
    QString orderNo, orderDate;      // D2, D2Dt: our purchase order
    QString challanNo, challanDate;  // D1, D1Dt: the vendor's delivery challan
    QString supplyTime, vehicle, driver;
    QString remarks;
    bool cancelled = false;
};

// The layout "IGP": the company's header (beside its logo when the company
// has one), the vendor and the references, one row per line with its
// quantity, unit and packing detail, and the signature boxes.
platform::ReportLayout gatePassInLayout(const GatePassInHeader& header, const session::LoginState& login);

// "Print" of the gate pass window: DocType 20, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printGatePassIn(GatePassesIn& window, session::LoginState& login);

}  // namespace purchases
