/*
 * Checks the import of a bill of materials into a production, from the scaled lines and costs on
 * screen to the stock and ledger rows that a save writes. Each test starts with one stored bill
 * for the bracket, enters a product and a quantity, presses the import button and reads the grids
 * and total boxes. Some go on to save, print, read the document back or open the inventory ledger,
 * to see that the same figures appear there. Message boxes and choices are answered by handlers,
 * so a refusal is counted instead of waiting for a user.
 */
#include "documents/production/ProductionFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/StockLedgerWindows.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace C = documents::ItemColumn;
namespace P = documents::production;

namespace {

// Gives every test bill number 1 of company 1, so bills that a test adds start at number 2.
class ProductionImportTest : public ProductionFixture {
protected:
    void SetUp() override {
        // The company has to exist first: storeBill looks up item names and reads the financial
        // year from the login state.
        ProductionFixture::SetUp();
        // Per bracket: 2 bolts at 4 and 3 kg of nuts at 2.50; labour 1.50, overheads 0.50.
        bracket = storeBill(1, 1, "P010001", "1.5", "0.5", {{"A010001", "2", "4"}, {"A010002", "3", "2.5"}});
    }
    QString cellIn(int row, int column) const { return win->GridIn->lineModel()->cellText(row, column); }
    // Reads the first product row only, the one enterProduct fills.
    QString cellOut(int column) const { return win->GridOut->lineModel()->cellText(0, column); }
    void import() { press(win->ImportBttn); }
    qint64 bracket = 0;
};

TEST_F(ProductionImportTest, ScalesTheBillByTheQuantityProducedAndPricesTheProduct) {
    // Collects the messages shown while it lives, so a count of 0 after an import or a save means
    // that nothing was refused.
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // The code is typed in lower case, while the stock row below must hold it as P010001.
    enterProduct("p010001", "25");
    import();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(cellIn(0, C::ItemCode), "A010001");
    // 25 brackets take 25 x 2 = 50 bolts at 4 and 25 x 3 = 75 kg of nuts at 2.50, which is 200.00
    // + 187.50 = 387.50. Labour is 25 x 1.50 and overheads 25 x 0.50, giving 437.50 in all.
    EXPECT_EQ(cellIn(0, C::Quantity), "50.00");
    EXPECT_EQ(cellIn(0, C::Amount), "200.00");
    EXPECT_EQ(cellIn(1, C::Quantity), "75.00");
    EXPECT_EQ(cellIn(1, C::Amount), "187.50");
    EXPECT_EQ(cellIn(2, C::ItemCode), "");
    EXPECT_EQ(win->TotL->text(), "37.50");
    EXPECT_EQ(win->TotFOH->text(), "12.50");
    EXPECT_EQ(win->TotM->text(), "387.50");
    EXPECT_EQ(win->TotCOP->text(), "437.50");
    EXPECT_EQ(win->TotCGM->text(), "437.50");
    // 437.50 over 25 brackets, which is the total of the bill for one.
    EXPECT_EQ(cellOut(C::Rate), "17.50");
    // Two lines were written, yet the current row is still the one the import started from.
    EXPECT_EQ(win->GridIn->currentIndex().row(), 0);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_EQ(flowRows(tranNo), (QStringList{"1|A010001||50|1|4|200", "2|A010002||75|1|2.5|187.5",
                                             "1|P010001|25||1|17.5|437.5"}));
    // The single debit equals the three credits: 387.5 + 37.5 + 12.5 = 437.5.
    EXPECT_EQ(ledgerRows(tranNo), (QStringList{"50001008|Finished Goods|437.5|", "50001002|Purchases||387.5",
                                               "50002001|Labour Wages||37.5", "50003001|Factory Overhead||12.5"}));
}

// A bill of one bar of soap, typed in its window, imported for 1,000 bars: each
// component is priced at its quantity as it leaves stock, so the material
// credited is the cost of that stock to the cent and each bar costs 43.41.
TEST_F(ProductionImportTest, APerUnitBillCreditsTheCostOfWhatLeavesStock) {
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax1Rate, "
                   "Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                   "('C010001', 'Caustic Soda', 'Kg', 148.67, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                   "('C010002', 'Palm Oil', 'Ltr', 396.19, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                   "('C010003', 'Perfume', 'Ltr', 2466.67, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                   "('P010002', 'Soap Bar', 'Pcs', 0, 1, 0, 1, 0, 1, 0, 'A', 'A01')");
    // Without the reload the shared item list would still be the one read in SetUp, before these
    // four items were added.
    session::reloadItemList();
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openBill());
    bill->ICode->setFocus();
    QTest::keyClicks(bill->ICode, "P010002");
    const QStringList components[] = {{"C010001", "0.012", "148.67"}, {"C010002", "0.08", "396.19"},
                                      {"C010003", "0.002", "2466.67"}};
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(typeCell(bill->Grid, row, C::ItemCode, components[row][0]));
        typeCell(bill->Grid, row, C::Quantity, components[row][1]);
        typeCell(bill->Grid, row, C::Rate, components[row][2]);
    }
    const auto billCell = [&](int row, int column) { return bill->Grid->lineModel()->cellText(row, column); };
    // The quantities keep three decimals while the amounts round to the cent: 0.08 x 396.19 =
    // 31.6952 shows as 31.70, and 0.002 x 2466.67 = 4.93334 as 4.93.
    EXPECT_EQ(billCell(0, C::Quantity), "0.012");
    EXPECT_EQ(billCell(0, C::Amount), "1.78");
    EXPECT_EQ(billCell(1, C::Quantity), "0.08");
    EXPECT_EQ(billCell(1, C::Amount), "31.70");
    EXPECT_EQ(billCell(2, C::Quantity), "0.002");
    EXPECT_EQ(billCell(2, C::Amount), "4.93");
    typeCost(bill->Labour, "3");
    typeCost(bill->FOH, "2");
    // 1.78 + 31.70 + 4.93 = 38.41, and labour 3 and overheads 2 bring the bill to 43.41.
    EXPECT_EQ(bill->TExc->text(), "38.41");
    EXPECT_EQ(bill->TotalCost->text(), "43.41");
    QTest::keyClick(bill->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(flowRows(bill->LastTranNo), (QStringList{"1|C010001||0.012|1|148.67|1.78", "2|C010002||0.08|1|396.19|31.7",
                                                       "3|C010003||0.002|1|2466.67|4.93"}));

    ASSERT_TRUE(openProduction());
    enterProduct("P010002", "1000");
    import();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The amounts are worked out from the scaled quantities, 12 x 148.67 = 1784.04 for the first.
    // Multiplying the bill's rounded amounts by 1000 would give 1780.00 there and 38410.00 for the
    // materials, instead of 38412.58.
    const QStringList imported[] = {{"12.00", "148.67", "1784.04"}, {"80.00", "396.19", "31695.20"},
                                    {"2.00", "2466.67", "4933.34"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ((QStringList{cellIn(row, C::Quantity), cellIn(row, C::Rate), cellIn(row, C::Amount)}), imported[row]);
    }
    EXPECT_EQ(win->TotM->text(), "38412.58");
    EXPECT_EQ(win->TotL->text(), "3000.00");
    EXPECT_EQ(win->TotFOH->text(), "2000.00");
    EXPECT_EQ(win->TotCOP->text(), "43412.58");
    EXPECT_EQ(win->TotCGM->text(), "43412.58");
    // 43412.58 / 1000 = 43.41258, held to four decimals. Multiplying back would give 43412.60, so
    // the product's amount has to stay the cost itself, as the stock row below shows.
    EXPECT_EQ(cellOut(C::Rate), "43.4126");  // the cost of production over the bars made
    QTest::keyClick(win->GridIn, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    EXPECT_EQ(flowRows(tranNo),
              (QStringList{"1|C010001||12|1|148.67|1784.04", "2|C010002||80|1|396.19|31695.2",
                           "3|C010003||2|1|2466.67|4933.34", "1|P010002|1000||1|43.4126|43412.58"}));
    EXPECT_EQ(ledgerRows(tranNo), (QStringList{"50001008|Finished Goods|43412.58|", "50001002|Purchases||38412.58",
                                               "50002001|Labour Wages||3000", "50003001|Factory Overhead||2000"}));
    // Nothing was received beforehand, so the components go below zero. Exactly 12 and 2 are
    // missing: the 0.012 and 0.002 on the bill itself do not count as stock taken.
    EXPECT_EQ(inHand("C010001", kMainStore), -db::Decimal(12));
    EXPECT_EQ(inHand("C010003", kMainStore), -db::Decimal(2));
    EXPECT_EQ(inHand("P010002", kMainStore), db::Decimal(1000));
}

// The finished product is not priced at a rate: its rate is its cost over its quantity, and the
// line shows it, stores it and keeps it as held, as the inventory ledger then shows it. Three
// gear boxes costing 400.00 are 133.3333 each; a visit to the product's cells changes nothing.
TEST_F(ProductionImportTest, TheProductsRateIsItsCostOverItsQuantityShownAsHeld) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    typeCost(win->TotOS, "347.50");  // 3 x 17.50 of the bill, and the outsourcing: 400.00
    chooseText(win->PartyList, "Steel Works");
    enterProduct("P010001", "3");
    import();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->TotCOP->text(), "400.00");
    EXPECT_EQ(cellOut(C::Rate), "133.3333");
    EXPECT_EQ(cellOut(C::Amount), "400.00");
    // Opened and left by Enter, nothing typed: the line is not priced again at a rounded rate.
    for (const int column : {C::Quantity, C::Rate}) {
        // At a rate cut to two decimals the line would become 3 x 133.33 = 399.99 and no longer
        // match the cost of 400.00.
        win->GridOut->setFocus();
        win->GridOut->setCurrentIndex(win->GridOut->model()->index(0, column));
        QTest::keyClick(win->GridOut, Qt::Key_F2);
        QWidget* editor = win->GridOut->indexWidget(win->GridOut->currentIndex());
        // Stops here if F2 opened no editor, since the key press below needs one.
        ASSERT_TRUE(editor) << column;
        QTest::keyClick(editor, Qt::Key_Return);
    }
    EXPECT_EQ(cellOut(C::Rate), "133.3333");
    EXPECT_EQ(cellOut(C::Amount), "400.00");
    EXPECT_EQ(win->TotCGM->text(), "400.00");
    // Ctrl+P saves, then prints the note on its timer: the product's rate as the grid shows it.
    QString note;
    // The handler writes into the local note by reference, so it has to be cleared again before
    // the test ends.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { note = pdfText(d); });
    QTest::keyClick(win->Desc, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    // Called directly, so that the test does not have to wait for the timer. By now the save has
    // set LastTranNo.
    win->AccountingVoucherPrint();  // the timer's tick
    platform::clearPreviewHandler();
    EXPECT_TRUE(note.contains("P010001 Bracket 3.00 Pcs 133.3333 400.00")) << note.toStdString();
    // The product sorts last in flowRows, after the two components.
    EXPECT_EQ(flowRows(tranNo).last(), "1|P010001|3||1|133.3333|400");
    press(win->PrevBttn);  // the stored document, read back
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(cellOut(C::Rate), "133.3333");

    reports::InventoryLedgers ledger;
    ledger.ICode->setText("P010001");
    QTest::mouseClick(ledger.ViewBttn, Qt::LeftButton);
    // Asserted before the row count is read through it, and again before row 0 is read from the
    // grid.
    ASSERT_TRUE(ledger.bin);
    ASSERT_EQ(ledger.bin->rowCount(), 1);
    const QAbstractItemModel* m = ledger.DetailGrid->model();
    // Finds a column by its heading, so the test does not depend on column order. A missing
    // heading gives "no column Rate", which fails the comparison and says why.
    const auto shown = [m](const char* heading) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().trimmed() == heading) return m->index(0, c).data().toString();
        return QString("no column ") + heading;
    };
    EXPECT_EQ(shown("Rate"), "133.3333");
    EXPECT_EQ(shown("Gross Amount"), "400.00");
}

