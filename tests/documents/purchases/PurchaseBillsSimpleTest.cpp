/*
 * Drives the non-tax purchase bill window by typing, tabbing and pressing buttons, and checks what
 * it shows, stores, prints and refuses. SetUp fills the book first; each test then calls open,
 * after which win is the window, and many call enterBill for a bill of 599.75. ScriptedMessages
 * catches the message boxes, so refusals can be counted and read. Prints reach previews only once
 * catchPreviews has been called. Saving leaves the window on a new bill and RetBttn brings the
 * stored one back; RecordMode tells them apart, -1 for new and 0 for stored.
 */
#include "documents/WindowFixture.h"

#include "PdfText.h"
#include "platform/GridChecks.h"
#include "platform/GridColumns.h"
#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/purchases/PurchaseBill.h"
#include "documents/purchases/PurchaseBillsSimple.h"
#include "documents/purchases/PurchaseWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// The non-tax purchase bill window over a book with two vendors and two items.
class PurchaseBillsSimpleTest : public WindowFixture<purchases::PurchaseBillsSimple> {
protected:
    // The vendors and items are added on top of the book that DocumentFixture::SetUp prepares, so
    // that call has to come first.
    void SetUp() override {
        DocumentFixture::SetUp();
        purchases::registerPurchaseWindows();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, CreditTerms, EmpID) VALUES "
                       "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '30 days', 0), "
                       "(21001006, 'Karim Steel', 210, 21001, '', 'Cash', 0)");
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A')");
        // Both items carry a tax rate, 16 and 17, so a bill that shows no tax proves that this
        // window leaves the rate out, not that there was none.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, CatID, SubCatID, Unit, PurchasePrice, "
                       "SellingPrice, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                       "('A010001', 'Bolt', '', 'A', 'A01', 'Pcs', 10.5, 14, 1, 16, 1, 0, 0), "
                       "('A010002', 'Nut', '', 'A', 'A01', 'Kg', 200, 260, 1, 17, 0, 1, 0)");
        login();
        // Printed amounts take their currency from here: the voucher's amount in words begins with
        // Rupees, and the totals of the bill carry Rs.
        session::loginState().CurrencyName = "Rupees";
        session::loginState().CurrencySymbol = "Rs";
        // The item list is shared by the session, so it is read again after the inserts. A test
        // that adds an item of its own has to do the same before it opens the window.
        session::reloadItemList();
    }
    purchases::PurchaseBillsSimple* open() { return openWindow("PurchaseBillsSimple"); }
    bool typeCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // Reads the line model and not the editor, so it gives the accepted value as the grid formats
    // it, such as 105.00, while text still being typed does not count.
    QString cell(int row, int column) const { return win->Grid->lineModel()->cellText(row, column); }
    static void type(QLineEdit* box, const QString& text) { windowtest::typeAndEnter(box, text); }
    void enterBill(const QString& vendorInv, const QString& vendor) {
        type(win->D1, vendorInv);
        type(win->PartyCodeTxt, vendor);
        typeCell(0, C::ItemCode, "A010001");
        typeCell(0, C::Quantity, "10");
        typeCell(0, C::DiscRate, "5");
        typeCell(1, C::ItemCode, "A010002");
        typeCell(1, C::Quantity, "2.5");
    }
    // Gives one string for each ledger row, in Serial order, as account|debit|credit. A NULL
    // amount becomes an empty string, so a debit of 590 reads 50001002|590| and a credit of 100
    // reads 10001001||100.
    QStringList ledger(qint64 tranNo) {
        QSqlQuery l = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                               {tranNo});
        QStringList out;
        while (l.next()) out << QString("%1|%2|%3").arg(l.value(0).toString(), l.value(1).toString(), l.value(2).toString());
        return out;
    }
    int bills() { return rows("Transactions", "TranType = 22"); }
    // The prints shown from here on, caught in place of the preview window.
    void catchPreviews() {
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it is taken out before the fixture goes
        // away; a later print would otherwise append to a destroyed object.
        platform::setPreviewHandler({});
        WindowFixture::TearDown();
    }
    QVector<platform::ReportDocument> previews;
};

