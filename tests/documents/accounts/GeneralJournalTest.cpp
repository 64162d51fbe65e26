/*
 * Drives the general journal window through its own controls and compares the screen, the message
 * boxes and the stored rows. The tests cover entering, editing, browsing, cancelling and deleting
 * vouchers, keyboard use, operator rights, hand-over from another window, and saves that fail or
 * collide with another workstation. A voucher is one row in Transactions with its lines in
 * SubTransactions, joined by TranNo. RecordMode tells whether the window holds a new voucher (-1)
 * or a stored one (0), and LastTranNo is what the "Last" button reopens.
 */
#include "documents/JournalWindow.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "documents/grids/JournalGrid.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include "session/AppHooks.h"
#include "app/WindowCatalog.h"

using documents::GeneralJournal;

namespace {

const QString kNotFound =
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.";

class GeneralJournalTest : public JournalWindowTest {
protected:
    void SetUp() override {
        JournalWindowTest::SetUp();
        login();
        // The login state is shared by the whole program. This name starts the amount in words on
        // screen, but it is not part of the words stored with the voucher.
        session::loginState().CurrencyName = "Rupees";
    }
};

TEST_F(GeneralJournalTest, EnterSaveReopenAndEditAVoucherThroughTheControls) {
    platform::ScriptedMessages boxes;
    open();
    EXPECT_EQ(win->windowTitle(), "General Journal Voucher");
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->TrDate->date(), QDate::currentDate());
    EXPECT_EQ(win->DTot->text(), "0.00");
    EXPECT_EQ(win->CTot->text(), "0.00");
    EXPECT_EQ(win->DiffLbl->text(), "");
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");
    // The grid has 500 lines from the start, and a save writes just the filled ones: three in this
    // test.
    EXPECT_EQ(win->lines().rowCount(), 500);

    // Each line gives account, debit, credit and description. In the grid the columns are 0 code,
    // 1 name, 2 description, 3 debit and 4 credit, and the name is filled in from the code.
    enterVoucher({}, "Office rent",
                 {{"60001001", "1500.5", "", ""}, {"10001001", "", "1000", "Paid in cash"}});
    EXPECT_EQ(cell(0, 1), "Carriage & Freight Outwards");
    EXPECT_EQ(cell(1, 1), "Cash in Hand");
    EXPECT_EQ(cell(0, 3), "1500.50");
    EXPECT_EQ(win->DTot->text(), "1500.50");
    EXPECT_EQ(win->CTot->text(), "1000.00");
    // 1500.50 - 1000.00 = 500.50. The amount in words already follows the 1500.50 although the
    // voucher does not balance yet.
    EXPECT_EQ(win->DiffLbl->text(), "There is a difference of Rs. 500.50 in totals.");
    EXPECT_EQ(win->AmtWords->text(), "Rupees one thousand, five hundred and 50/100 only.");
    typeCell(2, 0, "40001001");
    typeCell(2, 4, "500.50");
    EXPECT_EQ(win->DiffLbl->text(), "");

