#pragma once
#include "documents/trade/TradeDocument.h"

namespace documents {

// The sales tax invoice window (type 31): customers, income accounts, goods
// going out at selling prices, the receivable open item, the two invoice
// layouts and the conversions into a delivery challan or a gate pass.
class SaleInvoices final : public TradeDocument {
    Q_OBJECT
public:
    explicit SaleInvoices(QWidget* parent = nullptr);

    static TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

}  // namespace documents
