/*
 * Builds the table of document types once, on first use, and answers lookups from it by type
 * number or window name. Each row starts from its fixed values, is amended by a small function for
 * what differs from the struct's defaults, and gets its report and serial marks in a pass over the
 * finished list. Callers receive pointers into this one table, which does not change after it is
 * built, so the pointers hold for the rest of the run.
 */
#include "session/DocumentTypes.h"

#include <algorithm>

namespace session {

namespace {

// The three rights are plain integers side by side, so a swapped pair still compiles; the order is
// open, browse, post. Type 21 passes 56, 58, 161 and thus opens under 56, browses under 58 and
// posts under 161.
DocumentType row(int type, const char* window, const char* caption, int open, int browse, int post) {
    DocumentType t;
    t.tranType = type;
    t.window = QString::fromLatin1(window);
    t.caption = QString::fromLatin1(caption);
    t.openRight = open;
    t.browseRight = browse;
    t.postRight = post;
    return t;
}

// A new type needs a row here and, where it applies, its number in the two lists at the end.
QVector<DocumentType> build() {
    QVector<DocumentType> all;
    // Runs the amendment on its own copy of the row before moving it into the list. Whatever the
    // amendment leaves alone keeps the struct's default: eight serial digits, no open items, no
    // stock flag, no find window.
    auto add = [&all](DocumentType t, auto&& more) {
        more(t);
        all.append(std::move(t));
    };
    // For rows that need nothing beyond the six values given to row().
    auto plain = [](DocumentType&) {};

    // Accounts.
    add(row(11, "OpeningBalancesAcc", "Accounts Opening Balances", 14, 14, 0), [](DocumentType& t) { t.serialWidth = 9; });
    // Payments settle against the credit aging table, as the purchase bills do; the receipts below
    // use the debit one, as the sale invoices do.
    add(row(28, "BankPayments", "Bank Payments", 64, 66, 164), [](DocumentType& t) {
        t.serialWidth = 9;
        t.openItems = OpenItems::AgingCr;
        t.findWindow = QStringLiteral("FindBankPayments");
    });
    add(row(29, "CashPayments", "Cash Payments", 68, 70, 165), [](DocumentType& t) {
        t.serialWidth = 9;
        t.openItems = OpenItems::AgingCr;
        t.findWindow = QStringLiteral("FindCashPayments");
    });
    add(row(38, "BankReceipts", "Bank Receipts", 102, 104, 169), [](DocumentType& t) {
        t.serialWidth = 9;
        t.openItems = OpenItems::AgingDr;
        t.findWindow = QStringLiteral("FindBankReceipts");
    });
    add(row(39, "CashReceipts", "Cash Receipts", 106, 108, 170), [](DocumentType& t) {
        t.serialWidth = 9;
        t.openItems = OpenItems::AgingDr;
        t.findWindow = QStringLiteral("FindCashReceipts");
    });
    add(row(41, "GeneralJournal", "General Journal Voucher", 122, 124, 171), [](DocumentType& t) {
        t.serialWidth = 9;
        t.findWindow = QStringLiteral("FindGJV");
    });

    // Purchases.
    add(row(90, "PurchaseRequisitions", "Purchase Requisitions", 48, 50, 0),
        [](DocumentType& t) { t.findWindow = QStringLiteral("FindPurchaseRequisitions"); });
    add(row(92, "PurchaseOrders", "Purchase Orders", 52, 54, 0), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("P.O. No. ");
        t.noteColumns = {QStringLiteral("Text9"), QStringLiteral("Text10")};
    });
    add(row(20, "GatePassesIn", "Inwards Gate Passes", 152, 154, 0), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("I.G.P. No. ");
        t.noteColumns = {QStringLiteral("Text9")};
        // This names the member and does not copy its value. stockFlagOf() reads it from the state
        // it is given, so a changed company setting counts at once without rebuilding the table.
        t.stockFlag = &LoginState::InvIGP;
    });
    add(row(21, "PurchaseBills", "Purchases (Sales Tax)", 56, 58, 161), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("Purchase (Sales Tax) No. ");
        t.openItems = OpenItems::AgingCr;
        t.stockFlag = &LoginState::InvPB;
        t.findWindow = QStringLiteral("FindPurchases");
    });
    // Taxed and untaxed purchases share InvPB, so one company setting governs both; types 31 and
    // 32 share InvSI in the same way.
    add(row(22, "PurchaseBillsSimple", "Purchases (Non Tax)", 57, 59, 162), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("Purchase (Non Tax) No. ");
        t.openItems = OpenItems::AgingCr;
        t.stockFlag = &LoginState::InvPB;
        t.findWindow = QStringLiteral("FindPurchasesSimple");
    });
    // A return keeps the aging table of its side, AgingCr here and AgingDr for type 35, but names
    // no stock flag, so stockFlagOf() gives 0 for both whatever the company's settings.
    add(row(25, "PurchaseReturns", "Purchase Returns / Debit Notes", 60, 62, 163), [](DocumentType& t) {
        t.openItems = OpenItems::AgingCr;
        t.findWindow = QStringLiteral("FindPReturns");
    });

    // Sales.
    add(row(91, "Quotations", "Quotations", 82, 84, 0), [](DocumentType& t) {
        t.noteColumns = {QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text11")};
        t.findWindow = QStringLiteral("FindQuotations");
    });
    add(row(93, "SaleOrders", "Sale Orders", 86, 88, 0), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("Order No. ");
        t.noteColumns = {QStringLiteral("Text9"), QStringLiteral("Text10")};
        t.findWindow = QStringLiteral("FindSO");
        t.serialWidth = 9;
    });
    add(row(94, "DeliveryChallans", "Delivery Challans", 90, 92, 0), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("D.C. No. ");
        t.noteColumns = {QStringLiteral("Text9"), QStringLiteral("Text10")};
        t.stockFlag = &LoginState::InvDC;
    });
    add(row(31, "SaleInvoices", "Sales Tax Invoices", 94, 96, 166), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("Sales Tax Invoice No. ");
        t.noteColumns = {QStringLiteral("Text10")};
        t.openItems = OpenItems::AgingDr;
        t.stockFlag = &LoginState::InvSI;
        t.findWindow = QStringLiteral("FindSales");
    });
    add(row(32, "SaleInvoicesSimple", "Sale Invoices (Non Tax)", 95, 97, 167), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("Invoice (Non Tax) No. ");
        t.noteColumns = {QStringLiteral("Text10")};
        t.openItems = OpenItems::AgingDr;
        t.stockFlag = &LoginState::InvSI;
        t.findWindow = QStringLiteral("FindSalesSimple");
    });
    add(row(30, "GatePassesOut", "Outwards Gate Passes", 156, 158, 0), [](DocumentType& t) {
        t.notePrefix = QStringLiteral("O.G.P. No. ");
        t.noteColumns = {QStringLiteral("Text9")};
        t.stockFlag = &LoginState::InvOGP;
        t.findWindow = QStringLiteral("FindOGP");
    });
    add(row(35, "SaleReturns", "Sale Returns / Credit Notes", 98, 100, 168), [](DocumentType& t) {
        t.openItems = OpenItems::AgingDr;
        t.findWindow = QStringLiteral("FindSReturns");
    });
    add(row(100, "Events", "Customer Follow Up", 80, 74, 0), plain);

    // Store.
    add(row(95, "BillofMaterial", "Bill of Materials", 129, 129, 0), plain);
    add(row(98, "MaterialIssues", "Material Issue Notes", 130, 131, 175), plain);
    add(row(99, "ProductionNotes", "Production Notes", 132, 134, 173), plain);
    // Types 99 and 42 carry the same three rights, so granting or withholding one of them affects
    // both windows.
    add(row(42, "Production", "Production and Assembly", 132, 134, 173), plain);
    add(row(43, "InventoryTransfers", "Inventory Transfers", 126, 128, 172), [](DocumentType& t) {
        t.serialWidth = 9;
        t.findWindow = QStringLiteral("FindTransfers");
    });
    add(row(45, "AddInventory", "Add Inventory Adjustments", 142, 144, 174), [](DocumentType& t) {
        t.serialWidth = 9;
        t.findWindow = QStringLiteral("FindAddAdjustments");
    });
    // The rights equal those of type 45: adding and reducing stock cannot be allowed separately.
    add(row(47, "ReduceInventory", "Reduce Inventory Adjustments", 142, 144, 174), [](DocumentType& t) {
        t.serialWidth = 9;
        t.findWindow = QStringLiteral("FindReduceAdjustments");
    });
    // This pass runs after the amendments and overwrites both marks in every row, so setting
    // either of them inside a row above would have no effect.
    for (DocumentType& t : all) {
        // The list names the exceptions: a type missing from it counts as standing in the reports.
        // Order 93 is left out of them, while challan 94 is in.
        t.inReports = !QVector<int>{90, 91, 92, 93, 95, 100}.contains(t.tranType);
        // Here the list names the members, so a new type carries no product serials until its
        // number is added.
        t.productSerials = QVector<int>{20, 21, 22, 25, 30, 31, 32, 35, 42, 43, 45, 47, 94, 98, 99}.contains(t.tranType);
    }
    // The rows are written by business area but handed out by ascending number, 11 first and 100
    // last. The lookups below scan from the front and do not depend on this order.
    std::sort(all.begin(), all.end(), [](const DocumentType& a, const DocumentType& b) { return a.tranType < b.tranType; });
    return all;
}

}  // namespace

const QVector<DocumentType>& documentTypes() {
    static const QVector<DocumentType> table = build();
    return table;
}

// Returns the first match, so a type number must stand in one row only.
const DocumentType* documentType(int tranType) {
    for (const DocumentType& t : documentTypes())
        if (t.tranType == tranType) return &t;
    return nullptr;
}

// The comparison is exact, including upper and lower case, so the name must be spelled as in the
// row.
const DocumentType* documentTypeOfWindow(const QString& window) {
    for (const DocumentType& t : documentTypes())
        if (t.window == window) return &t;
    return nullptr;
}

// With InvSI at 1, types 31 and 32 give 1 and type 35 gives 0. A 0 can mean an unknown type, a
// type without a flag, or a flag that holds 0; callers that must tell these apart have to look at
// the row.
quint8 stockFlagOf(int tranType, const LoginState& state) {
    const DocumentType* t = documentType(tranType);
    return t && t->stockFlag ? state.*(t->stockFlag) : 0;
}

}  // namespace session
