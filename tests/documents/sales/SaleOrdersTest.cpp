#include "documents/WindowFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/accounts/SettlementVoucher.h"
#include "documents/trade/DocumentConversion.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/Quotations.h"
#include "documents/sales/SaleOrders.h"
#include "documents/sales/SalesWindows.h"
#include "platform/MessageBox.h"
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
#include <QTest>
#include <QTimer>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

class SaleOrdersTest : public WindowFixture<SaleOrders> {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        registerSalesWindows();
        addHardwareCategory();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', 'Half inch'), "
                       "('P002', 'Elbow', 'Pcs', 12.5, 10, 1, 17, 1, 0, 0, 'A', 'A01', '')");
        addRafiqTraders();
        db::exec(conn, "UPDATE AccLevel3 SET Address = 'Mall Road', Phone = '042-1', CreditTerms = '30 days' "
                       "WHERE AccCode = 12001002");
        login();
        session::LoginState& s = session::loginState();
        s.CurrencyName = "Rupees";
        s.CurrencySymbol = "Rs";
        s.InvSI = 0;
        s.InvDC = 0;
        s.AutoPost = 1;
        session::reloadItemList();
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }

    void enterLine(int row, const QString& item, const QString& quantity) {
        windowtest::typeGridCell(win->Grid, row, C::ItemCode, item, windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(win->Grid, row, C::Quantity, quantity, windowtest::Clearing::DeleteFirst);
    }
    // An order of Rafiq Traders: 10 x 125.50 (GST 213) and 4 x 12.50 (GST 8).
    void typeOrder(const QString& reference = QStringLiteral("PO-77")) {
        if (!win) openWindow("SaleOrders");
        typeInto(win->PartyCodeTxt, "12001002");
        typeInto(win->D1, reference);
        typeInto(win->D1Dt, "next week");
        enterLine(0, "P001", "10");
        enterLine(1, "P002", "4");
    }
    qint64 saveOrder() {
        platform::ScriptedMessages boxes;
        typeOrder();
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return win->LastTranNo;
    }
    QPushButton* button(const char* name) { return win->findChild<QPushButton*>(name); }
    qint64 convert(qint64 order, const char* buttonName, int index) {
        session::loginState().LedgerRef = order;
        session::loginState().LOpen = -1;
        win->EditingRecord();
        platform::ScriptedMessages boxes;
        press(button(buttonName));
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        win->convertTick(index);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    }

    QVector<platform::ReportDocument> previews;
};

TEST_F(SaleOrdersTest, SavedOrderIsPostedMovesNoStockAndPostsNothing) {
    openWindow("SaleOrders");
    EXPECT_EQ(win->objectName(), "SaleOrders");
    EXPECT_EQ(win->windowTitle(), "Sale Orders");
    EXPECT_EQ(win->D1->objectName(), "D1");
    EXPECT_FALSE(win->PostBttn->isVisibleTo(win));
    for (const char* name : {"ConvertBttn2", "ConvertBttn3", "ConvertBttn4"}) EXPECT_TRUE(button(name)) << name;
    platform::ScriptedMessages boxes;
    typeOrder();
    EXPECT_EQ(win->Terms->text(), "30 days");
    EXPECT_EQ(win->TExc->text(), "1305.00");
    EXPECT_EQ(win->GST->text(), "221.00");
    EXPECT_EQ(win->TInc->text(), "1526.00");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 o = win->LastTranNo;
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {o}).toInt(), 93);
    EXPECT_EQ(amount("TrAmount", o), 1305);
    EXPECT_EQ(text("WordsAmt", o), "one thousand, three hundred five and 00/100 only.");
    EXPECT_EQ(text("Posted", o), "1");
    EXPECT_EQ(text("InvLedger", o), "1");
    EXPECT_EQ(text("PartyCode2", o), "12001002");
    EXPECT_EQ(text("D1", o), "PO-77");
    EXPECT_EQ(text("D1Date", o), "next week");
    EXPECT_EQ(text("Nature", o), "30 days");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {o}), 2);
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {o}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {o}), 0);

    // "Last" reopens it; Delete asks and removes it with its lines.
    press(win->RetBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1->text(), "PO-77");
    boxes.clear();
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(rows("Transactions", "TranType = 93"), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {o}), 0);
}