// A bill with a line discount, an additional discount, carriage and a part
// payment: the boxes, the four tables, the books and the reload.
TEST_F(PurchaseBillsSimpleTest, BillWritesHeaderLinesLedgerAndPayable) {
    platform::ScriptedMessages boxes;
    open();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), "Purchases (Non Tax)");
    // The test never types an expense account: the window opens with this one, and the goods are
    // debited to it in the ledger rows below.
    EXPECT_EQ(win->IncomeCode->text(), "50001002");
    EXPECT_TRUE(win->Grid->isColumnHidden(C::Tax1Amt));
    enterBill("INV-10", "21001005");
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(cell(0, C::Amount), "105.00");
    EXPECT_EQ(cell(0, C::Discount), "5.25");  // two decimals on a bill, not a whole unit
    EXPECT_EQ(cell(0, C::ValueExclTax), "99.75");
    EXPECT_EQ(cell(1, C::Tax1Amt), "0.00");
    EXPECT_EQ(win->TExc->text(), "599.75");
    // The three boxes act one after another: 599.75 - 9.75 = 590.00 gross total, + 20 carriage =
    // 610.00 net total, - 100 paid = 510.00 balance.
    type(win->Discount, "9.75");
    type(win->Carriage, "20");
    type(win->Received, "100");
    EXPECT_EQ(win->GTotal->text(), "590.00");
    EXPECT_EQ(win->NetTotal->text(), "610.00");
    EXPECT_EQ(win->Balance->text(), "510.00");
    press(win->SaveBttn);
    // The text after << is evaluated only when the assertion fails, so last() is not called while
    // there are no messages.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);
    QSqlQuery h = db::exec(conn, "SELECT TranType, PartyCode, PartyCode2, D1, Discount, TrAmount, Received, Balance "
                                 "FROM Transactions WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 22);
    // PartyCode holds the expense account and PartyCode2 the vendor, so the two must not be mixed
    // up when bills are looked up by party.
    EXPECT_EQ(h.value(1).toLongLong(), 50001002);
    EXPECT_EQ(h.value(2).toLongLong(), 21001005);
    EXPECT_EQ(h.value(3).toString(), "INV-10");
    EXPECT_DOUBLE_EQ(h.value(4).toDouble(), 9.75);
    EXPECT_DOUBLE_EQ(h.value(5).toDouble(), 610);
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 100);
    EXPECT_DOUBLE_EQ(h.value(7).toDouble(), 510);
    // The quantities of both lines go into stock, pieces and kilograms alike: 10 + 2.5 = 12.5.
    EXPECT_DOUBLE_EQ(value("SELECT SUM(StockIn) FROM StockFlow WHERE TranNo = ?", {tranNo}).toDouble(), 12.5);
    // The vendor is credited with the whole 610 and debited with the 100 paid at once, which
    // leaves cash. Each side comes to 710, and the vendor is left with a credit of 510. The
    // additional discount has no row of its own: it has already lowered the 610 - 20 = 590 debited
    // to purchases.
    EXPECT_EQ(ledger(tranNo), QStringList({"50001002|590|", "50001004|20|", "21001005|100|", "10001001||100",
                                           "21001005||610"}));
    EXPECT_EQ(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 10001001", {tranNo}).toString(),
              "Beta Supplies - Invoice No 1/INV-10");
    QSqlQuery a = db::exec(conn, "SELECT TranType, VendorInvNo, TrAmount, TrAmountExTax, Payment FROM AgingCr "
                                 "WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 22);
    EXPECT_EQ(a.value(1).toString(), "INV-10");
    // With no tax on the bill, the amounts with and without tax are both 610. The part payment
    // stays in the same row, which leaves 510 open.
    EXPECT_DOUBLE_EQ(a.value(2).toDouble(), 610);
    EXPECT_DOUBLE_EQ(a.value(3).toDouble(), 610);
    EXPECT_DOUBLE_EQ(a.value(4).toDouble(), 100);
    const session::LoginState& s = session::loginState();
    // The whole book must still balance over the financial year, not just the rows of this bill.
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, s.FYID, 1, {}, s.FYStart, s.FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);

    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1->text(), "INV-10");
    EXPECT_EQ(win->GTotal->text(), "590.00");
    // The vendor has no other bill here, so the party balance equals what this one leaves open,
    // 610 - 100, on the credit side.
    EXPECT_EQ(win->PartyBal->text(), "510.00 Cr");
}

