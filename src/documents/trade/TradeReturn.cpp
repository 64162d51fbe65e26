#include "documents/trade/TradeReturn.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/lists/AccountSource.h"
#include "documents/lists/InvoiceChoice.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

namespace documents {

using db::Decimal;

namespace {

const QString kDateText = QStringLiteral("dd-MM-yyyy");

void add(QVector<LedgerLine>& out, Side side, qint64 code, const QString& name, const QString& desc,
         const Decimal& amount) {
    if (side == Side::Debit) out.append({code, name, desc, amount, std::nullopt});
    else out.append({code, name, desc, std::nullopt, amount});
}

Side other(Side s) { return s == Side::Debit ? Side::Credit : Side::Debit; }

QString inList(const QVector<int>& types) {
    QStringList s;
    for (int t : types) s << QString::number(t);
    return s.join(QLatin1Char(','));
}

// The returned document's serial and its date, as the header holds them.
const QString& serialOf(const TradeHeader& h, const ReturnRules& r) { return r.returnedInD2 ? h.d2 : h.d1; }
QString& dateOf(TradeHeader& h, const ReturnRules& r) { return r.returnedInD2 ? h.d2Date : h.d1Date; }
const QString& dateOf(const TradeHeader& h, const ReturnRules& r) { return r.returnedInD2 ? h.d2Date : h.d1Date; }

std::optional<qint64> numericSerial(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    for (QChar c : text)
        if (!c.isDigit()) return std::nullopt;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// A number as the serial check reads it: digits with at most one point, a sign in front.
bool numericText(const QString& text) {
    bool ok = false;
    Decimal::fromString(text.trimmed(), &ok);
    return ok && !text.trimmed().isEmpty();
}

void fillFrom(TradeHeader& h, const ReturnRules& r, const ReturnedDocument& d) {
    dateOf(h, r) = d.date.toString(kDateText);
    if (r.returnedInD2) {
        h.d1 = d.vendorInvNo;
        h.d1Date = d.vendorInvDate;
    }
}

// The document is the one the boxes name: its date, and a bill's vendor
// invoice number where it has one (a bill without one is known by its serial).
bool namedBy(const ReturnRules& r, const ReturnedDocument& d, const QDate& date, const QString& vendorInvNo) {
    if (d.date != date) return false;
    if (!r.returnedInD2 || d.vendorInvNo.trimmed().isEmpty()) return true;
    return vendorNumberFolded(d.vendorInvNo) == vendorNumberFolded(vendorInvNo);
}

// The open item the note sets itself against, as the boxes name it.
InvoiceKey typedKey(const TradeHeader& h, const ReturnRules& r, const ReturnedDocument& d) {
    InvoiceKey k;
    k.docNo = serialOf(h, r).trimmed().toLongLong();
    if (r.returnedInD2 && !d.vendorInvNo.trimmed().isEmpty()) k.vendorInvNo = h.d1;
    k.tranDate = boxDate(dateOf(h, r));
    k.partyCode = h.partyCode.value_or(0);
    k.invType = d.kind;
    return k;
}

bool sameKey(const InvoiceKey& a, const InvoiceKey& b) {
    return a.docNo == b.docNo && a.vendorInvNo == b.vendorInvNo && a.tranDate == b.tranDate &&
           a.partyCode == b.partyCode && a.invType == b.invType;
}

QString money(const Decimal& d) { return db::formatNumber(d, QStringLiteral("#,##0.00")); }

QString capitalised(QString word) {
    if (!word.isEmpty()) word[0] = word[0].toUpper();
    return word;
}

// What all the notes on one document take back stays within what it sold:
// each item's quantity (a rate adjustment moves none), and their net totals.
// Where the document's own lines are in the file the notes of every year on
// it count against them; one known as carried alone limits this year's notes
// to the amount carried.
std::optional<QString> returnBeyondSold(const QSqlDatabase& db, const ReturnRules& r, const TradeValue& v,
                                        const ReturnedDocument& d, const InvoiceKey& key) {
    const session::LoginState& s = session::loginState();
    const bool payable = r.table == AgingTable::AgingCr;
    const bool ownLines = d.tranNo != 0;
    // A sale return brings goods in; a purchase return sends them out.
    const QString noteField = payable ? QStringLiteral("StockOut") : QStringLiteral("StockIn");
    const QString soldField = payable ? QStringLiteral("StockIn") : QStringLiteral("StockOut");

    // The other notes on the document, by the open-item rows they set against it.
    QVariantList binds = {r.tranType};
    const QString match = openItemKeyMatch(r.table, QStringLiteral("a"), key, binds);
    QString year;
    if (!ownLines) {
        year = QStringLiteral(" AND a.FYID = ?");
        binds << s.FYID;
    }
    binds << s.CompanyID << v.header.tranNo;
    QSqlQuery notes = db::exec(
        db,
        QStringLiteral("SELECT a.TranNo, a.\"Return\", COALESCE(t.Text7, '') FROM %1 a JOIN Transactions t ON "
                       "t.TranNo = a.TranNo WHERE a.TranType = ? AND %2%3 AND a.CompanyID = ? "
                       "AND a.TranNo <> ? AND t.Cancel = 0")
            .arg(agingTableName(r.table), match, year),
        binds);
    Decimal returnedTotal = v.totals.netTotal;
    QVector<qint64> movingNotes;
    while (notes.next()) {
        returnedTotal += Decimal::fromVariant(notes.value(1));
        if (notes.value(2).toString() != QLatin1String("1")) movingNotes << notes.value(0).toLongLong();
    }
    // A bill typed as an opening balance has no serial: its vendor's number names it.
    const QString serial = d.anySerial ? d.vendorInvNo : QString::number(key.docNo);
    if (!ownLines) {
        if (returnedTotal <= d.netTotal) return std::nullopt;
        return QStringLiteral("With this %1, %2 would be returned on %3 %4, which was carried into this year open "
                              "for %5.")
            .arg(r.noteWord, money(returnedTotal), r.returnedWord, serial, money(d.netTotal));
    }

    QHash<QString, Decimal> returned;  // by item code, folded
    QHash<QString, QString> names;
    const bool rateOnly = v.header.noteType == 1;
    if (!rateOnly && v.lines) {
        const LineBatch& lines = *v.lines;
        for (int row = 0; row < lines.rowCount(); ++row) {
            if (!lines.inUse(row)) continue;
            const QString code = lines.text(row, QStringLiteral("ItemCode"));
            returned[code.toCaseFolded()] += Decimal::fromVariant(lines.value(row, noteField));
            names.insert(code.toCaseFolded(), lines.text(row, QStringLiteral("ItemName")));
        }
    }
    if (returned.isEmpty() && returnedTotal <= d.netTotal) return std::nullopt;
    for (qint64 note : movingNotes) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT ItemCode, %1 FROM StockFlow WHERE TranNo = ?").arg(noteField),
                               {note});
        while (q.next()) {
            const QString code = q.value(0).toString().toCaseFolded();
            if (returned.contains(code)) returned[code] += Decimal::fromVariant(q.value(1));
        }
    }
    QHash<QString, Decimal> sold;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT ItemCode, %1 FROM StockFlow WHERE TranNo = ?").arg(soldField),
                           {d.tranNo});
    while (q.next()) sold[q.value(0).toString().toCaseFolded()] += Decimal::fromVariant(q.value(1));
    QStringList codes = returned.keys();
    codes.sort();
    for (const QString& code : codes) {
        const Decimal back = returned.value(code), was = sold.value(code);
        if (back <= was) continue;
        return QStringLiteral("With this %1, %2 of %3 would be returned on %4 %5, which has %6 of it.")
            .arg(r.noteWord, db::formatQuantity(back), names.value(code), r.returnedWord, serial,
                 db::formatQuantity(was));
    }
    if (returnedTotal > d.netTotal)
        return QStringLiteral("With this %1, %2 would be returned on %3 %4, whose net total is %5.")
            .arg(r.noteWord, money(returnedTotal), r.returnedWord, serial, money(d.netTotal));
    return std::nullopt;
}

