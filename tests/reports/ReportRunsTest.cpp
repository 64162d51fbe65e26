// What one report run leaves for the others, which day a run that waits after its press is of,
// and what another program on the file, logged into another company, leaves for this one.
//
// A weighted-average item is received 10 at 1,000 on 2 July and 10 at 1,400 on 11 July: its cost
// is 1,200 (as the cost pass leaves it), 20 in hand worth 24,000. A balance sheet on 6 July values
// its stock at its own cost to that day (10 at 1,000); no window that reads the item's cost sees it.
#include "reports/LedgerWindows.h"
#include "reports/StatementReports.h"
#include "reports/StockWindows.h"

#include "PdfText.h"
#include "db/Format.h"
#include "db/OtherProgram.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/stock/StockWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/LedgerFixture.h"
#include "reports/ReportWindowUser.h"
#include "reports/SheetCells.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

constexpr const char* kItem = "ITM0001";

class ReportRuns : public LedgerFixture, public ReportWindowUser {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        addItem(kItem, "RAW", 0.0);
        db::exec(conn, "UPDATE StockLevel3 SET ValuationType = 1 WHERE ItemCode = ?", {kItem});
        receipt(1, {2030, 7, 2}, 10, 10000);
        receipt(2, {2030, 7, 11}, 10, 14000);
        // The cost every window reads, as the cost pass at load leaves it.
        session::refreshWeightedCosts(conn, {1, fy, QDate(2031, 6, 30), false});
        ASSERT_EQ(storedCost(), "1200.0000");
        session::reloadItemList();
        session::reloadAccountList();
        reports::registerStockWindows();
        reports::registerLedgerWindows();
        reports::registerStatementReports();
        documents::registerStockWindows();
        platform::setExportBase(exports.path());
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews << pdfText(d); });
        platform::setWorkbookOpener([this](const QString& path) { sheets << path; });
    }
    void TearDown() override {
        for (QPointer<QWidget>& w : opened) delete w.data();
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        platform::setExportBase({});
        platform::WindowRegistry::instance().clearOpenWindows();
        LedgerFixture::TearDown();
    }
    // A posted bill of the item, stored on `db` (this program's connection unless given).
    void receipt(int no, const QDate& day, double quantity, double value, int companyId = 1,
                 std::optional<QSqlDatabase> on = std::nullopt) {
        const QSqlDatabase db = on.value_or(conn);
        const qint64 t = db::exec(db,
                                  "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, FYID, CompanyID, "
                                  "Posted, Cancel, \"Desc\") VALUES (?, ?, ?, 21, ?, ?, 1, 0, '')",
                                  {no, no, day.toString(Qt::ISODate), fy, companyId})
                             .lastInsertId()
                             .toLongLong();
        db::exec(db,
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, Unit, Rate, GrossAmt, ItemValue, "
                 "LocationID) VALUES (?, 1, ?, ?, 'Pcs', ?, ?, ?, 1)",
                 {t, kItem, quantity, value / quantity, value, value});
    }
    QString storedCost() {
        return db::Decimal::fromVariant(
                   db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?", {kItem}))
            .toString(4);
    }
    QString closingDay() {
        return db::scalar(conn, "SELECT TranDate FROM Transactions WHERE TranNo = ?", {closingDocument()}).toString();
    }
    // Opens a window as the menu does and keeps it; later actions are on it.
    QPointer<QWidget> openWindow(const char* name) {
        EXPECT_TRUE(open(name)) << name;
        opened << win;
        return win;
    }
    // A press of the report window's button, and the wait until the run it starts has ended.
    void pressAndWait(const char* button) {
        press(button);
        auto* view = child<QPushButton>("ViewBttn");
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isEnabled(); }, 5000));
    }
    QString inventoryValue() {
        auto* total = child<QLineEdit>("InvValLbl");
        return total ? total->text().trimmed() : QString();
    }
    // The inventory balances of 1 July to 31 December, displayed in the window open.
    QString inventoryValueToYearsEnd() {
        date("BalDt_0", {2030, 7, 1});
        date("BalDt_1", {2030, 12, 31});
        pressAndWait("ViewBttn");
        return inventoryValue();
    }
    // The six-column trial balance to 31 December, displayed in the window open: its closing inventory.
    QString closingInventoryToYearsEnd() {
        tick("TrialOpt_0");
        date("BalDt_1", {2030, 12, 31});
        pressAndWait("ViewBttn");
        return closingInventory();
    }
    // The six-column grid's debit of the closing inventory, empty when it has no such row.
    QString closingInventory() {
        auto* grid = child<QTableView>("DetailGrid");
        if (!grid) return {};
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, 0).data().toString() == "13001001")
                return grid->model()->index(r, 4).data().toString();
        return {};
    }

    QTemporaryDir exports;
    QVector<QPointer<QWidget>> opened;
    QStringList previews;
    QStringList sheets;
};

