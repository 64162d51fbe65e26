/*
 * Keeps the open-item rows of AgingDr and AgingCr, where an invoice and the rows that settle or
 * return it share one key of kind, number, date and party, so that a balance is a sum over the
 * rows of a key. Builders such as invoiceItem() and settlementItem() only fill an OpenItem; the
 * writers check its key and store it under a TranNo inside a WriteGuard. The readers find rows
 * through the openItemKey functions, whose SQL has to agree on what a key is. Balances count
 * posted, uncancelled documents, while the checks for rows on a key ignore that state.
 */
#include "documents/settlement/SettlementLedger.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace documents {

using db::Decimal;

namespace {

bool isPayable(AgingTable t) { return t == AgingTable::AgingCr; }

// Every column a writer fills, in the table's order (the key left out).
QStringList writtenColumns(AgingTable t) {
    // writtenValues() gives its values in exactly this order, with the vendor's number in the same
    // optional place. They are bound by position, so a column added to one list alone would put
    // the values after it in the wrong columns.
    QStringList c = {"TranNo", "DocNo", "DocNo2"};
    if (isPayable(t)) c << "VendorInvNo";
    c << "TranDate" << "TranDate2" << "PartyCode" << "TranType" << "TrAmount" << "TrAmountExTax"
      << "Return" << "Payment" << "WHTaxRt" << "WHTax" << "FloodTaxRt" << "FloodTax" << "STRt"
      << "STax" << "AdvAdj" << "Discount" << "TotPayment" << "FYID" << "CompanyID" << "InvType";
    return c;
}

// An invalid date is bound as Null. In openItemKeyMatch() a comparison with Null is never true, so
// a key without a valid date matches no row.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); }

// An empty alias gives the bare column name, which keyRows() relies on because it reads a single
// table without an alias.
QString column(const QString& alias, const char* name) {
    return alias.isEmpty() ? QString::fromUtf8(name) : alias + u'.' + QString::fromUtf8(name);
}

// A bill's row has no vendor's number: Null or blanks.
QString withoutVendorNumber(const QString& alias) {
    return QStringLiteral("COALESCE(TRIM(%1), '') = ''").arg(column(alias, "VendorInvNo"));
}

// The two parts of a bill's number in the key: its serial while it has no
// vendor's number, else the vendor's number (compared without regard to case).
QString billSerial(const QString& alias) {
    // There is no ELSE, so the serial becomes Null once the bill has a vendor's number, and
    // billNumber() is Null in the opposite case. Serial 7 without a number gives (7, NULL); serial
    // 7 with number A-12 gives (NULL, A-12), so the two bills have different keys.
    return QStringLiteral("CASE WHEN %1 THEN %2 END").arg(withoutVendorNumber(alias), column(alias, "DocNo"));
}
QString billNumber(const QString& alias) {
    return QStringLiteral("(CASE WHEN %1 THEN NULL ELSE %2 END) COLLATE NOCASE")
        .arg(withoutVendorNumber(alias), column(alias, "VendorInvNo"));
}

QVariantList writtenValues(AgingTable t, qint64 tranNo, const OpenItem& i, int fyid, int companyId) {
    QVariantList v = {tranNo, i.docNo, i.docNo2};
    if (isPayable(t)) v << vendorNumberValue(i.vendorInvNo);
    v << dateValue(i.tranDate) << dateValue(i.tranDate2) << i.partyCode << i.tranType
      << i.trAmount.toVariant() << i.trAmountExTax.toVariant() << i.returned.toVariant()
      << i.payment.toVariant() << i.whTaxRt.toVariant() << i.whTax.toVariant()
      << i.floodTaxRt.toVariant() << i.floodTax.toVariant() << i.stRt.toVariant()
      << i.sTax.toVariant() << i.advAdj.toVariant() << i.discount.toVariant()
      << i.totPayment.toVariant() << fyid << companyId << i.invType;
    return v;
}

}  // namespace

// Runs before every insert and update, so a row that could not be found by its key is refused
// before it is stored. A bill with a vendor's number may have a zero serial, because the serial is
// then no part of its key.
void requireOpenItemKey(AgingTable t, const OpenItem& i) {
    if (!i.tranDate.isValid())
        throw db::DbError(QStringLiteral("An open-item row needs the invoice's date."));
    if (!keyedByVendorNumber(t, i.vendorInvNo) && i.docNo == 0)
        throw db::DbError(QStringLiteral("An open-item row needs the invoice's number."));
    if (i.invType == 0) throw db::DbError(QStringLiteral("An open-item row needs the invoice's kind."));
    if (i.partyCode == 0)
        throw db::DbError(QStringLiteral("An open-item row needs the party's account."));
}

