#pragma once
#include "documents/prints/DocumentPrint.h"

namespace documents {

class GatePassesOut;

// The outwards gate pass's print, "OGP": the company's header (always; gate passes have no letterhead),
// the references, the quantities and the signature places.
print::DocumentPrint gatePassOutPrint();

// "Print" of the gate pass window: DocType 30, the print over the saved lines as a modal preview.
void printGatePassOut(GatePassesOut& window, session::LoginState& login);

}  // namespace documents
