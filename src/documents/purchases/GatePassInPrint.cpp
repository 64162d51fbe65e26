#include "documents/purchases/GatePassInPrint.h"

#include "documents/prints/DocumentPrint.h"
#include "documents/purchases/GatePassesIn.h"

namespace purchases {

using namespace documents::print;

documents::print::DocumentPrint gatePassInPrint() {
    DocumentPrint p =
        gatePassPrint(QStringLiteral("Inwards Gate Pass"), QStringLiteral("From: M/s"), QStringLiteral("StockIn"), 3030);
    // Our purchase order is D2; D1 holds the vendor's delivery challan.
    p.header << Block{.entries = {{.value = fixed(QStringLiteral("INWARDS GATE PASS")),
                                   .valueCell = {5904, 1872, 4170, 435},
                                   .name = QStringLiteral("VLabel"),
                                   .valueStyle = {.points = 18, .bold = true, .italic = true, .alignment = Qt::AlignCenter}}}}
             << Block{.box = Cell{5904, 2448, 4170, 1575},
                      .entries = {
                          {QStringLiteral("Purchase Order No."), {6000, 2592, 1875, 288}, shown(Shown::D2), {7920, 2592, 2154, 288}},
                          {QStringLiteral("Purchase Order Date"), {6000, 2880, 1875, 288}, shown(Shown::D2Date), {7920, 2880, 2154, 288}},
                          {QStringLiteral("Delivery Challan No."), {6000, 3168, 1875, 288}, shown(Shown::D1), {7920, 3168, 2154, 288}},
                          {QStringLiteral("Delivery Challan Date"), {6000, 3456, 1875, 288}, shown(Shown::D1Date), {7920, 3456, 2154, 288}},
                          {QStringLiteral("Time of Supply"), {6000, 3744, 1875, 288}, shown(Shown::SupplyTime), {7920, 3744, 2154, 288}}}};
    p.lineHeight = 305;
    return p;
}

void printGatePassIn(GatePassesIn& w, session::LoginState& s) { documents::print::printDocument(w, s, 20, gatePassInPrint()); }

}  // namespace purchases
