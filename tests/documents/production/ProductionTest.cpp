/*
 * Exercises the production window by typing, pasting and pressing keys, then checks the stored
 * transaction, its stock and ledger lines, and the reports and costs built on them. The arithmetic
 * behind most cases is one balance: material, labour, overhead and outsourcing must equal the
 * value of the finished product to the cent before a save passes. ProductionTest adds cell and
 * trial balance readers to the shared fixture, and two parameterised suites build on it for
 * rounding and for stored component rates. The component rate rule is also run against the bill of
 * materials window. Message boxes are scripted, so an answer has to be queued before the press
 * that opens its box.
 */
#include "documents/production/ProductionFixture.h"

#include "db/Connection.h"
#include "db/Format.h"
#include "documents/form/DrillDown.h"
#include "platform/WindowRegistry.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "platform/MessageBox.h"
#include "reports/AccountLedger.h"
#include "reports/StockReports.h"
#include "reports/TrialBalance.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace C = documents::ItemColumn;
namespace P = documents::production;

namespace {

db::Decimal dec(const char* s) { return db::Decimal::fromString(QString::fromLatin1(s)); }

// Gives debits and credits as one text, such as "90.50|0.00", from the first row with the code. An
// account without a row gives "absent", which keeps it apart from an account whose sums are zero.
QString trialRow(const platform::ReportRows& rows, qint64 code) {
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, "AccCode").toLongLong() == code)
            return db::Decimal::fromVariant(rows.value(r, "Debits")).toString(2) + "|" +
                   db::Decimal::fromVariant(rows.value(r, "Credits")).toString(2);
    return "absent";
}

class ProductionTest : public ProductionFixture {
protected:
    QString cellIn(int row, int column) const { return win->GridIn->lineModel()->cellText(row, column); }
    // Row 0 is fixed because the product grid holds a single row.
    QString cellOut(int column) const { return win->GridOut->lineModel()->cellText(0, column); }
    // Computed anew at each call, so a call made after an edit sees the edited ledger lines.
    reports::TrialBalanceResult trial() {
        const session::LoginState& s = session::loginState();
        return reports::computeTrialBalance(conn, s.FYID, 1, {}, s.FYStart, s.FYEnd);
    }
};

