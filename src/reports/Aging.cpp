#include "reports/Aging.h"

#include "db/Connection.h"
#include "db/Cursor.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace reports {

int agingBucket(qint64 days, int width) {
    if (days <= width) return 0;
    if (days <= 2 * width) return 1;
    if (days <= 3 * width) return 2;
    return 3;
}

namespace {

// The distinct texts of a column, each once, and their order.
struct Texts {
    QHash<QString, int> ids;
    QVector<QString> texts;
    int id(const QString& text) {
        auto it = ids.constFind(text);
        if (it != ids.cend()) return *it;
        texts << text;
        return *ids.insert(text, int(texts.size()) - 1);
    }
    // The place of each text in the texts' binary order.
    QVector<int> ranks() const {
        QVector<int> order(texts.size());
        for (int i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [this](int a, int b) { return texts[a] < texts[b]; });
        QVector<int> rank(texts.size());
        for (int i = 0; i < order.size(); ++i) rank[order[i]] = i;
        return rank;
    }
};

// The key of one invoice (documents::InvoiceKey): kind, serial (0 for a
// bill known by the vendor's number), party, date and vendor's number (ids
// of their texts; -1 none).
struct InvoiceKey {
    qint64 kind, docNo, party;
    int date, vendorInv;
    bool operator==(const InvoiceKey&) const = default;
};

size_t qHash(const InvoiceKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.kind, k.docNo, k.party, k.date, k.vendorInv);
}

}  // namespace

QString agingSql(documents::AgingTable table) {
    const bool payables = table == documents::AgingTable::AgingCr;
    // One pass over the year's counted open-item rows (of posted,
    // uncancelled documents, with the whole key of their invoice) in the
    // order they are stored: reading them in their index's order would seek
    // each row apart.
    return QStringLiteral(
            "SELECT d.TranNo, d.DocNo, %1 d.TranDate, d.PartyCode, "
            "d.TrAmount, d.TotPayment, d.TranType, d.InvType "
            "FROM %2 d JOIN Transactions t ON t.TranNo = d.TranNo "
            "WHERE d.FYID = ? AND d.CompanyID = ? AND t.Posted = 1 AND t.Cancel = 0 "
            "AND d.DocNo IS NOT NULL AND d.TranDate IS NOT NULL AND d.PartyCode IS NOT NULL")
            .arg(payables ? QStringLiteral("d.VendorInvNo,") : QString(), documents::agingTableName(table));
}