// A typed code is a pattern: a wildcard at its end, or at both its ends,
// stands for any run of characters; one anywhere else matches nothing.
TEST_F(SaleOrdersTest, TypedCodeTakesWildcardsAtItsEnds) {
    openWindow("SaleOrders");
    const struct {
        const char* typed;
        const char* code;  // empty: refused, the cell stays in editing
    } cases[] = {
        {"p00*", "P001"}, {"*002*", "P002"}, {"%0%", "P001"}, {"p002", "P002"},
        {"P0*2", ""},     {"*002", ""},      {"Q*", ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(windowtest::typeGridCell(win->Grid, row, C::ItemCode, c.typed, windowtest::Clearing::DeleteFirst));
        auto* editor = qobject_cast<QLineEdit*>(win->Grid->indexWidget(win->Grid->currentIndex()));
        EXPECT_EQ(win->Grid->lineModel()->cellText(row, C::ItemCode), c.code);
        EXPECT_EQ(editor != nullptr, QString(c.code).isEmpty());
        if (editor) QTest::keyClick(editor, Qt::Key_Escape);
        else ++row;
    }
    EXPECT_EQ(win->Grid->lineModel()->cellText(1, C::Description), "Elbow");
}

// The order's checks in their order: every fault at once, then taken away one by one.
TEST_F(SaleOrdersTest, RefusalsOfTheSave) {
    ASSERT_GT(saveOrder(), 0);  // serial 1
    {
        using namespace windowtest;
        const QVector<SaveFault> faults =
            commonFaults(*win, "1") +
            QVector<SaveFault>{{"NoReference", [this] { typeInto(win->D1, ""); },
                                "Select a correct sale order customer reference no."},
                               noParty(win->PartyCodeTxt, "Select a correct customer."), unknownJob(*win),
                               unknownEmployee(*win),
                               // A vendor's code fills the name as any account's does; the save takes customers only.
                               {"VendorAsCustomer", [this] { typeInto(win->PartyCodeTxt, "21001001"); },
                                "The account in the customer box is not a customer. Select a customer from the list."}};
        platform::ScriptedMessages boxes;
        expectRefusalsInOrder(boxes, faults, *win, [this] { typeOrder(); });
    }
    // A reference of one character is enough.
    platform::ScriptedMessages boxes;
    press(win->CancelBttn);
    typeInto(win->PartyCodeTxt, "12001002");
    typeInto(win->D1, "X");
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranType = 93"), 2);
}

// An order is stored posted at every save: edited while the company does not
// post automatically it asks no re-post question, of the administrator neither.
TEST_F(SaleOrdersTest, AnOrderEditedUnderAutoPostOffAsksNothingAndStaysPosted) {
    const qint64 o = saveOrder();
    session::loginState().AutoPost = 0;
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    typeInto(win->D1, "PO-78");
    platform::ScriptedMessages boxes;
    QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    EXPECT_EQ(text("D1", o), "PO-78");
    EXPECT_EQ(text("Posted", o), "1");
    EXPECT_EQ(win->RecordMode, -1);
}

TEST_F(SaleOrdersTest, ConvertedIntoEachTargetAgreeingToTheCent) {
    const qint64 o = saveOrder();
    ASSERT_GT(o, 0);
    const QString orderDate =
        QDate::fromString(value("SELECT TranDate FROM Transactions WHERE TranNo = ?", {o}).toString().left(10), Qt::ISODate)
            .toString("dd-MM-yyyy");
    // A delivery challan: the order's reference and date, the order as its second reference, no employee.
    const qint64 challan = convert(o, "ConvertBttn2", 0);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {challan}).toInt(), 94);
    EXPECT_EQ(text("D1", challan), "PO-77");
    EXPECT_EQ(text("D1Date", challan), orderDate);
    EXPECT_EQ(text("D2", challan), "1");
    EXPECT_EQ(text("D2Date", challan), orderDate);
    EXPECT_EQ(text("PartyCode2", challan), "12001002");
    EXPECT_EQ(text("EmpID", challan), "0");
    EXPECT_EQ(text("Posted", challan), "1");
    EXPECT_EQ(text("InvLedger", challan), "0");
    EXPECT_EQ(amount("TrAmount", challan), 1305);
    EXPECT_EQ(value("SELECT SUM(StockOut) FROM StockFlow WHERE TranNo = ?", {challan}).toDouble(), 14);
    EXPECT_EQ(text("Text9", o), "D.C. No. 1");

    // A sales tax invoice: the total including tax, to the cent.
    const qint64 tax = convert(o, "ConvertBttn3", 1);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {tax}).toInt(), 31);
    EXPECT_EQ(text("D1", tax), "PO-77");
    EXPECT_EQ(text("D1Date", tax), orderDate);
    EXPECT_EQ(amount("TrAmount", tax), 1526);
    EXPECT_EQ(amount("Tax1", tax), 221);
    EXPECT_EQ(ledger(tax, "Debit"), 1526);
    EXPECT_EQ(ledger(tax, "Credit"), 1526);
    EXPECT_EQ(value("SELECT TrAmountExTax FROM AgingDr WHERE TranNo = ?", {tax}).toDouble(), 221);
    EXPECT_EQ(text("Text10", o), "Sales Tax Invoice No. 1");

    // A non-tax invoice: the value excluding tax; its note replaces the invoice note.
    const qint64 simple = convert(o, "ConvertBttn4", 2);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {simple}).toInt(), 32);
    EXPECT_EQ(amount("TrAmount", simple), 1305);
    EXPECT_EQ(amount("Tax1", simple), 0);
    EXPECT_EQ(ledger(simple, "Debit"), 1305);
    EXPECT_EQ(value("SELECT TrAmountExTax FROM AgingDr WHERE TranNo = ?", {simple}).toDouble(), 0);
    // Numbered apart from the sales tax invoice of the same customer and day, and an open item of its own.
    EXPECT_EQ(text("Text10", o), "Invoice (Non Tax) No. 1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgingDr WHERE TranNo IN (?, ?) AND DocNo = 1 AND InvType = TranType",
                    {tax, simple})
                  .toInt(),
              2);

    // Converted again: a second challan; the order shows the latest notes and keeps them through its save.
    const qint64 second = convert(o, "ConvertBttn2", 0);
    EXPECT_EQ(text("DocNo", second), "2");
    EXPECT_EQ(text("Text9", o), "D.C. No. 2");
    session::loginState().LedgerRef = o;
    win->EditingRecord();
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl1")->text(), "D.C. No. 2");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(text("Text9", o), "D.C. No. 2");
}