// The Tab key from the window's opening focus: the serial, the date, the vendor's code (typed there)
// and then the vendor's name, which the account filled and which takes typing; a stored bill the
// same. Shift+Tab goes back from the name to the code.
TEST_F(PurchaseBillsSimpleTest, TabReachesTheVendorsNameFourthAfterTheCode) {
    platform::ScriptedMessages boxes;
    open();
    // This bill is stored for the other vendor than the one typed into the new bill below, so the
    // name shown tells whether it came from the stored bill or from the typed code.
    enterBill("INV-3", "21001006");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The new bill has to come first: the save has just left the window on one, and RetBttn then
    // replaces it with the stored bill.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored bill" : "new bill");
        if (stored) press(win->RetBttn);
        ASSERT_EQ(win->RecordMode, stored ? 0 : -1);
        win->DocNo->setFocus();  // where the window opens, and where a reopened bill is typed first
        // The walk starts with the box that has the focus, so three Tabs give four names.
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 3; ++i) {
            // The code is typed when the walk stands on its box and before the Tab that leaves it,
            // so the account can fill the name by the next stop. On the stored bill the code is
            // left as it is.
            if (QApplication::focusWidget() == win->PartyCodeTxt && !stored) QTest::keyClicks(win->PartyCodeTxt, "21001005");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(walked, (QStringList{"DocNo", "TrDate", "PartyCodeTxt", "PartyNameTxt"}));
        EXPECT_EQ(win->PartyNameTxt->text(), stored ? "Karim Steel" : "Beta Supplies");
        EXPECT_FALSE(win->PartyNameTxt->isReadOnly());
        QTest::keyClick(win->PartyNameTxt, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "PartyAddress");
        // Qt reports Shift+Tab as a key of its own, Key_Backtab with the Shift modifier, so the
        // test sends it in that form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "PartyNameTxt");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "PartyCodeTxt");
    }
    EXPECT_EQ(boxes.count(), 0);
}

// A bill from a vendor's branch: the name the account filled, typed over, is the one stored in
// Text1, shown when the bill is opened again, printed and posted; emptied, the bill is refused.
TEST_F(PurchaseBillsSimpleTest, TheVendorsNameTypedOverIsStoredShownAndPrintedAsTyped) {
    platform::ScriptedMessages boxes;
    catchPreviews();
    const QString branch = QStringLiteral("Beta Supplies (Mill Road Branch)");
    open();
    QTest::mouseClick(win->PartyCodeTxt, Qt::LeftButton);
    QTest::keyClicks(win->PartyCodeTxt, "21001005");
    // Tab is used here in place of the type helper because it leads to the name box with the name
    // selected; the keys that follow then replace the name instead of adding to it.
    QTest::keyClick(win->PartyCodeTxt, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "PartyNameTxt");
    QTest::keyClicks(win->PartyNameTxt, branch);  // over the account's name, which Tab selected
    EXPECT_EQ(win->PartyNameTxt->text(), branch);
    type(win->D1, "INV-10");
    typeCell(0, C::ItemCode, "A010001");
    typeCell(0, C::Quantity, "10");
    type(win->Received, "5");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    // The database is asked again on each call, so the same check serves after the first save,
    // after the save that Print makes and after the refused one.
    const auto storedName = [&] { return value("SELECT Text1 FROM Transactions WHERE TranNo = ?", {tranNo}).toString(); };
    EXPECT_EQ(storedName(), branch);
    // The ledger text is built from the typed name too, followed by the bill's serial and the
    // vendor's invoice number.
    EXPECT_EQ(value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 10001001", {tranNo}).toString(),
              branch + " - Invoice No 1/INV-10");

    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyCodeTxt->text(), "21001005");
    EXPECT_EQ(win->PartyNameTxt->text(), branch);
    // Just the name was typed over; the address still comes from the account, which shows that
    // reopening did not lose the link to the vendor.
    EXPECT_EQ(win->PartyAddress->text(), "4 Mill Road");
    press(win->PrintBill);  // saved again as shown, then printed
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    const QString text = pdfText(previews[0]);
    EXPECT_TRUE(text.contains("From: M/s " + branch)) << text.toStdString();
    EXPECT_EQ(storedName(), branch);

    press(win->RetBttn);
    // The code stays in its box and only the name is emptied, which is enough for a refusal. The
    // bill then remains open as a stored one, and the name in the table is unchanged.
    typeInto(win->PartyNameTxt, QString());
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(storedName(), branch);
}

