#pragma once
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

// The printed non-tax documents: the sale invoice ("Invoice" with a discount
// column, "Invoice0" without) and the purchase bill ("PurchaseBill"), read
// from the window as it shows the saved document.
namespace documents {

class TradeDocument;

// What the layouts take from the window: the header's boxes and the amounts
// under the grid as the boxes show them.
struct NonTaxPrintHeader {
    bool bill = false;  // a purchase bill: its captions and columns
    QString docNo;
    QDate date;
    QString terms;
    QString partyName, partyAddress, partyTel;
    QString d1, d1Date, d2, d2Date;
    QString lineDiscount;  // Disc
    QString discount;      // the additional discount
    QString grossTotal;    // GTotal
    QString carriage;
    QString netTotal;
    QString received;
    QString balance;
    QString words;  // the amount in words as the window shows it
    bool cancelled = false;
    bool service = false;  // "Service Invoice" chosen
};
NonTaxPrintHeader nonTaxPrintHeader(const TradeDocument& window, bool bill);

// The sale invoice's settings with a layout: 1 and 11 with the discount
// column, 2 and 12 without (11 and 12 on the company's letterhead paper).
bool simpleInvoiceLayoutExists(int setting);
// The invoice's layout of a setting; the bill's (always with the company
// lines) when the header is a bill's.
platform::ReportLayout nonTaxLayout(int setting, const NonTaxPrintHeader& header, const session::LoginState& login);

// "Print" of the non-tax sale invoice window: DocType 32, the saved lines into
// VoucherRst, the chosen layout as a modal preview (none for a setting
// without a layout); the slot is emptied after.
void printSimpleSaleInvoice(TradeDocument& window, session::LoginState& login);
// "Print" of the non-tax purchase bill window: DocType 22, the same with the bill's layout.
void printSimplePurchaseBill(TradeDocument& window, session::LoginState& login);

}  // namespace documents