namespace {

void insertItem(const QSqlDatabase& db, AgingTable t, qint64 tranNo, const OpenItem& i, int fyid,
                int companyId) {
    requireOpenItemKey(t, i);
    db::exec(db, db::schema::insertStatement(agingTableName(t), writtenColumns(t)),
             writtenValues(t, tranNo, i, fyid, companyId));
}

void updateItem(const QSqlDatabase& db, AgingTable t, qint64 tranNo, const OpenItem& i, int fyid,
                int companyId) {
    requireOpenItemKey(t, i);
    QStringList sets;
    for (const QString& c : writtenColumns(t)) sets << db::schema::quoted(c) + QStringLiteral(" = ?");
    QVariantList v = writtenValues(t, tranNo, i, fyid, companyId);
    // Bound last, because the mark in the WHERE clause follows those of the SET list. The row is
    // addressed by Serial alone; writeGridItems() has already made sure that it belongs to the
    // document.
    v << i.serial;
    db::exec(db,
             QStringLiteral("UPDATE %1 SET %2 WHERE Serial = ?")
                 .arg(agingTableName(t), sets.join(QStringLiteral(", "))),
             v);
}

// The kind is not stored, so it is worked out from the row's type. Imported openings therefore
// read back as TypedOpening and converted invoices as Invoice.
OpenItemKind kindOfType(int tranType) {
    switch (tranType) {
        case kOpeningType: return OpenItemKind::TypedOpening;
        case 25:
        case 35: return OpenItemKind::Return;
        case 28:
        case 29:
        case 38:
        case 39: return OpenItemKind::Settlement;
        default: return OpenItemKind::Invoice;
    }
}

// Exact sums of the group, as integer ten-thousandths.
QString groupSums() {
    const auto sum = [](const char* column, const char* as) {
        return Decimal::exactSumSql(QStringLiteral("a.") + db::schema::quoted(QString::fromUtf8(column))) +
               QStringLiteral(" AS ") + QString::fromUtf8(as);
    };
    // TrAmountExTax takes MAX where the others are summed, because settlementItem() repeats the
    // invoice's figure on each settlement row. An invoice with 1000 there and two settlements
    // would add up to 3000, while MAX keeps 1000.
    return QStringList{sum("TrAmount", "TrAmounts"),
                       QStringLiteral("MAX(a.TrAmountExTax) AS TrAmountsExTax"),
                       sum("Return", "Returns"),
                       sum("Payment", "Payments"),
                       sum("WHTax", "WHTaxs"),
                       sum("FloodTax", "FloodTaxs"),
                       sum("STax", "GSTaxs"),
                       sum("AdvAdj", "AdvAdjs"),
                       sum("Discount", "Discounts"),
                       sum("TotPayment", "TotPayments")}
        .join(QStringLiteral(", "));
}

// Depends on the alias t, so each query that uses it has to join Transactions under that name.
const char* kCounted = "t.Posted <> 0 AND t.Cancel = 0";

}  // namespace

QString agingTableName(AgingTable table) {
    return isPayable(table) ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr");
}

// The row types that bring an invoice or bill into being. The checks on a key treat rows of any
// type outside this list as settling it, so a type added here also stops counting as a settlement.
QVector<int> invoiceRowTypes(AgingTable table) {
    return isPayable(table) ? QVector<int>{kOpeningType, 21, 22} : QVector<int>{kOpeningType, 31, 32};
}

bool keyedByVendorNumber(AgingTable table, const QString& vendorInvNo) {
    return isPayable(table) && !vendorInvNo.trimmed().isEmpty();
}

// Folds only A to Z, as SQLite's NOCASE does: "A" (65) becomes "a" (97) and accented letters stay
// as they are. A fuller folding would merge numbers in memory that the database keeps apart.
QString vendorNumberFolded(QString vendorInvNo) {
    for (QChar& c : vendorInvNo)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return vendorInvNo;
}

// Blank numbers are stored as Null and any other text goes in as typed, with its case and outer
// spaces. The Null carries the string type so that it still binds as a text value.
QVariant vendorNumberValue(const QString& vendorInvNo) {
    return vendorInvNo.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(vendorInvNo);
}

QString keyNumber(AgingTable table, qint64 docNo, const QString& vendorInvNo) {
    return keyedByVendorNumber(table, vendorInvNo) ? vendorInvNo : QString::number(docNo);
}

QString billNumberText(const QString& vendorInvNo, qint64 docNo) {
    return vendorInvNo.trimmed().isEmpty() ? QStringLiteral("Bill No. ") + QString::number(docNo) : vendorInvNo;
}

QString openItemNumberText(AgingTable table, qint64 docNo, const QString& vendorInvNo, int invType,
                           bool numberOfBothKinds) {
    const QString number = isPayable(table) ? billNumberText(vendorInvNo, docNo) : QString::number(docNo);
    // The suffix goes on the non-tax document only, and only when its number is in use for both
    // kinds: invoices 15 of types 31 and 32 show as "15" and "15 (Non Tax)".
    const bool nonTax = invType == (isPayable(table) ? 22 : 32);
    return nonTax && numberOfBothKinds ? number + QStringLiteral(" (Non Tax)") : number;
}

