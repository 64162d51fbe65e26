#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace documents {

// The sale order window (type 93): a customer's order with the customer's
// own order reference, a delivery date, terms, an optional job and employee
// and priced item lines with their taxes. An order is always stored posted,
// moves no stock and posts nothing; it converts into a delivery challan and
// both kinds of sale invoice (the conversion table's rows of type 93).
class SaleOrders final : public TradeDocument {
    Q_OBJECT
public:
    explicit SaleOrders(QWidget* parent = nullptr);

    static TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

// The find list of sale orders.
FindListParams FindSO();

}  // namespace documents
