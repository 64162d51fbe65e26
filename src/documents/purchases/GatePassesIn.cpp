#include "documents/purchases/GatePassesIn.h"

#include "db/DbError.h"
#include "documents/prints/AmountToWords.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/GatePassInPrint.h"
#include "documents/purchases/PurchaseBill.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace purchases {

using documents::DocumentWrite;
using documents::FindKind;
using documents::HeaderValues;
using documents::TradeValue;
namespace C = documents::ItemColumn;

namespace {
constexpr int kGatePass = 20;
}

documents::TradeDocumentConfig GatePassesIn::config() {
    const session::DocumentType* type = session::documentType(kGatePass);
    documents::TradeDocumentConfig c;
    documents::DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {kGatePass, false};
    p.lineTable = documents::itemLineTable();
    p.lineCapacity = kLineCapacity;
    p.browseRight = type->browseRight;
    p.postRight = 0;  // always stored posted; no post button
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifySuppliers");
    p.caption = type->caption;
    p.heading = QStringLiteral("INWARDS GATE PASSES");
    p.findWindow = QStringLiteral("FindIGP");
    p.postsToDashboard = false;
    p.descriptionCaption = QStringLiteral("Remarks");
    p.serialMaxDigits = type->serialWidth;
    p.employeeCaption.clear();  // a gate pass names no employee

    c.partyFrame = QStringLiteral("Vendor");
    c.partyClass = kVendorClass;
    c.walkInParty = kCashVendor;
    c.walkInPaysAtOnce = false;
    c.walkInNameTyped = false;  // the name always comes from the vendor chosen
    c.partyFillsEmployee = false;
    c.partyEditorCaption = QStringLiteral("Vendors");
    c.secondAccount = false;
    c.d1Caption = QStringLiteral("Delivery Challan No.");
    c.d1DateCaption = QStringLiteral("Dated ");
    c.d2Caption = QStringLiteral("Purchase Order No.");
    c.orderLookupType = 0;  // the order's date follows D2, by its serial
    c.amountBoxes = false;
    c.taxNumbersShown = false;
    c.termsShown = false;
    c.totalsShown = false;
    c.voucherButton = false;
    c.texts = {{QStringLiteral("SupplyTime"), QStringLiteral("Time of Supply "), QStringLiteral("Text6"), 250, true},
               {QStringLiteral("Vehicle"), QStringLiteral("Vehicle Description "), QStringLiteral("Text7"), 250, false},
               {QStringLiteral("Driver"), QStringLiteral("Driver Name "), QStringLiteral("Text8"), 250, false}};
    c.noteLabels = {{QStringLiteral("ConvLbl1"), QStringLiteral("Text9")}};

    c.quantityField = QStringLiteral("StockIn");
    c.priceField = QStringLiteral("PurchasePrice");
    c.priceCaption = QStringLiteral("Purchase Price");
    c.shownLineColumns = {C::ItemCode, C::Description, C::Quantity, C::Unit, C::Packing};
    const auto blanks = [](int n, const char* text) { return QString(n, QLatin1Char(' ')) + QString::fromLatin1(text); };
    c.lineCaptions = {{C::ItemCode, blanks(11, "Item Code")},
                      {C::Quantity, blanks(11, "Quantity")},
                      {C::Amount, blanks(13, "Amount")}};
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;  // goods come in
    c.stockPanel = false;
    c.storedLineClearable = true;
    c.historyTypes.clear();
    c.creditLimitQuestion = false;
    c.posts = false;

    c.noPartyText = QStringLiteral("Select a correct vendor.");
    c.listChecks = {documents::ListCheck::Job, documents::ListCheck::Location};  // no employee
    c.partyClassText = text::kNotVendor;
    c.documentWord = QStringLiteral("inwards gate pass");
    c.window.documentNoun = c.documentWord;
    c.cancelledConversionText = QStringLiteral(
        "This inwards gate pass is cancelled. A cancelled inwards gate pass cannot be converted.");
    // The company's stock-movement setting at this save (a later change of
    // the setting alone re-flags no stored pass).
    c.stockFlag = [] { return session::loginState().InvIGP; };
    // A pass stores its lines' gross amount, always posted, with no employee
    // and no money; its purchase order reference is its own.
    c.columns = [](const TradeValue& v, DocumentWrite& w) {
        HeaderValues& h = w.header;
        for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received", "Balance"})
            h.set(QString::fromLatin1(col), 0);
        h.set(QStringLiteral("TrAmount"), v.totals.gross.toVariant());
        h.set(QStringLiteral("WordsAmt"), documents::storedWords(v.totals.gross));
        h.set(QStringLiteral("PartyCode"), v.header.partyCode ? QVariant(*v.header.partyCode) : QVariant());
        h.set(QStringLiteral("Posted"), 1);
        h.set(QStringLiteral("EmpID"), 0);
    };
    c.conversions = documents::tradeConversions(kGatePass);
    return c;
}