namespace {

// 1 for an invoice or bill with sales tax, 2 without; 0 for one typed as an opening balance.
int kindBit(AgingTable table, int invType) {
    if (invType == (isPayable(table) ? 21 : 31)) return 1;
    if (invType == (isPayable(table) ? 22 : 32)) return 2;
    return 0;
}

}  // namespace

OpenItemNumbers::Number OpenItemNumbers::number(qint64 party, qint64 docNo, const QString& vendorInvNo) const {
    // A bill with a vendor's number is entered with serial 0 and the folded number, so "ab-1" and
    // "AB-1" of one party fall together whatever their serials. Without such a number the serial
    // identifies it.
    if (!keyedByVendorNumber(table_, vendorInvNo)) return {party, docNo, {}};
    return {party, 0, vendorNumberFolded(vendorInvNo)};
}

void OpenItemNumbers::add(qint64 party, qint64 docNo, const QString& vendorInvNo, int invType) {
    // The bits are combined, so a number seen with tax and without ends up as 1 | 2 = 3, which is
    // what ofBothKinds() tests for. Typed openings have bit 0 and are left out, so they do not
    // make a number ambiguous.
    if (const int bit = kindBit(table_, invType)) kinds_[number(party, docNo, vendorInvNo)] |= bit;
}

bool OpenItemNumbers::ofBothKinds(qint64 party, qint64 docNo, const QString& vendorInvNo) const {
    return kinds_.value(number(party, docNo, vendorInvNo)) == 3;
}

QString OpenItemNumbers::text(qint64 party, qint64 docNo, const QString& vendorInvNo, int invType) const {
    return openItemNumberText(table_, docNo, vendorInvNo, invType,
                              kindBit(table_, invType) == 2 && ofBothKinds(party, docNo, vendorInvNo));
}

QString invoiceKindText(int invType) {
    switch (invType) {
        case 31:
        case 21: return QStringLiteral("with sales tax");
        case 32:
        case 22: return QStringLiteral("without sales tax");
        default: return QStringLiteral("brought forward");
    }
}

namespace {

// The parts of the key over a row (kind, serial, number, date, party) and the
// names a grouped sub-result gives them; an invoice has no number part.
constexpr const char* kKeyNames[] = {"KeyType", "KeySerial", "KeyNumber", "KeyDate", "KeyParty"};

// The parts stand in the order of kKeyNames, because openItemKeySelect() and openItemKeyJoin()
// pair the two by index. The empty string holds the place of the number for invoices, and each
// user of the list has to deal with it.
QStringList keyParts(AgingTable t, const QString& a) {
    return {column(a, "InvType"), isPayable(t) ? billSerial(a) : column(a, "DocNo"),
            isPayable(t) ? billNumber(a) : QString(), column(a, "TranDate"), column(a, "PartyCode")};
}

}  // namespace

QString openItemKeyGroup(AgingTable table, const QString& a) {
    QStringList parts = keyParts(table, a);
    // An empty part would leave a stray comma in the GROUP BY list, so it is dropped here.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString openItemKeySelect(AgingTable table, const QString& a) {
    const QStringList parts = keyParts(table, a);
    QStringList out;
    // A missing part is selected as NULL, so the sub-result has the same five column names for
    // both tables.
    for (int i = 0; i < parts.size(); ++i)
        out << (parts[i].isEmpty() ? QStringLiteral("NULL") : parts[i]) + QStringLiteral(" AS ") +
                   QString::fromUtf8(kKeyNames[i]);
    return out.join(QStringLiteral(", "));
}

QString openItemKeyJoin(AgingTable table, const QString& g, const QString& r) {
    const QStringList parts = keyParts(table, r);
    QStringList out;
    // IS is used instead of = because one part of a bill's number is Null by design. With = such a
    // comparison would not be true, and the join would lose the bill.
    for (int i = 0; i < parts.size(); ++i)
        if (!parts[i].isEmpty()) out << QStringLiteral("%1.%2 IS %3").arg(g, QString::fromUtf8(kKeyNames[i]), parts[i]);
    return out.join(QStringLiteral(" AND "));
}

// Appends its values in the order of its marks: number, kind, date, party. The caller has to add
// values for earlier marks before the call and those for later marks after it, as invoiceBalance()
// and keyRows() do from opposite ends.
QString openItemKeyMatch(AgingTable table, const QString& a, const InvoiceKey& k, QVariantList& binds) {
    QString number;
    if (keyedByVendorNumber(table, k.vendorInvNo)) {
        number = QStringLiteral("%1 = ? COLLATE NOCASE").arg(column(a, "VendorInvNo"));
        binds << k.vendorInvNo;
    } else {
        number = QStringLiteral("%1 = ?").arg(column(a, "DocNo"));
        // Without this condition, looking for the bill with serial 7 would also find one that has
        // serial 7 but is keyed by its vendor's number.
        if (isPayable(table)) number += QStringLiteral(" AND ") + withoutVendorNumber(a);
        binds << k.docNo;
    }
    binds << k.invType << dateValue(k.tranDate) << k.partyCode;
    return QStringLiteral("%1 AND %2 = ? AND %3 = ? AND %4 = ?")
        .arg(number, column(a, "InvType"), column(a, "TranDate"), column(a, "PartyCode"));
}

