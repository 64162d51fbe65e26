/*
 * Builds the sale and purchase report windows over one small set of documents and checks what they
 * show on screen, in print and in the exported sheet. The fixture writes the documents before a
 * test creates a window, because a window runs its report as it is constructed; data added later
 * in a test therefore also has to go in before the window that should show it. Tests then tick
 * filters, press the view or print button or export, and compare texts. The expected totals are
 * sums over the fixture's amounts, so changing one document there moves figures in many tests.
 */
#include "reports/ItemSummaries.h"
#include "reports/TradeReports.h"
#include "reports/TrialBalance.h"
#include "db/Format.h"

#include "app/WindowCatalog.h"

#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/LedgerFixture.h"
#include "reports/SheetCells.h"
#include "session/SharedLists.h"
#include "PdfText.h"
#include "platform/GridChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

using reports::ReportWindow;

namespace {

// A month of sales and purchases of company 1 that shows each column's rule:
// a sales tax invoice with carriage and a discount, a non-tax invoice and a
// return (the one with excise duty) of the same customers; an invoice whose
// customer is not in the chart; an unposted and a cancelled invoice; and on
// the purchase side a bill, a non-tax bill on the same day (listed by the
// vendor's number), a return and a bill of a vendor not in the chart.
class TradeReportsTest : public LedgerFixture {
protected:
    // Order matters here: people, regions, sector and account groups come first, then the accounts
    // that point to them, then the documents. The tests create their windows after this has run,
    // so the first run of each report already finds everything.
    void SetUp() override {
        LedgerFixture::SetUp();
        // The printed headings take these texts: the register test looks for the address and the
        // S.T. number, the party summary test for the N.T.N.
        session::LoginState& s = session::loginState();
        s.BizAdd = "12 Mall Road";
        s.BizGST = "S.T. Reg. No. 11-22";
        s.BizNTN = "N.T.N. 777";
        // Asad has a department and Bina has none, so a department filter can tell the two apart.
        // Employee 1 is replaced if already present, while employee 2 is a plain insert.
        db::exec(conn, "INSERT OR REPLACE INTO Employees (EmpID, EmpName, Department) VALUES (1, 'Asad', 'Sales')");
        db::exec(conn, "INSERT INTO Employees (EmpID, EmpName) VALUES (2, 'Bina')");
        db::exec(conn, "INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (901, 'North'), (902, 'South')");
        db::exec(conn, "INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (905, 'Hills', 901)");
        db::exec(conn, "INSERT INTO BizSectors (SectorID, SectorName) VALUES (901, 'Retail')");
        // A group's number is the first five digits of its accounts' codes: 12002001 belongs to
        // 12002 and 21002001 to 21002. Wholesale sits under type 120 and Importers under 210,
        // which is why Wholesale is a valid customer type and an invalid vendor type.
        db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12002, 'Wholesale', 120), "
                       "(21002, 'Importers', 210)");
        addAccount(12001002, "Ali Stores");
        // Ali Stores alone gets a sector and regions, so those filters have to drop Bano Mart.
        db::exec(conn, "UPDATE AccLevel3 SET SectorID = 901, Region1ID = 901, Region2ID = 905 WHERE AccCode = 12001002");
        addAccount(12002001, "Bano Mart");
        addAccount(21001002, "Supplier One");
        addAccount(21002001, "Import House");
        // Reloaded after the last account is in, so that a code typed into a window finds its
        // party's name.
        session::reloadAccountList();

        // The amount is what the party owes after discount, tax and carriage. The report works
        // back from it: 1190 - 170 tax - 10 carriage = 1,010.00 excluding tax, and adding the
        // discount of 20 gives the 1,030.00 of the first amount column.
        s1 = doc(31, 1, {2030, 8, 1}, 12001002, "Ali Stores", 1, 1190, 10, 170, 0, 20, "");
        line(s1, 1, "A1", "Widget", 0, 10, 100, 1000, 17, 170, 0, 1170);
        line(s1, 2, "B1", "Gadget", 0, 2, 5, 10, 0, 0, 0, 10);
        s2 = doc(32, 2, {2030, 8, 1}, 12002001, "Bano Mart", 2, 500, 0, 0, 0, 0, "");
        line(s2, 1, "B1", "Gadget", 0, 100, 5, 500, 0, 0, 0, 500);
        // The second tax of 2 is part of the 119 but of neither the G.S.T. nor the value: 119 - 17
        // - 2 = 100. It makes a row whose shown value and G.S.T. add up to 117 and not to its
        // total, so a report that forgot this tax would show 102.
        s3 = doc(35, 1, {2030, 8, 10}, 12001002, "Ali Stores", 1, 119, 0, 17, 2, 0, "");
        line(s3, 1, "A1", "Widget", 1, 0, 100, 100, 17, 17, 2, 119);
        // Code 12009999 has no account. The sale reports leave this invoice out, so its 50 must
        // not turn up in any expected sale total.
        const qint64 ghost = doc(31, 2, {2030, 8, 20}, 12009999, "Ghost Traders", 1, 50, 0, 0, 0, 0, "");
        line(ghost, 1, "A1", "Widget", 0, 1, 50, 50, 0, 0, 0, 50);
        // The unposted 70 and the cancelled 80 are otherwise ordinary invoices of a known
        // customer; if either state were ignored, the totals would be too high by that amount.
        setPosted(doc(31, 3, {2030, 8, 25}, 12001002, "Ali Stores", 1, 70, 0, 0, 0, 0, ""), false);
        setCancelled(doc(31, 4, {2030, 8, 26}, 12001002, "Ali Stores", 1, 80, 0, 0, 0, 0, ""), true);
        // Falls in September, outside the August periods some tests set, and has no employee, so
        // no employee or department filter finds it. Its cents show where a print rounds to whole
        // units: 1234.56 prints as 1,235 on a register line.
        s7 = doc(31, 5, {2030, 9, 5}, 12002001, "Bano Mart", 0, 1444.44, 0, 209.88, 0, 0, "");
        line(s7, 1, "A1", "Widget", 0, 2, 617.28, 1234.56, 17, 209.88, 0, 1444.44);