// Converted on one day into an invoice of each kind, both numbered 1: one
// receipt settles them apart, asking which invoice the typed serial means.
TEST_F(SaleOrdersTest, BothInvoiceKindsConvertedOnOneDayAreSettledApartByOneReceipt) {
    const qint64 o = saveOrder();
    ASSERT_GT(o, 0);
    const qint64 tax = convert(o, "ConvertBttn3", 1);
    const qint64 simple = convert(o, "ConvertBttn4", 2);
    ASSERT_EQ(text("DocNo", tax), "1");
    ASSERT_EQ(text("DocNo", simple), "1");
    const QString day =
        QDate::fromString(text("TranDate", tax).left(10), Qt::ISODate).toString("dd-MM-yyyy");

    registerReceiptWindows();
    QPointer<SettlementVoucher> receipt = qobject_cast<SettlementVoucher*>(
        platform::WindowRegistry::instance().open("CashReceipts", platform::WindowMode::Child));
    ASSERT_TRUE(receipt);
    windowtest::showActive(receipt);
    typeInto(receipt->PartyCode, "12001002");
    typeInto(receipt->BankCode, "10001001");
    QVector<platform::ChoiceRequest> asked;
    int answer = 1;
    platform::setChoiceHandler([&](const platform::ChoiceRequest& r) {
        asked << r;
        return answer;
    });
    const auto typeCell = [&](int row, SettlementColumn column, const QString& text) {
        return windowtest::typeGridCell(receipt->AgingGrid, row, int(column), text, windowtest::Clearing::DeleteFirst);
    };
    const auto cell = [&](int row, SettlementColumn column) {
        return receipt->AgingGrid->model()->index(row, int(column)).data().toString();
    };
    platform::ScriptedMessages boxes;
    typeCell(0, SettlementColumn::Number, "1");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, "Choose the sale invoice");
    EXPECT_EQ(asked[0].text, "The sale invoice 1 of this customer is open both with and without sales tax. Choose "
                             "the one this receipt settles.");
    EXPECT_EQ(asked[0].headings, (QStringList{"Kind", "Date", "Amount"}));
    EXPECT_EQ(asked[0].rows, (QVector<QStringList>{{"Sale invoice 1 with sales tax", day, "1,526.00"},
                                                   {"Sale invoice 1 without sales tax", day, "1,305.00"}}));
    EXPECT_EQ(cell(0, SettlementColumn::TotPayment), "1305.00");
    // The same invoice chosen for a second row is refused; the other one is taken.
    typeCell(1, SettlementColumn::Number, "1");
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Sale Invoice No. 1 already stands in another row of this voucher.");
    EXPECT_EQ(boxes.last().title, "Select Invoice");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(cell(1, SettlementColumn::Number), "");
    answer = 0;
    typeCell(1, SettlementColumn::Number, "1");
    EXPECT_EQ(cell(1, SettlementColumn::TotPayment), "1526.00");
    typeCell(1, SettlementColumn::TotPayment, "500");
    platform::clearChoiceHandler();
    QTest::keyClick(receipt->AgingGrid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(asked.size(), 3);
    delete receipt.data();

    const session::LoginState& s = session::loginState();
    QStringList open;
    for (const OpenInvoice& i : OpenInvoiceBalance(conn, {AgingTable::AgingDr, {}, s.FYID, s.CompanyID, qint64(12001002)}))
        open << QString("%1 %2 %3").arg(i.tranNo).arg(i.docNo).arg(i.balAmt.toString(2));
    EXPECT_EQ(open, QStringList{QString("%1 1 1026.00").arg(tax)});
    EXPECT_EQ(value("SELECT COUNT(*) FROM AgingDr WHERE TranType = 39").toInt(), 2);
}

