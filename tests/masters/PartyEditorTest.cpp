/*
 * Drives the customer, supplier and bank windows, all handled as a PartyEditor, with clicks and
 * keystrokes against the fixture's database, and compares what the widgets show with the AccLevel3
 * row that readAccount returns. A test seeds its rows before it shows the window, since the window
 * fills its lists from the database. A ScriptedMessages object collects the message boxes and
 * supplies their answers; expectBox empties it after a check, so a later count of 0 means that no
 * new box came up.
 */
#include "masters/PartyEditor.h"

#include "MastersFixture.h"
#include "app/Parent.h"
#include "masters/Chart.h"
#include "masters/ModifyAccounts.h"
#include "masters/PartyLookups.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class PartyEditorTest : public MastersFixture {
protected:
    // The cast gives null for a box that is not a single-line field. Boxes 1 and 14 hold text with
    // line breaks, so the first test fills them by other means.
    QLineEdit* line(PartyEditor* e, int box) { return qobject_cast<QLineEdit*>(e->AccBox[box]); }
    // A failed ASSERT here leaves this helper and not the calling test; it keeps last() from being
    // read when no box came up. Clearing at the end lets the next step count from zero.
    void expectBox(platform::ScriptedMessages& boxes, const QString& text, const QString& title) {
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        boxes.clear();
    }
};

