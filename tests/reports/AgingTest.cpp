/*
 * Tests the aging report at three levels: the loader that turns aging rows into open items and
 * totals, the function that picks a bucket, and the window that shows and prints the result. The
 * loader and window tests share one set of documents, so the same four open receivables, 210.00
 * together, turn up in grid, totals strip and print. Fixture rows pass through one insert helper,
 * with thin wrappers for invoices and receipts. Ages are measured from a fixed day, handed to the
 * loader directly or to the window through its clock, which must be replaced before the first
 * refresh for the expected figures to hold.
 */
#include "reports/Aging.h"
#include "reports/AgingWindow.h"

#include "session/SharedLists.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/LedgerFixture.h"
#include "PdfText.h"
#include "platform/GridChecks.h"

#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

using documents::AgingTable;

namespace {

// Ages in the expected strings count back from this day: December 21 is 10 days old, December 20
// is 11 and June 1 is 213. Moving it shifts items between buckets and breaks the literals below.
const QDate kToday(2030, 12, 31);

// Receivables aged on December 31: an invoice aged 10 with 30 received, one
// aged 11 whose receipt is unposted, one settled in full, one cancelled, one
// over-settled, an earlier year's invoice through its opening row and one
// dated after today. Payables: two bills of one vendor on one day, one known
// by the vendor's number, one converted without it (known by its serial).
class AgingTest : public LedgerFixture {
protected:
    // Leaves receivables of 70, 50, 80 and 10 open (210.00) and payables of 25 and 60 (85.00). An
    // added open item changes row counts and totals in many tests, so a case that needs more data
    // inserts it in its own body.
    void SetUp() override {
        LedgerFixture::SetUp();
        db::exec(conn, "INSERT OR REPLACE INTO Employees (EmpID, EmpName, Department) VALUES (1, 'Asad', 'Sales')");
        addAccount(12001002, "Ali Stores");
        addAccount(12001003, "Bano Mart");
        addAccount(21001002, "Supplier One");
        // Only this customer gets an employee, so a filter on employee 1 keeps three of the four
        // open receivables and drops Bano Mart's.
        db::exec(conn, "UPDATE AccLevel3 SET EmpID = 1 WHERE AccCode = 12001002");
        // Comes after the inserts and the employee update, so that the list is reloaded with the
        // new accounts in place.
        session::reloadAccountList();
        // One receipt settles several invoices: the payment rows below share its TranNo, and each
        // names the serial and date of the invoice it pays.
        const qint64 receipt = addDocument(61, 1, {2030, 12, 25}, fy);
        const qint64 unposted = addDocument(61, 2, {2030, 12, 26}, fy, false);
        invoice(31, 1, {2030, 12, 21}, 12001002, 100);
        payment(receipt, 1, {2030, 12, 21}, 12001002, 30);
        invoice(31, 2, {2030, 12, 20}, 12001002, 50);
        // Covers the invoice in full, yet the item is expected at 50.00, because a receipt that is
        // not posted takes nothing off.
        payment(unposted, 2, {2030, 12, 20}, 12001002, 50);
        invoice(32, 3, {2030, 10, 1}, 12001002, 200);
        // The kind must be given here, since payment() assumes 31 and this invoice is a 32. With
        // 200 received against 200 nothing stays open.
        payment(receipt, 3, {2030, 10, 1}, 12001002, 200, 32);
        const qint64 cancelled = addDocument(31, 4, {2030, 11, 1}, fy, true, true);
        row(AgingTable::AgingDr, cancelled, 31, 4, {2030, 11, 1}, 12001002, 40, 0);
        // A posted receipt against the cancelled invoice. If cancellation were ignored, serial 4
        // would be listed with 40 - 10 = 30; if the receipt counted alone, it would come to -10.
        // Neither may appear.
        payment(receipt, 4, {2030, 11, 1}, 12001002, 10);
        invoice(31, 7, {2030, 11, 2}, 12001002, 20);
        // 20 - 25 = -5: a balance below zero is not listed and does not lower the totals.
        payment(receipt, 7, {2030, 11, 2}, 12001002, 25);
        // The row sits on the opening document but keeps the invoice's own date, which is why it
        // ages 213 days.
        row(AgingTable::AgingDr, openingDocument(fy), 11, 5, {2030, 6, 1}, 12001003, 80, 0);
        invoice(31, 6, {2031, 1, 5}, 12001002, 10);

        const qint64 bill1 = addDocument(21, 1, {2030, 12, 1}, fy);
        const qint64 bill2 = addDocument(21, 2, {2030, 12, 1}, fy);
        row(AgingTable::AgingCr, bill1, 21, 1, {2030, 12, 1}, 21001002, 40, 0, "V-9");
        row(AgingTable::AgingCr, bill2, 21, 2, {2030, 12, 1}, 21001002, 60, 0);
        // The payment document is dated December 5, while its row repeats the bill's date, serial
        // and vendor number and gives 21 as the kind. That ties the 15 to the first bill and
        // leaves 40 - 15 = 25.
        row(AgingTable::AgingCr, addDocument(71, 1, {2030, 12, 5}, fy), 71, 1, {2030, 12, 1}, 21001002, 0, 15, "V-9", 21);
    }
    // A row of the invoice of that kind (its own type when not given).
    void row(AgingTable t, qint64 tranNo, int type, int docNo, const QDate& date, int party, double amount,
             double paid, const QString& vendorInv = {}, int kind = 0) {
        // Only the payables insert names VendorInvNo. Its column, placeholder and value are each
        // appended last, so the three must stay in step when the statement changes.
        const bool cr = t == AgingTable::AgingCr;
        db::exec(conn,
                 QString("INSERT INTO %1 (TranNo, TranType, DocNo, TranDate, PartyCode, TrAmount, TotPayment, FYID, "
                         "CompanyID, InvType%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?%3)")
                     .arg(documents::agingTableName(t), cr ? ", VendorInvNo" : "", cr ? ", ?" : ""),
                 cr ? QVector<QVariant>{tranNo, type, docNo, date.toString(Qt::ISODate), party, amount, paid, fy,
                                        kind ? kind : type, vendorInv}
                    : QVector<QVariant>{tranNo, type, docNo, date.toString(Qt::ISODate), party, amount, paid, fy,
                                        kind ? kind : type});
    }
    void invoice(int type, int docNo, const QDate& date, int party, double amount) {
        row(AgingTable::AgingDr, addDocument(type, docNo, date, fy), type, docNo, date, party, amount, 0);
    }
    // The date and serial are those of the invoice being paid, not of the receipt. A different
    // date would make a separate group and leave the invoice open in full.
    void payment(qint64 tranNo, int docNo, const QDate& date, int party, double paid, int kind = 31) {
        row(AgingTable::AgingDr, tranNo, 61, docNo, date, party, 0, paid, {}, kind);
    }
    // Flattens each row to one string: serial, party or vendor number, days, balance, then the
    // four buckets of the ten-day set and the four of the thirty-day set. Empty buckets leave
    // nothing between the bars, so an amount in the wrong bucket shows up as a shifted value.
    static QStringList lines(const platform::ReportRows& rows, bool payables = false) {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r) {
            QStringList cells;
            for (const char* c : {"DocNo", payables ? "VendorInvNo" : "PartyCode", "DaysPast", "BalAmt", "010Days",
                                  "1120Days", "2130Days", "Above30Days", "030Days", "3160Days", "6190Days",
                                  "Above90Days"})
                cells << rows.value(r, c).toString();
            out << cells.join('|');
        }
        return out;
    }
};