QString notStoredText(const ReturnRules& r, const QString& typed) {
    return QStringLiteral("No posted %1 %2 of this %3 is stored in this year or carried into it from a year before. "
                          "A %4 must name a posted, uncancelled %1 of its %3.")
        .arg(r.returnedWord, typed, r.partyWord, r.noteWord);
}

// How the boxes name a document, or how one is stored: its date, and a bill's vendor invoice number.
QString namedAs(const ReturnRules& r, const QDate& date, const QString& vendorInvNo) {
    QString out = date.isValid() ? date.toString(kDateText) : QStringLiteral("with no date");
    if (r.returnedInD2)
        out += vendorInvNo.trimmed().isEmpty() ? QStringLiteral(" with no vendor invoice number")
                                               : QStringLiteral(" with vendor invoice ") + vendorInvNo;
    return out;
}

// The serial names documents of the party, none of them as the boxes name it.
QString otherDocumentText(const ReturnRules& r, const TradeHeader& h, const QString& typed,
                          const QVector<ReturnedDocument>& stored) {
    QStringList each;
    for (const ReturnedDocument& d : stored)
        each << namedAs(r, d.date, d.vendorInvNo) +
                    (d.carried ? QStringLiteral(" (carried from a year before)") : QString());
    QString listed = each.takeLast();
    if (!each.isEmpty()) listed = each.join(QStringLiteral(", ")) + QStringLiteral(" and ") + listed;
    return QStringLiteral("No %1 %2 of this %3 dated %4 is stored in this year or carried into it from a year "
                          "before. %5 %2 of this %3 is dated %6. Correct the %7 of the %1 this %8 returns.")
        .arg(r.returnedWord, typed, r.partyWord, namedAs(r, boxDate(dateOf(h, r)), h.d1), capitalised(r.returnedWord),
             listed, r.returnedInD2 ? QStringLiteral("date or the vendor invoice number") : QStringLiteral("date"),
             r.noteWord);
}

