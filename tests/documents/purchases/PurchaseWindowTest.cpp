/*
 * Tests the purchase bill window from typing to storage, printing, searching and deleting. The
 * fixture types a Bill and saves it, and the tests compare the header, stock lines, ledger lines
 * and the payable open item in AgingCr with amounts worked out by hand. Later tests write a
 * payment's settlement straight into the database and check that the bill can then not be changed
 * in ways that contradict it. Message boxes, previews and modal windows are taken over by
 * handlers, which must be in place before the button press that needs them. The last tests close
 * the window while one of its dialogs is open.
 */
#include "documents/purchases/PurchaseFixture.h"

#include "documents/purchases/PurchaseBill.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "platform/ModalChecks.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using db::Decimal;
using documents::FindForm;
namespace C = documents::ItemColumn;

namespace {

// Adds what the window tests share: the text of whatever an action prints, and one header column
// of a stored bill.
class PurchaseWindow : public PurchaseFixture {
protected:
    QString printed(const std::function<void()>& action) {
        QString text;
        // If the action shows no preview the text stays empty, which is how a refused print is
        // recognised. With several previews the last one counts. The check for cut texts runs on
        // everything printed through here, so a test gets it without asking.
        platform::setPreviewHandler([&](const platform::ReportDocument& d) {
            text = pdfText(d);
            EXPECT_EQ(cutTexts(d), QStringList());  // headings too wide for their cells go on over two lines
        });
        action();
        // The handler refers to the local text above and would point at a dead variable if it
        // stayed set after the return.
        platform::clearPreviewHandler();
        return text;
    }
    QString column(qint64 t, const QString& c) {
        // The name goes into the statement as a quoted identifier, because a bound parameter can
        // only be a value. Amounts come back as text too, so they are turned into decimals before
        // comparing.
        return value(QString("SELECT \"%1\" FROM Transactions WHERE TranNo = ?").arg(c), {t}).toString();
    }
};

const QString kGroups = "(Bolt - 10Pcs @Rs.10.5 =Rs.105 +S.Tax Rs.17 =Rs.122) "
                        "(Nut - 2.5Kg @Rs.200 =Rs.500 +S.Tax Rs.87 =Rs.587) ";

TEST_F(PurchaseWindow, ABillTypedSavedReopenedEditedAgreesInEveryTable) {
    ASSERT_TRUE(open());
    EXPECT_EQ(win->windowTitle(), "Purchases (Sales Tax)");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->IncomeCode->text(), "50001002");
    EXPECT_EQ(win->IncomeAcc->text(), "Purchases");
    EXPECT_EQ(win->lines().rowCount(), 500);
    // The fixture leaves row 1 of the grid empty, with Bolt in row 0 and Nut in row 2. That gap
    // lets the test see that saving closes it.
    enter(Bill{});
    type(win->D2, "4");
    type(win->D2Dt, "02-07");
    // The vendor fill: name read-only, terms from the account, no employee.
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_TRUE(win->PartyNameTxt->isReadOnly());
    EXPECT_EQ(win->PartyAddress->text(), "4 Mill Road");
    EXPECT_EQ(win->Terms->text(), "30 days");
    EXPECT_EQ(win->EmpList->currentText(), "");
    // Purchase price as the rate, whole-unit taxes with halves to even.
    EXPECT_EQ(cell(0, C::Rate), "10.50");
    // 16% of 105.00 is 16.80, stored as 17.00.
    EXPECT_EQ(cell(0, C::Tax1Amt), "17.00");
    EXPECT_EQ(cell(2, C::Tax2Amt), "2.00");
    EXPECT_EQ(cell(2, C::ValueInclTax), "587.00");
    // Line values give 105 + 500 = 605.00 and sales tax 17 + 85 = 102.00. The second tax of 2.00
    // has no part in the 102.00 but is in the 709.00. Carriage of -9.00 brings the net to 700.00,
    // and 300.00 paid leaves 400.00.
    EXPECT_EQ(win->TExc->text(), "605.00");
    EXPECT_EQ(win->GST->text(), "102.00");
    EXPECT_EQ(win->TInc->text(), "709.00");
    EXPECT_EQ(win->NetTotal->text(), "700.00");
    EXPECT_EQ(win->Balance->text(), "400.00");
    EXPECT_EQ(win->AmtWords->text(), session::loginState().CurrencyName + " seven hundred and 00/100 only.");

    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = lastBill();
    EXPECT_EQ(win->DocNo->text(), "2");  // a new bill follows