        // Shares its date with the next bill but has the later vendor's number, INV-B against
        // INV-A, though it is inserted first and has the lower type. Only sorting by the vendor's
        // number within a day puts INV-A on top.
        p1 = doc(21, 1, {2030, 8, 2}, 21001002, "Supplier One", 1, 585, 0, 85, 0, 0, "INV-B");
        line(p1, 1, "A1", "Widget", 5, 0, 100, 500, 17, 85, 0, 585);
        p2 = doc(22, 1, {2030, 8, 2}, 21002001, "Import House", 2, 300, 0, 0, 0, 0, "INV-A");
        line(p2, 1, "B1", "Gadget", 60, 0, 5, 300, 0, 0, 0, 300);
        p3 = doc(25, 1, {2030, 8, 15}, 21001002, "Supplier One", 1, 117, 0, 17, 0, 0, "DN-1");
        line(p3, 1, "A1", "Widget", 0, 1, 100, 100, 17, 17, 0, 117);
        // The vendor has no account, as with the ghost customer, but the purchase reports do keep
        // this bill; its 234 is part of the expected 1,002.00.
        p4 = doc(21, 2, {2030, 8, 18}, 21009999, "Ghost Supplies", 0, 234, 0, 34, 0, 0, "INV-C");
        line(p4, 1, "A1", "Widget", 2, 0, 100, 200, 17, 34, 0, 234);
    }
    // The preview handler and the workbook opener are set through free functions and outlive a
    // window, and the handlers refer to locals of the test that set them. They are reset here so
    // that the next test starts without them.
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        LedgerFixture::TearDown();
    }

    // Adds the bare document through the base fixture, then fills in the columns the reports read,
    // and returns its TranNo for the lines. The S.T.R.N. and N.T.N. texts are built from the
    // party's code and the address from its name, so a test can tell which party a printed or
    // exported text came from. An emp of 0 is stored as NULL, a document without an employee.
    qint64 doc(int type, int docNo, const QDate& date, int party, const QString& name, int emp, double amount,
               double carriage, double tax1, double tax2, double discount, const QString& d1) {
        const qint64 t = addDocument(type, docNo, date, fy);
        db::exec(conn,
                 "UPDATE Transactions SET PartyCode2 = ?, Text1 = ?, Text2 = ?, Text4 = ?, Text5 = ?, EmpID = ?, "
                 "TrAmount = ?, Carriage = ?, Tax1 = ?, Tax2 = ?, Discount = ?, D1 = ? WHERE TranNo = ?",
                 {party, name, name + " Street", "STR-" + QString::number(party), "NTN-" + QString::number(party),
                  emp ? QVariant(emp) : QVariant(), amount, carriage, tax1, tax2, discount, d1, t});
        return t;
    }
    // Writes one stock line exactly as given; nothing is derived, so the caller keeps value, tax
    // and total in step with each other and with the document. Sales and purchase returns fill the
    // out quantity, purchases and sale returns the in quantity. The sed argument goes into the
    // second tax column.
    void line(qint64 tranNo, int serial, const QString& code, const QString& name, double in, double out,
              double rate, double value, double taxRate, double tax, double sed, double incl) {
        db::exec(conn,
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Unit, Rate, "
                 "ItemValue, Tax1Rate, Tax1Amt, Tax2Amt, TotalInclTax) VALUES (?, ?, ?, ?, ?, ?, 'Pcs', ?, ?, ?, ?, ?, ?)",
                 {tranNo, serial, code, name, in, out, rate, value, taxRate, tax, sed, incl});
    }

    // A credit note and a debit note of September that only adjust the rate: 10 Widgets at 1.00, no goods moved.
    void addRateAdjustments() {
        // The line still records a quantity of 10 at 1.00, as a real return would, and it is the
        // reports that must show it as 0.00.
        const qint64 credit = doc(35, 2, {2030, 9, 12}, 12001002, "Ali Stores", 1, 10, 0, 0, 0, 0, "");
        line(credit, 1, "A1", "Widget", 10, 0, 1, 10, 0, 0, 0, 10);
        const qint64 debit = doc(25, 2, {2030, 9, 12}, 21001002, "Supplier One", 1, 10, 0, 0, 0, 0, "DN-2");
        line(debit, 1, "A1", "Widget", 0, 10, 1, 10, 0, 0, 0, 10);
        // This mark is what sets the two notes apart from ordinary returns such as CN 1, whose
        // quantity shows as (1.00).
        db::exec(conn, "UPDATE Transactions SET Text7 = '1' WHERE TranNo IN (?, ?)", {credit, debit});
    }

    // Reads the text as displayed, with its thousands commas and the brackets of a negative value,
    // so the comparisons cover the format as well as the figure.
    static QString cell(const QTableView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    static QStringList column(const QTableView* grid, int c) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << cell(grid, r, c);
        return out;
    }
    static QString total(const ReportWindow& w, const char* name) { return w.totalBox(name)->text(); }

    // Replaces the workbook opener with one that does nothing, reads the cells back as texts of
    // the form "A5=STI 1", and deletes the file afterwards, so the reading has to come before the
    // removal.
    QStringList exported(ReportWindow& w) {
        platform::setWorkbookOpener([](const QString&) {});
        const QString path = w.exportToExcel();
        EXPECT_FALSE(path.isEmpty());
        const QStringList out = sheetcells::cells(path);
        QFile::remove(path);
        return out;
    }
    // Presses the print button and returns the text of the document handed to the preview. The
    // handler has to be in place before the click, and the text is there when the click returns.
    // Each print made this way is also checked for texts cut off by their boxes.
    QString printed(ReportWindow& w) {
        QString text;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) {
            text = pdfText(d);
            EXPECT_EQ(cutTexts(d), QStringList());
        });
        QTest::mouseClick(w.printButton(), Qt::LeftButton);
        return text;
    }

    // The TranNo values of the documents, for tests that look at the current line or add ledger
    // entries to a document. The ghost, unposted and cancelled invoices are not kept, since no
    // test refers to them again.
    qint64 s1 = 0, s2 = 0, s3 = 0, s7 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

