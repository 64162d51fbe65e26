/*
 * Drives the purchase return window the way a user would and checks what reaches the database, the
 * printed page and the find list. The shared fixture opens the window and types a Note naming a
 * stored bill of 2000.00, number 7 with vendor invoice V-9. A save then writes header, stock,
 * ledger and open-item rows, which the tests read back through SQL and the settlement functions.
 * The bill's key joins the two documents, so a return lowers that bill's balance. Window,
 * connection and login state are shared by the steps of a test, so their order matters.
 */
#include "documents/trade/ReturnFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/purchases/PurchaseReturns.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <functional>

using db::Decimal;
namespace C = documents::ItemColumn;

namespace {

// Adds two readers to the return fixture: one header column of a stored document, and the open
// balance of the bill that a plain Note names.
class PurchaseReturnWindow : public ReturnFixture {
protected:
    QString column(qint64 t, const QString& c) {
        // The column name is spliced in because an SQL parameter can stand for a value but not for
        // an identifier. The result is text, so callers compare numbers as strings.
        return value(QString("SELECT \"%1\" FROM Transactions WHERE TranNo = ?").arg(c), {t}).toString();
    }
    Decimal billOpen() {
        const session::LoginState& s = session::loginState();
        // An open item is found by bill number, vendor invoice number, bill date, vendor and
        // document type, here 21 for the purchase bill. A saved return repeats the first four in
        // its own row, and that is what lets this balance fall from 2000 to 1800.
        return documents::invoiceBalance(conn, documents::AgingTable::AgingCr, {7, "V-9", inYear(6), kBeta, 21}, s.FYID,
                                         s.CompanyID);
    }
};

// The tax named in each group is both taxes of the line together. For Nut that is 85 + 2 = 87, and
// 500 + 87 = 587.
const QString kGroups = "(Bolt - 10Pcs @Rs.10.5 =Rs.105 +S.Tax Rs.17 =Rs.122) "
                        "(Nut - 2.5Kg @Rs.200 =Rs.500 +S.Tax Rs.87 =Rs.587) ";

TEST_F(PurchaseReturnWindow, AReturnTypedAgainstABillIsStoredAndLowersItsOpenBalance) {
    ASSERT_TRUE(open("PurchaseReturns"));
    EXPECT_EQ(win->windowTitle(), "Purchase Returns / Debit Notes");
    EXPECT_EQ(win->IncomeCode->text(), "50001003");
    EXPECT_EQ(win->NoteType->currentText(), "Purchase Return (Reduces Inventory)");
    EXPECT_EQ(win->D2Dt->text(), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(win->D1Dt->text(), "");
    // The bill's date is a date picker; the vendor's invoice date stays a text box.
    auto* dated = win->findChild<QDateEdit*>("D2Dt");
    ASSERT_TRUE(dated);
    EXPECT_TRUE(dated->isVisibleTo(win));
    EXPECT_EQ(dated->date(), QDate::currentDate());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(win->findChild<QWidget*>("D1Dt")));

    Note n;
    n.carriage = "-9";
    n.paid = "500";
    enter(n);
    // The bill fills the vendor's invoice number and date and its own date.
    EXPECT_EQ(win->D1->text(), "V-9");
    EXPECT_EQ(win->D1Dt->text(), "01/07/2020");
    EXPECT_EQ(win->D2Dt->text(), inYear(6).toString("dd-MM-yyyy"));
    EXPECT_TRUE(win->PartyNameTxt->isReadOnly());
    EXPECT_EQ(cell(0, C::Rate), "10.50");
    // Goods 605.00 plus taxes 102.00 and 2.00, less 9.00 of carriage, make 700.00. The 500.00
    // received back leaves 200.00 to set against the bill.
    EXPECT_EQ(win->NetTotal->text(), "700.00");
    EXPECT_EQ(win->Balance->text(), "200.00");
    // The button toggles, and the box may already be ticked when the window opens, so it is
    // pressed only when needed. An unposted return would not count against the bill below.
    if (!win->PostOpt->isChecked()) press(win->PostBttn);
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = lastOf(25);

    EXPECT_EQ(column(t, "D1"), "V-9");
    EXPECT_EQ(column(t, "D2"), "7");
    EXPECT_EQ(column(t, "D2Date"), inYear(6).toString("dd-MM-yyyy"));
    EXPECT_EQ(column(t, "Text7"), "0");
    EXPECT_EQ(column(t, "PartyCode"), "50001003");
    EXPECT_EQ(column(t, "PartyCode2"), "21001005");
    // Joining NULL to text gives NULL in SQL, so the empty StockIn is turned into a dash.
    // Otherwise the whole row would read as an empty string.
    QSqlQuery s = db::exec(conn, "SELECT Serial || ' ' || ItemCode || ' ' || StockOut || ' ' || COALESCE(StockIn, '-') "
                                 "FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList stock;
    while (s.next()) stock << s.value(0).toString();
    EXPECT_EQ(stock, (QStringList{"1 A010001 10.0 -", "2 A010002 2.5 -"}));
    // Both sides come to 1209.00: debits 500 + 700 + 9, credits 500 + 605 + 102 + 2. The vendor is
    // debited with the full return and credited with the cash received, so 200.00 stays on the
    // account. Negative carriage is a debit here, the reverse of its side on a purchase bill.
    EXPECT_EQ(ledger(t), (QStringList{"10001001 Dr 500.00", "21001005 Dr 700.00", "21001005 Cr 500.00",
                                      "50001003 Cr 605.00", "22001002 Cr 102.00", "22001003 Cr 2.00",
                                      "50001004 Dr 9.00"}));
    QSqlQuery d = db::exec(conn, "SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
    QStringList narrations;
    while (d.next()) narrations << d.value(0).toString();
    const QString named = "Beta Supplies - " + kGroups;
    // These follow the ledger lines one for one. The cash line carries the return's serial, the
    // bill number and the vendor invoice as 1/7/V-9. The two lines on the vendor's own account
    // leave the vendor's name out, and the other four begin with it.
    EXPECT_EQ(narrations, (QStringList{"Beta Supplies - Invoice No 1/7/V-9", kGroups, kGroups, named, named, named,
                                       named}));
    // The return's open-item row carries the bill's number, invoice and date instead of its own
    // serial and day, with its own type 25. Money received back is stored as a negative payment,
    // so TotPayment is 700 - 500 = 200.
    QSqlQuery a = db::exec(conn, "SELECT DocNo, VendorInvNo, TranDate, PartyCode, TranType, \"Return\", Payment, "
                                 "TotPayment FROM AgingCr WHERE TranNo = ?", {t});
    ASSERT_TRUE(a.next());
    EXPECT_EQ(a.value(0).toInt(), 7);
    EXPECT_EQ(a.value(1).toString(), "V-9");
    EXPECT_EQ(a.value(2).toString().left(10), inYear(6).toString(Qt::ISODate));
    EXPECT_EQ(a.value(3).toLongLong(), kBeta);
    EXPECT_EQ(a.value(4).toInt(), 25);
    EXPECT_EQ(Decimal::fromVariant(a.value(5)), Decimal::fromString("700"));
    EXPECT_EQ(Decimal::fromVariant(a.value(6)), Decimal::fromString("-500"));
    EXPECT_EQ(Decimal::fromVariant(a.value(7)), Decimal::fromString("200"));
    EXPECT_EQ(billOpen(), Decimal::fromString("1800"));
    const session::LoginState& ls = session::loginState();
    // The same balance is read a second way, as the vendor's list of open bills. One entry proves
    // that the return did not appear there as an item of its own.
    const auto pending = documents::OpenInvoiceBalance(conn, {documents::AgingTable::AgingCr, {}, ls.FYID, ls.CompanyID, kBeta});
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].vendorInvNo, "V-9");
    EXPECT_EQ(pending[0].balAmt, Decimal::fromString("1800"));
    EXPECT_EQ(documents::balanceText(documents::accountBalance(conn, kBeta, ls.FYID, ls.CompanyID)), "1800.00 Cr");
    // Whether a return moves stock depends on the login's InvPB setting. At 0 the 2.5 Kg leave the
    // stock in hand; with another value the quantity stays at zero, although the StockFlow rows
    // above are written either way.
    EXPECT_EQ(documents::quantityInHand(conn, "A010002", ls.FYID, ls.CompanyID),
              ls.InvPB == 0 ? Decimal::fromString("-2.5") : Decimal());
    const documents::LedgerSums sums = documents::ledgerSums(conn, t);
    EXPECT_EQ(sums.debit, sums.credit);

    // Cancelled and saved again: no open item, the bill is whole again.
    press(win->RetBttn);
    // RetBttn has brought the saved return back, so this is an edit of the stored document and not
    // a second return.
    win->CancelOption->setChecked(true);
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 0);
    EXPECT_EQ(billOpen(), Decimal::fromString("2000"));
}


