// A report's figures are the window's wherever they go: every amount in its workbook is the
// amount its grid shows, to the cent, as a number; every quantity, rate and unit cost a number
// in the one form of quantities; every total the sum of the figures shown above it; and the
// closing stock the trial balance carries is the inventory balances' total.
#include "reports/StockWindows.h"

#include "db/Format.h"
#include "documents/WindowFixture.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/LedgerWindows.h"
#include "reports/SheetExport.h"
#include "reports/StockBookFixture.h"
#include "PdfText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Beside the book of the stock reports, three items whose values fall between cents:
//   Bearing (cost 10.006): 3 brought in, 1 sold on 16 August at 20: 2 in hand, worth 20.012.
//   Gasket (cost 10.006): 2 brought in, 1 sold with the bearing: 1 in hand, worth 10.006.
//   Shim (cost 0.3333): 3.5 brought in, worth 1.16655.
// Each shows rounded up, so the values shown add to a cent more than the values held.
class WorkbookFigures : public StockBookFixture {
protected:
    void SetUp() override {
        StockBookFixture::SetUp();
        reports::registerStockWindows();
        reports::registerLedgerWindows();
        category("05", "Odd Cents", {{"0501", "Loose"}});
        item(kBearing, "Bearing", "05", "0501", 1, 10.006, 0.0);
        item(kGasket, "Gasket", "05", "0501", 1, 10.006, 0.0);
        item(kShim, "Shim", "05", "0501", 1, 0.3333, 0.0);
        const qint64 opening = openingDocument(fy);
        line(opening, kBearing, 3, {}, 1, 10.006, 30.02);
        line(opening, kGasket, 2, {}, 1, 10.006, 20.01);
        line(opening, kShim, 3.5, {}, 1, 0.3333, 1.17);
        const qint64 sold = doc(31, 21, {2030, 8, 16}, "Northern Traders", 12001002);
        line(sold, kBearing, {}, 1, 1, 20, 20);
        line(sold, kGasket, {}, 1, 1, 20, 20);
        session::reloadItemList();
        platform::setExportBase(exports.path());
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
        platform::setWorkbookOpener([this](const QString& path) { sheets << path; });
    }
    void TearDown() override {
        delete win.data();
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        platform::setExportBase({});
        platform::WindowRegistry::instance().clearOpenWindows();
        StockBookFixture::TearDown();
    }

public:
    static constexpr const char* kBearing = "050100001";
    static constexpr const char* kGasket = "050100002";
    static constexpr const char* kShim = "050100003";

    template <class T>
    T* child(const char* name) {
        T* c = win ? win->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(c) << name;
        return c;
    }
    void type(const char* box, const QString& text) {
        if (auto* e = child<QLineEdit>(box)) windowtest::typeAndEnter(e, text);
    }
    void tick(const char* name) {
        auto* b = child<QAbstractButton>(name);
        if (!b) return;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
        EXPECT_TRUE(b->isChecked()) << name;
    }
    void date(const char* name, const QDate& day) {
        auto* d = child<QDateEdit>(name);
        if (!d) return;
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, day.toString(d->displayFormat()));
        EXPECT_EQ(d->date(), day) << name;
    }
    void press(const char* name) {
        auto* b = child<QAbstractButton>(name);
        if (!b) return;
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 4000)) << name;
        windowtest::press(b);
    }
    bool open(const char* window) {
        win = platform::WindowRegistry::instance().open(QString::fromLatin1(window), platform::WindowMode::Child);
        if (win) windowtest::showActive(win);
        return win;
    }

    QTemporaryDir exports;
    QPointer<QWidget> win;
    QVector<platform::ReportDocument> previews;
    QStringList sheets;
};

// The number a grid's or a box's text shows ("1,234.50", "(12.00)", " (12.00)").
db::Decimal shown(const QString& text) {
    bool ok = false;
    const db::Decimal v = reports::shownAmount(text, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// One figure column of a report: its heading on the grid and in the sheet, the number format
// its sheet cells take ("General" for amounts), and the box whose total stands under it, if any.
struct FigureColumn {
    const char* grid;
    const char* sheet;  // null: the report writes no workbook
    QString format;
    const char* total = nullptr;
};

struct FigureCase {
    const char* name;
    const char* window;
    std::function<void(WorkbookFigures&)> choose;
    const char* gridName;
    int firstRecordRow;  // the sheet's row of the grid's first line
    std::vector<FigureColumn> columns;
};
void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.name; }

const QString kAmount = QStringLiteral("General");

using W = WorkbookFigures;

void balancesOfAugust(W& t) {
    t.date("BalDt_0", {2030, 7, 1});
    t.date("BalDt_1", {2030, 8, 31});
}
void asOpened(W&) {}

const FigureCase kFigureCases[] = {
    {"InventoryBalances", "InventoryBalances", balancesOfAugust, "DetailGrid", 5,
     {{"Opening Balance", "Opening Balance", db::kPlainQuantityMask},
      {"Quantity In", "Quantity In", db::kPlainQuantityMask},
      {"Quantity Out", "Quantity Out", db::kPlainQuantityMask},
      {"Closing Balance", "Closing Balance", db::kPlainQuantityMask},
      {"Cost", "Cost", db::kPlainQuantityMask},
      {"Value", "Value", kAmount, "InvValLbl"}}},
    {"ItemWiseProfits", "ItemSaleProfit", asOpened, "DetailGrid", 0,
     {{"Total Cost", nullptr, {}, "cTtl"},
      {"Sales Value", nullptr, {}, "STtl"},
      {"Profit / (Loss)", nullptr, {}, "pTtl"}}},
    {"Production", "ProductionReport", asOpened, "DetailGrid", 5,
     {{"Quantity", "Quantity", db::kQuantityMask},
      {"Average Rate", "Average Rate", db::kQuantityMask},
      {"Amount", "Amount", kAmount, "Tot"}}},
    {"Consumption", "ConsumptionReport", asOpened, "DetailGrid", 5,
     {{"Quantity", "Quantity", db::kQuantityMask},
      {"Average Rate", "Average Rate", db::kQuantityMask},
      {"Amount", "Amount", kAmount, "Tot"}}},
    {"InventoryLedger", "InventoryLedgers", [](W& t) { t.type("ICode", W::kBearing); }, "DetailGrid", 6,
     {{"Qty In", "Quantity In", db::kPlainQuantityMask, "TotalIn"},
      {"Qty Out", "Quantity Out", db::kPlainQuantityMask, "TotalOut"},
      {"Rate", "Rate", db::kPlainQuantityMask},
      {"Gross Amount", "Gross Amount", kAmount},
      {"Amt. Excl. Tax", "Amt Excl. Tax", kAmount},
      {"Balance Qty", "Balance Quantity", db::kPlainQuantityMask}}},
    {"TrialBalance", "AccBalances", balancesOfAugust, "DetailGrid2", 5,
     {{"Debit", "Debit", kAmount, "TDr"}, {"Credit", "Credit", kAmount, "TCr"}}},
};

class ReportFigures : public WorkbookFigures, public ::testing::WithParamInterface<FigureCase> {
protected:
    static int gridColumn(const QTableView* grid, const char* heading) {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == QString::fromLatin1(heading)) return c;
        return -1;
    }
    static int sheetColumn(const QHash<QString, sheetcells::Cell>& cells, const char* heading) {
        for (int c = 0; c < 40; ++c)
            if (cells.value(sheetcells::address(c, 4)).value == QString::fromLatin1(heading)) return c;
        return -1;
    }
};

