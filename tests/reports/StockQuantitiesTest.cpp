// The stock reports show a quantity, a rate, a sum of quantities, an average rate and an item's
// unit cost with the decimals it holds, two at least, up to four: on the grids, on paper (inside
// their boxes) and in the workbooks, as exact numbers.
#include "reports/StockWindows.h"

#include "db/Format.h"
#include "documents/WindowFixture.h"
#include "platform/GridChecks.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/ReportWindowUser.h"
#include "reports/StockBookFixture.h"
#include "PdfText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Beside the book of the stock reports, lots that run to three and four decimals:
//   Fine Widget (cost 148.67, re-order 0.60): 1 brought into the year, 0.012 and 0.485 sold at
//     148.67 on two sales tax invoices, 0.503 in hand.
//   Valve (cost 1,267.0467): 887.0587 brought in, 400 bought at 151.3333 on 20 July (1,287.0587),
//     2 sold at 1,267.0467 with the first widgets (1,285.0587).
//   Nails (cost 2, re-order 120.125): 80.25 brought in, a bill of 12.125 on 20 July, a non-tax
//     bill of 25.5 on 25 July and a sale of 6.5 on 18 August: 92.375, 117.875 and 111.375.
//   Resin: 0.012 and 0.485 produced at 0.125 and 0.1251 (on average 0.12505, so 0.1251), then
//     both issued at 1,267.0467.
class StockQuantities : public StockBookFixture, public ReportWindowUser {
protected:
    void SetUp() override {
        StockBookFixture::SetUp();
        reports::registerStockWindows();
        category("04", "Odd Lots", {{"0401", "By Weight"}});
        item(kWidget, "Fine Widget", "04", "0401", 1, 148.67, 0.6);
        item(kValve, "Valve", "04", "0401", 1, 1267.0467, 0.0);
        item(kNails, "Nails", "04", "0401", 1, 2.0, 120.125);
        item(kResin, "Resin", "04", "0401", 1, 0.5, 0.0);
        const qint64 opening = openingDocument(fy);
        line(opening, kWidget, 1, {}, 1, 148.67, 148.67);
        line(opening, kNails, 80.25, {}, 1, 2, 160.5);
        line(opening, kValve, 887.0587, {}, 1, 1267.0467, 1123958.18);
        const qint64 bill = doc(21, 11, {2030, 7, 20}, "Northern Traders", 12001002);
        line(bill, kNails, 12.125, {}, 1, 10, 121.25);
        line(bill, kValve, 400, {}, 1, 151.3333, 60533.32);
        line(doc(22, 11, {2030, 7, 25}, "Northern Traders", 12001002), kNails, 25.5, {}, 1, 10, 255);
        const qint64 first = doc(31, 11, {2030, 8, 16}, "Northern Traders", 12001002);
        line(first, kWidget, {}, 0.012, 1, 148.67, 1.78);
        line(first, kValve, {}, 2, 1, 1267.0467, 2534.09);
        line(doc(31, 12, {2030, 8, 17}, "Northern Traders", 12001002), kWidget, {}, 0.485, 1, 148.67, 72.10);
        line(doc(32, 11, {2030, 8, 18}, "Walk In", 12001001), kNails, {}, 6.5, 1, 20, 130);
        const qint64 made = doc(99, 11, {2030, 8, 19});
        line(made, kResin, 0.012, {}, 1, 0.125, 0);
        line(made, kResin, 0.485, {}, 1, 0.1251, 0.06);
        const qint64 issue = doc(98, 11, {2030, 8, 20});
        line(issue, kResin, {}, 0.012, 1, 1267.0467, 15.20);
        line(issue, kResin, {}, 0.485, 1, 1267.0467, 614.52);
        session::reloadItemList();
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
        platform::setWorkbookOpener([this](const QString& path) { sheets << path; });
    }
    void TearDown() override {
        for (const QString& path : std::as_const(sheets)) QFile::remove(path);
        delete win.data();
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        platform::WindowRegistry::instance().clearOpenWindows();
        StockBookFixture::TearDown();
    }

public:
    static constexpr const char* kWidget = "040100001";
    static constexpr const char* kValve = "040100002";
    static constexpr const char* kNails = "040100003";
    static constexpr const char* kResin = "040100004";

    // The period boxes' dates, their tick box first where they have one.
    void period(const char* tickBox, const char* from, const char* to, const QDate& first, const QDate& last) {
        if (*tickBox) tick(tickBox);
        date(from, first);
        date(to, last);
    }
    QVector<platform::ReportDocument> previews;
    QStringList sheets;
};