// Computed again, the finished product is priced at its rate as held, as it was imported: three
// gear boxes costing 400.00, their quantity typed again, are 3 x 133.3333 = 400.00, rounded once,
// and so is the rate typed as held; the production saves, its cost equal to its value.
TEST_F(ProductionImportTest, TheProductComputedAgainIsPricedAtItsRateAsHeld) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    typeCost(win->TotOS, "347.50");  // 3 x 17.50 of the bill, and the outsourcing: 400.00
    chooseText(win->PartyList, "Steel Works");
    enterProduct("P010001", "3");
    import();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(cellOut(C::Rate), "133.3333");
    // The three are typed one after another into the same line, so each starts from what the one
    // before left. 3 x 133.3333 = 399.9999 must round to 400.00 every time, whichever cell was
    // typed and however the quantity is written.
    const struct {
        int column;
        const char* typed;
    } retyped[] = {{C::Quantity, "3"}, {C::Rate, "133.3333"}, {C::Quantity, "3.00"}};
    for (const auto& r : retyped) {
        SCOPED_TRACE(r.typed);
        ASSERT_TRUE(typeCell(win->GridOut, 0, r.column, r.typed));
        EXPECT_EQ(cellOut(C::Quantity), "3.00");
        EXPECT_EQ(cellOut(C::Rate), "133.3333");
        EXPECT_EQ(cellOut(C::Amount), "400.00");
        EXPECT_EQ(win->TotCOP->text(), "400.00");
        EXPECT_EQ(win->TotCGM->text(), "400.00");
    }
    QTest::keyClick(win->GridOut, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);
    EXPECT_EQ(flowRows(tranNo).last(), "1|P010001|3||1|133.3333|400");
    // The first ledger row is the debit to finished goods, which must be the full 400 and not
    // 399.99.
    EXPECT_EQ(ledgerRows(tranNo).first(), "50001008|Finished Goods|400|");
}