// The documents the boxes name, or why there is none.
struct Named {
    QVector<ReturnedDocument> documents;
    std::optional<QString> refusal;
};

Named namedDocuments(const QSqlDatabase& db, const ReturnRules& r, const TradeHeader& h) {
    const QString typed = serialOf(h, r).trimmed();
    const std::optional<qint64> serial = numericSerial(typed);
    if (!serial || !h.partyCode) return {{}, notStoredText(r, typed)};
    const session::LoginState& s = session::loginState();
    const QDate date = boxDate(dateOf(h, r));
    Named out;
    QVector<ReturnedDocument> ofSerial;
    for (const ReturnedDocument& d : returnedDocuments(db, r, *serial, *h.partyCode, s.FYID, s.CompanyID)) {
        if (namedBy(r, d, date, h.d1)) out.documents << d;
        // An opening bill of no serial of its own is spoken of only where its number is the one typed.
        else if (!d.anySerial || vendorNumberFolded(d.vendorInvNo) == vendorNumberFolded(h.d1)) ofSerial << d;
    }
    if (!out.documents.isEmpty()) return out;
    out.refusal = ofSerial.isEmpty() ? notStoredText(r, typed) : otherDocumentText(r, h, typed, ofSerial);
    return out;
}

std::optional<QString> returnedRefused(TradeValue& v, const ReturnRules& r) {
    const TradeTotals& t = v.totals;
    v.returned.reset();
    if (t.salesTax < Decimal() || t.exciseDuty < Decimal())
        return QStringLiteral("The sales tax or excise duty of this %1 is below zero. Correct the lines before saving.")
            .arg(r.noteWord);
    if (t.balance < Decimal())
        return QStringLiteral("The balance of this %1 is below zero. Correct the amount settled before saving.")
            .arg(r.noteWord);
    // A cancelled note sets nothing against the document it names.
    if (v.header.cancelled) return std::nullopt;
    if (!v.header.partyCode) return std::nullopt;
    const session::LoginState& s = session::loginState();
    const Named named = namedDocuments(s.Veskconn, r, v.header);
    if (named.refusal) return named.refusal;
    const QVector<ReturnedDocument>& found = named.documents;
    int chosen = 0;
    if (found.size() > 1) {
        // One serial and date naming more than one open item (of both kinds,
        // with and without sales tax): the user says which.
        const QString serial = serialOf(v.header, r).trimmed();
        QSet<int> kinds;
        for (const ReturnedDocument& d : found) kinds.insert(d.kind);
        const bool bothKinds = kinds.size() == found.size() && !kinds.contains(kOpeningType);
        platform::ChoiceRequest choice;
        choice.text = bothKinds ? QStringLiteral("The %1 %2 of this %3 is stored both with and without sales tax. "
                                                 "Choose the one this %4 returns.")
                                      .arg(r.returnedWord, serial, r.partyWord, r.noteWord)
                                : QStringLiteral("The %1 %2 of this %3 of that date stands in this year more than "
                                                 "once. Choose the one this %4 returns.")
                                      .arg(r.returnedWord, serial, r.partyWord, r.noteWord);
        choice.title = QStringLiteral("Choose the %1").arg(r.returnedWord);
        QVector<InvoiceMatch> matches;
        for (const ReturnedDocument& d : found) matches.append({d.kind, serial, d.date, d.netTotal});
        chosen = chooseInvoice(nullptr, choice, r.returnedWord, matches);
        if (chosen < 0 || chosen >= found.size())
            return QStringLiteral("Choose the %1 this %2 returns.").arg(r.returnedWord, r.noteWord);
    }
    const InvoiceKey key = typedKey(v.header, r, found[chosen]);
    v.returned = key;
    return returnBeyondSold(s.Veskconn, r, v, found[chosen], key);
}

