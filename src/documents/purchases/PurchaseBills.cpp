/*
 * Configures the shared trade document window for taxed purchase bills and adds an order date
 * lookup and a print to it. The constructor hands the result of config() to TradeDocument,
 * including the callbacks for the stock flag and the ledger lines. PurchaseBillsSimple::config()
 * starts from the same structure, so a setting changed here also reaches the non-tax bill unless
 * it is overridden there.
 */
#include "documents/purchases/PurchaseBills.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/lists/AccountSource.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseBill.h"
#include "documents/purchases/PurchaseBillPrint.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QLineEdit>

namespace purchases {

// Runs before the TradeDocument base is constructed, so it is static and can use no member of the
// window.
documents::TradeDocumentConfig PurchaseBills::config() {
    documents::TradeDocumentConfig c;
    documents::DocumentWindowParams& p = c.window;
    p.windowName = QStringLiteral("PurchaseBills");
    p.scope = {kType, false};
    p.lineTable = documents::itemLineTable();
    p.lineCapacity = kLineCapacity;
    p.browseRight = kBrowseRight;
    p.postRight = kPostRight;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifySuppliers");
    p.caption = QStringLiteral("Purchases (Sales Tax)");
    p.heading = QStringLiteral("PURCHASES");
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    p.findWindow = QStringLiteral("FindPurchases");
    p.voucherLayout = documents::VoucherLayout::Voucher2;

    c.partyFrame = QStringLiteral("Vendor");
    c.partyClass = kVendorClass;
    // The refusal text kNoVendor spells this account's code out, so a change to kCashVendor has to
    // be made in that text too.
    c.walkInParty = kCashVendor;
    c.walkInPaysAtOnce = false;  // the amount paid is always what the user typed
    c.walkInNameTyped = false;
    c.partyFillsEmployee = false;
    c.partyEditorCaption = QStringLiteral("Vendors");
    c.secondCaption = QStringLiteral("Expense Account");
    c.secondClass = kPurchaseClass;
    c.secondDefault = kDefaultPurchaseAccount;
    c.d1Caption = QStringLiteral("Vendor Invoice No.");
    c.d2Caption = QStringLiteral("Purchase Order No.");
    c.receivedCaption = QStringLiteral("Amount Paid ");
    c.orderLookupType = 0;  // the order's date follows D2 here, not D1

    c.quantityField = QStringLiteral("StockIn");
    c.priceField = QStringLiteral("PurchasePrice");
    c.priceCaption = QStringLiteral("Purchase Price");
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;
    c.historyTypes = {kType};
    c.historyDocCaption = QStringLiteral("  Bill No.");
    c.historyPartyCaption = QStringLiteral("Vendor");
    c.creditLimitQuestion = false;

    // The login state is read at each call and not once while the configuration is built, so the
    // company current at that moment decides. InvPB is the value used when the stored setting is
    // not valid.
    c.stockFlag = [] {
        const session::LoginState& s = session::loginState();
        return purchaseStockFlag(s.Veskconn, s.CompanyID, s.InvPB);
    };
    c.posting.partySide = documents::Side::Credit;
    // simplePurchaseLedgerLines writes the same code and name out for itself, so a change here
    // does not reach its lines.
    c.posting.carriage = {50001004, QStringLiteral("Carriage & Freight Inwards")};
    c.ledgerLines = purchaseLedgerLines;
    c.openItemTable = documents::AgingTable::AgingCr;
    c.openItemByVendorInvoice = true;

    c.requiredD1Text = text::kNoVendorInvoice;
    c.noSecondText = text::kNoExpenseAccount;
    c.noPartyText = text::kNoVendor;
    c.walkInBalanceText = text::kCashVendorBalance;
    c.receivedAboveText = text::kPaidAboveNet;
    c.partyClassText = text::kNotVendor;
    c.secondClassText = text::kNotPurchaseAccount;
    c.documentWord = QStringLiteral("bill");
    c.window.documentNoun = QStringLiteral("purchase bill");
    return c;
}

PurchaseBills::PurchaseBills(QWidget* parent) : TradeDocument(config(), parent) {
    // editingFinished comes with Enter or when the box loses the focus, so no query runs for a
    // half-typed serial.
    connect(D2, &QLineEdit::editingFinished, this, [this] { lookUpOrderDate(); });
}

void PurchaseBills::DocumentPrint() {
    try {
        PurchaseBill1(session::loginState().Veskconn, savedTranNo(), this);
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The bill could not be printed. ") + e.message(),
                         QStringLiteral("Cannot Print"));
    }
}

// Our purchase order of that serial, posted and not cancelled, proposes its date.
void PurchaseBills::lookUpOrderDate() {
    const session::LoginState& s = session::loginState();
    // The date box is written only when an order is found, so a date already typed survives an
    // unknown serial. A database error ends the same way, because the date is only a proposal and
    // the bill can be completed without it.
    try {
        // In the one date form of every box, as the invoice's lookup writes it.
        if (const std::optional<QString> d = purchaseOrderDate(s.Veskconn, D2->text(), s.FYID, s.CompanyID))
            D2Dt->setText(*d);
    } catch (const db::DbError&) {
    }
}

}  // namespace purchases
