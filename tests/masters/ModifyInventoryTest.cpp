#include "masters/ModifyInventory.h"

#include "MastersFixture.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "masters/Inventory.h"
#include "PdfText.h"

#include <gtest/gtest.h>

using masters::ModifyInventory;

namespace {

class ModifyInventoryTest : public MastersFixture {
protected:
    ModifyInventory* open() { return w = show(new ModifyInventory); }
    void expectBox(platform::ScriptedMessages& boxes, const QString& text, const QString& title) {
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        boxes.clear();
    }
    void seedChart() {
        masters::addCategory(conn, {"01", "Hardware"});
        masters::addSubCategory(conn, {"0101", "Bolts", "01"});
        masters::ItemRow r;
        r.itemCode = "01010001";
        r.itemName = "Bolt";
        r.catId = "01";
        r.subCatId = "0101";
        r.sellingPrice = db::Decimal::fromString("5");
        r.sellingPrice2 = db::Decimal::fromString("7");
        masters::addItem(conn, r);
    }
    QString column(const QString& col, const QString& code) {
        return db::scalar(conn, QString("SELECT %1 FROM StockLevel3 WHERE ItemCode = ?").arg(col), {code}).toString();
    }
    ModifyInventory* w = nullptr;
};

TEST_F(ModifyInventoryTest, AnEmptyChartOffersOnlyCategoriesAndBuildsThreeLevels) {
    open();
    EXPECT_EQ(w->windowTitle(), "Chart of Inventory");
    EXPECT_EQ(w->L1List->count(), 0);  // the services' category is not shown
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_FALSE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isHidden());
    platform::ScriptedMessages boxes;
    click(w->SaveBttn);
    expectBox(boxes, "Click on Add Button before adding record.", "Cannot Save");
    click(w->DelBttn);
    expectBox(boxes, "There is no category to be deleted.", "No Category");

    click(w->AddBttn);
    EXPECT_FALSE(w->CatCode->isReadOnly());
    EXPECT_EQ(focused(), w->CatCode);
    type(w->CatCode, "ab");
    type(w->CatCodeTxt, "Tools");
    click(w->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w->CatCode->isReadOnly());
    EXPECT_TRUE(w->L2Frame->isEnabled());
    EXPECT_FALSE(w->L3Frame->isEnabled());

    // Codes compare without case.
    click(w->AddBttn);
    type(w->CatCode, "AB");
    type(w->CatCodeTxt, "Again");
    click(w->SaveBttn);
    expectBox(boxes, "A category is already present with the same code. Give a different code.", "Cannot Save");
    EXPECT_EQ(focused(), w->CatCode);
    EXPECT_TRUE(w->AddingCategory);
    click(w->CancelBttn);
    EXPECT_TRUE(w->CatCode->isReadOnly());
    EXPECT_EQ(w->CatCode->text(), "ab");

    click(w->AddBttn2);
    EXPECT_EQ(w->SubCatCode->text(), "ab01");
    EXPECT_FALSE(w->L1Frame->isEnabled());
    click(w->SaveBttn2);
    expectBox(boxes, "Enter sub inventory category name to save.", "Cannot Save");
    EXPECT_EQ(focused(), w->SubCatCodeTxt);
    type(w->SubCatCodeTxt, "Spanners");
    click(w->SaveBttn2);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w->L1Frame->isEnabled());
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_FALSE(w->SCFrame->isHidden());

    // A new item with nothing typed but its name takes the defaults.
    click(w->AddBttn3);
    EXPECT_EQ(w->InvTxt[0]->text(), "ab010001");
    EXPECT_EQ(focused(), w->InvTxt[1]);
    EXPECT_FALSE(w->FindBttn->isEnabled());
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);  // already adding: nothing
    EXPECT_EQ(w->InvTxt[0]->text(), "ab010001");
    QTest::keyClicks(w->InvTxt[1], "Ring Spanner");
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(w->AddingItem);
    EXPECT_EQ(focused(), w->AddBttn3);
    EXPECT_EQ(db::scalar(conn, "SELECT ItemName || '|' || BrandID || '|' || Unit || '|' || PurchasePrice || '|' || "
                               "SellingPrice || '|' || sellingprice2 || '|' || sellingprice3 || '|' || PackPcs || '|' || "
                               "ReorderLevel || '|' || Tax1RateType || '|' || Tax1Rate || '|' || Tax2RateType || '|' || "
                               "Tax2Rate || '|' || ValuationCost2 || '|' || ValuationType || '|' || Status || '|' || "
                               "CatID || '|' || SubCatID FROM StockLevel3 WHERE ItemCode = 'ab010001'")
                  .toString(),
              "Ring Spanner|1|Pcs|0.0|0.0|0.0|0.0|1|0.0|1|0.0|1|0.0|0.0|1|0|ab|ab01");
}