// Each item fills one bucket in each set. The item aged 11 lands in 11-20 and in 0-30, and the one
// dated after today has -5 days and falls in the first bucket of both.
TEST_F(AgingTest, OpenItemsAreListedOnceInOneBucketOfEachSet) {
    const auto r = reports::loadAging(conn, fy, 1, AgingTable::AgingDr, kToday);
    EXPECT_EQ(lines(r.rows).join('\n').toStdString(),
              "5|12001003|213|80.0000||||80.0000||||80.0000\n2|12001002|11|50.0000||50.0000|||50.0000|||\n"
              "1|12001002|10|70.0000|70.0000||||70.0000|||\n6|12001002|-5|10.0000|10.0000||||10.0000|||");
    // The first four totals belong to the ten-day set (70 + 10 = 80 in the first), the next four
    // to the thirty-day set (70 + 50 + 10 = 130), and the last is the whole balance. Either set
    // adds up to 210.00.
    QStringList totals;  // T1..T9
    for (const auto& t : r.totals) totals << t.toString(2);
    EXPECT_EQ(totals.join(' ').toStdString(), "80.00 50.00 0.00 80.00 130.00 0.00 0.00 80.00 210.00");

    EXPECT_EQ(reports::loadAging(conn, fy, 1, AgingTable::AgingDr, kToday, {.employee = 1}).rows.rowCount(), 3);
    EXPECT_EQ(reports::loadAging(conn, fy, 1, AgingTable::AgingDr, kToday, {.partyCode = 12001003}).rows.rowCount(), 1);

    EXPECT_EQ(lines(reports::loadAging(conn, fy, 1, AgingTable::AgingCr, kToday).rows, true).join('\n').toStdString(),
              "2||30|60.0000|||60.0000||60.0000|||\n1|V-9|30|25.0000|||25.0000||25.0000|||");
}

