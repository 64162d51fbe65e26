/*
 * Works the chart of accounts window through its panels for main types, sub types and accounts,
 * and checks the proposed codes, the messages, the focus and the stored rows. Codes grow from
 * level to level: main type 610 has sub type 61001, which has account 61001001. A lower panel
 * opens only when the level above has a current row, and a pending addition closes the other
 * panels. Tests that need special rows mostly insert them before open(), which creates the window
 * and sets the pointer that the later steps use.
 */
#include "masters/ModifyAccounts.h"

#include "MastersFixture.h"
#include "app/Parent.h"
#include "masters/Chart.h"
#include "masters/PartyEditor.h"
#include "platform/WindowRegistry.h"

#include <gtest/gtest.h>

using masters::ModifyAccounts;

namespace {

class ModifyAccountsTest : public MastersFixture {
protected:
    // Has to run before anything that touches the window, as the pointer is null until then. The
    // window is also kept for clean-up, so a test does not delete it.
    ModifyAccounts* open() { return w = show(new ModifyAccounts); }
    void selectMain(const QString& name) { pick(w->L1List, name); }
    // Clearing the boxes at the end makes each call answer for its own step, and the checks for a
    // count of 0 depend on it too.
    void expectBox(platform::ScriptedMessages& boxes, const QString& text, const QString& title) {
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        boxes.clear();
    }
    // Writes a customer under sub type 12001 with a code of the test's choice, so a single row
    // with 999 at the end can use up the numbering. The last column is 0, which makes it an
    // ordinary account that may be edited.
    void addCustomer(qlonglong code, const QString& name) {
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") "
                       "VALUES (?, ?, 120, 12001, 0)",
                 {code, name});
    }
    ModifyAccounts* w = nullptr;
};