// Inside the note's write: the document it names is still stored posted and
// uncancelled (or still carried into the year) as the boxes name it, the one
// the checks chose, so its open-item row never points at a document deleted,
// cancelled, un-posted or moved by another program since.
std::optional<QString> returnedGone(const QSqlDatabase& db, const ReturnRules& r, const TradeValue& v) {
    if (v.header.cancelled || !v.header.partyCode) return std::nullopt;
    const Named named = namedDocuments(db, r, v.header);
    if (named.refusal) return named.refusal;
    for (const ReturnedDocument& d : named.documents)
        if (v.returned && sameKey(typedKey(v.header, r, d), *v.returned)) return std::nullopt;
    return notStoredText(r, serialOf(v.header, r).trimmed());
}

// The open items carried into the year of that serial (of the party), each
// with the amount carried and, where its year is in the file, its own
// document. The opening bills hold serial 1 for a bill typed there, and for
// one carried by the vendor's number once the vendor's opening bills are saved
// again: such a bill is known by its own document's serial where that is in
// the file, else by the vendor's number alone, whatever the serial typed.
QVector<ReturnedDocument> carriedDocuments(const QSqlDatabase& db, const ReturnRules& r, qint64 serial,
                                           std::optional<qint64> party, int fyid, int companyId) {
    const bool payable = r.table == AgingTable::AgingCr;
    QVariantList binds = {kOpeningType, fyid, companyId, serial};
    QString which = payable ? QStringLiteral("a.DocNo IN (?, 1)") : QStringLiteral("a.DocNo = ?");
    if (party) {
        which += QStringLiteral(" AND a.PartyCode = ?");
        binds << *party;
    }
    const QString sql =
        QStringLiteral("SELECT a.InvType, a.DocNo, %1, a.TranDate, a.PartyCode, %2 FROM %3 a JOIN Transactions t "
                       "ON t.TranNo = a.TranNo WHERE a.TranType = ? AND a.FYID = ? AND a.CompanyID = ? "
                       "AND t.Posted <> 0 AND t.Cancel = 0 AND %4 GROUP BY %5 ORDER BY MIN(a.Serial)")
            .arg(payable ? QStringLiteral("MIN(a.VendorInvNo)") : QStringLiteral("''"),
                 Decimal::exactSumSql(QStringLiteral("a.TrAmount")), agingTableName(r.table), which,
                 openItemKeyGroup(r.table, QStringLiteral("a")));
    QVector<ReturnedDocument> carried;
    {
        QSqlQuery q = db::exec(db, sql, binds);
        while (q.next()) {
            ReturnedDocument d;
            d.kind = q.value(0).toInt();
            d.serial = q.value(1).toLongLong();
            d.vendorInvNo = q.value(2).toString();
            d.date = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
            d.party = q.value(4).toLongLong();
            d.netTotal = Decimal::fromSqlSum(q.value(5));
            d.carried = true;
            carried << d;
        }
    }
    QVector<ReturnedDocument> out;
    for (ReturnedDocument& d : carried) {
        const bool byNumber = keyedByVendorNumber(r.table, d.vendorInvNo);
        // Its own document where its year is in the file: an invoice or bill
        // of that kind, date and party of another year of the company, with
        // that serial, or a bill with that vendor's number.
        if (r.returnedTypes.contains(d.kind)) {
            QSqlQuery own = db::exec(
                db,
                QStringLiteral("SELECT TranNo, DocNo, TrAmount, COALESCE(D1Date, '') FROM Transactions "
                               "WHERE TranType = ? AND %1 AND substr(TranDate, 1, 10) = ? AND PartyCode2 = ? "
                               "AND CompanyID = ? AND FYID <> ? AND Posted <> 0 AND Cancel = 0 "
                               "ORDER BY TranNo LIMIT 1")
                    .arg(byNumber ? QStringLiteral("D1 = ? COLLATE NOCASE") : QStringLiteral("DocNo = ?")),
                {d.kind, byNumber ? QVariant(d.vendorInvNo) : QVariant(d.serial), d.date.toString(Qt::ISODate),
                 d.party, companyId, fyid});
            if (own.next()) {
                d.tranNo = own.value(0).toLongLong();
                d.serial = own.value(1).toLongLong();
                d.netTotal = Decimal::fromVariant(own.value(2));
                d.vendorInvDate = own.value(3).toString();
            }
        }
        d.anySerial = payable && byNumber && d.tranNo == 0 && d.serial == 1;
        if (d.serial == serial || d.anySerial) out << d;
    }
    return out;
}

