#include "reports/Aging.h"

#include "db/Connection.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace reports {

int agingBucket(qint64 days, int width) {
    if (days <= width) return 0;
    if (days <= 2 * width) return 1;
    if (days <= 3 * width) return 2;
    return 3;
}

namespace {

// The key of an invoice's rows: serial, date and party (and the vendor's
// number, compared as the column does, without regard to ASCII case).
struct InvoiceKey {
    qint64 docNo;
    QString date;
    qint64 party;
    QString vendorInv;
    bool noVendorInv;
    bool operator==(const InvoiceKey&) const = default;
};
size_t qHash(const InvoiceKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.docNo, k.date, k.party, k.vendorInv, k.noVendorInv);
}

struct Sums {
    qint64 amount = 0, paid = 0;  // ten-thousandths
};

// ASCII letters in lower case, as SQLite's NOCASE compares texts.
QString asciiFolded(QString text) {
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return text;
}

}  // namespace

QString agingSql(documents::AgingTable table) {
    const bool payables = table == documents::AgingTable::AgingCr;
    const QString name = documents::agingTableName(table);
    // One pass over the year's open-item rows with their headers' marks and
    // their parties, in the order listed: the invoices' sums and the rows to
    // list come from it.
    return QStringLiteral(
            "SELECT d.TranNo, d.DocNo, %1 d.TranDate, d.PartyCode, a.AccName, %2 t.Posted, t.Cancel, %3, %4, "
            "d.TranType, a.AccCode FROM %5 d JOIN Transactions t ON t.TranNo = d.TranNo "
            "LEFT JOIN AccLevel3 a ON a.AccCode = d.PartyCode "
            "WHERE d.FYID = ? AND d.CompanyID = ? ORDER BY d.TranDate, %6")
            .arg(payables ? QStringLiteral("d.VendorInvNo,") : QString(),
                 payables ? QString() : QStringLiteral("a.EmpID,"),
                 QStringLiteral("CAST(ROUND(COALESCE(d.TrAmount, 0) * 10000) AS INTEGER)"),
                 QStringLiteral("CAST(ROUND(COALESCE(d.TotPayment, 0) * 10000) AS INTEGER)"), name,
                 payables ? QStringLiteral("d.VendorInvNo") : QStringLiteral("d.DocNo"));
}

AgingResult loadAging(const QSqlDatabase& db, int fyid, int companyId, documents::AgingTable table,
                      const QDate& today, const AgingChoice& choice) {
    const bool payables = table == documents::AgingTable::AgingCr;
    const QList<int> listedTypes = documents::invoiceRowTypes(table);
    const QString sql = agingSql(table);
    const int fixed = 8;  // the fields before the amounts
    const int posted = fixed - 2, cancel = fixed - 1, dateAt = payables ? 3 : 2, partyAt = dateAt + 1;
    struct Row {
        QVector<QVariant> fields;
        InvoiceKey key;
        bool listed;
    };
    QVector<Row> rows;
    QHash<InvoiceKey, Sums> sums;
    QSqlQuery q = db::exec(db, sql, {fyid, companyId});
    while (q.next()) {
        const bool counted = q.value(posted).toLongLong() != 0 && q.value(cancel).toLongLong() == 0;
        const QVariant docNo = q.value(1), date = q.value(dateAt), party = q.value(partyAt);
        // Rows missing a part of the key belong to no invoice.
        if (docNo.isNull() || date.isNull() || party.isNull()) continue;
        const QVariant vendorInv = payables ? q.value(2) : QVariant();
        InvoiceKey key{docNo.toLongLong(), date.toString(), party.toLongLong(),
                       vendorInv.isNull() ? QString() : asciiFolded(vendorInv.toString()), vendorInv.isNull()};
        if (counted) {
            Sums& s = sums[key];
            s.amount += q.value(fixed).toLongLong();
            s.paid += q.value(fixed + 1).toLongLong();
        }
        const bool listed = counted && listedTypes.contains(q.value(fixed + 2).toInt()) && !q.value(fixed + 3).isNull();
        if (!listed) continue;
        if (choice.partyCode.isValid() && key.party != choice.partyCode.toLongLong()) continue;
        if (!payables && choice.employee.isValid() &&
            (q.value(fixed - 3).isNull() || q.value(fixed - 3).toLongLong() != choice.employee.toLongLong()))
            continue;
        Row r{{}, std::move(key), true};
        r.fields.reserve(fixed + 12);
        for (int i = 0; i < fixed; ++i) r.fields << q.value(i);
        rows.append(std::move(r));
    }
    QStringList columns{"TranNo", "DocNo"};
    if (payables) columns << "VendorInvNo";
    columns << "TranDate" << "PartyCode" << "AccName";
    if (!payables) columns << "EmpID";
    columns << "Posted" << "Cancel" << "TrAmounts" << "Payments" << "BalAmt" << "DaysPast" << "010Days"
            << "1120Days" << "2130Days" << "Above30Days" << "030Days" << "3160Days" << "6190Days" << "Above90Days";
    AgingResult out;
    out.rows = platform::ReportRows(columns);
    for (Row& r : rows) {
        const Sums g = sums.value(r.key);
        if (g.amount - g.paid <= 0) continue;
        QVector<QVariant> row = std::move(r.fields);
        const db::Decimal amount = db::Decimal::fromRaw(g.amount);
        const db::Decimal paid = db::Decimal::fromRaw(g.paid);
        const db::Decimal balance = amount - paid;
        const QDate day = QDate::fromString(r.key.date.left(10), Qt::ISODate);
        const qint64 days = day.isValid() ? day.daysTo(today) : 0;
        const QString balanceText = balance.toString(4);
        row << amount.toString(4) << paid.toString(4) << balanceText << days;
        const int b10 = agingBucket(days, 10), b30 = agingBucket(days, 30);
        for (int i = 0; i < 4; ++i) row << (i == b10 ? balanceText : QString());
        for (int i = 0; i < 4; ++i) row << (i == b30 ? balanceText : QString());
        out.totals[b10] += balance;
        out.totals[4 + b30] += balance;
        out.totals[8] += balance;
        out.rows.addRow(std::move(row));
    }
    return out;
}

}  // namespace reports
