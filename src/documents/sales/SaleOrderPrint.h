#pragma once
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

class TradeDocument;

// What the printed sale order takes from the window, as it shows the saved order.
struct SaleOrderHeader {
    QString docNo;
    QDate date;
    QString terms;
    QString partyName, partyAddress, partyTel;
    QString reference;     // the customer's order reference
    QString deliveryDate;  // free text
    QString words;         // the amount in words as the window shows it
    bool cancelled = false;
};

// The layout "SaleOrder": one form, the company header always printed.
platform::ReportLayout saleOrderLayout(const SaleOrderHeader& header, const session::LoginState& login);

// "Print" of the sale order window: DocType 93, the saved lines into
// VoucherRst, the layout as a modal preview; the slot is emptied after.
void printSaleOrder(TradeDocument& window, session::LoginState& login);

}  // namespace documents
