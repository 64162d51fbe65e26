/*
 * Opens the order tracking windows through the window registry and compares their grids with
 * documents that were either stored directly or typed, converted, edited and deleted in their own
 * windows. The base fixture supplies items, accounts and a session and owns the tracking window,
 * while the derived fixtures choose which document type moves the stock. Session state links the
 * windows: LedgerRef names the document that a window is to load, and a click on a delivery line
 * leaves that line's document there. Balances are ordered less supplied, with brackets when more
 * came than was ordered.
 */
#include "documents/WindowFixture.h"
#include "reports/OrderTrackingFixture.h"

#include "PdfText.h"
#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradeDocument.h"
#include "documents/purchases/PurchaseOrders.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/DeliveryChallans.h"
#include "documents/sales/SaleOrders.h"
#include "documents/sales/SalesWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/OrderTrackingWindows.h"
#include "reports/ReportWindow.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace reports;
namespace C = documents::ItemColumn;

namespace {

// The tracking windows over a customer, a vendor and two items, opened
// through the registry as the Reports menu opens them.
class TrackingWindowFixture : public OrderTrackingFixture {
protected:
    // The order matters: the category comes before the items that name it, the login before the
    // session fields are set, and the shared item list is reloaded only once the new items are in
    // the table.
    void SetUp() override {
        OrderTrackingFixture::SetUp();
        documents::registerSalesWindows();
        registerOrderTrackingWindows();
        addHardwareCategory();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', 'Half inch'), "
                       "('P002', 'Elbow', 'Pcs', 12.5, 10, 1, 17, 1, 0, 0, 'A', 'A01', '')");
        // An account is inserted only if the chart does not hold its code yet. Level2ID comes from
        // integer division, so 12001002 gives 12001.
        for (const auto& [code, name, level1] : {std::tuple{12001002, "Rafiq Traders", 120},
                                                 std::tuple{12001003, "Zeb Stores", 120},
                                                 std::tuple{21001002, "Bashir Mills", 210}})
            if (!db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = ?", {code}).toInt())
                db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
                         {code, name, level1, code / 1000});
        db::exec(conn, "UPDATE AccLevel3 SET CreditTerms = '30 days' WHERE AccCode = 12001002");
        login();
        session::LoginState& s = session::loginState();
        s.CurrencyName = "Rupees";
        s.CurrencySymbol = "Rs";
        s.BizName = "Korvane Traders";
        s.UName = "Order Clerk";
        s.AutoPost = 1;
        session::reloadItemList();
        // Reports are collected here, so a test can count them as well as read them.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    // The tracking and every document window a test or a drill-down opened.
    void TearDown() override {
        // The pointer is null when a test opened no tracking or the window is already gone, and
        // deleting null does nothing.
        delete tracking.data();
        auto& r = platform::WindowRegistry::instance();
        // A test that opens another kind of document window has to add its name here, or that
        // window outlives the test's database. find() gives null for a window that is not open.
        for (const char* name : {"SaleOrders", "DeliveryChallans", "SaleInvoices", "SaleInvoicesSimple", "GatePassesOut",
                                 "PurchaseOrders", "PurchaseBills", "PurchaseBillsSimple", "GatePassesIn"})
            delete r.find(QString::fromLatin1(name));
        OrderTrackingFixture::TearDown();
    }

