/*
 * Tests the journal grid inside its window: which cells open, which values they take, how keys
 * move the focus, and what the totals and the save make of the lines. Codes and amounts are typed
 * through real editors, the debit total is read from the window's DTot box, and saves are judged
 * by the messages shown and the rows stored. Columns are addressed by number, from 0 for the
 * account code to 4 for the credit. A second fixture adds access to the account pick list that
 * serves the code column.
 */
#include "documents/JournalWindow.h"

#include "session/LoginState.h"
#include "documents/lists/AccountPickList.h"
#include "documents/grids/JournalGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using documents::JournalGrid;

namespace {

// The base fixture supplies the window and the helpers used throughout, such as typeCell, cell,
// press and vouchers. The grid pointer is borrowed from the window.
class JournalGridTest : public JournalWindowTest {
protected:
    void SetUp() override {
        JournalWindowTest::SetUp();
        login();
        open();
        // Can only be read after open(), which is what makes the window available.
        grid = win->Grid;
    }
    // Starts an edit by typing a character into the current cell, as a user does.
    QLineEdit* typeInto(int row, int column, const QString& text) {
        // Returns the editor still open, so that a test can choose how to leave it, or null when a
        // guard refused the cell. The first character goes to the grid to trigger the edit, and
        // the rest is typed only if an editor appeared. An empty text never starts an edit.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClicks(grid, text.left(1));
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        if (ed) QTest::keyClicks(ed, text.mid(1));
        return ed;
    }
    JournalGrid* grid = nullptr;
};

TEST_F(JournalGridTest, CaptionsAndColumns) {
    QStringList captions;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        captions << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{" Account Code", " Account Name", "Description",
                                     QString(13, ' ') + "Debit", QString(13, ' ') + "Credit"}));
    // Deleting one row later leaves 499, so the grid does not top itself up.
    EXPECT_EQ(grid->model()->rowCount(), 500);
}

TEST_F(JournalGridTest, CellsAreGuardedBeforeAnEditBegins) {
    platform::ScriptedMessages boxes;
    EXPECT_EQ(typeInto(0, 2, "Rent"), nullptr);
    // One message only, because typeInto stops after the first character when no editor opens.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select account before entering description.");
    EXPECT_EQ(boxes.last().title, "Select Account");
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_FALSE(typeCell(0, 3, "5"));
    EXPECT_EQ(boxes.last().text, "Select account before entering amount.");
    EXPECT_EQ(boxes.count(), 2);

    ASSERT_TRUE(typeCell(0, 0, "10001001"));
    EXPECT_EQ(cell(0, 1), "Cash in Hand");
    EXPECT_FALSE(typeCell(0, 1, "x"));  // the name never opens
    // A double-click is another way to start an edit, so the name column has to refuse it as well
    // as typing.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualRect(grid->model()->index(0, 1)).center());
    EXPECT_EQ(grid->indexWidget(grid->model()->index(0, 1)), nullptr);

    // A debit shuts the credit of its row until the debit is emptied.
    ASSERT_TRUE(typeCell(0, 3, "100"));
    EXPECT_FALSE(typeCell(0, 4, "100"));
    // The credit was refused silently: the count is the same as before.
    EXPECT_EQ(boxes.count(), 2);
    // Typing nothing empties the cell altogether. It does not become 0.00, and that is what frees
    // the credit.
    ASSERT_TRUE(typeCell(0, 3, ""));
    EXPECT_EQ(cell(0, 3), "");
    EXPECT_TRUE(typeCell(0, 4, "100"));
    EXPECT_EQ(cell(0, 4), "100.00");
}