// Our posted purchase order of the typed serial proposes its date, written
// as every date box of the program writes it.
TEST_F(PurchaseBillsSimpleTest, ThePurchaseOrderSerialProposesItsDate) {
    const session::LoginState& s = session::loginState();
    // The order has serial 7, is posted and not cancelled, and is dated seven days after the year
    // begins, so the date cannot be confused with the first day of the year.
    db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, UserAdded, UserEdited, "
                   "Posted, Cancel) VALUES (7, 92, ?, ?, 1, 1, 1, 1, 0)",
             {s.FYStart.addDays(7).toString(Qt::ISODate), s.FYID});
    open();
    type(win->D2, "7");
    EXPECT_EQ(win->D2Dt->text(), s.FYStart.addDays(7).toString("dd-MM-yyyy"));
}

// A typed code may end in an asterisk or a percent sign: the first item, in
// code order and inactive ones included, whose code begins with the text
// before it; the pick list narrows by that text as it is typed.
TEST_F(PurchaseBillsSimpleTest, TypedCodeWithTrailingWildcardTakesTheFirstItemOfThatPrefix) {
    // Status 1 makes this item inactive, while the two from SetUp have 0. Its code sorts after
    // theirs, so it is the first match only for a prefix such as A02.
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, CatID, SubCatID, Unit, PurchasePrice, "
                   "Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                   "('A020001', 'Washer', '', 'A', 'A01', 'Pcs', 3, 1, 16, 1, 0, 1)");
    session::reloadItemList();
    open();
    // Wildcards count only at the end, and several in a row are all dropped: A0100%* leaves A0100
    // and takes A010001. A lone asterisk leaves an empty prefix, which fits the first item of all.
    // A wildcard at the front or in the middle is refused, and so is a part of a code without one.
    const struct {
        const char* typed;
        const char* code;  // empty: refused, the cell stays in editing
    } cases[] = {
        {"a0100*", "A010001"},   {"A010002%", "A010002"}, {"A0100%*", "A010001"}, {"a010002", "A010002"},
        {"A02*", "A020001"},     {"*", "A010001"},        {"A0100*2", ""},        {"*0002", ""},
        {"%A010002", ""},        {"B*", ""},              {"A0100", ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(typeCell(row, C::ItemCode, c.typed));
        // An accepted code closes the cell's editor and a refused one leaves it open, so the
        // presence of a line edit in the current cell shows which of the two happened.
        auto* editor = qobject_cast<QLineEdit*>(win->Grid->indexWidget(win->Grid->currentIndex()));
        EXPECT_EQ(cell(row, C::ItemCode), c.code);
        EXPECT_EQ(editor != nullptr, QString(c.code).isEmpty());
        // Escape gives up the refused text, so the next case can use the same row; only an
        // accepted code moves on to a fresh one.
        if (editor) QTest::keyClick(editor, Qt::Key_Escape);
        else ++row;
    }
    // Six codes are accepted and fill rows 0 to 5 in the order of the cases, so row 1 holds
    // A010002 and row 4 the item found by A02*.
    EXPECT_EQ(cell(0, C::Description), "Bolt");
    EXPECT_EQ(cell(1, C::Rate), "200.00");
    EXPECT_EQ(cell(4, C::Description), "Washer");

    // The list narrows as the code is typed, by the text before the wildcard.
    win->Grid->setFocus();
    win->Grid->setCurrentIndex(win->Grid->model()->index(row, C::ItemCode));
    QTest::keyClick(win->Grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(win->Grid->indexWidget(win->Grid->currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "a01*");
    EXPECT_EQ(win->ItemCodes->list()->count(), 2);  // the inactive washer is not offered
    // Backspace removes only the asterisk. The text then grows from a01 to a010002%, which leaves
    // a single item in the list.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "0002%");
    ASSERT_EQ(win->ItemCodes->list()->count(), 1);
    EXPECT_EQ(win->ItemCodes->list()->item(0)->text(), "A010002  (Nut)");
    // Return with the wildcard still in the text takes the one item that fits and writes its full
    // code into the cell.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell(row, C::ItemCode), "A010002");
}

// The checks in their order with their texts: every fault at once, then taken
// away one by one; nothing is written.
TEST_F(PurchaseBillsSimpleTest, ChecksRefuseInOrder) {
    platform::ScriptedMessages boxes;
    open();
    // Types a bill without faults: one A010001 at 10.50, which is also the net total that the
    // amount faults below are measured against.
    auto typeSound = [this] {
        type(win->D1, "V-2");
        type(win->PartyCodeTxt, "21001005");
        typeCell(0, C::ItemCode, "A010001");
        typeCell(0, C::Quantity, "1");
    };
    typeSound();
    // V-1 replaces V-2 for the one bill that is stored, so the last fault has a bill to clash with
    // while the sound entry, V-2, does not.
    type(win->D1, "V-1");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(bills(), 1);  // serial 1, V-1, today

    using namespace windowtest;
    // The place in the list is the order in which the refusals must come. The amounts go against a
    // net total of 10.50: 11 paid is more than that, and a carriage of -100 brings the total down
    // to -89.50. The last fault, v-1, differs from the stored V-1 only in case and must still
    // count as the same invoice.
    const QVector<SaveFault> faults =
        commonFaults(*win, "1") +
        QVector<SaveFault>{
            {"QuantityOfFiveDecimals", [this] { typeCell(0, C::Quantity, "1.00005"); },
             "The quantity of line 1 cannot have more than four decimals."},
            {"NoVendorInvoice", [this] { type(win->D1, ""); }, "Select correct vendor invoice number."},
            {"NoExpenseAccount", [this] { type(win->IncomeCode, ""); }, "Select a correct expense account."},
            noParty(win->PartyCodeTxt,
                    "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase."),
            {"CashVendorOnCredit", [this] { type(win->PartyCodeTxt, "21001001"); },
             "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / Cash "
             "Purchase Account."},
            unknownLocation(win->LocationList), unknownJob(*win), unknownEmployee(*win),
            {"PaidAboveTheNetTotal", [this] { type(win->Received, "11"); },
             "Amount paid cannot be greater then the total payable."},
            // A carriage credit larger than the gross total: paid above a total below zero.
            {"NetTotalBelowZero", [this] { typeSignedAmount(win->Carriage, "-100"); },
             "Amount paid cannot be greater then the total payable."},
            {"NotAVendor", [this] { type(win->PartyCodeTxt, "12001001"); }, purchases::text::kNotVendor},
            {"NotAPurchaseAccount", [this] { type(win->IncomeCode, "40001001"); }, purchases::text::kNotPurchaseAccount},
            {"SameVendorInvoice", [this] { type(win->D1, "v-1"); },
             "Another bill of this party with the same invoice number and date is already stored, so the two could "
             "not be settled apart. Change the invoice number or the date."}};
    expectRefusalsInOrder(boxes, faults, *win, typeSound);
}

// The find list takes patterns on purpose and opens the chosen bill.
TEST_F(PurchaseBillsSimpleTest, FindListTakesPatterns) {
    platform::ScriptedMessages boxes;
    open();
    // INV-10 is also the beginning of INV-105, so an exact search and a search by prefix give
    // different counts; X-1 fits neither.
    for (const char* inv : {"INV-10", "INV-105", "X-1"}) {
        enterBill(inv, "21001006");
        press(win->SaveBttn);
    }
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    FindForm find(purchases::FindPurchasesSimple());
    EXPECT_EQ(find.windowTitle(), "Find Purchases (Non Tax)");
    EXPECT_EQ(find.rowsModel()->rowCount(), 3);
    find.ColList->setCurrentIndex(3);  // "Vendor Invoice No."
    // Without a wildcard the whole invoice number has to match, though not its case: INV-10 is
    // found and INV-105 is not.
    find.ValueBox->setText("inv-10");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 1);
    find.ValueBox->setText("INV-10%");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 2);
    find.ColList->setCurrentIndex(7);  // "Vendor Name"
    // In the name column a bare word is found inside the text. All three bills belong to this
    // vendor, X-1 included, so a count of three also shows that the earlier condition on the
    // invoice number no longer applies.
    find.ValueBox->setText("steel");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 3);
    // The second row is INV-105, the second bill entered. It has to be the current row before
    // openCurrent, which loads that bill into the window already open.
    find.TranGrid->setCurrentIndex(find.rowsModel()->index(1, 0));
    find.openCurrent();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1->text(), "INV-105");
}