// Rows group by serial, date and party (and the vendor's number without
// regard to case), list in date and serial order, and only for parties of
// the chart, whose name and employee they carry.
TEST_F(AgingTest, InvoicesGroupByTheirKeyAndListByDateThenSerialForPartiesOfTheChart) {
    // Shares its date with serial 1, so the order of the two shows the serial breaking the tie.
    invoice(31, 8, {2030, 12, 21}, 12001003, 5);
    invoice(31, 9, {2030, 12, 21}, 12009999, 7);  // a party the chart does not hold
    auto r = reports::loadAging(conn, fy, 1, AgingTable::AgingDr, kToday);
    QStringList listed;
    for (int i = 0; i < r.rows.rowCount(); ++i)
        listed << r.rows.value(i, "DocNo").toString() + ":" + r.rows.value(i, "AccName").toString() + ":" +
                      r.rows.value(i, "EmpID").toString() + ":" + r.rows.value(i, "Posted").toString() +
                      r.rows.value(i, "Cancel").toString();
    EXPECT_EQ(listed.join(' ').toStdString(),
              "5:Bano Mart::10 2:Ali Stores:1:10 1:Ali Stores:1:10 8:Bano Mart::10 6:Ali Stores:1:10");

    const qint64 bill = addDocument(21, 3, {2030, 12, 1}, fy);
    // The bill says v-10 and its payment V-10. They must meet in one group, 30 - 10 = 20, listed
    // under the bill's spelling. It also stands before V-9, which a case-sensitive order would put
    // first.
    row(AgingTable::AgingCr, bill, 21, 3, {2030, 12, 1}, 21001002, 30, 0, "v-10");
    row(AgingTable::AgingCr, addDocument(71, 2, {2030, 12, 6}, fy), 71, 3, {2030, 12, 1}, 21001002, 0, 10, "V-10", 21);
    r = reports::loadAging(conn, fy, 1, AgingTable::AgingCr, kToday);
    EXPECT_EQ(lines(r.rows, true).join('\n').toStdString(),
              "2||30|60.0000|||60.0000||60.0000|||\n3|v-10|30|20.0000|||20.0000||20.0000|||\n"
              "1|V-9|30|25.0000|||25.0000||25.0000|||");
}

struct BucketCase {
    qint64 days;
    int ten;
    int thirty;
};

class AgingBucketTest : public ::testing::TestWithParam<BucketCase> {};

// The upper bound belongs to its bucket: with a width of 10, day 10 gives 0 and day 11 gives 1.
// Results stop at 3, so day 91 is 3 for both widths, and negative ages give 0.
TEST_P(AgingBucketTest, EachBoundaryFallsInTheLowerBucket) {
    EXPECT_EQ(reports::agingBucket(GetParam().days, 10), GetParam().ten);
    EXPECT_EQ(reports::agingBucket(GetParam().days, 30), GetParam().thirty);
}

// The day count names the test, and gtest requires unique names, so a day may occur only once in
// this list.
INSTANTIATE_TEST_SUITE_P(Ages, AgingBucketTest,
                         ::testing::Values(BucketCase{-3, 0, 0}, BucketCase{0, 0, 0}, BucketCase{10, 0, 0},
                                           BucketCase{11, 1, 0}, BucketCase{20, 1, 0}, BucketCase{21, 2, 0},
                                           BucketCase{30, 2, 0}, BucketCase{31, 3, 1}, BucketCase{60, 3, 1},
                                           BucketCase{61, 3, 2}, BucketCase{90, 3, 2}, BucketCase{91, 3, 3}),
                         [](const auto& i) { return testnames::join(i.param.days); });

