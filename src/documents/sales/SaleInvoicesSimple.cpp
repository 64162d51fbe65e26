/*
 * Sets up the non-tax sale invoice window, works out its ledger lines and describes its find list,
 * all for document type 32. config() stores simpleSaleLedgerLines as a callback, so the shared
 * window supplies the computed figures and receives the lines to post. The ledger function keeps
 * no state and depends on its argument alone. Printing goes to printSimpleSaleInvoice with the
 * open window.
 */
#include "documents/sales/SaleInvoicesSimple.h"

#include "documents/trade/DocumentConversion.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/prints/NonTaxPrint.h"
#include "documents/sales/FindSales.h"
#include "platform/WindowLayout.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

namespace documents {

namespace {
// Shared by the window's scope, history, conversions and find list, so that they cannot drift
// apart.
constexpr int kType = 32;
}

// The first amount of a line is the debit, the second the credit, and nullopt leaves a side empty.
// Take a grand total of 950, carriage 50, net total 1000, received 400 and balance 600: debits are
// cash 400 and customer 1000, credits are customer 400, income 950 and carriage 50, so both sides
// come to 1400.
QVector<LedgerLine> simpleSaleLedgerLines(const TradeFigures& f) {
    const TradeTotals& t = f.totals;
    const db::Decimal zero;
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    const QString carriage = QStringLiteral("Carriage & Freight Outwards");
    QVector<LedgerLine> out;
    if (t.received > zero)
        out.append({10001001, QStringLiteral("Cash in Hand"),
                    f.party.name + QStringLiteral(" - Invoice No ") + QString::number(f.serial), t.received,
                    std::nullopt});
    // The customer is debited with the whole net total, not the balance, and the next line credits
    // what was received. When nothing is left owing, the customer gets no lines: 1000 received on
    // a net total of 1000 debits cash alone.
    if (t.balance > zero) out.append({f.party.code, f.party.name, f.narration, t.netTotal, std::nullopt});
    if (t.received > zero && t.balance > zero)
        out.append({f.party.code, f.party.name, f.narration, std::nullopt, t.received});
    // Added without a condition, so the income line is present even for a zero total.
    out.append({f.second.code, f.second.name, named, std::nullopt, t.grandTotal});
    if (t.carriage > zero) out.append({60001001, carriage, named, std::nullopt, t.carriage});
    // Negative carriage moves to the debit side with its sign reversed, so -30 is posted as a
    // debit of 30. Zero carriage adds no line.
    if (t.carriage < zero) out.append({60001001, carriage, named, -t.carriage, std::nullopt});
    return out;
}

TradeDocumentConfig SaleInvoicesSimple::config() {
    TradeDocumentConfig c;
    // Window name and button positions come from the session's entry for the type, which must
    // exist because the pointer is used directly.
    const session::DocumentType* type = session::documentType(kType);
    DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {kType, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = type->browseRight;
    p.postRight = type->postRight;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.caption = QStringLiteral("Sale Invoices");
    p.documentNoun = QStringLiteral("sale invoice");
    p.heading = QStringLiteral("SALE INVOICES (NON TAX)");
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    // The same name that FindSalesSimple gives its list below; change both together.
    p.findWindow = QStringLiteral("FindSalesSimple");
    p.voucherLayout = VoucherLayout::Voucher2;
    // The search covers the non-tax invoices only; the text names both kinds.
    p.duplicateSerialText = QStringLiteral(
        "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving this would "
        "create duplicate values.");
    // The invoice is typed from its date down to its remarks, the boxes computed beside them passed
    // over; the buttons follow, and the invoice type comes last. The serial is typed only once clicked.
    p.serialTabStop = false;
    // These are control names, so renaming a control means changing it here too. kOtherControls
    // stands for the controls not listed, which places them before the invoice type.
    p.tabOrder = {QStringLiteral("DocNo"),        QStringLiteral("TrDate"),       QStringLiteral("PartyCodeTxt"),
                  QStringLiteral("PartyBal"),     QStringLiteral("PartyNameTxt"), QStringLiteral("PartyAddress"),
                  QStringLiteral("PartyTel"),     QStringLiteral("D1"),           QStringLiteral("D1Dt"),
                  QStringLiteral("D2"),           QStringLiteral("D2Dt"),         QStringLiteral("Terms"),
                  QStringLiteral("IncomeCode"),   QStringLiteral("IncomeAcc"),    QStringLiteral("SerialBox"),
                  QStringLiteral("Grid"),         QStringLiteral("GrTot"),        QStringLiteral("Disc"),
                  QStringLiteral("TExc"),         QStringLiteral("Discount"),     QStringLiteral("GTotal"),
                  QStringLiteral("Carriage"),     QStringLiteral("NetTotal"),     QStringLiteral("Received"),
                  QStringLiteral("Balance"),      QStringLiteral("LocationList"), QStringLiteral("JobList"),
                  QStringLiteral("EmpList"),      QStringLiteral("Desc"),         QStringLiteral("CancelOption"),
                  platform::kOtherControls,       QStringLiteral("InvTypeList")};
    c.typeEntries = {QStringLiteral("Sale Invoice"), QStringLiteral("Service Invoice")};
    c.settingsWindow = QStringLiteral("InvoiceSettings");
    // The tax columns, the tax calculation setting and the tax number boxes are switched off
    // separately; changing one does not change the others.
    c.taxColumns = false;
    c.withTax = false;
    c.taxNumbersShown = false;
    c.historyTypes = {kType};
    c.stockFlag = [] { return session::loginState().InvSI; };
    // Replaces the shared window's choice of ledger lines with the function above.
    c.ledgerLines = simpleSaleLedgerLines;
    // An invoice below zero is received above its total, but for the walk-in
    // customer, who pays the total; a lone minus in the carriage is no amount.
    c.negativeNetTotalAsReceivedAbove = true;
    c.keepsLoneMinus = false;
    c.conversions = tradeConversions(kType);
    return c;
}

SaleInvoicesSimple::SaleInvoicesSimple(QWidget* parent) : TradeDocument(config(), parent) {}

void SaleInvoicesSimple::DocumentPrint() {
    printSimpleSaleInvoice(*this, session::loginState());
}

// Fills in what is particular to this list, lets saleInvoiceFindList complete the parts common to
// sale invoices, and applies the non-tax column widths to the finished result.
FindListParams FindSalesSimple() {
    FindListParams s;
    s.windowName = QStringLiteral("FindSalesSimple");
    s.scope = {kType, false};
    s.caption = QStringLiteral("Find Sales (Non Tax)");
    s.heading = QStringLiteral("SALES INVOICES (NON TAX)");
    s.browseRight = session::documentType(kType)->browseRight;
    s.documentWindow = QStringLiteral("SaleInvoicesSimple");
    return withColumnWidths(saleInvoiceFindList(s, true), kNonTaxFindWidths);
}

}  // namespace documents
