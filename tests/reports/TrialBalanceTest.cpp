/*
 * Checks the trial balance as computed rows and totals, in the AccBalances window, and as it is
 * printed and exported. The fixtures post small books whose figures can be added up by hand, so
 * the expected amounts follow from the vouchers. A window test chooses accounts and a layout, sets
 * the period and clicks a button, which starts a timer; it then usually calls computeNow or
 * printStep itself instead of waiting for that timer. The closing stock must be written before the
 * balances are read: the window's run does both, while a test calling computeTrialBalance directly
 * has to call RefreshClosingStock first if it expects stock rows. Preview, workbook and modal
 * hooks capture test locals by reference, so they are reset before those locals could be used
 * again.
 */
#include "reports/AccBalances.h"
#include "reports/AccountSelector.h"
#include "reports/ClosingStock.h"
#include "reports/AccLedgers.h"
#include "reports/LedgerWindows.h"
#include "reports/TrialBalance.h"
#include "reports/TrialBalancePrints.h"
#include "db/Format.h"

#include "session/SharedLists.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/LedgerFixture.h"
#include "PdfText.h"
#include "reports/SheetCells.h"
#include "platform/GridChecks.h"
#include "platform/ModalChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <QApplication>
#include <QListWidget>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

#include <sys/stat.h>

using reports::AccBalances;
using reports::AccountScope;
using reports::AccountSelection;

