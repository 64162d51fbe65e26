/*
 * Turns a payment held by its window into a stored header, settlement rows and ledger lines whose
 * debits equal their credits. WritePayment leads: it works out the totals once, so that header and
 * ledger lines agree, saves the header first to get the transaction number, then writes the rows
 * of the vendor or petty mode under one write guard. It commits only after the stored debits and
 * credits prove equal. What differs between cash and bank comes from the PaymentVariant, while
 * settlementOf, pendingBills and findOpenBill supply bills and grid rows.
 */
#include "documents/accounts/PaymentPosting.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/accounts/PaymentChecks.h"
#include "documents/common/AmountToWords.h"

#include <QSet>
#include <QSqlQuery>

namespace documents::payments {

using db::Decimal;

namespace {

PaymentVariant makeCash() {
    PaymentVariant v;
    v.tranType = kCashType;
    v.windowName = QStringLiteral("CashPayments");
    v.caption = QStringLiteral("Cash Payments");
    v.heading = QStringLiteral("CASH PAYMENTS");
    v.accountLabel = QStringLiteral("Cash Account");
    // ValidatePayment compares the class of the chosen account with this value, so it decides
    // which accounts a cash payment accepts.
    v.accountClass = 100;
    v.cheque = false;
    v.openRight = 68;
    v.browseRight = 70;
    v.postRight = 165;
    v.findWindow = QStringLiteral("FindCashPayments");
    v.paidCaption = QStringLiteral("   Cash Paid for Amount");
    v.accountMissing = QStringLiteral("Select correct cash account.");
    v.paymentKind = QStringLiteral("Cash");
    v.summaryStart = QStringLiteral("Cash Paid Rs.");
    v.vendorLineStart = QStringLiteral("Cash Paid - Invoices ");
    // Makes pettyCredits write one cash credit for each petty line that has an amount.
    v.creditPerPettyLine = true;
    return v;
}

PaymentVariant makeBank() {
    PaymentVariant v;
    v.tranType = kBankType;
    v.windowName = QStringLiteral("BankPayments");
    v.caption = QStringLiteral("Bank Payments");
    v.heading = QStringLiteral("BANK PAYMENTS");
    v.accountLabel = QStringLiteral("Bank Account");
    v.accountClass = 110;
    // Besides naming the account a bank account in refusals, this lets paymentHeader store the
    // cheque number and date.
    v.cheque = true;
    v.openRight = 64;
    v.browseRight = 66;
    v.postRight = 164;
    v.findWindow = QStringLiteral("FindBankPayments");
    v.paidCaption = QStringLiteral("Cheque Paid for Amount");
    v.accountMissing = QStringLiteral("Select correct bank account.");
    v.paymentKind = QStringLiteral("Cheque");
    v.summaryStart = QStringLiteral("Chq Paid Rs.");
    v.vendorLineStart = QStringLiteral("Cheque Paid - Invoices ");
    // Petty lines of a bank payment are balanced by a single credit of their total.
    v.creditPerPettyLine = false;
    return v;
}

QString shown(const Decimal& d) { return db::formatNumber(d, QStringLiteral("0.00")); }

// The side not used stays without a value, and insertLedgerLine then stores NULL there, not 0.
LedgerLine debitLine(qint64 code, const QString& name, const QString& desc, const Decimal& amount) {
    return {code, name, desc, amount, std::nullopt};
}
LedgerLine creditLine(qint64 code, const QString& name, const QString& desc, const Decimal& amount) {
    return {code, name, desc, std::nullopt, amount};
}

void insertLedgerLine(const QSqlDatabase& db, qint64 tranNo, const LedgerLine& l) {
    db::exec(db,
             QStringLiteral("INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {tranNo, l.accCode, l.accName, l.desc, l.debit ? l.debit->toVariant() : QVariant(),
              l.credit ? l.credit->toVariant() : QVariant()});
}

// Columns that belong to vendor payments are set to empty or 0 in petty mode, even if the document
// still holds a vendor, an advance or bills.
HeaderValues paymentHeader(const PaymentDocument& doc, const SettlementTotals& t, const Decimal& petty,
                           const QString& bills) {
    const PaymentVariant& v = *doc.variant;
    HeaderValues h = HeaderValues::blank();
    CommonHeader c = doc.common;
    // The type comes from the variant, whatever the caller left in the common header; only this
    // copy is changed.
    c.tranType = v.tranType;
    setCommonColumns(h, c);
    const bool vendor = doc.mode == PaymentMode::Vendor;
    h.set(QStringLiteral("Nature"), vendor ? kVendorNature : kPettyNature);
    // A cash payment stores empty cheque columns even when the document carries a cheque number.
    h.set(QStringLiteral("D1"), v.cheque ? doc.chequeNo : QString());
    h.set(QStringLiteral("D1Date"), v.cheque ? doc.chequeDate : QString());
    h.set(QStringLiteral("D2"), QString());
    h.set(QStringLiteral("D2Date"), QString());
    h.set(QStringLiteral("PartyCode"), vendor ? doc.vendor : 0);
    h.set(QStringLiteral("PartyCode2"), doc.account);
    h.set(QStringLiteral("Text1"), vendor ? doc.vendorName : QString());
    h.set(QStringLiteral("Text2"), doc.accountName);
    h.set(QStringLiteral("Text3"), v.paymentKind);
    h.set(QStringLiteral("Text8"), vendor ? bills : QString());
    const Decimal zero;
    h.set(QStringLiteral("Discount"), (vendor ? t.discount : zero).toVariant());
    h.set(QStringLiteral("Tax1"), (vendor ? t.gsTax : zero).toVariant());
    h.set(QStringLiteral("Tax2"), (vendor ? t.floodTax : zero).toVariant());
    h.set(QStringLiteral("AdditionalTax"), (vendor ? t.advAdj : zero).toVariant());
    h.set(QStringLiteral("Carriage"), (vendor ? t.whTax : zero).toVariant());
    // TrAmount is what the party is debited, Received what leaves the cash or bank account. A bill
    // of 1600 with 50 withheld and 20 discount gives 1600 and 1530. For petty payments both are
    // the petty total.
    h.set(QStringLiteral("TrAmount"), (vendor ? t.toParty : petty).toVariant());
    h.set(QStringLiteral("Received"), (vendor ? t.paid : petty).toVariant());
    h.set(QStringLiteral("Balance"), (vendor ? doc.advance : zero).toVariant());
    // The amount is rounded to two places before it is put into words, halves away from zero:
    // 1530.005 reads as 1530.01.
    h.set(QStringLiteral("WordsAmt"), storedWords((vendor ? t.toParty : petty).roundHalfAwayFromZero(2)));
    return h;
}

// The row joins two documents: docNo and tranDate are the bill's, docNo2 and tranDate2 the
// payment's. The bill's number and date must be kept as they are, since overSettledBill groups by
// them to find what is settled on a bill.
OpenItem settlementRow(const PaymentDocument& doc, const BillSettlement& b) {
    OpenItem i;
    // A stored row keeps its serial so that it is updated in place; 0 stands for a row entered
    // since.
    i.serial = b.serial;
    i.kind = OpenItemKind::Settlement;
    i.tranType = doc.variant->tranType;
    i.docNo = b.billSerial;
    i.docNo2 = doc.common.serial;
    i.vendorInvNo = b.vendorInvNo;
    i.tranDate = b.billDate;
    i.tranDate2 = doc.common.date;
    // The row settles the payment's vendor, whatever it held before.
    i.partyCode = doc.vendor;
    i.trAmountExTax = b.trAmountExTax;
    i.payment = b.amounts.payment;
    i.whTaxRt = b.amounts.whTaxRt;
    i.whTax = b.amounts.whTax;
    i.floodTaxRt = b.amounts.floodTaxRt;
    i.floodTax = b.amounts.floodTax;
    i.stRt = b.amounts.stRt;
    i.sTax = b.amounts.sTax;
    i.advAdj = b.amounts.advAdj;
    i.discount = b.amounts.discount;
    i.totPayment = b.amounts.totPayment;
    return i;
}

// The petty lines as the batch holds them after its write: the serials kept
// and the cash or bank credits that balance them.
struct PettyWrite {
    QVector<qint64> kept;
    QVector<LedgerLine> credits;
};

// Call this after the batch has been saved, because it reads the serials of the lines. Lines of
// 100 and 50 give two credits for cash, each with its line's text, but one credit of 150 with the
// payment's description for bank.
PettyWrite pettyCredits(const PaymentDocument& doc, const Decimal& total) {
    PettyWrite out;
    const LineBatch& p = *doc.petty;
    for (int r = 0; r < p.rowCount(); ++r) {
        if (!p.inUse(r)) continue;
        // The serial is kept before the amount is looked at, so a line without a debit stays
        // stored even though it gets no credit.
        out.kept << p.value(r, QStringLiteral("Serial")).toLongLong();
        const QVariant debit = p.value(r, QStringLiteral("Debit"));
        if (doc.variant->creditPerPettyLine && !debit.isNull())
            out.credits << creditLine(doc.account, doc.accountName, p.text(r, QStringLiteral("Desc")),
                                      Decimal::fromVariant(debit));
    }
    if (!doc.variant->creditPerPettyLine)
        out.credits << creditLine(doc.account, doc.accountName, doc.common.description, total);
    return out;
}

}  // namespace

// The variant is built on the first call and lives until the program ends, so documents and check
// inputs may hold a pointer to it.
const PaymentVariant& cashPayments() {
    static const PaymentVariant v = makeCash();
    return v;
}

const PaymentVariant& bankPayments() {
    static const PaymentVariant v = makeBank();
    return v;
}

const PaymentVariant& paymentVariant(int tranType) {
    if (tranType == kCashType) return cashPayments();
    if (tranType == kBankType) return bankPayments();
    throw db::DbError(QStringLiteral("Document type %1 is not a payment.").arg(tranType));
}

// Filling a row again replaces its amounts but keeps its serial and rates. With 600 open, payment
// and total both become 600; a kept withholding rate does not produce a tax amount here.
BillSettlement settlementOf(const OpenInvoice& bill, const BillSettlement& before) {
    BillSettlement b;
    b.serial = before.serial;
    b.vendorInvNo = bill.vendorInvNo;
    b.billDate = bill.tranDate;
    b.billSerial = bill.docNo;
    b.billParty = bill.partyCode;
    b.trAmountExTax = bill.trAmountsExTax;
    b.amounts.whTaxRt = before.amounts.whTaxRt;
    b.amounts.floodTaxRt = before.amounts.floodTaxRt;
    b.amounts.stRt = before.amounts.stRt;
    b.amounts.payment = bill.balAmt;
    b.amounts.totPayment = bill.balAmt;
    return b;
}

// The advance starts both sums, so with no rows both equal it. An advance of 100 and a row paying
// 950 with 50 withheld, 1000 in total, give 1050 paid and 1100 to the party; the difference of 50
// is the tax.
SettlementTotals settlementTotals(const QVector<BillSettlement>& rows, const Decimal& advance) {
    SettlementTotals t;
    t.paid = advance;
    t.toParty = advance;
    for (const BillSettlement& r : rows) {
        t.paid += r.amounts.payment;
        t.whTax += r.amounts.whTax;
        t.floodTax += r.amounts.floodTax;
        t.gsTax += r.amounts.sTax;
        t.advAdj += r.amounts.advAdj;
        t.discount += r.amounts.discount;
        t.toParty += r.amounts.totPayment;
    }
    return t;
}

// Lines are chosen by the same inUse test as in pettyCredits, so the bank's single credit covers
// the same lines that are debited.
Decimal pettyTotal(const LineBatch& petty) {
    Decimal total;
    for (int r = 0; r < petty.rowCount(); ++r)
        if (petty.inUse(r)) total += Decimal::fromVariant(petty.value(r, QStringLiteral("Debit")));
    return total;
}

// The last number keeps its ", " too, because vendorLedgerLines puts the summary straight after
// the list: "A1, A2, Cash Paid Rs.1530.00".
QString billList(const QVector<BillSettlement>& rows) {
    QString out;
    for (const BillSettlement& r : rows) out += r.vendorInvNo + QStringLiteral(", ");
    return out;
}

QString paymentSummary(const PaymentVariant& v, const SettlementTotals& t) {
    QString s = v.summaryStart + shown(t.paid);
    // The order of this table is the order of the deductions in the text. The amount paid is shown
    // even at 0, a deduction only above 0.
    const std::pair<const char*, const Decimal*> pieces[] = {{", WHT Rs.", &t.whTax},
                                                             {", FT Rs.", &t.floodTax},
                                                             {", ST Rs.", &t.gsTax},
                                                             {", Adv. Adj. Rs.", &t.advAdj},
                                                             {", Disc. Rs.", &t.discount}};
    for (const auto& [text, amount] : pieces)
        if (amount->sign() > 0) s += QString::fromUtf8(text) + shown(*amount);
    return s;
}

// The lines balance when toParty equals paid plus all deductions: a debit of 1600 meets credits of
// 1530, 50 and 20. Nothing here enforces that; WritePayment tests it on the stored lines.
QVector<LedgerLine> vendorLedgerLines(const PaymentVariant& v, qint64 vendor, const QString& vendorName,
                                      qint64 account, const QString& accountName, const QString& bills,
                                      const SettlementTotals& t) {
    const QString summary = paymentSummary(v, t);
    // Lines on accounts other than the vendor's name the vendor in their text, as the account
    // itself does not tell who was paid.
    const QString others = vendorName + QStringLiteral(" - Invoices ") + bills + summary;
    QVector<LedgerLine> lines;
    lines << debitLine(vendor, vendorName, v.vendorLineStart + bills + summary, t.toParty)
          << creditLine(account, accountName, others, t.paid);
    if (t.whTax.sign() > 0)
        lines << creditLine(kWithholdingAccount, QStringLiteral("Income Tax Deducted of Other Parties"), others,
                            t.whTax);
    if (t.floodTax.sign() > 0)
        lines << creditLine(kFloodTaxAccount, QStringLiteral("Flood Tax Payable"), others, t.floodTax);
    if (t.gsTax.sign() > 0)
        lines << creditLine(kSalesTaxAccount, QStringLiteral("Sales Tax Payable"), others, t.gsTax);
    // The adjusted advance is credited to the vendor again. A debit of 1000 with 200 adjusted
    // changes the vendor's account by 800, which is what the payment covers if nothing else is
    // deducted.
    if (t.advAdj.sign() > 0)
        lines << creditLine(vendor, vendorName, QStringLiteral("Advance Adjusted - Invoices ") + bills + summary,
                            t.advAdj);
    const QString discountName = QStringLiteral("Discount Earned");
    if (t.discount.sign() > 0) lines << creditLine(kDiscountAccount, discountName, others, t.discount);
    // The sign is turned so that the stored amount is positive: a discount of -20 becomes a debit
    // of 20.
    if (t.discount.sign() < 0) lines << debitLine(kDiscountAccount, discountName, others, -t.discount);
    return lines;
}

// Of the checks in ValidatePayment only the open balance is repeated here, so callers run that
// function first. An error leaves by exception, and a result is returned only after the commit.
SavedPayment WritePayment(const QSqlDatabase& db, PaymentDocument& doc) {
    const bool vendor = doc.mode == PaymentMode::Vendor;
    // This must stand before pettyTotal, which dereferences the batch.
    if (!vendor && !doc.petty) throw db::DbError(QStringLiteral("A petty payment needs its lines."));
    const SettlementTotals totals = settlementTotals(doc.bills, doc.advance);
    const Decimal petty = vendor ? Decimal() : pettyTotal(*doc.petty);
    const QString bills = billList(doc.bills);
    const int fyid = doc.common.fyid, companyId = doc.common.companyId;

    DocumentWrite w;
    w.tranNo = doc.tranNo;
    w.header = paymentHeader(doc, totals, petty, bills);
    w.mustBalance = false;  // the lines are complete only below
    if (!vendor) {
        // Petty lines go in with the header through SaveDocument, while a vendor payment's lines
        // are computed and inserted afterwards.
        w.lines = doc.petty;
        const QString remarks = doc.common.description;
        // A petty line without text takes the payment's description. pettyCredits reads the line's
        // text after the save, so the matching cash credit carries it as well. The description is
        // captured by value, so the function does not depend on the document.
        w.stampLine = [remarks](LineBatch& b, int row, qint64) {
            if (b.text(row, QStringLiteral("Desc")).isEmpty()) b.setValue(row, QStringLiteral("Desc"), remarks);
        };
    }
    // Declared outside the try block so that the handler can read it. It stays false if
    // SaveDocument itself throws, so revertLastWrite is called only after a batch write that
    // completed.
    bool pettyWritten = false;
    try {
        // The guard lives inside the try block, so on an error it is already gone when the handler
        // runs.
        db::WriteGuard guard(db);
        SavedPayment saved;
        // Everything below needs this number, and for a new payment it exists only after the save.
        saved.tranNo = SaveDocument(db, w);
        pettyWritten = !vendor;
        if (vendor) {
            // Checked again inside the write, so that two windows cannot
            // settle one bill beyond its balance between check and save.
            if (const std::optional<OverSettled> o =
                    overSettledBill(db, fyid, companyId, doc.vendor, saved.tranNo, doc.bills))
                throw db::DbError(QStringLiteral("Purchase Invoice No. %1 has an open balance of %2. A payment "
                                                 "cannot settle more than that.")
                                      .arg(doc.bills[o->billRow].vendorInvNo,
                                           db::formatNumber(o->balance, QStringLiteral("#,##0.00"))));
            QVector<OpenItem> kept;
            // The order of the bills is kept, because the serials returned are matched to the
            // bills by position.
            for (const BillSettlement& b : doc.bills) kept << settlementRow(doc, b);
            saved.billSerials =
                writeGridItems(db, AgingTable::AgingCr, saved.tranNo, std::nullopt, kept, fyid, companyId);
            // The computed lines are replaced as a whole, so a deduction cleared since the last
            // save leaves no old line behind.
            db::exec(db, QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?"), {saved.tranNo});
            for (const LedgerLine& l : vendorLedgerLines(*doc.variant, doc.vendor, doc.vendorName, doc.account,
                                                         doc.accountName, bills, totals))
                insertLedgerLine(db, saved.tranNo, l);
        } else {
            // The empty list clears settlement rows left from a time when this payment was a
            // vendor payment.
            writeGridItems(db, AgingTable::AgingCr, saved.tranNo, std::nullopt, {}, fyid, companyId);
            const PettyWrite p = pettyCredits(doc, petty);
            // The payment's lines become exactly the petty lines and their credits.
            QSet<qint64> kept(p.kept.begin(), p.kept.end());
            QSqlQuery stored = db::exec(db, QStringLiteral("SELECT Serial FROM SubTransactions WHERE TranNo = ?"),
                                        {saved.tranNo});
            // The serials are collected first, so that no row is deleted while the query is still
            // being read.
            QVector<qint64> gone;
            while (stored.next())
                if (!kept.contains(stored.value(0).toLongLong())) gone << stored.value(0).toLongLong();
            for (qint64 serial : gone)
                db::exec(db, QStringLiteral("DELETE FROM SubTransactions WHERE Serial = ?"), {serial});
            for (const LedgerLine& l : p.credits) insertLedgerLine(db, saved.tranNo, l);
        }
        // The sums are read back from the stored lines and compared without tolerance. A bill row
        // with 900 paid, 50 withheld and a total of 1000 gives 1000 against 950 and stops the
        // save.
        const LedgerSums sums = ledgerSums(db, saved.tranNo);
        if (sums.debit != sums.credit)
            throw db::DbError(QStringLiteral(
                "The debits and credits of this payment do not balance, so it was not saved."));
        guard.commit();
        return saved;
    } catch (...) {
        // The batch is an object in memory that the database cannot roll back, so its lines are
        // made pending again here; the original error then goes on to the caller.
        if (pettyWritten) doc.petty->revertLastWrite();
        throw;
    }
}

QVector<OpenInvoice> pendingBills(const QSqlDatabase& db, int fyid, int companyId, qint64 vendor) {
    OpenInvoiceQuery q;
    q.table = AgingTable::AgingCr;
    q.fyid = fyid;
    q.companyId = companyId;
    q.party = vendor;
    return OpenInvoiceBalance(db, q);
}

// The first match is the earliest bill only if the list is in date order, as pendingBills supplies
// it. One number on two dates therefore gives the older bill. The typed text is not trimmed, so a
// space around it prevents a match.
std::optional<OpenInvoice> findOpenBill(const QVector<OpenInvoice>& open, const QString& typed) {
    for (const OpenInvoice& b : open)
        if (b.vendorInvNo.compare(typed, Qt::CaseInsensitive) == 0) return b;
    return std::nullopt;
}

}  // namespace documents::payments
