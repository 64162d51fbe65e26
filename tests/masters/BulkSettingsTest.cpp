/*
 * Drives the four bulk settings windows through their grids and buttons and compares what a cell
 * shows with what StockLevel3 stores. An edit stays in the grid until Save writes it or Cancel
 * brings back the stored value, so a shown and a stored value may differ in between. The tests
 * address rows by number, which works because the items SetUp inserts are listed in the order of
 * their codes. The last test runs once for each window and measures its columns, row heights and
 * tool tip.
 */
#include "masters/BulkSettings.h"

#include "MastersFixture.h"
#include "db/Connection.h"
#include "platform/GridChecks.h"

#include <QHelpEvent>
#include <QHeaderView>
#include <QToolTip>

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
        // The tests lean on how these rows differ: Nut has status 1 and must still be listed,
        // White has no purchase price and so gets no price from a margin, and FIX is in the
        // Service category, which the windows must leave alone.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, PurchasePrice, SellingPrice, sellingprice2, "
                       "ReorderLevel, Tax1Rate, Tax1RateType, ValuationType, BrandID, Status, CatID, SubCatID) VALUES "
                       "('A010001', 'Bolt', 'Pcs', 250, 260, 260, 5, 17, 1, 1, 2, 0, 'A', 'A01'), "
                       "('A010002', 'Nut', 'Pcs', 10, 11, 11, 0, 17, 0, 0, 1, 1, 'A', 'A01'), "
                       "('B010001', 'White', 'Ltr', NULL, 9, 9, 0, 0, 1, 1, 1, 0, 'B', 'B01'), "
                       "('FIX', 'Fixing', '', 0, 50, 50, 0, 0, 1, 1, 1, 0, 'Service', 'S1')");
    }
    static QStringList codes(const QAbstractItemView* grid) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r) out << cell(grid, r, 0);
        return out;
    }
    // What a cell shows.
    static QString cell(const QAbstractItemView* grid, int row, int column) {
        return grid->model()->index(row, column).data().toString();
    }
    static QModelIndex at(const QAbstractItemView* grid, int row, int column) {
        return grid->model()->index(row, column);
    }
    // The open editor of a cell, if any.
    static QLineEdit* editorOf(const QAbstractItemView* grid, int row, int column) {
        return qobject_cast<QLineEdit*>(grid->indexWidget(at(grid, row, column)));
    }
    // A real double click starts with an ordinary click, so both are sent. The position comes from
    // visualRect, so the cell has to be in the visible part of the grid.
    static void doubleClick(QAbstractItemView* grid, int row, int column) {
        const QPoint p = grid->visualRect(at(grid, row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, p);
    }
    // The column name is put into the SQL text because a placeholder can stand only for a value;
    // the item code is bound. A NULL comes back as an empty string.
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
    EXPECT_EQ(w->Grid->model()->rowCount(), 3);  // no category shown yet: the rows stay
    pick(w->CatList, "Paint");
    EXPECT_EQ(codes(w->Grid), QStringList{"B010001"});
    pick(w->BrandList, "Acme");  // not the chosen option: nothing
    EXPECT_EQ(codes(w->Grid), QStringList{"B010001"});
    // Acme was picked while the category was the chosen option and had no effect then; switching
    // the option applies it now.
    click(w->ItemOpt[2]);
    EXPECT_EQ(codes(w->Grid), QStringList{"A010001"});
    EXPECT_FALSE(w->CatList->isEnabled());
}