namespace {

// A book the balances are read from: two-line journal vouchers, and the rows' codes and figures as
// the tests compare them (a figure left empty reads "-").
class TrialBalanceBook : public LedgerFixture {
protected:
    // Both lines carry the same amount, one as a debit and one as a credit, so a voucher cannot
    // put the book out of balance. The unused side is a null QVariant rather than 0. Numbers are
    // chosen by the caller and kept apart within a test: 1 to 5 in the shared book, 10 and up in
    // the tests that add their own.
    void voucher(int no, const QDate& date, int debit, int credit, double amount) {
        const qint64 t = addDocument(41, no, date, fy);
        addLine(t, debit, "Dr", amount, QVariant());
        addLine(t, credit, "Cr", QVariant(), amount);
    }
    // Keeps the order of the rows, so comparing the result with a list checks the sorting as well
    // as the selection.
    static QStringList codes(const platform::ReportRows& rows) {
        QStringList out;
        for (int i = 0; i < rows.rowCount(); ++i) out << rows.value(i, "AccCode").toString();
        return out;
    }
    // Four decimals show a remainder that two would round away. A null and a zero stay distinct:
    // an empty debit reads "-", a balance of nothing reads "0.0000".
    static QString money(const QVariant& v) {
        return v.isNull() ? "-" : db::Decimal::fromVariant(v).toString(4);
    }
};

// Opening 1000 cash against retained profit; carriage paid, a sale received,
// a customer's 50 in and out again (closing 0, shown in six columns by its
// movement, left out of two), three units of stock at
// 33.3333 (valued 100.00, as the inventory balances show them) and an
// unposted voucher that never counts.
class TrialBalanceTest : public TrialBalanceBook {
protected:
    // The base fixture comes first, since it provides the connection and the financial year the
    // documents are posted to. The opening document balances at 1000 on each side, and so does
    // each voucher, which is why the tests can expect opening and closing totals of exactly 0.
    void SetUp() override {
        TrialBalanceBook::SetUp();
        const qint64 ob = openingDocument(fy);
        addLine(ob, 10001001, "Cash in Hand", 1000.0, QVariant());
        addLine(ob, 32001001, "Accumulated Profit & Loss", QVariant(), 1000.0);
        voucher(1, {2030, 8, 1}, 60001001, 10001001, 300.0);
        voucher(2, {2030, 9, 10}, 10001001, 40001001, 1234.5);
        voucher(3, {2030, 8, 5}, 12001001, 10001001, 50.0);
        voucher(4, {2030, 10, 1}, 10001001, 12001001, 50.0);
        // The last argument leaves the document unposted. Its date lies inside the tested periods
        // and its 7.00 would change both cash and sales, so a computation that counted it would
        // miss the expected 1934.50 and 1234.50.
        const qint64 unposted = addDocument(41, 5, QDate(2030, 9, 1), fy, false);
        addLine(unposted, 10001001, "Cash in Hand", 7.0, QVariant());
        addLine(unposted, 40001001, "Sales", QVariant(), 7.0);
        addItem("RAW0001", "RAW", 33.3333);
        // Three units at 33.3333 make 99.9999, which is valued at 100.00. The odd rate makes a
        // missing rounding visible in the four-decimal comparisons.
        addStock(ob, "RAW0001", 3.0, QVariant());
    }
};

TEST_F(TrialBalanceTest, SixAndTwoColumnsOfAPeriodWithTheClosingStockAgreeExactly) {
    // Writes the closing stock as at the end of the period. It has to come before the computation,
    // which reads the stock back as ordinary postings: 100 debited to 13001001 and 100 credited to
    // 50001006.
    ASSERT_TRUE(reports::RefreshClosingStock(conn, fy, 1, QDate(2030, 12, 31)));
    // The empty selection stands for the whole chart of accounts; the two dates are the first and
    // last day of the period, both included, as the stock dated on the last day is counted.
    const auto r = reports::computeTrialBalance(conn, fy, 1, {}, QDate(2030, 8, 1), QDate(2030, 12, 31));
    EXPECT_EQ(codes(r.six),
              QStringList({"10001001", "12001001", "13001001", "32001001", "40001001", "50001006", "60001001"}));
    // Cash: 1000 brought in, 1284.5 in, 350 out.
    EXPECT_EQ(money(r.six.value(0, "OBalance")), "1000.0000");
    EXPECT_EQ(r.six.value(0, "OStatus").toString(), "Debit");
    EXPECT_EQ(money(r.six.value(0, "Debits")), "1284.5000");
    EXPECT_EQ(money(r.six.value(0, "Credits")), "350.0000");
    // 1000 + 1284.5 - 350 = 1934.5. The debits are the sale of 1234.5 and the 50 from the
    // customer; the credits are the carriage of 300 and the 50 given out.
    EXPECT_EQ(money(r.six.value(0, "CBalance")), "1934.5000");
    // The customer paid up within the period: 50 each way, nothing at either end.
    EXPECT_EQ(money(r.six.value(1, "OBalance")), "0.0000");
    EXPECT_EQ(money(r.six.value(1, "Debits")), "50.0000");
    EXPECT_EQ(money(r.six.value(1, "Credits")), "50.0000");
    EXPECT_EQ(money(r.six.value(1, "CBalance")), "0.0000");
    // The closing stock is dated on the last day of the period, so it counts as a movement and not
    // as an opening balance.
    EXPECT_EQ(money(r.six.value(2, "Debits")), "100.0000");
    EXPECT_EQ(r.six.value(3, "OStatus").toString(), "Credit");
    EXPECT_EQ(r.six.value(6, "OStatus").toString(), "Debit");  // a zero opening reads Debit
    EXPECT_EQ(r.openingTotal.toString(4), "0.0000");
    // Debits: cash 1284.5, customer 50, stock 100 and carriage 300 make 1734.5. Credits: cash 350,
    // customer 50, sales 1234.5 and stock 100 make the same.
    EXPECT_EQ(r.totalDebits.toString(4), "1734.5000");
    EXPECT_EQ(r.totalCredits.toString(4), "1734.5000");
    EXPECT_EQ(r.closingTotal.toString(4), "0.0000");
    // A total of zero reads as a debit, as a zero opening does in the rows. The spacing is part of
    // the expected text: two blanks before "Debit", one before "Credit" and one at the end of
    // both.
    EXPECT_EQ(reports::balanceTotalText(r.closingTotal), "0.00  Debit ");
    // Credit totals are negative numbers inside the computation; the text drops the sign and names
    // the side instead.
    EXPECT_EQ(reports::balanceTotalText(db::Decimal::fromString("-12.5")), "12.50 Credit ");

    // The customer's 12001001 is gone here: its debits and credits are equal, so there is no
    // balance to put in either column.
    EXPECT_EQ(codes(r.two), QStringList({"10001001", "13001001", "32001001", "40001001", "50001006", "60001001"}));
    // An account's net balance goes into one column and the other stays null, not 0. The export
    // relies on the same distinction to leave the cell out.
    EXPECT_EQ(money(r.two.value(0, "Debits")), "1934.5000");
    EXPECT_EQ(money(r.two.value(0, "Credits")), "-");
    EXPECT_EQ(money(r.two.value(3, "Debits")), "-");
    EXPECT_EQ(money(r.two.value(3, "Credits")), "1234.5000");
    // Debits: cash 1934.5, stock 100 and carriage 300. Credits: retained profit 1000, sales 1234.5
    // and stock 100. Both come to 2334.5, which differs from the six-column totals because
    // balances are added here, not movements.
    EXPECT_EQ(r.twoDebits.toString(4), "2334.5000");
    EXPECT_EQ(r.twoCredits.toString(4), "2334.5000");
}

// Guards the decimal arithmetic. With doubles the three vouchers would leave about 5.6e-17 on
// 60001002, which is not zero, so a test for an exact zero balance would let the account into the
// two columns.
TEST_F(TrialBalanceTest, CentsThatCancelOutLeaveNoBalanceBehind) {
    // 0.1 + 0.2 - 0.3 is not 0 in binary floating point.
    voucher(10, {2030, 8, 9}, 60001002, 10001001, 0.1);
    voucher(11, {2030, 8, 9}, 60001002, 10001001, 0.2);
    voucher(12, {2030, 8, 9}, 10001001, 60001002, 0.3);
    const auto r = reports::computeTrialBalance(conn, fy, 1, {}, QDate(2030, 7, 1), QDate(2030, 12, 31));
    // Shown in six columns by its movement, with a closing balance of exactly 0.
    const int row = codes(r.six).indexOf("60001002");
    // indexOf gives -1 when the account is not listed, and the row lookups below need a real row,
    // so the test stops here in that case.
    ASSERT_GE(row, 0);
    EXPECT_EQ(money(r.six.value(row, "Debits")), "0.3000");
    EXPECT_EQ(money(r.six.value(row, "Credits")), "0.3000");
    EXPECT_EQ(money(r.six.value(row, "CBalance")), "0.0000");
    EXPECT_FALSE(codes(r.two).contains("60001002"));
    EXPECT_EQ(r.closingTotal.toString(4), "0.0000");
    EXPECT_EQ(r.twoDebits, r.twoCredits);
}

// One choice of accounts with the codes expected from each layout. The selection's fields are
// filled in the order scope, main type, sub type, first code, last code; the ones a scope does not
// use stay at 0 or are left out.
struct SelectionCase {
    AccountSelection selection;
    QStringList codes;     // two columns
    QStringList sixCodes;  // six columns: the paid-up customer too, when chosen
};

// Reuses the book of the base test for each parameter, so a case states just its selection and the
// expected codes.
class TrialBalanceSelection : public TrialBalanceTest, public ::testing::WithParamInterface<SelectionCase> {};

// No closing stock is written here, so 13001001 does not appear even in the range that spans it.
// The paid-up customer is in sixCodes where the range covers it and missing from codes.
TEST_P(TrialBalanceSelection, ListsOnlyTheChosenAccounts) {
    const auto r = reports::computeTrialBalance(conn, fy, 1, GetParam().selection, QDate(2030, 7, 1),
                                                QDate(2030, 12, 31));
    EXPECT_EQ(codes(r.six), GetParam().sixCodes);
    EXPECT_EQ(codes(r.two), GetParam().codes);
}

// Both ends of a range count: 12001001 and 40001001 are themselves listed. The last case turns the
// ends round and expects nothing, so the bounds are taken as given and not swapped.
INSTANTIATE_TEST_SUITE_P(
    Choices, TrialBalanceSelection,
    ::testing::Values(
        SelectionCase{{AccountScope::MainType, 100}, {"10001001"}, {"10001001"}},
        SelectionCase{{AccountScope::SubType, 0, 60001}, {"60001001"}, {"60001001"}},
        SelectionCase{{AccountScope::Range, 0, 0, 12001001, 40001001}, {"32001001", "40001001"},
                      {"12001001", "32001001", "40001001"}},
        SelectionCase{{AccountScope::Range, 0, 0, 40001001, 12001001}, {}, {}}),
                         [](const auto& i) { const auto& s = i.param.selection; return testnames::join(s.scope, s.typeId, s.level2Id, s.codeFrom, s.codeTo); });

// Adds to the book what a window needs: the session's account list and the registered window
// types. Tests that open, print or export through AccBalances start from here.
class AccBalancesWindowTest : public TrialBalanceTest {
protected:
    // The list is reloaded after the fixture has set up its database, as the windows pick codes
    // and names from the session's copy. Registration lets the registry create a window by its
    // name, which the drill-down and the tests that open AccBalances by name need.
    void SetUp() override {
        TrialBalanceTest::SetUp();
        session::reloadAccountList();
        reports::registerLedgerWindows();
    }
    // The handlers are lambdas holding references to locals of the finished test, so they must go
    // before another test can trigger them. Open windows are cleared while the base fixture is
    // still up, since its teardown comes last.
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        platform::WindowRegistry::instance().clearOpenWindows();
        TrialBalanceTest::TearDown();
    }
    // Sets August 1 to December 31, 2030 and clicks, but does not compute: the click just starts a
    // timer. The caller goes on with computeNow or printStep, and can look at the state in
    // between.
    void run(AccBalances& w, QPushButton* button) {
        w.BalDt[0]->setDate(QDate(2030, 8, 1));
        w.BalDt[1]->setDate(QDate(2030, 12, 31));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(AccBalancesWindowTest, ASecondAfterAClickItRefreshesTheClosingStockAndComputesBothLayouts) {
    AccBalances w;
    w.show();
    EXPECT_TRUE(w.selector->AllOpt->isChecked());
    EXPECT_TRUE(w.TrialOpt[1]->isChecked());
    EXPECT_FALSE(w.DetailGrid->isVisible());
    // The period starts out at the first day of the financial year; run then moves it on to
    // August.
    EXPECT_EQ(w.BalDt[0]->date(), session::loginState().FYStart);
    run(w, w.ViewBttn);
    // Between the click and the computation the button is off, so a second click cannot start
    // another run, and the grid is still empty.
    EXPECT_FALSE(w.ViewBttn->isEnabled());
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.DetailGrid2->model()->rowCount(), 0);
    // Does at once what the timer would do a second later, and stops that timer, so the run is not
    // repeated when the event loop next turns.
    w.computeNow();
    // The closing stock is written and read in the run's own step.
    EXPECT_EQ(db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()}).toString(),
              "2030-12-31");
    EXPECT_TRUE(w.ViewBttn->isEnabled());
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.DetailGrid2->model()->rowCount(), 6);
    EXPECT_EQ(w.DetailGrid2->model()->index(0, 2).data().toString(), "1934.50");
    EXPECT_EQ(w.TDr->text(), "2334.50");
    EXPECT_EQ(w.TCr->text(), "2334.50");
    // One run fills both grids, so switching the layout needs no new click on View: 7 rows here
    // against 6 in the two columns, the difference being the paid-up customer.
    w.TrialOpt[0]->click();  // the other layout of the same run, at once
    EXPECT_TRUE(w.DetailGrid->isVisible());
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 7);
    EXPECT_EQ(w.OpenBalance->text(), "0.00  Debit ");
    EXPECT_EQ(w.TotalDr->text(), "1734.50");
    EXPECT_EQ(w.CloseBalance->text(), "0.00  Debit ");

    // A line opens its account's ledger for the whole year.
    w.DetailGrid->setCurrentIndex(w.DetailGrid->model()->index(4, 0));
    EXPECT_EQ(w.BalCode->text(), "40001001");
    // The current row decides the account: row 4 of the six-column list is 40001001, after cash,
    // customer, stock and retained profit. The ledger is then found through the registry under its
    // name and holds one line, the sale of 1234.50; the unposted 7.00 is not in it.
    EXPECT_TRUE(w.drillDown(true));
    auto* ledger = qobject_cast<reports::AccLedgers*>(platform::WindowRegistry::instance().find("AccLedgers"));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->ACodeTxt->text(), "40001001");
    EXPECT_EQ(ledger->LedgerGrid->model()->rowCount(), 1);
}