// One production goes through its whole life here: saved, reopened, edited, reopened and deleted.
// The later steps depend on the earlier ones, and tranNo names the same stored record throughout.
TEST_F(ProductionTest, ThreeComponentsWithLabourAndOverheadMakeTheProductAtTheirCost) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    EXPECT_EQ(win->windowTitle(), "Production & Assembly");
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->LocationList->currentText(), "Main Store");
    EXPECT_EQ(win->IHead_0->currentText(), "Purchases");
    EXPECT_EQ(win->IHead_1->currentText(), "Finished Goods");
    EXPECT_EQ(win->TotL->text(), "0.00");
    EXPECT_EQ(win->PostBttn->text(), "Un-Post");  // AutoPost ticks the Posted box
    EXPECT_EQ(win->lines().rowCount(), 500);
    EXPECT_EQ(win->productLines().rowCount(), 1);
    EXPECT_EQ(win->findChild<QPushButton*>("PrintBill_1")->text(), "Voucher");

    // Codes match ignoring case and take the item's current cost.
    enterComponents({{"a010001", "10"}, {"A010002", "4"}, {"A010004", "2"}});
    // The code was typed in lower case; the cell takes the spelling of the item list.
    EXPECT_EQ(cellIn(0, C::ItemCode), "A010001");
    EXPECT_EQ(cellIn(0, C::Rate), "4.00");
    EXPECT_EQ(cellIn(1, C::Amount), "10.00");
    // 10 x 4.00 + 4 x 2.50 + 2 x 10.00 = 70.00.
    EXPECT_EQ(win->TotM->text(), "70.00");
    typeCost(win->TotL, "15");
    EXPECT_EQ(win->TotL->text(), "15.00");
    typeCost(win->TotFOH, "5.5");
    // 70.00 + 15.00 + 5.50 = 90.50, which the product must match with 2 x 45.25.
    EXPECT_EQ(win->TotCOP->text(), "90.50");
    enterProduct("P010001", "2", "45.25");
    EXPECT_EQ(win->TotCGM->text(), "90.50");
    EXPECT_EQ(win->AmtWords->text(), "Rupees ninety and 50/100 only.");
    chooseText(win->JobList, win->JobList->itemText(0));
    chooseText(win->EmpList, "Asif");
    QTest::keyClicks(win->Desc, "Batch one");
    QTest::keyClick(win->Desc, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    // The window has already moved on to serial 2, so LastTranNo is the way back to the record
    // just stored.
    const qint64 tranNo = win->LastTranNo;
    ASSERT_GT(tranNo, 0);

    // Some columns hold something other than their names suggest: Discount carries the material
    // cost, Carriage the labour, Received the overhead and TrAmount the total. PartyCode and
    // PartyCode2 are the input and output accounts, with their names in Text1 and Text2.
    QSqlQuery h = db::exec(conn, "SELECT TranType, DocNo, PartyCode, PartyCode2, Text1, Text2, Text3, Text4, Discount, "
                                 "Carriage, TrAmount, Received, Balance, WordsAmt, LocationFrom, LocationTo, JobIDFrom, "
                                 "EmpID, InvLedger, Posted, \"Desc\" FROM Transactions WHERE TranNo = ?",
                           {tranNo});
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 42);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toLongLong(), 50001002);
    EXPECT_EQ(h.value(3).toLongLong(), 50001008);
    EXPECT_EQ(h.value(4).toString(), "Purchases");
    EXPECT_EQ(h.value(5).toString(), "Finished Goods");
    // Text3 and Text4 hold the outsourcing party's code and name; with no party chosen they are
    // stored as "0" and an empty text.
    EXPECT_EQ(h.value(6).toString(), "0");
    EXPECT_EQ(h.value(7).toString(), "");
    EXPECT_EQ(h.value(8).toDouble(), 70);
    EXPECT_EQ(h.value(9).toDouble(), 15);
    EXPECT_EQ(h.value(10).toDouble(), 90.5);
    EXPECT_EQ(h.value(11).toDouble(), 5.5);
    EXPECT_EQ(h.value(12).toDouble(), 0);
    // The words are stored without the "Rupees" that the window puts in front of them.
    EXPECT_EQ(h.value(13).toString(), "ninety and 50/100 only.");
    EXPECT_EQ(h.value(14).toInt(), kMainStore);
    EXPECT_EQ(h.value(15).toInt(), kMainStore);
    EXPECT_EQ(h.value(16).toInt(), job);
    EXPECT_EQ(h.value(17).toInt(), employee);
    EXPECT_EQ(h.value(18).toInt(), 0);
    EXPECT_EQ(h.value(19).toInt(), 1);
    EXPECT_EQ(h.value(20).toString(), "Batch one");
    // Components fill the outgoing quantity and the product the incoming one. The product's serial
    // starts again at 1, so a serial alone does not identify a line of the transaction.
    EXPECT_EQ(flowRows(tranNo), (QStringList{"1|A010001||10|1|4|40", "2|A010002||4|1|2.5|10",
                                             "3|A010004||2|1|10|20", "1|P010001|2||1|45.25|90.5"}));
    // The single debit of 90.5 to the output account equals the credits 70 + 15 + 5.5, so the
    // entry balances.
    EXPECT_EQ(ledgerRows(tranNo), (QStringList{"50001008|Finished Goods|90.5|", "50001002|Purchases||70",
                                               "50002001|Labour Wages||15", "50003001|Factory Overhead||5.5"}));
    // Stock may go below zero: 10 drawn from an item with none in hand leaves -10, and the save is
    // not refused for it.
    EXPECT_EQ(inHand("A010001", kMainStore), dec("-10"));
    EXPECT_EQ(inHand("P010001", kMainStore), dec("2"));

    // The trial balance counts it; the product's cost follows its components.
    reports::TrialBalanceResult tb = trial();
    EXPECT_EQ(trialRow(tb.six, 50001008), "90.50|0.00");
    EXPECT_EQ(trialRow(tb.six, 50002001), "0.00|15.00");
    const reports::LedgerResult ledger =
        reports::loadAccountLedger(conn, session::loginState().FYID, 1, 50003001, std::nullopt);
    ASSERT_EQ(ledger.rows.rowCount(), 1);
    EXPECT_EQ(ledger.rows.value(0, "TranNo").toLongLong(), tranNo);
    // The cost pass is run before the item's cost is read; it gives 90.50 / 2 = 45.25 for each
    // piece.
    session::RefreshWeightedCosts();
    EXPECT_EQ(itemCost("P010001"), dec("45.25"));
    // The production report lists what it brought in.
    const platform::ReportRows produced = reports::productionRows(conn, session::loginState().FYID, 1,
                                                                  reports::ProductionKind::Produced, {});
    ASSERT_EQ(produced.rowCount(), 1);
    EXPECT_EQ(produced.value(0, "ItemCode").toString(), "P010001");
    EXPECT_EQ(db::Decimal::fromVariant(produced.value(0, "Quantity")), dec("2"));

    // Reopened, the two grids read back; an edit moves stock, ledger and cost.
    press(win->PrevBttn);
    // RecordMode is 0 for a stored document on screen and -1 for a new one.
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(cellIn(2, C::ItemCode), "A010004");
    EXPECT_EQ(cellOut(C::ItemCode), "P010001");
    EXPECT_EQ(win->TotL->text(), "15.00");
    EXPECT_EQ(win->TotCOP->text(), "90.50");
    // Loading three stored components must still leave the grid at its full 500 rows, so further
    // lines can be entered.
    EXPECT_EQ(win->lines().rowCount(), 500);
    EXPECT_EQ(win->EmpList->currentText(), "Asif");
    // 20 x 4.00 raises the material from 70 to 110, so the cost becomes 130.50 and the product has
    // to be entered again at 2 x 65.25 for the save to pass.
    typeCell(win->GridIn, 0, C::Quantity, "20");  // +40 of material
    enterProduct("P010001", "2", "65.25");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(ledgerRows(tranNo), (QStringList{"50001008|Finished Goods|130.5|", "50001002|Purchases||110",
                                               "50002001|Labour Wages||15", "50003001|Factory Overhead||5.5"}));
    // Still three components and one product: the edit must not leave the former lines beside the
    // new ones, or stock would be counted twice.
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 4);
    EXPECT_EQ(inHand("A010001", kMainStore), dec("-20"));
    session::RefreshWeightedCosts();
    EXPECT_EQ(itemCost("P010001"), dec("65.25"));
    tb = trial();
    EXPECT_EQ(trialRow(tb.six, 50001002), "0.00|110.00");

    // Deleting takes its stock and ledger lines with it.
    press(win->PrevBttn);
    ASSERT_EQ(win->RecordMode, 0);
    // The answer is queued first because the question opens and closes inside the press on the
    // next line.
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {tranNo}), 0);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {tranNo}), 0);
    // Back to the level before the production, since the stock lines that made up the 2 are gone.
    EXPECT_EQ(inHand("P010001", kMainStore), dec("0"));
}

