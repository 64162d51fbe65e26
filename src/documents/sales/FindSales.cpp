#include "documents/sales/FindSales.h"


namespace documents {

FindListParams FindSales() {
    FindListParams s;
    s.windowName = QStringLiteral("FindSales");
    s.scope = {31, false};
    s.caption = QStringLiteral("Find Sales Tax Invoices");
    s.heading = QStringLiteral("SALES TAX INVOICES");
    s.headerColumns = {QStringLiteral("Nature"), QStringLiteral("Desc"),     QStringLiteral("D1"),
                       QStringLiteral("D1Date"), QStringLiteral("D2"),       QStringLiteral("D2Date"),
                       QStringLiteral("Text1"),  QStringLiteral("Text2"),    QStringLiteral("Text3"),
                       QStringLiteral("TrAmount"), QStringLiteral("Received"), QStringLiteral("Balance"),
                       QStringLiteral("Posted"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QString(8, u' ') + QStringLiteral("P. O. No."), QStringLiteral("D1"), {}, false},
        {QStringLiteral("  P. O. Date"), QStringLiteral("D1Date"), {}, false},
        {QString(8, u' ') + QStringLiteral("D. C. No."), QStringLiteral("D2"), {}, false},
        {QStringLiteral("  D. C. Date"), QStringLiteral("D2Date"), {}, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QStringLiteral("    Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QStringLiteral("    Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")), false},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Terms of Payment"), FindKind::TextWhole, QStringLiteral("Nature"),
         QStringLiteral("Give terms of payment to find.")},
        {QStringLiteral("Purchase Order No."), FindKind::TextWhole, QStringLiteral("D1"),
         QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Purchase Order Date"), FindKind::TextWhole, QStringLiteral("D1Date"),
         QStringLiteral("Give purchase order date to find.")},
        {QStringLiteral("Delivery Challan No."), FindKind::TextWhole, QStringLiteral("D2"),
         QStringLiteral("Give delivery challan no. to find.")},
        {QStringLiteral("Delivery Challan Date"), FindKind::TextWhole, QStringLiteral("D2Date"),
         QStringLiteral("Give delivery challan date to find.")},
        {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    s.browseRight = 96;
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    s.documentWindow = QStringLiteral("SaleInvoices");
    return s;
}

}  // namespace documents
