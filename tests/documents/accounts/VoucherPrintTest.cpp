/*
 * Follows vouchers from saving to the printed page and checks the text that a reader would see.
 * The fixture catches each previewed document in a list, renders it to PDF and has pdftotext turn
 * it back into lines that the tests search. Some tests go through the journal window and its print
 * timer, others store a voucher and call the print functions directly. Company, currency and
 * document type reach the printout through the shared login state, so they must be set before
 * printing.
 */
#include "documents/JournalWindow.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/form/DocumentStore.h"
#include "platform/ReportEngine.h"
#include "PdfText.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>

using namespace documents;

namespace {

// Adds captured previews and PDF text extraction to the journal window fixture, so the print tests
// can use its window, connection and voucher helpers.
class VoucherPrintTest : public JournalWindowTest {
protected:
    void SetUp() override {
        JournalWindowTest::SetUp();
        login();
        // These fields are filled after login(), so the printouts see these values. The tests look
        // for them literally: the symbol "Rs" in the column headings and the name "Rupees" before
        // the amount in words.
        session::LoginState& s = session::loginState();
        s.BizName = "Korvane Traders";
        s.BizAdd = "12 Mall Road, Lahore";
        s.BizTel = "Tel: 042-1234567";
        s.CurrencySymbol = "Rs";
        s.CurrencyName = "Rupees";
        s.UName = "Printing User";
        // The handler writes to this fixture object, and as SetUp runs before every test, each
        // test collects into its own list.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) {
            previews.append(d);
        });
    }
    void TearDown() override {
        // The last extracted text goes to the error stream only when a check failed, since a
        // search result of -1 alone doesn't show what was printed.
        if (HasFailure()) std::cerr << "--- voucher text:\n" << lastText.join('\n').toStdString() << "\n---\n";
        JournalWindowTest::TearDown();
    }
    // The printed text of a previewed voucher, one simplified line per entry
    // (the font's ligatures read as their letters).
    QStringList text(const platform::ReportDocument& doc) {
        // Counting up gives each rendering its own file, so a test can read several documents.
        const QString pdf = dir.filePath(QString("v%1.pdf").arg(++count));
        EXPECT_TRUE(platform::renderToPdf(doc, pdf));
        QProcess p;
        // Needs the pdftotext program on the search path. The -layout option keeps the columns of
        // a voucher row on one line, and the final "-" sends the text to standard output, where it
        // is read after the process ends.
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        QStringList lines;
        // Blank lines are dropped and runs of spaces shrink to one, so expected strings are
        // written with single spaces and neighbouring indexes mean neighbouring printed lines.
        for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (!l.trimmed().isEmpty()) lines << l.normalized(QString::NormalizationForm_KC).simplified();
        lastText = lines;
        return lines;
    }
    // Gives the first line containing the part, or -1. Tests use >= 0 for present, -1 for absent,
    // and compare two indexes to check the printed order.
    static int at(const QStringList& lines, const QString& part) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(part)) return i;
        return -1;
    }
    // Grows through a test and isn't cleared between prints, so the index is the order of
    // printing.
    QVector<platform::ReportDocument> previews;
    QTemporaryDir dir;
    int count = 0;
    QStringList lastText;
};

