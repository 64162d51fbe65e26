/*
 * Builds the sale order window's settings and its find list, both for document type 93. The
 * constructor passes config() to the shared TradeDocument window and then switches it to the
 * always-posted display. The print command hands the open window to printSaleOrder. FindSO is
 * independent of any open window and returns a description of the list's columns and search
 * fields.
 */
#include "documents/sales/SaleOrders.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/SaleOrderPrint.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

namespace documents {

// The shared priced-document settings come first and the order's own values replace them. "FindSO"
// has to match the windowName set in the find list below.
TradeDocumentConfig SaleOrders::config() {
    TradeDocumentConfig c = pricedDocumentConfig(93, QStringLiteral("SALE ORDERS"), QStringLiteral("FindSO"),
                                                 QStringLiteral("sale order"));
    // The customer's reference uses the general D1 field and the delivery date its companion
    // D1Date; the find list reads the same two columns.
    c.d1Caption = QStringLiteral("Customer Order Ref.");
    c.d1Name = QStringLiteral("D1");
    c.d1DateCaption = QStringLiteral("Delivery Date");
    c.jobBox = true;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")}};
    // Typed item codes are matched with wildcards at the ends, unlike the quotation, which leaves
    // the shared setting as it is.
    c.itemCodeMatch = TypedCodeMatch::WildcardEnds;
    c.stockPanel = false;
    // Setting this text makes the customer's reference a required entry; the quotation leaves its
    // subject without one.
    c.requiredD1Text = QStringLiteral("Select a correct sale order customer reference no.");
    return c;
}

// The display change needs a constructed window, so it cannot be part of config().
SaleOrders::SaleOrders(QWidget* parent) : TradeDocument(config(), parent) { showAsAlwaysPosted(*this); }

void SaleOrders::DocumentPrint() { printSaleOrder(*this, session::loginState()); }

// The column list decides what is shown, the field list what can be searched. Terms, delivery date
// and status are shown but cannot be searched.
FindListParams FindSO() {
    FindListParams s;
    s.windowName = QStringLiteral("FindSO");
    s.scope = {93, false};
    s.caption = QStringLiteral("Find Sale Orders");
    s.heading = QStringLiteral("SALE ORDERS");
    s.browseRight = session::documentType(93)->browseRight;
    s.documentWindow = QStringLiteral("SaleOrders");
    // An order whose location is gone is not listed.
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    // Header columns fetched for the list. The D1, Text1 and TrAmount searches rely on them as
    // well as the display, so removing one affects both.
    s.headerColumns = {QStringLiteral("D1"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("Nature"), QStringLiteral("TrAmount"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"), {}, false},
        {QStringLiteral("Date To Be Delivered"), QStringLiteral("D1Date"), {}, false},
        freeText({QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false}),
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    // The search kind sets how the input is compared: the reference and the customer name are
    // found by contained text, so "123" finds "PO-1234", while serial, date and amount have kinds
    // of their own.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Customer Order Ref. No."), FindKind::TextContained, QStringLiteral("D1"),
         QStringLiteral("Give customer order ref. no. name to find.")},
        {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    return s;
}

}  // namespace documents
