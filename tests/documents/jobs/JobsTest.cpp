/*
 * Tests the job card window: entering, checking and saving a job, editing a stored one from the
 * grid, cancelling, and printing the card. The window is meant to be modal, so open() swaps in a
 * runner that shows it and returns at once, leaving the test free to work its controls. Jobs that
 * must exist beforehand are inserted with storeJob() before open(), and results are read back from
 * the Jobs table, the grid model or the text of the printed report.
 */
#include "documents/DocumentFixture.h"
#include "documents/WindowFixture.h"
#include "PdfText.h"

#include "db/Connection.h"
#include "documents/jobs/JobWindows.h"
#include "documents/jobs/Jobs.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using documents::Jobs;

namespace {

class JobsTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        documents::registerJobWindows();
        // EmpID is 0, so this customer has no employee of its own. The contact is stored as well,
        // since the job window fills a box with it.
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, Contact, EmpID) "
                 "VALUES (12001002, 'Northern Traders', 120, 12001, '5 Mall Road', '042-111', 'Mr. Aslam', 0)");
        amir = addEmployee("Amir");
        // The second argument marks Bilal as having left. A job can still refer to him, but the
        // in-charge box shows him as blank.
        gone = addEmployee("Bilal", true);
        login();
    }
    // The window goes first, while what the base fixture set up still exists. Deleting a null
    // pointer does nothing, so a test that fails before open() ends cleanly too.
    void TearDown() override {
        delete win.data();
        DocumentFixture::TearDown();
    }
    // Returns null when the registry does not run the runner or creates another type of window,
    // which is why the tests assert on the result. The runner does not wait for the window to
    // close, so it is still open when this returns.
    Jobs* open() {
        // The menu opens the window modally; the test drives it in place.
        platform::WindowRegistry::instance().setModalRunner([this](QWidget* w) {
            win = qobject_cast<Jobs*>(w);
            windowtest::showActive(w);
        });
        platform::WindowRegistry::instance().open("Jobs", platform::WindowMode::Modal);
        platform::WindowRegistry::instance().resetModalRunner();
        return win;
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void typeCombo(QComboBox* box, const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), text);
    }
    // Gives the displayed text of one column from top to bottom, so comparisons also cover the
    // order of the rows.
    QStringList column(int c) {
        QStringList out;
        for (int r = 0; r < win->jobsModel()->rowCount(); ++r) out << win->jobsModel()->index(r, c).data().toString();
        return out;
    }
    // The customer name and address deliberately differ from those of account 12001002. A test can
    // then tell whether the window shows what the job stored or what the account says now. Job
    // numbers may repeat, so the returned JobID is what identifies a row.
    qint64 storeJob(qint64 no, const QString& desc, qint64 incharge, bool completed = false) {
        return db::exec(conn,
                        "INSERT INTO Jobs (JobNo, JobDate, JobDesc, CustomerCode, CustomerName, Address, InchargeID, "
                        "Status, ValueofWork, CompletionDate) VALUES (?, ?, ?, 12001002, 'Northern Traders (old)', "
                        "'Old Address', ?, ?, '12500', '2026-03-01')",
                        {no, inYear(5).toString(Qt::ISODate), desc, incharge, completed ? 1 : 0})
            .lastInsertId()
            .toLongLong();
    }
    int amir = 0, gone = 0;
    // Becomes null by itself if the window is destroyed earlier, so TearDown() cannot delete it
    // twice.
    QPointer<Jobs> win;
};

