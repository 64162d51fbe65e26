/*
 * Drives the purchase order window by keys and buttons and checks what it writes to Transactions,
 * StockFlow, SubTransactions and AgingCr. An order is typed, saved, reloaded, found, printed and
 * deleted, or turned into a bill. A conversion runs in two steps: the button saves the order and
 * starts a timer, and convertTick writes the bill. The shared login state links the steps, because
 * LedgerRef names the record that EditingRecord() loads, so a test sets it just before that call.
 */
#include "documents/WindowFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/purchases/PurchaseBills.h"
#include "documents/purchases/PurchaseBillsSimple.h"
#include "documents/purchases/PurchaseOrders.h"
#include "documents/purchases/PurchaseWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSqlQuery>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace documents;
using purchases::PurchaseOrders;
namespace C = documents::ItemColumn;

namespace {

// Holds the order window in win and the helpers that type into it, convert from it and read the
// database. The helpers report trouble with non-fatal EXPECT checks, so a test that needs their
// result must assert on it itself.
class PurchaseOrdersTest : public WindowFixture<PurchaseOrders> {
protected:
    static constexpr qint64 kBeta = 21001005;

    // The order matters: windows are registered and rows inserted before any window opens, and the
    // session settings are written after login() so that the login cannot overwrite them.
    void SetUp() override {
        DocumentFixture::SetUp();
        purchases::registerPurchaseWindows();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, "
                       "NTN, CreditTerms, EmpID) VALUES "
                       "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101', 'ST-9', 'N-1', '30 days', 0), "
                       "(12001005, 'Gamma Traders', 120, 12001, '', '', '', '', '', 0)");
        // Categories go in before the items that refer to them. B'01 is the inactive item, and its
        // apostrophe is doubled for SQL.
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A')");
        // The nut's excise is an amount per unit (rate type clear).
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, CatID, SubCatID, Unit, PurchasePrice, "
                       "SellingPrice, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                       "('A010001', 'Bolt', 'Steel bolt', 'A', 'A01', 'Pcs', 10.5, 14, 1, 16, 1, 0, 0), "
                       "('A010002', 'Nut', 'Brass nut', 'A', 'A01', 'Kg', 200, 260, 1, 17, 0, 1, 0), "
                       "('B''01', 'Quoted Part', '', 'A', 'A01', 'Pcs', 1, 2, 1, 0, 1, 0, 1)");
        // A new order copies these terms as the window opens, so they have to be stored by then.
        db::exec(conn, "UPDATE Companies SET termspo = 'Goods to be delivered at our store.' WHERE CompanyID = 1");
        login();
        session::LoginState& s = session::loginState();
        s.CurrencyName = "Rupees";
        s.CurrencySymbol = "Rs";
        s.AutoPost = 1;
        s.InvPB = 0;   // purchase bills move the stock
        s.InvIGP = 1;
        s.POType = 1;
        // Must follow the item inserts, or the list would be read without them.
        session::reloadItemList();
        // Keeps each previewed report in previews, where the print test reads its text by
        // position.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }

    void type(QLineEdit* box, const QString& text) { windowtest::typeAndEnter(box, text); }
    bool typeCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    QString cell(int row, int column) { return win->Grid->lineModel()->cellText(row, column); }
    // Beta Supplies: 10 bolts at 10.50 (GST 16.80, to 17 whole) and 2.5 kg of nuts at 200
    // (GST 85, excise 2.5 x 1 to 2 whole), typed on rows 1 and 4.
    void typeOrder() {
        // Opens the window only when none is there, so a test may open it first or let the helper
        // do so.
        if (!win) openWindow("PurchaseOrders");
        type(win->PartyCodeTxt, QString::number(kBeta));
        type(win->D1Dt, "within two weeks");
        EXPECT_TRUE(typeCell(0, C::ItemCode, "a010001"));
        EXPECT_TRUE(typeCell(0, C::Quantity, "10"));
        // Rows 1 and 2 stay blank on purpose: the save has to close the gap, and the reloaded
        // order shows the nut on row 1.
        EXPECT_TRUE(typeCell(3, C::ItemCode, "*0002*"));
        EXPECT_TRUE(typeCell(3, C::Quantity, "2.5"));
    }
    // Saves with the shortcut from inside the grid, where the last cell was typed. LastTranNo is
    // returned even after a failed check, which is why callers assert that it is above zero.
    qint64 saveOrder() {
        typeOrder();
        platform::ScriptedMessages boxes;
        QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return win->LastTranNo;
    }
    // Gives nullptr when the window has no button of that name.
    QPushButton* button(const char* name) { return win->findChild<QPushButton*>(name); }
    // Finds the position of a conversion by its button's name. The same index picks the entry in
    // convertTimers and is the argument of convertTick, so the lists have to stay in the same
    // order.
    int conversionIndex(const char* buttonName) {
        // The window's class gives its configuration as a copy: kept whole while it is read.
        const auto c = win->config().conversions;
        for (int i = 0; i < c.size(); ++i)
            if (c[i].buttonName == QLatin1String(buttonName)) return i;
        ADD_FAILURE() << "no conversion " << buttonName;
        return -1;
    }
    // Opens the order, presses the conversion and runs its tick; the new document's TranNo.
    qint64 convert(qint64 order, const char* buttonName) {
        // EditingRecord() reads the record number from the shared state, so it is set first and
        // overwrites whatever an earlier step left there.
        session::loginState().LedgerRef = order;
        win->EditingRecord();
        platform::ScriptedMessages boxes;
        press(button(buttonName));
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        // Runs the step by hand instead of waiting for the timer, so the result does not depend on
        // its interval.
        win->convertTick(conversionIndex(buttonName));
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        // Takes the highest number of any document type. That is the new bill only if one was
        // written, so callers check its TranType next.
        return value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    }
    QString money(const QString& sql, const QVariantList& binds) {
        return db::Decimal::fromVariant(value(sql, binds)).toString(2);
    }
    QString header(const char* column, qint64 tranNo) {
        // The column name is put into the text because a bound parameter can stand only for a
        // value; the number itself is bound.
        return money(QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(column), {tranNo});
    }
    // Each ledger line as "code Dr|Cr amount", in their order.
    QStringList ledger(qint64 t) {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
        while (q.next())
            out << q.value(0).toString() + (q.value(1).isNull() ? " Cr " + db::Decimal::fromVariant(q.value(2)).toString(2)
                                                                : " Dr " + db::Decimal::fromVariant(q.value(1)).toString(2));
        return out;
    }
    // The bolts that count in stock: lines of posted, uncancelled documents whose stock flag is clear.
    QString boltsInStock() {
        // Each sum has its own COALESCE, since a NULL on either side would make the difference
        // NULL. With no counted lines the answer is 0.00.
        return money("SELECT COALESCE(SUM(f.StockIn), 0) - COALESCE(SUM(f.StockOut), 0) FROM StockFlow f JOIN "
                     "Transactions t ON t.TranNo = f.TranNo WHERE f.ItemCode = 'A010001' AND t.InvLedger = 0 AND "
                     "t.Posted = 1 AND t.Cancel = 0",
                     {});
    }

    QVector<platform::ReportDocument> previews;
};

