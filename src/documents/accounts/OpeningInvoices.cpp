/*
 * Holds the opening invoices or bills of one party as an editable grid of rows and turns them into
 * open items for writing. blank() or load() fills the rows, setCell() changes them through
 * typeInto(), and check() and settledRefusal() report what stands against saving. Each loaded row
 * keeps the item it was read from, and keptItem() compares against it to decide whether the row is
 * unchanged, edited or new. Rows without both a number and a valid date are not written.
 */
#include "documents/accounts/OpeningInvoices.h"

#include "platform/AmountInput.h"

#include "db/Format.h"
#include "documents/settlement/SettledDocument.h"

#include <QSet>

namespace documents {

using db::Decimal;

namespace {

const Decimal kLargest = Decimal(99999999);
const QString kTitle = QStringLiteral("Select Invoice No.");

// The number a stored row is shown by.
QString storedNumber(AgingTable table, const OpenItem& stored) {
    return keyNumber(table, stored.docNo, stored.vendorInvNo);
}

// The typed number names the stored row's invoice or bill: its serial, or its vendor's number
// compared as the open items compare it.
bool sameNumber(AgingTable table, const OpenItem& stored, const QString& number) {
    // A row stored under a vendor's number matches only another vendor number, compared folded, so
    // a spelling that folds alike still counts as the same bill. Otherwise the text must equal the
    // shown number exactly.
    if (keyedByVendorNumber(table, stored.vendorInvNo))
        return keyedByVendorNumber(table, number) &&
               vendorNumberFolded(stored.vendorInvNo) == vendorNumberFolded(number);
    return number == storedNumber(table, stored);
}

Decimal amountOf(const std::optional<Decimal>& cell) { return cell.value_or(Decimal()); }

}  // namespace

QDate typedDate(const QString& text) {
    const QString t = text.trimmed();
    // The forms are tried in turn and the first that gives a real date wins. Day comes before
    // month, so 5/3/2024 is 5 March; only the last form begins with the year. Text that fits none
    // gives an invalid QDate.
    for (const char* form : {"dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromUtf8(form));
        if (d.isValid()) return d;
    }
    return {};
}

OpeningInvoiceSet OpeningInvoiceSet::blank(AgingTable table, qint64 party) {
    OpeningInvoiceSet set;
    set.table_ = table;
    set.party_ = party;
    set.rows_.resize(kRows);
    return set;
}

OpeningInvoiceSet OpeningInvoiceSet::load(const QSqlDatabase& db, AgingTable table, qint64 tranNo, qint64 party) {
    OpeningInvoiceSet set;
    set.table_ = table;
    set.party_ = party;
    for (const OpenItem& i : storedItems(db, table, tranNo, party)) {
        OpeningInvoiceRow r;
        r.serial = i.serial;
        r.number = storedNumber(table, i);
        r.date = i.tranDate;
        r.amount = i.trAmount;
        r.amount2 = i.trAmountExTax;
        // The item as read stays beside the editable fields; keptItem() and settledRefusal() need
        // it to see what changed.
        r.stored = i;
        set.rows_.append(r);
    }
    // Fewer than kRows stored rows are topped up to kRows; a grid already that full gets kMoreRows
    // further lines.
    const int blanks = set.rows_.size() >= kRows ? kMoreRows : kRows - int(set.rows_.size());
    set.rows_.resize(set.rows_.size() + blanks);
    return set;
}

QString OpeningInvoiceSet::cellText(int row, int column) const {
    const OpeningInvoiceRow& r = rows_[row];
    // An empty cell shows nothing while an entered zero shows 0.00, and a negative such as -5
    // shows as (5.00).
    const auto money = [](const std::optional<Decimal>& v) {
        return v ? db::formatNumber(*v, QStringLiteral("0.00;(0.00)")) : QString();
    };
    switch (column) {
        case Number: return r.number;
        case Date: return r.date.isValid() ? r.date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
        case Amount: return money(r.amount);
        case Amount2: return money(r.amount2);
    }
    return {};
}

// A line is filled in the order number, date, amount, and an amount can be refused for both
// missing parts at once. setCell() does not consult this, so the order holds only if the caller
// asks first.
QStringList OpeningInvoiceSet::editRefusals(int row, int column) const {
    const OpeningInvoiceRow& r = rows_[row];
    QStringList out;
    if (column == Date && r.number.isEmpty())
        out << QStringLiteral("Select invoice no. before entering invoice date.");
    if (column == Amount || column == Amount2) {
        if (r.number.isEmpty()) out << QStringLiteral("Select invoice no. before entering invoice balance amount.");
        if (!r.date.isValid()) out << QStringLiteral("Select invoice date before entering invoice balance amount.");
    }
    return out;
}

bool OpeningInvoiceSet::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount()) return false;
    return typeInto(rows_[row], column, text);
}

