/*
 * Tests the journal window's find list: what it shows, how it searches and sorts, and how the
 * chosen voucher opens. The fixture stores three vouchers for the list and one of another company,
 * then opens the window. All tests but one go through withFindList, which presses Edit and hands
 * the list to a lambda in place of its modal run; what the lambda does there is then checked on
 * the window. In serial order rows 0, 1 and 2 are v3, v7 and v12, and the tests pick rows by these
 * numbers.
 */
#include "documents/JournalWindow.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "platform/GridChecks.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using documents::FindForm;

namespace {

class FindGJVTest : public JournalWindowTest {
protected:
    void SetUp() override {
        JournalWindowTest::SetUp();
        addOperator(2, "Clerk");
        login();
        // Stored in the order 12, 3, 7, so a list in order of storing cannot pass for one in
        // serial order.
        v12 = storeSimple(12, "100", "Office Rent");
        // This one shows as unposted and cancelled in the list, unlike the other two.
        v3 = storeSimple(3, "250.5", "rent for March", false, true);
        Voucher late;
        late.serial = 7;
        late.date = inYear(40);
        late.desc = "Fuel 50% off";
        late.userId = 2;
        // One hundredth above the amount of voucher 12, to tell an exact search for 100 from a
        // loose one.
        late.lines = {{10001001, "100.01", {}}, {40001001, {}, "100.01"}};
        v7 = storeVoucher(late);
        Voucher elsewhere;
        // The same serial as v12 but under company 2: a list that ignored the company would show
        // 12 twice.
        elsewhere.serial = 12;
        elsewhere.companyId = 2;
        elsewhere.lines = {{10001001, "1", {}}, {40001001, {}, "1"}};
        storeVoucher(elsewhere);
        // Added by one operator and edited by another, so the two names beside the list cannot be
        // mixed up unnoticed.
        db::exec(conn, "UPDATE Transactions SET UserEdited = 2 WHERE TranNo = ?", {v12});
        open();
    }
    // Runs the find list the window opens, with `drive` acting on it.
    void withFindList(const std::function<void(FindForm&)>& drive) {
        // Shows that the list really came up. If the button opened nothing, the checks inside
        // drive would be skipped and the test would pass without them.
        bool ran = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<FindForm*>(w);
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(*f);
        });
        // The runner is called within this press, so drive has finished when it returns and the
        // runner can be reset.
        press(win->EditBttn);
        platform::WindowRegistry::instance().resetModalRunner();
        EXPECT_TRUE(ran);
    }
    // Reads the displayed text of one column from top to bottom, so a comparison covers the
    // formatting and the row order together.
    static QStringList column(FindForm& f, int c) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    static void find(FindForm& f, const QString& field, const QString& value) {
        // The field must match an entry's text: findText gives -1 for an unknown one, which leaves
        // no field chosen. The date field is searched through TrDate instead, not through this
        // helper.
        f.ColList->setCurrentIndex(f.ColList->findText(field));
        f.ValueBox->setText(value);
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
    }
    // Record numbers (TranNo) of the vouchers, each named after its serial.
    qint64 v12 = 0, v3 = 0, v7 = 0;
};