// A document of the serial as the returned-document queries select it: TranNo,
// TranDate, D1, D1Date, TranType, TrAmount, PartyCode2.
ReturnedDocument returnedRow(const QSqlQuery& q, const ReturnRules& r, qint64 serial) {
        ReturnedDocument d;
        d.tranNo = q.value(0).toLongLong();
        d.kind = q.value(4).toInt();
        d.serial = serial;
        d.party = q.value(6).toLongLong();
        d.netTotal = Decimal::fromVariant(q.value(5));
        d.date = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        if (r.returnedInD2) {
            d.vendorInvNo = q.value(2).toString();
            d.vendorInvDate = q.value(3).toString();
        }
    return d;
}

// The invoices or bills of that serial (of the party) of a year before the
// year's own, posted and uncancelled, of which nothing was carried open into
// the year (paid in full there): each with its own lines, as a document of the
// year is returned. `carried` are the year's open items of the serial, whose
// own documents are already among them.
QVector<ReturnedDocument> earlierDocuments(const QSqlDatabase& db, const ReturnRules& r, qint64 serial,
                                           std::optional<qint64> party, int fyid, int companyId,
                                           const QVector<ReturnedDocument>& carried) {
    QString sql = QStringLiteral("SELECT t.TranNo, t.TranDate, COALESCE(t.D1, ''), COALESCE(t.D1Date, ''), "
                                 "t.TranType, t.TrAmount, t.PartyCode2 FROM Transactions t "
                                 "JOIN FinancialYear y ON y.FYID = t.FYID "
                                 "WHERE t.DocNo = ? AND t.TranType IN (%1) AND t.CompanyID = ? AND t.FYID <> ? "
                                 "AND t.Posted <> 0 AND t.Cancel = 0 AND substr(y.FinancialYearStart, 1, 10) < "
                                 "(SELECT substr(FinancialYearStart, 1, 10) FROM FinancialYear WHERE FYID = ?)")
                      .arg(inList(r.returnedTypes));
    QVariantList args{serial, companyId, fyid, fyid};
    if (party) {
        sql += QStringLiteral(" AND t.PartyCode2 = ?");
        args << *party;
    }
    sql += QStringLiteral(" ORDER BY y.FinancialYearStart DESC, t.TranNo");
    // Carried open, it is returned as carried.
    const auto isCarried = [&](const ReturnedDocument& e) {
        for (const ReturnedDocument& d : carried) {
            if (!d.carried) continue;
            if (d.tranNo == e.tranNo) return true;
            if (d.party != e.party || d.date != e.date || (d.kind != e.kind && d.kind != kOpeningType)) continue;
            if (keyedByVendorNumber(r.table, e.vendorInvNo)
                    ? vendorNumberFolded(d.vendorInvNo) == vendorNumberFolded(e.vendorInvNo)
                    : d.serial == e.serial && !keyedByVendorNumber(r.table, d.vendorInvNo))
                return true;
        }
        return false;
    };
    QSqlQuery q = db::exec(db, sql, args);
    QVector<ReturnedDocument> out;
    while (q.next()) {
        const ReturnedDocument d = returnedRow(q, r, serial);
        if (!isCarried(d)) out << d;
    }
    return out;
}

}  // namespace

