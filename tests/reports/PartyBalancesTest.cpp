/*
 * Checks the party balances report at two levels against one small ledger that is rebuilt for each
 * test. The loader tests call loadPartyBalances directly and compare rows and totals as text. The
 * window tests build a PartyBalancesWindow on the same data and drive its checkboxes, dates, print
 * and drill-down, reading results from its widgets, from scripted message boxes or from the text
 * of the previewed PDF. Expected figures throughout come from the vouchers entered in SetUp, so
 * changing an amount there shifts the numbers in many tests.
 */
#include "reports/PartyBalances.h"
#include "reports/PartyBalancesWindow.h"
#include "reports/StatementWindows.h"

#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/AccLedgers.h"
#include "reports/LedgerWindows.h"
#include "reports/LedgerFixture.h"
#include "PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using reports::PartyClass;
using reports::PartyFilters;

namespace {

// Customers 12001002 (Asad, Sales, region 1, sector 1): 100 opening, 250.5
// sold, 50.25 received, with an unposted and a cancelled sale that never
// count; 12001003 (Bina, no department) 30 in credit; 12001004 whose manager
// is missing; 12001005 in and out again; a vendor and the cash account.
class PartyBalancesTest : public LedgerFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the statements below already use its conn and fy.
        LedgerFixture::SetUp();
        db::exec(conn, "INSERT OR REPLACE INTO Employees (EmpID, EmpName, Department) VALUES (1, 'Asad', 'Sales')");
        db::exec(conn, "INSERT INTO Employees (EmpID, EmpName) VALUES (2, 'Bina')");
        db::exec(conn, "INSERT INTO Regions1 (Region1ID, Region1Name) VALUES (901, 'North'), (902, 'South')");
        db::exec(conn, "INSERT INTO Regions2 (Region2ID, Region2Name, Region1ID) VALUES (905, 'Hills', 901)");
        db::exec(conn, "INSERT INTO BizSectors (SectorID, SectorName) VALUES (901, 'Retail')");
        customer(12001002, "Ali Stores", 1, 901, 901, 905);
        customer(12001003, "Bano Mart", 2, 0, 0, 0);
        // No employee 99 is inserted here, which makes this the account with a missing manager.
        // Its 70.00 opening must stay out of both the rows and the totals.
        customer(12001004, "Orphan Co", 99, 0, 0, 0);
        customer(12001005, "Even Co", 1, 0, 0, 0);
        addAccount(21001002, "Supplier One");
        const qint64 ob = openingDocument(fy);
        addLine(ob, 12001002, "Ali Stores", 100.0, QVariant());
        addLine(ob, 12001003, "Bano Mart", QVariant(), 30.0);
        addLine(ob, 12001004, "Orphan Co", 70.0, QVariant());
        addLine(ob, 21001002, "Supplier One", QVariant(), 12.5);
        // Balances the opening document: debits 100 + 70 = 170, credits 30 + 12.5 + 127.5 = 170.
        addLine(ob, 32001001, "Accumulated Profit & Loss", QVariant(), 127.5);
        voucher(1, {2030, 8, 1}, 12001002, 40001001, 250.5);
        // Receipts debit cash 10001001. This one and voucher 4 give the cash account 50.25 + 40 =
        // 90.25, the figure the Cash report expects.
        voucher(2, {2030, 9, 10}, 10001001, 12001002, 50.25);
        voucher(3, {2030, 8, 5}, 12001005, 40001001, 40.0);
        // Cancels voucher 3, leaving 12001005 at zero at both ends of the year although 40 moved
        // each way.
        voucher(4, {2030, 9, 5}, 10001001, 12001005, 40.0);
        // voucher() returns the document id, so the posted or cancelled flag can be changed right
        // after the lines are added.
        setPosted(voucher(5, {2030, 8, 2}, 12001002, 40001001, 7.0), false);
        setCancelled(voucher(6, {2030, 8, 3}, 12001002, 40001001, 9.0), true);
    }
    // The account has to be added before the UPDATE, which would otherwise match no row and leave
    // the links unset. A 0 stands for no sector or region.
    void customer(int code, const QString& name, int emp, int sector, int region1, int region2) {
        addAccount(code, name);
        db::exec(conn, "UPDATE AccLevel3 SET EmpID = ?, SectorID = ?, Region1ID = ?, Region2ID = ? WHERE AccCode = ?",
                 {emp, sector, region1, region2, code});
    }
    // Writes a two-line document with the same amount on both sides, so it balances by
    // construction. The debit account comes first in the arguments.
    qint64 voucher(int no, const QDate& date, int debit, int credit, double amount) {
        const qint64 t = addDocument(41, no, date, fy);
        addLine(t, debit, "Dr", amount, QVariant());
        addLine(t, credit, "Cr", QVariant(), amount);
        return t;
    }
    // Leaving out the filters passes a default PartyFilters, which narrows nothing.
    reports::PartyBalancesResult load(PartyClass kind, const QDate& from, const QDate& to,
                                      const PartyFilters& f = {}) {
        return reports::loadPartyBalances(conn, fy, 1, kind, from, to, f);
    }
    // Joins seven columns of a row with spaces so that a whole row is compared as one string.
    // Amounts appear as the loader gives them, with four decimals, not the two decimals shown in
    // the window.
    static QStringList lines(const platform::ReportRows& rows) {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r) {
            QStringList cells;
            for (const char* c : {"AccCode", "OBalance", "OStatus", "Debits", "Credits", "CBalance", "CStatus"})
                cells << rows.value(r, c).toString();
            out << cells.join(' ');
        }
        return out;
    }
};

