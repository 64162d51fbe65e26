/*
 * Drives the delivery challan window through simulated keys and clicks, then checks the result in
 * the database, the message boxes, the stock count and the print preview. The fixture seeds two
 * items, a customer and the session settings. Its helpers type a challan of known amounts and save
 * it, and the tests then edit, convert, print or search for the stored row. Session state is
 * shared with the window: a test puts a transaction number in LedgerRef before EditingRecord loads
 * it, and the InvDC setting in force at a save decides whether that challan counts in stock.
 */
#include "documents/WindowFixture.h"

#include "PdfText.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradePosting.h"
#include "documents/sales/DeliveryChallans.h"
#include "documents/sales/Quotations.h"
#include "documents/sales/SalesWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

// The standard challan is 10 pipes at 125.5, so 1255 before tax. 17% of that is 213.35, kept as
// 213, which gives 1468 with tax. The amounts expected in the tests rest on these figures, so a
// change to the seeded price or tax rate changes them too.
class DeliveryChallansTest : public WindowFixture<DeliveryChallans> {
protected:
    void SetUp() override {
        // This override replaces the inherited set-up, so the base version has to be called by
        // hand, and first, because the inserts below need the connection.
        DocumentFixture::SetUp();
        registerSalesWindows();
        addHardwareCategory();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', 'Half inch'), "
                       "('SERVICE', 'Fitting work', 'Job', 0, 0, 1, 0, 1, 0, 0, 'A', 'A01', '')");
        addRafiqTraders();
        // Must follow addRafiqTraders: an UPDATE that finds no such account changes nothing and
        // raises no error.
        db::exec(conn, "UPDATE AccLevel3 SET Address = 'Mall Road', Phone = '042-1', CreditTerms = '30 days' "
                       "WHERE AccCode = 12001002");
        login();
        // A reference, not a copy, so these assignments change the session the window itself
        // reads.
        session::LoginState& s = session::loginState();
        s.InvSI = 0;
        s.InvDC = 0;  // challans move stock
        s.AutoPost = 1;
        s.BizName = "Korvane Traders";
        s.UName = "Store Keeper";
        // Comes after the insert so that the shared item list holds P001 and SERVICE when codes
        // are typed into the grid.
        session::reloadItemList();
        // Keeps the report documents so that a test can read their text.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    QVector<platform::ReportDocument> previews;

