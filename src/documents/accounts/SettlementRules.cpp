/*
 * Works out, checks and posts vouchers that settle a party's open invoices or bills, or that hold
 * free petty lines; in.petty chooses between the two paths. For a cell, settlementCellGate says
 * whether it may be edited and acceptSettlementValue applies the text, with the taxes and payment
 * that depend on it. For a save, settlementChecks gives the first reason to refuse, then
 * completeSettlementWrite fills the header and ledger lines and leaves an afterLines callback for
 * the work that needs the voucher's number. The functions share no changing state: the config
 * carries what differs by direction and money, and the rows come from the caller.
 */
#include "documents/accounts/SettlementRules.h"

#include "platform/AmountInput.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/Schema.h"
#include "documents/prints/AmountToWords.h"
#include "documents/form/LineBatch.h"
#include "documents/trade/TradeLines.h"

#include <QHash>
#include <QSqlQuery>

namespace documents {

using db::Decimal;

namespace {

// A percentage, since settlementTax divides by 100; a rate of exactly 100 is still taken.
const Decimal kRateLimit = 100;
const Decimal kAmountLimit = 99999999;
const Decimal kAdvanceLimit = 9999999;
const QString kTotalMask = QStringLiteral("0.00; (0.00)");
const QString kNoValue = QStringLiteral("Transaction must have some value greater than 0.");

// An empty amount counts as zero in every sum. Empty and zero still differ for a rate: an empty
// rate leaves its tax alone when the total changes, while a rate of 0 recalculates that tax to 0.
Decimal value(const Amount& a) { return a.value_or(Decimal()); }

bool isRate(SettlementColumn c) {
    return c == SettlementColumn::WHTaxRt || c == SettlementColumn::FloodTaxRt || c == SettlementColumn::STRt;
}

// Payment is left out because recalcRowPayment derives it, and TrAmountExTax because it comes with
// the invoice.
bool isTypedAmount(SettlementColumn c) {
    switch (c) {
    case SettlementColumn::WHTax:
    case SettlementColumn::FloodTax:
    case SettlementColumn::STax:
    case SettlementColumn::AdvAdj:
    case SettlementColumn::Discount:
    case SettlementColumn::TotPayment: return true;
    default: return false;
    }
}

// A typed number within 0 and the limit (both included); nothing otherwise.
std::optional<Decimal> boundedNumber(const QString& text, const Decimal& limit) {
    const std::optional<Decimal> d = platform::parseTypedAmount(text.trimmed(), platform::AmountSign::Signed);
    if (!d || d->sign() < 0 || *d > limit) return std::nullopt;
    return d;
}

// Gives 0 for an account that is not found. The money classes are 100 and 110, so an unknown money
// account is refused by the same comparison as one of the wrong class.
int accountClass(const QSqlDatabase& db, qint64 code) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Level1ID FROM AccLevel3 WHERE AccCode = ?"), {code});
    return q.next() ? q.value(0).toInt() : 0;
}

// Sets one side only. The other stays unset, and the petty insert in completeSettlementWrite
// stores it as NULL rather than 0.
LedgerLine line(qint64 code, const QString& name, const QString& desc, bool debit, const Decimal& amount) {
    LedgerLine l;
    l.accCode = code;
    l.accName = name;
    l.desc = desc;
    if (debit) l.debit = amount;
    else l.credit = amount;
    return l;
}

// The item carries two documents: docNo and tranDate name the invoice being settled, docNo2 and
// tranDate2 the voucher that settles it. The party is the voucher's, not the row's;
// settlementChecks has refused rows that carry another party's code.
OpenItem itemOf(const SettlementVoucherConfig& c, const SettlementRow& r, qint64 serial, const QDate& date,
                qint64 party) {
    OpenItem i;
    i.serial = r.serial;
    i.kind = OpenItemKind::Settlement;
    i.tranType = c.tranType;
    if (c.openItems == AgingTable::AgingCr) {
        i.vendorInvNo = r.vendorInvNo;
        i.docNo = r.docNo;
    } else {
        // Here the number in the row is the document number itself, so "1042" becomes 1042; text
        // that is no number would become 0.
        i.docNo = r.number.toLongLong();
    }
    i.invType = r.invType;
    i.docNo2 = serial;
    i.tranDate = r.tranDate;
    i.tranDate2 = date;
    i.partyCode = party;
    i.trAmountExTax = value(r.trAmountExTax);
    i.payment = value(r.payment);
    i.whTaxRt = value(r.whTaxRt);
    i.whTax = value(r.whTax);
    i.floodTaxRt = value(r.floodTaxRt);
    i.floodTax = value(r.floodTax);
    i.stRt = value(r.stRt);
    i.sTax = value(r.sTax);
    i.advAdj = value(r.advAdj);
    i.discount = value(r.discount);
    i.totPayment = value(r.totPayment);
    return i;
}

// One text per open item: a bill known by the vendor's number whatever serial it carries.
QString keyText(AgingTable table, const InvoiceKey& k) {
    // Folding the case makes "AB-7" and "ab-7" one key, so their settled amounts are added
    // together before they are held against the balance.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(k.invType)
        .arg(keyNumber(table, k.docNo, k.vendorInvNo).toCaseFolded(), k.tranDate.toString(Qt::ISODate))
        .arg(k.partyCode);
}

}  // namespace

