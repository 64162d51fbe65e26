/*
 * Works the receipt window as an operator does, typing into its boxes and grids and pressing its
 * buttons, and then compares the screen, the message boxes and the database. A saved receipt has a
 * header in Transactions, a row in AgingDr for an invoice it settles and double-entry lines in
 * SubTransactions, so an entry can be followed through all three. After a save the window stands
 * on a new document; LastTranNo holds the saved one, and RetBttn brings it back for the editing
 * and deleting tests. Messages are recorded, and questions get their answers in advance.
 */
#include "documents/ReceiptWindow.h"

#include "db/Connection.h"
#include "documents/accounts/PendingItemsList.h"
#include "platform/GridChecks.h"
#include "documents/accounts/SettlementGrid.h"
#include "platform/WindowRegistry.h"
#include "reports/Aging.h"
#include "reports/TrialBalance.h"
#include "documents/form/AccountBalance.h"
#include "documents/grids/JournalGrid.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using documents::SettlementColumn;

namespace {

// The grid helpers and the model take plain column numbers. Taking them from the enum keeps the
// tests on the right cells if the columns are put in another order.
constexpr int kNumber = int(SettlementColumn::Number);
constexpr int kPayment = int(SettlementColumn::Payment);
constexpr int kWhtRate = int(SettlementColumn::WHTaxRt);
constexpr int kWht = int(SettlementColumn::WHTax);
constexpr int kTotal = int(SettlementColumn::TotPayment);

class ReceiptWindow : public ReceiptWindowTest {
protected:
    // A cash receipt of the customer, whose sales tax invoice 7 of 1,000.00 is open; its date.
    QDate openCashReceiptForInvoice7() {
        // The date is returned because an open item is found by serial and date together; callers
        // hand both to openBalance. As the method returns a value, no ASSERT_ macro can stand in
        // it, so the callers check the outcome.
        const QDate day = inYear(5);
        seedInvoice(31, 7, day, kCustomer, "1000", "170");
        open("CashReceipts");
        typeBox(win->PartyCode, QString::number(kCustomer));
        typeBox(win->BankCode, QString::number(kCash));
        return day;
    }
};

// Follows one receipt through its whole life: typed, saved, read from the tables, reopened, saved
// again and deleted. The figures hang together: the invoice of 1000.00 is met by 940.00 in money
// and 60.00 of withheld tax, and an advance of 500.00 comes on top.
TEST_F(ReceiptWindow, BankReceiptAgainstAnInvoiceWithWithholdingAndAdvance) {
    platform::ScriptedMessages boxes;
    const QDate invoiceDay = inYear(5);
    seedInvoice(31, 7, invoiceDay, kCustomer, "1000", "170");
    open("BankReceipts");
    EXPECT_EQ(win->windowTitle(), "Bank Receipts");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->settlementRows().size(), 50);
    EXPECT_EQ(win->lines().rowCount(), 200);
    EXPECT_EQ(win->AdvTxt->text(), "0.00");
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");

    typeBox(win->PartyCode, QString::number(kCustomer));
    EXPECT_EQ(win->PartyAcc->text(), "Alpha Traders");
    EXPECT_EQ(win->PartyBal->text(), "1000.00 Dr");
    typeBox(win->BankCode, QString::number(kBank));
    EXPECT_EQ(win->BankAcc->text(), "City Bank");
    EXPECT_EQ(win->CBBalance->text(), "0.00");
    typeBox(win->ChqNo, "778812");
    typeBox(win->ChqBank, "Habib Bank");

    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    EXPECT_EQ(cell(0, 1), invoiceDay.toString("dd-MM-yyyy"));
    EXPECT_EQ(cell(0, kPayment), "1000.00");
    // The rate splits the settled amount and does not change it: 6 % of 1000.00 gives 60.00 of
    // tax, and the payment falls to 1000.00 - 60.00 = 940.00.
    ASSERT_TRUE(typeCell(0, kWhtRate, "6"));
    EXPECT_EQ(cell(0, kWht), "60.00");
    EXPECT_EQ(cell(0, kPayment), "940.00");
    typeBox(win->AdvTxt, "500");
    // Amt is the money that comes in, 940.00 + 500.00 = 1440.00. Amt2Party is what the customer is
    // credited with, which includes the tax withheld: 1440.00 + 60.00 = 1500.00. The amount in
    // words follows the second figure.
    EXPECT_EQ(win->Amt->text(), "1440.00");
    EXPECT_EQ(win->WHTax->text(), "60.00");
    EXPECT_EQ(win->Amt2Party->text(), "1500.00");
    EXPECT_EQ(win->AdvTtl->text(), "500");
    EXPECT_EQ(win->AmtWords->text(), "Rupees one thousand, five hundred and 00/100 only.");

