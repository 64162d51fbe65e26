/*
 * Drives the credit note window as a user would and checks what reaches the database, the message
 * boxes and the printed pages. A test opens the window by name, fills it from a Note through the
 * fixture's helpers, presses a button, then reads the stored rows back with SQL or through the
 * ledger functions the program itself uses. The fixture supplies the connection, the window and an
 * invoice 7 of Gamma Traders for 1,000.00, against which a Note left at its defaults is set. The
 * message, choice and preview handlers stand in for dialogs, so they have to be installed before
 * the button that would raise one is pressed.
 */
#include "documents/trade/ReturnFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/sales/SaleReturns.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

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
namespace C = documents::ItemColumn;

namespace {

// Adds to the fixture the lookups that are particular to sale returns: one stored column of a
// note, the open balance of invoice 7, and a way to make sure a note is posted before it is saved.
class SaleReturnWindow : public ReturnFixture {
protected:
    // The column name is pasted into the SQL because an identifier cannot be bound; the
    // transaction number is bound. The result comes back as text, so numeric columns are compared
    // as strings or converted by the caller.
    QString column(qint64 t, const QString& c) {
        return value(QString("SELECT \"%1\" FROM Transactions WHERE TranNo = ?").arg(c), {t}).toString();
    }
    // Number, date, customer and kind together identify an invoice; the number alone does not,
    // since kinds 31 and 32 can both have the same serial. 31 is the kind with sales tax, 32 the
    // one without.
    documents::InvoiceKey invoiceKey() const { return {7, QString(), inYear(5), kGamma, 31}; }
    // Asks the settlement ledger afresh at each call, for the logged-in year and company, so it
    // can be called before and after a save to see the change.
    Decimal invoiceOpen() {
        const session::LoginState& s = session::loginState();
        return documents::invoiceBalance(conn, documents::AgingTable::AgingDr, invoiceKey(), s.FYID, s.CompanyID);
    }
    // The button toggles, so pressing it on a note that is already posted would unpost it.
    void posted() {
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
    }
};

// The part of the narration that lists the default note's two lines. The line totals 162 and 762
// make 924, which is the net total of 934 before the carriage of 10. The closing space belongs to
// the stored text and is compared too.
const QString kGroups = "(Bolt - 10Pcs @Rs.14 =Rs.140 +S.Tax Rs.22 =Rs.162) "
                        "(Nut - 2.5Kg @Rs.260 =Rs.650 +S.Tax Rs.112 =Rs.762) ";

// Follows one note through its whole life: typed, saved, edited to a return without payment,
// deleted. Invoice 7 starts with 1,000.00 open, and the balance is checked after each step: 466,
// then 66, then 1,000 again.
TEST_F(SaleReturnWindow, AReturnTypedAgainstAnInvoiceIsStoredAndLowersItsOpenBalance) {
    ASSERT_TRUE(open("SaleReturns"));
    EXPECT_EQ(win->windowTitle(), "Sale Returns / Credit Notes");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->IncomeCode->text(), "40001002");
    ASSERT_TRUE(win->NoteType);
    EXPECT_EQ(win->NoteType->currentText(), "Sale Return (Increases Inventory)");
    EXPECT_EQ(win->D1Dt->text(), QDate::currentDate().toString("dd-MM-yyyy"));
    // A return shows no second document number, and the column D2 is expected empty in the stored
    // row below.
    EXPECT_FALSE(win->D2->isVisibleTo(win));

