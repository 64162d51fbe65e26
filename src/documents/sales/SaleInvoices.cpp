/*
 * Sets up the sales tax invoice window for document type 31 and sends its print command to
 * printSaleInvoice. The settings are built once per window by config() and passed to
 * TradeDocument, which carries the window's behaviour.
 */
#include "documents/sales/SaleInvoices.h"

#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/InvoicePrints.h"
#include "documents/trade/DocumentConversion.h"
#include "session/LoginState.h"

namespace documents {

TradeDocumentConfig SaleInvoices::config() {
    TradeDocumentConfig c;
    DocumentWindowParams& p = c.window;
    p.windowName = QStringLiteral("SaleInvoices");
    // Type 31 appears again in the history and conversion settings below, and the three have to
    // agree.
    p.scope = {31, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = 96;
    p.postRight = 166;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.caption = QStringLiteral("Sales Tax Invoices");
    p.documentNoun = QStringLiteral("sales tax invoice");
    p.heading = QStringLiteral("SALES TAX INVOICES");
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    p.findWindow = QStringLiteral("FindSales");
    p.voucherLayout = VoucherLayout::Voucher2;
    p.duplicateSerialText = QStringLiteral(
        "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving this would "
        "create duplicate values.");
    c.typeEntries = {QStringLiteral("Sale Invoice"), QStringLiteral("Service Invoice")};
    c.settingsWindow = QStringLiteral("InvoiceSettingsTax");
    c.historyTypes = {31};
    // A function rather than a stored value, so the flag is read from the login state whenever it
    // is asked for and follows a change made after the window was built.
    c.stockFlag = [] { return session::loginState().InvSI; };
    c.conversions = tradeConversions(31);
    return c;
}

SaleInvoices::SaleInvoices(QWidget* parent) : TradeDocument(config(), parent) {}

void SaleInvoices::DocumentPrint() {
    printSaleInvoice(*this, session::loginState());
}

}  // namespace documents