enum class Shown { Grid, Paper, Workbook };

struct QuantityCase {
    const char* name;
    const char* window;
    std::function<void(StockQuantities&)> choose;  // what the user types and ticks first
    const char* button;                            // what the user then presses
    Shown where;
    // Grid: "Heading=text" of a cell, or "BoxName=text" of a box or note of the window;
    // paper: words of the PDF; workbook: "A1=value" of the first sheet.
    std::vector<const char*> shown;
    std::vector<const char*> notShown = {};
};
void PrintTo(const QuantityCase& c, std::ostream* out) { *out << c.name; }

class StockReportQuantities : public StockQuantities, public ::testing::WithParamInterface<QuantityCase> {
protected:
    // Every cell of the report grid as "Heading=text", and every box's and label's text by name.
    QStringList gridTexts(QTableView* grid) const {
        QStringList out;
        const QAbstractItemModel* m = grid->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                out << m->headerData(c, Qt::Horizontal).toString().trimmed() + "=" + m->index(r, c).data().toString();
        for (const QLineEdit* e : win->findChildren<QLineEdit*>())
            if (!e->objectName().isEmpty()) out << e->objectName() + "=" + e->text();
        for (const QLabel* l : win->findChildren<QLabel*>())
            if (!l->objectName().isEmpty()) out << l->objectName() + "=" + l->text();
        return out;
    }
    static int columnOf(const QTableView* grid, const QString& heading) {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == heading) return c;
        return -1;
    }
};

TEST_P(StockReportQuantities, ShowTheDecimalsTheyHold) {
    const QuantityCase& c = GetParam();
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open(c.window));
    c.choose(*this);
    press(c.button);
    if (c.where == Shown::Paper) (void)QTest::qWaitFor([&] { return !previews.isEmpty(); }, 4000);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().title.toStdString() << ": " << boxes.last().text.toStdString();

    QStringList got;
    switch (c.where) {
        case Shown::Grid: {
            auto* grid = child<QTableView>("DetailGrid");
            ASSERT_TRUE(grid);
            QApplication::processEvents();
            got = gridTexts(grid);
            // A column of such figures shows the widest of them whole.
            for (const char* expected : c.shown) {
                const int column = columnOf(grid, QString::fromLatin1(expected).section('=', 0, 0));
                if (column >= 0) EXPECT_GE(grid->columnWidth(column), gridchecks::widestValueNeed(grid, column)) << expected;
            }
            break;
        }
        case Shown::Paper: {
            ASSERT_EQ(previews.size(), 1);
            const platform::ReportDocument& d = previews.first();
            got = pdfWordTexts(d);
            EXPECT_EQ(misplacedTexts(d), QStringList());
            if (HasFailure()) std::cerr << pdfText(d).toStdString() << "\n";
            break;
        }
        case Shown::Workbook:
            ASSERT_EQ(sheets.size(), 1);
            got = cells(sheets.first());
            break;
    }
    for (const char* expected : c.shown)
        EXPECT_TRUE(got.contains(QString::fromLatin1(expected))) << expected << "\n" << got.join("\n").toStdString();
    for (const char* unexpected : c.notShown)
        EXPECT_FALSE(got.contains(QString::fromLatin1(unexpected))) << unexpected;
}

using Q = StockQuantities;

void nailsLedger(Q& t) { t.type("ICode", Q::kNails); }
// Nails from 22 July: 92.375 brought forward, the non-tax bill and the sale in the period.
void nailsFromJuly22(Q& t) {
    t.type("ICode", Q::kNails);
    t.period("DateOpt", "LedgerDt_0", "LedgerDt_1", {2030, 7, 22}, {2030, 8, 31});
}
// Nails in September, when nothing moved: 111.375 brought forward and closing.
void nailsInSeptember(Q& t) {
    t.type("ICode", Q::kNails);
    t.period("DateOpt", "LedgerDt_0", "LedgerDt_1", {2030, 9, 1}, {2030, 9, 30});
}
// Valves from 22 July: 1,287.0587 brought forward, the sale of two in the period.
void valveFromJuly22(Q& t) {
    t.type("ICode", Q::kValve);
    t.period("DateOpt", "LedgerDt_0", "LedgerDt_1", {2030, 7, 22}, {2030, 8, 31});
}
void balancesFromJuly22(Q& t) { t.period("", "BalDt_0", "BalDt_1", {2030, 7, 22}, {2030, 8, 31}); }
void theOddLots(Q& t) {
    t.tick("LedgerOpt_2");
    t.type("CodeFrom", Q::kWidget);
    t.type("CodeTo", Q::kResin);
    t.period("PeriodOpt", "LedgerDt_0", "LedgerDt_1", {2030, 7, 22}, {2030, 8, 31});
}
void asOpened(Q&) {}