    // Header.
    EXPECT_EQ(column(t, "DocNo"), "1");
    EXPECT_EQ(column(t, "D1"), "V-77");
    EXPECT_EQ(column(t, "D2"), "4");
    // The order date is kept just as typed, without a year, so it is text and not a date that can
    // be calculated with.
    EXPECT_EQ(column(t, "D2Date"), "02-07");
    EXPECT_EQ(column(t, "PartyCode"), "50001002");
    EXPECT_EQ(column(t, "PartyCode2"), "21001005");
    EXPECT_EQ(column(t, "Text1"), "Beta Supplies");
    EXPECT_EQ(column(t, "Nature"), "30 days");
    EXPECT_EQ(column(t, "WordsAmt"), "seven hundred and 00/100 only.");
    // Compared as decimals, because the stored text of an amount may have more or fewer trailing
    // zeros than the figure written here.
    for (auto [c, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Tax1", "102"}, {"Tax2", "2"}, {"Carriage", "-9"}, {"TrAmount", "700"}, {"Received", "300"},
             {"Balance", "400"}, {"Discount", "0"}, {"AdditionalTax", "0"}})
        EXPECT_EQ(Decimal::fromVariant(column(t, c)), Decimal::fromString(expected)) << c;
    // Lines: numbered without the gap, quantities in.
    QSqlQuery s = db::exec(conn, "SELECT Serial || ' ' || ItemCode || ' ' || StockIn || ' ' || COALESCE(StockOut, '-') || "
                                 "' ' || Packs FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList stock;
    while (s.next()) stock << s.value(0).toString();
    // Bolt and Nut are numbered 1 and 2 although they were typed in rows 0 and 2. StockOut stays
    // NULL on a purchase and shows as the dash.
    EXPECT_EQ(stock, (QStringList{"1 A010001 10.0 - 1", "2 A010002 2.5 - 1"}));
    // Ledger lines in their order, with their narrations.
    EXPECT_EQ(ledger(t), (QStringList{"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                      "50001004 Cr 9.00", "21001005 Dr 300.00", "10001001 Cr 300.00",
                                      "21001005 Cr 700.00"}));
    QSqlQuery n = db::exec(conn, "SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList narrations;
    while (n.next()) narrations << n.value(0).toString();
    // In ledger order. The cash line names the bill's serial and the vendor's invoice as 1/V-77,
    // and the two lines on the vendor's own account omit the vendor's name.
    EXPECT_EQ(narrations, (QStringList{"Beta Supplies - " + kGroups, "Beta Supplies - " + kGroups,
                                       "Beta Supplies - " + kGroups, "Beta Supplies - " + kGroups, kGroups,
                                       "Beta Supplies - Invoice No 1/V-77", kGroups}));
    // The payable open item under the vendor's invoice number.
    QSqlQuery a = db::exec(conn, "SELECT DocNo, VendorInvNo, PartyCode, TranType, TrAmount, TrAmountExTax, Payment, "
                                 "TotPayment FROM AgingCr WHERE TranNo = ?", {t});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 1);
    EXPECT_EQ(a.value(1).toString(), "V-77");
    EXPECT_EQ(a.value(2).toLongLong(), kBeta);
    EXPECT_EQ(a.value(3).toInt(), 21);
    EXPECT_EQ(Decimal::fromVariant(a.value(4)), Decimal::fromString("700"));
    // The column expected to hold 102 is TrAmountExTax. Despite its name it carries the sales tax
    // total here, not an amount without tax.
    EXPECT_EQ(Decimal::fromVariant(a.value(5)), Decimal::fromString("102"));
    EXPECT_EQ(Decimal::fromVariant(a.value(6)), Decimal::fromString("300"));
    EXPECT_EQ(Decimal::fromVariant(a.value(7)), Decimal::fromString("300"));
    EXPECT_FALSE(a.next());
    const documents::LedgerSums sums = documents::ledgerSums(conn, t);
    EXPECT_EQ(sums.debit, sums.credit);

    // Reopened by "Last": the stored copies show; an edit pays in full.
    db::exec(conn, "UPDATE AccLevel3 SET AccName = 'Beta Supplies Ltd' WHERE AccCode = 21001005");
    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(win->NetTotal->text(), "700.00");
    EXPECT_EQ(win->Received->text(), "300.00");
    // The reopened lines come from the stored rows, so Nut now stands in row 1 where the gap was.
    EXPECT_EQ(cell(1, C::ItemCode), "A010002");
    EXPECT_EQ(win->lines().rowCount(), 500);
    type(win->Received, "700");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // With 700.00 of 700.00 paid the vendor drops out of the ledger altogether and cash is
    // credited directly. The old lines are replaced, not added to: 605 + 102 + 2 = 709 against 9 +
    // 700.
    EXPECT_EQ(ledger(t), (QStringList{"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                      "50001004 Cr 9.00", "10001001 Cr 700.00"}));
    EXPECT_EQ(amount("SELECT TotPayment FROM AgingCr WHERE TranNo = ?", {t}), Decimal::fromString("700"));
    // One row proves that the edit went into the stored bill and did not add another.
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 1);
}

TEST_F(PurchaseWindow, NegativeQuantitiesRatesAndTaxesAreRefusedWithTheirReasonAndNoStockWarningShows) {
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    type(win->D1, "V-77");
    type(win->PartyCodeTxt, "21001005");
    ASSERT_TRUE(typeCell(0, C::ItemCode, "A010001"));
    EXPECT_EQ(cell(0, C::Quantity), "0.00");
    ASSERT_TRUE(typeCell(0, C::Quantity, "99999"));  // far above any stock in hand
    EXPECT_EQ(cell(0, C::Quantity), "99999.00");
    // Purchases bring goods in, so a quantity above the stock in hand is no reason for a message.
    EXPECT_EQ(boxes.count(), 0);
    for (auto [column, what] : {std::pair{int(C::Quantity), "quantity"}, {int(C::Rate), "rate"},
                                {int(C::Tax1Amt), "sales tax"}}) {
        // The old value is put back at the end of the round. Otherwise the next round would hold
        // two negative figures, and the message might still name the earlier one.
        const QString before = cell(0, column);
        ASSERT_TRUE(typeCell(0, column, "-1")) << what;
        // Emptied after the typing, so that the count of one belongs to the save alone.
        boxes.clear();
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 1) << what;
        EXPECT_EQ(boxes.last().text, QString("The %1 of line 1 is below zero. Quantities, rates, discounts and taxes "
                                             "cannot be below zero.").arg(what));
        ASSERT_TRUE(typeCell(0, column, before)) << what;
    }
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 0);
}

// One way of paying a bill for ten Bolts, with the ledger lines it must produce. Amounts are
// strings because they are typed into the window as they stand.
struct LedgerCase {
    const char* name;
    const char* vendor;
    const char* carriage;
    const char* paid;
    QStringList lines;
};

// Takes its cases as parameters, so each way of paying runs as a test of its own on a newly opened
// window.
class PurchaseLedger : public PurchaseFixture, public ::testing::WithParamInterface<LedgerCase> {};

TEST_P(PurchaseLedger, LinesFollowWhatWasPaidAndTheCarriage) {
    const LedgerCase& c = GetParam();
    ASSERT_TRUE(open());
    Bill b;
    b.vendor = c.vendor;
    b.lines = {{"A010001", "10"}};
    b.carriage = c.carriage;
    b.paid = c.paid;
    const qint64 t = save(b);
    ASSERT_GT(t, 0);
    EXPECT_EQ(ledger(t), c.lines);
    // The open item is written for the cash vendor too, settled by what was paid.
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 1);
    // The paid amount is also the settled amount on the open item, so a bill paid in full is
    // stored there with nothing left to pay.
    EXPECT_EQ(amount("SELECT TotPayment FROM AgingCr WHERE TranNo = ?", {t}), Decimal::fromString(c.paid));
}

