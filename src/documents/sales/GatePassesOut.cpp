#include "documents/sales/GatePassesOut.h"

#include "documents/prints/AmountToWords.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/GatePassPrint.h"
#include "session/LoginState.h"

#include <QPushButton>

namespace documents {

TradeDocumentConfig GatePassesOut::config() {
    TradeDocumentConfig c = dispatchDocumentConfig(30, QStringLiteral("OUTWARDS GATE PASSES"), QStringLiteral("FindOGP"));
    c.partyEditorCaption = QStringLiteral("Customers");
    c.d2Caption = QStringLiteral("Delivery Challan No.");
    // Its hidden total before tax is the gross, as it stores: lines a
    // conversion copied from a discounted invoice keep their discount.
    c.exclusiveTotalIsGross = true;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")}};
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
    c.window.documentNoun = QStringLiteral("outwards gate pass");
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