// Customer 12001002 closes at 100 + 250.5 - 50.25 = 300.25. The totals net debit against credit:
// opening 100 - 30 = 70, closing 300.25 - 30 = 270.25. The settled account's 40 in and 40 out are
// missing from the debit and credit totals too, because the account is not listed at all.
TEST_F(PartyBalancesTest, CustomersCountPostedLinesAndLeaveOutSettledAndUnmanagedAccounts) {
    const auto r = load(PartyClass::Customers, {2030, 7, 1}, {2030, 12, 31});
    EXPECT_EQ(lines(r.rows), (QStringList{"12001002 100.0000 Debit 250.5000 50.2500 300.2500 Debit",
                                          "12001003 30.0000 Credit 0.0000 0.0000 30.0000 Credit"}));
    EXPECT_EQ(reports::balanceTotalText(r.opening), "70.00  Debit ");
    EXPECT_EQ(r.debits.toString(2), "250.50");
    EXPECT_EQ(r.credits.toString(2), "50.25");
    EXPECT_EQ(reports::balanceTotalText(r.closing), "270.25  Debit ");
    // Zero counts as a debit. The spacing is part of the expected text: two blanks before Debit,
    // one before Credit, and one at the end of both.
    EXPECT_EQ(reports::balanceTotalText(db::Decimal()), "0.00  Debit ");
    EXPECT_EQ(reports::balanceTotalText(db::Decimal::fromString("-30")), "30.00 Credit ");

    // A From day after the To day: movements come out negative.
    const auto back = load(PartyClass::Customers, {2030, 10, 1}, {2030, 8, 31});
    // The opening takes everything before October 1, 300.25; the closing takes everything up to
    // August 31, 100 + 250.5 = 350.5. The September receipt is in the first and not in the second,
    // so credits come out as 0 - 50.25 = -50.25, and 300.25 + 50.25 still gives 350.5.
    EXPECT_EQ(lines(back.rows).first(), "12001002 300.2500 Debit 0.0000 -50.2500 350.5000 Debit");

    EXPECT_EQ(lines(load(PartyClass::Vendors, {2030, 7, 1}, {2030, 12, 31}).rows),
              (QStringList{"21001002 12.5000 Credit 0.0000 0.0000 12.5000 Credit"}));
    EXPECT_EQ(lines(load(PartyClass::Cash, {2030, 7, 1}, {2030, 12, 31}).rows),
              (QStringList{"10001001 0.0000 Debit 90.2500 0.0000 90.2500 Debit"}));
}