TEST_F(ModifyInventoryTest, TabGoesDownTheItemsBoxesAsTheyStandOnTheScreen) {
    seedChart();
    open();
    pick(w->L1List, "Hardware");
    pick(w->L2List, "Bolts");
    platform::ScriptedMessages boxes;
    click(w->AddBttn3);
    w->InvTxt[1]->setFocus();
    QStringList walked;
    for (int i = 0; i < 6; ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Name, description, brand (its list and button), rack, purchase price.
    EXPECT_EQ(walked, (QStringList{"InvTxt_1", "InvTxt_7", "BrandList", "BrandBttn", "InvTxt_10", "InvTxt_2"}));
}

TEST_F(ModifyInventoryTest, EditsCheckTheBoxesInOrderAndKeepLinkedItems) {
    seedChart();
    open();
    EXPECT_EQ(w->InvTxt[0]->text(), "01010001");
    EXPECT_EQ(w->InvTxt[3]->text(), "5.00");
    EXPECT_TRUE(w->InvTxt[9]->isReadOnly());  // weighted average
    platform::ScriptedMessages boxes;

    // The number boxes take digits and one point only.
    type(w->InvTxt[2], "12.5.3");
    EXPECT_EQ(w->InvTxt[2]->text(), "12.53");
    type(w->InvTxt[2], "-4");
    EXPECT_EQ(w->InvTxt[2]->text(), "4");

    // The rate label follows the unit while "Amount" is chosen.
    click(w->T1[1]);
    type(w->InvTxt[4], "Kg");
    EXPECT_EQ(w->Tax1Lbl->text(), "/ Kg");
    type(w->InvTxt[4], "Ltr");
    EXPECT_EQ(w->Tax1Lbl->text(), "/ Ltr");
    click(w->T1[0]);
    EXPECT_EQ(w->Tax1Lbl->text(), "%");

    type(w->InvTxt[8], "");
    click(w->SaveBttn3);
    expectBox(boxes, "Enter a numeric sales tax rate.", "Cannot Save");
    EXPECT_EQ(focused(), w->InvTxt[8]);
    type(w->InvTxt[8], "17");
    w->BrandList->setEditText("Nobody");
    click(w->SaveBttn3);
    expectBox(boxes, "Select correct brand name.", "Cannot Save");
    w->BrandList->setEditText("general");  // a listed brand in any letter case
    type(w->InvTxt[1], "Hex Bolt");
    click(w->CostOpt[1]);
    EXPECT_FALSE(w->InvTxt[9]->isReadOnly());
    type(w->InvTxt[9], "2.75");
    click(w->SaveBttn3);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(column("ItemName", "01010001"), "Hex Bolt");
    EXPECT_EQ(column("Tax1Rate", "01010001"), "17");
    EXPECT_EQ(column("PurchasePrice", "01010001"), "4");
    EXPECT_EQ(column("sellingprice2", "01010001"), "5");  // all three selling prices agree
    EXPECT_EQ(column("ValuationCost2", "01010001") + column("valuationcost1", "01010001"), "2.752.75");
    EXPECT_EQ(column("ValuationType", "01010001"), "0");

    // Esc drops typed changes and shows the same item again.
    type(w->InvTxt[1], "Scratch");
    QTest::keyClick(w->InvTxt[1], Qt::Key_Escape);
    EXPECT_EQ(w->InvTxt[1]->text(), "Hex Bolt");
    EXPECT_TRUE(w->isVisible());

    // A line of any document keeps the item; a sub-category with items and a
    // category with sub-categories stay too.
    db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, FYID, CompanyID) VALUES (900, 45, 1, 4)");
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode) VALUES (900, 1, '01010001')");
    click(w->DelBttn3);
    expectBox(boxes, "There have been ledger entries recorded for the selected item, Hex Bolt.", "Cannot Delete");
    click(w->DelBttn2);
    expectBox(boxes, "There have been items present in this sub category. Delete them before deleting it.",
              "Cannot Delete");
    click(w->DelBttn);
    expectBox(boxes, "There have been sub categories present in this category. Delete them before deleting it.",
              "Cannot Delete");
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = 900");
    boxes.answer(platform::Button::No);
    click(w->DelBttn3);
    expectBox(boxes, "Are you sure, you want to delete this selected inventory item, Hex Bolt?", "Delete Confirmation");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3"), 1);
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn3);
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    boxes.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3"), 0);
    EXPECT_EQ(w->L3List->count(), 0);
}