TEST_F(ProductionImportTest, KeepsEveryDecimalOfAPartQuantityAndTheOutsourcing) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // The outsourcing is typed before the import, which must keep it: the bill has no such cost,
    // and the 10 is still part of the total afterwards.
    typeCost(win->TotOS, "10");
    chooseText(win->PartyList, "Steel Works");
    enterProduct("P010001", "2.5");
    import();
    // Reads the number that the grid holds, not its two-decimal text: 2.5 x 3 = 7.5 kg of nuts.
    // This value and the 21.5 below are exact in binary, so comparing doubles for equality works.
    EXPECT_EQ(win->lines().value(1, "StockOut").toDouble(), 7.5);
    EXPECT_EQ(win->TotL->text(), "3.75");
    EXPECT_EQ(win->TotFOH->text(), "1.25");
    // 2.5 x (8 + 7.50) = 38.75, + 3.75 + 1.25 + 10 outsourced.
    EXPECT_EQ(win->TotCOP->text(), "53.75");
    EXPECT_EQ(win->TotCGM->text(), "53.75");
    // 53.75 / 2.5 = 21.5, four more than the bill's 17.50 because the 10 outsourced is spread over
    // 2.5 pieces.
    EXPECT_EQ(win->productLines().value(0, "Rate").toDouble(), 21.5);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// The labour and overheads of a bill scale by the quantity produced, rounded