// Runs the same rules as setCell() on a copy, so the row itself stays untouched.
bool OpeningInvoiceSet::takes(int row, int column, const QString& text) const {
    if (row < 0 || row >= rowCount()) return false;
    OpeningInvoiceRow tried = rows_[row];
    return typeInto(tried, column, text);
}

// r changes only when the text is accepted; on false it is as before. Blank text is valid input
// and clears the cell.
bool OpeningInvoiceSet::typeInto(OpeningInvoiceRow& r, int column, const QString& text) const {
    const QString t = text.trimmed();
    switch (column) {
        case Number: {
            QString number;
            // A vendor's number is free text and is kept as typed, outer spaces included, up to
            // 250 characters.
            if (!t.isEmpty() && table_ == AgingTable::AgingCr) {
                if (text.size() > 250) return false;
                number = text;
            } else if (!t.isEmpty()) {
                bool ok = false;
                const qlonglong n = t.toLongLong(&ok);
                if (!ok || n < 1 || n > 99999999) return false;
                // Writing the parsed number back drops leading zeros, so 007 becomes 7 and can
                // match the number of a stored row.
                number = QString::number(n);
            }
            r.number = number;
            return true;
        }
        case Date: {
            if (t.isEmpty()) {
                r.date = QDate();
                return true;
            }
            const QDate d = typedDate(t);
            if (!d.isValid()) return false;
            r.date = d;
            return true;
        }
        case Amount:
        case Amount2: {
            std::optional<Decimal>& cell = column == Amount ? r.amount : r.amount2;
            if (t.isEmpty()) {
                cell.reset();
                return true;
            }
            // An amount is kept as the cell shows it: two decimals at most.
            const std::optional<Decimal> v = platform::parseTypedAmount(t, platform::AmountRules{platform::AmountSign::Signed, true, true});
            // 99999999 is still taken, 100000000 is not, and a third decimal is refused instead of
            // rounded.
            if (!v || *v > kLargest || platform::decimalsCarried(t) > 2) return false;
            cell = *v;
            return true;
        }
    }
    return false;
}

Decimal OpeningInvoiceSet::total(int column) const {
    Decimal sum;
    // Amounts count here even on rows that keptItems() leaves out.
    for (const OpeningInvoiceRow& r : rows_) {
        const std::optional<Decimal>& v = column == Amount ? r.amount : r.amount2;
        if (v) sum += *v;
    }
    return sum;
}

std::optional<Refusal> OpeningInvoiceSet::check() const {
    QSet<QString> keys;
    for (int i = 0; i < rowCount(); ++i) {
        const OpeningInvoiceRow& r = rows_[i];
        if (r.number.isEmpty() || !r.date.isValid()) continue;
        // The key the row is written with, its number compared as the open items compare it.
        const OpenItem item = keptItem(r);
        // The prefixes keep the two kinds of number apart, so a vendor number and a serial with
        // the same digits do not clash.
        const QString number = keyedByVendorNumber(table_, item.vendorInvNo)
                                   ? QStringLiteral("v") + vendorNumberFolded(item.vendorInvNo)
                                   : QStringLiteral("s") + QString::number(item.docNo);
        // Type and date belong to the key, so the same number on two dates is no duplicate.
        const QString key =
            QStringLiteral("%1|%2|%3").arg(item.invType).arg(number, item.tranDate.toString(Qt::ISODate));
        if (keys.contains(key))
            return Refusal(QStringLiteral("Invoice No. %1 dated %2 is given twice (line %3). An invoice can be "
                                          "given only once.")
                               .arg(r.number, r.date.toString(QStringLiteral("dd-MM-yyyy")))
                               .arg(i + 1),
                           kTitle);
        keys.insert(key);
    }
    return std::nullopt;
}

