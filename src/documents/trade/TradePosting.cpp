/*
 * Turns the finished totals of a trade document into the debit and credit lines of its voucher and
 * into its open-item row, and answers questions about accounts, stock and past lines from the
 * database. The ledger lines are built purely from the rule and figures passed in and rely on the
 * totals agreeing with one another as RecalcTotals leaves them. The database functions run SELECTs
 * on the caller's connection, so they see what that connection sees, including its open
 * transaction.
 */
#include "documents/trade/TradePosting.h"

#include "db/Connection.h"
#include "db/Format.h"
#include "masters/Inventory.h"

#include <QSqlQuery>

namespace documents {

namespace {

// Fills one side and leaves the other unassigned. Callers turn a negative amount positive and swap
// the side instead of passing it with its sign.
LedgerLine line(const TradeAccount& a, Side side, const db::Decimal& amount, const QString& desc) {
    LedgerLine l;
    l.accCode = a.code;
    l.accName = a.name;
    l.desc = desc;
    if (side == Side::Debit) l.debit = amount;
    else l.credit = amount;
    return l;
}

Side other(Side s) { return s == Side::Debit ? Side::Credit : Side::Debit; }

const db::Decimal kZero;

}  // namespace

// The voucher balances because the net total is the sum of its parts. For a debited party with
// value 1255, tax 213 and 468 received: debits are cash 468 and party 1468, credits are party 468,
// second account 1255 and tax 213, so 1936 on both sides.
QVector<LedgerLine> tradeLedgerLines(const TradePostingRule& rule, const TradeFigures& f) {
    const TradeTotals& t = f.totals;
    const Side owes = rule.partySide, gives = other(rule.partySide);
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    QVector<LedgerLine> out;
    if (t.received > kZero)
        out << line(rule.cash, owes, t.received, f.party.name + rule.cashNarration + QString::number(f.serial));
    // The party takes the full net total, not the balance, and the next line gives back what was
    // paid, so its ledger shows both movements. Paid in full, the party gets no line and cash
    // alone faces the other accounts.
    if (t.balance > kZero) out << line(f.party, owes, t.netTotal, f.narration);
    if (t.received > kZero && t.balance > kZero) out << line(f.party, gives, t.received, f.narration);
    // Written without a test, so the second account has its line even for a value of zero.
    out << line(f.second, gives, t.valueExclTax, named);
    if (t.salesTax > kZero) out << line(rule.salesTax, gives, t.salesTax, named);
    if (t.exciseDuty > kZero) out << line(rule.exciseDuty, gives, t.exciseDuty, named);
    if (t.carriage > kZero) out << line(rule.carriage, gives, t.carriage, named);
    // A negative carriage lowers the net total, so it moves to the party's side as a positive
    // amount: -50 is posted there as 50.
    if (t.carriage < kZero) out << line(rule.carriage, owes, -t.carriage, named);
    // Hidden boxes of a document written elsewhere: posted so the voucher balances.
    if (t.additionalTax > kZero) out << line(rule.additionalTax, gives, t.additionalTax, named);
    if (t.additionalTax < kZero) out << line(rule.additionalTax, owes, -t.additionalTax, named);
    // The sides are the reverse of the additional tax, because a discount lowers the net total:
    // 1468 less 68 leaves the party 1400, and the 68 posted beside it restores the 1468.
    if (t.discount > kZero) out << line(rule.additionalDiscount, owes, t.discount, named);
    if (t.discount < kZero) out << line(rule.additionalDiscount, gives, -t.discount, named);
    return out;
}

QVariantMap openItemRow(const OpenItem& i, AgingTable table) {
    requireOpenItemKey(table, i);
    QVariantMap m;
    m[QStringLiteral("DocNo")] = i.docNo;
    m[QStringLiteral("DocNo2")] = i.docNo2;
    // The key is absent from the map for the other table, not present with an empty value.
    if (table == AgingTable::AgingCr) m[QStringLiteral("VendorInvNo")] = vendorNumberValue(i.vendorInvNo);
    // Dates go in as ISO text, year first, so comparing them as text follows the calendar.
    m[QStringLiteral("TranDate")] = i.tranDate.toString(Qt::ISODate);
    m[QStringLiteral("TranDate2")] = i.tranDate2.toString(Qt::ISODate);
    m[QStringLiteral("PartyCode")] = i.partyCode;
    m[QStringLiteral("TranType")] = i.tranType;
    m[QStringLiteral("InvType")] = i.invType;
    m[QStringLiteral("TrAmount")] = i.trAmount.toVariant();
    m[QStringLiteral("TrAmountExTax")] = i.trAmountExTax.toVariant();
    m[QStringLiteral("Return")] = i.returned.toVariant();
    m[QStringLiteral("Payment")] = i.payment.toVariant();
    m[QStringLiteral("WHTaxRt")] = i.whTaxRt.toVariant();
    m[QStringLiteral("WHTax")] = i.whTax.toVariant();
    m[QStringLiteral("FloodTaxRt")] = i.floodTaxRt.toVariant();
    m[QStringLiteral("FloodTax")] = i.floodTax.toVariant();
    m[QStringLiteral("STRt")] = i.stRt.toVariant();
    m[QStringLiteral("STax")] = i.sTax.toVariant();
    m[QStringLiteral("Discount")] = i.discount.toVariant();
    m[QStringLiteral("AdvAdj")] = i.advAdj.toVariant();
    m[QStringLiteral("TotPayment")] = i.totPayment.toVariant();
    return m;
}

// An unknown code and a code of another class both count zero rows and give the same false.
bool accountOfClass(const QSqlDatabase& db, qint64 code, int level1Id) {
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ? AND Level1ID = ?"),
                      {code, level1Id})
               .toInt() > 0;
}

