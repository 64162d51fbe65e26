/*
 * Drives the job ledger window with typed keys and mouse clicks over seven vouchers that the
 * fixture stores. Three of them belong in the first job's ledger, and each of the other four has
 * one property that keeps it out. A test types a job into the box, presses the view or print
 * button, and then reads the grid by model column or the text of the printed report. The vouchers'
 * dates run against their order of entry, so the running figures come out right only when the
 * lines are sorted by date.
 */
#include "documents/WindowFixture.h"
#include "PdfText.h"

#include "db/Connection.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/JobLedgers.h"
#include "reports/LedgerWindows.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using reports::JobLedgers;

namespace {

class JobLedgerTest : public WindowFixture<JobLedgers> {
protected:
    // The employee is stored before the job row that points at it through InchargeID, and both
    // jobs before the vouchers that carry their numbers.
    void SetUp() override {
        WindowFixture::SetUp();
        reports::registerLedgerWindows();
        const int amir = addEmployee("Amir");
        job = addJob(8, "Shop fitting", true);
        db::exec(conn, "UPDATE Jobs SET CustomerName = 'Northern Traders', InchargeID = ?, EstimatedCost = '900', "
                       "ValueofWork = '1500' WHERE JobID = ?",
                 {amir, job});
        otherJob = addJob(3, "Roof");
        login();
        session::loginState().BizName = "Dellory Traders";
        session::loginState().CurrencySymbol = "Rs.";
        // In date order: a credit of 1,000, a debit of 600 and a debit of 500
        // on income and expense accounts; the cash lines are not the job's.
        charge(1, 30, {{40001001, {}, "1000"}, {10001001, "1000", {}}});
        // Serial 2 falls on day 20 and serial 1 on day 30, so the debit of 600 has to be listed
        // ahead of the credit of 1,000.
        charge(2, 20, {{50001002, "600", {}}, {10001001, {}, "600"}});
        charge(3, 40, {{60001001, "500", {}}, {10001001, {}, "500"}});
        // What is left out whatever the job: unposted, cancelled, another
        // company, a job named only as the other end, another job.
        charge(4, 25, {{40001001, {}, "7"}, {10001001, "7", {}}}, false);
        // The amounts 7, 11, 13 and 17 are all different, so a voucher listed by mistake can be
        // recognised from the totals.
        charge(5, 25, {{40001001, {}, "11"}, {10001001, "11", {}}}, true, true);
        charge(6, 25, {{40001001, {}, "13"}, {10001001, "13", {}}}, true, false, 2);
        const qint64 to = charge(7, 25, {{40001001, {}, "17"}, {10001001, "17", {}}});
        // charge() has put the first job in both columns. This moves the From end to the other job
        // and leaves the first job as the To end only.
        db::exec(conn, "UPDATE Transactions SET JobIDFrom = ?, JobIDTo = ? WHERE TranNo = ?", {otherJob, job, to});
    }
    // Stores the voucher first, because its TranNo is needed to write the job into both job
    // columns. The number is returned so that a test can change the row afterwards.
    qint64 charge(qint64 serial, int day, const QVector<Line>& lines, bool posted = true, bool cancelled = false,
                  int companyId = 0) {
        Voucher v;
        v.serial = serial;
        v.date = inYear(day);
        v.lines = lines;
        v.posted = posted;
        v.cancelled = cancelled;
        v.companyId = companyId;
        const qint64 t = storeVoucher(v);
        db::exec(conn, "UPDATE Transactions SET JobIDFrom = ?, JobIDTo = ? WHERE TranNo = ?", {job, job, t});
        return t;
    }
    // Reads the shown text of a model column from top to bottom, so figures come back formatted,
    // brackets included.
    QStringList column(int c) {
        QStringList out;
        QAbstractItemModel* m = win->LedgerGrid->model();
        for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    // Replaces the text as a user would. Without the Delete key the new text would depend on what
    // the box held before. Text that matches no job is allowed and leaves the window without a
    // valid choice.
    void choose(const QString& text) {
        win->JobList->setFocus();
        win->JobList->lineEdit()->selectAll();
        QTest::keyClick(win->JobList->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(win->JobList->lineEdit(), text);
    }
    qint64 job = 0, otherJob = 0;
};

// The running figure is credits less debits: 0 - 600 gives (600.00), adding 1,000 gives 400.00,
// and taking off 500 gives (100.00). Brackets mark a loss.
TEST_F(JobLedgerTest, ListsTheJobsLinesWithARunningProfitOrLoss) {
    ASSERT_TRUE(openWindow("JobLedgers"));
    EXPECT_EQ(win->windowTitle(), "Job Ledgers");
    EXPECT_EQ(win->JobList->count(), 2);  // open and completed jobs alike
    choose("8 (Shop fitting)");
    EXPECT_EQ(win->JobTxt[0]->text(), "Northern Traders");
    EXPECT_EQ(win->JobTxt[1]->text(), "Amir");
    EXPECT_EQ(win->JobTxt[2]->text(), "900");
    EXPECT_EQ(win->JobTxt[3]->text(), "1500");
    QTest::mouseClick(win->ViewBttn, Qt::LeftButton);
    EXPECT_EQ(column(2), (QStringList{"50001002", "40001001", "60001001"}));
    EXPECT_EQ(column(7), (QStringList{"(600.00)", "400.00", "(100.00)"}));
    EXPECT_EQ(column(1), (QStringList{"JV 2", "JV 1", "JV 3"}));
    EXPECT_EQ(win->TotalDr->text(), "1100.00");
    EXPECT_EQ(win->TotalCr->text(), "1000.00");
    EXPECT_EQ(win->Balance->text(), "(100.00)");
    EXPECT_EQ(win->LTranType->text(), "41");

    // Another job changes the boxes at once and the lines only on Display.
    choose("3 (Roof)");
    EXPECT_EQ(win->JobTxt[1]->text(), "");
    EXPECT_EQ(column(2).size(), 3);
    QTest::mouseClick(win->ViewBttn, Qt::LeftButton);
    // Voucher 7 has this job in JobIDFrom and the first job in JobIDTo. It is listed here and was
    // not listed above, so the From column decides.
    EXPECT_EQ(column(2), QStringList{"40001001"});  // named as the job's own
    EXPECT_EQ(win->Balance->text(), "17.00");
}

TEST_F(JobLedgerTest, PrintsTheLinesAndRefusesWithoutAJob) {
    ASSERT_TRUE(openWindow("JobLedgers"));
    platform::ScriptedMessages boxes;
    QString printed;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        printed = pdfText(d);
        EXPECT_EQ(cutTexts(d), QStringList());
    });
    // Both buttons have to refuse in the same way. The boxes are cleared in each round so that the
    // count of one holds for each button.
    for (QPushButton* b : {win->ViewBttn, win->PrintBttn}) {
        boxes.clear();
        choose("99 (none)");
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Select a valid job to view ledger.");
        EXPECT_EQ(boxes.last().title, "Select Job");
    }
    EXPECT_TRUE(printed.isEmpty());
    choose("8 (Shop fitting)");
    QTest::mouseClick(win->PrintBttn, Qt::LeftButton);
    EXPECT_TRUE(printed.contains("Job Ledger -- 8 (Shop fitting)")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Totals Rs."));
    // The sums carry thousands separators; the closing figure is as the screen shows it.
    EXPECT_TRUE(printed.contains("1,100.00"));
    EXPECT_TRUE(printed.contains("1,000.00"));
    EXPECT_TRUE(printed.contains("(100.00)"));
    // The view button was pressed only for the invalid job, so these three rows were loaded by the
    // print itself.
    EXPECT_EQ(column(7).size(), 3);  // the window still shows the lines
}

}  // namespace
