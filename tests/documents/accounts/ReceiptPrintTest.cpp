/*
 * Checks what the receipt window prints after a save: the receipt note from one button, the ledger
 * voucher from the other. A test enters a receipt, presses a print button and then calls the print
 * step itself instead of waiting for the timer. A preview handler turns the printed document into
 * text and adds it to one list, so the tests search plain words and amounts and can count the
 * prints.
 */
#include "documents/ReceiptWindow.h"

#include "PdfText.h"
#include "documents/accounts/SettlementGrid.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using documents::SettlementColumn;

namespace {

class ReceiptPrint : public ReceiptWindowTest {
protected:
    // The base set-up runs first, so nothing it sets can replace the session texts and the preview
    // handler given here.
    void SetUp() override {
        ReceiptWindowTest::SetUp();
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.CurrencySymbol = "Rs.";
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { texts << pdfText(d); });
    }
    // A bank receipt of invoice 7 with 6 % withholding, entered on screen.
    void enterReceipt() {
        seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
        open("BankReceipts");
        typeBox(win->PartyCode, QString::number(kCustomer));
        typeBox(win->BankCode, QString::number(kBank));
        typeBox(win->ChqNo, "778812");
        ASSERT_TRUE(typeCell(0, int(SettlementColumn::Number), "7"));
        // 6 % of 1,000.00 is 60.00, so 940.00 is left as the money received; the tests look for
        // these three amounts.
        ASSERT_TRUE(typeCell(0, int(SettlementColumn::WHTaxRt), "6"));
    }
    QStringList texts;
};

TEST_F(ReceiptPrint, TheNoteIsPrintedFromTheSavedReceiptInTheModeItWasSavedIn) {
    platform::ScriptedMessages boxes;
    enterReceipt();
    press(win->PrintBill);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The press saves and leaves the printing to the timer; until it has run, saving and the other
    // print button are locked.
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    EXPECT_FALSE(win->PrintBill_1->isEnabled());
    // What is on screen when the timer fires does not change what prints.
    choosePetty(true);
    win->AccountingVoucherPrint();
    ASSERT_EQ(texts.size(), 1);
    const QString& note = texts.last();
    for (const char* part : {"RECEIPT NOTE", "Received From:", "Alpha Traders", "7,", "778812",
                             "With-holding Tax Deducted", "60.00", "940.00", "1,000.00",
                             "Rupees one thousand and 00/100 only."})
        EXPECT_TRUE(note.contains(QString::fromUtf8(part))) << part << "\n" << note.toStdString();
    // No sales tax was withheld, so the note leaves that line out.
    EXPECT_FALSE(note.contains("Sales Tax Deducted"));
    // The next receipt keeps the mode on screen and the toolbar is back.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    EXPECT_TRUE(win->PrintBill_1->isEnabled());
}

TEST_F(ReceiptPrint, TheVoucherListsTheLedgerLinesDebitsFirst) {
    platform::ScriptedMessages boxes;
    enterReceipt();
    press(win->PrintBill_1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win->AccountingVoucherPrint();
    ASSERT_EQ(texts.size(), 1);
    const QString& v = texts.last();
    for (const char* part : {"BANK RECEIPT VOUCHER", "Received By", "City Bank", "Advance Income Tax Deducted",
                             "Alpha Traders", "940.00", "60.00", "1,000.00"})
        EXPECT_TRUE(v.contains(QString::fromUtf8(part))) << part << "\n" << v.toStdString();
    // The customer's name cannot prove the order, as the bank line's narration holds it too;
    // "Cheque Rcvd" stands only in the credit line.
    EXPECT_LT(v.indexOf("City Bank"), v.indexOf("Cheque Rcvd"));
}

TEST_F(ReceiptPrint, APettyReceiptPrintsItsCreditLinesOnly) {
    platform::ScriptedMessages boxes;
    open("CashReceipts");
    choosePetty(true);
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typePetty(0, 0, "40001001"));
    ASSERT_TRUE(typePetty(0, 2, "Scrap sold"));
    ASSERT_TRUE(typePetty(0, 3, "250"));
    press(win->PrintBill);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    choosePetty(false);
    win->AccountingVoucherPrint();
    ASSERT_EQ(texts.size(), 1);
    const QString& note = texts.last();
    EXPECT_TRUE(note.contains("RECEIPT NOTE")) << note.toStdString();
    EXPECT_TRUE(note.contains("Scrap sold")) << note.toStdString();
    EXPECT_TRUE(note.contains("250.00")) << note.toStdString();
    // The cash account is the debit side of this receipt, so its absence shows that only credits
    // were printed.
    EXPECT_FALSE(note.contains("Cash in Hand")) << note.toStdString();
}

TEST_F(ReceiptPrint, ARefusedSavePrintsNothing) {
    platform::ScriptedMessages boxes;
    open("BankReceipts");
    press(win->PrintBill);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_FALSE(win->PrintTimer->isActive());
    // Called directly, the print step still has no saved receipt to print.
    win->AccountingVoucherPrint();
    EXPECT_TRUE(texts.isEmpty());
}

}  // namespace