AgingResult loadAging(const QSqlDatabase& db, int fyid, int companyId, documents::AgingTable table,
                      const QDate& today, const AgingChoice& choice) {
    const bool payables = table == documents::AgingTable::AgingCr;
    const QList<int> listedTypes = documents::invoiceRowTypes(table);
    const int dateAt = payables ? 3 : 2, partyAt = dateAt + 1, amountAt = partyAt + 1;
    const bool byParty = choice.partyCode.isValid(), byEmployee = !payables && choice.employee.isValid();
    const qint64 wantedParty = byParty ? choice.partyCode.toLongLong() : 0;
    const qint64 wantedEmployee = byEmployee ? choice.employee.toLongLong() : 0;

    // The parties of the chart: name and employee.
    struct Party {
        QVariant name, employee;
    };
    QHash<qint64, Party> chart;
    {
        QSqlQuery a = db::exec(db, QStringLiteral("SELECT AccCode, AccName, EmpID FROM AccLevel3"));
        while (a.next()) chart.insert(a.value(0).toLongLong(), {a.value(1), a.value(2)});
    }

    QStringList columns{"TranNo", "DocNo"};
    if (payables) columns << "VendorInvNo";
    columns << "InvoiceNo" << "TranDate" << "PartyCode" << "AccName";
    if (!payables) columns << "EmpID";
    columns << "Posted" << "Cancel" << "TrAmounts" << "Payments" << "BalAmt" << "DaysPast" << "010Days"
            << "1120Days" << "2130Days" << "Above30Days" << "030Days" << "3160Days" << "6190Days" << "Above90Days";
    AgingResult out;
    out.rows = platform::ReportRows(columns);

    // The invoices: one per serial, date, party and vendor's number (compared
    // without regard to ASCII case), with their amounts and payments in
    // ten-thousandths.
    struct Invoice {
        qint64 amount = 0, paid = 0;
    };
    QHash<InvoiceKey, int> invoiceIds;
    QVector<Invoice> invoices;
    // The rows that may be listed, each with its invoice. Their listed order:
    // by date, then serial (the vendor's number for bills, none first), then
    // serial, party and document.
    struct Listed {
        int date, vendorInv, kind;
        qint64 docNo, party, tranNo;
        const Party* account;
        QVariant vendorInvNo;
        int invoice;
    };
    QVector<Listed> listed;
    documents::OpenItemNumbers numbers(table);  // of every invoice counted, to tell the kinds apart
    Texts dates, vendors;
    QVector<qint64> ages;  // by date
    QVector<QVariant> dateValues;  // by date
    QHash<QByteArray, int> dateIds;  // the column's text -> its id
    QHash<QString, int> vendorIds;  // the column's text -> the id of its folded text
    QByteArray lastDate;
    int lastDateId = -1;

    // One pass over the rows in the order they are stored.
    db::Cursor q(db, agingSql(table), {fyid, companyId});
    while (q.next()) {
        const qint64 docNo = q.int64(1), party = q.int64(partyAt);
        const QByteArrayView date = q.utf8(dateAt);
        if (lastDateId < 0 || date != lastDate) {
            lastDate = date.toByteArray();
            auto known = dateIds.constFind(lastDate);
            if (known == dateIds.cend()) {
                const QString dateText = QString::fromUtf8(lastDate);
                known = dateIds.insert(lastDate, dates.id(dateText));
                const QDate day = QDate::fromString(dateText.left(10), Qt::ISODate);
                ages << (day.isValid() ? day.daysTo(today) : 0);
                dateValues << q.value(dateAt);
            }
            lastDateId = *known;
        }
        int vendorId = -1;
        QVariant vendorInv;
        if (payables) {
            vendorInv = q.value(2);
            const QString text = vendorInv.toString();
            if (documents::keyedByVendorNumber(table, text)) {
                auto it = vendorIds.constFind(text);
                if (it == vendorIds.cend()) it = vendorIds.insert(text, vendors.id(documents::vendorNumberFolded(text)));
                vendorId = *it;
            }
        }
        // A bill known by the vendor's number, whatever serial its rows carry.
        const InvoiceKey key{q.int64(amountAt + 3), vendorId < 0 ? docNo : 0, party, lastDateId, vendorId};
        auto at = invoiceIds.constFind(key);
        if (at == invoiceIds.cend()) {
            at = invoiceIds.insert(key, int(invoices.size()));
            invoices.append(Invoice{});
        }
        Invoice& invoice = invoices[*at];
        invoice.amount += std::llround(q.real(amountAt) * 10000);
        invoice.paid += std::llround(q.real(amountAt + 1) * 10000);
        // Listed: the invoice's own row or its opening row, of a party in the chart.
        if (!listedTypes.contains(int(q.int64(amountAt + 2)))) continue;
        const int kind = int(q.int64(amountAt + 3));
        numbers.add(party, docNo, vendorInv.toString(), kind);
        if (byParty && party != wantedParty) continue;
        const auto inChart = chart.constFind(party);
        if (inChart == chart.cend()) continue;
        if (byEmployee && (inChart->employee.isNull() || inChart->employee.toLongLong() != wantedEmployee)) continue;
        listed.append({lastDateId, vendorId, kind, docNo, party, q.int64(0), &*inChart, vendorInv, *at});
    }

    // Only the rows of invoices with an open balance, in their order.
    const QVector<int> dateRank = dates.ranks(), vendorRank = vendors.ranks();
    struct Place {
        int date, vendorInv;
        qint64 docNo, party, tranNo;
        int listed;
        auto operator<=>(const Place&) const = default;
    };
    QVector<Place> places;
    places.reserve(listed.size());
    for (int i = 0; i < listed.size(); ++i) {
        const Listed& l = listed[i];
        const Invoice& g = invoices[l.invoice];
        if (g.amount - g.paid <= 0) continue;
        places.append({dateRank[l.date], l.vendorInv < 0 ? -1 : vendorRank[l.vendorInv], l.docNo, l.party, l.tranNo, i});
    }
    std::sort(places.begin(), places.end());

    const QVariant empty = QString();
    // The marks of every counted document (the columns hold 0 or 1).
    const QVariant posted = qlonglong(1), uncancelled = qlonglong(0);
    // Amounts repeat: each text is made once and shared.
    QHash<qint64, QVariant> amountTexts;
    const auto amountText = [&amountTexts](qint64 units) {
        auto it = amountTexts.constFind(units);
        if (it == amountTexts.cend()) it = amountTexts.insert(units, db::Decimal::fromRaw(units).toString(4));
        return *it;
    };
    out.rows.reserveRows(int(places.size()));
    for (const Place& p : std::as_const(places)) {
        const Listed& l = listed[p.listed];
        const Invoice& g = invoices[l.invoice];
        const db::Decimal balance = db::Decimal::fromRaw(g.amount - g.paid);
        const QVariant balanceText = amountText(balance.raw());
        const qint64 days = ages[l.date];
        QVector<QVariant> row;
        row.reserve(columns.size());
        row << qlonglong(l.tranNo) << qlonglong(l.docNo);
        if (payables) row << l.vendorInvNo;
        row << numbers.text(l.party, l.docNo, l.vendorInvNo.toString(), l.kind) << dateValues[l.date] << qlonglong(l.party) << l.account->name;
        if (!payables) row << l.account->employee;
        row << posted << uncancelled << amountText(g.amount) << amountText(g.paid) << balanceText << days;
        const int b10 = agingBucket(days, 10), b30 = agingBucket(days, 30);
        for (int i = 0; i < 4; ++i) row << (i == b10 ? balanceText : empty);
        for (int i = 0; i < 4; ++i) row << (i == b30 ? balanceText : empty);
        out.totals[b10] += balance;
        out.totals[4 + b30] += balance;
        out.totals[8] += balance;
        out.rows.addRow(std::move(row));
    }
    return out;
}

}  // namespace reports