TEST_F(TradeReportsTest, TheSaleReportListsTheYearsPostedSalesWithReturnsNegative) {
    // Nothing is clicked before the first checks: the rows come from the run the window makes when
    // it is created.
    ReportWindow w(reports::saleReportConfig());
    EXPECT_EQ(w.objectName(), "SaleReport");
    EXPECT_EQ(w.windowTitle(), "Sale Report");
    // Opened outside its year: the pickers show the year, the period is not ticked.
    EXPECT_EQ(w.periodDate(0)->date(), QDate(2030, 7, 1));
    EXPECT_EQ(w.periodDate(1)->date(), QDate(2031, 6, 30));
    // The sub region's box stays disabled until the main region's box is ticked.
    EXPECT_FALSE(w.control<QCheckBox>("SelectionOpt_7")->isEnabled());
    for (const char* picker : {"EmployeeList", "SubList", "SectorList", "EmpDeptt", "RegionList1", "RegionList2",
                               "ACodeTxt", "Acc", "DateFrom", "DateTo"})
        EXPECT_FALSE(w.findChild<QWidget*>(picker)->isEnabled()) << picker;
    // The invoice of a customer missing from the chart is left out.
    EXPECT_EQ(column(w.grid(), 0), QStringList({"STI 1", "SI 2", "CN 1", "STI 5"}))
        << column(w.grid(), 0).join('|').toStdString();
    EXPECT_EQ(column(w.grid(), 2), QStringList({"Ali Stores", "Bano Mart", "Ali Stores", "Bano Mart"}));
    EXPECT_EQ(cell(w.grid(), 0, 1), "01-08-30");
    // Amount, Discount, Excl., G.S.T., Carriage, Incl.
    QStringList first, ret;
    // Collects columns 3 to 8 of two rows in one pass: row 0 is the invoice STI 1 and row 2 the
    // return CN 1, whose amounts must come out negative.
    for (int c = 3; c < 9; ++c) first << cell(w.grid(), 0, c), ret << cell(w.grid(), 2, c);
    EXPECT_EQ(first, QStringList({"1,030.00", "20.00", "1,010.00", "170.00", "10.00", "1,190.00"}));
    EXPECT_EQ(ret, QStringList({"(100.00)", "0.00", "(100.00)", "(17.00)", "0.00", "(119.00)"}));
    // The return counts against the sales: 1030 + 500 - 100 + 1234.56 = 2,664.56. Likewise the
    // total including tax is 1190 + 500 - 119 + 1444.44 = 3,015.44.
    EXPECT_EQ(total(w, "TGr"), "2,664.56");
    EXPECT_EQ(total(w, "TD"), "20.00");
    EXPECT_EQ(total(w, "TEx"), "2,644.56");
    EXPECT_EQ(total(w, "TGST"), "362.88");
    EXPECT_EQ(total(w, "TFr"), "10.00");
    EXPECT_EQ(total(w, "TIn"), "3,015.44");
    // After a run the first row is the current line, and these two boxes hold its document's
    // number and type; drilling down starts from the current line.
    EXPECT_EQ(w.LTranNo->text(), QString::number(s1));
    EXPECT_EQ(w.LTranType->text(), "31");

    // Each option keeps the returns; the period counts both its days.
    w.option(2)->click();
    // Option 2 leaves the non-tax invoice and the return: 500 - 119 = 381.00.
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    EXPECT_EQ(total(w, "TIn"), "381.00");
    w.option(1)->click();
    w.selectionOpt(3)->click();
    w.periodDate(0)->setDate(QDate(2030, 8, 1));
    w.periodDate(1)->setDate(QDate(2030, 8, 10));
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_EQ(column(w.grid(), 2), QStringList({"Ali Stores", "Ali Stores"}));
    // With option 1 and both end days included, STI 1 of August 1 and CN 1 of August 10 remain:
    // 1190 - 119 = 1,071.00. Losing either end day would change the figure.
    EXPECT_EQ(total(w, "TIn"), "1,071.00");
    // Returns above sales: the total's brackets follow a blank.
    w.periodDate(0)->setDate(QDate(2030, 8, 2));
    // Starting one day later drops STI 1 and leaves the return alone, which makes the total
    // negative.
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_EQ(total(w, "TIn"), " (119.00)");
    // A start after the end gives no rows and no message.
    w.periodDate(0)->setDate(QDate(2030, 9, 1));
    platform::ScriptedMessages boxes;
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(w.grid()->model()->rowCount(), 0);
    EXPECT_EQ(total(w, "TGr"), "0.00");
}

// A run reads the period's date boxes as they show: a text that is no date refuses the run at
// once, before it reads anything, and stays as typed; the grid keeps what the last run gave.
TEST_F(TradeReportsTest, APeriodDateThatIsNoDateRefusesTheRunAsTyped) {
    ReportWindow w(reports::saleReportConfig());
    // The window is shown because the test gives the date box the focus and types into it as a
    // user would.
    w.show();
    w.selectionOpt(3)->click();
    w.periodDate(0)->setDate(QDate(2030, 8, 1));
    w.periodDate(1)->setDate(QDate(2030, 8, 10));
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    const int rows = w.grid()->model()->rowCount();
    ASSERT_GT(rows, 0);
    QDateEdit* from = w.periodDate(0);
    from->setFocus();
    // Selects the whole date so that the typed text replaces it instead of being inserted into it.
    from->selectAll();
    QTest::keyClicks(from, "32-07-2030");
    platform::ScriptedMessages boxes;
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "\"32-07-2030\" is not a date. Please type the date as dd-mm-yyyy.");
    EXPECT_EQ(boxes.last().title, "Invalid Date");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(from->text(), "32-07-2030");
    EXPECT_EQ(w.grid()->model()->rowCount(), rows);
    // Lets pending events run, since work queued by the refusal, such as a change of focus, might
    // otherwise raise a second message after the count was checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(TradeReportsTest, EachFilterNarrowsTheSaleReportByItsColumn) {
    struct Case {
        const char* box;
        const char* picker;
        const char* text;
        QStringList parties;
    };
    // Bina yields one invoice although Bano Mart has two, because the September one has no
    // employee. South is a valid region without customers: it must give an empty grid and no
    // message, unlike an unknown region, which is refused.
    const QVector<Case> cases = {
        {"SelectionOpt_0", "ACodeTxt", "12002001", {"Bano Mart", "Bano Mart"}},
        {"SelectionOpt_1", "EmployeeList", "Bina", {"Bano Mart"}},
        {"SelectionOpt_2", "SubList", "Wholesale", {"Bano Mart", "Bano Mart"}},
        {"SelectionOpt_4", "SectorList", "Retail", {"Ali Stores", "Ali Stores"}},
        {"SelectionOpt_5", "EmpDeptt", "sales", {"Ali Stores", "Ali Stores"}},  // letter case ignored
        {"SelectionOpt_6", "RegionList1", "North", {"Ali Stores", "Ali Stores"}},
        {"SelectionOpt_6", "RegionList1", "South", {}},
    };
    // Each case gets its own window, so no tick or typed text carries over from the case before.
    for (const Case& c : cases) {
        ReportWindow w(reports::saleReportConfig());
        w.findChild<QCheckBox*>(c.box)->click();
        QWidget* picker = w.findChild<QWidget*>(c.picker);
        ASSERT_TRUE(picker->isEnabled()) << c.box;
        // A combo box is typed into through its line edit, while the party code box is a line edit
        // itself and takes the keys directly.
        if (auto* combo = qobject_cast<QComboBox*>(picker))
            QTest::keyClicks(combo->lineEdit(), c.text);
        else
            QTest::keyClicks(picker, c.text);
        platform::ScriptedMessages boxes;
        QTest::mouseClick(w.viewButton(), Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0) << c.box;
        EXPECT_EQ(column(w.grid(), 2), c.parties) << c.box << " " << c.text;
        // Unticked, the filter adds nothing, whatever its picker shows.
        w.findChild<QCheckBox*>(c.box)->click();
        QTest::mouseClick(w.viewButton(), Qt::LeftButton);
        // All four listed documents are back even though the picker still holds the text typed
        // above.
        EXPECT_EQ(w.grid()->model()->rowCount(), 4) << c.box;
    }
    // The sub regions follow the main region; unticking the main region unticks them.
    ReportWindow w(reports::saleReportConfig());
    w.selectionOpt(6)->click();
    EXPECT_TRUE(w.selectionOpt(7)->isEnabled());
    auto* main = w.control<QComboBox>("RegionList1");
    auto* sub = w.control<QComboBox>("RegionList2");
    // The sub region list is empty until a main region is named, then fills with that region's
    // own: North has Hills and nothing else.
    EXPECT_EQ(sub->count(), 0);
    QTest::keyClicks(main->lineEdit(), "North");
    EXPECT_EQ(sub->count(), 1);
    w.selectionOpt(7)->click();
    QTest::keyClicks(sub->lineEdit(), "Hills");
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    // Hills is set on Ali Stores alone, which leaves its invoice and its return.
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    w.selectionOpt(6)->click();
    EXPECT_FALSE(w.selectionOpt(7)->isChecked());
    EXPECT_FALSE(w.selectionOpt(7)->isEnabled());
    EXPECT_FALSE(sub->isEnabled());
}

