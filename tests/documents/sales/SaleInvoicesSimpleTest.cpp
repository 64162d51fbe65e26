#include "documents/WindowFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/SaleInvoicesSimple.h"
#include "documents/sales/SalesWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// The non-tax sale invoice window over a book with a customer, two items
// (one a service, one carrying tax rates the window never takes) and stock.
class SaleInvoicesSimpleTest : public WindowFixture<SaleInvoicesSimple> {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        registerSalesWindows();
        addHardwareCategory();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', ''), "
                       "('SERVICE', 'Fitting work', 'Job', 0, 0, 1, 0, 1, 0, 0, 'A', 'A01', '')");
        addRafiqTraders();
        db::exec(conn, "UPDATE AccLevel3 SET AccName = 'Rafiq Traders', Address = 'Mall Road', CreditTerms = "
                       "'30 days', CreditLimit = 0 WHERE AccCode = 12001002");
        login();
        session::loginState().CurrencyName = "Rupees";
        session::loginState().CurrencySymbol = "Rs";
        session::reloadItemList();
        const qint64 stock = db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID",
                                                               "Posted", "Cancel", "InvLedger"},
                                        {21, 900, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0});
        db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockIn"}, {stock, 1, "P001", 100});
    }
    SaleInvoicesSimple* open() { return openWindow("SaleInvoicesSimple"); }
    bool typeCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    QString cell(int row, int column) const { return win->Grid->lineModel()->cellText(row, column); }
    void enterLine(int row, const QString& item, const QString& quantity, const QString& rate = {},
                   const QString& discRate = {}) {
        typeCell(row, C::ItemCode, item);
        typeCell(row, C::Quantity, quantity);
        if (!rate.isEmpty()) typeCell(row, C::Rate, rate);
        if (!discRate.isEmpty()) typeCell(row, C::DiscRate, discRate);
    }
    QStringList ledger(qint64 tranNo) {
        QSqlQuery l = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                               {tranNo});
        QStringList out;
        while (l.next()) out << QString("%1|%2|%3").arg(l.value(0).toString(), l.value(1).toString(), l.value(2).toString());
        return out;
    }
    int invoices() { return rows("Transactions", "TranType = 32"); }
    void typeCarriage(const QString& amount) { windowtest::typeSignedAmount(win->Carriage, amount); }
};

