/*
 * Sets up the shared trade document as a purchase return or debit note of type 25, set against an
 * earlier purchase bill. rules() is the common source: config() applies it to the window's
 * settings, and the constructor passes it on again when the purchase number has been entered, to
 * look up the returned bill. Printing works from the saved document number and the layout in
 * notePrint(). FindPReturns() describes the search list, and registerPurchaseReturnWindows() makes
 * both windows available by name.
 */
#include "documents/purchases/PurchaseReturns.h"

#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseBill.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>

namespace purchases {

using documents::FindKind;

// Called from config() and again on each lookup, so it must give the same answer every time and
// depend on no window state. Its type 25 has to agree with the scope in config(), the print and
// the find list.
documents::ReturnRules PurchaseReturns::rules() {
    documents::ReturnRules r;
    r.tranType = 25;
    r.returnedTypes = {21, 22};
    r.table = documents::AgingTable::AgingCr;
    r.partySide = documents::Side::Debit;
    r.carriage = {50001004, QStringLiteral("Carriage & Freight Inwards")};
    r.cashFirst = true;
    // The number of the returned bill is kept in D2. The constructor's lookup, the "Purchase No."
    // caption, the print reference and the find list all depend on that choice.
    r.returnedInD2 = true;
    r.serialText = QStringLiteral("Purchase number must be a numeric figure.");
    r.returnedWord = QStringLiteral("purchase bill");
    r.partyWord = QStringLiteral("vendor");
    r.noteWord = QStringLiteral("debit note");
    return r;
}

// Static, since it runs before the base class is built.
documents::TradeDocumentConfig PurchaseReturns::config() {
    documents::TradeDocumentConfig c;
    documents::DocumentWindowParams& p = c.window;
    p.windowName = QStringLiteral("PurchaseReturns");
    p.scope = {25, false};
    p.lineTable = documents::itemLineTable();
    p.lineCapacity = kLineCapacity;
    p.browseRight = 62;
    p.postRight = 163;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifySuppliers");
    p.caption = QStringLiteral("Purchase Returns / Debit Notes");
    p.heading = QStringLiteral("PURCHASE RETURNS / DEBIT NOTES");
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    p.findWindow = QStringLiteral("FindPReturns");
    p.voucherLayout = documents::VoucherLayout::Voucher2;

    c.partyFrame = QStringLiteral("Vendor");
    c.partyClass = kVendorClass;
    // The cash vendor may be chosen but may not be left with a balance. With 500 receivable and
    // 300 received, the remaining 200 needs a real vendor to debit, which is what
    // walkInBalanceText tells the user.
    c.walkInParty = kCashVendor;
    c.walkInPaysAtOnce = false;
    c.walkInNameTyped = false;
    c.partyFillsEmployee = false;
    c.partyEditorCaption = QStringLiteral("Vendors");
    c.secondCaption = QStringLiteral("Expense Account");
    c.secondClass = kPurchaseClass;
    c.secondDefault = 50001003;
    c.d1Caption = QStringLiteral("Vendor Invoice No.");
    c.d2Caption = QStringLiteral("Purchase No.");
    c.noteTypeCaption = QStringLiteral("Nature of Debit Note");
    c.noteTypeEntries = {QStringLiteral("Purchase Return (Reduces Inventory)"),
                         QStringLiteral("Rate Adjustment (No Change in Inventory)")};
    c.receivedCaption = QStringLiteral("Amount Received ");
    // Returned goods leave the stock, so quantities go to the outgoing column. notePrint() names
    // the same column and must follow any change.
    c.quantityField = QStringLiteral("StockOut");
    c.priceField = QStringLiteral("PurchasePrice");
    c.priceCaption = QStringLiteral("Purchase Price");

    c.requiredD1Text = text::kNoVendorInvoice;
    c.noSecondText = text::kNoExpenseAccount;
    // The account code is written out in this message while walkInParty comes from a constant.
    // Changing the constant does not change the text, so keep the two in step.
    c.noPartyText = QStringLiteral(
        "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase Return.");
    c.walkInBalanceText = QStringLiteral(
        "Select a correct vendor to give debit for balance amount. Debit cannot be given to a Retail / Cash "
        "Purchase account.");
    c.receivedAboveText = QStringLiteral("Amount received cannot be greater then the total receivable.");
    c.partyClassText = text::kNotVendor;
    c.secondClassText = text::kNotPurchaseAccount;
    c.documentWord = QStringLiteral("debit note");
    // Copies the word, so it has to come after documentWord is set.
    c.window.documentNoun = c.documentWord;
    // Applied last, on the otherwise finished configuration, so whatever the rules set takes
    // precedence over the assignments above.
    applyReturnRules(c, rules());
    return c;
}

// Each reference pairs a printed caption with the header column it is read from. D2 and D2Date
// describe the purchase bill, D1 and D1Date the vendor's own invoice, and "Terms of Payment" is
// read from Nature.
documents::ReturnNotePrint PurchaseReturns::notePrint() {
    documents::ReturnNotePrint p;
    p.docType = 25;
    p.title = QStringLiteral("Purchase Return / Debit Note");
    p.heading = QStringLiteral("DEBIT NOTE");
    p.partyCaption = QStringLiteral("To: M/s");
    p.quantityField = QStringLiteral("StockOut");
    p.references = {{QStringLiteral("Terms of Payment"), QStringLiteral("Nature")},
                    {QStringLiteral("Purchase No."), QStringLiteral("D2")},
                    {QStringLiteral("Purchase Date"), QStringLiteral("D2Date")},
                    {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1")},
                    {QStringLiteral("Vendor Invoice Date"), QStringLiteral("D1Date")}};
    return p;
}

// editingFinished comes when Enter is pressed or the box loses focus, not at each keystroke, so
// the lookup sees a complete number. Giving this as the context object ends the connection
// together with the window.
PurchaseReturns::PurchaseReturns(QWidget* parent) : TradeDocument(config(), parent) {
    connect(D2, &QLineEdit::editingFinished, this, [this] { documents::lookUpReturned(*this, rules()); });
}

// Passes the number of the saved document instead of the contents of the boxes, so the note is
// printed from what was stored.
void PurchaseReturns::DocumentPrint() {
    documents::printSavedReturnNote(notePrint(), QStringLiteral("debit note"), savedTranNo(), this);
}

// Supplies the columns and search fields for the two references and leaves the rest to
// tradeFindList(). The reference dates are searched as whole text, just like the reference
// numbers, and not with FindKind::Date.
documents::FindListParams FindPReturns() {
    documents::FindListParams s;
    s.windowName = QStringLiteral("FindPReturns");
    s.scope = {25, false};
    s.caption = QStringLiteral("Find Purchase Returns");
    s.heading = QStringLiteral("PURCHASE RETURNS");
    return documents::tradeFindList(s, QStringLiteral("Vendor"),
        {
            {QStringLiteral("Purchase No."), QStringLiteral("D2"), {}, false},
            {QStringLiteral("Purchase Date"), QStringLiteral("D2Date"), {}, false},
            {QStringLiteral("Vendor Invoice No."), QStringLiteral("D1"), {}, false},
            {QStringLiteral("Vendor Invoice Date"), QStringLiteral("D1Date"), {}, false},
        },
        {
            {QStringLiteral("Purchase No."), FindKind::TextWhole, QStringLiteral("D2"),
             QStringLiteral("Give purchase no. to find.")},
            {QStringLiteral("Purchase Date"), FindKind::TextWhole, QStringLiteral("D2Date"),
             QStringLiteral("Give purchase date to find.")},
            {QStringLiteral("Vendor Invoice No."), FindKind::TextWhole, QStringLiteral("D1"),
             QStringLiteral("Give vendor invoice no. to find.")},
            {QStringLiteral("Vendor Invoice Date"), FindKind::TextWhole, QStringLiteral("D1Date"),
             QStringLiteral("Give vendor invoice date to find.")},
        });
}

// "FindPReturns" must equal findWindow in config(), as the window knows its list by that name.
void registerPurchaseReturnWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("PurchaseReturns"), [](QWidget* parent) { return new PurchaseReturns(parent); });
    r.registerWindow(QStringLiteral("FindPReturns"),
                     [](QWidget* parent) { return new documents::FindForm(FindPReturns(), parent); });
}

}  // namespace purchases
