#include "masters/BulkSettings.h"

#include "MastersFixture.h"
#include "db/Connection.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class BulkSettingsTest : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme')");
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('B', 'Paint')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                       "('B01', 'Tins', 'B'), ('S1', 'Repairs', 'Service')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, PurchasePrice, SellingPrice, sellingprice2, "
                       "ReorderLevel, Tax1Rate, Tax1RateType, ValuationType, BrandID, Status, CatID, SubCatID) VALUES "
                       "('A010001', 'Bolt', 'Pcs', 250, 260, 260, 5, 17, 1, 1, 2, 0, 'A', 'A01'), "
                       "('A010002', 'Nut', 'Pcs', 10, 11, 11, 0, 17, 0, 0, 1, 1, 'A', 'A01'), "
                       "('B010001', 'White', 'Ltr', NULL, 9, 9, 0, 0, 1, 1, 1, 0, 'B', 'B01'), "
                       "('FIX', 'Fixing', '', 0, 50, 50, 0, 0, 1, 1, 1, 0, 'Service', 'S1')");
    }
    static QStringList codes(const QTableWidget* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, 0)->text();
        return out;
    }
    // Types into a cell as a user does.
    static void typeCell(QTableWidget* grid, int row, int column, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(ed, nullptr);
        ed->selectAll();
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
    }
    QString stored(const QString& column, const QString& code) {
        return db::scalar(conn, QString("SELECT %1 FROM StockLevel3 WHERE ItemCode = ?").arg(column), {code}).toString();
    }
};

TEST_F(BulkSettingsTest, SelectionsListItemsButNeverServices) {
    auto* w = show(new InvReorderSettings);
    EXPECT_EQ(w->windowTitle(), "Re-Order Quantity Level Settings");
    EXPECT_EQ(codes(w->Grid), (QStringList{"A010001", "A010002", "B010001"}));  // inactive items too
    EXPECT_FALSE(w->CatList->isEnabled());
    click(w->ItemOpt[1]);
    EXPECT_EQ(w->Grid->rowCount(), 3);  // no category shown yet: the rows stay
    pick(w->CatList, "Paint");
    EXPECT_EQ(codes(w->Grid), QStringList{"B010001"});
    pick(w->BrandList, "Acme");  // not the chosen option: nothing
    EXPECT_EQ(codes(w->Grid), QStringList{"B010001"});
    click(w->ItemOpt[2]);
    EXPECT_EQ(codes(w->Grid), QStringList{"A010001"});
    EXPECT_FALSE(w->CatList->isEnabled());
}

TEST_F(BulkSettingsTest, ReorderLevelsAreCheckedThenSavedTogether) {
    auto* w = show(new InvReorderSettings);
    typeCell(w->Grid, 0, 3, "99999999.5");
    EXPECT_EQ(w->Grid->item(0, 3)->text(), "5.00");
    typeCell(w->Grid, 0, 3, "abc");
    EXPECT_EQ(w->Grid->item(0, 3)->text(), "5.00");
    typeCell(w->Grid, 0, 3, "99999999");
    typeCell(w->Grid, 1, 3, "-5");
    EXPECT_EQ(w->Grid->item(1, 3)->text(), "(5.00)");
    EXPECT_EQ(stored("ReorderLevel", "A010001"), "5");  // pending until Save
    click(w->CancelBttn);
    EXPECT_EQ(w->Grid->item(0, 3)->text(), "5.00");
    typeCell(w->Grid, 0, 3, "12");
    click(w->SaveBttn);
    EXPECT_EQ(stored("ReorderLevel", "A010001"), "12");
    EXPECT_EQ(stored("ReorderLevel", "A010002"), "0");
}

TEST_F(BulkSettingsTest, MarginsTaxesAndMethodsApplyToTheListedRows) {
    platform::ScriptedMessages boxes;
    auto* prices = show(new InvPrices);
    type(prices->ProfitTxt, "10%");
    EXPECT_EQ(prices->ProfitTxt->text(), "10");  // two characters at most
    type(prices->ProfitTxt, "x");
    click(prices->UpdateBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Enter profit margin in numeric.");
    EXPECT_EQ(boxes.last().title, "Cannot Update");
    EXPECT_EQ(focused(), prices->ProfitTxt);
    boxes.clear();
    type(prices->ProfitTxt, "33");
    click(prices->UpdateBttn);
    EXPECT_EQ(prices->Grid->item(1, 4)->text(), "13.30");
    EXPECT_EQ(prices->Grid->item(2, 4)->text(), "");  // no purchase price, no selling price
    click(prices->SaveBttn);
    EXPECT_EQ(stored("SellingPrice", "A010001"), "332.5");
    EXPECT_EQ(stored("sellingprice2", "A010001"), "260");
    EXPECT_EQ(stored("SellingPrice", "FIX"), "50");

    auto* taxes = show(new InvTaxes);
    typeCell(taxes->Grid, 0, 2, "250");
    EXPECT_EQ(taxes->Grid->item(0, 2)->text(), "250.00");
    type(taxes->TaxTxt, "100");
    click(taxes->UpdateGST);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "G.S.T. rate must be smaller than 100%.");
    boxes.clear();
    type(taxes->TaxTxt, "16");
    click(taxes->UpdateGST);
    click(taxes->SaveBttn);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3 WHERE Tax1Rate = 16"), 3);
    EXPECT_EQ(stored("Tax1RateType", "A010002"), "0");

    auto* methods = show(new InvValuation);
    EXPECT_EQ(methods->Grid->item(0, 2)->text(), "Weighted Average Cost");
    emit methods->Grid->cellDoubleClicked(0, 1);
    EXPECT_EQ(methods->Grid->item(0, 2)->text(), "Manual Cost");
    emit methods->Grid->cellDoubleClicked(0, 1);
    EXPECT_EQ(methods->Grid->item(0, 2)->text(), "Weighted Average Cost");
    click(methods->WABttn);
    click(methods->CancelBttn);
    EXPECT_EQ(methods->Grid->item(1, 2)->text(), "Manual Cost");
    click(methods->PPBttn);
    click(methods->SaveBttn);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3 WHERE ValuationType = 0"), 3);
    EXPECT_EQ(stored("ValuationType", "FIX"), "1");
}

}  // namespace
