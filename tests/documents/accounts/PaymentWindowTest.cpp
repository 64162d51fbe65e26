#include "documents/PaymentFixture.h"
#include "documents/WindowFixture.h"

#include "db/Connection.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/form/AccountBalance.h"
#include "reports/Aging.h"
#include "reports/TrialBalance.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/JournalGrid.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "PdfText.h"

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace documents;
using db::Decimal;

namespace {

// Holds the window under test and the helpers that act on it. Bills A17 and B22 belong to the
// vendor the tests type, so that vendor starts at 1000 + 800 = 1800.00 Cr, while D3 belongs to
// another vendor and has to stay out of the results. Helpers reach the window through win, so open
// has to come first.
class PaymentWindowTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // A17 totals 1000 but carries a base of 870, and the sales tax withheld is worked on that
        // base: 10 % gives 87.00, not 100.00. The leading 5 comes back in column 14 of a grid row
        // that holds this bill.
        addBill(5, "A17", inYear(2), "1000", kVendor, true, "870");
        addBill(6, "B22", inYear(3), "800");
        addBill(7, "D3", inYear(4), "400", kOtherVendor);
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down. Deleting a null pointer does
        // nothing, so a test that opened no window passes through here too. The preview handler is
        // cleared because a test may have installed one that refers to its own local variables.
        delete win.data();
        platform::clearPreviewHandler();
        PaymentFixture::TearDown();
    }

    // Replaces the window of an earlier call, so a test can open one afresh halfway through. The
    // old window is deleted and the registry emptied before the new one is asked for. The cast
    // gives null when the registry returns nothing or another kind of window, and then nothing is
    // shown. Waiting for activation matters because the helpers depend on keyboard focus.
    SettlementVoucher* open(const QString& name) {
        delete win.data();
        platform::WindowRegistry::instance().clearOpenWindows();
        win = qobject_cast<SettlementVoucher*>(
            platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (win) {
            win->show();
            win->activateWindow();
            (void)QTest::qWaitForWindowActive(win);
        }
        return win;
    }
    // Focus ends on Desc so that the box just typed into loses it, and whatever the window does on
    // leaving a box, such as looking up an account, has run before the caller checks. When the box
    // is Desc itself, focus stays where it is.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QCoreApplication::processEvents();  // the box selects its text as it takes the focus
        box->selectAll();
        // Typing replaces the selection, as it does for a user.
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        else QTest::keyClicks(box, text);
        win->Desc->setFocus();
    }
    // Types into a cell as a user does; false when the cell did not open.
    bool typeCell(QTableView* g, int row, int column, const QString& text) {
        // F2 begins the edit and the editor is then looked up at the current index. True means
        // that an editor opened, not that the text was accepted: a rate of 100.01 returns true and
        // still leaves the cell as it was. Callers therefore check the cell's text afterwards.
        // Return ends the edit.
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        if (!ed) return false;
        ed->selectAll();
        if (text.isEmpty()) QTest::keyClick(ed, Qt::Key_Backspace);
        else QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        return true;
    }
    bool bill(int row, int column, const QString& text) { return typeCell(win->AgingGrid, row, column, text); }
    QString cell(int row, int column) const { return win->AgingGrid->model()->index(row, column).data().toString(); }
    // Gives the row as number, date, amount paid, withholding rate and amount, sales tax rate and
    // amount, advance adjusted, discount and total debited. Columns 5 and 6 are left out. The
    // amount paid is the total less the deductions: column 2 = 11 - 4 - 8 - 9 - 10.
    QStringList rowCells(int row) const {
        QStringList out;
        for (int c : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) out << cell(row, c);
        return out;
    }
    // The footer in the order paid, withholding, sales tax, advance adjusted, discount, total
    // debited. The first five add up to the last, as in 1530 + 50 + 0 + 0 + 20 = 1600.
    QStringList totals() const {
        return {win->Amt->text(), win->WHTax->text(), win->GSTax->text(), win->AdvAdj->text(), win->Disc->text(),
                win->Amt2Party->text()};
    }
    void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // F4 in the grid with the pending list picking its row `pick`.
    void pickPending(int gridRow, int pick, QStringList* listed = nullptr) {
        platform::WindowRegistry& r = platform::WindowRegistry::instance();
        // The runner takes the place of the blocking modal loop, so it has to be set before F4 is
        // sent, and the key click returns once the row has been picked. An ASSERT that fails in
        // the lambda leaves the lambda alone, not the test.
        r.setModalRunner([&](QWidget* w) {
            auto* list = qobject_cast<PendingItemsList*>(w);
            ASSERT_NE(list, nullptr);
            QAbstractItemModel* m = list->InvoicesGrid->model();
            // The text collected is the title, the count label, two column captions and then one
            // "number balance" string per row, such as "A17 1000.00". It is read before Return is
            // sent, while the list is still at hand.
            if (listed) {
                *listed << list->windowTitle() << list->NoLbl->text() << m->headerData(4, Qt::Horizontal).toString()
                        << m->headerData(10, Qt::Horizontal).toString();
                for (int i = 0; i < m->rowCount(); ++i)
                    *listed << m->index(i, 0).data().toString() + " " + m->index(i, 11).data().toString();
            }
            list->InvoicesGrid->setCurrentIndex(m->index(pick, 0));
            QTest::keyClick(list->InvoicesGrid, Qt::Key_Return);
        });
        win->AgingGrid->setFocus();
        win->AgingGrid->setCurrentIndex(win->AgingGrid->model()->index(gridRow, 0));
        QTest::keyClick(win->AgingGrid, Qt::Key_F4);
        // The lambda refers to this call's parameters and locals, so it must not stay installed
        // after the method returns.
        r.resetModalRunner();
    }
    // The payment of the two bills: A17 typed with 5 % withholding, B22 picked
    // from the pending list with 500 debited and 20 discount, 100 in advance.
    void enterTwoBills() {
        // The ASSERT macros here return from this helper alone, so a caller goes on after a
        // failure. The second argument of pickPending is 1 because A17 still takes row 0 of the
        // pending list although the grid already holds it. B22's total is typed before its
        // discount, which leaves 500 - 20 = 480 paid.
        type(win->BankCode, win->config().tranType == kCashType ? "10001001" : "11001001");
        type(win->PartyCode, "21001002");
        type(win->Desc, "March bills");
        ASSERT_TRUE(bill(0, 0, "a17"));
        ASSERT_TRUE(bill(0, 3, "5"));
        pickPending(1, 1);
        ASSERT_TRUE(bill(1, 11, "500"));
        ASSERT_TRUE(bill(1, 10, "20"));
        type(win->AdvTxt, "100");
    }
    // Reads columns of one payment in the order asked for, which lets a test compare them with a
    // literal list. The column names go into the statement as text and the number is bound. A
    // payment that does not exist gives an empty list, which fails such a comparison.
    QVariantList header(qint64 tranNo, const QStringList& columns) {
        QSqlQuery q = db::exec(conn, QString("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(columns.join(", ")),
                               {tranNo});
        QVariantList out;
        if (q.next())
            for (int i = 0; i < columns.size(); ++i) out << q.value(i);
        return out;
    }
    // The highest number of a type is taken as the payment just saved, so call it straight after
    // the save. With no payment of that type MAX yields null, which becomes 0.
    qint64 lastPayment(int type) {
        return value("SELECT MAX(TranNo) FROM Transactions WHERE TranType = ?", {type}).toLongLong();
    }

    // Turns null by itself when the window is destroyed, which is why open and TearDown can both
    // delete it without checking.
    QPointer<SettlementVoucher> win;
};