TEST_F(PurchaseReturnWindow, ChecksRefuseInTheirOrderWithTheirTexts) {
    ASSERT_TRUE(open("PurchaseReturns"));
    Note first;
    first.lines = {{"A010001", "1"}};
    // One stored return is needed so that serial 1 is taken for the DuplicateSerial fault. Its
    // single Bolt costs 10.50 plus 2.00 tax, 12.50 in all.
    ASSERT_GT(save(first), 0);
    const session::LoginState& s = session::loginState();
    storeTrade(22, 9, inYear(8), kBeta, "100", "V-10");
    storeTrade(21, 9, inYear(9), kBeta, "100", "V-11");
    // Bill 10 is the one stored with the last argument false. The UnpostedBill fault names it and
    // must be refused although the number exists.
    storeTrade(21, 10, inYear(9), kBeta, "100", "V-12", false);
    // The list stands in the order in which the window makes its checks, so moving a check there
    // means moving its entry here. Some entries sit right on a limit: 12.51 received is 0.01 above
    // the 12.50 net, and the two date faults lie one day outside the financial year.
    const QVector<Fault> faults = {
        {"DuplicateSerial", [](documents::TradeDocument& w) { type(w.DocNo, "1"); },
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"BeforeYear", [&](documents::TradeDocument& w) { w.TrDate->setDate(s.FYStart.addDays(-1)); },
         "Transaction date cannot be before starting date of financial year."},
        {"AfterYear", [&](documents::TradeDocument& w) { w.TrDate->setDate(s.FYEnd.addDays(1)); },
         "Transaction date cannot be after ending date of financial year."},
        {"NoSerial", [](documents::TradeDocument& w) { type(w.DocNo, ""); }, "Serial number must be a numeric figure."},
        {"NoPurchaseNumber", [](documents::TradeDocument& w) { type(w.D2, "7a"); },
         "Purchase number must be a numeric figure."},
        {"NoVendorInvoice", [](documents::TradeDocument& w) { type(w.D1, ""); }, "Select correct vendor invoice number."},
        {"NoExpenseAccount", [](documents::TradeDocument& w) { type(w.IncomeCode, ""); },
         "Select a correct expense account."},
        {"NoVendor", [](documents::TradeDocument& w) { type(w.PartyCodeTxt, ""); },
         "Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase Return."},
        {"CashVendorOnCredit", [](documents::TradeDocument& w) { type(w.PartyCodeTxt, "21001001"); },
         "Select a correct vendor to give debit for balance amount. Debit cannot be given to a Retail / Cash "
         "Purchase account."},
        {"NoLocation", [](documents::TradeDocument& w) { w.LocationList->setEditText("Nowhere"); },
         "Select a correct location of inventory."},
        {"WrongJob", [](documents::TradeDocument& w) { w.JobList->setEditText("J-99"); },
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"WrongEmployee", [](documents::TradeDocument& w) { w.EmpList->setEditText("Nobody"); },
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
        {"NetBelowZero", [](documents::TradeDocument& w) { typeCarriage(w.Carriage, "-1000"); },
         "The net total of this debit note is below zero. Correct the carriage or the lines before saving."},
        {"ReceivedAboveNet", [](documents::TradeDocument& w) { type(w.Received, "12.51"); },
         "Amount received cannot be greater then the total receivable."},
        {"CustomerAsVendor", [](documents::TradeDocument& w) { type(w.PartyCodeTxt, "12001005"); },
         "The account in the vendor box is not a vendor. Select a vendor from the list."},
        {"UnpostedBill", [](documents::TradeDocument& w) { type(w.D2, "10"); },
         "No posted purchase bill 10 of this vendor is stored in this year or carried into it from a year before. A "
         "debit note must name a posted, uncancelled purchase bill of its vendor."},
    };
    expectRefusalsInOrder(faults);
    // Only the return saved at the start may exist. A second one would mean that a refused save
    // had still written its header.
    EXPECT_EQ(rows("Transactions", "TranType = 25"), 1);
}

TEST_F(PurchaseReturnWindow, ThePrintedDebitNoteNamesTheBillAndTheVendorsInvoice) {
    ASSERT_TRUE(open("PurchaseReturns"));
    enter(Note{});
    QString text;
    // The handler takes the report in place of the preview window and keeps its text, so no dialog
    // waits for a user.
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { text = pdfText(d); });
    platform::ScriptedMessages boxes;
    press(win->PrintBill);
    // Cleared before the assertion, which leaves the test when it fails. The handler refers to a
    // local variable and must not outlive it.
    platform::clearPreviewHandler();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    for (const QString& expected :
         {QString("DEBIT NOTE"), QString("To: M/s"), QString("Beta Supplies"), QString("Purchase No."),
          QString("Purchase Date"), inYear(6).toString("dd-MM-yyyy"), QString("Vendor Invoice No."), QString("V-9"),
          QString("Vendor Invoice Date"), QString("01-07-2020"), QString("605.00"), QString("709.00"),
          QString("seven hundred nine and 00/100 only.")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("CANCELLED"));

    // Printing has stored the return, so it can be brought back here and its voucher asked for.
    press(win->RetBttn);
    press(win->VoucherBttn);
    QString voucher;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) { voucher = pdfText(d); });
    // Called directly, so the test does not wait for the timer that the voucher button starts.
    win->AccountingVoucherPrint();
    platform::clearPreviewHandler();
    for (const char* expected : {"PURCHASE RETURN VOUCHER", "Beta Supplies", "605.00", "709.00"})
        EXPECT_TRUE(voucher.contains(QString::fromUtf8(expected))) << expected << "\n" << voucher.toStdString();
}

