/*
 * Prepares balance sheets and income statements from a small ledger and checks the figures in the
 * returned rows, in the TempBS table and in the printed PDF. The bookings are few enough to work
 * out each figure by hand. Preparing a statement also writes to the database: it dates and values
 * the closing stock document, and a later statement overwrites that, so the order of calls within
 * a test matters. The window tests use the same ledger, set the windows' controls and catch the
 * finished document in a preview handler.
 */
#include "reports/Statements.h"

#include "reports/LedgerFixture.h"
#include "reports/StatementReports.h"

#include "PdfText.h"
#include "app/WindowCatalog.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QSqlQuery>

#include <cmath>
#include <stdexcept>

using namespace reports;

namespace {

// Opening cash 1,000 against reserves and 10 of a weighted-average item at
// 10; a purchase of 10 more for 300 in August, a sale of 15 for 500 in
// September and one of 1 for 200 in January. Documents that must not count
// sit beside them.
class StatementsTest : public LedgerFixture {
protected:
    // The connection and the fiscal year belong to the base fixture, so its set-up runs before the
    // first insert here.
    void SetUp() override {
        LedgerFixture::SetUp();
        // The starting cost of 7 matches neither average the receipts can give (10 before August,
        // 20 over both), so a cost that was overwritten shows up at once.
        addItem("ITM0001", "RAW", 7.0);
        db::exec(conn, "UPDATE StockLevel3 SET ValuationType = 1 WHERE ItemCode = 'ITM0001'");
        addItem("SRV0001", "Service", 100.0);

        const qint64 ob = openingDocument(fy);
        // The opening document already exists. It has to be posted and not cancelled for its lines
        // to count.
        db::exec(conn, "UPDATE Transactions SET Posted = 1, Cancel = 0 WHERE TranNo = ?", {ob});
        addLine(ob, 10001001, "Cash in Hand", 1000.0, QVariant());
        addLine(ob, 32001001, "Accumulated Profit & Loss", QVariant(), 1000.0);
        receipt(ob, 10.0, 100.0);

        const qint64 buy = addDocument(21, 1, QDate(2030, 8, 1), fy);
        addLine(buy, 50001002, "Purchases", 300.0, QVariant());
        addLine(buy, 21001001, "Retail / Cash Purchase", QVariant(), 300.0);
        receipt(buy, 10.0, 300.0);

        sale(addDocument(31, 1, QDate(2030, 9, 1), fy), 15.0, 500.0);
        sale(addDocument(31, 2, QDate(2031, 1, 10), fy), 1.0, 200.0);

        // These sales differ from the counted ones in their trailing arguments. An amount of 999
        // would stand out in cash, sales and profit if one of them were let in.
        sale(addDocument(31, 3, QDate(2030, 9, 2), fy, false), 1.0, 999.0);
        sale(addDocument(31, 4, QDate(2030, 9, 2), fy, true, true), 1.0, 999.0);
        sale(addDocument(31, 5, QDate(2030, 9, 2), fy, true, false, 2), 1.0, 999.0);
        // A stock-only document whose receipts neither cost nor value.
        const qint64 noMove = addDocument(21, 9, QDate(2030, 8, 5), fy);
        db::exec(conn, "UPDATE Transactions SET InvLedger = 1 WHERE TranNo = ?", {noMove});
        // If this receipt counted, the average cost would rise from 400 / 20 = 20 to 10,400 / 120,
        // about 86.67.
        receipt(noMove, 100.0, 10000.0);
        // Five units of a service item with a cost of 100 would add 500 to the closing stock if
        // services were valued.
        addStock(buy, "SRV0001", 5.0, QVariant());
    }
    // The value is that of the whole line, not of one unit: 10 for 100 means a cost of 10 each.
    void receipt(qint64 tranNo, double qty, double value) {
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, ItemValue) "
                       "VALUES (?, 1, 'ITM0001', ?, ?)",
                 {tranNo, qty, value});
    }
    // Cash and sales get the same amount on opposite sides, so the ledger stays in balance. The
    // stock line carries no cost, which therefore has to come from the receipts.
    void sale(qint64 tranNo, double qty, double amount) {
        addLine(tranNo, 10001001, "Cash in Hand", amount, QVariant());
        addLine(tranNo, 40001001, "Sales", QVariant(), amount);
        addStock(tranNo, "ITM0001", QVariant(), qty);
    }
    // Today is passed in, so the results do not depend on the clock. The year ends on June 30,
    // 2031.
    StatementScope scope(const QDate& today) const { return {fy, 1, QDate(2031, 6, 30), today}; }
    // A missing type is reported as a failure before 0 is returned, so a check that expects 0
    // cannot pass just because the row is not there.
    static double balanceOf(const StatementResult& r, int typeId) {
        for (const StatementRow& row : r.rows)
            if (row.typeId == typeId) return row.balance.toDouble();
        ADD_FAILURE() << "no row " << typeId;
        return 0;
    }
    // The sum is kept in decimals and converted once at the end, so no binary rounding builds up
    // between rows.
    static double sideTotal(const StatementResult& r, int fsid) {
        db::Decimal t;
        for (const StatementRow& row : r.rows)
            if (row.fsid == fsid) t += row.balance;
        return t.toDouble();
    }
    double itemCost() {
        return db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'ITM0001'").toDouble();
    }
    // This reads the stored document, not the statement's result, and so shows what preparing a
    // statement left in the database.
    QString closingDate() {
        return db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()})
            .toString();
    }
};

