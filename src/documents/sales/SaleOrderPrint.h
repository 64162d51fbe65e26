#pragma once
#include "documents/prints/DocumentPrint.h"

namespace documents {

// The sale order's print, "SaleOrder": one form, the company header always printed.
print::DocumentPrint saleOrderPrint();

// "Print" of the sale order window: DocType 93, the print over the saved lines as a modal preview.
void printSaleOrder(TradeDocument& window, session::LoginState& login);

}  // namespace documents