// One refused run: which report, what is ticked and typed, whether print or view is pressed, and
// the message expected. The texts for a party or an employee say "view" or "print" according to
// the button; those for a customer or vendor type say "view" for both.
struct Refusal {
    const char* name;
    bool sale;
    // Kept in order, because the sub region's box can be ticked only after the main region's.
    QVector<QPair<const char*, const char*>> ticks;  // box, text typed into its picker
    bool print;
    const char* title;
    const char* text;
};

// Joins the documents of the fixture with one refusal per run, so each case starts from a fresh
// set of data.
class TradeRefusals : public TradeReportsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TradeRefusals, TheFirstInvalidFilterStopsTheReport) {
    const Refusal& r = GetParam();
    ReportWindow w(r.sale ? reports::saleReportConfig() : reports::purchaseReportConfig());
    // Both reports open with four rows. That is the baseline for the last check, which would prove
    // nothing if the grid had been empty from the start.
    ASSERT_EQ(w.grid()->model()->rowCount(), 4);
    // Maps each filter's box to the picker it enables. The period's box is missing because no case
    // here uses it.
    const QMap<QString, QString> pickers = {
        {"SelectionOpt_0", "ACodeTxt"},   {"SelectionOpt_1", "EmployeeList"}, {"SelectionOpt_2", "SubList"},
        {"SelectionOpt_4", "SectorList"}, {"SelectionOpt_5", "EmpDeptt"},     {"SelectionOpt_6", "RegionList1"},
        {"SelectionOpt_7", "RegionList2"}};
    for (const auto& [box, text] : r.ticks) {
        w.findChild<QCheckBox*>(box)->click();
        QWidget* picker = w.findChild<QWidget*>(pickers.value(box));
        if (auto* combo = qobject_cast<QComboBox*>(picker))
            QTest::keyClicks(combo->lineEdit(), text);
        else
            QTest::keyClicks(picker, text);
    }
    // Set up after the typing and before the button is pressed, so the single message counted is
    // the one from the run. With two invalid filters ticked there must still be just one, for the
    // first that the report checks.
    platform::ScriptedMessages boxes;
    bool printed = false;
    // Notes whether a document reaches the preview; a refused print must stop before that.
    platform::setPreviewHandler([&](const platform::ReportDocument&) { printed = true; });
    QTest::mouseClick(r.print ? w.printButton() : w.viewButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, r.title);
    EXPECT_EQ(boxes.last().text, r.text);
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_FALSE(printed);
    // The grid keeps the previous rows.
    EXPECT_EQ(w.grid()->model()->rowCount(), 4);
}