// Petty lines stand opposite the money: on a receipt the money is debited, so the typed lines are
// credits.
QString SettlementVoucherConfig::pettyAmountColumn() const {
    return isReceipt() ? QStringLiteral("Credit") : QStringLiteral("Debit");
}
QString SettlementVoucherConfig::counterColumn() const {
    return isReceipt() ? QStringLiteral("Debit") : QStringLiteral("Credit");
}

// Sets what follows from the money kind, and the two tax accounts that are the same for every
// voucher. Fields such as tranType, openItems, partyClass and whTaxAccount are not touched here
// and keep what the struct starts with.
SettlementVoucherConfig settlementConfig(SettlementDirection direction, bool bank) {
    SettlementVoucherConfig c;
    c.direction = direction;
    c.money = bank ? MoneyKind::Bank : MoneyKind::Cash;
    // Must equal the Level1ID of the chosen money account; settlementChecks compares the two.
    c.moneyClass = bank ? 110 : 100;
    c.moneyLabel = bank ? QStringLiteral("Bank Account") : QStringLiteral("Cash Account");
    c.noMoneyText = bank ? QStringLiteral("Select correct bank account.") : QStringLiteral("Select correct cash account.");
    c.moneyClassText = bank ? QStringLiteral("The bank account is not a bank. Select a bank account from the list.")
                            : QStringLiteral("The cash account is not a cash account. Select a cash account from the list.");
    c.text3 = bank ? QStringLiteral("Cheque") : QStringLiteral("Cash");
    c.floodTaxAccount = 22001004;
    c.floodTaxName = QStringLiteral("Flood Tax Payable");
    c.salesTaxAccount = 22001002;
    c.salesTaxName = QStringLiteral("Sales Tax Payable");
    return c;
}

// Returns a reference, so a caller can write, or reset, the field behind a column. Number and Date
// hold no amount and throw, so the column has to be tested first, as acceptSettlementValue does
// with isRate and isTypedAmount.
Amount& SettlementRow::amount(SettlementColumn c) {
    switch (c) {
    case SettlementColumn::Payment: return payment;
    case SettlementColumn::WHTaxRt: return whTaxRt;
    case SettlementColumn::WHTax: return whTax;
    case SettlementColumn::FloodTaxRt: return floodTaxRt;
    case SettlementColumn::FloodTax: return floodTax;
    case SettlementColumn::STRt: return stRt;
    case SettlementColumn::STax: return sTax;
    case SettlementColumn::AdvAdj: return advAdj;
    case SettlementColumn::Discount: return discount;
    case SettlementColumn::TotPayment: return totPayment;
    case SettlementColumn::TrAmountExTax: return trAmountExTax;
    default: throw db::DbError(QStringLiteral("That column of a settlement row holds no amount."));
    }
}

const Amount& SettlementRow::amount(SettlementColumn c) const {
    // The cast does no harm because the other overload only picks a field and changes nothing; the
    // result is const again on return.
    return const_cast<SettlementRow*>(this)->amount(c);
}

// The last condition keeps apart a bill known by the vendor's number "57" and one without a vendor
// number that reads 57. The party is not compared, as settlementChecks turns away another party's
// rows before it looks for duplicates.
bool SettlementRow::settlesSameAs(const SettlementRow& o) const {
    return invType == o.invType && tranDate == o.tranDate && number.compare(o.number, Qt::CaseInsensitive) == 0 &&
           vendorInvNo.trimmed().isEmpty() == o.vendorInvNo.trimmed().isEmpty();
}

QString invoiceNumber(AgingTable table, const OpenInvoice& invoice) {
    return keyNumber(table, invoice.docNo, invoice.vendorInvNo);
}

