/*
 * Supplies the settings that turn the shared TradeDocument into the sale return window, along with
 * the settings of its printed note, the parameters of its find list and the registration of both
 * windows. The constructor passes config() to the base class, so config() and rules() are static
 * and can run before the object itself exists. The rules are used twice: once to adjust the
 * settings and again whenever editing of D1 ends. The document type 35 appears in the window's
 * scope, the note and the find list, and the three have to stay the same.
 */
#include "documents/sales/SaleReturns.h"

#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>

namespace documents {

ReturnRules SaleReturns::rules() { return ReturnRules{}; }

TradeDocumentConfig SaleReturns::config() {
    TradeDocumentConfig c;
    DocumentWindowParams& p = c.window;
    p.windowName = QStringLiteral("SaleReturns");
    p.scope = {35, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = 100;
    p.postRight = 168;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.caption = QStringLiteral("Sale Returns / Credit Notes");
    p.heading = QStringLiteral("SALE RETURNS / CREDIT NOTES");
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    // The same name is registered in registerSaleReturnWindows() and set as the list's own
    // windowName, so the three strings change together.
    p.findWindow = QStringLiteral("FindSReturns");
    p.voucherLayout = VoucherLayout::Voucher2;

    c.secondDefault = 40001002;
    c.d1Caption = QStringLiteral("Sale Invoice No.");
    c.d2Caption.clear();
    c.noteTypeCaption = QStringLiteral("Nature of Credit Note");
    c.noteTypeEntries = {QStringLiteral("Sale Return (Increases Inventory)"),
                         QStringLiteral("Rate Adjustment (No Change in Inventory)")};
    c.receivedCaption = QStringLiteral("Amount Paid ");
    c.quantityField = QStringLiteral("StockIn");
    c.walkInBalanceText = QStringLiteral(
        "Select a correct customer to give credit for balance amount. Credit cannot be given to a Walk-in (Cash) "
        "Customer.");
    c.receivedAboveText = QStringLiteral("Amount paid cannot be greater then the total payable.");
    c.documentWord = QStringLiteral("credit note");
    // Copied from documentWord so that the two nouns agree; it has to follow the line that sets
    // that word.
    c.window.documentNoun = c.documentWord;
    // Runs last, on settings already filled in, so whatever the rules set takes precedence over
    // the values above.
    applyReturnRules(c, rules());
    return c;
}

ReturnNotePrint SaleReturns::notePrint() {
    ReturnNotePrint p;
    p.docType = 35;
    p.title = QStringLiteral("Sale Return / Credit Note");
    p.heading = QStringLiteral("CREDIT NOTE");
    p.partyCaption = QStringLiteral("From: M/s");
    p.quantityField = QStringLiteral("StockIn");
    p.references = {{QStringLiteral("Terms of Payment"), QStringLiteral("Nature")},
                    {QStringLiteral("Sale Invoice No."), QStringLiteral("D1")},
                    {QStringLiteral("Sale Invoice Date"), QStringLiteral("D1Date")}};
    return p;
}

SaleReturns::SaleReturns(QWidget* parent) : TradeDocument(config(), parent) {
    // D1 is used here without being created, so it has to exist once the base constructor returns.
    // editingFinished comes when the field is left or Return is pressed, which keeps the lookup
    // from running on half-typed numbers.
    connect(D1, &QLineEdit::editingFinished, this, [this] { lookUpReturned(*this, rules()); });
}

void SaleReturns::DocumentPrint() {
    printSavedReturnNote(notePrint(), QStringLiteral("credit note"), savedTranNo(), this);
}

FindListParams FindSReturns() {
    FindListParams s;
    s.windowName = QStringLiteral("FindSReturns");
    s.scope = {35, false};
    s.caption = QStringLiteral("Find Sale Returns");
    s.heading = QStringLiteral("SALE RETURNS");
    return tradeFindList(s, QStringLiteral("Customer"),
        {
            {QString(6, u' ') + QStringLiteral("Invoice No."), QStringLiteral("D1"), {}, false},
            {QStringLiteral("  Invoice Date"), QStringLiteral("D1Date"), {}, false},
        },
        {
            {QStringLiteral("Invoice No."), FindKind::TextWhole, QStringLiteral("D1"),
             QStringLiteral("Give invoice no. to find.")},
            {QStringLiteral("Invoice Date"), FindKind::TextWhole, QStringLiteral("D1Date"),
             QStringLiteral("Give invoice date to find.")},
        });
}

void registerSaleReturnWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("SaleReturns"), [](QWidget* parent) { return new SaleReturns(parent); });
    r.registerWindow(QStringLiteral("FindSReturns"), [](QWidget* parent) { return new FindForm(FindSReturns(), parent); });
}

}  // namespace documents
