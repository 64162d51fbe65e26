#pragma once
#include "documents/prints/DocumentPrint.h"

namespace purchases {

class GatePassesIn;

// The inwards gate pass's print, "IGP": the company's header (beside its logo when the company has one),
// the vendor and the references, one row per line with its quantity, unit and packing detail, and the
// signature places.
documents::print::DocumentPrint gatePassInPrint();

// "Print" of the gate pass window: DocType 20, the print over the saved lines as a modal preview.
void printGatePassIn(GatePassesIn& window, session::LoginState& login);

}  // namespace purchases
