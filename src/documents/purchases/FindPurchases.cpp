#include "documents/purchases/FindPurchases.h"

#include "documents/purchases/PurchaseBill.h"

namespace purchases {

using documents::FindKind;
using documents::findAmountText;
using documents::findDateText;
using documents::findFlagText;

documents::FindListParams FindPurchases() {
    documents::FindListParams s;
    s.windowName = QStringLiteral("FindPurchases");
    s.scope = {kType, false};
    s.caption = QStringLiteral("Find Purchases (Sales Tax)");
    s.heading = QStringLiteral("PURCHASES (SALES TAX)");
    s.headerColumns = {QStringLiteral("Nature"), QStringLiteral("Desc"), QStringLiteral("TranType"),
                       QStringLiteral("D1"), QStringLiteral("D1Date"), QStringLiteral("D2"),
                       QStringLiteral("D2Date"), QStringLiteral("Text1"), QStringLiteral("Text2"),
                       QStringLiteral("Text3"), QStringLiteral("TrAmount"), QStringLiteral("Received"),
                       QStringLiteral("Balance"), QStringLiteral("FYID"), QStringLiteral("Posted"),
                       QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1"), {}, false},
        {QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), {}, false},
        {QString(8, u' ') + QStringLiteral("P. O. No."), QStringLiteral("D2"), {}, false},
        {QStringLiteral("  P. O. Date"), QStringLiteral("D2Date"), {}, false},
        {QStringLiteral("Vendor"), QStringLiteral("Text1"), {}, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")), false},
    };
    // Typed values match literally: "matches" is the whole text, letter case ignored.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
         QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Terms of Payment"), FindKind::TextWhole, QStringLiteral("Nature"),
         QStringLiteral("Give terms of payment to find.")},
        {QStringLiteral("Vendor Invoice No."), FindKind::TextWhole, QStringLiteral("D1"),
         QStringLiteral("Give vendor invoice no. to find.")},
        {QStringLiteral("Vendor Invoice Date"), FindKind::TextWhole, QStringLiteral("D1Date"),
         QStringLiteral("Give vendor invoice date to find.")},
        {QStringLiteral("Purchase Order No."), FindKind::TextWhole, QStringLiteral("D2"),
         QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Purchase Order Date"), FindKind::TextWhole, QStringLiteral("D2Date"),
         QStringLiteral("Give purchase order date to find.")},
        {QStringLiteral("Vendor Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give vendor name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"),
         QStringLiteral("Give amount to find.")},
    };
    s.browseRight = kBrowseRight;
    s.documentWindow = QStringLiteral("PurchaseBills");
    s.requiredLookups = {documents::locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    return s;
}

}  // namespace purchases
