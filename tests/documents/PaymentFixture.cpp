/*
 * Seeds vendors' bills straight into the tables and stores payments against them without opening a
 * window. A test takes a PaymentDoc from payment, fills its bills with rows from settle and hands
 * it to storePayment, which turns it into the settlement voucher's input and saves it. openOn,
 * ledger and balanceOf then read the result back from the database. Bills, payments and balances
 * take their year and company from the login state, so SetUp has to log in before any of them is
 * used.
 */
#include "documents/PaymentFixture.h"

#include "db/Connection.h"
#include "db/RowVersion.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/SettlementRules.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QSqlQuery>

using namespace documents;
using db::Decimal;

void PaymentFixture::SetUp() {
    DocumentFixture::SetUp();
    registerPaymentWindows();
    login();
    auto& s = session::loginState();
    s.CurrencyName = "Rupees";
    s.CurrencySymbol = "Rs.";
    addAccount(kVendor, "Bilal Traders");
    addAccount(kOtherVendor, "Crescent Mills");
    addAccount(kBank, "City Bank");
    addAccount(kRent, "Office Rent");
    // The accounts were inserted behind the shared list's back, so it is reread once all four are
    // in.
    session::reloadAccountList();
}

// The parents come from the code by integer division: 21001002 gives Level1ID 210 and Level2ID
// 21001. "Default" is quoted because it is an SQL keyword.
void PaymentFixture::addAccount(qint64 code, const QString& name) {
    db::exec(conn,
             "INSERT OR REPLACE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") "
             "VALUES (?, ?, ?, ?, 0)",
             {code, name, code / 100000, code / 1000});
}

// Writes the header, the open item and two ledger lines. With posted false just the header's flag
// changes; the other rows are written all the same.
qint64 PaymentFixture::addBill(qint64 serial, const QString& vendorInvNo, const QDate& date, const QString& amount,
                               qint64 vendor, bool posted, const QString& amountExTax) {
    const auto& s = session::loginState();
    // Goes first because the number it generates ties the following rows to the bill.
    const qint64 tranNo =
        db::exec(conn,
                 "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, CompanyID, Posted, Cancel, "
                 "PartyCode, Text1, TrAmount, UserAdded, UserEdited, \"Desc\") VALUES (?, ?, ?, 21, ?, ?, ?, 0, ?, "
                 "'', ?, 1, 1, '')",
                 {serial, serial, date.toString(Qt::ISODate), s.FYID, s.CompanyID, posted ? 1 : 0, vendor,
                  Decimal::fromString(amount).toVariant()})
            .lastInsertId()
            .toLongLong();
    // An empty amountExTax means a bill without tax, whose amount before tax equals its total.
    db::exec(conn,
             "INSERT INTO AgingCr (TranNo, DocNo, DocNo2, VendorInvNo, TranDate, TranDate2, PartyCode, TranType, "
             "TrAmount, TrAmountExTax, FYID, CompanyID, InvType) VALUES (?, ?, ?, ?, ?, ?, ?, 21, ?, ?, ?, ?, 21)",
             {tranNo, serial, serial, vendorInvNo, date.toString(Qt::ISODate), date.toString(Qt::ISODate), vendor,
              Decimal::fromString(amount).toVariant(),
              Decimal::fromString(amountExTax.isEmpty() ? amount : amountExTax).toVariant(), s.FYID, s.CompanyID});
    // The whole amount, tax included, is debited in one line, so that it matches the vendor's
    // credit below and the bill balances.
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?, 50001002, 'Purchases', ?)",
             {tranNo, Decimal::fromString(amount).toVariant()});
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Credit) VALUES (?, ?, 'Vendor', ?)",
             {tranNo, vendor, Decimal::fromString(amount).toVariant()});
    return tranNo;
}

// tranNo stays 0, so the result is stored as a new payment. A type other than kCashType is paid
// from the bank account.
PaymentDoc PaymentFixture::payment(int tranType, qint64 serial) {
    const auto& s = session::loginState();
    PaymentDoc d;
    d.type = tranType;
    d.common.serial = serial;
    d.common.date = inYear(20);
    d.common.posted = true;
    d.common.fyid = s.FYID;
    d.common.companyId = s.CompanyID;
    d.common.userId = s.VeskUser;
    d.common.now = QDateTime(inYear(20), QTime(9, 30));
    d.vendor = kVendor;
    d.vendorName = "Bilal Traders";
    d.account = tranType == kCashType ? kCash : kBank;
    d.accountName = tranType == kCashType ? "Cash in Hand" : "City Bank";
    return d;
}

