#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {
class TradeDocument;
}

namespace purchases {

// What the printed requisition takes from the window, as it shows the saved requisition.
struct RequisitionHeader {
    QString docNo;
    QDate date;
    QString requiredBy;  // the "Required by Date" text as typed
    QString location;    // the location's name as the list shows it
    QString remarks;
    bool cancelled = false;
};

// The printed requisition: the company lines (beside the logo when the
// company has one, else centred), serial, dates and location, one band per
// line with its quantity, unit and suggested supplier, the remarks and three
// signature places.
platform::ReportLayout requisitionLayout(const RequisitionHeader& header, const session::LoginState& login);

// "Print" of the requisition window: DocType 90, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printPurchaseRequisition(documents::TradeDocument& window, session::LoginState& login);

}  // namespace purchases
