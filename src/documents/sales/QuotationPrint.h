#pragma once
#include "documents/prints/DocumentPrint.h"

namespace documents {

// The quotation's print of a setting: "Quotation0" with sales tax columns for 1 and 11, "Quotation" without
// for 2 and 12 (11 and 12 on the company's letterhead, top margin QuoteTM).
print::DocumentPrint quotationPrint(int setting, const session::LoginState& login);

// "Print" of the quotation window: DocType 91, the print of the company's quotation setting (QuoteType)
// over the saved lines as a modal preview; any other setting prints nothing.
void printQuotation(TradeDocument& window, session::LoginState& login);

}  // namespace documents