SettlementRow PaymentFixture::settle(const QString& vendorInvNo, const QString& total, const QString& wht,
                                     const QString& discount, qint64 vendor) {
    const auto& s = session::loginState();
    SettlementRow r;
    bool found = false;
    // Takes the first match regardless of case, so "v-77" finds "V-77". A bill that is not open
    // fails the test, but the method goes on and returns a row tied to no invoice.
    for (const OpenInvoice& o : pendingInvoices(conn, AgingTable::AgingCr, vendor, s.FYID, s.CompanyID))
        if (o.vendorInvNo.compare(vendorInvNo, Qt::CaseInsensitive) == 0) {
            fillWithInvoice(r, AgingTable::AgingCr, o);
            found = true;
            break;
        }
    if (!found) ADD_FAILURE() << "bill " << vendorInvNo.toStdString() << " is not open";
    r.totPayment = Decimal::fromString(total);
    r.whTax = Decimal::fromString(wht);
    r.discount = Decimal::fromString(discount);
    // Has to follow the three amounts, since the payment is worked out from them.
    recalcRowPayment(r);
    return r;
}

// Works on the connection passed in, not on conn, so a test can store as another workstation.
// d.tranNo is left as it was: storing the same new PaymentDoc twice adds two payments unless the
// caller copies the returned number into it.
SavedPayment PaymentFixture::storePayment(const QSqlDatabase& db, PaymentDoc& d) {
    const SettlementVoucherConfig c = d.type == kCashType ? cashPaymentConfig() : bankPaymentConfig();
    SettlementVoucherInput in;
    in.adding = d.tranNo == 0;
    in.petty = d.petty;
    // A petty payment has no party, so vendor and name are dropped even when the PaymentDoc holds
    // them.
    in.partyCode = d.petty ? 0 : d.vendor;
    in.partyText = QString::number(in.partyCode);
    in.partyName = d.petty ? QString() : d.vendorName;
    in.moneyCode = d.account;
    in.moneyName = d.accountName;
    in.remarks = d.common.description;
    in.chequeNo = d.chequeNo;
    in.chequeDate = d.chequeDate;
    in.advance = d.advance;
    in.rows = d.bills;
    in.pettyLines = d.pettyLines;
    DocumentWrite w;
    w.tranNo = d.tranNo;
    // A new payment has no row to read a version from. An edit takes the version the row has now,
    // not the one it had when the PaymentDoc was built.
    if (d.tranNo != 0) w.readVersion = db::rowVersion(db, "Transactions", "TranNo", d.tranNo);
    // A copy, so that d.type decides the stored type without changing the caller's header.
    CommonHeader common = d.common;
    common.tranType = d.type;
    setCommonColumns(w.header, common);
    completeSettlementWrite(db, c, in, w, d.petty ? d.pettyLines : nullptr, common.fyid, common.companyId);
    SavedPayment saved;
    saved.tranNo = SaveDocument(db, w);
    for (const OpenItem& i : storedItems(db, AgingTable::AgingCr, saved.tranNo)) saved.billSerials << i.serial;
    return saved;
}

QString PaymentFixture::openOn(const QString& vendorInvNo, qint64 vendor) {
    const auto& s = session::loginState();
    // Compares the number exactly, unlike settle, so "v-77" would read as "0.00" for an open
    // "V-77".
    for (const OpenInvoice& o : pendingInvoices(conn, AgingTable::AgingCr, vendor, s.FYID, s.CompanyID))
        if (o.vendorInvNo == vendorInvNo) return o.balAmt.toString(2);
    return QStringLiteral("0.00");
}

QStringList PaymentFixture::ledger(qint64 tranNo) {
    QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit, \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                           {tranNo});
    QStringList out;
    while (q.next()) {
        // The filled column decides the side; the other one is NULL.
        const bool debit = !q.value(1).isNull();
        out << QString("%1|%2 %3|%4")
                   .arg(q.value(0).toString(), debit ? "D" : "C",
                        Decimal::fromVariant(q.value(debit ? 1 : 2)).toString(2), q.value(3).toString());
    }
    return out;
}

Decimal PaymentFixture::balanceOf(qint64 account) {
    const auto& s = session::loginState();
    // Cancelled documents are left out but unposted ones count, since Posted is not tested. A
    // vendor credited 700 and debited nothing gives -700.
    QSqlQuery q = db::exec(conn,
                           QString("SELECT %1, %2 FROM SubTransactions S JOIN Transactions T ON T.TranNo = S.TranNo "
                                   "WHERE S.AccCode = ? AND T.Cancel = 0 AND T.FYID = ? AND T.CompanyID = ?")
                               .arg(Decimal::exactSumSql("S.Debit"), Decimal::exactSumSql("S.Credit")),
                           {account, s.FYID, s.CompanyID});
    q.next();
    return Decimal::fromSqlSum(q.value(0)) - Decimal::fromSqlSum(q.value(1));
}