    press(win->SaveBttn);
    // The text behind << is evaluated only if the check fails, so last() is not asked for a box
    // when none was recorded, and a failure prints the message that the window gave.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->DocNo->text(), "2");
    const qint64 tranNo = win->LastTranNo;
    // Several header columns hold something other than their names suggest: TrAmount is the
    // 1500.00 credited, Received the 1440.00 of money, Balance the advance of 500.00 and Carriage
    // the withheld 60.00. Text8 lists the settled invoices, with a comma and space after the last
    // one too, and WordsAmt leaves out the currency name that the screen puts in front.
    QSqlQuery h = db::exec(conn,
                           "SELECT Nature, PartyCode, PartyCode2, Text1, Text2, Text3, Text4, Text8, D1, TrAmount, "
                           "Received, Balance, Carriage, WordsAmt, TranType FROM Transactions WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), "Customer Receipt");
    EXPECT_EQ(h.value(1).toLongLong(), kCustomer);
    EXPECT_EQ(h.value(2).toLongLong(), kBank);
    EXPECT_EQ(h.value(3).toString(), "Alpha Traders");
    EXPECT_EQ(h.value(4).toString(), "City Bank");
    EXPECT_EQ(h.value(5).toString(), "Cheque");
    EXPECT_EQ(h.value(6).toString(), "Habib Bank");
    EXPECT_EQ(h.value(7).toString(), "7, ");
    EXPECT_EQ(h.value(8).toString(), "778812");
    EXPECT_EQ(h.value(9).toDouble(), 1500);
    EXPECT_EQ(h.value(10).toDouble(), 1440);
    EXPECT_EQ(h.value(11).toDouble(), 500);
    EXPECT_EQ(h.value(12).toDouble(), 60);
    EXPECT_EQ(h.value(13).toString(), "one thousand, five hundred and 00/100 only.");
    EXPECT_EQ(h.value(14).toInt(), 38);
    // The settlement row is tied to both documents: DocNo and TranDate are the invoice's, DocNo2
    // and TranDate2 the receipt's. It covers the invoice alone, 940.00 + 60.00 = 1000.00; the
    // advance settles no invoice and has no row, which the last next() confirms.
    QSqlQuery a = db::exec(conn,
                           "SELECT TranType, DocNo, DocNo2, TranDate, TranDate2, PartyCode, Payment, WHTaxRt, WHTax, "
                           "TotPayment, TrAmountExTax FROM AgingDr WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 38);
    EXPECT_EQ(a.value(1).toInt(), 7);
    EXPECT_EQ(a.value(2).toInt(), 1);
    EXPECT_EQ(a.value(3).toString(), invoiceDay.toString(Qt::ISODate));
    EXPECT_EQ(a.value(4).toString(), inYear(20).toString(Qt::ISODate));
    EXPECT_EQ(a.value(5).toLongLong(), kCustomer);
    EXPECT_EQ(a.value(6).toDouble(), 940);
    EXPECT_EQ(a.value(7).toDouble(), 6);
    EXPECT_EQ(a.value(8).toDouble(), 60);
    EXPECT_EQ(a.value(9).toDouble(), 1000);
    EXPECT_EQ(a.value(10).toDouble(), 170);
    EXPECT_FALSE(a.next());
    const QString tail = "7, Chq Rec Rs.1440.00, WHT Rs.60.00";
    // The lines balance: debits of 1440.00 to the bank and 60.00 to the tax account against the
    // credit of 1500.00 to the customer.
    EXPECT_EQ(ledger(tranNo), (QStringList{"11001001|City Bank|Alpha Traders - Invoices " + tail + "|1440.00|",
                                           "12001002|Alpha Traders|Cheque Rcvd - Invoices " + tail + "||1500.00",
                                           "14001001|Advance Income Tax Deducted|Alpha Traders - Invoices " + tail +
                                               "|60.00|"}));

    // The invoice is settled; the advance stays on the customer's account.
    const session::LoginState& s = session::loginState();
    EXPECT_EQ(openBalance(7, invoiceDay), db::Decimal(0));
    EXPECT_TRUE(documents::pendingInvoices(conn, documents::AgingTable::AgingDr, kCustomer, s.FYID, s.CompanyID)
                    .isEmpty());
    EXPECT_EQ(documents::AccountBalance(conn, kCustomer, s.FYID, s.CompanyID, false), "500.00 Cr");

    // Reopened, the receipt shows what was saved; deleted, the invoice is open again.
    press(win->RetBttn);
    // RecordMode is 0 while a stored document is open and -1 while a new one is being entered;
    // later tests rely on both values.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyAcc->text(), "Alpha Traders");
    EXPECT_EQ(win->ChqNo->text(), "778812");
    EXPECT_EQ(cell(0, kNumber), "7");
    EXPECT_EQ(cell(0, kWht), "60.00");
    EXPECT_EQ(win->AdvTxt->text(), "500.00");
    EXPECT_EQ(win->Amt2Party->text(), "1500.00");
    EXPECT_EQ(win->PartyBal->text(), "500.00 Cr");
    // Saved again unchanged, the settlement row keeps its key.
    const qint64 serial = db::scalar(conn, "SELECT Serial FROM AgingDr WHERE TranNo = ?", {tranNo}).toLongLong();
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(db::scalar(conn, "SELECT Serial FROM AgingDr WHERE TranNo = ?", {tranNo}).toLongLong(), serial);
    EXPECT_EQ(openBalance(7, invoiceDay), db::Decimal(0));
    press(win->RetBttn);
    // The question is asked inside the press, so its answer has to be set beforehand.
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(openBalance(7, invoiceDay), db::Decimal(1000));
}

// Saving an edit must replace the receipt's earlier settlement and not add to it. 400.00 settled
// leaves 600.00 open; changed to 250.00 it must leave 1000.00 - 250.00 = 750.00, where adding both
// would leave 350.00.
TEST_F(ReceiptWindow, AnEditedReceiptGivesBackWhatItNoLongerSettles) {
    platform::ScriptedMessages boxes;
    const QDate day = openCashReceiptForInvoice7();
    pickPending(0);
    EXPECT_EQ(cell(0, kNumber), "7");
    ASSERT_TRUE(typeCell(0, kTotal, "400"));
    EXPECT_EQ(cell(0, kPayment), "400.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(openBalance(7, day), db::Decimal(600));
    press(win->RetBttn);
    ASSERT_TRUE(typeCell(0, kTotal, "250"));
    // Ctrl+S in the grid saves, once.
    QTest::keyClick(win->AgingGrid, Qt::Key_S, Qt::ControlModifier);
    // A second save would run on the emptied window and be refused with a message, so no message
    // also means one save.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(openBalance(7, day), db::Decimal(750));
    // The aging report and the trial balance agree.
    const session::LoginState& s = session::loginState();
    const reports::AgingResult aging =
        reports::loadAging(conn, s.FYID, s.CompanyID, documents::AgingTable::AgingDr, inYear(30), {kCustomer, {}});
    ASSERT_EQ(aging.rows.rowCount(), 1);
    EXPECT_EQ(db::Decimal::fromVariant(aging.rows.value(0, "BalAmt")), db::Decimal(750));
    const reports::TrialBalanceResult tb =
        reports::computeTrialBalance(conn, s.FYID, s.CompanyID, {}, s.FYStart, s.FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);
    EXPECT_EQ(documents::AccountBalance(conn, kCustomer, s.FYID, s.CompanyID, true), "750.00 Dr");
    EXPECT_EQ(ledger(win->LastTranNo),
              (QStringList{"10001001|Cash in Hand|Alpha Traders - Invoices 7, Cash Rec Rs.250.00|250.00|",
                           "12001002|Alpha Traders|Cash Rcvd - Invoices 7, Cash Rec Rs.250.00||250.00"}));
}

// An invoice chosen with F4 and Enter, its amount typed in "Total Credited to Party" and Tab: the
// next line's "Invoice No." opens empty. Left so, it is nothing typed: the save stores the one line
// and drops the empty one, saying nothing.
TEST_F(ReceiptWindow, AnInvoiceNumberCellOpenedByTabAndLeftEmptyIsNothingTyped) {
    platform::ScriptedMessages boxes;
    const QDate day = openCashReceiptForInvoice7();
    QTableView* g = win->AgingGrid;
    // The runner takes the place of the list's modal loop: F4 calls it with the list, and it does
    // there what an operator would. It must be set before the key is sent, and the reset
    // afterwards keeps it from answering a later window.
    platform::WindowRegistry::instance().setModalRunner([](QWidget* w) {
        auto* list = qobject_cast<documents::PendingItemsList*>(w);
        ASSERT_NE(list, nullptr);
        list->InvoicesGrid->setFocus();
        list->InvoicesGrid->setCurrentIndex(list->InvoicesGrid->model()->index(0, 0));
        QTest::keyClick(list->InvoicesGrid, Qt::Key_Return);
    });
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, kNumber));
    QTest::keyClick(g, Qt::Key_F4);
    platform::WindowRegistry::instance().resetModalRunner();
    ASSERT_EQ(cell(0, kNumber), "7");
    windowtest::typeOntoCell(g, 0, kTotal, "400", Qt::Key_Tab);
    EXPECT_EQ(cell(0, kPayment), "400.00");
    // indexWidget gives the editor open on a cell, or null if there is none, so this finds out
    // whether Tab only moved the cursor or opened the cell as well.
    auto* next = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(1, kNumber)));
    ASSERT_TRUE(next) << "Tab opens the next line's invoice number";
    EXPECT_EQ(next->text(), "");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 1);
    EXPECT_EQ(openBalance(7, day), db::Decimal(600));
}

