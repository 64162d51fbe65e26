#include "documents/sales/GatePassesOut.h"

#include "documents/common/AmountToWords.h"
#include "documents/common/DocumentConversion.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/GatePassPrint.h"
#include "session/LoginState.h"

#include <QPushButton>

namespace documents {

TradeDocumentConfig GatePassesOut::config() {
    TradeDocumentConfig c = customerDocumentConfig(30, QStringLiteral("OUTWARDS GATE PASSES"), QStringLiteral("FindOGP"));
    c.window.employeeCaption.clear();  // a gate pass names no employee

    c.secondAccount = false;
    c.partyEditorCaption = QStringLiteral("Customers");
    c.partyFillsEmployee = false;
    c.d1Caption = QStringLiteral("Purchase Order No.");
    c.d1DateCaption = QStringLiteral("Dated ");
    c.d2Caption = QStringLiteral("Delivery Challan No.");
    // Leaving the order reference proposes its date from a posted sale order,
    // the customer's own first when several carry it.
    c.orderLookupType = 93;
    c.orderLookupPartyFirst = true;
    c.amountBoxes = false;
    c.taxNumbersShown = false;
    c.termsShown = false;
    c.totalsShown = false;
    // Its hidden total before tax is the gross, as it stores: lines a
    // conversion copied from a discounted invoice keep their discount.
    c.exclusiveTotalIsGross = true;
    c.voucherButton = false;
    c.texts = {{QStringLiteral("SupplyTime"), QStringLiteral("Time of Supply "), QStringLiteral("Text6"), 250, true},
               {QStringLiteral("Vehicle"), QStringLiteral("Vehicle Description "), QStringLiteral("Text7"), 250, false},
               {QStringLiteral("Driver"), QStringLiteral("Driver Name "), QStringLiteral("Text8"), 250, false}};
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")}};
    c.shownLineColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                          ItemColumn::Packing};
    c.wholeUnitDiscount = false;
    c.shortStockWarning = true;
    c.historyTypes.clear();
    c.creditLimitQuestion = false;
    c.posts = false;
    c.noPartyText = QStringLiteral("Select a correct customer.");
    // The company's stock-movement setting at this save (a later change of
    // the setting alone re-flags no stored gate pass).
    c.stockFlag = [] { return session::loginState().InvOGP; };
    // A gate pass stores the gross value of its lines and its words, no money
    // received or owed, always posted, with no employee; Text9 keeps the note
    // of the latest conversion.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        HeaderValues& h = w.header;
        for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        for (const char* col : {"Text10", "Text11", "Text12"}) h.set(QString::fromLatin1(col), QString());
        h.set(QStringLiteral("TrAmount"), v.totals.gross.toVariant());
        h.set(QStringLiteral("WordsAmt"), storedWords(v.totals.gross));
        h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
        h.set(QStringLiteral("Posted"), 1);
        h.set(QStringLiteral("EmpID"), 0);
    };
    c.conversions = tradeConversions(30);
    c.cancelledConversionText =
        QStringLiteral("This gate pass is cancelled. A cancelled delivery challan cannot be converted.");
    c.documentWord = QStringLiteral("gate pass");
    return c;
}

GatePassesOut::GatePassesOut(QWidget* parent) : TradeDocument(config(), parent) {
    showAsDispatchDocument(*this);
    AddBttn->setText(QStringLiteral("Add"));
    CI->setText(QStringLiteral("Items"));
}

void GatePassesOut::DocumentPrint() { printGatePassOut(*this, session::loginState()); }

FindListParams FindOGP() {
    return dispatchFindList(30, QStringLiteral("FindOGP"), QStringLiteral("Find Outwards Gate Passes"), QStringLiteral("OUTWARD GATEPASSES"));
}

}  // namespace documents