// Ten Bolts cost 105.00 plus 17.00 tax, 122.00. With 50.00 carriage the amount to pay is 172.00,
// and positive carriage is debited. A bill paid in full has no vendor line, whether the vendor is
// an ordinary one or the cash account. The last argument names the tests, and GoogleTest wants
// those names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseLedger,
    ::testing::Values(
        LedgerCase{"OnCredit", "21001005", "0", "0", {"50001002 Dr 105.00", "22001002 Dr 17.00", "21001005 Cr 122.00"}},
        LedgerCase{"PaidInFullWithCarriage", "21001005", "50", "172",
                   {"50001002 Dr 105.00", "22001002 Dr 17.00", "50001004 Dr 50.00", "10001001 Cr 172.00"}},
        LedgerCase{"CashVendorPaidInFull", "21001001", "0", "122",
                   {"50001002 Dr 105.00", "22001002 Dr 17.00", "10001001 Cr 122.00"}}),
    [](const ::testing::TestParamInfo<LedgerCase>& i) { return std::string(i.param.name); });

// One mistake to make on an otherwise correct bill and the message it must bring. The window is
// passed in when the mistake is made, so the entry does not hold on to one.
struct Fault {
    const char* name;
    std::function<void(purchases::PurchaseBills&)> apply;
    QString message;
};