// The quantity enters the amount with every decimal it holds and shows; a component's rate as the
// grid shows it, two decimals, and the finished product's as held. Each product is rounded once to
// the cent; the product's value must then equal the cost to the cent.
struct RoundingCase {
    // Quantity and rate are the typed texts, and the other fields are what each grid must show. In
    // the first case a component gives 2.5 x 3.34 = 8.35, while the product gives 2.5 x 3.336 =
    // 8.34.
    const char* quantity;
    const char* rate;
    const char* shownRate;  // a component's
    const char* amount;     // a component's
    const char* heldRate;   // the finished product's
    const char* productAmount;
};
// GoogleTest finds this by its name and argument type and prints a case as "2.5 x 3.336"; without
// it a failing case would be shown as raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.quantity << " x " << c.rate; }

// Joins the window fixture with the parameter source, so a TEST_P body can use both win and
// GetParam.
class ExactCost : public ProductionTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(ExactCost, AComponentIsPricedAtItsRateShownToTwoDecimals) {
    const RoundingCase& c = GetParam();
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // The third entry is a typed rate, which replaces the cost the item code would bring.
    enterComponents({{"A010001", c.quantity, c.rate}});
    EXPECT_EQ(cellIn(0, C::Rate), c.shownRate);
    EXPECT_EQ(cellIn(0, C::Amount), c.amount);
    EXPECT_EQ(win->TotM->text(), c.amount);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

TEST_P(ExactCost, ValueMustEqualCostToTheCent) {
    const RoundingCase& c = GetParam();
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "1", "0"}});  // drawn at no cost: the labour is the whole cost
    enterProduct("P010001", c.quantity, c.rate);
    EXPECT_EQ(cellOut(C::Rate), c.heldRate);
    EXPECT_EQ(cellOut(C::Amount), c.productAmount);
    EXPECT_EQ(win->TotCGM->text(), c.productAmount);
    // One cent short of the value: refused with the cost message.
    const db::Decimal amount = db::Decimal::fromString(c.productAmount);
    // Raw values count ten-thousandths, so raw 100 is one cent: against a product of 8.34 the
    // labour typed is 8.33.
    typeCost(win->TotL, (amount - db::Decimal::fromRaw(100)).toString(2));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, P::text::kCostUnequal);
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType = 42"), 0);
    typeCost(win->TotL, amount.toString(2));
    press(win->SaveBttn);
    // The count is not cleared after the refusal, so staying at 1 means the second press opened no
    // further box.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(db::Decimal::fromVariant(value("SELECT TrAmount FROM Transactions WHERE TranType = 42")), amount);
    const qint64 tranNo = win->LastTranNo;
    // The product is the line with StockIn set; the component line of the same transaction has
    // StockOut instead.
    EXPECT_EQ(db::Decimal::fromVariant(
                  value("SELECT GrossAmt FROM StockFlow WHERE TranNo = ? AND StockIn IS NOT NULL", {tranNo})),
              amount);
    EXPECT_EQ(db::Decimal::fromVariant(
                  value("SELECT Debit FROM SubTransactions WHERE TranNo = ? AND AccCode = 50001008", {tranNo})),
              amount);
}

