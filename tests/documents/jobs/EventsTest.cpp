/*
 * Drives the customer follow-up window through its own controls and checks what ends up in the
 * Transactions table, where a follow-up is a row with TranType 100. The fixture signs in with two
 * accounts, two employees and a job in place, and a test then opens the window and types, clicks
 * or sends keys as a user would. Rows that need another company, year or author are inserted
 * directly with storeElsewhere(), before the window opens, because the new serial is worked out
 * from what is already stored. ScriptedMessages is created before the window opens, so message
 * boxes are recorded and answered from the test.
 */
#include "documents/WindowFixture.h"

#include "OpenListChoice.h"

#include "db/Connection.h"
#include "documents/jobs/Events.h"
#include "documents/jobs/JobWindows.h"
#include "masters/EditorSupport.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using documents::Events;

namespace {

class EventsTest : public WindowFixture<Events> {
protected:
    // The employees come before the accounts because the id of Amir is bound into the first
    // account's EmpID. That link is what lets a typed customer code fill the employee box. The
    // second account sits under 210 instead of 120 and has EmpID 0: it can be looked up by code,
    // but a save refuses it as a customer.
    void SetUp() override {
        WindowFixture::SetUp();
        documents::registerJobWindows();
        manager = addEmployee("Amir");
        other = addEmployee("Bilal");
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, EmpID) VALUES "
                 "(12001002, 'Northern Traders', 120, 12001, '5 Mall Road', '042-111', ?), "
                 "(21001002, 'Paper Mills', 210, 21001, 'Mill Road', '051-9', 0)",
                 {manager});
        job = addJob(31, "Shop fitting");
        addOperator(2, "Clerk");
        login();
    }
    Events* open() { return openWindow("Events"); }
    // Sends real key events, so the window's handlers for typing run as they would for a user. The
    // Delete key is needed for an empty text: keyClicks() sends nothing for "", and the selected
    // old value would stay in the box.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Types into the combo's line edit, so the combo must be editable; lineEdit() is null
    // otherwise. As in type(), Delete is what clears the box when the text is empty.
    static void typeCombo(QComboBox* box, const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), text);
    }
    // A follow-up entered through the controls and saved with Ctrl+S.
    void enter(const QString& code, const QString& event, const QString& text) {
        type(win->PartyCodeTxt, code);
        typeCombo(win->EventList, event);
        win->DescMemo->setFocus();
        QTest::keyClicks(win->DescMemo, text);
        QTest::keyClick(win->DescMemo, Qt::Key_S, Qt::ControlModifier);
    }
    // A follow-up stored directly under another company or year.
    qint64 storeElsewhere(qint64 serial, int companyId, int fyid = 0) {
        return db::exec(conn,
                        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, Text1, FYID, "
                        "CompanyID, LocationFrom, LocationTo, UserAdded, TimeAdded, UserEdited, TimeEdited, Posted, "
                        "InvLedger, Nature) VALUES (?, ?, ?, 100, 12001002, 'Northern Traders', ?, ?, 7, 7, 2, "
                        "'2026-01-02 10:00:00', 2, '2026-01-02 10:00:00', 1, 1, 'Visit')",
                        {serial, serial, inYear(3).toString(Qt::ISODate), fyid ? fyid : session::loginState().FYID,
                         companyId})
            .lastInsertId()
            .toLongLong();
    }
    int manager = 0, other = 0, job = 0;
};