    QLineEdit* box(const char* name) { return win->findChild<QLineEdit*>(name); }
    // A stored sale order of a customer with that purchase order reference.
    void order(qint64 party, const char* reference, int day, int serial) {
        // The reference goes in D1 and the customer in PartyCode2. The window needs both to match
        // before it fills in the order's date.
        db::addRow(conn, "Transactions",
                   {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "D1", "PartyCode2"},
                   {93, serial, inYear(day).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, reference, party});
    }
    // A posted purchase receipt of that quantity of P001 into stock.
    void stockIn(int quantity) {
        // InvLedger 0 makes the receipt count in the stock balance; a transaction flagged 1 is
        // left out of it.
        const qint64 t = db::addRow(conn, "Transactions",
                                    {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel", "InvLedger"},
                                    {21, 1, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0});
        db::addRow(conn, "StockFlow", {"TranNo", "ItemCode", "StockIn", "Serial"}, {t, "P001", quantity, 1});
    }
    // May go below zero: a challan for more than the stock only warns, so 4 received and 10 sent
    // out gives -6.
    double inHand() { return quantityInHand(conn, "P001", session::loginState().FYID, 1).toDouble(); }
    // The challan by hand: Rafiq Traders, PO-7, 10 pipes, vehicle and driver.
    void typeChallan(const QString& quantity = "10") {
        openWindow("DeliveryChallans");
        // The customer is typed before the reference, because the order date is looked up for that
        // customer. The Tab then leaves the reference box and so ends its edit.
        typeInto(win->PartyCodeTxt, "12001002");
        typeInto(win->D1, "PO-7");
        QTest::keyClick(win->D1, Qt::Key_Tab);
        typeInto(box("Vehicle"), "LEA-1234");
        typeInto(box("Driver"), "Aslam");
        windowtest::typeGridCell(win->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
        // Quantity comes after the item code, since the short-stock check needs to know the item.
        // With too little in hand, a warning box is already counted when this helper returns.
        windowtest::typeGridCell(win->Grid, 0, C::Quantity, quantity, windowtest::Clearing::DeleteFirst);
    }
    // Saves by the shortcut, as a user would, and returns the window's last transaction number.
    // For a reopened challan that is the number it already had.
    qint64 save() {
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        return win->LastTranNo;
    }
};

TEST_F(DeliveryChallansTest, ChallanByHandIsStoredPostedWithNoBooksAndMovesStock) {
    order(12001003, "po-7", 3, 1);  // another customer's order, earlier
    order(12001002, "PO-7", 5, 2);
    order(12001002, "PO-7%", 2, 3);  // matches only literally
    stockIn(4);
    platform::ScriptedMessages boxes;
    typeChallan();
    EXPECT_EQ(win->windowTitle(), "Delivery Challans");
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    // The three orders have different dates so that the result shows which one matched: day 3
    // would mean the customer was ignored, day 2 that the reference ending in % was taken.
    EXPECT_EQ(win->D1Dt->text(), inYear(5).toString("dd-MM-yyyy"));  // the customer's own order
    // Nothing typed this, so the window fills in the supply time by itself.
    EXPECT_FALSE(box("SupplyTime")->text().isEmpty());
    EXPECT_TRUE(win->Grid->isColumnHidden(C::Rate));
    EXPECT_FALSE(win->Grid->isColumnHidden(C::Packing));
    EXPECT_FALSE(win->TExc->isVisible());
    ASSERT_EQ(boxes.count(), 1);  // 10 wanted, 4 in hand
    EXPECT_EQ(boxes.last().text, "You do not have required balance of this item in hand.");
    EXPECT_EQ(boxes.last().title, "Short Item Balance");
    // The warning does not refuse the entry: the quantity stays at 10 and the save below goes
    // through without a second box.
    EXPECT_EQ(win->Grid->lineModel()->batch()->text(0, "StockOut"), "10");

    const qint64 t = save();
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    ASSERT_GT(t, 0);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(text("TranType", t), "94");
    EXPECT_EQ(text("Posted", t), "1");
    EXPECT_EQ(text("InvLedger", t), "0");
    EXPECT_EQ(text("EmpID", t), "0");
    // The header carries the amount without tax, 10 x 125.5, and a Tax1 of 0, while the stock line
    // below still keeps its own tax of 213.
    EXPECT_EQ(text("TrAmount", t).toDouble(), 1255);
    EXPECT_EQ(text("Tax1", t).toDouble(), 0);
    EXPECT_EQ(text("Text7", t), "LEA-1234");
    EXPECT_EQ(text("Text8", t), "Aslam");
    EXPECT_FALSE(text("Text6", t).isEmpty());
    EXPECT_EQ(text("PartyCode", t), "12001002");
    EXPECT_EQ(text("PartyCode2", t), "12001002");
    EXPECT_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ?", {t}).toDouble(), 10);
    EXPECT_EQ(value("SELECT Tax1Amt FROM StockFlow WHERE TranNo = ?", {t}).toDouble(), 213);
    // A challan writes no ledger entries and no receivable, even though it is stored as posted.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {t}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {t}), 0);
    EXPECT_EQ(inHand(), -6);

    // A change of the setting alone re-flags nothing; the next save stores the setting then.
    session::loginState().InvDC = 1;
    // The balance follows the InvLedger flag stored with the transaction, not the current setting,
    // so it stays at 4 - 10 = -6 until the challan is saved again.
    EXPECT_EQ(inHand(), -6);
    // Puts conversion notes straight into the row, so that the save below can show that an edit
    // keeps fields the user did not type.
    db::exec(conn, "UPDATE Transactions SET D2 = '31', D2Date = 'from invoice', Text10 = 'Invoice No. 3' "
                   "WHERE TranNo = ?", {t});
    session::loginState().LedgerRef = t;
    win->EditingRecord();
    // 0 marks a stored record open for editing; -1, seen after the first save, marks a new one.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(box("Vehicle")->text(), "LEA-1234");
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl2")->text(), "Invoice No. 3");
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    typeInto(box("Driver"), "Bashir");
    EXPECT_EQ(save(), t);
    EXPECT_EQ(text("InvLedger", t), "1");
    EXPECT_EQ(text("Text8", t), "Bashir");
    EXPECT_EQ(text("D2", t), "31");
    EXPECT_EQ(text("D2Date", t), "from invoice");
    EXPECT_EQ(text("Text10", t), "Invoice No. 3");
    // The second save stored InvLedger as 1, so the challan's 10 no longer count and only the 4
    // received remain.
    EXPECT_EQ(inHand(), 4);
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(DeliveryChallansTest, ShortStockWarningCountsTheStoredLineOnEdit) {
    stockIn(10);
    platform::ScriptedMessages boxes;
    typeChallan("10");
    EXPECT_EQ(boxes.count(), 0);
    const qint64 t = save();
    ASSERT_GT(t, 0);
    EXPECT_EQ(inHand(), 0);
    session::loginState().LedgerRef = t;
    win->EditingRecord();
    // In hand is 0 now, but the 10 already stored on this line are added back, so 10 passes and 11
    // is the first quantity to warn.
    windowtest::typeGridCell(win->Grid, 0, C::Quantity, "10", windowtest::Clearing::DeleteFirst);
    EXPECT_EQ(boxes.count(), 0);
    windowtest::typeGridCell(win->Grid, 0, C::Quantity, "11", windowtest::Clearing::DeleteFirst);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Short Item Balance");
    // The SERVICE item is not checked against stock: 1000 of it brings no new box. The code is
    // typed in lower case and still finds the item.
    windowtest::typeGridCell(win->Grid, 1, C::ItemCode, "service", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(win->Grid, 1, C::Quantity, "1000", windowtest::Clearing::DeleteFirst);
    EXPECT_EQ(boxes.count(), 1);
}

// The panel beside the item list reads the balance afresh: a code looked up and
// left with Esc, a challan of 10 saved, and the same code typed on the next
// challan show what is left in hand, not what was there before the save.
TEST_F(DeliveryChallansTest, TheStockPanelShowsTheBalanceLeftByTheLastSave) {
    stockIn(50);
    platform::ScriptedMessages boxes;
    openWindow("DeliveryChallans");
    const auto lookUp = [&] {
        ItemLineGrid* g = win->Grid;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, C::ItemCode));
        // F2 opens the cell's editor, which has to exist before the code can be typed into it.
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        // Returns a text rather than failing here, so the comparison in the caller shows what went
        // wrong.
        if (!ed) return QStringLiteral("no editor");
        QTest::keyClicks(ed, "P001");
        // Read while the editor is still open; the Esc that follows abandons the typed code, so
        // the look-up leaves no line behind.
        const QString shown = win->StockBalance->text();
        QTest::keyClick(ed, Qt::Key_Escape);
        return shown;
    };
    EXPECT_EQ(lookUp(), "50.00 Pcs");
    typeChallan("10");
    ASSERT_GT(save(), 0);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(inHand(), 40);
    // The panel shows 50 - 10 = 40 right after the save, before the code is looked up again.
    EXPECT_EQ(win->StockBalance->text(), "40.00 Pcs");
    EXPECT_EQ(lookUp(), "40.00 Pcs");
}

// The challan's checks in its order: the job before the location.
TEST_F(DeliveryChallansTest, RefusalsInTheirOrderWriteNothing) {
    platform::ScriptedMessages boxes;
    typeChallan("1");
    // A stored challan with serial 1 has to exist first, as that number is handed to the common
    // faults below.
    ASSERT_GT(save(), 0);  // serial 1
    using namespace windowtest;
    // The order of this list is what is being tested: the job comes before the location, and the
    // account that is no customer comes last. A new check belongs at the place where the window
    // makes it.
    const QVector<SaveFault> faults =
        commonFaults(*win, "1") +
        QVector<SaveFault>{noParty(win->PartyCodeTxt, "Select a correct customer."), unknownJob(*win),
                           unknownLocation(win->LocationList),
                           {"NotACustomer", [this] { typeInto(win->PartyCodeTxt, "21001001"); },
                            "The account in the customer box is not a customer. Select a customer from the list."}};
    expectRefusalsInOrder(boxes, faults, *win, [this] { typeChallan("1"); });
}

// A stored cancelled challan whose Cancel box the user clears is judged by the
// box: the conversion saves it uncancelled and converts it.
TEST_F(DeliveryChallansTest, AClearedCancelBoxIsSavedAndConverted) {
    platform::ScriptedMessages boxes;
    typeChallan("1");
    const qint64 dc = save();
    ASSERT_GT(dc, 0);
    // No stock was received in this test, so typing even 1 pipe raised the short-stock warning. It
    // is dropped here so that the count below covers the conversion alone.
    boxes.clear();
    windowtest::convertWithCancelCleared(*win, dc, "ConvertBttn5", 2);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    EXPECT_EQ(text("Cancel", dc), "0");
    EXPECT_EQ(rows("Transactions", "TranType = 30 AND Cancel = 0"), 1);
    // The challan's own note names the document made from it, here the first of type 30.
    EXPECT_EQ(text("Text9", dc), "O.G.P. No. 1");
}

// A challan the quotation's conversion writes opens in the challan window.
TEST_F(DeliveryChallansTest, ConvertedChallanOpensInTheWindow) {
    TradeDocumentConfig source = Quotations::config();
    LineBatch lines = LineBatch::open(conn, itemLineTable(), 0, 2);
    // Amounts are given by hand because no grid works them out here: 2 x 125.5 = 251, with no tax.
    lines.setValue(0, "ItemCode", "P001");
    lines.setValue(0, "ItemName", "Steel Pipe");
    lines.setValue(0, "StockOut", 2);
    lines.setValue(0, "Rate", 125.5);
    lines.setValue(0, "GrossAmt", 251);
    lines.setValue(0, "ItemValue", 251);
    lines.setValue(0, "TotalInclTax", 251);
    TradeValue v;
    v.header.serialText = "1";
    v.header.date = inYear(2);
    v.header.posted = true;
    v.header.partyCode = 12001002;
    v.header.partyName = "Rafiq Traders";
    v.header.location = 0;
    // Only the address is handed over, so the batch must stay alive until the quotation is saved.
    v.lines = &lines;
    TradeSaveContext ctx;
    ctx.fyid = session::loginState().FYID;
    ctx.companyId = 1;
    ctx.userId = 1;
    ctx.fyStart = session::loginState().FYStart;
    ctx.fyEnd = session::loginState().FYEnd;
    const qint64 quotation = saveTradeDocument(conn, source, v, ctx);
    const qint64 challan =
        convertDocument(conn, *conversionRow(91, 94), quotation, conversionContext(session::loginState()));
    // The conversion takes the flag from the session's InvDC, which is 0, so the challan moves
    // stock: nothing received and 2 sent out gives -2.
    EXPECT_EQ(text("InvLedger", challan), "0");
    EXPECT_EQ(inHand(), -2);

    platform::ScriptedMessages boxes;
    openWindow("DeliveryChallans");
    session::loginState().LedgerRef = challan;
    session::loginState().LOpen = -1;
    win->EditingRecord();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_EQ(win->Grid->lineModel()->batch()->text(0, "ItemCode"), "P001");
    EXPECT_FALSE(box("SupplyTime")->text().isEmpty());
}

// A challan by hand converted through each button: the targets agree with it
// to the cent, the notes name the latest, the challan may be converted again.
TEST_F(DeliveryChallansTest, ConvertedOnwardThroughEachButton) {
    platform::ScriptedMessages boxes;
    typeChallan("10");
    const qint64 dc = save();
    ASSERT_GT(dc, 0);
    boxes.clear();
    // Reloads the challan before pressing the button, then calls convertTick itself with the index
    // that goes with that button. The new document is taken to be the one with the highest
    // transaction number.
    auto convert = [&](const char* button, int index) {
        session::loginState().LedgerRef = dc;
        win->EditingRecord();
        press(win->findChild<QPushButton*>(button));
        win->convertTick(index);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    };
    auto ledger = [&](qint64 t, const char* side) {
        // COALESCE gives 0 where a document has no ledger rows, since SUM over none is null.
        return value(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM SubTransactions WHERE TranNo = ?").arg(side), {t})
            .toDouble();
    };
    const QString challanDate = value("SELECT TranDate FROM Transactions WHERE TranNo = ?", {dc}).toString().left(10);

    const qint64 tax = convert("ConvertBttn3", 0);
    EXPECT_EQ(text("TranType", tax), "31");
    // The sales tax invoice adds the tax the challan left out of its header: 1255 + 213 = 1468,
    // and debit and credit both come to that.
    EXPECT_EQ(text("TrAmount", tax).toDouble(), 1468);
    EXPECT_EQ(text("Tax1", tax).toDouble(), 213);
    EXPECT_EQ(text("D1", tax), "PO-7");
    EXPECT_EQ(text("D2", tax), text("DocNo", dc));
    EXPECT_EQ(text("D2Date", tax), QDate::fromString(challanDate, Qt::ISODate).toString("dd-MM-yyyy"));
    // The vehicle is not carried to the invoice, though the type 30 document further down does
    // receive it.
    EXPECT_EQ(text("Text7", tax), "");
    EXPECT_EQ(ledger(tax, "Debit"), 1468);
    EXPECT_EQ(ledger(tax, "Credit"), 1468);
    EXPECT_EQ(value("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", {tax}).toDouble(), 1468);
    EXPECT_EQ(value("SELECT SUM(StockOut) FROM StockFlow WHERE TranNo = ?", {tax}).toDouble(), 10);
    EXPECT_EQ(text("Text10", dc), "Sales Tax Invoice No. 1");

    const qint64 simple = convert("ConvertBttn4", 1);
    EXPECT_EQ(text("TranType", simple), "32");
    // The non-tax invoice drops the 213 and stays at 1255.
    EXPECT_EQ(text("TrAmount", simple).toDouble(), 1255);
    EXPECT_EQ(text("Tax1", simple).toDouble(), 0);
    EXPECT_EQ(ledger(simple, "Debit"), 1255);
    EXPECT_EQ(ledger(simple, "Credit"), 1255);
    EXPECT_EQ(text("Text10", dc), "Invoice (Non Tax) No. 1");

    const qint64 pass = convert("ConvertBttn5", 2);
    EXPECT_EQ(text("TranType", pass), "30");
    EXPECT_EQ(text("TrAmount", pass).toDouble(), 1255);
    EXPECT_EQ(text("Text7", pass), "LEA-1234");
    EXPECT_EQ(text("Text8", pass), "Aslam");
    EXPECT_EQ(text("D2", pass), text("DocNo", dc));
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {pass}), 0);
    // This conversion writes its note to Text9 while invoices write to Text10, so the invoice note
    // from the step before survives.
    EXPECT_EQ(text("Text9", dc), "O.G.P. No. 1");
    EXPECT_EQ(text("Text10", dc), "Invoice (Non Tax) No. 1");

    // Again into a sales tax invoice: a second one, named by the note.
    const qint64 again = convert("ConvertBttn3", 0);
    EXPECT_NE(again, tax);
    // Both kinds of invoice share this note, so the latest replaces "Invoice (Non Tax) No. 1".
    EXPECT_EQ(text("Text10", dc), "Sales Tax Invoice No. 2");
    session::loginState().LedgerRef = dc;
    win->EditingRecord();
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl1")->text(), "O.G.P. No. 1");

    // A cancelled challan converts into nothing.
    win->CancelOption->setChecked(true);
    // The refusal comes at the button press and goes by the box as it stands on screen; the
    // cancellation has not been saved.
    press(win->findChild<QPushButton*>("ConvertBttn5"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This delivery challan is cancelled. A cancelled delivery challan cannot be converted.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
}

// Print saves the challan, previews it under the company's header or on its
// letterhead, then starts a new challan.
TEST_F(DeliveryChallansTest, PrintSavesThenPreviewsTheChallan) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        session::loginState().DCType = quint8(type);
        session::loginState().DCTM = 2000;
        previews.clear();
        platform::ScriptedMessages boxes;
        // A quantity above a thousand with a fraction, so that the print shows both grouping and
        // two decimals: 1,234.50.
        typeChallan("1234.5");
        boxes.clear();  // the short-stock warning
        win->Desc->setText("Handle with care");
        win->CancelOption->setChecked(true);
        QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(win->RecordMode, -1);
        EXPECT_FALSE(session::loginState().VoucherRst);
        const QString t = pdfText(previews[0]);
        EXPECT_EQ(cutTexts(previews[0]), QStringList());
        // The company name is printed only for type 1; type 2 leaves it out for paper that already
        // has a letterhead.
        EXPECT_EQ(t.contains("Korvane Traders"), type == 1) << t.toStdString();
        EXPECT_TRUE(t.contains("DELIVERY CHALLAN"));
        EXPECT_TRUE(t.contains("To: M/s Rafiq Traders")) << t.toStdString();
        EXPECT_TRUE(t.contains("Vehicle Description LEA-1234")) << t.toStdString();
        EXPECT_TRUE(t.contains("Driver Name Aslam"));
        EXPECT_TRUE(t.contains("CANCELLED"));
        EXPECT_TRUE(t.contains("Steel Pipe 1,234.50 Pcs")) << t.toStdString();
        // The unit price must not appear on the printed challan, just as the window hides the rate
        // column.
        EXPECT_FALSE(t.contains("125.50"));
        EXPECT_TRUE(t.contains("Remarks : Handle with care"));
        EXPECT_TRUE(t.contains("Prepared By: Store Keeper"));
        // Removes the window so that the second pass starts with a new one, without the remarks
        // and the Cancel tick of the first.
        delete win.data();
    }
    EXPECT_EQ(rows("Transactions", "TranType = 94"), 2);
}

TEST_F(DeliveryChallansTest, FindListByVehicleAndItsRefusals) {
    platform::ScriptedMessages boxes;
    typeChallan("1");
    ASSERT_GT(save(), 0);
    const FindListParams p = FindDC();
    const session::LoginState& s = session::loginState();
    // Finds "LEA-1234" by a part from its middle and in the other case.
    FindCondition c{p.fields[4], QStringLiteral("a-12"), {}};
    FindRows found = loadFindRows(conn, p, s.FYID, s.CompanyID, c);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0][found.column("Text8")].toString(), "Aslam");
    // Taken literally: as a wildcard it would match the stored vehicle and return one row.
    c.value = QStringLiteral("%");
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID, c).rows.size(), 0);
    EXPECT_EQ(findValueRefused(p.fields[2], QString()).value_or(""), "Give purchase order no. to find.");
    EXPECT_EQ(findValueRefused(p.fields[4], QString()).value_or(""), "Give vehicle description to find.");
    EXPECT_EQ(findValueRefused(p.fields[5], QString()).value_or(""), "Give driver name to find.");
    // An empty value is refused for the text fields above; the serial number is also refused when
    // it is not a plain number, such as 12a.
    EXPECT_EQ(findValueRefused(p.fields[0], "12a").value_or(""), "Give serial no. to find.");
}

}  // namespace