TEST_F(StatementsTest, BalanceSheetOnADayCostsValuesAndBalancesBothSides) {
    // The chosen day comes before today, so the January sale of 200 has to stay out even though it
    // is already booked.
    const StatementResult r = prepareBalanceSheet(conn, scope(QDate(2031, 2, 1)), true, QDate(2030, 12, 31));
    // Cost over both receipts: 400 / 20; 5 in hand. The item keeps its own cost.
    EXPECT_DOUBLE_EQ(itemCost(), 7.0);
    EXPECT_EQ(closingDate(), "2030-12-31");
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), 100.0);
    EXPECT_EQ(r.heading, "As On  December 31, 2030");
    // Sales 500 less purchases 300 plus the closing stock 100.
    EXPECT_DOUBLE_EQ(r.profit.toDouble(), 300.0);
    // A type id is the first three digits of its account codes: 10001001 falls under 100 and
    // 21001001 under 210. The purchase was credited to 21001001 and took no cash, so cash is 1,000
    // + 500 = 1,500.
    EXPECT_DOUBLE_EQ(balanceOf(r, 100), 1500.0);
    EXPECT_DOUBLE_EQ(balanceOf(r, 130), 100.0);
    EXPECT_DOUBLE_EQ(balanceOf(r, 110), 0.0);
    EXPECT_DOUBLE_EQ(balanceOf(r, 210), 300.0);
    EXPECT_DOUBLE_EQ(balanceOf(r, 320), 1000.0);
    EXPECT_DOUBLE_EQ(balanceOf(r, 9999), 300.0);
    // Assets are 1,500 cash and 100 stock. Against them stand 300 payable, 1,000 reserves and 300
    // profit, again 1,600.
    EXPECT_DOUBLE_EQ(sideTotal(r, 1), 1600.0);
    EXPECT_DOUBLE_EQ(sideTotal(r, 2), 1600.0);
    for (const StatementRow& row : r.rows) EXPECT_NE(row.typeId, 400) << "income types stay off";
    // The profit row closes nature 30.
    int last30 = -1;
    for (int i = 0; i < r.rows.size(); ++i)
        if (r.rows[i].natureId == 30) last30 = i;
    // Stops the test before an index of -1 is used on the rows.
    ASSERT_GE(last30, 0);
    EXPECT_EQ(r.rows[last30].typeId, 9999);

    // The table must hold the same rows as the result. The loop compares each balance, and the
    // count afterwards catches rows that were never stored.
    QSqlQuery q = db::exec(conn, "SELECT TypeID, NatureID, Type, Balance FROM TempBS ORDER BY TypeID");
    int n = 0;
    while (q.next()) {
        ++n;
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), balanceOf(r, q.value(0).toInt()));
        if (q.value(0).toInt() == 9999) {
            EXPECT_EQ(q.value(1).toInt(), 30);
            EXPECT_EQ(q.value(2).toString(), "Profit / (Loss) For The Period");
        }
    }
    EXPECT_EQ(n, r.rows.size());

    // To date after the year has ended: every line counts, the stock is
    // dated the last day, the heading shows today; TempBS is replaced.
    const StatementResult t = prepareBalanceSheet(conn, scope(QDate(2031, 8, 15)), false, QDate());
    EXPECT_EQ(closingDate(), "2031-06-30");
    EXPECT_EQ(t.heading, "As On  August 15, 2031");
    EXPECT_DOUBLE_EQ(t.profit.toDouble(), 480.0);  // 700 - 300 + 4 x 20
    // The January sale is now in: cash of 1,700 and stock of 80 on one side, 300 + 1,000 + 480 on
    // the other.
    EXPECT_DOUBLE_EQ(sideTotal(t, 1), 1780.0);
    EXPECT_DOUBLE_EQ(sideTotal(t, 2), 1780.0);
    // Had the second run added to the table instead of replacing it, the count would be higher
    // than the number of rows returned.
    EXPECT_EQ(db::scalar(conn, "SELECT COUNT(*) FROM TempBS").toInt(), t.rows.size());
    EXPECT_DOUBLE_EQ(db::scalar(conn, "SELECT Balance FROM TempBS WHERE TypeID = 9999").toDouble(), 480.0);
}