TEST_F(JournalGridTest, ValuesAreCheckedBeforeTheyAreCommitted) {
    typeCell(0, 0, "10001001");
    typeCell(0, 3, "12.5");
    // Fails only if the edit was taken and the cell changed. Fifteen digits are too many here,
    // while the totals test below enters fourteen.
    EXPECT_FALSE(typeCell(0, 3, "123456789012345") && cell(0, 3) != "12.50");
    EXPECT_EQ(cell(0, 3), "12.50");
    typeCell(0, 3, "12x");
    EXPECT_EQ(cell(0, 3), "12.50");
    typeCell(0, 3, "-5");
    EXPECT_EQ(cell(0, 3), "(5.00)");
    typeCell(0, 3, "1234.5");
    EXPECT_EQ(cell(0, 3), "1234.50");
    typeCell(0, 3, "1,234.567");
    EXPECT_EQ(cell(0, 3), "1234.50");  // a third decimal is not taken, nor rounded into the cell
    typeCell(0, 3, "1e3");  // no exponents
    EXPECT_EQ(cell(0, 3), "1234.50");

    // 250 characters is the longest description taken. At 251 the whole text is refused, not cut
    // short.
    typeCell(0, 2, QString(251, 'a'));
    EXPECT_EQ(cell(0, 2), "");
    typeCell(0, 2, QString(250, 'a'));
    EXPECT_EQ(cell(0, 2).size(), 250);

    // A code that is no account, or none at all, leaves the old one.
    typeCell(0, 0, "99999999");
    EXPECT_EQ(cell(0, 0), "10001001");
    // A part of an account's name is not resolved when typed as a code. Finding accounts by name
    // is left to the pick list.
    typeCell(0, 0, "cash");
    EXPECT_EQ(cell(0, 0), "10001001");
    typeCell(0, 0, "");
    EXPECT_EQ(cell(0, 0), "10001001");
    EXPECT_EQ(cell(0, 1), "Cash in Hand");
    typeCell(0, 0, "040001001");  // stored in its own form
    EXPECT_EQ(cell(0, 0), "40001001");
    EXPECT_EQ(cell(0, 1), "Sales");
}

// A debit the cell does not take stays in its open edit however the edit is left, the cell says
// why, and the save refuses it naming its line; Esc drops it, and mended it is saved.
TEST_F(JournalGridTest, AnAmountTheCellDoesNotTakeStaysInItsEditAndRefusesTheSave) {
    platform::ScriptedMessages boxes;
    // The second line gets a credit of 12.5, so that the voucher balances once the debit of the
    // first is mended to 12.5 at the end.
    ASSERT_TRUE(typeCell(0, 0, "10001001"));
    ASSERT_TRUE(typeCell(1, 0, "40001001"));
    ASSERT_TRUE(typeCell(1, 4, "12.5"));
    const QModelIndex at = grid->model()->index(0, 3);
    const auto click = [this](QWidget* on, QPoint where) { QTest::mouseClick(on, Qt::LeftButton, {}, where); };
    // The ways of leaving an edit, by key or by mouse. Each is handed the open editor, though the
    // two clicks go to other widgets and ignore it.
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> leave;
    } leaves[] = {
        {"Enter", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }},
        {"Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }},
        {"Shift+Tab", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Down", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Down); }},
        {"a click on another cell",
         [&](QLineEdit*) { click(grid->viewport(), grid->visualRect(grid->model()->index(1, 2)).center()); }},
        {"a click on another box", [&](QLineEdit*) { click(win->DocNo, win->DocNo->rect().center()); }},
    };
    const QString refusal = "The debit typed in line 1, \"12x\", is not one the line takes.";
    for (const auto& l : leaves) {
        SCOPED_TRACE(l.name);
        boxes.clear();
        QLineEdit* ed = typeInto(0, 3, "12x");
        ASSERT_NE(ed, nullptr);
        l.leave(ed);
        // Lets events still queued by the key or click run before the messages are counted.
        QApplication::processEvents();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, refusal);
        EXPECT_EQ(boxes.last().title, "Invalid Entry");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        // It must be the very same editor with its text intact, not a new one opened on the cell.
        ASSERT_EQ(grid->indexWidget(at), ed);
        EXPECT_EQ(ed->text(), "12x");
        EXPECT_EQ(cell(0, 3), "");
        // Sent to whichever widget has the focus, since the ways of leaving the edit need not all
        // end in the same place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.last().text, refusal);
        // The text matches the first message and only the title differs, which shows that the save
        // made its own check.
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(vouchers(), 0);
        ASSERT_EQ(grid->indexWidget(at), ed);
        // Esc discards the bad text, so that the next round can open a fresh edit on an empty
        // cell.
        QTest::keyClick(ed, Qt::Key_Escape);
        EXPECT_EQ(grid->indexWidget(at), nullptr);
        EXPECT_EQ(cell(0, 3), "");
    }
    boxes.clear();
    QLineEdit* ed = typeInto(0, 3, "12x");
    ASSERT_NE(ed, nullptr);
    QTest::keyClick(ed, Qt::Key_Tab);
    QApplication::processEvents();
    // The refused Tab left this editor open, so the pointer is still good. Selecting everything
    // makes the new text replace "12x".
    ed->selectAll();
    QTest::keyClicks(ed, "12.5");
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(cell(0, 3), "12.50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The one message is from the first Tab. Neither the mended value nor the save added another.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(JournalGridTest, TotalsTooLargeForAnyAmountAreShownAndRefused) {
    for (int r = 0; r < 10; ++r) {
        typeCell(r, 0, "10001001");
        // Ten such lines add up to 999999999999990, which the total box shows as an error.
        // Emptying one leaves nine, and their sum of 899999999999991 is shown normally again.
        typeCell(r, 3, "99999999999999");  // fourteen characters each
    }
    EXPECT_EQ(win->DTot->text(), "#Error#");
    // Created after the typing, so that only the message of the save is counted.
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(vouchers(), 0);
    typeCell(9, 3, "");
    EXPECT_EQ(win->DTot->text(), "899999999999991.00");
}