// A credit invoice with a line discount, an additional discount, carriage
// and a part payment: the boxes, the four tables, the books and the reload.
TEST_F(SaleInvoicesSimpleTest, CreditInvoiceWritesHeaderLinesLedgerAndOpenItem) {
    platform::ScriptedMessages boxes;
    open();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), "Sale Invoices");
    EXPECT_FALSE(win->PartyGST->isVisibleTo(win));
    EXPECT_TRUE(win->Discount->isVisibleTo(win));
    EXPECT_TRUE(win->GTotal->isVisibleTo(win));
    EXPECT_FALSE(win->GST->isVisibleTo(win));
    EXPECT_TRUE(win->Grid->isColumnHidden(C::Tax1Amt));
    EXPECT_FALSE(win->Grid->isColumnHidden(C::DiscRate));
    typeInto(win->PartyCodeTxt, "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    enterLine(0, "P001", "10", {}, "10");  // 1255.00, 10 % = 125.50 -> 126.00 (halves to even)
    enterLine(1, "SERVICE", "1", "500");
    EXPECT_EQ(cell(0, C::Tax1Rate), "0.00");  // the item's 17 % never reaches the line
    EXPECT_EQ(cell(0, C::Discount), "126.00");
    EXPECT_EQ(cell(0, C::ValueExclTax), "1129.00");
    EXPECT_EQ(cell(0, C::ValueInclTax), "1129.00");
    EXPECT_EQ(win->GrTot->text(), "1755.00");
    EXPECT_EQ(win->Disc->text(), "126.00");
    EXPECT_EQ(win->TExc->text(), "1629.00");
    typeInto(win->Discount, "29");
    typeInto(win->Carriage, "50");
    typeInto(win->Received, "600");
    EXPECT_EQ(win->GTotal->text(), "1600.00");
    EXPECT_EQ(win->NetTotal->text(), "1650.00");
    EXPECT_EQ(win->Balance->text(), "1050.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);
    EXPECT_EQ(win->DocNo->text(), "2");

    QSqlQuery h = db::exec(conn, "SELECT TranType, DocNo, PartyCode, PartyCode2, Discount, Tax1, Carriage, TrAmount, "
                                 "Received, Balance, WordsAmt FROM Transactions WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 32);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toLongLong(), 40001001);
    EXPECT_EQ(h.value(3).toLongLong(), 12001002);
    EXPECT_DOUBLE_EQ(h.value(4).toDouble(), 29);
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 0);
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 50);
    EXPECT_DOUBLE_EQ(h.value(7).toDouble(), 1650);
    EXPECT_DOUBLE_EQ(h.value(8).toDouble(), 600);
    EXPECT_DOUBLE_EQ(h.value(9).toDouble(), 1050);
    EXPECT_EQ(h.value(10).toString(), "one thousand, six hundred fifty and 00/100 only.");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 2);
    EXPECT_DOUBLE_EQ(value("SELECT DiscAmt FROM StockFlow WHERE TranNo = ? AND Serial = 1", {tranNo}).toDouble(), 126);
    // Cash, customer for the net total and back for what was received, income
    // for the gross total after the additional discount, carriage.
    EXPECT_EQ(ledger(tranNo), QStringList({"10001001|600|", "12001002|1650|", "12001002||600", "40001001||1600",
                                           "60001001||50"}));
    EXPECT_EQ(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 12001002", {tranNo}).toString(),
              "(Steel Pipe - 10Pcs @Rs.125.5 =Rs.1129) (Fitting work - 1Job @Rs.500 =Rs.500) ");
    QSqlQuery a = db::exec(conn, "SELECT TranType, TrAmount, TrAmountExTax, Payment FROM AgingDr WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 32);
    EXPECT_DOUBLE_EQ(a.value(1).toDouble(), 1650);
    EXPECT_DOUBLE_EQ(a.value(2).toDouble(), 1650);  // the net total: no tax
    EXPECT_DOUBLE_EQ(a.value(3).toDouble(), 600);
    EXPECT_FALSE(a.next());
    const session::LoginState& s = session::loginState();
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, s.FYID, 1, {}, s.FYStart, s.FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);

    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->Discount->text(), "29.00");
    EXPECT_EQ(win->GTotal->text(), "1600.00");
    EXPECT_EQ(cell(0, C::Discount), "126.00");
    EXPECT_EQ(win->PartyBal->text(), "1050.00 Dr");
}