OpenItem invoiceItem(int tranType, qint64 serial, const QDate& date, qint64 party,
                     const Decimal& netTotal, const Decimal& salesTaxTotal,
                     const Decimal& paidOnDocument, const QString& vendorInvNo) {
    OpenItem i;
    i.kind = OpenItemKind::Invoice;
    i.tranType = i.invType = tranType;
    i.docNo = i.docNo2 = serial;
    i.vendorInvNo = vendorInvNo;
    i.tranDate = i.tranDate2 = date;
    i.partyCode = party;
    i.trAmount = netTotal;
    // For types 31 and 21 the column holds the sales tax total, and for other types the net total,
    // whatever its name suggests.
    i.trAmountExTax = (tranType == 31 || tranType == 21) ? salesTaxTotal : netTotal;
    // Money paid on the document goes into the invoice's own row, so a net total of 1180 with 500
    // paid starts with a balance of 680.
    i.payment = i.totPayment = paidOnDocument;
    return i;
}

OpenItem convertedInvoiceItem(int tranType, qint64 serial, const QDate& date, qint64 party,
                              const Decimal& amountOwed, const Decimal& salesTaxTotal,
                              const QString& vendorInvNo) {
    OpenItem i;
    i.kind = OpenItemKind::ConvertedInvoice;
    i.tranType = i.invType = tranType;
    i.docNo = i.docNo2 = serial;
    i.vendorInvNo = vendorInvNo;
    i.tranDate = i.tranDate2 = date;
    i.partyCode = party;
    // The amount owed goes in with no payment beside it, so all of it is open. Unlike in
    // invoiceItem(), a document without sales tax gets a zero base here.
    i.trAmount = amountOwed;
    i.trAmountExTax = (tranType == 31 || tranType == 21) ? salesTaxTotal : Decimal();
    return i;
}

OpenItem typedOpeningInvoice(qint64 invoiceNo, const QDate& date, qint64 party,
                             const Decimal& amount, const Decimal& salesTax) {
    OpenItem i;
    i.kind = OpenItemKind::TypedOpening;
    i.tranType = i.invType = kOpeningType;
    i.docNo = i.docNo2 = invoiceNo;
    i.tranDate = i.tranDate2 = date;
    i.partyCode = party;
    i.trAmount = amount;
    i.trAmountExTax = salesTax;
    return i;
}

OpenItem typedOpeningBill(const QString& vendorInvNo, const QDate& date, qint64 party,
                          const Decimal& amount, const Decimal& amountExTax) {
    // Typed bills all get serial 1, so it is the vendor's number that tells them apart: with one
    // present, the serial drops out of the key.
    OpenItem i = typedOpeningInvoice(1, date, party, amount, amountExTax);
    i.vendorInvNo = vendorInvNo;
    return i;
}

OpenItem importedOpeningItem(AgingTable table, const OpenInvoice& open) {
    OpenItem i;
    i.kind = OpenItemKind::ImportedOpening;
    // Only the row type becomes an opening; invType keeps the original kind, which is part of the
    // key, so later settlements can still name the invoice.
    i.tranType = kOpeningType;
    i.invType = open.invType;
    i.docNo = i.docNo2 = open.docNo;
    i.vendorInvNo = open.vendorInvNo;
    i.tranDate = i.tranDate2 = open.tranDate;
    i.partyCode = open.partyCode;
    // Only the open balance is carried: an invoice of 1000 with 400 settled comes in as 600,
    // without its earlier payments.
    i.trAmount = open.balAmt;
    if (isPayable(table))
        i.trAmountExTax = open.balAmt;
    else
        // A non-tax invoice, carried once or more, has no sales tax to
        // withhold; any other keeps the base it was given.
        i.trAmountExTax = open.invType == 32 ? Decimal() : open.trAmountsExTax;
    return i;
}

namespace {

// A row of a document (serial, date) against the invoice it settles or returns.
OpenItem itemAgainst(OpenItemKind kind, int tranType, qint64 serial, const QDate& date, const InvoiceKey& invoice) {
    OpenItem i;
    i.kind = kind;
    i.tranType = tranType;
    i.invType = invoice.invType;
    // DocNo and TranDate repeat the invoice's values, and the document's own go into DocNo2 and
    // TranDate2. Receipt 4 against invoice 15 is stored with DocNo 15 and DocNo2 4. Replacing any
    // copied key field would detach the row from its invoice.
    i.docNo = invoice.docNo;
    i.docNo2 = serial;
    i.vendorInvNo = invoice.vendorInvNo;
    i.tranDate = invoice.tranDate;
    i.tranDate2 = date;
    i.partyCode = invoice.partyCode;
    return i;
}

}  // namespace