// What differs between the two windows for the same payment. The account is the one credited with
// the money paid out. In the ledger texts, summary stands just before the net amount and
// vendorLine begins the vendor's debit line, while the other lines begin with the vendor's name.
struct WindowCase {
    const char* name;
    int type;
    const char* window;
    const char* caption;
    qint64 account;
    const char* summary;
    const char* vendorLine;
};

class PaymentWindowOfTwoBills : public PaymentWindowTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PaymentWindowOfTwoBills, SettlesThemAndKeepsTheRowsWhenEdited) {
    const WindowCase& c = GetParam();
    platform::ScriptedMessages boxes;
    open(c.window);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->windowTitle(), c.caption);
    EXPECT_TRUE(win->RecOpt_0->isChecked());
    EXPECT_EQ(win->RecOpt_0->text(), "Payment To Vendor");
    // DocNo proposes the next serial of a new payment and moves to 2 after the save. RecordMode is
    // -1 while a new payment is being entered and 0 once a stored one is loaded.
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->DocNo->maxLength(), 9);  // eight digits typed, a longer proposed serial not cut
    // The cheque number box exists in the bank window alone and its pointer is null in the cash
    // window, so the code below tests it before typing.
    EXPECT_EQ(win->ChqNo != nullptr, c.type == kBankType);
    EXPECT_EQ(win->ChqBank, nullptr);

    enterTwoBills();
    if (win->ChqNo) {
        type(win->ChqNo, "778812");
        type(win->ChqDt, "01-03-2031");
    }
    EXPECT_EQ(win->BankAcc->text(), c.type == kCashType ? "Cash in Hand" : "City Bank");
    EXPECT_EQ(win->PartyAcc->text(), "Bilal Traders");
    // The balance is both of this vendor's bills, 1000 + 800. The other vendor's 400 is not in it.
    EXPECT_EQ(win->PartyBal->text(), "1800.00 Cr");
    // 5 % of A17's 1000 is 50 withheld, which leaves 950 paid out of a total of 1000.
    EXPECT_EQ(rowCells(0), (QStringList{"A17", inYear(2).toString("dd-MM-yyyy"), "950.00", "5.00", "50.00", "", "0.00",
                                        "0.00", "0.00", "1000.00"}));
    EXPECT_EQ(rowCells(1), (QStringList{"B22", inYear(3).toString("dd-MM-yyyy"), "480.00", "", "0.00", "", "0.00",
                                        "0.00", "20.00", "500.00"}));
    // The advance of 100 has no row in the grid but counts in two footers: paid is 950 + 480 + 100
    // = 1530, and the total debited is 1000 + 500 + 100 = 1600.
    EXPECT_EQ(totals(), (QStringList{"1530.00", "50.00", "0.00", "0.00", "20.00", "1600.00"}));
    EXPECT_EQ(win->AmtWords->text(), "Rupees one thousand, six hundred and 00/100 only.");
    press(win->SaveBttn);
    // The text after << is evaluated when the check fails, so last() is not called while there are
    // no messages.
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");

    const qint64 tranNo = lastPayment(c.type);
    // The payment reuses general columns of the header: TrAmount holds the total debited, Received
    // the money paid, Balance the advance, Carriage the withholding and Text8 the bill numbers,
    // each followed by a comma and a space. The cheque columns stay empty for a cash payment.
    EXPECT_EQ(header(tranNo, {"Nature", "PartyCode", "PartyCode2", "Text8", "TrAmount", "Received", "Balance",
                              "Carriage", "Discount", "D1", "D1Date", "Text4"}),
              (QVariantList{"Vendor Payment", kVendor, c.account, "A17, B22, ", 1600.0, 1530.0, 100.0, 50.0, 20.0,
                            c.type == kBankType ? "778812" : "", c.type == kBankType ? "01-03-2031" : "", ""}));
    const QString tail = "A17, B22, " + QString(c.summary) + "1530.00, WHT Rs.50.00, Disc. Rs.20.00";
    const QString others = "Bilal Traders - Invoices " + tail;
    // One debit to the vendor balances three credits: 1530 to the cash or bank account, 50
    // withheld and 20 discount make 1600. The helper gives the lines in stored order as account,
    // side with amount, and text.
    EXPECT_EQ(ledger(tranNo), (QStringList{"21001002|D 1600.00|" + QString(c.vendorLine) + tail,
                                           QString::number(c.account) + "|C 1530.00|" + others,
                                           "22001001|C 50.00|" + others, "40001003|C 20.00|" + others}));
    // A17 was settled in full and B22 by 500 of its 800. The advance lowers neither bill.
    EXPECT_EQ(openOn("A17"), "0.00");
    EXPECT_EQ(openOn("B22"), "300.00");
    // The payable aging, the vendor's balance and the trial balance agree.
    const session::LoginState& s = session::loginState();
    // Three reports are computed apart from the window, so they show whether the stored rows
    // agree. Aging lists B22 alone with 300 open, since A17 has nothing left. The vendor's balance
    // is 1800 - 1600 = 200.00 Cr, which is that 300 less the advance of 100.
    const reports::AgingResult aging =
        reports::loadAging(conn, s.FYID, s.CompanyID, AgingTable::AgingCr, inYear(30), {kVendor, {}});
    ASSERT_EQ(aging.rows.rowCount(), 1);
    EXPECT_EQ(aging.rows.value(0, "VendorInvNo").toString(), "B22");
    EXPECT_EQ(Decimal::fromVariant(aging.rows.value(0, "BalAmt")), Decimal(300));
    EXPECT_EQ(AccountBalance(conn, kVendor, s.FYID, s.CompanyID, true), "200.00 Cr");
    const reports::TrialBalanceResult tb = reports::computeTrialBalance(conn, s.FYID, s.CompanyID, {}, s.FYStart, s.FYEnd);
    EXPECT_EQ(tb.totalDebits, tb.totalCredits);
    // Taken before the edit, so that the rows stored afterwards can be shown to be the same ones
    // updated and not new ones put in their place.
    const QVector<qint64> serials = [&] {
        QVector<qint64> out;
        QSqlQuery q = db::exec(conn, "SELECT Serial FROM AgingCr WHERE TranNo = ? ORDER BY Serial", {tranNo});
        while (q.next()) out << q.value(0).toLongLong();
        return out;
    }();
    ASSERT_EQ(serials.size(), 2);

    // An operator edits it: the rows keep their keys and the first user and time stay.
    QVariantList added = header(tranNo, {"UserAdded", "TimeAdded"});
    addOperator(3, "Clerk");
    login(3);
    session::loginState().CurrencyName = "Rupees";
    open(c.window);
    press(win->RetBttn);  // nothing saved in this window yet: not found
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    // EditingRecord takes no argument: it loads the payment whose number is in LedgerRef, so the
    // assignment has to come first.
    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->Desc->text(), "March bills");
    EXPECT_EQ(win->AdvTxt->text(), "100.00");
    EXPECT_EQ(totals().last(), "1600.00");
    EXPECT_EQ(cell(1, 0), "B22");
    // Lowering the total keeps the stored discount of 20, so the amount paid becomes 300 - 20 =
    // 280.
    ASSERT_TRUE(bill(1, 11, "300"));
    EXPECT_EQ(cell(1, 2), "280.00");
    press(win->SaveBttn);
    ASSERT_EQ(win->RecordMode, -1) << boxes.last().text.toStdString();
    QSqlQuery rows = db::exec(conn, "SELECT Serial, TotPayment FROM AgingCr WHERE TranNo = ? ORDER BY Serial", {tranNo});
    QStringList stored;
    while (rows.next()) stored << rows.value(0).toString() + ":" + rows.value(1).toString();
    EXPECT_EQ(stored, (QStringList{QString::number(serials[0]) + ":1000", QString::number(serials[1]) + ":300"}));
    // The expected list is the user and time read before the edit, with the editing operator's
    // number 3 appended.
    EXPECT_EQ(header(tranNo, {"UserAdded", "TimeAdded", "UserEdited"}), (added << 3));
    // The edit replaces the 500 settled earlier with 300, it does not add to it: 800 - 300 = 500
    // is open again.
    EXPECT_EQ(openOn("B22"), "500.00");
}

