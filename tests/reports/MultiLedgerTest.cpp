/*
 * Checks the pass that writes a running balance and its side into the ledger lines, and then the
 * window that prints ledgers from those stored values. The first fixture puts six lines on one
 * account and marks them all, so a line that was written can be told from one left alone. The
 * print tests build on the same lines and call storeBalances() on the window before they press its
 * print button. A preview handler catches each report and turns it into text.
 */
#include "reports/MultiLedger.h"
#include "reports/PrintLedgers.h"
#include "reports/AccountSelector.h"
#include "reports/LedgerWindows.h"

#include "session/SharedLists.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/LedgerFixture.h"
#include "PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

namespace {

// Carriage: 100 in, 30 out, 100 out over three days, with a zero line, an
// unposted line and another company's line that keep what they hold.
class MultiLedgerTest : public LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        a = line(1, {2030, 8, 1}, 100.0, QVariant());
        zero = line(2, {2030, 8, 1}, 0.0, QVariant());
        b = line(3, {2030, 8, 2}, QVariant(), 30.0);
        c = line(4, {2030, 8, 3}, QVariant(), 100.0);
        unposted = line(5, {2030, 8, 2}, 500.0, QVariant(), false);
        other = line(6, {2030, 8, 2}, 500.0, QVariant(), true, 2);
        // Runs after all six lines are stored and has no WHERE, so each of them starts from the
        // same marker. A line that the store skips still reads "555.00 Old".
        db::exec(conn, "UPDATE SubTransactions SET Balance = 555, Status = 'Old'");
    }
    // Each line gets a document of its own. The highest Serial is taken as the line just added, so
    // no other line may be inserted between the two steps.
    qint64 line(int no, const QDate& date, const QVariant& debit, const QVariant& credit,
                bool posted = true, int company = 1) {
        const qint64 t = addDocument(41, no, date, fy, posted, false, company);
        addLine(t, 60001001, "Carriage & Freight Outwards", debit, credit, QString("Line %1").arg(no));
        return db::scalar(conn, "SELECT MAX(Serial) FROM SubTransactions").toLongLong();
    }
    // Joins amount and side into one text such as "70.00 Debit", with two decimals however the
    // database holds the number. The serial has to be that of a stored line.
    QString stored(qint64 serial) {
        QSqlQuery q = db::exec(conn, "SELECT Balance, Status FROM SubTransactions WHERE Serial = ?", {serial});
        q.next();
        return db::Decimal::fromVariant(q.value(0)).toString(2) + " " + q.value(1).toString();
    }
    qint64 a = 0, zero = 0, b = 0, c = 0, unposted = 0, other = 0;
};

// Debits add and credits subtract: 100, then 100 - 30 = 70, then 70 - 100 = -30. The negative
// result is stored as 30.00 with the side Credit. The count of 3 stands for a, b and c.
TEST_F(MultiLedgerTest, TheStoreWritesEachCountingLinesRunningBalanceAndTouchesNothingElse) {
    EXPECT_EQ(reports::StoreRunningBalances(conn, fy, 1), 3);
    EXPECT_EQ(stored(a), "100.00 Debit");
    EXPECT_EQ(stored(b), "70.00 Debit");
    EXPECT_EQ(stored(c), "30.00 Credit");
    EXPECT_EQ(stored(zero), "555.00 Old");
    EXPECT_EQ(stored(unposted), "555.00 Old");
    EXPECT_EQ(stored(other), "555.00 Old");

    // A line that brings the account back to exactly 0 reads Debit.
    db::exec(conn, "UPDATE SubTransactions SET Credit = 70 WHERE Serial = ?", {c});
    // The second run works from the debits and credits again, not from the balances of the first:
    // 100 - 30 - 70 = 0.
    reports::StoreRunningBalances(conn, fy, 1);
    EXPECT_EQ(stored(c), "0.00 Debit");
}

// The trigger refuses the write to c, the last of the three counting lines by date. Line a still
// holds its marker afterwards, so a failure part of the way leaves no earlier balance behind.
TEST_F(MultiLedgerTest, AFailedStoreWritesNoLine) {
    db::exec(conn, "CREATE TRIGGER refuse_c BEFORE UPDATE OF Balance ON SubTransactions "
                   "WHEN NEW.Serial = " + QString::number(c) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(reports::StoreRunningBalances(conn, fy, 1), db::DbError);
    EXPECT_EQ(stored(a), "555.00 Old");
}

class PrintLedgersTest : public MultiLedgerTest {
protected:
    void SetUp() override {
        MultiLedgerTest::SetUp();
        // The shared account list lives outside the fixture, so it is loaded again from this
        // test's database before a window is built.
        session::reloadAccountList();
    }
    void TearDown() override {
        platform::clearPreviewHandler();
        MultiLedgerTest::TearDown();
    }
    // Returns the report's text, or an empty string when the press printed nothing. The handler
    // refers to this call's own variables, so a later press needs a handler of its own, and
    // TearDown drops the last one.
    QString print(reports::PrintLedgers& w, int* pages = nullptr) {
        QString text;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) {
            text = pdfText(d);
            EXPECT_EQ(cutTexts(d), QStringList());
            if (pages) *pages = d.pageCount();
        });
        QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
        return text;
    }
};