TEST_F(StatementsTest, IncomeStatementMatchesTheBalanceSheetAndAPeriodCarriesTheStockChange) {
    const StatementResult upTo = prepareIncomeStatement(conn, scope(QDate(2031, 2, 1)), IncomePeriod::UpTo,
                                                        QDate(2030, 12, 31), {}, {});
    EXPECT_EQ(upTo.heading, "For The Period Ended On  December 31, 2030");
    EXPECT_DOUBLE_EQ(upTo.profit.toDouble(), 300.0);
    EXPECT_DOUBLE_EQ(balanceOf(upTo, 400), 500.0);
    // Purchases of 300 less the closing stock of 100, with a minus sign because it is a cost.
    // Sales of 500 less 200 give the profit of 300.
    EXPECT_DOUBLE_EQ(balanceOf(upTo, 500), -200.0);
    EXPECT_DOUBLE_EQ(balanceOf(upTo, 600), 0.0);
    // Sides 1 and 2 belong to the balance sheet, so their types must not appear here.
    for (const StatementRow& row : upTo.rows) EXPECT_GE(row.fsid, 3);

    const StatementResult toDate =
        prepareIncomeStatement(conn, scope(QDate(2031, 2, 1)), IncomePeriod::ToDate, {}, {}, {});
    // Today lies inside the year, so it dates the closing stock itself. After the year's end the
    // last day is used instead.
    EXPECT_EQ(closingDate(), "2031-02-01");
    EXPECT_DOUBLE_EQ(toDate.profit.toDouble(), 480.0);
    EXPECT_DOUBLE_EQ(prepareBalanceSheet(conn, scope(QDate(2031, 2, 1)), false, {}).profit.toDouble(), 480.0);

    // August to December: the opening document stays out; the cost falls
    // back to the receipts before August (10), so the stock change is
    // 5 x 10 - 10 x 10.
    const StatementResult period = prepareIncomeStatement(conn, scope(QDate(2031, 2, 1)), IncomePeriod::Period,
                                                          {}, QDate(2030, 8, 1), QDate(2030, 12, 31));
    EXPECT_EQ(period.heading, "For The Period From  August 01, 2030  To  December 31, 2030");
    EXPECT_DOUBLE_EQ(itemCost(), 7.0);
    // Stock fell in the period, so the entry is a negative debit. It raises the cost of sales from
    // 300 to 350, and 500 - 350 leaves the profit of 150.
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), -50.0);
    EXPECT_DOUBLE_EQ(balanceOf(period, 500), -350.0);
    EXPECT_DOUBLE_EQ(period.profit.toDouble(), 150.0);

    // One day is a period; a reversed one is refused before anything is written.
    EXPECT_NO_THROW(prepareIncomeStatement(conn, scope(QDate(2031, 2, 1)), IncomePeriod::Period, {},
                                           QDate(2030, 9, 1), QDate(2030, 9, 1)));
    // Read after the one-day run above, which may itself have moved the date. Taken earlier, the
    // comparison would not isolate the refused call.
    const QString before = closingDate();
    EXPECT_THROW(prepareIncomeStatement(conn, scope(QDate(2031, 2, 1)), IncomePeriod::Period, {},
                                        QDate(2030, 9, 2), QDate(2030, 9, 1)),
                 std::invalid_argument);
    EXPECT_EQ(closingDate(), before);
}