TEST_F(EventsTest, SavesAFollowUpAsAHeaderAloneAndStartsANewOne) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    EXPECT_EQ(win->windowTitle(), "Customer Follow Ups");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->CA->text(), "Customer");
    EXPECT_TRUE(win->PrintBill->isHidden());

    // The code fills the name, address, telephone and the customer's manager.
    type(win->PartyCodeTxt, "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Northern Traders");
    EXPECT_EQ(win->PartyAddress->text(), "5 Mall Road");
    EXPECT_EQ(win->EmpList->currentText(), "Amir");
    // Replaces the manager filled in from the account. The saved EmpID must then be Bilal's, which
    // shows that the box decides and not the account.
    typeCombo(win->EmpList, "Bilal");
    // A job is typed as its number with the description in brackets. The save turns that text back
    // into the job's id and writes it to both JobIDFrom and JobIDTo.
    typeCombo(win->JobList, "31 (Shop fitting)");
    // A date outside the year is taken as it is.
    win->TrDate->setDate(session::loginState().FYEnd.addDays(40));
    // Pasted formatting is dropped: the plain text is what is stored.
    typeCombo(win->EventList, "Phone call");
    win->DescMemo->setFocus();
    // The clipboard takes ownership of the mime data in setMimeData(), so it must not be deleted
    // here.
    auto* mime = new QMimeData;
    mime->setHtml("<b>Asked</b> for <i>a quote</i>");
    QApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(win->DescMemo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(win->DescMemo->toHtml().contains("font-weight"));  // shown formatted
    // The shortcut is sent to the memo itself, so this also covers saving while the text box holds
    // the focus.
    QTest::keyClick(win->DescMemo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    ASSERT_EQ(rows("Transactions", "TranType = 100"), 1);
    QSqlQuery q = db::exec(conn,
                           "SELECT DocNo, DocNo2, PartyCode, Text1, Text2, Text3, Nature, EmpID, JobIDFrom, JobIDTo, "
                           "\"Desc\", Posted, Cancel, InvLedger, LocationFrom, LocationTo, FYID, CompanyID, "
                           "UserAdded, TranDate, TrAmount FROM Transactions WHERE TranType = 100");
    ASSERT_TRUE(q.next());
    const session::LoginState& s = session::loginState();
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toLongLong(), 12001002);
    EXPECT_EQ(q.value(3).toString(), "Northern Traders");
    EXPECT_EQ(q.value(4).toString(), "5 Mall Road");
    EXPECT_EQ(q.value(5).toString(), "042-111");
    EXPECT_EQ(q.value(6).toString(), "Phone call");
    EXPECT_EQ(q.value(7).toInt(), other);
    EXPECT_EQ(q.value(8).toInt(), job);
    EXPECT_EQ(q.value(9).toInt(), job);
    EXPECT_EQ(q.value(10).toString(), "Asked for a quote");
    EXPECT_EQ(q.value(11).toInt(), 1);
    EXPECT_EQ(q.value(12).toInt(), 0);
    EXPECT_EQ(q.value(13).toInt(), 1);
    EXPECT_EQ(q.value(14).toInt(), s.SLocation);
    EXPECT_EQ(q.value(15).toInt(), s.SLocation);
    EXPECT_EQ(q.value(16).toInt(), s.FYID);
    EXPECT_EQ(q.value(17).toInt(), s.CompanyID);
    // The first ten characters are the yyyy-MM-dd part, so the check holds whether or not a time
    // is stored after the date.
    EXPECT_EQ(q.value(19).toString().left(10), s.FYEnd.addDays(40).toString(Qt::ISODate));
    // A follow-up has no detail lines, so no row in SubTransactions may point at its TranNo.
    EXPECT_EQ(rows("SubTransactions", "TranNo IN (SELECT TranNo FROM Transactions WHERE TranType = 100)"), 0);
    // RecordMode -1 is the state of a new, unsaved follow-up. After the save the boxes are empty
    // and the serial has moved from 1 to 2.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(win->PartyNameTxt->text(), "");

    // A new event type is offered the next time the box gets the focus.
    win->DocNo->setFocus();
    // Moving to DocNo first makes this a real change of focus. setFocus() on a box that already
    // has it sends no focus event, and the list would not be refilled.
    win->EventList->setFocus();
    EXPECT_GE(win->EventList->findText("Phone call"), 0);
}

