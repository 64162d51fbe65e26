/*
 * Holds the settings shared by customer documents that are always stored as posted.
 * customerDocumentConfig() gives the common base, on which dispatchDocumentConfig() builds
 * goods-only documents and pricedDocumentConfig() builds documents with prices and conversions.
 * storeUnpostedHeader() is the callback that fills the stored header of the priced kind. The
 * showAs functions work on a finished window and hide what the configuration does not cover, so
 * they must follow its construction. dispatchFindList() describes the search list that goes with
 * dispatch documents.
 */
#include "documents/sales/CustomerDocuments.h"

#include "documents/prints/AmountToWords.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeDocument.h"
#include "session/DocumentTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace documents {

// The type must exist in the document type table, because its entry is read without a test. Window
// name, caption, browse right and serial width come from that entry; the heading and find list
// name come from the caller.
TradeDocumentConfig customerDocumentConfig(int tranType, const QString& heading, const QString& findWindow) {
    TradeDocumentConfig c;
    const session::DocumentType* type = session::documentType(tranType);
    DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {tranType, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = type->browseRight;
    p.postRight = 0;  // always stored posted; no post button
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.caption = type->caption;
    p.heading = heading;
    p.findWindow = findWindow;
    p.postsToDashboard = false;
    p.descriptionCaption = QStringLiteral("Remarks");
    p.serialMaxDigits = type->serialWidth;
    return c;
}

// Removes money and the employee from the common base. It sets no columns callback, document word,
// stock flag or conversions, so a document that needs them must add them to the returned
// configuration.
TradeDocumentConfig dispatchDocumentConfig(int tranType, const QString& heading, const QString& findWindow) {
    TradeDocumentConfig c = customerDocumentConfig(tranType, heading, findWindow);
    c.window.employeeCaption.clear();
    c.secondAccount = false;
    c.partyFillsEmployee = false;
    c.d1Caption = QStringLiteral("Purchase Order No.");
    c.d1DateCaption = QStringLiteral("Dated ");
    // Leaving the order reference proposes its date from a posted sale order,
    // the customer's own first when several carry it.
    c.orderLookupType = 93;
    c.orderLookupPartyFirst = true;
    c.amountBoxes = false;
    c.taxNumbersShown = false;
    c.termsShown = false;
    c.totalsShown = false;
    c.voucherButton = false;
    // Each entry ties a text box to a header column. dispatchFindList() reads Text7 as the vehicle
    // and Text8 as the driver, so moving a box to another column must be repeated there.
    c.texts = {{QStringLiteral("SupplyTime"), QStringLiteral("Time of Supply "), QStringLiteral("Text6"), 250, true},
               {QStringLiteral("Vehicle"), QStringLiteral("Vehicle Description "), QStringLiteral("Text7"), 250, false},
               {QStringLiteral("Driver"), QStringLiteral("Driver Name "), QStringLiteral("Text8"), 250, false}};
    c.shownLineColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                          ItemColumn::Packing};
    c.lineCaptions = {{ItemColumn::Amount, QStringLiteral("Amount")}};  // hidden: goods, not money, go out
    c.wholeUnitDiscount = false;
    // Kept on because goods leave with these documents; pricedDocumentConfig(), whose lines never
    // count in stock, turns it off.
    c.shortStockWarning = true;
    c.historyTypes.clear();
    c.creditLimitQuestion = false;
    c.posts = false;
    c.noPartyText = QStringLiteral("Select a correct customer.");
    // Goes together with the cleared employee caption above and the employee list hidden by
    // showAsDispatchDocument(). Checking a list the user cannot see would leave them no way to
    // correct it.
    c.listChecks = {ListCheck::Job, ListCheck::Location};  // no employee
    return c;
}

// Stores the value before tax as the document's total and sets the separate tax and charge columns
// to 0. For lines worth 1000 before tax with 170 of tax, TrAmount is 1000, the words say the same
// amount, and Tax1 is 0. The tax therefore cannot be read back from the header.
void storeUnpostedHeader(const TradeValue& v, DocumentWrite& w) {
    HeaderValues& h = w.header;
    for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received", "Balance"})
        h.set(QString::fromLatin1(col), 0);
    h.set(QStringLiteral("TrAmount"), v.totals.valueExclTax.toVariant());
    h.set(QStringLiteral("WordsAmt"), storedWords(v.totals.valueExclTax));
    // A missing party is stored as a null value and not as 0, so it cannot be mistaken for an
    // account code.
    h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
    // Marks the document as finished although nothing goes to the books; the configuration that
    // uses this callback has posts set to false.
    h.set(QStringLiteral("Posted"), 1);
}

