#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace purchases {

// The purchase bill without sales tax (type 22): vendors, expense accounts,
// goods received at purchase prices with line discounts and an additional
// discount, and the payable open item.
class PurchaseBillsSimple final : public documents::TradeDocument {
    Q_OBJECT
public:
    explicit PurchaseBillsSimple(QWidget* parent = nullptr);

    static documents::TradeDocumentConfig config();

protected:
    void DocumentPrint() override;

private:
    void lookUpOrderDate();
};

// The bill's ledger lines in their order: the expense account debited with
// the gross total after the additional discount, carriage either way, the
// vendor debited with what was paid (while a balance is left), cash credited
// with it, and the vendor credited with the net total (while a balance is left).
QVector<documents::LedgerLine> simplePurchaseLedgerLines(const documents::TradeFigures& f);

// The find list of non-tax purchase bills.
documents::FindListParams FindPurchasesSimple();

}  // namespace purchases