    // The defaults of Note give 10 bolts and 2.5 nuts against invoice 7; only carriage and the
    // amount paid back are set here.
    Note n;
    n.carriage = "10";
    n.paid = "400";
    enter(n);
    // The returned invoice's date comes from the invoice.
    EXPECT_EQ(win->D1Dt->text(), inYear(5).toString("dd-MM-yyyy"));
    EXPECT_EQ(win->PartyNameTxt->text(), "Gamma Traders");
    EXPECT_EQ(cell(0, C::Rate), "14.00");
    // 10 x 14 + 2.5 x 260 = 140 + 650 = 790.
    EXPECT_EQ(win->TExc->text(), "790.00");
    // The two lines carry 22 + 112 = 134 of tax, but this box shows 132; the other 2.00 goes to
    // account 22001003 in the ledger rows below.
    EXPECT_EQ(win->GST->text(), "132.00");
    // 790 goods + 132 + 2 tax + 10 carriage = 934; less the 400 paid back, 534 stays to the
    // customer's credit.
    EXPECT_EQ(win->NetTotal->text(), "934.00");
    EXPECT_EQ(win->Balance->text(), "534.00");
    posted();
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    // The text after << is evaluated only if the assertion fails, and a failure here means there
    // is a box to read, so last() is not reached with an empty list.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // 35 is the transaction type of a sale return. The number is kept because later steps edit and
    // delete this same transaction.
    const qint64 t = lastOf(35);
    // The window has moved on to a new note, so everything after this has to be read from the
    // database and not from the boxes.
    EXPECT_EQ(win->DocNo->text(), "2");