// A field not named in the initialiser stays an invalid QVariant, which means that filter is not
// ticked. The codes are compared in list order.
struct FilterCase {
    PartyFilters filters;
    QStringList codes;
};

class PartyFilterTest : public PartyBalancesTest, public ::testing::WithParamInterface<FilterCase> {};

// The full SetUp runs again for each case, so no case sees the data of another.
TEST_P(PartyFilterTest, EachTickedFilterNarrowsTheList) {
    const auto r = load(PartyClass::Customers, {2030, 7, 1}, {2030, 12, 31}, GetParam().filters);
    QStringList codes;
    for (int i = 0; i < r.rows.rowCount(); ++i) codes << r.rows.value(i, "AccCode").toString();
    EXPECT_EQ(codes, GetParam().codes);
}

// The sub type is the first five digits of the account code, 12001 for 12001002. Department
// matches whatever the letter case, and 21001 returns nothing because the customer class still
// applies. The lambda builds each test name from the first filter that is set, falling back to the
// regions, so a case using a new filter field needs a branch of its own.
INSTANTIATE_TEST_SUITE_P(
    Filters, PartyFilterTest,
    ::testing::Values(FilterCase{{.level2 = 12001}, {"12001002", "12001003"}},
                      FilterCase{{.level2 = 21001}, {}},
                      FilterCase{{.department = QString("sALES")}, {"12001002"}},
                      FilterCase{{.employee = 2}, {"12001003"}},
                      FilterCase{{.sector = 901}, {"12001002"}},
                      FilterCase{{.region1 = 901, .region2 = 905}, {"12001002"}},
                      FilterCase{{.region1 = 902}, {}}),
                         [](const auto& i) { const auto& f = i.param.filters; return testnames::join(f.level2.isValid() ? "SubType" : f.department.isValid() ? "Department" : f.employee.isValid() ? "Employee" : f.sector.isValid() ? "Sector" : "Regions", f.level2.isValid() ? f.level2 : f.department.isValid() ? f.department : f.employee.isValid() ? f.employee : f.sector.isValid() ? f.sector : f.region1, f.region2); });

class PartyBalancesWindowTest : public PartyBalancesTest {
protected:
    // The preview handler and the window registry outlive a single test. Handlers set in the tests
    // capture locals of the test body by reference, so they must be dropped before anything else
    // can call them; the base fixture is torn down last.
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::WindowRegistry::instance().clearOpenWindows();
        PartyBalancesTest::TearDown();
    }
};

TEST_F(PartyBalancesWindowTest, OpensWithTheYearAndShowsTotals) {
    reports::PartyBalancesWindow w(PartyClass::Customers);
    EXPECT_EQ(w.objectName(), "CustomerBalances");
    EXPECT_EQ(w.BalDt[0]->date(), QDate(2030, 7, 1));
    // The constructor already loads the report: rows, totals and the selected code are there
    // without a call to display().
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 2);
    EXPECT_EQ(w.DetailGrid->model()->index(1, 2).data().toString(), "30.00");
    EXPECT_EQ(w.OpenBalance->text(), "70.00  Debit ");
    EXPECT_EQ(w.TotalDr->text(), "250.50");
    EXPECT_EQ(w.CloseBalance->text(), "270.25  Debit ");
    EXPECT_EQ(w.TtlLbl->text(), "Totals Rs.");
    EXPECT_EQ(w.BalCode->text(), "12001002");
}

