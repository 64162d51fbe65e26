/*
 * Describes the requisition's printed page as data and hands it to the shared print routine.
 * requisitionPrint() fills one DocumentPrint from the top of the page to the signatures and draws
 * nothing itself. printPurchaseRequisition() builds a fresh description for each call and passes
 * it on with the window and the login, so no layout state is kept between prints.
 */
#include "documents/purchases/PurchaseRequisitionPrint.h"

#include "documents/prints/DocumentPrint.h"

namespace purchases {

using namespace documents::print;

documents::print::DocumentPrint requisitionPrint() {
    const TextStyle number{.bold = true};
    DocumentPrint p;
    p.title = QStringLiteral("Purchase Requisition");
    p.headerHeight = 3600;
    p.letterhead = Letterhead{.besideLogoInset = 3};
    p.header = {
        {.entries = {{QStringLiteral("Serial No."), {0, 1872, 1005}, shown(Shown::DocNo), {1008, 1872, 1305}, {}, kCaption, number},
                     {QStringLiteral("Date"), {2880, 1872, 570}, shown(Shown::Date), {3456, 1872, 1440}, {}, kCaption, number},
                     {.value = fixed(QStringLiteral("PURCHASE REQUISITION")),
                      .valueCell = {5760, 1800, 4320, 435},
                      .name = QStringLiteral("VLabel"),
                      .valueStyle = {.points = 15.75, .bold = true, .italic = true, .alignment = Qt::AlignCenter, .border = kGray}},
                     {QStringLiteral("Required by Date"), {0, 2448, 1584}, shown(Shown::D1Date), {1584, 2448, 2745}, QStringLiteral("D1")},
                     {QStringLiteral("Location"), {5760, 2448, 870}, shown(Shown::Location), {6624, 2448, 3465}}}},
    };
    p.cancelledAt = 2592;
    // Headings and line fields are placed separately, so moving a column means changing both
    // lists. The supplier heading and the Packing field, for example, both start at 7056 and are
    // 2880 wide.
    p.headings = {.bar = 3024,
                  .y = 3168,
                  .fill = QColor(224, 224, 224),
                  .headings = {{QStringLiteral("Serial"), 0, 720, Qt::AlignHCenter},
                               {QStringLiteral("Particulars"), 864, 2895},
                               {QStringLiteral("Quantity"), 5760, 1020, Qt::AlignRight},
                               {QStringLiteral("Suggested Supplier"), 7056, 2880, Qt::AlignRight}},
                  .rule = 3456};
    // The suggested supplier is read from the line's Packing column, the one the window captions
    // the same way. ItemName ends at 864 + 4455 = 5319, just short of the quantity at 5328, so a
    // long name has to grow downwards.
    p.fields = {{QStringLiteral("Serial"), {0, 0, 720}, asStored, Qt::AlignHCenter, true},
                {.column = QStringLiteral("ItemName"), .cell = {864, 0, 4455}, .grows = true},
                {QStringLiteral("StockIn"), {5328, 0, 1155}, quantity, Qt::AlignRight},
                {QStringLiteral("Unit"), {6480, 0, 570}, {}, Qt::AlignHCenter},
                {QStringLiteral("Packing"), {7056, 0, 2880}, {}, Qt::AlignRight, true}};
    // The height has to hold the lowest footer item, the preparer's name at 2016, which leaves 285
    // below its top.
    p.footerHeight = 2301;
    p.footerRules = {{.y = 288, .bar = true}};
    p.footer = {{.entries = {{QStringLiteral("Remarks :"), {0, 576, 1005}, shown(Shown::Remarks), {1728, 576, 8340}, {}, kCaption,
                              {.grows = true}}}}};
    p.signatures = {{QStringLiteral("Prepared By"), {0, 1728, 1155}, {.y = 1728, .length = 1725}},
                    {QStringLiteral("Verified By"), {4176, 1728, 1155}, {.y = 1728, .x = 4176, .length = 1725}},
                    {QStringLiteral("Approved By"), {8352, 1728, 1290}, {.y = 1728, .x = 8352, .length = 1725}}};
    // Printed without a caption because the "Prepared By" signature label already stands 288 above
    // it, at 1728.
    p.preparedBy = PreparedBy{.cell = {0, 2016, 3750}, .caption = false};
    return p;
}

void printPurchaseRequisition(documents::TradeDocument& w, session::LoginState& s) {
    documents::print::printDocument(w, s, 90, requisitionPrint());
}

}  // namespace purchases
