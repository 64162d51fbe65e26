/*
 * Checks the item search, the window that shows its result, and the help and about windows against
 * a test database. The search tests share one set of items, written before each test and chosen so
 * that each item matches, or fails to match, for one particular reason. They go through
 * app::searchItems directly for the matching and the raw balances, and through the SearchItem grid
 * for captions and number formats. The help tests steer the form through the shared login state,
 * which must be set before a form is built.
 */
#include <gtest/gtest.h>

#include <QHeaderView>

#include "AppFixture.h"
#include "BookRows.h"
#include "app/About.h"
#include "app/HelpForm.h"
#include "app/ItemSearch.h"
#include "app/Login.h"
#include "session/LoginState.h"
#include "app/SearchItem.h"
#include "db/Decimal.h"

namespace {

using db::Decimal;

class ItemSearchTest : public AppFixture {
protected:
    // The base SetUp and the login come first; the book then writes its rows through the fixture's
    // connection.
    void SetUp() override {
        AppFixture::SetUp();
        loginAs(1);
        book = std::make_unique<BookRows>(conn, firstYear());
        book->rawMaterials();
        book->category("MS", "Mild Steel");
        book->subCategory("MS01", "Angles", "MS");
        // The brand name is what lets "steel" find RAW0002, whose own name is Copper Wire.
        db::exec(conn, "INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Steelco')");
        using Item = BookRows::Item;
        book->item(Item{.code = "RAW0001", .name = "Steel Pipe", .price = 1234.5});
        book->item(Item{.code = "RAW0002", .name = "Copper Wire", .brand = 2});
        // Holds "steel" only in its category name and "angles" only in its sub-category name, so
        // each search proves one joined column.
        book->item(Item{.code = "MS010001", .name = "Angle 40mm", .cat = "MS", .sub = "MS01"});
        book->item(Item{.code = "RAW0003", .name = "Steel Rod", .brand = 99});      // no brand row
        book->item(Item{.code = "RAW0004", .name = "Steel Plate", .sub = "MS01"});  // wrong pair
        // RAW0005 to RAW0008 form two pairs: were % or _ taken as a wildcard, "0%" would also find
        // 1000 Cotton and "a_b" would also find axb tape.
        book->item(Item{.code = "RAW0005", .name = "100% Cotton"});
        book->item(Item{.code = "RAW0006", .name = "1000 Cotton"});
        book->item(Item{.code = "RAW0007", .name = "a_b tape"});
        book->item(Item{.code = "RAW0008", .name = "axb tape"});
        // SQLite's built-in LIKE and lower() fold ASCII letters only, so this name shows whether
        // the search folds Ä as well.
        book->item(Item{.code = "RAW0009", .name = "Ärger Stahl"});
    }
    // Keeps the order searchItems returns, so the joined strings compared below also pin the rows
    // to ascending item code.
    QStringList codes(const QString& text) {
        QStringList out;
        for (const app::ItemSearchRow& r : app::searchItems(conn, 1, firstYear(), text))
            out << r.itemCode;
        return out;
    }
    std::unique_ptr<BookRows> book;
};

TEST_F(ItemSearchTest, MatchesCodeNameCategorySubCategoryAndBrandLiterally) {
    // Name, brand and category, letter case aside; never an item without a
    // brand row or whose sub-category belongs to another category.
    EXPECT_EQ(codes("STEEL").join(','), "MS010001,RAW0001,RAW0002");
    EXPECT_EQ(codes("angles").join(','), "MS010001");
    // Nine codes begin with RAW000; RAW0003 (no brand row) and RAW0004 (sub-category of another
    // category) drop out, leaving seven.
    EXPECT_EQ(codes("raw000").size(), 7);
    // Wildcards typed into the box match themselves.
    EXPECT_EQ(codes("0%").join(','), "RAW0005");
    EXPECT_EQ(codes("a_b").join(','), "RAW0007");
    // The quote must stay part of the searched text. If it ended an SQL string, OR 1=1 would bring
    // back items instead of none.
    EXPECT_TRUE(codes("x' OR 1=1 --").isEmpty());
    // Letter case does not count beyond ASCII either.
    EXPECT_EQ(codes("ärger").join(','), "RAW0009");
    EXPECT_EQ(codes("STAHL").join(','), "RAW0009");
}

// Only the first two lines may count for RAW0001: 10 in less 4 out gives 6. The next four each
// break one condition (not posted, cancelled, flagged invLedger, company 2) with a quantity of
// 100, so a line let in by mistake shifts the balance unmistakably.
TEST_F(ItemSearchTest, BalanceCountsPostedStockMovingLinesOfTheYearAndCompany) {
    const QDate d = book->yearStart().addDays(3);
    const qint64 t = book->document(21, d);
    book->stock(t, "RAW0001", 10, {});
    book->stock(book->document(31, d), "RAW0001", {}, 4);
    book->stock(book->document(21, d, {.posted = false}), "RAW0001", 100, {});
    book->stock(book->document(21, d, {.cancelled = true}), "RAW0001", 100, {});
    book->stock(book->document(94, d, {.invLedger = true}), "RAW0001", {}, 100);
    book->stock(book->document(21, d, {.company = 2}), "RAW0001", 100, {});
    book->stock(t, "RAW0002", 3, 3);       // adds up to 0
    book->stock(t, "MS010001", 2.5, 7.5);  // more out than in

    const auto rows = app::searchItems(conn, 1, firstYear(), "e");
    ASSERT_GE(rows.size(), 3);
    QHash<QString, app::ItemSearchRow> byCode;
    for (const auto& r : rows) byCode.insert(r.itemCode, r);
    EXPECT_EQ(byCode["RAW0001"].balance, Decimal(6));
    EXPECT_EQ(byCode["RAW0002"].balance, Decimal(0));
    EXPECT_EQ(byCode["MS010001"].balance, Decimal(-5));
    // An item without stock lines has no balance at all, which differs from RAW0002, whose lines
    // cancel out to 0; the grid shows the first as an empty cell and the second as 0.00.
    EXPECT_FALSE(byCode["RAW0005"].balance.has_value());

    // The window runs its search while being constructed, so the stock rows have to exist by now.
    app::SearchItem window("e");
    QTableWidget* grid = window.ItemGrid;
    ASSERT_EQ(grid->columnCount(), 9);
    QStringList captions;
    for (int c = 0; c < 9; ++c) captions << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(captions.join('|'),
              "   Item Code|Item Name|Category Name|Sub Category Name|Brand Name|     Rack No.|"
              "  Selling Price|      Balance|  Unit");
    // Rows are looked up by the code in column 0, which keeps the cell checks independent of the
    // grid's order.
    QHash<QString, int> rowOf;
    for (int r = 0; r < grid->rowCount(); ++r) rowOf.insert(grid->item(r, 0)->text(), r);
    EXPECT_EQ(grid->item(rowOf["RAW0001"], 6)->text(), "1,234.50");
    EXPECT_EQ(grid->item(rowOf["RAW0001"], 7)->text(), "6.00");
    EXPECT_EQ(grid->item(rowOf["RAW0002"], 7)->text(), "0.00");
    // A negative balance is shown in parentheses, without a minus sign.
    EXPECT_EQ(grid->item(rowOf["MS010001"], 7)->text(), "(5.00)");
    EXPECT_EQ(grid->item(rowOf["MS010001"], 2)->text(), "Mild Steel");
    EXPECT_EQ(grid->item(rowOf["RAW0005"], 7)->text(), "");
    EXPECT_EQ(window.windowTitle(), "Search Item");
}

// A price and a quantity in hand show the decimals they hold, two at least, up to four, as
// every price and quantity of the program does.
TEST_F(ItemSearchTest, ThePriceAndTheBalanceShowTheDecimalsTheyHold) {
    using Item = BookRows::Item;
    book->item(Item{.code = "RAW0010", .name = "Brass Valve", .price = 1267.0467});
    book->item(Item{.code = "RAW0011", .name = "Brass Shim", .price = 0.125});
    const QDate d = book->yearStart().addDays(3);
    const qint64 t = book->document(21, d);
    // 1 - 0.497 = 0.503 keeps its three decimals, while the 12.5 below is padded to 12.50.
    book->stock(t, "RAW0010", 1, 0.497);
    book->stock(t, "RAW0011", 12.5, {});
    app::SearchItem window("brass");
    QTableWidget* grid = window.ItemGrid;
    // No item of the shared set matches "brass", so just the two added here appear.
    ASSERT_EQ(grid->rowCount(), 2);
    QHash<QString, int> rowOf;
    for (int r = 0; r < grid->rowCount(); ++r) rowOf.insert(grid->item(r, 0)->text(), r);
    EXPECT_EQ(grid->item(rowOf["RAW0010"], 6)->text(), "1,267.0467");
    EXPECT_EQ(grid->item(rowOf["RAW0010"], 7)->text(), "0.503");
    EXPECT_EQ(grid->item(rowOf["RAW0011"], 6)->text(), "0.125");
    EXPECT_EQ(grid->item(rowOf["RAW0011"], 7)->text(), "12.50");
}

using HelpAndAboutTest = AppFixture;

TEST_F(HelpAndAboutTest, HelpShowsTheRowOfHelpIdReadAfreshEachTime) {
    loginAs(1);
    session::loginState().HelpID = 3;
    app::HelpForm three;
    EXPECT_EQ(three.windowTitle(), "Troubleshooting");
    EXPECT_EQ(three.HeadingLbl->text(),
              db::scalar(conn, "SELECT Heading FROM HelpIndex WHERE ID = 3").toString());
    EXPECT_FALSE(three.MatterTxt->toPlainText().isEmpty());
    // Changed after the first form was built; a heading text cached by that form would make the
    // next check fail.
    db::exec(conn, "UPDATE HelpIndex SET Heading = 'Changed' WHERE ID = 5");
    session::loginState().HelpID = 5;
    app::HelpForm five;
    EXPECT_EQ(five.HeadingLbl->text(), "Changed");
    // An ID expected to have no help row: the form still opens, with heading and text empty.
    session::loginState().HelpID = 42;
    app::HelpForm none;
    EXPECT_TRUE(none.HeadingLbl->text().isEmpty());
    EXPECT_TRUE(none.MatterTxt->toPlainText().isEmpty());
}

// Runs without loginAs, so the version text has to be available before any user is logged in.
TEST_F(HelpAndAboutTest, AboutShowsTheVersionAsTheLoginDoes) {
    app::About about;
    EXPECT_EQ(about.windowTitle(), "Korvane Dellory");
    EXPECT_EQ(about.lblVersion->text(), app::versionText());
    EXPECT_TRUE(about.lblVersion->text().startsWith("Version: "));
}

}  // namespace
