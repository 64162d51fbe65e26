/*
 * Tests the window that browses, changes and adds financial years, through to the documents that
 * belong to each year. Browsing loads the list's current year into the boxes; changing a date or
 * pressing New locks the list until the year is saved or dropped. Save computes the abbreviation
 * and writes the year together with its opening and closing documents. Further tests cover
 * keyboard stepping, date limits, a number taken by another connection and a save that fails
 * partway.
 */
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "admin/AdminChecks.h"
#include "admin/FinancialYears.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "platform/MessageBox.h"

namespace {

class FinancialYearsWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
    }
    // Inserts the year's row alone, without the documents that a save through the window would
    // create.
    void addYear(int fyid, const QString& first, const QString& last, const QString& abbreviation) {
        db::exec(conn,
                 "INSERT INTO FinancialYear (FYID, FinancialYearStart, FinancialYearEnd, "
                 "Abbreviation) VALUES (?, ?, ?, ?)",
                 {fyid, first, last, abbreviation});
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(FinancialYearsWindow, OpensOnTheFirstYearInAbbreviationOrder) {
    addYear(2, "2009-07-01", "2010-06-30", "2009-10");
    admin::FinancialYears w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Financial Years");
    EXPECT_EQ(w.AddBttn->text(), "New");
    EXPECT_EQ(w.AddBttn->toolTip(), "Add New Financial Year");
    ASSERT_EQ(w.FYList->count(), 2);
    // The list is sorted by abbreviation and not by number, so year 2, which is 2009-10, stands
    // before the first year.
    EXPECT_EQ(w.FYList->item(0)->text(), "2009-10");
    EXPECT_EQ(w.FID->text(), "2");
    EXPECT_EQ(w.FYDate[0]->date(), QDate(2009, 7, 1));
    EXPECT_EQ(w.FYDate[1]->date(), QDate(2010, 6, 30));
    // The pickers normally accept dates from 1 July 2000 to 30 June 2030.
    EXPECT_EQ(w.FYDate[0]->minimumDate(), QDate(2000, 7, 1));
    EXPECT_EQ(w.FYDate[1]->maximumDate(), QDate(2030, 6, 30));
    EXPECT_EQ(w.findChild<QWidget*>("FYDate_1"), w.FYDate[1]);

    w.FYList->setCurrentRow(1);
    // Sends the item signal as well as moving the row, so the click handler runs without a mouse
    // event.
    emit w.FYList->itemClicked(w.FYList->item(1));
    EXPECT_EQ(w.FID->text(), QString::number(firstYear()));
    // A disabled list is the sign of an unsaved change, so loading a year's dates into the boxes
    // must not count as one.
    EXPECT_TRUE(w.FYList->isEnabled());  // choosing a year is no change
}

// Down and Up in the list show the year they reach, as a click does, and Save writes the dates to
// that year alone.
TEST_F(FinancialYearsWindow, TheYearTheListHighlightsIsTheOneShownAndSaved) {
    const int fy = firstYear();
    addYear(2, "2009-07-01", "2010-06-30", "2009-10");
    // The other year's stored end, kept to prove that the later save does not reach it.
    const QString firstEnd = db::scalar(conn, "SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = ?", {fy}).toString();
    platform::ScriptedMessages boxes;
    admin::FinancialYears w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.FID->text(), "2");
    QTest::mouseClick(w.FYList->viewport(), Qt::LeftButton, {}, w.FYList->visualItemRect(w.FYList->item(1)).center());
    ASSERT_EQ(QApplication::focusWidget(), w.FYList);
    EXPECT_EQ(w.FID->text(), QString::number(fy));
    // Moves from row 1 to row 0 by key alone; every box must then show year 2, since Save writes
    // what the boxes hold.
    QTest::keyClick(w.FYList, Qt::Key_Up);
    EXPECT_EQ(w.FYList->currentRow(), 0);
    EXPECT_EQ(w.FID->text(), "2");
    EXPECT_EQ(w.FYAbbreviation->text(), "2009-10");
    EXPECT_EQ(w.FYDate[0]->date(), QDate(2009, 7, 1));
    EXPECT_EQ(w.FYDate[1]->date(), QDate(2010, 6, 30));
    EXPECT_TRUE(w.FYList->isEnabled());  // reaching a year is no change

    QDateEdit* ending = w.FYDate[1];
    ending->setFocus();
    // The date box holds an inner line edit; selecting all of its text makes the typed date, day
    // first, replace the whole value.
    ending->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(ending, "31-12-2010");
    click(w.SaveBttn);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(db::scalar(conn, "SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = 2").toString(), "2010-12-31");
    // The end moves from June to December but stays in 2010, so the computed abbreviation is still
    // 2009-10.
    EXPECT_EQ(db::scalar(conn, "SELECT Abbreviation FROM FinancialYear WHERE FYID = 2").toString(), "2009-10");
    EXPECT_EQ(db::scalar(conn, "SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = ?", {fy}).toString(), firstEnd);

    // The save has unlocked the list, so browsing by key must work again.
    w.FYList->setFocus();
    QTest::keyClick(w.FYList, Qt::Key_Down);
    EXPECT_EQ(w.FID->text(), QString::number(fy));
}

