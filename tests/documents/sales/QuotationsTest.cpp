/*
 * Covers a quotation from typing through saving, printing and searching to its conversion into
 * orders, challans and invoices. The fixture seeds items, a customer and the session, then offers
 * helpers that type, save and convert; results are read both from the widgets and from the tables.
 * Conversions through the window load a stored quotation by the session's LedgerRef, press a
 * button and run the tick by hand. The last test leaves the window out and takes each row of the
 * conversion table through the document functions. Many expected amounts rest on one typed
 * quotation: 1405 before tax, 221 tax, 1626 in all.
 */
#include "documents/WindowFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/purchases/GatePassesIn.h"
#include "documents/purchases/PurchaseOrders.h"
#include "documents/sales/DeliveryChallans.h"
#include "documents/sales/GatePassesOut.h"
#include "documents/sales/Quotations.h"
#include "documents/sales/SaleInvoices.h"
#include "documents/sales/SaleInvoicesSimple.h"
#include "documents/sales/SaleOrders.h"
#include "documents/sales/SalesWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace documents;
using db::Decimal;
namespace C = documents::ItemColumn;

namespace {

class QuotationsTest : public WindowFixture<Quotations> {
protected:
    // The order matters: the items must be in StockLevel3 before reloadItemList reads them, and
    // the session fields are set after login() so that the values given here are the ones the
    // tests run with.
    void SetUp() override {
        DocumentFixture::SetUp();
        registerSalesWindows();
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('S', 'Service')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Pipes', 'A'), "
                       "('S01', 'Labour', 'S')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', 'Half inch'), "
                       "('P002', 'Elbow', 'Pcs', 12.5, 10, 1, 17, 1, 0, 0, 'A', 'A01', ''), "
                       "('SERVICE', 'Fitting work', 'Job', 0, 0, 1, 0, 1, 0, 0, 'S', 'S01', '')");
        addRafiqTraders();
        db::exec(conn, "UPDATE AccLevel3 SET Address = 'Mall Road', Phone = '042-1', SalesTaxRegnNo = 'ST-9', "
                       "NTN = 'N-1', CreditTerms = '30 days', Contact = 'Mr. Rafiq' WHERE AccCode = 12001002");
        // A new quotation starts with this text in its Conditions box, and several tests look for
        // it there, in Text8 and in print.
        db::exec(conn, "UPDATE Companies SET termsquote = 'Prices hold for 30 days.' WHERE CompanyID = 1");
        login();
        session::LoginState& s = session::loginState();
        s.CurrencyName = "Rupees";
        s.CurrencySymbol = "Rs";
        s.BizName = "Korvane Traders";
        s.UName = "Quoting User";
        // The two stock flags differ on purpose of comparison: a converted tax invoice is expected
        // to store InvLedger 0 and a converted challan 1.
        s.InvSI = 0;
        s.InvDC = 1;
        s.AutoPost = 1;
        session::reloadItemList();
        // Previews are collected in the fixture instead of being shown, so a test can read the
        // text of the finished report. The handler captures this, so it is usable only while the
        // fixture lives.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }

    Quotations* open() { return openWindow("Quotations"); }
    // Without a rate the cell is left as the item lookup filled it: P001 gets its selling price of
    // 125.5. SERVICE has a selling price of 0, so its callers pass a rate.
    void enterLine(int row, const QString& item, const QString& quantity, const QString& rate = {}) {
        windowtest::typeGridCell(win->Grid, row, C::ItemCode, item, windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(win->Grid, row, C::Quantity, quantity, windowtest::Clearing::DeleteFirst);
        if (!rate.isEmpty()) windowtest::typeGridCell(win->Grid, row, C::Rate, rate, windowtest::Clearing::DeleteFirst);
    }
    // A quotation of three items for Rafiq Traders, typed and not saved:
    // 10 x 125.50 (GST 213), 4 x 12.50 (GST 8.50 to the even 8) and a service of 100.
    void typeQuotation() {
        open();
        typeInto(win->PartyCodeTxt, "12001002");
        typeInto(win->D1Dt, "end of month");
        win->Desc->setText("Site B");
        enterLine(0, "P001", "10");
        enterLine(1, "P002", "4");
        enterLine(2, "SERVICE", "1", "100");
    }
    // Types the standard quotation, saves it with Ctrl+S and returns its TranNo. Any message box
    // counts as a failure, but the helper goes on after it, so callers that need the document
    // assert that the result is above zero.
    qint64 saveQuotation() {
        platform::ScriptedMessages boxes;
        typeQuotation();
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return win->LastTranNo;
    }
    QPushButton* button(const char* name) { return win->findChild<QPushButton*>(name); }
    QTimer* timer(const char* name) { return win->findChild<QTimer*>(name); }
    // Converts the stored quotation through its button and timer; the new document's TranNo.
    qint64 convert(qint64 quotation, const char* buttonName, int index) {
        // The window finds the record to load through the session's LedgerRef, so it has to be set
        // before EditingRecord runs.
        session::loginState().LedgerRef = quotation;
        session::loginState().LOpen = -1;
        win->EditingRecord();
        platform::ScriptedMessages boxes;
        press(button(buttonName));
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        // The tick is called directly, so the test need not wait for the timer. The index must
        // belong to the button pressed: ConvertBttn is 0, ConvertBttn2 is 1, ConvertBttn3 is 2 and
        // ConvertBttn4 is 3.
        win->convertTick(index);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        // The highest TranNo is the new document because the conversion was the last thing to add
        // one; a refusal would have shown up as a message box above.
        return value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    }

    QVector<platform::ReportDocument> previews;
};

// Follows one quotation from the widgets into the tables. It gets stock lines like any document,
// but InvLedger is 1 and neither ledger nor open-item rows are written.
TEST_F(QuotationsTest, SavedQuotationIsPostedMovesNoStockAndPostsNothing) {
    platform::ScriptedMessages boxes;
    typeQuotation();
    EXPECT_EQ(win->D1->objectName(), "Subject");
    EXPECT_EQ(win->D1->text(), "QUOTATION");
    EXPECT_EQ(win->Conditions->toPlainText(), "Prices hold for 30 days.");
    EXPECT_EQ(win->PartyContact->text(), "Mr. Rafiq");
    // The lines give 1255 + 50 + 100 = 1405, their tax 213 + 8 + 0 = 221, and together 1626. Tax
    // is rounded to whole units line by line; rounding the sum 213.35 + 8.50 would give 222
    // instead.
    EXPECT_EQ(win->TExc->text(), "1405.00");
    EXPECT_EQ(win->GST->text(), "221.00");
    EXPECT_EQ(win->TInc->text(), "1626.00");
    // The words follow the amount before tax, 1405. The window puts the currency name in front,
    // while the stored WordsAmt further down has none.
    EXPECT_TRUE(win->AmtWords->text().startsWith("Rupees one thousand, four hundred five")) << win->AmtWords->text().toStdString();
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 q = win->LastTranNo;
    EXPECT_EQ(win->RecordMode, -1);
    // After the save the window already stands on the next quotation, so the stored one is reached
    // through LastTranNo.
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {q}).toInt(), 91);
    EXPECT_EQ(amount("TrAmount", q), 1405);
    EXPECT_EQ(text("WordsAmt", q), "one thousand, four hundred five and 00/100 only.");
    EXPECT_EQ(text("Posted", q), "1");
    EXPECT_EQ(text("InvLedger", q), "1");
    EXPECT_EQ(text("PartyCode", q), "12001002");
    EXPECT_EQ(text("PartyCode2", q), "12001002");
    EXPECT_EQ(text("D1", q), "QUOTATION");
    EXPECT_EQ(text("D1Date", q), "end of month");
    EXPECT_EQ(text("Text6", q), "Mr. Rafiq");
    EXPECT_EQ(text("Text8", q), "Prices hold for 30 days.");
    // The header carries no tax although the window showed 221, which fits TrAmount being the
    // amount before tax.
    EXPECT_EQ(amount("Tax1", q), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {q}), 3);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {q}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {q}), 0);
}

