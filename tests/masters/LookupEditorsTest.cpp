/*
 * Works the editors for employees, business sectors and regions with mouse and keys, and checks
 * the stored rows as well as the message, and often the focus, after a refusal. Message boxes are
 * caught by a ScriptedMessages object, which also supplies the answers to questions. Rows that
 * block a delete are put in and taken back with plain SQL while the window stays open, so one test
 * can meet each refusal in turn before the delete succeeds. The last test opens the editors
 * through the window registry for a user who lacks one right.
 */
#include "masters/LookupEditors.h"

#include "MastersFixture.h"
#include "masters/PartyLookups.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class LookupEditorsTest : public MastersFixture {
protected:
    // Looks at the last box and then forgets all boxes, so the next call fails if its step raised
    // none. The count is checked first because there is no last box to read when none has come up.
    void expectBox(platform::ScriptedMessages& boxes, const QString& text, const QString& title) {
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        boxes.clear();
    }
    // Stores an employee without going through the window, so an open window has to read its list
    // again to show the name.
    qlonglong employee(const QString& name) {
        EmployeeRow r;
        r.empName = name;
        return saveEmployee(conn, r);
    }
};

TEST_F(LookupEditorsTest, EmployeesAreAddedEditedAndGuardedOnDelete) {
    db::exec(conn, "DELETE FROM Employees");  // from no employee at all, the shipped one removed
    auto* w = show(new Employees);
    platform::ScriptedMessages boxes;
    EXPECT_EQ(w->windowTitle(), "Employees");
    EXPECT_EQ(w->EmpList->count(), 0);

    // A new employee: today's dates, Job Left clear; the name is required.
    click(w->AddBttn);
    EXPECT_TRUE(w->locked());
    // The leaving date cannot be edited while Job Left is clear, yet a date is stored for it all
    // the same, as the check of dateLeft below shows.
    EXPECT_FALSE(w->LDt->isEnabled());
    click(w->SaveBttn);
    expectBox(boxes, "Give employee name to save record.", "Cannot Save");
    // The refused save keeps the new record open, so giving the name and saving again completes
    // it.
    EXPECT_TRUE(w->adding());
    type(w->EmpTxt[0], "Zafar");
    // The salary is free text and has to come back exactly as typed.
    type(w->EmpTxt[6], "about 20k");
    w->EmpDeptt->setFocus();
    QTest::keyClicks(w->EmpDeptt, "Sales");
    click(w->SaveBttn);
    EXPECT_FALSE(w->locked());
    // A save leaves the new employee current, and reading the id without a check relies on that.
    const qlonglong zafar = *w->currentId();
    auto row = readEmployee(conn, zafar);
    ASSERT_TRUE(row);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(row->dateOfBirth, today);
    EXPECT_EQ(row->dateJoin, today);
    EXPECT_EQ(row->dateLeft, today);
    EXPECT_FALSE(row->left);
    EXPECT_EQ(row->salary, "about 20k");
    EXPECT_EQ(row->department, "Sales");

    // The last employee cannot go; the focus moves to the name.
    click(w->DelBttn);
    // Zafar is the only employee here, because the table was emptied at the start.
    expectBox(boxes, "You cannot delete the last employee in record.", "Cannot Delete");
    EXPECT_EQ(focused(), w->EmpTxt[0]);

    // Ticking Job Left locks the list and enables the leaving date; the date is kept either way.
    click(w->StatusOpt);
    EXPECT_TRUE(w->locked());
    EXPECT_TRUE(w->LDt->isEnabled());
    w->LDt->setDate(QDate(2030, 1, 31));
    click(w->SaveBttn);
    row = readEmployee(conn, zafar);
    EXPECT_TRUE(row->left);
    // The date chosen in the window has replaced the one stored with the first save, when it was
    // today.
    EXPECT_EQ(row->dateLeft, QDate(2030, 1, 31));

    // A department saved for one employee is offered to the next.
    const qlonglong yasir = employee("Yasir");
    // Yasir was stored outside the window, so Cancel comes before he is picked from the list
    // below.
    click(w->CancelBttn);
    w->EmpDeptt->setFocus();
    EXPECT_GE(w->EmpDeptt->findText("Sales"), 0);

    // Documents of another company and year, and customers, keep an employee.
    pick(w->EmpList, "Yasir");
    db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, FYID, CompanyID, EmpID) VALUES (1, 91, 77, 5, ?)",
             {yasir});
    click(w->DelBttn);
    expectBox(boxes, "There have been transactions recorded for the selected employee.", "Cannot Delete");
    // Clearing the link lifts the first refusal, so the next click on Delete gets as far as the
    // check on customers.
    db::exec(conn, "UPDATE Transactions SET EmpID = 0");
    db::exec(conn, "UPDATE AccLevel3 SET EmpID = ? WHERE AccCode = 12001001", {yasir});
    click(w->DelBttn);
    expectBox(boxes, "There have been customers linked with the selected employee.", "Cannot Delete");
    db::exec(conn, "UPDATE AccLevel3 SET EmpID = 0");
    db::exec(conn, "INSERT INTO Jobs (JobNo, InchargeID) VALUES (1, ?)", {yasir});  // job cards do not count
    // The answer has to be queued before the click, because the question is asked and answered
    // during it.
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this employee?");
    EXPECT_FALSE(readEmployee(conn, yasir));
    EXPECT_EQ(entries(w->EmpList), QStringList{"Zafar"});
}

