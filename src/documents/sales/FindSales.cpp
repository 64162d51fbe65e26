/*
 * Describes find lists for sale invoices. A shared builder adds the four order and challan
 * references to a description its caller has begun, and the sales tax invoice list is one such
 * caller, filling in names and scope first.
 */
#include "documents/sales/FindSales.h"


namespace documents {

FindListParams saleInvoiceFindList(FindListParams s, bool patterns) {
    const QVector<FindColumn> references{
        {QString(8, u' ') + QStringLiteral("P. O. No."), QStringLiteral("D1"), {}, false},
        {QStringLiteral("  P. O. Date"), QStringLiteral("D1Date"), {}, false},
        {QString(8, u' ') + QStringLiteral("D. C. No."), QStringLiteral("D2"), {}, false},
        {QStringLiteral("  D. C. Date"), QStringLiteral("D2Date"), {}, false},
    };
    // These search the same four columns the list shows above. The two dates use the text kind as
    // well, like the numbers.
    const QVector<FindField> fields{
        {QStringLiteral("Purchase Order No."), FindKind::TextWhole, QStringLiteral("D1"),
         QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Purchase Order Date"), FindKind::TextWhole, QStringLiteral("D1Date"),
         QStringLiteral("Give purchase order date to find.")},
        {QStringLiteral("Delivery Challan No."), FindKind::TextWhole, QStringLiteral("D2"),
         QStringLiteral("Give delivery challan no. to find.")},
        {QStringLiteral("Delivery Challan Date"), FindKind::TextWhole, QStringLiteral("D2Date"),
         QStringLiteral("Give delivery challan date to find.")},
    };
    // Both branches get the same columns and fields; they differ in which list builder receives
    // them.
    return patterns ? tradeFindListWithPatterns(s, QStringLiteral("Customer"), references, fields)
                    : tradeFindList(s, QStringLiteral("Customer"), references, fields);
}

FindListParams FindSales() {
    FindListParams s;
    s.windowName = QStringLiteral("FindSales");
    // 31 is also the document type under which the sales tax invoice is printed.
    s.scope = {31, false};
    s.caption = QStringLiteral("Find Sales Tax Invoices");
    s.heading = QStringLiteral("SALES TAX INVOICES");
    return saleInvoiceFindList(s, false);
}

}  // namespace documents
