#include "db/OpenItemUpgrade.h"

#include "db/Connection.h"
#include "db/Decimal.h"

#include <QHash>
#include <QSqlQuery>
#include <QVector>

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

// Rows whose key names invoices of two kinds (or none): settled in the order
// they were stored, oldest invoice first.
void spreadSettlements(const QSqlDatabase& db, const Ledger& l) {
    struct Invoice {
        int kind;
        Decimal open;  // what it owed, less what the rows given to it settled
    };
    QHash<QString, QVector<Invoice>> byKey;
    QVector<std::pair<qint64, int>> given;  // row, kind
    const QString number = l.bills ? QStringLiteral("r.VendorInvNo") : QStringLiteral("NULL");
    QSqlQuery rows = exec(db, QStringLiteral("SELECT r.Serial, r.DocNo, %1, r.TranDate, r.PartyCode, r.FYID, "
                                             "r.CompanyID, r.TotPayment, t.Posted <> 0 AND t.Cancel = 0 FROM %2 r "
                                             "JOIN Transactions t ON t.TranNo = r.TranNo WHERE r.InvType IS NULL "
                                             "ORDER BY r.Serial")
                                  .arg(number, l.table));
    while (rows.next()) {
        const QVariant docNo = rows.value(1), vendor = rows.value(2), date = rows.value(3), party = rows.value(4);
        const QVariant fyid = rows.value(5), company = rows.value(6);
        const bool byNumber = l.bills && !vendor.isNull();
        const QString key = QStringList{byNumber ? vendor.toString().toCaseFolded() : docNo.toString(),
                                        date.toString(), party.toString(), fyid.toString(), company.toString()}
                                .join(u'|');
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            QVector<Invoice> invoices;
            QVariantList binds = {fyid, company, date, party, byNumber ? vendor : docNo};
            QString match = QStringLiteral("v.FYID = ? AND v.CompanyID = ? AND v.TranDate = ? AND v.PartyCode = ? AND ");
            match += byNumber ? QStringLiteral("v.VendorInvNo = ?")
                              : (l.bills ? QStringLiteral("v.VendorInvNo IS NULL AND v.DocNo = ?")
                                         : QStringLiteral("v.DocNo = ?"));
            QSqlQuery q = exec(db,
                               QStringLiteral("SELECT v.InvType, v.TrAmount, v.TotPayment, t.Posted <> 0 AND "
                                              "t.Cancel = 0 FROM %1 v JOIN Transactions t ON t.TranNo = v.TranNo "
                                              "WHERE v.TranType IN (%2) AND %3 ORDER BY v.Serial")
                                   .arg(l.table, invoiceTypes(l), match),
                               binds);
            while (q.next()) {
                const int kind = q.value(0).toInt();
                const Decimal open = q.value(3).toBool()
                                         ? Decimal::fromVariant(q.value(1)) - Decimal::fromVariant(q.value(2))
                                         : Decimal();
                bool known = false;
                for (Invoice& i : invoices)
                    if (i.kind == kind) {
                        i.open += open;
                        known = true;
                    }
                if (!known) invoices.append({kind, open});
            }
            if (invoices.isEmpty()) invoices.append({l.taxKind, Decimal()});
            it = byKey.insert(key, invoices);
        }
        // The first invoice still owing takes the row; once all are settled, the last.
        Invoice* to = &it->last();
        for (Invoice& i : *it)
            if (i.open.sign() > 0) {
                to = &i;
                break;
            }
        if (rows.value(8).toBool()) to->open -= Decimal::fromVariant(rows.value(7));
        given.append({rows.value(0).toLongLong(), to->kind});
    }
    for (const auto& [serial, kind] : given)
        exec(db, QStringLiteral("UPDATE %1 SET InvType = ? WHERE Serial = ?").arg(l.table), {kind, serial});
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
