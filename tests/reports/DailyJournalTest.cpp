/*
 * Tests the daily journal through its window, its loader and its printed form, against a small
 * book of vouchers built in a test database. SetUp logs in and writes documents in and around
 * March 2031; a test then sets two dates, presses a button and reads the grid, the total boxes or
 * the captured report. The drill-down tests go on to the voucher windows, taking rights away and
 * giving them back between clicks. The last group compares the loader cell by cell with a plain
 * SQL query over rows made to tie.
 */
#include "reports/DailyJournal.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/ShippedRows.h"
#include "documents/BookFixture.h"
#include "documents/accounts/GeneralJournal.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/accounts/JournalWindows.h"
#include "documents/form/DocumentWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "PdfText.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using reports::DailyJournal;

namespace {

class DailyJournalTest : public BookFixture {
protected:
    // The base SetUp runs first, since the helpers used here come from it. The year has to exist
    // before loginAs can name it, and the currency symbol is set before a test builds a window,
    // because the label then reads "Totals Rs.".
    void SetUp() override {
        BookFixture::SetUp();
        fy = addYear(QDate(2030, 7, 1));
        loginAs(1, 1, fy);
        session::loginState().CurrencySymbol = "Rs.";

        jv9 = addDocument(41, 9, QDate(2031, 3, 5), fy);
        addLine(jv9, 10001001, "Cash in Hand", QVariant(), 500.0, "Paid back");
        addLine(jv9, 60001001, "Carriage & Freight Outwards", 500.0, QVariant(), "Freight");
        addLine(jv9, 40001001, "Sales", 0.0, QVariant());  // both empty or 0: left out
        jv10 = addDocument(41, 10, QDate(2031, 3, 5), fy);
        // These lines go in with debits of 0, 50 and 150, the reverse of the order expected in the
        // grid, so insertion order cannot pass for sorting. A stored 0.0 shows as "0.00" while a
        // null amount shows as a blank.
        addLine(jv10, 40001001, "Sales", 0.0, 200.0);
        addLine(jv10, 12001001, "Walk-in (Cash) Customer", 50.0, QVariant());
        addLine(jv10, 10001001, "Cash in Hand", 150.0, 0.0);
        const qint64 unposted = addDocument(41, 11, QDate(2031, 3, 6), fy, /*posted=*/false);
        addLine(unposted, 10001001, "Cash in Hand", 10.0, QVariant());
        addLine(unposted, 40001001, "Sales", QVariant(), 10.0);
        cp1 = addDocument(29, 1, QDate(2031, 3, 31), fy, true, /*cancel=*/true);
        addLine(cp1, 60001001, "Carriage & Freight Outwards", 20.25, QVariant());
        addLine(cp1, 10001001, "Cash in Hand", QVariant(), 20.25);
        // Outside: another day, another company, another year.
        addLine(addDocument(41, 12, QDate(2031, 4, 1), fy), 10001001, "Cash in Hand", 1.0, 1.0);
        // The trailing arguments are posted, cancelled and company. The date lies inside March, so
        // the company alone keeps this line out of the totals.
        addLine(addDocument(41, 1, QDate(2031, 3, 10), fy, true, false, 2), 10001001, "Cash", 7.0, 7.0);
        // The document of this second year is also dated 10 March 2031, among the days of the
        // first year. Only a filter on the year's id can leave it out; a filter on dates would let
        // it through.
        const int other = addYear(QDate(2031, 7, 1));
        addLine(addDocument(41, 1, QDate(2031, 3, 10), other), 10001001, "Cash", 8.0, 8.0);
        // The opening line has no matching credit, so periods that reach it show 1731.25 in the
        // debit box against 731.25 without it.
        addLine(openingDocument(fy), 10001001, "Cash in Hand", 1000.0, QVariant(),
                "Balance Brought Forward");
    }

    // Both dates are set before the press, and the press goes through a mouse event so that the
    // window's own click handling is tested. The dates are passed on as given, so a reversed
    // period reaches the window unchanged.
    void display(DailyJournal& w, const QDate& from, const QDate& to) {
        w.LedgerDt[0]->setDate(from);
        w.LedgerDt[1]->setDate(to);
        QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    }
    // Reads the text as displayed, so number formats and blanks are part of what the tests
    // compare.
    static QString cell(const DailyJournal& w, int row, int column) {
        return w.GJGrid->model()->index(row, column).data().toString();
    }