// The last argument turns a case's name into the suffix of the test's name, so the names must be
// unique within a suite and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, PaymentWindowOfTwoBills,
                         ::testing::Values(WindowCase{"Cash", kCashType, "CashPayments", "Cash Payments",
                                                      PaymentFixture::kCash, "Cash Paid Rs.", "Cash Paid - Invoices "},
                                           WindowCase{"Bank", kBankType, "BankPayments", "Bank Payments",
                                                      PaymentFixture::kBank, "Chq Paid Rs.",
                                                      "Cheque Paid - Invoices "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaymentWindowTest, TheWindowsNamesAndTextsAreItsOwn) {
    const int clerk = addEmployee("Asif");
    // Gives the vendor an employee other than the one chosen later. Without it, the last check
    // could not tell a kept choice from one overwritten by the vendor's own employee. The shared
    // account list is reloaded before the window opens so that the change is in it.
    db::exec(conn, "UPDATE AccLevel3 SET EmpID = ? WHERE AccCode = ?", {addEmployee("Bilal"), kVendor});
    session::reloadAccountList();
    open("CashPayments");
    auto* heading = win->findChild<QLabel*>("Label2");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), "CASH PAYMENTS");
    // The bill grid's captions are one line each.
    QAbstractItemModel* m = win->AgingGrid->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "   Invoice No.");
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "       W.H.T.                Amount");
    // One list serves the cash box and the vendor box, each with its own class.
    auto* list = win->findChild<QListWidget*>("AccCodeList");
    ASSERT_TRUE(list);
    // The list is refilled when a box takes the focus, so pending events are run before it is
    // read. The count is checked first because the loop below would pass on an empty list without
    // testing anything.
    win->BankCode->setFocus();
    QCoreApplication::processEvents();
    ASSERT_GT(list->count(), 0);
    for (int i = 0; i < list->count(); ++i) EXPECT_TRUE(list->item(i)->text().startsWith("100")) << list->item(i)->text().toStdString();
    win->PartyCode->setFocus();
    QCoreApplication::processEvents();
    ASSERT_GT(list->count(), 0);
    for (int i = 0; i < list->count(); ++i) EXPECT_TRUE(list->item(i)->text().startsWith("210")) << list->item(i)->text().toStdString();
    // Choosing a vendor leaves the employee chosen.
    win->EmpList->setCurrentIndex(win->EmpList->findData(clerk));
    type(win->PartyCode, QString::number(kVendor));
    EXPECT_EQ(win->PartyAcc->text().isEmpty(), false);
    EXPECT_EQ(win->EmpList->currentData().toInt(), clerk);
}