TEST_P(ReportFigures, AreTheGridsInTheWorkbookAndTotalWhatIsShown) {
    const FigureCase& c = GetParam();
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open(c.window));
    c.choose(*this);
    const bool workbook = c.columns.front().sheet != nullptr;
    press(workbook ? "ExcelBttn" : "ViewBttn");
    if (workbook) ASSERT_TRUE(QTest::qWaitFor([this] { return !sheets.isEmpty(); }, 5000));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().title.toStdString() << ": " << boxes.last().text.toStdString();
    auto* grid = child<QTableView>(c.gridName);
    ASSERT_TRUE(grid);
    const int lines = grid->model()->rowCount();
    ASSERT_GT(lines, 0);
    const QHash<QString, sheetcells::Cell> cells = workbook ? sheetcells::sheet(sheets.first()) : QHash<QString, sheetcells::Cell>();

    for (const FigureColumn& f : c.columns) {
        SCOPED_TRACE(f.grid);
        const int g = gridColumn(grid, f.grid);
        ASSERT_GE(g, 0);
        const int s = workbook ? sheetColumn(cells, f.sheet) : -1;
        if (workbook) ASSERT_GE(s, 0);
        db::Decimal sum;
        for (int r = 0; r < lines; ++r) {
            const QString text = grid->model()->index(r, g).data().toString();
            if (text.isEmpty()) continue;
            sum += shown(text);
            if (!workbook) continue;
            const QString at = sheetcells::address(s, c.firstRecordRow + r);
            const sheetcells::Cell cell = cells.value(at);
            EXPECT_FALSE(cell.text) << at.toStdString();
            EXPECT_EQ(db::Decimal::fromString(cell.value).toString(), shown(text).toString())
                << at.toStdString() << " holds " << cell.value.toStdString() << " where the grid shows " << text.toStdString();
            EXPECT_EQ(cell.format, f.format) << at.toStdString();
        }
        if (!f.total) continue;
        auto* box = child<QLineEdit>(f.total);
        ASSERT_TRUE(box);
        EXPECT_EQ(shown(box->text()).toString(), sum.toString()) << f.total << " shows " << box->text().toStdString();
        if (workbook) {
            const QString at = sheetcells::address(s, c.firstRecordRow + lines + 1);
            EXPECT_EQ(db::Decimal::fromString(cells.value(at).value).toString(), sum.toString()) << at.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportFigures, ::testing::ValuesIn(kFigureCases),
                         [](const ::testing::TestParamInfo<FigureCase>& i) { return std::string(i.param.name); });

// The closing stock the trial balance carries is the total the inventory balances show for the
// same day, the values of the items as shown added up.
TEST_F(WorkbookFigures, TheTrialBalancesClosingStockIsTheInventoryBalancesTotal) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open("InventoryBalances"));
    balancesOfAugust(*this);
    press("ViewBttn");
    auto* total = child<QLineEdit>("InvValLbl");
    ASSERT_TRUE(total);
    const QString balances = total->text().trimmed();
    // 940 of steel rods, 80 of copper wire, 1,050 of widgets, 20.01, 10.01 and 1.17 of the odd lots.
    EXPECT_EQ(balances, "2101.19");
    delete win.data();

    ASSERT_TRUE(open("AccBalances"));
    tick("TrialOpt_0");
    balancesOfAugust(*this);
    press("ViewBttn");
    auto* grid = child<QTableView>("DetailGrid");
    ASSERT_TRUE(grid);
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->model()->rowCount() > 0; }, 5000));
    QStringList stock;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QString code = grid->model()->index(r, 0).data().toString();
        if (code == "13001001") stock << "debit " + grid->model()->index(r, 4).data().toString();
        if (code == "50001006") stock << "credit " + grid->model()->index(r, 5).data().toString();
    }
    EXPECT_EQ(stock, QStringList({"debit " + balances, "credit " + balances}));
    EXPECT_DOUBLE_EQ(closingAmount(13001001, "Debit").toDouble(), 2101.19);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