// Returns positions in pending, several when more than one invoice bears the number. The table's
// own number is tried first, and the number as displayed only when that finds nothing, so a
// display text can't add to a direct match.
QVector<int> pendingNumbered(AgingTable table, const QVector<OpenInvoice>& pending, const QString& typed,
                             const OpenItemNumbers& numbers) {
    QVector<int> out;
    // Otherwise an empty text would equal the number of a bill that has none.
    if (typed.isEmpty()) return out;
    bool numeric = false;
    // Comparing as a number lets "007" find invoice 7. The flag matters because text that is no
    // number converts to 0, which must not match a document number of 0.
    const qint64 n = typed.toLongLong(&numeric);
    for (int i = 0; i < pending.size(); ++i) {
        const OpenInvoice& o = pending[i];
        const bool named = table == AgingTable::AgingDr
                               ? numeric && o.docNo == n
                               : invoiceNumber(table, o).compare(typed, Qt::CaseInsensitive) == 0;
        if (named) out << i;
    }
    if (!out.isEmpty()) return out;
    // Reached, for example, with a text such as "INV-12" in the AgingDr table, which is no plain
    // number and so matched nothing above.
    for (int i = 0; i < pending.size(); ++i)
        if (numbers.text(pending[i].key()).compare(typed, Qt::CaseInsensitive) == 0) out << i;
    return out;
}

QString settlementRowText(const SettlementRow& row, const OpenItemNumbers& numbers) {
    return row.isBlank() ? QString() : numbers.text(row.partyCode, row.docNo, row.vendorInvNo, row.invType);
}

// Makes the row settle the invoice's whole open balance. The rates and the serial stay as they
// were, and a rate left in the row acts again at the next change of the total.
void fillWithInvoice(SettlementRow& row, AgingTable table, const OpenInvoice& inv) {
    row.number = invoiceNumber(table, inv);
    row.docNo = inv.docNo;
    row.vendorInvNo = table == AgingTable::AgingCr ? inv.vendorInvNo : QString();
    row.invType = inv.invType;
    row.tranDate = inv.tranDate;
    row.payment = inv.balAmt;
    // Zero rather than empty. With no deductions the payment equals the total, which is what
    // recalcRowPayment would also give: a balance of 5000 puts 5000 in both.
    row.whTax = row.floodTax = row.sTax = row.advAdj = row.discount = Decimal();
    row.totPayment = inv.balAmt;
    row.partyCode = inv.partyCode;
    row.trAmountExTax = inv.trAmountsExTax;
}

// Base times rate over 100 in whole units: 10000 at 4.5 gives 450. A result that can't be held
// throws instead of passing as zero; acceptSettlementValue works on a copy, so the row is then
// unchanged.
Decimal settlementTax(const Decimal& base, const Decimal& rate) {
    const std::optional<Decimal> tax = wholeUnitsHalfEven(base, rate, 100);
    if (!tax) throw db::DbError(QStringLiteral("The tax is beyond any amount."));
    return *tax;
}

// The total is what the invoice is relieved of, the payment what remains in money: 10000 less 450
// with-holding tax and 100 discount leaves 9450. There is no floor, so deductions above the total
// give a negative payment.
void recalcRowPayment(SettlementRow& row) {
    row.payment = value(row.totPayment) - value(row.whTax) - value(row.floodTax) - value(row.sTax) -
                  value(row.advAdj) - value(row.discount);
}

// Columns whose answer does not depend on the row are settled first. Number is open even in a
// blank row, since that is where a row gets its invoice. Date is refused without a message,
// Payment with one because it is calculated.
CellGate settlementCellGate(const SettlementVoucherConfig& config, const SettlementRow& row,
                            SettlementColumn column) {
    switch (column) {
    case SettlementColumn::Number: return {};
    case SettlementColumn::Date: return {false, {}, {}};
    case SettlementColumn::Payment: return {false, config.paymentRefusal, QStringLiteral("Cannot Modify")};
    default: break;
    }
    // Past this point the row is blank, and the second switch only chooses the wording of the
    // refusal.
    if (!row.isBlank()) return {};
    QString text;
    switch (column) {
    case SettlementColumn::WHTaxRt: text = QStringLiteral("Select invoice no. before entering with-holding tax rate."); break;
    case SettlementColumn::WHTax: text = QStringLiteral("Select invoice no. before entering with-holding tax amount."); break;
    case SettlementColumn::FloodTaxRt: text = QStringLiteral("Select invoice no. before entering flood tax rate."); break;
    case SettlementColumn::FloodTax: text = QStringLiteral("Select invoice no. before entering flood tax amount."); break;
    case SettlementColumn::STRt: text = QStringLiteral("Select invoice no. before entering sales tax rate."); break;
    case SettlementColumn::STax: text = QStringLiteral("Select invoice no. before entering sales tax amount."); break;
    case SettlementColumn::AdvAdj: text = QStringLiteral("Select invoice no. before entering advance adjustment."); break;
    case SettlementColumn::Discount: text = QStringLiteral("Select invoice no. before entering discount."); break;
    case SettlementColumn::TotPayment: text = config.totalRefusal; break;
    default: return {false, {}, {}};
    }
    return {false, text, QStringLiteral("Select Invoice")};
}