// All faults at once show the first refusal; taking them away one by one from
// the front shows each following refusal in turn, and nothing is written.
TEST_F(PurchaseWindow, ChecksRefuseInTheirOrderWithTheirTexts) {
    ASSERT_TRUE(open());
    Bill first;
    first.lines = {{"A010001", "10"}};
    first.carriage = "0";
    first.paid = "0";
    // The stored bill gives two faults something to collide with: DuplicateSerial needs serial 1
    // taken, and SameVendorInvoice needs the same vendor, number and date.
    ASSERT_GT(save(first), 0);  // serial 1, V-77, today
    const session::LoginState& s = session::loginState();
    // The position in the list is the expected position of the check. Some faults write to the
    // same box, such as DuplicateSerial and NoSerial, so there the one applied last is what the
    // window sees. The net of the fresh bill is 122.00: 122.01 paid is just too much, and carriage
    // of -1000 takes it to -878.00. SameVendorInvoice types v-77 against the stored V-77, so case
    // makes no difference.
    const QVector<Fault> faults = {
        {"DuplicateSerial", [](purchases::PurchaseBills& w) { type(w.DocNo, "1"); },
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"BeforeYear", [&](purchases::PurchaseBills& w) { w.TrDate->setDate(s.FYStart.addDays(-1)); },
         "Transaction date cannot be before starting date of financial year."},
        {"AfterYear", [&](purchases::PurchaseBills& w) { w.TrDate->setDate(s.FYEnd.addDays(1)); },
         "Transaction date cannot be after ending date of financial year."},
        {"NoSerial", [](purchases::PurchaseBills& w) { type(w.DocNo, ""); }, "Serial number must be a numeric figure."},
        {"NoVendorInvoice", [](purchases::PurchaseBills& w) { type(w.D1, ""); }, "Select correct vendor invoice number."},
        {"NoExpenseAccount", [](purchases::PurchaseBills& w) { type(w.IncomeCode, ""); }, "Select a correct expense account."},
        {"NoVendor", [](purchases::PurchaseBills& w) { type(w.PartyCodeTxt, ""); },
         "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase."},
        {"CashVendorOnCredit", [](purchases::PurchaseBills& w) { type(w.PartyCodeTxt, "21001001"); },
         "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / Cash "
         "Purchase Account."},
        {"NoLocation", [](purchases::PurchaseBills& w) { w.LocationList->setEditText("Nowhere"); },
         "Select a correct location of inventory."},
        {"WrongJob", [](purchases::PurchaseBills& w) { w.JobList->setEditText("J-99"); },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"WrongEmployee", [](purchases::PurchaseBills& w) { w.EmpList->setEditText("Nobody"); },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"NetBelowZero", [](purchases::PurchaseBills& w) { type(w.Carriage, "-1000"); },
         "The net total of this bill is below zero. Correct the carriage or the lines before saving."},
        // Pasted, where no key puts a minus: "-100" would leave the bill open above its cost.
        {"PaidBelowZero", [](purchases::PurchaseBills& w) { windowtest::pasteOver(w.Received, "-100"); },
         "The amount paid cannot be less than 0.00."},
        {"PaidAboveNet", [](purchases::PurchaseBills& w) { type(w.Received, "122.01"); },
         "Amount paid cannot be greater then the total payable."},
        {"CustomerAsVendor", [](purchases::PurchaseBills& w) { type(w.PartyCodeTxt, "12001005"); },
         purchases::text::kNotVendor},
        {"IncomeAsExpense", [](purchases::PurchaseBills& w) { type(w.IncomeCode, "40001001"); },
         purchases::text::kNotPurchaseAccount},
        {"SameVendorInvoice", [](purchases::PurchaseBills& w) { type(w.D1, "v-77"); },
         "Another bill of this party with the same invoice number and date is already stored, so the two could "
         "not be settled apart. Change the invoice number or the date."},
    };
    QVector<windowtest::SaveFault> each;
    // The shared helper knows nothing of purchase windows and takes functions without arguments.
    // The mistake is copied into the wrapper, and the window is looked up only when the wrapper
    // runs.
    for (const Fault& f : faults) each.append({f.name, [this, apply = f.apply] { apply(*win); }, f.message});
    platform::ScriptedMessages boxes;
    // The helper gets the message boxes, the faults, a way back to a correct bill, the button to
    // press and a count of stored bills. The correct bill uses V-90, because V-77 would be refused
    // as a duplicate by itself.
    windowtest::expectRefusalsInOrder(
        boxes, each,
        [this] {
            press(win->CancelBttn);  // a fresh bill
            Bill b;
            b.vendorInv = "V-90";
            b.lines = {{"A010001", "10"}};
            b.carriage = "0";
            b.paid = "0";
            enter(b);
        },
        win->SaveBttn, [this] { return rows("Transactions", "TranType = 21"); });
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 1);
}

TEST_F(PurchaseWindow, ASettledBillKeepsItsKeyAndACancelledOneHasNoOpenItem) {
    ASSERT_TRUE(open());
    Bill b;
    b.lines = {{"A010001", "10"}};
    b.paid = "0";
    b.carriage = "0";
    const qint64 t = save(b);
    ASSERT_GT(t, 0);
    const session::LoginState& s = session::loginState();
    // The payment is written as a bare header of type 29, without its own window. Its key is kept
    // because the settlement rows are stored under the payment and not under the bill.
    const qint64 payment = db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, "
                                          "UserAdded, UserEdited, Posted) VALUES (1, 29, ?, ?, 1, 1, 1, 1)",
                                    {QDate::currentDate().toString(Qt::ISODate), s.FYID})
                               .lastInsertId()
                               .toLongLong();
    const auto open = documents::OpenInvoiceBalance(conn, {documents::AgingTable::AgingCr, {}, s.FYID, 1, kBeta});
    // A bill can be settled only once it is posted, and saving posts it only when AutoPost is on.
    // Without that setting there is no open item to pay, and the test ends at the next line.
    ASSERT_EQ(open.size(), s.AutoPost ? 1 : 0);
    if (open.isEmpty()) return;
    documents::SettlementAmounts paid;
    paid.payment = paid.totPayment = Decimal::fromString("30");
    // Sets 30.00 of the payment against the bill by writing a row to AgingCr under the payment's
    // number. The 29 and 1 given to the item are what the messages later show as Cash Payment No.
    // 1.
    documents::writeGridItems(conn, documents::AgingTable::AgingCr, payment, kBeta,
                              {documents::settlementItem(29, 1, QDate::currentDate(), open[0], paid)}, s.FYID, 1);
    press(win->RetBttn);
    // The vendor's invoice number is part of the key by which the payment finds its bill. Changing
    // it would leave the 30.00 settled against a bill that no longer exists.
    type(win->D1, "V-78");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Payments have been settled against this bill, so its serial, date and party cannot be "
                                 "changed. Set against it: Cash Payment No. 1.");
    // The same key saves, but not cancelled while the payment stands.
    type(win->D1, "V-77");
    // The number is back to V-77, so the key check passes and the cancellation itself is what gets
    // refused.
    win->CancelOption->setChecked(true);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, "Payments have been settled against this bill, so it cannot be cancelled. Delete "
                                 "them first. Set against it: Cash Payment No. 1.");
    // Without it, cancelled, the bill keeps its lines but no open item.
    db::exec(conn, "DELETE FROM AgingCr WHERE TranNo = ?", {payment});
    press(win->SaveBttn);
    // The count includes the two earlier refusals, so staying at two means that this save raised
    // no message.
    ASSERT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 0);
    // The three ledger lines are goods, tax and vendor. They stay with the cancelled bill, as does
    // its stock line; only the payable is taken away.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {t}), 3);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 1);
}

