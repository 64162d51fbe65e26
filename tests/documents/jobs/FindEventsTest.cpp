/*
 * Tests the list of follow-ups that opens from the edit button of the follow-up window: what it
 * lists, how its filters combine, what it prints and how a row is opened. SetUp() stores five rows
 * that differ in date, customer, employee, job and company, and the tests recognise them by serial
 * number. The list is modal, so withFindList() runs a callback while it is open, and the follow-up
 * window is checked after it has closed.
 */
#include "documents/WindowFixture.h"
#include "PdfText.h"

#include "db/Connection.h"
#include "documents/jobs/Events.h"
#include "documents/jobs/FindEvents.h"
#include "documents/jobs/JobWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTest>

using documents::Events;
using documents::FindEvents;

namespace {

class FindEventsTest : public WindowFixture<Events> {
protected:
    // login() has to precede the rows, because store() takes the year from the login state.
    // Operator 2 is added so that the rows' UserEdited value of 2 has a name to show.
    void SetUp() override {
        WindowFixture::SetUp();
        documents::registerJobWindows();
        amir = addEmployee("Amir");
        bilal = addEmployee("Bilal");
        job = addJob(5, "Roof");
        db::exec(conn,
                 "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES "
                 "(12001002, 'Northern Traders', 120, 12001), (12001003, 'Southern Stores', 120, 12001)");
        addOperator(2, "Clerk");
        login();
        const QDate today = QDate::currentDate();
        // Seen from today, rows 1 and 3 are current, 2 is three days old and 5 is three years old,
        // which gives the date and serial order 5, 2, 1, 3. Row 4 matches row 1 except for
        // belonging to company 2, so it must never be listed. Row 5 carries the current year id
        // despite its old date, which shows that the opening list goes by FYID and not by date.
        a = store(1, today, 12001002, "Northern Traders", "Visit", amir, 0, "first visit");
        b = store(2, today.addDays(-3), 12001002, "Northern Traders", "Site Visit Follow", bilal, job, "site");
        c = store(3, today, 12001003, "Southern Stores", "Call", amir, job, "rang");
        store(4, today, 12001002, "Northern Traders", "Visit", amir, 0, "other company", 2);
        d = store(5, today.addYears(-3), 12001003, "Southern Stores", "Visit", bilal, 0, "dated long ago");
    }
    // The job id goes into both JobIDFrom and JobIDTo. The author, the editor and both times are
    // fixed, so the columns showing them can be compared with exact texts.
    qint64 store(int serial, const QDate& date, qint64 code, const QString& name, const QString& nature, int emp,
                 int jobId, const QString& desc, int companyId = 1) {
        const session::LoginState& s = session::loginState();
        return db::exec(conn,
                        "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, Text1, Nature, EmpID, "
                        "JobIDFrom, JobIDTo, \"Desc\", FYID, CompanyID, UserAdded, TimeAdded, UserEdited, TimeEdited, "
                        "Posted, InvLedger) VALUES (?, ?, ?, 100, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, '2026-02-03 09:30:00', "
                        "2, '2026-02-04 10:00:00', 1, 1)",
                        {serial, serial, date.toString(Qt::ISODate), code, name, nature, emp, jobId, jobId, desc,
                         s.FYID, companyId})
            .lastInsertId()
            .toLongLong();
    }
    // The runner must be in place before the click, because the list is created and handed to it
    // while the click is being processed. The callback finishes before mouseClick() returns, so
    // capturing locals by reference is sound. The flag catches a list that never opened, in which
    // case the checks inside the callback would be skipped unnoticed.
    void withFindList(const std::function<void(FindEvents&)>& drive) {
        bool ran = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<FindEvents*>(w);
            // A fatal assertion leaves only this lambda, not the test. The flag is then still
            // false, so the check after the click fails as well.
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(*f);
        });
        QTest::mouseClick(win->EditBttn, Qt::LeftButton);
        platform::WindowRegistry::instance().resetModalRunner();
        EXPECT_TRUE(ran);
    }
    // Reads the first column in model order, so comparing the result checks the sorting as well as
    // the filtering.
    static QStringList serials(FindEvents& f) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, 0).data().toString();
        return out;
    }
    // An empty text removes a filter: Delete clears the box and keyClicks() has nothing to send.
    static void choose(QComboBox* box, const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box->lineEdit(), text);
    }
    int amir = 0, bilal = 0, job = 0;
    qint64 a = 0, b = 0, c = 0, d = 0;
};