TEST_F(EventsTest, AnEventTypeChosenInTheOpenListIsTheOneSaved) {
    storeElsewhere(1, 2);  // "Visit"
    // Runs while only the first row exists, so that one becomes "Call" and the row stored next
    // keeps "Visit". The list then offers two types, and picking the wrong one would show.
    db::exec(conn, "UPDATE Transactions SET Nature = 'Call' WHERE TranType = 100");
    storeElsewhere(2, 2);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    // Both ways run in the same window, the second on the fresh follow-up left by the first save.
    // The serial is read before saving because the box already shows the next one afterwards.
    for (const ListWay way : {ListWay::Keys, ListWay::Pointer}) {
        SCOPED_TRACE(wayName(way));
        const QString serial = win->DocNo->text();
        type(win->PartyCodeTxt, "12001002");
        ASSERT_TRUE(chooseInOpenList(win->EventList, "Visit", way));
        EXPECT_EQ(win->EventList->currentText(), "Visit");
        QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        // The company condition leaves out the two rows stored for company 2.
        EXPECT_EQ(value("SELECT Nature FROM Transactions WHERE TranType = 100 AND CompanyID = 1 AND DocNo = ?",
                        {serial})
                      .toString(),
                  "Visit");
    }
}

TEST_F(EventsTest, RefusesASaveInTheOrderOfItsChecks) {
    storeElsewhere(3, 2);  // another company's follow-up holds serial 3
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    EXPECT_EQ(win->DocNo->text(), "4");  // numbered across companies
    struct Case {
        QString serial, code, employee, jobText, message;
    };
    // Each case has exactly one wrong value, so the single message can only come from the check
    // meant for it. In the first, serial 3 is taken by company 2 and still refused here, because
    // serials are unique across companies.
    const Case cases[] = {
        {"3", "12001002", "", "", "This Serial No. already exists. Saving this would create duplicate values."},
        {"", "12001002", "", "", "Serial number must be a numeric figure."},
        {"5", "99", "", "", "Select a correct customer."},
        {"5", "21001002", "", "", "The account in the customer box is not a customer. Select a customer from the list."},
        {"5", "12001002", "Nobody", "", "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"5", "12001002", "", "77 (none)", "Select a correct job or leave it blank if you do not want to save a job reference."},
    };
    for (const Case& c : cases) {
        // All four boxes are written again for every case, so a bad value cannot carry over.
        // "Nobody", for example, is cleared from the employee box before the job case runs.
        type(win->DocNo, c.serial);
        type(win->PartyCodeTxt, c.code);
        typeCombo(win->EmpList, c.employee);
        typeCombo(win->JobList, c.jobText);
        boxes.clear();
        QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1) << c.message.toStdString();
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        // The one row is the follow-up stored at the start, so a refused save has written nothing.
        EXPECT_EQ(rows("Transactions", "TranType = 100"), 1);
    }
    // Supplier codes are in the account list too: the name fills, and the save takes a customer only.
    type(win->PartyCodeTxt, "21001002");
    EXPECT_FALSE(win->PartyNameTxt->text().isEmpty());
    type(win->DocNo, "5");
    type(win->PartyCodeTxt, "12001002");
    // The last case left "77 (none)" in the job box, which would refuse this save as well. The
    // employee box is already blank from that case.
    typeCombo(win->JobList, "");
    boxes.clear();
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows("Transactions", "TranType = 100 AND DocNo = 5"), 1);
}