// The quotation's checks in their order: every fault at once, then taken away one by one.
TEST_F(QuotationsTest, RefusalsOfTheSave) {
    // The saved quotation occupies serial 1, the number handed to commonFaults below.
    ASSERT_GT(saveQuotation(), 0);  // serial 1
    using namespace windowtest;
    // The sequence of this list is part of the test: it is the order in which the save is expected
    // to name the faults.
    const QVector<SaveFault> faults =
        commonFaults(*win, "1") +
        QVector<SaveFault>{noParty(win->PartyCodeTxt, "Select a correct customer."), unknownEmployee(*win),
                           // A vendor's code fills the name as any account's does; the save takes customers only.
                           {"VendorAsCustomer", [this] { typeInto(win->PartyCodeTxt, "21001001"); },
                            "The account in the customer box is not a customer. Select a customer from the list."}};
    platform::ScriptedMessages boxes;
    expectRefusalsInOrder(boxes, faults, *win, [this] { typeQuotation(); });
    // Still only the quotation saved at the start, so none of the refused attempts left a row.
    EXPECT_EQ(rows("Transactions", "TranType = 91"), 1);
}

// A quotation takes a quantity below zero as typed, and so does the sale order
// made from it; an invoice or a challan made from it refuses the line by its
// own checks.
TEST_F(QuotationsTest, ANegativeQuantityIsQuotedAndRefusedWhereItWouldCount) {
    // Declared outside the block so that it survives it; the block ends this ScriptedMessages
    // before convert() creates its own.
    qint64 q = 0;
    {
        platform::ScriptedMessages boxes;
        open();
        typeInto(win->PartyCodeTxt, "12001002");
        enterLine(0, "P001", "-5");
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        q = win->LastTranNo;
    }
    EXPECT_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ?", {q}).toDouble(), -5);
    // The total simply follows the sign: -5 x 125.5 = -627.5.
    EXPECT_EQ(amount("TrAmount", q), -627.5);
    const qint64 order = convert(q, "ConvertBttn", 0);
    EXPECT_EQ(text("TranType", order), "93");
    EXPECT_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ?", {order}).toDouble(), -5);
    struct Target {
        const char* button;
        int index;
        int type;
    };
    // Each entry pairs a button with its tick index and the type it would write, so that the last
    // check can count documents of exactly that type.
    for (const Target& t : {Target{"ConvertBttn2", 1, 94}, Target{"ConvertBttn3", 2, 31}, Target{"ConvertBttn4", 3, 32}}) {
        SCOPED_TRACE(t.button);
        platform::ScriptedMessages boxes;
        // The quotation is loaded afresh for each target, so one refusal does not influence the
        // next round.
        session::loginState().LedgerRef = q;
        win->EditingRecord();
        press(button(t.button));
        win->convertTick(t.index);
        // One box over the press and the tick together: the refusal is reported once and not
        // repeated.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "The document was not converted. The quantity of line 1 is below zero. "
                                     "Quantities, rates, discounts and taxes cannot be below zero.");
        EXPECT_EQ(boxes.last().title, "Cannot Convert");
        EXPECT_EQ(rows("Transactions", "TranType = ?", {t.type}), 0);
    }
}

TEST_F(QuotationsTest, DefaultTermsAreTheCompanysAlone) {
    platform::ScriptedMessages boxes;
    open();
    win->Conditions->setPlainText("Delivery in a week.");
    // This button stores the text in the box as the company's default at once, without the
    // quotation being saved.
    press(win->TermsDef);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(value("SELECT termsquote FROM Companies WHERE CompanyID = 1").toString(), "Delivery in a week.");
    press(win->CancelBttn);  // a new quotation again, with the new default
    EXPECT_EQ(win->Conditions->toPlainText(), "Delivery in a week.");
}

