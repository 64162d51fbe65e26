/*
 * Prints stock documents from their windows and checks the text and images of the report and the
 * state the window is left in. SetUp routes reports to `previews` through the preview handler, so
 * a test counts prints there and reads the page with pdfText. Lines are typed first, then Print or
 * Voucher is pressed, which saves before it prints. The parameterised suite at the end reuses the
 * same fixture with a second operator who lacks the right to post.
 */
#include "documents/stock/StockFixture.h"

#include "PdfText.h"
#include "admin/LogoRules.h"
#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class StockPrintTest : public StockFixture {
protected:
    void SetUp() override {
        StockFixture::SetUp();
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.BizTel = "Tel: 042-1234567";
        s.BizEMail = "sales@korvane.test";
        s.UName = "Store Keeper";
        // Appends a copy of each report in the order printed. The handler holds this fixture's
        // address, so it is good only while the fixture lives; SetUp sets a new one for the next
        // test.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        // On a failure the text of the last report goes to stderr, since a missing `part` alone
        // does not show what was printed. last() needs a list that is not empty.
        if (HasFailure() && !previews.isEmpty()) std::cerr << pdfText(previews.last()).toStdString() << "\n";
        StockFixture::TearDown();
    }
    QVector<platform::ReportDocument> previews;
};