TEST_F(PartyBalancesWindowTest, AFailedRefreshEmptiesTheTotalsAndSaysSo) {
    reports::PartyBalancesWindow w(PartyClass::Customers);
    ASSERT_EQ(w.TotalDr->text(), "250.50");
    // Renaming the table makes the next balance query fail while the window still shows good
    // figures from its first load.
    db::exec(conn, "ALTER TABLE SubTransactions RENAME TO SubTransactionsGone");
    platform::ScriptedMessages boxes;
    w.LoadPartyBalances();
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 0);
    for (QLineEdit* t : {w.OpenBalance, w.TotalDr, w.TotalCr, w.CloseBalance}) EXPECT_EQ(t->text(), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("The balances could not be refreshed")) << boxes.last().text.toStdString();
    int previews = 0;
    platform::setPreviewHandler([&](const platform::ReportDocument&) { ++previews; });
    // With the table still gone, print() has to give up before the preview handler is reached,
    // rather than print an empty report.
    EXPECT_FALSE(w.print());
    EXPECT_EQ(previews, 0);
    // Gives the table its name back before teardown and any later use of the connection.
    db::exec(conn, "ALTER TABLE SubTransactionsGone RENAME TO SubTransactions");
}

TEST_F(PartyBalancesWindowTest, FiltersAreCheckedInOrderAndOnlyTickedOnesCount) {
    reports::PartyBalancesWindow w(PartyClass::Customers);
    w.show();
    auto* type = w.findChild<QCheckBox*>("SelectionOpt_0");
    auto* main = w.findChild<QCheckBox*>("SelectionOpt_1");
    auto* sub = w.findChild<QCheckBox*>("SelectionOpt_2");
    auto* employee = w.findChild<QCheckBox*>("SelectionOpt_5");
    auto* employees = w.findChild<QComboBox*>("EmployeeList");
    ASSERT_TRUE(type && main && sub && employee && employees);
    EXPECT_FALSE(employees->isEnabled());
    EXPECT_FALSE(sub->isEnabled());

    // Two invalid filters: the earlier in the order speaks; nothing runs.
    type->setChecked(true);
    // Both ticked filters are invalid now: no customer type has been chosen, and the next line
    // enters a name that no employee has.
    employee->setChecked(true);
    employees->setEditText("Nobody");
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().title, "Invalid Customer Type");
    EXPECT_EQ(boxes.last().text, "Select a valid customer type to view report");
    type->setChecked(false);
    // With the type unticked the employee is the next to be checked. The message ends in "print"
    // here and in "view" after display(), so the wording follows the action.
    EXPECT_FALSE(w.print());
    EXPECT_EQ(boxes.last().title, "Invalid Employee");
    EXPECT_EQ(boxes.last().text, "Select a valid employee to print report");
    // The refused calls leave the earlier two rows in the grid.
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 2);

    // Typed text is matched to the employee Bina regardless of case, and the selected code moves
    // to the new first row.
    employees->setEditText("bina");
    EXPECT_TRUE(w.display());
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 1);
    EXPECT_EQ(w.BalCode->text(), "12001003");
    // Cleared, the value it still holds adds nothing.
    employee->setChecked(false);
    EXPECT_TRUE(w.display());
    EXPECT_EQ(w.DetailGrid->model()->rowCount(), 2);

    // Sub regions follow the main region's text; clearing the main region
    // clears and disables the sub region.
    auto* regions = w.findChild<QComboBox*>("RegionList1");
    auto* subs = w.findChild<QComboBox*>("RegionList2");
    main->setChecked(true);
    EXPECT_TRUE(sub->isEnabled());
    regions->setEditText("North");
    // Hills is the one sub region under North. Unknown text empties the list.
    EXPECT_EQ(subs->count(), 1);
    regions->setEditText("Nowhere");
    EXPECT_EQ(subs->count(), 0);
    regions->setEditText("South");
    // South has no sub regions, so a ticked sub region cannot be valid and display() refuses.
    sub->setChecked(true);
    EXPECT_FALSE(w.display());
    EXPECT_EQ(boxes.last().title, "Invalid Region");
    main->setChecked(false);
    EXPECT_FALSE(sub->isChecked());
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_TRUE(w.display());
}