TEST_F(ModifyAccountsTest, AddsRenamesAndDeletesThroughTheThreePanels) {
    open();
    EXPECT_EQ(w->windowTitle(), "Chart of Accounts");
    // On opening, the first row of each level is current, which gives the three codes 100, 10001
    // and 10001001.
    EXPECT_EQ(w->L1List->item(0)->text(), "Cash");
    EXPECT_EQ(w->MainCode->text(), "100");
    EXPECT_EQ(w->SubCode->text(), "10001");
    EXPECT_EQ(w->AccCode->text(), "10001001");
    // The nature can be chosen only while a main type is being added.
    EXPECT_FALSE(w->FSList->isEnabled());
    platform::ScriptedMessages boxes;

    // A main type: the nature proposes the code; the name is required.
    click(w->AddBttn);
    EXPECT_TRUE(w->FSList->isEnabled());
    EXPECT_EQ(focused(), w->FSList);
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->L1List->isEnabled());
    pick(w->FSList, "Financial Charges");
    // The code is filled in as soon as the nature is picked, before there is a name or a save.
    EXPECT_EQ(w->MainCode->text(), "610");
    click(w->SaveBttn);
    expectBox(boxes, "Enter main account type to save.", "Cannot Save");
    EXPECT_EQ(focused(), w->CatCodeTxt);
    // The refusal does not end the addition, so a name and a second save are enough to finish it.
    EXPECT_TRUE(w->AddingMainType);
    type(w->CatCodeTxt, "Finance Costs");
    click(w->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    // Joining the two columns lets one query check both the name and the nature stored for 610.
    EXPECT_EQ(db::scalar(conn, "SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 610").toString(),
              "Finance Costs/62");
    // The saved type becomes current, and the sub type added next goes under it.
    EXPECT_EQ(w->L1List->currentItem()->text(), "Finance Costs");
    EXPECT_EQ(focused(), w->L1List);
    EXPECT_FALSE(w->FSList->isEnabled());

    // Its first sub type; the account panel waits for it.
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isVisible());
    click(w->AddBttn2);
    // A sub type's code is its main type's code and two digits, so the first under 610 is 61001.
    EXPECT_EQ(w->SubCode->text(), "61001");
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_EQ(focused(), w->SubCatCodeTxt);
    click(w->SaveBttn2);
    expectBox(boxes, "Enter sub account type to save.", "Cannot Save");
    type(w->SubCatCodeTxt, "Bank Charges");
    click(w->SaveBttn2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel2 WHERE Level2ID = 61001 AND TypeID = 610"), 1);
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isVisible());

    // Its first account, then a rename.
    click(w->AddBttn3);
    // An account adds three digits to the code of its sub type, so the first under 61001 is
    // 61001001.
    EXPECT_EQ(w->AccCode->text(), "61001001");
    EXPECT_EQ(focused(), w->AccCodeTxt);
    EXPECT_FALSE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    // Finding another account is blocked as well while this one is pending.
    EXPECT_FALSE(w->FindBttn->isEnabled());
    click(w->SaveBttn3);
    expectBox(boxes, "Enter account name to save.", "Cannot Save");
    EXPECT_EQ(focused(), w->AccCodeTxt);
    type(w->AccCodeTxt, "Bank Commission");
    click(w->SaveBttn3);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(focused(), w->AddBttn3);
    EXPECT_TRUE(w->FindBttn->isEnabled());
    const auto stored = masters::readAccount(conn, 61001001);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->accName, "Bank Commission");
    EXPECT_EQ(stored->level1Id, 610);
    EXPECT_EQ(stored->level2Id, 61001);
    EXPECT_FALSE(stored->isDefault);
    // None of the party details were entered in this window, so from here on the checks cover the
    // values a new account starts with.
    EXPECT_EQ(stored->creditLimit, db::Decimal(0));
    EXPECT_EQ(stored->empId, 0);
    EXPECT_EQ(stored->sectorId, 1);
    EXPECT_EQ(stored->region1Id, 1);
    EXPECT_EQ(stored->region2Id, 1);
    // Add was not clicked, so this save renames the current account and its code stays the same.
    type(w->AccCodeTxt, "Bank Fees");
    click(w->SaveBttn3);
    EXPECT_EQ(masters::readAccount(conn, 61001001)->accName, "Bank Fees");
    EXPECT_EQ(w->L3List->currentItem()->text(), "Bank Fees");

    // Deleting asks first; No keeps the row.
    boxes.answer(platform::Button::No);
    click(w->DelBttn3);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected account, Bank Fees?");
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_TRUE(masters::accountExists(conn, 61001001));
    // No answer is queued for this delete or the two after it, and they still go through, so a
    // question without a scripted answer counts as agreed.
    click(w->DelBttn3);
    EXPECT_FALSE(masters::accountExists(conn, 61001001));
    EXPECT_EQ(w->L3List->count(), 0);
    // The deletes run from the lowest level up, because a type is refused while something is still
    // below it.
    click(w->DelBttn2);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected sub account type?");
    EXPECT_FALSE(masters::subTypeExists(conn, 61001));
    click(w->DelBttn);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this selected main account type?");
    EXPECT_FALSE(masters::mainTypeExists(conn, 610));
    EXPECT_EQ(w->MainCode->text(), "100");  // the first main type is current again
}