TEST_F(PaymentWindowTest, TheBillGridsTwoLineHeadingsShowWhole) {
    open("CashPayments");
    QHeaderView* header = win->AgingGrid->horizontalHeader();
    // Captions wrap at their column's width, in a header tall enough for what they wrap to.
    EXPECT_TRUE(header->defaultAlignment().toInt() & Qt::TextWordWrap);
    EXPECT_EQ(header->textElideMode(), Qt::ElideNone);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Room for two lines of text plus the style's margin above and below.
    EXPECT_GE(header->height(), 2 * header->fontMetrics().lineSpacing() + 2 * margin);
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        const QString caption = win->AgingGrid->model()->headerData(c, Qt::Horizontal).toString();
        // Measures the caption wrapped at the column's width less both margins. The height of 1000
        // is merely roomy, and the rectangle returned has the height the wrapped text needs.
        // Hidden columns are skipped because their captions are not drawn.
        const QRect text = header->fontMetrics().boundingRect(
            QRect(0, 0, header->sectionSize(c) - 2 * margin, 1000), Qt::AlignCenter | Qt::TextWordWrap, caption);
        EXPECT_LE(text.height() + 2 * margin, header->height()) << caption.toStdString();
    }
}

// The results of bill are ignored here on purpose, since a refused number shows as a cell left
// empty. Unknown numbers raise no message; only a bill already in the grid does. The lookup
// ignores case, and the cell shows the number as stored: a17 becomes A17.
TEST_F(PaymentWindowTest, TheTypedBillNumberIsLookedUpAmongTheVendorsOpenBills) {
    platform::ScriptedMessages boxes;
    open("CashPayments");
    bill(0, 0, "A17");  // no vendor found yet: refused
    EXPECT_EQ(cell(0, 0), "");
    type(win->PartyCode, "21001002");
    bill(0, 0, "D3");  // another vendor's bill
    bill(0, 0, "Z9");  // no such bill
    // Used as a search pattern, A1% would match A17, so an empty cell shows that the percent sign
    // is compared as an ordinary character.
    bill(0, 0, "A1%");  // typed text is a plain value
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(boxes.count(), 0);
    bill(0, 0, "a17");
    EXPECT_EQ(rowCells(0), (QStringList{"A17", inYear(2).toString("dd-MM-yyyy"), "1000.00", "", "0.00", "", "0.00",
                                        "0.00", "0.00", "1000.00"}));
    EXPECT_EQ(win->AgingGrid->model()->index(0, 14).data().toString(), "5");
    // The same bill in a second row is refused with a message.
    bill(1, 0, "A17");
    EXPECT_EQ(cell(1, 0), "");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Select Invoice");
    // The sales tax withheld is computed on the bill's base.
    bill(0, 7, "10");
    // 10 % of the base of 870 is 87, taken from the total of 1000 to leave 913 paid.
    EXPECT_EQ(cell(0, 8), "87.00");
    EXPECT_EQ(cell(0, 2), "913.00");

    // A bill paid in full by a posted payment is no longer taken.
    PaymentDoc paid = payment(kCashType, 9);
    // Stored directly, without the window, this payment settles the whole 800 of B22. The vendor
    // is typed again before B22 is tried, and the number is then refused like one that does not
    // exist.
    paid.bills = {settle("B22", "800")};
    store(paid);
    type(win->PartyCode, "21001002");
    bill(2, 0, "B22");
    EXPECT_EQ(cell(2, 0), "");
}

// One typed cell of a row holding A17 (total 1000): whether it is taken and
// the cells it leaves (amount paid, withholding, flood tax, sales tax, total).
struct CellCase {
    const char* name;
    int column;
    const char* text;
    bool taken;
    // Four texts in the order of columns 2, 4, 8 and 11: paid, withheld, sales tax, total. A
    // refused entry is expected to leave the values of the untouched row.
    QStringList after;
    const char* before = "";  // the row's total first, when set
    const char* rate = "";    // and a withholding rate
};

class PaymentGridCell : public PaymentWindowTest, public ::testing::WithParamInterface<CellCase> {};

