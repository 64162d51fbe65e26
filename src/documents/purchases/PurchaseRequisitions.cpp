/*
 * Sets up the shared trade document as a purchase requisition and describes the list that finds
 * saved ones. config() switches off the party, tax, amount and posting features, names the line
 * columns and supplies the callback that fills the stored header. The constructor passes that
 * configuration to the base class and then hides the posting controls the base has created.
 * Printing goes to printPurchaseRequisition(). The window and its find list both use kType as
 * their scope, so they work on the same documents.
 */
#include "documents/purchases/PurchaseRequisitions.h"

#include "documents/prints/AmountToWords.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseRequisitionPrint.h"
#include "session/AppHooks.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace purchases {

namespace {

constexpr int kType = 90;
namespace C = documents::ItemColumn;

// Puts n spaces before a caption to shift its text to the right: blanks(2, "Description") gives
// two spaces and then the word. The text is read as Latin-1, so other characters do not belong
// here.
QString blanks(int n, const char* text) { return QString(n, QLatin1Char(' ')) + QString::fromLatin1(text); }

}  // namespace

// Static because the constructor calls it while the base class is still waiting to be built. The
// document type table must hold type 90, since the returned pointer is read straight away for the
// window name, rights and caption.
documents::TradeDocumentConfig PurchaseRequisitions::config() {
    documents::TradeDocumentConfig c;
    const session::DocumentType* type = session::documentType(kType);
    // A reference into c, so settings made through p are already part of the returned
    // configuration.
    documents::DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {kType, false};
    p.lineTable = documents::itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = type->browseRight;
    p.postRight = 0;  // always stored posted; no post button, no post right
    p.caption = type->caption;
    p.heading = QStringLiteral("PURCHASE REQUISITIONS");
    // Has to equal the name under which registerPurchaseWindows() registers the find list.
    p.findWindow = QStringLiteral("FindPurchaseRequisitions");
    p.postsToDashboard = true;  // closing switches the dashboard refresh on
    p.descriptionCaption = QStringLiteral("Remarks");
    p.serialMaxDigits = type->serialWidth;

    c.partyBox = false;
    c.partyClassChecked = false;
    c.secondAccount = false;
    c.partyFillsEmployee = false;
    c.d1Shown = false;
    c.d1DateCaption = QStringLiteral("Required by Date");
    c.d2Caption.clear();
    c.orderLookupType = 0;
    c.amountBoxes = false;
    c.taxNumbersShown = false;
    c.termsShown = false;
    c.totalsShown = false;  // the total and its words are kept for the stored header only
    c.voucherButton = false;
    c.noteLabels.clear();

    // The requested quantity is kept in the incoming stock column although nothing arrives; the
    // stock flag set below keeps it out of the stock count. The print reads the same column, so a
    // change here must be made there too.
    c.quantityField = QStringLiteral("StockIn");
    c.priceField = QStringLiteral("ValuationCost2");
    c.priceCaption = QStringLiteral("Cost");
    // Packing is shown under the caption "Suggested Supplier", and the print relies on that use of
    // the column. Amount gets a caption below but is missing from this list, so it stays out of
    // view.
    c.shownLineColumns = {C::ItemCode, C::Description, C::Quantity, C::Unit, C::Packing};
    c.lineCaptions = {{C::ItemCode, blanks(11, "Item Code")},
                      {C::Description, blanks(2, "Description")},
                      {C::Quantity, blanks(11, "Quantity")},
                      {C::Amount, blanks(13, "Amount")},
                      {C::Packing, blanks(21, "Suggested Supplier")}};
    c.linesWithoutTax = true;
    c.rateReadNow = true;  // the cost the window's own cost pass has just computed
    // A request reaches neither the books nor the stock: a line below zero only lowers its total.
    c.negativeLinesRefused = false;
    c.withTax = false;
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;
    c.stockPanel = false;
    c.historyTypes.clear();
    c.creditLimitQuestion = false;
    c.posts = false;
    c.stockFlag = [] { return quint8(1); };  // its lines never count in stock
    // What a requisition stores beyond the common columns: its total at cost
    // and the words of it, always posted, no party and nothing else.
    c.columns = [](const documents::TradeValue& v, documents::DocumentWrite& w) {
        documents::HeaderValues& h = w.header;
        // D1Date is deliberately absent from the cleared columns: it holds the required date,
        // which the print and the find list both read.
        for (const char* col : {"Nature", "D1", "D2", "D2Date"}) h.set(QString::fromLatin1(col), QString());
        for (int i = 1; i <= 12; ++i) h.set(QStringLiteral("Text%1").arg(i), QString());
        // The party codes are stored as 0 here, not as null, which is how storeUnpostedHeader()
        // for customer documents stores a missing party.
        for (const char* col : {"PartyCode", "PartyCode2", "Numeric1", "Numeric2", "Discount", "Tax1", "Tax2",
                                "AdditionalTax", "Carriage", "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        // Taken once and used for both columns below, so the stored figure and its words cannot
        // disagree.
        const db::Decimal total = documents::shownAmount(v.totals.gross);
        h.set(QStringLiteral("TrAmount"), total.toVariant());
        h.set(QStringLiteral("WordsAmt"), documents::storedWords(total));
        h.set(QStringLiteral("Posted"), 1);
    };
    c.documentWord = QStringLiteral("requisition");
    c.window.documentNoun = QStringLiteral("purchase requisition");
    return c;
}

// The posting controls are members of the base class and exist once its constructor has run. They
// are hidden, not deleted, so base code that touches them still finds them.
PurchaseRequisitions::PurchaseRequisitions(QWidget* parent) : TradeDocument(config(), parent) {
    // Always posted: the window shows no posting.
    PostBttn->hide();
    PostOpt->hide();
    PostPic->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill"));
    session::startCostTimer();
}

void PurchaseRequisitions::DocumentPrint() { printPurchaseRequisition(*this, session::loginState()); }

// Builds a new description on each call and reads no documents itself; FindForm receives the
// result when the list is opened.
documents::FindListParams FindPurchaseRequisitions() {
    using documents::FindKind;
    documents::FindListParams s;
    s.windowName = QStringLiteral("FindPurchaseRequisitions");
    s.scope = {kType, false};
    s.caption = QStringLiteral("Find Purchase Requisitions");
    s.heading = QStringLiteral("PURCHASE REQUISITIONS");
    // Header columns that the list below shows or searches. A column added to the list from the
    // document header needs its name here as well, as D1Date, Desc and Cancel have.
    s.headerColumns = {QStringLiteral("D1Date"), QStringLiteral("Desc"), QStringLiteral("Cancel")};
    // Turns the stored LocationFrom code into LocationName, which the "Inventory Location" column
    // reads. Without this lookup that column would have no source.
    s.requiredLookups = {documents::locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("LocationName"))};
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true, centre, 885},
        {blanks(6, "Date"), QStringLiteral("TranDate"), documents::findDateText, true, centre, 1050},
        {QStringLiteral("Required by Date"), QStringLiteral("D1Date"), {}, false, centre, 1425},
        documents::freeText({QStringLiteral("Remarks"), QStringLiteral("Desc"), {}, false, left, 7005}),
        documents::freeText({QStringLiteral("Inventory Location"), QStringLiteral("LocationName"), {}, false, left, 2940}),
        {blanks(4, "Status"), QStringLiteral("Cancel"), documents::findFlagText(QStringLiteral("Cancelled")), false,
         centre, 1005},
    };
    // The remarks match literally: the typed text anywhere, letter case ignored.
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Remarks"), FindKind::TextContained, QStringLiteral("Desc"), QStringLiteral("Give remarks to find.")},
    };
    return s;
}

}  // namespace purchases