TEST_F(VoucherPrintTest, TheVoucherButtonSavesThenPrintsAndStartsANewVoucher) {
    platform::ScriptedMessages boxes;
    open();
    // The lines balance at 1500.50: one debit against credits of 1000 and 500.50. The credit is
    // entered first and one line has no amounts, so both the sorting and the skipping show up in
    // the print.
    enterVoucher("5", "Office rent",
                 {{"10001001", "", "1000", "Paid in cash"},
                  {"60001001", "1500.50", "", "Rent of the head office for March"},
                  {"22001002", "", "", ""},
                  {"40001001", "", "500.50", ""}});
    // The button saves at once but leaves printing to a single-step timer of 1000 ms. Until then
    // the save and add buttons are off and the voucher keeps its number 5; only the print step
    // moves the window on to 6.
    press(win->PrintBill);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(vouchers(), 1);
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_EQ(win->PrintTimer->interval(), 1000);
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    EXPECT_FALSE(win->AddBttn->isEnabled());
    EXPECT_EQ(win->DocNo->text(), "5");  // the saved voucher stays on screen
    EXPECT_TRUE(previews.isEmpty());

    win->AccountingVoucherPrint();  // what the timer does a second later
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Voucher");
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    EXPECT_EQ(session::loginState().DocType, 41);
    EXPECT_FALSE(session::loginState().VoucherRst);  // the layout emptied its slot
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "6");
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    win->AccountingVoucherPrint();  // runs once per save
    EXPECT_EQ(previews.size(), 1);

    const QStringList t = text(previews[0]);
    EXPECT_GE(at(t, "Korvane Traders"), 0);
    EXPECT_GE(at(t, "POSTED"), 0);
    EXPECT_GE(at(t, "12 Mall Road, Lahore"), 0);
    EXPECT_GE(at(t, "Tel: 042-1234567"), 0);
    EXPECT_GE(at(t, "GENERAL JOURNAL VOUCHER"), 0);
    EXPECT_GE(at(t, "Serial No : 5"), 0);
    EXPECT_GE(at(t, "Date : " + QDate::currentDate().toString("dd-MM-yyyy")), 0);
    EXPECT_GE(at(t, "Description : Office rent"), 0);
    EXPECT_GE(at(t, "Acc Code Account Name Debit (Rs) Credit (Rs)"), 0);
    const int debit = at(t, "60001001 Carriage & Freight Outwards 1,500.50");
    const int cash = at(t, "10001001 Cash in Hand 1,000.00");
    const int sales = at(t, "40001001 Sales 500.50");
    EXPECT_GE(debit, 0);
    EXPECT_GT(cash, debit);   // debits first, then credits largest first
    EXPECT_GT(sales, cash);
    EXPECT_EQ(at(t, "22001002"), -1);  // a line without amounts is not printed
    // The narration has its own line directly under its account, which the dropped blank lines
    // make checkable as the next index.
    EXPECT_EQ(at(t, "Rent of the head office for March"), debit + 1);
    EXPECT_GE(at(t, "Totals 1,500.50 1,500.50"), 0);
    EXPECT_GE(at(t, "Amount in Words : Rupees one thousand, five hundred and 50/100 only."), 0);
    EXPECT_GE(at(t, "Prepared By Checked By Approved By"), 0);
    EXPECT_GE(at(t, "Printing User"), 0);
    EXPECT_EQ(at(t, "CANCELLED"), -1);
}

TEST_F(VoucherPrintTest, ACancelledUnpostedVoucherPrintsItsMark) {
    const qint64 v = storeSimple(9, "75", "Voided", false, true);
    AccountingVoucherPrint(conn, 41, v, VoucherLayout::Voucher1, nullptr);
    ASSERT_EQ(previews.size(), 1);
    const QStringList t = text(previews[0]);
    EXPECT_GE(at(t, "CANCELLED"), 0);
    // The search matches parts of words, so this also rules out a longer word that contains
    // POSTED.
    EXPECT_EQ(at(t, "POSTED"), -1);
    EXPECT_GE(at(t, "Totals 75.00 75.00"), 0);

    // Several vouchers in one set (the batch print): each starts a page.
    const qint64 w = storeSimple(10, "20", "Second");
    // Neither of the next two calls takes a document type, so it is set in the login state first.
    // No recordset is handed from one to the other either, which makes their order matter: open,
    // then show.
    session::loginState().DocType = 41;
    openVoucherRecordset(conn, "TranNo IN (?, ?)", {w, v}, "Rupees");
    showVoucher(VoucherLayout::Voucher1, nullptr);
    // The second entry is the batch: one document with two pages, not one document per voucher.
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(previews[1].pageCount(), 2);
}