    // SetUp fills these anew for each test. They are database ids, not voucher numbers, and are
    // compared with what the window names or opens.
    int fy = 0;
    qint64 jv9 = 0, jv10 = 0, cp1 = 0;
};

// Lines come by date, then by reference as text, then with the larger debit first. "JV 10" stands
// before "JV 9" because '1' is below '9', and a line with no debit follows those that have one.
// Rows 0 to 2 are JV 10, 3 and 4 are JV 9, 5 and 6 are JV 11, 7 and 8 are CP 1; the double-click
// test picks its rows by these numbers.
TEST_F(DailyJournalTest, ListsEveryLineOfThePeriodInDocumentOrderWithTotals) {
    DailyJournal w;
    w.show();
    EXPECT_EQ(w.GJGrid->model()->rowCount(), 0);  // empty until Display
    display(w, QDate(2031, 3, 1), QDate(2031, 3, 31));

    // Each string joins columns 0, 1, 2, 5, 6, 7 and 8. The unposted JV 11 and the cancelled CP 1
    // are listed and counted in the totals; only their last two columns set them apart.
    const QStringList expected = {
        "JV 10|05-03-31|10001001|150.00|0.00|Posted|",
        "JV 10|05-03-31|12001001|50.00||Posted|",
        "JV 10|05-03-31|40001001|0.00|200.00|Posted|",
        "JV 9|05-03-31|60001001|500.00||Posted|",
        "JV 9|05-03-31|10001001||500.00|Posted|",
        "JV 11|06-03-31|10001001|10.00|||",
        "JV 11|06-03-31|40001001||10.00||",
        "CP 1|31-03-31|60001001|20.25||Posted|Cancelled",
        "CP 1|31-03-31|10001001||20.25|Posted|Cancelled",
    };
    QStringList shown;
    for (int r = 0; r < w.GJGrid->model()->rowCount(); ++r)
        shown << QStringList{cell(w, r, 0), cell(w, r, 1), cell(w, r, 2), cell(w, r, 5),
                             cell(w, r, 6), cell(w, r, 7), cell(w, r, 8)}
                     .join('|');
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(w.TotalDr->text(), "730.25");
    EXPECT_EQ(w.TotalCr->text(), "730.25");
    EXPECT_EQ(w.TtlLbl->text(), "Totals Rs.");
    // The leading spaces belong to the heading and are compared with it.
    EXPECT_EQ(w.GJGrid->model()->headerData(0, Qt::Horizontal).toString(), "   Tran. No.");
    EXPECT_EQ(w.GJGrid->model()->headerData(5, Qt::Horizontal).toString(), "          Debit");

    // The current line names its document for the drill-down and the label.
    w.setCurrentLine(7);
    // Row 7 is the first line of CP 1. LTranNo carries the database id, which the drill-down
    // needs, while the TranType label carries the voucher's own number, here 1.
    EXPECT_EQ(w.LTranNo->text(), QString::number(cp1));
    EXPECT_EQ(w.LTranType->text(), "29");
    EXPECT_EQ(w.TranType->text(), "Cash Payment No. 1");
}

// The debit total is held as text because it is compared with what the box shows, two decimals
// included.
struct PeriodCase {
    const char* name;
    QDate from, to;
    int rows;
    const char* debit;
};

// Inherits the book as well as the parameter, so SetUp builds the same documents afresh for each
// period.
class JournalPeriodTest : public DailyJournalTest, public ::testing::WithParamInterface<PeriodCase> {};

// On 5 March the three lines of JV 10 and the two counted lines of JV 9 make 5 rows and 200 + 500
// = 700.00. A period whose first day is after its last gives an empty grid and "0.00".
TEST_P(JournalPeriodTest, BothDaysCountAndOnlyTheYearsDocumentsShow) {
    DailyJournal w;
    display(w, GetParam().from, GetParam().to);
    EXPECT_EQ(w.GJGrid->model()->rowCount(), GetParam().rows);
    EXPECT_EQ(w.TotalDr->text(), GetParam().debit);
}

// NoLines runs from the 7th to the 30th, exactly between JV 11 on the 6th and CP 1 on the 31st, so
// a bound wrong by one day at either end would bring rows in. The lambda turns the case name into
// part of the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Periods, JournalPeriodTest,
    ::testing::Values(PeriodCase{"OneDay", QDate(2031, 3, 5), QDate(2031, 3, 5), 5, "700.00"},
                      PeriodCase{"FromAfterTo", QDate(2031, 3, 31), QDate(2031, 3, 1), 0, "0.00"},
                      PeriodCase{"NoLines", QDate(2031, 3, 7), QDate(2031, 3, 30), 0, "0.00"},
                      PeriodCase{"WholeYear", QDate(2030, 7, 1), QDate(2031, 6, 30), 10, "731.25"},
                      // The opening balances are dated the day before the year starts.
                      PeriodCase{"WithOpening", QDate(2030, 6, 30), QDate(2031, 6, 30), 11, "1731.25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyJournalTest, PrintsThePeriodAndTotalsOfTheRowsShown) {
    session::loginState().BizName = "Korvane Traders";
    DailyJournal w;
    w.LedgerDt[0]->setDate(QDate(2031, 3, 1));
    w.LedgerDt[1]->setDate(QDate(2031, 3, 31));
    platform::ReportDocument shown;
    // The handler writes to a local variable by reference, so it must not outlive this test. It is
    // cleared straight after the click, ahead of the ASSERT that could leave the function early.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { shown = d; });
    QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
    platform::clearPreviewHandler();
    ASSERT_EQ(w.GJGrid->model()->rowCount(), 9);  // Print displays first
    EXPECT_EQ(shown.page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(cutTexts(shown), QStringList());

    // The line itself has two spaces around each date, whereas the text searched for in the PDF
    // has one, so the exact spacing is checked here.
    EXPECT_EQ(reports::periodLine(QDate(2013, 3, 1), QDate(2013, 3, 31)),
              "For The Period From  March 01, 2013  To  March 31, 2013");
    const QString text = pdfText(shown);
    // Each row is searched for as one run of words in column order. An empty amount leaves nothing
    // behind, which is why 50.00 follows the customer's name directly.
    for (const char* part : {"Korvane Traders", "For The Period From March 01, 2031 To March 31, 2031",
                             "Journal Report", "Tran. No.", "Acc Code", "Debit Rs.", "Credit Rs.",
                             "JV 10 05-03-31 12001001 Walk-in (Cash) Customer 50.00",
                             "CP 1 31-03-31 10001001 Cash in Hand 20.25", "Totals Rs. 730.25 730.25",
                             "Page 1 of 1", "Printed By: Administrator"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST_F(DailyJournalTest, DoubleClickOpensTheVoucherAfterItsBrowseRight) {
    documents::registerDocumentWindows();
    documents::registerJournalWindows();
    auto& registry = platform::WindowRegistry::instance();
    // The refusals are tested on a second user, added before loginAs and withhold name it by its
    // id.
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2,'op','','')");
    loginAs(2, 1, fy);
    // Records the messages instead of leaving them to a person to close. Its count is checked
    // after each step: 0 before Display, 1 after the first refusal, still 1 after two openings, 2
    // after the last refusal.
    platform::ScriptedMessages boxes;

    DailyJournal w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // A real double-click: press and release, then the second press.
    const auto doubleClickAt = [&](const QPoint& at) {
        QTest::mouseClick(w.GJGrid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.GJGrid->viewport(), Qt::LeftButton, {}, at);
    };
    // Nothing to open before Display.
    doubleClickAt(QPoint(20, 10));
    EXPECT_EQ(boxes.count(), 0);
    display(w, QDate(2031, 3, 1), QDate(2031, 3, 31));

    const auto doubleClick = [&](int row) {
        // visualRect gives viewport coordinates, so the clicks are sent to the viewport and not to
        // the table itself.
        doubleClickAt(w.GJGrid->visualRect(w.GJGrid->model()->index(row, 2)).center());
    };
    // Looks the window up again on each call, so the result is null until a voucher has been
    // opened.
    const auto journal = [&] { return qobject_cast<documents::GeneralJournal*>(registry.find("GeneralJournal")); };
    withhold(124, 2);
    doubleClick(3);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You do not have access to " + db::shippedRightName(124));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(journal(), nullptr);
    EXPECT_EQ(session::loginState().LOpen, 0);

    // Passing false gives the right back. The same double-click on the same window now succeeds,
    // so the right is asked at each click and not once when the journal opens.
    withhold(124, 2, false);
    doubleClick(3);
    ASSERT_NE(journal(), nullptr);
    EXPECT_EQ(journal()->DocNo->text(), "9");
    EXPECT_EQ(journal()->tranNoOnScreen(), jv9);
    EXPECT_EQ(session::loginState().LOpen, 0);
    // Another voucher replaces the one shown, in the same window.
    auto* first = journal();
    doubleClick(0);
    EXPECT_EQ(journal(), first);
    EXPECT_EQ(journal()->DocNo->text(), "10");
    EXPECT_EQ(w.currentLine(), 0);
    EXPECT_EQ(boxes.count(), 1);

    // A cash payment line needs right 70; a refused right opens nothing.
    withhold(70, 2);
    doubleClick(7);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "You do not have access to " + db::shippedRightName(70));
    journal()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // it holds the connection
}

TEST_F(DailyJournalTest, OpeningBalanceLinesBringUpTheOpeningBalancesWindow) {
    documents::registerOpeningWindows();
    auto& registry = platform::WindowRegistry::instance();
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2,'op','','')");
    loginAs(2, 1, fy);
    platform::ScriptedMessages boxes;
    DailyJournal w;
    // 30 June 2030 is the day before the year starts and holds just the opening document, hence
    // one row.
    display(w, QDate(2030, 6, 30), QDate(2030, 6, 30));
    ASSERT_EQ(w.GJGrid->model()->rowCount(), 1);
    w.setCurrentLine(0);
    EXPECT_EQ(w.LTranType->text(), "11");
    // 55 is a marker. A refused drill-down must leave LedgerRef as it was, and a successful one
    // must set it to 0, so any other starting value than 0 would serve.
    session::loginState().LedgerRef = 55;
    withhold(14, 2);
    EXPECT_EQ(w.drillDown(), documents::DrillDownOutcome::Refused);
    EXPECT_EQ(boxes.last().text, "You do not have access to " + db::shippedRightName(14));
    EXPECT_EQ(registry.find("OpeningBalancesAcc"), nullptr);
    EXPECT_EQ(session::loginState().LedgerRef, 55);
    withhold(14, 2, false);
    EXPECT_EQ(w.drillDown(), documents::DrillDownOutcome::Opened);
    QWidget* opened = registry.find("OpeningBalancesAcc");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(session::loginState().LedgerRef, 0);
    EXPECT_EQ(session::loginState().LOpen, 0);
    // The test removes the window itself, so that it does not stay open after the fixture is torn
    // down.
    delete opened;
}

// An empty transaction number gives NoLine even though type 41 has a window. Types 51 and 95 give
// NoWindow with a number present. Neither outcome may show a message or touch the login state,
// which the marker 77 proves.
TEST_F(DailyJournalTest, TypesWithoutAWindowDoNothing) {
    platform::ScriptedMessages boxes;
    session::loginState().LedgerRef = 77;
    EXPECT_EQ(documents::DrillDownToVoucher("", "41"), documents::DrillDownOutcome::NoLine);
    EXPECT_EQ(documents::DrillDownToVoucher("5", "51"), documents::DrillDownOutcome::NoWindow);
    EXPECT_EQ(documents::DrillDownToVoucher("5", "95"), documents::DrillDownOutcome::NoWindow);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(session::loginState().LedgerRef, 77);
    EXPECT_EQ(session::loginState().LOpen, 0);
    // Rights 134 and 144 each guard two types.
    EXPECT_EQ(documents::drillDownEntry(42)->browseRight, 134);
    EXPECT_EQ(documents::drillDownEntry(99)->browseRight, 134);
    EXPECT_EQ(documents::drillDownEntry(45)->browseRight, 144);
    EXPECT_EQ(documents::drillDownEntry(47)->browseRight, 144);
    // Pins the size of the table, so adding or removing a drill-down type means changing this
    // number too.
    EXPECT_EQ(documents::drillDownTable().size(), 21);
}

// Needs no database or login: today's date is passed in, so the result depends on the arguments
// alone.
TEST(DefaultPeriodTest, StartsOnTodayInsideTheYearAndOnItsLimitsOutside) {
    using reports::DefaultPeriod;
    using reports::PeriodForm;
    const QDate start(2030, 7, 1), end(2031, 6, 30);
    struct Case {
        PeriodForm form;
        QDate today, from, to;
    };
    // The last day of the year still counts as inside. Once today is outside, on either side,
    // Period and YearToDate take the whole year, while SingleDate takes the year's first day and
    // leaves the second date null.
    const Case cases[] = {
        {PeriodForm::Period, QDate(2031, 1, 9), QDate(2031, 1, 9), QDate(2031, 1, 9)},
        {PeriodForm::Period, end, end, end},
        {PeriodForm::Period, QDate(2031, 7, 1), start, end},
        {PeriodForm::YearToDate, QDate(2031, 1, 9), start, QDate(2031, 1, 9)},
        {PeriodForm::YearToDate, QDate(2030, 6, 30), start, end},
        {PeriodForm::SingleDate, QDate(2031, 1, 9), QDate(2031, 1, 9), QDate()},
        {PeriodForm::SingleDate, QDate(2032, 1, 9), start, QDate()},
    };
    for (const Case& c : cases) {
        const auto p = DefaultPeriod(c.form, start, end, c.today);
        EXPECT_EQ(p.from, c.from) << c.today.toString().toStdString();
        EXPECT_EQ(p.to, c.to) << c.today.toString().toStdString();
    }
}

}  // namespace

namespace {

// The compact rows give back every cell as it is stored: a renamed account
// keeps each line's own name, an empty narration differs from none, and
// amounts keep their four places.
TEST_F(DailyJournalTest, CompactRowsGiveBackEachCellAsStored) {
    const qint64 doc = addDocument(41, 20, QDate(2031, 5, 2), fy);
    addLine(doc, 10001001, "Cash in Hand", 0.1234, QVariant(), "");
    addLine(doc, 10001001, "Cash (renamed)", QVariant(), 0.1234);
    // Calls the loader without a window, for year fy and company 1 with the same day at both ends.
    // The debit line comes first, so row 0 is the one with the empty narration and row 1 the
    // renamed account.
    const reports::JournalResult r = reports::loadJournal(conn, fy, 1, QDate(2031, 5, 2), QDate(2031, 5, 2));
    ASSERT_EQ(r.lines->rowCount(), 2);
    const reports::JournalLines& l = *r.lines;
    EXPECT_EQ(l.value(0, "AccName").toString(), "Cash in Hand");
    EXPECT_EQ(l.value(1, "AccName").toString(), "Cash (renamed)");
    EXPECT_FALSE(l.value(0, "Desc").isNull());
    EXPECT_EQ(l.value(0, "Desc").toString(), "");
    EXPECT_TRUE(l.value(1, "Desc").isNull());
    // raw() counts ten-thousandths, so 0.1234 is held as 1234.
    EXPECT_EQ(db::Decimal::fromVariant(l.value(0, "debit")).raw(), 1234);
    EXPECT_TRUE(l.value(0, "Credit").isNull());
    EXPECT_EQ(l.value(1, "TranNo").toLongLong(), doc);
    EXPECT_EQ(l.value(1, "TranRefShort").toString(), "JV 20");
    EXPECT_EQ(r.totalDebit, r.totalCredit);
    EXPECT_EQ(r.totalDebit.raw(), 1234);
    EXPECT_TRUE(l.value(2, 0).isNull());   // outside the rows
    EXPECT_EQ(l.columnIndex("nosuch"), -1);
    // The printed form reads the same cells.
    const platform::ReportRows rows = l.toRows();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(1, "AccName").toString(), "Cash (renamed)");
}

}  // namespace

namespace {

// The rows and columns of the journal as the database orders them, read
// plainly: what the report shows, cell for cell and in this order.
const char* const kShownJournalSql =
    "SELECT t.TranNo, t.TranDate, t.TranType, "
    "COALESCE(y.Name, '') || ' No. ' || COALESCE(t.DocNo, '') AS TranRefLong, "
    "COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS TranRefShort, "
    "s.AccCode, s.AccName, s.\"Desc\", s.Debit, s.Credit, t.FYID, t.CompanyID, t.Posted, t.Cancel "
    "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
    "JOIN TranType y ON y.TranType = t.TranType "
    "WHERE t.TranDate >= ? AND t.TranDate < ? "
    "AND (COALESCE(s.Debit, 0) <> 0 OR COALESCE(s.Credit, 0) <> 0) "
    "AND t.FYID = ? AND t.CompanyID = ? "
    "ORDER BY t.TranDate, TranRefShort COLLATE BINARY, s.Debit DESC, s.Credit DESC, s.Serial";

// Adds rows to the inherited book that a loader could easily put in another order than the query
// above. SQLite decides there by the text of the date, the bytes of the reference, both amounts
// and at last Serial, and the loader has to agree at each of these levels.
class JournalOrderTest : public DailyJournalTest {
protected:
    void SetUp() override {
        DailyJournalTest::SetUp();
        // Types whose references tie with the vouchers', sort apart only by
        // their bytes, or have no name at all.
        for (const auto& [type, name, shortName] :
             {std::tuple<int, QVariant, QVariant>{201, "Journal Copy", "JV"}, {202, "lower", "jv"},
              {203, QString::fromUtf8("Fullwidth"), QString::fromUtf8("\xEF\xBC\xA1")},
              {204, "Smile", QString::fromUtf8("\xF0\x9F\x98\x80")}, {205, QVariant(), QVariant()}})
            db::exec(conn, "INSERT INTO TranType (TranType, Name, \"short\") VALUES (?, ?, ?)",
                     {type, name, shortName});
        const QDate day(2031, 5, 2);
        // Makes an ordinary document first and then overwrites its number and date, so that a
        // null, textual or fractional number and a date with a time can be stored. With no date
        // given, null is bound and COALESCE keeps the day.
        const auto doc = [&](int type, const QVariant& docNo, const QString& date = {}) {
            const qint64 tranNo = addDocument(type, 1, day, fy);
            db::exec(conn, "UPDATE Transactions SET DocNo = ?, TranDate = COALESCE(?, TranDate) WHERE TranNo = ?",
                     {docNo, date.isEmpty() ? QVariant() : QVariant(date), tranNo});
            return tranNo;
        };
        const qint64 jv9 = doc(41, 9), copy9 = doc(201, 9);  // both "JV 9": their lines mix
        // Sorted together, the "JV 9" lines start with the debit of 100 that has a credit of 5,
        // since a null credit comes last in descending order. The two lines of 100 without a
        // credit are told apart only by Serial. Then 1.00004 of one document precedes 1.00001 of
        // the other, a difference beyond four decimal places, so sorting on rounded amounts would
        // fail.
        addLine(jv9, 10001001, "Cash in Hand", 100.0, QVariant(), "one");
        addLine(jv9, 40001001, "Sales", QVariant(), 100.0, "one");
        addLine(jv9, 12001001, "Walk-in (Cash) Customer", 1.00001, QVariant());
        addLine(copy9, 10001001, "Cash in Hand", 100.0, 5.0, "two");
        addLine(copy9, 60001001, "Carriage & Freight Outwards", 1.00004, QVariant(), "two");
        addLine(copy9, 10001001, "Cash (renamed)", 100.0, QVariant(), "");
        addLine(doc(41, 10), 10001001, "Cash in Hand", 0.00005, -3.0);
        const qint64 blank1 = doc(41, QVariant()), blank2 = doc(41, QVariant());  // both "JV "
        // Two equal lines of 0 and 50 in different documents leave the order to Serial, and the
        // debit of -20 must follow both.
        addLine(blank1, 10001001, "Cash in Hand", 0.0, 50.0);
        addLine(blank2, 40001001, "Sales", -20.0, QVariant());
        addLine(blank2, 10001001, "Cash in Hand", 0.0, 50.0);
        // In byte order "jv" follows "JV". The next two references differ by encoding: in UTF-8
        // they start with EF and F0, so the first comes first, but in the UTF-16 units of a
        // QString they start with FF21 and D83D, which would reverse them.
        addLine(doc(202, 1), 10001001, "Cash in Hand", 2.0, QVariant());
        addLine(doc(203, 1), 10001001, "Cash in Hand", 3.0, QVariant());
        addLine(doc(204, 1), 10001001, "Cash in Hand", 4.0, QVariant());
        addLine(doc(205, 3), 10001001, "Cash in Hand", 5.0, QVariant());
        addLine(doc(41, "7A"), 10001001, "Cash in Hand", 6.0, QVariant(), "text serial");
        addLine(doc(41, 5.5), 10001001, "Cash in Hand", 7.0, QVariant());
        // Dates are compared as text, so these two sort after the plain "2031-05-02" rows of the
        // same day, whatever their references.
        addLine(doc(41, 1, "2031-05-02 09:30:00"), 10001001, "Cash in Hand", 8.0, QVariant());
        addLine(doc(41, 2, "2031-05-02 09:30:00"), 10001001, "Cash in Hand", 9.0, 9.0);
        // An amount that is no number, on a day of its own.
        const qint64 odd = addDocument(41, 30, QDate(2031, 6, 10), fy);
        addLine(odd, 10001001, "Cash in Hand", QVariant(), 4.0);
        addLine(odd, 40001001, "Sales", 4.0, QVariant());
        // SQLite ranks text above numbers, so in descending order this line stands before the
        // debit of 4.
        db::exec(conn,
                 "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit, Credit) "
                 "VALUES (?, ?, ?, 'abc', 1.5)",
                 {odd, 10001001, "Cash in Hand"});
    }
};

struct OrderCase {
    const char* name;
    QDate from, to;
};

class JournalOrderCaseTest : public JournalOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(JournalOrderCaseTest, EveryCellAndEveryRowStandAsTheQueryOfTheShownColumnsOrdersThem) {
    const QDate from = GetParam().from, to = GetParam().to;
    // The upper bound is the day after the period and is excluded. A date with a time, such as
    // "2031-05-02 09:30:00", is below "2031-05-03" and so still belongs to 2 May.
    QSqlQuery shown = db::exec(conn, kShownJournalSql,
                               {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate), fy, 1});
    const reports::JournalResult r = reports::loadJournal(conn, fy, 1, from, to);
    const reports::JournalLines& l = *r.lines;
    enum Kind { Whole, Text, Amount };
    // One kind for each of the 14 columns, in the order of the SELECT; the two lists must change
    // together. Amounts are compared as Decimal, so both sides go through the same conversion.
    const Kind kinds[] = {Whole, Text,   Whole,  Text,  Text,  Whole, Text,
                          Text,  Amount, Amount, Whole, Whole, Whole, Whole};
    int row = 0;
    db::Decimal debit, credit;
    for (; shown.next(); ++row) {
        // Stops at the first surplus row of the query, before the loop reads beyond the loader's
        // rows.
        ASSERT_LT(row, l.rowCount());
        for (int c = 0; c < 14; ++c) {
            const QVariant want = shown.value(c), got = l.value(row, c);
            const std::string at = "row " + std::to_string(row) + " column " + std::to_string(c);
            EXPECT_EQ(got.isNull(), want.isNull()) << at;
            if (kinds[c] == Text) EXPECT_EQ(got.toString(), want.toString()) << at;
            else if (kinds[c] == Whole) EXPECT_EQ(got.toLongLong(), want.toLongLong()) << at;
            else EXPECT_EQ(db::Decimal::fromVariant(got), db::Decimal::fromVariant(want)) << at;
        }
        debit += db::Decimal::fromVariant(shown.value(8));
        credit += db::Decimal::fromVariant(shown.value(9));
    }
    // Without this, a period with no rows would pass with nothing compared. The next check catches
    // rows that the loader has and the query lacks.
    EXPECT_GT(row, 0);
    EXPECT_EQ(l.rowCount(), row);
    EXPECT_EQ(r.totalDebit, debit);
    EXPECT_EQ(r.totalCredit, credit);
}

// The third period ends on 9 June, one day before the line whose debit is text, so a long period
// is tested both with and without that line.
INSTANTIATE_TEST_SUITE_P(
    Periods, JournalOrderCaseTest,
    ::testing::Values(OrderCase{"TiesOfOneDay", QDate(2031, 5, 2), QDate(2031, 5, 2)},
                      OrderCase{"AnAmountThatIsNoNumber", QDate(2031, 6, 10), QDate(2031, 6, 10)},
                      OrderCase{"YearWithOpeningToTheDayBefore", QDate(2030, 6, 30), QDate(2031, 6, 9)},
                      OrderCase{"WholeYearWithOpening", QDate(2030, 6, 30), QDate(2031, 6, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
