/*
 * Decides whether a payment may be saved and returns the first reason against it, or nothing when
 * it may. ValidatePayment starts with the checks shared by documents, goes on to the accounts and
 * references, then splits by mode into vendor bills or petty lines. Checks on the window's own
 * data come before overSettledBill, which sums the stored bill rows. WritePayment calls
 * overSettledBill once more inside its write, so the two places must keep the same idea of an open
 * balance.
 */
#include "documents/accounts/PaymentChecks.h"

#include "db/Connection.h"
#include "db/Format.h"

#include <QHash>
#include <QSqlQuery>

namespace documents::payments {

using db::Decimal;

namespace {

// A billRow of -1 is no index into the bills, so it stands for a refusal that concerns no
// settlement row.
PaymentRefusal refused(const QString& message, int billRow = -1, const QString& focus = {}) {
    return {Refusal{message, QStringLiteral("Cannot Save"), focus}, billRow};
}

// The class of the account the box names; 0 when there is none.
int accountClass(const QSqlDatabase& db, const QString& code) {
    // Text that is not a whole number gives 0 without a query. 0 is none of the classes asked for
    // (100, 110, 210), so the class checks refuse it.
    bool ok = false;
    const qint64 n = code.trimmed().toLongLong(&ok);
    if (!ok) return 0;
    return db::scalar(db, QStringLiteral("SELECT Level1ID FROM AccLevel3 WHERE AccCode = ?"), {n}).toInt();
}

// A bill is known by its number in any letter case together with its date: "INV-7" and "inv-7" of
// 5 March 2024 both give "inv-7|2024-03-05", while the same number on another date is another
// bill.
QString billKey(const QString& vendorInvNo, const QDate& date) {
    return vendorInvNo.toCaseFolded() + u'|' + date.toString(Qt::ISODate);
}

// The rates are tested along with the amounts, so a negative rate is refused even where its tax
// amount is 0.
bool anyNegative(const BillSettlement& b) {
    const SettlementAmounts& a = b.amounts;
    for (const Decimal* d : {&a.payment, &a.whTaxRt, &a.whTax, &a.floodTaxRt, &a.floodTax, &a.stRt, &a.sTax,
                             &a.advAdj, &a.discount, &a.totPayment})
        if (d->sign() < 0) return true;
    return false;
}

QString money(const Decimal& d) { return db::formatNumber(d, QStringLiteral("#,##0.00")); }

}  // namespace

// The open balance of a bill is the sum of TrAmount less the sum of TotPayment over its rows. A
// bill of 1000 with 400 settled elsewhere leaves 600, so a first row settling 700 returns index 0
// and 600.
std::optional<OverSettled> overSettledBill(const QSqlDatabase& db, int fyid, int companyId, qint64 vendor,
                                           qint64 tranNo, const QVector<BillSettlement>& bills) {
    if (bills.isEmpty()) return std::nullopt;
    QStringList marks;
    // The values must follow the order of the question marks in the SQL: year, company, vendor,
    // payment, then one for each bill number.
    QVariantList binds = {fyid, companyId, vendor, tranNo};
    for (const BillSettlement& b : bills) {
        marks << QStringLiteral("?");
        binds << b.vendorInvNo;
    }
    // The payment's own rows are left out (a.TranNo <> ?), otherwise saving a stored payment again
    // would count its earlier settlement against itself.
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT a.VendorInvNo, a.TranDate, %1, %2 FROM AgingCr a JOIN Transactions t "
                       "ON t.TranNo = a.TranNo WHERE t.Posted <> 0 AND t.Cancel = 0 AND a.FYID = ? "
                       "AND a.CompanyID = ? AND a.PartyCode = ? AND a.TranNo <> ? "
                       "AND a.VendorInvNo COLLATE NOCASE IN (%3) "
                       "GROUP BY a.VendorInvNo COLLATE NOCASE, a.TranDate")
            .arg(Decimal::exactSumSql(QStringLiteral("a.TrAmount")),
                 Decimal::exactSumSql(QStringLiteral("a.TotPayment")), marks.join(QStringLiteral(", "))),
        binds);
    QHash<QString, Decimal> open;
    while (q.next())
        open.insert(billKey(q.value(0).toString(), QDate::fromString(q.value(1).toString().left(10), Qt::ISODate)),
                    Decimal::fromSqlSum(q.value(2)) - Decimal::fromSqlSum(q.value(3)));
    // Rows of one bill add up before they are compared: with 500 open, rows of 300 and 250 reach
    // 550, and the second row is the one reported.
    QHash<QString, Decimal> settled;
    for (int i = 0; i < bills.size(); ++i) {
        const QString key = billKey(bills[i].vendorInvNo, bills[i].billDate);
        settled[key] += bills[i].amounts.totPayment;
        // A bill the query did not find gets a balance of 0, so settling anything on it is
        // refused. Settling exactly the balance passes.
        const Decimal balance = open.value(key);
        if (settled[key] > balance) return OverSettled{i, balance};
    }
    return std::nullopt;
}