TEST_F(PurchaseReturnWindow, TheFindListShowsAndSearchesTheBillAndTheVendorsInvoiceApart) {
    ASSERT_TRUE(open("PurchaseReturns"));
    ASSERT_GT(save(Note{}), 0);
    // The list's definition is used without its window. Columns are what the list shows and fields
    // are what can be searched; they are separate sets, so the captions are checked on one and the
    // searches run on the other.
    const documents::FindListParams p = purchases::FindPReturns();
    QStringList captions, fields;
    for (const auto& c : p.columns) captions << c.caption;
    for (const auto& f : p.fields) fields << f.caption;
    EXPECT_EQ(captions, (QStringList{"Serial No.", "      Date", "Purchase No.", "Purchase Date", "Vendor Invoice No.",
                                     "Vendor Invoice Date", "Vendor", "Terms of Payment", "        Amount",
                                     "    Posted", "    Status"}));
    const session::LoginState& s = session::loginState();
    auto found = [&](const QString& field, const QString& v) {
        const int i = int(fields.indexOf(field));
        EXPECT_GE(i, 0) << field.toStdString();
        const documents::FindRows r = documents::loadFindRows(conn, p, s.FYID, s.CompanyID,
                                                              documents::FindCondition{p.fields[i], v, {}});
        return r.rows.size();
    };
    EXPECT_EQ(found("Purchase No.", "7"), 1);
    // The bill's number and the vendor's invoice number are easily mixed up, as both identify the
    // same purchase. Searching one field for the other's value must find nothing.
    EXPECT_EQ(found("Purchase No.", "V-9"), 0);
    EXPECT_EQ(found("Purchase Date", inYear(6).toString("dd-MM-yyyy")), 1);
    // Typed in small letters on purpose: the search ignores case, here and for the vendor name
    // below.
    EXPECT_EQ(found("Vendor Invoice No.", "v-9"), 1);
    EXPECT_EQ(found("Vendor Invoice Date", "01/07/2020"), 1);
    EXPECT_EQ(found("Vendor Name", "beta"), 1);
}

}  // namespace