TEST_F(ReceiptWindow, TheSettlementGridGatesItsCellsWithTheirMessages) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("CashReceipts");
    // Without a party nothing resolves.
    EXPECT_TRUE(typeCell(0, kNumber, "7"));
    EXPECT_EQ(cell(0, kNumber), "");
    struct Gate {
        int column;
        QString text, title;
    };
    // Row 1 holds no invoice, so the cells that depend on one refuse to open. The payment cell has
    // its own message because it is calculated: the operator changes the total, and the payment is
    // what remains after taxes and deductions.
    const QVector<Gate> gates = {
        {kPayment,
         "You can give amount in last column 'Amount Credited to Party'. This column is calculated automatically "
         "after adjusting taxes and other deductions.",
         "Cannot Modify"},
        {kWhtRate, "Select invoice no. before entering with-holding tax rate.", "Select Invoice"},
        {kWht, "Select invoice no. before entering with-holding tax amount.", "Select Invoice"},
        {int(SettlementColumn::STRt), "Select invoice no. before entering sales tax rate.", "Select Invoice"},
        {int(SettlementColumn::STax), "Select invoice no. before entering sales tax amount.", "Select Invoice"},
        {int(SettlementColumn::AdvAdj), "Select invoice no. before entering advance adjustment.", "Select Invoice"},
        {int(SettlementColumn::Discount), "Select invoice no. before entering discount.", "Select Invoice"},
        {kTotal, "Select invoice no. before entering amount credited to party.", "Select Invoice"},
    };
    for (const Gate& g : gates) {
        boxes.clear();
        EXPECT_FALSE(typeCell(1, g.column, "5")) << g.column;
        ASSERT_EQ(boxes.count(), 1) << g.column;
        EXPECT_EQ(boxes.last().text, g.text);
        EXPECT_EQ(boxes.last().title, g.title);
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    }
    boxes.clear();
    EXPECT_FALSE(typeCell(1, 1, "01-01-2030"));
    EXPECT_EQ(boxes.count(), 0);

    // F4 without a customer.
    QTest::keyClick(win->AgingGrid, Qt::Key_F4);
    EXPECT_EQ(boxes.last().text, "Select correct customer to view pending invoices.");
    EXPECT_EQ(boxes.last().title, "Select Customer");

    // The same invoice cannot stand in two rows.
    typeBox(win->PartyCode, QString::number(kCustomer));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    boxes.clear();
    // The number can be typed, but the cell is emptied again because the invoice already stands in
    // row 0. Two rows for one invoice would settle it twice within one voucher.
    ASSERT_TRUE(typeCell(1, kNumber, "7"));
    EXPECT_EQ(cell(1, kNumber), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Sale Invoice No. 7 already stands in another row of this voucher.");
    pickPending(0);  // the cursor is on row 1
    EXPECT_EQ(cell(1, kNumber), "");
}

// F4 on an open withholding rate that the cell does not take keeps the text, says why and opens no
// pending list: the text typed is never dropped for the pending invoices.
TEST_F(ReceiptWindow, FourOnATextTheCellDoesNotTakeKeepsItAndOpensNoList) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("BankReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    QTableView* g = win->AgingGrid;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, kWhtRate));
    QTest::keyClick(g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "1,5");
    boxes.clear();
    bool listed = false;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget*) { listed = true; });
    QTest::keyClick(editor, Qt::Key_F4);
    // The event loop gets time to run, so a list opened by a delayed call would be noticed as
    // well.
    QTest::qWait(50);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_FALSE(listed);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    EXPECT_TRUE(boxes.last().text.contains("\"1,5\"")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    ASSERT_EQ(g->indexWidget(g->model()->index(0, kWhtRate)), editor);
    EXPECT_EQ(editor->text(), "1,5");
}