    press(win->SaveBttn);
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // message for last() to return.
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(cell(0, 0), "");
    // The saved voucher has left the screen, which is ready for serial 2, so LastTranNo is the way
    // back to its rows.
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);
    QSqlQuery h = db::exec(conn, "SELECT DocNo, \"Desc\", TrAmount, WordsAmt, TranDate FROM Transactions "
                                 "WHERE TranNo = ?", {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toString(), "Office rent");
    EXPECT_EQ(h.value(2).toDouble(), 1500.5);
    EXPECT_EQ(h.value(3).toString(), "one thousand, five hundred and 50/100 only.");
    EXPECT_EQ(h.value(4).toString(), QDate::currentDate().toString(Qt::ISODate));
    QSqlQuery l = db::exec(conn, "SELECT AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions "
                                 "WHERE TranNo = ? ORDER BY Serial", {tranNo});
    QStringList stored;
    while (l.next())
        stored << QStringList{l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
                              l.value(3).toString(), l.value(4).toString()}.join('|');
    EXPECT_EQ(stored, (QStringList{"60001001|Carriage & Freight Outwards|Office rent|1500.5|",
                                   "10001001|Cash in Hand|Paid in cash||1000",
                                   "40001001|Sales|Office rent||500.5"}));

    // Reopened, it reads back as typed; an edit keeps the untouched lines.
    press(win->PrevBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->Desc->text(), "Office rent");
    EXPECT_EQ(win->TranNo->text(), QString::number(tranNo));
    EXPECT_EQ(cell(1, 2), "Paid in cash");
    EXPECT_EQ(cell(2, 4), "500.50");
    EXPECT_EQ(win->DTot->text(), "1500.50");
    // Read before the edit and compared after it. If the save deleted the lines and inserted them
    // under new serials, the lowest serial would change.
    const qint64 firstSerial =
        value("SELECT MIN(Serial) FROM SubTransactions WHERE TranNo = ?", {tranNo}).toLongLong();
    // The credit of 1000 on the second line stays, so raising the third line to 1000 balances the
    // new debit of 2000.
    typeCell(0, 3, "2000");
    typeCell(2, 4, "1000");
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {tranNo}).toDouble(), 2000.0);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 3);
    EXPECT_EQ(value("SELECT MIN(Serial) FROM SubTransactions WHERE TranNo = ?", {tranNo}).toLongLong(), firstSerial);
    EXPECT_EQ(vouchers(), 1);

    press(win->RetBttn);  // "Last" reopens the voucher last saved
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(cell(0, 3), "2000.00");
}

TEST_F(GeneralJournalTest, ADateTypedIntoTheVoucherIsSavedAsTyped) {
    platform::ScriptedMessages boxes;
    open();
    const QDate day = session::loginState().FYStart.addDays(45);
    // The box shows a day and month other than the typed ones.
    win->TrDate->setDate(session::loginState().FYStart.addDays(160));
    win->TrDate->setFocus();
    // Selecting everything first makes the typed date replace the one shown instead of being mixed
    // into it.
    win->TrDate->selectAll();
    QTest::keyClicks(win->TrDate, day.toString("dd-MM-yyyy"));
    QTest::keyClick(win->TrDate, Qt::Key_Tab);
    EXPECT_EQ(win->TrDate->date(), day);
    enterVoucher({}, "Typed date", {{"60001001", "10", "", ""}, {"10001001", "", "10", ""}});
    press(win->SaveBttn);
    // The first ten characters are the date as yyyy-MM-dd, so a time stored after it would not
    // affect the comparison.
    EXPECT_EQ(value("SELECT substr(TranDate, 1, 10) FROM Transactions WHERE TranType = 41 AND Desc = 'Typed date'").toString(),
              day.toString(Qt::ISODate));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GeneralJournalTest, TabFollowsTheScreenAndEveryColumnShowsAtTheOpeningSize) {
    open();
    QStringList chain;
    QWidget* w = win->DocNo;
    do {
        // Keeps the widgets that Tab can reach and that have a name. isVisibleTo asks whether a
        // widget would show once its window does, so the result does not depend on the window
        // being on screen.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(win) && !w->objectName().isEmpty())
            chain << w->objectName();
        // The focus chain is a ring, so the walk ends when it is back at DocNo. The limit of 200
        // names stops it if the ring does not pass DocNo again.
        w = w->nextInFocusChain();
    } while (w != win->DocNo && chain.size() < 200);
    // indexOf gives -1 for a missing name, and -1 would pass as the smaller side of the
    // comparisons below. The names are therefore checked first, and fatally.
    for (const char* name : {"TrDate", "Desc", "Grid", "SaveBttn"}) ASSERT_TRUE(chain.contains(name)) << name;
    EXPECT_LT(chain.indexOf("DocNo"), chain.indexOf("TrDate"));
    EXPECT_LT(chain.indexOf("TrDate"), chain.indexOf("Desc"));
    EXPECT_LT(chain.indexOf("Desc"), chain.indexOf("Grid"));
    EXPECT_LT(chain.indexOf("Grid"), chain.indexOf("AddBttn"));
    EXPECT_LT(chain.indexOf("AddBttn"), chain.indexOf("SaveBttn"));

    QHeaderView* header = win->Grid->horizontalHeader();
    // If the visible columns were wider together than the viewport, the last ones could be reached
    // only by scrolling sideways.
    int total = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c)) total += header->sectionSize(c);
    EXPECT_LE(total, win->Grid->viewport()->width());
    EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::Stretch);  // the description takes what is left
    const int before = header->sectionSize(2);
    win->resize(win->width() + 200, win->height());
    // The layout takes on the new size through events, so these must run before the stretched
    // column is measured again.
    QCoreApplication::processEvents();
    EXPECT_GT(header->sectionSize(2), before);
}