TEST_F(FindEventsTest, OpensOnTheWholeYearAndNarrowsByPeriodAndFilters) {
    ASSERT_TRUE(openWindow("Events"));
    platform::ScriptedMessages boxes;
    withFindList([&](FindEvents& f) {
        EXPECT_EQ(f.windowTitle(), "Find Follow Ups");
        // Every follow-up of the year and company, in date and serial order,
        // whatever the pickers show.
        EXPECT_EQ(serials(f), (QStringList{"5", "2", "1", "3"}));
        // The pickers start on today although the whole year is listed. The period takes effect
        // only once Find is pressed.
        EXPECT_EQ(f.BalDt[0]->date(), QDate::currentDate());
        // Columns 6 and 8 show names for the stored user ids, 1 for the author and 2 for the
        // editor. Column 7 turns 2026-02-03 09:30:00 into day-first form.
        EXPECT_EQ(f.rowsModel()->index(0, 6).data().toString(), "Administrator");
        EXPECT_EQ(f.rowsModel()->index(0, 8).data().toString(), "Clerk");
        EXPECT_EQ(f.rowsModel()->index(0, 7).data().toString(), "03-02-2026 09:30:00");

        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(serials(f), (QStringList{"1", "3"}));  // today only
        // A week back brings in row 2, three days old, but not row 5.
        f.BalDt[0]->setDate(QDate::currentDate().addDays(-7));
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(serials(f), (QStringList{"2", "1", "3"}));

        // The event type is found anywhere in the stored one.
        choose(f.EventList, "Visit");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        // "Site Visit Follow" contains "Visit", so row 2 stays next to row 1, while row 3 is a
        // "Call".
        EXPECT_EQ(serials(f), (QStringList{"2", "1"}));
        choose(f.EventList, "");
        // Filters add up.
        choose(f.CustomerList, "Northern Traders");
        choose(f.EmpList, "Bilal");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        // The customer leaves rows 1 and 2, and of these only row 2 is Bilal's.
        EXPECT_EQ(serials(f), QStringList{"2"});
        choose(f.EmpList, "");
        choose(f.JobList, "5 (Roof)");
        choose(f.CustomerList, "");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        // With customer and employee cleared, the job alone selects rows 2 and 3.
        EXPECT_EQ(serials(f), (QStringList{"2", "3"}));

        // A customer that is not one refuses and leaves the list.
        EXPECT_EQ(boxes.count(), 0);
        choose(f.CustomerList, "Nobody Ltd");
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Give correct customer to find.");
        EXPECT_EQ(boxes.last().title, "Cannot Find");
        EXPECT_EQ(serials(f), (QStringList{"2", "3"}));

        // A period from after to lists nothing; Refresh lists the whole year again.
        choose(f.CustomerList, "");
        f.BalDt[0]->setDate(QDate::currentDate().addDays(1));
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_TRUE(serials(f).isEmpty());
        QTest::mouseClick(f.RefBttn, Qt::LeftButton);
        EXPECT_EQ(serials(f), (QStringList{"5", "2", "1", "3"}));
        EXPECT_EQ(f.RefBttn->objectName(), "RefBttn");
    });
}

TEST_F(FindEventsTest, PrintsTheRowsShownAndOpensTheChosenOne) {
    ASSERT_TRUE(openWindow("Events"));
    platform::ScriptedMessages boxes;
    QString printed;
    QStringList cut;
    // The preview handler is set before printing and receives the report document, so its text can
    // be read without a preview on screen.
    platform::setPreviewHandler([&](const platform::ReportDocument& doc) {
        printed = pdfText(doc);
        cut = cutTexts(doc);
    });
    withFindList([&](FindEvents& f) {
        choose(f.CustomerList, "Southern Stores");
        // The period has to reach past three years for row 5 to be listed; the default of today
        // would leave only row 3.
        f.BalDt[0]->setDate(QDate::currentDate().addYears(-4));
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(serials(f), (QStringList{"5", "3"}));
        QTest::mouseClick(f.PrintBill, Qt::LeftButton);
        EXPECT_TRUE(printed.contains("Customer Follow Ups List")) << printed.toStdString();
        EXPECT_EQ(cut, QStringList());
        EXPECT_TRUE(printed.contains("Printed By: Administrator"));
        EXPECT_TRUE(printed.contains("dated long ago"));
        EXPECT_TRUE(printed.contains("rang"));
        EXPECT_FALSE(printed.contains("first visit"));
        // The report keeps the order of the list, older row first.
        EXPECT_LT(printed.indexOf("dated long ago"), printed.indexOf("rang"));

        // Enter on a row opens it in the follow-up window, and the list closes.
        f.TranGrid->setFocus();
        // Index 1 is the second of the rows 5 and 3, so Enter opens serial 3, whose key is in c.
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(1, 0));
        QTest::keyClick(f.TranGrid, Qt::Key_Return);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(win->tranNoOnScreen(), c);
    EXPECT_EQ(win->PartyNameTxt->text(), "Southern Stores");
    EXPECT_EQ(win->DescMemo->toPlainText(), "rang");
    EXPECT_EQ(win->LastTranNo, 0);  // opening from the list is not a save
}

TEST_F(FindEventsTest, OpeningAsksTheEditRight) {
    login(2);
    withhold(81, 2);
    ASSERT_TRUE(openWindow("Events"));
    platform::ScriptedMessages boxes;
    withFindList([&](FindEvents& f) {
        // Listing works without the right; the refusal comes from openCurrent(). The follow-up
        // window must then still be on a new record, as checked after the list closes.
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        ASSERT_FALSE(serials(f).isEmpty());
        f.openCurrent();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Not Allowed");
    });
    EXPECT_EQ(win->RecordMode, -1);
}

}  // namespace