TEST_F(PartyEditorTest, ACustomerIsStoredWithEveryDetailAndReadBack) {
    EmployeeRow kamran;
    kamran.empName = "Kamran";
    const qlonglong emp = saveEmployee(conn, kamran);
    // Id 0 asks for a new row; the id returned is compared with the stored customer at the end of
    // the test.
    const qlonglong north = saveRegion(conn, 0, "North", {});
    const qlonglong south = saveRegion(conn, 0, "South", {});
    const qlonglong lahore = saveSubRegion(conn, 0, "Lahore", north, {});
    // Belongs to South, so that the sub region picker has an entry to leave out when North is
    // picked and one to list when South is.
    saveSubRegion(conn, 0, "Karachi", south, {});
    const qlonglong textile = saveSector(conn, 0, "Textile", {});

    auto* w = show(new ModifyCustomers);
    EXPECT_EQ(w->windowTitle(), "Customers");
    EXPECT_EQ(w->L2Frame->title(), "Customer Type");
    EXPECT_EQ(w->L3Frame->title(), "List of Customers");
    EXPECT_EQ(w->AddBttn3->text(), "Add");
    EXPECT_EQ(w->SubCode->text(), "12001");
    platform::ScriptedMessages boxes;

    click(w->AddBttn3);
    // The new code is the sub type's code followed by a three-digit serial: 12001 and 002 give
    // 12001002.
    EXPECT_EQ(w->AccCode->text(), "12001002");
    // The credit limit starts at 0, which a save accepts, so the refusal of an empty limit needs
    // the box cleared first.
    EXPECT_EQ(w->boxText(12), "0");
    EXPECT_EQ(focused(), w->AccCodeTxt);
    // The new code was built from the selected sub type, and with this frame disabled that
    // selection cannot change while the add is pending.
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_TRUE(w->FindBttn->isEnabled());
    type(w->AccCodeTxt, "Ali & Sons");

    // The pickers are checked in order, each refusal focusing its picker.
    click(w->SaveBttn3);
    expectBox(boxes, "Select correct region name.", "Cannot Save");
    EXPECT_EQ(focused(), w->RegionList1);
    pick(w->RegionList1, "South");
    EXPECT_EQ(w->RegionList2->count(), 1);  // only the region's own sub regions
    pick(w->RegionList1, "North");
    // A change of region leaves no sub region chosen, which is why the next save stops at
    // RegionList2 and not further on.
    EXPECT_EQ(w->RegionList2->currentIndex(), -1);
    click(w->SaveBttn3);
    expectBox(boxes, "Select correct sub region name.", "Cannot Save");
    EXPECT_EQ(focused(), w->RegionList2);
    pick(w->RegionList2, "Lahore");
    click(w->SaveBttn3);
    expectBox(boxes, "Select correct sector name.", "Cannot Save");
    EXPECT_EQ(focused(), w->SectorList);
    pick(w->SectorList, "Textile");
    click(w->SaveBttn3);
    expectBox(boxes, "Select correct account manager name.", "Cannot Save");
    EXPECT_EQ(focused(), w->EmpList);
    pick(w->EmpList, "Kamran");

    // The credit limit takes digits and one point only; an empty one is refused.
    type(line(w, 12), "");
    click(w->SaveBttn3);
    expectBox(boxes, "Enter numeric credit limit.", "Cannot Save");
    EXPECT_EQ(focused(), w->AccBox[12]);
    // Traced by key: the minus is dropped, 1 and 2 stay, the slash is dropped, then 5, the point
    // and 5 stay, the second point is dropped, 0 stays and the letter is dropped, which leaves
    // 125.50.
    QTest::keyClicks(w->AccBox[12], "-12/5.5.0a");
    EXPECT_EQ(w->boxText(12), "125.50");
    // The five refused saves above must not have written a partial row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 12001002"), 0);

    // The index in this list is the box number. Entries 2, 3 and 4 stay empty here; the bank test
    // below types into 2 and 4.
    const QStringList details = {"Mr Ali", "12 Mall Road\nLahore", "", "", "", "042-111", "0300-1",
                                 "042-2", "ali@example.com", "ali.example.com", "STR-1", "NTN-1", "125.50",
                                 "30 days", "Pays late\nin June"};
    // Leaves out the two multi-line boxes, the empty ones and box 12, which already holds 125.50
    // from the keystrokes above.
    for (int i : {0, 5, 6, 7, 8, 9, 10, 11, 13}) type(line(w, i), details[i]);
    w->AccBox[1]->setFocus();
    QTest::keyClicks(w->AccBox[1], "12 Mall Road");
    // Return has to add a line break to the address, not save or move on: the stored text is
    // compared with the newline in details[1].
    QTest::keyClick(w->AccBox[1], Qt::Key_Return);
    QTest::keyClicks(w->AccBox[1], "Lahore");
    w->setBoxText(14, details[14]);
    click(w->SaveBttn3);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(focused(), w->AddBttn3);

    const auto row = readAccount(conn, 12001002);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->accName, "Ali & Sons");
    // The parents' ids are the leading digits of the account code: 12001002 lies under 12001, and
    // that under 120.
    EXPECT_EQ(row->level1Id, 120);
    EXPECT_EQ(row->level2Id, 12001);
    // Listed in box order, so one comparison with details proves that no box is stored in
    // another's column. The limit is written with two decimals to match the typed 125.50.
    const QStringList stored = {row->contact, row->address, row->branch, row->accountTitle, row->accountNo,
                                row->phone, row->mobile, row->fax, row->email, row->website,
                                row->salesTaxRegnNo, row->ntn, row->creditLimit.toString(2), row->creditTerms,
                                row->remarks};
    EXPECT_EQ(stored, details);
    EXPECT_FALSE(row->isDefault);
    EXPECT_EQ(row->empId, emp);
    EXPECT_EQ(row->sectorId, textile);
    EXPECT_EQ(row->region1Id, north);
    EXPECT_EQ(row->region2Id, lahore);

    // A fresh window shows what was stored.
    delete w;
    w = show(new ModifyCustomers);
    pick(w->L3List, "Ali & Sons");
    // Box 12 differs because the limit is shown from its stored number, without the trailing zero
    // that was typed.
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(w->boxText(i), i == 12 ? QString("125.5") : details[i]) << i;
    EXPECT_EQ(w->RegionList1->currentText(), "North");
    EXPECT_EQ(w->RegionList2->currentText(), "Lahore");
    EXPECT_EQ(w->SectorList->currentText(), "Textile");
    EXPECT_EQ(w->EmpList->currentText(), "Kamran");
}

