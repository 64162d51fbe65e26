/*
 * Works the bill of material and production windows by keys, clicks and pastes, then compares the
 * screen with the stored rows. A bill is a Transactions row of type 95 with its component lines in
 * StockFlow. Saving clears the way for the next document, so the tests reach the saved one through
 * LastTranNo, the find list, the Previous button, or LedgerRef followed by EditingRecord().
 * Message boxes are captured, and a save counts as accepted when it adds none.
 */
#include "documents/production/ProductionFixture.h"

#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QTest>

using documents::FindForm;
namespace C = documents::ItemColumn;
namespace P = documents::production;

namespace {

class BillOfMaterialTest : public ProductionFixture {
protected:
    // Gives the text the grid shows, which may be rounded: a rate typed as 3.336 reads 3.34 here.
    QString cell(int row, int column) const { return bill->Grid->lineModel()->cellText(row, column); }
    // Ctrl+S on the focused control, with line 2's cell holding a text of five decimals: the save
    // is refused once, naming the line, the text stays as given while the message is up, and
    // nothing is written.
    void expectOverPreciseRefusal(QWidget* focused, int column, const QString& given, const QString& message) {
        {
            // The lambda is read while the box is up, so "watched" holds the cell's text at that
            // moment and not after the box has closed.
            windowtest::ModalMessages boxes([&] { return cell(1, column); });
            QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().request.text, message);
            EXPECT_EQ(boxes.last().request.title, "Cannot Save");
            EXPECT_EQ(boxes.last().request.icon, platform::Icon::Information);
            EXPECT_EQ(boxes.last().watched, given);
        }
        EXPECT_EQ(rows("Transactions", "TranType = 95"), 0);
        EXPECT_EQ(rows("StockFlow"), 0);
        EXPECT_EQ(cell(1, column), given);
        // The save must make the refused cell the current one, wherever the user was before.
        EXPECT_EQ(bill->Grid->currentIndex(), bill->Grid->model()->index(1, column));
    }
    // Presses a find button and hands the list it opens to the given function. The runner stands
    // in for the modal loop, so press() returns once the function is done; the runner is then
    // reset because it refers to locals of this call.
    void withFindList(QPushButton* findButton, const std::function<void(FindForm&)>& drive) {
        bool ran = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<FindForm*>(w);
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(*f);
        });
        press(findButton);
        platform::WindowRegistry::instance().resetModalRunner();
        EXPECT_TRUE(ran);
    }
    // Reads the rows in the order shown, so comparing the result checks the sorting as well.
    static QStringList column(FindForm& f, int c) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    // The field must be the exact heading in the combo box: findText() gives -1 for anything else,
    // which would leave no column chosen.
    static void find(FindForm& f, const QString& field, const QString& value) {
        f.ColList->setCurrentIndex(f.ColList->findText(field));
        f.ValueBox->setText(value);
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
    }
};