TEST_F(FindGJVTest, ListsTheYearsVouchersOfTheCompanyInSerialOrder) {
    withFindList([&](FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Genral Journal");
        EXPECT_TRUE(f.isModal());
        QStringList captions;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c)
            captions << f.rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(captions, (QStringList{"Serial No.", "      Date", "Description", "Employee", "        Amount",
                                         "      Posted", "       Status"}));
        // Serials sort as numbers; as text, "12" would come before "3".
        EXPECT_EQ(column(f, 0), (QStringList{"3", "7", "12"}));
        EXPECT_EQ(column(f, 4), (QStringList{"250.50", "100.01", "100.00"}));
        EXPECT_EQ(column(f, 5), (QStringList{"", "Posted", "Posted"}));
        EXPECT_EQ(column(f, 6), (QStringList{"Cancelled", "", ""}));
        EXPECT_EQ(f.rowsModel()->index(1, 1).data().toString(), inYear(40).toString("dd-MM-yyyy"));
        // The first row is current as soon as the list opens, with no click.
        EXPECT_EQ(f.TranNo->text(), QString::number(v3));
        EXPECT_EQ(f.AddedBy->text(), "Administrator");
        // Row 2 is v12, the voucher the clerk edited.
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(2, 0));
        EXPECT_EQ(f.AddedBy->text(), "Administrator");
        EXPECT_EQ(f.EditedBy->text(), "Clerk");
        EXPECT_EQ(f.ColList->currentText(), "Serial No.");
        EXPECT_FALSE(f.ValueBox->isHidden());
        EXPECT_TRUE(f.TrDate->isHidden());
        EXPECT_EQ(f.TrDate->date(), QDate::currentDate());
    });
}

TEST_F(FindGJVTest, EachFindSearchesTheWholeYearByOneField) {
    platform::ScriptedMessages boxes;
    withFindList([&](FindForm& f) {
        find(f, "Serial No.", "12");
        EXPECT_EQ(column(f, 0), QStringList{"12"});
        // Both are numbers, so they are searched for without a message, but no serial equals them:
        // 12.5 must not be cut to 12, nor -3 taken as 3.
        for (const char* v : {"12.5", "-3"}) {
            find(f, "Serial No.", v);
            EXPECT_EQ(f.rowsModel()->rowCount(), 0) << v;
        }
        EXPECT_EQ(boxes.count(), 0);
        // An empty or non-numeric value is refused before any search, so the empty result of the
        // "-3" search stays.
        for (const char* v : {"", "twelve"}) {
            find(f, "Serial No.", v);
            ASSERT_EQ(boxes.count(), 1) << v;
            EXPECT_EQ(boxes.last().text, "Give serial no. to find.");
            EXPECT_EQ(boxes.last().title, "Cannot Find");
            EXPECT_EQ(f.rowsModel()->rowCount(), 0);  // left as it was
            boxes.clear();
        }
        find(f, "Amount", "100");
        EXPECT_EQ(column(f, 0), QStringList{"12"});  // 100.01 is not 100
        find(f, "Amount", "");
        EXPECT_EQ(boxes.last().text, "Give amount paid to find.");
        // Finds "Office Rent" and "rent for March": case is ignored and the text may stand
        // anywhere in the description.
        find(f, "Remarks / Description", "rent");
        EXPECT_EQ(column(f, 0), (QStringList{"3", "12"}));
        find(f, "Remarks / Description", "50%");
        EXPECT_EQ(column(f, 0), QStringList{"7"});
        find(f, "Remarks / Description", "0%");
        EXPECT_EQ(column(f, 0), QStringList{"7"});
        // The quote is searched for as plain text, which no description contains; read as part of
        // the SQL, the condition would be true for every row.
        find(f, "Remarks / Description", "' OR 1=1 --");
        EXPECT_EQ(f.rowsModel()->rowCount(), 0);
        // A single space counts as a value and is not trimmed away. All three descriptions contain
        // one, so all three are listed, while the empty text below is refused.
        find(f, "Remarks / Description", " ");
        EXPECT_EQ(column(f, 0), (QStringList{"3", "7", "12"}));
        find(f, "Remarks / Description", "");
        EXPECT_EQ(boxes.last().text, "Give remarks / description to find.");

        // The date picker takes the value box's place; a day finds that day only.
        f.ColList->setCurrentIndex(1);
        EXPECT_FALSE(f.TrDate->isHidden());
        EXPECT_TRUE(f.ValueBox->isHidden());
        f.TrDate->setDate(inYear(40));
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(column(f, 0), QStringList{"7"});
        EXPECT_EQ(f.findChild<QPushButton*>("RefBttn"), f.RefBttn);  // the refresh button's own name
        // Refresh brings back the whole year but leaves the picked date in its box.
        QTest::mouseClick(f.RefBttn, Qt::LeftButton);
        EXPECT_EQ(column(f, 0), (QStringList{"3", "7", "12"}));
        EXPECT_EQ(f.TrDate->date(), inYear(40));
    });
}