TEST_F(FinancialYearsWindow, UpAndDownStepThePartOfTheDateUnderTheCursor) {
    addYear(2, "2009-07-01", "2010-06-30", "2009-10");
    platform::ScriptedMessages boxes;
    admin::FinancialYears w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QDateEdit* box = w.FYDate[0];
    ASSERT_EQ(box->date(), QDate(2009, 7, 1));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);  // the whole date selected: its first part, the day
    EXPECT_EQ(box->date(), QDate(2009, 7, 2));
    QTest::keyClick(box, Qt::Key_Home);
    // Home puts the cursor before the day. In 02-07-2009 four steps right lead to between the two
    // digits of the month, so Up changes July to August.
    for (int i = 0; i < 4; ++i) QTest::keyClick(box, Qt::Key_Right);  // inside the month
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->date(), QDate(2009, 8, 2));
    QTest::keyClick(box, Qt::Key_End);  // the year
    // With the cursor at the end of the text Down lowers the year from 2009 to 2008 and leaves day
    // and month alone.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->date(), QDate(2008, 8, 2));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->date(), QDate(2008, 8, 1));
    // A date typed and not yet left is taken first, then stepped.
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, "15-03-2009");
    // Typing leaves the cursor in the year, so Up turns 15-03-2009 into 15-03-2010. Stepping from
    // the date held before the typing would give another result.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->date(), QDate(2010, 3, 15));
    EXPECT_EQ(boxes.count(), 0);
}

// One case for the new-year test, with dates as ISO text. The opening date is the day before the
// first day, which is where the year's opening document is dated.
struct NewYear {
    const char* first;
    const char* last;
    const char* abbreviation;
    const char* openingDate;
};

class NewYearSaved : public FinancialYearsWindow, public ::testing::WithParamInterface<NewYear> {};

TEST_P(NewYearSaved, WritesTheYearAndItsTenDocuments) {
    const NewYear y = GetParam();
    admin::FinancialYears w;
    w.show();
    platform::ScriptedMessages boxes;
    click(w.AddBttn);
    // The new number is the highest stored one plus one, here 1 + 1.
    EXPECT_EQ(w.FID->text(), "2");
    // The list and New are locked while a year is being added, so the unsaved entry cannot be
    // replaced by another year.
    EXPECT_FALSE(w.FYList->isEnabled());
    EXPECT_FALSE(w.AddBttn->isEnabled());
    w.FYDate[0]->setDate(QDate::fromString(y.first, Qt::ISODate));
    w.FYDate[1]->setDate(QDate::fromString(y.last, Qt::ISODate));
    w.FYAbbreviation->setText("typed");  // replaced by the computed one
    click(w.SaveBttn);

    EXPECT_EQ(boxes.count(), 0);
    QSqlQuery row = db::exec(conn,
                             "SELECT Abbreviation, FinancialYearStart, FinancialYearEnd "
                             "FROM FinancialYear WHERE FYID = 2");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), y.abbreviation);
    EXPECT_EQ(row.value(1).toString(), y.first);
    EXPECT_EQ(row.value(2).toString(), y.last);
    // A new year brings ten documents, whose dates are checked next: the opening ones on the day
    // before it starts, the closing ones on its last day.
    EXPECT_EQ(countRows(conn, "Transactions", "FYID = 2"), 10);
    expectYearHeaders(conn, 2, y.openingDate, y.last);
    expectClosingLines(conn, 2);
    // Back to browsing, on the saved year.
    EXPECT_FALSE(w.adding());
    EXPECT_TRUE(w.FYList->isEnabled());
    EXPECT_TRUE(w.AddBttn->isEnabled());
    // The list must be read again after the save, so that it holds the new year beside the first
    // one.
    EXPECT_EQ(w.FYList->count(), 2);
    EXPECT_EQ(w.FID->text(), "2");
    EXPECT_EQ(w.FYAbbreviation->text(), y.abbreviation);
}