TEST_F(GeneralJournalTest, AYearWithoutVouchers) {
    platform::ScriptedMessages boxes;
    open();
    // With no voucher in the year the three browse buttons do nothing and stay silent. Once
    // vouchers exist, Next and Last on a new voucher each give a message instead. Delete has
    // nothing to work on and says so.
    press(win->PrevBttn);
    press(win->NextBttn);
    press(win->RetBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(win->RecordMode, -1);
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a record to be deleted.");
    EXPECT_EQ(boxes.last().title, "No Record Found");
}

TEST_F(GeneralJournalTest, BrowsingWithPreviousNextAndLast) {
    // Stored in the order 1, 3, 2, so transaction numbers and serials run differently, and the
    // steps below show that browsing follows the serial.
    const qint64 v1 = storeSimple(1, "10");
    const qint64 v3 = storeSimple(3, "30");
    const qint64 v2 = storeSimple(2, "20");
    platform::ScriptedMessages boxes;
    open();
    EXPECT_EQ(win->DocNo->text(), "4");

    press(win->RetBttn);  // nothing saved or opened yet
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kNotFound);
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    EXPECT_EQ(win->RecordMode, -1);

    press(win->NextBttn);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "You have aleady been on the last record.");
    EXPECT_EQ(boxes.last().title, "Last Record");

    press(win->PrevBttn);  // from a new voucher: the highest serial, not the one before it
    EXPECT_EQ(win->tranNoOnScreen(), v3);
    press(win->PrevBttn);
    EXPECT_EQ(win->tranNoOnScreen(), v2);
    press(win->PrevBttn);
    press(win->PrevBttn);  // stays on the first
    EXPECT_EQ(win->tranNoOnScreen(), v1);
    // From serial 1 the three presses go to 2, to 3 and to 3 again. The message count stays at 2,
    // so the "Last Record" box belongs to a new voucher and not to the end of the list.
    press(win->NextBttn);
    press(win->NextBttn);
    press(win->NextBttn);  // reopens the last, without a message
    EXPECT_EQ(win->tranNoOnScreen(), v3);
    EXPECT_EQ(boxes.count(), 2);

    press(win->AddBttn);
    enterVoucher({}, "Fourth", {{"10001001", "5", "", ""}, {"40001001", "", "5", ""}});
    press(win->SaveBttn);
    const qint64 v4 = win->LastTranNo;
    // From the new voucher the first press shows serial 4 and the second serial 3, so the voucher
    // last viewed differs from the one last saved.
    press(win->PrevBttn);
    press(win->PrevBttn);
    EXPECT_EQ(win->tranNoOnScreen(), v3);
    press(win->RetBttn);  // the voucher last saved, not the one last viewed
    EXPECT_EQ(win->tranNoOnScreen(), v4);
    EXPECT_EQ(win->DocNo->text(), "4");
}