TEST_F(PurchaseWindow, ANineDigitProposedSerialShowsWholeWhereEightAreTyped) {
    db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, UserAdded, UserEdited, "
                   "Posted) VALUES (123456788, 21, ?, ?, 1, 1, 1, 1)",
             {inYear(3).toString(Qt::ISODate), session::loginState().FYID});
    ASSERT_TRUE(open());
    // The proposal is the highest stored serial plus one, 123456788 + 1, and it has nine digits
    // where typing allows eight. It has to be shown whole, as a shortened number would be a
    // different serial.
    EXPECT_EQ(win->DocNo->text(), "123456789");
    // Longer than the eight digits typed, it takes Backspace alone; typed afresh, eight digits.
    win->DocNo->setFocus();
    win->DocNo->selectAll();
    // Everything is selected, so this key would normally replace the number. It changes nothing,
    // while Backspace below clears the box and normal typing starts again.
    QTest::keyClick(win->DocNo, Qt::Key_5);
    EXPECT_EQ(win->DocNo->text(), "123456789");
    QTest::keyClick(win->DocNo, Qt::Key_Backspace);
    QTest::keyClicks(win->DocNo, "987654321");
    // Nine digits were typed and the ninth was not taken.
    EXPECT_EQ(win->DocNo->text(), "98765432");
    // The names and texts of its own: the price caption, and no Posted box in sight.
    EXPECT_EQ(win->PriceLbl->text(), "Purchase Price " + session::loginState().CurrencySymbol + ":");
    EXPECT_FALSE(win->PostOpt->isVisibleTo(win));
}

TEST_F(PurchaseWindow, ALocationTypedAndSavedWithCtrlSIsTheOneStored) {
    db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store'), "
                   "(2, 'Shop')");
    ASSERT_TRUE(open());
    // Starts from Main Store, so that a stored 2 can only have come from the typed name.
    win->LocationList->setCurrentIndex(win->LocationList->findData(1));
    Bill b;
    b.lines = {{"A010001", "10"}};
    b.paid = "0";
    enter(b);
    QLineEdit* edit = win->LocationList->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "shop");
    platform::ScriptedMessages boxes;
    // The shortcut is pressed while the cursor is still in the box. No focus change or Enter has
    // confirmed the text, so the save itself has to turn "shop" into location 2, whatever the case
    // of the letters.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = lastBill();
    EXPECT_EQ(column(t, "LocationFrom"), "2");
    // The header and the stock line each hold a location, and both must follow the typed one.
    EXPECT_EQ(value("SELECT LocationID FROM StockFlow WHERE TranNo = ?", {t}).toInt(), 2);
}

// A posted bill of 122.00 (Bolt 10) with 30.00 of it settled by a payment.
class SettledBill : public PurchaseWindow {
protected:
    qint64 bill = 0;
    qint64 payment = 0;
    void SetUp() override {
        PurchaseWindow::SetUp();
        // Set before the bill is saved, because only a posted bill has the open item that settle()
        // looks up.
        session::loginState().AutoPost = 1;
        ASSERT_TRUE(open());
        Bill b;
        b.lines = {{"A010001", "10"}};
        b.paid = "0";
        b.carriage = "0";
        bill = save(b);
        ASSERT_GT(bill, 0);
        payment = db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, "
                                 "UserAdded, UserEdited, Posted) VALUES (1, 29, ?, ?, 1, 1, 1, 1)",
                           {QDate::currentDate().toString(Qt::ISODate), session::loginState().FYID})
                      .lastInsertId()
                      .toLongLong();
    }
    // Expects the bill to be the vendor's single open item and sets 30.00 against it. Should that
    // fail, the assertion ends only this function and the calling test goes on.
    void settle() {
        const session::LoginState& s = session::loginState();
        const auto open = documents::OpenInvoiceBalance(conn, {documents::AgingTable::AgingCr, {}, s.FYID, 1, kBeta});
        ASSERT_EQ(open.size(), 1);
        documents::SettlementAmounts paid;
        paid.payment = paid.totPayment = Decimal::fromString("30");
        documents::writeGridItems(conn, documents::AgingTable::AgingCr, payment, kBeta,
                                  {documents::settlementItem(29, 1, QDate::currentDate(), open[0], paid)}, s.FYID, 1);
    }
    // Posted flag, cancel flag and amount in one string, so a single comparison shows whether a
    // refused action changed the header.
    QString stored() {
        return value("SELECT Posted || ' ' || Cancel || ' ' || TrAmount FROM Transactions WHERE TranNo = ?", {bill})
            .toString();
    }
};

