#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeDocument.h"

namespace documents {

// The quotation window (type 91): a customer with contact details, a subject
// and validity, terms and conditions, priced item lines with their taxes and
// the totals. A quotation is always stored posted, moves no stock and posts
// nothing; it converts into a sale order, a delivery challan and both kinds
// of sale invoice (the conversion table's rows of type 91).
class Quotations final : public TradeDocument {
    Q_OBJECT
public:
    explicit Quotations(QWidget* parent = nullptr);

    static TradeDocumentConfig config();

protected:
    void DocumentPrint() override;
};

// The find list of quotations.
FindListParams FindQuotations();

}  // namespace documents