// One print layout and what its page must show; the name becomes part of the test's name.
struct PrintCase {
    const char* name;
    // In the cases below, 1 and 11 print tax columns and 2 and 12 do not; the settings that are
    // ten higher leave out the company header.
    int setting;
    bool taxColumns;
    bool companyHeader;
};

class QuotationPrints : public QuotationsTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(QuotationPrints, PrintSavesThenPreviewsTheChosenLayout) {
    const PrintCase& c = GetParam();
    session::loginState().QuoteType = quint8(c.setting);
    session::loginState().QuoteTM = 2000;
    platform::ScriptedMessages boxes;
    typeQuotation();
    // Ticked so that the page must carry the word CANCELLED. A cancelled quotation can still be
    // saved and printed, though not converted.
    win->CancelOption->setChecked(true);
    QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    // Exactly one quotation is stored, which shows that printing saved the typed document first
    // and saved it once.
    EXPECT_EQ(rows("Transactions", "TranType = 91"), 1);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_FALSE(session::loginState().VoucherRst);
    const QString t = pdfText(previews[0]);
    // The list of texts reported as cut must be empty, so a column too narrow for its content
    // fails here even if the words below are found.
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    EXPECT_EQ(t.contains("Korvane Traders"), c.companyHeader) << t.toStdString();
    EXPECT_TRUE(t.contains("To: M/s Rafiq Traders")) << t.toStdString();
    EXPECT_TRUE(t.contains("Attention Mr. Rafiq"));
    EXPECT_TRUE(t.contains("Valid Till end of month"));
    EXPECT_TRUE(t.contains("QUOTATION"));
    EXPECT_TRUE(t.contains("CANCELLED"));
    EXPECT_TRUE(t.contains("Steel Pipe"));
    EXPECT_TRUE(t.contains("Prices hold for 30 days."));
    EXPECT_TRUE(t.contains("Prepared By: Quoting User"));
    if (c.taxColumns) {
        EXPECT_TRUE(t.contains("Total Rs 1,405.00 221.00 1,626.00")) << t.toStdString();
    } else {
        EXPECT_TRUE(t.contains("Total Rs 1,405.00")) << t.toStdString();
        // The total including tax must not slip into a layout without tax columns; looking for
        // 1,405.00 alone would not notice it.
        EXPECT_FALSE(t.contains("1,626.00"));
    }
}

// The generator names each case after its layout, so a failure tells which one broke. Names must
// be unique and made of letters, digits or underscores for the test framework to accept them.
INSTANTIATE_TEST_SUITE_P(Print, QuotationPrints,
                         ::testing::Values(PrintCase{"SalesTaxColumns", 1, true, true},
                                           PrintCase{"SalesTaxColumnsOnLetterhead", 11, true, false},
                                           PrintCase{"NoTaxColumns", 2, false, true},
                                           PrintCase{"NoTaxColumnsOnLetterhead", 12, false, false}),
                         [](const ::testing::TestParamInfo<PrintCase>& i) { return std::string(i.param.name); });

