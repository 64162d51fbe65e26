// The item sale and purchase summaries: what each item sold or bought, net
// of returns, on screen, in print and in the sheet.
#include "documents/DocumentFixture.h"
#include "documents/WindowFixture.h"
#include "PdfText.h"

#include "db/Connection.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/ItemSummaries.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kCustomer = 12001002;
constexpr qint64 kVendor = 21001002;

class ItemSummariesTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        reports::registerItemSummaryWindows();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                       "(12001002, 'Northern Traders', 120, 12001), (21001002, 'Paper Mills', 210, 21001)");
        for (const char* cat : {"PIPE", "TAPS", "Service"})
            db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES (?, ?)", {cat, QString(cat) + " goods"});
        for (const char* sub : {"PIPE01", "TAPS01", "Service01"})
            db::exec(conn, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)",
                     {sub, QString(sub) + " sub", QString(sub).chopped(2)});
        item("P001", "Pipe", "PIPE");
        item("P002", "Elbow", "PIPE");
        item("S001", "Fitting work", "Service");
        login();
        session::loginState().BizName = "Dellory Traders";
        session::loginState().CurrencySymbol = "Rs.";
        db::WriteGuard once(conn);
        // Two invoice lines at 10 and 12, one returned at 12; an elbow only returned.
        doc(31, 1, kCustomer, {{"P001", 5, 10}, {"S001", 1, 200}});
        doc(32, 2, kCustomer, {{"P001", 3, 12}});
        doc(35, 3, kCustomer, {{"P001", 1, 12}, {"P002", 2, 4}});
        doc(31, 4, kCustomer, {{"P001", 100, 1}}, false);  // unposted
        doc(31, 5, 12009999, {{"P001", 100, 1}});          // a customer no longer in the chart
        // Purchases: one from a party outside the chart still counts.
        doc(21, 1, kVendor, {{"P001", 20, 8}});
        doc(22, 2, 21009999, {{"P002", 10, 3}});
        doc(25, 3, kVendor, {{"P001", 4, 8}});
        once.commit();
    }
    void TearDown() override {
        delete win.data();
        platform::setExportBase({});
        platform::setWorkbookOpener({});
        DocumentFixture::TearDown();
    }
    void item(const char* code, const char* name, const char* cat) {
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, Status, ValuationType, BrandID) "
                       "VALUES (?, ?, ?, ?, 'Pcs', 0, 0, 1)",
                 {code, name, cat, QString(cat) + "01"});
    }
    struct Line {
        const char* item;
        int quantity;
        int rate;
    };
    void doc(int type, int serial, qint64 party, const QVector<Line>& lines, bool posted = true) {
        const session::LoginState& s = session::loginState();
        const qint64 t = db::exec(conn,
                                  "INSERT INTO Transactions (DocNo, TranDate, TranType, PartyCode2, FYID, CompanyID, "
                                  "UserAdded, UserEdited, Posted, Cancel) VALUES (?, ?, ?, ?, ?, ?, 1, 1, ?, 0)",
                                  {serial, inYear(10 + serial).toString(Qt::ISODate), type, party, s.FYID, s.CompanyID,
                                   posted ? 1 : 0})
                             .lastInsertId()
                             .toLongLong();
        // Sales and purchase returns take goods out; purchases and sale returns bring them in.
        const bool out = type == 31 || type == 32 || type == 25;
        int serialNo = 0;
        for (const Line& l : lines)
            db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockIn, StockOut, Rate, ItemValue) "
                           "VALUES (?, ?, ?, 'x', ?, ?, ?, ?)",
                     {t, ++serialNo, l.item, out ? QVariant() : QVariant(l.quantity), out ? QVariant(l.quantity) : QVariant(),
                      l.rate, l.quantity * l.rate});
    }
    reports::ReportWindow* open(const char* name) {
        win = qobject_cast<reports::ReportWindow*>(
            platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return win;
    }
    QStringList column(int c) {
        QStringList out;
        for (int r = 0; r < win->grid()->model()->rowCount(); ++r) out << win->grid()->model()->index(r, c).data().toString();
        return out;
    }
    // Exports the window's sheet; its texts.
    QString exported() {
        platform::setExportBase(exports.path());
        platform::setWorkbookOpener([](const QString&) {});
        const QString path = win->exportToExcel();
        EXPECT_FALSE(path.isEmpty());
        QProcess unzip;
        unzip.start("unzip", {"-p", path, "xl/sharedStrings.xml"});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
    QPointer<reports::ReportWindow> win;
    QTemporaryDir exports;
};

TEST_F(ItemSummariesTest, TheSaleSummaryNetsReturnsAndRatesTheLines) {
    ASSERT_TRUE(open("SaleReportItem"));
    EXPECT_EQ(win->windowTitle(), "Item Sale Summary");
    EXPECT_EQ(column(0), (QStringList{"P001", "P002", "S001"}));
    EXPECT_EQ(column(2), (QStringList{"7.00", "(2.00)", "1.00"}));
    EXPECT_EQ(column(4), (QStringList{"74.00", "(8.00)", "200.00"}));
    EXPECT_EQ(column(5), (QStringList{"10.00", "4.00", "200.00"}));
    EXPECT_EQ(column(6), (QStringList{"12.00", "4.00", "200.00"}));
    // The average of 10, 12 and 12 with the decimals it holds, rounded once to four places.
    EXPECT_EQ(column(7), (QStringList{"11.3333", "4.00", "200.00"}));
    EXPECT_EQ(win->totalBox("Tot")->text(), "266.00");

    // Sales tax invoices only: the non-tax sale goes, its return stays subtracted.
    QTest::mouseClick(win->option(1), Qt::LeftButton);
    QTest::mouseClick(win->viewButton(), Qt::LeftButton);
    EXPECT_EQ(column(2), (QStringList{"4.00", "(2.00)", "1.00"}));

    // The category filter is checked first.
    platform::ScriptedMessages boxes;
    QCheckBox* cat = win->selectionOpt(8);
    QTest::mouseClick(cat, Qt::LeftButton, {}, QPoint(5, cat->height() / 2));
    win->control<QComboBox>("Cat")->setEditText("No such");
    QTest::mouseClick(win->viewButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a valid item category to view report");
    EXPECT_EQ(boxes.last().title, "Invalid Category");
    QTest::mouseClick(win->printButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "Select a valid item category to print report");
    // The sheet does not check it: a category that matches nothing gives a sheet without items.
    const QString strings = exported();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_TRUE(strings.contains("ITEM SALE REPORT")) << strings.toStdString();
    EXPECT_FALSE(strings.contains("P001"));
    EXPECT_EQ(column(0), QStringList());
    EXPECT_EQ(win->totalBox("Tot")->text(), "0.00");
}

// The purchase summary checks no category: one that matches nothing is applied
// as it stands on every button, and nothing is listed.
TEST_F(ItemSummariesTest, ThePurchaseSummaryTakesACategoryThatMatchesNothing) {
    ASSERT_TRUE(open("PurchaseReportItem"));
    platform::ScriptedMessages boxes;
    QCheckBox* cat = win->selectionOpt(8);
    QTest::mouseClick(cat, Qt::LeftButton, {}, QPoint(5, cat->height() / 2));
    win->control<QComboBox>("Cat")->setEditText("No such");
    QTest::mouseClick(win->viewButton(), Qt::LeftButton);
    EXPECT_EQ(column(0), QStringList());
    EXPECT_EQ(win->totalBox("Tot")->text(), "0.00");
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    QTest::mouseClick(win->printButton(), Qt::LeftButton);
    platform::clearPreviewHandler();
    EXPECT_TRUE(text.contains("Purchase Report - Item Details")) << text.toStdString();
    EXPECT_FALSE(text.contains("PIPE goods"));
    const QString strings = exported();
    EXPECT_TRUE(strings.contains("ITEM PURCHASE REPORT")) << strings.toStdString();
    EXPECT_FALSE(strings.contains("P001"));
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A rate adjustment note of 10 pipes at 1.00 takes 10.00 off the value and no pipe off the quantity;
// its 1.00 is no rate of sale or purchase: the lowest, highest and average rates stay those of
// the invoices, bills and returns (10, 12 and 12; 8 and 8).
TEST_F(ItemSummariesTest, ARateAdjustmentNoteLowersTheValueAndNoQuantityNorRate) {
    doc(35, 6, kCustomer, {{"P001", 10, 1}});
    doc(25, 4, kVendor, {{"P001", 10, 1}});
    db::exec(conn, "UPDATE Transactions SET Text7 = '1' WHERE DocNo IN (6, 4) AND TranType IN (35, 25)");
    const struct {
        const char* window;
        QStringList pipe;  // quantity, value, minimum, maximum and average rate
    } summaries[] = {{"SaleReportItem", {"7.00", "64.00", "10.00", "12.00", "11.3333"}},
                     {"PurchaseReportItem", {"16.00", "118.00", "8.00", "8.00", "8.00"}}};
    for (const auto& s : summaries) {
        SCOPED_TRACE(s.window);
        delete win.data();
        ASSERT_TRUE(open(s.window));
        QStringList pipe;
        for (int c : {2, 4, 5, 6, 7}) pipe << column(c).value(0);
        EXPECT_EQ(pipe, s.pipe);
    }
}

TEST_F(ItemSummariesTest, ThePrintGroupsByCategoryAndLeavesTheServicesOut) {
    ASSERT_TRUE(open("SaleReportItem"));
    QString text;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
    });
    QTest::mouseClick(win->printButton(), Qt::LeftButton);
    EXPECT_EQ(session::loginState().SaleOrPurchase, 3);
    EXPECT_TRUE(text.contains("Sale Report - Item Details")) << text.toStdString();
    EXPECT_TRUE(text.contains("PIPE goods"));
    EXPECT_TRUE(text.contains("TAPS goods"));  // a category without sales keeps its heading
    EXPECT_FALSE(text.contains("Fitting work"));
    EXPECT_TRUE(text.contains("Gross Total Rs."));
    EXPECT_TRUE(text.contains("Grand Total Rs."));
    EXPECT_TRUE(text.contains("66.00"));  // 74.00 less the returned elbows
    EXPECT_TRUE(text.contains("For The Period Ended On"));
}

TEST_F(ItemSummariesTest, ThePurchaseSummaryCountsEveryPartyAndGoesToASheet) {
    ASSERT_TRUE(open("PurchaseReportItem"));
    EXPECT_EQ(win->windowTitle(), "Item Purchase Summary");
    EXPECT_EQ(column(0), (QStringList{"P001", "P002"}));
    EXPECT_EQ(column(2), (QStringList{"16.00", "10.00"}));
    EXPECT_EQ(column(4), (QStringList{"128.00", "30.00"}));
    EXPECT_EQ(win->totalBox("Tot")->text(), "158.00");
    const QString strings = exported();
    EXPECT_TRUE(strings.contains("ITEM PURCHASE REPORT")) << strings.toStdString();
    EXPECT_TRUE(strings.contains("Average Rate"));
}

}  // namespace
