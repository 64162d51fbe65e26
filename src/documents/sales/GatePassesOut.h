#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace documents {

// The outwards gate pass window (type 30): goods leaving the premises for a
// customer against the customer's purchase order and a delivery challan, with
// the time of supply, the vehicle and the driver. It shows quantities only;
// rates, values and taxes ride on the lines unseen for the conversions into a
// sales tax or a non-tax invoice. A gate pass is always stored posted, writes
// no ledger lines and no open item, and its lines count in stock when the
// company's stock-movement setting made gate passes move stock at its last
// save. The gate passes the invoice and challan conversions write open here.
class GatePassesOut final : public TradeDocument {
    Q_OBJECT
public:
    explicit GatePassesOut(QWidget* parent = nullptr);

    static TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

// The find list of outwards gate passes.
FindListParams FindOGP();

}  // namespace documents