TEST_F(StatementsTest, AYearWithoutPostingsShowsEveryTypeWithZero) {
    // The closing document keeps its lines. With StockFlow emptied as well, there is no stock left
    // to value.
    db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo <> ?", {closingDocument()});
    db::exec(conn, "DELETE FROM StockFlow");
    const StatementResult r = prepareBalanceSheet(conn, scope(QDate(2031, 2, 1)), false, {});
    // One row for each account type on the two balance sheet sides, plus one for the profit.
    EXPECT_EQ(r.rows.size(),
              db::scalar(conn, "SELECT COUNT(*) FROM AccLevel1 a JOIN FSNature n ON n.NatureID = a.NatureID "
                               "WHERE n.FSID IN (1, 2)")
                      .toInt() +
                  1);
    for (const StatementRow& row : r.rows) EXPECT_TRUE(row.balance.isZero()) << row.typeId;
}

TEST_F(StatementsTest, AFailedBalanceSheetLeavesCostsAndClosingStockAsTheyWere) {
    const QString before = closingDate();
    // Without its table the statement cannot store its rows and throws. Whatever it had changed by
    // then, item cost and closing date included, must be undone.
    db::exec(conn, "DROP TABLE TempBS");
    EXPECT_ANY_THROW(prepareBalanceSheet(conn, scope(QDate(2031, 2, 1)), true, QDate(2030, 12, 31)));
    EXPECT_DOUBLE_EQ(itemCost(), 7.0);
    EXPECT_EQ(closingDate(), before);
}

// The print's text, as the PDF gives it back: runs of blanks come back as one
// and "fi" as its ligature, so the expectations use single blanks.
class StatementWindowsTest : public StatementsTest {
protected:
    // The preview handler refers to local variables of the test body, which are gone by now, so it
    // is removed first.
    void TearDown() override {
        platform::clearPreviewHandler();
        StatementsTest::TearDown();
    }
};

// An A4 sheet, 595 x 842 points.
bool onA4(const QSizeF& sheet) { return std::abs(sheet.width() - 595.28) < 0.5 && std::abs(sheet.height() - 841.89) < 0.5; }

// The right edge of the widest control of a layout, in twips.
int layoutWidth(const platform::ReportLayout& l) {
    int right = 0;
    // Group headers and footers are measured along with the fixed bands, since the widest control
    // may sit in either.
    QVector<const platform::ReportBand*> bands{&l.reportHeader, &l.pageHeader, &l.detail, &l.childDetail,
                                               &l.pageFooter, &l.reportFooter};
    for (const platform::ReportGroup& g : l.groups) bands << &g.header << &g.footer;
    for (const platform::ReportBand* b : bands)
        for (const platform::ReportControl& c : b->controls) right = std::max(right, c.x + c.width);
    return right;
}

TEST(StatementLayoutTest, StatementsPrintAtTheirOwnWidthsInsideTheMargins) {
    const StatementCaptions c{"Dellory Traders", "As On December 31, 2030", "Rs.", "Administrator"};
    const platform::ReportLayout bs = balanceSheetLayout(c);
    const platform::ReportLayout is = incomeStatementLayout(c);
    // An A4 page is about 11,906 twips wide. Two margins of 1,440 leave 9,026, and both widths fit
    // into that.
    EXPECT_EQ(layoutWidth(bs), 8640);
    EXPECT_EQ(layoutWidth(is), 8646);
    EXPECT_EQ(bs.page.leftMargin, 1440);
    EXPECT_EQ(is.page.rightMargin, 1440);
}

