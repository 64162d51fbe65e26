/*
 * Sets up the shared trade document window for purchase orders, which are stored as posted from
 * the start and never count in stock. config() gives the base class its settings along with
 * callbacks that supply the stock flag, fill the conditions of a cleared document and set the
 * header columns to be stored. The constructor then hides the posting controls and watches the
 * conditions box. FindPO() describes the list that goes with the window, tied to it by the
 * document type and the window names.
 */
#include "documents/purchases/PurchaseOrders.h"

#include "db/DbError.h"
#include "documents/prints/AmountToWords.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseOrderPrint.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace purchases {

using namespace documents;

namespace {
// PurchaseBill.h declares a kOrderType in the enclosing namespace, so including that header here
// would make the name ambiguous. The two values have to agree, because the bills look up their
// order's date by that one.
constexpr int kOrderType = 92;
}

// Starts from an empty configuration and not from PurchaseBills::config(), so a change made for
// the bills does not reach the orders.
TradeDocumentConfig PurchaseOrders::config() {
    TradeDocumentConfig c;
    // Type 92 has to be in the document type table, because the pointer is used without a test for
    // null.
    const session::DocumentType* type = session::documentType(kOrderType);
    DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {kOrderType, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = type->browseRight;
    p.postRight = 0;  // always stored posted; no post button
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifySuppliers");
    p.caption = type->caption;
    p.heading = QStringLiteral("PURCHASE ORDERS");
    p.findWindow = QStringLiteral("FindPO");
    p.postsToDashboard = false;
    p.descriptionCaption = QStringLiteral("Remarks");
    p.serialMaxDigits = type->serialWidth;

    c.partyFrame = QStringLiteral("Vendor");
    // The class and the cash vendor below repeat kVendorClass and kCashVendor of the bills as
    // plain numbers, so a change there has to be made here as well.
    c.partyClass = 210;
    c.walkInParty = 21001001;
    c.walkInPaysAtOnce = false;
    c.walkInNameTyped = false;
    c.partyFillsEmployee = false;
    c.partyEditorCaption = QStringLiteral("Vendors");
    c.secondAccount = false;
    c.d1Shown = false;  // no reference of its own: D1 stays empty
    c.d1DateCaption = QStringLiteral("Date to be Delivered");
    // Leaves room for a phrase in place of a date, and FindPO() shows D1Date as it is stored,
    // without findDateText.
    c.d1DateMaxLength = 250;
    c.d2Caption.clear();
    c.orderLookupType = 0;
    c.locationBox = false;
    c.jobBox = true;
    c.amountBoxes = false;
    c.conditionsBox = true;
    // The cleared callback below names the same column to fetch the default conditions, so the two
    // names have to change together.
    c.defaultTermsColumn = QStringLiteral("termspo");
    c.voucherButton = false;
    c.wordsOfValueExclTax = true;
    c.taxTotalsShown = false;
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")},
                    {QStringLiteral("ConvLbl2"), QStringLiteral("Text10")}};
    c.settingsWindow = QStringLiteral("POSettings");

    c.quantityField = QStringLiteral("StockIn");
    c.priceField = QStringLiteral("PurchasePrice");
    c.priceCaption = QStringLiteral("Purchase Price");
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;
    c.stockPanel = false;
    c.lineSerials = false;
    c.itemCodeMatch = TypedCodeMatch::WildcardEnds;
    c.storedLineClearable = true;
    // These six columns are the ones lineCaptions gives a heading to; a column added here needs
    // its caption there.
    c.shownLineColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity,
                          ItemColumn::Unit,     ItemColumn::Rate,        ItemColumn::Amount};
    // Leading spaces push a heading to the right within its column: blanks(2, "Unit") gives "
    // Unit". The text is read as Latin-1, so other characters do not belong in it.
    auto blanks = [](int n, const char* text) { return QString(n, QLatin1Char(' ')) + QString::fromLatin1(text); };
    c.lineCaptions = {{ItemColumn::ItemCode, blanks(11, "Item Code")},   {ItemColumn::Description, blanks(2, "Description")},
                      {ItemColumn::Quantity, blanks(11, "Quantity")},    {ItemColumn::Unit, blanks(2, "Unit")},
                      {ItemColumn::Rate, blanks(15, "Rate")},            {ItemColumn::Amount, blanks(13, "Amount")}};
    // Earlier prices come from purchase bills, taxed and non-tax, and not from earlier orders.
    c.historyTypes = {21, 22};
    c.historyDocCaption = QStringLiteral("  Bill No.");
    c.historyPartyCaption = QStringLiteral("Vendor");
    c.creditLimitQuestion = false;
    c.posts = false;
    c.openItemTable = AgingTable::AgingCr;
    c.noPartyText = QStringLiteral("Select a correct vendor.");
    c.partyClassText = QStringLiteral("The account in the vendor box is not a vendor. Select a vendor from the list.");
    // In this flag 0 means that lines move stock, as purchaseStockFlag() has it, so a constant 1
    // holds whatever the company's setting is.
    c.stockFlag = [] { return quint8(1); };  // its lines never count in stock
    // The default conditions are read anew each time, for the company then logged in. When the
    // read fails the text is emptied, so the conditions of the order shown before cannot pass into
    // the new one.
    c.cleared = [](TradeHeader& h) {
        const session::LoginState& s = session::loginState();
        try {
            h.conditions = defaultTerms(s.Veskconn, s.CompanyID, QStringLiteral("termspo"));
        } catch (const db::DbError&) {
            h.conditions.clear();
        }
    };
    // An order stores its value excluding tax, always posted, with no references of its own.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        HeaderValues& h = w.header;
        // These amounts have no meaning for an order and are set to 0 whatever the shared totals
        // worked out.
        for (const char* col : {"Numeric1", "Numeric2", "Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage",
                                "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        // D1Date is left out on purpose because it carries the delivery date, and so are Text9 and
        // Text10, which the note labels show.
        for (const char* col : {"D1", "D2", "D2Date", "Text6", "Text7", "Text11", "Text12"})
            h.set(QString::fromLatin1(col), QString());
        // The amount and its words are taken from the same figure. With a value of 1000 and tax of
        // 170, the order stores 1000 and the words for 1000.
        h.set(QStringLiteral("TrAmount"), v.totals.valueExclTax.toVariant());
        h.set(QStringLiteral("WordsAmt"), storedWords(v.totals.valueExclTax));
        // An order without a party code stores a null, not a 0 that could be taken for an account.
        h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
        // purchaseOrderDate() finds only posted orders, so without this the bills could not
        // propose the order's date.
        h.set(QStringLiteral("Posted"), 1);
    };
    c.conversions = tradeConversions(kOrderType);
    c.cancelledConversionText =
        QStringLiteral("This purchase order is cancelled. A cancelled purchase order cannot be converted.");
    c.documentWord = QStringLiteral("purchase order");
    c.window.documentNoun = c.documentWord;
    return c;
}

