#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/ReturnNotePrint.h"
#include "documents/trade/TradeDocument.h"
#include "documents/trade/TradeReturn.h"

namespace purchases {

// Purchase returns and debit notes: the trade document set against the
// purchase bill it returns, debiting the vendor and sending the goods out.
class PurchaseReturns final : public documents::TradeDocument {
    Q_OBJECT
public:
    explicit PurchaseReturns(QWidget* parent = nullptr);

    static documents::TradeDocumentConfig config();
    static documents::ReturnRules rules();
    static documents::ReturnNotePrint notePrint();

protected:
    void DocumentPrint() override;
};

// The find list of purchase returns.
documents::FindListParams FindPReturns();

void registerPurchaseReturnWindows();

}  // namespace purchases