TEST_F(PartyBalancesWindowTest, DoubleClickOpensTheLedgerAndARefusalComesFirst) {
    reports::registerLedgerWindows();
    auto& registry = platform::WindowRegistry::instance();
    reports::PartyBalancesWindow w(PartyClass::Cash);
    EXPECT_EQ(w.BalCode->text(), "10001001");
    EXPECT_TRUE(w.drillDown());
    // The selected code reaches the ledger window through the shared login state, from which its
    // account box is filled.
    EXPECT_EQ(session::loginState().AccCodeRef, "10001001");
    auto* ledger = qobject_cast<reports::AccLedgers*>(registry.find("AccLedgers"));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->ACodeTxt->text(), "10001001");
    registry.clearOpenWindows();

    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password) VALUES (3, 'Clerk', '')");
    loginAs(3, 1, fy);
    withhold(240, 3);
    // This window has no rows, so there is no account to open either. Getting "Not Allowed" shows
    // that the permission check runs before the check for a selected row.
    reports::PartyBalancesWindow empty(PartyClass::Vendors);
    empty.BalDt[0]->setDate({2031, 6, 1});
    empty.BalDt[1]->setDate({2030, 6, 1});
    empty.display();
    EXPECT_EQ(empty.DetailGrid->model()->rowCount(), 0);
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(empty.drillDown());
    EXPECT_EQ(boxes.last().title, "Not Allowed");
}

TEST_F(PartyBalancesWindowTest, ThePrintShowsLinesWithSeparatorsAndPlainFooterSums) {
    // Raises the sale above a thousand so that separators become visible. Both sides of the
    // voucher are changed to keep it balanced, and matching on 250.5 leaves the other sales alone.
    db::exec(conn, "UPDATE SubTransactions SET Debit = 2250.5 WHERE AccCode = 12001002 AND Debit = 250.5");
    db::exec(conn, "UPDATE SubTransactions SET Credit = 2250.5 WHERE AccCode = 40001001 AND Credit = 250.5");
    reports::PartyBalancesWindow w(PartyClass::Customers);
    QString text;
    // The text is captured inside the handler, so if no preview is made it stays empty and the
    // checks below fail.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
    });
    EXPECT_TRUE(w.print());
    EXPECT_TRUE(text.contains("Dellory Traders\nCustomers' Balances\nFrom July 01, 2030 To June 30, 2031"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Acc Code Customer Name Opening Balance Debit Credit Closing Balance"))
        << text.toStdString();
    // The closing is 100 + 2250.5 - 50.25 = 2300.25; taking off the 30 in credit gives the
    // footer's 2270.25. Line amounts carry separators, while the footer's debit sum does not.
    EXPECT_TRUE(text.contains("12001002 Ali Stores 100.00 Debit 2,250.50 50.25 2,300.25 Debit"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Totals Rs. 70.00 Debit 2250.50 50.25 2,270.25 Debit") ||
                text.contains("Totals Rs. 70.00 Debit 2250.50 50.25 2270.25 Debit"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Printed By: Administrator")) << text.toStdString();
}

TEST_F(PartyBalancesWindowTest, TheMenusOpenTheThreeWindowsByName) {
    reports::registerStatementWindows();
    auto& registry = platform::WindowRegistry::instance();
    // Windows are opened by these exact strings, so renaming a registration breaks the lookup
    // here.
    for (const char* name : {"CashBalances", "CustomerBalances", "VendorBalances", "AgingDebtors", "AgingCreditors"}) {
        registry.open(name, platform::WindowMode::Child, nullptr);
        EXPECT_TRUE(registry.find(name)) << name;
    }
}

}  // namespace