// At the keyboard a new main type goes New, its nature, Tab, its name, Tab, Save.
TEST_F(ModifyAccountsTest, ANewMainTypeIsTypedInTabOrderFromItsNature) {
    open();
    platform::ScriptedMessages boxes;
    w->AddBttn->setFocus();
    QTest::keyClick(w->AddBttn, Qt::Key_Return);
    // The focus is asserted, not just expected, because the keys that follow make sense only in
    // the right box.
    ASSERT_EQ(focused(), w->FSList);
    // Typing the full name of a nature has the same effect as picking it, so the code is there
    // before the box is left.
    QTest::keyClicks(w->FSList, "Financial Charges");
    EXPECT_EQ(w->MainCode->text(), "610");
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), w->CatCodeTxt);
    QTest::keyClicks(w->CatCodeTxt, "Finance Costs");
    QTest::keyClick(w->CatCodeTxt, Qt::Key_Tab);
    ASSERT_EQ(focused(), w->SaveBttn);
    QTest::keyClick(w->SaveBttn, Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(db::scalar(conn, "SELECT Type || '/' || NatureID FROM AccLevel1 WHERE TypeID = 610").toString(),
              "Finance Costs/62");
}
TEST_F(ModifyAccountsTest, RefusalsCarryTheirTextsTitlesAndFocus) {
    // Main type 399 ends in 99, so the group of nature 30 has no higher number to give.
    db::exec(conn, "INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (399, 'Full Reserves', 30)");
    // Type 700 gets one sub type and nothing else, which makes the sub type the reason its delete
    // is refused.
    db::exec(conn, "INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (700, 'Other', 65)");
    db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (70001, 'Misc', 700)");
    // Sub type 12099 and account 12001999 end in the highest numbers for their levels, so neither
    // a sub type nor an account can be added under Customers.
    db::exec(conn, "INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (12099, 'Last Customers', 120)");
    addCustomer(12001002, "Ali");
    addCustomer(12001999, "Last Customer");
    addLedgerLine(12001002);
    open();
    platform::ScriptedMessages boxes;
    // Taken after the rows above are in, and compared at the end to show that no refused save or
    // delete changed the number of accounts.
    const int accountsBefore = int(count("SELECT COUNT(*) FROM AccLevel3"));

    // A nature group whose highest main type ends in 99 proposes nothing.
    click(w->AddBttn);
    pick(w->FSList, "Capital & Reserves");
    EXPECT_TRUE(w->MainCode->text().isEmpty());
    type(w->CatCodeTxt, "More Reserves");
    click(w->SaveBttn);
    // A name was given this time, so the message is about the empty code, and the focus goes to
    // the nature, where another choice could supply one.
    expectBox(boxes,
              "Select correct financial statements component to save or you may have added maximum number of "
              "account types in the selected component.",
              "Cannot Save");
    EXPECT_EQ(focused(), w->FSList);
    // A typed nature that matches none empties the code.
    w->FSList->setEditText("Revenue");
    EXPECT_EQ(w->MainCode->text(), "401");
    // One letter is missing, so the text matches no nature and the code proposed for "Revenue"
    // must not stay behind.
    w->FSList->setEditText("Revenu");
    EXPECT_TRUE(w->MainCode->text().isEmpty());
    click(w->CancelBttn);
    EXPECT_FALSE(w->AddingMainType);

    selectMain("Selling & Distribution Expenses");
    // This type is refused for its own sake, while "Other" below is refused only for the sub type
    // it has.
    click(w->DelBttn);
    expectBox(boxes, "This account type cannot be deleted.", "Cannot Delete");
    selectMain("Other");
    click(w->DelBttn);
    expectBox(boxes, "There have been sub account types present in this main account type. Delete them before deleting it.",
              "Cannot Delete");

    // Customers: a full main type, a sub type with accounts, a full sub type.
    selectMain("Customers");
    // The addition can be started and a name typed even though no code is left. The refusal comes
    // only on Save.
    click(w->AddBttn2);
    EXPECT_TRUE(w->SubCode->text().isEmpty());
    type(w->SubCatCodeTxt, "Overflow");
    click(w->SaveBttn2);
    expectBox(boxes, "You have added maximum number of sub account types in the selected main account type.",
              "Cannot Save");
    EXPECT_EQ(focused(), w->SubCatCodeTxt);
    click(w->CancelBttn2);
    // Cancel makes 12001 current again, and that is the sub type whose accounts block the delete
    // that follows.
    EXPECT_EQ(w->SubCode->text(), "12001");
    click(w->DelBttn2);
    expectBox(boxes, "There have been accounts present in this sub account type. Delete them before deleting it.",
              "Cannot Delete");
    click(w->AddBttn3);
    EXPECT_TRUE(w->AccCode->text().isEmpty());
    type(w->AccCodeTxt, "One Too Many");
    click(w->SaveBttn3);
    expectBox(boxes, "You have added maximum number of accounts in the selected sub account type.", "Cannot Save");
    EXPECT_EQ(focused(), w->AccCodeTxt);
    // Esc drops the pending account, which opens the other panels again for the steps below.
    QTest::keyClick(w->AccCodeTxt, Qt::Key_Escape);
    EXPECT_FALSE(w->AddingAccount);

    // The walk-in customer is a default account; Ali has a ledger line elsewhere.
    pick(w->L3List, w->L3List->item(0)->text());
    EXPECT_EQ(w->AccCode->text(), "12001001");
    type(w->AccCodeTxt, "Renamed");
    click(w->SaveBttn3);
    expectBox(boxes, "This is a default account. You cannot edit it.", "Cannot Save");
    EXPECT_EQ(focused(), w->AccCodeTxt);
    // The typed name is still unsaved at this point, and the delete is refused with a message of
    // its own.
    click(w->DelBttn3);
    expectBox(boxes, "This is a default account. You cannot delete it.", "Cannot Delete");
    pick(w->L3List, "Ali");
    // Ali is not a default account, so the check gets as far as the ledger. Picking him has also
    // dropped the unsaved "Renamed", as the count at the end confirms.
    click(w->DelBttn3);
    expectBox(boxes, "There have been ledger entries recorded for the selected account, Ali.", "Cannot Delete");

    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3"), accountsBefore);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE AccName IN ('Renamed', 'One Too Many')"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel1 WHERE Type = 'More Reserves'"), 0);
}