TEST_F(SaleOrdersTest, CancelledOrderIsNotConverted) {
    platform::ScriptedMessages boxes;
    typeOrder();
    win->CancelOption->setChecked(true);
    press(button("ConvertBttn3"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This sale order is cancelled. A cancelled sale order cannot be converted.");
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType IN (93, 31)"), 0);
}

// A stored cancelled order whose Cancel box the user clears is judged by the
// box: the conversion saves it uncancelled and converts it.
TEST_F(SaleOrdersTest, AClearedCancelBoxIsSavedAndConverted) {
    const qint64 o = saveOrder();
    ASSERT_GT(o, 0);
    platform::ScriptedMessages boxes;
    windowtest::convertWithCancelCleared(*win, o, "ConvertBttn2", 0);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    EXPECT_EQ(text("Cancel", o), "0");
    EXPECT_EQ(rows("Transactions", "TranType = 94 AND Cancel = 0"), 1);
    EXPECT_EQ(text("Text9", o), "D.C. No. 1");
}

// An order takes a quantity below zero as typed (it posts and moves nothing);
// an invoice made from it refuses the line by the invoice's own checks.
TEST_F(SaleOrdersTest, ANegativeQuantityIsSavedAndRefusedByTheInvoice) {
    platform::ScriptedMessages boxes;
    openWindow("SaleOrders");
    typeInto(win->PartyCodeTxt, "12001002");
    typeInto(win->D1, "PO-9");
    enterLine(0, "P001", "-5");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 o = win->LastTranNo;
    EXPECT_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ?", {o}).toDouble(), -5);
    EXPECT_EQ(amount("TrAmount", o), -627.5);
    session::loginState().LedgerRef = o;
    win->EditingRecord();
    press(button("ConvertBttn3"));
    win->convertTick(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "The document was not converted. The quantity of line 1 is below zero. Quantities, "
                                 "rates, discounts and taxes cannot be below zero.");
    EXPECT_EQ(boxes.last().title, "Cannot Convert");
    EXPECT_EQ(rows("Transactions", "TranType = 31"), 0);
}

TEST_F(SaleOrdersTest, QuotationConvertedIntoAnOrderOpensInThisWindow) {
    auto* quotation = qobject_cast<Quotations*>(
        platform::WindowRegistry::instance().open("Quotations", platform::WindowMode::Child));
    ASSERT_TRUE(quotation);
    windowtest::showActive(quotation);
    typeInto(quotation->PartyCodeTxt, "12001002");
    windowtest::typeGridCell(quotation->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
    windowtest::typeGridCell(quotation->Grid, 0, C::Quantity, "3", windowtest::Clearing::DeleteFirst);
    platform::ScriptedMessages boxes;
    press(quotation->findChild<QPushButton*>("ConvertBttn"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    quotation->convertTick(0);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win = qobject_cast<SaleOrders*>(platform::WindowRegistry::instance().find("SaleOrders"));
    ASSERT_TRUE(win);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->PartyNameTxt->text(), "Rafiq Traders");
    EXPECT_EQ(win->TExc->text(), "376.50");
    // The order needs the customer's reference before it is saved again.
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a correct sale order customer reference no.");
    delete quotation;
}

TEST_F(SaleOrdersTest, PrintSavesThenPreviewsTheOrder) {
    session::LoginState& s = session::loginState();
    s.BizName = "Korvane Traders";
    s.UName = "Order Clerk";
    platform::ScriptedMessages boxes;
    typeOrder();
    win->CancelOption->setChecked(true);
    QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(rows("Transactions", "TranType = 93"), 1);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_FALSE(s.VoucherRst);
    EXPECT_EQ(s.DocType, 93);
    const QString t = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    for (const char* part : {"Korvane Traders", "SALE ORDER", "From: M/s Rafiq Traders", "Customer Ref. No. PO-77",
                             "To Be Delivered on next week", "Terms of Payment 30 days", "CANCELLED", "Steel Pipe",
                             "Total Rs 1,305.00", "Prepared By: Order Clerk"})
        EXPECT_TRUE(t.contains(part)) << part << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("1,526.00"));  // no taxes printed
}

TEST_F(SaleOrdersTest, FindListByReferenceAndItsRefusals) {
    saveOrder();
    const FindListParams p = FindSO();
    EXPECT_EQ(p.caption, "Find Sale Orders");
    const session::LoginState& s = session::loginState();
    FindCondition c{p.fields[2], QStringLiteral("o-7"), {}};
    FindRows found = loadFindRows(conn, p, s.FYID, s.CompanyID, c);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0][found.column("D1Date")].toString(), "next week");
    c.value = QStringLiteral("PO-8");
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID, c).rows.size(), 0);
    EXPECT_EQ(findValueRefused(p.fields[2], QString()).value_or(""), "Give customer order ref. no. name to find.");
    EXPECT_EQ(findValueRefused(p.fields[3], QString()).value_or(""), "Give customer name to find.");
    EXPECT_EQ(findValueRefused(p.fields[0], "x").value_or(""), "Give serial no. to find.");
    // An order whose location was deleted is left out.
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID).rows.size(), 1);
    db::exec(conn, "UPDATE Transactions SET LocationFrom = 9999 WHERE TranType = 93");
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID).rows.size(), 0);
    // The window's "Find" opens this list.
    EXPECT_EQ(SaleOrders::config().window.findWindow, "FindSO");
}

}  // namespace
