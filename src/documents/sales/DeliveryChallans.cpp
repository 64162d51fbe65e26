#include "documents/sales/DeliveryChallans.h"

#include "documents/common/AmountToWords.h"
#include "documents/common/DocumentConversion.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/DeliveryChallanPrint.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace documents {

TradeDocumentConfig DeliveryChallans::config() {
    TradeDocumentConfig c = customerDocumentConfig(94, QStringLiteral("DELIVERY CHALLANS"), QStringLiteral("FindDC"));
    c.window.employeeCaption.clear();  // a challan names no employee

    c.secondAccount = false;
    c.partyEditorCaption = QStringLiteral("Customer");
    c.partyFillsEmployee = false;
    c.d1Caption = QStringLiteral("Purchase Order No.");
    c.d1DateCaption = QStringLiteral("Dated ");
    c.d2Caption.clear();
    c.orderLookupType = 93;
    c.orderLookupPartyFirst = true;
    c.amountBoxes = false;
    c.taxNumbersShown = false;
    c.termsShown = false;
    c.totalsShown = false;
    c.voucherButton = false;
    c.wordsOfValueExclTax = true;
    c.texts = {{QStringLiteral("SupplyTime"), QStringLiteral("Time of Supply "), QStringLiteral("Text6"), 250, true},
               {QStringLiteral("Vehicle"), QStringLiteral("Vehicle Description "), QStringLiteral("Text7"), 250, false},
               {QStringLiteral("Driver"), QStringLiteral("Driver Name "), QStringLiteral("Text8"), 250, false}};
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")}};
    c.shownLineColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                          ItemColumn::Packing};
    c.wholeUnitDiscount = false;
    c.shortStockWarning = true;
    c.historyTypes.clear();
    c.creditLimitQuestion = false;
    c.posts = false;
    c.settingsWindow = QStringLiteral("DCSettings");
    c.noPartyText = QStringLiteral("Select a correct customer.");
    // The company's stock-movement setting at this save (a later change of
    // the setting alone re-flags no stored challan).
    c.stockFlag = [] { return session::loginState().InvDC; };
    // A challan stores its value excluding tax, always posted, with no employee;
    // an edit keeps the source reference a conversion wrote.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        HeaderValues& h = w.header;
        for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        h.set(QStringLiteral("TrAmount"), v.totals.valueExclTax.toVariant());
        h.set(QStringLiteral("WordsAmt"), storedWords(v.totals.valueExclTax));
        h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
        h.set(QStringLiteral("Posted"), 1);
        h.set(QStringLiteral("EmpID"), 0);
        h.set(QStringLiteral("D2"), QString());
        h.set(QStringLiteral("D2Date"), QString());
        w.keptOnEdit << QStringLiteral("D2") << QStringLiteral("D2Date");
    };
    c.conversions = tradeConversions(94);
    c.cancelledConversionText =
        QStringLiteral("This delivery challan is cancelled. A cancelled delivery challan cannot be converted.");
    c.documentWord = QStringLiteral("delivery challan");
    return c;
}

DeliveryChallans::DeliveryChallans(QWidget* parent) : TradeDocument(config(), parent) {
    showAsDispatchDocument(*this);
    CI->setText(QStringLiteral("Item"));
}

void DeliveryChallans::DocumentPrint() { printDeliveryChallan(*this, session::loginState()); }

FindListParams FindDC() {
    return dispatchFindList(94, QStringLiteral("FindDC"), QStringLiteral("Find Delivery Challans"), QStringLiteral("DELIVERY CHALLANS"));
}

}  // namespace documents
