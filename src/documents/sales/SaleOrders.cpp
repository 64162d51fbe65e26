#include "documents/sales/SaleOrders.h"

#include "documents/common/AmountToWords.h"
#include "documents/common/DocumentConversion.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/SaleOrderPrint.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace documents {

TradeDocumentConfig SaleOrders::config() {
    TradeDocumentConfig c = customerDocumentConfig(93, QStringLiteral("SALE ORDERS"), QStringLiteral("FindSO"));

    c.secondAccount = false;
    c.d1Caption = QStringLiteral("Customer Order Ref.");
    c.d1Name = QStringLiteral("D1");
    c.d1DateCaption = QStringLiteral("Delivery Date");
    c.d2Caption.clear();
    c.orderLookupType = 0;
    c.locationBox = false;
    c.jobBox = true;
    c.amountBoxes = false;
    c.voucherButton = false;
    c.wordsOfValueExclTax = true;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")}};
    c.wholeUnitDiscount = false;
    c.itemCodeMatch = TypedCodeMatch::WildcardEnds;
    c.shortStockWarning = false;
    c.stockPanel = false;
    c.lineSerials = false;  // its lines keep no product serials
    c.historyTypes = {31, 32};
    c.creditLimitQuestion = false;
    c.posts = false;
    c.negativeLinesRefused = false;  // it posts and moves nothing: a line below zero is taken as typed
    c.requiredD1Text = QStringLiteral("Select a correct sale order customer reference no.");
    c.noPartyText = QStringLiteral("Select a correct customer.");
    c.stockFlag = [] { return quint8(1); };  // its lines never count in stock
    // An order stores its value excluding tax, always posted.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        HeaderValues& h = w.header;
        for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        h.set(QStringLiteral("TrAmount"), v.totals.valueExclTax.toVariant());
        h.set(QStringLiteral("WordsAmt"), storedWords(v.totals.valueExclTax));
        h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
        h.set(QStringLiteral("Posted"), 1);
    };
    c.conversions = tradeConversions(93);
    c.cancelledConversionText =
        QStringLiteral("This sale order is cancelled. A cancelled sale order cannot be converted.");
    c.documentWord = QStringLiteral("sale order");
    return c;
}

SaleOrders::SaleOrders(QWidget* parent) : TradeDocument(config(), parent) {
    // Always posted: the window shows no posting.
    PostBttn->hide();
    PostOpt->hide();
    PostPic->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill"));
}

void SaleOrders::DocumentPrint() { printSaleOrder(*this, session::loginState()); }

FindListParams FindSO() {
    FindListParams s;
    s.windowName = QStringLiteral("FindSO");
    s.scope = {93, false};
    s.caption = QStringLiteral("Find Sale Orders");
    s.heading = QStringLiteral("SALE ORDERS");
    s.browseRight = session::documentType(93)->browseRight;
    s.documentWindow = QStringLiteral("SaleOrders");
    // An order whose location is gone is not listed.
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    s.headerColumns = {QStringLiteral("D1"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("Nature"), QStringLiteral("TrAmount"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QStringLiteral("Customer Order Ref. No."), QStringLiteral("D1"), {}, false},
        {QStringLiteral("Date To Be Delivered"), QStringLiteral("D1Date"), {}, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Customer Order Ref. No."), FindKind::TextContained, QStringLiteral("D1"),
         QStringLiteral("Give customer order ref. no. name to find.")},
        {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    return s;
}

}  // namespace documents