// Works on a copy and assigns it at the end, so a refused text or a thrown error leaves the row as
// it was. With a total of 10000, a with-holding rate of 4.5 gives 450, and a flood tax rate of 10
// then gives 45, because flood tax is charged on the with-holding tax and not on the total.
bool acceptSettlementValue(SettlementRow& row, SettlementColumn column, const QString& text) {
    SettlementRow r = row;
    const QString t = text.trimmed();
    if (isRate(column)) {
        if (t.isEmpty()) {
            r.amount(column).reset();  // its amount stays as it was
        } else {
            // A rate holds four decimals at most: a further one is a text the cell does not take.
            const std::optional<Decimal> rate = boundedNumber(t, kRateLimit);
            if (!rate || platform::decimalsCarried(t) > Decimal::kPlaces) return false;
            r.amount(column) = *rate;
            if (column == SettlementColumn::WHTaxRt) {
                r.whTax = settlementTax(value(r.totPayment), *rate);
                // A new with-holding tax carries through to the flood tax, but only where a flood
                // rate is set; a flood tax typed as an amount without a rate stays.
                if (r.floodTaxRt) r.floodTax = settlementTax(value(r.whTax), *r.floodTaxRt);
            } else if (column == SettlementColumn::FloodTaxRt) {
                r.floodTax = settlementTax(value(r.whTax), *rate);
            } else {
                // Sales tax is based on the invoice's amount before tax, so neither the total nor
                // the other deductions enter into it.
                r.sTax = settlementTax(value(r.trAmountExTax), *rate);
            }
        }
    } else if (isTypedAmount(column)) {
        // Taken as typed, two decimals at most: a third is a text the cell does not take, never
        // rounded into an amount other than the one typed.
        const std::optional<Decimal> amount = boundedNumber(t, kAmountLimit);
        if (!amount || platform::decimalsCarried(t) > 2) return false;
        r.amount(column) = *amount;
        // A typed tax does not change its rate. While that rate is set, the next change of the
        // total replaces the typed amount with a calculated one.
        if (column == SettlementColumn::WHTax) {
            if (r.floodTaxRt) r.floodTax = settlementTax(*amount, *r.floodTaxRt);
        } else if (column == SettlementColumn::TotPayment) {
            // The with-holding tax has to come before the flood tax, which reads it. When the
            // total goes from 10000 to 20000 at rates 4.5 and 10, this gives 900 and then 90; in
            // the reverse order the flood tax would still be 45, from the old 450.
            if (r.whTaxRt) r.whTax = settlementTax(*amount, *r.whTaxRt);
            if (r.floodTaxRt) r.floodTax = settlementTax(value(r.whTax), *r.floodTaxRt);
            if (r.stRt) r.sTax = settlementTax(value(r.trAmountExTax), *r.stRt);
        }
    } else {
        // Number, Date and Payment end here; none of them is set as a typed amount.
        return false;
    }
    // Runs after every accepted value, so the payment agrees with the total and the deductions
    // whichever cell changed.
    recalcRowPayment(r);
    row = r;
    return true;
}

SettlementTotals settlementTotals(const QVector<SettlementRow>& rows, const Decimal& advance) {
    SettlementTotals t;
    t.advance = advance;
    for (const SettlementRow& r : rows) {
        t.payment += value(r.payment);
        t.whTax += value(r.whTax);
        t.floodTax += value(r.floodTax);
        t.sTax += value(r.sTax);
        t.advAdj += value(r.advAdj);
        t.discount += value(r.discount);
        t.totPayment += value(r.totPayment);
    }
    return t;
}

// Judges one key against the text as it stands before that key. Backspace comes first so that a
// number that is too large can still be shortened.
bool advanceKeyAccepted(const QString& text, bool wholeTextSelected, QChar ch, bool backspace) {
    if (backspace) return true;
    // The number the text begins with.
    QString lead;
    for (QChar c : text) {
        if (!c.isDigit() && c != u'.') break;
        lead += c;
    }
    bool ok = false;
    const Decimal shown = Decimal::fromString(lead, &ok);
    // The limit is held against the number already shown: 9999999 still takes one more digit, and
    // 10000000 takes nothing but backspace. settlementChecks looks at the box again when the
    // voucher is saved.
    if (ok && shown > kAdvanceLimit) return false;
    if (ch.isDigit()) return true;
    // A second point is taken only when it replaces the whole text.
    if (ch == u'.') return wholeTextSelected || !text.contains(u'.');
    return false;
}

QString settlementTotalText(const Decimal& v) { return db::formatNumber(v, kTotalMask); }

// Adds first and rounds once: two lines of 0.005 make 0.01, where rounding each line would make
// 0.02. Empty amounts are skipped.
Decimal pettyTotal(const LineBatch& batch, const QString& amountColumn) {
    Decimal sum;
    for (int r = 0; r < batch.rowCount(); ++r) {
        const QVariant v = batch.value(r, amountColumn);
        if (!v.isNull()) sum += Decimal::fromVariant(v);
    }
    // Shown, and saved, to the cent.
    return sum.roundHalfAwayFromZero(2);
}