// One order taken through its whole life. Each stage works on the record the stage before it left,
// so the stages cannot be reordered, and the number in o stays the same until the delete.
TEST_F(PurchaseOrdersTest, OrderSavedEditedFoundPrintedAndDeleted) {
    openWindow("PurchaseOrders");
    EXPECT_EQ(win->objectName(), "PurchaseOrders");
    EXPECT_EQ(win->windowTitle(), "Purchase Orders");
    EXPECT_FALSE(win->PostBttn->isVisibleTo(win));
    EXPECT_FALSE(win->D1->isVisibleTo(win));
    EXPECT_TRUE(win->D1Dt->isVisibleTo(win));
    // Only the total without tax is shown. GST and TInc are hidden but still computed, and their
    // texts are checked further down.
    EXPECT_TRUE(win->TExc->isVisibleTo(win));
    EXPECT_FALSE(win->GST->isVisibleTo(win));
    EXPECT_FALSE(win->TInc->isVisibleTo(win));
    EXPECT_FALSE(win->LocationList->isVisibleTo(win));
    for (const char* name : {"ConvertBttn", "ConvertBttn3", "SetBttn", "TermsDef", "CI", "PrintBill"})
        EXPECT_TRUE(button(name)) << name;
    // Compares visibility with membership for every column, so an extra visible column fails just
    // as a missing one does.
    for (int c = 0; c < C::Count; ++c)
        EXPECT_EQ(!win->Grid->isColumnHidden(c), QVector<int>({C::ItemCode, C::Description, C::Quantity, C::Unit,
                                                               C::Rate, C::Amount})
                                                     .contains(c))
            << c;
    EXPECT_EQ(win->Grid->model()->headerData(C::Rate, Qt::Horizontal).toString(), QString(15, ' ') + "Rate");
    // A new order starts with the company's default terms and conditions.
    EXPECT_EQ(win->Conditions->toPlainText(), "Goods to be delivered at our store.");
    EXPECT_EQ(win->DocNo->text(), "1");

    typeOrder();
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(win->Terms->text(), "30 days");
    EXPECT_EQ(cell(0, C::ItemCode), "A010001");  // the stored code replaces the typed one
    EXPECT_EQ(cell(3, C::ItemCode), "A010002");  // "*0002*": the first code holding 0002
    EXPECT_EQ(cell(0, C::Rate), "10.50");        // the purchase price
    // Worked through: 10 x 10.50 = 105 and 2.5 x 200 = 500 make 605; GST is 17 + 85 = 102; excise
    // is 2; together 709.
    EXPECT_EQ(win->TExc->text(), "605.00");
    EXPECT_EQ(win->GST->text(), "102.00");
    EXPECT_EQ(win->SED->text(), "2.00");
    EXPECT_EQ(win->TInc->text(), "709.00");
    // The words follow the total without tax, 605, not the 709 with it. The currency name appears
    // on screen only; the stored WordsAmt leaves it out.
    EXPECT_EQ(win->AmtWords->text(), "Rupees six hundred five and 00/100 only.");

    // Lives to the end of the test, so the zero counts below cover every box since here, until
    // clear() resets it before the delete.
    platform::ScriptedMessages boxes;
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    // The streamed text is evaluated only when the assertion fails, which means there is a box for
    // last() to return.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 o = win->LastTranNo;
    // RecordMode is -1 on a new order and 0 on one loaded from the table. After the save the
    // window has moved on to a new order with the next serial.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(text("TranType", o), "92");
    EXPECT_EQ(header("TrAmount", o), "605.00");
    EXPECT_EQ(text("WordsAmt", o), "six hundred five and 00/100 only.");
    EXPECT_EQ(text("Posted", o), "1");
    // Set to 1, this flag keeps the order's lines out of boltsInStock(), which counts documents
    // with 0.
    EXPECT_EQ(text("InvLedger", o), "1");
    // An order stores the vendor in both columns. A bill made from it keeps the vendor in
    // PartyCode2 and has the purchases account in PartyCode.
    EXPECT_EQ(text("PartyCode", o), "21001005");
    EXPECT_EQ(text("PartyCode2", o), "21001005");
    EXPECT_EQ(text("D1", o), "");
    EXPECT_EQ(text("D1Date", o), "within two weeks");
    EXPECT_EQ(text("Nature", o), "30 days");
    EXPECT_EQ(text("Text8", o), "Goods to be delivered at our store.");
    EXPECT_EQ(text("Text9", o), "");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {o}), 2);
    // The serials run on without a gap although the nut was typed on the fourth row.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Serial || ':' || ItemCode, ' ') FROM StockFlow WHERE TranNo = ?", {o}).toString(),
              "1:A010001 2:A010002");
    EXPECT_EQ(rows("StockFlow", "TranNo = ? AND Packs = 1 AND PackPcs = 1 AND LocationID = ?",
                   {o, session::loginState().SLocation}),
              2);
    // Posted is 1, yet an order writes no ledger lines and no payable.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {o}), 0);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {o}), 0);

    // "Cancel" on an edited order reloads the order on screen, whatever the shared slot names.
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    type(win->D1Dt, "tomorrow");
    // Clears the shared number, so a Cancel that reloaded from LedgerRef could not bring this
    // order back.
    session::loginState().LedgerRef = 0;
    press(win->CancelBttn);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->D1Dt->text(), "within two weeks");

    // Edited: the nut's code cleared on its stored line and saved removes that line.
    EXPECT_EQ(cell(1, C::ItemCode), "A010002");
    EXPECT_TRUE(typeCell(1, C::ItemCode, ""));
    EXPECT_EQ(cell(1, C::ItemCode), "");
    // 605 less the nut's 500 leaves the bolts' 105.
    EXPECT_EQ(win->TExc->text(), "105.00");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {o}), 1);
    EXPECT_EQ(header("TrAmount", o), "105.00");
    // Still one order, so the second save wrote over the record instead of adding another.
    EXPECT_EQ(rows("Transactions", "TranType = 92"), 1);

    // Found by a part of the vendor's name, any case; "%" is a plain character there.
    const FindListParams p = purchases::FindPO();
    EXPECT_EQ(p.caption, "Find Purchase Orders");
    const session::LoginState& s = session::loginState();
    // The text is taken from the middle of "Beta Supplies" and in lower case. The condition refers
    // to the vendor by its place in p.fields, so a change in the order of that list changes what
    // is searched.
    FindCondition byVendor{p.fields[2], QStringLiteral("ta sup"), {}};
    FindRows found = loadFindRows(conn, p, s.FYID, s.CompanyID, byVendor);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0][found.column("D1Date")].toString(), "within two weeks");
    byVendor.value = QStringLiteral("%");
    // Taken as a wildcard, "%" would have found the one order.
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID, byVendor).rows.size(), 0);
    // The amount is typed without decimals and still finds the order of 105.00.
    FindCondition byAmount{p.fields[3], QStringLiteral("105"), {}};
    EXPECT_EQ(loadFindRows(conn, p, s.FYID, s.CompanyID, byAmount).rows.size(), 1);
    // Opened from the list through the window's EditingRecord.
    session::loginState().LedgerRef = o;
    // Set to -1 beforehand so that the 0 checked below proves EditingRecord() itself resets it.
    session::loginState().LOpen = -1;
    win->EditingRecord();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(session::loginState().LOpen, 0);

    // Printed: saved first, then the preview with the company header; a new order after.
    session::LoginState& ls = session::loginState();
    ls.BizName = "Korvane Traders";
    ls.UName = "Store Clerk";
    ls.BizGST = "G.S.T. Regn. No: 12-34";
    // Ticked but not saved by hand: the 1 in the stored Cancel column further down shows that
    // printing saves first.
    win->CancelOption->setChecked(true);
    QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(ls.DocType, 92);
    EXPECT_FALSE(ls.VoucherRst);
    EXPECT_EQ(text("Cancel", o), "1");
    const QString t = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    for (const char* part : {"Korvane Traders", "G.S.T. Regn. No: 12-34", "PURCHASE ORDER", "P. O. No. 1", "To: M/s Beta Supplies",
                             "Terms of Payment 30 days", "To Be Delivered on within two weeks", "CANCELLED", "Bolt",
                             "10.00 Pcs 10.50 105.00", "Total Rs 105.00",
                             "Amount in Words : Rupees one hundred five and 00/100 only.",
                             "Terms & Condtions : Goods to be delivered at our store.", "Prepared By: Store Clerk"})
        EXPECT_TRUE(t.contains(part)) << part << "\n" << t.toStdString();
    // The nut's line was removed by the edit above, so the paper must follow the stored order.
    EXPECT_FALSE(t.contains("Nut"));
    EXPECT_FALSE(t.contains("16.80"));  // no taxes printed

    // On the company's own letterhead: no company lines.
    ls.POType = 2;
    ls.POTM = 1440;
    // Printing left a new order on screen, so the saved one is loaded again before the second
    // print.
    ls.LedgerRef = o;
    win->EditingRecord();
    press(win->PrintBill);
    ASSERT_EQ(previews.size(), 2);
    const QString letterhead = pdfText(previews[1]);
    EXPECT_FALSE(letterhead.contains("Korvane Traders")) << letterhead.toStdString();
    EXPECT_FALSE(letterhead.contains("G.S.T. Regn. No"));
    EXPECT_TRUE(letterhead.contains("PURCHASE ORDER"));

    // Deleted after its question, with its lines.
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    // Drops the boxes counted so far, so that the single one expected next is the delete's
    // question.
    boxes.clear();
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this transaction, Serial No. 1? Deleting this "
                                 "transaction will remove all the ledger entries in accounts relating to this "
                                 "transaction.");
    // The question was answered by the scripted boxes in a way that lets the delete go on, and the
    // lines go with the header.
    EXPECT_EQ(rows("Transactions", "TranType = 92"), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {o}), 0);
}