// One mistake is mended at a time and the save pressed again. As there are several at the start
// (no party, no bank, no amount), the message that appears shows which check comes first.
TEST_F(ReceiptWindow, SaveChecksRefuseInTheirOrder) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    seedInvoice(31, 8, inYear(6), kOtherCustomer, "300", "0");
    open("BankReceipts");
    // Exactly one box per press: the first check that fails ends the save, so the later ones stay
    // silent. An ASSERT_ that fails in here leaves the lambda and not the test.
    const auto saveSays = [&](const QString& text) {
        boxes.clear();
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 1) << text.toStdString();
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
    };
    saveSays("Select a correct account from where payment has been received.");
    typeBox(win->PartyCode, QString::number(kOtherCustomer));
    saveSays("Select correct bank account.");
    typeBox(win->BankCode, QString::number(kCash));
    saveSays("The bank account is not a bank. Select a bank account from the list.");
    typeBox(win->BankCode, QString::number(kBank));
    typeBox(win->PartyCode, "40001001");
    saveSays("The account received from is not a customer. Select a customer from the list.");
    typeBox(win->PartyCode, QString::number(kOtherCustomer));
    // setEditText puts a text in the box without choosing a list entry. Blank means no reference;
    // a text that matches nothing is refused and not dropped.
    win->JobList->setEditText("No such job");
    saveSays("Select a correct job or leave it blank if you do not want to save a job reference.");
    win->JobList->setEditText("");
    win->EmpList->setEditText("Nobody");
    saveSays("Select a correct employee or leave it blank if you do not want to save an employee reference.");
    win->EmpList->setEditText("");
    saveSays("Transaction must have some value greater than 0.");
    // Rows filled for one customer, then another customer named.
    ASSERT_TRUE(typeCell(0, kNumber, "8"));
    // Changing the party does not empty the rows already filled, so invoice 8 of the other
    // customer stays in row 0. The save has to find it, and puts the cursor on that row for the
    // operator.
    typeBox(win->PartyCode, QString::number(kCustomer));
    ASSERT_TRUE(typeCell(1, kNumber, "7"));
    saveSays("Sale Invoice No. 8 does not belong to Alpha Traders.");
    EXPECT_EQ(win->AgingGrid->currentIndex().row(), 0);
    EXPECT_TRUE(win->AgingGrid->hasFocus());
    EXPECT_EQ(rows("Transactions", "TranType = 38"), 0);
}

// A petty bank receipt debits the bank once with the sum, while a petty cash receipt debits cash
// once for each credit line. The credit lines are the same in both.
TEST_F(ReceiptWindow, PettyBankAndCashReceiptsDifferInTheirCounterLines) {
    platform::ScriptedMessages boxes;
    for (const QString name : {"BankReceipts", "CashReceipts"}) {
        open(name);
        choosePetty(true);
        EXPECT_TRUE(win->PettyFrame->isVisible());
        EXPECT_FALSE(win->PartyFrame->isVisible());
        typeBox(win->BankCode, QString::number(name == "BankReceipts" ? kBank : kCash));
        typeBox(win->Desc, "Sundry income");
        ASSERT_TRUE(typePetty(0, 0, "40001001"));
        ASSERT_TRUE(typePetty(0, 2, "Scrap sold"));
        // A third decimal is a text the cell does not take: never rounded, it is said and mended.
        ASSERT_TRUE(typePetty(0, 3, "100.456"));
        // The message is not given within the typing but from the event loop, which must run
        // before the box is counted.
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "The amount typed in line 1, \"100.456\", is not one the line takes.");
        EXPECT_EQ(pettyCell(0, 3), "");
        boxes.clear();
        ASSERT_TRUE(typePetty(0, 3, "100.46"));
        EXPECT_EQ(pettyCell(0, 3), "100.46");
        ASSERT_TRUE(typePetty(1, 0, "12001002"));
        ASSERT_TRUE(typePetty(1, 3, "50"));
        EXPECT_EQ(win->TAmt->text(), "150.46");
        EXPECT_EQ(win->AmtWords->text(), "Rupees one hundred fifty and 46/100 only.");
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const qint64 tranNo = win->LastTranNo;
        EXPECT_EQ(db::scalar(conn, "SELECT Nature FROM Transactions WHERE TranNo = ?", {tranNo}).toString(),
                  "Petty Receipt");
        // The second line was given no text of its own, so it takes the window's description
        // "Sundry income"; the first keeps "Scrap sold". The single bank line uses the
        // description, while the two cash lines repeat the texts of the lines they belong to.
        const QStringList credits = {"40001001|Sales|Scrap sold||100.46", "12001002|Alpha Traders|Sundry income||50.00"};
        const QStringList counter = name == "BankReceipts"
                                        ? QStringList{"11001001|City Bank|Sundry income|150.46|"}
                                        : QStringList{"10001001|Cash in Hand|Scrap sold|100.46|",
                                                      "10001001|Cash in Hand|Sundry income|50.00|"};
        EXPECT_EQ(ledger(tranNo), credits + counter);
        delete win.data();
    }
}