// Makes five documents from one quotation, in an order that matters: the serials and notes
// expected later depend on the conversions before them.
TEST_F(QuotationsTest, ConvertedIntoEachTargetAgreeingToTheCent) {
    const qint64 q = saveQuotation();
    ASSERT_GT(q, 0);

    // A sales tax invoice: the customer owes the total including tax.
    const qint64 tax = convert(q, "ConvertBttn3", 2);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {tax}).toInt(), 31);
    EXPECT_EQ(amount("TrAmount", tax), 1626);
    EXPECT_EQ(amount("Tax1", tax), 221);
    EXPECT_EQ(amount("Balance", tax), 1626);
    EXPECT_EQ(amount("Received", tax), 0);
    // The codes change places here. The quotation holds the customer in both columns, while the
    // invoice has the sales account in PartyCode and the customer only in PartyCode2.
    EXPECT_EQ(text("PartyCode", tax), "40001001");
    EXPECT_EQ(text("PartyCode2", tax), "12001002");
    EXPECT_EQ(text("Posted", tax), "1");
    EXPECT_EQ(text("InvLedger", tax), "0");
    EXPECT_EQ(ledger(tax, "Debit"), 1626);
    EXPECT_EQ(ledger(tax, "Credit"), 1626);
    // Sorting by Serial downwards picks the voucher's last entry, which must be the sales account.
    EXPECT_EQ(value("SELECT AccName FROM SubTransactions WHERE TranNo = ? ORDER BY Serial DESC LIMIT 1", {tax}).toString(),
              "Sales");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tax}), 3);
    EXPECT_EQ(value("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", {tax}).toDouble(), 1626);
    // Whatever the name suggests, the column holds the tax part of the invoice: 221 here, and 0
    // for the non-tax invoice further down.
    EXPECT_EQ(value("SELECT TrAmountExTax FROM AgingDr WHERE TranNo = ?", {tax}).toDouble(), 221);
    EXPECT_EQ(text("Text11", q), "Sales Tax Invoice No. 1");

    // A non-tax invoice: the value excluding tax, with the quotation's narration.
    const qint64 simple = convert(q, "ConvertBttn4", 3);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {simple}).toInt(), 32);
    EXPECT_EQ(amount("TrAmount", simple), 1405);
    EXPECT_EQ(amount("Tax1", simple), 0);
    EXPECT_EQ(ledger(simple, "Debit"), 1405);
    EXPECT_EQ(ledger(simple, "Credit"), 1405);
    // Dropping the tax from the header alone would not be enough: the lines must lose theirs too,
    // so their inclusive total falls from 1626 to 1405.
    EXPECT_EQ(value("SELECT SUM(Tax1Amt) FROM StockFlow WHERE TranNo = ?", {simple}).toDouble(), 0);
    EXPECT_EQ(value("SELECT SUM(TotalInclTax) FROM StockFlow WHERE TranNo = ?", {simple}).toDouble(), 1405);
    EXPECT_EQ(value("SELECT TrAmountExTax FROM AgingDr WHERE TranNo = ?", {simple}).toDouble(), 0);
    EXPECT_TRUE(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial LIMIT 1", {simple})
                    .toString()
                    .contains("+S.Tax"));
    // Numbered 1 as the sales tax invoice of that customer and day is, and an open item of its own.
    EXPECT_EQ(text("Text11", q), "Invoice (Non Tax) No. 1");
    // Both invoices have DocNo 1 for the same customer, so only InvType tells their open items
    // apart. A count of 2 shows that neither replaced the other.
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgingDr WHERE TranNo IN (?, ?) AND DocNo = 1 AND InvType = TranType",
                    {tax, simple})
                  .toInt(),
              2);

    // A sale order: always posted, never in stock, no books.
    const qint64 order = convert(q, "ConvertBttn", 0);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {order}).toInt(), 93);
    EXPECT_EQ(amount("TrAmount", order), 1405);
    EXPECT_EQ(amount("Balance", order), 1405);
    EXPECT_EQ(text("InvLedger", order), "1");
    EXPECT_EQ(text("Posted", order), "1");
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {order}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {order}), 0);
    // Orders leave their note in Text9 and challans in Text10, while both kinds of invoice share
    // Text11, where the later one overwrites the earlier.
    EXPECT_EQ(text("Text9", q), "Order No. 1");

    // A delivery challan: no employee, the time of supply, the challans' stock flag.
    const qint64 challan = convert(q, "ConvertBttn2", 1);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {challan}).toInt(), 94);
    EXPECT_EQ(text("EmpID", challan), "0");
    EXPECT_FALSE(text("Text6", challan).isEmpty());
    EXPECT_EQ(text("InvLedger", challan), "1");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {challan}), 3);
    // The quantities of the three lines, 10 + 4 + 1.
    EXPECT_EQ(value("SELECT SUM(StockOut) FROM StockFlow WHERE TranNo = ?", {challan}).toDouble(), 15);
    EXPECT_EQ(text("Text10", q), "D.C. No. 1");

    // Converted again: a new invoice, the note names the latest.
    const qint64 second = convert(q, "ConvertBttn3", 2);
    EXPECT_NE(second, tax);
    EXPECT_EQ(text("DocNo", second), "2");
    EXPECT_EQ(text("Text11", q), "Sales Tax Invoice No. 2");
    // The quotation reopened shows its three notes and keeps them through its own save.
    session::loginState().LedgerRef = q;
    win->EditingRecord();
    // isVisibleTo asks whether the label would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl1")->text(), "Order No. 1");
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl3")->text(), "Sales Tax Invoice No. 2");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    // Saving again writes the whole header, so the notes survive only if the save carries them
    // along.
    EXPECT_EQ(text("Text10", q), "D.C. No. 1");
}

