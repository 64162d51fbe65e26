#pragma once
#include "db/Recordset.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

class TradeDocument;

// What the invoice layouts take from the window, as it shows the saved invoice.
struct InvoiceHeader {
    QString docNo;
    QDate date;
    QString terms;
    QString partyName, partyAddress, partyTel, partyGST, partyNTN;
    QString d1, d1Date, d2, d2Date;
    QString carriage;  // the boxes' texts
    QString netTotal;
    QString words;  // the amount in words as the window shows it
    bool cancelled = false;
    bool service = false;  // "Service Invoice" chosen
};

// The layout of a print setting: Invoice3 for 3 and 13, Invoice4 for 4 and
// 14 (13 and 14 on the company's letterhead paper); none for any other.
bool invoiceLayoutExists(int setting);
platform::ReportLayout invoiceLayout(int setting, const InvoiceHeader& header, const session::LoginState& login);

// The saved invoice's lines as the layouts bind them.
platform::ReportData invoiceLines(const db::Recordset& lines);

// "Print" of the sales tax invoice window: DocType 31, the saved lines into
// VoucherRst, the chosen layout as a modal preview; the slot is emptied after.
void printSaleInvoice(TradeDocument& window, session::LoginState& login);

}  // namespace documents