// The cases with two bad filters fix the order of the checks: customer type before customer,
// department before employee, vendor before employee. In SubRegion both names exist, but Hills
// lies under North, so it is refused together with South.
INSTANTIATE_TEST_SUITE_P(
    Filters, TradeRefusals,
    ::testing::Values(
        Refusal{"CustomerType", true, {{"SelectionOpt_2", "Nobody"}}, false, "Invalid Customer Type",
                "Select a valid customer type to view report"},
        Refusal{"CustomerTypeBeforeCustomer", true, {{"SelectionOpt_0", "99"}, {"SelectionOpt_2", "Nobody"}}, true,
                "Invalid Customer Type", "Select a valid customer type to view report"},
        Refusal{"Customer", true, {{"SelectionOpt_0", "99999999"}}, false, "Invalid Party",
                "Select a valid party to view report"},
        Refusal{"CustomerOnPrint", true, {{"SelectionOpt_0", ""}}, true, "Invalid Party",
                "Select a valid party to print report"},
        Refusal{"MainRegion", true, {{"SelectionOpt_6", "Atlantis"}}, false, "Invalid Region",
                "Select a valid region to view report"},
        Refusal{"SubRegion", true, {{"SelectionOpt_6", "South"}, {"SelectionOpt_7", "Hills"}}, false, "Invalid Region",
                "Select a valid region to view report"},
        Refusal{"Sector", true, {{"SelectionOpt_4", "Farming"}}, false, "Invalid Sector",
                "Select a valid sector to view report"},
        Refusal{"DepartmentBeforeEmployee", true, {{"SelectionOpt_1", "Zed"}, {"SelectionOpt_5", "Nobody"}}, false,
                "Invalid Department", "Select a valid department to view report"},
        Refusal{"EmployeeOnPrint", true, {{"SelectionOpt_1", "Zed"}}, true, "Invalid Employee",
                "Select a valid employee to print report"},
        Refusal{"VendorType", false, {{"SelectionOpt_2", "Wholesale"}}, true, "Invalid Vendor Type",
                "Select a valid vendor type to view report"},
        Refusal{"Vendor", false, {{"SelectionOpt_0", "1"}, {"SelectionOpt_1", "Zed"}}, false, "Invalid Party",
                "Select a valid party to view report"},
        Refusal{"PurchaseEmployee", false, {{"SelectionOpt_1", "Zed"}}, false, "Invalid Employee",
                "Select a valid employee to view report"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(TradeReportsTest, ThePurchaseReportKeepsAVendorMissingFromTheChart) {
    // The ghost vendor's bill is kept here, while the sale report drops its ghost customer; the
    // two reports treat a missing account differently on purpose of the expected rows below.
    ReportWindow w(reports::purchaseReportConfig());
    EXPECT_EQ(w.objectName(), "PurchaseReport");
    // Same day: by the vendor's own number.
    EXPECT_EQ(column(w.grid(), 0), QStringList({"INV-A", "INV-B", "DN-1", "INV-C"}));
    EXPECT_EQ(column(w.grid(), 2), QStringList({"Import House", "Supplier One", "Supplier One", "Ghost Supplies"}));
    // 500 + 300 - 100 + 200 = 900.00, and with tax 585 + 300 - 117 + 234 = 1,002.00: the purchase
    // return is subtracted and the ghost vendor's bill included.
    EXPECT_EQ(total(w, "TEx"), "900.00");
    EXPECT_EQ(total(w, "TGST"), "102.00");
    EXPECT_EQ(total(w, "TIn"), "1,002.00");
    // The vendor type is read from the code's first five digits.
    w.selectionOpt(2)->click();
    QTest::keyClicks(w.control<QComboBox>("SubList")->lineEdit(), "Importers");
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    // Import House's code 21002001 begins with 21002, the number of Importers; the other vendors'
    // codes begin with 21001 and 21009.
    EXPECT_EQ(column(w.grid(), 2), QStringList({"Import House"}));
    w.selectionOpt(2)->click();
    w.selectionOpt(0)->click();
    QTest::keyClicks(w.subjectCode() ? w.subjectCode() : w.control<QLineEdit>("ACodeTxt"), "21001002");
    EXPECT_EQ(w.control<QLineEdit>("Acc")->text(), "Supplier One");
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    EXPECT_EQ(column(w.grid(), 0), QStringList({"INV-B", "DN-1"}));
    // The bill less its return: 585 - 117 = 468.00.
    EXPECT_EQ(total(w, "TIn"), "468.00");
}

TEST_F(TradeReportsTest, TheSaleReportPrintsEachTypeAndTheNetTotal) {
    ReportWindow w(reports::saleReportConfig());
    // Chosen without pressing the view button. The print runs the report itself, so the option
    // must take effect in the printed text and afterwards in the grid.
    w.option(1)->click();
    const QString text = printed(w);
    EXPECT_TRUE(text.contains("Dellory Traders")) << text.toStdString();
    EXPECT_TRUE(text.contains("Sale Report")) << text.toStdString();
    EXPECT_TRUE(text.contains("For The Period Ended On June 30, 2031")) << text.toStdString();
    EXPECT_TRUE(text.contains("SALES TAX INVOICES")) << text.toStdString();
    EXPECT_TRUE(text.contains("SALE RETURNS")) << text.toStdString();
    EXPECT_FALSE(text.contains("SALES INVOICES (NON SALES TAX)")) << text.toStdString();
    EXPECT_TRUE(text.contains("STI 1 01-08-30 Ali Stores 1,010.00 170.00 10.00 1,190.00")) << text.toStdString();
    // The return prints unsigned in its group; the net total subtracts it.
    EXPECT_TRUE(text.contains("CN 1 10-08-30 Ali Stores 100.00 17.00 0.00 119.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("SALE RETURNS -- Gross Total Rs. 100.00 17.00 0.00 119.00")) << text.toStdString();
    // 1010 + 1234.56 - 100 = 2,144.56 before tax and 1190 + 1444.44 - 119 = 2,515.44 with it; the
    // non-tax invoice of 500 is out.
    EXPECT_TRUE(text.contains("Net Total Rs. 2,144.56 362.88 10.00 2,515.44")) << text.toStdString();
    EXPECT_TRUE(text.contains("Printed By: Administrator")) << text.toStdString();
    // The grid shows what was printed.
    EXPECT_EQ(w.grid()->model()->rowCount(), 3);
    EXPECT_EQ(total(w, "TIn"), "2,515.44");

    ReportWindow p(reports::purchaseReportConfig());
    const QString bought = printed(p);
    EXPECT_TRUE(bought.contains("Purchase Report")) << bought.toStdString();
    EXPECT_TRUE(bought.contains("PURCHASES (NON SALES TAX)")) << bought.toStdString();
    EXPECT_TRUE(bought.contains("INV-C 18-08-30 Ghost Supplies 200.00 34.00 0.00 234.00")) << bought.toStdString();
    EXPECT_TRUE(bought.contains("Net Total Rs. 900.00 102.00 0.00 1,002.00")) << bought.toStdString();
}

TEST_F(TradeReportsTest, TheSaleReportExportsWhatTheGridShowsWithTheBoxesTotals) {
    ReportWindow w(reports::saleReportConfig());
    // The four documents fill rows 5 to 8, row 9 stays blank and the totals stand in row 10. The
    // lines are plain numbers such as 1190 or -119, while the totals repeat the boxes' texts with
    // their commas.
    const QStringList c = exported(w);
    for (const char* want : {"A1=SALE REPORT", "A2=For The Period Ended On  June 30, 2031", "A4=Invoice No",
                             "D4=N.T.N./C.N.I.C.", "E4=S.T.R.N.", "K4=Amt. Incl. Taxes", "A5=STI 1", "C5=Ali Stores",
                             "D5=NTN-12001002", "E5=STR-12001002", "F5=1030", "K5=1190", "A7=CN 1", "K7=-119",
                             "F10=2,664.56", "K10=3,015.44"})
        EXPECT_TRUE(c.contains(want)) << want << "\n" << c.join('\n').toStdString();
    EXPECT_FALSE(c.join(' ').contains("A9=")) << c.join('\n').toStdString();
}

TEST_F(TradeReportsTest, TheSaleRegisterListsEveryLineAndAgreesWithTheDocuments) {
    ReportWindow w(reports::saleRegisterConfig());
    EXPECT_EQ(w.objectName(), "SaleReportRegister");
    EXPECT_EQ(w.windowTitle(), "Sale Register");
    // One row for each stock line, not for each document: STI 1 has two, and SI 2, CN 1 and STI 5
    // have one each.
    ASSERT_EQ(w.grid()->model()->rowCount(), 5);
    // Invoice, date, customer, item code, item, quantity, unit, rate, excl., GST, incl.
    QStringList ret;
    for (int c = 0; c < 11; ++c) ret << cell(w.grid(), 3, c);
    EXPECT_EQ(ret, QStringList({"1", "10-08-30", "Ali Stores", "A1", "Widget", "(1.00)", "Pcs", "100.00", "(100.00)",
                                "(17.00)", "(119.00)"}));
    EXPECT_EQ(column(w.grid(), 4), QStringList({"Widget", "Gadget", "Gadget", "Widget", "Widget"}));
    EXPECT_EQ(total(w, "TEx"), "2,644.56");
    EXPECT_EQ(total(w, "TGST"), "362.88");
    // 10.00 below the sale report's 3,015.44, because the carriage of STI 1 belongs to the
    // document and is on none of its lines. The value and the tax do agree between the two.
    EXPECT_EQ(total(w, "TIn"), "3,005.44");
    // Whole headings and values, each total under its column.
    w.show();
    // Lets the shown window finish its layout before widths and positions are measured.
    QCoreApplication::processEvents();
    gridchecks::expectColumnsShowHeadingsAndValues(w.grid());
    gridchecks::expectBoxesUnderColumns(w.grid(), {{w.totalBox("TEx"), 8}, {w.totalBox("TGST"), 9}, {w.totalBox("TIn"), 10}});
    // The documents it lists: the same value and tax to the cent.
    const auto sum = [&](const char* sql) {
        // The query adds whole ten-thousandths, so no binary fraction piles up in the sum;
        // fromSqlSum turns the integer back into a decimal. For 362.88 the sum is 3628800.
        return db::Decimal::fromSqlSum(db::scalar(conn, sql, {fy})).toString(2);
    };
    // Adds up the tax of the documents themselves, with returns negative and under the report's
    // own conditions. The join to the accounts drops the ghost customer just as the register does.
    EXPECT_EQ(sum("SELECT SUM(CAST(ROUND((CASE WHEN TranType = 35 THEN -1 ELSE 1 END) * Tax1 * 10000) AS INTEGER)) "
                  "FROM Transactions t JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 WHERE TranType IN (31, 32, 35) "
                  "AND Posted <> 0 AND Cancel = 0 AND FYID = ?"),
              "362.88");
    ReportWindow summary(reports::saleReportConfig());
    EXPECT_EQ(summary.totalBox("TGST")->text(), total(w, "TGST"));
    EXPECT_EQ(summary.totalBox("TEx")->text(), total(w, "TEx"));

    const QString text = printed(w);
    EXPECT_TRUE(text.contains("REGISTER OF SUPPLIES AND SALES (Under Section 22(1)(a) of the Sales Tax Act, 1990)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("12 Mall Road")) << text.toStdString();
    EXPECT_TRUE(text.contains("S.T. Reg. No. 11-22")) << text.toStdString();
    // Whole units on the lines, decimals in the totals; the return's quantity unsigned.
    EXPECT_TRUE(text.contains("5 05-09-30 Bano Mart NTN-12002001 Widget 2.00 Pcs 617.28 1,235 17 % 210 1,444"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("1 10-08-30 Ali Stores NTN-12001002 Widget 1.00 Pcs 100.00 100 17 % 17 119"))
        << text.toStdString();
    // Made of STI 1's two lines and STI 5: 1000 + 10 + 1234.56 = 2,244.56. The lines print whole
    // units, yet the total is summed from the exact values and not from the rounded 1,235.
    EXPECT_TRUE(text.contains("SALES TAX INVOICES -- Gross Total Rs. 2,244.56 379.88 2,624.44")) << text.toStdString();
    EXPECT_TRUE(text.contains("Net Total Rs. 2,644.56 362.88 3,005.44")) << text.toStdString();

    // Five lines fill rows 5 to 9, so the return is row 8 and the totals row 11. Unlike the sale
    // report's sheet, this one holds its totals as numbers, 2644.56 without a comma. The tax rate
    // of the return stays positive.
    const QStringList c = exported(w);
    for (const char* want : {"A1=REGISTER OF SUPPLIES AND SALES (Under Section 22(1)(a) of the Sales Tax Act, 1990)",
                             "A4=Date", "B4=Invoice No", "K4=G.S.T. Rate %", "F5=Widget", "G8=-1", "J8=-100", "K8=17",
                             "L8=-17", "M8=-119", "J11=2644.56", "L11=362.88", "M11=3005.44"})
        EXPECT_TRUE(c.contains(want)) << want << "\n" << c.join('\n').toStdString();
}

TEST_F(TradeReportsTest, TheSaleRegisterAgreesWithTheTrialBalancesSalesTax) {
    // The only entries on the sales tax account: the listed sales' own.
    addLine(s1, 22001002, "Sales Tax Payable", QVariant(), 170.0);
    // The return's tax goes on the opposite side from the invoices' tax, so the account ends at
    // 170 - 17 + 209.88 = 362.88.
    addLine(s3, 22001002, "Sales Tax Payable", 17.0, QVariant());
    addLine(s7, 22001002, "Sales Tax Payable", QVariant(), 209.88);
    reports::AccountSelection tax;
    tax.scope = reports::AccountScope::Range;
    // A range that starts and ends at the same code selects that single account, hence the one row
    // expected below.
    tax.codeFrom = tax.codeTo = 22001002;
    const QDate from(2030, 8, 1), to(2030, 9, 30);
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, fy, 1, tax, from, to);
    ASSERT_EQ(tb.six.rowCount(), 1);
    // Credits less debits, so that tax owed comes out positive like the register's total.
    const db::Decimal owed = db::Decimal::fromVariant(tb.six.value(0, "Credits")) -
                             db::Decimal::fromVariant(tb.six.value(0, "Debits"));
    ReportWindow w(reports::saleRegisterConfig());
    w.selectionOpt(3)->click();
    w.periodDate(0)->setDate(from);
    w.periodDate(1)->setDate(to);
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    // Formatted with the pattern the total boxes show, whose negative half begins with a blank, so
    // the texts can be compared directly.
    EXPECT_EQ(db::formatNumber(owed, "#,##0.00; (#,##0.00)"), total(w, "TGST"));
    // Screen, print and sheet give the same totals.
    const QString text = printed(w);
    EXPECT_TRUE(text.contains("For The Period From August 01, 2030 To September 30, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("Net Total Rs. " + total(w, "TEx") + " " + total(w, "TGST") + " " + total(w, "TIn")))
        << text.toStdString();
    const QStringList c = exported(w);
    EXPECT_TRUE(c.contains("A2=For The Period From  August 01, 2030  To  September 30, 2030")) << c.join('\n').toStdString();
    EXPECT_TRUE(c.contains("L11=" + owed.toString())) << c.join('\n').toStdString();
}

// A rate adjustment note takes value off in both registers and never a quantity:
// on screen, in the print and in the sheet.
TEST_F(TradeReportsTest, ARateAdjustmentNoteLowersTheValueAndNoQuantity) {
    // Has to come before the windows are created, since they read the documents on opening.
    addRateAdjustments();
    ReportWindow w(reports::saleRegisterConfig());
    w.selectionOpt(3)->click();
    w.periodDate(0)->setDate({2030, 9, 1});
    w.periodDate(1)->setDate({2030, 9, 30});
    QTest::mouseClick(w.viewButton(), Qt::LeftButton);
    // September holds STI 5 and the credit note. The note is the second row, which is row 6 of the
    // sheet checked below.
    ASSERT_EQ(w.grid()->model()->rowCount(), 2);
    QStringList note;
    for (int c = 0; c < 11; ++c) note << cell(w.grid(), 1, c);
    EXPECT_EQ(note, QStringList({"2", "12-09-30", "Ali Stores", "A1", "Widget", "0.00", "Pcs", "1.00", "(10.00)",
                                 "0.00", "(10.00)"}));
    // 1234.56 - 10 = 1,224.56: the note's value is taken off although its quantity shows as zero.
    EXPECT_EQ(total(w, "TEx"), "1,224.56");
    const QString text = printed(w);
    EXPECT_TRUE(text.contains("2 12-09-30 Ali Stores NTN-12001002 Widget 0.00 Pcs 1.00 10")) << text.toStdString();
    const QStringList c = exported(w);
    for (const char* want : {"G6=0", "J6=-10"}) EXPECT_TRUE(c.contains(want)) << want << "\n" << c.join('\n').toStdString();

    // No period is set here, so the August purchases are listed too and the debit note comes last.
    // Its 10 brings the total from 1,002.00 down to 992.00.
    ReportWindow p(reports::purchaseRegisterConfig());
    EXPECT_EQ(column(p.grid(), 0), QStringList({"INV-A", "INV-B", "DN-1", "INV-C", "DN-2"}));
    EXPECT_EQ(column(p.grid(), 5), QStringList({"60.00", "5.00", "(1.00)", "2.00", "0.00"}));
    EXPECT_EQ(total(p, "TIn"), "992.00");
    const QString bought = printed(p);
    EXPECT_TRUE(bought.contains("DN-2 12-09-30 Supplier One NTN-21001002 Widget 0.00 Pcs 1.00 10")) << bought.toStdString();
}

TEST_F(TradeReportsTest, ALineOpensItsDocumentAfterTheTypesRight) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password) VALUES (3, 'Clerk', '')");
    // The login changes before the window is created, so the report is opened and drilled down by
    // the user whose right is withheld.
    loginAs(3, 1, fy);
    withhold(100, 3);
    ReportWindow w(reports::saleReportConfig());
    // Row 2 is CN 1, the return. The report still lists it for this user; it is opening the
    // document that gets refused, with a message.
    w.setCurrentLine(2);
    ASSERT_EQ(w.LTranType->text(), "35");
    platform::ScriptedMessages boxes;
    EXPECT_EQ(w.drillDown(), documents::DrillDownOutcome::Refused);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to ")) << boxes.last().text.toStdString();
}

TEST_F(TradeReportsTest, ThePurchaseRegisterKeepsTheVendorMissingFromTheChart) {
    ReportWindow w(reports::purchaseRegisterConfig());
    EXPECT_EQ(column(w.grid(), 0), QStringList({"INV-A", "INV-B", "DN-1", "INV-C"}));
    // The quantity of a purchase return is shown in brackets, like its amounts, and the ghost
    // vendor's line is listed with the others.
    EXPECT_EQ(column(w.grid(), 5), QStringList({"60.00", "5.00", "(1.00)", "2.00"}));
    EXPECT_EQ(total(w, "TIn"), "1,002.00");
    const QString text = printed(w);
    EXPECT_TRUE(text.contains("REGISTER OF PURCHASES (Under Section 22(1)(a) of the Sales Tax Act, 1990)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("INV-C 18-08-30 Ghost Supplies")) << text.toStdString();
}

// A bill converted without the vendor's number, and a return of it, read by
// the bill's serial on screen, in print and in the sheet.
TEST_F(TradeReportsTest, ThePurchaseReportsNameABillWithoutTheVendorsNumberByItsSerial) {
    // The empty last argument leaves the bill without a vendor's number, so the reports have to
    // fall back on its own serial, 3.
    const qint64 bill = doc(22, 3, {2030, 8, 20}, 21001002, "Supplier One", 1, 80, 0, 0, 0, 0, "");
    line(bill, 1, "B1", "Gadget", 16, 0, 5, 80, 0, 0, 0, 80);
    const qint64 back = doc(25, 4, {2030, 8, 22}, 21001002, "Supplier One", 1, 10, 0, 0, 0, 0, "");
    line(back, 1, "B1", "Gadget", 0, 2, 5, 10, 0, 0, 0, 10);
    // The return's own number is 4, but D2 names the bill it sends back. Both must read "Bill No.
    // 3", and a report that used the return's own serial would show 4.
    db::exec(conn, "UPDATE Transactions SET D2 = '3' WHERE TranNo = ?", {back});
    ReportWindow w(reports::purchaseRegisterConfig());
    EXPECT_EQ(column(w.grid(), 0), QStringList({"INV-A", "INV-B", "DN-1", "INV-C", "Bill No. 3", "Bill No. 3"}));
    const QString text = printed(w);
    EXPECT_TRUE(text.contains("Bill No. 3 20-08-30 Supplier One NTN-21001002 Gadget 16.00 Pcs 5.00 80 0 % 0 80"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Bill No. 3 22-08-30 Supplier One")) << text.toStdString();
    const QStringList c = exported(w);
    // The sheet has the number in column B. The pattern is anchored at both ends, so it counts
    // cells holding exactly this text: one for the bill and one for the return.
    EXPECT_EQ(c.filter(QRegularExpression("^B[0-9]+=Bill No. 3$")).size(), 2) << c.join('\n').toStdString();

    // The purchase summary, by document.
    ReportWindow summary(reports::purchaseReportConfig());
    EXPECT_EQ(column(summary.grid(), 0), QStringList({"INV-A", "INV-B", "DN-1", "INV-C", "Bill No. 3", "Bill No. 3"}));
}

TEST_F(TradeReportsTest, ThePartySummaryTotalsEachPartyAndPrintsItByType) {
    ReportWindow w(reports::salePartySummaryConfig());
    EXPECT_EQ(w.windowTitle(), "Party Sale Summary");
    ASSERT_EQ(w.grid()->model()->rowCount(), 2);
    QStringList ali;
    // Ali Stores' invoice and return make one row that counts two documents, with the return
    // subtracted: 1010 - 100 = 910.00, 170 - 17 = 153.00, and 1190 - 119 = 1,071.00.
    for (int c = 0; c < 7; ++c) ali << cell(w.grid(), 0, c);
    EXPECT_EQ(ali, QStringList({"12001002", "Ali Stores", "2", "910.00", "153.00", "10.00", "1,071.00"}));
    EXPECT_EQ(total(w, "TotInv"), "4");
    EXPECT_EQ(total(w, "TotEx"), "2,644.56");
    EXPECT_EQ(total(w, "TotInc"), "3,015.44");
    // A line is no document: a double-click opens nothing.
    platform::ScriptedMessages boxes;
    QTest::mouseDClick(w.grid()->viewport(), Qt::LeftButton, {}, w.grid()->visualRect(w.grid()->model()->index(0, 0)).center());
    EXPECT_EQ(boxes.count(), 0);

    // The print splits what the grid joins: Ali Stores appears once under the invoices and once
    // under the returns, each with a count of 1.
    const QString text = printed(w);
    EXPECT_TRUE(text.contains("SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990")) << text.toStdString();
    EXPECT_TRUE(text.contains("N.T.N. 777")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ali Stores 1 1,010.00 170.00 10.00 1,190.00")) << text.toStdString();
    // The return prints under its own type, unsigned; the net total subtracts it.
    EXPECT_TRUE(text.contains("Ali Stores 1 100.00 17.00 0.00 119.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Gross Total Rs. 1 100.00 17.00 0.00 119.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Net Total Rs. 2,644.56 362.88 10.00 3,015.44")) << text.toStdString();

    // The totals row repeats the boxes' texts.
    const QStringList c = exported(w);
    for (const char* want : {"A1=SALE SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990", "A4=Party Code",
                             "C4=Address", "A5=12001002", "C5=Ali Stores Street", "F5=2", "G5=910", "J5=1071",
                             "F8=4", "G8=2,644.56", "J8=3,015.44"})
        EXPECT_TRUE(c.contains(want)) << want << "\n" << c.join('\n').toStdString();

    ReportWindow p(reports::purchasePartySummaryConfig());
    // Sorted by name; by code, Supplier One with 21001002 would come first.
    EXPECT_EQ(column(p.grid(), 1), QStringList({"Ghost Supplies", "Import House", "Supplier One"}));
    EXPECT_EQ(p.totalBox("TotInc")->text(), "1,002.00");
}

TEST_F(TradeReportsTest, EachReportOffersItsPrintUnderItsOwnTitle) {
    const struct {
        reports::ReportConfig config;
        const char* file;
    } reportsAndFiles[] = {
        {reports::saleReportConfig(), "Sale Report.pdf"},
        {reports::purchaseReportConfig(), "Purchase Report.pdf"},
        {reports::saleRegisterConfig(), "Sale Register.pdf"},
        {reports::purchaseRegisterConfig(), "Purchase Register.pdf"},
        {reports::salePartySummaryConfig(), "Party Sale Summary.pdf"},
        {reports::purchasePartySummaryConfig(), "Party Purchase Summary.pdf"},
        {reports::saleItemSummaryConfig(), "Item Sale Summary.pdf"},
        {reports::purchaseItemSummaryConfig(), "Item Purchase Summary.pdf"},
    };
    // Comparing the whole list also checks that one click hands over exactly one document. The
    // file name is asked of that document, not of the window.
    for (const auto& r : reportsAndFiles) {
        ReportWindow w(r.config);
        QStringList offered;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) { offered << platform::printFileName(d); });
        QTest::mouseClick(w.printButton(), Qt::LeftButton);
        EXPECT_EQ(offered, QStringList{r.file}) << w.objectName().toStdString();
    }
}

// The names the users' lists, headings and labels go by in every report
// window with a party or an item list: "Name" must be there, "Name=Text"
// with that text, "!Name" must not.
TEST_F(TradeReportsTest, EachReportWindowNamesItsListsAndHeadings) {
    // The registry can open a window by name only once the windows have been registered.
    app::registerAllWindows();
    // Names shared by most windows below. The leading "!" entries guard against a name that
    // belongs to another kind of window.
    const QStringList party = {"AccCodeList", "AccCodeTxt", "AListTimer", "!IListTimer"};
    const QStringList item = {"ItemCodeList", "!InvCodeList"};
    const struct {
        const char* window;
        QStringList names;
    } windows[] = {
        {"SaleReport", party},
        {"PurchaseReport", party},
        {"SaleReportRegister", party + QStringList{"Label1=Sale Register"}},
        {"PurchaseReportRegister", party + QStringList{"Label2=PURCHASE REGISTER"}},
        {"SaleReportParty", party},
        {"PurchaseReportParty", party},
        {"SaleReportItem", party},
        {"PurchaseReportItem", party},
        {"InventoryPurchAnalysis", party + item + QStringList{"!EndLbl"}},
        {"InventorySaleAnalysis", party + item},
        {"ServicesAnalysis", party + item + QStringList{"EndLbl=To"}},
        {"SaleOrdersTracking", party + item},
        {"PurchaseOrdersTracking", party + item},
        {"ItemSaleProfit", party},
        {"SaleActivityReportInvoice",
         party + QStringList{"Label1=Sale Activity Report - Invoice Wise", "Label2=Detail", "EndLbl=To"}},
        {"PurchaseActivityReportInvoice", party + QStringList{"Label1=Purchase Activity Report - Invoice Wise", "EndLbl"}},
        {"SaleActivityReportParty", party + QStringList{"Label1=Sale Activity Report - Customer Wise"}},
        {"PurchaseActivityReportParty", party + QStringList{"Label1=Purchase Activity Report - Party Wise"}},
        {"ReceiptReport", party + QStringList{"Label2=Recovery / Receipt Report", "!Label1"}},
        {"PaymentReport", party + QStringList{"Label2=PAYMENT REPORT"}},
        // One list serves the two boxes of an item range.
        {"InventoryBalances", {"InvCodeList", "!ItemCodeList"}},
    };
    for (const auto& w : windows) {
        QWidget* win = platform::WindowRegistry::instance().open(w.window, platform::WindowMode::Child);
        ASSERT_NE(win, nullptr) << w.window;
        for (const QString& entry : w.names) {
            // Adds the window and the entry to a failure's message, since the checks below run for
            // many pairs.
            SCOPED_TRACE(std::string(w.window) + " " + entry.toStdString());
            const bool absent = entry.startsWith('!');
            // Takes the entry apart: "!EndLbl" gives the name EndLbl, which must be absent, and
            // "Label1=Sale Register" gives the name Label1 and the text after the equals sign.
            const QString name = entry.section('=', 0, 0).mid(absent ? 1 : 0);
            QObject* found = win->findChild<QObject*>(name);
            if (absent) {
                EXPECT_EQ(found, nullptr);
                continue;
            }
            ASSERT_NE(found, nullptr);
            // Read as a property, so the check does not depend on the widget's class; an entry
            // without "=" asks only that the object exists.
            if (entry.contains('=')) EXPECT_EQ(found->property("text").toString(), entry.section('=', 1));
            // An entry that names a timer must be a real QTimer, set to 200 milliseconds.
            if (name.endsWith("Timer")) {
                auto* timer = qobject_cast<QTimer*>(found);
                ASSERT_NE(timer, nullptr);
                EXPECT_EQ(timer->interval(), 200);
            }
        }
        // Closes each window before the next one opens, so that the windows do not pile up over
        // the loop.
        delete win;
    }
}

TEST_F(TradeReportsTest, TheMenuOpensEachReportByName) {
    app::registerAllWindows();
    for (const char* name : {"SaleReport", "PurchaseReport", "SaleReportRegister", "PurchaseReportRegister",
                             "SaleReportParty", "PurchaseReportParty"}) {
        QWidget* w = platform::WindowRegistry::instance().open(name, platform::WindowMode::Child);
        ASSERT_NE(w, nullptr) << name;
        // The name used to open a window is also its object name, which ties the registered name
        // to the right report.
        EXPECT_EQ(w->objectName(), name);
        delete w;
    }
}

}  // namespace
