#include "db/OpenItemUpgrade.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Schema.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include <algorithm>
#include <iterator>

namespace db {

namespace {

struct Ledger {
    QString table;
    int taxKind;    // the sales tax invoice or bill
    int plainKind;  // the one without sales tax
    bool bills;     // a bill is known by the vendor's number, when it has one
};

constexpr int kOpening = 11;

QString invoiceTypes(const Ledger& l) {
    return QStringLiteral("%1, %2, %3").arg(kOpening).arg(l.taxKind).arg(l.plainKind);
}

// The key the format before knew an invoice by, between a row (r) and
// another (v): for invoices their serial, date and party; for bills the
// vendor's number, or the serial of a bill that has none.
QString oldKey(const Ledger& l, bool vendorNumber, const QString& v, const QString& r) {
    QString key = QStringLiteral("%1.TranDate = %2.TranDate AND %1.PartyCode = %2.PartyCode").arg(v, r);
    if (!l.bills) return key + QStringLiteral(" AND %1.DocNo = %2.DocNo").arg(v, r);
    if (vendorNumber) return key + QStringLiteral(" AND %1.VendorInvNo = %2.VendorInvNo").arg(v, r);
    return key + QStringLiteral(" AND %1.VendorInvNo IS NULL AND %1.DocNo = %2.DocNo").arg(v, r);
}

// The rows of either side of a bill's number; every row of an invoice.
QVector<std::pair<bool, QString>> numberSides(const Ledger& l) {
    if (!l.bills) return {{false, QStringLiteral("1 = 1")}};
    return {{true, QStringLiteral("VendorInvNo IS NOT NULL")}, {false, QStringLiteral("VendorInvNo IS NULL")}};
}

// The amounts a settlement or return row takes off its invoice, which a
// row split over invoices shares out; its rates and tax base stay whole on
// every part.
constexpr const char* kShared[] = {"Return", "WHTax", "FloodTax", "STax", "AdvAdj", "Discount"};

struct Part {
    int kind;
    Decimal amount;  // of TotPayment
};

// A row of `total` given to the invoices of its key in their order: each
// takes what it still owes, the last what is left; a row that takes
// nothing off (or gives back) goes whole to the first still owing, or the last.
QVector<Part> giveOut(QVector<std::pair<int, Decimal>>& owed, const Decimal& total) {
    QVector<Part> parts;
    if (total.sign() <= 0) {
        auto* to = &owed.last();
        for (auto& o : owed)
            if (o.second.sign() > 0) {
                to = &o;
                break;
            }
        to->second -= total;
        return {{to->first, total}};
    }
    Decimal left = total;
    for (int i = 0; i < owed.size() && left.sign() > 0; ++i) {
        const bool last = i == owed.size() - 1;
        const Decimal take = last ? left : std::min(left, std::max(owed[i].second, Decimal()));
        if (take.sign() == 0) continue;
        owed[i].second -= take;
        left -= take;
        parts.append({owed[i].first, take});
    }
    return parts;
}

// The row's amounts for each part: TotPayment as given out, each amount of
// kShared in proportion to it (to the cent, the last part taking what is
// left), and Payment what completes the part's TotPayment, so every
// column's sum over the parts is the row's. Each is a number, as a save
// writes it, a column the row left empty included.
QVector<QVariantList> partAmounts(const QSqlRecord& row, const QVector<Part>& parts) {
    const Decimal total = Decimal::fromVariant(row.value(QStringLiteral("TotPayment")));
    QVector<QVariantList> out;
    Decimal given[std::size(kShared)];
    Decimal paid;
    for (int p = 0; p < parts.size(); ++p) {
        const bool last = p == parts.size() - 1;
        QVariantList values;
        Decimal others;
        for (size_t c = 0; c < std::size(kShared); ++c) {
            const QVariant stored = row.value(QString::fromLatin1(kShared[c]));
            const Decimal whole = Decimal::fromVariant(stored);
            const Decimal share =
                last ? whole - given[c] : (whole * parts[p].amount / total).roundHalfAwayFromZero(2);
            given[c] += share;
            others += share;
            values << share.toVariant();
        }
        const Decimal payment =
            last ? Decimal::fromVariant(row.value(QStringLiteral("Payment"))) - paid : parts[p].amount - others;
        paid += payment;
        values << payment.toVariant() << parts[p].amount.toVariant();
        out << values;
    }
    return out;
}

// Rows whose key names invoices of two kinds (or none): oldest invoice
// first, each invoice takes the rows, or the parts of a row, that settle
// what it owed. The rows that count (posted, not cancelled) are given out
// first, so every balance stays as it was; the others are then given out
// over what is left, as they will settle once posted.
void spreadSettlements(const QSqlDatabase& db, const Ledger& l) {
    using Owed = QVector<std::pair<int, Decimal>>;  // kind, what it still owes
    QHash<QString, Owed> counted, pending;
    struct Row {
        QSqlRecord values;
        QString key;
    };
    QVector<Row> rows[2];  // counted, not counted
    const QString number = l.bills ? QStringLiteral("r.VendorInvNo") : QStringLiteral("NULL");
    QSqlQuery q = exec(db, QStringLiteral("SELECT r.*, %1 AS OldVendor, t.Posted <> 0 AND t.Cancel = 0 AS Counts "
                                          "FROM %2 r JOIN Transactions t ON t.TranNo = r.TranNo "
                                          "WHERE r.InvType IS NULL ORDER BY r.Serial")
                               .arg(number, l.table));
    while (q.next()) {
        const QSqlRecord r = q.record();
        const QVariant docNo = r.value(QStringLiteral("DocNo")), vendor = r.value(QStringLiteral("OldVendor"));
        const QVariant date = r.value(QStringLiteral("TranDate")), party = r.value(QStringLiteral("PartyCode"));
        const QVariant fyid = r.value(QStringLiteral("FYID")), company = r.value(QStringLiteral("CompanyID"));
        const bool byNumber = l.bills && !vendor.isNull();
        const QString key = QStringList{byNumber ? vendor.toString().toCaseFolded() : docNo.toString(),
                                        date.toString(), party.toString(), fyid.toString(), company.toString()}
                                .join(u'|');
        if (!counted.contains(key)) {
            Owed invoices;
            QVariantList binds = {fyid, company, date, party, byNumber ? vendor : docNo};
            QString match = QStringLiteral("v.FYID = ? AND v.CompanyID = ? AND v.TranDate = ? AND v.PartyCode = ? AND ");
            match += byNumber ? QStringLiteral("v.VendorInvNo = ?")
                              : (l.bills ? QStringLiteral("v.VendorInvNo IS NULL AND v.DocNo = ?")
                                         : QStringLiteral("v.DocNo = ?"));
            QSqlQuery v = exec(db,
                               QStringLiteral("SELECT v.InvType, v.TrAmount, v.TotPayment, t.Posted <> 0 AND "
                                              "t.Cancel = 0 FROM %1 v JOIN Transactions t ON t.TranNo = v.TranNo "
                                              "WHERE v.TranType IN (%2) AND %3 ORDER BY v.Serial")
                                   .arg(l.table, invoiceTypes(l), match),
                               binds);
            while (v.next()) {
                const int kind = v.value(0).toInt();
                const Decimal open = v.value(3).toBool()
                                         ? Decimal::fromVariant(v.value(1)) - Decimal::fromVariant(v.value(2))
                                         : Decimal();
                bool known = false;
                for (auto& i : invoices)
                    if (i.first == kind) {
                        i.second += open;
                        known = true;
                    }
                if (!known) invoices.append({kind, open});
            }
            if (invoices.isEmpty()) invoices.append({l.taxKind, Decimal()});
            counted.insert(key, invoices);
        }
        rows[r.value(QStringLiteral("Counts")).toBool() ? 0 : 1].append({r, key});
    }

    const QStringList columns = [] {
        QStringList c;
        for (const char* name : kShared) c << QString::fromLatin1(name);
        return c << QStringLiteral("Payment") << QStringLiteral("TotPayment");
    }();
    // A part is written as a save writes the row: every amount a number. The
    // invoice's amount, should the row carry one, is counted once, on the first
    // part; the rates and the tax base stay whole on every part.
    QStringList sets = {QStringLiteral("InvType = ?")};
    for (const QString& c : columns) sets << schema::quoted(c) + QStringLiteral(" = ?");
    sets << QStringLiteral("TrAmount = ?");
    for (const char* whole : {"TrAmountExTax", "WHTaxRt", "FloodTaxRt", "STRt"})
        sets << QStringLiteral("%1 = COALESCE(%1, 0.0)").arg(schema::quoted(QString::fromLatin1(whole)));
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE Serial = ?").arg(l.table, sets.join(u','));
    QStringList copied;
    for (const schema::Column& c : schema::table(l.table)->columns)
        if (c.name != QStringLiteral("Serial")) copied << schema::quoted(c.name);
    const QString copy = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE Serial = ?")
                             .arg(l.table, copied.join(u','));
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) pending = counted;  // what is left once the counted rows settled
        QHash<QString, Owed>& owed = pass == 0 ? counted : pending;
        for (const Row& row : rows[pass]) {
            const qint64 serial = row.values.value(QStringLiteral("Serial")).toLongLong();
            const QVector<Part> parts =
                giveOut(owed[row.key], Decimal::fromVariant(row.values.value(QStringLiteral("TotPayment"))));
            if (parts.size() == 1) {
                exec(db, QStringLiteral("UPDATE %1 SET InvType = ? WHERE Serial = ?").arg(l.table),
                     {parts.first().kind, serial});
                continue;
            }
            // Split: the row keeps the first part; each further part is a copy of it.
            const QVector<QVariantList> amounts = partAmounts(row.values, parts);
            const Decimal invoiceAmount = Decimal::fromVariant(row.values.value(QStringLiteral("TrAmount")));
            for (int p = 0; p < parts.size(); ++p) {
                qint64 target = serial;
                if (p > 0) target = exec(db, copy, {serial}).lastInsertId().toLongLong();
                QVariantList binds = {parts[p].kind};
                binds << amounts[p] << (p == 0 ? invoiceAmount : Decimal()).toVariant() << target;
                exec(db, update, binds);
            }
        }
    }
}

}  // namespace