// Each number is followed by a comma and a space, the last one too, so that the summary can be
// joined straight on: "12, 13, " and then its opening words.
QString invoiceList(const QVector<SettlementRow>& rows, const OpenItemNumbers& numbers) {
    QString out;
    for (const SettlementRow& r : rows)
        if (!r.isBlank()) out += settlementRowText(r, numbers) + QStringLiteral(", ");
    return out;
}

// Only deductions above zero are mentioned. A negative discount therefore gets a ledger line but
// no words here.
QString settlementSummary(const SettlementVoucherConfig& c, const SettlementTotals& t) {
    QString s = c.summaryStart + settlementTotalText(t.amt());
    const auto piece = [&s](const char* words, const Decimal& v) {
        if (v.sign() > 0) s += QString::fromUtf8(words) + settlementTotalText(v);
    };
    piece(", WHT Rs.", t.whTax);
    piece(", FT Rs.", t.floodTax);
    piece(", ST Rs.", t.sTax);
    piece(", Adv. Adj. Rs.", t.advAdj);
    piece(", Disc. Rs.", t.discount);
    return s;
}

// Take a receipt where amt() is 9450 and toParty() 10000, with 450 with-holding tax and 100
// discount: the debits of 9450, 450 and 100 equal the party's credit of 10000. A payment mirrors
// every side. Deductions of zero give no line.
QVector<LedgerLine> settlementLedgerLines(const SettlementVoucherConfig& c, const SettlementVoucherInput& in,
                                          const SettlementTotals& t, const OpenItemNumbers& numbers) {
    const bool receipt = c.isReceipt();
    const QString tail = invoiceList(in.rows, numbers) + settlementSummary(c, t);
    const QString partyNarration = in.partyName + QStringLiteral(" - Invoices ") + tail;
    // A receipt debits the money and every deduction and credits the party;
    // a payment the other way round.
    const bool deductionSide = receipt;
    const LedgerLine money = line(in.moneyCode, in.moneyName, partyNarration, receipt, t.amt());
    const LedgerLine party = line(in.partyCode, in.partyName, c.partyLineStart + tail, !receipt, t.toParty());
    QVector<LedgerLine> out;
    // The debit line comes first either way: the money on a receipt, the party on a payment.
    if (receipt) out << money << party;
    else out << party << money;
    if (t.whTax.sign() > 0) out << line(c.whTaxAccount, c.whTaxName, partyNarration, deductionSide, t.whTax);
    if (t.floodTax.sign() > 0)
        out << line(c.floodTaxAccount, c.floodTaxName, partyNarration, deductionSide, t.floodTax);
    if (t.sTax.sign() > 0) out << line(c.salesTaxAccount, c.salesTaxName, partyNarration, deductionSide, t.sTax);
    // An adjusted advance is posted to the party's own account, on the side opposite its main
    // line, so the party can appear twice in one voucher.
    if (t.advAdj.sign() > 0)
        out << line(in.partyCode, in.partyName, QStringLiteral("Advance Adjusted - Invoices ") + tail,
                    deductionSide, t.advAdj);
    // A discount below zero is posted as a positive amount on the other side: -50 on a receipt
    // becomes a credit of 50. Typing can't produce one, but rows loaded from storage carry their
    // amount as stored.
    if (t.discount.sign() > 0)
        out << line(c.discountAccount, c.discountName, partyNarration, deductionSide, t.discount);
    else if (t.discount.sign() < 0)
        out << line(c.discountAccount, c.discountName, partyNarration, !deductionSide, t.discount.abs());
    return out;
}

// Gives the money side of the petty lines. For lines of 300 and 200, a bank voucher gets one line
// of 500 under the remarks, and a cash voucher one line of 300 and one of 200, each with its own
// description.
QVector<LedgerLine> pettyCounterLines(const SettlementVoucherConfig& c, const SettlementVoucherInput& in) {
    QVector<LedgerLine> out;
    if (!in.pettyLines) return out;
    const bool debit = c.isReceipt();
    const QString amountColumn = c.pettyAmountColumn();
    if (c.money == MoneyKind::Bank) {
        out << line(in.moneyCode, in.moneyName, in.remarks, debit, pettyTotal(*in.pettyLines, amountColumn));
        return out;
    }
    for (int r = 0; r < in.pettyLines->rowCount(); ++r) {
        if (!in.pettyLines->inUse(r)) continue;
        QString desc = in.pettyLines->text(r, QStringLiteral("Desc"));
        if (desc.isEmpty()) desc = in.remarks;
        out << line(in.moneyCode, in.moneyName, desc, debit,
                    Decimal::fromVariant(in.pettyLines->value(r, amountColumn)));
    }
    return out;
}