TEST_F(QuotationsTest, RefusedConversionsWriteNothing) {
    platform::ScriptedMessages boxes;
    typeQuotation();
    win->CancelOption->setChecked(true);
    // The quotation has not been saved yet, and converting begins with saving it. The refusal
    // therefore has to come before that save.
    press(button("ConvertBttn3"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This quotation is cancelled. A cancelled quotation cannot be converted.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    // Equal counts with and without type 91 mean that there is no quotation at all.
    EXPECT_EQ(rows("Transactions"), rows("Transactions", "TranType <> 91"));  // not even the quotation

    // An operator without the target's right.
    addOperator(2);
    withhold(94, 2);
    login(2);
    win->CancelOption->setChecked(false);
    boxes.clear();
    press(button("ConvertBttn3"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(rows("Transactions", "TranType = 91"), 0);
    login(1);

    // Today outside the year: refused whole.
    press(win->SaveBttn);
    const qint64 q = win->LastTranNo;
    const int before = rows("Transactions");
    // Only the context's idea of the present is moved, to the day after the year ends. The session
    // and the system clock stay as they are.
    ConversionContext late = conversionContext(session::loginState());
    late.now = QDateTime(session::loginState().FYEnd.addDays(1), QTime(10, 0));
    try {
        convertDocument(conn, *conversionRow(91, 31), q, late);
        // Reached only if no exception came, so a conversion that goes through is a failure and
        // not a silent pass.
        ADD_FAILURE() << "converted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "Today lies outside the current financial year. A converted document is dated today, "
                               "so nothing was converted.");
    }
    EXPECT_EQ(rows("Transactions"), before);
    EXPECT_TRUE(text("Text11", q).isEmpty());

    // The walk-in customer cannot be left owing by an invoice; an order is no debt.
    db::exec(conn, "UPDATE Transactions SET PartyCode2 = 12001001, Text1 = 'Counter' WHERE TranNo = ?", {q});
    try {
        convertDocument(conn, *conversionRow(91, 31), q, conversionContext(session::loginState()));
        ADD_FAILURE() << "converted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "Select a correct customer to give debit for balance amount. Debit cannot be given to a "
                               "Walk-in (Cash) Customer.");
    }
    EXPECT_EQ(rows("Transactions"), before);
    // The same quotation that was just refused as an invoice becomes an order, which shows that
    // the refusal depends on the target and left the source usable.
    EXPECT_GT(convertDocument(conn, *conversionRow(91, 93), q, conversionContext(session::loginState())), 0);
}

TEST_F(QuotationsTest, TheItemHistoryKeepsLinesTiedWithTheFifth) {
    // Six invoice lines of P001 on one day: serials 1 to 4 of type 31 and serial 5 of both kinds.
    const QDate day = inYear(3);
    // Writes a posted invoice with one line straight into the tables. The quantity is 1, so the
    // gross amount equals the rate.
    auto invoice = [&](int type, int serial, const char* rate) {
        const qint64 t = db::addRow(conn, "Transactions",
                                    {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "PartyCode2", "Text1"},
                                    {type, serial, day.toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 12001002,
                                     "Rafiq Traders"});
        db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockOut", "Rate", "GrossAmt"},
                   {t, 1, "P001", 1, QString::fromLatin1(rate).toDouble(), QString::fromLatin1(rate).toDouble()});
    };
    for (int i = 1; i <= 4; ++i) invoice(31, i, "100");
    invoice(31, 5, "105");
    invoice(32, 5, "106");
    invoice(31, 6, "107");  // a sixth serial, beyond the five
    open();
    win->ItemCodes->currentCode()->setText("P001");
    // Called directly for the item code just set; it fills DetailGrid, whose first column holds
    // the serials.
    win->ShowItemStock();
    QStringList serials;
    for (int r = 0; r < win->DetailGrid->rowCount(); ++r) serials << win->DetailGrid->item(r, 0)->text();
    // The limit of five falls on the serial and not on the row. Both documents numbered 5 tie for
    // the last place and stay, giving six rows, while serial 6 drops out.
    EXPECT_EQ(serials.join(','), "1,2,3,4,5,5");
    EXPECT_EQ(win->HisParty->text(), "All Parties");
}

TEST_F(QuotationsTest, FindListByCustomerNameAndItsRefusals) {
    saveQuotation();
    const FindListParams p = FindQuotations();
    const session::LoginState& s = session::loginState();
    // The lower-case fragment must find "Rafiq Traders", so the match ignores case and need not
    // cover the whole name.
    FindCondition c{p.fields[2], QStringLiteral("rafiq"), {}};
    FindRows found = loadFindRows(conn, p, s.FYID, s.CompanyID, c);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0][found.column("D1Date")].toString(), "end of month");
    c.value = QStringLiteral("%");  // typed texts match literally
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID, c).rows.size(), 0);
    // A value that is accepted gives no message; value_or turns that into an empty text, which
    // fails the comparison instead of reading an empty optional.
    EXPECT_EQ(findValueRefused(p.fields[2], QString()).value_or(""), "Give customer name to find.");
    // Serial and amount take numbers, so a letter gets the same kind of message as an empty name.
    EXPECT_EQ(findValueRefused(p.fields[0], "x").value_or(""), "Give serial no. to find.");
    EXPECT_EQ(findValueRefused(p.fields[3], "x").value_or(""), "Give amount to find.");
}