// The default terms belong to the company record, not to an order: TermsDef stores them at once,
// and every new order is filled from there.
TEST_F(PurchaseOrdersTest, DefaultTermsAreTheCompanysOwn) {
    openWindow("PurchaseOrders");
    win->Conditions->setPlainText("Delivery free at our godown.");
    // Taken whole as the box takes the focus.
    win->Conditions->setFocus();
    // Lets the event loop run before the selection is read, since it is made in answer to the
    // focus.
    QTest::qWait(20);
    EXPECT_EQ(win->Conditions->textCursor().selectedText(), "Delivery free at our godown.");
    press(win->TermsDef);
    EXPECT_EQ(value("SELECT termspo FROM Companies WHERE CompanyID = 1").toString(), "Delivery free at our godown.");
    // The quotation's terms sit in a column of their own and must not change along with these.
    EXPECT_NE(value("SELECT COALESCE(termsquote, '') FROM Companies WHERE CompanyID = 1").toString(),
              "Delivery free at our godown.");
    EXPECT_EQ(rows("Transactions", "TranType = 92"), 0);  // the order on screen is not saved
    win->Conditions->setPlainText("typed");
    press(win->CancelBttn);
    // Cancel on a new order fills the box from the stored default again, so the text typed over it
    // is lost.
    EXPECT_EQ(win->Conditions->toPlainText(), "Delivery free at our godown.");
}