// The lines and the find list take the widths the bill's layout gives, widened where a heading
// or a measured value needs more; a long description keeps its column's width, elided, while the
// rate's column shows its value whole.
TEST_F(PurchaseBillsSimpleTest, TheLinesAndTheListTakeTheirWidthsWidenedForHeadingsAndValues) {
    platform::ScriptedMessages boxes;
    open();
    // The layout gives its widths in twips, 15 to a pixel at 96 dots per inch, so 1395 becomes 93
    // pixels. That is the least a column gets; the heading or a measured value can ask for more,
    // and the largest of the three wins.
    const auto expectWidths = [](const QTableView* grid, const QVector<std::pair<int, int>>& twips) {
        for (const auto& [column, width] : twips)
            EXPECT_EQ(platform::fittedWidth(grid, column),
                      std::max({width / 15, gridchecks::headingNeed(grid, column), gridchecks::valueWidthAsked(grid, column)}))
                << grid->objectName().toStdString() << " column " << column;
        gridchecks::expectColumnsShowHeadingsAndValues(grid);
    };
    expectWidths(win->Grid, {{C::ItemCode, 1395}, {C::Description, 4215}, {C::Quantity, 1200}, {C::Unit, 600},
                             {C::Rate, 1395}, {C::Amount, 1800}, {C::DiscRate, 705}, {C::Discount, 1005},
                             {C::ValueExclTax, 1995}});
    enterBill("INV-1", "21001006");
    const QString longName = QStringLiteral("Hexagon bolts, zinc plated, grade 8.8, with washers and lock nuts, boxed by the hundred");
    // A description far longer than its column and a rate of seven digits before the point are
    // typed to set the two rules against each other: the first may be cut short, the second may
    // not.
    ASSERT_TRUE(typeCell(0, C::Description, longName));
    ASSERT_TRUE(typeCell(0, C::Rate, "9876543.50"));
    EXPECT_EQ(cell(0, C::Description), longName);
    gridchecks::expectColumnsShowHeadingsAndValues(win->Grid);
    // The column stays at 4215 / 15 = 281 pixels. The check after it makes sure the text really
    // needs more, since a name that fitted would prove nothing.
    EXPECT_EQ(platform::fittedWidth(win->Grid, C::Description), 4215 / 15);
    EXPECT_LT(win->Grid->columnWidth(C::Description), gridchecks::widestValueNeed(win->Grid, C::Description));
    EXPECT_GE(win->Grid->columnWidth(C::Rate), gridchecks::widestValueNeed(win->Grid, C::Rate));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    FindForm find(purchases::FindPurchasesSimple());
    find.show();
    // Showing a window leaves work waiting in the event queue; it is run here so the list is laid
    // out before its widths are read.
    QCoreApplication::processEvents();
    ASSERT_EQ(find.rowsModel()->rowCount(), 1);
    expectWidths(find.TranGrid, {{0, 885}, {1, 1050}, {2, 1500}, {3, 1050}, {4, 1500}, {5, 1050}, {6, 2220},
                                 {7, 1545}, {8, 1500}, {9, 1005}, {10, 1005}});
}