// The preview handlers set by these tests capture locals of the test body by reference. Clearing
// the handler here keeps a later print from calling into variables that are gone.
class AgingWindowTest : public AgingTest {
protected:
    void TearDown() override {
        platform::clearPreviewHandler();
        AgingTest::TearDown();
    }
};

TEST_F(AgingWindowTest, ChoicesAreCheckedAndTheSetSwapsWithoutARun) {
    reports::AgingWindow w(AgingTable::AgingDr);
    w.clock = [] { return kToday; };
    w.LoadAging();
    EXPECT_EQ(w.Aging->model()->rowCount(), 4);
    EXPECT_EQ(w.T[0]->text(), "80.00");
    EXPECT_EQ(w.T[8]->text(), "210.00");
    EXPECT_FALSE(w.ACodeTxt->isEnabled());
    // Column 10 belongs to the thirty-day set and column 6 to the ten-day set, which is the one
    // shown at opening.
    EXPECT_TRUE(w.Aging->isColumnHidden(10));
    EXPECT_FALSE(w.Aging->isColumnHidden(6));

    platform::ScriptedMessages boxes;
    w.SelectOpt->setChecked(true);
    w.ACodeTxt->setText("99999999");
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().text, "Select a valid customer to view aging.");
    EXPECT_EQ(boxes.last().title, "Select Customer");
    // A rejected choice returns before loading, so the four rows of the earlier run stay in the
    // grid.
    EXPECT_EQ(w.Aging->model()->rowCount(), 4);
    // A vendor's code resolves among all accounts and lists nothing here.
    w.ACodeTxt->setText("21001002");
    EXPECT_TRUE(w.display());
    EXPECT_EQ(w.Aging->model()->rowCount(), 0);
    // A run that finds nothing shows zero totals, whereas a failed one blanks them, as a later
    // test checks.
    EXPECT_EQ(w.T[8]->text(), "0.00");

    // Drops the single account first; otherwise the vendor's code would still narrow the
    // employee's list to nothing.
    w.AllOpt->setChecked(true);
    w.EmployeeOpt->setChecked(true);
    w.EmployeeList->setEditText("Nobody");
    EXPECT_FALSE(w.print());
    EXPECT_EQ(boxes.last().text, "Select a valid employee to print report");
    EXPECT_EQ(boxes.last().title, "Select Employee");
    w.EmployeeList->setEditText("Asad");
    EXPECT_TRUE(w.display());
    EXPECT_EQ(w.Aging->model()->rowCount(), 3);

    // Switching the set only swaps which columns are hidden. No display() follows, and the
    // employee's three rows are still there.
    w.GapOpt[1]->setChecked(true);
    EXPECT_FALSE(w.Aging->isColumnHidden(10));
    EXPECT_TRUE(w.Aging->isColumnHidden(6));
    EXPECT_EQ(w.Aging->model()->rowCount(), 3);
}

// The totals strip follows the bucket set, and the payables offer no employee.
TEST_F(AgingWindowTest, TheTotalsFollowTheSetAndThePayablesHaveNoEmployee) {
    reports::AgingWindow w(AgingTable::AgingDr);
    w.clock = [] { return kToday; };
    w.show();
    w.resize(1600, w.height());  // room for every column: a box shows only under a whole column
    ASSERT_TRUE(w.display());
    // Lists the total boxes on screen. isVisible() is true only once the window itself is shown,
    // hence the show() above.
    const auto shown = [&] {
        QStringList out;
        for (QLineEdit* t : w.T)
            if (t->isVisible()) out << t->objectName() + "=" + t->text();
        return out.join(' ').toStdString();
    };
    EXPECT_EQ(shown(), "T1=80.00 T2=50.00 T3=0.00 T4=80.00 T9=210.00");
    QTest::mouseClick(w.GapOpt[1], Qt::LeftButton);
    EXPECT_EQ(shown(), "T5=130.00 T6=0.00 T7=0.00 T8=80.00 T9=210.00");
    EXPECT_EQ(w.TtlLbl->text(), "Totals Rs.");

    reports::AgingWindow v(AgingTable::AgingCr);
    // The payables window leaves this pointer null, so code shared by both kinds has to check it
    // before use.
    EXPECT_EQ(v.EmployeeOpt, nullptr);
    EXPECT_EQ(v.findChild<QCheckBox*>("SelectionOpt_1"), nullptr);
    EXPECT_EQ(v.SelectOpt->text(), "Select Vendor");
}