// Returns the first refusal, or nothing when the voucher may be saved. Missing names are tested
// before the database is asked for account classes, and a petty voucher skips the party tests.
// rowToShow may be null and is written only when a particular row is at fault.
std::optional<Refusal> settlementChecks(const QSqlDatabase& db, const SettlementVoucherConfig& c,
                                        const SettlementVoucherInput& in, int* rowToShow) {
    if (!in.petty && in.partyName.isEmpty()) return Refusal{c.noPartyText};
    if (in.moneyName.isEmpty()) return Refusal{c.noMoneyText};
    if (!in.petty && accountClass(db, in.partyCode) != c.partyClass) return Refusal{c.partyClassText};
    if (accountClass(db, in.moneyCode) != c.moneyClass) return Refusal{c.moneyClassText};
    if (!in.jobListed)
        return Refusal{QStringLiteral(
            "Select a correct job or leave it blank if you do not want to save a job reference.")};
    if (!in.empListed)
        return Refusal{QStringLiteral(
            "Select a correct employee or leave it blank if you do not want to save an employee reference.")};
    if (!in.petty) {
        // The last row holding another party's invoice is named; the grid
        // shows the first row of that invoice.
        QString other;
        // A row with party code 0 names no party and is let through.
        for (const SettlementRow& r : in.rows)
            if (!r.isBlank() && r.partyCode != 0 && r.partyCode != in.partyCode) other = r.number;
        const auto firstRowOf = [&](const QString& number) {
            for (int i = 0; i < in.rows.size(); ++i)
                if (in.rows[i].number.compare(number, Qt::CaseInsensitive) == 0) return i;
            return -1;
        };
        if (!other.isEmpty()) {
            if (rowToShow) *rowToShow = firstRowOf(other);
            return Refusal{c.invoiceWord + other + QStringLiteral(" does not belong to ") + in.partyName +
                               QStringLiteral("."),
                           QStringLiteral("Cannot Save"), QStringLiteral("AgingGrid")};
        }
        for (int i = 0; i < in.rows.size(); ++i) {
            const SettlementRow& r = in.rows[i];
            if (r.isBlank()) continue;
            // Each row is compared with those above it, so the later of two equal rows is shown:
            // if rows 0 and 3 match, rowToShow becomes 3.
            for (int j = 0; j < i; ++j) {
                if (in.rows[j].isBlank() || !in.rows[j].settlesSameAs(r)) continue;
                if (rowToShow) *rowToShow = i;
                return Refusal{c.invoiceWord + r.number +
                                   QStringLiteral(" stands in more than one row; settle it in one row."),
                               QStringLiteral("Cannot Save"), QStringLiteral("AgingGrid")};
            }
        }
        // However it came into the box (typed, pasted, dropped).
        if (std::optional<Refusal> r = moneyBoxChecks(
                {{QStringLiteral("AdvTxt"), in.advanceText.isEmpty() ? in.advance.toString() : in.advanceText,
                  QStringLiteral("advance")}}))
            return r;
        const SettlementTotals t = settlementTotals(in.rows, in.advance);
        // The amount credited or charged to the party must be above zero, but the money itself may
        // be zero, so deductions can cover a settlement completely.
        if (t.toParty().sign() <= 0 || t.amt().sign() < 0) return Refusal{kNoValue};
        return std::nullopt;
    }
    if (!in.pettyLines) return Refusal{kNoValue};
    const QString amountColumn = c.pettyAmountColumn();
    for (int r = 0; r < in.pettyLines->rowCount(); ++r) {
        // Only an empty amount is refused here. A typed zero passes, and the total below decides.
        if (!in.pettyLines->inUse(r) || !in.pettyLines->value(r, amountColumn).isNull()) continue;
        return Refusal{QStringLiteral("Give an amount for account %1 or remove its line.")
                           .arg(in.pettyLines->text(r, QStringLiteral("AccCode")))};
    }
    if (pettyTotal(*in.pettyLines, amountColumn).sign() <= 0) return Refusal{kNoValue};
    return std::nullopt;
}