// once to the cent: 0.485 x 2466.67 = 1196.33495 and 0.485 x 148.67 = 72.10495.
TEST_F(ProductionImportTest, ScalesTheLabourAndOverheadsRoundedOnce) {
    platform::ScriptedMessages boxes;
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax1Rate, "
                   "Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                   "('P010002', 'Frame', 'Pcs', 0, 1, 0, 1, 0, 1, 0, 'A', 'A01')");
    session::reloadItemList();
    // One plate at 10 keeps the materials simple: 0.485 x 10 = 4.85.
    storeBill(1, 2, "P010002", "2466.67", "148.67", {{"A010004", "1", "10"}});
    ASSERT_TRUE(openProduction());
    enterProduct("P010002", "0.485");
    import();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(cellIn(0, C::Amount), "4.85");
    // Rounding in two steps would show here: 1196.33495 taken to 1196.335 first would end as
    // 1196.34, and 72.10495 by way of 72.105 as 72.11. The total is 4.85 + 1196.33 + 72.10 =
    // 1273.28.
    EXPECT_EQ(win->TotL->text(), "1196.33");
    EXPECT_EQ(win->TotFOH->text(), "72.10");
    EXPECT_EQ(win->TotCOP->text(), "1273.28");
    EXPECT_EQ(win->TotCGM->text(), "1273.28");
}