// A sound book whose accounts are paid up within the year: a customer's opening 118,000 received
// in full, a vendor's bill of 25,000 paid, and labour (4,000) and overheads (1,500) credited by a
// production and debited by a journal. Each of them closes at 0.
class PaidUpBook : public TrialBalanceBook {
protected:
    void SetUp() override {
        TrialBalanceBook::SetUp();
        // Window tests on this book read the account list too, though the class does not pass
        // through AccBalancesWindowTest.
        session::reloadAccountList();
        const qint64 ob = openingDocument(fy);
        addLine(ob, 12001001, "Customer", 118000.0, QVariant());
        addLine(ob, 32001001, "Accumulated Profit & Loss", QVariant(), 118000.0);
        voucher(21, {2030, 8, 10}, 10001001, 12001001, 118000.0);
        const qint64 bill = addDocument(21, 21, QDate(2030, 9, 1), fy);
        addLine(bill, 50001002, "Purchases", 25000.0, QVariant());
        addLine(bill, 21001001, "Vendor", QVariant(), 25000.0);
        voucher(22, {2030, 9, 15}, 21001001, 10001001, 25000.0);
        // The production debits purchases with 5500, which is labour 4000 and overheads 1500
        // together. The journal below debits those two again against cash, bringing both to 0
        // while leaving movements on each side.
        const qint64 production = addDocument(42, 21, QDate(2030, 10, 1), fy);
        addLine(production, 50001002, "Purchases", 5500.0, QVariant());
        addLine(production, 50002001, "Labour", QVariant(), 4000.0);
        addLine(production, 50003001, "Overheads", QVariant(), 1500.0);
        const qint64 journal = addDocument(41, 23, QDate(2030, 10, 5), fy);
        addLine(journal, 50002001, "Labour", 4000.0, QVariant());
        addLine(journal, 50003001, "Overheads", 1500.0, QVariant());
        addLine(journal, 10001001, "Cash in Hand", QVariant(), 5500.0);
    }
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        LedgerFixture::TearDown();
    }
    // Covers the whole year, July 1, 2030 to June 30, 2031, and computes straight away, so the
    // grids are filled on return. With the Excel button the export has taken place by then as
    // well.
    void runYear(AccBalances& w, QPushButton* button) {
        w.BalDt[0]->setDate(QDate(2030, 7, 1));
        w.BalDt[1]->setDate(QDate(2031, 6, 30));
        QTest::mouseClick(button, Qt::LeftButton);
        w.computeNow();
    }
    // The seven accounts with an opening balance or a movement, in ascending order. The
    // computation and the window are both compared with this one list.
    static const QStringList& paidUpCodes() {
        static const QStringList codes{"10001001", "12001001", "21001001", "32001001", "50001002", "50002001", "50003001"};
        return codes;
    }
};

