#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace purchases {

// The purchase order window (type 92): the items wanted from a vendor with
// their quantities and rates, the date they are to be delivered by, the terms
// of payment, the terms and conditions and an optional job and employee. An
// order is always stored posted, moves no stock and posts nothing; it shows
// quantities, rates and amounts only (its lines keep the items' taxes, which
// a bill made from it carries), and converts into purchase bills with and
// without sales tax as often as goods arrive (the conversion table's rows of
// type 92).
class PurchaseOrders final : public documents::TradeDocument {
    Q_OBJECT
public:
    explicit PurchaseOrders(QWidget* parent = nullptr);

    static documents::TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The find list of purchase orders.
documents::FindListParams FindPO();

}  // namespace purchases