TEST_F(ModifyAccountsTest, AnEmptyChartOffersOnlyTheMainPanel) {
    // Emptied from the accounts upwards, so that no row is left under a parent that is already
    // gone.
    db::exec(conn, "DELETE FROM AccLevel3");
    db::exec(conn, "DELETE FROM AccLevel2");
    db::exec(conn, "DELETE FROM AccLevel1");
    open();
    platform::ScriptedMessages boxes;
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    // Nothing is current and nothing is being added, so Save points to the Add button and does not
    // ask for a name.
    click(w->SaveBttn);
    expectBox(boxes, "Click on Add Button before adding record.", "Cannot Save");
    EXPECT_EQ(focused(), w->CatCodeTxt);
    click(w->DelBttn);
    expectBox(boxes, "There is no main account type to be deleted.", "No Main Account Type");
    click(w->AddBttn);
    pick(w->FSList, "Current Assets");
    // With no main type stored at all, Current Assets starts its numbering at 100.
    EXPECT_EQ(w->MainCode->text(), "100");
    type(w->CatCodeTxt, "Cash");
    click(w->SaveBttn);
    EXPECT_TRUE(w->L2Frame->isEnabled());
    // The new main type opens the sub type panel only, since an account needs a sub type first.
    EXPECT_FALSE(w->L3Frame->isEnabled());
}

