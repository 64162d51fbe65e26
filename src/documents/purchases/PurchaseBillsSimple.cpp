/*
 * Turns the taxed bill's configuration into that of the non-tax bill and supplies its ledger
 * lines, order date lookup and find list. PurchaseBillsSimple::config() overrides the type,
 * rights, captions, tax switches and ledger function; what it does not name, such as the vendor
 * class, the stock flag and the refusal texts, stays as PurchaseBills::config() set it. The window
 * and the find list are tied together by the document type and by each other's window names.
 */
#include "documents/purchases/PurchaseBillsSimple.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/lists/AccountSource.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/prints/NonTaxPrint.h"
#include "documents/purchases/FindPurchases.h"
#include "documents/purchases/PurchaseBill.h"
#include "documents/purchases/PurchaseBills.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

#include <QLineEdit>

namespace purchases {

namespace {
// Keeps these bills apart from the taxed ones of type 21; the purchase order window names both
// types for its price history.
constexpr int kSimpleType = 22;
}

using db::Decimal;
using documents::LedgerLine;

// Debits and credits balance whether the bill is paid in part or in full. With grandTotal 1000,
// carriage 50, netTotal 1050, received 300 and balance 750, the debits are 1000, 50 and 300 and
// the credits 300 cash and 1050 vendor, 1350 on each side. Paid in full, the vendor gets no line:
// 1000 and 50 stand against 1050 cash.
QVector<LedgerLine> simplePurchaseLedgerLines(const documents::TradeFigures& f) {
    const documents::TradeTotals& t = f.totals;
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    const Decimal zero;
    const QString carriage = QStringLiteral("Carriage & Freight Inwards");
    QVector<LedgerLine> out;
    out.append({f.second.code, f.second.name, named, t.grandTotal, std::nullopt});
    if (t.carriage > zero) out.append({50001004, carriage, named, t.carriage, std::nullopt});
    // The sign is turned so that the ledger holds a positive credit: carriage of -50 becomes a
    // credit of 50. Zero carriage writes no line at all.
    if (t.carriage < zero) out.append({50001004, carriage, named, std::nullopt, -t.carriage});
    if (t.received > zero && t.balance > zero)
        out.append({f.party.code, f.party.name, f.narration, t.received, std::nullopt});
    // Cash is credited whenever something was paid, with or without a balance left. Serial 15 with
    // reference A-7 ends the text in "Invoice No 15/A-7".
    if (t.received > zero)
        out.append({10001001, QStringLiteral("Cash in Hand"),
                    f.party.name + QStringLiteral(" - Invoice No ") + QString::number(f.serial) + u'/' + f.reference,
                    std::nullopt, t.received});
    if (t.balance > zero) out.append({f.party.code, f.party.name, f.narration, std::nullopt, t.netTotal});
    return out;
}

documents::TradeDocumentConfig PurchaseBillsSimple::config() {
    documents::TradeDocumentConfig c = PurchaseBills::config();
    // Type 22 has to be present in the document type table, because the pointer is used straight
    // away for the window name and the rights.
    const session::DocumentType* type = session::documentType(kSimpleType);
    documents::DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {kSimpleType, false};
    p.browseRight = type->browseRight;
    p.postRight = type->postRight;
    p.caption = QStringLiteral("Purchases (Non Tax)");
    p.documentNoun = QStringLiteral("purchase bill");
    p.heading = QStringLiteral("PURCHASES (NON TAX)");
    p.findWindow = QStringLiteral("FindPurchasesSimple");
    p.duplicateSerialText.clear();
    // The bill is typed in the order of its fields, the boxes computed beside them passed over.
    p.tabOrder = {QStringLiteral("DocNo"),        QStringLiteral("TrDate"),       QStringLiteral("PartyCodeTxt"),
                  QStringLiteral("PartyBal"),     QStringLiteral("PartyNameTxt"), QStringLiteral("PartyAddress"),
                  QStringLiteral("PartyTel"),     QStringLiteral("D1"),           QStringLiteral("D1Dt"),
                  QStringLiteral("D2"),           QStringLiteral("D2Dt"),         QStringLiteral("Terms"),
                  QStringLiteral("IncomeCode"),   QStringLiteral("IncomeAcc"),    QStringLiteral("Grid"),
                  QStringLiteral("GrTot"),        QStringLiteral("Disc"),         QStringLiteral("TExc"),
                  QStringLiteral("Discount"),     QStringLiteral("GTotal"),       QStringLiteral("Carriage"),
                  QStringLiteral("NetTotal"),     QStringLiteral("Received"),     QStringLiteral("Balance"),
                  QStringLiteral("LocationList"), QStringLiteral("JobList"),      QStringLiteral("EmpList"),
                  QStringLiteral("Desc"),         QStringLiteral("CancelOption")};
    c.partyNameTyped = true;  // filled from the vendor's account, typed over for a branch
    c.taxColumns = false;
    c.withTax = false;
    c.taxNumbersShown = false;
    c.historyTypes = {kSimpleType};
    c.itemCodeMatch = documents::TypedCodeMatch::TrailingWildcard;
    // Has to be replaced together with the tax switches, since the inherited purchaseLedgerLines
    // also posts sales tax and excise duty.
    c.ledgerLines = simplePurchaseLedgerLines;
    c.negativeNetTotalAsReceivedAbove = true;  // a bill below zero is paid above its total
    c.conversions.clear();
    return c;
}

PurchaseBillsSimple::PurchaseBillsSimple(QWidget* parent) : TradeDocument(config(), parent) {
    connect(D2, &QLineEdit::editingFinished, this, [this] { lookUpOrderDate(); });
}

void PurchaseBillsSimple::DocumentPrint() { documents::printSimplePurchaseBill(*this, session::loginState()); }

// Our purchase order of that serial, posted and not cancelled, proposes its
// date, in the one date form of every box.
void PurchaseBillsSimple::lookUpOrderDate() {
    const session::LoginState& s = session::loginState();
    try {
        // An unknown serial or a failed query leaves the date box as it is, so nothing the user
        // typed is lost.
        if (const std::optional<QString> d = purchaseOrderDate(s.Veskconn, D2->text(), s.FYID, s.CompanyID))
            D2Dt->setText(*d);
    } catch (const db::DbError&) {
    }
}

documents::FindListParams FindPurchasesSimple() {
    documents::FindListParams s;
    // The same name stands as findWindow in PurchaseBillsSimple::config(), and documentWindow
    // below names the bill's window in return; rename them together.
    s.windowName = QStringLiteral("FindPurchasesSimple");
    s.scope = {kSimpleType, false};
    s.caption = QStringLiteral("Find Purchases (Non Tax)");
    s.heading = QStringLiteral("PURCHASES (NON TAX)");
    s.browseRight = session::documentType(kSimpleType)->browseRight;
    s.documentWindow = QStringLiteral("PurchaseBillsSimple");
    return documents::withColumnWidths(purchaseBillFindList(s, true), documents::kNonTaxFindWidths);
}

}  // namespace purchases
