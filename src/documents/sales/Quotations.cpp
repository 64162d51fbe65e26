/*
 * Builds the quotation window's settings and its find list, both for document type 91. The
 * constructor hands config() to the shared TradeDocument window, which calls back into the lambdas
 * stored there when a form is cleared and when a header is written. Printing passes the open
 * window and the login state to printQuotation. FindQuotations stands apart from the window and
 * describes the search list as plain data.
 */
#include "documents/sales/Quotations.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/QuotationPrint.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

namespace documents {

// Starts from the settings shared by priced documents and then overrides them, so the assignments
// have to follow the pricedDocumentConfig call.
TradeDocumentConfig Quotations::config() {
    TradeDocumentConfig c = pricedDocumentConfig(91, QStringLiteral("QUOTATIONS"), session::documentType(91)->findWindow,
                                                 QStringLiteral("quotation"));
    // The subject uses the general D1 field and the validity date its companion D1Date, which is
    // why the find list shows D1Date under "Valid Till".
    c.d1Caption = QStringLiteral("Subject Line");
    c.d1Name = QStringLiteral("Subject");
    c.d1MaxLength = 250;
    c.d1DateCaption = QStringLiteral("Valid Till");
    c.jobBox = false;
    c.taxNumbersShown = false;
    c.contactBox = true;
    c.conditionsBox = true;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")},
                    {QStringLiteral("ConvLbl3"), QStringLiteral("Text11")}};
    c.settingsWindow = QStringLiteral("QuoteSettings");
    // Runs when the form is cleared, not when the settings are built, so the login state is read
    // afresh and the terms belong to the company logged in at that moment.
    c.cleared = [](TradeHeader& h) {
        h.d1 = QStringLiteral("QUOTATION");
        const session::LoginState& s = session::loginState();
        try {
            h.conditions = defaultQuotationTerms(s.Veskconn, s.CompanyID);
        } catch (const db::DbError&) {
            // Failing to read the default terms is not fatal: the new quotation starts with empty
            // conditions and the user can go on.
            h.conditions.clear();
        }
    };
    // A quotation is stored with no job.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        // The shared header goes in first, so the two zeros set after it are the job values that
        // stand.
        storeUnpostedHeader(v, w);
        w.header.set(QStringLiteral("JobIDFrom"), 0);
        w.header.set(QStringLiteral("JobIDTo"), 0);
    };
    return c;
}

// The posted display is applied in the body because it needs the base window already built.
Quotations::Quotations(QWidget* parent) : TradeDocument(config(), parent) { showAsAlwaysPosted(*this); }

void Quotations::DocumentPrint() { printQuotation(*this, session::loginState()); }

FindListParams FindQuotations() {
    FindListParams s;
    s.windowName = QStringLiteral("FindQuotations");
    s.scope = {91, false};
    s.caption = QStringLiteral("Find Quotations");
    s.heading = QStringLiteral("QUOTATIONS");
    // Header columns fetched for the list. DocNo, TranDate and EmpName are shown below without
    // being named here, but a further column taken from the header may need an entry.
    s.headerColumns = {QStringLiteral("Nature"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("TrAmount"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QString(4, u' ') + QStringLiteral("Valid Till"), QStringLiteral("D1Date"), {}, false},
        freeText({QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false}),
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        freeText({QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false}),
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    return s;
}

}  // namespace documents