    EXPECT_EQ(column(t, "D1"), "7");
    EXPECT_EQ(column(t, "D1Date"), inYear(5).toString("dd-MM-yyyy"));
    EXPECT_EQ(column(t, "D2"), "");
    // Text7 holds the index of the chosen note type: 0 for a return that brings goods back, 1 for
    // a rate adjustment.
    EXPECT_EQ(column(t, "Text7"), "0");
    // PartyCode stores the income account and PartyCode2 the customer, which is easy to take the
    // wrong way round.
    EXPECT_EQ(column(t, "PartyCode"), "40001002");
    EXPECT_EQ(column(t, "PartyCode2"), "12001005");
    EXPECT_EQ(column(t, "Text1"), "Gamma Traders");
    // The flag follows the InvPB setting for a return of goods; a rate adjustment is expected to
    // store 1, as the next test shows.
    EXPECT_EQ(column(t, "InvLedger").toInt(), session::loginState().InvPB == 1 ? 1 : 0);
    EXPECT_EQ(Decimal::fromVariant(column(t, "TrAmount")), Decimal::fromString("934"));
    // StockOut is NULL on goods coming in, and one NULL would turn the whole joined text into
    // NULL, hence the COALESCE to a dash.
    QSqlQuery s = db::exec(conn, "SELECT Serial || ' ' || ItemCode || ' ' || StockIn || ' ' || COALESCE(StockOut, '-') "
                                 "FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList stock;
    while (s.next()) stock << s.value(0).toString();
    EXPECT_EQ(stock, (QStringList{"1 A010001 10.0 -", "2 A010002 2.5 -"}));
    // Debits are 790 + 132 + 2 + 10 + 400 = 1,334 and credits 400 + 934 = 1,334. The customer
    // appears twice: debited with the cash handed out, credited with the whole note. The
    // comparison also fixes the order of the rows.
    EXPECT_EQ(ledger(t), (QStringList{"40001002 Dr 790.00", "22001002 Dr 132.00", "22001003 Dr 2.00",
                                      "60001001 Dr 10.00", "12001005 Dr 400.00", "10001001 Cr 400.00",
                                      "12001005 Cr 934.00"}));
    // Desc is a reserved word in SQL and needs its quotes. The seven texts are in the order of the
    // ledger rows above.
    QSqlQuery d = db::exec(conn, "SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList narrations;
    while (d.next()) narrations << d.value(0).toString();
    const QString named = "Gamma Traders - " + kGroups;
    // The rows of the income, tax and carriage accounts name the customer; the customer's own two
    // rows, fifth and seventh, leave the name out. The cash row reads 1/7, note 1 against invoice
    // 7.
    EXPECT_EQ(narrations, (QStringList{named, named, named, named, kGroups, "Gamma Traders - Invoice No 1/7", kGroups}));
    // The note is filed under the invoice it returns: DocNo and TranDate are those of invoice 7,
    // and the note's own number goes to DocNo2. This is what lets the ledger set the two against
    // each other.
    QSqlQuery a = db::exec(conn, "SELECT DocNo, DocNo2, TranDate, PartyCode, TranType, TrAmount, \"Return\", Payment, "
                                 "TotPayment FROM AgingDr WHERE TranNo = ?", {t});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 7);
    EXPECT_EQ(a.value(1).toInt(), 1);
    EXPECT_EQ(a.value(2).toString().left(10), inYear(5).toString(Qt::ISODate));
    EXPECT_EQ(a.value(3).toLongLong(), kGamma);
    EXPECT_EQ(a.value(4).toInt(), 35);
    // A note bills nothing, so TrAmount is zero. The return of 934 and the payment of -400,
    // negative because money went out, add up to TotPayment: 934 - 400 = 534.
    EXPECT_EQ(Decimal::fromVariant(a.value(5)), Decimal());
    EXPECT_EQ(Decimal::fromVariant(a.value(6)), Decimal::fromString("934"));
    EXPECT_EQ(Decimal::fromVariant(a.value(7)), Decimal::fromString("-400"));
    EXPECT_EQ(Decimal::fromVariant(a.value(8)), Decimal::fromString("534"));
    // One note makes one row here; a second would lower the invoice twice.
    EXPECT_FALSE(a.next());
    // The invoice's open balance and the pending list of the customer.
    EXPECT_EQ(invoiceOpen(), Decimal::fromString("466"));
    const session::LoginState& ls = session::loginState();
    // The pending list keeps the return and the payment apart, so the open amount is 1,000 - 934 +
    // 400 = 466, the same figure invoiceBalance gives.
    const auto pending = documents::OpenInvoiceBalance(conn, {documents::AgingTable::AgingDr, {}, ls.FYID, ls.CompanyID, kGamma});
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].docNo, 7);
    EXPECT_EQ(pending[0].returns, Decimal::fromString("934"));
    EXPECT_EQ(pending[0].balAmt, Decimal::fromString("466"));
    // The customer's balance and the stock the goods came back into.
    EXPECT_EQ(documents::balanceText(documents::accountBalance(conn, kGamma, ls.FYID, ls.CompanyID)), "466.00 Dr");
    // The stock rows are written under either setting of InvPB, but they count towards the
    // quantity in hand only when it is 0.
    EXPECT_EQ(documents::quantityInHand(conn, "A010001", ls.FYID, ls.CompanyID),
              ls.InvPB == 0 ? Decimal::fromString("10") : Decimal());

    // Edited to a return on account, then deleted: the balance follows.
    press(win->RetBttn);
    // RecordMode 0 is the state of a stored note being edited, so the next save rewrites that note
    // instead of adding one.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1->text(), "7");
    type(win->Received, "0");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Read with the same transaction number as before: the edit replaced the rows in place, and
    // the two that paid 400 in cash are gone.
    EXPECT_EQ(ledger(t), (QStringList{"40001002 Dr 790.00", "22001002 Dr 132.00", "22001003 Dr 2.00",
                                      "60001001 Dr 10.00", "12001005 Cr 934.00"}));
    // Without the payment the whole note counts against the invoice: 1,000 - 934 = 66.
    EXPECT_EQ(invoiceOpen(), Decimal::fromString("66"));
    press(win->RetBttn);
    press(win->DelBttn);
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {t}), 0);
    EXPECT_EQ(invoiceOpen(), Decimal::fromString("1000"));
}