QVector<LedgerLine> returnLedgerLines(const ReturnRules& r, const TradeFigures& f) {
    const TradeTotals& t = f.totals;
    const Decimal zero;
    const Side S = r.partySide, O = other(r.partySide);
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    QString cashText = f.party.name + QStringLiteral(" - Invoice No ") + QString::number(f.serial) + u'/';
    cashText += r.returnedInD2 ? f.reference2 + u'/' + f.reference : f.reference;

    QVector<LedgerLine> accounts;
    add(accounts, O, f.second.code, f.second.name, named, t.valueExclTax);
    if (t.salesTax > zero) add(accounts, O, 22001002, QStringLiteral("Sales Tax Payable"), named, t.salesTax);
    if (t.exciseDuty > zero) add(accounts, O, 22001003, QStringLiteral("Excise Duty Payable"), named, t.exciseDuty);
    if (t.carriage > zero) add(accounts, O, r.carriage.code, r.carriage.name, named, t.carriage);
    if (t.carriage < zero) add(accounts, S, r.carriage.code, r.carriage.name, named, -t.carriage);

    QVector<LedgerLine> out;
    if (r.cashFirst) {
        if (t.received > zero) add(out, S, 10001001, QStringLiteral("Cash in Hand"), cashText, t.received);
        if (t.balance > zero) add(out, S, f.party.code, f.party.name, f.narration, t.netTotal);
        if (t.received > zero && t.balance > zero) add(out, O, f.party.code, f.party.name, f.narration, t.received);
        out += accounts;
    } else {
        out = accounts;
        if (t.received > zero && t.balance > zero) add(out, O, f.party.code, f.party.name, f.narration, t.received);
        if (t.received > zero) add(out, S, 10001001, QStringLiteral("Cash in Hand"), cashText, t.received);
        if (t.balance > zero) add(out, S, f.party.code, f.party.name, f.narration, t.netTotal);
    }
    return out;
}

