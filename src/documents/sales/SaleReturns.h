#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/ReturnNotePrint.h"
#include "documents/trade/TradeDocument.h"
#include "documents/trade/TradeReturn.h"

namespace documents {

// Sale returns and credit notes: the trade document set against the sale
// invoice it returns, crediting the customer and taking the goods back in.
class SaleReturns final : public TradeDocument {
    Q_OBJECT
public:
    explicit SaleReturns(QWidget* parent = nullptr);

    static TradeDocumentConfig config();
    static ReturnRules rules();
    static ReturnNotePrint notePrint();

protected:
    void DocumentPrint() override;
};

// The find list of sale returns.
FindListParams FindSReturns();

void registerSaleReturnWindows();

}  // namespace documents