GatePassesIn::GatePassesIn(QWidget* parent) : TradeDocument(config(), parent) {
    // Always posted: the window shows no posting, no balance and no employee.
    PostBttn->hide();
    PostOpt->hide();
    PostPic->hide();
    EmpList->hide();
    PartyBal->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill"));
    if (auto* frame = findChild<QGroupBox*>(QStringLiteral("PartyFrame")))
        for (QLabel* l : frame->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Balance")) l->hide();
    D2->installEventFilter(this);
}

bool GatePassesIn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == D2 && event->type() == QEvent::FocusOut) lookUpOrderDate();
    return TradeDocument::eventFilter(watched, event);
}

// Our posted, uncancelled purchase order of that serial proposes its date;
// anything else leaves the date box as it is.
void GatePassesIn::lookUpOrderDate() {
    const session::LoginState& s = session::loginState();
    try {
        if (const std::optional<QString> d = purchaseOrderDate(s.Veskconn, D2->text(), s.FYID, s.CompanyID))
            D2Dt->setText(*d);
    } catch (const db::DbError&) {
    }
}

void GatePassesIn::DocumentPrint() { printGatePassIn(*this, session::loginState()); }

documents::FindListParams FindIGP() {
    using documents::findDateText;
    documents::FindListParams s;
    s.windowName = QStringLiteral("FindIGP");
    s.scope = {kGatePass, false};
    s.caption = QStringLiteral("Find Inwards Gate Passes");
    s.heading = QStringLiteral("INWARD GATEPASSES");
    s.browseRight = session::documentType(kGatePass)->browseRight;
    s.documentWindow = QStringLiteral("GatePassesIn");
    s.headerColumns = {QStringLiteral("D2"), QStringLiteral("D2Date"), QStringLiteral("Text1"),
                       QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true, Qt::AlignHCenter, 885},
        {QString(8, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true, Qt::AlignHCenter,
         1200},
        {QString(8, u' ') + QStringLiteral("P.O. No."), QStringLiteral("D2"), {}, false, Qt::AlignHCenter, 1515},
        {QString(3, u' ') + QStringLiteral("P.O. Date"), QStringLiteral("D2Date"), {}, false, Qt::AlignHCenter, 1200},
        documents::freeText({QStringLiteral("Vendor"), QStringLiteral("Text1"), {}, false, Qt::AlignLeft, 3495}),
        documents::freeText({QStringLiteral("Vehicle"), QStringLiteral("Text7"), {}, false, Qt::AlignLeft, 2505}),
        documents::freeText({QStringLiteral("Driver"), QStringLiteral("Text8"), {}, false, Qt::AlignLeft, 2505}),
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"),
         documents::findFlagText(QStringLiteral("Cancelled")), false, Qt::AlignHCenter, 1005},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Purchase Order No."), FindKind::TextContained, QStringLiteral("D2"),
         QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Vendor Name"), FindKind::TextContained, QStringLiteral("Text1"),
         QStringLiteral("Give vendor name to find.")},
        {QStringLiteral("Vehicle"), FindKind::TextContained, QStringLiteral("Text7"),
         QStringLiteral("Give vehicle description to find.")},
        {QStringLiteral("Driver"), FindKind::TextContained, QStringLiteral("Text8"),
         QStringLiteral("Give driver name to find.")},
    };
    return s;
}

}  // namespace purchases