TEST_F(VoucherPrintTest, ClosingTheWindowBeforeTheTimerPrintsNothing) {
    open();
    enterVoucher({}, "Quick", {{"10001001", "5", "", ""}, {"40001001", "", "5", ""}});
    press(win->PrintBill);
    ASSERT_TRUE(win->PrintTimer->isActive());
    // The window goes away while the timer is still running. The voucher was already stored by the
    // button press, so one voucher remains although no preview came.
    win->close();
    delete win.data();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(VoucherPrintTest, TradeVouchersPrintWithoutNarration) {
    DocumentWrite w;
    CommonHeader c;
    c.serial = 4;
    c.date = inYear();
    c.description = "Invoice to walk-in";
    c.tranType = 31;
    c.posted = true;
    c.fyid = session::loginState().FYID;
    c.companyId = 1;
    c.userId = 1;
    setCommonColumns(w.header, c);
    // The words are stored without a currency; the printed line is expected to carry "Rupees" from
    // the login state in front of them.
    w.header.set("WordsAmt", "two hundred and 00/100 only.");
    // The credit line stands first here, yet the customer's debit must be printed above it. Both
    // lines carry a narration, so the later search for "Widget" finds nothing only if the print
    // leaves it out.
    w.ledgerLines = QVector<LedgerLine>{
        {40001001, "Sales", "(Widget - 2 @Rs.100)", std::nullopt, db::Decimal(200)},
        {12001001, "Walk-in (Cash) Customer", "(Widget - 2 @Rs.100)", db::Decimal(200), std::nullopt}};
    const qint64 t = SaveDocument(conn, w);
    session::loginState().DocType = 31;
    AccountingVoucherPrint(conn, 31, t, voucherLayoutOf(31), nullptr);
    ASSERT_EQ(previews.size(), 1);
    const QStringList lines = text(previews[0]);
    EXPECT_GE(at(lines, "SALE VOUCHER"), 0);
    EXPECT_LT(at(lines, "12001001"), at(lines, "40001001"));
    EXPECT_EQ(at(lines, "Widget"), -1);
    EXPECT_GE(at(lines, "Amount in Words : Rupees two hundred and 00/100 only."), 0);
    EXPECT_GE(at(lines, "Checked By"), 0);
}

TEST(VoucherTitles, ByDocumentType) {
    // Several types share a title, such as 21 with 22 and 42 with 99, while 11 and 90 give an
    // empty one. The type is added to the failure message because the loop would otherwise not
    // tell which entry failed.
    const std::pair<int, const char*> titles[] = {
        {29, "CASH PAYMENT VOUCHER"}, {28, "BANK PAYMENT VOUCHER"}, {39, "CASH RECEIPT VOUCHER"},
        {38, "BANK RECEIPT VOUCHER"}, {41, "GENERAL JOURNAL VOUCHER"}, {21, "PURCHASE VOUCHER"},
        {22, "PURCHASE VOUCHER"}, {25, "PURCHASE RETURN VOUCHER"}, {31, "SALE VOUCHER"}, {32, "SALE VOUCHER"},
        {35, "SALE RETURN VOUCHER"}, {42, "PRODUCTION VOUCHER"}, {99, "PRODUCTION VOUCHER"},
        {45, "ADD INVENTORY ADJUSTMENT VOUCHER"}, {47, "REDUCE INVENTORY ADJUSTMENT VOUCHER"},
        {98, "MATERIAL ISSUE VOUCHER"}, {11, ""}, {90, ""}};
    for (const auto& [type, title] : titles) EXPECT_EQ(voucherTitle(type), QString(title)) << type;
    for (int type : {28, 29, 38, 39}) {
        EXPECT_EQ(voucherLayoutOf(type), VoucherLayout::Voucher1);
        EXPECT_EQ(middleSignatureCaption(type, VoucherLayout::Voucher1), "Received By");
    }
    // The caption depends on type and layout together: 41 gets "Checked By" even in Voucher1, and
    // 29, a "Received By" type there, gets "Checked By" in Voucher2.
    EXPECT_EQ(middleSignatureCaption(41, VoucherLayout::Voucher1), "Checked By");
    EXPECT_EQ(middleSignatureCaption(29, VoucherLayout::Voucher2), "Checked By");
    EXPECT_EQ(voucherLayoutOf(45), VoucherLayout::Voucher2);
}

}  // namespace