OpenItem settlementItem(int tranType, qint64 serial, const QDate& date, const OpenInvoice& settled,
                        const SettlementAmounts& a) {
    OpenItem i = itemAgainst(OpenItemKind::Settlement, tranType, serial, date, settled.key());
    // trAmount is left alone, so a settlement adds nothing to the amount owed; this field merely
    // repeats the invoice's figure.
    i.trAmountExTax = settled.trAmountsExTax;
    i.payment = a.payment;
    i.whTaxRt = a.whTaxRt;
    i.whTax = a.whTax;
    i.floodTaxRt = a.floodTaxRt;
    i.floodTax = a.floodTax;
    i.stRt = a.stRt;
    i.sTax = a.sTax;
    i.advAdj = a.advAdj;
    i.discount = a.discount;
    // Taken as given and not added up from the parts. Balances subtract totPayment alone, so the
    // caller has to have every deduction included in it.
    i.totPayment = a.totPayment;
    return i;
}

OpenItem returnItem(int tranType, qint64 serial, const QDate& date, const InvoiceKey& returned,
                    const Decimal& netTotal, const Decimal& paidBack) {
    OpenItem i = itemAgainst(OpenItemKind::Return, tranType, serial, date, returned);
    i.returned = netTotal;
    // Money handed back counts as a negative payment. For a return of 300 with 100 paid back,
    // payment is -100 and totPayment 200, so the invoice's balance falls by 200; if all 300 is
    // paid back, the balance stays as it was.
    i.payment = -paidBack;
    i.totPayment = netTotal - paidBack;
    return i;
}

// Replaces the document's rows with at most one, and an empty item just removes them. The delete
// covers every party's rows under the TranNo, and the commit is reached only if the insert
// succeeds.
void writeDocumentItem(const QSqlDatabase& db, AgingTable table, qint64 tranNo, int fyid,
                       int companyId, const std::optional<OpenItem>& item) {
    db::WriteGuard guard(db);
    db::exec(db, QStringLiteral("DELETE FROM %1 WHERE TranNo = ?").arg(agingTableName(table)),
             {tranNo});
    if (item) insertItem(db, table, tranNo, *item, fyid, companyId);
    guard.commit();
}

// Brings a document's stored rows into line with a grid while the rows that stay keep their
// Serial. With 5, 6 and 7 stored and rows 5, 7 and a new one kept, row 6 is deleted, 5 and 7 are
// updated and one row is inserted.
QVector<qint64> writeGridItems(const QSqlDatabase& db, AgingTable table, qint64 tranNo,
                               std::optional<qint64> party, const QVector<OpenItem>& kept,
                               int fyid, int companyId) {
    db::WriteGuard guard(db);
    const QString name = agingTableName(table);
    QString scope = QStringLiteral("TranNo = ?");
    QVariantList scopeBinds = {tranNo};
    // With a party given, the document's rows for other parties are neither deleted nor accepted
    // among the kept ones.
    if (party) {
        scope += QStringLiteral(" AND PartyCode = ?");
        scopeBinds << *party;
    }
    QSet<qint64> stored;
    {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT Serial FROM %1 WHERE %2").arg(name, scope),
                               scopeBinds);
        while (q.next()) stored.insert(q.value(0).toLongLong());
    }
    QSet<qint64> keptSerials;
    // All serials are checked before the first write. A row of another document, or one listed
    // twice, ends the call here instead of overwriting something.
    for (const OpenItem& i : kept) {
        if (i.serial == 0) continue;
        if (!stored.contains(i.serial))
            throw db::DbError(
                QStringLiteral("The open-item row %1 is not one of this document's rows.").arg(i.serial));
        if (keptSerials.contains(i.serial))
            throw db::DbError(QStringLiteral("The open-item row %1 is given twice.").arg(i.serial));
        keptSerials.insert(i.serial);
    }
    for (qint64 serial : stored)
        if (!keptSerials.contains(serial))
            db::exec(db, QStringLiteral("DELETE FROM %1 WHERE Serial = ?").arg(name), {serial});
    // Holds one serial for each kept row in the same order, so a caller can match new serials to
    // its grid lines by index.
    QVector<qint64> serials;
    for (const OpenItem& i : kept) {
        if (i.serial != 0) {
            updateItem(db, table, tranNo, i, fyid, companyId);
            serials << i.serial;
        } else {
            // insertItem() does not hand back its query, and the new row's Serial is needed here,
            // so its key check and insert are repeated.
            requireOpenItemKey(table, i);
            QSqlQuery q = db::exec(db, db::schema::insertStatement(name, writtenColumns(table)),
                                   writtenValues(table, tranNo, i, fyid, companyId));
            serials << q.lastInsertId().toLongLong();
        }
    }
    guard.commit();
    return serials;
}

// Only adds: rows already stored for the document stay, so a second call with the same items
// doubles them. The commit comes after the last item, so the batch is stored as a whole.
void addItems(const QSqlDatabase& db, AgingTable table, qint64 tranNo,
              const QVector<OpenItem>& items, int fyid, int companyId) {
    db::WriteGuard guard(db);
    for (const OpenItem& i : items) insertItem(db, table, tranNo, i, fyid, companyId);
    guard.commit();
}

