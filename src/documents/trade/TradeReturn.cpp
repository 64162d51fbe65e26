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
QString& serialOf(TradeHeader& h, const ReturnRules& r) { return r.returnedInD2 ? h.d2 : h.d1; }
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

// The open-item key of the returned document.
InvoiceKey returnedKey(const ReturnRules& r, const ReturnedDocument& d, qint64 serial, qint64 party) {
    InvoiceKey k;
    k.docNo = serial;
    if (r.returnedInD2) k.vendorInvNo = d.vendorInvNo;
    k.tranDate = d.date;
    k.partyCode = party;
    k.invType = d.tranType;
    return k;
}

// What all the notes on one document take back stays within what it sold:
// each item's quantity (a rate adjustment moves none), and their net totals.
std::optional<QString> returnBeyondSold(const QSqlDatabase& db, const ReturnRules& r, const TradeValue& v,
                                        const ReturnedDocument& d, qint64 serial, qint64 party) {
    const session::LoginState& s = session::loginState();
    const bool payable = r.table == AgingTable::AgingCr;
    // A sale return brings goods in; a purchase return sends them out.
    const QString noteField = payable ? QStringLiteral("StockOut") : QStringLiteral("StockIn");
    const QString soldField = payable ? QStringLiteral("StockIn") : QStringLiteral("StockOut");

    // The other notes on the document, by the open-item rows they set against it.
    QVariantList binds = {r.tranType};
    const QString key = openItemKeyMatch(r.table, QStringLiteral("a"), returnedKey(r, d, serial, party), binds);
    binds << s.FYID << s.CompanyID << v.header.tranNo;
    QSqlQuery notes = db::exec(
        db,
        QStringLiteral("SELECT a.TranNo, a.\"Return\", COALESCE(t.Text7, '') FROM %1 a JOIN Transactions t ON "
                       "t.TranNo = a.TranNo WHERE a.TranType = ? AND %2 AND a.FYID = ? AND a.CompanyID = ? "
                       "AND a.TranNo <> ? AND t.Cancel = 0")
            .arg(agingTableName(r.table), key),
        binds);
    Decimal returnedTotal = v.totals.netTotal;
    QVector<qint64> movingNotes;
    while (notes.next()) {
        returnedTotal += Decimal::fromVariant(notes.value(1));
        if (notes.value(2).toString() != QLatin1String("1")) movingNotes << notes.value(0).toLongLong();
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
            .arg(r.noteWord, db::formatQuantity(back), names.value(code), r.returnedWord, QString::number(serial),
                 db::formatQuantity(was));
    }
    if (returnedTotal > d.netTotal)
        return QStringLiteral("With this %1, %2 would be returned on %3 %4, whose net total is %5.")
            .arg(r.noteWord, db::formatNumber(returnedTotal, QStringLiteral("#,##0.00")), r.returnedWord,
                 QString::number(serial), db::formatNumber(d.netTotal, QStringLiteral("#,##0.00")));
    return std::nullopt;
}

QString notStoredText(const ReturnRules& r, const QString& typed) {
    return QStringLiteral("No posted %1 %2 of this %3 is stored in this year. A %4 must name a posted, "
                          "uncancelled %1 of its %3.")
        .arg(r.returnedWord, typed, r.partyWord, r.noteWord);
}