TEST_F(PaidUpBook, SixColumnsShowEveryAccountWithAFigureAndFootAsTheBooksDo) {
    // With no stock in this book the refresh adds no rows: neither 13001001 nor 50001006 is among
    // the expected codes.
    ASSERT_TRUE(reports::RefreshClosingStock(conn, fy, 1, QDate(2031, 6, 30)));
    const auto r = reports::computeTrialBalance(conn, fy, 1, {}, QDate(2030, 7, 1), QDate(2031, 6, 30));
    EXPECT_EQ(codes(r.six), paidUpCodes());
    const int customer = codes(r.six).indexOf("12001001");
    ASSERT_GE(customer, 0);
    EXPECT_EQ(money(r.six.value(customer, "OBalance")), "118000.0000");
    EXPECT_EQ(r.six.value(customer, "OStatus").toString(), "Debit");
    EXPECT_EQ(money(r.six.value(customer, "Credits")), "118000.0000");
    EXPECT_EQ(money(r.six.value(customer, "CBalance")), "0.0000");
    EXPECT_EQ(r.openingTotal.toString(4), "0.0000");
    // Debits: cash 118000, purchases 25000 + 5500, vendor 25000, labour 4000, overheads 1500.
    // Credits: customer 118000, vendor 25000, cash 25000 + 5500, labour 4000, overheads 1500. Each
    // side makes 179000.
    EXPECT_EQ(r.totalDebits.toString(4), "179000.0000");
    EXPECT_EQ(r.totalCredits.toString(4), "179000.0000");
    EXPECT_EQ(r.closingTotal.toString(4), "0.0000");
    // The two columns keep to the accounts whose debits and credits differ.
    EXPECT_EQ(codes(r.two), QStringList({"10001001", "32001001", "50001002"}));
    EXPECT_EQ(r.twoDebits, r.twoCredits);
}

// Takes the same seven accounts through the three outputs, so a filter applied in just one of them
// would show up. The names in the rows are those of the accounts ("Walk-in (Cash) Customer"), not
// the text given with the ledger lines ("Customer").
TEST_F(PaidUpBook, TheWindowThePrintAndTheWorkbookShowThePaidUpAccounts) {
    AccBalances w;
    w.TrialOpt[0]->click();
    runYear(w, w.ViewBttn);
    QStringList shown;
    for (int r = 0; r < w.DetailGrid->model()->rowCount(); ++r) shown << w.DetailGrid->model()->index(r, 0).data().toString();
    EXPECT_EQ(shown, paidUpCodes());
    EXPECT_EQ(w.OpenBalance->text(), "0.00  Debit ");
    EXPECT_EQ(w.TotalDr->text(), "179000.00");
    EXPECT_EQ(w.TotalCr->text(), "179000.00");
    EXPECT_EQ(w.CloseBalance->text(), "0.00  Debit ");

    QString text;
    // Receives the laid-out report in place of the preview dialog, which would otherwise wait for
    // a user. The handler must be set before printStep runs.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    QTest::mouseClick(w.PrintBttn, Qt::LeftButton);
    w.printStep();
    // Amounts in the rows have thousands separators while the totals line has none: 118,000.00
    // against 179000.00.
    for (const char* row : {"12001001 Walk-in (Cash) Customer 118,000.00 Debit 0.00 118,000.00 0.00 Debit",
                            "21001001 Retail / Cash Purchase 0.00 Debit 25,000.00 25,000.00 0.00 Debit",
                            "Totals Rs. 0.00 Debit 179000.00 179000.00 0.00 Debit"})
        EXPECT_TRUE(text.contains(row)) << row << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("50002001")) << text.toStdString();
    EXPECT_TRUE(text.contains("50003001")) << text.toStdString();

    QStringList opened;
    platform::setWorkbookOpener([&](const QString& p) { opened << p; });
    runYear(w, w.ExcelBttn);
    ASSERT_EQ(opened.size(), 1);
    // The cells come as "reference=value", for example "A6=12001001". The file is removed right
    // after reading, so a failed check further down does not leave it behind.
    const QStringList cells = sheetcells::cells(opened[0]);
    QFile::remove(opened[0]);
    // The customer's row as written, and the debit and credit totals under their columns.
    QString customerRow;
    // For a cell such as "A6=12001001" the part before "=" is "A6", and dropping the first
    // character gives row "6". The second loop gathers the cells of that row in sheet order. This
    // holds for columns with a single letter, which is enough for this sheet.
    for (const QString& c : cells)
        if (c.endsWith("=12001001")) customerRow = c.section('=', 0, 0).mid(1);
    ASSERT_FALSE(customerRow.isEmpty()) << cells.join(' ').toStdString();
    QStringList row;
    for (const QString& c : cells)
        if (c.section('=', 0, 0).mid(1) == customerRow) row << c.section('=', 1);
    EXPECT_EQ(row.join(' '), "12001001 Walk-in (Cash) Customer 118000 Debit 0 118000 0 Debit");
    // Two matches are needed, one in E and one in F: the debit and credit totals. No account
    // reaches 179000 on its own, so a row cannot be counted by mistake.
    EXPECT_EQ(cells.filter(QRegularExpression("^[EF][0-9]+=179000$")).size(), 2) << cells.join(' ').toStdString();
}

// One incomplete choice, the button it is tried with, and the message box it must raise. print
// selects the Print button instead of View, so both paths into the check are covered.
struct RefusalCase {
    int choice;  // 1 main type, 2 sub type, 3 range without From, 4 range without To
    bool print;
    QString text, title;
};

class AccBalancesRefusal : public AccBalancesWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AccBalancesRefusal, AnIncompleteChoiceIsRefusedBeforeAnythingIsWritten) {
    const RefusalCase& c = GetParam();
    AccBalances w;
    w.show();
    reports::AccountSelector* b = w.selector;
    // Choices 1 and 2 type a name that matches no main type. For 2 the sub type is asked for as
    // well, and the expected message is then the one about the sub type, although the main type is
    // unknown too.
    if (c.choice <= 2) {
        b->SelectOpt->click();
        b->MainList->setEditText("No such type");
        if (c.choice == 2) b->SubTypeOpt->setChecked(true);
    } else {
        b->RangeOpt->click();
        // Choice 3 leaves both codes empty and is expected to complain about the start; filling it
        // in for choice 4 brings up the message about the end.
        if (c.choice == 4) b->CodeFrom->setText("10001001");
    }
    // The date on the closing stock document shows whether a refresh has run, since a refresh
    // moves it to the end of the chosen period. It is read before the click and compared
    // afterwards.
    const QString before = db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()}).toString();
    // Stands in for the message boxes and records them. It has to exist before the click, because
    // a real box would wait for an answer.
    platform::ScriptedMessages boxes;
    QTest::mouseClick(c.print ? w.PrintBttn : w.ViewBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, c.text);
    EXPECT_EQ(boxes.last().title, c.title);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()}).toString(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AccBalancesRefusal,
    ::testing::Values(
        RefusalCase{1, false, "Select main account type to view balances.", "Select Main Account Type"},
        RefusalCase{2, true, "Select sub account type to print balances.", "Select Sub Account Type"},
        RefusalCase{3, false, "Select account code to start from.", "Select Account Code"},
        RefusalCase{4, true, "Select account code to end at.", "Select Account Code"}),
                         [](const auto& i) { return testnames::join(i.param.title, i.param.print ? "Printed" : "Shown"); });