// Every row of the conversion table, on a stored source of its type: the
// target is of its type, its voucher balances, the note is on the source.
TEST_F(QuotationsTest, EveryRowOfTheConversionTable) {
    // Inserted only if absent, since the code may already be among the accounts.
    if (!value("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 21001002").toInt())
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (21001002, 'Zeta Supplies', "
                       "210, 21001)");
    for (const ConversionRow& row : conversionTable()) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(row.sourceType).arg(row.targetType).toStdString());
        ASSERT_TRUE(session::documentType(row.sourceType));
        ASSERT_TRUE(session::documentType(row.targetType));
        EXPECT_TRUE(headerColumns().contains(row.noteColumn, Qt::CaseInsensitive));
        // The source, saved by its own rules without a window.
        const bool purchase = row.sourceType == 20 || row.sourceType == 92;
        // A source type not named in this chain falls through to the sales tax invoice's rules, so
        // a new type in the table needs its own branch here.
        TradeDocumentConfig source = row.sourceType == 91   ? Quotations::config()
                                     : row.sourceType == 94 ? DeliveryChallans::config()
                                     : row.sourceType == 32 ? SaleInvoicesSimple::config()
                                     : row.sourceType == 93 ? SaleOrders::config()
                                     : row.sourceType == 30 ? GatePassesOut::config()
                                     : row.sourceType == 20 ? purchases::GatePassesIn::config()
                                     : row.sourceType == 92 ? purchases::PurchaseOrders::config()
                                                            : SaleInvoices::config();
        // Only the first of the two rows is filled. The target is expected to have one stock line,
        // so the blank row must not be carried over.
        LineBatch lines = LineBatch::open(conn, itemLineTable(), 0, 2);
        lines.setValue(0, "ItemCode", "P001");
        lines.setValue(0, "ItemName", "Steel Pipe");
        lines.setValue(0, "StockOut", 2);
        lines.setValue(0, "Rate", 125.5);
        // The amounts are given by hand because RecalcLine is not used here: 2 x 125.5 = 251, 17
        // percent of it rounds to 43, and both make 294.
        lines.setValue(0, "GrossAmt", 251);
        lines.setValue(0, "ItemValue", 251);
        lines.setValue(0, "Tax1Amt", 43);
        lines.setValue(0, "TotalInclTax", 294);
        lines.setValue(0, "ProductSerials", "SN-1, SN-2");
        TradeValue v;
        // The number comes from the source's own scope, because the loop saves several sources of
        // the same year and company.
        v.header.serialText = QString::number(nextSerial(conn, source.window.scope, session::loginState().FYID, 1));
        v.header.date = inYear(2);
        v.header.posted = true;
        v.header.partyCode = purchase ? 21001002 : 12001002;
        v.header.partyName = purchase ? "Zeta Supplies" : "Rafiq Traders";
        v.header.d1 = "PO-1";  // an order needs the customer's reference
        v.header.secondCode = 40001001;
        v.header.secondName = "Sales";
        v.header.location = 0;
        v.lines = &lines;
        TradeSaveContext ctx;
        ctx.fyid = session::loginState().FYID;
        ctx.companyId = 1;
        ctx.userId = 1;
        ctx.fyStart = session::loginState().FYStart;
        ctx.fyEnd = session::loginState().FYEnd;
        const qint64 from = saveTradeDocument(conn, source, v, ctx);
        // Must hold before the conversion, or the refusal expected at the end from a row that
        // converts once would prove nothing.
        EXPECT_FALSE(conversionRefused(conn, row, from));
        const qint64 to = convertDocument(conn, row, from, conversionContext(session::loginState()));
        EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {to}).toInt(), row.targetType);
        EXPECT_EQ(rows("StockFlow", "TranNo = ?", {to}), 1);
        // Quotations and orders keep no product serials: none travel from them.
        const bool serialsTravel = row.sourceType != 91 && row.sourceType != 92 && row.sourceType != 93;
        EXPECT_EQ(value("SELECT COALESCE(ProductSerials, '') FROM StockFlow WHERE TranNo = ?", {to}).toString(),
                  serialsTravel ? "SN-1, SN-2" : "");
        EXPECT_EQ(ledger(to, "Debit"), ledger(to, "Credit"));
        // Holds in both directions: a posting row must write ledger entries, and a row with
        // ConversionPosting::None must write none.
        EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {to}) > 0, row.posting != ConversionPosting::None);
        EXPECT_EQ(rows(purchase ? "AgingCr" : "AgingDr", "TranNo = ?", {to}), row.posting != ConversionPosting::None ? 1 : 0);
        // The byte array is a temporary that lives until the end of this statement, so its pointer
        // may be used in the call but not kept.
        const QString note = text(row.noteColumn.toLatin1().constData(), from);
        const QString serial = text("DocNo", to);
        // Only the end is compared, because the wording before the number differs by target, as in
        // "Order No. 1" and "D.C. No. 1".
        EXPECT_TRUE(note.endsWith(serial)) << note.toStdString();
        // A row that converts once refuses the second time, with its message.
        if (row.once) EXPECT_TRUE(conversionRefused(conn, row, from));
        else EXPECT_FALSE(conversionRefused(conn, row, from));
    }
}

}  // namespace
