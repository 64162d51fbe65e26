#pragma once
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

// What the printed purchase order takes from the window, as it shows the saved order.
struct PurchaseOrderHeader {
    QString docNo;
    QDate date;
    QString terms;
    QString partyName, partyAddress, partyTel;
    QString deliveryDate;  // free text, as typed
    QString words;         // the amount in words as the window shows it
    QString conditions;    // the terms and conditions
    bool cancelled = false;
};

// The layout "PurchaseOrder": by the company's print setting (POType) on
// plain paper with the company header (1) or on the company's own letterhead
// (2), whose top margin is POTM and which carries no logo, company lines or
// bar under them. Any other setting prints the logo and the bar with empty
// company lines, at the layout's own margin.
platform::ReportLayout purchaseOrderLayout(const PurchaseOrderHeader& header, const session::LoginState& login);

// "Print" of the purchase order window: DocType 92, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printPurchaseOrder(documents::TradeDocument& window, session::LoginState& login);

}  // namespace purchases