// "Print" saves the bill and shows the bill's layout; a new bill follows.
TEST_F(PurchaseBillsSimpleTest, PrintShowsTheBill) {
    platform::ScriptedMessages boxes;
    catchPreviews();
    open();
    enterBill("INV-10", "21001005");
    // Ticked before printing, so the bill is saved as cancelled: the printout must carry the mark,
    // and no payable may be left at the end of the test.
    win->CancelOption->setChecked(true);
    press(win->PrintBill);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(win->RecordMode, -1);
    // DocType is shared session state, and after the print it holds the same 22 as the TranType of
    // the stored bill.
    EXPECT_EQ(session::loginState().DocType, 22);
    const QString text = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    EXPECT_TRUE(text.contains("PURCHASE INVOICE")) << text.toStdString();
    EXPECT_TRUE(text.contains("From: M/s Beta Supplies")) << text.toStdString();
    EXPECT_TRUE(text.contains("INV-10"));
    EXPECT_TRUE(text.contains("Bolt"));
    EXPECT_TRUE(text.contains("Net Total Rs 599.75")) << text.toStdString();
    EXPECT_TRUE(text.contains("CANCELLED"));
    EXPECT_EQ(previews[0].title, "Purchase Bill");
    // The line amounts under their headings, and the sums of all three.
    EXPECT_TRUE(text.contains("Quantity Rate Gross Amount Discount Net Amount")) << text.toStdString();
    EXPECT_TRUE(text.contains("1 Bolt 10.00 Pcs 10.50 105.00 5.25 99.75")) << text.toStdString();
    // The sums cover both lines: 105.00 + 500.00 = 605.00 gross, 5.25 discount from the first line
    // alone, and 599.75 net.
    EXPECT_TRUE(text.contains("Totals Rs 605.00 5.25 599.75"));
    EXPECT_TRUE(text.contains("Additional Discount Rs 0.00"));
    // A cancelled bill leaves no payable.
    EXPECT_EQ(rows("AgingCr", "TranType = 22"), 0);
}

