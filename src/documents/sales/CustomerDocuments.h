#pragma once
#include "documents/common/FindList.h"
#include "documents/common/TradeRules.h"

namespace documents {

// What the customer's documents that are always stored posted and post no
// money share (quotation, sale order, delivery challan, outwards gate pass): their type's window,
// caption, browse right and serial width, 500 item lines, the customer editor,
// "Remarks", no post button and no dashboard figures. Each window sets the rest.
TradeDocumentConfig customerDocumentConfig(int tranType, const QString& heading, const QString& findWindow);

// The configuration of the goods leaving for a customer (delivery challan,
// outwards gate pass): the customer's documents' with no employee and no
// second account, the customer's order with its date looked up from a
// posted sale order, the time of supply, vehicle and driver, quantities only,
// the short-stock warning, no amounts, totals, terms, voucher, history,
// credit question or posting.
TradeDocumentConfig dispatchDocumentConfig(int tranType, const QString& heading, const QString& findWindow);

class TradeDocument;

// The goods leaving for a customer (delivery challan, outwards gate pass):
// always posted, no employee, a stock panel without price or history and no
// party balance.
void showAsDispatchDocument(TradeDocument& window);

// Their find list: serial, date, the customer's order, customer, vehicle,
// driver and the cancelled mark.
FindListParams dispatchFindList(int tranType, const QString& windowName, const QString& caption,
                                const QString& heading);

}  // namespace documents