TEST_F(AgingWindowTest, AgesAtTheComputersDateOfEachRefreshAndNamesTheBucketSets) {
    reports::AgingWindow w(AgingTable::AgingDr);
    EXPECT_EQ(w.GapOpt[0]->text(), "Days Gap (0-10, 11-20, 21-30 and Above 30 Days)");
    EXPECT_EQ(w.GapOpt[1]->text(), "Days Gap (0-30, 31-60, 61-90 and Above 90 Days)");
    QDate day = kToday;
    w.clock = [&] { return day; };
    ASSERT_TRUE(w.display());
    const QString before = w.T[0]->text();
    // The window stays open past midnight: the next refresh ages a day later.
    day = kToday.addDays(40);
    ASSERT_TRUE(w.display());
    EXPECT_EQ(w.today, day);
    EXPECT_NE(w.T[0]->text(), before);
}

TEST_F(AgingWindowTest, EveryShownColumnShowsWholeAtTheOpeningSize) {
    reports::AgingWindow w(AgingTable::AgingDr);
    w.show();
    QHeaderView* header = w.Aging->horizontalHeader();
    // Hidden columns are skipped, since only the visible set competes for the width of the
    // viewport.
    int total = 0, stretched = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        total += header->sectionSize(c);
        if (header->sectionResizeMode(c) == QHeaderView::Stretch) ++stretched;
    }
    gridchecks::expectColumnsShowHeadingsAndValues(w.Aging);
    // One column takes the room the window has over; columns wider than the window scroll.
    if (total <= w.Aging->viewport()->width()) EXPECT_EQ(stretched, 1);
    else gridchecks::expectScrollsToItsLastColumn(w.Aging);

    // The arrows move inside the grid; Tab leaves it from any cell, which stays current.
    w.clock = [] { return kToday; };
    ASSERT_TRUE(w.display());
    // A widget gets keyboard focus only in the active window, so without this the focus checks
    // below could not hold.
    QApplication::setActiveWindow(&w);
    w.Aging->setFocus();
    w.Aging->setCurrentIndex(w.Aging->model()->index(0, 0));
    QTest::keyClick(w.Aging, Qt::Key_Right);
    EXPECT_EQ(w.Aging->currentIndex(), w.Aging->model()->index(0, 1));
    ASSERT_TRUE(w.Aging->hasFocus());
    // By default a QTableView uses Tab to step from cell to cell, so this passes only while that
    // navigation is switched off for the grid.
    QTest::keyClick(w.Aging, Qt::Key_Tab);
    EXPECT_FALSE(w.Aging->hasFocus());
    EXPECT_EQ(w.Aging->currentIndex(), w.Aging->model()->index(0, 1));
}

TEST_F(AgingWindowTest, AFailedRefreshEmptiesTheTotalsSaysSoAndPrintsNothing) {
    reports::AgingWindow w(AgingTable::AgingDr);
    w.clock = [] { return kToday; };
    ASSERT_TRUE(w.display());
    ASSERT_EQ(w.T[8]->text(), "210.00");
    // Renaming the table makes the next query fail for real, after a good run has left rows and
    // totals that must not remain on screen.
    db::exec(conn, "ALTER TABLE AgingDr RENAME TO AgingDrGone");
    platform::ScriptedMessages boxes;
    int previews = 0;
    platform::setPreviewHandler([&](const platform::ReportDocument&) { ++previews; });
    EXPECT_FALSE(w.display());
    EXPECT_EQ(w.Aging->model()->rowCount(), 0);
    // Blank, not 0.00: a zero would read as a result.
    for (QLineEdit* t : w.T) EXPECT_EQ(t->text(), "") << t->objectName().toStdString();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("The aging could not be refreshed")) << boxes.last().text.toStdString();
    // Printing after the failure must stop as well, without reaching the preview handler.
    EXPECT_FALSE(w.print());
    EXPECT_EQ(previews, 0);
    db::exec(conn, "ALTER TABLE AgingDrGone RENAME TO AgingDr");
}