TEST_F(ModifyAccountsTest, KeysWorkTheAccountPanelOnlyWhileItIsEnabled) {
    open();
    selectMain("Customers");
    // The key is sent to the account list and not to a button, so the shortcut has to work from
    // there. With 12001001 the one account in use, 12001002 is proposed.
    QTest::keyClick(w->L3List, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(w->AddingAccount);
    EXPECT_EQ(w->AccCode->text(), "12001002");
    // A second Ctrl+N while the new account is pending does nothing.
    QTest::keyClicks(w->AccCodeTxt, "Bilal");
    QTest::keyClick(w->AccCodeTxt, Qt::Key_N, Qt::ControlModifier);
    // Starting another addition would have emptied the name, so the typed text shows that the key
    // had no effect.
    EXPECT_EQ(w->AccCodeTxt->text(), "Bilal");
    // Esc drops it and leaves the window open.
    QTest::keyClick(w->AccCodeTxt, Qt::Key_Escape);
    EXPECT_FALSE(w->AddingAccount);
    EXPECT_TRUE(w->isVisible());
    // The first account is current again, and 12001002 is still free because nothing was saved.
    EXPECT_EQ(w->AccCode->text(), "12001001");
    // Ctrl+S saves.
    QTest::keyClick(w->L3List, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(w->AccCodeTxt, "Bilal");
    QTest::keyClick(w->AccCodeTxt, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(masters::accountExists(conn, 12001002));

    // A main type without sub types: the account panel is off and so are its keys.
    masters::addMainType(conn, {610, "Finance Costs", 62});
    click(w->CancelBttn);  // re-reads the main types
    selectMain("Finance Costs");
    EXPECT_FALSE(w->L3Frame->isEnabled());
    QTest::keyClick(w->L1List, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(w->AddingAccount);
    // With nothing pending, Esc still does not close the window.
    QTest::keyClick(w->L1List, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ModifyAccountsTest, MovingDropsTypedEditsAndARenameKeepsPartyDetails) {
    // A customer kept by the customer editor, with a credit limit that is not a number: the chart
    // writes the name alone, so the party's details stay as stored.
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Contact, Address, Phone, NTN, "
                   "CreditLimit, CreditTerms, \"Default\", EmpID, SectorID, Region1ID, Region2ID) VALUES "
                   "(12001002, 'Ali', 120, 12001, 'Mr Ali', 'Mall Road', '042-1', 'N-9', 'lots', '30 days', 0, "
                   "4, 2, 3, 5)");
    open();
    // Typed but not saved. Going to another main type and back must show the stored name again,
    // and the accounts below are tried in the same way.
    type(w->CatCodeTxt, "Money");
    selectMain("Banks");
    selectMain("Cash");
    EXPECT_EQ(w->CatCodeTxt->text(), "Cash");
    selectMain("Customers");
    pick(w->L3List, "Ali");
    type(w->AccCodeTxt, "Ali Traders");
    pick(w->L3List, w->L3List->item(0)->text());
    pick(w->L3List, "Ali");
    EXPECT_EQ(w->AccCodeTxt->text(), "Ali");
    // The stored names are checked as well, because a move that saved the edit without asking
    // would change them.
    EXPECT_EQ(masters::readAccount(conn, 12001002)->accName, "Ali");
    EXPECT_EQ(db::scalar(conn, "SELECT Type FROM AccLevel1 WHERE TypeID = 100").toString(), "Cash");

    // The same edit again, this time saved, so only the name may differ from the row inserted
    // above.
    type(w->AccCodeTxt, "Ali Traders");
    click(w->SaveBttn3);
    const auto row = masters::readAccount(conn, 12001002);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->accName, "Ali Traders");
    EXPECT_EQ(row->contact, "Mr Ali");
    EXPECT_EQ(row->address, "Mall Road");
    EXPECT_EQ(row->phone, "042-1");
    EXPECT_EQ(row->ntn, "N-9");
    EXPECT_EQ(row->creditTerms, "30 days");
    // The type and the text are read with plain SQL, because a value read as a decimal number
    // could not show that "lots" is still there as text.
    EXPECT_EQ(db::scalar(conn, "SELECT typeof(CreditLimit) || ':' || CreditLimit FROM AccLevel3 WHERE AccCode = 12001002")
                  .toString(),
              "text:lots");
    EXPECT_EQ(row->empId, 4);
    EXPECT_EQ(row->sectorId, 2);
    EXPECT_EQ(row->region1Id, 3);
    EXPECT_EQ(row->region2Id, 5);
}

TEST_F(ModifyAccountsTest, ClosingSchedulesTheSharedListReload) {
    app::Parent main;
    main.ExitOpt = -1;
    // Stopped first, so that a running timer at the end can only have been started after this
    // point.
    main.AccTimer->stop();
    open();
    // The window is closed with an account still pending, to show that closing drops the account
    // and stores no row for it.
    click(w->AddBttn3);
    QTest::keyClicks(w->AccCodeTxt, "Never Saved");
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(main.AccTimer->isActive());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccLevel3 WHERE AccName = 'Never Saved'"), 0);
}

TEST_F(ModifyAccountsTest, TheDetailLinkOpensThePartyEditorInItsPlace) {
    QString opened;
    // Starts as true, so the false expected at the end shows that the runner was called and found
    // the chart already hidden.
    bool editorOpenWhenShown = true;
    // The runner takes the window pointer by reference, so it can be set before open() has given
    // that pointer a value.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* shown) {
        opened = shown->objectName();
        editorOpenWhenShown = w->isVisible();
        // The party editor is not shown in this test, so the runner deletes it after noting its
        // name.
        delete shown;
    });
    open();
    EXPECT_FALSE(w->DetailLbl->isVisible());  // Cash has no party details
    selectMain("Customers");
    // The link and its wording follow the current main type: customers, vendors and banks each get
    // their own text, while Cash has no link.
    EXPECT_EQ(w->DetailLbl->text(), "Click Here to Record Details of Customers ....");
    selectMain("Vendors");
    EXPECT_EQ(w->DetailLbl->text(), "Click Here to Record Details of Suppliers / Vendors ....");
    selectMain("Banks");
    EXPECT_EQ(w->DetailLbl->text(), "Click Here to Record Details of Bank Accounts ....");
    click(w->DetailLbl);
    // Banks was selected last, so the click opens the editor for banks.
    EXPECT_EQ(opened, "ModifyBanks");
    EXPECT_FALSE(editorOpenWhenShown);
}

}  // namespace