TEST_F(GeneralJournalTest, OperatorsBrowseOnlyWithTheBrowseRight) {
    addOperator(2);
    withhold(124, 2);
    withhold(12, 2);
    login(2);
    // There has to be a voucher to browse to: in an empty year the buttons are silent, and the
    // refusal would not be tested.
    storeSimple(1, "10");
    platform::ScriptedMessages boxes;
    open();
    press(win->PrevBttn);
    ASSERT_EQ(boxes.count(), 1);
    // The wording after "access to" is the right's own text from userrights, so the expected
    // message is built from the same row.
    EXPECT_EQ(boxes.last().text, "You do not have access to " +
                                     value("SELECT RightType FROM userrights WHERE rightid = 124").toString());
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(win->RecordMode, -1);
    press(win->NextBttn);  // the right comes before the "Last Record" message
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    press(win->CA);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, "You do not have access to " +
                                     value("SELECT RightType FROM userrights WHERE rightid = 12").toString());
}

TEST_F(GeneralJournalTest, TheProgramRegistersTheWindowAndItsFindList) {
    app::registerAllWindows();
    EXPECT_TRUE(platform::WindowRegistry::instance().has("GeneralJournal"));
    EXPECT_TRUE(platform::WindowRegistry::instance().has("FindGJV"));
    open();
    // A window that is already open is handed back instead of a second one being created, so the
    // pointer must equal win.
    EXPECT_EQ(platform::WindowRegistry::instance().open("GeneralJournal", platform::WindowMode::Child), win.data());
    EXPECT_EQ(win->pos(), QPoint(0, 0));
}

TEST_F(GeneralJournalTest, NewCancelAndDelete) {
    storeSimple(1, "10", "First");
    const qint64 v2 = storeSimple(2, "20", "Second");
    platform::ScriptedMessages boxes;
    open();
    // New on a voucher that is still being entered must not wipe it. The typed text survives the
    // refusal, and only Cancel clears it.
    QTest::keyClicks(win->Desc, "typed");
    press(win->AddBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "You have already been adding a new record. To clear the changes, click on CANCEL button.");
    EXPECT_EQ(boxes.last().title, "Cannot Add");
    EXPECT_EQ(win->Desc->text(), "typed");
    press(win->CancelBttn);
    EXPECT_EQ(win->Desc->text(), "");

    // Cancel on a stored voucher drops the edits, lines included.
    press(win->PrevBttn);
    typeCell(0, 3, "999");
    win->Desc->setText("changed");
    press(win->CancelBttn);
    EXPECT_EQ(cell(0, 3), "20.00");
    EXPECT_EQ(win->Desc->text(), "Second");
    EXPECT_EQ(win->tranNoOnScreen(), v2);

    // The scripted answer serves one question. The first Delete is declined and removes nothing;
    // the second press gets Yes and removes the voucher together with its lines.
    boxes.answer(platform::Button::No);
    press(win->DelBttn);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this transaction, Serial No. 2? Deleting this "
                                 "transaction will remove all the ledger entries in accounts relating to this "
                                 "transaction.");
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_EQ(vouchers(), 2);
    press(win->DelBttn);  // Yes
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {v2}), 0);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");  // the highest remaining + 1
}

TEST_F(GeneralJournalTest, SerialBoxTakesDigitsOnlyUpToNine) {
    open();
    win->DocNo->clear();
    QTest::keyClicks(win->DocNo, "12a-3.4");
    EXPECT_EQ(win->DocNo->text(), "1234");
    // Four digits are in the box, so five more fit: 56789 is taken and the final 0 is dropped.
    QTest::keyClicks(win->DocNo, "567890");
    EXPECT_EQ(win->DocNo->text(), "123456789");
    // At nine digits another one is refused even though it would replace the selection. The
    // selection stays, so the Backspace that follows empties the box.
    win->DocNo->selectAll();
    QTest::keyClick(win->DocNo, Qt::Key_5);
    EXPECT_EQ(win->DocNo->text(), "123456789");
    QTest::keyClick(win->DocNo, Qt::Key_Backspace);
    EXPECT_EQ(win->DocNo->text(), "");
}