TEST_F(BillOfMaterialTest, SavedFoundAndDeletedWithinItsCompany) {
    platform::ScriptedMessages boxes;
    // Combination numbers run over every company.
    const qint64 other = storeBill(2, 5, "P010001", "1", "0", {{"A010004", "1", "10"}});
    ASSERT_TRUE(openBill());
    EXPECT_EQ(bill->windowTitle(), "Bill of Materials");
    // Bill 5 belongs to company 2 and still pushes this company's next number to 6.
    EXPECT_EQ(bill->DocNo->text(), "6");
    EXPECT_EQ(bill->QtyBox->text(), "1");
    EXPECT_TRUE(bill->TrDate->isHidden());
    EXPECT_TRUE(bill->PostBttn->isHidden());
    EXPECT_EQ(bill->lines().rowCount(), 500);

    // A typed code fills the name; the unit comes only from the list.
    bill->ICode->setFocus();
    // Lower case on purpose: the code is matched regardless of case and narrows the list to one
    // entry. Picking that entry then puts the stored spelling in the box and adds the unit.
    QTest::keyClicks(bill->ICode, "p010001");
    EXPECT_EQ(bill->IName->text(), "Bracket");
    EXPECT_EQ(bill->UnitBox->text(), "");
    QListWidget* list = bill->findChild<QListWidget*>("ItemCodeList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "P010001  (Bracket)");
    QTest::keyClick(bill->ICode, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(bill->ICode->text(), "P010001");
    EXPECT_EQ(bill->UnitBox->text(), "Pcs");

    ASSERT_TRUE(typeCell(bill->Grid, 0, C::ItemCode, "A010001"));
    typeCell(bill->Grid, 0, C::Quantity, "2.5");
    // The amount is taken from the rounded rate: 2.5 × 3.34 = 8.35, where 2.5 × 3.336 would give
    // 8.34.
    typeCell(bill->Grid, 0, C::Rate, "3.336");
    EXPECT_EQ(cell(0, C::Rate), "3.34");
    EXPECT_EQ(cell(0, C::Amount), "8.35");
    bill->Labour->setFocus();
    bill->Labour->selectAll();
    QTest::keyClicks(bill->Labour, "1.5");
    bill->FOH->setFocus();
    bill->FOH->selectAll();
    QTest::keyClick(bill->FOH, Qt::Key_Backspace);
    EXPECT_EQ(bill->FOH->text(), "");  // emptied while typed in: it counts as 0
    EXPECT_EQ(bill->TExc->text(), "8.35");
    EXPECT_EQ(bill->TotalCost->text(), "9.85");
    EXPECT_EQ(bill->AmtWords->text(), "Rupees nine and 85/100 only.");
    QTest::keyClicks(bill->DescMemo, "Standard bracket");

    // A serial held by another company's bill is taken.
    bill->DocNo->setText("5");
    press(bill->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This Serial No. already exists. Saving this would create duplicate values.");
    bill->DocNo->setText("6");
    QTest::keyClick(bill->Grid, Qt::Key_S, Qt::ControlModifier);
    // Still the one box from the refused save, so this save raised none.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(bill->DocNo->text(), "7");
    // The window has moved on to number 7, so the saved bill is reached by the key kept here.
    const qint64 tranNo = bill->LastTranNo;
    QSqlQuery h = db::exec(conn, "SELECT TranType, DocNo, Text1, Text2, Text3, Discount, Tax1, Tax2, AdditionalTax, "
                                 "TrAmount, WordsAmt, Posted, Cancel, InvLedger, CompanyID, \"Desc\" "
                                 "FROM Transactions WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(h.next());
    QStringList stored;
    for (int i = 0; i < 16; ++i) stored << h.value(i).toString();
    // In the order of the SELECT: Discount holds the lines' total 8.35, Tax1 the labour 1.5 and
    // TrAmount their sum. The words are stored without the currency that the screen shows.
    EXPECT_EQ(stored, (QStringList{"95", "6", "P010001", "Bracket", "Pcs", "8.35", "1.5", "0", "1", "9.85",
                                   "nine and 85/100 only.", "0", "1", "1", "1", "Standard bracket"}));
    EXPECT_EQ(flowRows(tranNo), QStringList{"1|A010001||2.5|1|3.34|8.35"});  // the rate it is priced at
    // A bill counts nowhere.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    // The bill's line is in StockFlow, yet its 2.5 are not taken out of the main store.
    EXPECT_EQ(inHand("A010001", kMainStore), db::Decimal());

    // The find list shows every company's bills; a bill opens from it.
    withFindList(bill->EditBttn, [&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Bill of Material");
        EXPECT_EQ(column(f, 0), (QStringList{"5", "6"}));
        EXPECT_EQ(column(f, 2), (QStringList{"Bracket", "Bracket"}));
        // Matches "Standard bracket" of bill 6, so the search ignores case and looks inside the
        // text.
        find(f, "Remarks", "BRACKET");
        EXPECT_EQ(column(f, 0), QStringList{"6"});
        // A serial number that is not a number is answered with a message, which also goes into
        // the count of boxes.
        find(f, "Serial No.", "six");
        EXPECT_EQ(boxes.last().text, "Give combination no. to find.");
        find(f, "Amount", "9.85");
        ASSERT_EQ(column(f, 0), QStringList{"6"});
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(0, 0));
        f.openCurrent();
    });
    // RecordMode is 0 while a stored bill is on screen and -1 once it has been deleted.
    ASSERT_EQ(bill->RecordMode, 0);
    EXPECT_EQ(bill->IName->text(), "Bracket");
    EXPECT_EQ(bill->Labour->text(), "1.50");
    EXPECT_EQ(cell(0, C::Quantity), "2.50");

    // An edit of another company's bill keeps it in its company.
    session::loginState().LedgerRef = qint32(other);
    bill->EditingRecord();
    ASSERT_EQ(bill->RecordMode, 0);
    EXPECT_EQ(bill->DocNo->text(), "5");
    typeCell(bill->Grid, 0, C::Quantity, "3");
    // The find list's message was counted too, so the count starts afresh and shows this save
    // alone.
    boxes.clear();
    press(bill->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(value("SELECT CompanyID FROM Transactions WHERE TranNo = ?", {other}).toInt(), 2);
    // The line is now 3 × 10 = 30, and the bill's own stored cost of 1 brings it to 31.
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {other}).toDouble(), 31.0);

    // Deleted, its lines go with it.
    session::loginState().LedgerRef = qint32(tranNo);
    bill->EditingRecord();
    // The answer has to be waiting before the button is pressed, because the question comes up
    // during the press.
    boxes.answer(platform::Button::Yes);
    press(bill->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(bill->RecordMode, -1);
}

// Goes through the refusals one after another, mending one value at a time. The box count is never
// cleared, so the total at the end shows that the last save added nothing.
TEST_F(BillOfMaterialTest, ChecksItsProductAndQuantity) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openBill());
    press(bill->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, P::text::kBillProduct);
    // An unknown code is emptied on leaving the box.
    bill->ICode->setFocus();
    QTest::keyClicks(bill->ICode, "NOPE");
    bill->Labour->setFocus();
    EXPECT_EQ(bill->ICode->text(), "");
    bill->DocNo->setText("");
    // The product is empty here as well, yet the message is about the serial number: that check
    // comes before the product's.
    press(bill->SaveBttn);
    EXPECT_EQ(boxes.last().text, "Serial number must be a numeric figure.");
    bill->DocNo->setText("1");
    bill->ICode->setText("P010001");
    // setText() is not held back by a validator, so it is the check at the save that has to catch
    // the negative cost.
    bill->Labour->setText("-4");
    press(bill->SaveBttn);
    EXPECT_EQ(boxes.last().text, "The estimated labour cost cannot be less than 0.00.");
    bill->Labour->setText("4");
    bill->DescMemo->setFocus();
    bill->DescMemo->insertPlainText(QString(260, 'r'));  // pasted: 250 are kept
    EXPECT_EQ(bill->DescMemo->toPlainText().size(), 250);
    press(bill->SaveBttn);  // a bill without lines saves
    // The three are the product, the serial number and the labour cost.
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(rows("Transactions", "TranType = 95"), 1);
    EXPECT_EQ(value("SELECT LENGTH(\"Desc\") FROM Transactions WHERE TranType = 95").toInt(), 250);
}

// A pasted quantity of five decimals is refused at the save, naming its line;
// it stays in its cell as given while the message is up, and nothing is written.
TEST_F(BillOfMaterialTest, AQuantityOfMoreThanFourDecimalsIsRefusedNamingItsLine) {
    // No message script is set up yet: the refusal helper brings its own capture, and the script
    // for the accepted save follows after it.
    ASSERT_TRUE(openBill());
    bill->ICode->setFocus();
    QTest::keyClicks(bill->ICode, "P010001");
    ASSERT_TRUE(typeCell(bill->Grid, 0, C::ItemCode, "A010001"));
    typeCell(bill->Grid, 0, C::Quantity, "2");
    ASSERT_TRUE(typeCell(bill->Grid, 1, C::ItemCode, "A010002"));
    ASSERT_TRUE(pasteCell(bill->Grid, 1, C::Quantity, "0.00234"));
    // The shortcut goes to whichever widget has the focus after the paste, and once the save is
    // refused the grid itself must have it.
    expectOverPreciseRefusal(QApplication::focusWidget(), C::Quantity, "0.00234",
                             "The quantity of line 2 cannot have more than four decimals.");
    // A failed ASSERT in the helper leaves only the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(bill->Grid->hasFocus());

    // Four decimals are a quantity: stored as shown.
    platform::ScriptedMessages boxes;
    typeCell(bill->Grid, 1, C::Quantity, "0.0023");
    EXPECT_EQ(cell(1, C::Quantity), "0.0023");
    QTest::keyClick(bill->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // No rate was typed, so both come with the items: 2 × 4 = 8, and 0.0023 × 2.5 = 0.00575, which
    // is stored as 0.01.
    EXPECT_EQ(flowRows(bill->LastTranNo), (QStringList{"1|A010001||2|1|4|8", "2|A010002||0.0023|1|2.5|0.01"}));
}

// A bill prices a line at its rate rounded to two decimals, as the grid shows
// it, rounds quantity times that rate once to the cent, and stores that rate.
TEST_F(BillOfMaterialTest, ALineIsPricedAtTheRateShownAndRoundedOnce) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openBill());
    bill->ICode->setFocus();
    QTest::keyClicks(bill->ICode, "P010001");
    struct Line {
        const char* item;
        const char* quantity;
        const char* rate;
        const char* shownRate;
        const char* amount;
    };
    // The first two lines tell one rounding from two. 1196.33495 goes to 1196.33 at once, but by
    // way of four decimals it would be 1196.3350 and then 1196.34; 2.794996 would likewise end as
    // 2.80. The third tells the shown rate from the typed one: 1000 × 1.23 = 1230, not 1234.50.
    const Line typed[] = {{"A010001", "0.485", "2466.67", "2466.67", "1196.33"},  // 1196.33495
                          {"A010002", "0.0188", "148.67", "148.67", "2.79"},      // 2.794996
                          {"A010004", "1000", "1.2345", "1.23", "1230.00"}};
    for (int row = 0; row < int(std::size(typed)); ++row) {
        // Adds the row number to a failure message, since the same checks run for three lines.
        SCOPED_TRACE(row);
        ASSERT_TRUE(typeCell(bill->Grid, row, C::ItemCode, typed[row].item));
        typeCell(bill->Grid, row, C::Quantity, typed[row].quantity);
        typeCell(bill->Grid, row, C::Rate, typed[row].rate);
        EXPECT_EQ(cell(row, C::Rate), typed[row].shownRate);
        EXPECT_EQ(cell(row, C::Amount), typed[row].amount);
    }
    // The sum of the rounded amounts: 1196.33 + 2.79 + 1230.00.
    EXPECT_EQ(bill->TExc->text(), "2429.12");
    QTest::keyClick(bill->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = bill->LastTranNo;
    EXPECT_EQ(flowRows(tranNo), (QStringList{"1|A010001||0.485|1|2466.67|1196.33", "2|A010002||0.0188|1|148.67|2.79",
                                             "3|A010004||1000|1|1.23|1230"}));
    // Compared as exact decimals, so that no floating point error can hide or cause a difference
    // of a cent.
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo})),
              db::Decimal::fromString("2429.12"));
    // Opened again, each line shows what it was priced at.
    press(bill->PrevBttn);
    // Previous leads from the empty new bill back to the one just saved, so these values come from
    // the database. The third rate reads 1.23 because the typed 1.2345 was never stored.
    for (int row = 0; row < int(std::size(typed)); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, C::Rate), typed[row].shownRate);
        EXPECT_EQ(cell(row, C::Amount), typed[row].amount);
    }
}