// Halves round up: 3 x 0.005 = 0.015 gives 0.02 for the product, while a component rounds its rate
// first and gets 3 x 0.01 = 0.03. The last two cases catch rounding in two steps: 1196.33495 and
// 2.794996 taken to four decimals first would be 1196.3350 and 2.7950, ending a cent too high.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ExactCost,
    ::testing::Values(RoundingCase{"2.5", "3.336", "3.34", "8.35", "3.336", "8.34"},
                      RoundingCase{"1000", "1.2345", "1.23", "1230.00", "1.2345", "1234.50"},
                      RoundingCase{"3", "0.005", "0.01", "0.03", "0.005", "0.02"},  // 0.015
                      RoundingCase{"0.125", "10", "10.00", "1.25", "10.00", "1.25"},
                      RoundingCase{"7", "1.115", "1.12", "7.84", "1.115", "7.81"},                   // 7.805
                      RoundingCase{"0.485", "2466.67", "2466.67", "1196.33", "2466.67", "1196.33"},  // 1196.33495
                      RoundingCase{"0.0188", "148.67", "148.67", "2.79", "148.67", "2.79"}));        // 2.794996

// Each step mends the fault before it and brings in the next one, so the statements cannot be
// reordered freely. The figures start in balance, 4.00 + 6.00 = 10.00, to keep the cost check from
// answering for another.
TEST_F(ProductionTest, ChecksRunInTheirOrderWithTheirTexts) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "1"}});  // 4.00
    enterProduct("P010001", "1", "10");
    typeCost(win->TotL, "6");
    // Presses Save and returns the message, or an empty text when no box opened, which here means
    // the save passed. Clearing first keeps an earlier message from being taken for this one.
    auto refusal = [&] {
        boxes.clear();
        press(win->SaveBttn);
        return boxes.count() == 0 ? QString() : boxes.last().text;
    };
    chooseText(win->LocationList, "Nowhere");
    EXPECT_EQ(refusal(), P::text::kLocation);
    chooseText(win->LocationList, "Shop");
    chooseText(win->JobList, "No such job");
    EXPECT_EQ(refusal(), P::text::kJob);
    chooseText(win->JobList, "");
    chooseText(win->EmpList, "Nobody");
    EXPECT_EQ(refusal(), P::text::kEmployee);
    chooseText(win->EmpList, "");
    // Cash is an account the input box does not accept, so this is a refused choice and not just
    // an empty one.
    chooseText(win->IHead_0, "Cash");
    EXPECT_EQ(refusal(), P::text::kInput);
    chooseText(win->IHead_0, "Work in Process");
    chooseText(win->IHead_1, "");
    EXPECT_EQ(refusal(), P::text::kOutput);
    chooseText(win->IHead_1, "Finished Goods");
    typeCost(win->TotOS, "2");
    // 4 + 4 + 2 = 10 keeps the cost equal to the value, leaving the missing party as the fault to
    // be reported.
    typeCost(win->TotL, "4");
    EXPECT_EQ(refusal(), P::text::kParty);
    chooseText(win->PartyList, "Steel Works");
    // One cent short: 4.00 + 3.99 + 2.00 = 9.99 against 10.00.
    typeCost(win->TotL, "3.99");
    EXPECT_EQ(refusal(), P::text::kCostUnequal);
    // The date must lie in the year; the serial must be numeric.
    typeCost(win->TotL, "4");
    win->TrDate->setDate(session::loginState().FYEnd.addDays(1));
    EXPECT_EQ(refusal(), "Transaction date cannot be after ending date of financial year.");
    // The year's last day itself is accepted; the day after it was refused.
    win->TrDate->setDate(session::loginState().FYEnd);
    // The empty text marks the one save that passes, and the rows read below are those it stored.
    EXPECT_EQ(refusal(), QString());
    const qint64 tranNo = win->LastTranNo;
    // The outsourcing credit goes to the party's own account, and the zero overhead leaves no
    // line: 10 = 4 + 4 + 2.
    EXPECT_EQ(ledgerRows(tranNo), (QStringList{"50001008|Finished Goods|10|", "50001007|Work in Process||4",
                                               "50002001|Labour Wages||4", "21001002|Steel Works||2"}));
    EXPECT_EQ(value("SELECT Text3 || '|' || Text4 FROM Transactions WHERE TranNo = ?", {tranNo}).toString(),
              "21001002|Steel Works");
    EXPECT_EQ(inHand("P010001", kShop), dec("1"));
    // A serial taken in the year and company is refused with the focus on it.
    win->DocNo->setText("1");
    enterProduct("P010001", "1", "10");
    typeCost(win->TotL, "10");
    EXPECT_EQ(refusal(), "This Serial No. already exists. Saving this would create duplicate values.");
}