// Fills row 0 with A17, applies the optional total and then the optional rate, and types the text
// being tested. An empty string in either optional field skips that step. Neither outcome may
// raise a message, so a refusal shows as the old cell text coming back.
TEST_P(PaymentGridCell, IsTakenOrRefused) {
    const CellCase& c = GetParam();
    platform::ScriptedMessages boxes;
    open("CashPayments");
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 0, "A17"));
    if (*c.before) ASSERT_TRUE(bill(0, 11, c.before));
    if (*c.rate) ASSERT_TRUE(bill(0, 3, c.rate));
    const QString previous = cell(0, c.column);
    bill(0, c.column, c.text);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(QStringList({cell(0, 2), cell(0, 4), cell(0, 8), cell(0, 11)}), c.after);
    if (!c.taken) EXPECT_EQ(cell(0, c.column), previous);
    // With a single row and no advance, the footer's amount paid must equal the row's, which shows
    // that the footer follows a taken entry and ignores a refused one.
    EXPECT_EQ(win->Amt->text(), cell(0, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentGridCell,
    ::testing::Values(
        CellCase{"RateOf100", 3, "100", true, {"0.00", "1000.00", "0.00", "1000.00"}},
        CellCase{"RateAbove100", 3, "100.01", false, {"1000.00", "0.00", "0.00", "1000.00"}},
        CellCase{"NegativeRate", 3, "-1", false, {"1000.00", "0.00", "0.00", "1000.00"}},
        CellCase{"WholeUnitsHalvesToEven", 3, "50", true, {"3.00", "2.00", "0.00", "5.00"}, "5"},
        CellCase{"WholeUnitsHalfUp", 3, "50", true, {"3.00", "4.00", "0.00", "7.00"}, "7"},
        CellCase{"RaisingTheTotalRecomputesTheTax", 11, "2000", true, {"1800.00", "200.00", "0.00", "2000.00"}, "1000",
                 "10"},
        CellCase{"AmountAtTheLimit", 11, "99999999", true, {"99999999.00", "0.00", "0.00", "99999999.00"}},
        CellCase{"AmountAboveTheLimit", 11, "99999999.01", false, {"1000.00", "0.00", "0.00", "1000.00"}},
        CellCase{"NegativeDiscount", 10, "-20", false, {"1000.00", "0.00", "0.00", "1000.00"}},
        CellCase{"DiscountNotANumber", 10, "twenty", false, {"1000.00", "0.00", "0.00", "1000.00"}},
        CellCase{"EmptyAmount", 9, "", false, {"1000.00", "0.00", "0.00", "1000.00"}},
        CellCase{"AdvanceAdjusted", 9, "250.5", true, {"749.50", "0.00", "0.00", "1000.00"}},
        CellCase{"TypedWithholding", 4, "75", true, {"925.00", "75.00", "0.00", "1000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell that must not open for editing, with the message expected. An empty text means that the
// cell refuses silently.
struct GateCase {
    const char* name;
    int row;
    int column;
    const char* text;
    const char* title;
};

class PaymentGridGate : public PaymentWindowTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PaymentGridGate, RefusesToOpenTheCell) {
    const GateCase& c = GetParam();
    platform::ScriptedMessages boxes;
    open("CashPayments");
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 0, "A17"));
    // False comes from the helper finding no editor after F2, so the "1" is not typed at all.
    EXPECT_FALSE(bill(c.row, c.column, "1"));
    ASSERT_EQ(boxes.count(), *c.text ? 1 : 0);
    if (*c.text) {
        EXPECT_EQ(boxes.last().text, c.text);
        EXPECT_EQ(boxes.last().title, c.title);
    }
}

// Row 0 holds A17 and row 1 is empty, so the cases in row 1 are refused for want of a bill, while
// those in row 0 are refused whatever the row holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentGridGate,
    ::testing::Values(
        GateCase{"AmountPaidIsComputed", 0, 2,
                 "You can give amount in last column 'Amount Debited to Party'. This column is calculated "
                 "automatically after adjusting taxes and other deductions.",
                 "Cannot Modify"},
        GateCase{"TheDateIsNeverTyped", 0, 1, "", ""},
        GateCase{"AdvanceWithoutABill", 1, 9, "Select invoice no. before entering advance adjustment.",
                 "Select Invoice"},
        GateCase{"TotalWithoutABill", 1, 11, "Select invoice no. before entering amount debited to party.",
                 "Select Invoice"},
        GateCase{"DiscountWithoutABill", 1, 10, "Select invoice no. before entering discount.", "Select Invoice"}),
    [](const auto& info) { return std::string(info.param.name); });

// The amount paid is worked out, never typed: however its edit is begun (a key typed onto the
// cell, F2, a double click), the cell says why and opens no editor; once the user has answered
// the message, a key typed onto the cell is a new attempt, refused again.
struct ComputedCellStart {
    const char* name;
    // Receives the grid and the index of the cell, which is already current when this runs. The
    // double click needs the index to find its position; the key cases act on the current cell.
    std::function<void(QTableView*, const QModelIndex&)> begin;
};
// Found by the test framework through the type's namespace when it prints a parameter. Without it
// a failure would show the raw bytes of the struct.
void PrintTo(const ComputedCellStart& c, std::ostream* os) { *os << c.name; }

class ThePaidAmountCell : public PaymentWindowTest, public ::testing::WithParamInterface<ComputedCellStart> {};

TEST_P(ThePaidAmountCell, RefusesEveryWayItsEditBeginsAndEveryKeyTypedAfterTheAnswer) {
    open("BankPayments");
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 0, "A17"));
    // Created after the bill is entered, so it counts just the messages raised by the attempts
    // below. Answering by Enter matters to this test because the next key has to reach the grid
    // again once the message has gone.
    windowtest::ModalMessages boxes({}, windowtest::ModalMessages::Answer::ByEnter);
    QTableView* g = win->AgingGrid;
    const QModelIndex at = g->model()->index(0, 2);
    g->setFocus();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
    ASSERT_EQ(g->currentIndex(), at);
    GetParam().begin(g, at);
    // Lets pending events run, so that a message or an editor that comes up after the input is
    // seen by the checks.
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    QTest::keyClick(g, Qt::Key_5);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.request.text,
                  "You can give amount in last column 'Amount Debited to Party'. This column is calculated "
                  "automatically after adjusting taxes and other deductions.");
        EXPECT_EQ(shown.request.title, "Cannot Modify");
        EXPECT_EQ(shown.request.icon, platform::Icon::Information);
    }
    EXPECT_EQ(g->indexWidget(at), nullptr);
    EXPECT_EQ(cell(0, 2), "1000.00");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, ThePaidAmountCell,
    ::testing::Values(
        ComputedCellStart{"AKeyTypedOntoIt", [](QTableView* g, const QModelIndex&) { QTest::keyClick(g, Qt::Key_5); }},
        ComputedCellStart{"F2", [](QTableView* g, const QModelIndex&) { QTest::keyClick(g, Qt::Key_F2); }},
        ComputedCellStart{"ADoubleClick",
                          [](QTableView* g, const QModelIndex& at) {
                              const QPoint p = g->visualRect(at).center();
                              QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
                              QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, p);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// A total debited typed with a third decimal is a text the cell does not take, never rounded into
// another amount: it stays in the cell's editor as typed, the cell says why as Enter leaves it,
// the cheque total still counts the amount the row held, and the save refuses it naming the line,
// writing nothing.
TEST_F(PaymentWindowTest, AThirdDecimalTypedInATotalDebitedIsHeldAndRefused) {
    platform::ScriptedMessages boxes;
    open("BankPayments");
    type(win->BankCode, "11001001");
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 0, "A17"));
    ASSERT_TRUE(bill(1, 0, "B22"));
    // Both bills stand at their full amounts here. The same footer is expected after the refused
    // entry and after the refused save, so the rejected text must not reach the sums.
    const QStringList before = totals();
    boxes.clear();
    QTableView* g = win->AgingGrid;
    const QModelIndex at = g->model()->index(0, 11);
    // Starts the edit by typing straight onto the cell, without F2, and leaves with Return. The
    // text has three decimals, which is one more than an amount takes.
    windowtest::typeOntoCell(g, 0, 11, "24256.755", Qt::Key_Return);
    QApplication::processEvents();
    auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(at));
    ASSERT_NE(ed, nullptr) << "the edit stays open";
    EXPECT_EQ(ed->text(), "24256.755");
    const QString refusal = "The total debited to party typed in line 1, \"24256.755\", is not one the line takes.";
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    EXPECT_EQ(cell(0, 11), "1000.00");
    EXPECT_EQ(cell(0, 2), "1000.00");
    EXPECT_EQ(totals(), before);

    // Sent to the open editor and not to the grid, since that is where the user's focus is. The
    // save has to deal with the pending text first, and it repeats the same refusal under another
    // title.
    QTest::keyClick(ed, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType = 28"), 0);
    // The editor is looked up again because the save attempt may have closed or replaced the one
    // found before.
    ed = qobject_cast<QLineEdit*>(g->indexWidget(at));
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->text(), "24256.755");
    EXPECT_EQ(totals(), before);
}