TEST_F(JobsTest, SavesANewJobOnlyOnceItsChecksPass) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    EXPECT_EQ(win->windowTitle(), "Job Card");
    QTest::mouseClick(win->AddBttn, Qt::LeftButton);
    // While a new job is entered, adding another, moving in the grid and printing are switched
    // off. The end of the test checks that adding and the grid come back after the save.
    EXPECT_FALSE(win->AddBttn->isEnabled());
    EXPECT_FALSE(win->Grid->isEnabled());
    EXPECT_FALSE(win->JobCard->isEnabled());
    EXPECT_EQ(win->TrDate->date(), QDate::currentDate());

    // Presses Save and expects exactly one message and an empty Jobs table. Each call follows the
    // correction of the previous fault, so the sequence also fixes the order of the checks:
    // number, customer, kind of account, employee.
    const auto refusedWith = [&](const QString& text) {
        boxes.clear();
        QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(rows("Jobs"), 0);
    };
    type(win->DocNo, "12A");
    refusedWith("Job No. must be a numeric figure.");
    type(win->DocNo, "12");
    refusedWith("Select a correct customer.");
    // A code found among the accounts fills the party boxes; an unknown one empties them.
    type(win->PartyCodeTxt, "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Northern Traders");
    EXPECT_EQ(win->PartyAddress->text(), "5 Mall Road");
    EXPECT_EQ(win->PartyTel->text(), "042-111");
    EXPECT_EQ(win->PartyContact->text(), "Mr. Aslam");
    type(win->PartyCodeTxt, "99");
    EXPECT_EQ(win->PartyNameTxt->text(), "");
    // Another class's code fills the boxes too, but the save takes a customer only.
    type(win->PartyCodeTxt, "21001001");
    EXPECT_EQ(win->PartyNameTxt->text(), "Retail / Cash Purchase");
    refusedWith("The account in the customer box is not a customer. Select a customer from the list.");
    type(win->PartyCodeTxt, "12001002");
    // Has to come after the customer code, because entering a code fills the telephone box again
    // and would overwrite this text.
    type(win->PartyTel, "0300-5555");  // typed over, kept as typed
    typeCombo(win->EmpList, "Nobody");
    refusedWith("Select a correct employee or leave it blank if you do not want to save an employee reference.");
    typeCombo(win->EmpList, "Amir");
    type(win->Desc, "Shop fitting");
    // The value and the estimate are stored as typed, so "about 900" is accepted. Only the grid
    // formats the value, showing 1,500.5 as 1,500.50.
    type(win->JobValue, "1,500.5");
    type(win->EstCost, "about 900");
    win->CompleteOpt->setFocus();
    QTest::keyClick(win->CompleteOpt, Qt::Key_Space);
    // The date is read as its box shows it: a text that is no date refuses the save and stays.
    const QString today = win->TrDate->text();
    win->TrDate->setFocus();
    win->TrDate->selectAll();
    // The text has the right pattern, but February has no 31st day, so it can only be refused as a
    // date.
    QTest::keyClicks(win->TrDate, "31-02-2026");
    boxes.clear();
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(rows("Jobs"), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
    EXPECT_EQ(boxes.last().title, "Invalid Date");
    EXPECT_EQ(win->TrDate->text(), "31-02-2026");
    win->TrDate->selectAll();
    // Puts back the text read before the bad date was typed; with that date left in the box the
    // save would be refused again.
    QTest::keyClicks(win->TrDate, today);
    boxes.clear();
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(rows("Jobs"), 1);
    QSqlQuery q = db::exec(conn,
                           "SELECT JobNo, CustomerCode, CustomerName, Telephone, InchargeID, Status, ValueofWork, "
                           "EstimatedCost, JobDesc FROM Jobs");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 12);
    EXPECT_EQ(q.value(1).toLongLong(), 12001002);
    EXPECT_EQ(q.value(2).toString(), "Northern Traders");
    EXPECT_EQ(q.value(3).toString(), "0300-5555");
    EXPECT_EQ(q.value(4).toInt(), amir);
    EXPECT_EQ(q.value(5).toInt(), 1);
    EXPECT_EQ(q.value(6).toString(), "1,500.5");
    EXPECT_EQ(q.value(7).toString(), "about 900");
    EXPECT_TRUE(win->AddBttn->isEnabled());
    EXPECT_TRUE(win->Grid->isEnabled());
    EXPECT_EQ(column(6), QStringList{"Completed"});
    EXPECT_EQ(column(4), QStringList{"1,500.50"});
}

