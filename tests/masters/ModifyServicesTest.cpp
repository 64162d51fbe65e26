#include "masters/ModifyServices.h"

#include "MastersFixture.h"
#include "db/Connection.h"
#include "masters/Inventory.h"
#include "PdfText.h"

#include <gtest/gtest.h>

using masters::ModifyServices;

namespace {

class ModifyServicesTest : public MastersFixture {
protected:
    ModifyServices* open() { return w = show(new ModifyServices); }
    void expectBox(platform::ScriptedMessages& boxes, const QString& text, const QString& title) {
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, title);
        boxes.clear();
    }
    ModifyServices* w = nullptr;
};

TEST_F(ModifyServicesTest, AddsCategoriesAndServicesWithTheFixedValues) {
    masters::addCategory(conn, {"01", "Hardware"});
    masters::addSubCategory(conn, {"0101", "Bolts", "01"});
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID) VALUES ('01010001', 'Bolt', '01', '0101')");
    open();
    EXPECT_EQ(w->windowTitle(), "Chart of Services");
    EXPECT_FALSE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SCFrame->isHidden());
    platform::ScriptedMessages boxes;

    click(w->AddBttn2);
    EXPECT_EQ(focused(), w->SubCatCode);
    click(w->SaveBttn2);
    expectBox(boxes, "Enter sub inventory category code to save.", "Cannot Save");
    type(w->SubCatCode, "0101");  // an item sub-category's code is taken too
    type(w->SubCatCodeTxt, "Repairs");
    click(w->SaveBttn2);
    expectBox(boxes, "A category is already present with the same code. Give a different code.", "Cannot Save");
    EXPECT_EQ(focused(), w->SubCatCode);
    type(w->SubCatCode, "REP");
    click(w->SaveBttn2);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(w->L3Frame->isEnabled());
    EXPECT_TRUE(w->SubCatCode->isReadOnly());  // a saved code stays

    click(w->AddBttn3);
    EXPECT_EQ(focused(), w->InvTxt[0]);
    QTest::keyClicks(w->InvTxt[0], "01010001");  // an item's code, in any case, is taken
    type(w->InvTxt[1], "Fitting");
    click(w->SaveBttn3);
    expectBox(boxes, "A service is already present with the same service code. Give a different service code.",
              "Cannot Save");
    type(w->InvTxt[0], "FIT");
    type(w->InvTxt[3], "");
    click(w->SaveBttn3);
    expectBox(boxes, "Enter a numeric selling price.", "Cannot Save");
    EXPECT_EQ(focused(), w->InvTxt[3]);
    type(w->InvTxt[3], "250");
    click(w->SaveBttn3);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(db::scalar(conn, "SELECT BrandID || '|' || PurchasePrice || '|' || SellingPrice || '|' || sellingprice3 "
                               "|| '|' || PackPcs || '|' || Tax1RateType || '|' || Tax1Rate || '|' || Tax2RateType || "
                               "'|' || Tax2Rate || '|' || ValuationType || '|' || CatID || '|' || SubCatID || '|' || Unit "
                               "FROM StockLevel3 WHERE ItemCode = 'FIT'")
                  .toString(),
              "1|0.0|250.0|250.0|1|1|0.0|1|0.0|1|Service|REP|");

    // The only service and the only category stay.
    click(w->DelBttn3);
    expectBox(boxes, "The only service cannot be deleted.", "Cannot Delete");
    click(w->DelBttn2);
    expectBox(boxes, "The only service category cannot be deleted.", "Cannot Delete");

    click(w->AddBttn3);
    type(w->InvTxt[0], "FIX");
    type(w->InvTxt[1], "Fixing");
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0);
    db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, FYID, CompanyID) VALUES (900, 31, 1, 2)");
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode) VALUES (900, 1, 'fix')");
    pick(w->L3List, "Fixing");
    click(w->DelBttn3);
    expectBox(boxes, "There have been ledger entries recorded for the selected service, Fixing.", "Cannot Delete");
    pick(w->L3List, "Fitting");
    boxes.answer(platform::Button::Yes);
    click(w->DelBttn3);
    expectBox(boxes, "Are you sure, you want to delete this selected inventory service, Fitting?", "Delete Confirmation");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3 WHERE CatID = 'Service'"), 1);
}