TEST_F(AccBalancesWindowTest, BothGridsShowTheirHeadingsAndAmountsWithEachTotalUnderItsColumn) {
    AccBalances w;
    w.show();
    run(w, w.ViewBttn);
    w.computeNow();
    // Lets pending layout and resize events run, so the positions measured below are final.
    QCoreApplication::processEvents();
    using gridchecks::BoxUnder;
    gridchecks::expectColumnsShowHeadingsAndValues(w.DetailGrid2);
    // Pairs a total box with the index of the column it belongs to, counted from 0.
    gridchecks::expectBoxesUnderColumns(w.DetailGrid2, {{w.TDr, 2}, {w.TCr, 3}});
    w.TrialOpt[0]->click();
    QCoreApplication::processEvents();
    gridchecks::expectColumnsShowHeadingsAndValues(w.DetailGrid);
    // Column 3 has no box: the opening balance's side stands there, and the amounts go on with
    // debits in 4, credits in 5 and the closing balance in 6.
    const QVector<BoxUnder> six = {{w.OpenBalance, 2}, {w.TotalDr, 4}, {w.TotalCr, 5}, {w.CloseBalance, 6}};
    gridchecks::expectBoxesUnderColumns(w.DetailGrid, six);
    // The boxes follow their columns as a column before them widens and as the grid scrolls.
    w.DetailGrid->horizontalHeader()->resizeSection(0, w.DetailGrid->columnWidth(0) + 400);
    gridchecks::expectBoxesUnderColumns(w.DetailGrid, six);
    gridchecks::expectScrollsToItsLastColumn(w.DetailGrid);
    gridchecks::expectBoxesUnderColumns(w.DetailGrid, six);
}

// Tab stops at the layout choice where it stands on the screen, before the period; in either grid the
// arrows move from line to line while Tab and Shift+Tab go on to the controls after and before it.
TEST_F(AccBalancesWindowTest, TabReachesTheLayoutChoiceInScreenOrderAndPassesEitherGrid) {
    AccBalances w;
    w.show();
    w.activateWindow();
    // Key and focus checks need an active window: focusWidget reports nothing useful until the
    // window system has activated it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), w.selector->AllOpt);
    QTest::keyClick(w.selector->AllOpt, Qt::Key_Tab);
    QWidget* choice = QApplication::focusWidget();
    // Either radio button will do, since Tab enters an exclusive group at one of its members, and
    // the next Tab must leave the group for the start date.
    ASSERT_TRUE(choice == w.TrialOpt[0] || choice == w.TrialOpt[1]) << choice->objectName().toStdString();
    QTest::keyClick(choice, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.BalDt[0]);
    // The grids need rows for the arrow keys, so a run comes before the loop. It fills both
    // layouts, and the second pass just switches to the other grid.
    run(w, w.ViewBttn);
    w.computeNow();
    for (QTableView* grid : {w.DetailGrid2, w.DetailGrid}) {
        if (grid == w.DetailGrid) {
            w.TrialOpt[1]->setFocus();
            QTest::keyClick(w.TrialOpt[1], Qt::Key_Left);  // "6 Column"
            ASSERT_TRUE(w.TrialOpt[0]->isChecked());
        }
        ASSERT_TRUE(grid->isVisible());
        ASSERT_GT(grid->model()->rowCount(), 2);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->currentIndex().row(), 1);
        QTest::keyClick(grid, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        EXPECT_TRUE(after && after != grid && w.isAncestorOf(after)) << grid->objectName().toStdString();
        // Tab must not have moved the cell: a table view with tab navigation on would step through
        // its cells and keep the focus.
        EXPECT_EQ(grid->currentIndex().row(), 1);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* before = QApplication::focusWidget();
        // The control before the grid must differ from the one after it. Otherwise the focus could
        // be going back and forth between two widgets and still pass the checks above.
        EXPECT_TRUE(before && before != grid && before != after && w.isAncestorOf(before));
    }
}

// The layout choice stands in one row: Down and Right move the choice on to "2 Column", Up and Left
// back to "6 Column", the focus with it; at either end the key leaves the choice as it is.
TEST_F(AccBalancesWindowTest, TheArrowsMoveTheLayoutChoiceAlongItsRow) {
    AccBalances w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Index 0 is the six-column button and 1 the two-column one. Pairs with equal numbers are the
    // ends of the row, where a wrap-around to the other button would be wrong.
    const struct {
        Qt::Key key;
        int from, to;
    } moves[] = {{Qt::Key_Up, 1, 0},   {Qt::Key_Up, 0, 0},    {Qt::Key_Down, 0, 1}, {Qt::Key_Down, 1, 1},
                 {Qt::Key_Left, 1, 0}, {Qt::Key_Right, 0, 1}};
    for (const auto& m : moves) {
        SCOPED_TRACE(QKeySequence(m.key).toString().toStdString());
        // Sets the starting choice afresh, so a move does not depend on how the one before it
        // ended.
        w.TrialOpt[m.from]->setChecked(true);
        w.TrialOpt[m.from]->setFocus();
        QTest::keyClick(w.TrialOpt[m.from], m.key);
        EXPECT_TRUE(w.TrialOpt[m.to]->isChecked()) << m.from << " to " << m.to;
        EXPECT_EQ(QApplication::focusWidget(), w.TrialOpt[m.to]);
        EXPECT_EQ(w.DetailGrid->isVisible(), m.to == 0);
        EXPECT_EQ(w.DetailGrid2->isVisible(), m.to == 1);
    }
}

TEST_F(AccBalancesWindowTest, OpensAsTallAsTheMainWindowsAreaLets) {
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    // The registry places child windows in this area from now on. The pointer is taken back at the
    // end of the test, as the area is a local and is destroyed there.
    platform::WindowRegistry::instance().setMdiArea(&area);
    auto* w = qobject_cast<AccBalances*>(platform::WindowRegistry::instance().open("AccBalances", platform::WindowMode::Child));
    ASSERT_TRUE(w);
    QCoreApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->geometry().top(), 0);
    // The subwindow fills the height of the area's viewport, from its top edge to its last pixel
    // line.
    EXPECT_EQ(sub->geometry().bottom(), area.viewport()->rect().bottom());
    // Far more lines than a year's few accounts show without scrolling.
    EXPECT_GE(w->DetailGrid2->viewport()->height(), 20 * w->DetailGrid2->verticalHeader()->defaultSectionSize());
    run(*w, w->ViewBttn);
    w->computeNow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->DetailGrid2->verticalScrollBar()->isVisible());
    // Deleting the subwindow takes the AccBalances inside it along, while the area still exists.
    delete sub;
    platform::WindowRegistry::instance().setMdiArea(nullptr);
}