// The abbreviation is the start year, a dash and the last two digits of the end year, so a year
// inside 2025 gives 2025-25. The last case spans two days, the shortest allowed, and its opening
// date falls on 29 February of a leap year. Test names are built from the first dates, which must
// therefore differ between cases.
INSTANTIATE_TEST_SUITE_P(
    Abbreviations, NewYearSaved,
    ::testing::Values(NewYear{"2024-07-01", "2025-06-30", "2024-25", "2024-06-30"},
                      NewYear{"2009-07-01", "2010-06-30", "2009-10", "2009-06-30"},
                      NewYear{"2025-01-01", "2025-12-31", "2025-25", "2024-12-31"},
                      NewYear{"2020-03-01", "2020-03-02", "2020-20", "2020-02-29"}),
                         [](const auto& i) { return testnames::join(QDate::fromString(QString::fromUtf8(i.param.first), Qt::ISODate)); });

TEST_F(FinancialYearsWindow, DatesOutOfOrderAreRefusedAndTheNewYearWaits) {
    admin::FinancialYears w;
    w.show();
    // Taken before New is pressed, so it also proves that starting a year stores nothing.
    const QStringList before = dumpAllRows(conn);
    platform::ScriptedMessages boxes;
    click(w.AddBttn);
    EXPECT_EQ(w.FYDate[0]->date(), QDate::currentDate());
    EXPECT_EQ(w.FYDate[1]->date(), QDate::currentDate());
    // Both dates start as today, and equal dates are refused as well: the end must be strictly
    // later.
    click(w.SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The ending date should be greater than the beginning date.");
    EXPECT_EQ(boxes.last().title, "Invalid Date");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    // An end before the beginning is the second refused case; it raises the message count to 2.
    w.FYDate[1]->setDate(QDate::currentDate().addDays(-1));
    click(w.SaveBttn);
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(dumpAllRows(conn), before);
    // A refusal keeps the entry open with the list locked, so the dates can be corrected and saved
    // again.
    EXPECT_TRUE(w.adding());
    EXPECT_FALSE(w.FYList->isEnabled());

    // "Cancel" drops the unsaved year and closes.
    click(w.CancelBttn);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(dumpAllRows(conn), before);
}

TEST_F(FinancialYearsWindow, NewTakesTheHighestNumberPlusOneUpTo255) {
    addYear(2, "2010-07-01", "2011-06-30", "2010-11");
    // Leaves a gap from 3 to 8. The next number is 10, so gaps are not filled.
    addYear(9, "2011-07-01", "2012-06-30", "2011-12");
    {
        admin::FinancialYears w;
        w.show();
        click(w.AddBttn);
        EXPECT_EQ(w.FID->text(), "10");
    }
    // Once 255 is taken, the highest number plus one would pass the limit, so New shows a message
    // and does not enter adding mode.
    addYear(255, "2012-07-01", "2013-06-30", "2012-13");
    admin::FinancialYears w;
    w.show();
    platform::ScriptedMessages boxes;
    click(w.AddBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Add");
    EXPECT_FALSE(w.adding());
    EXPECT_TRUE(w.AddBttn->isEnabled());
}

TEST_F(FinancialYearsWindow, SavingAChangedYearRedatesItsDocumentsButNotTheLogin) {
    const int fy = firstYear();
    const session::LoginState before = session::loginState();
    admin::FinancialYears w;
    w.show();
    ASSERT_EQ(w.FID->text(), QString::number(fy));
    const QDate first = w.FYDate[0]->date();
    // Moves the end by three months while the start stays, so only the closing documents should
    // get a new date.
    const QDate last = w.FYDate[1]->date().addMonths(3);
    w.FYDate[1]->setDate(last);
    // Changing a date locks the list and New, just as adding does, until the change is saved.
    EXPECT_FALSE(w.FYList->isEnabled());
    EXPECT_FALSE(w.AddBttn->isEnabled());
    click(w.SaveBttn);

    EXPECT_EQ(db::scalar(conn, "SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = ?", {fy})
                  .toString(),
              last.toString(Qt::ISODate));
    // Still one row: the save updated the year and did not add another.
    EXPECT_EQ(countRows(conn, "FinancialYear"), 1);
    expectYearHeaders(conn, fy, first.addDays(-1).toString(Qt::ISODate),
                      last.toString(Qt::ISODate));
    EXPECT_TRUE(w.FYList->isEnabled());
    // The login keeps the dates it was opened with, even though the year changed here is the one
    // in use.
    EXPECT_EQ(session::loginState().FYEnd, before.FYEnd);
    EXPECT_EQ(session::loginState().FYStart, before.FYStart);
}

TEST_F(FinancialYearsWindow, AYearBeyondThePickersRangeIsShownAndSavedAsStored) {
    // Without a condition this reaches every row, which here is the single first year.
    db::exec(conn,
             "UPDATE FinancialYear SET FinancialYearStart = '2030-07-01', "
             "FinancialYearEnd = '2031-06-30'");
    admin::FinancialYears w;
    w.show();
    // Both dates lie past the normal maximum of 30 June 2030. A date box pulls a value beyond its
    // maximum back to it, so the limit has to be widened before such a year is shown.
    EXPECT_EQ(w.FYDate[0]->date(), QDate(2030, 7, 1));
    EXPECT_EQ(w.FYDate[1]->date(), QDate(2031, 6, 30));
    QTest::mouseClick(w.SaveBttn, Qt::LeftButton);
    // Joins the two columns without a separator: 2030-31 followed by 2031-06-30. Saving an
    // untouched year must not shorten its dates to the picker's limit.
    EXPECT_EQ(
        db::scalar(conn, "SELECT Abbreviation || FinancialYearEnd FROM FinancialYear").toString(),
        "2030-312031-06-30");
    expectYearHeaders(conn, firstYear(), "2030-06-30", "2031-06-30");
    QTest::mouseClick(w.AddBttn, Qt::LeftButton);
    EXPECT_EQ(w.FYDate[1]->maximumDate(), QDate(2030, 6, 30));  // a new year keeps to the range
}

// Another workstation saves a year under the number "New" proposed here: this window's year is
// stored under the next free number, which it shows, and its later saves are of that year.
TEST_F(FinancialYearsWindow, ANewYearWhoseNumberWasTakenElsewhereIsStoredUnderAFreeOne) {
    const int fy = firstYear();
    const QString otherName = QStringLiteral("other-workstation");
    {
        // The inner block makes this handle go out of scope before closeConnection below; Qt
        // expects no live handle when a connection is removed.
        QSqlDatabase other = db::openConnection(install->databasePath(), otherName);
        admin::FinancialYears w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        platform::ScriptedMessages boxes;
        click(w.AddBttn);
        // The number is only proposed at this point; nothing reserves it until the save.
        ASSERT_EQ(w.FID->text(), QString::number(fy + 1));
        // Types a date into box 0 or 1 by keyboard, so the text passes through the same handling
        // as a user's entry.
        const auto typeDate = [&](int box, const QString& text) {
            w.FYDate[box]->setFocus();
            w.FYDate[box]->findChild<QLineEdit*>()->selectAll();
            QTest::keyClicks(w.FYDate[box], text);
        };
        typeDate(0, "01-07-2015");
        typeDate(1, "30-06-2016");

        const int theirs = admin::nextFinancialYearId(other);
        // The second connection sees the same highest number and therefore gets the same proposal,
        // which sets up the clash.
        ASSERT_EQ(theirs, fy + 1);
        admin::saveFinancialYear(other, theirs, {}, QDate(2020, 7, 1), QDate(2021, 6, 30), true, 1);

        // The number shown is now taken, so the save has to pick a free one, fy + 2, without a
        // message and without touching the other year.
        click(w.SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(w.FID->text(), QString::number(fy + 2));
        EXPECT_EQ(w.FYAbbreviation->text(), "2015-16");
        EXPECT_FALSE(w.adding());
        const auto year = [&](int fyid) {
            return db::scalar(conn, "SELECT Abbreviation || '|' || FinancialYearEnd FROM FinancialYear WHERE FYID = ?",
                              {fyid})
                .toString();
        };
        // Number, abbreviation and end date together show that the other workstation's year was
        // not overwritten.
        EXPECT_EQ(year(fy + 1), "2020-21|2021-06-30");
        EXPECT_EQ(year(fy + 2), "2015-16|2016-06-30");
        expectYearHeaders(conn, fy + 2, "2015-06-30", "2016-06-30");

        // A second save checks that the window has really adopted the new number. Had it kept fy +
        // 1, this would change the other year.
        typeDate(1, "31-12-2016");
        click(w.SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        EXPECT_EQ(w.FID->text(), QString::number(fy + 2));
        // The end is still within 2016, so only the date changes and the abbreviation stays
        // 2015-16.
        EXPECT_EQ(year(fy + 2), "2015-16|2016-12-31");
        EXPECT_EQ(year(fy + 1), "2020-21|2021-06-30");
        // The first year, the other workstation's and this window's: the second save added no
        // fourth row.
        EXPECT_EQ(countRows(conn, "FinancialYear"), 3);
    }
    db::closeConnection(otherName);
}

TEST_F(FinancialYearsWindow, AFailedSaveWritesNeitherTheYearNorItsDocuments) {
    admin::FinancialYears w;
    w.show();
    // Refuses the year's documents but not the year's own row, so the save fails partway through.
    refuseWrites(conn, "Transactions", "INSERT");
    const QStringList before = dumpAllRows(conn);
    platform::ScriptedMessages boxes;
    click(w.AddBttn);
    w.FYDate[0]->setDate(QDate(2015, 7, 1));
    w.FYDate[1]->setDate(QDate(2016, 6, 30));
    click(w.SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Financial Years");
    // The year's row and its documents must be stored together; a year left without documents
    // would show up as a difference here.
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_TRUE(w.adding());  // the save can be tried again or cancelled
}

}  // namespace
