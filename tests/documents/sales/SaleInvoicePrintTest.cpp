/*
 * Prints sale invoices and their ledger vouchers and checks the resulting report documents,
 * without a printer. The fixture fills the company details in the login state and installs a
 * preview handler that collects each previewed document in previews, where the tests read its
 * text, positions, images and fonts. InvoiceTypeTax selects the layout and must be set before the
 * print button is pressed. Printing the invoice saves it and previews it at once, while the
 * voucher is previewed later from a timer, whose slot the test calls directly.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "PdfText.h"

#include <QRegularExpression>
#include "admin/LogoRules.h"
#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

class SaleInvoicePrintTest : public SaleInvoiceWindowTest {
protected:
    // The base set-up runs first, since the values below are written over the login state it
    // leaves.
    void SetUp() override {
        SaleInvoiceWindowTest::SetUp();
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.BizTel = "Tel: 042-1234567";
        s.BizEMail = "E-Mail: sales@korvane.example";
        s.BizGST = "G.S.T. Regn. No: 03-00-1234";
        s.BizNTN = "N.T.N.: 1234567-8";
        s.UName = "Printing User";
        // The top margin for layouts without the company header, in twips. It differs clearly from
        // the 300 used with the header, so a mix-up of the two shows in the position check.
        s.InvoiceTMTax = 2000;
        // The handler captures this fixture, so it must be installed anew for each test; one kept
        // from an earlier test would append to a fixture that is gone.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    // Types an invoice of two lines with carriage for the customer and prints it with the setting.
    void typeInvoice() {
        addStock("P001", "100");
        open();
        typeInto(win->PartyCodeTxt, "12001002");
        typeInto(win->D1, "PO-7");
        typeInto(win->D2, "DC-3");
        // The date is counted from the start of the financial year, so it stays inside that year
        // whatever day the tests run.
        win->TrDate->setDate(session::loginState().FYStart.addDays(3));
        enterLine(0, "P001", "10");
        enterLine(1, "SERVICE", "1", "1234.5");
        // The amounts add up as 1255 for the pipes, 213 tax on them, 1234.50 for the service and
        // 1234.50 carriage, which gives the net total of 3,937.00.
        typeInto(win->Carriage, "1234.5");
    }
    // The top of the first text item that reads so, in twips from the sheet's top.
    static qreal topOf(const platform::ReportDocument& d, const QString& text) {
        // The text must match in full, and only the first page is searched. value(0) gives an
        // empty page when there is none, so the result is then -1 instead of an access out of
        // range.
        for (const platform::ReportItem& i : d.pages.value(0).items)
            if (i.kind == platform::ReportItem::Kind::Text && i.text == text) return i.rect.top();
        return -1;
    }
    // Kept in print order and owned by the fixture, so documents from a deleted window stay
    // readable: after two prints, index 1 is the second.
    QVector<platform::ReportDocument> previews;
};

// One value of the layout setting and what its print must show. Settings 3 and 13 share a title
// and file name, as do 4 and 14; the higher one of each pair leaves the company header off.
struct LayoutCase {
    const char* name;
    int setting;
    const char* title;
    // Also decides where the page starts. "Invoice No." is expected at 300 + 2016 = 2316 twips
    // with the header, and at 2000 + 2016 = 4016 without it.
    bool companyHeader;
    const char* file;  // the name a print to PDF offers
};

class InvoiceLayouts : public SaleInvoicePrintTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InvoiceLayouts, PrintSavesThenPreviewsTheChosenLayout) {
    const LayoutCase& c = GetParam();
    session::loginState().InvoiceTypeTax = quint8(c.setting);
    platform::ScriptedMessages boxes;
    typeInvoice();
    // Read before the press, because printing replaces the invoice on screen with a new one.
    const QString date = win->TrDate->date().toString("dd-MM-yyyy");
    press(win->PrintBill);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(win->RecordMode, -1);  // a new invoice after the preview
    // The printed invoice took number 1, so the new one on screen offers 2.
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_FALSE(session::loginState().VoucherRst);
    EXPECT_EQ(session::loginState().DocType, 31);
    const platform::ReportDocument& d = previews[0];
    EXPECT_EQ(platform::printFileName(d), c.file);
    const QString text = pdfText(d);
    EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
    // The company lines must be missing on letterhead, which already carries them; printing them
    // anyway would fail here.
    EXPECT_EQ(text.contains("Korvane Traders"), c.companyHeader);
    EXPECT_EQ(text.contains("G.S.T. Regn. No: 03-00-1234"), c.companyHeader);
    EXPECT_TRUE(text.contains("Invoice No. 1")) << text.toStdString();
    EXPECT_TRUE(text.contains(date));
    EXPECT_TRUE(text.contains("Rafiq Traders"));
    EXPECT_TRUE(text.contains("PO-7"));
    EXPECT_TRUE(text.contains("Steel Pipe"));
    EXPECT_TRUE(text.contains("Carriage & Freight Rs 1,234.50"));
    EXPECT_TRUE(text.contains("Net Total Rs 3,937.00")) << text.toStdString();
    // The words wrap within their box.
    EXPECT_TRUE(text.contains("Rupees three thousand, nine"));
    // The break may fall between these two words, so any white space is accepted there.
    EXPECT_TRUE(text.contains(QRegularExpression("00/100\\s+only\\."))) << text.toStdString();
    EXPECT_TRUE(text.contains("Prepared By: Printing User"));
    EXPECT_FALSE(text.contains("CANCELLED"));
    // Letterhead paper: the page starts lower by the margin set.
    EXPECT_EQ(topOf(d, "Invoice No."), (c.companyHeader ? 300 : 2000) + 2016);
}

INSTANTIATE_TEST_SUITE_P(Print, InvoiceLayouts,
                         ::testing::Values(LayoutCase{"SalesTaxInvoice", 3, "SALES TAX INVOICE", true,
                                                      "Sales Tax Invoice 1.pdf"},
                                           LayoutCase{"SalesTaxInvoiceOnLetterhead", 13, "SALES TAX INVOICE", false,
                                                      "Sales Tax Invoice 1.pdf"},
                                           LayoutCase{"CommercialInvoice", 4, "COMMERCIAL INVOICE", true,
                                                      "Commercial Invoice 1.pdf"},
                                           LayoutCase{"CommercialInvoiceOnLetterhead", 14, "COMMERCIAL INVOICE", false,
                                                      "Commercial Invoice 1.pdf"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

// Carriage stays out of the totals row: 2,489.50 + 213.00 = 2,702.50, and only the net total adds
// the 1,234.50. Setting 3 prints the three sums in one row, setting 4 each on a line of its own.
TEST_F(SaleInvoicePrintTest, TotalsRowsOfBothLayouts) {
    platform::ScriptedMessages boxes;
    session::loginState().InvoiceTypeTax = 3;
    typeInvoice();
    press(win->PrintBill);
    // 1255 + 1234.50 excluding tax, 213 tax, 2702.50 including.
    EXPECT_TRUE(pdfText(previews.value(0)).contains("Totals Rs 2,489.50 213.00 2,702.50"))
        << pdfText(previews.value(0)).toStdString();
    session::loginState().InvoiceTypeTax = 4;
    // typeInvoice opens a window itself, so the earlier one is removed first. The second document
    // still lands in the same list, at index 1.
    delete win.data();
    typeInvoice();
    press(win->PrintBill);
    const QString four = pdfText(previews.value(1));
    EXPECT_TRUE(four.contains("Total Excluding Sales Tax Rs 2,489.50")) << four.toStdString();
    EXPECT_TRUE(four.contains("Sales Tax Rs 213.00"));
    EXPECT_TRUE(four.contains("Total Including Sales Tax Rs 2,702.50"));
}

TEST_F(SaleInvoicePrintTest, LogoServiceInvoiceAndCancelledMark) {
    platform::ScriptedMessages boxes;
    session::loginState().InvoiceTypeTax = 3;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The logo is a real file at the path the print reads, so the test removes it again below;
    // left behind, it would appear on later prints.
    ASSERT_TRUE(logo.save(admin::logoPath(1), "JPG"));
    typeInvoice();
    // The second entry of the type list turns the print into a service invoice, whose title
    // replaces the sales tax one and which has no quantity column, although the setting is still
    // 3.
    win->InvTypeList->setCurrentIndex(1);
    win->CancelOption->setChecked(true);
    press(win->PrintBill);
    ASSERT_EQ(previews.size(), 1);
    const QString text = pdfText(previews[0]);
    EXPECT_TRUE(text.contains("SERVICE INVOICE"));
    EXPECT_FALSE(text.contains("Quantity"));
    EXPECT_TRUE(text.contains("CANCELLED"));
    EXPECT_EQ(previews[0].images.size(), 1);
    QFile::remove(admin::logoPath(1));
    // Without the logo the company lines take the whole width, centred.
    delete win.data();
    typeInvoice();
    press(win->PrintBill);
    EXPECT_TRUE(previews[1].images.isEmpty());
    for (const platform::ReportItem& i : previews[1].pages[0].items)
        if (i.text == "Korvane Traders") EXPECT_TRUE(i.flags & Qt::AlignHCenter);
}

TEST_F(SaleInvoicePrintTest, ASettingWithoutALayoutPrintsTheSalesTaxInvoice) {
    platform::ScriptedMessages boxes;
    // No layout belongs to 7. The print falls back to the sales tax invoice without a message, and
    // the save and the reset to a new invoice happen as usual.
    session::loginState().InvoiceTypeTax = 7;
    typeInvoice();
    press(win->PrintBill);
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(pdfText(previews[0]).contains("SALES TAX INVOICE"));
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_FALSE(session::loginState().VoucherRst);
}

TEST_F(SaleInvoicePrintTest, VoucherPrintsTheSavedLedgerLinesOneSecondLater) {
    platform::ScriptedMessages boxes;
    typeInvoice();
    press(win->VoucherBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The press saves the invoice and only starts the timer. Until the voucher is printed the
    // invoice stays on screen with the buttons off, so its entry cannot be saved twice.
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    EXPECT_FALSE(win->VoucherBttn->isEnabled());
    EXPECT_EQ(win->DocNo->text(), "1");  // still on screen
    EXPECT_TRUE(previews.isEmpty());
    // Called directly in place of the timer's tick. It previews the voucher, then starts a new
    // invoice and turns the buttons on again.
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    const QString text = pdfText(previews[0]);
    EXPECT_TRUE(text.contains("SALE VOUCHER")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rafiq Traders"));
    EXPECT_TRUE(text.contains("3,937.00"));
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    EXPECT_TRUE(win->VoucherBttn->isEnabled());
    // The first call used up the pending print, so a late or repeated tick adds no second voucher.
    win->AccountingVoucherPrint();  // once per save
    EXPECT_EQ(previews.size(), 1);
}

}  // namespace

namespace {

// Every heading of the printed invoice shows whole: none is wider than its cell, so none is cut;
// one too wide for its cell goes on over a second line. Every text of the print is in the one family.
TEST_F(SaleInvoicePrintTest, HeadingsPrintWholeInOneTypeface) {
    platform::ScriptedMessages boxes;
    for (const int setting : {3, 4}) {
        session::loginState().InvoiceTypeTax = quint8(setting);
        // Deleting a null pointer does nothing, so the first round needs no special case.
        delete win.data();
        typeInvoice();
        press(win->PrintBill);
    }
    ASSERT_EQ(previews.size(), 2);
    for (const platform::ReportDocument& d : previews) {
        // Compared with an empty list instead of by count, so a failure names the texts that were
        // cut.
        EXPECT_EQ(cutTexts(d), QStringList());
        for (const QFont& f : d.fonts) EXPECT_EQ(f.family(), platform::printFamily());
    }
    const QStringList tax = pdfPages(previews[0]).value(0);
    const QString text = tax.join(u'\n');
    // Text is read across the page line by line, so a wrapped heading is split between this check
    // and the next: "Value Excl." stands here and its "Tax" in the line below.
    EXPECT_TRUE(text.contains("S. No. Description Quantity Rate Value Excl. G.S.T. Value Incl.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Tax Rate Amount Tax")) << text.toStdString();
    EXPECT_TRUE(pdfText(previews[1]).contains("S. No. Description Quantity Rate Amount"));
}

}  // namespace
