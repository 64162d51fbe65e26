/*
 * Checks the account ledger at two levels: the figures that loadAccountLedger returns, and what
 * the AccLedgers window shows, prints, exports and opens from them. The tests share the cash
 * postings that the base fixture's SetUp writes, so an expected amount can be worked out from that
 * one list. The window fixture builds on it with the account list and the registered windows.
 * Ledger results carry signed balances, while rows, labels and printouts show the amount unsigned
 * beside Debit or Credit.
 */
#include "reports/AccountLedger.h"
#include "reports/AccLedgers.h"
#include "reports/LedgerWindows.h"

#include "session/SharedLists.h"
#include "documents/accounts/JournalWindows.h"
#include "documents/form/DocumentWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/LedgerFixture.h"
#include <QApplication>
#include <QRegularExpression>
#include "PdfText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using reports::AccLedgers;
using reports::loadAccountLedger;
using reports::LedgerPeriod;

namespace {

// Cash in Hand: 1000 opening, then -300, +0 (left out), -700, +1234.5 and a
// credit of 2000; the unposted, cancelled and other-company lines never count.
class AccountLedgerTest : public LedgerFixture {
protected:
    // The base SetUp runs first because the postings below need its connection and year. In date
    // order the cash balance runs 1000, 700, 0, 1234.50 and -765.50. Changing an amount or date
    // here shifts expected values throughout the tests below.
    void SetUp() override {
        LedgerFixture::SetUp();
        addLine(openingDocument(fy), 10001001, "Cash in Hand", 1000.0, QVariant(), "Opening");
        jv1 = addDocument(41, 1, QDate(2030, 8, 1), fy);
        addLine(jv1, 10001001, "Cash in Hand", QVariant(), 300.0, "Paid A");
        addLine(jv1, 60001001, "Carriage", 300.0, QVariant());
        const qint64 jv2 = addDocument(41, 2, QDate(2030, 8, 1), fy);
        // The zero line shares its document with the 700 credit, so leaving it out has to work
        // line by line: JV 2 must still appear, and just once.
        addLine(jv2, 10001001, "Cash in Hand", 0.0, QVariant(), "Nothing");
        addLine(jv2, 10001001, "Cash in Hand", QVariant(), 700.0, "Paid B");
        addLine(jv2, 60001001, "Carriage", 700.0, QVariant());
        const qint64 jv3 = addDocument(41, 3, QDate(2030, 9, 10), fy);
        addLine(jv3, 10001001, "Cash in Hand", 1234.5, QVariant(), "Received");
        addLine(jv3, 40001001, "Sales", QVariant(), 1234.5);
        const qint64 cp = addDocument(29, 1, QDate(2030, 10, 1), fy);
        addLine(cp, 10001001, "Cash in Hand", QVariant(), 2000.0, "Overdrawn");
        addLine(cp, 60001001, "Carriage", 2000.0, QVariant());
        // Each of the next three documents differs from a counted one in a single respect and is
        // dated between JV 2 and JV 3. If one slipped in, it would add a row and move the later
        // balances by 5, closing at -760.50 instead of -765.50.
        addLine(addDocument(41, 4, QDate(2030, 8, 2), fy, false), 10001001, "Cash", 5.0, QVariant());
        addLine(addDocument(41, 5, QDate(2030, 8, 2), fy, true, true), 10001001, "Cash", 5.0, QVariant());
        addLine(addDocument(41, 1, QDate(2030, 8, 2), fy, true, false, 2), 10001001, "Cash", 5.0, QVariant());
    }

    // Flattens each row to reference, balance and status, so a failed comparison shows the whole
    // ledger at once. Passing the balance through Decimal with two places keeps the check
    // independent of the type the row holds.
    static QStringList lines(const reports::LedgerResult& r) {
        QStringList out;
        for (int i = 0; i < r.rows.rowCount(); ++i)
            out << r.rows.value(i, "TranRefShort").toString() + "|" +
                       db::Decimal::fromVariant(r.rows.value(i, "Balance")).toString(2) + "|" +
                       r.rows.value(i, "Status").toString();
        return out;
    }