QVector<OpenItem> storedItems(const QSqlDatabase& db, AgingTable table, qint64 tranNo,
                              std::optional<qint64> party) {
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE TranNo = ?").arg(agingTableName(table));
    QVariantList binds = {tranNo};
    if (party) {
        sql += QStringLiteral(" AND PartyCode = ?");
        binds << *party;
    }
    sql += QStringLiteral(" ORDER BY Serial");
    QSqlQuery q = db::exec(db, sql, binds);
    const auto dec = [&](const char* c) { return Decimal::fromVariant(q.value(QString::fromUtf8(c))); };
    QVector<OpenItem> out;
    while (q.next()) {
        OpenItem i;
        i.serial = q.value("Serial").toLongLong();
        i.tranType = q.value("TranType").toInt();
        i.invType = q.value("InvType").toInt();
        i.kind = kindOfType(i.tranType);
        i.docNo = q.value("DocNo").toLongLong();
        i.docNo2 = q.value("DocNo2").toLongLong();
        if (isPayable(table)) i.vendorInvNo = q.value("VendorInvNo").toString();
        // The first ten characters are the ISO date, so a stored value with a time after it is
        // read as well.
        i.tranDate = QDate::fromString(q.value("TranDate").toString().left(10), Qt::ISODate);
        i.tranDate2 = QDate::fromString(q.value("TranDate2").toString().left(10), Qt::ISODate);
        i.partyCode = q.value("PartyCode").toLongLong();
        i.trAmount = dec("TrAmount");
        i.trAmountExTax = dec("TrAmountExTax");
        i.returned = dec("Return");
        i.payment = dec("Payment");
        i.whTaxRt = dec("WHTaxRt");
        i.whTax = dec("WHTax");
        i.floodTaxRt = dec("FloodTaxRt");
        i.floodTax = dec("FloodTax");
        i.stRt = dec("STRt");
        i.sTax = dec("STax");
        i.advAdj = dec("AdvAdj");
        i.discount = dec("Discount");
        i.totPayment = dec("TotPayment");
        out << i;
    }
    return out;
}

// Lists the invoices and bills with something still open. SubAging adds up all counted rows of
// each key, Named picks one invoice row for it, and joining the two gives the sums a document
// number and date. A key with settlement rows but no invoice row of the asked types is not listed.
QVector<OpenInvoice> OpenInvoiceBalance(const QSqlDatabase& db, const OpenInvoiceQuery& query) {
    const AgingTable t = query.table;
    const QString name = agingTableName(t);
    const QVector<int> types = query.types.isEmpty() ? invoiceRowTypes(t) : query.types;
    QStringList marks;
    for (int i = 0; i < types.size(); ++i) marks << QStringLiteral("?");

    QVariantList binds;
    QString partyA, partyI;
    if (query.party) {
        partyA = QStringLiteral(" AND a.PartyCode = ?");
        partyI = QStringLiteral(" AND i.PartyCode = ?");
    }
    // The groups of the year and company, counted over rows of posted,
    // uncancelled documents.
    const QString subAging =
        QStringLiteral("SubAging AS (SELECT %1, %2 FROM %3 a JOIN Transactions t ON t.TranNo = a.TranNo "
                       "WHERE %4 AND a.FYID = ? AND a.CompanyID = ?%5 GROUP BY %6)")
            .arg(openItemKeySelect(t, QStringLiteral("a")), groupSums(), name, QString::fromUtf8(kCounted), partyA,
                 openItemKeyGroup(t, QStringLiteral("a")));
    // Values are bound by position, so they are added in the order in which the finished SQL holds
    // their marks: first those of SubAging, then those of Named. Swapping the two parts means
    // swapping these blocks too.
    binds << query.fyid << query.companyId;
    if (query.party) binds << *query.party;
    // One naming row per key: the first invoice row of the asked types.
    const QString named =
        QStringLiteral("Named AS (SELECT MIN(i.Serial) AS Serial FROM %1 i JOIN Transactions t "
                       "ON t.TranNo = i.TranNo WHERE %2 AND i.TranType IN (%3) AND i.FYID = ? "
                       "AND i.CompanyID = ?%4 GROUP BY %5)")
            .arg(name, QString::fromUtf8(kCounted), marks.join(QStringLiteral(", ")), partyI,
                 openItemKeyGroup(t, QStringLiteral("i")));
    for (int type : types) binds << type;
    binds << query.fyid << query.companyId;
    if (query.party) binds << *query.party;

    const QString vendor = isPayable(t) ? QStringLiteral("i.VendorInvNo, ") : QString();
    const QString order = isPayable(t) ? QStringLiteral("i.TranDate, i.VendorInvNo, i.DocNo, i.Serial")
                                       : QStringLiteral("i.TranDate, i.DocNo, i.Serial");
    // Both sums are exact integers in the same unit, so the test against zero has no rounding
    // residue: 1000 less 400 is listed, while a key settled in full or beyond is left out.
    const QString sql =
        QStringLiteral("WITH %1, %2 SELECT i.TranNo, i.TranType, i.InvType, i.DocNo, %3i.TranDate, i.PartyCode, "
                       "s.TrAmounts, s.TrAmountsExTax, s.Returns, s.Payments, s.WHTaxs, s.FloodTaxs, "
                       "s.GSTaxs, s.AdvAdjs, s.Discounts, s.TotPayments "
                       "FROM Named n JOIN %4 i ON i.Serial = n.Serial JOIN SubAging s ON %5 "
                       "WHERE COALESCE(s.TrAmounts, 0) - COALESCE(s.TotPayments, 0) > 0 ORDER BY %6")
            .arg(subAging, named, vendor, name, openItemKeyJoin(t, QStringLiteral("s"), QStringLiteral("i")), order);

    QSqlQuery q = db::exec(db, sql, binds);
    QVector<OpenInvoice> out;
    while (q.next()) {
        OpenInvoice o;
        // Columns are read by a running index because AgingCr has the vendor's number as an extra
        // column, which moves all later ones. The reads have to follow the order of the SELECT
        // list.
        int c = 0;
        o.tranNo = q.value(c++).toLongLong();
        o.tranType = q.value(c++).toInt();
        o.invType = q.value(c++).toInt();
        o.docNo = q.value(c++).toLongLong();
        if (isPayable(t)) o.vendorInvNo = q.value(c++).toString();
        o.tranDate = QDate::fromString(q.value(c++).toString().left(10), Qt::ISODate);
        o.partyCode = q.value(c++).toLongLong();
        o.trAmounts = Decimal::fromSqlSum(q.value(c++));
        // This is the plain value chosen by MAX and not a scaled sum, hence the different
        // conversion from its neighbours.
        o.trAmountsExTax = Decimal::fromVariant(q.value(c++));
        o.returns = Decimal::fromSqlSum(q.value(c++));
        o.payments = Decimal::fromSqlSum(q.value(c++));
        o.whTaxs = Decimal::fromSqlSum(q.value(c++));
        o.floodTaxs = Decimal::fromSqlSum(q.value(c++));
        o.gsTaxs = Decimal::fromSqlSum(q.value(c++));
        o.advAdjs = Decimal::fromSqlSum(q.value(c++));
        o.discounts = Decimal::fromSqlSum(q.value(c++));
        o.totPayments = Decimal::fromSqlSum(q.value(c++));
        o.balAmt = o.trAmounts - o.totPayments;
        out << o;
    }
    return out;
}

