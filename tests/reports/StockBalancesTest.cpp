/*
 * Drives the stock report windows over one stock book and checks their grids, their printed text
 * and their exported sheets. A test sets a window's controls or clicks its buttons and then reads
 * the rows the window holds. Prints are caught by a preview handler and turned into text, while
 * sheets are read back cell by cell and the file is removed. The handler, the workbook opener and
 * the open windows are shared by the whole process, so the fixture clears them after each test.
 * Two parameterised suites run the filters and the refused choices through the same steps.
 */
#include "reports/SaleProductionWindows.h"
#include "reports/StockBalanceWindows.h"
#include "reports/StockLedgerWindows.h"
#include "reports/StockReports.h"
#include "reports/StockWindows.h"

#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "platform/Workbook.h"
#include "reports/StockBookFixture.h"
#include "PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using reports::InventoryBalances;

namespace {

// A text that is not in the list gives index -1, which clears the selection instead of failing, so
// the spelling has to match the book.
void pick(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }

class StockBalancesTest : public StockBookFixture {
protected:
    void TearDown() override {
        // The handler may refer to variables of a finished test body, and open windows should not
        // outlast the book they show, so both go before the base fixture is torn down.
        platform::clearPreviewHandler();
        platform::setWorkbookOpener({});
        platform::WindowRegistry::instance().clearOpenWindows();
        StockBookFixture::TearDown();
    }
    void august(InventoryBalances& w) {
        w.BalDt[0]->setDate(QDate(2030, 8, 1));
        w.BalDt[1]->setDate(QDate(2030, 8, 31));
    }
    // code:opening/in/out/closing/value for each row.
    static QStringList rows(const platform::ReportRows& r) {
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) {
            // The parts are joined by single blanks and each figure has two decimals, so a row is
            // compared exactly, as text, with no tolerance for rounding.
            QStringList f{r.value(i, "ItemCode").toString()};
            for (const char* c : {"OpBal", "QtyIn", "QtyOut", "ClBal", "ItemValues"})
                f << db::Decimal::fromVariant(r.value(i, c)).toString(2);
            out << f.join(' ');
        }
        return out;
    }
    // The handler writes into a local variable, so the press has to print before it returns. It
    // stays installed afterwards: a later print in the same test must come through here again or
    // set its own handler. If nothing is printed, the text is empty.
    QString print(const std::function<void()>& press) {
        QString text;
        platform::setPreviewHandler([&](const platform::ReportDocument& d) {
            text = pdfText(d);
            EXPECT_EQ(cutTexts(d), QStringList());
        });
        press();
        return text;
    }
};

TEST_F(StockBalancesTest, ThePeriodGivesOpeningInOutClosingAndValue) {
    InventoryBalances w;
    august(w);
    // A real click also tests that the button is connected; other tests call display() directly.
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    // For steel, 175 + 25 - 106 leaves 94, worth 940 at 10 each. The values of the three rows, 940
    // + 80 + 1,050, make the 2070.00 expected below.
    EXPECT_EQ(rows(*w.rows), (QStringList{"010100001 175.00 25.00 106.00 94.00 940.00",
                                          "010100002 20.00 0.00 0.00 20.00 80.00",
                                          "020100001 0.00 42.00 0.00 42.00 1050.00"}))
        << rows(*w.rows).join('\n').toStdString();
    EXPECT_EQ(w.InvValLbl->text(), "2070.00");
    EXPECT_EQ(w.BalCode->text(), "010100001");
    // The year's first day takes the opening document into the opening.
    w.BalDt[0]->setDate(QDate(2030, 7, 1));
    w.BalDt[1]->setDate(QDate(2031, 6, 30));
    w.display();
    // Of the 175 that August opened with, 75 came in during July. Counted from the first day, they
    // move from the opening to the receipts: 100 and 100 instead of 175 and 25. The closing stays
    // at 94.
    EXPECT_EQ(rows(*w.rows).first(), "010100001 100.00 100.00 106.00 94.00 940.00");
    // The 40 widgets that left after August now count, so 2 of the 42 remain, worth 50 at 25 each.
    EXPECT_EQ(rows(*w.rows).last(), "020100001 0.00 42.00 40.00 2.00 50.00");
}