    // Returns null when the registry gives no window of this type. The window is made active
    // because the tests depend on keyboard focus.
    ReportWindow* openTracking(const char* name) {
        tracking = qobject_cast<ReportWindow*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (tracking) windowtest::showActive(tracking);
        return tracking;
    }
    template <class T>
    T* control(const char* name) {
        // Matches on both object name and type, so a control of another class counts as missing
        // and fails the test.
        T* c = tracking->findChild<T*>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    QTableView* grid(const char* name) { return control<QTableView>(name); }
    // The grid's shown cells, a line per row, columns joined by "|".
    static QStringList lines(QTableView* g) {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                if (!g->isColumnHidden(c)) cells << g->model()->index(r, c).data().toString();
            out << cells.join('|');
        }
        return out;
    }
    // The order grid's item, quantities ordered and supplied, and balance of each row.
    QStringList figures() {
        // The numbers are model columns, so hiding or moving a column on screen does not affect
        // them, but inserting one into the model does. A row reads like "P001 10.00 6.00 4.00".
        QStringList out;
        QAbstractItemModel* m = grid("OrderGrid")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(m->index(r, 3).data().toString(), m->index(r, 5).data().toString(),
                            m->index(r, 6).data().toString(), m->index(r, 7).data().toString());
        return out;
    }
    // Table views take their mouse events on the viewport, and visualRect() gives coordinates
    // within it. The row has to be in view for the click to land on it.
    void click(QTableView* g, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
    }
    void display() { windowtest::press(tracking->viewButton()); }
    // The closing Tab takes the focus away, which sets off the checks a box makes on leaving, such
    // as clearing an unknown account.
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Turns null by itself when the window is destroyed, so TearDown cannot delete it twice.
    QPointer<ReportWindow> tracking;
    QVector<platform::ReportDocument> previews;
};

// ---- The sale side, through the sale order and delivery challan windows.

class SaleOrdersTrackingTest : public TrackingWindowFixture {
protected:
    void SetUp() override {
        TrackingWindowFixture::SetUp();
        session::LoginState& s = session::loginState();
        s.InvDC = 0;  // the challans move the stock; the invoices made after them do not
        s.InvSI = 1;
        // Stock enough for every challan.
        store({21, 1, "", 21001002, "Bashir Mills", {{"P001", 100}, {"P002", 100}}, true, false, 0, 1});
    }
    // Gives null when the window under this name is of another class. It is activated each time
    // because the tests switch between the tracking and the document windows.
    template <class W>
    W* window(const char* name) {
        auto* w = qobject_cast<W*>(platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (w) windowtest::showActive(w);
        return w;
    }
    // Sends no Tab, unlike typeInto(). The box is left when the next control takes the focus.
    void typeBox(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Rafiq Traders' order PO-77: 10 steel pipes and 4 elbows.
    qint64 saveOrder() {
        auto* o = window<documents::SaleOrders>("SaleOrders");
        // Catches message boxes from here to the end of the function, so a refusal during typing
        // or saving shows up as a failed count with its text.
        platform::ScriptedMessages boxes;
        typeBox(o->PartyCodeTxt, "12001002");
        typeBox(o->D1, "PO-77");
        windowtest::typeGridCell(o->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(o->Grid, 0, C::Quantity, "10", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(o->Grid, 1, C::ItemCode, "P002", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(o->Grid, 1, C::Quantity, "4", windowtest::Clearing::DeleteFirst);
        QTest::keyClick(o, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return o->LastTranNo;
    }
    // Converts the order through its button; the new document opens in its window.
    qint64 convert(qint64 order, const char* button, int index) {
        auto* o = window<documents::SaleOrders>("SaleOrders");
        // EditingRecord() takes no argument and finds the document to load through the session, so
        // both fields have to be set before it is called.
        session::loginState().LedgerRef = order;
        session::loginState().LOpen = -1;
        o->EditingRecord();
        platform::ScriptedMessages boxes;
        windowtest::press(o->findChild<QPushButton*>(button));
        // The test makes this call itself after the press. The index has to belong to the same
        // conversion as the button: 0 goes with ConvertBttn2 and 1 with ConvertBttn3.
        o->convertTick(index);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        // The new document is taken to be the one with the highest number, so nothing else may be
        // stored between the conversion and this query.
        return value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    }
    // The challan on screen gets these quantities and is saved.
    void editChallan(qint64 challan, const QString& pipes, const QString& elbows) {
        auto* c = window<documents::DeliveryChallans>("DeliveryChallans");
        session::loginState().LedgerRef = challan;
        session::loginState().LOpen = -1;
        c->EditingRecord();
        platform::ScriptedMessages boxes;
        // The challan keeps the order's line sequence, with the pipes in row 0 and the elbows in
        // row 1.
        windowtest::typeGridCell(c->Grid, 0, C::Quantity, pipes, windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(c->Grid, 1, C::Quantity, elbows, windowtest::Clearing::DeleteFirst);
        QTest::keyClick(c, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    }
    // The document windows have taken the focus by now, so the tracking is activated again.
    // Display is pressed each time because saved changes do not count on reaching the grid by
    // themselves.
    QStringList shown() {
        windowtest::showActive(tracking);
        display();
        return figures();
    }

};

TEST_F(SaleOrdersTrackingTest, OrderDeliveredInTwoChallansReadAfterEachStep) {
    const qint64 order = saveOrder();
    ASSERT_GT(order, 0);
    openTracking("SaleOrdersTracking");
    ASSERT_TRUE(tracking);
    EXPECT_EQ(tracking->windowTitle(), "Sale Orders Tracking");
    EXPECT_FALSE(tracking->findChild<QPushButton*>("ExcelBttn"));
    EXPECT_EQ(control<QLabel>("DetailLbl")->text(), "Detail");
    EXPECT_EQ(grid("OrderGrid")->model()->headerData(0, Qt::Horizontal).toString(), "     Order No.");
    // Nothing is delivered yet, so each balance equals the quantity ordered.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 0.00 10.00", "P002 4.00 0.00 4.00"}));
    const QString first = lines(grid("OrderGrid")).value(0);
    EXPECT_TRUE(first.startsWith("PO-77|")) << first.toStdString();
    EXPECT_TRUE(first.contains("|Rafiq Traders|P001|Steel Pipe|")) << first.toStdString();
    // No row has been clicked. The boxes are filled from the first line as soon as the rows are
    // displayed.
    EXPECT_EQ(control<QLineEdit>("POTxt")->text(), "PO-77");
    EXPECT_EQ(control<QLineEdit>("PartyTxt")->text(), "12001002");

    // Part delivered: the first challan carries 6 pipes and the 4 elbows.
    const qint64 dc1 = convert(order, "ConvertBttn2", 0);
    editChallan(dc1, "6", "4");
    // 10 - 6 leaves 4 pipes, and 4 - 4 leaves no elbows.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 6.00 4.00", "P002 4.00 4.00 0.00"}));

    // The rest in a second challan, one elbow too many.
    const qint64 dc2 = convert(order, "ConvertBttn2", 0);
    editChallan(dc2, "4", "1");
    // The challans add up for each item: 6 + 4 = 10 pipes and 4 + 1 = 5 elbows. One elbow more
    // than ordered gives a balance of (1.00).
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 10.00 0.00", "P002 4.00 5.00 (1.00)"}));
    // The detail of the pipes: both challans, the quantities adding up to what was supplied.
    QStringList detail = lines(grid("DetailGrid"));
    ASSERT_EQ(detail.size(), 2);
    EXPECT_TRUE(detail[0].contains("|6.00|Pcs|")) << detail[0].toStdString();
    EXPECT_TRUE(detail[1].contains("|4.00|Pcs|")) << detail[1].toStdString();
    // Moving to the elbows' line shows theirs.
    click(grid("OrderGrid"), 1);
    EXPECT_EQ(control<QLineEdit>("ItemCodeTxt")->text(), "P002");
    detail = lines(grid("DetailGrid"));
    ASSERT_EQ(detail.size(), 2);
    // The second row is the second challan's single surplus elbow.
    EXPECT_TRUE(detail[1].contains("|1.00|Pcs|")) << detail[1].toStdString();

    // An invoice made from the order moves no stock here: it is not counted again.
    const qint64 invoice = convert(order, "ConvertBttn3", 1);
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {invoice}).toInt(), 31);
    // The same figures as before the invoice. Had it counted, the supplied quantities would have
    // risen above 10 and 5.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 10.00 0.00", "P002 4.00 5.00 (1.00)"}));

    // The first challan deleted in its window: its quantities are pending again.
    {
        // The block ends the message recorder before the tracking is used again. The one box
        // expected here asks for confirmation.
        auto* c = window<documents::DeliveryChallans>("DeliveryChallans");
        session::loginState().LedgerRef = dc1;
        session::loginState().LOpen = -1;
        c->EditingRecord();
        platform::ScriptedMessages boxes;
        windowtest::press(c->DelBttn);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    }
    // The row is gone from the table, not merely marked as cancelled.
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {dc1}), 0);
    // Only the second challan is left, with 4 pipes and 1 elbow: 10 - 4 = 6 and 4 - 1 = 3.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 4.00 6.00", "P002 4.00 1.00 3.00"}));

    // A click on a delivery line opens that challan in its window.
    ASSERT_EQ(lines(grid("DetailGrid")).size(), 1);
    // Display has made the pipes the current order line again, so the detail holds just the
    // remaining challan's 4 pipes.
    click(grid("DetailGrid"), 0);
    EXPECT_EQ(tracking->LTranNo->text(), QString::number(dc2));
    auto* c = qobject_cast<documents::DeliveryChallans*>(platform::WindowRegistry::instance().find("DeliveryChallans"));
    ASSERT_TRUE(c);
    // The number on the label, the document loaded in the challan window and the session's
    // LedgerRef all have to agree. This shows that the click loaded the document and did not just
    // open a window.
    EXPECT_EQ(c->LastTranNo, dc2);
    EXPECT_EQ(session::loginState().LedgerRef, dc2);
}

TEST_F(SaleOrdersTrackingTest, FiltersRefuseInTheirOrderAndNarrowTheRows) {
    store({93, 1, "R1", 12001002, "Rafiq Traders", {{"P001", 10}, {"P002", 4}}});
    store({93, 2, "R2", 12001003, "Zeb Stores", {{"P001", 7}}});
    store({93, 3, "R3", 12001003, "Zeb Stores", {{"P002", 1}}, true, true});  // cancelled: offered, never listed
    store({94, 1, "R2", 12001003, "Zeb Stores", {{"P001", 2}}});
    openTracking("SaleOrdersTracking");
    auto* customer = control<QCheckBox>("POOpt_0");
    auto* order = control<QCheckBox>("POOpt_1");
    auto* item = control<QCheckBox>("POOpt_2");
    // Qt reads a single ampersand in a button's text as a shortcut mark, so "&&" is shown as one
    // "&".
    EXPECT_EQ(order->text(), "Sale Order No. && Date");
    auto* orders = control<QComboBox>("OrderList");
    // The inputs of a filter stay disabled until its box is ticked.
    EXPECT_FALSE(orders->isEnabled());
    // Three entries for two live orders: the cancelled R3 can be picked, although it gives no
    // rows.
    EXPECT_EQ(orders->count(), 3);
    EXPECT_FALSE(control<QLineEdit>("ACodeTxt")->isEnabled());

    struct Refusal {
        const char* title;
        const char* text;
        const char* focus;
    };
    // The entries stand in the order in which the window makes its checks: party, order, item. The
    // loop below depends on that order.
    const Refusal refusals[] = {
        {"Invalid Party", "Select a valid party to view report", "ACodeTxt"},
        {"Select Sale Order", "Select correct Sale Order No.", "OrderList"},
        {"Invalid Item", "Select a valid item to view report", "ICode"},
    };
    // All three filters are switched on while none has a valid value, so a press can only report
    // the first one that fails.
    customer->click();
    order->click();
    item->click();
    typeInto(control<QLineEdit>("ACodeTxt"), "99999999");  // no such account: cleared on leaving
    EXPECT_EQ(control<QLineEdit>("ACodeTxt")->text(), "");
    // Each round checks one refusal and then supplies the value it asked for, so the next round
    // reaches the next check.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(refusals[i].text);
        platform::ScriptedMessages boxes;
        // View and print share the same checks. Each refusal also has to put the focus into the
        // control that needs correcting.
        for (QPushButton* b : {tracking->viewButton(), tracking->printButton()}) {
            windowtest::press(b);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().title, refusals[i].title);
            EXPECT_EQ(boxes.last().text, refusals[i].text);
            EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), refusals[i].focus);
            // Without this the second button would find two boxes and fail the count of one.
            boxes.clear();
        }
        if (i == 0) typeInto(control<QLineEdit>("ACodeTxt"), "12001003");
        if (i == 1) {
            orders->lineEdit()->setFocus();
            // The second entry is Zeb's order R2, typed out in full as the list shows it.
            QTest::keyClicks(orders->lineEdit(), orders->itemText(1));
        }
        if (i == 2) typeInto(control<QLineEdit>("ICode"), "P001");
    }
    EXPECT_EQ(control<QLineEdit>("Acc")->text(), "Zeb Stores");
    EXPECT_EQ(control<QLineEdit>("IName")->text(), "Steel Pipe");
    platform::ScriptedMessages none;
    display();
    ASSERT_EQ(none.count(), 0) << none.last().text.toStdString();
    // R2 asks for 7 pipes and its challan delivered 2, which leaves 5.
    EXPECT_EQ(figures(), QStringList{"P001 7.00 2.00 5.00"});
    // The order alone: every order of that reference, of any customer.
    customer->click();
    item->click();
    display();
    // The result is the same with the customer and item filters off, because R2 has a single line.
    EXPECT_EQ(figures(), QStringList{"P001 7.00 2.00 5.00"});
    order->click();
    display();
    // With no filter left, both lines of R1 and the one of R2 appear. The cancelled R3 stays out.
    EXPECT_EQ(figures(), (QStringList{"P001 10.00 0.00 10.00", "P002 4.00 0.00 4.00", "P001 7.00 2.00 5.00"}));