TEST_F(JobsTest, ShowsWhatWasStoredWithTheJobAndEditsItInPlace) {
    // "Second of 7" is stored before "First of 7", and the grid lists the two in that order below
    // job 3. Row 1 is therefore the job of the employee who left, and row 2 the completed one of
    // Amir.
    const qint64 second = storeJob(7, "Second of 7", gone);
    const qint64 first = storeJob(7, "First of 7", amir, true);
    storeJob(3, "Three", 0);
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(open());
    // Both jobs numbered 7 are listed, in number order.
    EXPECT_EQ(column(0), (QStringList{"3", "7", "7"}));
    EXPECT_EQ(column(2), (QStringList{"Three", "Second of 7", "First of 7"}));
    // The completion date is listed for open jobs too; only the status column tells them apart.
    EXPECT_EQ(column(5), (QStringList{"01-03-2026", "01-03-2026", "01-03-2026"}));
    EXPECT_EQ(column(6), (QStringList{"", "", "Completed"}));
    EXPECT_EQ(win->DocNo->text(), "3");

    // The name stored with the job shows, not the account's present one; an
    // in-charge who has left shows as none.
    win->Grid->setCurrentIndex(win->jobsModel()->index(1, 0));
    // Making a grid row current loads that job into the boxes. The id is compared because number 7
    // would fit two jobs.
    EXPECT_EQ(win->shownJobId(), second);
    EXPECT_EQ(win->PartyCodeTxt->text(), "12001002");
    EXPECT_EQ(win->PartyNameTxt->text(), "Northern Traders (old)");
    EXPECT_EQ(win->PartyAddress->text(), "Old Address");
    EXPECT_EQ(win->EmpList->currentText(), "");
    win->Grid->setCurrentIndex(win->jobsModel()->index(2, 0));
    EXPECT_EQ(win->EmpList->currentText(), "Amir");
    EXPECT_TRUE(win->CompleteOpt->isChecked());

    // Saving the shown job rewrites its own row.
    win->Grid->setCurrentIndex(win->jobsModel()->index(1, 0));
    // Two jobs share number 7, so a save that looked up its row by number would also change the
    // other one. The count of 'urgent' rows below must be 1.
    type(win->Remarks, "urgent");
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows("Jobs"), 3);
    EXPECT_EQ(value("SELECT Remarks FROM Jobs WHERE JobID = ?", {second}).toString(), "urgent");
    // The in-charge box was blank for the employee who left, and saving writes that blank as 0 in
    // place of his id.
    EXPECT_EQ(value("SELECT InchargeID FROM Jobs WHERE JobID = ?", {second}).toInt(), 0);
    // Saving does not refresh the name from the account; the one stored with the job remains.
    EXPECT_EQ(value("SELECT CustomerName FROM Jobs WHERE JobID = ?", {second}).toString(), "Northern Traders (old)");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Jobs WHERE Remarks = 'urgent'").toInt(), 1);
    EXPECT_EQ(win->shownJobId(), second);
    (void)first;
}

TEST_F(JobsTest, CancelDropsANewJobAndTheCardPrintsTheStoredRow) {
    storeJob(4, "Stored description", amir);
    ASSERT_TRUE(open());
    std::vector<QString> printed;
    QStringList cut;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        printed.push_back(pdfText(d));
        cut << cutTexts(d);
    });

    QTest::mouseClick(win->AddBttn, Qt::LeftButton);
    type(win->DocNo, "9");
    // Called directly because the button is disabled during entry, so a click would not reach the
    // method.
    win->printJobCard();  // nothing while a new job is entered
    EXPECT_TRUE(printed.empty());
    QTest::mouseClick(win->CancelBttn, Qt::LeftButton);
    EXPECT_EQ(rows("Jobs"), 1);
    // Cancel goes back to the stored job 4 without writing job 9.
    EXPECT_EQ(win->DocNo->text(), "4");
    EXPECT_TRUE(win->JobCard->isEnabled());

    // Unsaved edits do not print, except the in-charge as the box shows it.
    type(win->Desc, "Not saved");
    // Clears both the selection and the text, so the box shows no in-charge while the stored row
    // still has Amir. His name must then be absent from the card, although the description printed
    // is the stored one.
    win->EmpList->setCurrentIndex(-1);
    win->EmpList->setEditText("");
    QTest::mouseClick(win->JobCard, Qt::LeftButton);
    // Stops the test here if nothing was printed, since the next line reads the first entry.
    ASSERT_EQ(printed.size(), 1u);
    const QString card = printed[0];
    EXPECT_TRUE(card.contains("JOB CARD")) << card.toStdString();
    EXPECT_TRUE(card.contains("Stored description"));
    EXPECT_FALSE(card.contains("Not saved"));
    EXPECT_FALSE(card.contains("Amir"));
    // This is the job date written by storeJob(); the card uses slashes where the grid uses
    // dashes.
    EXPECT_TRUE(card.contains(inYear(5).toString("dd/MM/yyyy")));
    EXPECT_TRUE(card.contains("Prepared By: Administrator"));
    EXPECT_EQ(cut, QStringList());
}

}  // namespace