TEST_F(StockPrintTest, PrintSavesThenPrintsTheAdjustmentAndStartsANewOne) {
    platform::ScriptedMessages boxes;
    open("ReduceInventory");
    // No rate is typed, so each line takes the item's valuation cost: 1250 x 4 = 5,000.00 and 3 x
    // 2.5 = 7.50, together 5,007.50.
    enterLines({{"A010001", "1250"}, {"A010002", "3"}});
    QTest::keyClicks(win->Desc, "Damaged in store");
    win->CancelOption->setChecked(true);
    QTest::keyClick(win->Desc, Qt::Key_P, Qt::ControlModifier);  // Ctrl+P is "Print"
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Reduce Inventory Adjustment");
    EXPECT_TRUE(previews[0].images.isEmpty());  // no logo file
    const QString t = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    for (const QString& part :
         {QString("Korvane Traders"), QString("12 Mall Road, Lahore"), QString("sales@korvane.test"),
          QString("REDUCE INVENTORY ADJUSTMENT"), QString("Serial No. 1"), QString("Location Main Store"),
          QString("CANCELLED"), QString("Serial Particulars"), QString("Quantity Rate Amount"),
          QString("1 Bolt 1,250.00 Pcs 4.00 5,000.00"), QString("2 Nut 3.00 Kg 2.50 7.50"),
          QString("Total Rs 5,007.50"), QString("Rupees five thousand, seven and 50/100 only."),
          QString("Remarks : Damaged in store"), QString("Prepared By Verified By Approved By"),
          QString("Store Keeper")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    // The window has moved on to a new document: RecordMode is -1, where a stored one loaded for
    // editing has 0, and the next serial is offered.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(rows("Transactions", "TranType = 47 AND Cancel = 1"), 1);
    // Writes the page to the path in the variable for viewing; without the variable this step is
    // skipped.
    if (qEnvironmentVariableIsSet("STOCK_PRINT_PDF")) platform::renderToPdf(previews[0], qEnvironmentVariable("STOCK_PRINT_PDF"));
}

TEST_F(StockPrintTest, VoucherFollowsTheSaveAfterItsTimer) {
    platform::ScriptedMessages boxes;
    open("AddInventory");
    QPushButton* voucher = win->findChild<QPushButton*>("PrintBill_1");
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(voucher->text(), "Voucher");
    EXPECT_EQ(win->findChild<QPushButton*>("PrintBill_0")->text(), "Print");
    enterLines({{"A010001", "10"}});
    press(voucher);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The saved document stays on screen until the timer prints its voucher.
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_TRUE(previews.isEmpty());
    // Called directly in place of waiting for the timer; the window then moves on to serial 2.
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    const QString t = pdfText(previews[0]);
    // Ten bolts at 4 are 40.00, once on each side of the ledger, so both totals are 40.00.
    for (const QString& part : {QString("ADD INVENTORY ADJUSTMENT VOUCHER"), QString("50001002 Purchases 40.00"),
                                QString("50001005 Cost of Inventory Adjusted 40.00"),
                                QString("Totals 40.00 40.00"), QString("Rupees forty and 00/100 only.")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    EXPECT_EQ(cutTexts(previews[0]), QStringList());  // the long title takes a smaller size in its box
    EXPECT_EQ(win->DocNo->text(), "2");
}

TEST_F(StockPrintTest, TransferPrintsBothLocationsAndItsOutLines) {
    platform::ScriptedMessages boxes;
    open("InventoryTransfers");
    // Only the destination is chosen; the source stays at Main Store, the location SetUp gave the
    // session.
    chooseText(win->LocationList2, "Shop");
    enterLines({{"A010002", "4"}});
    press(win->PrintDoc);
    ASSERT_EQ(previews.size(), 1);
    const QString t = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    // A transfer is priced at the purchase price: 4 nuts x 2 = 8.00, where the valuation cost of
    // 2.5 would give 10.00.
    for (const QString& part : {QString("INVENTORY TRANSFER"), QString("Transfer From Main Store"),
                                QString("Transfer To Shop"), QString("1 Nut 4.00 Kg 2.00 8.00"),
                                QString("Total Rs 8.00")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    EXPECT_FALSE(t.contains("CANCELLED"));
    EXPECT_FALSE(t.contains("2 Nut"));  // the in-line is never printed
}

TEST_F(StockPrintTest, LogoFromTheDataFolderAndAnUnreadableOneIsLeftOut) {
    platform::ScriptedMessages boxes;
    const QString path = admin::logoPath(1);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(path, "JPG"));
    open("AddInventory");
    enterLines({{"A010001", "1"}});
    press(win->PrintDoc);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].images.size(), 1);

    // Overwrites the same path, so the logo file exists but holds no image data. Printing goes on
    // with the business name, without a picture and without a message.
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("not a picture");
    bad.close();
    enterLines({{"A010001", "1"}});
    press(win->PrintDoc);
    ASSERT_EQ(previews.size(), 2);
    EXPECT_TRUE(previews[1].images.isEmpty());
    EXPECT_TRUE(pdfText(previews[1]).contains("Korvane Traders"));
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace

namespace {

// name becomes the test's suffix, postRight is the right taken from the operator, and yes is the
// answer given to the question.
struct RepostCase {
    const char* name;
    const char* window;
    int postRight;
    bool yes;
};
// GoogleTest finds this by argument-dependent lookup and shows the name in place of the struct's
// bytes.
void PrintTo(const RepostCase& c, std::ostream* os) { *os << c.name; }

class StockRepost : public StockPrintTest, public ::testing::WithParamInterface<RepostCase> {};

// A stored posted document printed by an operator who may not post, while the
// company does not post automatically: Yes saves it unposted and prints it, No
// reloads it and prints nothing.
TEST_P(StockRepost, PrintOfAPostedDocumentAsksFirst) {
    const RepostCase& c = GetParam();
    open(c.window);
    enterLines({{"A010001", "2"}});
    press(win->SaveBttn);  // posted: AutoPost is on
    const qint64 tranNo = win->LastTranNo;
    delete win.data();
    addOperator(2);
    withhold(c.postRight, 2);
    loginAs(2);
    session::LoginState& s = session::loginState();
    s.SLocation = kMainStore;
    s.AutoPost = 0;
    open(c.window);
    // LedgerRef names the document that EditingRecord loads, so it is set first.
    s.LedgerRef = qint32(tranNo);
    win->EditingRecord();
    // Typed but not saved: the stored 2 against the typed 3 later shows whether a save took place.
    typeCell(0, documents::ItemColumn::Quantity, "3");
    platform::ScriptedMessages boxes;
    boxes.answer(c.yes ? platform::Button::Yes : platform::Button::No);
    press(win->PrintDoc);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.shown()[0].text, "Editing this transaction would require this voucher to be posted again. Do you "
                                     "want to continue?");
    EXPECT_EQ(boxes.shown()[0].title, "Save Confirmation");
    EXPECT_EQ(previews.size(), c.yes ? 1 : 0);
    EXPECT_EQ(value("SELECT Posted FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), c.yes ? 0 : 1);
    // Adding fills StockIn, reducing fills StockOut and a transfer has a line of each, so COALESCE
    // with MAX gives one quantity for all three windows.
    EXPECT_EQ(value("SELECT MAX(COALESCE(StockIn, StockOut)) FROM StockFlow WHERE TranNo = ?", {tranNo}).toDouble(),
              c.yes ? 3.0 : 2.0);
    if (!c.yes) {
        EXPECT_EQ(win->RecordMode, 0);
        EXPECT_EQ(cell(0, documents::ItemColumn::Quantity), "2.00");
    }
}

// The name turns into part of the test's name, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Stock, StockRepost,
                         ::testing::Values(RepostCase{"AddYes", "AddInventory", 174, true},
                                           RepostCase{"ReduceNo", "ReduceInventory", 174, false},
                                           RepostCase{"TransferYes", "InventoryTransfers", 172, true},
                                           RepostCase{"TransferNo", "InventoryTransfers", 172, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