// A description of 200 characters keeps its column's width and shows whole in its tool tip: the
// amount, the posted mark and the status stay in view, each whole.
TEST_F(FindGJVTest, ALongDescriptionLeavesTheAmountPostedAndStatusInView) {
    QString longText = QStringLiteral("Rent of the godown and the shop for the quarter, ");
    while (longText.size() < 200) longText += QStringLiteral("with the watchman's wages and the electricity bill; ");
    longText.truncate(200);
    db::exec(conn, "UPDATE Transactions SET Desc = ? WHERE TranNo = ?", {longText, v12});
    withFindList([&](FindForm& f) {
        // The runner does not show the list, and column widths and cell positions are only
        // meaningful once it is laid out on screen.
        f.show();
        QApplication::processEvents();
        QTableView* grid = f.TranGrid;
        const int port = grid->viewport()->width();
        // Column 2 is the description, which is meant to be cut, and column 3, the employee, is
        // not checked. Each of the others must lie wholly inside the viewport and be wide enough
        // for its values and heading.
        for (int c : {0, 1, 4, 5, 6}) {
            const QString heading = f.rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            EXPECT_GE(grid->columnViewportPosition(c), 0) << heading.toStdString();
            EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), port) << heading.toStdString();
            EXPECT_GE(grid->columnWidth(c), gridchecks::widestValueNeed(grid, c)) << heading.toStdString();
            EXPECT_GE(grid->columnWidth(c), gridchecks::headingNeed(grid, c)) << heading.toStdString();
        }
        const QModelIndex cell = f.rowsModel()->index(2, 2);
        ASSERT_EQ(cell.data().toString(), longText);
        // The description really is cut in its column, so the tool tip is the only place to read
        // it whole.
        EXPECT_LT(grid->columnWidth(2), gridchecks::widestValueNeed(grid, 2));
        const QPoint at = grid->visualRect(cell).center();
        // Sent straight to the viewport, which spares waiting for the pointer to rest. The
        // position is in viewport coordinates, as visualRect gives it.
        QHelpEvent tip(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &tip);
        EXPECT_EQ(QToolTip::text(), longText);
        // The tool tip is shared by the whole application, so it is hidden before it can reach
        // another test.
        QToolTip::hideText();
    });
}

TEST_F(FindGJVTest, HeaderClicksSortByDateOrSerialOnly) {
    // Moves voucher 3 to the latest date, so the order by date (12, 7, 3) differs from the order
    // by serial (3, 7, 12).
    db::exec(conn, "UPDATE Transactions SET TranDate = ? WHERE TranNo = ?", {inYear(90).toString(Qt::ISODate), v3});
    withFindList([&](FindForm& f) {
        QHeaderView* header = f.TranGrid->horizontalHeader();
        auto clickHeader = [&](int section) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        };
        clickHeader(1);
        EXPECT_EQ(column(f, 0), (QStringList{"12", "7", "3"}));
        // A second click on the same heading does not reverse the order.
        clickHeader(1);
        EXPECT_EQ(column(f, 0), (QStringList{"12", "7", "3"}));
        // A click on the description heading leaves the order by date as it was.
        clickHeader(2);
        EXPECT_EQ(column(f, 0), (QStringList{"12", "7", "3"}));
        clickHeader(0);
        EXPECT_EQ(column(f, 0), (QStringList{"3", "7", "12"}));
        // Sorted by date again first, so that the refresh is seen to restore the serial order.
        clickHeader(1);
        QTest::mouseClick(f.RefBttn, Qt::LeftButton);
        EXPECT_EQ(column(f, 0), (QStringList{"3", "7", "12"}));
    });
}

