/*
 * Drives the journal window through the keyboard while a second connection holds the same database
 * file, and checks what the user sees and what gets stored. A reader must not hold up a save, a
 * writer that finishes in time only delays it, and one that stays too long causes a refusal with a
 * message. Message boxes are captured by an object created at the start of each test, so their
 * number and text can be checked without anyone clicking.
 */
#include "documents/JournalWindow.h"

#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/OtherProgram.h"
#include "documents/grids/JournalGrid.h"
#include "session/LoginState.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A journal voucher saved by Ctrl+S while another workstation on the same
// file reads it (a long report) or writes it (a save of its own).
class BusyFileSaveTest : public JournalWindowTest {
protected:
    void SetUp() override {
        JournalWindowTest::SetUp();
        login();
        open();
    }
    void typeVoucher(const QString& desc) {
        // One debit and one credit of 7, so the voucher balances and a refusal can only come from
        // the busy file.
        enterVoucher({}, desc, {{"10001001", "7", "", ""}, {"40001001", "", "7", ""}});
    }
    void save() { QTest::keyClick(win->Desc, Qt::Key_S, Qt::ControlModifier); }
};

TEST_F(BusyFileSaveTest, ASaveGoesThroughWhileAnotherWorkstationOnlyReads) {
    platform::ScriptedMessages boxes;
    OtherProgram report(conn);
    // The read must be held before the save starts; a read begun afterwards would already see the
    // new voucher and prove nothing.
    report.holdRead();
    typeVoucher("Paid while a report reads");
    save();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(vouchers(), 1);
    // The report goes on reading the books as they were when it began.
    EXPECT_EQ(countRows(report.db(), "Transactions", "TranType = 41"), 0);
    report.letGo();
    EXPECT_EQ(countRows(report.db(), "Transactions", "TranType = 41"), 1);
}

TEST_F(BusyFileSaveTest, ASaveStillBusyPastTheWaitIsRefusedInTheProgramsWordsAndKeepsWhatWasTyped) {
    platform::ScriptedMessages boxes;
    const QStringList stored = dumpAllRows(conn);
    // Sets the wait for a busy file to 100 ms for as long as this object lives, so the refusal
    // comes quickly.
    const BusyWaitFor wait(100ms);
    OtherProgram other(conn);
    other.holdWrite();
    typeVoucher("Paid while another saves");
    save();
    // The lock is released only after the save has given up; released earlier, the save could have
    // gone through.
    other.letGo();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "The document was not saved. The books are busy at another workstation, so nothing was written. Try "
              "again in a moment.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(dumpAllRows(conn), stored);
    EXPECT_EQ(win->Desc->text(), "Paid while another saves");
    EXPECT_EQ(cell(0, 0), "10001001");
    EXPECT_EQ(cell(1, 4), "7.00");
    EXPECT_EQ(win->DTot->text(), "7.00");
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    // The file free again, the next press saves what the window kept.
    save();
    // The count is still 1, the earlier refusal, so the second save raised no message.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows("Transactions", "TranType = 41 AND \"Desc\" = 'Paid while another saves'"), 1);
}

TEST_F(BusyFileSaveTest, ASaveWaitsForAnotherWorkstationsSaveWhileAReportReadsAndThenGoesThrough) {
    platform::ScriptedMessages boxes;
    OtherProgram report(conn);
    report.holdRead();
    typeVoucher("Paid after the other's save");
    QElapsedTimer clock;
    {
        // The other writer keeps its transaction open for 300 ms, within the time a save is
        // prepared to wait.
        WriterElsewhere other(conn.databaseName(),
                              "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, CompanyID, Posted, Cancel) "
                              "VALUES (50, ?, 41, ?, 1, 1, 0)",
                              {inYear().toString(Qt::ISODate), session::loginState().FYID}, 300ms);
        clock.start();
        save();
        EXPECT_EQ(other.finish(), "");
    }
    // The clock starts once the other writer is set up, when part of its 300 ms may be over, so
    // the limit is a little lower. A save that did not wait would take far less.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    report.letGo();
    // The other's save first, then this one.
    EXPECT_EQ(value("SELECT DocNo FROM Transactions WHERE TranType = 41 ORDER BY TranNo").toInt(), 50);
    EXPECT_EQ(text("\"Desc\"", win->LastTranNo), "Paid after the other's save");
    EXPECT_EQ(vouchers(), 2);
}

}  // namespace
