#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace documents {

// The sale invoice without sales tax (type 32): customers, income accounts,
// goods going out at selling prices with line discounts and an additional
// discount, the receivable open item, the two invoice layouts and the
// conversions into a delivery challan or an outwards gate pass.
class SaleInvoicesSimple final : public TradeDocument {
    Q_OBJECT
public:
    explicit SaleInvoicesSimple(QWidget* parent = nullptr);

    static TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

// The invoice's ledger lines in their order: cash received at once, the
// customer for the net total and back for what was received (while a balance
// is left), the income account credited with the gross total after the
// additional discount, and carriage either way.
QVector<LedgerLine> simpleSaleLedgerLines(const TradeFigures& f);

// The find list of non-tax sale invoices.
FindListParams FindSalesSimple();

}  // namespace documents