Decimal invoiceBalance(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                       int companyId) {
    // The year and company come first because their marks stand before the key's;
    // openItemKeyMatch() appends its own values while the SQL is being built.
    QVariantList binds = {fyid, companyId};
    const QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3 a JOIN Transactions t ON t.TranNo = a.TranNo "
                       "WHERE %4 AND a.FYID = ? AND a.CompanyID = ? AND %5")
            .arg(Decimal::exactSumSql(QStringLiteral("a.TrAmount")),
                 Decimal::exactSumSql(QStringLiteral("a.TotPayment")), agingTableName(table),
                 QString::fromUtf8(kCounted), openItemKeyMatch(table, QStringLiteral("a"), key, binds));
    QSqlQuery q = db::exec(db, sql, binds);
    // An aggregate without GROUP BY returns a row even when nothing matches, so this does not
    // detect an unknown key. Unlike OpenInvoiceBalance(), the result may be zero or negative.
    if (!q.next()) return {};
    return Decimal::fromSqlSum(q.value(0)) - Decimal::fromSqlSum(q.value(1));
}

OpenItemNumbers openItemNumbers(const QSqlDatabase& db, AgingTable table, int fyid, int companyId,
                                std::optional<qint64> party) {
    QVariantList binds = {fyid, companyId};
    QStringList marks;
    for (int type : invoiceRowTypes(table)) {
        marks << QStringLiteral("?");
        binds << type;
    }
    // The invoice table has no vendor's number, and NULL in its place keeps InvType at index 3 for
    // both tables. Settled invoices are read as well, so a number stays marked as used for both
    // kinds after one of them is paid.
    QString sql = QStringLiteral("SELECT a.PartyCode, a.DocNo, %1, a.InvType FROM %2 a JOIN Transactions t ON "
                                 "t.TranNo = a.TranNo WHERE %3 AND a.FYID = ? AND a.CompanyID = ? AND a.TranType IN (%4)")
                      .arg(isPayable(table) ? QStringLiteral("a.VendorInvNo") : QStringLiteral("NULL"),
                           agingTableName(table), QString::fromUtf8(kCounted), marks.join(u','));
    if (party) {
        sql += QStringLiteral(" AND a.PartyCode = ?");
        binds << *party;
    }
    OpenItemNumbers out(table);
    QSqlQuery q = db::exec(db, sql, binds);
    while (q.next())
        out.add(q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toInt());
    return out;
}