// "Voucher" saves the bill, then prints its ledger lines one second later.
TEST_F(PurchaseBillsSimpleTest, VoucherPrintsTheSavedLedgerLines) {
    platform::ScriptedMessages boxes;
    catchPreviews();
    open();
    enterBill("INV-10", "21001005");
    type(win->Carriage, "20");
    type(win->Received, "100");
    press(win->VoucherBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The save only starts the timer, so nothing has been shown yet. The test then calls the
    // timer's work itself instead of waiting for the second to pass.
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_TRUE(previews.isEmpty());
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    const QString text = pdfText(previews[0]);
    EXPECT_TRUE(text.contains("PURCHASE VOUCHER")) << text.toStdString();
    // Debits first, largest first, then credits, largest first.
    const QStringList block{"50001002 Purchases 599.75",
                            "21001005 Beta Supplies 100.00",
                            "50001004 Carriage & Freight Inwards 20.00",
                            "21001005 Beta Supplies 619.75",
                            "10001001 Cash in Hand 100.00",
                            "Totals 719.75 719.75",
                            "Amount in Words : Rupees six hundred nineteen and 75/100 only."};
    // Debits of 599.75 + 100.00 + 20.00 and credits of 619.75 + 100.00 both give 719.75. The
    // amount in words is the bill's net total, 599.75 + 20 = 619.75, and not the voucher's total.
    // Joining with line breaks means the lines must follow each other with nothing in between.
    EXPECT_TRUE(text.contains(block.join('\n'))) << text.toStdString();
    EXPECT_FALSE(text.contains("CANCELLED"));
    EXPECT_EQ(win->RecordMode, -1);
    // The saved bill took serial 1, so the new bill in the window proposes the next one.
    EXPECT_EQ(win->DocNo->text(), "2");
}

}  // namespace