// A production moves goods both ways: one without a component line, or without
// its product, is refused each time Save is pressed, and nothing is stored.
TEST_F(ProductionTest, AProductionWithoutAComponentOrAProductIsRefused) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // An ASSERT inside this lambda leaves the lambda alone, not the test, so the later calls still
    // run after a failed one.
    const auto refused = [&](const QString& text) {
        boxes.clear();
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, text);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    };
    const QString noComponent = "A production needs at least one component line. Enter the components it consumes.";
    refused(noComponent);
    refused(noComponent);
    // Product and cost now agree at 10.00, so the absent component is what remains to be refused.
    enterProduct("P010001", "1", "10");
    typeCost(win->TotL, "10");
    refused(noComponent);
    // Cancel empties the window; otherwise the product entered above would still be there and the
    // next refusal could not be for a missing product.
    press(win->CancelBttn);
    enterComponents({{"A010001", "2"}});
    refused("A production needs its product line. Enter the product it makes.");
    EXPECT_EQ(rows("Transactions", "TranType = 42"), 0);
}

TEST_F(ProductionTest, NegativeLinesAndBoxesAreRefused) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    // The boxes take no minus sign and stop at 9,999,999.
    typeCost(win->TotL, "-12.5.3");
    // The minus sign and the second point are dropped as they are typed, while the digits around
    // them stay.
    EXPECT_EQ(win->TotL->text(), "12.53");
    typeCost(win->TotFOH, "123456789");
    // The limit is tested against the value before the key: 1234567 is still below it, so the 8
    // goes in, and at 12345678 the 9 is refused.
    EXPECT_EQ(win->TotFOH->text(), "12345678.00");
    // Above that only Backspace works; the emptied box stays empty while typed in, counts
    // as 0 and shows 0.00 once left.
    win->TotFOH->setFocus();
    win->TotFOH->selectAll();
    QTest::keyClick(win->TotFOH, Qt::Key_1);
    // Typing over a full selection would normally replace the text, but above the limit the digit
    // is refused here too.
    EXPECT_EQ(win->TotFOH->text(), "12345678.00");
    QTest::keyClick(win->TotFOH, Qt::Key_Backspace);
    EXPECT_EQ(win->TotFOH->text(), "");
    // What remains is the labour of 12.53 alone.
    EXPECT_EQ(win->TotCOP->text(), "12.53");
    typeCost(win->TotL, "0");
    // Typing into TotL took the focus away from the emptied box, and leaving it is what writes the
    // 0.00.
    EXPECT_EQ(win->TotFOH->text(), "0.00");
    // A negative component would put stock back and credit the input account the other way.
    enterComponents({{"A010001", "-5"}});
    // Negative amounts are shown in brackets: -5 x 4.00 = (20.00).
    EXPECT_EQ(cellIn(0, C::Amount), "(20.00)");
    enterProduct("P010001", "1", "-20");
    // Cost and value agree at -20.00, so the cost check has nothing to refuse and the message must
    // come from the check on negative lines.
    EXPECT_EQ(win->TotCOP->text(), win->TotCGM->text());
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("Component line 1 has a negative quantity or rate.")) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranType = 42"), 0);
}

