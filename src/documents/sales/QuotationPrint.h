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

// What the printed quotations take from the window, as it shows the saved quotation.
struct QuotationHeader {
    QString docNo;
    QDate date;
    QString terms;
    QString partyName, partyAddress, partyTel, partyContact;
    QString validTill;
    QString subject;
    QString words;       // the amount in words as the window shows it
    QString conditions;
    bool cancelled = false;
};

// The layout of a quotation print setting: "Quotation0" with sales tax
// columns for 1 and 11, "Quotation" without for 2 and 12 (11 and 12 on the
// company's letterhead); none for any other.
bool quotationLayoutExists(int setting);
platform::ReportLayout quotationLayout(int setting, const QuotationHeader& header, const session::LoginState& login);

// "Print" of the quotation window: DocType 91, the saved lines into
// VoucherRst, the chosen layout as a modal preview; the slot is emptied after.
void printQuotation(TradeDocument& window, session::LoginState& login);

}  // namespace documents