TEST_F(StatementWindowsTest, BalanceSheetPrintsBothSidesWithTheProfitRow) {
    app::registerAllWindows();
    EXPECT_TRUE(platform::WindowRegistry::instance().factory("BalanceSheet"));
    EXPECT_TRUE(platform::WindowRegistry::instance().factory("IncomeStatement"));

    BalanceSheetWindow w;
    EXPECT_EQ(w.objectName(), "BalanceSheet");
    EXPECT_TRUE(w.Period[0]->isChecked());
    EXPECT_FALSE(w.DateOn->isEnabled());
    // The date box follows the choice of period: it is disabled while the first option is on and
    // opens with the second.
    w.Period[1]->setChecked(true);
    EXPECT_TRUE(w.DateOn->isEnabled());
    w.DateOn->setDate(QDate(2030, 12, 31));
    QString text;
    QVector<QSizeF> sheets;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d).replace(QChar(0xFB01), "fi");
        EXPECT_EQ(cutTexts(d), QStringList());
        sheets = pdfPageSizes(d);
    });
    // The handler has to run before view() returns, because the text and the page sizes it stores
    // are read straight afterwards.
    ASSERT_TRUE(w.view());
    EXPECT_TRUE(w.PreviewBttn->isEnabled());
    // On A4, as every other print.
    ASSERT_FALSE(sheets.isEmpty());
    for (const QSizeF& sheet : sheets) EXPECT_TRUE(onA4(sheet)) << sheet.width() << " x " << sheet.height();
    for (const char* expected :
         {"Dellory Traders", "Balance Sheet", "As On December 31, 2030", "Amount Rs.", "Assets",
          "Current Assets", "Cash 1,500", "Stock in Trade 100", "Non-Current Assets", "Total Assets 1,600", "Page 1 of 2",
          "Total Liabilities & Equity 1,600", "Reserves 1,000",
          "Liabilities & Equity", "Profit / (Loss) For The Period 300", "Printed By: Administrator"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // The profit row follows the reserves within its nature; the income types stay off.
    EXPECT_LT(text.indexOf("Reserves"), text.indexOf("Profit / (Loss) For The Period"));
    EXPECT_FALSE(text.contains("Revenue"));
}

TEST_F(StatementWindowsTest, IncomeStatementRefusesAReversedPeriodAndPrintsTheNetProfit) {
    IncomeStatementWindow w;
    EXPECT_FALSE(w.DateFrom->isEnabled());
    // The third option opens the two period dates and closes the up-to date, so just the dates
    // that apply can be edited.
    w.Period[2]->setChecked(true);
    EXPECT_TRUE(w.DateFrom->isEnabled() && w.DateTo->isEnabled());
    EXPECT_FALSE(w.DateUpto->isEnabled());
    w.DateFrom->setDate(QDate(2030, 12, 31));
    w.DateTo->setDate(QDate(2030, 8, 1));
    {
        // The message double lives in its own block, so it is gone before the valid period is
        // viewed.
        platform::ScriptedMessages boxes;
        EXPECT_FALSE(w.view());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "The ending date should be greater than the beginning date.");
        EXPECT_EQ(boxes.last().title, "Invalid Date");
        EXPECT_TRUE(w.PreviewBttn->isEnabled());
    }
    w.DateFrom->setDate(QDate(2030, 8, 1));
    w.DateTo->setDate(QDate(2030, 12, 31));
    QString text;
    QVector<QSizeF> sheets;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d).replace(QChar(0xFB01), "fi");
        EXPECT_EQ(cutTexts(d), QStringList());
        sheets = pdfPageSizes(d);
    });
    ASSERT_TRUE(w.view());
    ASSERT_FALSE(sheets.isEmpty());
    for (const QSizeF& sheet : sheets) EXPECT_TRUE(onA4(sheet)) << sheet.width() << " x " << sheet.height();
    // The cost of sales, -350 in the prepared rows, prints in parentheses. Expenses are 0, so
    // gross and net profit are both 150.
    for (const char* expected :
         {"Income Statement", "For The Period From August 01, 2030 To December 31, 2030", "Revenue", "Sales 500",
          "Purchases & Cost of Sales (350)", "Gross Profit 150", "Expenses and Other Income 0",
          "Net Profit / (Loss) for the Period 150"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Current Assets"));
}

}  // namespace
