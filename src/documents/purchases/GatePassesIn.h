#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace purchases {

// The inwards gate pass window (type 20): goods received from a vendor at
// one location, against our purchase order (D2, whose date it looks up) and
// the vendor's delivery challan (D1), optionally for one job, with the time
// of supply, the vehicle, the driver and the product serials of each line.
// The grid shows what came in; rates, values and taxes ride on the lines
// unseen for the conversions into purchase bills. A pass is always stored
// posted, writes no ledger lines and no open item, and its lines count in
// stock when the company's stock-movement setting made gate passes move
// stock at its last save.
class GatePassesIn final : public documents::TradeDocument {
    Q_OBJECT
public:
    explicit GatePassesIn(QWidget* parent = nullptr);

    static documents::TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUpOrderDate();
};

// The find list of inwards gate passes.
documents::FindListParams FindIGP();

}  // namespace purchases