// A report never changes what another reads: the inventory balances and the trial balance show
// the same figures for the same day before and after a balance sheet of an earlier day.
TEST_F(ReportRuns, ABalanceSheetOfAnEarlierDayLeavesTheOtherReportsFiguresAsTheyWere) {
    platform::ScriptedMessages boxes;
    const QPointer<QWidget> balances = openWindow("InventoryBalances");
    EXPECT_EQ(inventoryValueToYearsEnd(), "24000.00");

    const QPointer<QWidget> trial = openWindow("AccBalances");
    EXPECT_EQ(closingInventoryToYearsEnd(), "24000.00");

    openWindow("BalanceSheet");
    tick("Period_1");
    date("DateOn", {2030, 7, 6});
    press("PreviewBttn");
    ASSERT_EQ(previews.size(), 1);
    // The statement's own cost to its day: 10 in hand at 1,000.
    EXPECT_TRUE(previews.last().contains("Stock in Trade 10,000")) << previews.last().toStdString();
    EXPECT_EQ(storedCost(), "1200.0000");

    win = balances;
    pressAndWait("ViewBttn");
    EXPECT_EQ(inventoryValue(), "24000.00");
    win = trial;
    pressAndWait("ViewBttn");
    EXPECT_EQ(closingInventory(), "24000.00");
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), 24000.0);
    EXPECT_EQ(boxes.count(), 0);
}

// A trial balance pressed for 30 December is of 30 December, with its closing stock, however
// the To box is typed over while its run waits: the box holds the pressed day until the run has
// shown it, and takes typing again afterwards.
class HeldDates : public ReportRuns, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeldDates, ARunThatWaitsIsOfThePressedDayAndItsClosingStock) {
    platform::ScriptedMessages boxes;
    openWindow("AccBalances");
    tick("TrialOpt_0");
    date("BalDt_1", {2030, 12, 30});
    auto* to = child<QDateEdit>("BalDt_1");
    ASSERT_TRUE(to);
    press(GetParam());
    EXPECT_FALSE(to->isEnabled());
    to->setFocus();
    to->selectAll();
    QTest::keyClicks(to, QDate(2030, 7, 6).toString(to->displayFormat()));
    EXPECT_EQ(to->date(), QDate(2030, 12, 30));

    auto* view = child<QPushButton>("ViewBttn");
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isEnabled(); }, 5000));
    EXPECT_EQ(closingDay(), "2030-12-30");
    EXPECT_EQ(closingInventory(), "24000.00");
    const QString button = QString::fromLatin1(GetParam());
    if (button == "PrintBttn") {
        ASSERT_EQ(previews.size(), 1);
        EXPECT_TRUE(previews.last().contains("24,000.00")) << previews.last().toStdString();
    }
    if (button == "ExcelBttn") {
        ASSERT_EQ(sheets.size(), 1);
        EXPECT_TRUE(sheetcells::unzipEntry(sheets.last(), "xl/sharedStrings.xml").contains("December 30, 2030"));
        EXPECT_TRUE(sheetcells::cells(sheets.last()).join(' ').contains("24000")) << sheetcells::cells(sheets.last()).join(' ').toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);

    // Let go with the run: the box takes the day now, and the next run is of it.
    EXPECT_TRUE(to->isEnabled());
    date("BalDt_1", {2030, 7, 6});
    pressAndWait("ViewBttn");
    EXPECT_EQ(closingDay(), "2030-07-06");
    EXPECT_EQ(closingInventory(), "12000.00");  // 10 in hand at the item's cost of 1,200
}

