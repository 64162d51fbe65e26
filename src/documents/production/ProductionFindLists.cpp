/*
 * Describes two search windows as plain data: one over production documents, the other over bills
 * of materials. Each function fills a FindListParams and returns it by value, without touching the
 * database or a window. The column names listed for the document header come back as the sources
 * of the columns and search fields, so a renamed field has to change in each of these places. The
 * scope's flag, the browse right and the target window are set separately for the two lists.
 */
#include "documents/production/ProductionFindLists.h"

#include "documents/production/ProductionRules.h"

namespace documents {

using namespace production;

FindListParams FindProduction() {
    FindListParams s;
    s.windowName = QStringLiteral("FindProduction");
    // False keeps the list to the current year and company; the bill list passes true and is not
    // so bound.
    s.scope = {kProductionType, false};
    s.caption = QStringLiteral("Find Production & Assembly");
    s.heading = QStringLiteral("PRODUCTION & ASSEMBLY");
    s.headerColumns = {QStringLiteral("Text4"), QStringLiteral("Desc"), QStringLiteral("TrAmount"),
                       QStringLiteral("Posted"), QStringLiteral("Cancel")};
    // Provides the Location name which the "Inventory Location" column below shows; that column's
    // source must match the second name given here.
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("Location"))};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        freeText({QStringLiteral("Outsource Party"), QStringLiteral("Text4"), {}, false}),
        freeText({QStringLiteral("Remarks"), QStringLiteral("Desc"), {}, false}),
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        freeText({QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false}),
        freeText({QStringLiteral("Inventory Location"), QStringLiteral("Location"), {}, false}),
        {QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")), false},
    };
    // A narrower set than the columns: employee, location and the two flags are shown but cannot
    // be searched. Date is the one field without a prompt text.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
         QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Outsource Party"), FindKind::TextContained, QStringLiteral("Text4"),
         QStringLiteral("Give outsource party to find.")},
        {QStringLiteral("Remarks"), FindKind::TextContained, QStringLiteral("Desc"),
         QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"),
         QStringLiteral("Give amount to find.")},
    };
    s.browseRight = kBrowseRight;
    s.documentWindow = QStringLiteral("Production");
    return s;
}

FindListParams FindBillMaterial() {
    FindListParams s;
    s.windowName = QStringLiteral("FindBillMaterial");
    s.scope = {kBillType, true};
    s.caption = QStringLiteral("Find Bill of Material");
    s.heading = QStringLiteral("BILL OF MATERIALS");
    // The hint must agree with the columns below: those whose last value is true are the number,
    // the product code and the product name, while remarks and amount have false.
    s.hint = QStringLiteral("Click on column header to sort by serial or product");
    s.headerColumns = {QStringLiteral("Desc"), QStringLiteral("Text1"), QStringLiteral("Text2"),
                       QStringLiteral("TrAmount")};
    s.columns = {
        {QStringLiteral("Combination No."), QStringLiteral("DocNo"), {}, true},
        {QStringLiteral("Product Code"), QStringLiteral("Text1"), {}, true},
        freeText({QStringLiteral("Product Name"), QStringLiteral("Text2"), {}, true}),
        freeText({QStringLiteral("Remarks"), QStringLiteral("Desc"), {}, false}),
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
    };
    // The first field reads "Serial No." though its column is headed "Combination No."; both use
    // DocNo.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
         QStringLiteral("Give combination no. to find.")},
        {QStringLiteral("Product Code"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give product code to find.")},
        {QStringLiteral("Product Name"), FindKind::TextContained, QStringLiteral("Text2"),
         QStringLiteral("Give product name to find.")},
        {QStringLiteral("Remarks"), FindKind::TextContained, QStringLiteral("Desc"),
         QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"),
         QStringLiteral("Give amount to find.")},
    };
    s.browseRight = kBillRight;
    s.documentWindow = QStringLiteral("BillofMaterial");
    return s;
}

}  // namespace documents
