#include "documents/sales/Quotations.h"

#include "documents/common/AmountToWords.h"
#include "documents/common/DocumentConversion.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/sales/CustomerDocuments.h"
#include "documents/sales/QuotationPrint.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace documents {

TradeDocumentConfig Quotations::config() {
    TradeDocumentConfig c = customerDocumentConfig(91, QStringLiteral("QUOTATIONS"), session::documentType(91)->findWindow);

    c.secondAccount = false;
    c.partyClassChecked = false;  // any account of the chart may be quoted
    c.d1Caption = QStringLiteral("Subject Line");
    c.d1Name = QStringLiteral("Subject");
    c.d1MaxLength = 250;
    c.d1DateCaption = QStringLiteral("Valid Till");
    c.d2Caption.clear();
    c.orderLookupType = 0;
    c.locationBox = false;
    c.jobBox = false;
    c.amountBoxes = false;
    c.taxNumbersShown = false;
    c.contactBox = true;
    c.conditionsBox = true;
    c.voucherButton = false;
    c.wordsOfValueExclTax = true;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")},
                    {QStringLiteral("ConvLbl3"), QStringLiteral("Text11")}};
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;
    c.historyTypes = {31, 32};
    c.lineSerials = false;  // its lines keep no product serials
    c.creditLimitQuestion = false;
    c.posts = false;
    c.negativeLinesRefused = false;  // it posts and moves nothing: a line below zero is taken as typed
    c.settingsWindow = QStringLiteral("QuoteSettings");
    c.noPartyText = QStringLiteral("Select a correct customer.");
    c.stockFlag = [] { return quint8(1); };  // its lines never count in stock
    c.cleared = [](TradeHeader& h) {
        h.d1 = QStringLiteral("QUOTATION");
        const session::LoginState& s = session::loginState();
        try {
            h.conditions = defaultQuotationTerms(s.Veskconn, s.CompanyID);
        } catch (const db::DbError&) {
            h.conditions.clear();
        }
    };
    // A quotation stores its value excluding tax, always posted, with no job.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        HeaderValues& h = w.header;
        for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        h.set(QStringLiteral("TrAmount"), v.totals.valueExclTax.toVariant());
        h.set(QStringLiteral("WordsAmt"), storedWords(v.totals.valueExclTax));
        h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
        h.set(QStringLiteral("Posted"), 1);
        h.set(QStringLiteral("JobIDFrom"), 0);
        h.set(QStringLiteral("JobIDTo"), 0);
    };
    c.conversions = tradeConversions(91);
    c.cancelledConversionText =
        QStringLiteral("This quotation is cancelled. A cancelled quotation cannot be converted.");
    c.documentWord = QStringLiteral("quotation");
    return c;
}

Quotations::Quotations(QWidget* parent) : TradeDocument(config(), parent) {
    // Always posted: the window shows no posting.
    PostBttn->hide();
    PostOpt->hide();
    PostPic->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill"));
}

void Quotations::DocumentPrint() { printQuotation(*this, session::loginState()); }

FindListParams FindQuotations() {
    FindListParams s;
    s.windowName = QStringLiteral("FindQuotations");
    s.scope = {91, false};
    s.caption = QStringLiteral("Find Quotations");
    s.heading = QStringLiteral("QUOTATIONS");
    s.headerColumns = {QStringLiteral("Nature"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("TrAmount"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QString(4, u' ') + QStringLiteral("Valid Till"), QStringLiteral("D1Date"), {}, false},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Customer Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    return s;
}

}  // namespace documents