const QuantityCase kCases[] = {
    // View and Print Inventory Ledgers.
    {"LedgerGrid", "InventoryLedgers", nailsLedger, "ViewBttn", Shown::Grid,
     {"Qty In=80.25", "Qty In=12.125", "Balance Qty=92.375", "Qty In=25.50", "Balance Qty=117.875", "Qty Out=6.50",
      "Balance Qty=111.375", "TotalIn=117.875", "TotalOut=6.50", "Balance=111.375"},
     {"Qty In=12.13", "Balance Qty=92.38", "Balance=111.38"}},
    {"LedgerGridRates", "InventoryLedgers", [](Q& t) { t.type("ICode", Q::kValve); }, "ViewBttn", Shown::Grid,
     {"Rate=151.3333", "Rate=1267.0467", "TotalIn=1287.0587", "TotalOut=2.00", "Balance=1285.0587"}},
    {"LedgerGridThousands", "InventoryLedgers", valveFromJuly22, "ViewBttn", Shown::Grid,
     {"OBLbl2=1287.0587", "Balance Qty=1285.0587", "Balance=1285.0587"}},
    {"LedgerGridBroughtForward", "InventoryLedgers", nailsFromJuly22, "ViewBttn", Shown::Grid,
     {"OBLbl2=92.375", "Balance Qty=117.875", "TotalIn=25.50", "TotalOut=6.50", "Balance=111.375"}},
    {"LedgerPrint", "InventoryLedgers", nailsLedger, "PrintBttn", Shown::Paper,
     {"80.25", "12.125", "92.375", "25.50", "117.875", "6.50", "111.375"}, {"12.13", "92.38", "111.38"}},
    {"LedgerPrintBroughtForward", "InventoryLedgers", nailsFromJuly22, "PrintBttn", Shown::Paper,
     {"92.375", "25.50", "117.875", "6.50", "111.375"}, {"92.38", "111.38"}},
    {"LedgerPrintThousands", "InventoryLedgers", valveFromJuly22, "PrintBttn", Shown::Paper,
     {"1,287.0587", "2.00", "1285.0587", "1,285.0587"}, {"1,287.06", "1,285.06"}},
    {"LedgerPrintWithoutLines", "InventoryLedgers", nailsInSeptember, "PrintBttn", Shown::Paper,
     {"111.375"}, {"111.38"}},
    {"LedgerWorkbook", "InventoryLedgers", nailsFromJuly22, "ExcelBttn", Shown::Workbook,
     {"D5=Balance Brought Forward", "N5=92.375", "E6=25.5", "N6=117.875", "F7=6.5", "N7=111.375", "E9=25.5",
      "F9=6.5", "N9=111.375"}},
    {"LedgerWorkbookRates", "InventoryLedgers", [](Q& t) { t.type("ICode", Q::kValve); }, "ExcelBttn", Shown::Workbook,
     {"E6=887.0587", "H7=151.3333", "H8=1267.0467", "N8=1285.0587", "E10=1287.0587", "F10=2", "N10=1285.0587"}},
    {"LedgerWorkbookThousands", "InventoryLedgers", valveFromJuly22, "ExcelBttn", Shown::Workbook,
     {"N5=1287.0587", "F6=2", "N6=1285.0587", "F8=2", "N8=1285.0587"}},
    {"LedgerWorkbookWithoutLines", "InventoryLedgers", nailsInSeptember, "ExcelBttn", Shown::Workbook,
     {"D5=Balance Brought Forward", "N5=111.375"}},
    {"LedgersOfManyItems", "PrintBins", theOddLots, "PrintBttn", Shown::Paper,
     {"0.012", "0.485", "0.988", "0.503", "0.497", "92.375", "25.50", "117.875", "6.50", "111.375", "1,287.0587",
      "1,285.0587"}},
    // Inventory Balances.
    {"BalancesGrid", "InventoryBalances", balancesFromJuly22, "ViewBttn", Shown::Grid,
     {"Opening Balance=92.375", "Quantity In=25.50", "Quantity Out=6.50", "Closing Balance=111.375",
      "Quantity Out=0.497", "Closing Balance=0.503", "Opening Balance=1287.0587", "Cost=1267.0467", "Cost=148.67", "Value=1628229.39"},
     {"Closing Balance=111.38", "Cost=1267.05"}},
    {"BalancesPrint", "InventoryBalances", balancesFromJuly22, "PrintBttn_0", Shown::Paper,
     {"92.375", "111.375", "0.497", "0.503", "1,287.0587", "1,285.0587", "1,380.4337", "8.997", "1,396.9367"}},
    {"BalancesValuesPrint", "InventoryBalances", balancesFromJuly22, "PrintBttn_1", Shown::Paper,
     {"92.375", "111.375", "0.503", "1,285.0587", "1,267.0467", "148.67", "1,628,229.39"}, {"1,267.05"}},
    {"BalancesWorkbook", "InventoryBalances", balancesFromJuly22, "ExcelBttn", Shown::Workbook,
     {"A8=040100001", "E8=0.497", "F8=0.503", "C9=1287.0587", "H9=1267.0467", "C10=92.375", "F10=111.375"}},
    // Below Re-order Level.
    {"BelowReorderGrid", "InvBelowReorder", asOpened, "AllBttn", Shown::Grid,
     {"Re-Order Level Quantity=120.125", "Balance in Hand=111.375", "Re-Order Level Quantity=0.60",
      "Balance in Hand=0.503"},
     {"Balance in Hand=111.38"}},
    {"BelowReorderPrint", "InvBelowReorder", asOpened, "PrintBttn", Shown::Paper, {"120.125", "111.375", "0.503"}},
    // Item-wise Profits: the quantity sold and the unit cost.
    {"ProfitsGrid", "ItemSaleProfit", asOpened, "ViewBttn", Shown::Grid,
     {"Quantity=0.497", "Unit Cost=148.67", "Quantity=2.00", "Unit Cost=1267.0467", "Quantity=6.50"},
     {"Quantity=0.50", "Unit Cost=1267.05"}},
    {"ProfitsPrint", "ItemSaleProfit", asOpened, "PrintBttn", Shown::Paper,
     {"0.497", "148.67", "1,267.0467", "8.997"}, {"1,267.05"}},
    // Production and Material Consumption: the quantity and the average rate.
    {"ProductionGrid", "ProductionReport", asOpened, "ViewBttn", Shown::Grid,
     {"Quantity=0.497", "Average Rate=0.1251"}, {"Average Rate=0.13"}},
    {"ProductionPrint", "ProductionReport", asOpened, "PrintBttn", Shown::Paper, {"0.497", "0.1251"}, {"0.13"}},
    {"ProductionWorkbook", "ProductionReport", asOpened, "ExcelBttn", Shown::Workbook, {"C6=0.497", "E6=0.1251"}},
    {"ConsumptionGrid", "ConsumptionReport", asOpened, "ViewBttn", Shown::Grid,
     {"Quantity=0.497", "Average Rate=1,267.0467"}, {"Average Rate=1,267.05"}},
    {"ConsumptionPrint", "ConsumptionReport", asOpened, "PrintBttn", Shown::Paper, {"0.497", "1,267.0467"},
     {"1,267.05"}},
    {"ConsumptionWorkbook", "ConsumptionReport", asOpened, "ExcelBttn", Shown::Workbook,
     {"C6=0.497", "E6=1267.0467"}},
};

INSTANTIATE_TEST_SUITE_P(Reports, StockReportQuantities, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<QuantityCase>& i) { return std::string(i.param.name); });

// The ledger's brought-forward quantity and its totals are written as numbers in the one form of
// quantities, not in the form of amounts.
TEST_F(StockQuantities, TheLedgersWorkbookFormsItsQuantitiesAsTheWindowDoes) {
    ASSERT_TRUE(open("InventoryLedgers"));
    nailsFromJuly22(*this);
    press("ExcelBttn");
    ASSERT_EQ(sheets.size(), 1);
    const QString styles = unzipEntry(sheets.first(), "xl/styles.xml");
    EXPECT_TRUE(styles.contains(QString("formatCode=\"%1\"").arg(db::kPlainQuantityMask))) << styles.toStdString();
    EXPECT_FALSE(styles.contains("formatCode=\"0.00;(0.00)\"")) << styles.toStdString();
}

}  // namespace