// A rate of five decimals stays in its cell as given and is refused at the
// save, naming its line; nothing is written.
TEST_F(BillOfMaterialTest, ARateOfMoreThanFourDecimalsIsRefusedNamingItsLine) {
    ASSERT_TRUE(openBill());
    bill->ICode->setFocus();
    QTest::keyClicks(bill->ICode, "P010001");
    ASSERT_TRUE(typeCell(bill->Grid, 0, C::ItemCode, "A010001"));
    typeCell(bill->Grid, 0, C::Quantity, "2");
    ASSERT_TRUE(typeCell(bill->Grid, 1, C::ItemCode, "A010002"));
    typeCell(bill->Grid, 1, C::Quantity, "1");
    ASSERT_TRUE(typeCell(bill->Grid, 1, C::Rate, "2466.66667"));
    // A rate with too many decimals is not rounded for display, so the user still sees the figure
    // that will be refused.
    EXPECT_EQ(cell(1, C::Rate), "2466.66667");
    bill->Grid->setCurrentIndex(bill->Grid->model()->index(0, C::ItemCode));
    expectOverPreciseRefusal(bill->Grid, C::Rate, "2466.66667",
                             "The rate of line 2 cannot have more than four decimals.");
    ASSERT_FALSE(HasFatalFailure());

    platform::ScriptedMessages boxes;
    typeCell(bill->Grid, 1, C::Rate, "2466.6667");
    // Four decimals are accepted and then rounded to the two the bill is priced at, so 2466.67 is
    // both shown and stored.
    EXPECT_EQ(cell(1, C::Rate), "2466.67");
    QTest::keyClick(bill->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(flowRows(bill->LastTranNo), (QStringList{"1|A010001||2|1|4|8", "2|A010002||1|1|2466.67|2466.67"}));
}

TEST_F(BillOfMaterialTest, ProductionFindListSearchesAndOpensTheYearsDocuments) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // Components drawn at no cost: the outsourcing and the labour are the whole cost.
    enterComponents({{"A010001", "1", "0"}});
    // The product's value has to equal the cost: 1 at 10 against the outsourcing of 10 here, and 1
    // at 5 against the labour of 5 in the second document.
    enterProduct("P010001", "1", "10");
    typeCost(win->TotOS, "10");
    chooseText(win->PartyList, "Steel Works");
    QTest::keyClicks(win->Desc, "First run");
    press(win->SaveBttn);
    // Everything is entered again because the save emptied the window. No party is chosen this
    // time, which is why the second row's party is blank in the find list.
    enterComponents({{"A010001", "1", "0"}});
    enterProduct("P010001", "1", "5");
    typeCost(win->TotL, "5");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Holds the key of the later document, the one that the search by amount has to open.
    const qint64 second = win->LastTranNo;
    withFindList(win->EditBttn, [&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Production & Assembly");
        EXPECT_EQ(column(f, 0), (QStringList{"1", "2"}));
        EXPECT_EQ(column(f, 2), (QStringList{"Steel Works", ""}));
        EXPECT_EQ(column(f, 4), (QStringList{"10.00", "5.00"}));
        EXPECT_EQ(column(f, 6), (QStringList{"Main Store", "Main Store"}));
        EXPECT_EQ(column(f, 7), (QStringList{"Posted", "Posted"}));
        // Three letters in lower case find "Steel Works", and the document without a party drops
        // out.
        find(f, "Outsource Party", "ste");
        EXPECT_EQ(column(f, 0), QStringList{"1"});
        // An empty search value is answered with a message instead of a search.
        find(f, "Outsource Party", "");
        EXPECT_EQ(boxes.last().text, "Give outsource party to find.");
        // Typed as 5 it finds the document shown as 5.00 and leaves out the one of 10.00.
        find(f, "Amount", "5");
        ASSERT_EQ(column(f, 0), QStringList{"2"});
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(0, 0));
        f.openCurrent();
    });
    EXPECT_EQ(win->RecordMode, 0);
    // The search left a single row, so row 0 there is the second document; opening by position in
    // the full list would have given the first.
    EXPECT_EQ(win->tranNoOnScreen(), second);
    EXPECT_EQ(win->TotL->text(), "5.00");
}

}  // namespace