// The walk-in customer pays at once: received follows the net total, and
// nothing is left on credit.
TEST_F(SaleInvoicesSimpleTest, WalkInInvoiceIsPaidInCash) {
    platform::ScriptedMessages boxes;
    open();
    typeInto(win->PartyCodeTxt, "12001001");
    typeInto(win->PartyNameTxt, "Counter sale");
    enterLine(0, "SERVICE", "2", "250");
    typeInto(win->Received, "100");
    EXPECT_EQ(win->Received->text(), "500.00");
    EXPECT_EQ(win->Balance->text(), "0.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_EQ(value("SELECT Text1 FROM Transactions WHERE TranNo = ?", {tranNo}).toString(), "Counter sale");
    EXPECT_EQ(ledger(tranNo), QStringList({"10001001|500|", "40001001||500"}));
    EXPECT_DOUBLE_EQ(value("SELECT Payment FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 500);
}

// The name box takes a Tab stop only while it can be typed in: for the walk-in customer, not while
// no customer is chosen nor for a customer of the chart, whose name comes with its code.
TEST_F(SaleInvoicesSimpleTest, TheNameTakesATabStopOnlyForTheWalkInCustomer) {
    platform::ScriptedMessages boxes;
    open();
    QTest::mouseClick(win->PartyCodeTxt, Qt::LeftButton);
    QTest::keyClick(win->PartyCodeTxt, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), win->PartyAddress) << "no customer";
    const std::pair<const char*, QWidget*> steps[] = {
        {"12001001", win->PartyNameTxt}, {"12001002", win->PartyAddress}, {"12001001", win->PartyNameTxt}};
    for (const auto& [code, next] : steps) {
        typeInto(win->PartyCodeTxt, code);
        QTest::keyClick(win->PartyCodeTxt, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << code;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A box nobody types into still takes a click, to select its text, and Tab goes on from it as from
// its place: the income account's name to the lines, the net total to the amount received.
TEST_F(SaleInvoicesSimpleTest, AClickedReadOnlyBoxHandsTabOnFromItsPlace) {
    open();
    const std::pair<QLineEdit*, QWidget*> steps[] = {{win->IncomeAcc, win->Grid}, {win->NetTotal, win->Received}};
    for (const auto& [box, next] : steps) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << box->objectName().toStdString();
    }
}

// "-100" pasted where no key puts a minus: the save names the box and writes
// nothing. Carriage takes a minus from the keys too, so pasted it is saved as shown.
TEST_F(SaleInvoicesSimpleTest, APastedMinusIsRefusedNamingItsBoxOrSavedAsShown) {
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "P001", "10");  // 1,255.00
    const std::pair<QLineEdit*, const char*> refused[] = {
        {win->Received, "The amount received cannot be less than 0.00."},
        {win->Discount, "The additional discount cannot be less than 0.00."}};
    for (const auto& [box, message] : refused) {
        windowtest::pasteOver(box, "-100");
        ASSERT_EQ(box->text(), "-100") << message;
        platform::ScriptedMessages boxes;
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 1) << message;
        EXPECT_EQ(boxes.last().text, message);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_TRUE(box->hasFocus()) << message;
        EXPECT_EQ(invoices(), 0);
        EXPECT_EQ(rows("AgingDr"), 0);
        typeInto(box, "0");
    }
    windowtest::pasteOver(win->Carriage, "-100");
    platform::ScriptedMessages boxes;
    QTest::keyClick(win->Carriage, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_DOUBLE_EQ(amount("Carriage", tranNo), -100);
    EXPECT_DOUBLE_EQ(amount("Received", tranNo), 0);
    EXPECT_DOUBLE_EQ(amount("Balance", tranNo), 1155);
    EXPECT_DOUBLE_EQ(value("SELECT TrAmount - Payment FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 1155);
}

// The line discount is a whole unit, halves to the even unit.
struct DiscountCase {
    const char* quantity;
    const char* rate;
    const char* discRate;
    const char* discount;
    const char* net;
};

class SimpleDiscountRounding : public SaleInvoicesSimpleTest, public ::testing::WithParamInterface<DiscountCase> {};

TEST_P(SimpleDiscountRounding, TypedThroughTheGrid) {
    const DiscountCase& c = GetParam();
    open();
    enterLine(0, "SERVICE", c.quantity, c.rate, c.discRate);
    EXPECT_EQ(cell(0, C::Discount), c.discount);
    EXPECT_EQ(cell(0, C::ValueExclTax), c.net);
    EXPECT_EQ(win->TExc->text(), c.net);
}

INSTANTIATE_TEST_SUITE_P(Lines, SimpleDiscountRounding,
                         ::testing::Values(DiscountCase{"3", "33.33", "10", "10.00", "89.99"},
                                           DiscountCase{"1", "250", "1", "2.00", "248.00"},
                                           DiscountCase{"1", "350", "1", "4.00", "346.00"},
                                           DiscountCase{"1", "100", "0", "0.00", "100.00"}));

// The checks in their order, with their texts: every fault at once, then taken
// away one by one; nothing is written.
TEST_F(SaleInvoicesSimpleTest, ChecksRefuseInOrder) {
    platform::ScriptedMessages boxes;
    open();
    // A sales tax invoice's serial is no duplicate of a non-tax one.
    db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel"},
               {31, 1, inYear(2).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0});
    auto typeSound = [this] {
        typeInto(win->PartyCodeTxt, "12001002");
        enterLine(0, "SERVICE", "1", "100");
    };
    typeSound();
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(invoices(), 1);  // serial 1

    using namespace windowtest;
    const QVector<SaveFault> faults =
        commonFaults(*win, "1",
                     "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving "
                     "this would create duplicate values.") +
        QVector<SaveFault>{
            {"NoIncomeAccount", [this] { typeInto(win->IncomeCode, ""); }, "Select a correct income account."},
            noParty(win->PartyCodeTxt,
                    "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."),
            unknownLocation(win->LocationList), unknownJob(*win), unknownEmployee(*win),
            {"ReceivedAboveTheNetTotal", [this] { typeInto(win->Received, "150"); },
             "Amount received cannot be greater then the total receivable."},
            // A carriage credit larger than the gross total: received above a total below zero.
            {"NetTotalBelowZero", [this] { typeCarriage("-150"); },
             "Amount received cannot be greater then the total receivable."},
            {"NotACustomer", [this] { typeInto(win->PartyCodeTxt, "21001001"); },
             "The account in the customer box is not a customer. Select a customer from the list."},
            {"NotAnIncomeAccount", [this] { typeInto(win->IncomeCode, "50001002"); },
             "The account in the income account box is not an income account. Select an income account from the "
             "list."}};
    expectRefusalsInOrder(boxes, faults, *win, typeSound);

    // The walk-in customer pays the net total: one below zero is refused as such.
    press(win->CancelBttn);
    typeSound();
    typeInto(win->PartyCodeTxt, "12001001");
    typeInto(win->PartyNameTxt, "Walk in");
    typeCarriage("-150");
    EXPECT_EQ(win->NetTotal->text(), " (50.00)");
    boxes.clear();
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The net total of this invoice is below zero. Correct the carriage or the lines before saving.");
    EXPECT_EQ(invoices(), 1);
}

// A lone minus sign in the carriage box is an amount begun: it stays as typed, counts as 0
// and says nothing; the digits typed after it make the negative carriage.
TEST_F(SaleInvoicesSimpleTest, ALoneMinusInTheCarriageStaysAsTypedAndCountsAsZero) {
    platform::ScriptedMessages boxes;
    open();
    win->Carriage->setFocus();
    win->Carriage->selectAll();
    QTest::keyClicks(win->Carriage, "-");
    EXPECT_EQ(win->Carriage->text(), "-");
    EXPECT_EQ(win->NetTotal->text(), "0.00");
    QTest::keyClicks(win->Carriage, "15");
    EXPECT_EQ(win->Carriage->text(), "-15");
    EXPECT_EQ(win->NetTotal->text(), " (15.00)");
    EXPECT_EQ(boxes.count(), 0);
}

// Into a challan and a gate pass: each conversion writes a new document and
// the note names the latest; a stored cancelled invoice is never converted.
TEST_F(SaleInvoicesSimpleTest, ConvertsIntoChallanAndGatePass) {
    platform::ScriptedMessages boxes;
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "P001", "4");
    if (!win->PostOpt->isChecked()) press(win->PostBttn);
    auto* dc = win->findChild<QPushButton*>("ConvertBttn2");
    auto* ogp = win->findChild<QPushButton*>("ConvertBttn3");
    ASSERT_TRUE(dc && ogp);
    EXPECT_EQ(dc->text(), "Convert D.C.");
    press(dc);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 invoice = win->LastTranNo;
    ASSERT_TRUE(win->findChild<QTimer*>("ConvertTimerDC")->isActive());
    win->convertTick(0);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(rows("Transactions", "TranType = 94"), 1);
    EXPECT_EQ(value("SELECT D2 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "1");
    const qint64 challan = value("SELECT TranNo FROM Transactions WHERE TranType = 94").toLongLong();
    EXPECT_DOUBLE_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ?", {challan}).toDouble(), 4);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {challan}), 0);

    // A second challan is written, and the note names it.
    press(win->RetBttn);
    press(dc);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win->convertTick(0);
    EXPECT_EQ(rows("Transactions", "TranType = 94"), 2);
    EXPECT_EQ(value("SELECT D2 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "2");

    press(win->RetBttn);
    press(ogp);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win->convertTick(1);
    EXPECT_EQ(rows("Transactions", "TranType = 30"), 1);
    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "O.G.P. No. 1");
    press(win->RetBttn);
    EXPECT_EQ(win->ConvLbl2->text(), "O.G.P. No. 1");

    // Cancelled as stored, the conversion itself refuses it.
    db::exec(conn, "UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {invoice});
    const QString why = *conversionRefused(conn, *conversionRow(32, 94), invoice);
    EXPECT_EQ(why, "This sale invoice is cancelled. A cancelled sale invoice cannot be converted.");
    EXPECT_THROW(convertDocument(conn, *conversionRow(32, 30), invoice, conversionContext(session::loginState())),
                 db::DbError);
    EXPECT_EQ(rows("Transactions", "TranType IN (30, 94)"), 3);
}

// The find list: patterns on purpose, the browse right asked.
TEST_F(SaleInvoicesSimpleTest, FindListTakesPatterns) {
    platform::ScriptedMessages boxes;
    open();
    for (const char* terms : {"Cash", "Cash 30 days", "Credit"}) {
        typeInto(win->PartyCodeTxt, "12001001");
        typeInto(win->PartyNameTxt, "Walk in");
        typeInto(win->Terms, terms);
        enterLine(0, "SERVICE", "1", "100");
        press(win->SaveBttn);
    }
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    FindForm find(FindSalesSimple());
    EXPECT_EQ(find.windowTitle(), "Find Sales (Non Tax)");
    EXPECT_EQ(find.rowsModel()->rowCount(), 3);
    find.ColList->setCurrentIndex(2);  // "Terms of Payment"
    find.ValueBox->setText("cash");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 1);
    find.ValueBox->setText("cash%");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 2);
    find.ColList->setCurrentIndex(8);  // "Amount"
    find.ValueBox->clear();
    find.FindBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Give amount to find.");
    find.TranGrid->setCurrentIndex(find.rowsModel()->index(0, 0));
    find.openCurrent();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->Terms->text(), "Cash");
}

// "Print" saves, then shows the layout of the setting, titled "Sale Invoice":
// without the discount column the discount rows show only when there is a
// discount; with it, the gross amount, the discount and the net amount print
// under their headings with their three sums, and the panel keeps its
// additional discount and gross total.
TEST_F(SaleInvoicesSimpleTest, PrintShowsTheChosenLayout) {
    platform::ScriptedMessages boxes;
    QVector<platform::ReportDocument> previews;
    platform::setPreviewHandler([&previews](const platform::ReportDocument& d) { previews.append(d); });
    struct Restore {
        ~Restore() { platform::setPreviewHandler({}); }
    } restore;
    session::LoginState& s = session::loginState();
    s.BizName = "Korvane Traders";
    for (int setting : {2, 1, 0}) {
        s.InvoiceType = quint8(setting);
        delete win.data();
        open();
        typeInto(win->PartyCodeTxt, "12001002");
        enterLine(0, "P001", "10", {}, setting == 1 ? "10" : "");
        press(win->PrintBill);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(win->RecordMode, -1);
        EXPECT_FALSE(s.VoucherRst);
    }
    ASSERT_EQ(previews.size(), 2);  // none for setting 0
    for (const platform::ReportDocument& d : previews) EXPECT_EQ(cutTexts(d), QStringList());
    // Offered to a PDF file under the document's title and serial.
    EXPECT_EQ(platform::printFileName(previews[0]), "Sale Invoice 1.pdf");
    EXPECT_EQ(platform::printFileName(previews[1]), "Sale Invoice 2.pdf");
    const QString plain = pdfText(previews[0]);
    EXPECT_TRUE(plain.contains("SALE INVOICE")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("Korvane Traders"));
    EXPECT_TRUE(plain.contains("Steel Pipe"));
    EXPECT_TRUE(plain.contains("Net Total Rs 1,255.00")) << plain.toStdString();
    EXPECT_FALSE(plain.contains("Gross Total"));
    const platform::ReportDocument& withColumn = previews[1];
    const QString discounted = pdfText(withColumn);
    EXPECT_FALSE(discounted.contains("Disc %")) << discounted.toStdString();
    EXPECT_TRUE(discounted.contains("S. No. Particulars Quantity Rate Gross Amount Discount Net Amount"))
        << discounted.toStdString();
    EXPECT_TRUE(discounted.contains("1 Steel Pipe 10.00 Pcs 125.50 1,255.00 126.00 1,129.00"));
    EXPECT_TRUE(discounted.contains("Totals Rs 1,255.00 126.00 1,129.00"));
    EXPECT_TRUE(discounted.contains("Additional Discount Rs 0.00"));
    EXPECT_TRUE(discounted.contains("Gross Total Rs 1,129.00"));
    EXPECT_TRUE(discounted.contains("Net Total Rs 1,129.00"));
    // The headings stand where the layout puts them, right-aligned over their columns.
    const struct {
        const char* heading;
        int left;
    } headings[] = {{"Quantity", 4032}, {"Rate", 5328}, {"Gross Amount", 6336}, {"Discount", 7776}, {"Net Amount", 8784}};
    for (const auto& h : headings) {
        const platform::ReportItem* item = textItem(withColumn, h.heading);
        ASSERT_TRUE(item) << h.heading;
        EXPECT_DOUBLE_EQ(item->rect.left(), 1000 + h.left) << h.heading;
        EXPECT_TRUE(item->flags & Qt::AlignRight) << h.heading;
    }
    // Each previewed under the Part's caption; only the offered file carries the serial.
    EXPECT_EQ(previews[0].title, "Sale Invoice");
    EXPECT_EQ(previews[1].title, "Sale Invoice");
    EXPECT_EQ(s.DocType, 32);
}

// "Voucher" saves, then one second later prints the saved ledger lines:
// debits first, largest first, then credits, largest first, with the stored
// amount in words.
TEST_F(SaleInvoicesSimpleTest, VoucherPrintsTheSavedLedgerLines) {
    platform::ScriptedMessages boxes;
    QVector<platform::ReportDocument> previews;
    platform::setPreviewHandler([&previews](const platform::ReportDocument& d) { previews.append(d); });
    struct Restore {
        ~Restore() { platform::setPreviewHandler({}); }
    } restore;
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "P001", "10");
    typeInto(win->Received, "200");
    press(win->VoucherBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_EQ(win->DocNo->text(), "1");  // the saved invoice stays on screen until the voucher
    EXPECT_TRUE(previews.isEmpty());
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    const QString text = pdfText(previews[0]);
    EXPECT_TRUE(text.contains("SALE VOUCHER")) << text.toStdString();
    const QStringList block{"12001002 Rafiq Traders 1,255.00",
                            "10001001 Cash in Hand 200.00",
                            "40001001 Sales 1,255.00",
                            "12001002 Rafiq Traders 200.00",
                            "Totals 1,455.00 1,455.00",
                            "Amount in Words : Rupees one thousand, two hundred fifty-five and 00/100 only."};
    EXPECT_TRUE(text.contains(block.join('\n'))) << text.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    win->AccountingVoucherPrint();  // once per save
    EXPECT_EQ(previews.size(), 1);
}

}  // namespace