TEST_F(AccBalancesWindowTest, TheGroupedTwoColumnPrintHasSubtotalsAndTotals) {
    AccBalances w;
    QString text, file;
    // Keeps the text and the suggested file name of the report, as the document is passed in by
    // reference for the call.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        file = platform::printFileName(d);
    });
    run(w, w.PrintBttn);
    // A print of all accounts goes through Timer2; the range print further down uses Timer3.
    // printStep does the waiting step directly.
    EXPECT_TRUE(w.Timer2->isActive());
    w.printStep();
    // The request to print is used up by the step, so a later run does not print again.
    EXPECT_FALSE(w.PrintBalances);
    EXPECT_EQ(file, "Trial Balance.pdf");
    EXPECT_TRUE(text.contains("Dellory Traders\nTrial Balance\nFrom July 01, 2030 To December 31, 2030")
                || text.contains("From August 01, 2030 To December 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("Acc Code Account Name Debit Credit")) << text.toStdString();
    // The order within a group: main type with its balance, sub type with its balance, headings,
    // accounts, then the sub type's debit and credit totals.
    EXPECT_TRUE(text.contains("100 Cash 1,934.50 Debit\n10001 Cash in Hand 1,934.50 Debit\n"
                              "Acc Code Account Name Debit Credit\n10001001 Cash in Hand 1,934.50\n"
                              "1,934.50 0.00\n")) << text.toStdString();
    // A sub type without listed accounts prints its line and the headings only.
    EXPECT_TRUE(text.contains("12001 Customers 0.00 Debit\nAcc Code Account Name Debit Credit\n0.00 0.00"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("40001001 Sales 1,234.50")) << text.toStdString();
    EXPECT_TRUE(text.contains("Totals Rs. 2,334.50 2,334.50")) << text.toStdString();
    EXPECT_TRUE(text.contains("Printed By: Administrator")) << text.toStdString();
}

// Closed by code (the main window closing its children, a timer) while its print preview is
// open, as the menu opened it: the preview goes with the window and the print stops there.
// However many accounts a sub type has, its totals line prints on the page of its last account,
// never alone at the top of the next page: the expenses grow one account at a time over a page.
TEST_F(TrialBalanceTest, TheTwoColumnPrintKeepsASubTypesTotalsOnThePageOfItsLastAccount) {
    const reports::TrialBalanceCaptions captions{"Dellory Traders", "Rs.", "Administrator", QDate(2030, 8, 1),
                                                 QDate(2030, 12, 31)};
    // Counts the pages reached, so the final check can tell that a page break really fell within
    // the sub type's accounts.
    int pagesSeen = 0;
    for (int k = 1; k <= 60; ++k) {
        addAccount(60001100 + k, QString("Expense %1").arg(k));
        // The new code is the highest in its sub type and so prints last there. The voucher lies
        // inside the period and adds 2.00 to the sub type's debits.
        voucher(100 + k, {2030, 8, 2}, 60001100 + k, 10001001, 2.0);
        // Laid out anew for each added account, which moves the totals line down step by step and
        // makes it meet the foot of the page at some k.
        const platform::ReportDocument doc = platform::layoutReport(
            reports::AccBalRpt2(captions),
            reports::trialBalancePrintData(conn, fy, 1, {}, QDate(2030, 8, 1), QDate(2030, 12, 31), false));
        // The expenses' totals: carriage 300 and two a new account.
        const QString totals = db::formatNumber(db::Decimal::fromString(QString::number(300 + 2 * k)), "#,##0.00");
        // -1 means not found. If the totals text is missing, the comparison with the last
        // account's page fails instead of passing unnoticed.
        int lastAccount = -1, totalsLine = -1;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const platform::ReportItem& it : doc.pages[p].items) {
                // Items are found by their whole text. The totals text changes with k, 302.00 for
                // one new account and 420.00 for sixty, so it points to the current sub type
                // total.
                if (it.text == QString::number(60001100 + k)) lastAccount = p;
                if (it.text == totals) totalsLine = p;
            }
        ASSERT_GE(lastAccount, 0) << k;
        EXPECT_EQ(totalsLine, lastAccount) << k << " accounts";
        pagesSeen = std::max(pagesSeen, doc.pageCount());
    }
    EXPECT_GE(pagesSeen, 2);  // the sub type went over a page
}

// A sub type's heading prints on the page of its first account, never alone at the foot of a
// page, in both forms: the expenses grow one account at a time until the office expenses' heading
// has passed the foot of its page, read back from the PDF.
class TrialBalanceHeadings : public TrialBalanceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrialBalanceHeadings, KeepASubTypesHeadingOnThePageOfItsFirstAccount) {
    const bool six = GetParam();
    const reports::TrialBalanceCaptions captions{"Dellory Traders", "Rs.", "Administrator", QDate(2030, 8, 1),
                                                 QDate(2030, 12, 31)};
    // A second sub type under main type 600, with one account. Its code is above the other
    // expenses, so its heading follows them and is pushed down by each account the loop adds.
    db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (60002, 'Office Expenses', 600)");
    addAccount(60002001, "Stationery");
    voucher(99, {2030, 8, 2}, 60002001, 10001001, 5.0);
    // The loop ends after three layouts with the heading on a later page, or at 80 accounts. Going
    // on past the first one also covers the layouts just after the break.
    int firstPage = -1, movedOn = 0;  // layouts in which the heading went on past its first page
    for (int k = 1; k <= 80 && movedOn < 3; ++k) {
        addAccount(60001100 + k, QString("Expense %1").arg(k));
        voucher(100 + k, {2030, 8, 2}, 60001100 + k, 10001001, 2.0);
        const platform::ReportDocument doc = platform::layoutReport(
            six ? reports::AccBalRpt(captions) : reports::AccBalRpt2(captions),
            reports::trialBalancePrintData(conn, fy, 1, {}, QDate(2030, 8, 1), QDate(2030, 12, 31), six));
        int heading = -1, account = -1;
        for (const PdfWord& w : pdfWords(doc)) {
            // The first "60002" is the heading wanted; matching whole words keeps the account
            // 60002001 from being taken for it.
            if (w.text == "60002" && heading < 0) heading = w.page;
            if (w.text == "60002001") account = w.page;
        }
        ASSERT_GE(heading, 0) << k;
        EXPECT_EQ(heading, account) << k << " expenses";
        // The page of the first layout serves as the mark; a heading beyond it has crossed a
        // page's foot.
        if (firstPage < 0) firstPage = heading;
        if (heading > firstPage) ++movedOn;
    }
    // Without this the loop could pass with the heading on the same page throughout, and the rule
    // at the page break would never have been tested.
    EXPECT_GT(movedOn, 0) << "the heading never passed a page's foot";
}