// Covers the second note type together with the walk-in customer 12001001, whose name is typed
// freely and who cannot be left with a balance.
TEST_F(SaleReturnWindow, ARateAdjustmentAndAWalkInReturnStoreTheirFlagAndPayBackInFull) {
    ASSERT_TRUE(open("SaleReturns"));
    // Invoice 8 is of kind 32, without sales tax, and belongs to the walk-in customer; a note must
    // name an invoice of its own customer to be saved.
    const qint64 walkIn = storeTrade(32, 8, inYear(7), 12001001, "500");
    ASSERT_GT(walkIn, 0);
    Note n;
    n.reference = "8";
    n.party = "12001001";
    n.lines = {{"A010001", "1"}};
    enter(n);
    // For other customers the name comes from the account; here it stays open for typing, and the
    // typed name is what Text1 stores.
    EXPECT_FALSE(win->PartyNameTxt->isReadOnly());
    type(win->PartyNameTxt, "Mr Walker");
    win->NoteType->setCurrentIndex(1);
    type(win->Carriage, "0");  // a recalculation pays a walk-in customer back at once
    EXPECT_EQ(win->Received->text(), win->NetTotal->text());
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = lastOf(35);
    EXPECT_EQ(column(t, "Text7"), "1");
    EXPECT_EQ(column(t, "InvLedger").toInt(), 1);
    EXPECT_EQ(column(t, "Text1"), "Mr Walker");
    // One bolt is 14 + 2 tax = 16, paid straight from cash. No row touches a customer account,
    // since nothing is owed either way.
    EXPECT_EQ(ledger(t), (QStringList{"40001002 Dr 14.00", "22001002 Dr 2.00", "10001001 Cr 16.00"}));
    // Return 16 and payment -16 cancel out.
    EXPECT_EQ(amount("SELECT TotPayment FROM AgingDr WHERE TranNo = ?", {t}), Decimal());
}


// All faults at once show the first refusal; taking them away one by one from
// the front shows each following refusal in turn, and nothing is written.
TEST_F(SaleReturnWindow, ChecksRefuseInTheirOrderWithTheirTexts) {
    ASSERT_TRUE(open("SaleReturns"));
    // Takes serial number 1, so that typing 1 again is a duplicate, and is the one note that must
    // still be there at the end.
    Note first;
    first.lines = {{"A010001", "1"}};
    ASSERT_GT(save(first), 0);
    const session::LoginState& s = session::loginState();
    // Stock of invoices for the reference checks: 9 in both kinds, 10 not posted, 11 cancelled,
    // all of Gamma Traders. The last arguments of storeTrade are what make 10 and 11 unfit to be
    // returned.
    storeTrade(32, 9, inYear(8), kGamma, "100");
    storeTrade(31, 9, inYear(9), kGamma, "100");
    storeTrade(31, 10, inYear(9), kGamma, "100", {}, false);
    storeTrade(31, 11, inYear(9), kGamma, "100", {}, true, true);
    // The order of this list is the order in which the window must check, so a new check belongs
    // at the place where it is made. Some entries set the same box, as BeforeYear and AfterYear do
    // with the date, and the one applied last wins. The 16.01 paid is one hundredth over the 16.00
    // that a single bolt comes to.
    const QVector<Fault> faults = {
        {"DuplicateSerial", [](documents::TradeDocument& w) { type(w.DocNo, "1"); },
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"BeforeYear", [&](documents::TradeDocument& w) { w.TrDate->setDate(s.FYStart.addDays(-1)); },
         "Transaction date cannot be before starting date of financial year."},
        {"AfterYear", [&](documents::TradeDocument& w) { w.TrDate->setDate(s.FYEnd.addDays(1)); },
         "Transaction date cannot be after ending date of financial year."},
        {"NoSerial", [](documents::TradeDocument& w) { type(w.DocNo, ""); }, "Serial number must be a numeric figure."},
        {"NoInvoiceNumber", [](documents::TradeDocument& w) { type(w.D1, ""); },
         "Sale invoice number must be a numeric figure."},
        {"NoIncomeAccount", [](documents::TradeDocument& w) { type(w.IncomeCode, ""); }, "Select a correct income account."},
        {"NoCustomer", [](documents::TradeDocument& w) { type(w.PartyCodeTxt, ""); },
         "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."},
        {"WalkInOnCredit", [](documents::TradeDocument& w) {
             // The customer goes in first because typing the code recalculates the note, which
             // would overwrite a balance set earlier.
             type(w.PartyCodeTxt, "12001001");
             type(w.PartyNameTxt, "Counter");
             // Every recalculation pays a walk-in back in full; a stored lower amount leaves a balance.
             w.Balance->setText("5.00");
         },
         "Select a correct customer to give credit for balance amount. Credit cannot be given to a Walk-in (Cash) "
         "Customer."},
        {"NoLocation", [](documents::TradeDocument& w) { w.LocationList->setEditText("Nowhere"); },
         "Select a correct location of inventory."},
        {"WrongJob", [](documents::TradeDocument& w) { w.JobList->setEditText("J-99"); },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"WrongEmployee", [](documents::TradeDocument& w) { w.EmpList->setEditText("Nobody"); },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"NetBelowZero", [](documents::TradeDocument& w) { typeCarriage(w.Carriage, "-1000"); },
         "The net total of this credit note is below zero. Correct the carriage or the lines before saving."},
        {"PaidAboveNet", [](documents::TradeDocument& w) { type(w.Received, "16.01"); },
         "Amount paid cannot be greater then the total payable."},
        {"VendorAsCustomer", [](documents::TradeDocument& w) { type(w.PartyCodeTxt, "21001005"); },
         "The account in the customer box is not a customer. Select a customer from the list."},
        {"OtherCustomersInvoice",
         [](documents::TradeDocument& w) {
             type(w.D1, "9");  // stored of both kinds for Gamma Traders, of neither for Omega Stores
             type(w.PartyCodeTxt, "12001006");
         },
         "No posted sale invoice 9 of this customer is stored in this year or carried into it from a year before. "
         "A credit note must name a posted, uncancelled sale invoice of its customer."},
        {"UnpostedInvoice", [](documents::TradeDocument& w) { type(w.D1, "10"); },
         "No posted sale invoice 10 of this customer is stored in this year or carried into it from a year before. "
         "A credit note must name a posted, uncancelled sale invoice of its customer."},
        {"CancelledInvoice", [](documents::TradeDocument& w) { type(w.D1, "11"); },
         "No posted sale invoice 11 of this customer is stored in this year or carried into it from a year before. "
         "A credit note must name a posted, uncancelled sale invoice of its customer."},
    };
    expectRefusalsInOrder(faults);
    // The count of 1 is the note saved at the top; none of the refused saves left a row.
    EXPECT_EQ(rows("Transactions", "TranType = 35"), 1);
}