TEST_F(ReceiptWindow, PettyRefusals) {
    platform::ScriptedMessages boxes;
    open("CashReceipts");
    choosePetty(true);
    typeBox(win->BankCode, QString::number(kCash));
    press(win->SaveBttn);
    EXPECT_EQ(boxes.last().text, "Transaction must have some value greater than 0.");
    // A line with an account but no amount gets its own message, naming the account; wholly empty
    // lines are passed over.
    ASSERT_TRUE(typePetty(0, 0, "40001001"));
    boxes.clear();
    press(win->SaveBttn);
    EXPECT_EQ(boxes.last().text, "Give an amount for account 40001001 or remove its line.");
    // The line now has an amount, so its own message is gone; -5 is then refused because the
    // transaction is not above 0.
    ASSERT_TRUE(typePetty(0, 3, "-5"));
    press(win->SaveBttn);
    EXPECT_EQ(boxes.last().text, "Transaction must have some value greater than 0.");
    boxes.clear();
    EXPECT_FALSE(typePetty(1, 3, "5"));
    EXPECT_EQ(boxes.last().text, "Select account before entering amount.");
    EXPECT_EQ(boxes.last().title, "Select Account");
    EXPECT_EQ(rows("Transactions", "TranType = 39"), 0);
}

// A receipt is either a party or a petty one, and a save in the other mode must clear away what
// the first had stored: the settlement row, the party code and the old ledger lines. The same
// TranNo is kept throughout, so leftovers would show up under it.
TEST_F(ReceiptWindow, AStoredReceiptSwitchedToTheOtherModeKeepsOnlyThatModesLines) {
    platform::ScriptedMessages boxes;
    const QDate day = inYear(5);
    seedInvoice(31, 7, day, kCustomer, "1000", "170");
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_EQ(openBalance(7, day), db::Decimal(0));

    press(win->RetBttn);
    choosePetty(true);
    // The party voucher's ledger lines are not petty lines.
    EXPECT_EQ(pettyCell(0, 0), "");
    EXPECT_EQ(win->TAmt->text(), "0.00");
    ASSERT_TRUE(typePetty(0, 0, "40001001"));
    ASSERT_TRUE(typePetty(0, 3, "80"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(openBalance(7, day), db::Decimal(1000));
    EXPECT_EQ(ledger(tranNo), (QStringList{"40001001|Sales|||80.00", "10001001|Cash in Hand||80.00|"}));
    EXPECT_EQ(db::scalar(conn, "SELECT PartyCode FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 0);

    // Back to a party receipt: the petty lines go.
    press(win->RetBttn);
    EXPECT_TRUE(win->RecOpt_1->isChecked());
    EXPECT_EQ(pettyCell(0, 0), "40001001");
    choosePetty(false);
    typeBox(win->PartyCode, QString::number(kCustomer));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    ASSERT_TRUE(typeCell(0, kTotal, "300"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Two lines, cash and customer: the petty lines are replaced and not joined by these. 1000.00
    // - 300.00 leaves 700.00 open.
    EXPECT_EQ(ledger(tranNo).size(), 2);
    EXPECT_EQ(openBalance(7, day), db::Decimal(700));
}

TEST_F(ReceiptWindow, NoInvoiceIsSettledBeyondItsOpenBalance) {
    platform::ScriptedMessages boxes;
    const QDate day = inYear(5);
    seedInvoice(31, 7, day, kCustomer, "1000", "170");
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    // The cell takes 1200 without complaint; the limit is enforced by the save, which measures it
    // against the 1000.00 still open.
    ASSERT_TRUE(typeCell(0, kTotal, "1200"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "The document was not saved. Sale Invoice No. 7 is settled beyond its open balance of 1000.00.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType = 39"), 0);
    EXPECT_EQ(rows("AgingDr", "TranType = 39"), 0);
    // The window stays usable: corrected, it saves.
    ASSERT_TRUE(typeCell(0, kTotal, "1000"));
    boxes.clear();
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(openBalance(7, day), db::Decimal(0));
}

TEST_F(ReceiptWindow, AmountsAreSavedAsTheBoxesShowThem) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    // A third decimal is a text the cell does not take: it stays in the editor as typed, and
    // the row keeps what it held.
    const QString held = cell(0, kTotal);
    ASSERT_TRUE(typeCell(0, kTotal, "100.555"));
    auto* ed = qobject_cast<QLineEdit*>(win->AgingGrid->indexWidget(win->AgingGrid->model()->index(0, kTotal)));
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->text(), "100.555");
    EXPECT_EQ(cell(0, kTotal), held);
    QTest::keyClick(ed, Qt::Key_Escape);
    ASSERT_TRUE(typeCell(0, kTotal, "100.56"));
    EXPECT_EQ(cell(0, kTotal), "100.56");
    boxes.clear();
    // A minus pasted into the advance, where no key could put it.
    QGuiApplication::clipboard()->setText("-500");
    win->AdvTxt->setFocus();
    win->AdvTxt->selectAll();
    QTest::keyClick(win->AdvTxt, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(win->AdvTxt->text(), "-500");
    // The shortcut is sent while the advance still has the focus, so the save must check a box
    // that the operator has not left.
    QTest::keyClick(win->AdvTxt, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The advance cannot be less than 0.00.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType = 39"), 0);
    typeBox(win->AdvTxt, "0");
    press(win->SaveBttn);
    // The one box is still that of the refused save, as boxes is not cleared in between; a message
    // from this save would make it two.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    const qint64 receipt = value("SELECT TranNo FROM Transactions WHERE TranType = 39").toLongLong();
    // Compared as decimals and not as doubles, so the check is exact to the last digit; settlement
    // and cash line must both hold 100.56.
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT TotPayment FROM AgingDr WHERE TranNo = ?", {receipt})),
              db::Decimal::fromString("100.56"));
    EXPECT_EQ(db::Decimal::fromVariant(
                  value("SELECT Debit FROM SubTransactions WHERE TranNo = ? AND AccCode = ?", {receipt, kCash})),
              db::Decimal::fromString("100.56"));
}

// Texts that a kind of receipt does not use are stored as empty strings and not as NULL. The three
// kinds differ in what they leave unused, so each is saved in a window of its own.
TEST_F(ReceiptWindow, CashAndPettyReceiptsStoreTheirUnusedTextsEmpty) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    enum class Kind { Invoice, AdvanceAlone, Petty };
    for (Kind kind : {Kind::Invoice, Kind::AdvanceAlone, Kind::Petty}) {
        const bool petty = kind == Kind::Petty;
        const char* shown = petty ? " petty" : kind == Kind::Invoice ? " party" : " advance";
        open("CashReceipts");
        choosePetty(petty);
        typeBox(win->BankCode, QString::number(kCash));
        if (petty) {
            ASSERT_TRUE(typePetty(0, 0, "40001001"));
            ASSERT_TRUE(typePetty(0, 3, "100"));
        } else {
            typeBox(win->PartyCode, QString::number(kCustomer));
            if (kind == Kind::Invoice) {
                ASSERT_TRUE(typeCell(0, kNumber, "7"));
                ASSERT_TRUE(typeCell(0, kTotal, "100"));
            } else {
                typeBox(win->AdvTxt, "100");  // no invoice settled: an advance alone
            }
        }
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        // None of these cash receipts has a cheque or its bank. A petty one has no party name
        // either, and without a settled invoice there is no list for Text8.
        QStringList columns = {"D1", "D1Date", "Text4"};
        if (petty) columns << "Text1";
        if (kind != Kind::Invoice) columns << "Text8";
        // The query gives 1 for a NULL or filled column and 0 for an empty one, so 0 is the result
        // wanted. The column names go in by arg() because a name cannot be bound as a parameter;
        // they come from the list above.
        for (const QString& c : columns)
            EXPECT_EQ(value(QString("SELECT \"%1\" IS NULL OR \"%1\" <> '' FROM Transactions WHERE TranNo = ?").arg(c),
                            {win->LastTranNo})
                          .toInt(),
                      0)
                << c.toStdString() << shown;
        delete win.data();
    }
}

TEST_F(ReceiptWindow, AnInvoiceDeletedElsewhereIsNamedAsGone) {
    platform::ScriptedMessages boxes;
    const qint64 invoice = seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    ASSERT_TRUE(typeCell(0, kTotal, "400"));
    // The row was filled while the invoice still existed, so nothing on screen tells of the change
    // and the save must look the invoice up again. Its message says that the invoice is gone, not
    // that it is settled beyond its balance.
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {invoice});  // another workstation
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "The document was not saved. Sale Invoice No. 7 no longer exists. Remove it from this voucher.");
    EXPECT_EQ(rows("Transactions", "TranType = 39"), 0);
}

// A receipt posted by one operator is edited by another who has no right to post. The change would
// take the posting away, so the window asks: No reloads the stored receipt, Yes saves it unposted.
TEST_F(ReceiptWindow, RepostQuestionAndCancelReloadTheReceiptOnScreen) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    addOperator(2);
    withhold(169, 2);
    session::loginState().AutoPost = 0;
    open("BankReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kBank));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    press(win->PostBttn);
    ASSERT_TRUE(win->PostOpt->isChecked());
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    delete win.data();

    login(2);
    session::loginState().CurrencyName = "Rupees";
    session::loginState().AutoPost = 0;
    open("BankReceipts");
    EXPECT_FALSE(win->PostBttn->isEnabled());
    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    ASSERT_TRUE(typeCell(0, kTotal, "600"));
    session::loginState().LedgerRef = 0;  // the window reloads by its own document
    boxes.answer(platform::Button::No);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Editing this transaction would require this voucher to be posted again. Do you want to continue?");
    EXPECT_EQ(boxes.last().title, "Save Confirmation");
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(cell(0, kTotal), "1000.00");
    EXPECT_EQ(db::scalar(conn, "SELECT TotPayment FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 1000);

    ASSERT_TRUE(typeCell(0, kTotal, "600"));
    boxes.answer(platform::Button::Yes);
    press(win->SaveBttn);
    EXPECT_EQ(db::scalar(conn, "SELECT Posted FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 0);
    EXPECT_EQ(db::scalar(conn, "SELECT TotPayment FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), 600);
}

TEST_F(ReceiptWindow, OperatorRights) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("BankReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kBank));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    press(win->SaveBttn);
    const qint64 tranNo = win->LastTranNo;
    delete win.data();

    addOperator(2);
    withhold(242, 2);
    withhold(104, 2);
    login(2);
    open("BankReceipts");
    EXPECT_TRUE(win->CBBalance->isHidden());
    EXPECT_TRUE(win->BalLbl_1->isHidden());
    EXPECT_FALSE(win->PartyBal->isHidden());
    // Nor does the bank's code typed into the party box show its balance; a customer's still shows.
    for (auto [code, shown] : {std::pair{kBank, false}, {kCash, false}, {kCustomer, true}}) {
        typeBox(win->PartyCode, QString::number(code));
        // The boxes differ in how they hold back a balance: CBBalance is hidden outright, whereas
        // PartyBal stays visible and is left empty.
        EXPECT_EQ(win->PartyBal->text().isEmpty(), !shown) << code << " " << win->PartyBal->text().toStdString();
    }
    boxes.clear();
    press(win->PrevBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(win->RecordMode, -1);
    // Last needs no right.
    win->LastTranNo = qint32(tranNo);
    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
}

// The receipt is posted before operator 2 logs in, and deleting it would undo the posting too;
// without the right to post, the deletion is refused and the header stays.
TEST_F(ReceiptWindow, DeletingAPostedReceiptAsksItsPostRight) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    addOperator(2);
    withhold(169, 2);
    session::loginState().AutoPost = 0;
    open("BankReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kBank));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    press(win->PostBttn);
    press(win->SaveBttn);
    const qint64 tranNo = win->LastTranNo;
    delete win.data();
    login(2);
    open("BankReceipts");
    win->LastTranNo = qint32(tranNo);
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    boxes.clear();
    press(win->DelBttn);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 1);
}

}  // namespace

namespace {

// Two invoices of one customer with the same serial and date would merge
// into one open item; the second is refused, and a settled invoice keeps its key.
TEST_F(ReceiptWindow, AnOpenItemKeyBelongsToOneInvoice) {
    platform::ScriptedMessages boxes;
    const session::LoginState& s = session::loginState();
    const QDate day = inYear(5);
    const qint64 taxInvoice = seedInvoice(31, 7, day, kCustomer, "1000", "170");
    // The key has four parts: serial, date, customer and kind of invoice. Below, the last three
    // are changed in turn, each in a copy, and the copy must be free; were a part left out of the
    // lookup, its copy would count as taken.
    documents::InvoiceKey key;
    key.docNo = 7;
    key.tranDate = day;
    key.partyCode = kCustomer;
    key.invType = 31;
    using documents::AgingTable;
    // The last argument names a document to leave out of the search. With 0 the seeded invoice is
    // found and the key is taken; with its own number the invoice does not stand in its own way,
    // as when it is edited and saved again.
    EXPECT_TRUE(documents::openItemKeyTaken(conn, AgingTable::AgingDr, key, s.FYID, s.CompanyID, 0));
    EXPECT_FALSE(documents::openItemKeyTaken(conn, AgingTable::AgingDr, key, s.FYID, s.CompanyID, taxInvoice));
    // A non-tax invoice is numbered apart: its serial 7 names another open item.
    documents::InvoiceKey otherKind = key;
    otherKind.invType = 32;
    EXPECT_FALSE(documents::openItemKeyTaken(conn, AgingTable::AgingDr, otherKind, s.FYID, s.CompanyID, 0));
    documents::InvoiceKey otherDay = key;
    otherDay.tranDate = inYear(6);
    EXPECT_FALSE(documents::openItemKeyTaken(conn, AgingTable::AgingDr, otherDay, s.FYID, s.CompanyID, 0));
    documents::InvoiceKey otherParty = key;
    otherParty.partyCode = kOtherCustomer;
    EXPECT_FALSE(documents::openItemKeyTaken(conn, AgingTable::AgingDr, otherParty, s.FYID, s.CompanyID, 0));

    EXPECT_FALSE(documents::openItemKeySettled(conn, AgingTable::AgingDr, key, s.FYID, s.CompanyID, taxInvoice));
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    ASSERT_TRUE(typeCell(0, kTotal, "100"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0);
    // 100 of the 1000.00 is enough: a part settlement already counts as settled, because the
    // receipt's row refers to the invoice by this key.
    EXPECT_TRUE(documents::openItemKeySettled(conn, AgingTable::AgingDr, key, s.FYID, s.CompanyID, taxInvoice));
}

}  // namespace

namespace {

// Of four seeded invoices two may be listed: 9 is not posted and 10 is another customer's. Invoice
// 8 is settled in part first, so that the list has to show a remainder.
TEST_F(ReceiptWindow, ThePendingListShowsEachOpenInvoiceOnceWithWhatIsLeft) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    seedInvoice(32, 8, inYear(3), kCustomer, "300");
    seedInvoice(31, 9, inYear(4), kCustomer, "500", "85", false);  // not posted: not listed
    seedInvoice(31, 10, inYear(4), kOtherCustomer, "400", "68");
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));
    ASSERT_TRUE(typeCell(0, kNumber, "8"));
    ASSERT_TRUE(typeCell(0, kTotal, "100"));
    press(win->PostBttn);
    // The button switches the posting on or off and its state at the start is not given here, so a
    // second press follows if the first switched it off.
    if (!win->PostOpt->isChecked()) press(win->PostBttn);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    typeBox(win->PartyCode, QString::number(kCustomer));
    // The checks inside the runner run only if a list opens; seen makes the test fail when none
    // does.
    bool seen = false;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* list = qobject_cast<documents::PendingItemsList*>(w);
        ASSERT_NE(list, nullptr);
        seen = true;
        EXPECT_EQ(list->windowTitle(), "Pending Sale Invoices");
        EXPECT_EQ(list->NoLbl->text(), "2 Invoices");
        EXPECT_EQ(list->PartyNameLbl->text(), "Alpha Traders");
        ASSERT_EQ(list->items().size(), 2);
        const QAbstractItemModel* m = list->InvoicesGrid->model();
        // Invoice 8 comes first although 7 is the lower serial: it is dated inYear(3) and 7
        // inYear(5), so the older one leads.
        EXPECT_EQ(m->index(0, 0).data().toString(), "8");
        EXPECT_EQ(m->index(1, 0).data().toString(), "7");
        // 300.00 less the 100.00 already received leaves 200.00. The totals add both rows: 1000.00
        // + 300.00 invoiced, 100.00 settled, 1200.00 left.
        EXPECT_EQ(m->index(0, 11).data().toString(), "200.00");
        EXPECT_EQ(list->InvTxt->text(), "1300.00");
        EXPECT_EQ(list->TotTxt->text(), "100.00");
        EXPECT_EQ(list->BalTxt->text(), "1200.00");
        // Whole headings and amounts, each total under its amount column.
        list->show();
        QCoreApplication::processEvents();
        gridchecks::expectColumnsShowHeadingsAndValues(list->InvoicesGrid);
        gridchecks::expectBoxesUnderColumns(
            list->InvoicesGrid, {{list->InvTxt, 2}, {list->RetTxt, 3}, {list->RecTxt, 4}, {list->WHTxt, 5},
                                 {list->FTTxt, 6}, {list->STTxt, 7}, {list->AdvTxt, 8}, {list->DisTxt, 9},
                                 {list->TotTxt, 10}, {list->BalTxt, 11}});
        list->InvoicesGrid->setCurrentIndex(m->index(0, 0));
        list->chooseCurrent();
    });
    // Row 2 is chosen with the rows above it empty, which shows that the invoice goes to the row
    // F4 was pressed on and not to the first free one.
    win->AgingGrid->setCurrentIndex(win->AgingGrid->model()->index(2, 0));
    QTest::keyClick(win->AgingGrid, Qt::Key_F4);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_TRUE(seen);
    EXPECT_EQ(cell(2, kNumber), "8");
    EXPECT_EQ(cell(2, kTotal), "200.00");
    EXPECT_EQ(cell(2, kPayment), "200.00");
    EXPECT_EQ(win->Amt2Party->text(), "200.00");
}

}  // namespace

namespace {

// A customer's sales tax invoice 7 and non-tax invoice 7 of one day: the
// pending list, the settlement grid, the narration and the reopened receipt
// name the non-tax one "7 (Non Tax)", and typed so it is taken at once.
TEST_F(ReceiptWindow, InvoicesOfBothKindsWithOneSerialReadApart) {
    platform::ScriptedMessages boxes;
    const QDate day = inYear(5);
    seedInvoice(31, 7, day, kCustomer, "1000", "170");
    seedInvoice(32, 7, day, kCustomer, "300");
    seedInvoice(32, 8, day, kCustomer, "50");
    open("CashReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    typeBox(win->BankCode, QString::number(kCash));

    // The full name says which kind is meant, so no choice is asked; 300.00 is the non-tax
    // invoice's amount.
    ASSERT_TRUE(typeCell(0, kNumber, "7 (Non Tax)"));
    EXPECT_EQ(cell(0, kNumber), "7 (Non Tax)");
    EXPECT_EQ(cell(0, kTotal), "300.00");
    QVector<platform::ChoiceRequest> asked;
    // The bare serial 7 fits both invoices, so the window must ask. The handler records the
    // question and returns the index of its answer, and the count of one shows that it was asked
    // once only.
    platform::setChoiceHandler([&](const platform::ChoiceRequest& r) {
        asked << r;
        return 0;  // the one with sales tax
    });
    ASSERT_TRUE(typeCell(1, kNumber, "7"));
    platform::clearChoiceHandler();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(cell(1, kNumber), "7");
    EXPECT_EQ(cell(1, kTotal), "1000.00");

    QStringList listed;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* list = qobject_cast<documents::PendingItemsList*>(w);
        ASSERT_NE(list, nullptr);
        const QAbstractItemModel* m = list->InvoicesGrid->model();
        // The list names both invoices 7 although they already stand in the grid: rows not yet
        // saved take nothing off it.
        for (int i = 0; i < m->rowCount(); ++i) listed << m->index(i, 0).data().toString();
        list->show();
        QCoreApplication::processEvents();
        gridchecks::expectColumnsShowHeadingsAndValues(list->InvoicesGrid);
        list->InvoicesGrid->setFocus();
        list->InvoicesGrid->setCurrentIndex(m->index(0, 0));
        QTest::keyClick(list->InvoicesGrid, Qt::Key_Down);
        QTest::keyClick(list->InvoicesGrid, Qt::Key_Down);
        QTest::keyClick(list->InvoicesGrid, Qt::Key_Return);
    });
    win->AgingGrid->setFocus();
    win->AgingGrid->setCurrentIndex(win->AgingGrid->model()->index(2, 0));
    QTest::keyClick(win->AgingGrid, Qt::Key_F4);
    platform::WindowRegistry::instance().resetModalRunner();
    EXPECT_EQ(listed, (QStringList{"7", "7 (Non Tax)", "8"}));
    EXPECT_EQ(cell(2, kNumber), "8");

    QTest::keyClick(win->AgingGrid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_EQ(db::scalar(conn, "SELECT Text8 FROM Transactions WHERE TranNo = ?", {tranNo}).toString(),
              "7 (Non Tax), 7, 8, ");
    // 300.00 + 1000.00 + 50.00 = 1350.00; value(1) is the second ledger line, the credit to the
    // customer. The narration keeps the order of the grid rows.
    EXPECT_EQ(ledger(tranNo).value(1), "12001002|Alpha Traders|Cash Rcvd - Invoices 7 (Non Tax), 7, 8, Cash Rec "
                                       "Rs.1350.00||1350.00");
    // The last argument is the kind of invoice, without which the two items of the same serial,
    // day and customer could not be told apart.
    EXPECT_EQ(openBalance(7, day, kCustomer, 31), db::Decimal(0));
    EXPECT_EQ(openBalance(7, day, kCustomer, 32), db::Decimal(0));

    press(win->RetBttn);
    EXPECT_EQ(cell(0, kNumber), "7 (Non Tax)");
    EXPECT_EQ(cell(1, kNumber), "7");
    EXPECT_EQ(cell(2, kNumber), "8");
}

// A withholding rate shows the decimals it holds, as every rate does; a cell opened and left by
// Enter with nothing typed writes nothing, so a typed tax stays as typed.
TEST_F(ReceiptWindow, ARateShowsAsHeldAndAVisitKeepsTheTypedTax) {
    platform::ScriptedMessages boxes;
    seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
    open("BankReceipts");
    typeBox(win->PartyCode, QString::number(kCustomer));
    ASSERT_TRUE(typeCell(0, kNumber, "7"));
    ASSERT_TRUE(typeCell(0, kWhtRate, "16.125"));
    EXPECT_EQ(cell(0, kWhtRate), "16.125");
    EXPECT_EQ(cell(0, kWht), "161.00");  // 161.25 in whole units
    // A tax typed by hand stands apart from the rate: 16.125 stays in its cell, while the payment
    // follows the tax, 1000.00 - 150.00 = 850.00.
    ASSERT_TRUE(typeCell(0, kWht, "150"));
    EXPECT_EQ(cell(0, kPayment), "850.00");
    QTableView* g = win->AgingGrid;
    // A visit that wrote the rate again would bring the tax back to 161.00 and the payment to
    // 839.00, which the checks after the loop would show. The total is visited too, as it feeds
    // the same calculation.
    for (const int column : {kWhtRate, kTotal}) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, column));
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = g->indexWidget(g->currentIndex());
        ASSERT_TRUE(editor) << column;
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(g->indexWidget(g->model()->index(0, column))) << column;
    }
    EXPECT_EQ(cell(0, kWhtRate), "16.125");
    EXPECT_EQ(cell(0, kWht), "150.00");
    EXPECT_EQ(cell(0, kPayment), "850.00");
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

}  // namespace