namespace {

// The years whose rows may settle an invoice of a year: that year and every
// later one of the file, since a year's open items are carried into the next
// and returned and settled there. A row of a year before never points at it.
QString fromYearOn(const QString& column) {
    // The first comparison keeps the year itself even if FinancialYear has no entry for it. Later
    // years are found by comparing the ISO start dates as text. The text holds two marks, so the
    // caller binds the year twice.
    return QStringLiteral("(%1 = ? OR %1 IN (SELECT y.FYID FROM FinancialYear y JOIN FinancialYear o "
                          "ON substr(y.FinancialYearStart, 1, 10) >= substr(o.FinancialYearStart, 1, 10) "
                          "WHERE o.FYID = ?))")
        .arg(column);
}

// Adds one value for each mark it returns, so it has to be called only after the values for all
// earlier marks are in the list.
QString typeList(AgingTable t, QVariantList& binds) {
    QStringList marks;
    for (int type : invoiceRowTypes(t)) {
        marks << QStringLiteral("?");
        binds << type;
    }
    return marks.join(QStringLiteral(", "));
}

// The rows of other documents on the key: its invoice rows of the year, or
// the rows that settle it (settlements, returns) in the year and those after
// it. `what` is the selected expression.
QSqlQuery keyRows(const QSqlDatabase& db, AgingTable t, const InvoiceKey& k, int fyid, int companyId,
                  qint64 otherThan, bool invoiceRows, const QString& what, const QString& tail = {}) {
    QVariantList binds;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 AND CompanyID = ? AND TranNo <> ?")
                      .arg(what, agingTableName(t), openItemKeyMatch(t, QString(), k, binds),
                           invoiceRows ? QStringLiteral("FYID = ?") : fromYearOn(QStringLiteral("FYID")));
    // The invoice-row form has a single year mark, while fromYearOn() has two; the second value is
    // therefore added only for settling rows.
    binds << fyid;
    if (!invoiceRows) binds << fyid;
    binds << companyId << otherThan;
    sql += QStringLiteral(" AND TranType %1 IN (%2)")
               .arg(invoiceRows ? QString() : QStringLiteral("NOT"), typeList(t, binds));
    return db::exec(db, sql + tail, binds);
}

bool keyRowExists(const QSqlDatabase& db, AgingTable t, const InvoiceKey& k, int fyid, int companyId,
                  qint64 otherThan, bool invoiceRows) {
    return keyRows(db, t, k, fyid, companyId, otherThan, invoiceRows, QStringLiteral("1"),
                   QStringLiteral(" LIMIT 1"))
        .next();
}

}  // namespace

bool openItemKeyTaken(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                      int companyId, qint64 exceptTranNo) {
    // Looks at invoice rows of the same year only, so the same number, date and party may occur
    // again in another year. The document being saved is left out, or it would collide with
    // itself.
    return keyRowExists(db, table, key, fyid, companyId, exceptTranNo, true);
}

bool openItemKeySettled(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                        int companyId, qint64 ownerTranNo) {
    // Rows of unposted or cancelled documents count too, since keyRows() does not look at the
    // state of the transaction.
    return keyRowExists(db, table, key, fyid, companyId, ownerTranNo, false);
}

QVector<KeyPointer> documentsOnKey(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                                   int companyId, qint64 ownerTranNo) {
    QVariantList binds;
    QString sql =
        QStringLiteral("SELECT DISTINCT t.TranNo, t.TranType, t.DocNo, t.FYID, COALESCE(n.Name, ''), "
                       "COALESCE(y.Abbreviation, ''), COALESCE(substr(y.FinancialYearStart, 1, 10), '') "
                       "FROM %1 a JOIN Transactions t ON t.TranNo = a.TranNo "
                       "LEFT JOIN TranType n ON n.TranType = t.TranType LEFT JOIN FinancialYear y ON y.FYID = t.FYID "
                       "WHERE %2 AND %3 AND a.CompanyID = ? AND a.TranNo <> ?")
            .arg(agingTableName(table), openItemKeyMatch(table, QStringLiteral("a"), key, binds),
                 fromYearOn(QStringLiteral("a.FYID")));
    binds << fyid << fyid << companyId << ownerTranNo;
    sql += QStringLiteral(" AND a.TranType NOT IN (%1) ORDER BY 7, t.TranType, t.DocNo, t.TranNo")
               .arg(typeList(table, binds));
    QVector<KeyPointer> out;
    QSqlQuery q = db::exec(db, sql, binds);
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toLongLong(), q.value(3).toInt(),
                    q.value(4).toString(), q.value(5).toString()});
    return out;
}

Decimal settledOnKey(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid, int companyId,
                     qint64 ownerTranNo) {
    // Adds up TotPayment over the same rows that documentsOnKey() names, so the amount and the
    // list in a refusal agree. Returns count with the part not paid back in money.
    QSqlQuery q = keyRows(db, table, key, fyid, companyId, ownerTranNo, false,
                          Decimal::exactSumSql(QStringLiteral("TotPayment")));
    return q.next() ? Decimal::fromSqlSum(q.value(0)) : Decimal();
}

}  // namespace documents