// Gives one of three results: the stored item untouched, the stored item with the edits put in, or
// a fresh item when the row is new or its number now names another document. Starting from the
// stored item keeps the fields the grid does not show.
OpenItem OpeningInvoiceSet::keptItem(const OpeningInvoiceRow& r) const {
    const Decimal a = amountOf(r.amount), b = amountOf(r.amount2);
    if (r.stored && sameNumber(table_, *r.stored, r.number)) {
        OpenItem item = *r.stored;
        if (r.number == storedNumber(table_, item) && r.date == item.tranDate && a == item.trAmount &&
            b == item.trAmountExTax)
            return item;  // as it was read
        if (keyedByVendorNumber(table_, item.vendorInvNo)) item.vendorInvNo = r.number;
        // tranDate2 follows the date only when the date was changed, so a stored tranDate2 that
        // differs survives an edit of the amounts.
        if (r.date != item.tranDate) item.tranDate = item.tranDate2 = r.date;
        item.trAmount = a;
        item.trAmountExTax = b;
        return item;
    }
    OpenItem item = table_ == AgingTable::AgingCr ? typedOpeningBill(r.number, r.date, party_, a, b)
                                                  : typedOpeningInvoice(r.number.toLongLong(), r.date, party_, a, b);
    // A renumbered stored row is built afresh but still carries its old serial.
    item.serial = r.serial;
    return item;
}

// A number and a date are enough to keep a row; missing amounts go in as zero.
QVector<OpenItem> OpeningInvoiceSet::keptItems() const {
    QVector<OpenItem> out;
    for (const OpeningInvoiceRow& r : rows_)
        if (!r.number.isEmpty() && r.date.isValid()) out.append(keptItem(r));
    return out;
}

std::optional<Refusal> OpeningInvoiceSet::settledRefusal(const QSqlDatabase& db, qint64 tranNo, int fyid,
                                                         int companyId) const {
    for (int i = 0; i < rowCount(); ++i) {
        const OpeningInvoiceRow& r = rows_[i];
        if (!r.stored) continue;
        const OpenItem& was = *r.stored;
        // The lookup uses the key as stored, whatever has been typed since, because that is the
        // key other documents were set against.
        const QVector<KeyPointer> against = documentsOnKey(db, table_, was.key(), fyid, companyId, tranNo);
        if (against.isEmpty()) continue;
        const QString head = QStringLiteral("Set against invoice no. %1 dated %2 (line %3): %4.")
                                 .arg(storedNumber(table_, was), was.tranDate.toString(QStringLiteral("dd-MM-yyyy")))
                                 .arg(i + 1)
                                 .arg(keyPointersText(against, fyid));
        if (r.number.isEmpty() || !r.date.isValid())
            return Refusal(head + QStringLiteral(" Its line cannot be dropped while they are: give its invoice no. and "
                                                 "date back, or delete those documents first."));
        if (!sameNumber(table_, was, r.number) || r.date != was.tranDate)
            return Refusal(head + QStringLiteral(" Its invoice no. and date cannot be changed while they are: put them "
                                                 "back as they were, or delete those documents first."));
        const Decimal amount = amountOf(r.amount);
        // Only a lowered amount needs the settled sum. With 1,000 stored and 600 settled, 1,200
        // passes here, 700 passes the next test and 500 is refused.
        if (amount >= was.trAmount) continue;
        const Decimal least = settledAndReturnedOnKey(db, table_, was.key(), fyid, companyId, tranNo);
        if (amount < least)
            return Refusal(head + QStringLiteral(" Its amount cannot be less than %1, what they settle and return on it.")
                                      .arg(db::formatNumber(least, QStringLiteral("#,##0.00"))));
    }
    return std::nullopt;
}

// Neither check() nor settledRefusal() runs here, so a caller has to ask both first for their
// rules to hold.
void OpeningInvoiceSet::write(const QSqlDatabase& db, qint64 tranNo, int fyid, int companyId) const {
    writeGridItems(db, table_, tranNo, party_, keptItems(), fyid, companyId);
}

}  // namespace documents