void addOpenItemKinds(const QSqlDatabase& db) {
    const Ledger ledgers[] = {{QStringLiteral("AgingDr"), 31, 32, false}, {QStringLiteral("AgingCr"), 21, 22, true}};
    for (const Ledger& l : ledgers) {
        if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = 'InvType'"), {l.table})
                .toInt() == 0)
            exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN \"InvType\" INTEGER").arg(l.table));
        exec(db, QStringLiteral("UPDATE %1 SET InvType = NULL").arg(l.table));
        if (l.bills) exec(db, QStringLiteral("UPDATE AgingCr SET VendorInvNo = NULL WHERE TRIM(VendorInvNo) = ''"));
        // An invoice's or bill's own row: its own type.
        exec(db, QStringLiteral("UPDATE %1 SET InvType = TranType WHERE TranType IN (?, ?)").arg(l.table),
             {l.taxKind, l.plainKind});
        // An opening row: the kind of the invoice of another year it carries, if one kind has its key.
        for (const auto& [vendorNumber, side] : numberSides(l))
            exec(db,
                 QStringLiteral("UPDATE %1 SET InvType = COALESCE((SELECT CASE WHEN COUNT(DISTINCT v.TranType) = 1 "
                                "THEN MIN(v.TranType) END FROM %1 v WHERE v.TranType IN (?, ?) AND v.CompanyID = "
                                "%1.CompanyID AND v.FYID <> %1.FYID AND %2), ?) WHERE TranType = ? AND %3")
                     .arg(l.table, oldKey(l, vendorNumber, QStringLiteral("v"), l.table), side),
                 {l.taxKind, l.plainKind, kOpening, kOpening});
        // A settlement or return row: the one kind of the invoice rows of its key in its year and company.
        for (const auto& [vendorNumber, side] : numberSides(l))
            exec(db,
                 QStringLiteral("UPDATE %1 SET InvType = (SELECT CASE WHEN COUNT(DISTINCT v.InvType) = 1 THEN "
                                "MIN(v.InvType) END FROM %1 v WHERE v.TranType IN (%2) AND v.FYID = %1.FYID AND "
                                "v.CompanyID = %1.CompanyID AND %3) WHERE TranType NOT IN (%2) AND %4")
                     .arg(l.table, invoiceTypes(l), oldKey(l, vendorNumber, QStringLiteral("v"), l.table), side));
        spreadSettlements(db, l);
    }
}

}  // namespace db