    // "Print" builds the rows again and prints them, each quantity with the decimals it holds.
    store({94, 2, "R1", 12001002, "Rafiq Traders", {{"P002", 5.5}}});
    windowtest::press(tracking->printButton());
    ASSERT_EQ(previews.size(), 1);
    // The challan of 5.5 elbows was stored after the last Display, so these figures prove that
    // printing reads the rows anew: 4 - 5.5 = -1.5.
    EXPECT_EQ(figures(), (QStringList{"P001 10.00 0.00 10.00", "P002 4.00 5.50 (1.50)", "P001 7.00 2.00 5.00"}));
    EXPECT_EQ(previews[0].title, "Sale Order Tracking");
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    // Runs of blanks and line breaks become single blanks, so the parts searched for do not depend
    // on the spacing of the report.
    const QString t = pdfText(previews[0]).simplified();
    for (const char* part : {"Korvane Traders", "Detail of Sale Order", "Order No.", "Qty Ordered", "Qty Supplied",
                             "Balance", "Rafiq Traders", "Item P002 4.00 5.50 (1.50)", "Page 1 of 1",
                             "Printed By: Order Clerk"})
        EXPECT_TRUE(t.contains(part)) << part << "\n" << t.toStdString();
    // The window keeps its rows and their detail after the print.
    click(grid("OrderGrid"), 1);
    // The elbows have one delivery, the challan of 5.5 stored just before the print.
    EXPECT_EQ(lines(grid("DetailGrid")).size(), 1);
}

// ---- The purchase side, over rows stored through the save path.

class PurchaseOrdersTrackingTest : public TrackingWindowFixture {};

TEST_F(PurchaseOrdersTrackingTest, ReceiptsAgainstTheOrderSerialShownAndPrinted) {
    const qint64 V = 21001002;
    store({92, 9, "", V, "Bashir Mills", {{"P001", 10}, {"P002", 5}}});
    store({92, 10, "", V, "Bashir Mills", {{"P001", 3}}, true, true});  // cancelled
    // The later pass is stored first, on day 7, and the earlier one after it, on day 6. A detail
    // sorted by entry would therefore show them the wrong way round.
    const qint64 gp2 = store({20, 2, "9", V, "Bashir Mills", {{"P001", 6}}, true, false, 0, 7});
    const qint64 gp1 = store({20, 1, "9", V, "Bashir Mills", {{"P001", 4}}, true, false, 0, 6});
    store({21, 1, "9", V, "Bashir Mills", {{"P001", 10}}, true, false, 1, 8});  // billed after the passes: no stock
    openTracking("PurchaseOrdersTracking");
    ASSERT_TRUE(tracking);
    EXPECT_EQ(tracking->windowTitle(), "Purchase Orders Tracking");
    EXPECT_EQ(tracking->viewButton()->toolTip(), "View Purchase Report");
    EXPECT_EQ(tracking->printButton()->toolTip(), "Print Purchase Report");
    EXPECT_EQ(control<QCheckBox>("POOpt_0")->text(), "Vendor");
    // Both orders are offered, the cancelled one included.
    EXPECT_EQ(control<QComboBox>("OrderList")->count(), 2);
    EXPECT_EQ(grid("OrderGrid")->model()->headerData(0, Qt::Horizontal).toString(), "      Order No.");

    display();
    // The passes give 4 + 6 = 10 pipes. The bill for the same 10 has InvLedger 1 and adds nothing,
    // or the balance would be (10.00).
    EXPECT_EQ(figures(), (QStringList{"P001 10.00 10.00 0.00", "P002 5.00 0.00 5.00"}));
    // Two gate passes of 4 and 6, by date; a click opens the first in its window when built.
    QStringList detail = lines(grid("DetailGrid"));
    ASSERT_EQ(detail.size(), 2);
    EXPECT_TRUE(detail[0].contains("|4.00|Pcs|")) << detail[0].toStdString();
    EXPECT_TRUE(detail[1].contains("|6.00|Pcs|"));
    click(grid("DetailGrid"), 1);
    // Row 1 is the pass of day 7, which was stored first.
    EXPECT_EQ(tracking->LTranNo->text(), QString::number(gp2));
    EXPECT_EQ(tracking->LTranType->text(), "20");
    // Changes the current detail line without a mouse click, and the label has to follow it.
    tracking->setDetailLine(0);
    EXPECT_EQ(tracking->LTranNo->text(), QString::number(gp1));

    // The order filter by the list's entry for order 9.
    control<QCheckBox>("POOpt_1")->click();
    auto* orders = control<QComboBox>("OrderList");
    orders->lineEdit()->setFocus();
    // The first entry is the live order 9, so the report has lines to print.
    QTest::keyClicks(orders->lineEdit(), orders->itemText(0));
    windowtest::press(tracking->printButton());
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Purchase Order Tracking");
    const QString t = pdfText(previews[0]).simplified();
    for (const char* part : {"Korvane Traders", "Detail of Purchase Order", "Bashir Mills", "Qty Supplied", "Printed By: Order Clerk"})
        EXPECT_TRUE(t.contains(part)) << part << "\n" << t.toStdString();
}

// An order typed in its window and billed in two parts through its conversions,
// each bill edited in its window, one deleted: the tracking after each step.
class PurchaseChainTrackingTest : public TrackingWindowFixture {
protected:
    void SetUp() override {
        TrackingWindowFixture::SetUp();
        // The base fixture registers the sales and tracking windows only, and these tests open the
        // purchase windows too.
        purchases::registerPurchaseWindows();
        session::LoginState& s = session::loginState();
        // Just one of the two receipt types may move stock. If both did, goods received by a pass
        // and then billed would count twice.
        s.InvPB = 0;  // the bills move the stock
        s.InvIGP = 1;
        s.POType = 1;
    }
    // Orders, bills and gate passes are all driven through their common base class, so a single
    // set of helpers serves all of them.
    documents::TradeDocument* window(const char* name) {
        auto* w = qobject_cast<documents::TradeDocument*>(
            platform::WindowRegistry::instance().open(name, platform::WindowMode::Child));
        if (w) windowtest::showActive(w);
        return w;
    }
    // Bashir Mills' order: 10 steel pipes and 5 elbows.
    qint64 saveOrder() {
        // The vendor is entered before the lines, and Ctrl+S saves. An empty message list
        // afterwards means that nothing was refused.
        documents::TradeDocument* o = window("PurchaseOrders");
        platform::ScriptedMessages boxes;
        windowtest::typeAndEnter(o->PartyCodeTxt, "21001002");
        windowtest::typeGridCell(o->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(o->Grid, 0, C::Quantity, "10", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(o->Grid, 1, C::ItemCode, "P002", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(o->Grid, 1, C::Quantity, "5", windowtest::Clearing::DeleteFirst);
        QTest::keyClick(o->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return o->LastTranNo;
    }
    qint64 convert(qint64 order, const char* button) {
        auto* o = window("PurchaseOrders");
        session::loginState().LedgerRef = order;
        session::loginState().LOpen = -1;
        o->EditingRecord();
        // The conversion's position is looked up by the button's name, so the test does not depend
        // on the order of the configured list. It stays -1 if no conversion has that button.
        int index = -1;
        const auto& conversions = o->config().conversions;
        for (int i = 0; i < conversions.size(); ++i)
            if (conversions[i].buttonName == QLatin1String(button)) index = i;
        platform::ScriptedMessages boxes;
        windowtest::press(o->findChild<QPushButton*>(button));
        o->convertTick(index);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return value("SELECT MAX(TranNo) FROM Transactions").toLongLong();
    }
    // The stored bill in its window gets the vendor's invoice number and these quantities of the pipes and the elbows, and is saved.
    void editBill(const char* name, qint64 bill, const QString& pipes, const QString& elbows) {
        documents::TradeDocument* b = window(name);
        session::loginState().LedgerRef = bill;
        session::loginState().LOpen = -1;
        b->EditingRecord();
        platform::ScriptedMessages boxes;
        // The text contains the bill's own number, for example "V-12" for document 12, so no two
        // bills share an invoice number.
        windowtest::typeAndEnter(b->D1, QStringLiteral("V-%1").arg(bill));  // the vendor's invoice
        for (int r = 0; r < 2; ++r) {
            // The quantity follows the item code found in the row, so the order of the two lines
            // does not matter. Whatever is not P001 is treated as the elbows, and the bill has to
            // have both rows.
            const QString item = b->Grid->lineModel()->cellText(r, C::ItemCode);
            windowtest::typeGridCell(b->Grid, r, C::Quantity, item == "P001" ? pipes : elbows,
                                     windowtest::Clearing::DeleteFirst);
        }
        QTest::keyClick(b->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    }
    QStringList shown() {
        windowtest::showActive(tracking);
        display();
        return figures();
    }
    // A gate pass typed against the order's serial: the pipes and the elbows received.
    qint64 typePass(const QString& orderSerial, const QString& pipes, const QString& elbows) {
        documents::TradeDocument* g = window("GatePassesIn");
        // The window can still hold the pass from an earlier call, so that entry is cancelled
        // before a new one is typed.
        windowtest::press(g->findChild<QPushButton*>("CancelBttn"));
        platform::ScriptedMessages boxes;
        windowtest::typeAndEnter(g->PartyCodeTxt, "21001002");
        // The order's serial is typed after the vendor, and the Tab leaves the box so that its
        // entry is complete before the lines begin.
        g->D2->setFocus();
        QTest::keyClicks(g->D2, orderSerial);
        QTest::keyClick(g->D2, Qt::Key_Tab);
        windowtest::typeAndEnter(g->D1, "DC-" + orderSerial);
        windowtest::typeGridCell(g->Grid, 0, C::ItemCode, "P001", windowtest::Clearing::DeleteFirst);
        windowtest::typeGridCell(g->Grid, 0, C::Quantity, pipes, windowtest::Clearing::DeleteFirst);
        // An empty text means that no elbows were received, and the pass then has one line.
        if (!elbows.isEmpty()) {
            windowtest::typeGridCell(g->Grid, 1, C::ItemCode, "P002", windowtest::Clearing::DeleteFirst);
            windowtest::typeGridCell(g->Grid, 1, C::Quantity, elbows, windowtest::Clearing::DeleteFirst);
        }
        QTest::keyClick(g->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        return g->LastTranNo;
    }
};

// Gate passes move the stock: an order received in two passes, one of them
// billed (the bill counts no further), a pass edited and one deleted.
TEST_F(PurchaseChainTrackingTest, OrderReceivedThroughGatePassesAndBilledCountsOnce) {
    session::LoginState& s = session::loginState();
    // Reverses the choice made in SetUp: the passes now move the stock and the bills do not. It
    // has to come before the first document is saved, since a bill's InvLedger is checked below.
    s.InvIGP = 0;
    s.InvPB = 1;
    const qint64 order = saveOrder();
    ASSERT_GT(order, 0);
    // The passes name the order by its document number in D2, not by its TranNo.
    const QString serial = value("SELECT DocNo FROM Transactions WHERE TranNo = ?", {order}).toString();
    openTracking("PurchaseOrdersTracking");
    const qint64 pass1 = typePass(serial, "6", "5");
    ASSERT_GT(pass1, 0);
    EXPECT_EQ(value("SELECT D2 FROM Transactions WHERE TranNo = ?", {pass1}).toString(), serial);
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 6.00 4.00", "P002 5.00 5.00 0.00"}));

    // The pass billed through its conversion: the bill names the order too, and moves no stock.
    {
        documents::TradeDocument* g = window("GatePassesIn");
        session::loginState().LedgerRef = pass1;
        session::loginState().LOpen = -1;
        g->EditingRecord();
        platform::ScriptedMessages boxes;
        windowtest::press(g->findChild<QPushButton*>("ConvertBttn3"));
        // Index 0 is the conversion that belongs to ConvertBttn3 in the gate pass window. It
        // differs from the positions used for other documents.
        g->convertTick(0);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    }
    const qint64 bill = value("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 21").toLongLong();
    ASSERT_GT(bill, 0);
    // The bill carries the order's number and so would match the order. Only its InvLedger of 1
    // keeps it out of the supplied quantity.
    EXPECT_EQ(value("SELECT D2 FROM Transactions WHERE TranNo = ?", {bill}).toString(), serial);
    EXPECT_EQ(value("SELECT InvLedger FROM Transactions WHERE TranNo = ?", {bill}).toInt(), 1);
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 6.00 4.00", "P002 5.00 5.00 0.00"}));

    const qint64 pass2 = typePass(serial, "4", "");
    // The second pass brings 4 more pipes, 6 + 4 = 10, and leaves the elbows as they were.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 10.00 0.00", "P002 5.00 5.00 0.00"}));
    // Two lines for the two passes. The bill is missing from the detail as well as from the sum.
    EXPECT_EQ(lines(grid("DetailGrid")).size(), 2);

    // The first pass edited down to 5 pipes.
    {
        documents::TradeDocument* g = window("GatePassesIn");
        session::loginState().LedgerRef = pass1;
        session::loginState().LOpen = -1;
        g->EditingRecord();
        platform::ScriptedMessages boxes;
        windowtest::typeGridCell(g->Grid, 0, C::Quantity, "5", windowtest::Clearing::DeleteFirst);
        QTest::keyClick(g->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    }
    // 5 + 4 = 9 pipes. The edit replaces the first pass's quantity and does not add a further
    // receipt.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 9.00 1.00", "P002 5.00 5.00 0.00"}));

    // The second deleted.
    {
        documents::TradeDocument* g = window("GatePassesIn");
        session::loginState().LedgerRef = pass2;
        session::loginState().LOpen = -1;
        g->EditingRecord();
        platform::ScriptedMessages boxes;
        windowtest::press(g->DelBttn);
        ASSERT_GE(boxes.count(), 1);
    }
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {pass2}), 0);
    // The first pass remains, with its edited 5 pipes and its 5 elbows.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 5.00 5.00", "P002 5.00 5.00 0.00"}));
    // The pass opens from its detail line in its window.
    click(grid("DetailGrid"), 0);
    // One pass is left, so the first detail line has to be pass1.
    EXPECT_EQ(session::loginState().LedgerRef, pass1);
    EXPECT_TRUE(platform::WindowRegistry::instance().find("GatePassesIn"));
}

// Here the settings of SetUp stay in force, so both bills move stock and count as receipts without
// a gate pass.
TEST_F(PurchaseChainTrackingTest, OrderBilledInTwoPartsReadAfterEachStep) {
    const qint64 order = saveOrder();
    ASSERT_GT(order, 0);
    openTracking("PurchaseOrdersTracking");
    ASSERT_TRUE(tracking);
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 0.00 10.00", "P002 5.00 0.00 5.00"}));
    EXPECT_EQ(control<QLineEdit>("POTxt")->text(), value("SELECT DocNo FROM Transactions WHERE TranNo = ?", {order}).toString());

    const qint64 bill = convert(order, "ConvertBttn");
    editBill("PurchaseBills", bill, "6", "5");
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 6.00 4.00", "P002 5.00 5.00 0.00"}));

    const qint64 simple = convert(order, "ConvertBttn3");
    // The second conversion makes a document of type 22, which has to count towards the order just
    // as the first bill does.
    EXPECT_EQ(value("SELECT TranType FROM Transactions WHERE TranNo = ?", {simple}).toInt(), 22);
    editBill("PurchaseBillsSimple", simple, "4", "0.5");
    // 6 + 4 = 10 pipes and 5 + 0.5 = 5.5 elbows, half an elbow over the order. The fraction also
    // shows that quantities are not rounded to whole units.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 10.00 0.00", "P002 5.00 5.50 (0.50)"}));
    ASSERT_EQ(lines(grid("DetailGrid")).size(), 2);

    {
        documents::TradeDocument* b = window("PurchaseBills");
        session::loginState().LedgerRef = bill;
        session::loginState().LOpen = -1;
        b->EditingRecord();
        platform::ScriptedMessages boxes;
        windowtest::press(b->DelBttn);
        ASSERT_GE(boxes.count(), 1);
    }
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {bill}), 0);
    // What is left is the simple bill's 4 pipes and half an elbow: 10 - 4 = 6 and 5 - 0.5 = 4.5.
    EXPECT_EQ(shown(), (QStringList{"P001 10.00 4.00 6.00", "P002 5.00 0.50 4.50"}));
    // The remaining bill opens from its detail line.
    click(grid("DetailGrid"), 0);
    EXPECT_EQ(session::loginState().LedgerRef, simple);
    EXPECT_TRUE(platform::WindowRegistry::instance().find("PurchaseBillsSimple"));
}

// An operator without the browse right of gate passes is refused the drill-down.
TEST_F(PurchaseOrdersTrackingTest, RefusedRightOpensNothing) {
    const qint64 V = 21001002;
    store({92, 9, "", V, "Bashir Mills", {{"P001", 10}}});
    store({20, 1, "9", V, "Bashir Mills", {{"P001", 4}}});
    addOperator(2);
    // The documents are stored before the change of operator, and the right is withheld before the
    // tracking opens.
    login(2);
    withhold(154, 2);
    openTracking("PurchaseOrdersTracking");
    display();
    platform::ScriptedMessages boxes;
    // The one detail line is the gate pass, so the click tries to open exactly the kind of
    // document this operator may not browse.
    click(grid("DetailGrid"), 0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to ")) << boxes.last().text.toStdString();
    // The refusal has to come before the window is created. A gate pass window that was opened and
    // left empty would fail here.
    EXPECT_FALSE(platform::WindowRegistry::instance().find("GatePassesIn"));
}

}  // namespace