std::optional<QString> returnedRefused(TradeValue& v, const ReturnRules& r) {
    const TradeTotals& t = v.totals;
    if (t.salesTax < Decimal() || t.exciseDuty < Decimal())
        return QStringLiteral("The sales tax or excise duty of this %1 is below zero. Correct the lines before saving.")
            .arg(r.noteWord);
    if (t.balance < Decimal())
        return QStringLiteral("The balance of this %1 is below zero. Correct the amount settled before saving.")
            .arg(r.noteWord);
    // A cancelled note sets nothing against the document it names.
    if (v.header.cancelled) return std::nullopt;
    const QString typed = serialOf(v.header, r).trimmed();
    const std::optional<qint64> serial = numericSerial(typed);
    const std::optional<qint64> party = v.header.partyCode;
    if (!party) return std::nullopt;
    const session::LoginState& s = session::loginState();
    const QVector<ReturnedDocument> found =
        serial ? returnedDocuments(s.Veskconn, r.returnedTypes, *serial, *party, s.FYID, s.CompanyID)
               : QVector<ReturnedDocument>();
    if (found.isEmpty()) return notStoredText(r, typed);
    int chosen = 0;
    if (found.size() > 1) {
        // The serial of both kinds, with and without sales tax: the user says which.
        platform::ChoiceRequest choice;
        choice.text = QStringLiteral("The %1 %2 of this %3 is stored both with and without sales tax. Choose the one "
                                     "this %4 returns.")
                          .arg(r.returnedWord, QString::number(*serial), r.partyWord, r.noteWord);
        choice.title = QStringLiteral("Choose the %1").arg(r.returnedWord);
        QVector<InvoiceMatch> matches;
        for (const ReturnedDocument& d : found)
            matches.append({d.tranType, QString::number(*serial), d.date, d.netTotal});
        chosen = chooseInvoice(nullptr, choice, r.returnedWord, matches);
        if (chosen < 0 || chosen >= found.size())
            return QStringLiteral("Choose the %1 this %2 returns.").arg(r.returnedWord, r.noteWord);
    }
    fillFrom(v.header, r, found[chosen]);
    v.returnedType = found[chosen].tranType;
    return returnBeyondSold(s.Veskconn, r, v, found[chosen], *serial, *party);
}

// Inside the note's write: the document it names is still stored posted and
// uncancelled, of the kind, date (and a bill's vendor number) the checks
// found, so its open-item row never points at a document deleted, cancelled,
// un-posted or moved by another program since.
std::optional<QString> returnedGone(const QSqlDatabase& db, const ReturnRules& r, const TradeValue& v) {
    if (v.header.cancelled || !v.header.partyCode) return std::nullopt;
    const QString typed = serialOf(v.header, r).trimmed();
    if (const std::optional<qint64> serial = numericSerial(typed)) {
        const session::LoginState& s = session::loginState();
        const QDate date = boxDate(dateOf(v.header, r));
        for (const ReturnedDocument& d :
             returnedDocuments(db, r.returnedTypes, *serial, *v.header.partyCode, s.FYID, s.CompanyID))
            if (d.tranType == v.returnedType && d.date == date && (!r.returnedInD2 || d.vendorInvNo == v.header.d1))
                return std::nullopt;
    }
    return notStoredText(r, typed);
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

QVector<ReturnedDocument> returnedDocuments(const QSqlDatabase& db, const QVector<int>& types, qint64 serial,
                                            std::optional<qint64> party, int fyid, int companyId) {
    QString sql = QStringLiteral("SELECT TranNo, TranDate, COALESCE(D1, ''), COALESCE(D1Date, ''), TranType, "
                                 "TrAmount FROM Transactions "
                                 "WHERE DocNo = ? AND TranType IN (%1) AND FYID = ? AND CompanyID = ? "
                                 "AND Posted <> 0 AND Cancel = 0")
                      .arg(inList(types));
    QVariantList args{serial, fyid, companyId};
    if (party) {
        sql += QStringLiteral(" AND PartyCode2 = ?");
        args << *party;
    }
    sql += QStringLiteral(" ORDER BY TranNo");
    QSqlQuery q = db::exec(db, sql, args);
    QVector<ReturnedDocument> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(4).toInt(), Decimal::fromVariant(q.value(5)),
                    QDate::fromString(q.value(1).toString().left(10), Qt::ISODate), q.value(2).toString(),
                    q.value(3).toString()});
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
        InvoiceKey k;
        k.docNo = serialOf(v.header, r).toLongLong();
        k.vendorInvNo = r.returnedInD2 ? v.header.d1 : QString();
        k.tranDate = boxDate(dateOf(v.header, r));
        k.partyCode = f.party.code;
        k.invType = v.returnedType;
        return returnItem(r.tranType, f.serial, v.header.date, k, f.totals.netTotal, f.totals.received);
    };
}

void lookUpReturned(TradeDocument& w, const ReturnRules& r) {
    const std::optional<qint64> serial = numericSerial((r.returnedInD2 ? w.D2 : w.D1)->text());
    if (!serial) return;
    const session::LoginState& s = session::loginState();
    try {
        const QVector<ReturnedDocument> found =
            returnedDocuments(s.Veskconn, r.returnedTypes, *serial, std::nullopt, s.FYID, s.CompanyID);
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
