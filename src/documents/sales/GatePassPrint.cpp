/*
 * Lays out the outwards gate pass by extending the layout gate passes share, then prints it as
 * type 30. No setting enters the layout; the login state goes straight to the print routine.
 */
#include "documents/sales/GatePassPrint.h"

#include "documents/prints/DocumentPrint.h"
#include "documents/sales/GatePassesOut.h"

namespace documents {

using namespace print;

print::DocumentPrint gatePassOutPrint() {
    DocumentPrint p =
        gatePassPrint(QStringLiteral("Outwards Gate Pass"), QStringLiteral("To: M/s"), QStringLiteral("StockOut"), 3024);
    const Cell title{5904, 1872, 4170, 432};
    // Appends to the header, so the blocks the shared layout brought stay. The five rows stand 288
    // apart, from 2592 to 3744, inside a box that ends at 2448 + 1575 = 4023.
    p.header << Block{.box = title,
                      .entries = {{.value = fixed(QStringLiteral("OUTWARDS GATE PASS")),
                                   .valueCell = title,
                                   .valueStyle = {.points = 15.75, .bold = true, .italic = true, .alignment = Qt::AlignCenter}}}}
             << Block{.box = Cell{5904, 2448, 4170, 1575},
                      .entries = {
                          {QStringLiteral("Purchase Order No."), {6000, 2592, 1875, 300}, shown(Shown::D1), {7920, 2592, 2154, 300}},
                          {QStringLiteral("Purchase Order Date"), {6000, 2880, 1875}, shown(Shown::D1Date), {7920, 2880, 2154}},
                          {QStringLiteral("Delivery Challan No."), {6000, 3168, 1875, 300}, shown(Shown::D2), {7920, 3168, 2154, 300}},
                          {QStringLiteral("Delivery Challan Date"), {6000, 3456, 1875}, shown(Shown::D2Date), {7920, 3456, 2154}},
                          {QStringLiteral("Time of Supply"), {6000, 3744, 1875}, shown(Shown::SupplyTime), {7920, 3744, 2154}}}};
    p.headings.shade = QColor(217, 217, 217);
    // This height and the shade above must be set after the shared layout is fetched, since they
    // replace its values.
    p.lineHeight = 303;
    return p;
}

void printGatePassOut(GatePassesOut& w, session::LoginState& s) { print::printDocument(w, s, 30, gatePassOutPrint()); }

}  // namespace documents
