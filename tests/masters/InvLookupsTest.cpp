/*
 * Drives the inventory location and brand windows as a user would, through their shared set of
 * fields and buttons, and compares what they show with what is stored. Locations cover numbering,
 * the refused blank name and Cancel; brands add the hidden default row and a printed list read
 * back from its PDF. The last test enters from the item editor, whose brand button must check the
 * user's right before it opens the window.
 */
#include "masters/InvLookups.h"
#include "masters/InventoryWindows.h"

#include "MastersFixture.h"
#include "db/Connection.h"
#include "masters/ModifyInventory.h"
#include "platform/WindowRegistry.h"
#include "PdfText.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class InvLookupsTest : public MastersFixture {};

TEST_F(InvLookupsTest, LocationsNumberByCountAndCancelReturnsToTheFirst) {
    auto* w = show(new InvLocations);
    EXPECT_EQ(w->windowTitle(), "Inventory Locations");
    EXPECT_EQ(entries(w->LocList), QStringList{"Main Store"});
    platform::ScriptedMessages boxes;

    click(w->AddBttn);
    // One location is stored, so the next number offered is 2.
    EXPECT_EQ(w->LID->text(), "2");
    EXPECT_TRUE(w->editing());
    // The name is still blank, so the save is refused, and the same entry can be completed and
    // saved afterwards.
    click(w->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Give location name to save.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    boxes.clear();
    type(w->LocName, "Annex");
    w->LocDesc->setFocus();
    QTest::keyClicks(w->LocDesc, "Behind the shop");
    click(w->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(w->editing());
    EXPECT_EQ(db::scalar(conn, "SELECT LocationName || '|' || Description FROM StockLocation WHERE LocationID = 2")
                  .toString(),
              "Annex|Behind the shop");

    // Names may repeat; ids follow the count.
    click(w->AddBttn);
    EXPECT_EQ(w->LID->text(), "3");
    type(w->LocName, "Annex");
    click(w->SaveBttn);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLocation WHERE LocationName = 'Annex'"), 2);

    // Typing into a stored row locks the list; Cancel drops it and shows the first row.
    pick(w->LocList, "Main Store");
    // The list stands in name order: Annex, Annex, Main Store. Row 2 is therefore Main Store
    // again, and Cancel lands on an Annex although Main Store has the lowest id.
    w->LocList->setCurrentRow(2);
    EXPECT_EQ(w->LocName->text(), "Main Store");
    type(w->LocName, "Changed");
    EXPECT_TRUE(w->editing());
    click(w->CancelBttn);
    EXPECT_FALSE(w->editing());
    EXPECT_EQ(w->LocName->text(), "Annex");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLocation WHERE LocationName = 'Changed'"), 0);

    // An id taken outside the program is passed over.
    db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (5, 'Odd')");
    // Four rows are stored, so the count alone would give 5; that id is taken, and the answer
    // moves on to 6.
    EXPECT_EQ(nextLocationId(conn), 6);
}

TEST_F(InvLookupsTest, BrandsHideTheDefaultAndPrintTheirActiveItems) {
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('01', 'Hardware')");
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('0101', 'Bolts', '01')");
    auto* w = show(new InvBrands);
    // A default brand is stored but not listed, which is also why the first brand added gets an id
    // above 1.
    EXPECT_EQ(w->LocList->count(), 0);
    platform::ScriptedMessages boxes;
    click(w->AddBttn);
    type(w->LocName, "Acme");
    click(w->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    const qlonglong id = db::scalar(conn, "SELECT BrandID FROM Brands WHERE BrandName = 'Acme'").toLongLong();
    EXPECT_GT(id, 1);
    EXPECT_EQ(w->LID->text().toLongLong(), id);
    // Both items carry the new brand and differ in Status: Bolt has 0 and is printed, Gone has 1
    // and is left out.
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, SellingPrice, Status, BrandID, CatID, SubCatID) VALUES "
                   "('01010001', 'Bolt', 1234.5, 0, ?, '01', '0101'), ('01010002', 'Gone', 1, 1, ?, '01', '0101')",
             {id, id});
    // Set before printing because the symbol goes into the price heading; the price 1234.5 comes
    // out as 1,234.50.
    session::loginState().CurrencySymbol = "$";
    click(w->PrintBttn[1]);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_FALSE(w->IBRst);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    const QString text = pdfLines(previews[0]).join('\n');
    EXPECT_TRUE(text.contains("Acme")) << text.toStdString();
    EXPECT_TRUE(text.contains("Price $"));
    EXPECT_TRUE(text.contains("01010001 Bolt 1,234.50"));
    EXPECT_FALSE(text.contains("Gone"));
}

TEST_F(InvLookupsTest, TheItemEditorsBrandButtonAsksForTheBrandsRight) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password) VALUES (7, 'clerk', '')");
    loginAs(7);
    withhold(25, 7);
    // The brand button opens its window through the registry, so the windows must be registered
    // before the click.
    registerInventoryWindows();
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('01', 'Hardware')");
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('0101', 'Bolts', '01')");
    auto* editor = show(new ModifyInventory);
    platform::ScriptedMessages boxes;
    bool opened = false;
    // Only notes that a window was asked for and returns at once, so no modal loop holds up the
    // test.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget*) { opened = true; });
    click(editor->BrandBttn);
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    // The right is given back while the same editor stays open, so the second click shows that it
    // is looked up at each click and not once when the window opens.
    withhold(25, 7, false);
    boxes.clear();
    click(editor->BrandBttn);
    EXPECT_TRUE(opened);
}

}  // namespace
