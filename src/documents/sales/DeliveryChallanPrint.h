#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

class DeliveryChallans;

// What the printed challan takes from the window, as it shows the saved challan.
struct ChallanHeader {
    QString docNo;
    QDate date;
    QString partyName, partyAddress, partyTel;
    QString orderNo, orderDate;
    QString supplyTime, vehicle, driver;
    QString remarks;
    bool cancelled = false;
};

// The layout "DeliveryChallan": the company's header for DCType 1, its own
// letterhead (top margin DCTM, no company lines) for 2, neither otherwise.
platform::ReportLayout deliveryChallanLayout(const ChallanHeader& header, const session::LoginState& login);

// "Print" of the challan window: DocType 94, the saved lines into VoucherRst,
// the layout as a modal preview; the slot is emptied after.
void printDeliveryChallan(DeliveryChallans& window, session::LoginState& login);

}  // namespace documents