// One filter setting and the rows it must leave, written as code=closing. The name becomes part of
// the test's name, so it has to be unique within the suite and made of letters and digits.
struct Scope {
    const char* name;
    std::function<void(InventoryBalances&)> choose;
    QStringList codes;
};

class BalanceScopes : public StockBalancesTest, public ::testing::WithParamInterface<Scope> {};

TEST_P(BalanceScopes, EachFilterKindNarrowsTheRows) {
    // The dates stay as the window opens with them. The widget's expected 2.00 is the closing of
    // the whole year, where August alone would give 42.00.
    InventoryBalances w;
    GetParam().choose(w);
    w.display();
    QStringList codes;
    for (int i = 0; i < w.rows->rowCount(); ++i)
        codes << w.rows->value(i, "ItemCode").toString() + "=" + db::Decimal::fromVariant(w.rows->value(i, "ClBal")).toString(2);
    EXPECT_EQ(codes, GetParam().codes) << codes.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Filters, BalanceScopes,
    ::testing::Values(
        Scope{"Category", [](InventoryBalances& w) { w.SelectOpt->click(); pick(w.Cat, "Finished Goods"); },
              {"020100001=2.00"}},
        Scope{"SubCategory",
              [](InventoryBalances& w) {
                  // click() emits the clicked signal as a user's press does, while setChecked()
                  // emits just toggled.
                  w.SelectOpt->click();
                  pick(w.Cat, "Raw Material");
                  w.SubTypeOpt->setChecked(true);
                  // pick() can find the sub-category only if the list already holds it, so the
                  // category is chosen first.
                  pick(w.SubList, "Metals");
              },
              {"010100001=94.00", "010100002=20.00"}},
        Scope{"Brand", [](InventoryBalances& w) { w.SelectSub->setChecked(true); pick(w.SubCat, "Acme"); },
              {"010100002=20.00"}},
        Scope{"Location", [](InventoryBalances& w) { w.LocationOpt->setChecked(true); pick(w.LocationList, "Shop"); },
              {"010100001=20.00", "010100002=20.00"}},
        Scope{"Range",
              [](InventoryBalances& w) {
                  // Both ends belong to the range: the first and the last code typed here are in
                  // the expected rows.
                  w.RangeOpt->click();
                  w.CodeFrom->setText("010100002");
                  w.CodeTo->setText("020100001");
              },
              {"010100002=20.00", "020100001=2.00"}},
        Scope{"RangeBackwards",
              [](InventoryBalances& w) {
                  // A range whose start lies after its end gives no rows. It is neither turned
                  // round nor refused with a message.
                  w.RangeOpt->click();
                  w.CodeFrom->setText("020100001");
                  w.CodeTo->setText("010100001");
              },
              {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A choice the window must refuse, the button that triggers it and the exact message box expected.
// The name is used as the test's suffix.
struct BalanceRefusal {
    const char* name;
    std::function<void(InventoryBalances&)> choose;
    int button;  // -1 Display, 0 or 1 a print
    const char* title;
    const char* text;
};

class BalanceRefusals : public StockBalancesTest, public ::testing::WithParamInterface<BalanceRefusal> {};

TEST_P(BalanceRefusals, TheFirstBadChoiceStopsTheRequest) {
    const BalanceRefusal& r = GetParam();
    InventoryBalances w;
    // The grid is filled before the bad choice is made, so the last check can tell that a refused
    // request leaves the earlier rows in place.
    w.display();
    const int before = w.rows->rowCount();
    r.choose(w);
    platform::ScriptedMessages boxes;
    bool printed = false;
    // The handler just notes that it was called, since a refused print must not get as far as the
    // preview.
    platform::setPreviewHandler([&](const platform::ReportDocument&) { printed = true; });
    QTest::mouseClick(r.button < 0 ? w.ViewBttn : w.PrintBttn[r.button], Qt::LeftButton);
    // Exactly one box: the request stops at the first bad choice and does not go on to report the
    // next.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, r.title);
    EXPECT_EQ(boxes.last().text, r.text);
    EXPECT_FALSE(printed);
    EXPECT_EQ(w.rows->rowCount(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BalanceRefusals,
    ::testing::Values(
        BalanceRefusal{"SubCategoryView",
                       [](InventoryBalances& w) {
                           // The sub-category option is switched on, but nothing is picked in its
                           // list.
                           w.SelectOpt->click();
                           pick(w.Cat, "Raw Material");
                           w.SubTypeOpt->setChecked(true);
                       },
                       -1, "Select Sub Inventory Category", "Select sub inventory category to view balances."},
        BalanceRefusal{"SubCategoryPrint",
                       [](InventoryBalances& w) {
                           // The same choice as in the case before, sent to a print button: the
                           // title stays and the text says print instead of view.
                           w.SelectOpt->click();
                           pick(w.Cat, "Raw Material");
                           w.SubTypeOpt->setChecked(true);
                       },
                       0, "Select Sub Inventory Category", "Select sub inventory category to print balances."},
        BalanceRefusal{"CategoryPrint", [](InventoryBalances& w) { w.SelectOpt->click(); w.Cat->setEditText("Raw"); },
                       1, "Select Category", "Select an inventory category to print balances."},
        BalanceRefusal{"RangeStart", [](InventoryBalances& w) { w.RangeOpt->click(); w.CodeTo->setText("010100001"); },
                       -1, "Select Item Code", "Select item code to start from."},
        BalanceRefusal{"RangeEnd", [](InventoryBalances& w) { w.RangeOpt->click(); w.CodeFrom->setText("010100001"); },
                       0, "Select Item Code", "Select item code to end at."},
        BalanceRefusal{"BrandView", [](InventoryBalances& w) { w.SelectSub->setChecked(true); w.SubCat->setEditText("Ac"); },
                       -1, "Select Brand Name", "Select brand name to view balances."},
        BalanceRefusal{"BrandBeforeLocation",
                       [](InventoryBalances& w) {
                           // Brand and location are both switched on without a choice. The brand
                           // is checked first, so its message is the one shown.
                           w.SelectSub->setChecked(true);
                           w.LocationOpt->setChecked(true);
                       },
                       1, "Select Brand Name", "Select brand name to print balances."},
        BalanceRefusal{"Location", [](InventoryBalances& w) { w.LocationOpt->setChecked(true); w.LocationList->setEditText("Yard"); },
                       -1, "Select Location", "Select a correct location of inventory."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockBalancesTest, TheLedgersClosingEqualsTheBalancesAndTheValueIsQuantityTimesCost) {
    InventoryBalances balances;
    balances.display();
    // Without the three rows the loop below could run zero times and the test would pass without
    // comparing anything.
    ASSERT_EQ(balances.rows->rowCount(), 3);
    // One ledger window serves for each item in turn, so this also shows that a new code replaces
    // the previous balance.
    reports::InventoryLedgers ledger;
    for (int i = 0; i < balances.rows->rowCount(); ++i) {
        const QString code = balances.rows->value(i, "ItemCode").toString();
        ledger.ICode->setText(code);
        ledger.display();
        const db::Decimal closing = db::Decimal::fromVariant(balances.rows->value(i, "ClBal"));
        EXPECT_EQ(ledger.Balance->text(), db::formatPlainQuantity(closing)) << code.toStdString();
        const db::Decimal cost = db::Decimal::fromVariant(
            db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?", {code}));
        // Compared as decimals and without tolerance: for steel, 94 x 10 must be exactly 940.
        EXPECT_EQ(db::Decimal::fromVariant(balances.rows->value(i, "ItemValues")), closing * cost) << code.toStdString();
    }
}

TEST_F(StockBalancesTest, ADoubleClickOpensTheItemsLedgerForTheWholeYear) {
    // The ledger is looked up in the window registry below, so the stock windows are registered
    // before it is opened.
    reports::registerStockWindows();
    InventoryBalances w;
    august(w);
    w.display();
    // Lines count from 0, so this is the third row, the widget.
    w.setCurrentLine(2);
    w.openLedger();
    auto* ledger = qobject_cast<reports::InventoryLedgers*>(platform::WindowRegistry::instance().find("InventoryLedgers"));
    // The cast gives null both when no such window is open and when it has another type, so one
    // check covers the two cases.
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->ICode->text(), "020100001");
    // The grid shows August, where the widget closes at 42. A balance of 2.00 shows that the
    // ledger did not take over that period.
    EXPECT_EQ(ledger->Balance->text(), "2.00");
    EXPECT_EQ(session::loginState().BOpen, 0);
}

TEST_F(StockBalancesTest, GroupedPrintsShowEveryCategoryAndSubCategoryAndItemsWithoutABrand) {
    InventoryBalances w;
    august(w);
    // Printed without calling display() first, so the print has to fetch its own rows.
    QString text = print([&] { w.print(0); });
    EXPECT_TRUE(text.contains("Inventory Balances")) << text.toStdString();
    EXPECT_TRUE(text.contains("From August 01, 2030 To August 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("All Brands All Inventory Locations")) << text.toStdString();
    EXPECT_TRUE(text.contains("01 Raw Material")) << text.toStdString();
    EXPECT_TRUE(text.contains("0101 Metals")) << text.toStdString();
    EXPECT_TRUE(text.contains("010100001 Steel Rod 175.00 25.00 106.00 94.00 Pcs")) << text.toStdString();
    // Steel and copper wire together: 175 + 20 at the opening and 94 + 20 at the closing.
    EXPECT_TRUE(text.contains("195.00 25.00 106.00 114.00")) << text.toStdString();  // the sub-category's sums
    // Widget has no brand and is printed; empty groups print their headings.
    EXPECT_TRUE(text.contains("020100001 Widget 0.00 42.00 0.00 42.00 Pcs")) << text.toStdString();
    EXPECT_TRUE(text.contains("0202 Spares")) << text.toStdString();
    EXPECT_TRUE(text.contains("03 Empty Shelf")) << text.toStdString();
    EXPECT_FALSE(text.contains("Labour")) << text.toStdString();
    // The grid shows the printed rows afterwards.
    ASSERT_TRUE(w.rows);
    EXPECT_EQ(w.rows->rowCount(), 3);

    // Brand and location apply together. Copper wire is the item left, with 20 in the shop at 4.00
    // each, which gives the value of 80.
    w.SelectSub->setChecked(true);
    pick(w.SubCat, "Acme");
    w.LocationOpt->setChecked(true);
    pick(w.LocationList, "Shop");
    // Layout 1 adds the cost and value columns to the quantities of layout 0.
    text = print([&] { w.print(1); });
    EXPECT_TRUE(text.contains("Brand: Acme Inventory Location: Shop")) << text.toStdString();
    EXPECT_TRUE(text.contains("Cost Rs. Value Rs.")) << text.toStdString();
    EXPECT_TRUE(text.contains("010100002 Copper Wire 20.00 0.00 0.00 20.00 Pcs 4.00 80.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Total Value of Inventory in Hand Rs. 80.00")) << text.toStdString();
    EXPECT_FALSE(text.contains("Steel Rod")) << text.toStdString();
}

// An item's name and its sub-category's name print on the line of their code and figures, in the
// quantity and the value layout alike.
TEST_F(StockBalancesTest, EachPrintedRowStandsOnOneBaseline) {
    InventoryBalances w;
    august(w);
    for (int layout : {0, 1}) {
        QVector<PdfWord> words;
        // Set anew for each layout, because the handler refers to the list of words declared
        // inside the loop.
        platform::setPreviewHandler([&](const platform::ReportDocument& d) { words = pdfWords(d); });
        w.print(layout);
        for (const char* row : {"010100001 Steel Rod 175.00 25.00 106.00 94.00 Pcs", "0101 Metals"}) {
            const QVector<PdfWord> on = pdfLineWords(words, QString::fromLatin1(row));
            // An empty match would leave the next loop with nothing to check, so a row that is not
            // found on the print fails here.
            ASSERT_FALSE(on.isEmpty()) << layout << ": " << row;
            // Each word is held against the first one of its row, so a name that sits a little
            // higher or lower than its code is noticed.
            for (const PdfWord& word : on)
                EXPECT_NEAR(word.baseline(), on[0].baseline(), 0.2) << layout << ": " << word.text.toStdString();
        }
    }
}

TEST_F(StockBalancesTest, ARangePrintsFlatWithItsTotals) {
    InventoryBalances w;
    august(w);
    w.RangeOpt->click();
    w.CodeFrom->setText("010100001");
    w.CodeTo->setText("020100001");
    const QString text = print([&] { w.print(1); });
    // A range is printed without category headings, unlike the grouped print.
    EXPECT_FALSE(text.contains("Raw Material")) << text.toStdString();
    EXPECT_TRUE(text.contains("010100002 Copper Wire 20.00 0.00 0.00 20.00 Pcs 4.00 80.00")) << text.toStdString();
    // The three rows added up: 175 + 20 + 0 opening, 25 + 0 + 42 in, 106 out, 94 + 20 + 42
    // closing, and 2,070 in value.
    EXPECT_TRUE(text.contains("Totals 195.00 67.00 106.00 156.00 2,070.00")) << text.toStdString();
}

TEST_F(StockBalancesTest, TheSheetHoldsTheRowsTheirTotalAndNoRowLimit) {
    InventoryBalances w;
    august(w);
    // An opener that does nothing keeps the export from launching a program for the file.
    platform::setWorkbookOpener([](const QString&) {});
    QString path = w.exportToExcel();
    ASSERT_FALSE(path.isEmpty());
    QStringList c = cells(path);
    QFile::remove(path);
    // Title and period are in rows 1 and 2, the headings in row 4, the three items in rows 5 to 7
    // and the total in row 9. Quantities are stored as numbers, so 175.00 reads back as 175.
    for (const QString& expected :
         {QString("A1=Inventory Balances"), QString("A2=From August 01, 2030 To August 31, 2030"), QString("I4=Value"),
          QString("A5=010100001"), QString("C5=175"), QString("F5=94"), QString("I5=940"), QString("A7=020100001"),
          QString("C9=Total Value of Inventory in Hand  Rs."), QString("I9=2070")})
        EXPECT_TRUE(c.contains(expected)) << expected.toStdString() << "\n" << c.join("\n").toStdString();

    // An empty result: title, period and headings, no totals.
    w.BalDt[1]->setDate(QDate(2030, 6, 1));
    // Both dates are now a day before the year begins, when nothing had moved yet.
    w.BalDt[0]->setDate(QDate(2030, 6, 1));
    path = w.exportToExcel();
    c = cells(path);
    QFile::remove(path);
    EXPECT_TRUE(c.contains("A4=Item Code"));
    // The total stands two rows below the last item, in row 9 after three items. With no items its
    // caption would land in C6, so that cell and the first item row must both be empty.
    for (const QString& cell : c) EXPECT_FALSE(cell.startsWith("C6=") || cell.startsWith("A5=")) << cell.toStdString();
}

// 94 rods at 7,067.22 are worth 664,318.68, and the total 665,448.68; each
// cell holds that number, not the sixteen-digit text of its double
// (664318.6800000001).
TEST_F(StockBalancesTest, EachSheetCellHoldsTheNumberItsAmountNames) {
    db::exec(conn, "UPDATE StockLevel3 SET ValuationCost2 = 7067.22 WHERE ItemCode = '010100001'");
    InventoryBalances w;
    august(w);
    platform::setWorkbookOpener([](const QString&) {});
    const QString path = w.exportToExcel();
    ASSERT_FALSE(path.isEmpty());
    const QStringList c = cells(path);
    QFile::remove(path);
    // The total adds 80 for the copper wire and 1,050 for the widgets to the 664,318.68 of the
    // rods.
    for (const char* expected : {"A5=010100001", "H5=7067.22", "I5=664318.68", "I9=665448.68"})
        EXPECT_TRUE(c.contains(expected)) << expected << "\n" << c.join("\n").toStdString();
}

TEST_F(StockBalancesTest, ItemsAtOrBelowTheirReorderLevel) {
    reports::InvBelowReorder w;
    QStringList codes;
    // Refills the outer list and returns it. The comparison runs before the failure message is
    // built, so the message shows the rows just read.
    const auto listed = [&] {
        codes.clear();
        for (int i = 0; i < w.rows->rowCount(); ++i)
            codes << w.rows->value(i, "ItemCode").toString() + "=" + db::Decimal::fromVariant(w.rows->value(i, "TBal")).toString(2);
        return codes;
    };
    // Steel equals its level; Bolt has neither level nor stock; Gadget never moved.
    EXPECT_EQ(listed(), (QStringList{"010100001=94.00", "010100004=0.00", "020100002=0.00"})) << codes.join(',').toStdString();
    // Without a level at all, Bolt is below no level.
    db::exec(conn, "UPDATE StockLevel3 SET ReorderLevel = NULL WHERE ItemCode = '010100004'");
    QTest::mouseClick(w.AllBttn, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"010100001=94.00", "020100002=0.00"})) << codes.join(',').toStdString();
    // Gadget stays listed with a balance of 0.00, so this button does not leave out items without
    // stock. Gadget's level is 10.
    QTest::mouseClick(w.NonZeroBttn, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"010100001=94.00", "020100002=0.00"}));
    // A level of 93.99 is one hundredth below the 94 in stock, enough to take steel off the list.
    // Equal to its level, it was still on it.
    db::exec(conn, "UPDATE StockLevel3 SET ReorderLevel = 93.99 WHERE ItemCode = '010100001'");
    QTest::mouseClick(w.NonZeroBttn, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"020100002=0.00"}));

    const QString text = print([&] { w.print(); });
    EXPECT_TRUE(text.contains("Inventory Below Re-Order Level Quantity")) << text.toStdString();
    EXPECT_TRUE(text.contains("02 Finished Goods")) << text.toStdString();
    // The level comes first and the balance after it: 10.00 wanted, 0.00 there.
    EXPECT_TRUE(text.contains("020100002 Gadget Pcs 10.00 0.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("01 Raw Material")) << text.toStdString();  // a category without listed items
    EXPECT_FALSE(text.contains("Bolt")) << text.toStdString();
}

TEST_F(StockBalancesTest, ItemWiseProfitNetsReturnsAndCountsInvoicesThatMoveNoStock) {
    reports::ItemSaleProfit w;
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    QStringList got;
    for (int i = 0; i < w.ProfitRst->rowCount(); ++i) {
        QStringList f{w.ProfitRst->value(i, "ItemCode").toString()};
        for (const char* c : {"QtySold", "SaleValue", "TtlCost", "Profit"})
            f << db::Decimal::fromVariant(w.ProfitRst->value(i, c)).toString(2);
        got << f.join(' ');
    }
    // Profit is sale value less cost: 720 - 350 for steel, 40 - 16 for copper wire and 1,200 -
    // 1,000 for the widget. Together they make 594, on sales of 1,960.
    EXPECT_EQ(got, (QStringList{"010100001 35.00 720.00 350.00 370.00", "010100002 4.00 40.00 16.00 24.00",
                                "020100001 40.00 1200.00 1000.00 200.00"}))
        << got.join('\n').toStdString();
    EXPECT_EQ(w.pTtl->text(), "594.00");
    EXPECT_EQ(w.STtl->text(), "1960.00");

    // The walk-in customer bought only steel; a period leaves September out.
    w.SelectionOpt[0]->setChecked(true);
    w.ACodeTxt->setText("12001001");
    w.display();
    ASSERT_EQ(w.ProfitRst->rowCount(), 1);
    EXPECT_EQ(db::Decimal::fromVariant(w.ProfitRst->value(0, "QtySold")).toString(2), "10.00");
    // The customer choice is switched off before the period is switched on, so the figures below
    // cover all customers again.
    w.SelectionOpt[0]->setChecked(false);
    w.SelectionOpt[3]->setChecked(true);
    w.DateFrom->setDate(QDate(2030, 8, 1));
    w.DateTo->setDate(QDate(2030, 8, 31));
    w.SelectOpt->click();
    // Typed text that names no category. The print must stop with a message instead of printing
    // everything.
    w.Cat->setEditText("nothing");
    platform::ScriptedMessages boxes;
    w.print();
    EXPECT_EQ(boxes.last().text, "Select an inventory category to print analysis.");
    pick(w.Cat, "Raw Material");
    const QString text = print([&] { w.print(); });
    EXPECT_TRUE(text.contains("For The Period From August 01, 2030 To August 31, 2030")) << text.toStdString();
    EXPECT_TRUE(text.contains("010100001 Steel Rod 35.00 Pcs 10.00 350.00 720.00 370.00")) << text.toStdString();
    // Steel and copper wire: 35 + 4 sold, 350 + 16 cost, 720 + 40 sales and 370 + 24 profit.
    EXPECT_TRUE(text.contains("Grand Total Rs. 39.00 366.00 760.00 394.00")) << text.toStdString();
    EXPECT_FALSE(text.contains("Widget")) << text.toStdString();
}

TEST_F(StockBalancesTest, ARateAdjustmentNoteTakesValueOffTheSaleNeverQuantity) {
    // 100 off the 40 widgets sold, their quantity named on the note as it was sold.
    const qint64 note = doc(35, 2, {2030, 9, 2}, "Northern Traders", 12001002);
    db::exec(conn, "UPDATE Transactions SET Text7 = '1', InvLedger = 1 WHERE TranNo = ?", {note});
    line(note, "020100001", 40, {}, 1, 2.5, 100);
    reports::ItemSaleProfit w;
    QTest::mouseClick(w.ViewBttn, Qt::LeftButton);
    QStringList got;
    for (int i = 0; i < w.ProfitRst->rowCount(); ++i) {
        // The note concerns the widget alone, so the other rows are passed over.
        if (w.ProfitRst->value(i, "ItemCode").toString() != "020100001") continue;
        for (const char* c : {"QtySold", "SaleValue", "TtlCost", "Profit"})
            got << db::Decimal::fromVariant(w.ProfitRst->value(i, c)).toString(2);
    }
    // Sale value and profit each fall by 100, from 1,200 and 200. Taken as a return, the note's 40
    // would have brought the quantity sold down to 0.
    EXPECT_EQ(got.join(' '), "40.00 1100.00 1000.00 100.00");
}

TEST_F(StockBalancesTest, ProductionAndConsumptionCountTheirOwnDocuments) {
    reports::ProductionReport produced(reports::ProductionKind::Produced);
    ASSERT_EQ(produced.rows->rowCount(), 1);  // opens with the whole year
    EXPECT_EQ(produced.rows->value(0, "ItemCode").toString(), "020100001");
    EXPECT_EQ(db::Decimal::fromVariant(produced.rows->value(0, "Quantity")).toString(2), "42.00");
    // The average rate is not the amount divided by the quantity, which would be 460 / 42, about
    // 10.95.
    EXPECT_EQ(db::Decimal::fromVariant(produced.rows->value(0, "AvgRate")).toString(4), "37.3333");
    EXPECT_EQ(produced.Tot->text(), "460.00");

    reports::ProductionReport consumed(reports::ProductionKind::Consumed);
    ASSERT_EQ(consumed.rows->rowCount(), 1);  // the assembly's component is not an issue
    EXPECT_EQ(db::Decimal::fromVariant(consumed.rows->value(0, "Quantity")).toString(2), "40.00");
    // Here too the rate differs from amount over quantity: 260 / 40 would be 6.50.
    EXPECT_EQ(db::Decimal::fromVariant(consumed.rows->value(0, "AvgRate")).toString(2), "6.00");
    EXPECT_EQ(consumed.Tot->text(), "260.00");

    QString text = print([&] { consumed.print(); });
    EXPECT_TRUE(text.contains("Material Consumption Report")) << text.toStdString();
    EXPECT_TRUE(text.contains("For The Period Ended On")) << text.toStdString();
    EXPECT_TRUE(text.contains("010100001 Steel Rod 40.00 Pcs 6.00 260.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Gross Total Rs. 40.00 260.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("03 Empty Shelf")) << text.toStdString();

    platform::setWorkbookOpener([](const QString&) {});
    const QString path = produced.exportToExcel();
    ASSERT_FALSE(path.isEmpty());
    const QStringList c = cells(path);
    QFile::remove(path);
    // The one item is in row 5 and the total in row 7, two rows below it as on the balances sheet.
    for (const QString& expected : {QString("A1=PRODUCTION REPORT"), QString("E4=Average Rate"), QString("A5=020100001"),
                                    QString("C5=42"), QString("F5=460"), QString("F7=460")})
        EXPECT_TRUE(c.contains(expected)) << expected.toStdString() << "\n" << c.join("\n").toStdString();

    produced.LocationOpt->setChecked(true);
    // No location has this name, so the request is refused and the row from before stays in the
    // grid.
    produced.LocationList->setEditText("Yard");
    platform::ScriptedMessages boxes;
    produced.display();
    EXPECT_EQ(boxes.last().text, "Select a correct location of inventory.");
    EXPECT_EQ(produced.rows->rowCount(), 1);
    // A valid location where nothing was produced is not refused: the grid empties and the total
    // goes back to 0.00.
    pick(produced.LocationList, "Shop");
    produced.display();
    EXPECT_EQ(produced.rows->rowCount(), 0);
    EXPECT_EQ(produced.Tot->text(), "0.00");
}

}  // namespace