// No region, sector or employee is added first, so the four pickers must already offer an entry
// named General; without it the refusals checked in the test above would block the first customer.
TEST_F(PartyEditorTest, TheFirstCustomerOfANewDatabaseIsSavedWithTheShippedRows) {
    auto* w = show(new ModifyCustomers);
    platform::ScriptedMessages boxes;
    click(w->AddBttn3);
    type(w->AccCodeTxt, "Ali & Sons");
    for (QComboBox* c : {w->RegionList1, w->RegionList2, w->SectorList, w->EmpList}) pick(c, "General");
    click(w->SaveBttn3);
    // The message is streamed only when the assertion fails, that is when a box exists, so last()
    // is not called on an empty list.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const auto row = readAccount(conn, 12001002);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->accName, "Ali & Sons");
    EXPECT_EQ(row->empId, 1);
}

TEST_F(PartyEditorTest, VendorsRewriteTheirFixedLinksAndWordTheirRefusals) {
    // The links 4, 2, 3 and 5 differ from the 0, 1, 1 and 1 expected after the save, so the test
    // can tell a rewrite from values left alone. The limit starts as NULL and must end as 0.
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\", EmpID, SectorID, "
                   "Region1ID, Region2ID, CreditLimit) VALUES (21001002, 'Rafiq Steel', 210, 21001, 0, 4, 2, 3, 5, NULL)");
    // Takes the highest serial, 99, under type 210. With 21099 stored, adding a further sub type
    // shows no code and its save is refused.
    db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (21099, 'Importers', 210)");
    auto* w = show(new ModifySuppliers);
    EXPECT_EQ(w->windowTitle(), "Vendors / Suppliers");
    EXPECT_EQ(w->SCFrame->text(),
              "Press:  Ctrl+N to add new supplier, Ctrl+S to save changes and ESC to cancel changes");
    EXPECT_FALSE(w->AccBox[12]->isVisible());
    platform::ScriptedMessages boxes;

    // A hidden, empty credit limit does not stop the save; the links go back to the fixed rows.
    pick(w->L3List, "Rafiq Steel");
    type(w->AccCodeTxt, "Rafiq Steels");
    click(w->SaveBttn3);
    EXPECT_EQ(boxes.count(), 0);
    const auto row = readAccount(conn, 21001002);
    EXPECT_EQ(row->accName, "Rafiq Steels");
    EXPECT_EQ(row->creditLimit, db::Decimal(0));
    EXPECT_EQ(row->empId, 0);
    EXPECT_EQ(row->sectorId, 1);
    EXPECT_EQ(row->region1Id, 1);
    EXPECT_EQ(row->region2Id, 1);

    // The selected sub type still holds Rafiq Steels, so it cannot be deleted.
    click(w->DelBttn2);
    expectBox(boxes, "There have been suppliers present in this sub account type. Delete them before deleting it.",
              "Cannot Delete");
    click(w->AddBttn2);
    EXPECT_TRUE(w->SubCode->text().isEmpty());
    // While a sub type is being added there is no code for accounts to go under, so their frame is
    // disabled.
    EXPECT_FALSE(w->L3Frame->isEnabled());
    type(w->SubCatCodeTxt, "More");
    click(w->SaveBttn2);
    expectBox(boxes, "You have added maximum number of sub account types in suppliers.", "Cannot Save");
    click(w->CancelBttn2);

    // This sub type has no accounts, which leads to the refusals for saving without Add and for
    // deleting with nothing listed.
    pick(w->L2List, "Importers");
    EXPECT_EQ(w->L3List->count(), 0);
    click(w->SaveBttn3);
    expectBox(boxes, "Click on Add Button before adding supplier.", "Cannot Save");
    click(w->DelBttn3);
    expectBox(boxes, "There is no supplier to be deleted.", "No Supplier Found");
    click(w->AddBttn3);
    click(w->SaveBttn3);
    expectBox(boxes, "Enter supplier name to save.", "Cannot Save");
    // Cancel leaves nothing behind.
    click(w->CancelBttn3);
    // Also the condition for the delete below, as a sub type with accounts is refused.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE Level2ID = 21099"), 0);

    // The answer is set before the click because the confirmation comes up, and is answered,
    // during it.
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn2);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected sub account type?");
    EXPECT_FALSE(subTypeExists(conn, 21099));
    // After the delete the selection falls back to the remaining sub type.
    EXPECT_EQ(w->SubCode->text(), "21001");
}

