#pragma once
#include "documents/prints/DocumentPrint.h"

namespace documents {

// The sales tax invoice's print of a setting: Invoice3 for 3 and 13, Invoice4 for 4 and 14 (13 and 14 on
// the company's letterhead paper, top margin InvoiceTMTax); a service invoice prints no quantities or rates.
print::DocumentPrint invoicePrint(int setting, bool service, const session::LoginState& login);

// "Print" of the sales tax invoice window: DocType 31, the print of the company's invoice setting
// (InvoiceTypeTax) over the saved lines as a modal preview. A setting without a layout of its own prints
// the sales tax invoice.
void printSaleInvoice(TradeDocument& window, session::LoginState& login);

}  // namespace documents
