/*
 * Checks the dialogs that set a document's print layout code and top margin, from the stored
 * company row to the saved row and the login state. The parameterised suite runs one body over
 * every PrintCase: it stores a code and margin, logs in, opens the dialog, makes the changes and
 * presses Save. admin::printKind supplies the column names, captions and login members for the
 * document, so the body needs no branch per kind. The remaining tests cover captions, where an
 * option takes a click, typing in the margin box, and Cancel.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "documents/WindowFixture.h"
#include "admin/AdminChecks.h"
#include "admin/PrintSettings.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "platform/MessageBox.h"

namespace {

using admin::PrintDocument;

// A null that still has the type int, for storing NULL in a code column and for expecting one
// back.
const QVariant kNull = QVariant(QMetaType::fromType<int>());
// A marker outside the codes and margins in the table, where 0 is a real code.
constexpr int kAsAtLogin = -1;

// One run of the dialog: what is stored, what it shows on opening, what the user does and what is
// left afterwards. In a case with a message the body returns early, so the four expected values at
// the end are not read; the row and the login are compared with their earlier state instead.
struct PrintCase {
    const char* name;
    PrintDocument document;
    QVariant storedCode;
    QVariant storedMargin;
    // Not always the stored code: a sales tax invoice stored as 1 opens on option 3, and one
    // stored as 12 opens on option 4 with the letterhead ticked.
    int openOption;  // the InvType shown chosen, 0 none
    bool openHead;
    int chooseOption;     // InvType to click, 0 none
    int head;             // -1 leave, 1 tick before the margin is typed, 0 clear after
    const char* margin;   // typed into TM, nullptr to leave it
    const char* message;  // the refusal, nullptr when the save goes through
    // For invoices and quotations it is the option, plus 10 on letterhead: option 4 with the box
    // ticked saves 14. Purchase orders and challans have no options and save 1 or 2.
    QVariant savedCode;
    // The row takes the margin even when the letterhead is off:
    // InvoiceLetterheadClearedKeepsHiddenMargin types 1200, clears the tick and still saves 1200.
    int savedMargin;
    int codeMember;    // kAsAtLogin: unchanged
    // The login takes a margin only when the saved setting uses the letterhead, so plain cases
    // expect the value from login here.
    int marginMember;  // kAsAtLogin: unchanged
};

class PrintSettingsCase : public AppFixture, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintSettingsCase, OpensOnTheStoredSettingAndSavesTheChosenOne) {
    const PrintCase c = GetParam();
    const admin::PrintKind& kind = admin::printKind(c.document);
    // Column names cannot be bound as parameters, so they are put into the text; the values are
    // bound.
    db::exec(conn,
             QString("UPDATE Companies SET %1 = ?, %2 = ? WHERE CompanyID = 1")
                 .arg(kind.codeColumn, kind.marginColumn),
             {c.storedCode, c.storedMargin});
    loginAs(1);
    // A copy, taken after the row was set and the login done. The reference used later follows
    // every change, so it could not serve as the earlier state.
    const session::LoginState atLogin = session::loginState();
    // Every row is kept, so a refused save is shown to have changed nothing in the database, not
    // just nothing in this row.
    const QStringList before = dumpAllRows(conn);

    admin::PrintSettings w(c.document);
    w.show();
    EXPECT_EQ(w.objectName(), kind.windowName);
    EXPECT_EQ(w.windowTitle(), kind.caption);
    // Counting starts at 1, so an openOption of 0 expects no option chosen. Options a kind does
    // not have are null and are skipped.
    for (int i = 1; i <= 4; ++i)
        if (w.InvType[i])
            EXPECT_EQ(w.InvType[i]->isChecked(), i == c.openOption) << "InvType " << i;
    EXPECT_EQ(w.HeadCheck->isChecked(), c.openHead);
    EXPECT_EQ(w.TM->isVisible(), c.openHead);
    EXPECT_EQ(w.MarginLbl->isVisible(), c.openHead);

    if (c.chooseOption) w.InvType[c.chooseOption]->click();
    // Ticked before typing because the margin box is visible only while the letterhead is ticked.
    // Clearing comes after typing for the same reason, and leaves the typed margin in a hidden
    // box.
    if (c.head == 1 && !w.HeadCheck->isChecked()) w.HeadCheck->click();
    if (c.margin) {
        w.TM->setFocus();
        // Emptying the box first means that a margin of "" tests an empty box, while nullptr
        // leaves the stored margin alone.
        w.TM->selectAll();
        QTest::keyClick(w.TM, Qt::Key_Backspace);
        QTest::keyClicks(w.TM, c.margin);
    }
    if (c.head == 0 && w.HeadCheck->isChecked()) w.HeadCheck->click();
    // Taken just before Save, so a refusal can be shown to leave the focus where the user had it.
    QWidget* focus = w.focusWidget();
    platform::ScriptedMessages boxes;
    w.SaveBttn->click();  // as the keyboard does, so any move of the focus is the window's

    const session::LoginState& s = session::loginState();
    if (c.message) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(dumpAllRows(conn), before);
        EXPECT_EQ(s.*kind.codeMember, atLogin.*kind.codeMember);
        EXPECT_EQ(s.*kind.marginMember, atLogin.*kind.marginMember);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), focus);
        return;
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const QVariant code = companyValue(conn, 1, kind.codeColumn);
    // Null is compared on its own because toInt gives 0 for NULL, and 0 is also a code that can be
    // stored.
    EXPECT_EQ(code.isNull(), c.savedCode.isNull());
    if (!c.savedCode.isNull()) EXPECT_EQ(code.toInt(), c.savedCode.toInt());
    EXPECT_EQ(companyValue(conn, 1, kind.marginColumn).toInt(), c.savedMargin);
    EXPECT_EQ(int(s.*kind.codeMember),
              c.codeMember == kAsAtLogin ? int(atLogin.*kind.codeMember) : c.codeMember);
    EXPECT_EQ(int(s.*kind.marginMember),
              c.marginMember == kAsAtLogin ? int(atLogin.*kind.marginMember) : c.marginMember);
}

// A number out of range gets the first text, an empty box the second.
const char* const kRange = "Please enter a value between 300 and 4000";
const char* const kNumeric = "Please enter a numeric value between 300 and 4000";

// The margin limits are inclusive: 300 and 4000 save, 299 and 4001 are refused. The check covers a
// hidden margin too, so a stored 0 or 40000 blocks the save with the letterhead off. A quotation
// stored as 25 opens with the letterhead ticked and no option; saving keeps 25 and the login's
// code, yet the login still takes the margin. A challan stored as 7 opens as plain and is saved as
// 1.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrintSettingsCase,
    ::testing::Values(
        // Sale invoices: the letterhead adds 10 to the layout.
        PrintCase{"InvoiceLetterheadKept", PrintDocument::SaleInvoice, 12, 1440, 2, true, 0, -1,
                  nullptr, nullptr, 12, 1440, 12, 1440},
        PrintCase{"InvoicePlainDiscount", PrintDocument::SaleInvoice, 2, 1440, 2, false, 1, -1,
                  nullptr, nullptr, 1, 1440, 1, kAsAtLogin},
        PrintCase{"InvoiceLetterheadClearedKeepsHiddenMargin", PrintDocument::SaleInvoice, 11, 900,
                  1, true, 0, 0, "1200", nullptr, 1, 1200, 1, kAsAtLogin},
        // Sales tax invoices read the plain codes as their own.
        PrintCase{"TaxStored1", PrintDocument::SalesTaxInvoice, 1, 1440, 3, false, 0, -1, nullptr,
                  nullptr, 3, 1440, 3, kAsAtLogin},
        PrintCase{"TaxStored12", PrintDocument::SalesTaxInvoice, 12, 700, 4, true, 0, -1, nullptr,
                  nullptr, 14, 700, 14, 700},
        PrintCase{"TaxCommercialOnLetterhead", PrintDocument::SalesTaxInvoice, 3, 1440, 3, false, 4,
                  1, "2500", nullptr, 14, 2500, 14, 2500},
        // Margins at and beyond both ends, checked also while the box is hidden.
        PrintCase{"Margin300", PrintDocument::Quotation, 1, 1440, 1, false, 0, 1, "300", nullptr,
                  11, 300, 11, 300},
        PrintCase{"Margin4000", PrintDocument::Quotation, 1, 1440, 1, false, 0, 1, "4000", nullptr,
                  11, 4000, 11, 4000},
        PrintCase{"Margin299", PrintDocument::Quotation, 1, 1440, 1, false, 0, 1, "299", kRange, 1,
                  1440, 0, 0},
        PrintCase{"Margin4001", PrintDocument::Quotation, 1, 1440, 1, false, 0, 1, "4001", kRange,
                  1, 1440, 0, 0},
        PrintCase{"MarginEmpty", PrintDocument::Quotation, 11, 1440, 1, true, 0, -1, "", kNumeric,
                  11, 1440, 0, 0},
        PrintCase{"HiddenMarginZero", PrintDocument::Quotation, 2, 0, 2, false, 0, -1, nullptr,
                  kRange, 2, 0, 0, 0},
        PrintCase{"HiddenMarginTooLong", PrintDocument::DeliveryChallan, 1, 40000, 0, false, 0, -1,
                  nullptr, kRange, 1, 40000, 0, 0},
        // A stored code that chooses nothing stays until an option is chosen.
        PrintCase{"QuoteStored0", PrintDocument::Quotation, 0, 1440, 0, false, 0, -1, nullptr,
                  nullptr, 0, 1440, kAsAtLogin, kAsAtLogin},
        PrintCase{"QuoteStored0Chosen", PrintDocument::Quotation, 0, 1440, 0, false, 1, -1, nullptr,
                  nullptr, 1, 1440, 1, kAsAtLogin},
        PrintCase{"QuoteStoredEmpty", PrintDocument::Quotation, kNull, 1440, 0, false, 0, -1,
                  nullptr, nullptr, kNull, 1440, kAsAtLogin, kAsAtLogin},
        PrintCase{"QuoteStored25OnLetterhead", PrintDocument::Quotation, 25, 1440, 0, true, 0, -1,
                  nullptr, nullptr, 25, 1440, kAsAtLogin, 1440},
        PrintCase{"InvoiceStored3IsNoInvoiceLayout", PrintDocument::SaleInvoice, 3, 1440, 0, false,
                  2, -1, nullptr, nullptr, 2, 1440, 2, kAsAtLogin},
        // Purchase orders and challans: 1 with the company header, 2 on letterhead.
        PrintCase{"POPlain", PrintDocument::PurchaseOrder, 2, 1440, 0, true, 0, 0, nullptr, nullptr,
                  1, 1440, 1, kAsAtLogin},
        PrintCase{"POLetterhead", PrintDocument::PurchaseOrder, 1, 1440, 0, false, 0, 1, "900",
                  nullptr, 2, 900, 2, 900},
        PrintCase{"DCStored2", PrintDocument::DeliveryChallan, 2, 3000, 0, true, 0, -1, nullptr,
                  nullptr, 2, 3000, 2, 3000},
        PrintCase{"DCStored7", PrintDocument::DeliveryChallan, 7, 1440, 0, false, 0, -1, nullptr,
                  nullptr, 1, 1440, 1, kAsAtLogin}),
    [](const auto& info) { return std::string(info.param.name); });

class PrintSettingsWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
    }
};

TEST_F(PrintSettingsWindow, EachKindHasItsCaptionsAndOptions) {
    admin::InvoiceSettings invoice;
    EXPECT_EQ(invoice.windowTitle(), "Sale Invoice Settings");
    EXPECT_EQ(invoice.InvType[1]->text(), "Print Discount Column");
    EXPECT_EQ(invoice.InvType[2]->text(), "Do Not Print DIscount Column");
    // The array index and the number in the object name agree, so an option can be found either
    // way.
    EXPECT_EQ(invoice.findChild<QWidget*>("InvType_2"), invoice.InvType[2]);
    admin::InvoiceSettingsTax tax;
    EXPECT_EQ(tax.objectName(), "InvoiceSettingsTax");
    // Sales tax invoices use options 3 and 4 only, so code that goes through InvType must expect
    // nulls.
    EXPECT_EQ(tax.InvType[1], nullptr);
    EXPECT_EQ(tax.InvType[3]->text(), "Sales Tax Invoice");
    EXPECT_EQ(tax.InvType[4]->text(), "Commercial Invoice (Sales Tax)");
    admin::QuoteSettings quote;
    EXPECT_EQ(quote.InvType[1]->text(), "Print Sales Tax Columns");
    EXPECT_EQ(quote.InvType[2]->text(), "Do Not Print Sales Tax Columns");
    admin::POSettings po;
    EXPECT_EQ(po.windowTitle(), "Purchase Order Settings");
    EXPECT_TRUE(po.findChildren<QRadioButton*>().isEmpty());
    admin::DCSettings dc;
    EXPECT_EQ(dc.objectName(), "DCSettings");
    EXPECT_EQ(dc.HeadCheck->text(), "Do not show headers. I want to print on my own letterhead.");
    EXPECT_EQ(dc.MarginLbl->text(), "Top Margin (Value between 300 and 4000)");
}

// Each option is as wide as the dialog, and takes a click on its mark and caption only: a click on
// the empty dialog right of "Sales Tax Invoice" neither chooses it nor takes the focus there.
TEST_F(PrintSettingsWindow, AnOptionTakesAClickOnItsCaptionNotOnTheDialogBesideIt) {
    admin::InvoiceSettingsTax w;
    w.show();
    w.activateWindow();
    // QApplication::focusWidget is null while no window of the program is active, so the focus
    // checks need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QRadioButton* tax = w.InvType[3];
    QRadioButton* commercial = w.InvType[4];
    const int caption = tax->sizeHint().width();
    // The other option is chosen first, so a click wrongly taken by tax would show both in its
    // mark and in the focus.
    windowtest::clickWhereShown(commercial, QPoint(commercial->sizeHint().width() * 2 / 3, commercial->height() / 2));
    ASSERT_TRUE(commercial->isChecked());
    ASSERT_EQ(QApplication::focusWidget(), commercial);
    // With more than 40 pixels to spare, the midpoint clicked next lies more than 20 beyond the
    // caption. A caption of 150 in a width of 350 puts the click at 250.
    ASSERT_GT(tax->width(), caption + 40) << "no room right of the caption";
    windowtest::clickWhereShown(tax, QPoint((caption + tax->width()) / 2, tax->height() / 2));
    EXPECT_FALSE(tax->isChecked());
    EXPECT_TRUE(commercial->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), commercial);
    windowtest::clickWhereShown(tax, QPoint(caption * 2 / 3, tax->height() / 2));
    EXPECT_TRUE(tax->isChecked());
    EXPECT_FALSE(commercial->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), tax);
}

TEST_F(PrintSettingsWindow, TheMarginBoxTakesUpToFourDigits) {
    admin::QuoteSettings w;
    w.show();
    w.HeadCheck->click();
    w.TM->setFocus();
    w.TM->selectAll();
    QTest::keyClick(w.TM, Qt::Key_Backspace);
    // The letter, minus, point and space are dropped, leaving 1, 2, 3, 4 and 5; the 5 is a fifth
    // digit and does not fit.
    QTest::keyClicks(w.TM, "1a-2.3 45");
    EXPECT_EQ(w.TM->text(), "1234");
    QTest::keyClick(w.TM, Qt::Key_Backspace);
    EXPECT_EQ(w.TM->text(), "123");

    // A longer stored value can only be shortened.
    db::exec(conn, "UPDATE Companies SET QTM = 123456 WHERE CompanyID = 1");
    // A new dialog without a new login: the margin it shows comes from the row as it is now.
    admin::QuoteSettings longer;
    longer.show();
    longer.HeadCheck->click();
    longer.TM->setFocus();
    // Puts the cursor at the end with nothing selected; with a selection, typing 7 would replace
    // the text instead of trying to add to it.
    longer.TM->end(false);
    QTest::keyClicks(longer.TM, "7");
    EXPECT_EQ(longer.TM->text(), "123456");
    // Five digits are still over the limit of four, but the edit is accepted because it shortens
    // the text.
    QTest::keyClick(longer.TM, Qt::Key_Backspace);
    EXPECT_EQ(longer.TM->text(), "12345");
}

TEST_F(PrintSettingsWindow, CancelLeavesRowAndLoginAsTheyWere) {
    const QStringList before = dumpAllRows(conn);
    // A copy, so that it keeps the values from before the dialog was opened.
    const session::LoginState atLogin = session::loginState();
    admin::InvoiceSettings w;
    w.show();
    w.InvType[2]->click();
    w.HeadCheck->click();
    QTest::mouseClick(w.CancelBttn, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_EQ(session::loginState().InvoiceType, atLogin.InvoiceType);
    EXPECT_EQ(session::loginState().InvoiceTM, atLogin.InvoiceTM);
}

}  // namespace
