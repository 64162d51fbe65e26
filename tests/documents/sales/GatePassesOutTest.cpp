/*
 * Drives the outwards gate pass window against a database and checks what it stores, converts,
 * refuses, finds and prints. A test types a pass, or writes one through the posting functions, and
 * reads the outcome back from the tables. Conversion takes two steps: the button saves the pass,
 * then a timer tick, called by hand here, writes the invoice. The shared login state carries the
 * stock switches, the financial year and LedgerRef, the record a window is told to load. Message
 * boxes are scripted, so their number and text count as results.
 */
#include "documents/WindowFixture.h"

#include "PdfText.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/lists/FindForm.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradePosting.h"
#include "documents/sales/DeliveryChallans.h"
#include "documents/sales/GatePassesOut.h"
#include "documents/sales/SalesWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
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

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// Every test starts with two items, the customer Rafiq Traders and operator rights from login().
// No stock is booked here; a test that needs goods in hand calls stockIn itself.
class GatePassesOutTest : public WindowFixture<GatePassesOut> {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        registerSalesWindows();
        addHardwareCategory();
        // Tax rate type 1 is a percentage and type 0 an amount per unit. Ten pipes at 125.5 bear
        // 17 % of 1255, while four valves bear an excise duty of 4 x 1 = 4, not 1 % of their
        // value.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', 'Half inch'), "
                       "('V001', 'Valve', 'Pcs', 40.25, 30, 1, 17, 0, 1, 0, 'A', 'A01', '')");
        addRafiqTraders();
        // The credit terms set here come back as Nature on the pass and on its invoice.
        db::exec(conn, "UPDATE AccLevel3 SET Address = 'Mall Road', Phone = '042-1', CreditTerms = '30 days' "
                       "WHERE AccCode = 12001002");
        login();
        // A reference, not a copy: the windows read the same object, so a change made here or
        // later in a test takes effect for them. In these switches 0 counts a document's lines in
        // stock and 1 leaves them out; the value is stored with the document as InvLedger.
        session::LoginState& s = session::loginState();
        s.InvOGP = 0;  // gate passes move stock
        s.InvSI = 1;   // so the invoices made from them do not
        s.InvDC = 1;
        s.AutoPost = 1;
        s.BizName = "Korvane Traders";
        s.UName = "Store Keeper";
        // Has to follow the inserts above, so that the shared item list holds P001 and V001 when a
        // test types their codes.
        session::reloadItemList();
        // Each preview is kept in the fixture, so a test can count the printed documents and read
        // their text.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    QVector<platform::ReportDocument> previews;

    // findChild gives null when no child has that object name and type, and the callers use the
    // result at once, so the name must be the exact object name.
    QLineEdit* box(const char* name) { return win->findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) { return win->findChild<QPushButton*>(name); }
    void stockIn(int quantity) {
        // Writes a posted, uncancelled receipt straight into the tables with InvLedger 0, so its
        // lines count. Both items get the same quantity: after stockIn(100) a pass for 10 pipes
        // leaves 90.
        const qint64 t = db::addRow(conn, "Transactions",
                                    {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger"},
                                    {21, 1, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0});
        db::addRow(conn, "StockFlow", {"TranNo", "ItemCode", "StockIn", "Serial"}, {t, "P001", quantity, 1});
        db::addRow(conn, "StockFlow", {"TranNo", "ItemCode", "StockIn", "Serial"}, {t, "V001", quantity, 2});
    }
    void order(qint64 party, const char* reference, int day, int serial, bool posted = true) {
        // A bare order without lines: customer, reference, date and posted flag are what the
        // pass's order lookup is tested on. The serial only keeps the document numbers apart.
        db::addRow(conn, "Transactions",
                   {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "D1", "PartyCode2"},
                   {93, serial, inYear(day).toString(Qt::ISODate), session::loginState().FYID, 1, posted ? 1 : 0, 0,
                    reference, party});
    }
    // Counts the pipes only; the valves never enter this figure.
    double inHand() { return quantityInHand(conn, "P001", session::loginState().FYID, 1).toDouble(); }
    // A SUM over no rows is null and becomes 0 here, so an expected zero alone does not show that
    // the rows exist.
    double sum(const char* sql, qint64 tranNo) { return value(sql, {tranNo}).toDouble(); }
    // The gate pass by hand: Rafiq Traders, PO-7 and DC-3, 10 pipes and 4 valves.
    void typePass(const QString& quantity = "10") {
        // Opening comes first because every later step works on win. Tests call this again after a
        // save to type a further pass.
        openWindow("GatePassesOut");
        typeInto(win->PartyCodeTxt, "12001002");
        typeInto(win->D1, "PO-7");
        // Leaves the reference box as an operator would. The customer is already typed at this
        // point, and the order's date expected in D1Dt belongs to that customer's order.
        QTest::keyClick(win->D1, Qt::Key_Tab);
        typeInto(win->D2, "DC-3");
        typeInto(win->D2Dt, "02-07-2026");
        typeInto(box("Vehicle"), "LEA-1234");
        typeInto(box("Driver"), "Aslam");
        // The code goes in before the quantity. No rate is typed, since that column is hidden; the
        // pass is still valued at the selling prices, 10 x 125.5 = 1255 and 4 x 40.25 = 161.
        windowtest::typeGridCell(win->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(win->Grid, 0, C::Quantity, quantity, windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(win->Grid, 0, C::Packing, "2 bundles", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(win->Grid, 1, C::ItemCode, "V001", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(win->Grid, 1, C::Quantity, "4", windowtest::Clearing::DeleteFirst);
    }
    qint64 save() {
        // The number returned is read from the window and not from the outcome of the key press,
        // so callers also look at the message boxes to know that the save went through.
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        return win->LastTranNo;
    }
    // Presses a convert button on the stored pass and runs its timer's tick.
    qint64 convert(qint64 pass, const char* name, int index) {
        // LedgerRef must be set before EditingRecord, which loads the record it names. The name
        // and the index have to agree: ConvertBttn3 goes with 0 for the sales tax invoice,
        // ConvertBttn4 with 1 for the non-tax one.
        session::loginState().LedgerRef = pass;
        win->EditingRecord();
        press(button(name));
        // Calling the tick directly spares the test from waiting for the timer.
        win->convertTick(index);
        // The highest number is the newest invoice, as later documents get higher numbers. With no
        // invoice stored MAX is null and the result is 0.
        return value("SELECT MAX(TranNo) FROM Transactions WHERE TranType IN (31, 32)").toLongLong();
    }
};

// A gate pass typed by hand: stored posted with its references and the gross
// value, no books, its goods out of stock; converted into a sales tax invoice
// that agrees with it to the cent in the four tables and counts no stock again.
TEST_F(GatePassesOutTest, PassByHandIsStoredAndConvertsIntoASalesTaxInvoice) {
    // Four orders on four different days, so the date shown tells which one was taken. Only the
    // second fits: the first is another customer's, the third has a longer reference and the
    // fourth is not posted. Hence day 5 in D1Dt.
    order(12001003, "po-7", 3, 1);
    order(12001002, "PO-7", 5, 2);
    order(12001002, "PO-7%", 2, 3);  // matches only literally
    order(12001002, "PO-7", 1, 4, false);  // not posted
    stockIn(100);
    platform::ScriptedMessages boxes;
    typePass();
    EXPECT_EQ(win->windowTitle(), "Outwards Gate Passes");
    EXPECT_EQ(win->AddBttn->text(), "Add");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_TRUE(win->PartyNameTxt->isReadOnly());
    EXPECT_EQ(win->D1Dt->text(), inYear(5).toString("dd-MM-yyyy"));
    EXPECT_FALSE(box("SupplyTime")->text().isEmpty());
    EXPECT_TRUE(win->Grid->isColumnHidden(C::Rate));
    EXPECT_FALSE(win->Grid->isColumnHidden(C::Packing));
    EXPECT_FALSE(win->PostBttn->isVisible());
    const qint64 t = save();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_GT(t, 0);
    // RecordMode is -1 while the window stands at a new document and 0 while it shows a stored
    // one; a successful save leads back to a new one.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(text("TranType", t), "30");
    EXPECT_EQ(text("Posted", t), "1");
    EXPECT_EQ(text("InvLedger", t), "0");
    EXPECT_EQ(text("EmpID", t), "0");
    EXPECT_DOUBLE_EQ(text("TrAmount", t).toDouble(), 1416);  // 1255 + 161 gross
    EXPECT_EQ(text("WordsAmt", t), "one thousand, four hundred sixteen and 00/100 only.");
    // A pass owes nothing and carries no tax of its own, so Balance and Tax1 stay 0 although
    // TrAmount holds the gross value.
    EXPECT_DOUBLE_EQ(text("Balance", t).toDouble(), 0);
    EXPECT_DOUBLE_EQ(text("Tax1", t).toDouble(), 0);
    EXPECT_EQ(text("PartyCode", t), "12001002");
    EXPECT_EQ(text("PartyCode2", t), "12001002");
    EXPECT_EQ(text("D1", t), "PO-7");
    EXPECT_EQ(text("D2", t), "DC-3");
    EXPECT_EQ(text("D2Date", t), "02-07-2026");
    EXPECT_EQ(text("Text7", t), "LEA-1234");
    EXPECT_EQ(text("Text8", t), "Aslam");
    EXPECT_EQ(text("Nature", t), "30 days");
    EXPECT_EQ(value("SELECT Packing FROM StockFlow WHERE TranNo = ? AND Serial = 1", {t}).toString(), "2 bundles");
    // No ledger lines and no open item: the pass touches stock only, and the books wait for the
    // invoice.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {t}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {t}), 0);
    EXPECT_EQ(inHand(), 90);

    const qint64 inv = convert(t, "ConvertBttn3", 0);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_GT(inv, t);
    EXPECT_EQ(win->RecordMode, -1);
    // Transactions: the invoice of the pass, dated today, posted as the company says.
    EXPECT_EQ(text("TranType", inv), "31");
    EXPECT_EQ(text("DocNo", inv), "1");
    EXPECT_EQ(text("TranDate", inv).left(10), QDate::currentDate().toString(Qt::ISODate));
    // On the invoice PartyCode is the sales account that the ledger credits and PartyCode2 the
    // customer, whereas the pass has the customer in both.
    EXPECT_EQ(text("PartyCode", inv), "40001001");
    EXPECT_EQ(text("PartyCode2", inv), "12001002");
    EXPECT_EQ(text("Text1", inv), "Rafiq Traders");
    EXPECT_EQ(text("D1", inv), "PO-7");
    EXPECT_EQ(text("D1Date", inv), inYear(5).toString("dd-MM-yyyy"));
    EXPECT_EQ(text("D2", inv), "DC-3");
    EXPECT_EQ(text("D2Date", inv), "02-07-2026");
    // The vehicle belongs to the pass and is not carried over, unlike the order and challan
    // references above.
    EXPECT_EQ(text("Text7", inv), "");
    EXPECT_EQ(text("EmpID", inv), "0");
    EXPECT_EQ(text("Nature", inv), "30 days");
    // Posted follows AutoPost and InvLedger follows InvSI, both set to 1 in SetUp.
    EXPECT_EQ(text("Posted", inv), "1");
    EXPECT_EQ(text("InvLedger", inv), "1");
    // 1255 + 213.35 -> 213, 161 + 27.37 -> 27 and the valve's excise duty of 4.
    EXPECT_DOUBLE_EQ(text("TrAmount", inv).toDouble(), 1660);
    // Tax is rounded line by line before it is added: 213 + 27 = 240. Rounding the sum, 213.35 +
    // 27.37 = 240.72, would give 241 and no longer agree with the lines.
    EXPECT_DOUBLE_EQ(text("Tax1", inv).toDouble(), 240);
    EXPECT_DOUBLE_EQ(text("Tax2", inv).toDouble(), 4);
    EXPECT_DOUBLE_EQ(text("Received", inv).toDouble(), 0);
    EXPECT_DOUBLE_EQ(text("Balance", inv).toDouble(), 1660);
    // StockFlow: the lines with their taxes, the packing left on the pass.
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {inv}), 2);
    // The invoice has its own 10 + 4 going out; they do not lower the stock because its InvLedger
    // is 1.
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(StockOut) FROM StockFlow WHERE TranNo = ?", inv), 14);
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(TotalInclTax) FROM StockFlow WHERE TranNo = ?", inv), 1660);
    EXPECT_TRUE(value("SELECT Packing FROM StockFlow WHERE TranNo = ? AND Serial = 1", {inv}).isNull());
    // SubTransactions: the customer against sales tax, excise duty and sales, balanced.
    QSqlQuery l = db::exec(conn, "SELECT AccCode, Debit, Credit, \"Desc\" FROM SubTransactions WHERE TranNo = ? "
                                 "ORDER BY rowid", {inv});
    // The rows are compared in the order they were written. The credits 240 + 4 + 1416 make up the
    // debit of 1660, and the sales credit is the value before both taxes.
    const QVector<std::tuple<qint64, double, double>> expected = {
        {12001002, 1660, 0}, {22001002, 0, 240}, {22001003, 0, 4}, {40001001, 0, 1416}};
    for (const auto& [account, debit, credit] : expected) {
        ASSERT_TRUE(l.next());
        EXPECT_EQ(l.value(0).toLongLong(), account);
        EXPECT_DOUBLE_EQ(l.value(1).toDouble(), debit);
        EXPECT_DOUBLE_EQ(l.value(2).toDouble(), credit);
        if (account == 12001002)
            EXPECT_TRUE(l.value(3).toString().startsWith("(Steel Pipe - 10Pcs @Rs.125.5 =Rs.1255 +S.Tax Rs.213 "))
                << l.value(3).toString().toStdString();
    }
    // A fifth ledger line would go unnoticed by the loop, so the end of the result is checked as
    // well.
    EXPECT_FALSE(l.next());
    // AgingDr: the invoice's open item with its sales tax.
    EXPECT_DOUBLE_EQ(sum("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", inv), 1660);
    EXPECT_DOUBLE_EQ(sum("SELECT TrAmountExTax FROM AgingDr WHERE TranNo = ?", inv), 240);
    EXPECT_EQ(value("SELECT PartyCode FROM AgingDr WHERE TranNo = ?", {inv}).toLongLong(), 12001002);
    EXPECT_EQ(inHand(), 90);  // the goods left once, with the gate pass
    EXPECT_EQ(text("Text9", t), "Sales Tax Invoice No. 1");
    // The invoice opens in its own window.
    auto* invoices = qobject_cast<DocumentForm*>(platform::WindowRegistry::instance().find("SaleInvoices"));
    // Everything after this uses the pointer, so the test stops here if the conversion opened no
    // such window.
    ASSERT_TRUE(invoices);
    EXPECT_EQ(invoices->tranNoOnScreen(), inv);
    // The registry is a shared instance, so the test removes the window the conversion opened
    // instead of leaving it to the next test.
    delete invoices;

    // The pass reopened shows the note; saving it again keeps the note.
    session::loginState().LedgerRef = t;
    win->EditingRecord();
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl1")->text(), "Sales Tax Invoice No. 1");
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    // The same number comes back: saving a reopened pass updates it and adds no second one.
    EXPECT_EQ(save(), t);
    EXPECT_EQ(text("Text9", t), "Sales Tax Invoice No. 1");
}

// A gate pass the challan's conversion wrote opens here with the challan's
// references, converts into a non-tax invoice, and may be converted again.
TEST_F(GatePassesOutTest, PassFromAChallanConvertsIntoANonTaxInvoiceAndAgain) {
    // Turns round the switches of SetUp. Exactly one document of the chain may count the goods, or
    // the 10 pipes would leave twice and 80 would remain.
    session::loginState().InvDC = 0;  // the challan moves the stock
    session::loginState().InvOGP = 1;
    stockIn(100);
    LineBatch lines = LineBatch::open(conn, itemLineTable(), 0, 1);
    lines.setValue(0, "ItemCode", "P001");
    lines.setValue(0, "ItemName", "Steel Pipe");
    lines.setValue(0, "Unit", "Pcs");
    lines.setValue(0, "StockOut", 10);
    lines.setValue(0, "Rate", 125.5);
    lines.setValue(0, "DiscRate", 10);
    lines.setValue(0, "Tax1RateType", 1);
    lines.setValue(0, "Tax1Rate", 17);
    lines.setValue(0, "Tax2RateType", 1);
    lines.setValue(0, "Tax2Rate", 0);
    // Works out the line's amounts from the values set above, so it comes after them and before
    // the save. 1255 less 10 % is 1129.50, and 17 % of that is 192.015, rounded to 192.
    RecalcLine(lines, 0, LineRules{});
    TradeValue v;
    v.header.serialText = "7";
    v.header.date = inYear(2);
    v.header.posted = true;
    v.header.partyCode = 12001002;
    v.header.partyName = "Rafiq Traders";
    v.header.location = session::loginState().SLocation;
    v.header.texts = {{"Text7", "LEC-99"}, {"Text8", "Bashir"}};
    // Only the address is stored; the batch has to live until saveTradeDocument has returned.
    v.lines = &lines;
    TradeSaveContext ctx;
    ctx.fyid = session::loginState().FYID;
    ctx.companyId = 1;
    ctx.userId = 1;
    ctx.fyStart = session::loginState().FYStart;
    ctx.fyEnd = session::loginState().FYEnd;
    // Challan and pass are written through the posting functions without a window. The challan,
    // type 94, is saved first because its number is what the conversion to type 30 starts from.
    const qint64 dc = saveTradeDocument(conn, DeliveryChallans::config(), v, ctx);
    const qint64 pass = convertDocument(conn, *conversionRow(94, 30), dc, conversionContext(session::loginState()));
    EXPECT_EQ(inHand(), 90);

    platform::ScriptedMessages boxes;
    openWindow("GatePassesOut");
    session::loginState().LedgerRef = pass;
    // Starts from a value other than 0, so the 0 expected below must come from EditingRecord.
    session::loginState().LOpen = -1;
    win->EditingRecord();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(session::loginState().LOpen, 0);
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    // The challan's own number and date have become the pass's challan reference, and its vehicle
    // and driver came along.
    EXPECT_EQ(win->D2->text(), "7");
    EXPECT_EQ(win->D2Dt->text(), inYear(2).toString("dd-MM-yyyy"));
    EXPECT_EQ(box("Vehicle")->text(), "LEC-99");
    EXPECT_EQ(win->Grid->lineModel()->batch()->text(0, "ItemCode"), "P001");
    // The hidden total before tax is the gross, before the line's discount.
    EXPECT_EQ(win->TExc->text(), "1255.00");

    // 10 x 125.5 = 1255 less 10 % = 1129.50, whose sales tax the non-tax invoice drops.
    const qint64 simple = convert(pass, "ConvertBttn4", 1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(text("TranType", simple), "32");
    EXPECT_DOUBLE_EQ(text("TrAmount", simple).toDouble(), 1129.5);
    EXPECT_DOUBLE_EQ(text("Tax1", simple).toDouble(), 0);
    EXPECT_EQ(text("D2", simple), "7");
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(Tax1Amt) FROM StockFlow WHERE TranNo = ?", simple), 0);
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(TotalInclTax) FROM StockFlow WHERE TranNo = ?", simple), 1129.5);
    // The line keeps its tax rate type although the tax amount is 0; the non-tax invoice drops the
    // amounts, not the settings.
    EXPECT_EQ(value("SELECT Tax1RateType FROM StockFlow WHERE TranNo = ?", {simple}).toInt(), 1);
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(Debit) FROM SubTransactions WHERE TranNo = ?", simple), 1129.5);
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(Credit) FROM SubTransactions WHERE TranNo = ?", simple), 1129.5);
    // Two lines only, the customer and sales: without tax there is no tax account to credit.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {simple}), 2);
    EXPECT_DOUBLE_EQ(sum("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", simple), 1129.5);
    EXPECT_DOUBLE_EQ(sum("SELECT TrAmountExTax FROM AgingDr WHERE TranNo = ?", simple), 0);
    // The narration keeps the pass's taxes.
    const QString narration =
        value("SELECT \"Desc\" FROM SubTransactions WHERE TranNo = ? AND AccCode = 12001002", {simple}).toString();
    // The narration still names 192, the tax of the pass, though this invoice charges none.
    EXPECT_TRUE(narration.contains("+S.Tax Rs.192")) << narration.toStdString();
    EXPECT_EQ(text("Text9", pass), "Invoice (Non Tax) No. 1");
    EXPECT_EQ(inHand(), 90);

    // Again, into a sales tax invoice: a further invoice, the note names it.
    const qint64 tax = convert(pass, "ConvertBttn3", 0);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_NE(tax, simple);
    EXPECT_DOUBLE_EQ(text("TrAmount", tax).toDouble(), 1321.5);  // 1129.50 + 192
    EXPECT_DOUBLE_EQ(sum("SELECT SUM(Debit) - SUM(Credit) FROM SubTransactions WHERE TranNo = ?", tax), 0);
    // The note is replaced, not extended: the non-tax invoice it named before is gone from it,
    // while that invoice itself stays stored.
    EXPECT_EQ(text("Text9", pass), "Sales Tax Invoice No. 1");
    EXPECT_EQ(rows("Transactions", "TranType IN (31, 32)"), 2);
    // Both numbered 1 for one customer on one day, each an open item of its own.
    const session::LoginState& s = session::loginState();
    // Each entry reads type, number and balance. Numbers run separately for each type, so both
    // invoices are number 1 and only the type tells them apart; merging them would give one item
    // of 2451.00. The comparison also fixes their order.
    QStringList open;
    for (const OpenInvoice& o : OpenInvoiceBalance(conn, {AgingTable::AgingDr, {}, s.FYID, s.CompanyID, qint64(12001002)}))
        open << QString("%1 %2 %3").arg(o.invType).arg(o.docNo).arg(o.balAmt.toString(2));
    EXPECT_EQ(open, (QStringList{"32 1 1129.50", "31 1 1321.50"}));
    delete platform::WindowRegistry::instance().find("SaleInvoices");
    delete platform::WindowRegistry::instance().find("SaleInvoicesSimple");
}

// The checks in the pass's order, the job before the location, with their
// texts; nothing is written after a refusal.
TEST_F(GatePassesOutTest, RefusalsInTheirOrderWriteNothing) {
    platform::ScriptedMessages shown;
    // Stored beforehand so that number 7, handed to commonFaults below, belongs to an existing
    // pass.
    db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel"},
               {30, 7, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0});
    openWindow("GatePassesOut");
    using namespace windowtest;
    // The list is in the order in which the checks must strike, so moving an entry changes what
    // the test demands.
    const QVector<SaveFault> faults =
        commonFaults(*win, "7") +
        QVector<SaveFault>{noParty(win->PartyCodeTxt, "Select a correct customer."), unknownJob(*win),
                           unknownLocation(win->LocationList),
                           // A vendor's code fills its name, but the box takes only customers.
                           {"NotACustomer", [this] { typeInto(win->PartyCodeTxt, "21001001"); },
                            "The account in the customer box is not a customer. Select a customer from the list."}};
    // The last argument fills in a complete pass, to which the faults are then applied.
    expectRefusalsInOrder(shown, faults, *win, [this] { typePass("1"); });
}

// A cancelled pass, the walk-in customer and a day outside the year refuse the
// conversion; nothing is converted.
TEST_F(GatePassesOutTest, ConversionRefusalsWriteNothing) {
    platform::ScriptedMessages shown;
    openWindow("GatePassesOut");
    windowtest::typeGridCell(win->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
    typeInto(win->PartyCodeTxt, "12001002");

    // A cancelled pass is refused before anything is saved.
    win->LocationList->setCurrentIndex(0);
    win->CancelOption->setChecked(true);
    shown.clear();
    // The refusal comes from the button itself, so no tick is run and even the pass stays unsaved.
    press(button("ConvertBttn3"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.last().text, "This gate pass is cancelled. A cancelled delivery challan cannot be converted.");
    EXPECT_EQ(shown.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions"), rows("Transactions", "TranType <> 30"));
    EXPECT_EQ(rows("Transactions", "TranType = 30"), 0);

    // The walk-in customer may not owe the invoice: the pass is saved, no invoice is written.
    win->CancelOption->setChecked(false);
    typeInto(win->PartyCodeTxt, "12001001");
    typeInto(win->PartyNameTxt, "Counter buyer");
    windowtest::typeGridCell(win->Grid, 0, C::Quantity, "1", windowtest::Clearing::DeleteFirst);
    shown.clear();
    // Here the button succeeds and saves the pass; the refusal comes only with the tick below. The
    // walk-in customer pays nothing, so the whole amount would be a debit.
    press(button("ConvertBttn4"));
    const qint64 pass = win->LastTranNo;
    ASSERT_GT(pass, 0);
    win->convertTick(1);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.last().text.contains("Debit cannot be given to a Walk-in (Cash) Customer."))
        << shown.last().text.toStdString();
    EXPECT_EQ(shown.last().title, "Cannot Convert");
    EXPECT_EQ(rows("Transactions", "TranType IN (31, 32)"), 0);
    EXPECT_EQ(text("Text9", pass), "");
    // After the refusal the window stands at a new document with Save enabled, so entry can go on.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());

    // Today outside the year: refused, nothing written.
    session::LoginState& w = session::loginState();
    // The year now ended yesterday. The invoice is dated today and falls outside it.
    w.FYStart = QDate::currentDate().addDays(-30);
    w.FYEnd = QDate::currentDate().addDays(-1);
    session::loginState().LedgerRef = pass;
    win->EditingRecord();
    // Customer and date are made valid for the pass itself, so neither the walk-in rule nor the
    // pass's own date can refuse first. Only the invoice's date is left to fail.
    typeInto(win->PartyCodeTxt, "12001002");
    win->TrDate->setDate(w.FYStart);
    shown.clear();
    press(button("ConvertBttn3"));
    win->convertTick(0);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.last().text.contains("outside the current financial year")) << shown.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranType IN (31, 32)"), 0);
    EXPECT_EQ(text("Text9", pass), "");
}

// An open invoice window holding unsaved work is asked about before the
// conversion replaces it; No converts nothing.
TEST_F(GatePassesOutTest, ConversionAsksBeforeItReplacesUnsavedWork) {
    platform::ScriptedMessages boxes;
    auto* invoices = qobject_cast<DocumentForm*>(
        platform::WindowRegistry::instance().open("SaleInvoices", platform::WindowMode::Child));
    ASSERT_TRUE(invoices);
    EXPECT_FALSE(invoices->hasUnsavedChanges());
    // One changed box is enough for the window to count as holding unsaved work.
    invoices->Desc->setText("half typed");
    EXPECT_TRUE(invoices->hasUnsavedChanges());
    typePass("1");
    boxes.clear();
    // Saving the pass asks nothing. The question belongs to the tick, so the answer is scripted
    // between the two.
    press(button("ConvertBttn3"));
    const qint64 pass = win->LastTranNo;
    boxes.answer(platform::Button::No);
    win->convertTick(0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Convert Confirmation");
    EXPECT_TRUE(boxes.last().text.startsWith("The Sales Tax Invoices window holds changes that have not been saved."))
        << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranType = 31"), 0);
    EXPECT_EQ(invoices->Desc->text(), "half typed");
    EXPECT_EQ(win->RecordMode, -1);

    // Yes: converted, and the invoice takes the window's place.
    press(win->RetBttn);
    EXPECT_EQ(win->tranNoOnScreen(), pass);
    boxes.clear();
    press(button("ConvertBttn3"));
    // No answer is scripted this time; the box's default lets the conversion go on.
    win->convertTick(0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows("Transactions", "TranType = 31"), 1);
    // The pointer taken at the start is still good: the open window is reused and now shows the
    // stored invoice, with "half typed" given up.
    EXPECT_EQ(invoices->RecordMode, 0);
    EXPECT_FALSE(invoices->hasUnsavedChanges());
    delete invoices;
}

// Cancel reloads the pass on screen, never another one a caller named;
// after a failed reload a save updates no other document.
TEST_F(GatePassesOutTest, CancelAndSaveKeepToThePassOnScreen) {
    platform::ScriptedMessages boxes;
    typePass("1");
    const qint64 first = save();
    typePass("2");
    typeInto(box("Driver"), "Second driver");
    const qint64 second = save();
    ASSERT_NE(first, second);
    session::loginState().LedgerRef = first;
    win->EditingRecord();
    typeInto(box("Driver"), "Changed");
    // LedgerRef is shared by the windows and may name another record at any time. Cancel must
    // therefore go by the number the window keeps for itself.
    session::loginState().LedgerRef = second;  // another window's hand-over
    press(win->CancelBttn);
    EXPECT_EQ(win->tranNoOnScreen(), first);
    EXPECT_EQ(box("Driver")->text(), "Aslam");

    // Removes the record behind the window's back, while the window still shows it.
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {first});
    typeInto(box("Driver"), "Changed");
    boxes.clear();
    press(win->CancelBttn);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    // A failed reload leaves the typed text alone.
    EXPECT_EQ(box("Driver")->text(), "Changed");
    boxes.clear();
    // LedgerRef still names the second pass. A save that went by it would put "Changed" over
    // "Second driver".
    save();
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This document is no longer stored; it may have been deleted in another window. Nothing was saved. "
                  "Look at what is stored now, and enter the outwards gate pass anew if it is still needed.",
                  "Outwards Gate Passes");
    EXPECT_EQ(text("Text8", second), "Second driver");
    // Only the second pass is left, so the save did not bring the deleted one back as a new record
    // either.
    EXPECT_EQ(rows("Transactions", "TranType = 30"), 1);
}

// The rights an operator may be refused, button by button; "Last" and
// "Delete" ask none (the type has no post right).
TEST_F(GatePassesOutTest, RightsAsATable) {
    platform::ScriptedMessages boxes;
    typePass("1");
    const qint64 pass = save();
    ASSERT_GT(pass, 0);
    addOperator(2);
    // Pairs the number of a right with the object name of the button that asks for it.
    struct Case {
        int right;
        const char* button;
    };
    const Case cases[] = {{158, "PrevBttn"}, {158, "NextBttn"}, {94, "ConvertBttn3"},
                          {95, "ConvertBttn4"}, {12, "CA"},      {22, "CI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One right is withheld at a time and given back at the end of the round; otherwise a
        // later button could be refused for an earlier case's right.
        withhold(c.right, 2);
        login(2);
        boxes.clear();
        // The convert buttons are refused at the press, so no tick is needed to see that no
        // invoice is written.
        press(button(c.button));
        ASSERT_EQ(boxes.count(), 1);
        // The refusal names the right by its text in the userrights table, so the expected message
        // is built from the same row.
        EXPECT_EQ(boxes.last().text,
                  "You do not have access to " +
                      value("SELECT RightType FROM userrights WHERE rightid = ?", {c.right}).toString());
        EXPECT_EQ(boxes.last().title, "Not Allowed");
        EXPECT_EQ(rows("Transactions", "TranType IN (31, 32)"), 0);
        withhold(c.right, 2, false);
    }
    // Browsing stays withheld from here to the end of the test. The pass that "Last" shows is then
    // deleted with a single box, the confirmation, which is left to its default answer.
    withhold(158, 2);
    login(2);
    boxes.clear();
    press(win->RetBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(win->tranNoOnScreen(), pass);
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(rows("Transactions", "TranType = 30"), 0);

    // The find list refuses to open a pass without the browse right.
    login(1);
    // Operator 1 enters a new pass because the first was just deleted. Operator 2 still sees it in
    // the list, since the right is asked when a row is opened.
    typePass("1");
    save();
    login(2);
    FindForm find(FindOGP());
    ASSERT_EQ(find.rowsModel()->rowCount(), 1);
    boxes.clear();
    find.TranGrid->setCurrentIndex(find.rowsModel()->index(0, 0));
    find.openCurrent();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
}

// The find list searches literally and opens the pass; "Last" as the window gives it.
TEST_F(GatePassesOutTest, FindListAndLast) {
    stockIn(100);
    platform::ScriptedMessages boxes;
    openWindow("GatePassesOut");
    press(win->RetBttn);  // no pass yet: nothing
    EXPECT_EQ(boxes.count(), 0);
    typePass("1");
    save();
    typePass("2");
    // The second pass differs in vehicle, quantity and cancel mark, so each search below can tell
    // the two apart.
    typeInto(box("Vehicle"), "LEA 50% off");
    win->CancelOption->setChecked(true);
    const qint64 second = save();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();

    FindForm find(FindOGP());
    EXPECT_EQ(find.windowTitle(), "Find Outwards Gate Passes");
    ASSERT_EQ(find.rowsModel()->rowCount(), 2);
    // The list follows the order of entry here: row 0 is the first pass and row 1 the cancelled
    // one, which stays listed.
    EXPECT_EQ(find.rowsModel()->rowValue(1, "Cancel").toInt(), 1);
    find.ColList->setCurrentIndex(4);  // "Vehicle"
    find.ValueBox->setText("0% o");
    find.FindBttn->click();
    ASSERT_EQ(find.rowsModel()->rowCount(), 1);
    // As a wildcard the underscore would match any single character and find both vehicles; taken
    // literally it finds none.
    find.ValueBox->setText("_");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 0);
    find.ColList->setCurrentIndex(3);  // "Customer Name"
    // Part of the name in small letters finds "Rafiq Traders" on both passes, so letter case does
    // not matter.
    find.ValueBox->setText("rafiq");
    find.FindBttn->click();
    EXPECT_EQ(find.rowsModel()->rowCount(), 2);
    find.ColList->setCurrentIndex(5);
    // An empty value is refused with a message that names the chosen column, and no search is run
    // for it.
    find.ValueBox->clear();
    find.FindBttn->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Give driver name to find.");
    EXPECT_EQ(boxes.last().title, "Cannot Find");
    // Refreshing brings back the full list, so row 0 is again the first pass and not the second.
    find.RefBttn->click();
    find.TranGrid->setCurrentIndex(find.rowsModel()->index(0, 0));
    find.openCurrent();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_NE(win->tranNoOnScreen(), second);
    // "Last" reopens the pass saved last, not the one found.
    press(win->RetBttn);
    EXPECT_EQ(win->tranNoOnScreen(), second);
    EXPECT_TRUE(win->CancelOption->isChecked());
}

// "Print" saves the pass and previews it under the company's header with
// quantities only, then starts a new pass.
TEST_F(GatePassesOutTest, PrintSavesThenPreviewsThePass) {
    platform::ScriptedMessages boxes;
    // Enough stock for the 1500 pipes. The quantity is above a thousand so that the printed figure
    // must show its separator: 1,500.00.
    stockIn(2000);
    typePass("1500");
    win->Desc->setText("Handle with care");
    // The cancel mark does not stop printing; it has to appear on the paper and in the stored
    // record.
    win->CancelOption->setChecked(true);
    QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_FALSE(session::loginState().VoucherRst);
    EXPECT_EQ(session::loginState().DocType, 30);
    const QString t = pdfText(previews[0]);
    // No text on the page was cut short to fit its place.
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    EXPECT_TRUE(t.contains("Korvane Traders"));
    EXPECT_TRUE(t.contains("OUTWARDS GATE PASS"));
    EXPECT_TRUE(t.contains("To: M/s Rafiq Traders")) << t.toStdString();
    EXPECT_TRUE(t.contains("Delivery Challan No. DC-3")) << t.toStdString();
    EXPECT_TRUE(t.contains("Delivery Challan Date 02-07-2026")) << t.toStdString();
    EXPECT_TRUE(t.contains("Vehicle Description : LEA-1234")) << t.toStdString();
    EXPECT_TRUE(t.contains("Driver Name : Aslam"));
    EXPECT_TRUE(t.contains("CANCELLED"));
    EXPECT_TRUE(t.contains("Steel Pipe 1,500.00 Pcs 2 bundles")) << t.toStdString();
    EXPECT_TRUE(t.contains("Valve 4.00 Pcs")) << t.toStdString();
    // The pipe's selling price, 125.5, must not show in its two-decimal form.
    EXPECT_FALSE(t.contains("125.50"));
    EXPECT_TRUE(t.contains("Remarks : Handle with care"));
    EXPECT_TRUE(t.contains("Prepared By: Store Keeper"));
    EXPECT_EQ(rows("Transactions", "TranType = 30 AND Cancel = 1 AND Posted = 1"), 1);
}

}  // namespace