// A non-tax invoice whose serial the customer's tax invoice carries too, and
// bills without the vendor's number (one of each kind, of one serial), read
// apart in the grid and in the print, where each number prints whole.
TEST_F(AgingWindowTest, NumbersTellTheKindsAndTheConvertedBillsApart) {
    // Serial 1 now exists as kind 31 and kind 32 for the same customer, a day apart. Only the
    // "(Non Tax)" suffix tells them apart in the column.
    invoice(32, 1, {2030, 12, 22}, 12001002, 15);
    row(AgingTable::AgingCr, addDocument(22, 2, {2030, 12, 2}, fy), 22, 2, {2030, 12, 2}, 21001002, 35, 0);
    struct Case {
        AgingTable table;
        QStringList numbers;  // the grid's "Invoice No." column
    };
    const QVector<Case> cases = {
        {AgingTable::AgingDr, {"5", "2", "1", "1 (Non Tax)", "6"}},
        {AgingTable::AgingCr, {"Bill No. 2", "V-9", "Bill No. 2 (Non Tax)"}},
    };
    for (const Case& c : cases) {
        reports::AgingWindow w(c.table);
        w.clock = [] { return kToday; };
        w.show();
        ASSERT_TRUE(w.display());
        const QAbstractItemModel* m = w.Aging->model();
        QStringList numbers;
        for (int r = 0; r < m->rowCount(); ++r) numbers << m->index(r, 2).data().toString();
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "  Invoice No.");
        EXPECT_EQ(numbers, c.numbers);
        gridchecks::expectColumnsShowHeadingsAndValues(w.Aging);
        QStringList printed;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) {
            EXPECT_EQ(cutTexts(d), QStringList());
            // A number too wide for its cell wraps onto the next line, whole.
            QStringList texts;
            // Joining the text items with spaces lets a number that was wrapped between two words
            // be found in one piece.
            for (const platform::ReportItem& i : d.pages.front().items)
                if (i.kind == platform::ReportItem::Kind::Text) texts << i.text;
            const QString all = texts.join(u' ');
            for (const QString& n : c.numbers)
                if (all.contains(n)) printed << n;
        });
        // The handler fills the list in the order of the expected numbers, so equality means that
        // each of them was found on the first page.
        EXPECT_TRUE(w.print());
        EXPECT_EQ(printed, c.numbers);
    }
}

TEST_F(AgingWindowTest, PrintsTheChosenSetWithTheWindowsTotals) {
    reports::AgingWindow w(AgingTable::AgingDr);
    w.clock = [] { return kToday; };
    w.GapOpt[1]->setChecked(true);
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
    });
    // No display() comes first: print() loads the rows itself, using the clock and the set chosen
    // above.
    EXPECT_TRUE(w.print());
    EXPECT_EQ(session::loginState().SaleOrPurchase, 4);
    EXPECT_TRUE(text.contains("Dellory Traders\nAccounts Receivables Aging")) << text.toStdString();
    EXPECT_TRUE(text.contains("0-30 Days 31-60 Days 61-90 Days")) << text.toStdString();
    EXPECT_TRUE(text.contains("Bano Mart 213 5 01-06-2030 80.00 80.00 80.00")) << text.toStdString();
    // The first figure adds the invoice amounts, 80 + 50 + 100 + 10 = 240. The four buckets
    // follow, then the open balance, which is 30 less because of the receipt.
    EXPECT_TRUE(text.contains("Totals Rs. 240.00 130.00 0.00 0.00 80.00 210.00")) << text.toStdString();

    reports::AgingWindow v(AgingTable::AgingCr);
    v.clock = [] { return kToday; };
    // The handler is still installed and overwrites the text, so the checks below read the
    // payables print.
    EXPECT_TRUE(v.print());
    EXPECT_EQ(session::loginState().SaleOrPurchase, 2);
    EXPECT_TRUE(text.contains("Accounts Payables Aging")) << text.toStdString();
    EXPECT_TRUE(text.contains("Supplier One 30 V-9 01-12-2030 40.00 25.00 25.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("0-10 Days 11-20 Days 21-30 Days")) << text.toStdString();
}

}  // namespace