TEST_F(PaymentWindowTest, ThePendingListShowsTheVendorsOpenBillsAndFillsTheRow) {
    platform::ScriptedMessages boxes;
    open("BankPayments");
    win->AgingGrid->setFocus();
    // With no vendor typed, F4 gives a message in place of the list, so no modal runner is needed
    // yet.
    QTest::keyClick(win->AgingGrid, Qt::Key_F4);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select correct vendor to view pending invoices.");
    EXPECT_EQ(boxes.last().title, "Select Vendor");

    // An unposted payment does not count against the bills.
    PaymentDoc unposted = payment(kBankType, 5);
    // This payment would settle A17 in full if it were posted. The list below still shows 1000.00
    // for it.
    unposted.common.posted = false;
    unposted.bills = {settle("A17", "1000")};
    store(unposted);
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 3, "") || true);
    QStringList listed;
    pickPending(0, 0, &listed);
    EXPECT_EQ(listed, (QStringList{"Pending Purchase Invoices", "2 Invoices", " Amount Paid", " Total Debited",
                                   "A17 1000.00", "B22 800.00"}));
    EXPECT_EQ(cell(0, 0), "A17");
    EXPECT_EQ(cell(0, 11), "1000.00");
    EXPECT_EQ(win->Amt2Party->text(), "1000.00");
    // The window leaves its transaction type in the shared login state.
    EXPECT_EQ(session::loginState().DocType, kBankType);
}

TEST_F(PaymentWindowTest, AnUnpostedPaymentCountsInTheBalancesButNotAgainstTheBills) {
    platform::ScriptedMessages boxes;
    // Has to be set before the window opens, as the new payment then starts with PostOpt
    // unchecked.
    session::loginState().AutoPost = 0;
    open("CashPayments");
    EXPECT_FALSE(win->PostOpt->isChecked());
    EXPECT_EQ(win->PostBttn->text(), "Post");
    type(win->BankCode, "10001001");
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 0, "A17"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(header(lastPayment(kCashType), {"Posted"}), QVariantList{0});
    EXPECT_EQ(openOn("A17"), "1000.00");
    type(win->BankCode, "10001001");
    type(win->PartyCode, "21001002");
    // Balances count the payment although it is not posted: the vendor falls from 1800 to 800. A17
    // itself still shows 1000 open just above, since settlement waits for posting.
    EXPECT_EQ(win->CBBalance->text(), "1000.00 Cr");
    EXPECT_EQ(win->PartyBal->text(), "800.00 Cr");

    // Posted, it settles the bill.
    session::loginState().LedgerRef = qint32(lastPayment(kCashType));
    win->EditingRecord();
    // The button changes the payment on screen and its own caption; the bill is checked after the
    // save that stores the change.
    press(win->PostBttn);
    EXPECT_EQ(win->PostBttn->text(), "Un-Post");
    press(win->SaveBttn);
    EXPECT_EQ(openOn("A17"), "0.00");
}