// A star and a percent sign mean the same. At the end they match codes that begin with the text,
// and at both ends codes that contain it; the first match is taken, so "A0100*" gives A010001
// rather than A010002. A wildcard only in front or in the middle is refused, and an underscore
// matches no other character.
TEST_F(PurchaseOrdersTest, TypedItemCodes) {
    struct Case {
        const char* typed;
        const char* taken;  // nullptr: refused, the line keeps its item
    };
    const Case cases[] = {
        {"A010002", "A010002"}, {"a010002", "A010002"}, {"A0100*", "A010001"}, {"a0100%", "A010001"},
        {"*0002*", "A010002"},  {"%0001%", "A010001"},  {"*0002", nullptr},    {"A0100_1", nullptr},
        {"A01%01", nullptr},    {"Z*", nullptr},        {"'", nullptr},        {"", nullptr},
    };
    openWindow("PurchaseOrders");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts each case on a fresh order, so no line is left over from the case before.
        press(win->CancelBttn);
        // An inactive item whose code holds an apostrophe is taken when its code is typed.
        ASSERT_TRUE(typeCell(0, C::ItemCode, "b'01"));
        // The line needs a known item first: only then can a refused code be told from one that
        // emptied the cell.
        ASSERT_EQ(cell(0, C::ItemCode), "B'01");
        // The result is not checked, because a refused code is a valid outcome here; the cell's
        // text decides.
        typeCell(0, C::ItemCode, c.typed);
        EXPECT_EQ(cell(0, C::ItemCode), c.taken ? c.taken : "B'01");
    }
}

// The save's checks in their order (every fault at once, then taken away one
// by one), and the conversions' refusals; nothing is written.
TEST_F(PurchaseOrdersTest, RefusalsOfTheSaveAndOfTheConversions) {
    const qint64 job = addJob(7, "Roof");
    Q_UNUSED(job);
    // This saved order is the one row that the counts below must still find after every refusal.
    const qint64 first = saveOrder();
    ASSERT_GT(first, 0);
    {
        using namespace windowtest;
        // The list is in the order in which the save checks, with the window's own faults after
        // the common ones. A check moved in the save has to be moved here as well.
        const QVector<SaveFault> faults =
            commonFaults(*win, "1") +
            QVector<SaveFault>{noParty(win->PartyCodeTxt, "Select a correct vendor."), unknownJob(*win),
                               unknownEmployee(*win),
                               {"NotAVendor", [this] { type(win->PartyCodeTxt, "12001005"); },
                                "The account in the vendor box is not a vendor. Select a vendor from the list."}};
        platform::ScriptedMessages boxes;
        expectRefusalsInOrder(boxes, faults, *win, [this] { typeOrder(); });
    }
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* pressed;  // the button
        const char* message;
        const char* title;
    };
    // Both conversion buttons are tried, since either has to refuse a cancelled order before it
    // saves anything.
    const Case cases[] = {
        {"CancelledConverted", [this] { win->CancelOption->setChecked(true); }, "ConvertBttn",
         "This purchase order is cancelled. A cancelled purchase order cannot be converted.", "Cannot Save"},
        {"CancelledConvertedSimple", [this] { win->CancelOption->setChecked(true); }, "ConvertBttn3",
         "This purchase order is cancelled. A cancelled purchase order cannot be converted.", "Cannot Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the previous case's cancelled order behind, so that typeOrder() fills a new one.
        press(win->CancelBttn);
        typeOrder();
        c.prepare();
        platform::ScriptedMessages boxes;
        press(button(c.pressed));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(rows("Transactions", "TranType = 92"), 1);
        EXPECT_EQ(rows("Transactions", "TranType IN (21, 22)"), 0);
        // A refused press must not start any timer, or a bill would be written later without a
        // further question.
        for (QTimer* t : win->convertTimers) EXPECT_FALSE(t->isActive());
    }
}

