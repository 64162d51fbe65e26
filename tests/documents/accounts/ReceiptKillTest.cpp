/*
 * Checks that a process killed while saving cash receipts leaves each stored receipt complete. The
 * test stores fifty open invoices, then passes the database path to killRepeatedly, whose child
 * saves receipts in an endless loop and reports before and after each save. The callback given to
 * killRepeatedly reads the database after a kill and compares each receipt's rows and sums. Both
 * halves rely on the same customer and on invoice numbers 1 to 50, so the invoices must be in
 * place before the child starts.
 */
#include "documents/DocumentFixture.h"
#include "documents/KillHarness.h"

#include "db/Connection.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementRules.h"
#include "documents/form/DocumentStore.h"
#include "session/LoginState.h"

#include <QSqlQuery>

namespace {
// Used as the number of invoices stored, rows filled per receipt and ageing rows expected. It must
// not exceed kSettlementRows, because the child indexes a vector of that size.
constexpr int kInvoices = 50;
constexpr qint64 kCustomer = 12001001;
}  // namespace

// The child: saves cash receipts settling 50 invoices each, one after another,
// until it is killed.
int killtest::runReceiptChild(const QString& path) {
    const ChildBook book = openChildBook(path);
    const QSqlDatabase& db = book.db;
    const int fyid = book.fyid;
    const QDate day = book.firstDay;
    const documents::SettlementVoucherConfig config = documents::cashReceiptConfig();
    // Numbering starts from the next free serial, so a child started after a kill carries on
    // behind the receipts already stored. The loop has no end condition; only the kill or an error
    // stops it.
    for (int n = nextSerial(db, 39);; ++n) {
        documents::SettlementVoucherInput in;
        in.partyCode = kCustomer;
        in.partyName = "Walk-in";
        in.moneyCode = 10001001;
        in.moneyName = "Cash in Hand";
        in.rows = QVector<documents::SettlementRow>(documents::kSettlementRows);
        for (int i = 0; i < kInvoices; ++i) {
            documents::SettlementRow& r = in.rows[i];
            r.number = QString::number(i + 1);
            r.invType = 31;
            r.tranDate = day;
            r.partyCode = kCustomer;
            // Amounts cycle through 1 plus 0, 2500 or 5000 raw units. Each is above zero, so a
            // lost row would change the settled sum as well as the row count.
            r.totPayment = r.payment = db::Decimal(1) + db::Decimal::fromRaw(2500 * (i % 3));
        }
        documents::DocumentWrite w;
        documents::CommonHeader c;
        c.serial = n;
        c.date = day;
        c.tranType = 39;
        c.posted = true;
        c.fyid = fyid;
        c.companyId = 1;
        c.userId = 1;
        documents::setCommonColumns(w.header, c);
        documents::completeSettlementWrite(db, config, in, w, nullptr, fyid, 1);
        // The write is fully built before this report, so the time between "saving" and "saved"
        // covers SaveDocument alone.
        report("saving", n);
        documents::SaveDocument(db, w);
        report("saved", n);
    }
}

namespace {

class ReceiptKill : public DocumentFixture {};

TEST_F(ReceiptKill, LeavesEveryReceiptWholeOrNotAtAll) {
    login();
    const session::LoginState& s = session::loginState();
    const QDate day = s.FYStart;
    // Fifty open invoices of the customer.
    for (int i = 1; i <= kInvoices; ++i) {
        // The generated transaction number is read back because the ageing row below has to carry
        // it.
        const qint64 t = db::exec(conn,
                                  "INSERT INTO Transactions (DocNo, TranDate, TranType, PartyCode, FYID, CompanyID, "
                                  "UserAdded, UserEdited, Posted, Cancel) VALUES (?, ?, 31, ?, ?, 1, 1, 1, 1, 0)",
                                  {i, day.toString(Qt::ISODate), kCustomer, s.FYID})
                             .lastInsertId()
                             .toLongLong();
        db::exec(conn,
                 "INSERT INTO AgingDr (TranNo, TranType, InvType, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TrAmount, "
                 "TrAmountExTax, Payment, TotPayment, FYID, CompanyID) VALUES (?, 31, 31, ?, ?, ?, ?, ?, 1000000, 0, 0, 0, ?, 1)",
                 {t, i, i, day.toString(Qt::ISODate), day.toString(Qt::ISODate), kCustomer, s.FYID});
    }
    const QString path = install->databasePath();
    const int interrupted = killtest::killRepeatedly(path, "receipt", {}, 10, 2, [](const QSqlDatabase& after) {
        // For each receipt this fetches the number of ageing rows and ledger lines, then the
        // debit, credit and settled sums. The sums use the Decimal helpers both in the SQL and
        // when read, so they can be compared for exact equality.
        QSqlQuery v = db::exec(after,
                               QString("SELECT T.TranNo, (SELECT COUNT(*) FROM AgingDr A WHERE A.TranNo = T.TranNo), "
                                       "(SELECT COUNT(*) FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                                       "(SELECT %1 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                                       "(SELECT %2 FROM SubTransactions S WHERE S.TranNo = T.TranNo), "
                                       "(SELECT %3 FROM AgingDr A WHERE A.TranNo = T.TranNo) "
                                       "FROM Transactions T WHERE T.TranType = 39")
                                   .arg(db::Decimal::exactSumSql("S.Debit"), db::Decimal::exactSumSql("S.Credit"),
                                        db::Decimal::exactSumSql("A.TotPayment")));
        // A receipt whose save was undone has no Transactions row and is not visited; one that is
        // found must have all 50 ageing rows, two ledger lines, equal debit and credit, and a
        // settled sum equal to the credit.
        while (v.next()) {
            const qint64 t = v.value(0).toLongLong();
            EXPECT_EQ(v.value(1).toInt(), kInvoices) << "receipt " << t;
            EXPECT_EQ(v.value(2).toInt(), 2) << "receipt " << t;
            EXPECT_EQ(db::Decimal::fromSqlSum(v.value(3)), db::Decimal::fromSqlSum(v.value(4))) << "receipt " << t;
            EXPECT_EQ(db::Decimal::fromSqlSum(v.value(4)), db::Decimal::fromSqlSum(v.value(5))) << "receipt " << t;
        }
    });
    // The totals below add nothing once a receipt has already failed.
    if (HasFailure()) return;
    // Without at least one interrupted save the run would prove nothing, and without stored
    // receipts the loop above would have had nothing to check.
    EXPECT_GE(interrupted, 1);
    EXPECT_GE(rows("Transactions", "TranType = 39"), 2);
}

}  // namespace