    // Id of the first voucher, kept so that the window tests can tell which document the current
    // line refers to.
    qint64 jv1 = 0;
};

TEST_F(AccountLedgerTest, TheWholeYearRunsFromTheOpeningLineWithoutABroughtForward) {
    // Without a period the opening entry is an ordinary first row, so its 1000 counts in the debit
    // total: 1000 + 1234.50 = 2234.50. Credits are 300 + 700 + 2000 = 3000, which leaves -765.50.
    const auto r = loadAccountLedger(conn, fy, 1, 10001001, std::nullopt);
    EXPECT_FALSE(r.broughtForward);
    const QStringList expected = {"OB 1|1000.00|Debit", "JV 1|700.00|Debit", "JV 2|0.00|Debit",
                                  "JV 3|1234.50|Debit", "CP 1|765.50|Credit"};
    // The short name of the opening document's type is read from the database, and the OB in the
    // expected list is only a placeholder for it. QString::replace changes its string in place,
    // hence the copy.
    const QString shortOf11 = db::scalar(conn, "SELECT short FROM TranType WHERE TranType = 11").toString();
    QStringList want = expected;
    want[0].replace("OB", shortOf11);
    EXPECT_EQ(lines(r), want);
    EXPECT_EQ(r.totalDebit.toString(2), "2234.50");
    EXPECT_EQ(r.totalCredit.toString(2), "3000.00");
    EXPECT_EQ(r.closing.toString(2), "-765.50");
    EXPECT_EQ(r.closingStatus, "Credit");
    // The opening entry is dated one day before the year starts. That is why a period beginning on
    // 1 July brings it forward rather than listing it.
    EXPECT_EQ(r.rows.value(0, "TranDate").toString(), "2030-06-30");
}

// One period and its expected ledger. The line count leaves out the brought-forward amount, and
// opening and closing are signed texts with two decimals.
struct PeriodCase {
    QDate from, to;
    bool broughtForward;
    QString opening;
    int lines;
    QString closing, status;
};

class AccountLedgerPeriod : public AccountLedgerTest, public ::testing::WithParamInterface<PeriodCase> {};

// Whatever the period, the opening plus the listed lines must give the closing. For the full year
// that is 1000 - 300 - 700 + 1234.50 - 2000 = -765.50. The status comes out empty when no line is
// listed, even if the closing is not zero.
TEST_P(AccountLedgerPeriod, BringsForwardWhatLiesBeforeTheFirstDay) {
    const PeriodCase& c = GetParam();
    const auto r = loadAccountLedger(conn, fy, 1, 10001001, LedgerPeriod{c.from, c.to});
    EXPECT_EQ(r.broughtForward, c.broughtForward);
    EXPECT_EQ(r.opening.toString(2), c.opening);
    EXPECT_EQ(r.rows.rowCount(), c.lines);
    EXPECT_EQ(r.closing.toString(2), c.closing);
    EXPECT_EQ(r.closingStatus, c.status);
}

// The brought-forward flag depends on whether earlier lines exist, not on their sum: 1000 - 300 -
// 700 is 0 and the flag is still true. Dates and line count form the test name, so a new case must
// differ in at least one of them, as GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(
    Periods, AccountLedgerPeriod,
    ::testing::Values(
        // The year's first day: the opening balance comes forward, not as a line.
        PeriodCase{{2030, 7, 1}, {2031, 6, 30}, true, "1000.00", 4, "-765.50", "Credit"},
        // Earlier lines that cancel out bring forward exactly 0.
        PeriodCase{{2030, 8, 2}, {2030, 9, 30}, true, "0.00", 1, "1234.50", "Debit"},
        // No line in the period: nothing listed, the closing is the brought-forward.
        PeriodCase{{2030, 9, 11}, {2030, 9, 30}, true, "1234.50", 0, "1234.50", ""},
        // Nothing before the period: no brought-forward line.
        PeriodCase{{2030, 6, 1}, {2030, 6, 30}, false, "0.00", 1, "1000.00", "Debit"},
        // A first day after the last lists nothing but still brings forward.
        PeriodCase{{2030, 9, 11}, {2030, 9, 1}, true, "1234.50", 0, "1234.50", ""}),
                         [](const auto& i) { return testnames::join(i.param.from, i.param.to, i.param.lines); });

class AccLedgersWindowTest : public AccountLedgerTest {
protected:
    // The account list is shared state, so it is reloaded once the base fixture has prepared the
    // database. Registering the windows lets the registry open AccLedgers by name.
    void SetUp() override {
        AccountLedgerTest::SetUp();
        session::reloadAccountList();
        reports::registerLedgerWindows();
    }
    // Tests install handlers that capture their local variables by reference. Left in place, these
    // would refer to variables that no longer exist when a later test prints or exports.
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        AccountLedgerTest::TearDown();
    }
    // Reads the display text from the model, so the checks see the formatted date and the unsigned
    // amount as the grid presents them.
    static QString cell(const AccLedgers& w, int row, int column) {
        return w.LedgerGrid->model()->index(row, column).data().toString();
    }
};