// Builds on the common base for documents that show prices but have no effect on books or stock.
// Unlike the dispatch kind it keeps tax numbers, terms and totals at their defaults, and it drops
// the location box.
TradeDocumentConfig pricedDocumentConfig(int tranType, const QString& heading, const QString& findWindow,
                                         const QString& documentWord) {
    TradeDocumentConfig c = customerDocumentConfig(tranType, heading, findWindow);
    c.secondAccount = false;
    c.d2Caption.clear();
    c.orderLookupType = 0;
    c.locationBox = false;
    c.amountBoxes = false;
    c.voucherButton = false;
    // Matches storeUnpostedHeader(), which also takes the words from the value before tax. Change
    // one without the other and the window and the stored header could show different words.
    c.wordsOfValueExclTax = true;
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;
    c.historyTypes = {31, 32};
    c.lineSerials = false;  // its lines keep no product serials
    c.creditLimitQuestion = false;
    c.posts = false;
    c.negativeLinesRefused = false;  // it posts and moves nothing: a line below zero is taken as typed
    c.noPartyText = QStringLiteral("Select a correct customer.");
    c.stockFlag = [] { return quint8(1); };  // its lines never count in stock
    c.columns = storeUnpostedHeader;
    c.conversions = tradeConversions(tranType);
    // arg() replaces both places marked %1, so "quotation" gives "This quotation is cancelled. A
    // cancelled quotation cannot be converted."
    c.cancelledConversionText =
        QStringLiteral("This %1 is cancelled. A cancelled %1 cannot be converted.").arg(documentWord);
    c.documentWord = documentWord;
    c.window.documentNoun = documentWord;
    return c;
}

// Needs a constructed window, since it works directly on its controls. The purchase requisition's
// constructor takes the same steps for itself.
void showAsAlwaysPosted(TradeDocument& w) {
    w.PostBttn->hide();
    w.PostOpt->hide();
    w.PostPic->hide();
    w.PrintBill->setObjectName(QStringLiteral("PrintBill"));
}

void showAsDispatchDocument(TradeDocument& w) {
    showAsAlwaysPosted(w);
    w.EmpList->hide();
    // The explicit QWidget* list lets controls of different classes share one loop.
    for (QWidget* b : std::initializer_list<QWidget*>{w.PriceLbl, w.PriceValue, w.HisParty, w.DetailGrid, w.PartyBal})
        b->hide();
    // Finds labels by their exact text, at any depth inside the container, and hides each match.
    // If the base window changes a caption, even by a colon, the label stays visible. The null
    // test covers a window without a "PartyFrame" group, for which findChild() returns null.
    auto hideLabel = [](QWidget* in, const QString& text) {
        if (!in) return;
        for (QLabel* l : in->findChildren<QLabel*>())
            if (l->text() == text) l->hide();
    };
    hideLabel(w.StockBox, QStringLiteral("History:"));
    hideLabel(w.findChild<QGroupBox*>(QStringLiteral("PartyFrame")), QStringLiteral("Balance"));
}

// Unlike the purchase lists, this one also sets the browse right and the document window itself,
// both taken from the type's entry, so the type must be a known one.
FindListParams dispatchFindList(int tranType, const QString& windowName, const QString& caption,
                                const QString& heading) {
    const session::DocumentType* type = session::documentType(tranType);
    FindListParams s;
    s.windowName = windowName;
    s.scope = {tranType, false};
    s.caption = caption;
    s.heading = heading;
    s.browseRight = type->browseRight;
    s.documentWindow = type->window;
    s.headerColumns = {QStringLiteral("D1"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {QString(8, u' ') + QStringLiteral("P.O. No."), QStringLiteral("D1"), {}, false},
        {QString(3, u' ') + QStringLiteral("P.O. Date"), QStringLiteral("D1Date"), {}, false},
        freeText({QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false}),
        freeText({QStringLiteral("Vehicle"), QStringLiteral("Text7"), {}, false}),
        freeText({QStringLiteral("Driver"), QStringLiteral("Text8"), {}, false}),
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    // Widths are matched to columns by position, eight for eight: the third, 1515, belongs to
    // "P.O. No.". Adding, removing or moving a column means changing this list in the same place.
    s = withColumnWidths(std::move(s), {885, 1200, 1515, 1200, 3495, 2505, 2505, 1005});
    // The order number, customer, vehicle and driver are found by part of their text, so typing 12
    // also finds order PO-123. The purchase returns list instead uses whole-text matching for its
    // references.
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
