#include "documents/purchases/FindPurchases.h"

#include "documents/purchases/PurchaseBill.h"

namespace purchases {

using documents::FindKind;

documents::FindListParams purchaseBillFindList(documents::FindListParams s, bool patterns) {
    const QVector<documents::FindColumn> references{
        {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1"), {}, false},
        {QStringLiteral("Invoice Date"), QStringLiteral("D1Date"), {}, false},
        {QString(8, u' ') + QStringLiteral("P. O. No."), QStringLiteral("D2"), {}, false},
        {QStringLiteral("  P. O. Date"), QStringLiteral("D2Date"), {}, false},
    };
    const QVector<documents::FindField> fields{
        {QStringLiteral("Vendor Invoice No."), FindKind::TextWhole, QStringLiteral("D1"),
         QStringLiteral("Give vendor invoice no. to find.")},
        {QStringLiteral("Vendor Invoice Date"), FindKind::TextWhole, QStringLiteral("D1Date"),
         QStringLiteral("Give vendor invoice date to find.")},
        {QStringLiteral("Purchase Order No."), FindKind::TextWhole, QStringLiteral("D2"),
         QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Purchase Order Date"), FindKind::TextWhole, QStringLiteral("D2Date"),
         QStringLiteral("Give purchase order date to find.")},
    };
    return patterns ? documents::tradeFindListWithPatterns(s, QStringLiteral("Vendor"), references, fields)
                    : documents::tradeFindList(s, QStringLiteral("Vendor"), references, fields);
}

documents::FindListParams FindPurchases() {
    documents::FindListParams s;
    s.windowName = QStringLiteral("FindPurchases");
    s.scope = {kType, false};
    s.caption = QStringLiteral("Find Purchases (Sales Tax)");
    s.heading = QStringLiteral("PURCHASES (SALES TAX)");
    return purchaseBillFindList(s, false);
}

}  // namespace purchases
