#pragma once
#include "documents/trade/TradeDocument.h"

namespace purchases {

// The window of purchase bills with sales tax: the trade document configured
// for vendors, purchase accounts, purchase prices and goods received.
class PurchaseBills final : public documents::TradeDocument {
    Q_OBJECT
public:
    explicit PurchaseBills(QWidget* parent = nullptr);

    static documents::TradeDocumentConfig config();

protected:
    void DocumentPrint() override;

private:
    void lookUpOrderDate();
};

}  // namespace purchases