TEST_F(BulkSettingsTest, ReorderLevelsAreCheckedThenSavedTogether) {
    auto* w = show(new InvReorderSettings);
    // A value the cell does not take stays in its edit, and the cell says why; Esc drops it, and
    // the cell shows what it held.
    for (const QString refused : {"99999999.5", "abc"}) {
        SCOPED_TRACE(refused.toStdString());
        platform::ScriptedMessages boxes;
        typeCell(w->Grid, 0, 3, refused);
        QLineEdit* ed = editorOf(w->Grid, 0, 3);
        ASSERT_NE(ed, nullptr);
        EXPECT_EQ(ed->text(), refused);
        // Gives a message that is queued, not shown at once, the chance to appear before it is
        // counted.
        QApplication::processEvents();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text,
                  QString("The re-order level quantity typed in line 1, \"%1\", is not one the line takes.").arg(refused));
        EXPECT_EQ(boxes.last().title, "Invalid Entry");
        // The refused text lives in the editor alone; the model still holds 5.
        EXPECT_EQ(cell(w->Grid, 0, 3), "5.00");
        QTest::keyClick(ed, Qt::Key_Escape);
        EXPECT_EQ(editorOf(w->Grid, 0, 3), nullptr);
        EXPECT_EQ(cell(w->Grid, 0, 3), "5.00");
    }
    typeCell(w->Grid, 0, 3, "99999999");
    typeCell(w->Grid, 1, 3, "-5");
    EXPECT_EQ(cell(w->Grid, 1, 3), "(5.00)");
    EXPECT_EQ(stored("ReorderLevel", "A010001"), "5");  // pending until Save
    // Drops both pending edits, so the save further down writes 12 for the first row while the
    // second keeps its stored 0 and not -5.
    click(w->CancelBttn);
    EXPECT_EQ(cell(w->Grid, 0, 3), "5.00");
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
    // The box takes a letter; the margin is tested when Update is clicked, and the focus then
    // returns to the box.
    type(prices->ProfitTxt, "x");
    click(prices->UpdateBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Enter profit margin in numeric.");
    EXPECT_EQ(boxes.last().title, "Cannot Update");
    EXPECT_EQ(focused(), prices->ProfitTxt);
    boxes.clear();
    // The margin goes on the purchase price: 250 x 1.33 = 332.5 and 10 x 1.33 = 13.3. White has
    // none, so its selling price of 9 gives way to a blank.
    type(prices->ProfitTxt, "33");
    click(prices->UpdateBttn);
    EXPECT_EQ(cell(prices->Grid, 1, 4), "13.30");
    EXPECT_EQ(cell(prices->Grid, 2, 4), "");  // no purchase price, no selling price
    click(prices->SaveBttn);
    EXPECT_EQ(stored("SellingPrice", "A010001"), "332.5");
    EXPECT_EQ(stored("sellingprice2", "A010001"), "260");
    // FIX has a purchase price of 0, so a margin applied to it would have turned its 50 into 0.
    EXPECT_EQ(stored("SellingPrice", "FIX"), "50");

    auto* taxes = show(new InvTaxes);
    // A rate typed into a cell may be above 100; the limit tested next belongs to the box that
    // sets all the listed rows.
    typeCell(taxes->Grid, 0, 2, "250");
    EXPECT_EQ(cell(taxes->Grid, 0, 2), "250.00");
    type(taxes->TaxTxt, "100");
    click(taxes->UpdateGST);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "G.S.T. rate must be smaller than 100%.");
    boxes.clear();
    type(taxes->TaxTxt, "16");
    click(taxes->UpdateGST);
    click(taxes->SaveBttn);
    // The three are the listed items, with the 250 typed earlier overwritten; FIX keeps its 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3 WHERE Tax1Rate = 16"), 3);
    EXPECT_EQ(stored("Tax1RateType", "A010002"), "0");

    auto* methods = show(new InvValuation);
    EXPECT_EQ(cell(methods->Grid, 0, 2), "Weighted Average Cost");
    // A double click swaps the method of its row between stored value 1, Weighted Average Cost,
    // and 0, Manual Cost.
    doubleClick(methods->Grid, 0, 1);
    EXPECT_EQ(cell(methods->Grid, 0, 2), "Manual Cost");
    doubleClick(methods->Grid, 0, 1);
    EXPECT_EQ(cell(methods->Grid, 0, 2), "Weighted Average Cost");
    // Nut is stored as 0, so finding Manual Cost there again shows that Cancel undid the change
    // made to all rows.
    click(methods->WABttn);
    click(methods->CancelBttn);
    EXPECT_EQ(cell(methods->Grid, 1, 2), "Manual Cost");
    click(methods->PPBttn);
    click(methods->SaveBttn);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StockLevel3 WHERE ValuationType = 0"), 3);
    EXPECT_EQ(stored("ValuationType", "FIX"), "1");
}

// A setting shows the decimals it holds, two at least, four at most, so the cell shows what a save
// would write; a save writes the cells changed, and a value not changed keeps what is stored, even
// where the row changed.
TEST_F(BulkSettingsTest, SettingsShowTheDecimalsTheyHoldAndASaveWritesOnlyTheCellsChanged) {
    db::exec(conn, "UPDATE StockLevel3 SET PurchasePrice = 151.3333, SellingPrice = 120.125, ReorderLevel = 12.125, "
                   "Tax1Rate = 16.5 WHERE ItemCode = 'A010001'");
    db::exec(conn, "UPDATE StockLevel3 SET SellingPrice = 9.123456 WHERE ItemCode = 'B010001'");
    auto* levels = show(new InvReorderSettings);
    EXPECT_EQ(cell(levels->Grid, 0, 3), "12.125");
    // Two decimals at least: a plain 0 shows as 0.00, and 16.5 in the tax window as 16.50.
    EXPECT_EQ(cell(levels->Grid, 1, 3), "0.00");
    typeCell(levels->Grid, 1, 3, "0.0125");
    EXPECT_EQ(cell(levels->Grid, 1, 3), "0.0125");
    click(levels->SaveBttn);
    EXPECT_EQ(stored("ReorderLevel", "A010002"), "0.0125");
    EXPECT_EQ(stored("ReorderLevel", "A010001"), "12.125");

    auto* prices = show(new InvPrices);
    EXPECT_EQ(cell(prices->Grid, 0, 3), "151.3333");
    EXPECT_EQ(cell(prices->Grid, 0, 4), "120.125");
    EXPECT_EQ(cell(prices->Grid, 2, 3), "");
    EXPECT_EQ(cell(prices->Grid, 2, 4), "9.1235");
    // Changes the purchase price alone. A save that wrote the whole row from its cells would put
    // the shown 9.1235 over the stored 9.123456.
    typeCell(prices->Grid, 2, 3, "7.5");
    // Opened and left as it stands, a cell is no change.
    typeCell(prices->Grid, 0, 4, "120.125");
    click(prices->SaveBttn);
    EXPECT_EQ(stored("PurchasePrice", "B010001"), "7.5");
    EXPECT_EQ(stored("SellingPrice", "B010001"), "9.123456");
    EXPECT_EQ(stored("SellingPrice", "A010001"), "120.125");
    EXPECT_EQ(stored("PurchasePrice", "A010001"), "151.3333");

    // The margin sets the selling prices alone.
    type(prices->ProfitTxt, "10");
    click(prices->UpdateBttn);
    // 151.3333 x 1.1 = 166.46663, brought to the four decimals a cell can show, so the shown and
    // the stored price agree.
    EXPECT_EQ(cell(prices->Grid, 0, 4), "166.4666");
    click(prices->SaveBttn);
    EXPECT_EQ(stored("SellingPrice", "A010001"), "166.4666");
    EXPECT_EQ(stored("PurchasePrice", "A010001"), "151.3333");

    auto* taxes = show(new InvTaxes);
    EXPECT_EQ(cell(taxes->Grid, 0, 2), "16.50");
    typeCell(taxes->Grid, 1, 2, "16.125");
    EXPECT_EQ(cell(taxes->Grid, 1, 2), "16.125");
}

