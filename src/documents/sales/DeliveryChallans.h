#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace documents {

// The delivery challan window (type 94): goods handed to a customer against
// the customer's purchase order, from one location and optionally for one
// job. The grid shows what is dispatched; rates, values and taxes ride on the
// lines unseen for the conversions. A challan is always stored posted, writes
// no ledger lines and no open item, and its lines count in stock when the
// company's stock-movement setting made challans move stock at its last save.
class DeliveryChallans final : public TradeDocument {
    Q_OBJECT
public:
    explicit DeliveryChallans(QWidget* parent = nullptr);

    static TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

// The find list of delivery challans.
FindListParams FindDC();

}  // namespace documents