// A bank account's name is not typed: it is rebuilt from box 13, the bank, and box 4, the number,
// as either changes. The name field is therefore read-only, and Add puts the focus in box 13.
TEST_F(PartyEditorTest, BankAccountsAreNamedFromTheBankAndTheNumber) {
    auto* w = show(new ModifyBanks);
    EXPECT_EQ(w->AddBttn2->text(), "New");
    EXPECT_TRUE(w->AccCodeTxt->isReadOnly());
    click(w->AddBttn3);
    EXPECT_EQ(w->AccCode->text(), "11001001");
    EXPECT_EQ(focused(), w->AccBox[13]);
    QTest::keyClicks(w->AccBox[13], "ABC");
    EXPECT_EQ(w->AccCodeTxt->text(), "ABC");
    QTest::keyClicks(w->AccBox[4], "77");
    EXPECT_EQ(w->AccCodeTxt->text(), "ABC (Acc No. 77)");
    QTest::keyClicks(w->AccBox[2], "Gulberg");
    click(w->SaveBttn3);
    auto row = readAccount(conn, 11001001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->accName, "ABC (Acc No. 77)");
    // Box 13 is stored in creditTerms for banks too, so that column holds the bank's name here,
    // where a customer has terms such as 30 days.
    EXPECT_EQ(row->creditTerms, "ABC");
    EXPECT_EQ(row->accountNo, "77");
    EXPECT_EQ(row->branch, "Gulberg");

    // Without a number the whole bracketed part goes, leaving ABC and not an empty pair of
    // brackets.
    type(line(w, 4), "");
    EXPECT_EQ(w->AccCodeTxt->text(), "ABC");
    click(w->SaveBttn3);
    EXPECT_EQ(readAccount(conn, 11001001)->accName, "ABC");

    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn3);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected bank, ABC?");
    EXPECT_FALSE(accountExists(conn, 11001001));
}

TEST_F(PartyEditorTest, OpeningClosesTheAccountEditorAndClosingReloadsTheList) {
    app::Parent main;
    main.ExitOpt = -1;
    // Stopped here and again just before the customer window closes, so an active timer at the end
    // can come only from that close.
    main.AccTimer->stop();
    bool accountEditorClosed = false;
    // Runs in place of the modal loop, so the customer window can be opened while the account
    // editor is still up. The runner deletes the window it is given, after its visibility has been
    // read.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* shown) {
        if (shown->objectName() != "ModifyAccounts") return;
        // Must be visible first, or the check for a closed editor would pass without anything
        // having closed it.
        shown->show();
        auto* customers = show(new ModifyCustomers);
        accountEditorClosed = !shown->isVisible();
        main.AccTimer->stop();
        customers->close();
        delete shown;
    });
    platform::WindowRegistry::instance().open("ModifyAccounts", platform::WindowMode::Modal);
    EXPECT_TRUE(accountEditorClosed);
    EXPECT_TRUE(main.AccTimer->isActive());
}

TEST_F(PartyEditorTest, DotDotButtonsOpenLookupsThatCheckTheirOwnRight) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (2, 'Clerk', '', '')");
    // Right 41 is taken from user 2 alone and belongs to the region lookup; the sector button must
    // still work for the same user.
    withhold(41, 2);
    loginAs(2);
    QStringList opened;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* shown) {
        opened << shown->objectName();
        // Adds a sector while the lookup counts as open. Finding it in the picker afterwards shows
        // that the list is read again once the lookup returns.
        saveSector(conn, 0, "Added Meanwhile", {});
        delete shown;
    });
    auto* w = show(new ModifyCustomers);
    platform::ScriptedMessages boxes;
    click(w->RegionBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text,
              "You do not have access to " + db::scalar(conn, "SELECT RightType FROM userrights WHERE rightid = 41").toString());
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_TRUE(opened.isEmpty());
    click(w->SectorBttn);
    EXPECT_EQ(opened, QStringList{"Sectors"});
    EXPECT_GE(w->SectorList->findText("Added Meanwhile"), 0);
}

}  // namespace
