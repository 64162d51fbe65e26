/*
 * Drives the item finder through its search box, column headers and double click, and compares the
 * item codes it lists with a few rows put in by SetUp. The first test stays inside the finder and
 * carries the search and the sort order from step to step. The second opens the finder from the
 * item editor, where a replaced modal runner does the picking, and then checks that the editor has
 * moved to the picked item.
 */
#include "masters/ItemFinder.h"

#include "MastersFixture.h"
#include "db/Connection.h"
#include "masters/InventoryWindows.h"
#include "masters/ModifyInventory.h"
#include "platform/WindowRegistry.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using namespace masters;

namespace {

class ItemFinderTest : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        registerInventoryWindows();
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme%')");
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('B', 'Paint')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                       "('A02', 'Nails', 'A'), ('B01', 'Tins', 'B'), ('S1', 'Repairs', 'Service')");
        // Of these five items the finder lists three: B010002 names brand 9, which is not added
        // above, and FIX belongs to 'Service'.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, Status, CatID, SubCatID) VALUES "
                       "('A010001', 'Zinc Bolt', 1, 0, 'A', 'A01'), ('A020001', 'Nail''s Head', 2, 1, 'A', 'A02'), "
                       "('B010001', 'Apple Red', 1, 0, 'B', 'B01'), ('B010002', 'Lost Brand', 9, 0, 'B', 'B01'), "
                       "('FIX', 'Fixing', 1, 0, 'Service', 'S1')");
    }
    // Keeps the order in which the rows are shown, so one comparison covers both the filter and
    // the sorting.
    static QStringList codes(const ChartofInventory* f) {
        QStringList out;
        for (const ItemFinderRow& r : f->shownRows()) out << r.itemCode;
        return out;
    }
    // Types key by key so that the box reacts as it does to a user. An empty text would send no
    // key, so Backspace stands in for it.
    void search(ChartofInventory* f, const QString& text) {
        f->SearchBox->setFocus();
        f->SearchBox->clear();
        QTest::keyClicks(f->SearchBox, text);
        if (text.isEmpty()) QTest::keyClick(f->SearchBox, Qt::Key_Backspace);
    }
};

TEST_F(ItemFinderTest, SearchesLiterallySortsAndStopsOnceEmpty) {
    auto* f = show(new ChartofInventory);
    EXPECT_EQ(codes(f), (QStringList{"A010001", "A020001", "B010001"}));  // no service, no item without its brand
    EXPECT_EQ(f->InvGrid->horizontalHeaderItem(0)->text(), "       Item Code");
    EXPECT_TRUE(f->InvGrid->isColumnHidden(2));
    search(f, "acme%");  // a brand, with its percent sign taken literally
    EXPECT_EQ(codes(f), QStringList{"A020001"});
    search(f, "'s");
    EXPECT_EQ(codes(f), QStringList{"A020001"});
    // This is the name of category A, written without its capital, so both items of that category
    // are found.
    search(f, "hardware");
    EXPECT_EQ(codes(f), (QStringList{"A010001", "A020001"}));
    // Column 1 holds the item name, and "Nail's Head" sorts before "Zinc Bolt", so A020001 comes
    // first.
    f->InvGrid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(codes(f), (QStringList{"A020001", "A010001"}));
    f->InvGrid->horizontalHeader()->sectionClicked(6);  // the brand header sorts nothing
    EXPECT_EQ(codes(f), (QStringList{"A020001", "A010001"}));
    search(f, "nothing at all");
    EXPECT_TRUE(codes(f).isEmpty());
    QTest::keyClick(f->SearchBox, Qt::Key_Backspace);
    EXPECT_TRUE(codes(f).isEmpty());  // until Refresh
    click(f->RefBttn);
    EXPECT_EQ(codes(f).size(), 3);
    EXPECT_TRUE(f->SearchBox->text().isEmpty());
}

TEST_F(ItemFinderTest, PickingBringsTheItemEditorToTheItem) {
    auto* editor = show(new ModifyInventory);
    EXPECT_EQ(editor->InvTxt[0]->text(), "A010001");
    // The runner must be set before Find is clicked, because the finder is handed to it during
    // that click.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<ChartofInventory*>(w);
        ASSERT_NE(f, nullptr);
        // Rows count from 0 and start in code order, so row 2 is B010001, after A010001 and
        // A020001.
        f->InvGrid->setCurrentCell(2, 1);
        emit f->InvGrid->cellDoubleClicked(2, 1);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    });
    click(editor->FindBttn);
    // The editor began at A010001, so category, sub category and item must all have changed.
    EXPECT_EQ(editor->CatCode->text(), "B");
    EXPECT_EQ(editor->SubCatCode->text(), "B01");
    EXPECT_EQ(editor->InvTxt[0]->text(), "B010001");
    EXPECT_EQ(editor->L1List->currentItem()->text(), "Paint");
}

}  // namespace
