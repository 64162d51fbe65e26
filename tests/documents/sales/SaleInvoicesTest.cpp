/*
 * Drives the sales tax invoice window through typed input and button presses, then checks the
 * boxes on screen, the messages raised and the rows in the database. A test usually stores any
 * stock, limits or earlier invoices it needs, opens the window, types a customer and lines, saves,
 * and reads back through LastTranNo, because a successful save clears the window for the next
 * invoice. In the window, RecordMode is -1 for a new invoice and 0 for a stored one. Two
 * parameterised suites cover the refusals and the credit limit, while single tests cover editing,
 * deleting, settlement, failed writes and navigation.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/lists/AccountPickList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradeDocument.h"
#include "platform/WindowRegistry.h"
#include "reports/AccountLedger.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QSqlQuery>
#include <QTest>

#include "session/SharedLists.h"

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// An empty subclass gives these tests a suite name of their own. The window, the connection and
// helpers such as typeInto, enterLine and press are inherited from SaleInvoiceWindowTest, so a
// change there reaches the parameterised suites below as well.
class SaleInvoicesTest : public SaleInvoiceWindowTest {};

// A credit invoice of two items with carriage and a part payment, typed,
// saved and read back from every table it writes.
TEST_F(SaleInvoicesTest, CreditInvoiceOfTwoItemsWritesHeaderLinesLedgerAndOpenItem) {
    // Created before the window opens, so that a message raised at any stage is counted and the
    // check for zero after the save covers the typing too.
    platform::ScriptedMessages boxes;
    addStock("P001", "50");
    addStock("P002", "50");
    open();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), "Sales Tax Invoices");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->IncomeAcc->text(), "Sales");
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");
    typeInto(win->PartyCodeTxt, "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_EQ(win->PartyAddress->text(), "Mall Road");
    EXPECT_EQ(win->Terms->text(), "30 days");
    EXPECT_TRUE(win->PartyNameTxt->isReadOnly());
    typeInto(win->D1, "PO-7");
    enterLine(0, "P001", "10");
    enterLine(1, "P002", "3");
    // P001 sells at 125.5, so 10 pieces make 1255. The tax rate is 17 percent: 1255 x 0.17 =
    // 213.35, which is rounded to whole rupees as 213.00 before it is added to give 1468.00.
    EXPECT_EQ(cell(0, C::ValueExclTax), "1255.00");
    EXPECT_EQ(cell(0, C::Tax1Amt), "213.00");
    EXPECT_EQ(cell(0, C::ValueInclTax), "1468.00");
    EXPECT_EQ(cell(1, C::Amount), "37.50");
    EXPECT_EQ(cell(1, C::Tax1Amt), "6.00");  // 6.375
    // The totals add the tax already rounded per line: 213 + 6 = 219. Taxing the sum instead would
    // give 1292.50 x 0.17 = 219.725, hence 220, so this pins down rounding by line.
    EXPECT_EQ(win->TExc->text(), "1292.50");
    EXPECT_EQ(win->GST->text(), "219.00");
    EXPECT_EQ(win->TInc->text(), "1511.50");
    typeInto(win->Carriage, "50");
    typeInto(win->Received, "500");
    // Carriage is added after tax and bears none itself: 1511.50 + 50 = 1561.50. The 500 received
    // lowers the balance to 1061.50 but leaves the net total, and the amount in words, alone.
    EXPECT_EQ(win->NetTotal->text(), "1561.50");
    EXPECT_EQ(win->Balance->text(), "1061.50");
    EXPECT_EQ(win->AmtWords->text(), "Rupees one thousand, five hundred sixty-one and 50/100 only.");

    press(win->SaveBttn);
    // GoogleTest evaluates the streamed text only when the assertion fails, so boxes.last() is not
    // reached while no message has been recorded. On a failure it shows which message stopped the
    // save.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // A save leaves the window on a fresh invoice with the next serial. From here on the stored
    // invoice can be found only through LastTranNo, not through the boxes on screen.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);

    // In the header PartyCode holds the income account and PartyCode2 the customer, which is easy
    // to mix up when writing a query. The words are stored without the leading "Rupees " that the
    // window shows.
    QSqlQuery h = db::exec(conn, "SELECT DocNo, PartyCode, PartyCode2, Text1, D1, Tax1, Carriage, TrAmount, Received, "
                                 "Balance, WordsAmt, Text12, InvLedger, LocationFrom FROM Transactions WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toLongLong(), 40001001);
    EXPECT_EQ(h.value(2).toLongLong(), 12001002);
    EXPECT_EQ(h.value(3).toString(), "Rafiq Traders");
    EXPECT_EQ(h.value(4).toString(), "PO-7");
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 219);
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 50);
    EXPECT_DOUBLE_EQ(h.value(7).toDouble(), 1561.5);
    EXPECT_DOUBLE_EQ(h.value(8).toDouble(), 500);
    EXPECT_DOUBLE_EQ(h.value(9).toDouble(), 1061.5);
    EXPECT_EQ(h.value(10).toString(), "one thousand, five hundred sixty-one and 50/100 only.");
    EXPECT_EQ(h.value(11).toString(), "Sale Invoice");

    QSqlQuery s = db::exec(conn, "SELECT Serial, ItemCode, StockOut, ItemValue, Tax1Amt, Packs FROM StockFlow "
                                 "WHERE TranNo = ? ORDER BY Serial", {tranNo});
    // Each row is joined into one string so that a single comparison checks the values, the order
    // and the number of lines together. A surplus or absent row fails just as a wrong figure does.
    QStringList lines;
    while (s.next())
        lines << QString("%1 %2 %3 %4 %5 %6").arg(s.value(0).toString(), s.value(1).toString(), s.value(2).toString(),
                                                  s.value(3).toString(), s.value(4).toString(), s.value(5).toString());
    EXPECT_EQ(lines, QStringList({"1 P001 10 1255 213 1", "2 P002 3 37.5 6 1"}));

    // Each item contributes one bracketed group, and every group ends with a space, the last one
    // included. The ledger texts below are compared exactly, so that trailing space belongs to the
    // expected value.
    const QString groups = "(Steel Pipe - 10Pcs @Rs.125.5 =Rs.1255 +S.Tax Rs.213 =Rs.1468) "
                           "(Elbow - 3Pcs @Rs.12.5 =Rs.37.5 +S.Tax Rs.6 =Rs.43.5) ";
    QSqlQuery l = db::exec(conn, "SELECT AccCode, AccName, Debit, Credit, \"Desc\" FROM SubTransactions WHERE TranNo = ? "
                                 "ORDER BY Serial", {tranNo});
    QStringList ledger;
    while (l.next())
        ledger << QString("%1|%2|%3|%4|%5").arg(l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
                                               l.value(3).toString(), l.value(4).toString());
    // The customer is debited with the whole 1561.5 and credited with the 500 in a row of its own,
    // rather than debited with the 1061.5 left over. Cash takes the matching debit of 500. The
    // empty fields are the side of the entry that a row does not use.
    EXPECT_EQ(ledger, QStringList({
                          "10001001|Cash in Hand|500||Rafiq Traders - Invoice No 1",
                          "12001002|Rafiq Traders|1561.5||" + groups,
                          "12001002|Rafiq Traders||500|" + groups,
                          "40001001|Sales||1292.5|Rafiq Traders - " + groups,
                          "22001002|Sales Tax Payable||219|Rafiq Traders - " + groups,
                          "60001001|Carriage & Freight Outwards||50|Rafiq Traders - " + groups,
                      }));

    // One open item is expected per invoice. Its Payment and TotPayment both start at the 500
    // received with the invoice, which leaves 1561.5 - 500 = 1061.5 to settle. TrAmountExTax is
    // expected to carry the tax total of 219.
    QSqlQuery a = db::exec(conn, "SELECT DocNo, PartyCode, TranType, TrAmount, TrAmountExTax, Payment, TotPayment "
                                 "FROM AgingDr WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 1);
    EXPECT_EQ(a.value(1).toLongLong(), 12001002);
    EXPECT_EQ(a.value(2).toInt(), 31);
    EXPECT_DOUBLE_EQ(a.value(3).toDouble(), 1561.5);
    EXPECT_DOUBLE_EQ(a.value(4).toDouble(), 219);
    EXPECT_DOUBLE_EQ(a.value(5).toDouble(), 500);
    EXPECT_DOUBLE_EQ(a.value(6).toDouble(), 500);
    EXPECT_FALSE(a.next());

    // The account ledger and the trial balance agree to the cent.
    const reports::LedgerResult ledgerOfCustomer =
        reports::loadAccountLedger(conn, session::loginState().FYID, 1, 12001002, std::nullopt);
    // 1561.5 debit less 500 credit. The reports are compared as decimals, so unlike the
    // floating-point checks above they allow no tolerance at all.
    EXPECT_EQ(ledgerOfCustomer.closing, db::Decimal::fromString("1061.5"));
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(
        conn, session::loginState().FYID, 1, {}, session::loginState().FYStart, session::loginState().FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);
    // Debits are 500 cash + 1561.5 customer = 2061.5; credits are 500 + 1292.5 + 219 + 50 =
    // 2061.5. The customer's two sides are counted in full and not netted, otherwise both totals
    // would be 500 lower.
    EXPECT_EQ(tb.totalDebits, db::Decimal::fromString("2061.5"));

    // Reopened, it shows what was saved.
    press(win->RetBttn);
    // Zero shows that the window now holds the stored invoice and no longer a new one. The figures
    // below were therefore read back from the tables, not left over from typing.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_EQ(win->Carriage->text(), "50.00");
    EXPECT_EQ(win->Received->text(), "500.00");
    EXPECT_EQ(win->NetTotal->text(), "1561.50");
    EXPECT_EQ(cell(1, C::ItemCode), "P002");
}

TEST_F(SaleInvoicesTest, WalkInCustomerPaysAtOnceAndPostsToCashOnly) {
    platform::ScriptedMessages boxes;
    addStock("P002", "10");
    open();
    typeInto(win->PartyCodeTxt, "12001001");
    // For an ordinary customer the name comes from the account and is locked. The walk-in account
    // serves many buyers, so its name box stays open and the typed name has to reach the ledger
    // text checked below.
    EXPECT_FALSE(win->PartyNameTxt->isReadOnly());
    typeInto(win->PartyNameTxt, "Counter sale");
    enterLine(0, "P002", "2");
    // 2 x 12.5 = 25, and the tax of 4.25 is rounded to 4, which makes 29.
    EXPECT_EQ(win->NetTotal->text(), "29.00");
    EXPECT_EQ(win->Received->text(), "29.00");
    // A walk-in customer cannot owe anything, so the received amount follows the net total. The
    // typed 10 is replaced by 29 and the balance stays at zero.
    typeInto(win->Received, "10");
    EXPECT_EQ(win->Received->text(), "29.00");
    EXPECT_EQ(win->Balance->text(), "0.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    // Nothing is posted to the walk-in account itself: the cash account takes the full debit of 29
    // directly. An open item is still written, but it is fully paid from the start, so its
    // difference is 0.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ? AND AccCode = 12001001", {tranNo}), 0);
    EXPECT_DOUBLE_EQ(value("SELECT Debit FROM SubTransactions WHERE TranNo = ? AND AccCode = 10001001", {tranNo}).toDouble(), 29);
    EXPECT_EQ(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 10001001", {tranNo}).toString(),
              "Counter sale - Invoice No 1");
    EXPECT_DOUBLE_EQ(value("SELECT TrAmount - TotPayment FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 0);
}

// Each check refuses with its text and title, in the listed order, and writes nothing.
struct CheckCase {
    // Becomes the last part of the test's name. GoogleTest requires such names to be unique within
    // the suite and made of letters, digits and underscores only.
    const char* name;
    // Runs once a valid credit invoice has been typed and should spoil exactly one thing about it.
    // If it broke two rules, the message shown would depend on the order of the checks.
    std::function<void(SaleInvoiceWindowTest&)> arrange;
    const char* text;
    const char* focus;  // the control that takes the focus, or empty
};

// Combines the window fixture with a CheckCase parameter. The case functions receive the fixture
// by reference, which is how plain functions and lambdas outside the class can type into its
// window.
class SaleInvoiceChecks : public SaleInvoiceWindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SaleInvoiceChecks, RefusesWithItsMessage) {
    const CheckCase& c = GetParam();
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    // This line alone is a complete invoice of 100 on credit, so the refusal that follows can come
    // only from what the case changes.
    enterLine(0, "SERVICE", "1", "100");
    c.arrange(*this);
    // Counted after the case has been arranged, because the duplicate serial case stores an
    // invoice of its own. Counting earlier would make that one look as if the refused save had
    // written it.
    const int before = invoices();
    // Starts recording only now, so messages raised while arranging do not add to the single one
    // expected from the save.
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    // A refusal must leave both sides untouched: no new row in the database, and the typed invoice
    // still on screen as a new one, ready to be corrected.
    EXPECT_EQ(invoices(), before);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(cell(0, C::ItemCode), "SERVICE");
    if (*c.focus) EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(c.focus));
}

// Prepares the duplicate serial. It saves the invoice the test has typed, which takes serial 1,
// then types a second one and puts 1 over the serial 2 that the window proposes.
void storeOne(SaleInvoiceWindowTest& t) {
    // Belongs to this function alone, so whatever the first save might say is kept apart from the
    // message the test goes on to count.
    platform::ScriptedMessages quiet;
    t.press(t.win->SaveBttn);
    t.typeInto(t.win->PartyCodeTxt, "12001002");
    t.enterLine(0, "SERVICE", "1", "100");
    t.win->DocNo->setText("1");
}

// The values lie just past each boundary where there is one: one day outside the financial year on
// either side, and 117.01 received against a net total of 100. The last two cases enter an account
// of the wrong class, and they expect a different text from that for an unknown income code or an
// empty customer box.
INSTANTIATE_TEST_SUITE_P(
    Save, SaleInvoiceChecks,
    ::testing::Values(
        CheckCase{"DuplicateSerial", storeOne,
                  "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving this "
                  "would create duplicate values.",
                  "DocNo"},
        CheckCase{"DayBeforeTheYear", [](SaleInvoiceWindowTest& t) { t.win->TrDate->setDate(session::loginState().FYStart.addDays(-1)); },
                  "Transaction date cannot be before starting date of financial year.", ""},
        CheckCase{"DayAfterTheYear", [](SaleInvoiceWindowTest& t) { t.win->TrDate->setDate(session::loginState().FYEnd.addDays(1)); },
                  "Transaction date cannot be after ending date of financial year.", ""},
        CheckCase{"SerialNotANumber", [](SaleInvoiceWindowTest& t) { t.win->DocNo->setText("7A"); },
                  "Serial number must be a numeric figure.", ""},
        CheckCase{"NoIncomeAccount", [](SaleInvoiceWindowTest& t) { t.win->IncomeCode->setText("99"); },
                  "Select a correct income account.", ""},
        CheckCase{"NoCustomer", [](SaleInvoiceWindowTest& t) { t.win->PartyCodeTxt->clear(); },
                  "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer.", ""},
        CheckCase{"WalkInOnCredit",
                  [](SaleInvoiceWindowTest& t) {
                      SaleInvoiceWindowTest::walkInOnCredit(t);
                  },
                  "Select a correct customer to give debit for balance amount. Debit cannot be given to a Walk-in "
                  "(Cash) Customer.",
                  ""},
        CheckCase{"NoLocation", [](SaleInvoiceWindowTest& t) { t.win->LocationList->setEditText("Nowhere"); },
                  "Select a correct location of inventory.", ""},
        CheckCase{"JobNotListed", [](SaleInvoiceWindowTest& t) { t.win->JobList->setEditText("J-99"); },
                  "Select a correct job or leave it blank if you do not want to save a job reference.", ""},
        CheckCase{"EmployeeNotListed", [](SaleInvoiceWindowTest& t) { t.win->EmpList->setEditText("Nobody"); },
                  "Select a correct employee or leave it blank if you do not want to save an employee reference.", ""},
        CheckCase{"ReceivedAboveNetTotal", [](SaleInvoiceWindowTest& t) { t.typeInto(t.win->Received, "117.01"); },
                  "Amount received cannot be greater then the total receivable.", ""},
        CheckCase{"VendorInTheCustomerBox", [](SaleInvoiceWindowTest& t) { t.typeInto(t.win->PartyCodeTxt, "21001001"); },
                  "The account in the customer box is not a customer. Select a customer from the list.", ""},
        CheckCase{"ExpenseInTheIncomeBox", [](SaleInvoiceWindowTest& t) { t.typeInto(t.win->IncomeCode, "60001001"); },
                  "The account in the income account box is not an income account. Select an income account from the "
                  "list.",
                  ""}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// The two kinds of invoice are numbered apart and an opening invoice is of a
// kind of its own: the first invoice of each kind, typed for one customer on
// the day an opening invoice of that serial is dated, is saved, and each
// stays an open item of its own.
TEST_F(SaleInvoicesTest, InvoicesOfEachKindWithOneSerialDateAndCustomerStandApart) {
    open();
    const QDate day = win->TrDate->date();
    // Added after the window opens because it has to bear the same date as the window proposes.
    // Serial, date and customer then agree across all three invoices.
    addOpeningInvoice(1, day, 12001002);
    platform::ScriptedMessages boxes;
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "SERVICE", "1", "100");
    // Saves by keyboard from inside the grid instead of with the button, so this path is exercised
    // as well.
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto* simple = qobject_cast<documents::TradeDocument*>(
        platform::WindowRegistry::instance().open("SaleInvoicesSimple", platform::WindowMode::Child));
    // The cast gives null if the registry opens nothing or a window of another type. Stopping here
    // keeps the lines below from using a null pointer.
    ASSERT_TRUE(simple);
    windowtest::showActive(simple);
    // Serial 1 is proposed although a sales tax invoice and an opening invoice already carry it,
    // because each kind counts its own serials.
    EXPECT_EQ(simple->DocNo->text(), "1");
    EXPECT_EQ(simple->TrDate->date(), day);
    typeInto(simple->PartyCodeTxt, "12001002");
    windowtest::typeGridCell(simple->Grid, 0, documents::ItemColumn::ItemCode, "SERVICE",
                             windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(simple->Grid, 0, documents::ItemColumn::Quantity, "1", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(simple->Grid, 0, documents::ItemColumn::Rate, "80", windowtest::Clearing::DeleteFirst);
    QTest::keyClick(simple->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    delete simple;
    EXPECT_EQ(rows("Transactions", "TranType IN (31, 32) AND DocNo = 1"), 2);
    const session::LoginState& s = session::loginState();
    // This local list hides the fixture's open() for the rest of the test, so the window cannot be
    // opened by that name below this line.
    QStringList open;
    for (const documents::OpenInvoice& o : documents::OpenInvoiceBalance(
             conn, {documents::AgingTable::AgingDr, {}, s.FYID, s.CompanyID, qint64(12001002)}))
        open << QString("%1 %2 %3").arg(o.invType).arg(o.docNo).arg(o.balAmt.toString(2));
    // Each entry is kind, serial and open balance. Only the kind tells them apart: 11 is the
    // opening invoice, 31 the sales tax invoice and 32 the simple one. Matching on serial, date
    // and customer alone would run them together.
    EXPECT_EQ(open, (QStringList{"11 1 500.00", "31 1 100.00", "32 1 80.00"}));
}

TEST_F(SaleInvoicesTest, FirstAndLastDayOfTheYearAndAnEmptyInvoicePass) {
    platform::ScriptedMessages boxes;
    open();
    // The two limits of the year are themselves allowed; the refusal cases above step one day
    // outside them. The customer is typed again in each round because a save empties the window.
    for (const QDate& d : {session::loginState().FYStart, session::loginState().FYEnd}) {
        typeInto(win->PartyCodeTxt, "12001002");
        win->TrDate->setDate(d);
        press(win->SaveBttn);
    }
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(invoices(), 2);
    // An invoice without lines posts only the income line of 0.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {win->LastTranNo}), 1);
}

struct CreditCase {
    const char* name;
    const char* limit;
    const char* netTotalRate;  // the one service line's rate (no tax)
    const char* received;
    // Whether the save must stop to ask. The rule is a strict comparison: what is owed, plus the
    // net total, less the amount received, must be greater than the limit.
    bool asks;
};

class CreditLimitOnNew : public SaleInvoiceWindowTest, public ::testing::WithParamInterface<CreditCase> {};

// Limit 1000 with 800 owed already.
TEST_P(CreditLimitOnNew, AsksOnlyWhenTheProjectedBalancePassesTheLimit) {
    const CreditCase& c = GetParam();
    // The limit is written to the table and the shared account list reloaded before the window
    // opens, so that the window works with the new limit.
    db::exec(conn, "UPDATE AccLevel3 SET CreditLimit = ? WHERE AccCode = 12001002", {QString(c.limit).toDouble()});
    session::reloadAccountList();
    storeSimple(1, "800");
    // Moves the debit of the stored invoice to the customer so that 800 is owed. The statement
    // names no voucher and would take every debit row, so it has to run before the invoice under
    // test is saved.
    db::exec(conn, "UPDATE SubTransactions SET AccCode = 12001002 WHERE Debit > 0");
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    EXPECT_EQ(win->PartyBal->text(), "800.00 Dr");
    enterLine(0, "SERVICE", "1", c.netTotalRate);
    typeInto(win->Received, c.received);
    platform::ScriptedMessages boxes;
    // No is the telling answer: the invoice may then not be stored, whereas Yes would save it and
    // hide the difference between asking and not asking.
    boxes.answer(platform::Button::No);
    press(win->SaveBttn);
    if (c.asks) {
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text,
                  "This will increase the balance of party from assigned credit limit. Do you want to continue?");
        EXPECT_EQ(boxes.last().title, "Credit Limit Increase");
        EXPECT_EQ(boxes.last().icon, platform::Icon::None);
        // The simple invoice that made up the debt is already stored, yet zero is expected, so
        // invoices() does not count that kind.
        EXPECT_EQ(invoices(), 0);
        EXPECT_EQ(win->RecordMode, -1);
        EXPECT_EQ(cell(0, C::ItemCode), "SERVICE");
    } else {
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(invoices(), 1);
    }
}

// With 800 owed and a limit of 1000, an invoice of 200 lands exactly on 1000 and passes, while
// 200.01 gives 1000.01 and asks. An invoice of 5000 paid in full leaves the balance at 800. A
// limit of 0 means no limit, so 5800 goes through without a question.
INSTANTIATE_TEST_SUITE_P(Save, CreditLimitOnNew,
                         ::testing::Values(CreditCase{"NoLimit", "0", "5000", "0", false},
                                           CreditCase{"ReachesTheLimit", "1000", "200", "0", false},
                                           CreditCase{"PassesByACent", "1000", "200.01", "0", true},
                                           CreditCase{"PaidInFull", "1000", "5000", "5000", false}),
                         [](const ::testing::TestParamInfo<CreditCase>& i) { return std::string(i.param.name); });

// Editing: stored balance 300, customer owes 900 with it, limit 1000.
TEST_F(SaleInvoicesTest, CreditLimitOnAnEditCountsTheStoredBalanceOnlyWhenItCounts) {
    db::exec(conn, "UPDATE AccLevel3 SET CreditLimit = 1000 WHERE AccCode = 12001002");
    session::reloadAccountList();
    storeSimple(1, "600");
    db::exec(conn, "UPDATE SubTransactions SET AccCode = 12001002 WHERE Debit > 0");
    open();
    {
        platform::ScriptedMessages quiet;
        typeInto(win->PartyCodeTxt, "12001002");
        enterLine(0, "SERVICE", "1", "300");
        press(win->SaveBttn);
        ASSERT_EQ(quiet.count(), 0) << quiet.last().text.toStdString();
    }
    const qint64 tranNo = win->LastTranNo;
    // Loads the stored invoice for editing: LedgerRef names the record and EditingRecord reads it.
    // Every step starts here, so nothing typed in the step before carries over.
    auto reopen = [&] {
        session::loginState().LedgerRef = qint32(tranNo);
        win->EditingRecord();
    };
    struct Step {
        const char* rate;
        const char* received;
        bool asks;
    };
    // What is received on the edit counts: 450 with 50 received leaves 400, as 400 on credit does.
    for (const Step& st : {Step{"400", "0", false}, Step{"400.01", "0", true}, Step{"450", "50", false},
                           Step{"450.01", "50", true}, Step{"450", "450", false}}) {
        reopen();
        EXPECT_EQ(win->PartyBal->text(), "900.00 Dr");
        typeCell(0, C::Rate, st.rate);
        typeInto(win->Received, st.received);
        platform::ScriptedMessages boxes;
        boxes.answer(platform::Button::No);
        press(win->SaveBttn);
        EXPECT_EQ(boxes.count(), st.asks ? 1 : 0) << st.rate << " " << st.received;
        if (!st.asks) {
            // A step that passes has changed the stored invoice. With 400 on credit left in place,
            // the next reopening would show 600 + 400 = 1000.00 Dr instead of the 900.00 Dr
            // expected. Steps answered with No stored nothing and need no restoring.
            platform::ScriptedMessages quiet;
            // Put the stored invoice back to 300 on credit for the next step.
            reopen();
            typeCell(0, C::Rate, "300");
            typeInto(win->Received, "0");
            press(win->SaveBttn);
        }
    }
    // An unposted stored invoice is not in the balance, so nothing is taken off.
    db::exec(conn, "UPDATE Transactions SET Posted = 0 WHERE TranNo = ?", {tranNo});
    reopen();
    EXPECT_EQ(win->PartyBal->text(), "600.00 Dr");
    // 600 + 400.01 = 1000.01, so the question comes. If the unposted 300 were taken off all the
    // same, the result would be 700.01 and the save would go through unasked.
    typeCell(0, C::Rate, "400.01");
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::No);
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 1);
}

// An invoice of 300 on credit to Noor Sons (limit 350) moved to Rafiq Traders, who owes 800 with a
// limit of 1000; moved back, its own 300 comes off Noor Sons' balance again.
TEST_F(SaleInvoicesTest, CreditLimitOnAnEditMovedToAnotherCustomerTakesNothingOff) {
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, NTN, "
                   "CreditTerms, CreditLimit) VALUES (12001003, 'Noor Sons', 120, 12001, '', '', '', '', '', 350)");
    db::exec(conn, "UPDATE AccLevel3 SET CreditLimit = 1000 WHERE AccCode = 12001002");
    session::reloadAccountList();
    storeSimple(1, "800");
    db::exec(conn, "UPDATE SubTransactions SET AccCode = 12001002 WHERE Debit > 0");
    open();
    {
        platform::ScriptedMessages quiet;
        typeInto(win->PartyCodeTxt, "12001003");
        enterLine(0, "SERVICE", "1", "300");
        press(win->SaveBttn);
        ASSERT_EQ(quiet.count(), 0) << quiet.last().text.toStdString();
    }
    const qint64 tranNo = win->LastTranNo;
    // For Rafiq Traders 800 + 300 = 1100 passes the limit of 1000; wrongly taking the 300 off
    // first would give 800 and no question. For Noor Sons 300 - 300 + 300 = 300 stays under 350;
    // without taking it off, 600 would ask.
    for (auto [party, asks] : {std::pair{"12001002", true}, {"12001003", false}}) {
        session::loginState().LedgerRef = qint32(tranNo);
        win->EditingRecord();
        typeInto(win->PartyCodeTxt, party);
        platform::ScriptedMessages boxes;
        boxes.answer(platform::Button::No);
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), asks ? 1 : 0) << party;
        if (asks) EXPECT_EQ(boxes.last().title, "Credit Limit Increase");
    }
    // The first round was answered with No, so the move was not stored, and the second saved the
    // invoice under its former customer.
    EXPECT_EQ(value("SELECT PartyCode2 FROM Transactions WHERE TranNo = ?", {tranNo}).toLongLong(), 12001003);
}

TEST_F(SaleInvoicesTest, TheWindowsNamesAndTextsAreItsOwn) {
    const session::LoginState& s = session::loginState();
    db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, UserAdded, UserEdited, "
                   "Posted, Cancel, D1) VALUES (3, 93, ?, ?, ?, 1, 1, 1, 0, ?)",
             {inYear(4).toString(Qt::ISODate), s.FYID, s.CompanyID, QString::fromUtf8("ÄRZTE-7")});
    open();
    // Visibility is asked relative to the window, so the answer reflects the box's own setting and
    // does not depend on whether the window itself is on screen.
    EXPECT_FALSE(win->PostOpt->isVisibleTo(win));
    auto* heading = win->findChild<QLabel*>("Label2");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), "SALES TAX INVOICES");
    // The income box and the customer box share PartyList, each showing its own class.
    QListWidget* list = win->PartyList->list();
    for (auto [box, cls] : {std::pair<QLineEdit*, const char*>{win->IncomeCode, "400"}, {win->PartyCodeTxt, "120"}}) {
        // The shared list is refilled when a box takes the focus, so events are processed before
        // it is read. The count is asserted first because a loop over an empty list would pass
        // without checking anything.
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_GT(list->count(), 0) << cls;
        for (int i = 0; i < list->count(); ++i)
            EXPECT_TRUE(list->item(i)->text().startsWith(cls)) << list->item(i)->text().toStdString();
    }
    // The customer's order reference matches whatever its letter case, and the date takes the one form.
    win->D1->setFocus();
    win->D1->selectAll();
    // The stored reference begins with a capital umlaut and this types the small one. SQLite's
    // built-in case folding covers ASCII letters only, so a plain NOCASE comparison would not find
    // the order.
    QTest::sendKeyEvent(QTest::Click, win->D1, Qt::Key_Adiaeresis, QString::fromUtf8("ä"), Qt::NoModifier);
    QTest::keyClicks(win->D1, "rzte-7");
    ASSERT_EQ(win->D1->text(), QString::fromUtf8("ärzte-7"));
    // Moving the focus away ends the entry in D1, and the order date is expected straight
    // afterwards. It was stored in ISO form but has to appear as day, month and year.
    win->Desc->setFocus();
    EXPECT_EQ(win->D1Dt->text(), inYear(4).toString("dd-MM-yyyy"));
}

TEST_F(SaleInvoicesTest, OperatorWhoMayNotPostIsAskedBeforeRepostingAnEdit) {
    addOperator(2);
    withhold(166, 2);
    open();
    {
        platform::ScriptedMessages quiet;
        typeInto(win->PartyCodeTxt, "12001002");
        enterLine(0, "SERVICE", "1", "100");
        // The first invoice has to be posted whatever the default is, because the question under
        // test concerns an invoice that is already posted. The button is a toggle, so it is
        // pressed only when the option is off.
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
        press(win->SaveBttn);
    }
    const qint64 tranNo = win->LastTranNo;
    // The window is deleted and opened again after the login, so that it starts under the second
    // operator's rights. LedgerRef and LOpen are set before open(), which then shows the stored
    // invoice, as the record mode of 0 confirms.
    delete win.data();
    login(2);
    session::loginState().AutoPost = 0;
    session::loginState().LedgerRef = qint32(tranNo);
    session::loginState().LOpen = -1;
    open();
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_FALSE(win->PostBttn->isEnabled());
    typeCell(0, C::Rate, "150");
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::No);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Editing this transaction would require this voucher to be posted again. Do you want to continue?");
    EXPECT_EQ(boxes.last().title, "Save Confirmation");
    // Answering No does more than stop the save: the stored invoice is shown again and the typed
    // 150 is gone. That is why the rate has to be typed a second time before Yes is tried.
    EXPECT_EQ(cell(0, C::Rate), "100.00");
    EXPECT_DOUBLE_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toDouble(), 100);
    typeCell(0, C::Rate, "150");
    boxes.answer(platform::Button::Yes);
    press(win->SaveBttn);
    EXPECT_DOUBLE_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toDouble(), 150);
    // Yes stores the new amount but leaves the invoice unposted, because this operator may not
    // post it.
    EXPECT_EQ(value("SELECT Posted FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 0);
}

TEST_F(SaleInvoicesTest, EditWithABlankRowRenumbersAndKeepsLineKeysThenDeleteTakesEverything) {
    addStock("P001", "100");
    addStock("P002", "100");
    open();
    platform::ScriptedMessages boxes;
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "P001", "1");
    enterLine(1, "P002", "1");
    press(win->SaveBttn);
    const qint64 tranNo = win->LastTranNo;
    // The key of the second line is noted before the edit. Afterwards that line moves from serial
    // 2 to serial 1, and only the key can show that the row was kept and not written anew.
    const qint64 secondKey = value("SELECT FlowId FROM StockFlow WHERE TranNo = ? AND Serial = 2", {tranNo}).toLongLong();
    press(win->RetBttn);
    // The first line emptied, a new one typed below a blank row.
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    win->Grid->selectRow(0);
    QTest::keyClick(win->Grid, Qt::Key_Delete);
    enterLine(3, "P001", "4");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    QSqlQuery q = db::exec(conn, "SELECT Serial, ItemCode, FlowId FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {tranNo});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "P002");
    EXPECT_EQ(q.value(2).toLongLong(), secondKey);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "P001");
    EXPECT_FALSE(q.next());

    // Deleting the posted invoice asks the post right of an operator first.
    addOperator(2);
    withhold(166, 2);
    login(2);
    press(win->RetBttn);
    // Refused before any confirmation is asked: the single message concerns access, and the
    // invoice is still stored.
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 1);
    login(1);
    boxes.clear();
    // No answer has been scripted, yet the invoice is gone afterwards, so an unscripted question
    // counts as agreed to. A test that wants a refusal has to script No, as the credit limit tests
    // do.
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_TRUE(boxes.last().text.startsWith("Are you sure, you want to delete this transaction, Serial No. 1?"));
    // Deleting must clear the stock rows, the ledger rows and the open item along with the header;
    // a row left behind would go on counting in stock, balances or settlement.
    for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingDr"})
        EXPECT_EQ(rows(table, "TranNo = ?", {tranNo}), 0) << table;
    EXPECT_EQ(win->RecordMode, -1);
}

TEST_F(SaleInvoicesTest, ShortStockWarnsCountingEveryLineOfTheItemButNotServices) {
    addStock("P001", "5");
    session::loginState().InvSI = 0;  // sale invoices move stock
    open();
    platform::ScriptedMessages boxes;
    typeInto(win->PartyCodeTxt, "12001002");
    // Five of the five in stock raise no warning. The one piece on the next line makes 6 in all,
    // so it warns although 1 by itself would be covered.
    enterLine(0, "P001", "5");
    EXPECT_EQ(boxes.count(), 0);
    enterLine(1, "P001", "1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You do not have required balance of this item in hand.");
    EXPECT_EQ(boxes.last().title, "Short Item Balance");
    EXPECT_EQ(cell(1, C::Quantity), "1.00");  // warned, still taken
    boxes.clear();
    // 500 of a service pass without a warning because a service is not kept in stock. The code is
    // typed in small letters and turned into the stored form.
    enterLine(2, "service", "500", "1");
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(cell(2, C::ItemCode), "SERVICE");
    // On the stored posted invoice its own 6 are available to it again.
    typeCell(1, C::Quantity, "0");
    boxes.clear();
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    press(win->RetBttn);
    // The invoice was saved with 5 pieces, which leaves 0 in hand. Its own 5 are added back while
    // it is being edited, so 5 may be typed again and 6 is one too many.
    typeCell(0, C::Quantity, "5");
    EXPECT_EQ(boxes.count(), 0);
    typeCell(0, C::Quantity, "6");
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(SaleInvoicesTest, NegativeAndOversizedLineValuesAreRefused) {
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "SERVICE", "2", "100");
    // A value below zero is taken as typed and the save says why it is refused.
    for (auto [column, what, back] : {std::tuple{C::Quantity, "quantity", "2"}, {C::Rate, "rate", "100"},
                                      {C::Tax1Amt, "sales tax", "0"}}) {
        ASSERT_TRUE(typeCell(0, column, "-1")) << what;
        platform::ScriptedMessages boxes;
        // The sign is checked at the save, not in the cell, so the typed -1 has been accepted by
        // then. The valid value is put back at the end of each round, otherwise the next message
        // could name the earlier column.
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 1) << what;
        EXPECT_EQ(boxes.last().text, QString("The %1 of line 1 is below zero. Quantities, rates, discounts and taxes "
                                             "cannot be below zero.").arg(what));
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(invoices(), 0) << what;
        ASSERT_TRUE(typeCell(0, column, back)) << what;
    }
    typeCell(0, C::Quantity, "100000000");
    // Too large a figure is stopped earlier, in the cell: the editor stays open, which is why the
    // grid still has a widget at the current index. Escape gives up the entry and brings back
    // 2.00.
    EXPECT_NE(win->Grid->indexWidget(win->Grid->currentIndex()), nullptr);
    QTest::keyClick(win->Grid->indexWidget(win->Grid->currentIndex()), Qt::Key_Escape);
    EXPECT_EQ(cell(0, C::Quantity), "2.00");
    // A typed tax amount stays until another cell of the line is taken.
    typeCell(0, C::Tax1Amt, "5");
    // 2 x 100 = 200, plus the typed tax of 5. Changing the quantity works the line out again, and
    // since the service item carries no tax, the typed 5 is replaced by 0.00.
    EXPECT_EQ(cell(0, C::ValueInclTax), "205.00");
    typeCell(0, C::Quantity, "3");
    EXPECT_EQ(cell(0, C::Tax1Amt), "0.00");
}

TEST_F(SaleInvoicesTest, ASettledInvoiceKeepsItsSerialDateAndCustomer) {
    platform::ScriptedMessages boxes;
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "SERVICE", "1", "100");
    press(win->SaveBttn);
    const qint64 tranNo = win->LastTranNo;
    // A cash receipt has settled part of it.
    const qint64 receipt = storeSimple(1, "40");
    db::exec(conn, "UPDATE Transactions SET TranType = 39 WHERE TranNo = ?", {receipt});
    db::addRow(conn, "AgingDr", {"TranNo", "DocNo", "TranDate", "PartyCode", "TranType", "InvType", "Payment", "TotPayment",
                                 "FYID", "CompanyID"},
               {receipt, 1, win->TrDate->date().toString(Qt::ISODate), 12001002, 39, 31, 40, 40, session::loginState().FYID, 1});
    // The settlement row just added holds the receipt's TranNo and refers to the invoice only by
    // serial, date, customer and kind 31. Changing any of the first three would cut the payment
    // off from its invoice, so the loop below tries each one.
    press(win->RetBttn);
    for (auto change : std::vector<std::function<void()>>{
             [&] { win->DocNo->setText("5"); }, [&] { win->TrDate->setDate(win->TrDate->date().addDays(1)); },
             [&] { typeInto(win->PartyCodeTxt, "12001001"); typeInto(win->PartyNameTxt, "Cash"); }}) {
        // Cancel reloads the stored invoice, so each change is tried by itself and a refused one
        // does not remain for the next round.
        press(win->CancelBttn);
        change();
        boxes.clear();
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Payments have been settled against this invoice, so its serial, date and party "
                                     "cannot be changed. Set against it: Cash Receipt No. 1.");
    }
    // Other changes save.
    press(win->CancelBttn);
    typeCell(0, C::Rate, "120");
    boxes.clear();
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    // The rate is not part of what ties the receipt to the invoice, so the save goes through and
    // the open item follows to 120.
    EXPECT_DOUBLE_EQ(value("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 120);
    // Nor does it go while the receipt stands.
    press(win->RetBttn);
    boxes.clear();
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Payments have been settled against this invoice, so it cannot be deleted. Delete them first. Set "
              "against it: Cash Receipt No. 1.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 1);
}

TEST_F(SaleInvoicesTest, AStoredAdditionalTaxAndDiscountArePostedSoTheVoucherBalances) {
    platform::ScriptedMessages boxes;
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "SERVICE", "1", "100");
    press(win->SaveBttn);
    const qint64 tranNo = win->LastTranNo;
    // Another writer stored hidden amounts on the header.
    db::exec(conn, "UPDATE Transactions SET AdditionalTax = 10, Discount = 4 WHERE TranNo = ?", {tranNo});
    press(win->RetBttn);
    // 100 + 10 additional tax - 4 discount = 106. The window has to count these header amounts
    // although they were not entered through it.
    EXPECT_EQ(win->NetTotal->text(), "106.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The line itself bears no tax, so the 10 on the tax account is the additional tax alone.
    // Debits are 106 customer + 4 discount, credits 100 sales + 10 tax, 110 on each side; leaving
    // out either posting would upset the balance.
    EXPECT_DOUBLE_EQ(value("SELECT Credit FROM SubTransactions WHERE TranNo = ? AND AccCode = 22001002", {tranNo}).toDouble(), 10);
    EXPECT_DOUBLE_EQ(value("SELECT Debit FROM SubTransactions WHERE TranNo = ? AND AccCode = 60001002", {tranNo}).toDouble(), 4);
    EXPECT_DOUBLE_EQ(value("SELECT SUM(COALESCE(Debit, 0)) - SUM(COALESCE(Credit, 0)) FROM SubTransactions WHERE TranNo = ?",
                           {tranNo}).toDouble(), 0);
}

// A credit customer's is refused as received above the net total; the walk-in's, who pays the net total, here.
TEST_F(SaleInvoicesTest, ANegativeNetTotalIsRefused) {
    platform::ScriptedMessages boxes;
    open();
    typeInto(win->PartyCodeTxt, "12001001");
    typeInto(win->PartyNameTxt, "Cash");
    enterLine(0, "SERVICE", "1", "100");
    // A lone minus sign is no number and turns to 0.00 at once, so the sign goes in front last.
    typeInto(win->Carriage, "150");
    QTest::keyClick(win->Carriage, Qt::Key_Home);
    QTest::keyClick(win->Carriage, Qt::Key_Minus);
    // 100 - 150 = -50. Negative amounts are shown in brackets with a space in front and no minus
    // sign, so text read from such a box is not a plain number.
    EXPECT_EQ(win->NetTotal->text(), " (50.00)");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The net total of this invoice is below zero. Correct the carriage or the lines before saving.");
    EXPECT_EQ(invoices(), 0);
}

TEST_F(SaleInvoicesTest, AFailedSaveWritesNothingAndLeavesTheWindowUsable) {
    platform::ScriptedMessages boxes;
    open();
    typeInto(win->PartyCodeTxt, "12001002");
    enterLine(0, "SERVICE", "2", "100");
    // The last of the four writes fails.
    db::exec(conn, "CREATE TRIGGER NoOpenItems BEFORE INSERT ON AgingDr BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves the transaction
    // open. The header, stock and ledger rows written before it disappear only if the save rolls
    // the whole transaction back.
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_TRUE(boxes.last().text.startsWith("The document was not saved."));
    for (const char* table : {"StockFlow", "SubTransactions", "AgingDr"}) EXPECT_EQ(rows(table, "TranNo IN (SELECT TranNo FROM Transactions WHERE TranType = 31)"), 0);
    EXPECT_EQ(invoices(), 0);
    // The typed invoice has to survive the failure, because the second save below stores it
    // without anything being typed again.
    EXPECT_EQ(cell(0, C::ItemCode), "SERVICE");
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    EXPECT_TRUE(win->VoucherBttn->isEnabled());
    db::exec(conn, "DROP TRIGGER NoOpenItems");
    boxes.clear();
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(invoices(), 1);
    // Exactly one stock row shows that the failed attempt left nothing that the repeated save
    // doubled.
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {win->LastTranNo}), 1);
}

TEST_F(SaleInvoicesTest, NewInvoiceProposalsNavigationAndTheStoredInvoiceType) {
    platform::ScriptedMessages boxes;
    open();
    // The serials leave a gap on purpose. The next number is the highest plus one, 7 + 1 = 8, and
    // not the first free one, 3.
    for (const char* serial : {"1", "2", "7"}) {
        win->DocNo->setText(serial);
        typeInto(win->PartyCodeTxt, "12001002");
        if (QString(serial) == "2") win->InvTypeList->setCurrentIndex(1);
        press(win->SaveBttn);
    }
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->DocNo->text(), "8");
    // The second invoice was saved with another type. A new invoice starts from the default again,
    // while the stored choice returns when that invoice is opened further down.
    EXPECT_EQ(win->InvTypeList->currentText(), "Sale Invoice");
    EXPECT_EQ(win->IncomeCode->text(), "40001001");
    EXPECT_FALSE(win->ConvLbl->isVisibleTo(win));
    EXPECT_TRUE(win->PostBttn->isEnabled());
    press(win->AddBttn);
    EXPECT_EQ(boxes.last().title, "Cannot Add");
    press(win->NextBttn);
    EXPECT_EQ(boxes.last().text, "You have aleady been on the last record.");
    // Going back from a new invoice starts at the highest stored serial, 7, and the next step
    // jumps over the unused numbers to 2.
    press(win->PrevBttn);  // the highest serial
    EXPECT_EQ(win->DocNo->text(), "7");
    press(win->PrevBttn);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(win->InvTypeList->currentText(), "Service Invoice");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    press(win->CancelBttn);  // reopens the invoice on screen
    EXPECT_EQ(win->DocNo->text(), "2");
    press(win->DelBttn);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(invoices(), 2);
    EXPECT_EQ(win->RecordMode, -1);
    // After the deletion 1 and 7 remain, so 8 is proposed again; the freed serial 2 is not handed
    // out.
    EXPECT_EQ(win->DocNo->text(), "8");
}

TEST_F(SaleInvoicesTest, AmountBoxesTakeOnlyAmountsAndCarriageItsSign) {
    platform::ScriptedMessages boxes;
    open();
    win->Received->setFocus();
    win->Received->selectAll();
    // Letters, the space, the slash, the minus sign and the second decimal point are dropped as
    // they are typed, which leaves 123.45. The amount received takes no sign at all.
    QTest::keyClicks(win->Received, "1a2 /-3.4.5");
    EXPECT_EQ(win->Received->text(), "123.45");
    win->Carriage->setFocus();
    win->Carriage->selectAll();
    QTest::keyClicks(win->Carriage, "9999999");
    // Seven digits fit and the eighth is refused. One digit is then removed before the minus sign
    // goes in front, so the typed text is again seven characters long.
    QTest::keyClicks(win->Carriage, "9");
    EXPECT_EQ(win->Carriage->text(), "9999999");
    QTest::keyClick(win->Carriage, Qt::Key_Backspace);
    EXPECT_EQ(win->Carriage->text(), "999999");
    QTest::keyClick(win->Carriage, Qt::Key_Home);
    QTest::keyClick(win->Carriage, Qt::Key_Minus);
    EXPECT_EQ(win->Carriage->text(), "-999999");
    win->Desc->setFocus();
    // On leaving the box the amount is formatted with brackets for a negative value, and on
    // returning the minus sign comes back for editing. The formatted text is longer than what may
    // be typed, so the limit on typing must not cut it short.
    EXPECT_EQ(win->Carriage->text(), " (999999.00)");
    win->Carriage->setFocus();
    EXPECT_EQ(win->Carriage->text(), "-999999.00");
    // Emptied, a box holds 0.00 at once.
    win->Received->setText("");
    EXPECT_EQ(win->Received->text(), "0.00");
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