TEST_F(ModifyInventoryTest, ShowItemPositionsAllThreeFramesAndFullParentsProposeNoCode) {
    seedChart();
    masters::addSubCategory(conn, {"0199", "Last", "01"});
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) VALUES ('01999999', 'Top', '01', '0199')");
    open();
    w->ShowItem("01", "0199", "01999999");
    EXPECT_EQ(w->SubCatCode->text(), "0199");
    EXPECT_EQ(w->L3List->currentItem()->text(), "Top");
    platform::ScriptedMessages boxes;
    click(w->AddBttn3);
    EXPECT_EQ(w->InvTxt[0]->text(), "");
    type(w->InvTxt[1], "More");
    click(w->SaveBttn3);
    expectBox(boxes, "Enter item code to save.", "Cannot Save");
    click(w->CancelBttn3);
    click(w->AddBttn2);
    EXPECT_EQ(w->SubCatCode->text(), "");
    type(w->SubCatCodeTxt, "More");
    click(w->SaveBttn2);
    expectBox(boxes, "You have added maximum number of sub categories in the selected main category.", "Cannot Save");
    EXPECT_EQ(focused(), w->SubCatCode);
}

}  // namespace

namespace {

TEST_F(ModifyInventoryTest, PrintsTheChartAndPriceListOfEachFrame) {
    seedChart();
    masters::addCategory(conn, {"02", "Paint"});
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, SellingPrice, Status, CatID, SubCatID) "
                   "VALUES ('01010002', 'Nut', -3, 1, '01', '0101')");
    session::loginState().CurrencySymbol = "$";
    open();
    click(w->PrintBttn[0]);
    click(w->PrintBttn[5]);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_FALSE(w->CIRst);  // the preview empties the slot
    for (const platform::ReportDocument& d : previews) EXPECT_EQ(cutTexts(d), QStringList());
    const QStringList chart = pdfLines(previews[0]);
    const QString c = chart.join('\n');
    EXPECT_TRUE(c.contains("Chart of Inventory Items")) << c.toStdString();
    EXPECT_TRUE(c.contains("01 Hardware"));
    EXPECT_TRUE(c.contains("0101 Bolts"));
    EXPECT_TRUE(c.contains("01010002 Nut"));  // inactive items print too
    EXPECT_TRUE(c.contains("Total Number of Items :- 2"));
    EXPECT_TRUE(c.contains("02 Paint"));
    EXPECT_TRUE(c.contains("Total Number of Items :- 0"));
    EXPECT_FALSE(c.contains("Services"));
    const QString p = pdfLines(previews[1]).join('\n');
    EXPECT_TRUE(p.contains("Chart of Inventory Items - Price List"));
    EXPECT_TRUE(p.contains("01010001 Bolt $ 5.00")) << p.toStdString();
    EXPECT_TRUE(p.contains("$ (3.00)"));
    EXPECT_FALSE(p.contains("Paint"));
}

}  // namespace