// A pasted quantity or rate of five decimals, in either grid, is refused at the
// save before the window's own checks, naming its line; nothing is written.
TEST_F(ProductionTest, AQuantityOrARateOfMoreThanFourDecimalsIsRefusedInEitherGrid) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "2"}, {"A010002", "1"}});
    enterProduct("P010001", "1");
    struct Case {
        documents::ItemLineGrid* grid;
        int row;
        int column;
        const char* message;
        const char* mended;  // four decimals, and how the cell shows them
        const char* shown;
    };
    // Built once the window is open, because the entries hold pointers to its grids. A mended
    // 1.0005 is shown in full as a quantity and as the product's rate, but as 1.00 in the
    // component rate column, which shows two decimals.
    const Case cases[] = {
        {win->GridIn, 1, C::Quantity, "The quantity of component line 2 cannot have more than four decimals.",
         "1.0005", "1.0005"},
        {win->GridOut, 0, C::Quantity, "The quantity of the finished product cannot have more than four decimals.",
         "1.0005", "1.0005"},
        {win->GridIn, 0, C::Rate, "The rate of component line 1 cannot have more than four decimals.", "1.0005",
         "1.00"},
        // The finished product is priced at its rate as held.
        {win->GridOut, 0, C::Rate, "The rate of the finished product cannot have more than four decimals.",
         "1.0005", "1.0005"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ASSERT_TRUE(pasteCell(c.grid, c.row, c.column, "1.00005"));
        boxes.clear();
        // The key goes to whichever widget has the focus after the paste, so the save is asked for
        // without first leaving the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        // The refused value stays in its cell and that cell is made current, so the user finds
        // what has to be mended.
        EXPECT_EQ(c.grid->lineModel()->cellText(c.row, c.column), "1.00005");
        EXPECT_EQ(c.grid->currentIndex(), c.grid->model()->index(c.row, c.column));
        EXPECT_EQ(rows("Transactions", "TranType = 42"), 0);
        // Four decimals are within the limit. Mending the cell also leaves the next case with its
        // own bad cell alone, so the message cannot name this one.
        typeCell(c.grid, c.row, c.column, c.mended);
        EXPECT_EQ(c.grid->lineModel()->cellText(c.row, c.column), c.shown);
    }
}

TEST_F(ProductionTest, RepostQuestionAndPostRightGuardEditsAndDeletes) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "1"}});  // 4.00
    enterProduct("P010001", "1", "10");
    typeCost(win->TotL, "6");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0);
    const qint64 tranNo = win->LastTranNo;
    // The window goes before the login changes, so the one examined below is opened under the
    // operator's rights.
    delete win.data();

    // An operator refused the post right, with AutoPost 0.
    addOperator(2);
    withhold(173, 2);
    login(2);
    session::loginState().AutoPost = 0;
    session::loginState().SLocation = kMainStore;
    ASSERT_TRUE(openProduction());
    EXPECT_FALSE(win->PostBttn->isEnabled());
    press(win->PrevBttn);
    ASSERT_EQ(win->RecordMode, 0);
    boxes.clear();
    // No must leave everything as it was: the stored record still on screen and its Posted box
    // still ticked.
    boxes.answer(platform::Button::No);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Save Confirmation");
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_TRUE(win->PostOpt->isChecked());
    // Deleting a posted production asks the post right.
    boxes.clear();
    press(win->DelBttn);
    // The single box is the refusal itself; the delete question is never reached, and the record
    // stays.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {tranNo}), 1);
    // Yes to the question saves it unposted.
    boxes.clear();
    boxes.answer(platform::Button::Yes);
    press(win->SaveBttn);
    EXPECT_EQ(value("SELECT Posted FROM Transactions WHERE TranNo = ?", {tranNo}).toInt(), 0);
}

TEST_F(ProductionTest, OneListServesBothGridsAndTheProductRowStays) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    QListWidget* list = win->findChild<QListWidget*>("ItemCodeList");
    ASSERT_NE(list, nullptr);
    // Typing into the product's code cell: the list offers the matches, and a
    // double-click fills the product row.
    win->GridOut->setFocus();
    win->GridOut->setCurrentIndex(win->GridOut->model()->index(0, C::ItemCode));
    // F2 opens the cell's editor, which the view gives back as the widget of the current index.
    // The search text has to be typed into that editor, and the pointer is null if none opened.
    QTest::keyClick(win->GridOut, Qt::Key_F2);
    auto* ed = qobject_cast<QLineEdit*>(win->GridOut->indexWidget(win->GridOut->currentIndex()));
    ASSERT_NE(ed, nullptr);
    QTest::keyClicks(ed, "brack");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    // "brack" is part of the item's name and not of its code, so the list matches names too,
    // ignoring case.
    EXPECT_EQ(list->item(0)->text(), "P010001  (Bracket)");
    // Under the product row, where it opens above the component rows.
    EXPECT_GT(list->y(), win->GridOut->mapTo(win, QPoint(0, 0)).y());
    // Down moves from the editor into the list, and Return there takes the line.
    QTest::keyClick(ed, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(cellOut(C::ItemCode), "P010001");
    EXPECT_EQ(cellOut(C::Quantity), "0.00");
    // Both grids share the list, so the choice must land in the grid that was being typed in and
    // leave the component rows empty.
    EXPECT_EQ(cellIn(0, C::ItemCode), "");
    // Delete does not remove the product's one row.
    win->GridOut->setFocus();
    win->GridOut->selectRow(0);
    QTest::keyClick(win->GridOut, Qt::Key_Delete);
    EXPECT_EQ(win->productLines().rowCount(), 1);
}