TEST_F(SettledBill, IsNeitherCancelledUnPostedDeletedNorCutBelowWhatIsSettled) {
    settle();
    const QString before = stored();
    const QString settled = "Payments have been settled against this bill, so it cannot be %1. Delete them first. Set "
                            "against it: Cash Payment No. 1.";
    // The lowest net allowed is what payments have settled plus what the bill itself records as
    // paid. One Bolt makes 12.50, below 30.00. Three make 31.50 + 5.00 = 36.50, which would pass
    // by itself but not with 10.00 paid, when the limit is 40.00.
    const struct {
        const char* name;
        std::function<void()> act;
        QString text;
        QString title;
    } cases[] = {
        {"cancel", [&] { win->CancelOption->setChecked(true); press(win->SaveBttn); }, settled.arg("cancelled"),
         "Cannot Save"},
        {"un-post", [&] { press(win->PostBttn); press(win->SaveBttn); }, settled.arg("un-posted"), "Cannot Save"},
        {"cut", [&] { typeCell(0, C::Quantity, "1"); press(win->SaveBttn); },
         "Payments of 30.00 have been settled against this bill, so its net total cannot be less than 30.00. Set "
         "against it: Cash Payment No. 1.",
         "Cannot Save"},
        {"cut with paid", [&] { typeCell(0, C::Quantity, "3"); type(win->Received, "10"); press(win->SaveBttn); },
         "Payments of 30.00 have been settled against this bill, so its net total cannot be less than 40.00. Set "
         "against it: Cash Payment No. 1.",
         "Cannot Save"},
        {"delete", [&] { press(win->DelBttn); }, settled.arg("deleted"), "Cannot Delete"},
    };
    for (const auto& c : cases) {
        // Loads the stored bill again, which drops the ticks and figures left in the window by the
        // refused attempt before.
        press(win->RetBttn);
        platform::ScriptedMessages boxes;
        c.act();
        // Deleting may ask for confirmation before it refuses, so more than one box is allowed and
        // the last one is compared.
        ASSERT_GE(boxes.count(), 1) << c.name;
        EXPECT_EQ(boxes.last().text, c.text) << c.name;
        EXPECT_EQ(boxes.last().title, c.title) << c.name;
        EXPECT_EQ(stored(), before) << c.name;
    }
    // Cut to exactly what is settled, it saves.
    press(win->RetBttn);
    platform::ScriptedMessages boxes;
    // The same 36.50 that was refused with 10.00 paid. With nothing paid on the bill the limit is
    // 30.00, so it is accepted.
    typeCell(0, C::Quantity, "3");  // 31.50 + 5.00 tax
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(amount("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {bill}), Decimal::fromString("36.5"));
}

// The bill is free when the question appears and settled by the time it is answered. A check made
// only before the question would let the delete through and leave the payment without its bill.
TEST_F(SettledBill, SettledElsewhereBetweenTheQuestionAndTheAnswerIsNotDeleted) {
    press(win->RetBttn);
    std::vector<platform::MessageRequest> shown;
    platform::setMessageHandler([&](const platform::MessageRequest& r) {
        shown.push_back(r);
        if (r.title == "Delete Confirmation") settle();  // another workstation pays the bill meanwhile
        // Answers Yes where the box offers it and Ok otherwise, so the question is confirmed and
        // the refusal after it is acknowledged.
        return r.buttons & int(platform::Button::Yes) ? platform::Button::Yes : platform::Button::Ok;
    });
    press(win->DelBttn);
    platform::clearMessageHandler();
    // Exactly the question and the refusal. Both the header and the open item must still be there,
    // as a delete stopped halfway would lose one of them.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().text, "Payments have been settled against this bill, so it cannot be deleted. Delete them "
                                 "first. Set against it: Cash Payment No. 1.");
    EXPECT_EQ(shown.back().title, "Cannot Delete");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {bill}), 1);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {bill}), 1);
}

// The company setting is changed directly in the database with no new login in between. The second
// save alters nothing on the bill, yet the stored flag must go from 0 to 1, so an edit may not
// simply carry the old flag along.
TEST_F(PurchaseWindow, AnEditAfterTheStockSettingChangedStoresTheNewFlag) {
    db::exec(conn, "UPDATE Companies SET StockMovement = 23 WHERE CompanyID = 1");  // bills move stock
    ASSERT_TRUE(open());
    const qint64 t = save(Bill{});
    EXPECT_EQ(value("SELECT InvLedger FROM Transactions WHERE TranNo = ?", {t}).toInt(), 0);
    db::exec(conn, "UPDATE Companies SET StockMovement = 13 WHERE CompanyID = 1");  // gate passes move it
    press(win->RetBttn);
    press(win->SaveBttn);
    EXPECT_EQ(value("SELECT InvLedger FROM Transactions WHERE TranNo = ?", {t}).toInt(), 1);
}