namespace {

// A price, a cost and a re-order level show in their boxes with the decimals they hold, two at
// least, up to four; a save writes what a box holds, and a box the user left alone keeps its
// stored figure, however many decimals the file holds it with.
struct HeldFigure {
    const char* name;
    const char* column;
    int box;
    const char* stored;   // as the file holds it
    bool weighted;        // " Weighted Average Price": the cost box is locked
    const char* shown;
    const char* typed;    // nullptr: the box cannot be typed into
    const char* kept;     // what the box keeps of the typed text, and the save then stores
};
void PrintTo(const HeldFigure& f, std::ostream* os) { *os << f.name; }

class ItemFigures : public ModifyInventoryTest, public ::testing::WithParamInterface<HeldFigure> {};

TEST_P(ItemFigures, ShowTheDecimalsTheyHoldAndASaveWritesWhatTheBoxHolds) {
    const HeldFigure& f = GetParam();
    masters::addCategory(conn, {"01", "Hardware"});
    masters::addSubCategory(conn, {"0101", "Valves", "01"});
    db::exec(conn,
             QString("INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, BrandID, PurchasePrice, "
                     "SellingPrice, ReorderLevel, Tax1Rate, Tax2Rate, ValuationCost2, valuationcost1, ValuationType, "
                     "Tax1RateType, Tax2RateType, Status) VALUES ('01010001', 'Valve', '01', '0101', 'Pcs', 1, 0, 0, 0, "
                     "0, 0, 0, 0, %1, 1, 1, 0)")
                 .arg(f.weighted ? 1 : 0));
    db::exec(conn, QString("UPDATE StockLevel3 SET %1 = %2").arg(f.column, f.stored));
    open();
    QLineEdit* box = w->InvTxt[f.box];
    EXPECT_EQ(box->text(), f.shown);
    platform::ScriptedMessages boxes;
    type(w->InvTxt[7], "Brass, half inch");
    click(w->SaveBttn3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(column("Description", "01010001"), "Brass, half inch");
    EXPECT_EQ(column(f.column, "01010001"), f.stored);
    EXPECT_EQ(box->text(), f.shown);
    if (!f.typed) return;
    type(box, f.typed);
    EXPECT_EQ(box->text(), f.kept);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(db::Decimal::fromString(column(f.column, "01010001")), db::Decimal::fromString(f.kept));
    EXPECT_EQ(box->text(), db::formatPlainQuantity(db::Decimal::fromString(f.kept)));
}

const HeldFigure kHeldFigures[] = {
    {"PurchasePrice", "PurchasePrice", 2, "151.3333", false, "151.3333", "12.3456", "12.3456"},
    {"SellingPrice", "SellingPrice", 3, "1267.0467", false, "1267.0467", "1267.05", "1267.05"},
    {"ReorderLevel", "ReorderLevel", 5, "120.125", false, "120.125", "0.5", "0.5"},
    {"ManualCost", "ValuationCost2", 9, "1267.0467", false, "1267.0467", "3.1982", "3.1982"},
    {"WeightedCost", "ValuationCost2", 9, "3.198214", true, "3.1982", nullptr, nullptr},
    {"SalesTaxRate", "Tax1Rate", 8, "17.125", false, "17.125", "16.5", "16.5"},
};
INSTANTIATE_TEST_SUITE_P(Boxes, ItemFigures, ::testing::ValuesIn(kHeldFigures),
                         [](const auto& i) { return std::string(i.param.name); });

// A tax rate is a rate: its box shows the decimals it holds, two at least, up to four.
const HeldFigure kTaxRates[] = {
    {"WholeSalesTaxRate", "Tax1Rate", 8, "18", false, "18.00", "0.0625", "0.0625"},
    {"ExciseRate", "Tax2Rate", 6, "16.5", false, "16.50", "16.125", "16.125"},
};
INSTANTIATE_TEST_SUITE_P(TaxRates, ItemFigures, ::testing::ValuesIn(kTaxRates),
                         [](const auto& i) { return std::string(i.param.name); });

// A number box holds four decimals at most; a fifth typed is kept as typed, never dropped, and
// refused with a message naming the box: as the box is left, and at every save, which writes
// nothing while it is there. One press of "Save" from the box says one message.
TEST_F(ModifyInventoryTest, AFifthDecimalTypedIsKeptAndRefusedOnLeavingAndAtSave) {
    seedChart();
    open();
    platform::ScriptedMessages boxes;
    QLineEdit* price = w->InvTxt[2];
    type(price, "37.12345");
    EXPECT_EQ(price->text(), "37.12345");
    const QString refusal = "The purchase price typed, \"37.12345\", is not one the box takes.";

    click(w->SaveBttn3);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(focused(), price);
    EXPECT_EQ(price->text(), "37.12345");
    EXPECT_EQ(column("PurchasePrice", "01010001"), "0");

    QTest::keyClick(price, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(price->text(), "37.12345");

    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(column("PurchasePrice", "01010001"), "0");

    // Mended, it saves.
    type(price, "37.1234");
    click(w->SaveBttn3);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 3) << boxes.last().text.toStdString();
    EXPECT_EQ(column("PurchasePrice", "01010001"), "37.1234");
}

// The price list prints each selling price with the decimals it holds.
TEST_F(ModifyInventoryTest, ThePriceListPrintsThePricesAsHeld) {
    seedChart();
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, SellingPrice, Status, CatID, SubCatID) "
                   "VALUES ('01010002', 'Valve', 1267.0467, 0, '01', '0101'), "
                   "('01010003', 'Shim', 0.125, 0, '01', '0101')");
    session::loginState().CurrencySymbol = "$";
    open();
    click(w->PrintBttn[5]);
    ASSERT_EQ(previews.size(), 1u);
    const QString p = pdfLines(previews[0]).join('\n');
    EXPECT_TRUE(p.contains("01010002 Valve $ 1,267.0467")) << p.toStdString();
    EXPECT_TRUE(p.contains("01010003 Shim $ 0.125")) << p.toStdString();
    EXPECT_TRUE(p.contains("01010001 Bolt $ 5.00")) << p.toStdString();
}

}  // namespace