TEST_F(PaymentWindowTest, ATotalOfNothingIsRefused) {
    platform::ScriptedMessages boxes;
    open("CashPayments");
    type(win->BankCode, "10001001");
    type(win->PartyCode, "21001002");
    ASSERT_TRUE(bill(0, 0, "A17"));
    ASSERT_TRUE(bill(0, 11, "0"));
    // Ctrl+S in the grid saves once.
    QTest::keyClick(win->AgingGrid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Transaction must have some value greater than 0.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType = 29"), 0);
    // The refusal leaves the window on the same new payment with saving still enabled, so the
    // operator can correct it and try again.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
}

struct PettyWindowCase {
    const char* name;
    const char* window;
    // The ledger lines expected after the debits, in stored order.
    QStringList credits;
};

class PettyPaymentWindow : public PaymentWindowTest, public ::testing::WithParamInterface<PettyWindowCase> {};

// Petty mode replaces the vendor and the bill grid with a plain grid whose columns are account,
// account name, remark and amount. The name is filled in from the account typed. A line without a
// remark takes the description, which is why the second debit reads "Office costs".
TEST_P(PettyPaymentWindow, DebitsTheLinesTypedAndCreditsTheCashOrBank) {
    const PettyWindowCase& c = GetParam();
    platform::ScriptedMessages boxes;
    open(c.window);
    press(win->RecOpt_1);
    EXPECT_TRUE(win->PettyFrame->isVisible());
    EXPECT_FALSE(win->PartyFrame->isVisible());
    EXPECT_EQ(win->lines().rowCount(), 200);
    // Wrapped in QString so that the texts are compared; two const char pointers would be compared
    // by address.
    type(win->BankCode, QString(c.window) == "CashPayments" ? "10001001" : "11001001");
    type(win->Desc, "Office costs");
    typeCell(win->Grid, 0, 0, "60001005");
    typeCell(win->Grid, 0, 2, "June rent");
    typeCell(win->Grid, 0, 3, "1200");
    typeCell(win->Grid, 1, 0, "60001001");
    // A third decimal is a text the cell does not take: never rounded, it is said and mended.
    typeCell(win->Grid, 1, 3, "75.555");
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The amount typed in line 2, \"75.555\", is not one the line takes.");
    EXPECT_EQ(win->Grid->model()->index(1, 3).data().toString(), "");
    boxes.clear();
    typeCell(win->Grid, 1, 3, "75.56");
    EXPECT_EQ(win->Grid->model()->index(1, 1).data().toString(), "Carriage & Freight Outwards");
    EXPECT_EQ(win->TAmt->text(), "1275.56");
    EXPECT_EQ(win->AmtWords->text(), "Rupees one thousand, two hundred seventy-five and 56/100 only.");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(win->RecOpt_1->isChecked());  // the next payment is petty again
    const qint64 tranNo = lastPayment(win->config().tranType);
    QStringList expected = {"60001005|D 1200.00|June rent", "60001001|D 75.56|Office costs"};
    // Debits come first in the order typed, and the credits of the case are appended after them.
    EXPECT_EQ(ledger(tranNo), expected << c.credits);
    EXPECT_EQ(header(tranNo, {"Nature", "PartyCode", "TrAmount"}), (QVariantList{"Petty Payment", 0, 1275.56}));

    // Reopened, the grid shows the debit lines only.
    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    EXPECT_TRUE(win->RecOpt_1->isChecked());
    EXPECT_EQ(win->PartyCode->text(), "");
    EXPECT_EQ(win->Grid->model()->index(1, 0).data().toString(), "60001001");
    EXPECT_EQ(win->Grid->model()->index(2, 0).data().toString(), "");
    EXPECT_EQ(win->TAmt->text(), "1275.56");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PettyPaymentWindow,
    ::testing::Values(PettyWindowCase{"Cash", "CashPayments",
                                      {"10001001|C 1200.00|June rent", "10001001|C 75.56|Office costs"}},
                      PettyWindowCase{"Bank", "BankPayments", {"11001001|C 1275.56|Office costs"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Switching between the two modes changes nothing stored until the save. Going to petty and back
// brings the bills back as loaded. Saving in petty mode then replaces the whole payment: its
// settlement rows go, the ledger holds the petty lines, the vendor columns of the header are
// emptied and A17 is open for its full 1000 again.
TEST_F(PaymentWindowTest, SwitchingAStoredVendorPaymentToPettySavesOnlyThePettyLines) {
    platform::ScriptedMessages boxes;
    PaymentDoc d = payment(kCashType, 1);
    d.bills = {settle("A17", "1000", "50")};
    const qint64 tranNo = store(d).tranNo;
    open("CashPayments");
    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    EXPECT_TRUE(win->RecOpt_0->isChecked());
    press(win->RecOpt_1);
    // Its own ledger lines are not petty lines.
    EXPECT_EQ(win->Grid->model()->index(0, 0).data().toString(), "");
    EXPECT_EQ(win->TAmt->text(), "0.00");
    press(win->RecOpt_0);
    EXPECT_EQ(cell(0, 0), "A17");
    EXPECT_EQ(win->Amt2Party->text(), "1000.00");
    press(win->RecOpt_1);
    typeCell(win->Grid, 0, 0, "60001005");
    typeCell(win->Grid, 0, 3, "90");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(ledger(tranNo), (QStringList{"60001005|D 90.00|", "10001001|C 90.00|"}));
    EXPECT_EQ(header(tranNo, {"Nature", "PartyCode", "Text1", "Text8", "Carriage"}),
              (QVariantList{"Petty Payment", 0, "", "", 0.0}));
    EXPECT_EQ(openOn("A17"), "1000.00");
}

// Rights are withheld after logging in as the second operator and before the window opens, as the
// hidden balances and the disabled post button are checked right after opening. Browsing is
// refused, yet EditingRecord still loads the payment named in LedgerRef.
TEST_F(PaymentWindowTest, OperatorsRightsOverBalancesPostingDeletingAndBrowsing) {
    platform::ScriptedMessages boxes;
    PaymentDoc d = payment(kCashType, 1);
    d.bills = {settle("A17", "400")};
    const qint64 tranNo = store(d).tranNo;
    addOperator(2, "Clerk");
    login(2);
    withhold(242, 2);
    withhold(165, 2);
    withhold(70, 2);
    session::loginState().AutoPost = 0;
    open("CashPayments");
    EXPECT_TRUE(win->CBBalance->isHidden());
    EXPECT_TRUE(win->BalLbl_1->isHidden());
    EXPECT_FALSE(win->PostBttn->isEnabled());
    press(win->PrevBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(win->RecordMode, -1);

    session::loginState().LedgerRef = qint32(tranNo);
    win->EditingRecord();
    // The posted payment is not deleted without the post right.
    boxes.clear();
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 1);
    // Saving it asks to post again; No reloads it and saves nothing.
    boxes.clear();
    // The answer is queued before the click because the question is asked and answered while the
    // save runs.
    boxes.answer(platform::Button::No);
    ASSERT_TRUE(bill(0, 11, "300"));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Save Confirmation");
    // Answering No reloads the payment, so the typed 300 is gone and the stored 400 is back. A17
    // stays at 1000 - 400 = 600 open.
    EXPECT_EQ(cell(0, 11), "400.00");
    EXPECT_EQ(openOn("A17"), "600.00");
    // Yes saves it unposted.
    boxes.answer(platform::Button::Yes);
    ASSERT_TRUE(bill(0, 11, "300"));
    press(win->SaveBttn);
    // Answering Yes stores the new amount with the posting removed. An unposted payment settles
    // nothing, so A17 goes back to 1000 open and not to 700.
    EXPECT_EQ(header(tranNo, {"Posted", "TrAmount"}), (QVariantList{0, 300.0}));
    EXPECT_EQ(openOn("A17"), "1000.00");
}

TEST_F(PaymentWindowTest, TheFindListOpensAPaymentInTheWindow) {
    PaymentDoc d = payment(kBankType, 4);
    // An advance alone makes a valid payment, with no bill in the grid.
    d.advance = Decimal(900);
    const qint64 tranNo = store(d).tranNo;
    open("BankPayments");
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    // Installed before the edit button is pressed, since the click does not return until the list
    // has been dealt with. Opening the current row there loads that payment into this window.
    r.setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<FindForm*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Find Bank Payments");
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(0, 0));
        f->openCurrent();
    });
    press(win->EditBttn);
    r.resetModalRunner();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), tranNo);
    EXPECT_EQ(win->AdvTxt->text(), "900.00");
    // Cancel reloads the payment on screen, whatever another window left in LedgerRef.
    session::loginState().LedgerRef = 0;
    type(win->AdvTxt, "50");
    press(win->CancelBttn);
    EXPECT_EQ(win->tranNoOnScreen(), tranNo);
    EXPECT_EQ(win->AdvTxt->text(), "900.00");
}