// A service's rate shows with the decimals it holds and stays as stored when only its
// description changes; a typed rate is stored as its box holds it.
TEST_F(ModifyServicesTest, TheRateShowsAsHeldAndASaveWritesWhatTheBoxHolds) {
    masters::addSubCategory(conn, {"REP", "Repairs", "Service"});
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, SellingPrice, sellingprice2, "
                   "sellingprice3, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                   "('FIT', 'Fitting', 'Service', 'REP', 'Job', 1267.0467, 1267.0467, 1267.0467, 1, 17.125, 1, 0, 0)");
    open();
    EXPECT_EQ(w->InvTxt[3]->text(), "1267.0467");
    EXPECT_EQ(w->InvTxt[8]->text(), "17.125");
    platform::ScriptedMessages boxes;
    type(w->InvTxt[7], "On site");
    click(w->SaveBttn3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const auto stored = [&](const char* column) {
        return db::scalar(conn, QString("SELECT %1 FROM StockLevel3 WHERE ItemCode = 'FIT'").arg(column)).toString();
    };
    EXPECT_EQ(stored("Description"), "On site");
    EXPECT_EQ(stored("SellingPrice") + "|" + stored("sellingprice3") + "|" + stored("Tax1Rate"),
              "1267.0467|1267.0467|17.125");
    EXPECT_EQ(w->InvTxt[3]->text(), "1267.0467");
    type(w->InvTxt[3], "99.1234");
    click(w->SaveBttn3);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored("SellingPrice") + "|" + stored("sellingprice2"), "99.1234|99.1234");
    EXPECT_EQ(w->InvTxt[3]->text(), "99.1234");
}

// A fifth decimal typed into a service's number box stays as typed and is refused, naming the
// box: as the box is left, and by the save, which writes nothing.
TEST_F(ModifyServicesTest, AFifthDecimalTypedStaysInItsBoxAndIsRefused) {
    masters::addSubCategory(conn, {"REP", "Repairs", "Service"});
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, SellingPrice, sellingprice2, "
                   "sellingprice3, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                   "('FIT', 'Fitting', 'Service', 'REP', 'Job', 50, 50, 50, 1, 16, 1, 0, 0)");
    open();
    platform::ScriptedMessages boxes;
    type(w->InvTxt[8], "16.12345");
    EXPECT_EQ(w->InvTxt[8]->text(), "16.12345");
    const QString refusal = "The sales tax rate typed, \"16.12345\", is not one the box takes.";
    QTest::keyClick(w->InvTxt[8], Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Invalid Entry");
    click(w->SaveBttn3);
    QApplication::processEvents();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, refusal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(focused(), w->InvTxt[8]);
    EXPECT_EQ(w->InvTxt[8]->text(), "16.12345");
    EXPECT_EQ(db::scalar(conn, "SELECT Tax1Rate FROM StockLevel3 WHERE ItemCode = 'FIT'").toString(), "16");
}

TEST_F(ModifyServicesTest, RateListsPrintActiveServicesWithTheCurrency) {
    masters::addSubCategory(conn, {"REP", "Repairs", "Service"});
    masters::addSubCategory(conn, {"EMPTY", "Nothing Yet", "Service"});
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, SellingPrice, Status, CatID, SubCatID) VALUES "
                   "('FIT', 'Fitting', 1234.5, 0, 'Service', 'REP'), ('OLD', 'Old Work', 9, 1, 'Service', 'REP')");
    session::loginState().CurrencySymbol = "$";
    open();
    pick(w->L2List, "Repairs");
    click(w->PrintBttn[5]);
    click(w->PrintBttn[3]);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_FALSE(w->CSRst);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    const QString one = pdfLines(previews[0]).join('\n');
    EXPECT_TRUE(one.contains("Services Rate List"));
    EXPECT_TRUE(one.contains("FIT Fitting $ 1,234.50")) << one.toStdString();
    EXPECT_FALSE(one.contains("Old Work"));
    EXPECT_FALSE(one.contains("Nothing Yet"));
    const QString all = pdfLines(previews[1]).join('\n');
    EXPECT_TRUE(all.contains("EMPTY Nothing Yet"));
    EXPECT_TRUE(all.contains("Price Rs.")) << all.toStdString();
}

}  // namespace
