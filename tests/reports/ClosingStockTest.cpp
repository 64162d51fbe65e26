/*
 * Checks that refreshing the closing stock values the inventory up to a day and writes that value
 * to the closing document, as a debit on one account and a credit on another. The fixture mixes a
 * few movements that count with many that must not, each large enough to spoil the total if let
 * in. The tests then vary the day, add a first day, and run a company that has no closing document
 * yet.
 */
#include "reports/ClosingStock.h"

#include "reports/LedgerFixture.h"

#include <QSqlQuery>

using reports::RefreshClosingStock;

namespace {

class ClosingStockTest : public LedgerFixture {
protected:
    // The valued stock on December 31 is 3 x 33.3333 = 100.00 less 4 x 10 = 40, or 60.00. A stray
    // 100 pieces of RAW0002 would add 1000.00, so a missed filter is plain to see.
    void SetUp() override {
        LedgerFixture::SetUp();
        addItem("RAW0001", "RAW", 33.3333);
        addItem("RAW0002", "RAW", 10.0);
        addItem("SRV0001", "Service", 100.0);
        // The 5 pieces bought below have no value. They must add nothing and must not turn the sum
        // into null.
        addItem("RAW0003", "RAW", QVariant());  // no unit cost
        // Opening stock and a purchase count; the rest of these do not.
        addStock(openingDocument(fy), "RAW0001", 2.0, QVariant());
        addStock(addDocument(21, 1, QDate(2030, 8, 1), fy), "RAW0001", 1.0, QVariant());
        addStock(addDocument(31, 1, QDate(2030, 9, 1), fy), "RAW0002", QVariant(), 4.0);  // more out than in
        // Five at 100.00 would add 500.00, but items of the Service group are not stock.
        addStock(addDocument(21, 2, QDate(2030, 8, 2), fy), "SRV0001", 5.0, QVariant());
        addStock(addDocument(21, 3, QDate(2030, 8, 3), fy), "RAW0003", 5.0, QVariant());
        addStock(addDocument(21, 4, QDate(2030, 8, 4), fy, false), "RAW0002", 100.0, QVariant());
        addStock(addDocument(21, 5, QDate(2030, 8, 4), fy, true, true), "RAW0002", 100.0, QVariant());
        // Belongs to company 2. It is ignored for company 1 and is the whole 100 x 10 = 1000.00 in
        // the last test.
        addStock(addDocument(21, 6, QDate(2030, 8, 4), fy, true, false, 2), "RAW0002", 100.0, QVariant());
        const qint64 noMove = addDocument(94, 1, QDate(2030, 8, 5), fy);
        // Same kind of quantity row as the others, but with InvLedger set to 1 on its document it
        // stays out of the valuation.
        db::exec(conn, "UPDATE Transactions SET InvLedger = 1 WHERE TranNo = ?", {noMove});
        addStock(noMove, "RAW0002", 100.0, QVariant());
        addStock(addDocument(21, 7, QDate(2031, 3, 1), fy), "RAW0002", 1.0, QVariant());  // after the day
        const int other = addYear(QDate(2031, 7, 1));
        // Dated inside the tested range, so only its financial year keeps it out.
        addStock(addDocument(21, 1, QDate(2030, 8, 4), other), "RAW0002", 100.0, QVariant());
    }
};

TEST_F(ClosingStockTest, DatesTheDocumentAndWritesTheInventoryBalancesTotalOnBothLines) {
    ASSERT_TRUE(RefreshClosingStock(conn, fy, 1, QDate(2030, 12, 31)));
    // 3 x 33.3333 valued 100.00 to the cent, as the balances show it, less 4 x 10.
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(closingAmount(50001006, "Credit").toDouble(), 60.0);
    EXPECT_TRUE(closingAmount(13001001, "Credit").isNull());
    EXPECT_TRUE(closingAmount(50001006, "Debit").isNull() || closingAmount(50001006, "Debit").toDouble() == 0);
    EXPECT_EQ(db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()})
                  .toString(),
              "2030-12-31");

    // An earlier day moves the date back and leaves out the later purchase.
    ASSERT_TRUE(RefreshClosingStock(conn, fy, 1, QDate(2030, 8, 1)));
    // The day itself is included: the opening 2 and the 1 bought on August 1 make 3 pieces,
    // 100.00. The 4 pieces of September 1 have not gone out yet.
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), 100.0);
    EXPECT_EQ(db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()})
                  .toString(),
              "2030-08-01");
}

TEST_F(ClosingStockTest, APeriodTakesOffTheValueBeforeItsFirstDay) {
    // Up to March 1: 100.00 - 4 x 10 + 1 x 10 = 70.00; before August 2: 100.00.
    ASSERT_TRUE(RefreshClosingStock(conn, fy, 1, QDate(2031, 3, 1), QDate(2030, 8, 2)));
    // 70.00 - 100.00 = -30.00. A fall in stock is written as a negative amount on the same sides;
    // debit and credit do not change places.
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), -30.0);
    EXPECT_DOUBLE_EQ(closingAmount(50001006, "Credit").toDouble(), -30.0);
}

TEST_F(ClosingStockTest, ACompanyWithoutItsOwnDocumentGetsOneMadeInTheSameTransaction) {
    db::exec(conn, "DELETE FROM Transactions WHERE TranType = 51 AND CompanyID = 2 AND FYID = ?", {fy});
    // A snapshot of company 1's lines, compared again at the end. COALESCE is needed because
    // joining a null with || gives null, and group_concat would skip that line.
    const QString companyOne = db::scalar(conn, "SELECT group_concat(COALESCE(s.Debit,'') || '/' || COALESCE(s.Credit,''), ';') "
                                                "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                                "WHERE t.CompanyID = 1").toString();
    // Gives serial, date, posted flag, account and amounts for each line of company 2's closing
    // document. With no such document the query yields null, which reads as an empty string.
    const auto closing = [&] {
        return db::scalar(conn, "SELECT group_concat(t.DocNo || ' ' || t.TranDate || ' ' || t.Posted || ' ' || s.AccCode || ' ' "
                                "|| COALESCE(s.Debit, 0) || '/' || COALESCE(s.Credit, 0), ';') FROM Transactions t "
                                "JOIN SubTransactions s ON s.TranNo = t.TranNo "
                                "WHERE t.TranType = 51 AND t.CompanyID = 2 AND t.FYID = ? ORDER BY s.AccCode", {fy})
            .toString();
    };
    // Made inside a caller's transaction, it goes when that transaction is rolled back.
    {
        // The guard leaves its scope without a commit, so the document made inside must vanish
        // with it.
        db::WriteGuard outer(conn);
        EXPECT_TRUE(RefreshClosingStock(conn, fy, 2, QDate(2030, 12, 31)));
    }
    EXPECT_EQ(closing(), "");
    EXPECT_TRUE(RefreshClosingStock(conn, fy, 2, QDate(2030, 12, 31)));
    EXPECT_EQ(closing(), "1 2030-12-31 1 13001001 1000.0/0;1 2030-12-31 1 50001006 0/1000.0");
    // A second run has to find the document made by the first and reuse it, which keeps the count
    // below at 1.
    EXPECT_TRUE(RefreshClosingStock(conn, fy, 2, QDate(2030, 12, 31)));
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM Transactions WHERE TranType = 51 AND CompanyID = 2 AND FYID = ?", {fy}).toInt(), 1);
    EXPECT_EQ(db::scalar(conn, "SELECT group_concat(COALESCE(s.Debit,'') || '/' || COALESCE(s.Credit,''), ';') "
                               "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                               "WHERE t.CompanyID = 1").toString(),
              companyOne);
}

}  // namespace
