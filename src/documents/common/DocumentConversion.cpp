/*
 * Turns a saved document into a new one of another type, driven by a table with one row for each
 * source and target pair. tradeConversions offers a source type's rows to a window as buttons,
 * each with a refusal check and an action. The action, convertDocument, copies the saved lines and
 * the header fields the row asks for, has saveTradeDocument write them, and replaces parts of that
 * write through the amend callback. A note naming the new document then goes onto the source.
 * Everything is written under one guard, so the new document and the note are committed together.
 */
#include "documents/common/DocumentConversion.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "documents/common/AmountToWords.h"
#include "documents/common/DocumentNumbering.h"
#include "documents/common/ItemLineGrid.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

namespace documents {

using db::Decimal;

namespace {

// Starts a row for a quotation with the fields its conversions differ in; the caller sets amounts,
// posting and what travels. All other fields keep the defaults of ConversionRow.
ConversionRow quotationInto(int target, const char* column, const char* button, const char* caption,
                            const char* timer, quint8 action) {
    ConversionRow r;
    r.sourceType = 91;
    r.targetType = target;
    r.noteColumn = QString::fromLatin1(column);
    r.buttonName = QString::fromLatin1(button);
    r.caption = QString::fromLatin1(caption);
    r.timerName = QString::fromLatin1(timer);
    r.action = action;
    r.sourceWord = QStringLiteral("quotation");
    return r;
}

// A source's date as the references of its target hold it.
QString sourceDateText(const db::Recordset& src) {
    // The first ten characters are the ISO date, so 2024-03-05 00:00:00 becomes 05-03-2024. Text
    // that is no date gives an empty string.
    return QDate::fromString(src.text(QStringLiteral("TranDate")).left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy"));
}

// Builds the rows in the order the buttons are offered. Several rows start as a copy of an earlier
// one and override what differs, so a field changed on the first row also reaches its copies
// unless they set it themselves. Check those before editing a base row.
QVector<ConversionRow> buildTable() {
    QVector<ConversionRow> t;

    // The quotation: each conversion writes a new document; the note names the latest.
    ConversionRow order = quotationInto(93, "Text9", "ConvertBttn", "Convert Order", "ConvertTimerOrder", 5);
    order.amount = ConversionAmount::ExclTax;
    order.fixedStockFlag = 1;  // an order never counts in stock
    t << order;
    ConversionRow challan = quotationInto(94, "Text10", "ConvertBttn2", "Convert D.C.", "ConvertTimerDC", 4);
    // Having no ledger posting, the challan takes its amount from the lines' value before tax.
    challan.amount = ConversionAmount::ExclTax;
    challan.employeeKept = false;
    challan.timeOfSupply = true;
    t << challan;
    ConversionRow taxInvoice =
        quotationInto(31, "Text11", "ConvertBttn3", "Convert Invoice (Tax)", "ConvertTimerInvoice", 3);
    taxInvoice.posting = ConversionPosting::SalesTax;
    // The new invoice is posted only when the session posts automatically; a row with this flag
    // set is posted regardless.
    taxInvoice.alwaysPosted = false;
    taxInvoice.secondAccount = 40001001;
    taxInvoice.secondName = QStringLiteral("Sales");
    t << taxInvoice;
    // Shares Text11 with the tax invoice, so the later of the two conversions replaces the earlier
    // note. The prefix of the target type is what tells them apart.
    ConversionRow simpleInvoice =
        quotationInto(32, "Text11", "ConvertBttn4", "Convert Invoice", "ConvertTimerInvoiceSimple", 2);
    simpleInvoice.posting = ConversionPosting::NonTax;
    simpleInvoice.alwaysPosted = false;
    simpleInvoice.secondAccount = 40001001;
    simpleInvoice.secondName = QStringLiteral("Sales");
    t << simpleInvoice;

    // The sale order: into a challan, a sales tax or a non-tax invoice, as often as
    // asked; the order's reference and date travel with it, and the note names the latest.
    ConversionRow orderChallan;
    orderChallan.sourceType = 93;
    orderChallan.targetType = 94;
    orderChallan.noteColumn = QStringLiteral("Text9");
    orderChallan.amount = ConversionAmount::ExclTax;
    orderChallan.employeeKept = false;
    orderChallan.jobKept = true;
    // Together with the next flag this takes D1 from the order but fills D1Date with the order's
    // own date, not with its stored D1Date.
    orderChallan.referencesKept = true;
    orderChallan.sourceDateAsD1Date = true;
    // The order's serial and date become the challan's D2 and D2Date.
    orderChallan.sourceAsReference2 = true;
    orderChallan.timeOfSupply = true;
    orderChallan.buttonName = QStringLiteral("ConvertBttn2");
    orderChallan.caption = QStringLiteral("Convert D.C.");
    orderChallan.timerName = QStringLiteral("ConvertTimerDC");
    orderChallan.action = 4;
    orderChallan.sourceWord = QStringLiteral("sale order");
    t << orderChallan;
    // Copied from the challan row, so the challan's settings that do not suit an invoice are
    // turned back one by one: the employee travels again, and the second reference and the time of
    // supply do not.
    ConversionRow orderTax = orderChallan;
    orderTax.targetType = 31;
    orderTax.noteColumn = QStringLiteral("Text10");
    orderTax.amount = ConversionAmount::Posting;
    orderTax.posting = ConversionPosting::SalesTax;
    orderTax.alwaysPosted = false;
    orderTax.employeeKept = true;
    orderTax.sourceAsReference2 = false;
    orderTax.timeOfSupply = false;
    orderTax.secondAccount = 40001001;
    orderTax.secondName = QStringLiteral("Sales");
    orderTax.buttonName = QStringLiteral("ConvertBttn3");
    orderTax.caption = QStringLiteral("Convert Invoice (Tax)");
    orderTax.timerName = QStringLiteral("ConvertTimerInvoice");
    orderTax.action = 3;
    t << orderTax;
    ConversionRow orderNonTax = orderTax;
    orderNonTax.targetType = 32;
    orderNonTax.posting = ConversionPosting::NonTax;
    orderNonTax.buttonName = QStringLiteral("ConvertBttn4");
    orderNonTax.caption = QStringLiteral("Convert Invoice");
    orderNonTax.timerName = QStringLiteral("ConvertTimerInvoiceSimple");
    orderNonTax.action = 2;
    t << orderNonTax;

    // The sales tax invoice: one challan and one gate pass, never a second.
    ConversionRow invoiceChallan;
    invoiceChallan.sourceType = 31;
    invoiceChallan.targetType = 94;
    // D2 is both the note and the test for a second conversion. noteIsSerial stores the bare
    // serial there and the date in D2Date, so a challan number already held in D2 blocks the
    // conversion just as an earlier conversion does.
    invoiceChallan.noteColumn = QStringLiteral("D2");
    invoiceChallan.noteIsSerial = true;
    invoiceChallan.once = true;
    invoiceChallan.onceText = QStringLiteral(
        "This sale invoice already names delivery challan No. %1. It cannot be converted into another one.");
    invoiceChallan.amount = ConversionAmount::SourceAmount;
    invoiceChallan.employeeKept = false;
    invoiceChallan.jobKept = true;
    invoiceChallan.locationKept = true;
    invoiceChallan.referencesKept = true;
    invoiceChallan.timeOfSupply = true;
    invoiceChallan.buttonName = QStringLiteral("ConvertBttn2");
    invoiceChallan.caption = QStringLiteral("Convert D.C.");
    invoiceChallan.timerName = QStringLiteral("ConvertTimerDC");
    invoiceChallan.action = 4;
    invoiceChallan.sourceWord = QStringLiteral("sale invoice");
    t << invoiceChallan;
    // Keeps once from the challan row, but tests and writes Text10, so converting into a challan
    // does not block the gate pass or the other way round.
    ConversionRow invoicePass = invoiceChallan;
    invoicePass.targetType = 30;
    invoicePass.noteColumn = QStringLiteral("Text10");
    invoicePass.noteIsSerial = false;
    invoicePass.onceText = QStringLiteral(
        "This sale invoice has already been converted (%1). It cannot be converted into another outwards gate pass.");
    invoicePass.amount = ConversionAmount::ExclTax;
    // Carries D2 and D2Date along, which hold the challan's serial and date when the invoice was
    // converted into one before.
    invoicePass.reference2Kept = true;
    invoicePass.buttonName = QStringLiteral("ConvertBttn3");
    invoicePass.caption = QStringLiteral("Convert O.G.P.");
    invoicePass.timerName = QStringLiteral("ConvertTimerOGP");
    invoicePass.action = 5;
    t << invoicePass;

    // The delivery challan: each conversion writes a new document; Text10
    // names the latest invoice, Text9 the latest gate pass.
    ConversionRow challanInvoice;
    challanInvoice.sourceType = 94;
    challanInvoice.targetType = 31;
    challanInvoice.noteColumn = QStringLiteral("Text10");
    challanInvoice.posting = ConversionPosting::SalesTax;
    challanInvoice.alwaysPosted = false;
    challanInvoice.secondAccount = 40001001;
    challanInvoice.secondName = QStringLiteral("Sales");
    challanInvoice.employeeKept = false;
    challanInvoice.jobKept = true;
    challanInvoice.locationKept = true;
    challanInvoice.referencesKept = true;
    // The challan's own serial and date go into D2 and D2Date, while D1 and D1Date are copied as
    // the challan holds them.
    challanInvoice.sourceAsReference2 = true;
    challanInvoice.buttonName = QStringLiteral("ConvertBttn3");
    challanInvoice.caption = QStringLiteral("Convert Invoice (Tax)");
    challanInvoice.timerName = QStringLiteral("ConvertTimerInvoice");
    challanInvoice.action = 3;
    challanInvoice.sourceWord = QStringLiteral("delivery challan");
    t << challanInvoice;
    // Keeps Text10 as its note column, so the note names whichever invoice, with tax or without,
    // was made last.
    ConversionRow challanSimple = challanInvoice;
    challanSimple.targetType = 32;
    challanSimple.posting = ConversionPosting::NonTax;
    challanSimple.buttonName = QStringLiteral("ConvertBttn4");
    challanSimple.caption = QStringLiteral("Convert Invoice");
    challanSimple.timerName = QStringLiteral("ConvertTimerInvoice2");
    challanSimple.action = 4;
    t << challanSimple;
    ConversionRow challanPass = challanInvoice;
    challanPass.targetType = 30;
    challanPass.noteColumn = QStringLiteral("Text9");
    // The copy came from an invoice, so posting, second account and posted state must all be
    // reset. A posting left here would write ledger lines for a gate pass.
    challanPass.posting = ConversionPosting::None;
    challanPass.amount = ConversionAmount::ExclTax;
    challanPass.alwaysPosted = true;
    challanPass.secondAccount = 0;
    challanPass.secondName.clear();
    // Copies Text6, Text7 and Text8. Text6 is where a conversion stores the time of supply, so the
    // pass shows the challan's time and not a new one.
    challanPass.textsKept = true;
    challanPass.buttonName = QStringLiteral("ConvertBttn5");
    challanPass.caption = QStringLiteral("Convert O.G.P.");
    challanPass.timerName = QStringLiteral("ConvertTimerOGP");
    challanPass.action = 5;
    t << challanPass;
    // The outwards gate pass: into a sales tax or a non-tax invoice, as often
    // as asked; its references, job and location travel with it, and Text9
    // names the latest invoice.
    ConversionRow outwardsInvoice;
    outwardsInvoice.sourceType = 30;
    outwardsInvoice.targetType = 31;
    outwardsInvoice.noteColumn = QStringLiteral("Text9");
    outwardsInvoice.posting = ConversionPosting::SalesTax;
    outwardsInvoice.alwaysPosted = false;
    outwardsInvoice.secondAccount = 40001001;
    outwardsInvoice.secondName = QStringLiteral("Sales");
    outwardsInvoice.employeeKept = false;
    outwardsInvoice.jobKept = true;
    outwardsInvoice.locationKept = true;
    outwardsInvoice.referencesKept = true;
    // Unlike the challan's row, this one passes on the D2 reference the gate pass already holds
    // and does not put the pass's own serial there.
    outwardsInvoice.reference2Kept = true;
    outwardsInvoice.buttonName = QStringLiteral("ConvertBttn3");
    outwardsInvoice.caption = QStringLiteral("Convert Invoice (Tax)");
    outwardsInvoice.timerName = QStringLiteral("ConvertTimerInvoice");
    outwardsInvoice.action = 3;
    outwardsInvoice.sourceWord = QStringLiteral("gate pass");
    t << outwardsInvoice;
    ConversionRow outwardsSimple = outwardsInvoice;
    outwardsSimple.targetType = 32;
    outwardsSimple.posting = ConversionPosting::NonTax;
    outwardsSimple.buttonName = QStringLiteral("ConvertBttn4");
    outwardsSimple.caption = QStringLiteral("Convert Invoice");
    outwardsSimple.timerName = QStringLiteral("ConvertTimerInvoice2");
    outwardsSimple.action = 4;
    t << outwardsSimple;
    // The non-tax sale invoice: the same two targets, each conversion a new
    // document whose serial the note names (the latest one).
    ConversionRow simpleChallan = invoiceChallan;
    simpleChallan.sourceType = 32;
    simpleChallan.once = false;
    simpleChallan.onceText.clear();
    t << simpleChallan;
    ConversionRow simplePass = invoicePass;
    simplePass.sourceType = 32;
    simplePass.once = false;
    simplePass.onceText.clear();
    t << simplePass;

    // The purchase order: into a purchase bill with or without sales tax, as
    // often as goods arrive (each conversion writes a new bill, and Text10
    // names the latest); the order's serial and date are the bill's second
    // reference, the vendor's invoice is typed in the bill window later.
    ConversionRow orderBill;
    orderBill.sourceType = 92;
    orderBill.targetType = 21;
    orderBill.noteColumn = QStringLiteral("Text10");
    // A prefix set here takes precedence over the one of the target's document type. Bill 12 is
    // noted as Purchase (Tax) No. 12.
    orderBill.notePrefix = QStringLiteral("Purchase (Tax) No. ");
    orderBill.posting = ConversionPosting::PurchaseTax;
    orderBill.alwaysPosted = false;
    orderBill.secondAccount = 50001002;
    orderBill.secondName = QStringLiteral("Purchases");
    orderBill.jobKept = true;
    orderBill.sourceAsReference2 = true;
    orderBill.buttonName = QStringLiteral("ConvertBttn");
    orderBill.caption = QStringLiteral("Convert Purchase (Tax)");
    orderBill.timerName = QStringLiteral("ConvertTimer");
    orderBill.action = 3;
    orderBill.sourceWord = QStringLiteral("purchase order");
    t << orderBill;
    // Into an inwards gate pass, as often as goods arrive: the ordered lines as
    // received at the company's own location, the order's serial and date as
    // the pass's purchase order reference; Text9 names the latest pass. The
    // vendor's challan, the vehicle and the driver are typed in the pass later.
    ConversionRow orderPass;
    orderPass.sourceType = 92;
    orderPass.targetType = 20;
    orderPass.noteColumn = QStringLiteral("Text9");
    orderPass.amount = ConversionAmount::ExclTax;
    orderPass.jobKept = true;
    orderPass.sourceAsReference2 = true;
    orderPass.timeOfSupply = true;
    orderPass.buttonName = QStringLiteral("ConvertBttn2");
    orderPass.caption = QStringLiteral("Convert I.G.P.");
    orderPass.timerName = QStringLiteral("ConvertTimerIGP");
    orderPass.action = 4;
    orderPass.sourceWord = QStringLiteral("purchase order");
    t << orderPass;
    // Copied from the tax bill, not from the gate pass just above it. Both bills write Text10, and
    // their prefixes show which kind the latest was.
    ConversionRow orderSimpleBill = orderBill;
    orderSimpleBill.targetType = 22;
    orderSimpleBill.notePrefix = QStringLiteral("Purchase (Non Tax) No. ");
    orderSimpleBill.posting = ConversionPosting::PurchaseNonTax;
    orderSimpleBill.buttonName = QStringLiteral("ConvertBttn3");
    orderSimpleBill.caption = QStringLiteral("Convert Purchase");
    orderSimpleBill.timerName = QStringLiteral("ConvertTimer2");
    orderSimpleBill.action = 2;
    t << orderSimpleBill;

    // The inwards gate pass: into a purchase bill with or without sales tax,
    // as often as asked, at the pass's location and for its job, carrying the
    // purchase order reference it holds; Text9 names the latest bill.
    ConversionRow passBill;
    passBill.sourceType = 20;
    passBill.targetType = 21;
    passBill.noteColumn = QStringLiteral("Text9");
    passBill.notePrefix = QStringLiteral("Purchase (Tax) No. ");
    passBill.posting = ConversionPosting::PurchaseTax;
    passBill.alwaysPosted = false;
    passBill.secondAccount = 50001002;
    passBill.secondName = QStringLiteral("Purchases");
    passBill.employeeKept = false;
    passBill.jobKept = true;
    passBill.locationKept = true;
    // The bill takes the purchase order reference out of the pass's D2, so it points to the order
    // and not to the pass.
    passBill.reference2Kept = true;
    passBill.buttonName = QStringLiteral("ConvertBttn3");
    passBill.caption = QStringLiteral("Convert Purchase (Tax)");
    passBill.timerName = QStringLiteral("ConvertTimerInvoice");
    passBill.action = 3;
    passBill.sourceWord = QStringLiteral("inwards gate pass");
    t << passBill;
    // Repeats the tax bill's location, job and reference rules; only the posting, the target, the
    // prefix and the button differ.
    ConversionRow passSimple = passBill;
    passSimple.targetType = 22;
    passSimple.notePrefix = QStringLiteral("Purchase (Non Tax) No. ");
    passSimple.posting = ConversionPosting::PurchaseNonTax;
    passSimple.buttonName = QStringLiteral("ConvertBttn4");
    passSimple.caption = QStringLiteral("Convert Purchase");
    passSimple.timerName = QStringLiteral("ConvertTimerInvoice2");
    passSimple.action = 4;
    t << passSimple;
    return t;
}

// The line columns a conversion carries over; a column not listed here is not copied. Both stock
// columns are included, so a quantity stays in the column the source keeps it in. ProductSerials
// is listed but skipped for sources whose type keeps no serials.
const QStringList kCopiedLineColumns = {
    QStringLiteral("ItemCode"),     QStringLiteral("ItemName"),  QStringLiteral("ProductSerials"),
    QStringLiteral("Packs"),        QStringLiteral("PackPcs"),   QStringLiteral("Unit"),
    QStringLiteral("Rate"),         QStringLiteral("GrossAmt"),  QStringLiteral("DiscRate"),
    QStringLiteral("DiscAmt"),      QStringLiteral("ItemValue"), QStringLiteral("Tax1RateType"),
    QStringLiteral("Tax1Rate"),     QStringLiteral("Tax1Amt"),   QStringLiteral("Tax2RateType"),
    QStringLiteral("Tax2Rate"),     QStringLiteral("Tax2Amt"),   QStringLiteral("TotalInclTax"),
    QStringLiteral("StockOut"),     QStringLiteral("StockIn"),   QStringLiteral("Serial")};

// Tells the vendor side by posting alone, so it is false for an inwards gate pass, which posts
// nothing; purchaseSide covers that case.
bool purchase(ConversionPosting p) { return p == ConversionPosting::PurchaseTax || p == ConversionPosting::PurchaseNonTax; }
// A target of the purchase chain: a bill, or the inwards gate pass that posts nothing.
bool purchaseSide(const ConversionRow& row) { return purchase(row.posting) || row.targetType == 20; }
// True for the two postings whose target carries no tax. Their lines are stripped of tax in
// convertDocument, and they get no tax lines in the ledger.
bool taxFree(ConversionPosting p) { return p == ConversionPosting::NonTax || p == ConversionPosting::PurchaseNonTax; }

// Asks for the type as well as the number, so a number that belongs to another kind of document is
// treated as missing. It throws instead of returning an empty set, and callers can read columns
// without checking.
db::Recordset sourceHeader(const QSqlDatabase& db, const ConversionRow& row, qint64 tranNo) {
    db::Recordset h = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ? AND TranType = ?"), {tranNo, row.sourceType});
    if (h.isEmpty()) throw db::DbError(QStringLiteral("The saved %1 is no longer there.").arg(row.sourceWord));
    return h;
}

// The row's own prefix wins, then that of the target's document type. With neither the note is the
// serial alone.
QString notePrefix(const ConversionRow& row) {
    if (!row.notePrefix.isEmpty()) return row.notePrefix;
    const session::DocumentType* t = session::documentType(row.targetType);
    return t ? t->notePrefix : QString();
}

// Appends one ledger line with the amount on the given side; the other side stays empty, not zero.
void add(QVector<LedgerLine>& out, Side side, const TradeAccount& a, const QString& desc, const Decimal& amount) {
    if (side == Side::Debit) out.append({a.code, a.name, desc, amount, std::nullopt});
    else out.append({a.code, a.name, desc, std::nullopt, amount});
}

// The ledger lines of a converted invoice or bill, in their order.
QVector<LedgerLine> conversionLedgerLines(ConversionPosting p, const TradeFigures& f) {
    const TradeTotals& t = f.totals;
    const Decimal zero;
    // The party's own line carries the plain narration. The other lines put the party's name
    // before it, since those accounts are shared by many parties.
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    const TradeAccount salesTax{22001002, QStringLiteral("Sales Tax Payable")};
    const TradeAccount excise{22001003, QStringLiteral("Excise Duty Payable")};
    QVector<LedgerLine> out;
    // A sale debits the party with the net total and credits the taxes and the sales account. With
    // a value of 1000, sales tax of 170, excise of 20 and a net total of 1190, the party's debit
    // of 1190 meets credits of 170, 20 and 1000. A tax of zero gets no line.
    if (!purchase(p)) {
        add(out, Side::Debit, f.party, f.narration, t.netTotal);
        if (p == ConversionPosting::SalesTax) {
            if (t.salesTax > zero) add(out, Side::Credit, salesTax, named, t.salesTax);
            if (t.exciseDuty > zero) add(out, Side::Credit, excise, named, t.exciseDuty);
        }
        add(out, Side::Credit, f.second, named, t.valueExclTax);
    } else {
        // A purchase mirrors the sale: the purchase account and the taxes are debited, the party
        // is credited. The same two tax accounts are used as for sales, on the opposite side.
        add(out, Side::Debit, f.second, named, t.valueExclTax);
        if (p == ConversionPosting::PurchaseTax) {
            if (t.salesTax > zero) add(out, Side::Debit, salesTax, named, t.salesTax);
            if (t.exciseDuty > zero) add(out, Side::Debit, excise, named, t.exciseDuty);
        }
        add(out, Side::Credit, f.party, f.narration, t.netTotal);
    }
    return out;
}

// The rules the target is checked and written by: the sales or purchase
// trade document of its type, with the conversion's own posting.
TradeDocumentConfig targetRules(const ConversionRow& row, const ConversionContext& c) {
    TradeDocumentConfig config;
    config.window.scope = {row.targetType, false};
    // Posting and a second account go together: a row without a posting has no counter account to
    // check or store.
    config.posts = row.posting != ConversionPosting::None;
    config.secondAccount = config.posts;
    config.walkInPaysAtOnce = false;  // what a conversion leaves on credit stays there
    config.creditLimitQuestion = false;
    // A sale order takes the lines below zero a quotation may hold; every other
    // target refuses them by its own checks.
    config.negativeLinesRefused = row.targetType != 93;
    // The settings so far serve the sales side. For bills and the inwards gate pass the party must
    // be a vendor, open items go to AgingCr and quantities are read from StockIn, so these must be
    // overridden together.
    if (purchaseSide(row)) {
        config.partyClass = 210;
        config.walkInParty = 21001001;
        config.secondClass = 500;
        config.openItemTable = AgingTable::AgingCr;
        config.noPartyText = QStringLiteral("Select a correct vendor.");
        config.partyClassText =
            QStringLiteral("The account in the vendor box is not a vendor. Select a vendor from the list.");
        config.secondClassText = QStringLiteral(
            "The account in the purchase account box is not a purchase account. Select a purchase account from the "
            "list.");
        // The bill window's own refusal.
        config.walkInBalanceText = QStringLiteral(
            "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / Cash "
            "Purchase Account.");
        config.documentWord = row.targetType == 20 ? QStringLiteral("inwards gate pass") : QStringLiteral("bill");
        config.quantityField = QStringLiteral("StockIn");
    }
    // The two invoice types share this message because a serial may not repeat across either of
    // them.
    if (row.targetType == 31 || row.targetType == 32)
        config.window.duplicateSerialText = QStringLiteral(
            "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving this would "
            "create duplicate values.");
    // A fixed flag of zero or more wins. Otherwise the session decides by target type, and without
    // a session state the flag is 0.
    const quint8 flag =
        row.fixedStockFlag >= 0 ? quint8(row.fixedStockFlag) : (c.state ? session::stockFlagOf(row.targetType, *c.state) : 0);
    // The lambda holds the computed value and not the context, so it may outlive the call.
    config.stockFlag = [flag] { return flag; };
    return config;
}

}  // namespace

// Built on first use and kept for the rest of the run, so pointers into it stay valid.
const QVector<ConversionRow>& conversionTable() {
    static const QVector<ConversionRow> table = buildTable();
    return table;
}

// Finds the row of a pair, or null when the pair cannot be converted. The pointer leads into the
// shared table and must not be deleted.
const ConversionRow* conversionRow(int sourceType, int targetType) {
    for (const ConversionRow& r : conversionTable())
        if (r.sourceType == sourceType && r.targetType == targetType) return &r;
    return nullptr;
}

// Returns copies in table order, which is also the order of the buttons. A type without
// conversions gives an empty list.
QVector<ConversionRow> conversionsFrom(int sourceType) {
    QVector<ConversionRow> out;
    for (const ConversionRow& r : conversionTable())
        if (r.sourceType == sourceType) out << r;
    return out;
}

// Gathers what a conversion needs from the login. The context keeps a pointer to the state, not a
// copy, so the state must outlive it.
ConversionContext conversionContext(const session::LoginState& s) {
    ConversionContext c;
    c.fyid = s.FYID;
    c.companyId = s.CompanyID;
    c.userId = s.VeskUser;
    c.fyStart = s.FYStart;
    c.fyEnd = s.FYEnd;
    c.location = s.SLocation;
    c.autoPost = s.AutoPost != 0;
    c.state = &s;
    return c;
}

namespace {
// Returns the text that explains why the saved source cannot be converted, or nothing when it can.
// A source that no longer exists throws instead.
std::optional<QString> refusal(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo,
                               bool storedCancelCounts) {
    const db::Recordset h = sourceHeader(db, row, sourceTranNo);
    if (storedCancelCounts && h.boolean(QStringLiteral("Cancel")))
        return QStringLiteral("This %1 is cancelled. A cancelled %1 cannot be converted.").arg(row.sourceWord);
    // For a conversion allowed once, the filled note column is the proof that it took place.
    // Blanks do not count, and the note's text goes into the message.
    if (row.once) {
        const QString note = h.text(row.noteColumn).trimmed();
        if (!note.isEmpty()) return row.onceText.arg(note);
    }
    return std::nullopt;
}
}  // namespace

// The full check, used by convertDocument on the source as it is stored at that moment.
std::optional<QString> conversionRefused(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo) {
    return refusal(db, row, sourceTranNo, true);
}

// Leaves the stored Cancel mark out of account, since a save that follows may still change it. The
// full check in convertDocument catches a source that is cancelled when the conversion runs.
std::optional<QString> conversionRefusedBeforeSave(const QSqlDatabase& db, const ConversionRow& row,
                                                   qint64 sourceTranNo) {
    return refusal(db, row, sourceTranNo, false);
}

// Writes the new document and returns its TranNo. Any refusal is thrown as a DbError, and none of
// the throws comes after the commit.
qint64 convertDocument(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo,
                       const ConversionContext& c) {
    // The column name is put into the UPDATE text further down, where a bound value cannot stand
    // for it, so only a known header column is let through. The test comes before anything is
    // written.
    if (!headerColumns().contains(row.noteColumn, Qt::CaseInsensitive))
        throw db::DbError(QStringLiteral("The conversion names no note column."));
    // Opened before the checks, so that they, the new serial, the save and the note all fall under
    // the same guard.
    db::WriteGuard guard(db);
    if (const std::optional<QString> why = conversionRefused(db, row, sourceTranNo)) throw db::DbError(*why);
    const QDate today = c.now.date();
    // Both ends of the year count as inside. In a year from 1 July 2024 to 30 June 2025, 30 June
    // 2025 converts and 1 July 2025 is refused.
    if (today < c.fyStart || today > c.fyEnd)
        throw db::DbError(QStringLiteral("Today lies outside the current financial year. A converted document is "
                                         "dated today, so nothing was converted."));
    const db::Recordset src = sourceHeader(db, row, sourceTranNo);

    // The lines as saved, copied in their order.
    const LineTable table = itemLineTable();
    const LineBatch source = LineBatch::open(db, table, sourceTranNo, 0);
    // A batch for a document not yet stored, with as many rows as the source, so row r of one
    // answers to row r of the other.
    LineBatch lines = LineBatch::open(db, table, 0, source.rowCount());
    // Serials travel only from a document whose lines keep them.
    const session::DocumentType* sourceType = session::documentType(row.sourceType);
    // A source type that is not registered counts as keeping no serials.
    const bool serialsKept = sourceType && sourceType->productSerials;
    for (int r = 0; r < source.rowCount(); ++r) {
        for (const QString& col : kCopiedLineColumns)
            if (serialsKept || col != QStringLiteral("ProductSerials")) lines.setValue(r, col, source.value(r, col));
        // Must follow the copy, which brought the source's taxes along. A line with an ItemValue
        // of 1000, a Tax1Amt of 170 and a TotalInclTax of 1170 ends with taxes of 0 and a total of
        // 1000.
        if (taxFree(row.posting)) {
            for (const char* col : {"Tax1Rate", "Tax1Amt", "Tax2Rate", "Tax2Amt"}) lines.setValue(r, QString::fromLatin1(col), 0);
            lines.setValue(r, QStringLiteral("TotalInclTax"), source.value(r, QStringLiteral("ItemValue")));
        }
    }
    // The side of the target decides which quantity the narration reads, although the text is
    // built from the source's lines.
    const QString quantityField = purchaseSide(row) ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
    // The narration is the source's, as its save built it (with its taxes).
    const QString narration = ItemsNarration(source, quantityField, true);
    // Added up in the database from the source's stored lines. It serves as amount and balance for
    // targets without a posting; the others take their totals from tradeFigures.
    const Decimal valueExclTax = Decimal::fromSqlSum(db::scalar(
        db, QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ?").arg(Decimal::exactSumSql(QStringLiteral("ItemValue"))),
        {sourceTranNo}));

    const TradeDocumentConfig config = targetRules(row, c);
    TradeValue v;
    TradeHeader& h = v.header;
    // The serial comes from the target type's own numbering in this year and company, not from the
    // source.
    h.serialText = QString::number(nextSerial(db, config.window.scope, c.fyid, c.companyId));
    h.date = today;
    h.description = src.text(QStringLiteral("Desc"));
    h.posted = row.alwaysPosted || c.autoPost;
    // Zero stands for no job here, and for no employee on the next line.
    h.jobId = row.jobKept ? src.integer(QStringLiteral("JobIDFrom")) : 0;
    h.empId = row.employeeKept ? src.integer(QStringLiteral("EmpID")) : 0;
    if (row.referencesKept) {
        h.d1 = src.text(QStringLiteral("D1"));
        h.d1Date = row.sourceDateAsD1Date ? sourceDateText(src) : src.text(QStringLiteral("D1Date"));
    }
    if (row.reference2Kept) {
        h.d2 = src.text(QStringLiteral("D2"));
        h.d2Date = src.text(QStringLiteral("D2Date"));
    }
    // Comes after the kept reference on purpose: were a row to ask for both, the source's serial
    // and date would win.
    if (row.sourceAsReference2) {
        h.d2 = src.text(QStringLiteral("DocNo"));
        h.d2Date = sourceDateText(src);
    }
    h.terms = src.text(QStringLiteral("Nature"));
    // A null party must not be read as a code, so the header keeps its initial value and the
    // target's own checks decide about it.
    if (!src.isNull(QStringLiteral("PartyCode2"))) h.partyCode = src.integer(QStringLiteral("PartyCode2"));
    // Name, address and numbers are taken as printed on the source, not looked up again, so a
    // party without an account of its own keeps its details.
    h.partyName = src.text(QStringLiteral("Text1"));
    h.partyAddress = src.text(QStringLiteral("Text2"));
    h.partyTel = src.text(QStringLiteral("Text3"));
    h.partyGST = src.text(QStringLiteral("Text4"));
    h.partyNTN = src.text(QStringLiteral("Text5"));
    if (config.secondAccount) {
        h.secondCode = row.secondAccount;
        h.secondName = row.secondName;
    }
    h.location = row.locationKept ? int(src.integer(QStringLiteral("LocationTo"))) : c.location;
    // The value only points to the batch, so lines has to live until the save has returned.
    v.lines = &lines;

    const Decimal sourceAmount = src.decimal(QStringLiteral("TrAmount"));
    TradeSaveContext save;
    save.fyid = c.fyid;
    save.companyId = c.companyId;
    save.userId = c.userId;
    save.fyStart = c.fyStart;
    save.fyEnd = c.fyEnd;
    save.now = c.now;
    // Adjusts the prepared write before it is stored. It captures the locals of this function by
    // reference and must not be kept beyond the save.
    save.amend = [&](DocumentWrite& w) {
        HeaderValues& hv = w.header;
        if (row.timeOfSupply) hv.set(QStringLiteral("Text6"), c.now.time().toString(QStringLiteral("HH:mm:ss")));
        if (row.textsKept)
            for (const char* col : {"Text6", "Text7", "Text8"})
                hv.set(QString::fromLatin1(col), src.text(QString::fromLatin1(col)));
        // A target without a posting carries no taxes, charges or receipts in its header. From a
        // sales tax invoice of 1170 with a value of 1000, the challan takes a TrAmount of 1170 and
        // the gate pass 1000, while Balance is 1000 for both. The early return leaves the ledger
        // and open items alone.
        if (row.posting == ConversionPosting::None) {
            for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received"})
                hv.set(QString::fromLatin1(col), 0);
            const Decimal amount = row.amount == ConversionAmount::SourceAmount ? sourceAmount : valueExclTax;
            hv.set(QStringLiteral("TrAmount"), amount.toVariant());
            hv.set(QStringLiteral("Balance"), valueExclTax.toVariant());
            // The words are made from the same amount as TrAmount, so the two agree.
            hv.set(QStringLiteral("WordsAmt"), storedWords(amount));
            return;
        }
        // The figures come from the new lines, after any taxes were removed, so a non-tax target
        // posts its net total without them. Only the narration is replaced by the source's.
        TradeFigures f = tradeFigures(config, v);
        f.narration = narration;
        // Replaces the whole list, so the conversion's accounts and line order stand instead of
        // those the save prepared.
        w.ledgerLines = conversionLedgerLines(row.posting, f);
        // One open item for the full net total is what a later receipt or payment settles. It
        // carries the new serial, today's date and the party's code.
        OpenItem item = invoiceItem(row.targetType, f.serial, today, f.party.code, f.totals.netTotal, f.totals.salesTax,
                                    Decimal());
        // A converted non-tax document keeps no base for the tax withheld until its own window saves it.
        if (taxFree(row.posting)) item.trAmountExTax = Decimal();
        // The single row replaces the prepared ones. The table is the one targetRules chose,
        // AgingCr for a bill.
        w.openItems = QVector<QVariantMap>{openItemRow(item, config.openItemTable)};
    };
    // Runs the target's own checks with the rules above. If it throws, the note below is not
    // written and the commit is not reached.
    const qint64 tranNo = saveTradeDocument(db, config, v, save);

    // The note on the source.
    const QString serial = h.serialText;
    // The date column is named after the note column, D2 and D2Date, so noteIsSerial suits only a
    // column that has such a partner. Serial 57 made on 5 March 2024 is stored as 57 and
    // 05-03-2024.
    if (row.noteIsSerial)
        db::exec(db, QStringLiteral("UPDATE Transactions SET %1 = ?, %1Date = ? WHERE TranNo = ?").arg(row.noteColumn),
                 {serial, today.toString(QStringLiteral("dd-MM-yyyy")), sourceTranNo});
    else
        db::exec(db, QStringLiteral("UPDATE Transactions SET %1 = ? WHERE TranNo = ?").arg(row.noteColumn),
                 {notePrefix(row) + serial, sourceTranNo});
    guard.commit();
    return tranNo;
}

// Makes a button description of each row for the source's window. A target type that is not
// registered gives a right of 0 and an empty window name.
QVector<TradeConversion> tradeConversions(int sourceType) {
    QVector<TradeConversion> out;
    for (const ConversionRow& row : conversionsFrom(sourceType)) {
        const session::DocumentType* target = session::documentType(row.targetType);
        TradeConversion t;
        t.buttonName = row.buttonName;
        t.caption = row.caption;
        t.timerName = row.timerName;
        t.right = target ? target->openRight : 0;
        t.action = row.action;
        t.targetWindow = target ? target->window : QString();
        // Both lambdas hold their own copy of the row, because the loop's list is gone by the time
        // a button is pressed.
        t.refused = [row](const QSqlDatabase& db, qint64 tranNo) { return conversionRefusedBeforeSave(db, row, tranNo); };
        t.convert = [row](const QSqlDatabase& db, qint64 tranNo) {
            // The login state is read when the conversion runs and not when the button is made, so
            // a change of year, company or location in between is respected.
            return convertDocument(db, row, tranNo, conversionContext(session::loginState()));
        };
        out << t;
    }
    return out;
}

}  // namespace documents