TEST_F(FindGJVTest, OpensTheChosenVoucherInTheWindowAndCloses) {
    withFindList([&](FindForm& f) {
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(1, 0));
        QTest::keyClick(f.TranGrid, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    // RecordMode is 0 once a stored voucher is on screen; the tests where nothing opens find -1.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), v7);
    EXPECT_EQ(win->Desc->text(), "Fuel 50% off");
    EXPECT_EQ(session::loginState().LOpen, 0);
    // Next follows the serials, from 7 to 12, although v12 was stored before v7.
    press(win->NextBttn);
    EXPECT_EQ(win->tranNoOnScreen(), v12);
}

TEST_F(FindGJVTest, FromElsewhereTheChosenVoucherOpensItsWindow) {
    // With the fixture's window gone and the registry cleared, choosing a voucher has to open a
    // new journal window.
    delete win.data();
    platform::WindowRegistry& registry = platform::WindowRegistry::instance();
    registry.clearOpenWindows();
    registry.setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<FindForm*>(w);
        ASSERT_NE(f, nullptr);
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(2, 0));
        f->openCurrent();
        // This runner deletes the list itself, once openCurrent has done its work.
        delete f;
    });
    registry.open("FindGJV", platform::WindowMode::Modal);
    registry.resetModalRunner();
    // Only looks up a window already open, so a null here means the list opened none. Kept in win,
    // it is deleted by TearDown.
    win = qobject_cast<documents::GeneralJournal*>(registry.find("GeneralJournal"));
    ASSERT_TRUE(win);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), v12);
    EXPECT_EQ(win->LastTranNo, v12);
    EXPECT_EQ(session::loginState().LOpen, 0);
}

TEST_F(FindGJVTest, WithoutTheBrowseRightAClerkSearchesButCannotOpen) {
    withhold(124, 2);
    // The right is withheld before the clerk logs in, and the list is opened only after that.
    login(2);
    platform::ScriptedMessages boxes;
    withFindList([&](FindForm& f) {
        EXPECT_EQ(f.rowsModel()->rowCount(), 3);
        const QPoint at = f.TranGrid->visualRect(f.rowsModel()->index(0, 0)).center();
        QTest::mouseClick(f.TranGrid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.TranGrid->viewport(), Qt::LeftButton, {}, at);
        // One box for the click and the double click together: selecting a row is allowed, only
        // opening it is refused.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        EXPECT_NE(f.result(), QDialog::Accepted);
    });
    EXPECT_EQ(win->RecordMode, -1);
}

TEST_F(FindGJVTest, AVoucherDeletedMeanwhileIsNotFoundAndTheListStillCloses) {
    platform::ScriptedMessages boxes;
    withFindList([&](FindForm& f) {
        // Deleted after the list was filled, so the row is still shown and current when it is
        // opened.
        db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {v3});
        f.openCurrent();
        // The list closes as accepted although the voucher is gone; the message is the only sign,
        // and the window stays without a record.
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    EXPECT_EQ(win->RecordMode, -1);
}

TEST_F(FindGJVTest, AnEmptyYearListsNothingAndOpensNothing) {
    db::exec(conn, "DELETE FROM Transactions WHERE TranType = 41");
    platform::ScriptedMessages boxes;
    withFindList([&](FindForm& f) {
        EXPECT_EQ(f.rowsModel()->rowCount(), 0);
        EXPECT_EQ(f.TranNo->text(), "");
        // With no current row, both ways of opening do nothing: the list stays unaccepted and no
        // message appears.
        f.openCurrent();
        QTest::keyClick(f.TranGrid, Qt::Key_Return);
        EXPECT_NE(f.result(), QDialog::Accepted);
        // A valid serial searched in an empty year gives an empty list, again without a message.
        find(f, "Serial No.", "1");
        EXPECT_EQ(f.rowsModel()->rowCount(), 0);
    });
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
