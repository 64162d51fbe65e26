// The trade reports show a quantity, a rate, a sum of quantities and an average rate with the
// decimals they hold, two at least, up to four, wherever they show them: on the report's grids,
// on paper (inside their boxes) and in the workbook (as exact numbers).
#include "documents/MenuWindowFixture.h"

#include "PdfText.h"
#include "app/WindowCatalog.h"
#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Recordset.h"
#include "platform/GridChecks.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/Workbook.h"
#include "reports/ReportWindow.h"
#include "reports/SheetCells.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <iostream>
#include <vector>

namespace {

constexpr qint64 kCustomer = 12001002;
constexpr qint64 kVendor = 21001005;

// Widgets sold and bought by the gram and valves at a rate of four decimals: a sales tax invoice
// of 0.012 widgets at 148.67, 2 valves at 1,267.0467 and 0.012 hours of fitting at 1,267.0467,
// and a second one of 0.485 widgets and 0.485 hours at 148.67, both against the customer's order
// PO-9 of half a widget and two and a half valves. The purchases are alike against order 7, with
// 1,234.5678 brackets at 148.67 on the second bill and a bill of 400 brackets at 151.3333
// (60,533.32), whose average rate is 150.0017.
class TradeQuantities : public MenuWindowFixture {
public:
    void SetUp() override {
        MenuWindowFixture::SetUp();
        app::registerAllWindows();
        addHardwareCategory();
        db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('Service', 'Service')");
        db::exec(conn, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('S01', 'Labour', 'Service')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, Status, ValuationType, BrandID) "
                       "VALUES ('A010001', 'Widget', 'A', 'A01', 'Kg', 0, 0, 1), ('A010002', 'Valve', 'A', 'A01', 'Pcs', 0, 0, 1), "
                       "('A010003', 'Bracket', 'A', 'A01', 'Pcs', 0, 0, 1), "
                       "('S010001', 'Fitting', 'Service', 'S01', 'Hrs', 0, 0, 1)");
        addRafiqTraders();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                       "(21001005, 'Beta Supplies', 210, 21001)");
        login();
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.CurrencySymbol = "Rs";
        s.UName = "Report User";
        session::reloadAccountList();
        session::reloadItemList();

        const qint64 order = document(93, 1, 2, kCustomer, "Rafiq Traders", "PO-9");
        line(order, 1, "A010001", false, "0.5", "148.67");
        line(order, 2, "A010002", false, "2.5", "1267.0467");
        const qint64 first = document(31, 1, 3, kCustomer, "Rafiq Traders", "PO-9");
        line(first, 1, "A010001", false, "0.012", "148.67");
        line(first, 2, "A010002", false, "2", "1267.0467");
        line(first, 3, "S010001", false, "0.012", "1267.0467");
        const qint64 second = document(31, 2, 4, kCustomer, "Rafiq Traders", "PO-9");
        line(second, 1, "A010001", false, "0.485", "148.67");
        line(second, 2, "S010001", false, "0.485", "148.67");