TEST_F(LookupEditorsTest, SectorOneIsListedButNeverChanged) {
    auto* w = show(new Sectors);
    platform::ScriptedMessages boxes;
    EXPECT_EQ(w->windowTitle(), "Business Sectors");
    EXPECT_EQ(w->currentId(), 1);
    // The name is taken from the window and not written here, so the test holds whatever sector 1
    // is called.
    const QString fixedName = w->LocName->text();

    // Emptying the box is an edit too, so it locks the window just as typing a name does.
    type(w->LocName, "");
    EXPECT_TRUE(w->locked());
    click(w->SaveBttn);
    // The missing name is reported before the ban on changing sector 1, which shows only when a
    // name is given.
    expectBox(boxes, "Give sector name to save.", "Cannot Save");
    type(w->LocName, "Renamed");
    click(w->SaveBttn);
    expectBox(boxes, "You cannot modify this sector.", "Cannot Save");
    // A refused save leaves the edit pending, and it takes Cancel to bring the stored name back.
    EXPECT_TRUE(w->locked());
    click(w->CancelBttn);
    EXPECT_FALSE(w->locked());
    EXPECT_EQ(w->LocName->text(), fixedName);
    click(w->DelBttn);
    expectBox(boxes, "You cannot delete this sector.", "Cannot Delete");
    EXPECT_EQ(focused(), w->LocName);

    // Two sectors of the same name are both kept; one named by a customer stays.
    for (int i = 0; i < 2; ++i) {
        click(w->AddBttn);
        type(w->LocName, "Textile");
        click(w->SaveBttn);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM BizSectors WHERE SectorName = 'Textile'"), 2);
    // The second "Textile" is current after the loop, so this id, and not the name, decides which
    // of the two is linked and deleted.
    const qlonglong textile = *w->currentId();
    db::exec(conn, "UPDATE AccLevel3 SET SectorID = ? WHERE AccCode = 12001001", {textile});
    click(w->DelBttn);
    expectBox(boxes, "There have been customers recorded for the selected sector.", "Cannot Delete");
    // Moving the customer back to sector 1 releases the new sector, so the next Delete asks its
    // question instead of refusing.
    db::exec(conn, "UPDATE AccLevel3 SET SectorID = 1");
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this sector?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM BizSectors WHERE SectorName = 'Textile'"), 1);
}

TEST_F(LookupEditorsTest, RegionsKeepTheirSubRegionsUnderTheRightRegion) {
    auto* w = show(new Regions);
    platform::ScriptedMessages boxes;
    // Region 1 ships but is never listed here.
    EXPECT_EQ(w->L1List->count(), 0);
    EXPECT_FALSE(w->L2Frame->isEnabled());
    // With no region current and none being added there is nothing to save, so the message points
    // to Add and does not ask for a name.
    click(w->SaveBttn);
    expectBox(boxes, "Click on Add Button before adding record.", "Cannot Save");
    EXPECT_EQ(focused(), w->CatCodeTxt);
    click(w->DelBttn);
    expectBox(boxes, "There is no region to be deleted.", "No Region");
    click(w->CancelBttn);
    // The boxes were cleared by the check before, so a count of 0 means that Cancel itself raised
    // none.
    EXPECT_EQ(boxes.count(), 0);

    click(w->AddBttn);
    EXPECT_FALSE(w->L1List->isEnabled());
    click(w->SaveBttn);
    expectBox(boxes, "Enter region name to save.", "Cannot Save");
    type(w->CatCodeTxt, "North");
    click(w->SaveBttn);
    EXPECT_EQ(entries(w->L1List), QStringList{"North"});
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_EQ(w->L2List->count(), 0);
    const qlonglong north = *w->currentRegion();

    click(w->AddBttn2);
    // The region panel is closed while a sub region is being added, so the parent cannot change
    // before the save.
    EXPECT_FALSE(w->L1Frame->isEnabled());
    type(w->SubCatCodeTxt, "Lahore");
    click(w->SaveBttn2);
    EXPECT_EQ(count("SELECT Region1ID FROM Regions2 WHERE Region2Name = 'Lahore'"), north);
    EXPECT_TRUE(w->L1Frame->isEnabled());

    // An unsaved rename is dropped by Cancel, which keeps the region current.
    type(w->CatCodeTxt, "Northern Areas");
    click(w->CancelBttn);
    EXPECT_EQ(w->CatCodeTxt->text(), "North");
    // Lahore still belongs to North, so the region is refused outright and no question is asked.
    click(w->DelBttn);
    expectBox(boxes, "There have been sub regions present in this region. Delete them before deleting it.",
              "Cannot Delete");

    const qlonglong lahore = *w->currentSubRegion();
    db::exec(conn, "UPDATE AccLevel3 SET Region2ID = ? WHERE AccCode = 12001001", {lahore});
    click(w->DelBttn2);
    expectBox(boxes, "There have been customers recorded in this sub region, Lahore.", "Cannot Delete");
    db::exec(conn, "UPDATE AccLevel3 SET Region2ID = 1");
    // Two answers are queued, one for each of the two deletes. The sub region has to go first,
    // since the region is refused while it has one.
    boxes.answer(platform::Button::Yes);
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn2);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected sub region, Lahore?");
    click(w->DelBttn);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected region?");
    // The row left is region 1, which was there from the start and is not shown in the list.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Regions1"), 1);
}

TEST_F(LookupEditorsTest, TheRegistryChecksEachLookupsOwnRight) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (3, 'Clerk', '', '')");
    // One right is taken from this user and the others are left, so the refusal of one window and
    // the opening of two show that each has its own check.
    withhold(43, 3);
    loginAs(3);
    QStringList opened;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* shown) {
        opened << shown->objectName();
        // The runner takes the place of showing the window and has to dispose of it, so the name
        // is noted before the delete.
        delete shown;
    });
    platform::ScriptedMessages boxes;
    auto& registry = platform::WindowRegistry::instance();
    // A refusal gives a null pointer and one message, and the runner is not called, so "Employees"
    // is missing from the list below.
    EXPECT_EQ(registry.open("Employees", platform::WindowMode::Modal), nullptr);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    registry.open("Regions", platform::WindowMode::Modal);
    registry.open("Sectors", platform::WindowMode::Modal);
    EXPECT_EQ(opened, (QStringList{"Regions", "Sectors"}));
}

}  // namespace