// false gives the two-column form and true the six-column one, matching the parameter passed on to
// trialBalancePrintData.
INSTANTIATE_TEST_SUITE_P(Forms, TrialBalanceHeadings, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "SixColumns" : "TwoColumns"; });

TEST_F(AccBalancesWindowTest, ClosedWhileItsPrintPreviewIsOpenGoesWithoutHarm) {
    // QPointer turns null when the window is destroyed, which lets the test watch for that without
    // touching a dead object.
    const QPointer<AccBalances> w = qobject_cast<AccBalances*>(
        platform::WindowRegistry::instance().open("AccBalances", platform::WindowMode::Child));
    ASSERT_TRUE(w);
    // No preview handler is set and printStep is not called: the timer has to fire by itself and
    // open the real dialog. qWaitFor keeps the event loop turning for that, until the window is
    // gone or 15 seconds have passed.
    const modalchecks::Seen seen = modalchecks::closeUnderModal(w, [&] {
        run(*w, w->PrintBttn);
        (void)QTest::qWaitFor([&] { return w.isNull(); }, 15000);
    });
    EXPECT_EQ(seen.className, "QPrintPreviewDialog");
    EXPECT_EQ(seen.title, "Trial Balance");
    EXPECT_FALSE(seen.leftOpen);
    EXPECT_TRUE(w.isNull());
    // Does nothing when the window has gone as expected, since the pointer is then null; otherwise
    // it frees the window that stayed open.
    delete w.data();
}

TEST_F(AccBalancesWindowTest, TheSixColumnRangePrintCarriesTheWindowsTotals) {
    AccBalances w;
    w.TrialOpt[0]->click();
    w.selector->RangeOpt->click();
    // The range takes in 32001001, 40001001, 50001006 and 60001001. It leaves out cash and
    // 13001001, so the totals do not balance: an opening of 1000 credit, 300 debits less 1334.5
    // credits, and so 2034.50 credit at the end.
    w.selector->CodeFrom->setText("32001001");
    w.selector->CodeTo->setText("60001001");
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    run(w, w.PrintBttn);
    // A range print has a timer of its own, Timer3, where the grouped prints use Timer2.
    EXPECT_TRUE(w.Timer3->isActive());
    w.printStep();
    EXPECT_TRUE(text.contains("Accounts Balances")) << text.toStdString();
    EXPECT_TRUE(text.contains("AccCode Account Name Opening Balance Debit Credit Closing Balance")) << text.toStdString();
    EXPECT_TRUE(text.contains("40001001 Sales 0.00 Debit 0.00 1,234.50 1,234.50 Credit")) << text.toStdString();
    EXPECT_FALSE(text.contains("13001001")) << text.toStdString();
    // The window's opening and closing texts; the layout's own sums of 300 and
    // 1234.5 + 100, without thousands separators.
    EXPECT_TRUE(text.contains("Totals Rs. 1000.00 Credit 300.00 1334.50 2034.50 Credit")) << text.toStdString();
}