QVector<ReturnedDocument> returnedDocuments(const QSqlDatabase& db, const ReturnRules& r, qint64 serial,
                                            std::optional<qint64> party, int fyid, int companyId) {
    QString sql = QStringLiteral("SELECT TranNo, TranDate, COALESCE(D1, ''), COALESCE(D1Date, ''), TranType, "
                                 "TrAmount, PartyCode2 FROM Transactions "
                                 "WHERE DocNo = ? AND TranType IN (%1) AND FYID = ? AND CompanyID = ? "
                                 "AND Posted <> 0 AND Cancel = 0")
                      .arg(inList(r.returnedTypes));
    QVariantList args{serial, fyid, companyId};
    if (party) {
        sql += QStringLiteral(" AND PartyCode2 = ?");
        args << *party;
    }
    sql += QStringLiteral(" ORDER BY TranNo");
    QSqlQuery q = db::exec(db, sql, args);
    QVector<ReturnedDocument> out;
    while (q.next()) {
        out << returnedRow(q, r, serial);
    }
    out += carriedDocuments(db, r, serial, party, fyid, companyId);
    out += earlierDocuments(db, r, serial, party, fyid, companyId, out);
    return out;
}

QDate boxDate(const QString& text) {
    const QString t = text.trimmed();
    for (const QString& f : {kDateText, QStringLiteral("dd/MM/yyyy")}) {
        const QDate d = QDate::fromString(t, f);
        if (d.isValid()) return d;
    }
    return QDate::fromString(t.left(10), Qt::ISODate);
}

quint8 returnStockFlag(quint8 invPB, int noteType) {
    if (invPB == 1) return 1;
    if (invPB == 0) return noteType == 1 ? 1 : 0;
    return 0;
}

void applyReturnRules(TradeDocumentConfig& c, const ReturnRules& r) {
    c.orderLookupType = 0;
    c.wholeUnitDiscount = false;
    c.shortStockWarning = false;
    c.stockPanel = false;
    c.historyTypes.clear();
    c.creditLimitQuestion = false;
    c.keepsLoneMinus = false;
    c.datePickerBox = r.returnedInD2 ? 2 : 1;  // the returned document's date
    c.noteStockFlag = [](int noteType) { return returnStockFlag(session::loginState().InvPB, noteType); };
    c.cleared = [r](TradeHeader& h) { dateOf(h, r) = QDate::currentDate().toString(kDateText); };
    const QString serialText = r.serialText;
    const bool inD2 = r.returnedInD2;
    c.firstCheck = [serialText, inD2](TradeValue& v) -> std::optional<QString> {
        if (!numericText(inD2 ? v.header.d2 : v.header.d1)) return serialText;
        return std::nullopt;
    };
    c.lastCheck = [r](TradeValue& v) -> std::optional<QString> {
        try {
            return returnedRefused(v, r);
        } catch (const db::DbError& e) {
            return e.message();
        }
    };
    c.writeCheck = [r](const QSqlDatabase& db, const TradeValue& v) { return returnedGone(db, r, v); };
    c.ledgerLines = [r](const TradeFigures& f) { return returnLedgerLines(r, f); };
    c.openItemTable = r.table;
    c.openItemByVendorInvoice = r.returnedInD2;
    c.openItem = [r](const TradeValue& v, const TradeFigures& f) {
        // Without the checks' choice the row names no invoice, and the write refuses it.
        const InvoiceKey k = v.returned.value_or(InvoiceKey{});
        return returnItem(r.tranType, f.serial, v.header.date, k, f.totals.netTotal, f.totals.received);
    };
}

void lookUpReturned(TradeDocument& w, const ReturnRules& r) {
    const std::optional<qint64> serial = numericSerial((r.returnedInD2 ? w.D2 : w.D1)->text());
    if (!serial) return;
    const session::LoginState& s = session::loginState();
    try {
        QVector<ReturnedDocument> found = returnedDocuments(s.Veskconn, r, *serial, std::nullopt, s.FYID, s.CompanyID);
        found.removeIf([](const ReturnedDocument& d) { return d.anySerial; });
        if (!found.isEmpty()) {
            TradeHeader h = w.currentValue().header;
            fillFrom(h, r, found.first());
            if (r.returnedInD2) {
                w.D1->setText(h.d1);
                w.D1Dt->setText(h.d1Date);
            }
            (r.returnedInD2 ? w.D2Dt : w.D1Dt)->setText(dateOf(h, r));
        }
    } catch (const db::DbError&) {
        // The lookup only proposes; the save checks the reference again.
    }
}

}  // namespace documents