TEST_F(PrintLedgersTest, APeriodPrintsTheBroughtForwardAndTheStoredBalances) {
    reports::PrintLedgers w;
    EXPECT_TRUE(w.LFrame->isHidden());
    EXPECT_TRUE(w.Timer1->isActive());
    // Called directly, so the test does not have to wait for Timer1. Until then LFrame is hidden.
    w.storeBalances();
    EXPECT_FALSE(w.LFrame->isHidden());
    EXPECT_TRUE(w.WaitLbl->isHidden());
    EXPECT_EQ(stored(b), "70.00 Debit");

    w.selector->RangeOpt->click();
    w.selector->CodeFrom->setText("60001001");
    w.selector->CodeTo->setText("60001001");
    w.PeriodOpt->setChecked(true);
    w.LedgerDt[0]->setDate(QDate(2030, 8, 2));
    w.LedgerDt[1]->setDate(QDate(2030, 8, 31));
    const QString text = print(w);
    EXPECT_FALSE(w.MultiLedgersQry);
    EXPECT_TRUE(text.contains("60001001 Carriage & Freight Outwards")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ledger For The Period From August 02, 2030 To August 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("Balance Brought Forward ... 100.00 Debit")) << text.toStdString();
    EXPECT_TRUE(text.contains("02-08-30 JV 3 Line 3 30.00 70.00 Debit")) << text.toStdString();
    EXPECT_TRUE(text.contains("03-08-30 JV 4 Line 4 100.00 30.00 Credit")) << text.toStdString();
    // The totals cover the period alone: no debits and 30 + 100 = 130 of credits. The closing
    // figure includes the amount brought forward: 100 - 130 gives 30 Credit.
    EXPECT_TRUE(text.contains(QRegularExpression("Totals Rs\\. 0\\.00 130\\.00 30\\.00 ?Credit"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Line 5")) << text.toStdString();
}

TEST_F(PrintLedgersTest, AllAccountsPrintEveryLedgerOfTheChartAndANewPageEach) {
    reports::PrintLedgers w;
    w.storeBalances();
    int pages = 0;
    QString text = print(w, &pages);
    const int accounts = db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3").toInt();
    // One totals line for each account of the chart means that accounts without entries are
    // printed as well. They close at 0.00 Debit.
    EXPECT_EQ(text.count("Totals Rs."), accounts);
    EXPECT_TRUE(text.contains("Ledger For The Period Ended On")) << text.toStdString();
    EXPECT_FALSE(text.contains("Balance Brought Forward")) << text.toStdString();
    EXPECT_TRUE(text.contains("10001001 Cash in Hand")) << text.toStdString();
    EXPECT_TRUE(text.contains("Totals Rs. 0.00 0.00 0.00 Debit")) << text.toStdString();
    // Kept because the next print writes its own page count into the same variable.
    const int together = pages;

    w.NewPageOpt->setChecked(true);
    print(w, &pages);
    EXPECT_EQ(pages, accounts);
    EXPECT_GT(pages, together);
}

TEST_F(PrintLedgersTest, AnIncompleteChoicePrintsNothing) {
    reports::PrintLedgers w;
    w.storeBalances();
    w.selector->SelectOpt->click();
    w.selector->MainList->setEditText("nothing like it");
    platform::ScriptedMessages boxes;
    bool printed = false;
    platform::setPreviewHandler([&](const platform::ReportDocument&) { printed = true; });
    QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select correct main account type to print ledgers.");
    EXPECT_EQ(boxes.last().title, "Select Account Type");
    EXPECT_FALSE(printed);
    // A real main type prints its accounts only.
    w.selector->MainList->setCurrentIndex(w.selector->MainList->findData(600));
    ASSERT_TRUE(w.selector->mainTypeChosen());
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
    EXPECT_TRUE(text.contains("60001001")) << text.toStdString();
    EXPECT_FALSE(text.contains("10001001")) << text.toStdString();
}

}  // namespace
