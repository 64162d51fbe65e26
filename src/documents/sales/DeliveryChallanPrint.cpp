/*
 * Builds the page description of a delivery challan and hands it to the shared print routine. The
 * layout is plain data: header blocks, column headings, line fields and footer parts, each placed
 * by numbers. Only the letterhead depends on the login state, and the description is built anew
 * for each print, so a changed setting shows on the next one.
 */
#include "documents/sales/DeliveryChallanPrint.h"

#include "documents/prints/DocumentPrint.h"
#include "documents/sales/DeliveryChallans.h"
#include "session/LoginState.h"

namespace documents {

using namespace print;

print::DocumentPrint deliveryChallanPrint(const session::LoginState& s) {
    DocumentPrint p;
    p.title = QStringLiteral("Delivery Challan");
    p.headerHeight = 4896;
    p.letterhead = settingLetterhead(s.DCType, s.DCTM, LetterheadLines::Contact, LetterheadLines::LogoOnly);
    // One cell serves as the frame and as the text's cell, so the title stays centred in its own
    // box.
    const Cell title{5904, 1800, 4170, 435};
    p.header = {
        {.box = title,
         .entries = {{.value = fixed(QStringLiteral("DELIVERY CHALLAN")),
                      .valueCell = title,
                      .name = QStringLiteral("VLabel"),
                      .valueStyle = {.points = 18, .bold = true, .italic = true, .alignment = Qt::AlignCenter, .grows = true}}}},
        serialAndDate(),
        partyBox(QStringLiteral("To: M/s")),
        {.box = Cell{5904, 2448, 4170, 1575},
         .entries = {{QStringLiteral("Purchase Order No."), {6048, 2592, 1875, 288}, shown(Shown::D1), {7920, 2592, 2154, 288}},
                     {QStringLiteral("Purchase Order Date"), {6048, 2880, 1875, 288}, shown(Shown::D1Date), {7920, 2880, 2154, 288}},
                     {QStringLiteral("Time of Supply"), {6048, 3168, 1875, 288}, shown(Shown::SupplyTime), {7920, 3168, 2154, 288}},
                     {QStringLiteral("Vehicle Description"), {6048, 3456, 1869, 288}, shown(Shown::Vehicle), {7920, 3456, 2154, 288}},
                     {QStringLiteral("Driver Name"), {6048, 3744, 1872, 288}, shown(Shown::Driver), {7920, 3744, 2154, 288}}}},
    };
    p.cancelledAt = 3888;
    p.headings = stockHeadings(1008);
    p.lineHeight = 300;
    // Cells are placed within the line, so their y starts at 0. The item name ends at 1152 + 4752
    // = 5904, exactly where the quantity begins; widening one means moving the other.
    p.fields = {{QStringLiteral("Serial"), {0, 0, 1008, 288}, asStored, Qt::AlignHCenter, true},
                {.column = QStringLiteral("ItemName"), .cell = {1152, 0, 4752, 300}, .grows = true},
                {QStringLiteral("StockOut"), {5904, 0, 1299, 288}, quantity, Qt::AlignRight},
                {QStringLiteral("Unit"), {7200, 0, 570, 288}, {}, Qt::AlignHCenter},
                {QStringLiteral("Packing"), {7776, 0, 2304, 288}, {}, Qt::AlignHCenter, true}};
    // The footer's parts must fit this height: rule at 288, remarks at 576, signatures at 2016,
    // preparer at 2448.
    p.footerHeight = 2739;
    p.footerRules = {{.y = 288, .bar = true}};
    p.footer = {remarks(576)};
    p.signatures = dispatchSignatures(2016);
    p.preparedBy = PreparedBy{.cell = {0, 2448, 5040}};
    return p;
}

void printDeliveryChallan(DeliveryChallans& w, session::LoginState& s) {
    // 94 is the type number the challan window's configuration uses too.
    print::printDocument(w, s, 94, deliveryChallanPrint(s));
}

}  // namespace documents