TEST_F(JournalGridTest, EnterMovesOnTabLeavesAndEscAbandons) {
    // Gives the first four rows an account, so the amounts typed further down are not stopped by
    // the missing account guard.
    for (int r = 0; r < 4; ++r) typeCell(r, 0, "10001001");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(2, 4));
    QTest::keyClick(grid, Qt::Key_Return);
    // Enter on the credit, the last column, wraps to the code of the next row.
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 0));
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 1));
    EXPECT_TRUE(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Right);  // any other key: Tab leaves the grid again
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_FALSE(grid->hasFocus());

    typeCell(0, 3, "40");
    EXPECT_EQ(win->DTot->text(), "40.00");
    // The 75 is never committed, so Esc has to leave both the cell and the total of 40.00 alone.
    QLineEdit* ed = typeInto(1, 3, "75");
    ASSERT_NE(ed, nullptr);
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(win->DTot->text(), "40.00");
}

// Once Enter has moved along a line Tab walks the cells; any other key, typed onto the grid or into a
// cell's edit, gives Tab back to the window, so that it leaves the grid and goes on to the buttons.
TEST_F(JournalGridTest, AfterEnterAnyOtherKeyGivesTabBackToTheWindow) {
    // The description will not open without an account, and the cases that press a key inside an
    // edit open it there.
    typeCell(0, 0, "10001001");
    const struct {
        const char* name;
        Qt::Key key;
        bool inEdit;  // pressed in the edit of a cell opened by a double-click
    } keys[] = {
        {"Esc", Qt::Key_Escape, false},      {"Up", Qt::Key_Up, false},        {"Down", Qt::Key_Down, false},
        {"Left", Qt::Key_Left, false},       {"Right", Qt::Key_Right, false},  {"Home", Qt::Key_Home, false},
        {"End", Qt::Key_End, false},         {"PageUp", Qt::Key_PageUp, false}, {"PageDown", Qt::Key_PageDown, false},
        {"Delete", Qt::Key_Delete, false},   {"Esc in an edit", Qt::Key_Escape, true},
        {"Left in an edit", Qt::Key_Left, true}, {"End in an edit", Qt::Key_End, true},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        grid->setFocus();
        // Every round starts at the account name, so that Enter lands on the description and Tab
        // on the debit. This proves that Tab is walking the cells before the key under test is
        // pressed.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Return);
        ASSERT_EQ(grid->currentIndex(), grid->model()->index(0, 2));
        QTest::keyClick(grid, Qt::Key_Tab);  // on to the next cell
        ASSERT_EQ(grid->currentIndex(), grid->model()->index(0, 3));
        ASSERT_TRUE(grid->hasFocus());
        if (k.inEdit) {
            const QModelIndex at = grid->model()->index(0, 2);
            // A double-click as a user makes it: a click, and the second press a double-click.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(at));
            ASSERT_NE(ed, nullptr);
            QTest::keyClick(ed, k.key);
            // An edit the key left open ends by a click on the next cell, which neither takes Tab
            // nor gives it back: what Tab does next is the key's doing alone.
            if (grid->indexWidget(at)) {
                // Reached for Left and End, which only move the cursor in the text. Esc has
                // already closed its edit and skips this.
                const QModelIndex next = grid->model()->index(0, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(next).center());
                ASSERT_EQ(grid->indexWidget(at), nullptr);
                ASSERT_EQ(grid->currentIndex(), next);
            }
        } else {
            QTest::keyClick(grid, k.key);
        }
        // The key itself must not have moved the focus out, or the Tab that follows would prove
        // nothing.
        ASSERT_TRUE(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_FALSE(grid->hasFocus());
        // Tabs on until the save button is reached. The bound of 60 keeps the test from running
        // forever if it never is.
        for (int i = 0; i < 60 && QApplication::focusWidget() != win->SaveBttn; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), win->SaveBttn);
    }
}