TEST_F(AccLedgersWindowTest, DisplayListsTheLinesWithRunningBalanceAndTotals) {
    AccLedgers w;
    w.show();
    EXPECT_FALSE(w.LedgerDt[0]->isEnabled());
    {
        // The scripted messages last only for this block. With no account entered, View must give
        // exactly one message.
        platform::ScriptedMessages boxes;
        QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Select a valid account to view ledger.");
        EXPECT_EQ(boxes.last().title, "Select Account");
    }
    // Typing key by key sends the box real key events, and the account name must appear without
    // leaving the box.
    QTest::keyClicks(w.ACodeTxt, "10001001");
    EXPECT_EQ(w.Acc->text(), "Cash in Hand");
    w.DateOpt->setChecked(true);
    EXPECT_TRUE(w.LedgerDt[0]->isEnabled());
    w.LedgerDt[0]->setDate(QDate(2030, 7, 1));
    w.LedgerDt[1]->setDate(QDate(2030, 12, 31));
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);

    EXPECT_EQ(w.OBLbl1->text(), "Balance Brought Forward  ");
    EXPECT_EQ(w.OBLbl2->text(), "1000.00");
    EXPECT_EQ(w.OBLbl3->text(), "Debit");
    // The opening entry lies before the period, so it is shown in the labels above and not as a
    // fifth row.
    ASSERT_EQ(w.LedgerGrid->model()->rowCount(), 4);
    EXPECT_EQ(cell(w, 0, 0), "01-08-30");
    EXPECT_EQ(cell(w, 0, 1), "JV 1");
    // The side without an amount stays blank instead of showing 0.00.
    EXPECT_EQ(cell(w, 0, 4), "");
    EXPECT_EQ(cell(w, 0, 5), "300.00");
    EXPECT_EQ(cell(w, 0, 6), "700.00");
    EXPECT_EQ(cell(w, 3, 6), "765.50");
    EXPECT_EQ(cell(w, 3, 7), "Credit");
    // The period's totals leave out the amount brought forward: debits are 1234.50 here against
    // 2234.50 for the whole year. The balance does include it: 1000 + 1234.50 - 3000 = -765.50,
    // shown as 765.50 Credit.
    EXPECT_EQ(w.TotalDr->text(), "1234.50");
    EXPECT_EQ(w.TotalCr->text(), "3000.00");
    EXPECT_EQ(w.Balance->text(), "765.50");
    EXPECT_EQ(w.Status->text(), "Credit");
    // After View the first line is the current one, so the document details belong to JV 1.
    EXPECT_EQ(w.LTranNo->text(), QString::number(jv1));
    EXPECT_EQ(w.TranType->text().right(5), "No. 1");
}

