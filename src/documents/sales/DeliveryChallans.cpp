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
    // Always posted: the window shows no posting; the panel shows no price and no history.
    PostBttn->hide();
    PostOpt->hide();
    PostPic->hide();
    EmpList->hide();
    CI->setText(QStringLiteral("Item"));
    PrintBill->setObjectName(QStringLiteral("PrintBill"));
    for (QWidget* w : std::initializer_list<QWidget*>{PriceLbl, PriceValue, HisParty, DetailGrid, PartyBal}) w->hide();
    auto hideLabel = [](QWidget* in, const QString& text) {
        if (!in) return;
        for (QLabel* l : in->findChildren<QLabel*>())
            if (l->text() == text) l->hide();
    };
    hideLabel(StockBox, QStringLiteral("History:"));
    hideLabel(findChild<QGroupBox*>(QStringLiteral("PartyFrame")), QStringLiteral("Balance"));
}

void DeliveryChallans::DocumentPrint() { printDeliveryChallan(*this, session::loginState()); }

FindListParams FindDC() {
    FindListParams s;
    s.windowName = QStringLiteral("FindDC");
    s.scope = {94, false};
    s.caption = QStringLiteral("Find Delivery Challans");
    s.heading = QStringLiteral("DELIVERY CHALLANS");
    s.browseRight = session::documentType(94)->browseRight;
    s.documentWindow = QStringLiteral("DeliveryChallans");
    s.headerColumns = {QStringLiteral("D1"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QString(8, u' ') + QStringLiteral("P.O. No."), QStringLiteral("D1"), {}, false},
        {QString(3, u' ') + QStringLiteral("P.O. Date"), QStringLiteral("D1Date"), {}, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false},
        {QStringLiteral("Vehicle"), QStringLiteral("Text7"), {}, false},
        {QStringLiteral("Driver"), QStringLiteral("Text8"), {}, false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Purchase Order No."), FindKind::TextContained, QStringLiteral("D1"),
         QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Vehicle"), FindKind::TextContained, QStringLiteral("Text7"),
         QStringLiteral("Give vehicle description to find.")},
        {QStringLiteral("Driver"), FindKind::TextContained, QStringLiteral("Text8"),
         QStringLiteral("Give driver name to find.")},
    };
    return s;
}

}  // namespace documents