// The cost pass of the window's opening has moved the item's cost since the
// login read the item list: a typed code takes the cost as it stands now, in
// both windows of production.
TEST_F(ProductionTest, ATypedCodeTakesTheCostAsItStandsNow) {
    platform::ScriptedMessages boxes;
    // Written straight to the table, so an item list read at login still holds the former cost of
    // 4.00. Finding 7.25 in the cell shows that the cost was read at the time of typing.
    db::exec(conn, "UPDATE StockLevel3 SET ValuationCost2 = 7.25 WHERE ItemCode = 'A010001'");
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "2"}});
    EXPECT_EQ(cellIn(0, C::Rate), "7.25");
    // 2 x 7.25 = 14.50.
    EXPECT_EQ(win->TotM->text(), "14.50");
    ASSERT_TRUE(openBill());
    ASSERT_TRUE(typeCell(bill->Grid, 0, C::ItemCode, "A010001"));
    EXPECT_EQ(bill->Grid->lineModel()->cellText(0, C::Rate), "7.25");
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ProductionTest, ALedgerLineOpensItsProductionInTheWindow) {
    platform::ScriptedMessages boxes;
    ASSERT_TRUE(openProduction());
    enterComponents({{"A010001", "1"}});  // 4.00
    enterProduct("P010001", "3", "4");
    typeCost(win->TotL, "8");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0);
    const qint64 tranNo = win->LastTranNo;
    // With the window gone, the drill-down has to open one itself, and the registry is then asked
    // for it by name.
    delete win.data();
    // 42 is the transaction type that productions are stored under.
    EXPECT_EQ(documents::DrillDownToVoucher(QString::number(tranNo), "42"), documents::DrillDownOutcome::Opened);
    win = qobject_cast<documents::Production*>(platform::WindowRegistry::instance().find("Production"));
    // The cast gives null if the registered window is of another type, so this also proves that
    // the production window was the one opened.
    ASSERT_TRUE(win);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), tranNo);
    EXPECT_EQ(cellOut(C::Quantity), "3.00");
    // 4.00 of material and 8.00 of labour, equal to the product's 3 x 4.00.
    EXPECT_EQ(win->TotCOP->text(), "12.00");
    EXPECT_EQ(session::loginState().LOpen, 0);
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace

namespace {

// A component line of a production or a bill of materials is priced at its cost rounded to two
// decimals, as its grid shows it, and stores that rate: screws costing 3.1982 (3.198214 held),
// timber at 1,265.2077 and polish at 148.6667. Every later reading of a stored line, the inventory
// ledger's included, then gives quantity x rate = amount.
struct PricedComponent {
    const char* item;
    const char* quantity;
    const char* shownRate;
    const char* amount;
    const char* ledgerLine;  // quantity, unit, rate and amount as the item's ledger reads them
};
// The rate is rounded before it is multiplied: 288 x 3.20 = 921.60, where the held 3.198214 would
// give 921.09. For timber 10.5 x 1,265.21 = 13,284.705, which rounds to 13,284.71.
const PricedComponent kPricedComponents[] = {
    {"C010001", "288", "3.20", "921.60", "288.00 Pcs 3.20 921.60"},
    {"C010002", "10.5", "1265.21", "13284.71", "10.50 Cft 1,265.21 13284.71"},  // not 13,284.68
    {"C010003", "0.75", "148.67", "111.50", "0.75 Ltr 148.67 111.50"},          // 111.5025
};

enum class PricedWindow { Production, BillOfMaterials };
// Runs the same component lines through either window; the parameter decides which one a run opens
// and reads.
class ComponentRates : public ProductionTest, public ::testing::WithParamInterface<PricedWindow> {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax1Rate, "
                       "Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                       "('C010001', 'Screws', 'Pcs', 3.198214, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                       "('C010002', 'Timber', 'Cft', 1265.2077, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                       "('C010003', 'Polish', 'Ltr', 148.6667, 1, 0, 1, 0, 1, 0, 'A', 'A01')");
        // The items were inserted behind the session's back, so its list is read again before
        // their codes are typed.
        session::reloadItemList();
    }
    // Call this only after the window named by the parameter has been opened, since it follows
    // that window's pointer.
    documents::ItemLineGrid* grid() { return GetParam() == PricedWindow::Production ? win->GridIn : bill->Grid; }
    QString cell(int row, int column) { return grid()->lineModel()->cellText(row, column); }
};

TEST_P(ComponentRates, ALineStoresTheRateItIsPricedAt) {
    platform::ScriptedMessages boxes;
    const bool production = GetParam() == PricedWindow::Production;
    ASSERT_TRUE(production ? openProduction() != nullptr : openBill() != nullptr);
    if (!production) {
        // The bill takes its product code up front; the production gets its product after the
        // components, once their total is known.
        bill->ICode->setFocus();
        QTest::keyClicks(bill->ICode, "P010001");
    }
    const int lines = int(std::size(kPricedComponents));
    for (int row = 0; row < lines; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(typeCell(grid(), row, C::ItemCode, kPricedComponents[row].item));
        typeCell(grid(), row, C::Quantity, kPricedComponents[row].quantity);
        EXPECT_EQ(cell(row, C::Rate), kPricedComponents[row].shownRate);
        EXPECT_EQ(cell(row, C::Amount), kPricedComponents[row].amount);
    }
    QLineEdit* materials = production ? win->TotM : bill->TExc;
    // 921.60 + 13,284.71 + 111.50 = 14,317.81, the sum of the rounded amounts.
    EXPECT_EQ(materials->text(), "14317.81");
    // One piece at exactly the material total, with no other cost, satisfies the production's cost
    // check.
    if (production) enterProduct("P010001", "1", "14317.81");
    QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 tranNo = production ? win->LastTranNo : bill->LastTranNo;
    // Rows with StockOut set are the components, and the order by Serial makes them line up with
    // kPricedComponents.
    QSqlQuery q = db::exec(conn, "SELECT StockOut, Rate, GrossAmt FROM StockFlow WHERE TranNo = ? AND StockOut IS NOT NULL "
                                 "ORDER BY Serial",
                           {tranNo});
    for (int row = 0; row < lines; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(q.next());
        const db::Decimal quantity = db::Decimal::fromVariant(q.value(0)), rate = db::Decimal::fromVariant(q.value(1));
        EXPECT_EQ(rate, dec(kPricedComponents[row].shownRate));
        EXPECT_EQ(db::Decimal::fromVariant(q.value(2)), dec(kPricedComponents[row].amount));
        // Recomputing from the two stored figures must give the stored amount, which fails if the
        // unrounded cost was stored as the rate: 10.5 x 1,265.2077 gives 13,284.68.
        EXPECT_EQ(db::Decimal::productRounded(quantity, rate, 2), dec(kPricedComponents[row].amount));
    }
    // No further component row may exist, so a line stored twice is caught as well.
    EXPECT_FALSE(q.next());
    if (production) {
        // The item's ledger reads each line back as it was priced.
        const session::LoginState& s = session::loginState();
        for (const PricedComponent& c : kPricedComponents) {
            SCOPED_TRACE(c.item);
            const reports::StockLedgerResult ledger =
                reports::loadStockLedger(conn, s.FYID, s.CompanyID, c.item, kMainStore, std::nullopt);
            // These items were created for this test, so the one row is the line just saved.
            ASSERT_EQ(ledger.rows.rowCount(), 1);
            // formatQuantity groups thousands and toString does not, which is why the expected
            // timber line reads 1,265.21 beside 13284.71.
            const auto figure = [&](const char* column) {
                return db::formatQuantity(db::Decimal::fromVariant(ledger.rows.value(0, column)));
            };
            EXPECT_EQ(QStringList({figure("StockOut"), ledger.rows.value(0, "Unit").toString(), figure("Rate"),
                                   db::Decimal::fromVariant(ledger.rows.value(0, "GrossAmt")).toString(2)})
                          .join(' '),
                      c.ledgerLine);
        }
    }
    // Opened again, each line shows what it was priced at.
    press(production ? win->PrevBttn : bill->PrevBttn);
    // These values come from the stored lines; timber must read 13284.71 again and not an amount
    // worked out from the held cost.
    for (int row = 0; row < lines; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, C::Rate), kPricedComponents[row].shownRate);
        EXPECT_EQ(cell(row, C::Amount), kPricedComponents[row].amount);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ComponentRates,
                         ::testing::Values(PricedWindow::Production, PricedWindow::BillOfMaterials),
                         [](const auto& i) {
                             // The returned text becomes the end of the test's name in place of an
                             // index, so it may hold only letters, digits and underscores and must
                             // differ between the two windows.
                             return std::string(i.param == PricedWindow::Production ? "Production" : "BillOfMaterials");
                         });

}  // namespace