// These faults appear only after the button has saved the order, so the press succeeds and the
// tick has to refuse. The order then stays as saved, without a note of a conversion, and the
// button can be used again.
TEST_F(PurchaseOrdersTest, RefusalsAtTheTickWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(qint64 order)> prepare;
        const char* message;
    };
    const Case cases[] = {
        // A converted bill is dated today, which must lie in the year.
        {"TodayOutsideTheYear",
         [](qint64) {
             // Makes a full year that ended yesterday: an end of 30 June 2024 would give a start
             // of 1 July 2023. It is set after the press, because the order itself must still
             // save.
             session::LoginState& s = session::loginState();
             s.FYEnd = QDate::currentDate().addDays(-1);
             s.FYStart = s.FYEnd.addYears(-1).addDays(1);
         },
         "Today lies outside the current financial year. A converted document is dated today, so nothing was "
         "converted."},
        // The cash vendor keeps no balance, as the bill window's save says.
        {"CashVendorBalance",
         [this](qint64 order) {
             // Changes the stored row and not the screen, so the refusal shows that the tick works
             // from the saved order.
             db::exec(conn, "UPDATE Transactions SET PartyCode2 = 21001001 WHERE TranNo = ?", {order});
         },
         "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / Cash "
         "Purchase Account."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case alters the year in the shared state, so each case begins with a new login
        // and a new window, and the settings are put back after the login.
        if (win) delete win.data();
        login();
        session::reloadItemList();
        session::LoginState& s = session::loginState();
        s.AutoPost = 1;
        s.InvPB = 0;
        openWindow("PurchaseOrders");
        typeOrder();
        platform::ScriptedMessages boxes;
        press(button("ConvertBttn"));
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        // The press has saved the order, and its number is kept here before the tick runs.
        const qint64 order = win->LastTranNo;
        c.prepare(order);
        win->convertTick(conversionIndex("ConvertBttn"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString("The document was not converted. ") + c.message);
        EXPECT_EQ(boxes.last().title, "Cannot Convert");
        EXPECT_EQ(rows("Transactions", "TranType IN (21, 22)"), 0);
        // The note is written only along with a bill, so a refused conversion leaves it empty.
        EXPECT_EQ(text("Text10", order), "");
        EXPECT_EQ(win->RecordMode, -1);
        EXPECT_TRUE(button("ConvertBttn")->isEnabled());
    }
}

TEST_F(PurchaseOrdersTest, ConversionRightIsAsked) {
    addOperator(2);
    // Withheld before login(2), so that the operator's session starts without the right.
    withhold(56, 2);
    login(2);
    openWindow("PurchaseOrders");
    typeOrder();
    platform::ScriptedMessages boxes;
    press(button("ConvertBttn"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    // The right is asked before the order is saved; a press that is allowed would have left one
    // order here.
    EXPECT_EQ(rows("Transactions", "TranType = 92"), 0);
}

// Converts one order twice, first with tax and then without, and follows stock, ledger and payable
// through both. The order's own lines never count in stock, so the bolts go from 0 to 10 to 20
// with the two bills.
TEST_F(PurchaseOrdersTest, OrderBilledStraightAgreeingToTheCentAndCountedOnce) {
    const qint64 o = saveOrder();
    ASSERT_GT(o, 0);
    EXPECT_EQ(boltsInStock(), "0.00");  // an order moves no stock
    // Only the first ten characters, the ISO date, are parsed; the bill keeps the order's date as
    // text with the day first.
    const QString orderDate =
        QDate::fromString(text("TranDate", o).left(10), Qt::ISODate).toString("dd-MM-yyyy");

    // With sales tax: the debits agree with the vendor's credit to the cent.
    const qint64 bill = convert(o, "ConvertBttn");
    EXPECT_EQ(text("TranType", bill), "21");
    EXPECT_EQ(text("DocNo", bill), "1");
    EXPECT_EQ(text("TranDate", bill).left(10), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(text("D1", bill), "");
    // D2 carries the order's serial, while D1, the vendor's invoice number, stays empty until
    // somebody types it.
    EXPECT_EQ(text("D2", bill), "1");
    EXPECT_EQ(text("D2Date", bill), orderDate);
    EXPECT_EQ(text("PartyCode", bill), "50001002");
    EXPECT_EQ(text("PartyCode2", bill), "21001005");
    EXPECT_EQ(text("Text1", bill), "Beta Supplies");
    EXPECT_EQ(text("Nature", bill), "30 days");
    EXPECT_EQ(header("TrAmount", bill), "709.00");
    EXPECT_EQ(header("Balance", bill), "709.00");
    EXPECT_EQ(header("Tax1", bill), "102.00");
    EXPECT_EQ(header("Tax2", bill), "2.00");
    EXPECT_EQ(text("Posted", bill), "1");
    EXPECT_EQ(text("InvLedger", bill), "0");
    // The debits of 605, 102 and 2 add up to the credit of 709. Taxes are rounded to whole units
    // on each line before they are summed, so no cents are left between the two sides.
    EXPECT_EQ(ledger(bill), QStringList({"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                         "21001005 Cr 709.00"}));
    // The purchases line carries the vendor's name in front of the same text. mid() drops that
    // many characters without checking them, so a different prefix shows up as a mismatch.
    EXPECT_EQ(value("SELECT Desc FROM SubTransactions WHERE TranNo = ? AND AccCode = 21001005", {bill}).toString(),
              value("SELECT Desc FROM SubTransactions WHERE TranNo = ? AND AccCode = 50001002", {bill})
                  .toString()
                  .mid(QString("Beta Supplies - ").size()));
    EXPECT_TRUE(value("SELECT Desc FROM SubTransactions WHERE TranNo = ? AND AccCode = 21001005", {bill})
                    .toString()
                    .startsWith("(Bolt - 10"));
    EXPECT_EQ(money("SELECT TrAmount FROM AgingCr WHERE TranNo = ?", {bill}), "709.00");
    // TrAmountExTax holds the sales tax of 102.00 here; the excise of 2.00 is not in it.
    EXPECT_EQ(money("SELECT TrAmountExTax FROM AgingCr WHERE TranNo = ?", {bill}), "102.00");
    EXPECT_EQ(value("SELECT COALESCE(VendorInvNo, '') FROM AgingCr WHERE TranNo = ?", {bill}).toString(), "");
    // By line: 105 + 17 = 122 for the bolts and 500 + 85 + 2 = 587 for the nuts, together 709.
    EXPECT_EQ(money("SELECT SUM(TotalInclTax) FROM StockFlow WHERE TranNo = ?", {bill}), "709.00");
    EXPECT_EQ(text("Text10", o), "Purchase (Tax) No. 1");
    EXPECT_EQ(boltsInStock(), "10.00");  // the bill's lines, not the order's
    // The bill opens in its own window, the order window shows a new order.
    EXPECT_EQ(win->RecordMode, -1);
    // The tick opened this window itself, so it is looked up by name; the cast gives null if it is
    // missing or of another class.
    auto* bills = qobject_cast<purchases::PurchaseBills*>(platform::WindowRegistry::instance().find("PurchaseBills"));
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->RecordMode, 0);
    EXPECT_EQ(bills->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(bills->D2->text(), "1");
    EXPECT_EQ(bills->TInc->text(), "709.00");
    // Completed there with the vendor's invoice number, it saves as any bill does, to the same cent.
    windowtest::showActive(bills);
    windowtest::typeAndEnter(bills->D1, "V-501");
    platform::ScriptedMessages billBoxes;
    press(bills->SaveBttn);
    EXPECT_EQ(billBoxes.count(), 0) << (billBoxes.count() ? billBoxes.last().text.toStdString() : "");
    // The same number is read again, so the save completed the converted bill and did not add a
    // second one.
    EXPECT_EQ(text("D1", bill), "V-501");
    EXPECT_EQ(header("TrAmount", bill), "709.00");
    EXPECT_EQ(ledger(bill).last(), "21001005 Cr 709.00");
    EXPECT_EQ(boltsInStock(), "10.00");
    // Closed before the next conversion; the pointer is not used after this.
    delete bills;

    // Converted again for a second delivery, without tax: a new bill, the note names it.
    const qint64 simple = convert(o, "ConvertBttn3");
    EXPECT_EQ(text("TranType", simple), "22");
    // Bills without tax have serials of their own, so this is No. 1 although a bill with tax
    // already has that number.
    EXPECT_EQ(text("DocNo", simple), "1");
    EXPECT_EQ(header("TrAmount", simple), "605.00");
    EXPECT_EQ(header("Tax1", simple), "0.00");
    EXPECT_EQ(ledger(simple), QStringList({"50001002 Dr 605.00", "21001005 Cr 605.00"}));
    EXPECT_EQ(money("SELECT TrAmountExTax FROM AgingCr WHERE TranNo = ?", {simple}), "0.00");
    // The taxes are cleared on the lines as well as in the header, so the line totals add up to
    // 605 and not 709.
    EXPECT_EQ(money("SELECT SUM(Tax1Amt) + SUM(Tax2Amt) FROM StockFlow WHERE TranNo = ?", {simple}), "0.00");
    EXPECT_EQ(money("SELECT SUM(TotalInclTax) FROM StockFlow WHERE TranNo = ?", {simple}), "605.00");
    // The note names only the latest conversion; the bill with tax is no longer mentioned.
    EXPECT_EQ(text("Text10", o), "Purchase (Non Tax) No. 1");
    EXPECT_EQ(boltsInStock(), "20.00");
    delete platform::WindowRegistry::instance().find("PurchaseBillsSimple");

    // The order keeps its note through its own save.
    session::loginState().LedgerRef = o;
    win->EditingRecord();
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl2")->text(), "Purchase (Non Tax) No. 1");
    platform::ScriptedMessages boxes;
    press(win->SaveBttn);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(text("Text10", o), "Purchase (Non Tax) No. 1");
    // A bill made from an order survives the order's delete.
    session::loginState().LedgerRef = o;
    win->EditingRecord();
    press(win->DelBttn);
    EXPECT_EQ(rows("Transactions", "TranType = 92"), 0);
    EXPECT_EQ(rows("Transactions", "TranType IN (21, 22)"), 2);
}

// Shows the time between press and tick: the order is saved and locked, the bill does not exist
// yet, and closing the window must not lose it.
TEST_F(PurchaseOrdersTest, PendingConversionHoldsTheOrderAndIsMadeWhenTheWindowCloses) {
    const qint64 o = saveOrder();
    ASSERT_GT(o, 0);
    session::loginState().LedgerRef = o;
    win->EditingRecord();
    platform::ScriptedMessages boxes;
    press(button("ConvertBttn3"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // While the timer waits the saved order stays on screen and nothing changes it.
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    // The other conversion is locked too, so one order cannot have two of them waiting at once.
    EXPECT_FALSE(button("ConvertBttn")->isEnabled());
    EXPECT_TRUE(win->convertTimers[conversionIndex("ConvertBttn3")]->isActive());
    press(win->PrevBttn);
    press(win->NextBttn);
    // The shortcut is tried as well as the disabled button, since it could reach the save by
    // another way.
    QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(win->RecordMode, 0);
    // The press alone writes no bill; only the tick or the close does.
    EXPECT_EQ(rows("Transactions", "TranType = 22"), 0);
    // Closed before the tick: the bill is written all the same.
    win->close();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Exactly one bill, so the close ran the waiting conversion once. From here on only the
    // database is read and win is not touched.
    EXPECT_EQ(rows("Transactions", "TranType = 22"), 1);
    EXPECT_EQ(text("Text10", o), "Purchase (Non Tax) No. 1");
}

}  // namespace
