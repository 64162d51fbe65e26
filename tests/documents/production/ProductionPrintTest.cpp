/*
 * Starts a print from the production window by key or button and inspects the report documents
 * that reach the preview handler. A print request first saves the document; a save that passes
 * starts PrintTimer, and AccountingVoucherPrint, called here in place of the timer's tick,
 * produces the report. A refused save leaves the timer stopped, so nothing is previewed. The
 * report's text is compared piece by piece with the figures typed into the window.
 */
#include "documents/production/ProductionFixture.h"

#include "PdfText.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ProductionPrintTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        // These fields are written after the base set-up, so nothing it does to the login state
        // can replace the names the reports are searched for.
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.UName = "Store Keeper";
        // The handler appends a copy of the document to previews, so a test can count the reports
        // and still read them after the print call has returned.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        // A failed contains check reports little more than false, so a failing test also writes
        // the text of its last report.
        if (HasFailure() && !previews.isEmpty()) std::cerr << pdfText(previews.last()).toStdString() << "\n";
        ProductionFixture::TearDown();
    }
    // Components of quantities 5, 2 and 2 (lines 1 to 3), labour and outsourcing.
    void enterDocument() {
        // The figures must balance or the save is refused: 5 x 4.00 + 2 x 2.50 + 2 x 10.00 = 45.00
        // of material, plus 1,234.50 and 10.00, equals the product's 2 x 644.75 = 1,289.50.
        enterComponents({{"A010001", "5"}, {"A010002", "2"}, {"A010004", "2"}});
        typeCost(win->TotL, "1234.5");
        typeCost(win->TotOS, "10");
        // An outsourcing cost without a party is refused at the save, so the party belongs to the
        // 10 typed above.
        chooseText(win->PartyList, "Steel Works");
        enterProduct("P010001", "2", "644.75");
        QTest::keyClicks(win->Desc, "Night shift");
    }
    QVector<platform::ReportDocument> previews;
};

TEST_F(ProductionPrintTest, PrintSavesThenPrintsTheNoteAfterItsTimer) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterDocument();
    // This tick is what puts CANCELLED on the note.
    win->CancelOption->setChecked(true);
    QTest::keyClick(win->Desc, Qt::Key_P, Qt::ControlModifier);  // Ctrl+P is "Print"
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_TRUE(previews.isEmpty());
    // Save stays disabled between the request and the tick, and is enabled again once the note is
    // printed.
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    EXPECT_EQ(win->PrintTranNo, win->LastTranNo);
    win->AccountingVoucherPrint();  // the timer's tick
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Production and Assembly Note");
    EXPECT_TRUE(previews[0].images.isEmpty());
    const QString t = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    // Overheads were never typed and still print as 0.00 on the note, whereas the voucher leaves a
    // zero overhead out.
    for (const QString& part :
         {QString("Korvane Traders"), QString("PRODUCTION & ASSEMBLY NOTE"), QString("Serial No. 1"),
          QString("Location Main Store"), QString("CANCELLED"), QString("PARTICULARS"), QString("INPUTS PRODUCTION OUTPUT"),
          QString("P010001 Bracket 2.00 Pcs 644.75 1,289.50"), QString("A010002 Nut 2.00 Kg 2.50 5.00"),
          QString("A010004 Plate 2.00 Pcs 10.00 20.00"), QString("A010001 Bolt 5.00 Pcs 4.00 20.00"),
          QString("Material Cost 45.00"), QString("Factory Labour 1,234.50"), QString("Factory Overheads 0.00"),
          QString("Outsourcing Party: Steel Works 10.00"), QString("Total Value of Goods Manufactured Rs 1,289.50"),
          QString("Remarks : Night shift"), QString("Prepared By Verified By Approved By"), QString("Store Keeper")})
        EXPECT_TRUE(t.contains(part)) << part.toStdString();
    EXPECT_FALSE(t.contains("12 Mall Road"));  // the company name alone
    // The product first, then the components by quantity and line number.
    EXPECT_LT(t.indexOf("Bracket"), t.indexOf("Nut"));
    EXPECT_LT(t.indexOf("Nut"), t.indexOf("Plate"));
    EXPECT_LT(t.indexOf("Plate"), t.indexOf("Bolt"));
    // After the tick the window stands on a new document with the next serial.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_TRUE(win->SaveBttn->isEnabled());
}

TEST_F(ProductionPrintTest, VoucherPrintsTheProductionVoucherFromTheSavedLedgerLines) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterDocument();
    press(win->findChild<QPushButton*>("PrintBill_1"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(win->PrintTimer->isActive());
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    const QString t = pdfText(previews[0]);
    EXPECT_TRUE(t.contains("PRODUCTION VOUCHER")) << t.toStdString();
    EXPECT_TRUE(t.contains("Finished Goods")) << t.toStdString();
    EXPECT_TRUE(t.contains("Steel Works"));
    EXPECT_FALSE(t.contains("Factory Overhead"));  // no overhead, no line
    EXPECT_EQ(win->RecordMode, -1);
}

TEST_F(ProductionPrintTest, ARefusedSavePrintsNothing) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "1"}});  // 4.00 against a product of 10.00
    enterProduct("P010001", "1", "10");
    press(win->PrintDoc);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, documents::production::text::kCostUnequal);
    // With the timer stopped, no later tick can print the unsaved document.
    EXPECT_FALSE(win->PrintTimer->isActive());
    EXPECT_TRUE(previews.isEmpty());
}

}  // namespace