// Each window's columns show their headings whole, and the codes and values whole however long;
// a long item name keeps to its column, shown whole in the cell's tool tip.
class BulkSettingsColumns : public BulkSettingsTest, public ::testing::WithParamInterface<BulkSetting> {};

TEST_P(BulkSettingsColumns, HeadingsCodesAndValuesShowWholeAndALongNameShowsInItsTip) {
    const QString name = QString("Galvanised hexagon head bolt with washer and nut, zinc plated ").repeated(3).trimmed();
    // The code sorts before A010001, which puts this item in row 0 and Bolt in row 1; the checks
    // below count on that. The long code and the eight-digit amounts with up to four decimals are
    // what the columns must make room for.
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, PurchasePrice, SellingPrice, ReorderLevel, "
                   "Tax1Rate, ValuationType, BrandID, Status, CatID, SubCatID) VALUES "
                   "('A010000-LONG-000000000001', ?, 'Cartons of 12', 99999999.1234, 99999999.5678, 99999999.25, "
                   "12345678.1234, 1, 1, 0, 'A', 'A01')",
                   {name});
    // The common base class lets one body test all four windows. A further BulkSetting value in
    // the list of parameters needs its own case here, as w starts out null.
    BulkSettingsWindow* w = nullptr;
    switch (GetParam()) {
    case BulkSetting::Reorder: w = show(new InvReorderSettings); break;
    case BulkSetting::Prices: w = show(new InvPrices); break;
    case BulkSetting::Valuation: w = show(new InvValuation); break;
    case BulkSetting::Taxes: w = show(new InvTaxes); break;
    }
    QApplication::processEvents();
    QTableView* grid = w->Grid;
    ASSERT_EQ(cell(grid, 0, 1), name);
    gridchecks::expectColumnsShowHeadingsAndValues(grid, w->objectName());

    // The name does not widen its column; resting on it shows it whole.
    EXPECT_LT(grid->columnWidth(1), gridchecks::widestValueNeed(grid, 1));
    // It keeps to one line: its row needs no more height than a short name's.
    ASSERT_EQ(cell(grid, 1, 1), "Bolt");
    // QAbstractItemView has sizeHintForRow as a public method while QTableView makes it protected,
    // so the call goes through the base type.
    const QAbstractItemView* view = grid;
    EXPECT_EQ(view->sizeHintForRow(0), view->sizeHintForRow(1));
    grid->scrollTo(at(grid, 0, 1));
    // A tip left over from earlier would make the visibility check pass by itself.
    QToolTip::hideText();
    const QPoint on = grid->visualRect(at(grid, 0, 1)).center();
    // Sent by hand to the viewport, where the view gets the mouse and help events of its cells,
    // with the same point in local and in screen coordinates.
    QHelpEvent tip(QEvent::ToolTip, on, grid->viewport()->mapToGlobal(on));
    QApplication::sendEvent(grid->viewport(), &tip);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), name);
    QToolTip::hideText();
}

// Indexed by the number behind BulkSetting, so the order must match the enum; otherwise a test
// would run under another window's name.
const char* const kSettingNames[] = {"Reorder", "Prices", "Valuation", "Taxes"};

INSTANTIATE_TEST_SUITE_P(Windows, BulkSettingsColumns,
                         ::testing::Values(BulkSetting::Reorder, BulkSetting::Prices, BulkSetting::Valuation,
                                           BulkSetting::Taxes),
                         [](const auto& info) { return std::string(kSettingNames[int(info.param)]); });

}  // namespace