INSTANTIATE_TEST_SUITE_P(Buttons, HeldDates, ::testing::Values("ViewBttn", "PrintBttn", "ExcelBttn"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// A trial balance pressed for 31 December waits; a balance sheet on 6 July previewed meanwhile
// dates the closing-stock document on its own day at 10,000. The trial balance, when it comes,
// carries its own day's closing stock of 24,000 on screen, on paper and in the workbook, and the
// document is then as the trial balance left it.
class RunInsideTheWait : public ReportRuns, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunInsideTheWait, ATrialBalanceCarriesTheClosingStockOfItsOwnDay) {
    platform::ScriptedMessages boxes;
    const QPointer<QWidget> trial = openWindow("AccBalances");
    tick("TrialOpt_0");
    date("BalDt_1", {2030, 12, 31});
    press(GetParam());
    auto* waiting = trial->findChild<QTimer*>("Timer1");
    ASSERT_TRUE(waiting);

    openWindow("BalanceSheet");
    tick("Period_1");
    date("DateOn", {2030, 7, 6});
    press("PreviewBttn");
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews.last().contains("Stock in Trade 10,000")) << previews.last().toStdString();
    EXPECT_EQ(closingDay(), "2030-07-06");
    ASSERT_TRUE(waiting->isActive());  // the balance sheet ran inside the trial balance's wait

    win = trial;
    auto* view = child<QPushButton>("ViewBttn");
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isEnabled(); }, 5000));
    EXPECT_EQ(closingInventory(), "24000.00");
    const QString button = QString::fromLatin1(GetParam());
    if (button == "PrintBttn") {
        ASSERT_EQ(previews.size(), 2);
        EXPECT_TRUE(previews.last().contains("24,000.00")) << previews.last().toStdString();
        EXPECT_FALSE(previews.last().contains("10,000.00")) << previews.last().toStdString();
    }
    if (button == "ExcelBttn") {
        ASSERT_EQ(sheets.size(), 1);
        const QString cells = sheetcells::cells(sheets.last()).join(' ');
        EXPECT_TRUE(cells.contains("24000")) << cells.toStdString();
        EXPECT_FALSE(cells.contains("10000")) << cells.toStdString();
    }
    EXPECT_EQ(closingDay(), "2030-12-31");
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), 24000.0);
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RunInsideTheWait, ::testing::Values("ViewBttn", "PrintBttn", "ExcelBttn"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Another program on the file, logged into company 2, where the item came in 10 at 3,000, runs its
// cost pass after this program's pass of company 1: the item's stored cost is then 3,000, company
// 2's. Company 1's windows still read 1,200, the cost of its own year: its inventory balances, the
// closing stock of its trial balance and a line of its Reduce Inventory typed by keys.
TEST_F(ReportRuns, AnotherCompanysCostPassLeavesThisCompanysCostsAsTheyWere) {
    platform::ScriptedMessages boxes;
    receipt(1, {2030, 7, 3}, 10, 30000, 2);
    OtherProgram other(conn);
    session::refreshWeightedCosts(other.db(), {2, fy, QDate(2031, 6, 30), false});
    ASSERT_EQ(storedCost(), "3000.0000");

    openWindow("InventoryBalances");
    EXPECT_EQ(inventoryValueToYearsEnd(), "24000.00");

    openWindow("AccBalances");
    EXPECT_EQ(closingInventoryToYearsEnd(), "24000.00");

    openWindow("ReduceInventory");
    auto* grid = child<documents::ItemLineGrid>("Grid");
    ASSERT_TRUE(grid);
    namespace C = documents::ItemColumn;
    ASSERT_TRUE(windowtest::typeGridCell(grid, 0, C::ItemCode, kItem, windowtest::Clearing::DeleteFirst));
    ASSERT_TRUE(windowtest::typeGridCell(grid, 0, C::Quantity, "2", windowtest::Clearing::DeleteFirst));
    EXPECT_EQ(grid->lineModel()->cellText(0, C::Rate), "1200.00");
    EXPECT_EQ(grid->lineModel()->cellText(0, C::Amount), "2400.00");
    EXPECT_EQ(storedCost(), "3000.0000");  // the stored column stays as the other program left it
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// Another workstation of company 1, which reaches the file by a path of its own, stores a bill of
// 10 more at 2,000 and runs its cost pass: 1,466.6667. This program's windows read that cost
// afterwards, those open before it too: the inventory balances viewed again (30 at 1,466.6667)
// and its open Reduce Inventory, a line chosen from the list read before the pass and one typed
// by its code. Company 2's pass there afterwards leaves company 1's figures as they were.
TEST_F(ReportRuns, ThisCompanysCostPassAtAnotherWorkstationReachesTheWindowsOpenHere) {
    platform::ScriptedMessages boxes;
    const QPointer<QWidget> balances = openWindow("InventoryBalances");
    EXPECT_EQ(inventoryValueToYearsEnd(), "24000.00");
    const QPointer<QWidget> reduce = openWindow("ReduceInventory");
    auto* grid = child<documents::ItemLineGrid>("Grid");
    auto* list = child<QListWidget>("ItemCodeList");
    ASSERT_TRUE(grid && list);

    OtherProgram other(conn, "other-workstation", pathOfItsOwn(conn.databaseName()));
    receipt(3, {2030, 7, 20}, 10, 20000, 1, other.db());
    session::refreshWeightedCosts(other.db(), {1, fy, QDate(2031, 6, 30), false});
    ASSERT_EQ(storedCost(), "1466.6667");

    namespace C = documents::ItemColumn;
    const auto reducedLine = [&](int row, const char* quantity) {
        return grid->lineModel()->cellText(row, C::Rate) + " " +
               (windowtest::typeGridCell(grid, row, C::Quantity, quantity, windowtest::Clearing::DeleteFirst)
                    ? grid->lineModel()->cellText(row, C::Amount)
                    : QString("not typed"));
    };
    // Inventory Balances viewed again, then in Reduce Inventory a line chosen by keys from the list
    // (read before the pass) and a line of the item's typed code: their rates and values.
    const auto companyOnesFigures = [&](int row) {
        win = balances;
        pressAndWait("ViewBttn");
        QStringList figures{inventoryValue()};
        win = reduce;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, C::ItemCode));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        if (!ed) return figures << "no editor";
        QTest::keyClicks(ed, "itm");
        if (!list->isVisible() || list->count() != 1) return figures << "no list";
        QTest::keyClick(ed, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        figures << grid->lineModel()->cellText(row, C::ItemCode) + " " + reducedLine(row, "3");
        EXPECT_TRUE(windowtest::typeGridCell(grid, row + 1, C::ItemCode, kItem, windowtest::Clearing::DeleteFirst));
        figures << reducedLine(row + 1, "2");
        return figures;
    };
    const QStringList atCompanyOnesCost = {"44000.00", "ITM0001 1466.6667 4400.00", "1466.6667 2933.33"};
    EXPECT_EQ(companyOnesFigures(0), atCompanyOnesCost);

    receipt(1, {2030, 7, 3}, 10, 30000, 2, other.db());
    session::refreshWeightedCosts(other.db(), {2, fy, QDate(2031, 6, 30), false});
    ASSERT_EQ(storedCost(), "3000.0000");
    EXPECT_EQ(companyOnesFigures(2), atCompanyOnesCost);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

}  // namespace