TEST_F(AccLedgersWindowTest, ABalanceLineOpensTheLedgerAnewForTheWholeYear) {
    auto& registry = platform::WindowRegistry::instance();
    auto* first = qobject_cast<AccLedgers*>(registry.open("AccLedgers", platform::WindowMode::Child));
    ASSERT_TRUE(first);
    // The open window gets another account and a ticked date option, so that the drill-down has
    // old settings to get rid of.
    first->ACodeTxt->setText("60001001");
    first->DateOpt->setChecked(true);
    EXPECT_TRUE(reports::DrillDownToLedger("10001001"));
    // The window is looked up again rather than reached through the earlier pointer, which may no
    // longer be the registered one.
    auto* w = qobject_cast<AccLedgers*>(registry.find("AccLedgers"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ACodeTxt->text(), "10001001");
    EXPECT_FALSE(w->DateOpt->isChecked());
    // Five rows rather than four show that the whole year was loaded, opening entry included.
    EXPECT_EQ(w->LedgerGrid->model()->rowCount(), 5);
    EXPECT_EQ(session::loginState().BOpen, 0);
    // Emptying the registry here gives the later check its meaning: if AccLedgers is not found
    // after the refusal, the refused call opened nothing.
    registry.clearOpenWindows();

    // A refused operator stays put and hands nothing over.
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password) VALUES (3, 'Clerk', '')");
    loginAs(3, 1, fy);
    withhold(240, 3);
    // A marker value: had the refused call stored its account code, this text would be gone.
    session::loginState().AccCodeRef = "keep";
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(reports::DrillDownToLedger("10001001"));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(session::loginState().AccCodeRef, "keep");
    EXPECT_FALSE(registry.find("AccLedgers"));
    // No line: nothing, unless the caller asks the right first.
    boxes.clear();
    EXPECT_FALSE(reports::DrillDownToLedger(""));
    EXPECT_EQ(boxes.count(), 0);
    // The result is false either way. With the last argument set, the right is checked before the
    // empty code, so the operator, who still lacks it, gets the message.
    EXPECT_FALSE(reports::DrillDownToLedger("", nullptr, true));
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(AccLedgersWindowTest, ALineOpensItsDocumentAndTheClosingStockLineNothing) {
    documents::registerDocumentWindows();
    documents::registerJournalWindows();
    AccLedgers w;
    w.ACodeTxt->setText("10001001");
    w.display();
    // Lines count from 0 and the whole year starts with the opening entry, so 1 is JV 1.
    w.setCurrentLine(1);
    EXPECT_EQ(w.drillDown(), documents::DrillDownOutcome::Opened);
    EXPECT_EQ(session::loginState().LedgerRef, jv1);
    platform::WindowRegistry::instance().clearOpenWindows();

    reports::AccLedgers stock;
    stock.ACodeTxt->setText("13001001");
    stock.display();  // the closing-stock lines are 0 until a refresh
    EXPECT_EQ(stock.LedgerGrid->model()->rowCount(), 0);
    EXPECT_EQ(stock.drillDown(), documents::DrillDownOutcome::NoLine);
    // Zero lines are left out of a ledger, so giving the stock line an amount makes it appear. It
    // then has a row but no window to open, which is a different outcome from an empty grid, and
    // it must come without a message.
    db::exec(conn, "UPDATE SubTransactions SET Debit = 5 WHERE AccCode = 13001001");
    stock.display();
    ASSERT_EQ(stock.LedgerGrid->model()->rowCount(), 1);
    platform::ScriptedMessages boxes;
    EXPECT_EQ(stock.drillDown(), documents::DrillDownOutcome::NoWindow);
    EXPECT_EQ(boxes.count(), 0);
}

// Starting on 2 August puts the opening entry and both vouchers of 1 August into the amount
// brought forward, which comes to 0.00. Print is clicked without View, so it has to load the
// ledger itself.
TEST_F(AccLedgersWindowTest, PrintShowsWhatTheWindowShows) {
    AccLedgers w;
    w.ACodeTxt->setText("10001001");
    w.DateOpt->setChecked(true);
    w.LedgerDt[0]->setDate(QDate(2030, 8, 2));
    w.LedgerDt[1]->setDate(QDate(2030, 12, 31));
    QString text;
    // The handler receives the report in place of a preview. If it were never called, the text
    // would stay empty and the checks below would fail, so its own expectations cannot be skipped
    // unnoticed.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
        EXPECT_EQ(platform::printFileName(d), "Account Ledger -- 10001001 Cash in Hand.pdf");
    });
    QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
    EXPECT_TRUE(text.contains("Dellory Traders")) << text.toStdString();
    EXPECT_TRUE(text.contains("10001001 Cash in Hand")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ledger For The Period From August 02, 2030 To December 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("Balance Brought Forward 0.00 Debit")) << text.toStdString();
    // The printout groups thousands with a comma, unlike the grid and the labels.
    EXPECT_TRUE(text.contains("10-09-30 JV 3 Received 1,234.50 1,234.50 Debit")) << text.toStdString();
    // The closing side sits flush against the closing balance.
    EXPECT_TRUE(text.contains(QRegularExpression("Totals Rs\\. 1,234\\.50 2,000\\.00 765\\.50 ?Credit")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Printed By: Administrator")) << text.toStdString();
}

// Returns one entry of the archive as text, through unzip's output to the console. If unzip cannot
// start, the result is empty and a check that something is absent would pass, so such checks need
// a positive one on the same entry beside them.
QString unzipEntry(const QString& path, const QString& entry) {
    QProcess p;
    p.start("unzip", {"-p", path, entry});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(AccLedgersWindowTest, AnUnknownAccountTakesThePreviousRowsAndTotalsWithIt) {
    AccLedgers w;
    w.show();
    // Focus events depend on the window being active, and it is the loss of focus that makes the
    // box drop an unknown code.
    QApplication::setActiveWindow(&w);
    QTest::keyClicks(w.ACodeTxt, "10001001");
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    // These two assertions make sure there are rows and totals to clear, otherwise the zeros below
    // would prove nothing.
    ASSERT_GT(w.LedgerGrid->model()->rowCount(), 0);
    ASSERT_EQ(w.TotalCr->text(), "3000.00");
    w.ACodeTxt->setFocus();
    w.ACodeTxt->selectAll();
    QTest::keyClicks(w.ACodeTxt, "99999999");
    w.Acc->setFocus();  // leaving the box drops the unknown code
    EXPECT_EQ(w.ACodeTxt->text(), "");
    EXPECT_EQ(w.LedgerGrid->model()->rowCount(), 0);
    EXPECT_EQ(w.TotalDr->text(), "0.00");
    EXPECT_EQ(w.TotalCr->text(), "0.00");
    EXPECT_EQ(w.Balance->text(), "0.00");
    EXPECT_EQ(w.Status->text(), "");
    EXPECT_EQ(w.OBLbl2->text(), "");
}

TEST_F(AccLedgersWindowTest, ExcelWritesTheSheetAndOpensIt) {
    AccLedgers w;
    w.ACodeTxt->setText("10001001");
    w.DateOpt->setChecked(true);
    w.LedgerDt[0]->setDate(QDate(2030, 9, 1));
    w.LedgerDt[1]->setDate(QDate(2030, 9, 30));
    QString opened;
    // The replacement opener only records the path, so no spreadsheet program is started.
    platform::setWorkbookOpener([&](const QString& p) { opened = p; });
    const QString path = w.exportToExcel();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(opened, path);
    const QString strings = unzipEntry(path, "xl/sharedStrings.xml");
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    // Both entries are already in memory, so the file can go before the checks and a failure
    // leaves nothing behind.
    QFile::remove(path);
    for (const char* s : {"Cash in Hand", "Ledger For The Period From September 01, 2030 To September 30, 2030",
                          "Tran No", "Balance Brought Forward  ", "0.00", "JV 3", "Received", "Debit"})
        EXPECT_TRUE(strings.contains(s)) << s;
    EXPECT_FALSE(sheet.contains("<f>"));
    // Brought forward in row 5, the line in row 6 with its amounts as numbers, totals in row 8.
    EXPECT_TRUE(sheet.contains("<c r=\"D5\" t=\"s\">")) << sheet.toStdString();
    // A cell with a bare value is a number, whereas t="s" marks an index into the shared strings.
    // Only JV 3 falls in September, and with 0 brought forward its amount and its running balance
    // are both 1234.5.
    EXPECT_TRUE(sheet.contains("<c r=\"E6\"><v>1234.5</v></c>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<c r=\"G6\"><v>1234.5</v></c>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<row r=\"8\""));
    // The totals row holds numbers, not texts.
    EXPECT_TRUE(QRegularExpression("<c r=\"E8\" s=\"\\d+\"><v>1234.5</v></c>").match(sheet).hasMatch()) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("<row r=\"7\""));
}

}  // namespace