PurchaseOrders::PurchaseOrders(QWidget* parent) : TradeDocument(config(), parent) {
    // Always posted: the window shows no posting.
    PostBttn->hide();
    PostOpt->hide();
    PostPic->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill"));
    // Routes the box's events through eventFilter() below, which would otherwise never see it take
    // the focus.
    Conditions->installEventFilter(this);
}

// The selection waits for the event loop, because a mouse click delivers its press after the focus
// event and would clear a selection made at once. With the box as the timer's context, the call is
// dropped if the box is destroyed first.
bool PurchaseOrders::eventFilter(QObject* watched, QEvent* event) {
    // The terms and conditions are taken whole as the box takes the focus, as every header box is.
    if (watched == Conditions && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Conditions, [box = Conditions] { box->selectAll(); });
    // The event is not consumed above, so the base class still gets it and the box takes the focus
    // as usual.
    return TradeDocument::eventFilter(watched, event);
}

void PurchaseOrders::DocumentPrint() { printPurchaseOrder(*this, session::loginState()); }

FindListParams FindPO() {
    FindListParams s;
    // Has to match findWindow in PurchaseOrders::config(), as documentWindow below has to match
    // the order window's name.
    s.windowName = QStringLiteral("FindPO");
    s.scope = {kOrderType, false};
    s.caption = QStringLiteral("Find Purchase Orders");
    s.heading = QStringLiteral("PURCHASE ORDERS");
    s.browseRight = session::documentType(kOrderType)->browseRight;
    s.documentWindow = QStringLiteral("PurchaseOrders");
    // Names the stored fields that the columns and search fields below use besides DocNo and
    // TranDate; keep it in step when a column is added.
    s.headerColumns = {QStringLiteral("Nature"), QStringLiteral("D1Date"), QStringLiteral("Text1"),
                       QStringLiteral("TrAmount"), QStringLiteral("Cancel")};
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true, Qt::AlignHCenter, 885},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true, Qt::AlignHCenter, 1200},
        {QStringLiteral("Date Required"), QStringLiteral("D1Date"), {}, false, Qt::AlignHCenter, 1200},
        freeText({QStringLiteral("Vendor"), QStringLiteral("Text1"), {}, false, Qt::AlignLeft, 5220}),
        {QStringLiteral("Terms of Payment"), QStringLiteral("Nature"), {}, false, Qt::AlignLeft, 3300},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false, Qt::AlignRight,
         1500},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false, Qt::AlignHCenter, 1005},
    };
    // The vendor is searched by a part of the name, so "Steel" finds "City Steel Works", and in
    // Text1, the name stored with the order.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Vendor Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give vendor name to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"), QStringLiteral("Give amount to find.")},
    };
    return s;
}

}  // namespace purchases