// Invoice 7 sold 50 bolts and 50 nuts for 1,000.00; a first note takes back 30 bolts (487.00).
TEST_F(SaleReturnWindow, TheNotesOnAnInvoiceTakeBackNoMoreThanItSold) {
    ASSERT_TRUE(open("SaleReturns"));
    Note first;
    // 30 x 14 = 420, and with 67 of tax 487. This leaves 20 bolts and 513.00 that may still be
    // returned.
    first.lines = {{"A010001", "30"}};
    const qint64 t = save(first);
    ASSERT_GT(t, 0);
    ASSERT_EQ(amount("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {t}), Decimal::fromString("487"));
    const QString beyond = "With this credit note, %1 would be returned on sale invoice 7, whose net total is 1,000.00.";
    // Quantities and amount are limited separately. 30 + 21 = 51 bolts is over 50, and so is 30 +
    // 20.487. Two nuts are well within the 50 sold, but their 610.00 brings the total to 1,097.00,
    // over 1,000.00. The rate adjustment repeats the 21 bolts and passes, since it returns no
    // goods and its amount fits. It stands last because once saved it counts towards the amounts
    // of later notes.
    const struct {
        const char* name;
        QVector<QPair<QString, QString>> lines;
        bool rateAdjustment;
        QString refusal;  // empty: saved
    } cases[] = {
        {"bolts beyond those sold", {{"A010001", "21"}}, false,
         "With this credit note, 51.00 of Bolt would be returned on sale invoice 7, which has 50.00 of it."},
        {"a part of a bolt beyond those sold", {{"A010001", "20.487"}}, false,
         "With this credit note, 50.487 of Bolt would be returned on sale invoice 7, which has 50.00 of it."},
        {"amount beyond the net total", {{"A010002", "2"}}, false, beyond.arg("1,097.00")},
        {"a rate adjustment moves no goods", {{"A010001", "21"}}, true, ""},
    };
    for (const auto& c : cases) {
        // Clears away what the refused note of the pass before left in the window.
        press(win->CancelBttn);
        Note n;
        n.lines = c.lines;
        enter(n);
        if (c.rateAdjustment) win->NoteType->setCurrentIndex(1);
        platform::ScriptedMessages boxes;
        // Counted anew in each pass, so the checks do not depend on how many cases before it were
        // saved.
        const int before = rows("Transactions", "TranType = 35");
        press(win->SaveBttn);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(boxes.count(), 0) << c.name << ": " << boxes.last().text.toStdString();
            EXPECT_EQ(rows("Transactions", "TranType = 35"), before + 1) << c.name;
        } else {
            ASSERT_EQ(boxes.count(), 1) << c.name;
            EXPECT_EQ(boxes.last().text, c.refusal) << c.name;
            EXPECT_EQ(boxes.last().title, "Cannot Save") << c.name;
            EXPECT_EQ(rows("Transactions", "TranType = 35"), before) << c.name;
        }
    }
    // The first note edited counts itself once.
    session::loginState().LedgerRef = qint32(t);
    // Opens the note whose number was just put in LedgerRef. Its 30 bolts must be left out of what
    // is already returned; counted twice they would be 60 of 50 and the save would be refused.
    win->EditingRecord();
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

TEST_F(SaleReturnWindow, TheGstRateShowsTwoDecimalsAndALoneMinusInCarriageStaysAsTyped) {
    ASSERT_TRUE(open("SaleReturns"));
    // The invoice's date is a date picker, set to today, then to the invoice's date.
    auto* dated = win->findChild<QDateEdit*>("D1Dt");
    ASSERT_TRUE(dated);
    EXPECT_TRUE(dated->isVisibleTo(win));
    // Today's date is the value before an invoice is named; entering the note below replaces it
    // with the date of invoice 7.
    EXPECT_EQ(dated->date(), QDate::currentDate());
    Note n;
    n.lines = {{"A010002", "1"}};
    enter(n);
    EXPECT_EQ(dated->date(), inYear(5));
    dated->setDate(inYear(6));
    EXPECT_EQ(win->D1Dt->text(), inYear(6).toString("dd-MM-yyyy"));  // what is stored
    dated->setDate(inYear(5));
    EXPECT_EQ(cell(0, C::Tax1Rate), "17.00");
    win->Carriage->setFocus();
    // With the old amount selected, the first key replaces it instead of being added to it.
    win->Carriage->selectAll();
    // A lone minus is an amount begun: it stays as typed and the digits after it follow it.
    const QString net = win->NetTotal->text();
    QTest::keyClicks(win->Carriage, "-");
    EXPECT_EQ(win->Carriage->text(), "-");
    // Text that is not yet a number must not disturb the totals, so the net total is compared with
    // the one taken before the key.
    EXPECT_EQ(win->NetTotal->text(), net);
    QTest::keyClicks(win->Carriage, "5");
    EXPECT_EQ(win->Carriage->text(), "-5");
}

// Both kinds numbered 9 for the customer on one day: the return sets itself
// against the one chosen alone.
TEST_F(SaleReturnWindow, ASerialOfBothKindsOfInvoiceIsChosenFromAList) {
    ASSERT_TRUE(open("SaleReturns"));
    // Same number, customer and day, so the kind is all that tells the two apart. The different
    // amounts, 100 and 300, show which one was reduced.
    storeTrade(32, 9, inYear(9), kGamma, "100");
    storeTrade(31, 9, inYear(9), kGamma, "300");
    Note n;
    n.reference = "9";
    n.lines = {{"A010001", "1"}};
    enter(n);
    QVector<platform::ChoiceRequest> asked;
    // -1 answers as a user who cancels. The handler reads this variable by reference, so changing
    // it later changes the answer without installing the handler again.
    int answer = -1;
    platform::setChoiceHandler([&](const platform::ChoiceRequest& r) {
        asked << r;
        return answer;
    });
    {
        // The inner block ends this collector before the next one is made, so the second save
        // starts with a count of zero.
        platform::ScriptedMessages boxes;
        press(win->SaveBttn);  // the choice cancelled
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].title, "Choose the sale invoice");
        EXPECT_EQ(asked[0].text, "The sale invoice 9 of this customer is stored both with and without sales tax. "
                                 "Choose the one this credit note returns.");
        EXPECT_EQ(asked[0].headings, (QStringList{"Kind", "Date", "Amount"}));
        // The order of the rows matters, because the answer is a row index: 1 picks the invoice
        // with sales tax.
        EXPECT_EQ(asked[0].rows,
                  (QVector<QStringList>{{"Sale invoice 9 without sales tax", inYear(9).toString("dd-MM-yyyy"), "100.00"},
                                        {"Sale invoice 9 with sales tax", inYear(9).toString("dd-MM-yyyy"), "300.00"}}));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Choose the sale invoice this credit note returns.");
        // A cancelled choice refuses the save as a whole; no note is stored without a known
        // invoice.
        EXPECT_EQ(rows("Transactions", "TranType = 35"), 0);
    }
    platform::ScriptedMessages boxes;
    answer = 1;
    press(win->SaveBttn);
    // The handler refers to local variables of this test and must not stay installed after they
    // are gone.
    platform::clearChoiceHandler();
    // The second save asks again; the cancelled choice was not remembered.
    ASSERT_EQ(asked.size(), 2);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = lastOf(35);
    EXPECT_EQ(value("SELECT D1Date FROM Transactions WHERE TranNo = ?", {t}).toString(), inYear(9).toString("dd-MM-yyyy"));
    EXPECT_EQ(value("SELECT TranDate FROM AgingDr WHERE TranNo = ?", {t}).toString().left(10),
              inYear(9).toString(Qt::ISODate));
    // The chosen kind is stored with the row, which is how later balances keep the two invoices
    // numbered 9 apart.
    EXPECT_EQ(value("SELECT InvType FROM AgingDr WHERE TranNo = ?", {t}).toInt(), 31);
    const session::LoginState& s = session::loginState();
    const Decimal returned = Decimal::fromVariant(value("SELECT TotPayment FROM AgingDr WHERE TranNo = ?", {t}));
    // Guards the two comparisons below: with a return of zero they would pass even if nothing had
    // been set against the invoice.
    EXPECT_GT(returned, Decimal());
    EXPECT_EQ(documents::invoiceBalance(conn, documents::AgingTable::AgingDr, {9, {}, inYear(9), kGamma, 31}, s.FYID,
                                        s.CompanyID),
              Decimal(300) - returned);
    EXPECT_EQ(documents::invoiceBalance(conn, documents::AgingTable::AgingDr, {9, {}, inYear(9), kGamma, 32}, s.FYID,
                                        s.CompanyID),
              Decimal(100));
}