TEST_F(ProductionImportTest, WritesFromTheCurrentRowAndIsRefusedPastTheLastOne) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // Fills three rows, so that the import has something to overwrite and something to leave
    // alone.
    enterComponents({{"A010004", "1"}, {"A010004", "2"}, {"A010004", "3"}});
    enterProduct("P010001", "1");
    // From the second row: row 1 keeps its plate, rows 2 and 3 take the bill.
    win->GridIn->setCurrentIndex(win->GridIn->model()->index(1, C::ItemCode));
    import();
    EXPECT_EQ(cellIn(0, C::ItemCode), "A010004");
    EXPECT_EQ(cellIn(1, C::ItemCode), "A010001");
    EXPECT_EQ(cellIn(2, C::ItemCode), "A010002");
    EXPECT_EQ(win->TotM->text(), "25.50");  // 10 + 8 + 7.50
    // 25.50 of materials with the bill's labour of 1.50 and overheads of 0.50. The plate left in
    // the first row is part of the production's cost.
    EXPECT_EQ(win->TotCGM->text(), "27.50");

    // Two bill lines do not fit from the last row: nothing changes.
    win->GridIn->setCurrentIndex(win->GridIn->model()->index(499, C::ItemCode));
    // A value that the import would replace: for two brackets the bill's labour is 3.00, so 4.00
    // still standing afterwards shows that no cost was written.
    typeCost(win->TotL, "4");
    enterProduct("P010001", "2");
    // Taken after the quantity was typed and before the import, so the comparison below sees only
    // what the import does.
    const QString amount = cellOut(C::Amount);
    boxes.clear();
    import();
    // Index 499 is the last row, which leaves room for one line where the bill has two. The
    // refusal must come before the first line is written, so that row stays empty.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Import");
    EXPECT_TRUE(boxes.last().text.contains("only 1 rows")) << boxes.last().text.toStdString();
    EXPECT_EQ(win->TotL->text(), "4.00");
    EXPECT_EQ(cellIn(499, C::ItemCode), "");
    EXPECT_EQ(cellOut(C::Quantity), "2.00");
    EXPECT_EQ(cellOut(C::Amount), amount);
    EXPECT_EQ(cellIn(1, C::ItemCode), "A010001");
}

TEST_F(ProductionImportTest, AskWhichBillWhenTheProductHasTwoAndImportsOnlyThatOne) {
    platform::ScriptedMessages boxes;
    storeBill(1, 2, "P010001", "3", "0", {{"A010004", "1", "10"}});
    // Has the same product but belongs to company 2, so it must not be among the bills offered.
    storeBill(2, 3, "P010001", "99", "99", {{"A010001", "99", "1"}});  // another company's
    QVector<platform::ChoiceRequest> asked;
    platform::setChoiceHandler([&](const platform::ChoiceRequest& r) {
        asked << r;
        // Chooses the second row offered, counted from 0, which is bill number 2.
        return 1;
    });
    ASSERT_TRUE(openProduction());
    enterProduct("P010001", "2");
    import();
    // The handler holds a reference to the local list, so it is cleared as soon as the import is
    // over.
    platform::clearChoiceHandler();
    ASSERT_EQ(asked.size(), 1);
    ASSERT_EQ(asked[0].rows.size(), 2);
    EXPECT_EQ(asked[0].headings, (QStringList{"Combination No.", "Quantity", "Total Cost"}));
    EXPECT_EQ(asked[0].rows[0], (QStringList{"1", "1.00", "17.50"}));
    // One plate at 10 and labour of 3 make 13.00. For two products, the import below gives 20 + 6
    // = 26.00.
    EXPECT_EQ(asked[0].rows[1], (QStringList{"2", "1.00", "13.00"}));
    EXPECT_EQ(cellIn(0, C::ItemCode), "A010004");
    EXPECT_EQ(cellIn(0, C::Quantity), "2.00");
    EXPECT_EQ(cellIn(1, C::ItemCode), "");
    EXPECT_EQ(win->TotL->text(), "6.00");
    EXPECT_EQ(win->TotFOH->text(), "0.00");
    EXPECT_EQ(win->TotCGM->text(), "26.00");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ProductionImportTest, NeedsAProductWithAQuantityAndSaysNothingWithoutABill) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    import();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, P::text::kNoProduct);
    EXPECT_EQ(boxes.last().title, "Select Correct Product");
    // A quantity of 0 leaves nothing to scale the bill by and is refused like a missing product,
    // with a second message.
    enterProduct("P010001", "0");
    import();
    EXPECT_EQ(boxes.count(), 2);
    // The import reads the product line through the hidden boxes that follow it.
    EXPECT_EQ(win->ProductTxt->text(), "P010001");
    EXPECT_EQ(win->ProductQty->text(), "0.00");
    EXPECT_TRUE(win->ProductTxt->isHidden());
    EXPECT_TRUE(win->ProductQty->isHidden());
    // The box must also be found by its object name, not just through the member.
    EXPECT_EQ(win->findChild<QLineEdit*>("ProductQty"), win->ProductQty);
    // A product without a bill of this company: nothing happens.
    enterProduct("A010004", "3");
    EXPECT_EQ(win->ProductTxt->text(), "A010004");
    EXPECT_EQ(win->ProductQty->text(), "3.00");
    import();
    // Still the two earlier messages: finding no bill is silent, and the grid and costs stay as
    // they were.
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(cellIn(0, C::ItemCode), "");
    EXPECT_EQ(win->TotL->text(), "0.00");
}

