#pragma once
#include "documents/lists/FindList.h"
#include "documents/trade/TradeRules.h"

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

// The header of a customer's document that posts nothing: no money columns,
// its value excluding tax as the amount and in words, the party's code,
// always posted.
void storeUnpostedHeader(const TradeValue& value, DocumentWrite& write);

// The configuration of the customer's priced documents that post nothing
// (quotation, sale order): the customer's documents' with no second account,
// no order lookup, location, amount boxes or voucher, the amount in words
// excluding tax, no whole-unit discount or short-stock warning, the sale
// invoices as history, no product serials, no credit question, lines below
// zero taken as typed and never counted in stock, the header stored with its
// value excluding tax and always posted, and the buttons of its type's
// conversions. `documentWord` names it in the refusals.
TradeDocumentConfig pricedDocumentConfig(int tranType, const QString& heading, const QString& findWindow,
                                         const QString& documentWord);

class TradeDocument;

// The window of a document always stored posted: it shows no posting, and
// its print button is PrintBill.
void showAsAlwaysPosted(TradeDocument& window);

// The goods leaving for a customer (delivery challan, outwards gate pass):
// always posted, no employee, a stock panel without price or history and no
// party balance.
void showAsDispatchDocument(TradeDocument& window);

// Their find list: serial, date, the customer's order, customer, vehicle,
// driver and the cancelled mark.
FindListParams dispatchFindList(int tranType, const QString& windowName, const QString& caption,
                                const QString& heading);

}  // namespace documents