TEST_F(SaleReturnWindow, ThePrintedCreditNoteReadsTheSavedNote) {
    ASSERT_TRUE(open("SaleReturns"));
    Note n;
    // A negative carriage lowers the note: 790 + 134 tax = 924, less 5 = 919. The print shows it
    // in brackets as (5.00).
    n.carriage = "-5";
    enter(n);
    win->CancelOption->setChecked(true);
    QString text;
    QStringList cut;
    // Keeps the text of the page and any headings that were cut off, in place of opening a preview
    // window.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        text = pdfText(d);
        cut = cutTexts(d);
    });
    platform::ScriptedMessages boxes;
    // Printing saves the note first and then prints from what was stored, so a refused save would
    // show up as a message box.
    press(win->PrintBill);
    platform::clearPreviewHandler();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const session::LoginState& s = session::loginState();
    for (const QString& expected :
         {QString("CREDIT NOTE"), QString("From: M/s"), QString("Gamma Traders"), QString("9 Bay Street"),
          QString("Sale Invoice No."), QString("Sale Invoice Date"), inYear(5).toString("dd-MM-yyyy"),
          QString("CANCELLED"), QString("Bolt"), QString("10.00"), QString("2.50"), QString("790.00"),
          QString("132.00"), QString("924.00"), QString("(5.00)"), QString("919.00"),
          QString("Totals ") + s.CurrencySymbol, QString("nine hundred nineteen and 00/100 only."),
          QString("Prepared By: ") + s.UName, QString("Authorized Signatures")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("NTN"));
    EXPECT_EQ(cut, QStringList());  // every heading whole, on two lines where its cell is narrow
    EXPECT_EQ(win->DocNo->text(), "2");  // a new note follows the preview
    EXPECT_FALSE(s.VoucherRst);

    press(win->RetBttn);
    win->CancelOption->setChecked(false);
    press(win->VoucherBttn);
    // The button only starts the timer. The test calls the print step itself below, which avoids
    // waiting and leaves time to install the preview handler.
    EXPECT_TRUE(win->PrintTimer->isActive());
    QString voucher;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { voucher = pdfText(d); });
    win->AccountingVoucherPrint();
    platform::clearPreviewHandler();
    for (const char* expected : {"SALE RETURN VOUCHER", "790.00", "Gamma Traders", "919.00"})
        EXPECT_TRUE(voucher.contains(QString::fromUtf8(expected))) << expected << "\n" << voucher.toStdString();
    EXPECT_TRUE(win->SaveBttn->isEnabled());
}