// The quantity produced, a bill's quantity as its window loads it and the bills offered to
// choose from show the decimals they hold, two at least, as every quantity does.
TEST_F(ProductionImportTest, TheBillsQuantitiesShowTheDecimalsTheyHold) {
    platform::ScriptedMessages boxes;
    const qint64 eighth = storeBill(1, 2, "P010001", "3", "0", {{"A010004", "1", "10"}});
    const qint64 dozen = storeBill(1, 3, "P010001", "3", "0", {{"A010004", "1", "10"}});
    // storeBill writes a quantity of 1 into AdditionalTax, so the two bills are given their
    // fractions here, before a window reads them.
    db::exec(conn, "UPDATE Transactions SET AdditionalTax = 0.125 WHERE TranNo = ?", {eighth});
    db::exec(conn, "UPDATE Transactions SET AdditionalTax = 12.5 WHERE TranNo = ?", {dozen});
    QVector<platform::ChoiceRequest> asked;
    platform::setChoiceHandler([&](const platform::ChoiceRequest& r) {
        asked << r;
        // -1 is no row of the list and stands for choosing none. The test needs only the rows that
        // were offered.
        return -1;
    });
    ASSERT_TRUE(openProduction());
    enterProduct("P010001", "12.5");
    EXPECT_EQ(win->ProductQty->text(), "12.50");
    import();
    platform::clearChoiceHandler();
    ASSERT_EQ(asked.size(), 1);
    ASSERT_EQ(asked[0].rows.size(), 3);
    // The bills come in the order of their numbers, 1 to 3. 1 and 12.5 are filled up to two
    // decimals, while 0.125 keeps its third.
    EXPECT_EQ(asked[0].rows[0].value(1), "1.00");
    EXPECT_EQ(asked[0].rows[1].value(1), "0.125");
    EXPECT_EQ(asked[0].rows[2].value(1), "12.50");

    ASSERT_TRUE(openBill());
    const struct {
        const char* docNo;
        const char* quantity;
    } loaded[] = {{"3", "12.50"}, {"2", "0.125"}, {"1", "1.00"}};
    // From the newly opened window each press goes one bill back, so they load newest first: 3, 2,
    // 1.
    for (const auto& l : loaded) {
        press(bill->PrevBttn);
        EXPECT_EQ(bill->DocNo->text(), l.docNo);
        EXPECT_EQ(bill->QtyBox->text(), l.quantity) << l.docNo;
    }
    // Covers the whole test: neither the import left without a choice nor the loading of the bills
    // may show a message.
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