TEST_F(PurchaseWindow, PrintAndVoucherReadTheSavedBill) {
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    // Printing saves first, so an empty bill meets the same refusal as with the Save button and no
    // preview is reached.
    EXPECT_EQ(printed([&] { press(win->PrintBill); }), QString());  // refused: nothing prints
    EXPECT_EQ(boxes.last().text, "Select correct vendor invoice number.");

    enter(Bill{});
    type(win->D2, "4");
    type(win->D2Dt, "02-07");
    // Ticked so that the printed page has to carry the word CANCELLED. The voucher further down is
    // made without it and must not show the word.
    win->CancelOption->setChecked(true);
    const QString bill = printed([&] { press(win->findChild<QPushButton*>("PrintBill_0")); });
    for (const char* expected :
         {"PURCHASE INVOICE", "Purchase No. 1", "From: M/s Beta Supplies", "Vendor Invoice No. V-77",
          "Purchase Order No. 4", "Purchase Order Date 02-07", "CANCELLED", "1 Bolt 10.00 Pcs 10.50 105.00 16% 17.00 122.00",
          "2 Nut 2.50 Kg 200.00 500.00 17% 85.00 587.00", "Totals Rs 605.00 102.00 709.00", "Carriage & Freight Rs (9.00)",
          "Net Total Rs 700.00", "seven hundred and 00/100 only.", "Authorized Signatures", "Prepared By: Administrator"})
        EXPECT_TRUE(bill.contains(QString::fromUtf8(expected))) << expected << "\n" << bill.toStdString();
    // Serial 2 is proposed only because printing has stored the first bill.
    EXPECT_EQ(win->DocNo->text(), "2");  // a new bill after the preview
    EXPECT_FALSE(session::loginState().VoucherRst);

    press(win->RetBttn);
    win->CancelOption->setChecked(false);
    press(win->VoucherBttn);
    // The voucher is not printed by the button press itself but by a timer that the press starts.
    // Until then the Save button is disabled, so the bill cannot be saved again in between.
    EXPECT_TRUE(win->PrintTimer->isActive());
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    // Does what the timer would do, without waiting for it. Afterwards the Save button has to work
    // again.
    const QString voucher = printed([&] { win->AccountingVoucherPrint(); });
    for (const char* expected : {"PURCHASE VOUCHER", "Purchases", "605.00", "Cash in Hand", "Beta Supplies", "700.00"})
        EXPECT_TRUE(voucher.contains(QString::fromUtf8(expected))) << expected << "\n" << voucher.toStdString();
    EXPECT_FALSE(voucher.contains("CANCELLED"));
    EXPECT_TRUE(win->SaveBttn->isEnabled());
}

TEST_F(PurchaseWindow, ALongBillRepeatsItsHeaderOnEveryPageAndTotalsOnce) {
    ASSERT_TRUE(open());
    type(win->D1, "V-60");
    type(win->PartyCodeTxt, "21001005");
    documents::ItemLineModel* m = win->Grid->lineModel();
    // Sixty lines are enough to run past one page. They go straight into the grid's model, which
    // works out price and tax just as it does for typed cells.
    for (int r = 0; r < 60; ++r) {
        m->setData(m->index(r, C::ItemCode), "A010001");
        m->setData(m->index(r, C::Quantity), "1");
    }
    QVector<QStringList> pages;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { pages = pdfPages(d); });
    press(win->PrintBill);
    platform::clearPreviewHandler();
    ASSERT_GE(pages.size(), 2);
    int totals = 0;
    for (const QStringList& page : pages) {
        EXPECT_TRUE(page.join('\n').contains("PURCHASE INVOICE"));
        // Counted over the whole document, as a total repeated at the foot of a page would look
        // like a finished bill.
        totals += int(page.filter("Totals Rs").size());
    }
    EXPECT_EQ(totals, 1);
    // Tax is rounded line by line: 16% of 10.50 is 1.68, stored as 2.00, and sixty of those make
    // 120.00. Rounding once on 630.00 would give 101.00 instead.
    EXPECT_TRUE(pages.last().join('\n').contains("Totals Rs 630.00 120.00 750.00"));
}

TEST_F(PurchaseWindow, TheFindListSearchesLiterallyAndOpensTheBill) {
    ASSERT_TRUE(open());
    // The three numbers are chosen to tell searches apart. A search for a part of the number would
    // find all three with 77, and so would %77 if the sign were taken as a wildcard.
    for (auto [inv, vendor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"77", "21001005"}, {"A77", "21001006"}, {"%77", "21001005"}}) {
        Bill b;
        b.vendorInv = inv;
        b.vendor = vendor;
        b.lines = {{"A010001", "1"}};
        b.carriage = "0";
        b.paid = "0";
        b.cancelled = QString(inv) == "A77";
        ASSERT_GT(save(b), 0);
    }
    bool ran = false;
    // The Find window is modal, so nothing after the button press could reach it while it is open.
    // The runner is called in its place with the finished window and does the searching there.
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<FindForm*>(w);
        ASSERT_NE(f, nullptr);
        ran = true;
        EXPECT_EQ(f->windowTitle(), "Find Purchases (Sales Tax)");
        auto column = [f](int c) {
            QStringList out;
            for (int r = 0; r < f->rowsModel()->rowCount(); ++r) out << f->rowsModel()->index(r, c).data().toString();
            return out;
        };
        auto find = [f](const QString& field, const QString& v) {
            f->ColList->setCurrentIndex(f->ColList->findText(field));
            f->ValueBox->setText(v);
            QTest::mouseClick(f->FindBttn, Qt::LeftButton);
        };
        EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(column(2), (QStringList{"77", "A77", "%77"}));
        EXPECT_EQ(column(10), (QStringList{"", "Cancelled", ""}));
        // The invoice number has to match as a whole: neither A77 nor %77 is found.
        find("Vendor Invoice No.", "77");
        EXPECT_EQ(column(0), QStringList{"1"});
        find("Vendor Invoice No.", "%77");  // the sign is a character, not a wildcard
        EXPECT_EQ(column(0), QStringList{"3"});
        // A part of the vendor's name is enough, in any case. A new search starts from the full
        // list and does not narrow the previous result, as the amount search below shows by
        // finding all three again.
        find("Vendor Name", "MILL");
        EXPECT_EQ(column(0), QStringList{"2"});
        EXPECT_EQ(column(10), QStringList{"Cancelled"});
        platform::ScriptedMessages boxes;
        find("Serial No.", "x");
        EXPECT_EQ(boxes.last().text, "Give serial no. to find.");
        EXPECT_EQ(boxes.last().title, "Cannot Find");
        // The amount is compared as a number, so 12.5 finds bills of 12.50: one Bolt at 10.50 plus
        // 2.00 tax.
        find("Amount", "12.5");
        EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
        find("Serial No.", "3");
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(0, 0));
        // Opens the selected row in the bill window, so the row has to be made current first.
        f->openCurrent();
    });
    press(win->EditBttn);
    platform::WindowRegistry::instance().resetModalRunner();
    // The checks inside the runner count only if it was called at all.
    EXPECT_TRUE(ran);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "3");
    EXPECT_EQ(win->D1->text(), "%77");
    EXPECT_EQ(win->NetTotal->text(), "12.50");
}