// Needs DocNo, TranDate, Cancel and Posted to be in the header already, as they are read from it.
// The afterLines callback runs later with the voucher's number; it copies what it needs but holds
// pettyBatch as a pointer, so that batch must live until the callback has run.
void completeSettlementWrite(const QSqlDatabase& db, const SettlementVoucherConfig& c,
                             const SettlementVoucherInput& in, DocumentWrite& w, LineBatch* pettyBatch,
                             int fyid, int companyId) {
    HeaderValues& h = w.header;
    const qint64 serial = h.value(QStringLiteral("DocNo")).toLongLong();
    const QDate date = QDate::fromString(h.value(QStringLiteral("TranDate")).toString(), Qt::ISODate);
    const bool cancelled = h.value(QStringLiteral("Cancel")).toInt() != 0;
    // Tells whether this voucher's own items are already part of the balance that afterLines
    // reads.
    const bool counted = h.value(QStringLiteral("Posted")).toInt() != 0 && !cancelled;
    h.set(QStringLiteral("Nature"), in.petty ? c.pettyNature : c.partyNature);
    // Texts a voucher leaves unused are stored empty, never as nothing.
    const QString none = QStringLiteral("");
    const auto text = [&none](const QString& t) { return t.isNull() ? none : t; };
    h.set(QStringLiteral("D1"), c.hasCheque() ? text(in.chequeNo) : none);
    h.set(QStringLiteral("D1Date"), c.hasCheque() ? text(in.chequeDate) : none);
    h.set(QStringLiteral("Text4"), c.hasCheque() ? text(in.chequeBank) : none);
    h.set(QStringLiteral("PartyCode2"), in.moneyCode);
    h.set(QStringLiteral("Text2"), in.moneyName);
    h.set(QStringLiteral("Text3"), c.text3);
    const AgingTable table = c.openItems;

    if (!in.petty) {
        const SettlementTotals t = settlementTotals(in.rows, in.advance);
        const OpenItemNumbers numbers = openItemNumbers(db, table, fyid, companyId, in.partyCode);
        h.set(QStringLiteral("PartyCode"), in.partyCode);
        h.set(QStringLiteral("Text1"), in.partyName);
        h.set(QStringLiteral("Text8"), text(invoiceList(in.rows, numbers)));
        h.set(QStringLiteral("Discount"), t.discount.toVariant());
        h.set(QStringLiteral("Tax1"), t.sTax.toVariant());
        h.set(QStringLiteral("Tax2"), t.floodTax.toVariant());
        h.set(QStringLiteral("AdditionalTax"), t.advAdj.toVariant());
        h.set(QStringLiteral("Carriage"), t.whTax.toVariant());
        h.set(QStringLiteral("TrAmount"), t.toParty().toVariant());
        h.set(QStringLiteral("Received"), t.amt().toVariant());
        h.set(QStringLiteral("Balance"), in.advance.toVariant());
        h.set(QStringLiteral("WordsAmt"), storedWords(t.toParty()));
        // A party voucher has no typed lines; its whole posting travels in ledgerLines.
        w.lines = nullptr;
        w.stampLine = nullptr;
        w.ledgerLines = settlementLedgerLines(c, in, t, numbers);
        QVector<OpenItem> kept;
        for (const SettlementRow& r : in.rows)
            if (!r.isBlank()) kept << itemOf(c, r, serial, date, in.partyCode);
        const QString word = c.invoiceWord;
        w.afterLines = [table, kept, fyid, companyId, counted, cancelled, word](const QSqlDatabase& db, qint64 tranNo) {
            writeGridItems(db, table, tranNo, std::nullopt, kept, fyid, companyId);
            // A cancelled voucher still has its items written, but they settle nothing, so there
            // is no balance to hold them against.
            if (cancelled) return;
            // What this voucher settles on an invoice stays within its open balance.
            QHash<QString, Decimal> settled;
            QHash<QString, OpenItem> byKey;
            for (const OpenItem& i : kept) {
                // Items with the same key are judged together: 600 and 500 would each fit a
                // balance of 1000, but not their sum of 1100. byKey keeps the last item of a key,
                // and any would do, since only its key and number are used.
                settled[keyText(table, i.key())] += i.totPayment;
                byKey.insert(keyText(table, i.key()), i);
            }
            for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
                const Decimal mine = settled.value(it.key());
                const QString number = keyNumber(table, it->docNo, it->vendorInvNo);
                // Deleted by another program since it was picked.
                if (!openItemKeyTaken(db, table, it->key(), fyid, companyId, tranNo))
                    throw db::DbError(word + number +
                                      QStringLiteral(" no longer exists. Remove it from this voucher."));
                Decimal left = invoiceBalance(db, table, it->key(), fyid, companyId);
                // The balance already contains a counted voucher's items but not those of an
                // uncounted one, so that share is taken off here. With 1000 open and 1200 settled,
                // both cases reach -200, and adding mine back for the message gives 1000 in both.
                if (!counted) left -= mine;
                if (left.sign() < 0) {
                    throw db::DbError(word + number + QStringLiteral(" is settled beyond its open balance of ") +
                                      settlementTotalText(left + mine).trimmed() + QStringLiteral("."));
                }
            }
        };
        return;
    }

    const Decimal total = pettyBatch ? pettyTotal(*pettyBatch, c.pettyAmountColumn()) : Decimal();
    h.set(QStringLiteral("PartyCode"), 0);
    h.set(QStringLiteral("Text1"), none);
    h.set(QStringLiteral("Text8"), none);
    // Set to zero explicitly, so that a voucher changed from party to petty mode does not keep its
    // old totals.
    for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Balance"})
        h.set(QString::fromUtf8(col), 0);
    h.set(QStringLiteral("TrAmount"), total.toVariant());
    h.set(QStringLiteral("Received"), total.toVariant());
    h.set(QStringLiteral("WordsAmt"), storedWords(total));
    w.lines = pettyBatch;
    const QString remarks = in.remarks;
    // Gives a line without a description the remarks, the same fallback pettyCounterLines uses, so
    // a cash line and its counter-line read alike.
    w.stampLine = [remarks](LineBatch& b, int row, qint64) {
        if (b.text(row, QStringLiteral("Desc")).isEmpty() && !remarks.isEmpty())
            b.setValue(row, QStringLiteral("Desc"), remarks);
    };
    // Petty vouchers post through their own lines and the counter-lines inserted in afterLines, so
    // no ready-made ledger lines are passed.
    w.ledgerLines.reset();
    const QVector<LedgerLine> counter = pettyCounterLines(c, in);
    w.afterLines = [table, counter, pettyBatch, fyid, companyId](const QSqlDatabase& db, qint64 tranNo) {
        // Only the petty lines on screen stay: whatever else the voucher held
        // (its counter-lines, or the lines of its party mode) goes.
        QStringList marks;
        // The voucher's number comes first because its placeholder does; the serials follow in the
        // order of their marks.
        QVariantList binds = {tranNo};
        if (pettyBatch) {
            for (int r = 0; r < pettyBatch->rowCount(); ++r) {
                if (!pettyBatch->inUse(r)) continue;
                marks << QStringLiteral("?");
                // Each line in use must have its Serial by the time this runs. A null in the NOT
                // IN list would make the condition true for no row, and nothing would be deleted.
                binds << pettyBatch->value(r, QStringLiteral("Serial"));
            }
        }
        QString sql = QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?");
        // Two lines in use give "AND Serial NOT IN (?,?)". With none the condition is left out,
        // since an empty list is not valid SQL, and every line of the voucher goes.
        if (!marks.isEmpty()) sql += QStringLiteral(" AND Serial NOT IN (%1)").arg(marks.join(u','));
        db::exec(db, sql, binds);
        const QString insert = db::schema::insertStatement(
            QStringLiteral("SubTransactions"), {QStringLiteral("TranNo"), QStringLiteral("AccCode"),
                                                QStringLiteral("AccName"), QStringLiteral("Desc"),
                                                QStringLiteral("Debit"), QStringLiteral("Credit")});
        // Has to follow the delete: the counter-lines' serials are not in the kept list, so
        // inserted earlier they would be removed at once. This order also stops them piling up
        // when a voucher is saved again.
        for (const LedgerLine& l : counter)
            db::exec(db, insert,
                     {tranNo, l.accCode, l.accName, l.desc, l.debit ? l.debit->toVariant() : QVariant(),
                      l.credit ? l.credit->toVariant() : QVariant()});
        // A petty voucher settles no invoice, so the list of items is empty.
        writeGridItems(db, table, tranNo, std::nullopt, {}, fyid, companyId);
    };
}