TEST_F(GeneralJournalTest, CtrlSAndCtrlPWorkFromTheGridOncePerPress) {
    platform::ScriptedMessages boxes;
    open();
    enterVoucher({}, "By keys", {{"10001001", "7", "", ""}, {"40001001", "", "7", ""}});
    documents::JournalGrid* g = win->Grid;
    g->setCurrentIndex(g->model()->index(2, 0));
    // Shift is held too, so this is a different shortcut and must not save.
    QTest::keyClick(g, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(vouchers(), 0);
    QTest::keyClick(g, Qt::Key_S, Qt::ControlModifier);
    // One voucher, no message and serial 2 on screen: the key press in the grid led to a single
    // save, not to one by the grid and another by the window.
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(win->DocNo->text(), "2");

    // An unbalanced voucher is refused by Ctrl+P as by the buttons.
    enterVoucher({}, "Unbalanced", {{"10001001", "100.00", "", ""}, {"40001001", "", "99.99", ""}});
    // The totals differ by 0.01, which is enough for a refusal. Ctrl+P saves before it prints, so
    // the print timer must not have been started.
    QTest::keyClick(win->Desc, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Totals of debits and credits must be equal.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_FALSE(win->PrintTimer->isActive());
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(GeneralJournalTest, OpenedFromElsewhereAndClosed) {
    const qint64 v = storeSimple(5, "50", "Handed over");
    int refreshes = 0;
    // The hook captures a local counter by reference, so it has to be removed again before the
    // test ends.
    session::setDashboardRefreshHook([&] { ++refreshes; });
    session::LoginState& s = session::loginState();
    // Another window hands over a voucher by leaving its number in LedgerRef and setting LOpen to
    // -1. Both must be set before the window opens. It puts LOpen back to 0 once the voucher is
    // shown, and clears LedgerRef when it closes.
    s.LedgerRef = qint32(v);
    s.LOpen = -1;
    open();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->Desc->text(), "Handed over");
    // The hand-over also counts as the last record, so the "Last" button works without an earlier
    // save in this window.
    EXPECT_EQ(win->LastTranNo, v);
    EXPECT_EQ(s.LOpen, 0);
    press(win->RetBttn);
    EXPECT_EQ(win->tranNoOnScreen(), v);
    win->close();
    EXPECT_EQ(s.LedgerRef, 0);
    EXPECT_EQ(refreshes, 1);
    session::setDashboardRefreshHook(nullptr);
}

TEST_F(GeneralJournalTest, AFailedLoadOrSaveLeavesTheWindowUsable) {
    const qint64 v = storeSimple(1, "10", "Stored");
    platform::ScriptedMessages boxes;
    open();
    enterVoucher({}, "Typed", {{"10001001", "25", "", ""}, {"40001001", "", "25", ""}});

    // The lines cannot be read: the window stays as it was and says so.
    db::exec(conn, "ALTER TABLE SubTransactions RENAME TO SubTransactionsAway");
    press(win->PrevBttn);
    // The table gets its name back before the checks, because the saves further down need it.
    db::exec(conn, "ALTER TABLE SubTransactionsAway RENAME TO SubTransactions");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Open");
    EXPECT_EQ(win->RecordMode, -1);
    // The failed load must not leave a half-opened voucher: the window is still on the new one,
    // with its text and amounts as typed.
    EXPECT_EQ(win->Desc->text(), "Typed");
    EXPECT_EQ(cell(0, 3), "25.00");

    // A line the database refuses: nothing is written and the window can save again.
    db::exec(conn, "CREATE TEMP TRIGGER refuse_line BEFORE INSERT ON SubTransactions "
                   "WHEN NEW.AccCode = 40001001 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    // The database's own error text has to reach the operator in the message.
    EXPECT_TRUE(boxes.last().text.contains("disk full"));
    // The line for 10001001 passes the trigger and the one for 40001001 does not. The count is
    // still 1, so the new voucher's header was not kept either.
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(rows("SubTransactions", "TranNo <> ? AND TranNo IN (SELECT TranNo FROM Transactions WHERE TranType = 41)", {v}), 0);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    EXPECT_TRUE(win->Grid->isBound());
    EXPECT_EQ(cell(1, 4), "25.00");
    db::exec(conn, "DROP TRIGGER refuse_line");
    // Nothing is typed again: the second save works from what the failed one left on the screen.
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(vouchers(), 2);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {win->LastTranNo}), 2);
}

TEST_F(GeneralJournalTest, AJobOrEmployeeNoLongerListedIsKeptByAnEdit) {
    const int job = addJob(7, "Fit-out");
    const int emp = addEmployee("Asha");
    Voucher vch;
    vch.serial = 1;
    vch.lines = {{10001001, "1", {}}, {40001001, {}, "1"}};
    const qint64 v = storeVoucher(vch);
    db::exec(conn, "UPDATE Transactions SET JobIDFrom = ?, JobIDTo = ?, EmpID = ? WHERE TranNo = ?", {job, job, emp, v});
    // Status 1 takes the job and the employee out of the lists, so a new voucher offers no job at
    // all.
    db::exec(conn, "UPDATE Jobs SET Status = 1");
    db::exec(conn, "UPDATE Employees SET Status = 1");
    platform::ScriptedMessages boxes;
    open();
    EXPECT_EQ(win->JobList->count(), 0);
    // Opening the voucher adds its own job and employee to the lists for as long as it is shown.
    // Without those entries the boxes would have nothing to select, and an unrelated save could
    // lose both references.
    press(win->PrevBttn);
    EXPECT_EQ(win->JobList->currentText(), "7 (Fit-out)");
    EXPECT_EQ(win->EmpList->currentText(), "Asha");
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(value("SELECT JobIDFrom FROM Transactions WHERE TranNo = ?", {v}).toInt(), job);
    EXPECT_EQ(value("SELECT EmpID FROM Transactions WHERE TranNo = ?", {v}).toInt(), emp);
    EXPECT_EQ(win->JobList->count(), 0);  // a new voucher does not offer it
}

// Two workstations on one journal voucher: the other raises both lines to
// 1,200 and saves first, so this window's save of what it read (a line's
// narration changed) is refused in its words, nothing of it is written, and
// what was typed stays; opened again, the change saves over the other's.
TEST_F(GeneralJournalTest, AVoucherSavedAtAnotherWorkstationIsNotSavedOver) {
    platform::ScriptedMessages boxes;
    open();
    enterVoucher({}, "Office rent", {{"60001001", "1000", "", ""}, {"10001001", "", "1000", ""}});
    press(win->SaveBttn);
    const qint64 tranNo = win->LastTranNo;
    // Reopens the voucher, so that this window holds the 1000 version before the other one saves.
    press(win->RetBttn);
    atOtherWorkstation(tranNo, [](GeneralJournal& w) {
        windowtest::typeGridCell(w.Grid, 0, 3, "1200", windowtest::Clearing::TypeOver);
        windowtest::typeGridCell(w.Grid, 1, 4, "1200", windowtest::Clearing::TypeOver);
        windowtest::press(w.SaveBttn);
    });
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Shows that the other save did go through; otherwise the refusal below would have no cause.
    ASSERT_EQ(ledger(tranNo, "Debit"), 1200);

    typeCell(1, 2, "March");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This journal voucher was changed in another window or at another workstation after it was opened "
                  "here, so it was not saved. Open it again to see what is stored, then make your change.",
                  "General Journal Voucher");
    EXPECT_EQ(ledger(tranNo, "Debit"), 1200);
    EXPECT_EQ(ledger(tranNo, "Credit"), 1200);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ? AND \"Desc\" = 'March'", {tranNo}), 0);
    EXPECT_EQ(cell(1, 2), "March");
    // The refused save does not refresh the screen either: the old 1000.00 stays beside the typed
    // "March" until the voucher is read again.
    EXPECT_EQ(cell(0, 3), "1000.00");

    boxes.clear();
    // Cancel reads the stored voucher again. This brings in the other window's 1200 and makes it
    // the version that the next save is compared with.
    press(win->CancelBttn);
    EXPECT_EQ(cell(0, 3), "1200.00");
    typeCell(1, 2, "March");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Narration and amount are checked on the same row: the change is stored, and the other
    // workstation's 1200 was not put back to 1000.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ? AND \"Desc\" = 'March' AND Credit = 1200", {tranNo}), 1);
}

}  // namespace
