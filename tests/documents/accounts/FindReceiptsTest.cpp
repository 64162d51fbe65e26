/*
 * Checks the find lists that the receipt windows open from their Edit button. SetUp enters a cash
 * receipt and two bank receipts through the windows themselves, so the lists read what a real save
 * wrote. withFindList presses Edit and runs the test's lambda in place of the modal loop; once it
 * returns, the test looks at the receipt window to see whether the chosen row was loaded. The
 * second test repeats this as an operator who lacks the right to open a receipt.
 */
#include "documents/ReceiptWindow.h"

#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/lists/FindForm.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using documents::FindForm;

namespace {

class FindReceipts : public ReceiptWindowTest {
protected:
    void SetUp() override {
        ReceiptWindowTest::SetUp();
        platform::ScriptedMessages boxes;
        seedInvoice(31, 7, inYear(5), kCustomer, "1000", "170");
        open("CashReceipts");
        typeBox(win->PartyCode, QString::number(kCustomer));
        typeBox(win->BankCode, QString::number(kCash));
        typeCell(0, int(documents::SettlementColumn::Number), "7");
        typeCell(0, int(documents::SettlementColumn::TotPayment), "400");
        press(win->SaveBttn);
        // The cash window is destroyed before win is pointed at the bank window, so the two are
        // not open together.
        delete win.data();
        open("BankReceipts");
        typeBox(win->PartyCode, QString::number(kCustomer));
        typeBox(win->BankCode, QString::number(kBank));
        typeBox(win->ChqNo, "778812");
        typeCell(0, int(documents::SettlementColumn::Number), "7");
        typeCell(0, int(documents::SettlementColumn::TotPayment), "300");
        press(win->SaveBttn);
        // Read before the next save, so it names the receipt with cheque 778812 and not the petty
        // one that follows.
        bankReceipt = win->LastTranNo;
        // No party is entered for this receipt, which is why its row in the list has an empty
        // customer.
        choosePetty(true);
        typeBox(win->BankCode, QString::number(kBank));
        typePetty(0, 0, "40001001");
        typePetty(0, 3, "90");
        press(win->SaveBttn);
        // The message text is read only if there is a message. Any box during the set-up means
        // that a receipt was refused and the tests below would lack their data.
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        EXPECT_EQ(rows("Transactions", "TranType = 38"), 2);
    }
    void withFindList(const std::function<void(FindForm&)>& drive) {
        bool ran = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<FindForm*>(w);
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(*f);
        });
        // The press returns only after the list has been driven and closed, because the runner is
        // called from inside the button's handler. The runner can therefore be reset straight
        // after.
        press(win->EditBttn);
        platform::WindowRegistry::instance().resetModalRunner();
        EXPECT_TRUE(ran);
    }
    static QStringList column(FindForm& f, int c) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    static QStringList headers(FindForm& f) {
        QStringList out;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c)
            out << f.rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }
    qint64 bankReceipt = 0;
};

TEST_F(FindReceipts, TheBankListSearchesOneFieldAndOpensTheReceipt) {
    platform::ScriptedMessages boxes;
    withFindList([&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Bank Receipts");
        EXPECT_EQ(headers(f), (QStringList{"Serial No.", "      Date", "Customer", "Bank Account", "  Cheque No.",
                                           " Cheque Dt.", " W.H. Tax", "Flood Tax", "Sales Tax", "  Adv. Adj.",
                                           " Discount", " Amount Rec.", "   Posted", "   Status"}));
        EXPECT_EQ(f.ColList->count(), 9);
        // Bank receipts have their own numbering: the first is 1 although a cash receipt was saved
        // before it, and that receipt is not listed here.
        EXPECT_EQ(column(f, 0), (QStringList{"1", "2"}));
        EXPECT_EQ(column(f, 2), (QStringList{"Alpha Traders", ""}));
        EXPECT_EQ(column(f, 11), (QStringList{"300.00", "90.00"}));
        // Fields are chosen by position here. Index 2 is the customer name, and "ALPHA" finds
        // "Alpha Traders" because case is ignored.
        f.ColList->setCurrentIndex(2);
        f.ValueBox->setText("ALPHA");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(column(f, 0), QStringList{"1"});
        f.ColList->setCurrentIndex(4);
        f.ValueBox->clear();
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, "Give cheque no. to find.");
        EXPECT_EQ(boxes.last().title, "Cannot Find");
        f.ColList->setCurrentIndex(8);
        f.ValueBox->setText("abc");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, "Give amount received to find.");
        // After two refused searches the list still holds the result of the last good one, not the
        // full list of two.
        EXPECT_EQ(column(f, 0), QStringList{"1"});
        f.ValueBox->setText("300");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        // Fatal, because the next lines open row 0 and need it to be the receipt that is compared
        // below.
        ASSERT_EQ(column(f, 0), QStringList{"1"});
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(0, 0));
        f.openCurrent();
    });
    // Record mode 0 is a stored receipt on screen and -1 a new one. The transaction number is
    // compared as well, since a serial alone does not tell a cash receipt from a bank receipt.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), bankReceipt);
    EXPECT_EQ(win->ChqNo->text(), "778812");
}

TEST_F(FindReceipts, TheCashListHasNoChequeFieldsAndOpensOnlyWithTheBrowseRight) {
    platform::ScriptedMessages boxes;
    // The bank window from SetUp goes first, so that the cash window is opened under the
    // restricted operator's login.
    delete win.data();
    addOperator(2);
    withhold(108, 2);
    login(2);
    open("CashReceipts");
    withFindList([&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Cash Receipts");
        // One field fewer than the bank list, which also offers the cheque number. The columns
        // drop from 14 to 12, without cheque number and cheque date.
        EXPECT_EQ(f.ColList->count(), 8);
        EXPECT_EQ(f.ColList->itemText(3), "Cash Account");
        EXPECT_EQ(headers(f).size(), 12);
        EXPECT_EQ(column(f, 3), QStringList{"Cash in Hand"});
        f.ColList->setCurrentIndex(3);
        f.ValueBox->clear();
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, "Give cash or bank name to find.");
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(0, 0));
        // Drops the message of the empty search, so that the count of 1 below belongs to
        // openCurrent alone.
        boxes.clear();
        f.openCurrent();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Not Allowed");
    });
    // The refused row was not loaded: the window is still on a new receipt.
    EXPECT_EQ(win->RecordMode, -1);
}

}  // namespace
