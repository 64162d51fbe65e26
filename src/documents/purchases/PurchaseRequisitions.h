#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace purchases {

// The purchase requisition window (type 90): an internal request to buy
// items by a required date, with a suggested supplier on each line. It names
// no party, is always stored posted, moves no stock and posts nothing; its
// lines carry the items' current cost and their total, which the window keeps
// hidden. No other document is made from it.
class PurchaseRequisitions final : public documents::TradeDocument {
    Q_OBJECT
public:
    explicit PurchaseRequisitions(QWidget* parent = nullptr);

    static documents::TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

// The find list of purchase requisitions.
documents::FindListParams FindPurchaseRequisitions();

}  // namespace purchases