TEST_F(JournalGridTest, DeletingARowRecomputesTheTotals) {
    typeCell(0, 0, "10001001");
    typeCell(0, 3, "40");
    typeCell(1, 0, "40001001");
    typeCell(1, 3, "60");
    EXPECT_EQ(win->DTot->text(), "100.00");
    grid->setFocus();
    grid->selectRow(0);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(win->DTot->text(), "60.00");
    // The second line has moved up into the deleted one's place, and its 60 is all that is left of
    // the 100.00.
    EXPECT_EQ(cell(0, 0), "40001001");
    EXPECT_EQ(grid->model()->rowCount(), 499);
}

TEST_F(JournalGridTest, AStoredLineDeletedInTheGridIsDeletedBySaving) {
    Voucher v;
    v.serial = 1;
    // Each line gives an account, a debit and a credit: 10 and 5 against 15, so the stored voucher
    // balances.
    v.lines = {{10001001, "10", {}}, {10001001, "5", {}}, {40001001, {}, "15"}};
    const qint64 t = storeVoucher(v);
    platform::ScriptedMessages boxes;
    // Brings the stored voucher into the grid, so the lines edited below are ones the database
    // already holds.
    press(win->PrevBttn);
    grid->setFocus();
    grid->selectRow(1);
    QTest::keyClick(grid, Qt::Key_Delete);
    // With the 5 gone the credit line is now row 1. It is lowered from 15 to 10 to match the debit
    // that remains, as otherwise the voucher would not balance.
    typeCell(1, 4, "");
    typeCell(1, 4, "10");
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    // Two rows are left of three, so saving removed the deleted line from the table and did not
    // merely leave it out.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {t}), 2);
    EXPECT_EQ(value("SELECT SUM(Credit) FROM SubTransactions WHERE TranNo = ?", {t}).toDouble(), 10.0);
}

// ---- the account pick list in the code column

class PickListInGridTest : public JournalGridTest {
protected:
    documents::AccountPickList* pick() { return win->AccCodes; }
    // Looked up by object name among the window's children, so renaming the list would make this
    // return null.
    QListWidget* list() { return win->findChild<QListWidget*>("AccCodeList"); }
    QStringList shown() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
};