        const qint64 purchaseOrder = document(92, 7, 2, kVendor, "Beta Supplies", "");
        line(purchaseOrder, 1, "A010001", true, "0.5", "148.67");
        line(purchaseOrder, 2, "A010002", true, "2.5", "1267.0467");
        const qint64 bill = document(21, 1, 3, kVendor, "Beta Supplies", "V-1", "7");
        line(bill, 1, "A010001", true, "0.012", "148.67");
        line(bill, 2, "A010002", true, "2", "1267.0467");
        const qint64 secondBill = document(21, 2, 4, kVendor, "Beta Supplies", "V-2", "7");
        line(secondBill, 1, "A010001", true, "0.485", "148.67");
        line(secondBill, 2, "A010003", true, "1234.5678", "148.67");
        line(document(21, 3, 5, kVendor, "Beta Supplies", "V-3"), 1, "A010003", true, "400", "151.3333");

        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
        platform::setExportBase(exports.path());
        platform::setWorkbookOpener([](const QString&) {});
    }
    void TearDown() override {
        platform::clearPreviewHandler();
        platform::setExportBase({});
        platform::setWorkbookOpener({});
        MenuWindowFixture::TearDown();
    }

    qint64 document(int type, int docNo, int day, qint64 party, const QString& name, const QString& d1,
                    const QString& d2 = {}) {
        return db::addRow(conn, "Transactions",
                          {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger",
                           "PartyCode2", "Text1", "D1", "D2", "UserAdded", "UserEdited"},
                          {type, docNo, inYear(day).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0, party,
                           name, d1, d2, 1, 1});
    }
    // A line of the quantity at the rate, its value the product to the cent and no tax on it.
    void line(qint64 tranNo, int serial, const char* item, bool in, const char* quantity, const char* rate) {
        const db::Decimal q = db::Decimal::fromString(QString::fromLatin1(quantity));
        const db::Decimal r = db::Decimal::fromString(QString::fromLatin1(rate));
        const QVariant value = db::Decimal::productRounded(q, r, 2).toVariant();
        db::addRow(conn, "StockFlow",
                   {"TranNo", "Serial", "ItemCode", "ItemName", in ? "StockIn" : "StockOut", "Unit", "Rate", "GrossAmt",
                    "ItemValue", "Tax1Rate", "Tax1Amt", "Tax2Amt", "TotalInclTax", "LocationID"},
                   {tranNo, serial, item, QString::fromLatin1(item), q.toVariant(), "Pcs", r.toVariant(), value, value, 0.0,
                    0.0, 0.0, value, 1});
    }

    reports::ReportWindow* report() { return qobject_cast<reports::ReportWindow*>(window.data()); }
    // Makes a grid's line the current one, as a click on it does.
    void clickLine(const char* gridName, int row) {
        if (auto* grid = child<QTableView>(gridName)) {
            const QRect cell = grid->visualRect(grid->model()->index(row, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            EXPECT_EQ(grid->currentIndex().row(), row) << gridName;
        }
    }
    // Every text the window's grids and read-only boxes show.
    QStringList shownTexts() {
        QStringList out;
        for (QTableView* grid : window->findChildren<QTableView*>()) {
            if (!grid->isVisible()) continue;
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                for (int c = 0; c < grid->model()->columnCount(); ++c)
                    if (!grid->isColumnHidden(c)) out << grid->model()->index(r, c).data().toString();
        }
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (box->isReadOnly() && box->isVisible()) out << box->text();
        return out;
    }

    QVector<platform::ReportDocument> previews;
    QTemporaryDir exports;
};

enum class Surface { Grid, Print, Workbook };

// One place a report shows the fixture's figures, and what it shows there and never.
struct QuantityRow {
    const char* name;
    const char* window;
    std::function<void(TradeQuantities&)> make;  // after the window opened: what the user does
    Surface surface;
    std::vector<const char*> shown;          // grid and box texts, printed words, number cells
    std::vector<const char*> notShown = {};  // the same, rounded short
};
void PrintTo(const QuantityRow& row, std::ostream* out) { *out << row.name; }

class TradeReportQuantities : public TradeQuantities, public ::testing::WithParamInterface<QuantityRow> {};

TEST_P(TradeReportQuantities, ShowTheDecimalsTheyHold) {
    const QuantityRow& row = GetParam();
    platform::ScriptedMessages boxes;
    open(row.window);
    ASSERT_TRUE(report());
    row.make(*this);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    QStringList seen;
    switch (row.surface) {
        case Surface::Grid: {
            seen = shownTexts();
            for (QTableView* grid : window->findChildren<QTableView*>())
                if (grid->isVisible()) gridchecks::expectColumnsShowHeadingsAndValues(grid, grid->objectName());
            break;
        }
        case Surface::Print: {
            windowtest::press(report()->printButton());
            ASSERT_TRUE(QTest::qWaitFor([this] { return !previews.isEmpty(); }, 4000));
            ASSERT_EQ(previews.size(), 1);
            const platform::ReportDocument& d = previews[0];
            seen = pdfWordTexts(d);
            EXPECT_EQ(misplacedTexts(d), QStringList());
            if (HasFailure()) std::cerr << pdfText(d).toStdString() << "\n";
            break;
        }
        case Surface::Workbook: {
            ASSERT_TRUE(report()->excelButton());
            const QString path = report()->exportToExcel();
            ASSERT_FALSE(path.isEmpty());
            seen = sheetcells::numbers(path);
            break;
        }
    }
    for (const char* text : row.shown) EXPECT_TRUE(seen.contains(QString::fromLatin1(text))) << text;
    for (const char* text : row.notShown) EXPECT_FALSE(seen.contains(QString::fromLatin1(text))) << text;
    if (HasFailure()) std::cerr << seen.join(QLatin1Char('|')).toStdString() << "\n";
}

// The analysed item typed into its box and the report run.
std::function<void(TradeQuantities&)> analyse(const char* item) {
    return [item](TradeQuantities& t) {
        t.type("ICode", QString::fromLatin1(item));
        windowtest::press(t.report()->viewButton());
    };
}
// The order grid's line of the item (the widget's first, the valve's second) made current.
std::function<void(TradeQuantities&)> trackLine(int row) {
    return [row](TradeQuantities& t) {
        windowtest::press(t.report()->viewButton());
        t.clickLine("OrderGrid", row);
    };
}
void nothing(TradeQuantities&) {}

// The widgets' quantities and their sum; the same rounded to two places.
const std::vector<const char*> kWidgets = {"0.012", "0.485", "148.67"};
const std::vector<const char*> kShortWidgets = {"0.01", "0.49", "0.50"};

const QuantityRow kRows[] = {
    {"SaleRegisterGrid", "SaleReportRegister", nothing, Surface::Grid,
     {"0.012", "0.485", "2.00", "148.67", "1,267.0467"}, {"0.01", "0.49", "1,267.05"}},
    {"SaleRegisterPrint", "SaleReportRegister", nothing, Surface::Print,
     {"0.012", "0.485", "2.00", "148.67", "1,267.0467"}, {"0.01", "0.49", "1,267.05"}},
    {"SaleRegisterWorkbook", "SaleReportRegister", nothing, Surface::Workbook, {"0.012", "0.485", "1267.0467"}},
    {"PurchaseRegisterGrid", "PurchaseReportRegister", nothing, Surface::Grid,
     {"0.012", "0.485", "1,267.0467", "1,234.5678", "400.00", "151.3333", "60,533.32"},
     {"0.01", "0.49", "1,267.05", "1,234.57", "151.33"}},
    {"PurchaseRegisterPrint", "PurchaseReportRegister", nothing, Surface::Print,
     {"0.012", "0.485", "1,267.0467", "1234.5678", "400.00", "151.3333", "60,533"},
     {"0.01", "0.49", "1,267.05", "1234.57", "151.33"}},
    {"PurchaseRegisterWorkbook", "PurchaseReportRegister", nothing, Surface::Workbook,
     {"0.012", "0.485", "1267.0467", "1234.5678", "151.3333"}},

    {"ItemSaleAnalysisGrid", "InventorySaleAnalysis", analyse("A010001"), Surface::Grid,
     {"0.012", "0.485", "148.67", "0.497"}, kShortWidgets},
    {"ItemSaleAnalysisPrint", "InventorySaleAnalysis", analyse("A010001"), Surface::Print,
     {"0.012", "0.485", "148.67", "0.497"}, kShortWidgets},
    {"ItemSaleAnalysisRateGrid", "InventorySaleAnalysis", analyse("A010002"), Surface::Grid,
     {"2.00", "1267.0467"}, {"1267.05"}},
    {"ItemSaleAnalysisRatePrint", "InventorySaleAnalysis", analyse("A010002"), Surface::Print,
     {"2.00", "1,267.0467"}, {"1,267.05"}},
    {"ItemPurchaseAnalysisGrid", "InventoryPurchAnalysis", analyse("A010001"), Surface::Grid,
     {"0.012", "0.485", "148.67", "0.497"}, kShortWidgets},
    {"ItemPurchaseAnalysisPrint", "InventoryPurchAnalysis", analyse("A010001"), Surface::Print,
     {"0.012", "0.485", "148.67", "0.497"}, kShortWidgets},
    {"ItemPurchaseAnalysisRateGrid", "InventoryPurchAnalysis", analyse("A010003"), Surface::Grid,
     {"1234.5678", "400.00", "151.3333", "1634.5678"}, {"1234.57", "151.33", "1634.57"}},
    {"ItemPurchaseAnalysisRatePrint", "InventoryPurchAnalysis", analyse("A010003"), Surface::Print,
     {"1,234.5678", "400.00", "151.3333", "1,634.5678"}, {"1,234.57", "151.33", "1,634.57"}},
    {"ServicesAnalysisGrid", "ServicesAnalysis", analyse("S010001"), Surface::Grid,
     {"0.012", "0.485", "0.497", "148.67", "1267.0467"}, {"0.01", "0.49", "0.50", "1267.05"}},
    {"ServicesAnalysisPrint", "ServicesAnalysis", analyse("S010001"), Surface::Print,
     {"0.012", "0.485", "0.497", "148.67", "1,267.0467"}, {"0.01", "0.49", "0.50", "1,267.05"}},

    // The summaries: the widgets' 0.497, the valves' rates, and on paper the sub-category's and
    // the category's sums of quantities (widgets, valves and brackets).
    {"ItemsSaleSummaryGrid", "SaleReportItem", nothing, Surface::Grid,
     {"0.497", "148.67", "1,267.0467", "2.00"}, {"0.50", "1,267.05"}},
    {"ItemsSaleSummaryPrint", "SaleReportItem", nothing, Surface::Print,
     {"0.497", "148.67", "1,267.0467", "2.497"}, {"0.50", "1,267.05", "2.50"}},
    {"ItemsSaleSummaryWorkbook", "SaleReportItem", nothing, Surface::Workbook, {"0.497", "148.67", "1267.0467"}},
    {"ItemsPurchaseSummaryGrid", "PurchaseReportItem", nothing, Surface::Grid,
     {"0.497", "1,267.0467", "1,634.5678", "148.67", "151.3333", "150.0017"},
     {"0.50", "1,267.05", "1,634.57", "151.33", "150.00"}},
    {"ItemsPurchaseSummaryPrint", "PurchaseReportItem", nothing, Surface::Print,
     {"0.497", "1,267.0467", "1,634.5678", "151.3333", "150.0017", "1,637.0648"},
     {"0.50", "1,267.05", "1,634.57", "151.33", "150.00", "1,637.06"}},
    {"ItemsPurchaseSummaryWorkbook", "PurchaseReportItem", nothing, Surface::Workbook,
     {"0.497", "1267.0467", "1634.5678", "151.3333", "150.0017"}},

    // Order tracking: half a widget ordered, 0.497 supplied, 0.003 to come; the widget's deliveries
    // (or the valve's, at their rate) in the detail grid.
    {"SaleOrderTrackingGrid", "SaleOrdersTracking", trackLine(0), Surface::Grid,
     {"0.50", "0.497", "0.003", "2.50", "2.00", "0.012", "0.485", "148.67"}, {"0.01", "0.49"}},
    {"SaleOrderTrackingRateGrid", "SaleOrdersTracking", trackLine(1), Surface::Grid, {"2.00", "1267.0467"}, {"1267.05"}},
    {"SaleOrderTrackingPrint", "SaleOrdersTracking", nothing, Surface::Print,
     {"0.50", "0.497", "0.003", "2.50", "2.00"}, {"0.5", "0", "2.5", "2"}},
    {"PurchaseOrderTrackingGrid", "PurchaseOrdersTracking", trackLine(0), Surface::Grid,
     {"0.50", "0.497", "0.003", "2.50", "2.00", "0.012", "0.485", "148.67"}, {"0.01", "0.49"}},
    {"PurchaseOrderTrackingRateGrid", "PurchaseOrdersTracking", trackLine(1), Surface::Grid,
     {"2.00", "1267.0467"}, {"1267.05"}},
    {"PurchaseOrderTrackingPrint", "PurchaseOrdersTracking", nothing, Surface::Print,
     {"0.50", "0.497", "0.003", "2.50", "2.00"}, {"0.5", "0", "2.5", "2"}},
};

INSTANTIATE_TEST_SUITE_P(Reports, TradeReportQuantities, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<QuantityRow>& i) { return std::string(i.param.name); });

// A tax rate is shown as a rate is: the decimals it holds, two at least, up to four.
TEST_F(TradeQuantities, AnOrdersDeliveriesShowTheirTaxRatesAsHeld) {
    db::exec(conn, "UPDATE StockFlow SET Tax1Rate = 16.125 WHERE ItemCode = 'A010001' AND StockOut = 0.012");
    db::exec(conn, "UPDATE StockFlow SET Tax1Rate = 18 WHERE ItemCode = 'A010002' AND StockOut = 2");
    const struct {
        int line;
        const char* rate;
    } cases[] = {{0, "16.125"}, {1, "18.00"}};
    for (const auto& c : cases) {
        platform::ScriptedMessages boxes;
        open("SaleOrdersTracking");
        ASSERT_TRUE(report());
        trackLine(c.line)(*this);
        EXPECT_EQ(boxes.count(), 0);
        const QStringList seen = shownTexts();
        EXPECT_TRUE(seen.contains(c.rate)) << c.rate << "\n" << seen.join('|').toStdString();
    }
}

}  // namespace