namespace {

// Builds the inside of an IN list, whose length varies with the types. The entries are integers
// turned to text, so they go into the statement directly instead of through binds.
QString typeList(const QVector<int>& types) {
    QStringList parts;
    for (int t : types) parts << QString::number(t);
    return parts.join(QLatin1Char(','));
}

}  // namespace

db::Decimal quantityInHand(const QSqlDatabase& db, const QString& itemCode, int fyid, int companyId, bool* anyLine) {
    // The kept stock totals hold the year's lines of the item month by month
    // (posted, uncancelled, counting in stock): a dozen rows, not every line.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COALESCE(SUM(Lines), 0), SUM(StockIn), SUM(StockOut) FROM StockTotals "
                                          "WHERE CompanyID = ? AND FYID = ? AND Posted = 1 AND Cancel = 0 "
                                          "AND InvLedger = 0 AND ItemCode = ?"),
                           {companyId, fyid, itemCode});
    // An aggregate without GROUP BY yields exactly one row, even when nothing matches, so the
    // result of next() is not tested.
    q.next();
    // Tells an item without lines from one whose movements cancel out: 30 in and 30 out also give
    // zero, but with anyLine true.
    if (anyLine) *anyLine = q.value(0).toLongLong() > 0;
    return db::Decimal::fromSqlSum(q.value(1)) - db::Decimal::fromSqlSum(q.value(2));
}

bool isServiceLine(const QSqlDatabase& db, const QString& itemCode) {
    // The fixed code is recognised in any letter case before the database is asked, so it needs no
    // row in StockLevel3.
    if (itemCode.compare(QStringLiteral("SERVICE"), Qt::CaseInsensitive) == 0) return true;
    QSqlQuery q = db::exec(
        db, QStringLiteral("SELECT 1 FROM StockLevel3 WHERE ItemCode = ? AND CatID = ? COLLATE NOCASE"),
        {itemCode, masters::kServiceCategory});
    return q.next();
}

QVector<HistoryLine> itemHistory(const QSqlDatabase& db, const QString& itemCode, const QVector<int>& types,
                                 const QString& quantityField, std::optional<qint64> party, int fyid,
                                 int companyId) {
    // The order must follow the question marks in the statement: item, year, company, then the
    // party where one is given.
    QVariantList binds{itemCode, fyid, companyId};
    QString partyCond;
    if (party) {
        partyCond = QStringLiteral(" AND t.PartyCode2 = ?");
        binds << *party;
    }
    // The caller's field name is not put into the SQL; it picks one of two fixed columns, and
    // anything but StockIn reads StockOut.
    const QString qty = quantityField.compare(QStringLiteral("StockIn"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("s.StockIn")
                            : QStringLiteral("s.StockOut");
    const QString base = QStringLiteral(
                             "FROM StockFlow s JOIN Transactions t ON t.TranNo = s.TranNo WHERE s.ItemCode = ? "
                             "AND t.FYID = ? AND t.CompanyID = ? AND t.Posted = 1 AND t.Cancel = 0 "
                             "AND t.TranType IN (%1)%2")
                             .arg(typeList(types), partyCond);
    const QString select = QStringLiteral("SELECT t.DocNo, t.TranDate, t.Text1, %1, s.Rate, s.GrossAmt %2 ").arg(qty, base);
    // Reads by position, so it must change together with the column list in select.
    auto read = [](QSqlQuery& q) {
        HistoryLine h;
        h.docNo = q.value(0).toString();
        // The first ten characters hold the date; a time stored after it is cut off.
        h.date = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        h.partyName = q.value(2).toString();
        h.quantity = db::Decimal::fromVariant(q.value(3));
        h.rate = db::Decimal::fromVariant(q.value(4));
        h.amount = db::Decimal::fromVariant(q.value(5));
        return h;
    };
    QVector<HistoryLine> out;
    // A sixth line shows whether any are tied with the fifth: only then are
    // the lines read again for them.
    QSqlQuery q = db::exec(db, select + QStringLiteral("ORDER BY t.TranDate DESC, t.DocNo ASC LIMIT 6"), binds);
    // The stored values are kept as read, because they are bound again in the tie query and a date
    // cut to ten characters might no longer equal its column.
    QVariant fifthDate, fifthDoc;
    bool tied = false;
    while (q.next()) {
        if (out.size() == 5) {
            // A null cannot be looked up with = in SQL, so it does not count as a tie.
            tied = !fifthDate.isNull() && !fifthDoc.isNull() && q.value(1) == fifthDate && q.value(0) == fifthDoc;
            break;
        }
        out << read(q);
        fifthDoc = q.value(0);
        fifthDate = q.value(1);
    }
    if (tied) {
        // Lines tied with the fifth on date and serial are listed too.
        int shown = 0;
        // Counts how many of the five belong to the tied document, to avoid listing them twice. If
        // lines four to six share it and it has four lines, shown is 2, two rows are skipped and
        // two added, making seven.
        for (const HistoryLine& h : out)
            if (h.docNo == out[4].docNo && h.date == out[4].date) ++shown;
        // The two extra conditions stand at the end of the statement, so their values follow the
        // shared binds.
        QVariantList tieBinds = binds;
        tieBinds << fifthDate << fifthDoc;
        QSqlQuery ties = db::exec(db, select + QStringLiteral("AND t.TranDate = ? AND t.DocNo = ?"), tieBinds);
        for (int n = 0; ties.next(); ++n)
            if (n >= shown) out << read(ties);
    }
    return out;
}

}  // namespace documents