namespace {

// Exports and prints an account that has no postings: the headings must still come out, with no
// rows for lines.
TEST_F(AccLedgersWindowTest, ALedgerWithoutLinesPrintsAndExportsItsHeadingsAlone) {
    AccLedgers w;
    w.ACodeTxt->setText("50001001");
    // Confirms that the code names a known account, so the empty ledger is not the result of an
    // unrecognised code.
    ASSERT_EQ(w.Acc->text(), "Opening Inventory");
    QString opened;
    platform::setWorkbookOpener([&](const QString& p) { opened = p; });
    const QString path = w.exportToExcel();
    ASSERT_FALSE(path.isEmpty());
    const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
    QFile::remove(path);
    for (const char* row : {"<row r=\"1\"", "<row r=\"2\"", "<row r=\"4\""})
        EXPECT_TRUE(sheet.contains(row)) << row;
    for (const char* row : {"<row r=\"6\"", "<row r=\"7\""}) EXPECT_FALSE(sheet.contains(row)) << row;
    EXPECT_TRUE(w.Status->text().isEmpty());

    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    w.print();
    EXPECT_TRUE(text.contains("50001001 Opening Inventory")) << text.toStdString();
    // Without a period the heading uses this wording instead of the From and To dates.
    EXPECT_TRUE(text.contains("Ledger For The Period Ended On")) << text.toStdString();
    EXPECT_TRUE(text.contains("Totals Rs.")) << text.toStdString();
}

}  // namespace
