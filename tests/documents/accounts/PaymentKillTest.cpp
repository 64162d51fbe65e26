/*
 * Kills a process again and again while it stores payments, then checks that the book holds each
 * payment complete or not at all. runPaymentChild is the process that gets killed; the test at the
 * end prepares the bills, runs killRepeatedly and inspects the book through the callback. Both
 * sides rely on kBills, because a whole payment settles that many bills with one unit each.
 */
#include "documents/KillHarness.h"
#include "documents/PaymentFixture.h"

#include "db/Connection.h"
#include "session/LoginState.h"

#include <QSqlQuery>

using namespace documents;
using db::Decimal;

namespace {
constexpr int kBills = 40;
}  // namespace

// The child: stores vendor payments of one unit on each of the vendor's bills,
// one after another, until it is killed.
int killtest::runPaymentChild(const QString& path) {
    const ChildBook book = openChildBook(path);
    const QSqlDatabase& db = book.db;
    const int fyid = book.fyid;
    const QDate day = book.firstDay;
    // Has no end condition; the kill ends it. Starting from the next free serial lets a later
    // child go on after the payments already stored.
    for (int n = nextSerial(db, 29);; ++n) {
        PaymentDoc d;
        d.type = kCashType;
        d.common.serial = n;
        d.common.date = day.addDays(20);
        d.common.posted = true;
        d.common.fyid = fyid;
        d.common.companyId = 1;
        d.common.userId = 1;
        d.vendor = PaymentFixture::kVendor;
        d.vendorName = "Bilal Traders";
        d.account = PaymentFixture::kCash;
        d.accountName = "Cash in Hand";
        // Read again for each payment, because the previous one lowered the open balances.
        for (const OpenInvoice& bill : pendingInvoices(db, AgingTable::AgingCr, PaymentFixture::kVendor, fyid, 1)) {
            SettlementRow b;
            fillWithInvoice(b, AgingTable::AgingCr, bill);
            // One unit in total, 0.25 of it withheld, leaves 0.75 to pay in cash.
            b.totPayment = Decimal(1);
            b.whTax = Decimal::fromString("0.25");
            recalcRowPayment(b);
            d.bills << b;
        }
        report("saving", n);
        PaymentFixture::storePayment(db, d);
        report("saved", n);
    }
}

namespace {

class PaymentKill : public PaymentFixture {};

TEST_F(PaymentKill, LeavesEveryPaymentWholeOrNotAtAll) {
    // Balances this large keep the bills open through all the payments of one unit, so each
    // payment has the full 40 rows.
    for (int i = 0; i < kBills; ++i) addBill(100 + i, QString("INV-%1").arg(i), inYear(1), "1000000");
    const QString path = install->databasePath();
    const int interrupted =
        killtest::killRepeatedly(path, "payment", {.maxPauseMs = 8}, 12, 3, [](const QSqlDatabase& after) {
            // Separate subqueries keep the counts and sums apart; joining both tables would
            // multiply the amounts by the settlement rows.
            QSqlQuery v = db::exec(after, QString("SELECT T.TranNo, T.Text8, (SELECT COUNT(*) FROM AgingCr A WHERE "
                                                  "A.TranNo = T.TranNo), (SELECT %1 FROM SubTransactions S WHERE "
                                                  "S.TranNo = T.TranNo), (SELECT %2 FROM SubTransactions S WHERE "
                                                  "S.TranNo = T.TranNo) FROM Transactions T WHERE T.TranType = 29")
                                              .arg(Decimal::exactSumSql("S.Debit"), Decimal::exactSumSql("S.Credit")));
            while (v.next()) {
                const qint64 tranNo = v.value(0).toLongLong();
                // Each bill number in Text8 is followed by ", ", so counting the separators counts
                // the bills.
                EXPECT_EQ(v.value(1).toString().count(", "), kBills) << "payment " << tranNo;
                EXPECT_EQ(v.value(2).toInt(), kBills) << "payment " << tranNo;
                // 40 bills of 1 are debited; the credits are 30 in cash and 10 withheld, again 40.
                EXPECT_EQ(Decimal::fromSqlSum(v.value(3)), Decimal(kBills)) << "payment " << tranNo;
                EXPECT_EQ(Decimal::fromSqlSum(v.value(4)), Decimal(kBills)) << "payment " << tranNo;
            }
        });
    if (HasFailure()) return;
    RecordProperty("interrupted", interrupted);
    // Without an interrupted save and some stored payments, the checks above could pass without
    // having tested anything.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 29"), 2);
}

}  // namespace