TEST_F(EventsTest, AnEditLeavesAnotherCompanysFollowUpWhereItBelongs) {
    // Two rows the login would not create itself: one of company 2 in the current year, and one of
    // company 1 under year id firstYear() + 1. Browsing reaches both, and the next serial, 3,
    // counts both.
    const qint64 theirs = storeElsewhere(1, 2);
    const qint64 lastYears = storeElsewhere(2, 1, firstYear() + 1);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    EXPECT_EQ(win->DocNo->text(), "3");
    // "<<" on a new follow-up opens the highest serial; ">>" then says it is the last.
    QTest::mouseClick(win->PrevBttn, Qt::LeftButton);
    EXPECT_EQ(win->tranNoOnScreen(), lastYears);
    QTest::mouseClick(win->PrevBttn, Qt::LeftButton);
    ASSERT_EQ(win->tranNoOnScreen(), theirs);
    EXPECT_EQ(win->PartyNameTxt->text(), "Northern Traders");
    EXPECT_EQ(win->EventList->currentText(), "Visit");

    // Only the telephone and the event type are changed. The checks after the save expect these
    // two and UserEdited to differ, and company, year, locations, author and time added to stay as
    // stored.
    type(win->PartyTel, "0300-1");
    typeCombo(win->EventList, "Visit again");
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    QSqlQuery q = db::exec(conn,
                           "SELECT CompanyID, FYID, LocationFrom, LocationTo, UserAdded, TimeAdded, UserEdited, Text3, "
                           "Nature FROM Transactions WHERE TranNo = ?",
                           {theirs});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toInt(), session::loginState().FYID);
    EXPECT_EQ(q.value(2).toInt(), 7);
    EXPECT_EQ(q.value(3).toInt(), 7);
    EXPECT_EQ(q.value(4).toInt(), 2);
    EXPECT_EQ(q.value(5).toString(), "2026-01-02 10:00:00");
    // The row was stored with user 2 as its editor; the save puts the signed-in user, 1, there.
    EXPECT_EQ(q.value(6).toInt(), 1);
    EXPECT_EQ(q.value(7).toString(), "0300-1");
    EXPECT_EQ(q.value(8).toString(), "Visit again");
    // This row was only passed through while browsing, so it must keep its year.
    EXPECT_EQ(value("SELECT FYID FROM Transactions WHERE TranNo = ?", {lastYears}).toInt(), firstYear() + 1);

    // After the save a new follow-up is on screen; ">>" says so.
    QTest::mouseClick(win->NextBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You have aleady been on the last record.");
    EXPECT_EQ(boxes.last().title, "Last Record");
}

TEST_F(EventsTest, DeletesTheOpenFollowUpAfterItsOwnQuestion) {
    const qint64 one = storeElsewhere(1, 1);
    storeElsewhere(2, 1);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    // Nothing stored is open yet, so Delete explains that instead of asking for confirmation.
    QTest::mouseClick(win->DelBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a record to be deleted.");
    EXPECT_EQ(boxes.last().title, "No Record Found");
    QTest::mouseClick(win->PrevBttn, Qt::LeftButton);
    // The first click goes from the new follow-up to serial 2, the second to serial 1.
    QTest::mouseClick(win->PrevBttn, Qt::LeftButton);
    ASSERT_EQ(win->tranNoOnScreen(), one);
    boxes.clear();
    // Answers the next question only. The second Delete click below has no scripted answer and
    // goes through, so the row is gone after it.
    boxes.answer(platform::Button::No);
    QTest::mouseClick(win->DelBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this follow up, Serial No. 1?");
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {one}), 1);
    QTest::mouseClick(win->DelBttn, Qt::LeftButton);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {one}), 0);
    EXPECT_EQ(win->RecordMode, -1);
    // Serial 2 is still stored, so the next number stays 3; the freed 1 is not handed out again.
    EXPECT_EQ(win->DocNo->text(), "3");
}

TEST_F(EventsTest, BrowsingAsksTheBrowseRight) {
    storeElsewhere(1, 1);
    login(2);
    // Takes right 74 away from operator 2, who is signed in at this point. The "<<" click must
    // then show a single refusal and leave the window on its new follow-up.
    withhold(74, 2);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    QTest::mouseClick(win->PrevBttn, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(win->RecordMode, -1);
}

}  // namespace
