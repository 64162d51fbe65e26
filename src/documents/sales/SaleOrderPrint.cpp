/*
 * Describes the printed sale order as data: header boxes, column headings, item fields, totals and
 * footer, each with its position. saleOrderPrint builds a fresh description on every call and
 * reads neither the window nor the database. printSaleOrder passes it with type 93 to the shared
 * printer, which fills in the document's values.
 */
#include "documents/sales/SaleOrderPrint.h"

#include "documents/prints/DocumentPrint.h"

namespace documents {

using namespace print;

// Cells are given as left, top, width and, where needed, height. Neighbours are fitted by hand:
// the serial caption starts at 0 and is 1008 wide, so its value starts at 1008. Widening one cell
// means moving the next.
print::DocumentPrint saleOrderPrint() {
    DocumentPrint p;
    p.title = QStringLiteral("Sale Order");
    // Has to stay below the heading rule at 4752, or the item lines would start over the headings.
    p.headerHeight = 4900;
    p.header = {
        {.entries = {{QStringLiteral("Serial No."), {0, 1872, 1008, 300}, shown(Shown::DocNo), {1008, 1872, 1569, 300}},
                     {QStringLiteral("Date"), {2880, 1872, 570, 300}, shown(Shown::Date), {3456, 1872, 2157, 300}}}},
        {.box = Cell{5904, 1800, 4170, 435},
         .entries = {{.value = fixed(QStringLiteral("SALE ORDER")),
                      .valueCell = {5904, 1800, 4170, 435},
                      .name = QStringLiteral("VLabel"),
                      .valueStyle = {.points = 18, .bold = true, .italic = true, .alignment = Qt::AlignCenter, .grows = true}}}},
        {.box = Cell{0, 2448, 5610, 1575},
         .entries = {{QStringLiteral("From: M/s"), {50, 2592, 1246}, shown(Shown::PartyName), {1296, 2592, 4176}},
                     {QStringLiteral("Address"), {50, 2880, 1246, 300}, shown(Shown::PartyAddress), {1296, 2880, 4176, 720}},
                     {QStringLiteral("Telephone"), {50, 3600, 1246}, shown(Shown::PartyTel), {1296, 3600, 4176}}}},
        {.box = Cell{5904, 2448, 4170, 1575},
         .entries = {{QStringLiteral("Terms of Payment"), {6048, 2592, 1725}, shown(Shown::Terms), {7776, 2592, 2160}},
                     {QStringLiteral("Customer Ref. No."), {6048, 3024, 1725}, shown(Shown::D1), {7776, 3024, 2160}},
                     {QStringLiteral("To Be Delivered on"), {6048, 3456, 1725}, shown(Shown::D1Date), {7776, 3456, 2160}}}},
    };
    p.cancelledAt = 3888;
    p.headings = {.bar = 4320, .y = 4464, .headings = orderHeadings(2886), .rule = 4752};
    p.lineHeight = 290;
    // Tops are 0 because they count from the start of each item line. Left edges follow from the
    // widths: ItemName starts at 864 and is 4455 wide, ending at 5319, just before the quantity at
    // 5328.
    p.fields = {{QStringLiteral("Serial"), {0, 0, 720}, asStored, Qt::AlignHCenter, true},
                {.column = QStringLiteral("ItemName"), .cell = {864, 0, 4455}, .grows = true},
                {QStringLiteral("StockOut"), {5328, 0, 1155}, quantity, Qt::AlignRight},
                {QStringLiteral("Unit"), {6480, 0, 570}, {}, Qt::AlignHCenter},
                {QStringLiteral("Rate"), {7056, 0, 1440}, heldRate, Qt::AlignRight},
                {QStringLiteral("GrossAmt"), {8496, 0, 1590}, money, Qt::AlignRight}};
    p.footerHeight = 2880;
    // Footer positions count from the top of the footer, so the total sits between the rules at
    // 288 and 576.
    p.footerRules = {{.y = 288}, {.y = 576, .bar = true}};
    // The sum ends at 8352 + 1725 = 10077, close to the amount column's right edge at 8496 + 1590
    // = 10086, which keeps the total under its column.
    p.totals = Totals{.caption = QStringLiteral("Total  "), .captionCell = {6768, 288, 1440}, .sums = {{QStringLiteral("GrossAmt"), 8352, 1725}}};
    // The words come from the document's own value and are not worked out from the sum above. They
    // may wrap within a height of 585, ending at 1449, well above the signature at 2160.
    p.footer = {{.entries = {{QStringLiteral("Amount in Words :"), {0, 864, 1860}, shown(Shown::Words), {1872, 864, 8220, 585}, {},
                              kBoldCaption, {.wraps = true}}}}};
    p.signatures = {{QStringLiteral("Authorized Signatures"), {0, 2160, 2160}, {.y = 2448, .x = 2160, .length = 2880}}};
    p.preparedBy = PreparedBy{.cell = {0, 2592, 5040}};
    return p;
}

void printSaleOrder(TradeDocument& w, session::LoginState& s) { print::printDocument(w, s, 93, saleOrderPrint()); }

}  // namespace documents