TEST_F(SaleReturnWindow, TheFindListShowsAndSearchesTheReturnedInvoice) {
    ASSERT_TRUE(open("SaleReturns"));
    ASSERT_GT(save(Note{}), 0);
    // Its number begins with 7, so a search for invoice 7 that matched by prefix would wrongly
    // find the note on 70 as well.
    storeTrade(31, 70, inYear(9), kGamma, "100");
    Note other;
    other.reference = "70";
    other.lines = {{"A010001", "1"}};
    ASSERT_GT(save(other), 0);
    const documents::FindListParams p = documents::FindSReturns();
    QStringList captions;
    for (const auto& c : p.columns) captions << c.caption;
    // The leading spaces are part of the captions and are compared as they stand.
    EXPECT_EQ(captions, (QStringList{"Serial No.", "      Date", "      Invoice No.", "  Invoice Date", "Customer",
                                     "Terms of Payment", "        Amount", "    Posted", "    Status"}));
    const session::LoginState& s = session::loginState();
    // Searches by one field, given as its index in the list's parameters, and returns the serial
    // numbers of the notes found. Index 3 is the invoice number, 4 its date, 5 the customer.
    auto found = [&](int field, const QString& v) {
        const documents::FindRows r = documents::loadFindRows(conn, p, s.FYID, s.CompanyID,
                                                              documents::FindCondition{p.fields[field], v, {}});
        QStringList serials;
        for (const auto& row : r.rows) serials << row[r.column("DocNo")].toString();
        return serials;
    };
    EXPECT_EQ(found(3, "7"), QStringList{"1"});  // not 70
    EXPECT_EQ(found(3, "7%"), QStringList{});    // typed text matches literally
    // The customer is found by part of the name and without regard to case, unlike the invoice
    // number, which has to match whole.
    EXPECT_EQ(found(5, "gamma"), (QStringList{"1", "2"}));
    EXPECT_EQ(found(4, inYear(9).toString("dd-MM-yyyy")), QStringList{"2"});
    // The result is dereferenced, so it must hold a refusal; these values are chosen to be
    // refused, a letter for a number and an empty text.
    EXPECT_EQ(*documents::findValueRefused(p.fields[0], "x"), "Give serial no. to find.");
    EXPECT_EQ(*documents::findValueRefused(p.fields[3], ""), "Give invoice no. to find.");

    // A row of the list opens its note in the window.
    auto* f = new documents::FindForm(p, win);
    ASSERT_EQ(f->rowsModel()->rowCount(), 2);
    // Row 0 is the note numbered 1, which is set against invoice 7.
    f->TranGrid->setCurrentIndex(f->rowsModel()->index(0, 0));
    f->openCurrent();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->D1->text(), "7");
    delete f;
}

}  // namespace
