/*
 * Sets up the delivery challan window by adjusting the configuration shared by dispatch documents,
 * and connects it to its print and find list. The configuration is complete before the base window
 * is constructed; the shared dispatch appearance and the challan's own text follow in the
 * constructor body. Type number 94 ties configuration, conversions, print and find list together,
 * so it must be the same in all of them.
 */
#include "documents/sales/DeliveryChallans.h"

#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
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
    TradeDocumentConfig c = dispatchDocumentConfig(94, QStringLiteral("DELIVERY CHALLANS"), QStringLiteral("FindDC"));
    c.partyEditorCaption = QStringLiteral("Customer");
    c.d2Caption.clear();
    c.wordsOfValueExclTax = true;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")}};
    c.settingsWindow = QStringLiteral("DCSettings");
    // The company's stock-movement setting at this save (a later change of
    // the setting alone re-flags no stored challan).
    c.stockFlag = [] { return session::loginState().InvDC; };
    // A challan stores its value excluding tax, always posted, with no employee;
    // an edit keeps the source reference a conversion wrote.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        storeUnpostedHeader(v, w);
        // A reference into the write, so the values set below reach the header being stored.
        HeaderValues& h = w.header;
        h.set(QStringLiteral("EmpID"), 0);
        h.set(QStringLiteral("D2"), QString());
        h.set(QStringLiteral("D2Date"), QString());
        // The blanks above therefore matter for a new challan. Both columns must be named here, or
        // an edit would blank the one left out.
        w.keptOnEdit << QStringLiteral("D2") << QStringLiteral("D2Date");
    };
    c.conversions = tradeConversions(94);
    c.cancelledConversionText =
        QStringLiteral("This delivery challan is cancelled. A cancelled delivery challan cannot be converted.");
    c.documentWord = QStringLiteral("delivery challan");
    // Copies the word set just above, so it has to come after it.
    c.window.documentNoun = c.documentWord;
    return c;
}

DeliveryChallans::DeliveryChallans(QWidget* parent) : TradeDocument(config(), parent) {
    showAsDispatchDocument(*this);
    CI->setText(QStringLiteral("Item"));
}

void DeliveryChallans::DocumentPrint() { printDeliveryChallan(*this, session::loginState()); }

// The name "FindDC" is the one config() passes as its find window; the two must stay equal.
FindListParams FindDC() {
    return dispatchFindList(94, QStringLiteral("FindDC"), QStringLiteral("Find Delivery Challans"), QStringLiteral("DELIVERY CHALLANS"));
}

}  // namespace documents