TEST_F(PurchaseWindow, ThePurchaseOrderSerialProposesItsDate) {
    const session::LoginState& s = session::loginState();
    // Three purchase orders, type 92: number 7 is posted, 8 is not, and 9 is posted but cancelled.
    // Each is dated its own number of days after the start of the year, so a date taken from the
    // wrong order would show.
    for (auto [serial, posted, cancel] : {std::tuple{7, 1, 0}, {8, 0, 0}, {9, 1, 1}})
        db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, UserAdded, UserEdited, "
                       "Posted, Cancel) VALUES (?, 92, ?, ?, 1, 1, 1, ?, ?)",
                 {serial, s.FYStart.addDays(serial).toString(Qt::ISODate), s.FYID, posted, cancel});
    ASSERT_TRUE(open());
    type(win->D2, "7");
    EXPECT_EQ(win->D2Dt->text(), s.FYStart.addDays(7).toString("dd-MM-yyyy"));
    for (const char* other : {"8", "9", "x"}) {
        // A word no lookup could produce, typed anew before each number. It shows that an unusable
        // order leaves the date box alone instead of clearing it.
        type(win->D2Dt, "kept");
        type(win->D2, other);
        EXPECT_EQ(win->D2Dt->text(), "kept") << other;
    }
}

TEST_F(PurchaseWindow, DeletingAPostedBillAsksThePostRight) {
    ASSERT_TRUE(open());
    win->PostOpt->setChecked(true);
    const qint64 t = save(Bill{});
    // Makes sure the bill is posted, whatever the save made of the ticked box.
    db::exec(conn, "UPDATE Transactions SET Posted = 1 WHERE TranNo = ?", {t});
    // The window was opened under the first operator. It is removed and opened again after the
    // second login, so that it is built with that operator's rights.
    delete win.data();
    addOperator(2);
    withhold(161, 2);
    login(2);
    session::reloadItemList();
    ASSERT_TRUE(open());
    EXPECT_FALSE(win->PostBttn->isEnabled());
    // EditingRecord takes the document to load from this field, so it has to be set before the
    // call.
    session::loginState().LedgerRef = qint32(t);
    win->EditingRecord();
    platform::ScriptedMessages boxes;
    press(win->DelBttn);
    ASSERT_GE(boxes.count(), 1);
    // The first box is compared, because the lack of the right has to be reported before anything
    // else happens.
    EXPECT_TRUE(boxes.shown().first().text.startsWith("You do not have access to ")) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {t}), 1);
}

// A bill window closed by code (the main window closing its children, a timer) while its box or
// its print preview is open: the box or preview goes with it, and the window's own code stops
// there (a refusal that focuses a box of the window focuses nothing).
TEST_F(PurchaseWindow, ABillClosedWhileItsRefusalIsOpenGoesWithoutHarm) {
    const struct {
        const char* name;
        bool storedSerial;  // the serial of a stored bill typed on a new one
        QString text;
    } cases[] = {
        {"an empty bill", false, "Select correct vendor invoice number."},
        {"a stored serial", true, "This Serial No. already exists. Saving this would create duplicate values."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open());
        if (c.storedSerial) {
            ASSERT_NE(save(Bill{}), 0);
            type(win->DocNo, "1");
        }
        // Remembered here because the second case has stored a bill of its own and the first has
        // none. Comparing with it works for both.
        const qint64 stored = lastBill();
        const modalchecks::Seen seen = modalchecks::closeUnderModal(win, [&] { press(win->SaveBttn); });
        EXPECT_EQ(seen.className, "QMessageBox");
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.title, "Cannot Save");
        EXPECT_FALSE(seen.leftOpen);
        // The pointer empties itself when the window is destroyed, which shows that the window is
        // really gone and not just hidden.
        EXPECT_TRUE(win.isNull());
        EXPECT_EQ(lastBill(), stored);
        // Does nothing when the window is gone. If the check above failed, it clears the way for
        // the next case.
        delete win.data();
    }
}

TEST_F(PurchaseWindow, ABillClosedWhileItsPrintPreviewIsOpenStaysSaved) {
    ASSERT_TRUE(open());
    enter(Bill{});
    const modalchecks::Seen seen =
        modalchecks::closeUnderModal(win, [&] { press(win->findChild<QPushButton*>("PrintBill_0")); });
    EXPECT_EQ(seen.className, "QPrintPreviewDialog");
    EXPECT_FALSE(seen.leftOpen);
    EXPECT_TRUE(win.isNull());
    // The bill is stored before the preview opens, so closing the preview together with the window
    // cannot take it back.
    EXPECT_NE(lastBill(), 0);
    EXPECT_FALSE(session::loginState().VoucherRst);  // the print's rows went with the preview
}

}  // namespace
