#include "documents/accounts/OpeningInvoices.h"

#include "platform/AmountInput.h"

#include "db/Format.h"

#include <QSet>

namespace documents {

using db::Decimal;

namespace {

const Decimal kLargest = Decimal(99999999);
const QString kTitle = QStringLiteral("Select Invoice No.");

}  // namespace

QDate typedDate(const QString& text) {
    const QString t = text.trimmed();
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
        r.number = keyNumber(table, i.docNo, i.vendorInvNo);
        r.invType = i.invType;
        if (table == AgingTable::AgingCr && !keyedByVendorNumber(table, i.vendorInvNo)) r.billSerial = i.docNo;
        r.date = i.tranDate;
        r.amount = i.trAmount;
        r.amount2 = i.trAmountExTax;
        set.rows_.append(r);
    }
    const int blanks = set.rows_.size() >= kRows ? kMoreRows : kRows - int(set.rows_.size());
    set.rows_.resize(set.rows_.size() + blanks);
    return set;
}

QString OpeningInvoiceSet::cellText(int row, int column) const {
    const OpeningInvoiceRow& r = rows_[row];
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

bool OpeningInvoiceSet::takes(int row, int column, const QString& text) const {
    if (row < 0 || row >= rowCount()) return false;
    OpeningInvoiceRow tried = rows_[row];
    return typeInto(tried, column, text);
}

bool OpeningInvoiceSet::typeInto(OpeningInvoiceRow& r, int column, const QString& text) const {
    const QString t = text.trimmed();
    switch (column) {
        case Number: {
            QString number;
            if (!t.isEmpty() && table_ == AgingTable::AgingCr) {
                if (text.size() > 250) return false;
                number = text;
            } else if (!t.isEmpty()) {
                bool ok = false;
                const qlonglong n = t.toLongLong(&ok);
                if (!ok || n < 1 || n > 99999999) return false;
                number = QString::number(n);
            }
            // Another number makes it an invoice typed here.
            if (number != r.number) {
                r.invType = kOpeningType;
                r.billSerial = 0;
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
            if (!v || *v > kLargest || platform::decimalsCarried(t) > 2) return false;
            cell = *v;
            return true;
        }
    }
    return false;
}

Decimal OpeningInvoiceSet::total(int column) const {
    Decimal sum;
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
        const QString key = QStringLiteral("%1|%2|%3|%4")
                                .arg(r.invType)
                                .arg(r.billSerial)
                                .arg(r.number.toCaseFolded(), r.date.toString(Qt::ISODate));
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

QVector<OpenItem> OpeningInvoiceSet::keptItems() const {
    QVector<OpenItem> out;
    for (const OpeningInvoiceRow& r : rows_) {
        if (r.number.isEmpty() || !r.date.isValid()) continue;
        const Decimal a = r.amount.value_or(Decimal()), b = r.amount2.value_or(Decimal());
        OpenItem item = table_ == AgingTable::AgingCr
                            ? typedOpeningBill(r.billSerial ? QString() : r.number, r.date, party_, a, b)
                            : typedOpeningInvoice(r.number.toLongLong(), r.date, party_, a, b);
        if (r.billSerial) item.docNo = item.docNo2 = r.billSerial;
        item.invType = r.invType;
        item.serial = r.serial;
        out.append(item);
    }
    return out;
}

void OpeningInvoiceSet::write(const QSqlDatabase& db, qint64 tranNo, int fyid, int companyId) const {
    writeGridItems(db, table_, tranNo, party_, keptItems(), fyid, companyId);
}

}  // namespace documents