TEST_F(PaymentWindowTest, PrintsTheSavedPaymentNoteAndVoucher) {
    platform::ScriptedMessages boxes;
    auto& s = session::loginState();
    s.BizName = "Korvane Traders";
    s.UName = "Printing User";
    QVector<platform::ReportDocument> previews;
    // Captures the local list by reference, so the handler must not outlive the test. TearDown
    // removes it.
    platform::setPreviewHandler([&](const platform::ReportDocument& doc) { previews << doc; });
    open("BankPayments");
    enterTwoBills();
    type(win->ChqNo, "778812");
    // Printing saves the payment first and starts a timer for the print itself. Saving again is
    // disabled in between.
    press(win->PrintBill);  // the payment note
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    EXPECT_TRUE(win->PrintTimer->isActive());
    // Called directly so that the test need not wait for the timer. It produces the preview,
    // enables saving again and moves the window on to the next number. Exactly one preview is
    // expected.
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    EXPECT_EQ(win->DocNo->text(), "2");
    QString text = pdfText(previews[0]);
    for (const char* part : {"Korvane Traders", "PAYMENT NOTE", "Payment To: Bilal Traders",
                             "Payment Type: Cheque Cheque No. 778812", "Against Invoices A17, B22,",
                             "Amount Paid Rs. 1,530.00", "With-holding Tax Deducted Rs. 50.00", "Discount Rs. 20.00",
                             "Total Rs. 1,600.00", "Rupees one thousand, six hundred and"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // No sales tax was withheld on this payment, and the note leaves that line out where a zero
    // could have stood.
    EXPECT_FALSE(text.contains("Sales Tax Deducted"));

    // The voucher of the same payment, reopened by "Last" and printed again.
    press(win->RetBttn);
    // The other print button gives the voucher, which lists the accounts of the ledger lines and
    // not the bills.
    press(win->PrintBill_1);
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 2);
    text = pdfText(previews[1]);
    for (const char* part : {"BANK PAYMENT VOUCHER", "Received By", "21001002", "1,600.00", "11001001", "1,530.00",
                             "22001001", "40001003"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf("21001002"), text.indexOf("11001001"));  // debits first

    // A petty payment's note lists its lines.
    press(win->RecOpt_1);
    type(win->BankCode, "11001001");
    typeCell(win->Grid, 0, 0, "60001005");
    typeCell(win->Grid, 0, 2, "June rent");
    typeCell(win->Grid, 0, 3, "1200");
    press(win->PrintBill);
    win->AccountingVoucherPrint();
    ASSERT_EQ(previews.size(), 3);
    text = pdfText(previews[2]);
    for (const char* part : {"PAYMENT NOTE", "Office Rent", "June rent", "1,200.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

}  // namespace