TEST_F(PickListInGridTest, TypingFiltersAndTheListIsChosenFrom) {
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(win->findChild<QTimer*>("IListTimer")->interval(), 500);
    QLineEdit* ed = typeInto(0, 0, "300");
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(list()->isHidden());
    // The filter matches anywhere in the code: 300 is found after the first digit of 13001001 and
    // near the middle of 50003001.
    EXPECT_EQ(shown(), (QStringList{"13001001  Closing Inventory", "50003001  Factory Overhead"}));
    QTest::keyClick(ed, Qt::Key_Backspace);
    QTest::keyClick(ed, Qt::Key_Backspace);
    QTest::keyClick(ed, Qt::Key_Backspace);
    EXPECT_EQ(list()->count(), rows("AccLevel3"));  // an empty filter shows every account
    ed->clear();
    // As a wildcard this would have matched codes such as 50001002.
    QTest::keyClicks(ed, "50%");  // matched literally
    EXPECT_EQ(list()->count(), 0);
    ed->clear();

    // Letters are matched against the names, whatever their case, and the accounts come back in
    // code order.
    QTest::keyClicks(ed, "purch");
    EXPECT_EQ(shown(), (QStringList{"21001001  Retail / Cash Purchase", "50001002  Purchases",
                                    "50001003  Purchase Returns"}));
    QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->currentRow(), 0);
    // Down in the editor had already selected the first entry, so two more reach the third,
    // Purchase Returns.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(cell(0, 0), "50001003");
    EXPECT_EQ(cell(0, 1), "Purchase Returns");
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_TRUE(list()->isHidden());  // it hid as it lost the focus
}

TEST_F(PickListInGridTest, EscLeavesTheCellAsItWasAndAnEmptyListCopiesNothing) {
    typeCell(0, 0, "10001001");
    QLineEdit* ed = typeInto(0, 0, "Sales");
    ASSERT_NE(ed, nullptr);
    QTest::keyClick(ed, Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Escape);
    // Neither the typed "Sales" nor the entry highlighted in the list replaces the old code.
    EXPECT_EQ(cell(0, 0), "10001001");
    EXPECT_TRUE(grid->hasFocus());

    ed = typeInto(1, 0, "zzz");
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(list()->count(), 0);
    QTest::keyClick(ed, Qt::Key_Down);
    // Tab leaves the list too, but with no entry to take the cell stays blank, and the typed "zzz"
    // is dropped with the edit.
    QTest::keyClick(list(), Qt::Key_Tab);
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(PickListInGridTest, OpensUnderTheRowUntilTheSixthVisibleRowThenOverIt) {
    // Gives the distance from the top of the row to the top of the list, positive when the list is
    // below. It closes the edit with Esc before returning, so the next call starts afresh.
    auto topFor = [&](int row) {
        typeInto(row, 0, "1");
        const int rowTop = grid->mapTo(win, QPoint(0, 0)).y() + grid->horizontalHeader()->height() +
                           grid->rowViewportPosition(row);
        const int listTop = list()->geometry().top();
        QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Escape);
        return listTop - rowTop;
    };
    // These are integer divisions: 320 / 15 is 21 pixels below the row's top, and -3650 / 15 is
    // cut to -243, above it.
    EXPECT_EQ(topFor(5), 320 / 15);
    EXPECT_EQ(topFor(6), -3650 / 15);
}

TEST_F(PickListInGridTest, TheListHidesOnceNeitherGridNorListHasTheFocus) {
    QLineEdit* ed = typeInto(0, 0, "1");
    ASSERT_NE(ed, nullptr);
    // The flag reads -1 while the grid is being edited and 0 once the focus has gone to another
    // control. In between the list stays up and only the timer is running.
    EXPECT_EQ(pick()->focusFlag(), -1);
    win->Desc->setFocus();
    EXPECT_EQ(pick()->focusFlag(), 0);
    EXPECT_TRUE(pick()->hideTimer()->isActive());
    EXPECT_FALSE(list()->isHidden());  // until the timer ticks
    // Waits well beyond the timer's interval of 500 ms and returns as soon as the list is hidden.
    QTest::qWaitFor([&] { return list()->isHidden(); }, 5000);
    EXPECT_TRUE(list()->isHidden());
    // The timer has to stop once its work is done, or it would go on ticking behind a hidden list.
    EXPECT_FALSE(pick()->hideTimer()->isActive());
}

}  // namespace
