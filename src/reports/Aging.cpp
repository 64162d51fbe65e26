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

// ASCII letters in lower case, as SQLite's NOCASE compares texts.
QString asciiFolded(QString text) {
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return text;
}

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

}  // namespace

QString agingSql(documents::AgingTable table) {
    const bool payables = table == documents::AgingTable::AgingCr;
    // One pass over the year's counted open-item rows (of posted,
    // uncancelled documents, with the whole key of their invoice), by serial,
    // date and party as their index holds them, so that the rows of one
    // invoice come together.
    return QStringLiteral(
            "SELECT d.TranNo, d.DocNo, %1 d.TranDate, d.PartyCode, "
            "CAST(ROUND(COALESCE(d.TrAmount, 0) * 10000) AS INTEGER), "
            "CAST(ROUND(COALESCE(d.TotPayment, 0) * 10000) AS INTEGER), d.TranType "
            "FROM %2 d JOIN Transactions t ON t.TranNo = d.TranNo "
            "WHERE d.FYID = ? AND d.CompanyID = ? AND t.Posted = 1 AND t.Cancel = 0 "
            "AND d.DocNo IS NOT NULL AND d.TranDate IS NOT NULL AND d.PartyCode IS NOT NULL "
            "ORDER BY d.DocNo, d.TranDate, d.PartyCode")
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
    columns << "TranDate" << "PartyCode" << "AccName";
    if (!payables) columns << "EmpID";
    columns << "Posted" << "Cancel" << "TrAmounts" << "Payments" << "BalAmt" << "DaysPast" << "010Days"
            << "1120Days" << "2130Days" << "Above30Days" << "030Days" << "3160Days" << "6190Days" << "Above90Days";
    AgingResult out;
    out.rows = platform::ReportRows(columns);

    // The rows of one serial, date and party: the invoices among them (one
    // per vendor's number, compared without regard to ASCII case) and the
    // rows to list, written out once the next serial, date or party comes.
    struct Invoice {
        int vendorInv;  // -1: none
        qint64 amount = 0, paid = 0;  // ten-thousandths
    };
    struct Listed {
        QVariant tranNo, vendorInv;
        const Party* party;
        int invoice;
    };
    QVector<Invoice> invoices;
    QVector<Listed> listed;
    qint64 runDocNo = 0, runParty = 0;
    QString runDate;
    QVariant runDocNoValue, runDateValue, runPartyValue;
    int runDateId = -1;
    bool inRun = false;

    // Where each written row goes in the listed order: by date, then serial
    // (the vendor's number for bills, without regard to ASCII case, none
    // first), then serial, party and document.
    struct Place {
        int date, vendorInv;
        qint64 docNo, party, tranNo;
        int row;
        auto operator<=>(const Place&) const = default;
    };
    QVector<Place> places;
    QVector<QVector<QVariant>> written;
    Texts dates, vendors;
    QVector<qint64> ages;  // by date
    QHash<QString, int> vendorIds;  // the column's text -> the id of its folded text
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

    const auto endRun = [&] {
        for (const Listed& l : std::as_const(listed)) {
            const Invoice& g = invoices[l.invoice];
            if (g.amount - g.paid <= 0) continue;
            const db::Decimal amount = db::Decimal::fromRaw(g.amount), paid = db::Decimal::fromRaw(g.paid);
            const db::Decimal balance = amount - paid;
            const QVariant balanceText = amountText(balance.raw());
            const qint64 days = ages[runDateId];
            QVector<QVariant> row;
            row.reserve(columns.size());
            row << l.tranNo << runDocNoValue;
            if (payables) row << l.vendorInv;
            row << runDateValue << runPartyValue << l.party->name;
            if (!payables) row << l.party->employee;
            row << posted << uncancelled << amountText(g.amount) << amountText(g.paid) << balanceText << days;
            const int b10 = agingBucket(days, 10), b30 = agingBucket(days, 30);
            for (int i = 0; i < 4; ++i) row << (i == b10 ? balanceText : empty);
            for (int i = 0; i < 4; ++i) row << (i == b30 ? balanceText : empty);
            out.totals[b10] += balance;
            out.totals[4 + b30] += balance;
            out.totals[8] += balance;
            places.append({runDateId, g.vendorInv, runDocNo, runParty, l.tranNo.toLongLong(), int(written.size())});
            written.append(std::move(row));
        }
        invoices.clear();
        listed.clear();
    };

    QSqlQuery q = db::exec(db, agingSql(table), {fyid, companyId});
    while (q.next()) {
        const qint64 docNo = q.value(1).toLongLong(), party = q.value(partyAt).toLongLong();
        const QVariant date = q.value(dateAt);
        const QString dateText = date.toString();
        if (!inRun || docNo != runDocNo || party != runParty || dateText != runDate) {
            if (inRun) endRun();
            inRun = true;
            runDocNo = docNo;
            runParty = party;
            runDate = dateText;
            runDocNoValue = q.value(1);
            runPartyValue = q.value(partyAt);
            runDateValue = date;
            runDateId = dates.id(dateText);
            if (runDateId == ages.size()) {
                const QDate day = QDate::fromString(dateText.left(10), Qt::ISODate);
                ages << (day.isValid() ? day.daysTo(today) : 0);
            }
        }
        int vendorId = -1;
        QVariant vendorInv;
        if (payables) {
            vendorInv = q.value(2);
            if (!vendorInv.isNull()) {
                const QString text = vendorInv.toString();
                auto it = vendorIds.constFind(text);
                if (it == vendorIds.cend()) it = vendorIds.insert(text, vendors.id(asciiFolded(text)));
                vendorId = *it;
            }
        }
        int invoice = 0;
        while (invoice < invoices.size() && invoices[invoice].vendorInv != vendorId) ++invoice;
        if (invoice == invoices.size()) invoices.append(Invoice{vendorId});
        invoices[invoice].amount += q.value(amountAt).toLongLong();
        invoices[invoice].paid += q.value(amountAt + 1).toLongLong();
        // Listed: the invoice's own row or its opening row, of a party in the chart.
        if (!listedTypes.contains(q.value(amountAt + 2).toInt())) continue;
        if (byParty && party != wantedParty) continue;
        const auto inChart = chart.constFind(party);
        if (inChart == chart.cend()) continue;
        if (byEmployee && (inChart->employee.isNull() || inChart->employee.toLongLong() != wantedEmployee)) continue;
        listed.append({q.value(0), vendorInv, &*inChart, invoice});
    }
    if (inRun) endRun();

    const QVector<int> dateRank = dates.ranks(), vendorRank = vendors.ranks();
    for (Place& p : places) {
        p.date = dateRank[p.date];
        if (p.vendorInv >= 0) p.vendorInv = vendorRank[p.vendorInv];
    }
    std::sort(places.begin(), places.end());
    for (const Place& p : std::as_const(places)) out.rows.addRow(std::move(written[p.row]));
    return out;
}

}  // namespace reports