// Voucher number 0 reads nothing and gives blank rows only. Stored rows are filled up with blanks
// to kSettlementRows; a voucher with more rows than that keeps them all. The serial is carried
// along so that itemOf can hand it back at the next save.
QVector<SettlementRow> loadSettlementRows(const QSqlDatabase& db, AgingTable table, qint64 tranNo) {
    QVector<SettlementRow> rows;
    if (tranNo != 0) {
        for (const OpenItem& i : storedItems(db, table, tranNo)) {
            SettlementRow r;
            r.serial = i.serial;
            r.number = keyNumber(table, i.docNo, i.vendorInvNo);
            r.docNo = i.docNo;
            r.vendorInvNo = i.vendorInvNo;
            r.invType = i.invType;
            r.tranDate = i.tranDate;
            r.payment = i.payment;
            r.whTaxRt = i.whTaxRt;
            r.whTax = i.whTax;
            r.floodTaxRt = i.floodTaxRt;
            r.floodTax = i.floodTax;
            r.stRt = i.stRt;
            r.sTax = i.sTax;
            r.advAdj = i.advAdj;
            r.discount = i.discount;
            r.totPayment = i.totPayment;
            r.partyCode = i.partyCode;
            r.trAmountExTax = i.trAmountExTax;
            rows << r;
        }
    }
    while (rows.size() < kSettlementRows) rows << SettlementRow();
    return rows;
}

QVector<OpenInvoice> pendingInvoices(const QSqlDatabase& db, AgingTable table, qint64 party, int fyid,
                                     int companyId) {
    OpenInvoiceQuery q;
    q.table = table;
    q.fyid = fyid;
    q.companyId = companyId;
    q.party = party;
    return OpenInvoiceBalance(db, q);
}

}  // namespace documents
