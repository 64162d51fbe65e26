#pragma once
// The sales tax invoice converts into a delivery challan or an outwards gate
// pass through the conversion component; its rows are in the conversion table.
#include "documents/trade/DocumentConversion.h"
