#include "documents/sales/SaleInvoices.h"

#include "documents/common/ItemLineGrid.h"
#include "documents/sales/InvoicePrints.h"
#include "documents/sales/SaleConversion.h"
#include "session/LoginState.h"

namespace documents {

namespace {

TradeConversion conversion(SaleConversionTarget target) {
    const bool challan = target == SaleConversionTarget::DeliveryChallan;
    TradeConversion c;
    c.buttonName = challan ? QStringLiteral("ConvertBttn2") : QStringLiteral("ConvertBttn3");
    c.caption = challan ? QStringLiteral("Convert D.C.") : QStringLiteral("Convert O.G.P.");
    c.timerName = challan ? QStringLiteral("ConvertTimerDC") : QStringLiteral("ConvertTimerOGP");
    c.right = challan ? 90 : 156;
    c.action = challan ? 4 : 5;
    c.targetWindow = challan ? QStringLiteral("DeliveryChallans") : QStringLiteral("GatePassesOut");
    c.refused = [target](const QSqlDatabase& db, qint64 tranNo) { return saleConversionRefused(db, tranNo, target); };
    c.convert = [target, challan](const QSqlDatabase& db, qint64 tranNo) {
        const session::LoginState& s = session::loginState();
        ConversionContext ctx;
        ctx.fyid = s.FYID;
        ctx.companyId = s.CompanyID;
        ctx.userId = s.VeskUser;
        ctx.stockFlag = challan ? s.InvDC : s.InvOGP;
        return convertSaleInvoice(db, tranNo, target, ctx);
    };
    return c;
}

}  // namespace

TradeDocumentConfig SaleInvoices::config() {
    TradeDocumentConfig c;
    DocumentWindowParams& p = c.window;
    p.windowName = QStringLiteral("SaleInvoices");
    p.scope = {31, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = 96;
    p.postRight = 166;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.caption = QStringLiteral("Sales Tax Invoices");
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
    c.stockFlag = [] { return session::loginState().InvSI; };
    c.conversions = {conversion(SaleConversionTarget::DeliveryChallan),
                     conversion(SaleConversionTarget::OutwardsGatePass)};
    return c;
}

SaleInvoices::SaleInvoices(QWidget* parent) : TradeDocument(config(), parent) {}

void SaleInvoices::DocumentPrint() {
    printSaleInvoice(*this, session::loginState());
}

}  // namespace documents