// Runs the unzip program, whose -p option writes the entry to standard output. If the program
// cannot be started the result is empty, so checks for an expected text fail.
QString unzipEntry(const QString& path, const QString& entry) {
    QProcess p;
    p.start("unzip", {"-p", path, entry});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(AccBalancesWindowTest, ExcelExportsTheChosenLayoutAfterTheRun) {
    // Sets a umask of 022, under which a plainly created file would be readable by group and
    // others; the private permissions must therefore come from the export itself. The destructor
    // puts the old mask back, even when an ASSERT leaves the test early.
    struct Umask {
        mode_t old = ::umask(022);
        ~Umask() { ::umask(old); }
    } permissive;
    AccBalances w;
    QStringList opened;
    platform::setWorkbookOpener([&](const QString& p) { opened << p; });
    run(w, w.ExcelBttn);
    EXPECT_TRUE(opened.isEmpty());  // not before the computation
    w.computeNow();
    ASSERT_EQ(opened.size(), 1);
    // The exported file is the user's alone, whatever the umask lets through.
    EXPECT_EQ(QFileInfo(opened[0]).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    // A workbook keeps its texts in the shared strings and its numbers in the sheet, so headings
    // and names are looked for in the first and amounts in the second.
    QString strings = unzipEntry(opened[0], "xl/sharedStrings.xml");
    QString sheet = unzipEntry(opened[0], "xl/worksheets/sheet1.xml");
    for (const char* s : {"Trial Balance", "As On December 31, 2030", "Acc Code", "Cash in Hand"})
        EXPECT_TRUE(strings.contains(s)) << s;
    // The totals are numbers in the window's format.
    EXPECT_TRUE(QRegularExpression("<c r=\"C12\" s=\"\\d+\"><v>2334.5</v></c>").match(sheet).hasMatch()) << sheet.toStdString();
    // The part of the format after the semicolon applies to negative numbers, which are shown in
    // parentheses.
    EXPECT_TRUE(unzipEntry(opened[0], "xl/styles.xml").contains("formatCode=\"0.00; (0.00)\""));
    EXPECT_TRUE(sheet.contains("<c r=\"C5\"><v>1934.5</v></c>")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("r=\"D5\""));  // a debit balance leaves Credit empty
    EXPECT_TRUE(sheet.contains("<row r=\"12\""));  // six records in rows 5 to 10, totals in 12
    EXPECT_FALSE(sheet.contains("<row r=\"11\""));

    w.TrialOpt[0]->click();
    // Clicked directly, as the dates set by run are still in place. A new computation is needed
    // for the export even though both layouts are already filled.
    QTest::mouseClick(w.ExcelBttn, Qt::LeftButton);
    w.computeNow();
    ASSERT_EQ(opened.size(), 2);
    strings = unzipEntry(opened[1], "xl/sharedStrings.xml");
    EXPECT_TRUE(strings.contains("From August 01, 2030 To December 31, 2030"));
    EXPECT_TRUE(strings.contains("Closing Balance"));
    EXPECT_TRUE(strings.contains("0.00  Debit "));
    // A later Display exports nothing.
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    // The wish to export belongs to one click: after the export is done, a plain View leaves the
    // number of opened files at 2.
    w.computeNow();
    EXPECT_EQ(opened.size(), 2);
    for (const QString& p : opened) QFile::remove(p);
}

// A closing stock of 665,484.81 (100.00 and 665,384.81): the sheet's cells
// hold the numbers the amounts name, every one in its shortest text, not the
// sixteen digits of its double (665484.8100000001).
TEST_F(AccBalancesWindowTest, EachSheetCellHoldsTheNumberItsAmountNames) {
    // One unit at 665384.8088 is valued at 665384.81; with the 100.00 already in the book the
    // stock comes to 665484.81.
    addItem("RAW0002", "RAW", 665384.8088);
    addStock(openingDocument(fy), "RAW0002", 1.0, QVariant());
    AccBalances w;
    QStringList opened;
    platform::setWorkbookOpener([&](const QString& p) { opened << p; });
    // Exports the same figures in both layouts, the two columns first.
    for (QRadioButton* layout : {w.TrialOpt[1], w.TrialOpt[0]}) {
        layout->click();
        run(w, w.ExcelBttn);
        w.computeNow();
    }
    ASSERT_EQ(opened.size(), 2);
    // Captures the cell reference and the value of a number cell. Text cells carry a type
    // attribute the pattern does not allow for, so they are passed over.
    static const QRegularExpression number("<c r=\"([A-Z]+[0-9]+)\"(?: s=\"[0-9]+\")?><v>([^<]*)</v></c>");
    for (const QString& path : opened) {
        const QString sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
        QFile::remove(path);
        EXPECT_TRUE(sheet.contains("<v>665484.81</v>")) << sheet.toStdString();
        int numbers = 0;
        for (auto m = number.globalMatch(sheet); m.hasNext(); ++numbers) {
            const auto cell = m.next();
            // The value is read as a double and written back in the fewest digits that give the
            // same double. 665484.81 comes back unchanged, while 665484.8100000001 would need to
            // be a different double and shows as a mismatch with the text in the cell.
            EXPECT_EQ(cell.captured(2), QString::number(cell.captured(2).toDouble(), 'f', QLocale::FloatingPointShortest))
                << cell.captured(1).toStdString();
        }
        // Makes sure the pattern has found real amounts; with no match the loop would check
        // nothing and pass.
        EXPECT_GT(numbers, 10);
    }
}

}  // namespace

namespace {

TEST_F(AccBalancesWindowTest, TheRangeCodesArePickedFromOneSharedList) {
    AccBalances w;
    w.show();
    // The focus checks below need an active window.
    QApplication::setActiveWindow(&w);
    reports::AccountSelector* b = w.selector;
    // Choosing a range empties the type choice and clears Sub Type.
    b->SelectOpt->click();
    // Entries are looked up by the main type's number kept as item data, so the test does not
    // depend on the order of the list.
    b->MainList->setCurrentIndex(b->MainList->findData(100));
    b->SubTypeOpt->setChecked(true);
    EXPECT_TRUE(b->SubList->isEnabled());
    EXPECT_GT(b->SubList->count(), 0);
    b->RangeOpt->click();
    EXPECT_TRUE(b->MainList->currentText().isEmpty());
    EXPECT_FALSE(b->SubTypeOpt->isChecked());
    EXPECT_FALSE(b->SubList->isEnabled());
    EXPECT_TRUE(b->CodeFrom->isEnabled());

    // One list serves both code boxes and is found by its object name, as it is not reached
    // through the selector.
    auto* list = w.findChild<QListWidget*>("AccCodeList");
    ASSERT_TRUE(list);
    b->CodeFrom->setFocus();
    // Typing filters the list by text contained in either the code or the name, and shows it. Down
    // moves the focus into the list, Return takes the current entry and fills in the code with its
    // name.
    QTest::keyClicks(b->CodeFrom, "1000");
    ASSERT_TRUE(list->isVisible());
    for (int i = 0; i < list->count(); ++i) EXPECT_TRUE(list->item(i)->text().contains("1000"));
    EXPECT_EQ(list->item(0)->text(), "10001001  Cash in Hand");
    QTest::keyClick(b->CodeFrom, Qt::Key_Down);
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(b->CodeFrom->text(), "10001001");
    EXPECT_EQ(b->AccFrom->text(), "Cash in Hand");
    EXPECT_EQ(QApplication::focusWidget(), b->CodeTo);  // past the read-only name

    // A name fragment left without a pick is emptied.
    b->CodeTo->setFocus();
    // Typed text counts as a code only after a pick: the name stays empty while typing, and
    // leaving the box clears the fragment. "Sales" is part of an account's name, and even so it is
    // not completed.
    QTest::keyClicks(b->CodeTo, "Sales");
    EXPECT_TRUE(b->AccTo->text().isEmpty());
    b->CodeFrom->setFocus();
    EXPECT_TRUE(b->CodeTo->text().isEmpty());
}

TEST_F(AccBalancesWindowTest, MultipleLedgersOpensThePrintWindowModally) {
    reports::AccLedgers w;
    QString opened;
    // Replaces the modal run of the window with a note of its object name, since a real modal loop
    // would hold up the test. The runner is reset right after the click because it refers to a
    // local.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* m) { opened = m->objectName(); });
    QTest::mouseClick(w.MultiBttn, Qt::LeftButton);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_EQ(opened, "PrintLedgers");
}

}  // namespace

namespace {

TEST_F(AccBalancesWindowTest, AMainTypeSixColumnPrintIsTitledAccountsBalances) {
    AccBalances w;
    w.TrialOpt[0]->click();
    w.selector->SelectOpt->click();
    // Main type 100 holds cash alone in this book, so the totals line repeats the one account:
    // 1000 + 1284.50 - 350 = 1934.50.
    w.selector->MainList->setCurrentIndex(w.selector->MainList->findData(100));
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    run(w, w.PrintBttn);
    // A main type is printed in groups like the full list, and so uses Timer2 in six columns as
    // well.
    EXPECT_TRUE(w.Timer2->isActive());
    w.printStep();
    EXPECT_TRUE(text.contains("Dellory Traders\nAccounts Balances\nFrom August 01, 2030 To December 31, 2030"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("100 Cash 1,934\\.50 ?Debit"))) << text.toStdString();
    EXPECT_TRUE(text.contains("10001001 Cash in Hand 1,000.00 Debit 1,284.50 350.00 1,934.50 Debit"))
        << text.toStdString();
    // Customers belong to another main type. In a print of all accounts an empty sub type still
    // gets its heading, so this shows that the choice limits the groups too, not just the
    // accounts.
    EXPECT_FALSE(text.contains("Customers")) << text.toStdString();
    // The window's totals of this choice, the layout's own sums without separators.
    EXPECT_TRUE(text.contains("Totals Rs. 1000.00 Debit 1284.50 350.00 1934.50 Debit")) << text.toStdString();
}

}  // namespace