// The variant must be set, and in petty mode the petty batch too, since both are dereferenced
// without a test.
std::optional<PaymentRefusal> ValidatePayment(const QSqlDatabase& db, const PaymentCheckInput& in) {
    const PaymentVariant& v = *in.variant;
    const bool vendor = in.mode == PaymentMode::Vendor;

    // The last settlement row of another vendor, for check 9.
    int foreign = -1;
    if (vendor) {
        bool ok = false;
        const qint64 code = in.vendorCode.trimmed().toLongLong(&ok);
        // The loop runs to the end, so the last foreign row wins. While the vendor text is not a
        // number, each row counts as foreign.
        for (int i = 0; i < in.bills.size(); ++i)
            if (!ok || in.bills[i].billParty != code) foreign = i;
    }

    CommonCheckInput c;
    c.scope = {v.tranType, false};
    c.fyid = in.fyid;
    c.companyId = in.companyId;
    c.fyStart = in.fyStart;
    c.fyEnd = in.fyEnd;
    c.adding = in.tranNo == 0;
    c.storedSerial = in.storedSerial;
    c.serialText = in.serialText;
    c.date = in.date;
    if (std::optional<Refusal> r = commonChecks(db, c)) return PaymentRefusal{*r, -1};

    if (vendor && in.vendorName.isEmpty()) return refused(text::kNoVendor);
    if (in.accountName.isEmpty()) return refused(v.accountMissing);
    // The class is checked after the name, so the message can quote the code that was given.
    if (vendor && accountClass(db, in.vendorCode) != kVendorClass)
        return refused(QStringLiteral("Account %1 is not a vendor. ").arg(in.vendorCode.trimmed()) +
                       text::kNoVendor);
    if (accountClass(db, in.accountCode) != v.accountClass)
        return refused(QStringLiteral("Account %1 is not a %2 account. ")
                           .arg(in.accountCode.trimmed(), v.cheque ? QStringLiteral("bank") : QStringLiteral("cash")) +
                       v.accountMissing);
    if (!in.jobListed) return refused(text::kWrongJob);
    if (!in.employeeListed) return refused(text::kWrongEmployee);

    if (vendor) {
        // This waits until the account checks have passed. By now the vendor code is known to be a
        // number of the vendor class, so a foreign row really carries another party.
        if (foreign >= 0) {
            const QString number = in.bills[foreign].vendorInvNo;
            // The grid moves to the first row with the foreign bill's number: if rows 1 and 2 both
            // hold it, the loop above found 2 and the refusal points at 1.
            int first = foreign;
            for (int i = 0; i < in.bills.size(); ++i)
                if (in.bills[i].vendorInvNo == number) {
                    first = i;
                    break;
                }
            return refused(QStringLiteral("Purchase Invoice No. %1 does not belong to %2.").arg(number, in.vendorName),
                           first, QStringLiteral("AgingGrid"));
        }
        // One number on two dates passes here, because the key includes the date.
        QHash<QString, int> seen;
        for (int i = 0; i < in.bills.size(); ++i) {
            const QString key = billKey(in.bills[i].vendorInvNo, in.bills[i].billDate);
            if (seen.contains(key))
                return refused(QStringLiteral("Purchase Invoice No. %1 stands in more than one row. Settle each "
                                              "bill in one row only.")
                                   .arg(in.bills[i].vendorInvNo),
                               i, QStringLiteral("AgingGrid"));
            seen.insert(key, i);
        }
        // This must come before the balance check: a negative total never exceeds a balance of 0
        // or more and would pass there.
        for (int i = 0; i < in.bills.size(); ++i)
            if (anyNegative(in.bills[i]))
                return refused(QStringLiteral("The amounts of Purchase Invoice No. %1 cannot be negative: the "
                                              "deductions may not exceed the total debited to the party.")
                                   .arg(in.bills[i].vendorInvNo),
                               i, QStringLiteral("AgingGrid"));
        if (in.advance.sign() < 0)
            return refused(QStringLiteral("The prepayment / advance cannot be negative."));
        bool ok = false;
        const qint64 code = in.vendorCode.trimmed().toLongLong(&ok);
        if (std::optional<OverSettled> o = overSettledBill(db, in.fyid, in.companyId, code, in.tranNo, in.bills))
            return refused(QStringLiteral("Purchase Invoice No. %1 has an open balance of %2. A payment cannot "
                                          "settle more than that.")
                               .arg(in.bills[o->billRow].vendorInvNo, money(o->balance)),
                           o->billRow, QStringLiteral("AgingGrid"));
        // The total includes the advance, so an advance of 500 without any bill is accepted, while
        // no advance and no bills are refused.
        if (settlementTotals(in.bills, in.advance).toParty.sign() <= 0) return refused(text::kNoValue);
        return std::nullopt;
    }

    const LineBatch& p = *in.petty;
    // The total alone is not enough: lines of 5 and -2 give 3 and pass here, then the loop refuses
    // the line of -2.
    if (pettyTotal(p).sign() <= 0) return refused(text::kNoValue);
    for (int r = 0; r < p.rowCount(); ++r) {
        if (!p.inUse(r)) continue;
        const QVariant debit = p.value(r, QStringLiteral("Debit"));
        const QString account = p.text(r, QStringLiteral("AccCode"));
        // An empty amount and a typed 0 are refused alike, for each line in use.
        if (debit.isNull() || Decimal::fromVariant(debit).isZero())
            return refused(QStringLiteral("Give an amount for account %1, or remove its line.").arg(account),
                           -1, QStringLiteral("Grid"));
        if (Decimal::fromVariant(debit).sign() < 0)
            return refused(QStringLiteral("The amount for account %1 cannot be negative.").arg(account), -1,
                           QStringLiteral("Grid"));
    }
    return std::nullopt;
}

}  // namespace documents::payments
