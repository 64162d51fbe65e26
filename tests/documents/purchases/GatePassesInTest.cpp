// The inwards gate pass window typed into as a user does: saved, found,
// edited, printed and deleted; its refusals; converted into purchase bills
// that agree with it to the cent, with the goods counted in stock once under
// either stock-movement setting.
#include "documents/WindowFixture.h"

#include "PdfText.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "documents/lists/FindForm.h"
#include "documents/lists/FindList.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/trade/TradePosting.h"
#include "documents/purchases/GatePassesIn.h"
#include "documents/purchases/PurchaseOrders.h"
#include "documents/purchases/PurchaseBills.h"
#include "documents/purchases/PurchaseBillsSimple.h"
#include "documents/purchases/PurchaseWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

using purchases::GatePassesIn;
namespace C = documents::ItemColumn;

namespace {

// Account code of Beta Supplies, the vendor that SetUp inserts. The digits lead with its level
// codes, 210 and 21001, and the checks spell the same code out as "21001005".
constexpr qint64 kBeta = 21001005;

// Starts each test with two extra accounts, a second location, two items and a logged-in session
// whose stock setting is known. The helpers type into win, then read the result back from the
// database instead of from the screen.
class GatePassesInTest : public WindowFixture<GatePassesIn> {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        purchases::registerPurchaseWindows();
        // Beta is the good vendor; its tax number and credit terms must turn up on the saved pass
        // as Text4 and Nature. Gamma sits under another level, 12001, so its code names a real
        // account that the vendor check still has to refuse.
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, "
                       "NTN, CreditTerms, EmpID) VALUES "
                       "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101', 'ST-9', 'N-1', '30 days', 0), "
                       "(12001005, 'Gamma Traders', 120, 12001, '', '', '', '', '', 0)");
        // A second location lets the conversion test pick one that is not the login's own, so a
        // bill falling back to the default would be noticed.
        db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')");
        // The bolt: 16% sales tax. The nut: 17% sales tax and an excise duty of 1 a kilo.
        addBoltAndNut();
        login();
        session::LoginState& s = session::loginState();
        // The default for these tests. The parameterised ones call it again with their own setting
        // before typing anything.
        gatePassesMoveStock(true);
        // With this on, a saved pass is expected to be stored with Posted = 1 straight away.
        s.AutoPost = 1;
        s.BizName = "Korvane Traders";
        s.UName = "Store Keeper";
        // Comes after addBoltAndNut, so that the shared item list is read again with both items in
        // it before a window looks up a code.
        session::reloadItemList();
        // Printing ends in the previews list, where a test can read the report's text.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        // The bill and order windows are opened by conversions or through the registry, not by
        // openWindow, so they are removed here before the base fixture takes the rest down.
        // Deleting a null pointer does nothing, so a name the registry returns null for needs no
        // check.
        for (const char* w : {"PurchaseBills", "PurchaseBillsSimple", "PurchaseOrders"})
            delete platform::WindowRegistry::instance().find(QString::fromLatin1(w));
        WindowFixture::TearDown();
    }
    // Reports previewed so far, in the order they were printed.
    QVector<platform::ReportDocument> previews;

    // Gate passes move stock (bills do not), or the other way round.
    static void gatePassesMoveStock(bool passes) {
        // The flags read the other way round from what one expects: 0 means that the document
        // moves stock. With passes = true, InvIGP is 0 and InvPB is 1, and the documents then
        // store InvLedger "0" on the pass and "1" on the bill. The two are set together so that
        // exactly one of them counts.
        session::LoginState& s = session::loginState();
        s.InvIGP = passes ? 0 : 1;
        s.InvPB = passes ? 1 : 0;
    }
    // Finds a box by its Qt object name, for boxes the window does not offer as members. findChild
    // returns null for a name that does not exist.
    QLineEdit* box(const char* name) { return win->findChild<QLineEdit*>(name); }
    // The result tells whether the grid took the text. Callers assert it where the entry should
    // stand, and ignore it where a refusal is expected, checking the cell afterwards instead.
    bool typeCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // Reads the line model, so it shows what the grid holds after its own corrections, such as
    // "A010001" for a typed "a010001".
    QString cell(int row, int column) { return win->Grid->lineModel()->cellText(row, column); }
    // Text that is empty or no number reads as 0, so a comparison with 0 does not tell a stored
    // zero from an empty column.
    double number(const char* column, qint64 tranNo) { return text(column, tranNo).toDouble(); }
    double inHand(const char* item) { return documents::quantityInHand(conn, item, session::loginState().FYID, 1).toDouble(); }
    // Our posted purchase order of that serial, dated on that day of the year.
    void order(int serial, int day, bool cancelled = false) {
        // Writes just the header row, without lines: that is all the date lookup of D2 needs. Type
        // 92 is the purchase order, and the row belongs to the year of the login.
        db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel"},
                   {92, serial, inYear(day).toString(Qt::ISODate), session::loginState().FYID, 1, 1, cancelled ? 1 : 0});
    }
    // The pass a user types: Beta Supplies against order 7 and challan DC-55,
    // 10 bolts and 2.5 kg of nuts with a blank row between.
    void typePass() {
        openWindow("GatePassesIn");
        typeInto(win->PartyCodeTxt, QString::number(kBeta));
        typeInto(win->D2, "7");
        // Leaving the box by Tab is the moment the order's date is proposed in D2Dt. Tests that
        // never store an order 7 still type this number; it is a free reference, and the pass
        // saves without the order.
        QTest::keyClick(win->D2, Qt::Key_Tab);
        typeInto(win->D1, "DC-55");
        typeInto(win->D1Dt, "03-08");
        typeInto(box("Vehicle"), "LEA-1234");
        typeInto(box("Driver"), "Aslam");
        // Typed in lower case on purpose: the grid has to replace it with the code as stored.
        EXPECT_TRUE(typeCell(0, C::ItemCode, "a010001"));
        EXPECT_TRUE(typeCell(0, C::Quantity, "10"));
        EXPECT_TRUE(typeCell(0, C::Packing, "2 cartons"));
        EXPECT_TRUE(typeCell(2, C::ItemCode, "A010002"));
        EXPECT_TRUE(typeCell(2, C::Quantity, "2.5"));
    }
    // Returns LastTranNo whether or not the save went through, so callers look at the scripted
    // message boxes before they trust the number.
    qint64 save() {
        QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
        return win->LastTranNo;
    }
    // One string for each ledger row, in posting order, such as "50001002 Dr 605.00". The side is
    // told by which column is NULL: a row with a NULL Debit is a credit, while a Debit of zero
    // would still print as "Dr 0.00".
    QStringList ledger(qint64 t) {
        QStringList out;
        QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial",
                               {t});
        while (q.next())
            out << q.value(0).toString() + (q.value(1).isNull()
                                                 ? " Cr " + db::Decimal::fromVariant(q.value(2)).toString(2)
                                                 : " Dr " + db::Decimal::fromVariant(q.value(1)).toString(2));
        return out;
    }
    qint64 lastOfType(int type) {
        // The highest TranNo of a type is taken as the newest document. COALESCE turns "none
        // stored" into 0, which the ASSERT_GT checks of the callers catch.
        return value("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = ?", {type}).toLongLong();
    }
};

// Follows one pass, always the same TranNo t, through its whole life. The steps build on each
// other: the edit relies on the lines saved first, the print on the edited lines, and the delete
// on the printed and cancelled pass.
TEST_F(GatePassesInTest, PassSavedFoundEditedPrintedAndDeleted) {
    order(7, 5);
    // Catches the message boxes, so that no dialog blocks the run. A count of 0 after an action
    // means that nothing was refused or asked.
    platform::ScriptedMessages boxes;
    typePass();
    EXPECT_EQ(win->windowTitle(), "Inwards Gate Passes");
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(win->D2Dt->text(), inYear(5).toString("dd-MM-yyyy"));  // the order's date
    EXPECT_FALSE(box("SupplyTime")->text().isEmpty());
    // The rate is hidden, not absent: the lines still carry it, which is how the pass gets its
    // total of 605 below.
    EXPECT_TRUE(win->Grid->isColumnHidden(C::Rate));
    EXPECT_FALSE(win->Grid->isColumnHidden(C::Packing));
    EXPECT_FALSE(win->PartyBal->isVisibleTo(win));
    EXPECT_EQ(cell(0, C::ItemCode), "A010001");  // as stored
    EXPECT_EQ(win->findChild<QPushButton*>("ConvertBttn3")->text(), "Convert Purchase (Tax)");
    EXPECT_EQ(win->findChild<QPushButton*>("ConvertBttn4")->text(), "Convert Purchase");

    const qint64 t = save();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_GT(t, 0);
    // RecordMode is -1 for a new record and 0 for a stored one being edited. After the save the
    // window has moved on to the next pass, so DocNo already shows 2 while the stored pass is
    // serial 1.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(text("TranType", t), "20");
    EXPECT_EQ(text("DocNo", t), "1");
    EXPECT_EQ(text("Posted", t), "1");
    EXPECT_EQ(text("InvLedger", t), "0");
    EXPECT_EQ(text("EmpID", t), "0");
    EXPECT_EQ(text("PartyCode", t), "21001005");
    EXPECT_EQ(text("PartyCode2", t), "21001005");
    EXPECT_EQ(text("Text1", t), "Beta Supplies");
    EXPECT_EQ(text("Text4", t), "ST-9");
    EXPECT_EQ(text("Nature", t), "30 days");
    EXPECT_EQ(text("D1", t), "DC-55");
    EXPECT_EQ(text("D1Date", t), "03-08");
    EXPECT_EQ(text("D2", t), "7");
    EXPECT_EQ(text("D2Date", t), inYear(5).toString("dd-MM-yyyy"));
    EXPECT_EQ(text("Text7", t), "LEA-1234");
    EXPECT_EQ(text("Text8", t), "Aslam");
    EXPECT_EQ(number("TrAmount", t), 605);  // 105 + 500, the lines' gross
    // The bolt and the nut are both taxed items, yet the header stays at the gross amount: tax and
    // the vendor's balance come with the bill.
    EXPECT_EQ(number("Tax1", t), 0);
    EXPECT_EQ(number("Balance", t), 0);
    EXPECT_TRUE(text("WordsAmt", t).endsWith("and 00/100 only.")) << text("WordsAmt", t).toStdString();
    // A pass writes no ledger entries and no vendor aging, even when posted. Both belong to the
    // bill, and would be counted twice if the pass wrote them too.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {t}), 0);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 0);
    // The inner SELECT sorts the rows before GROUP_CONCAT joins them; without it the order of the
    // parts would be left to the database. The result also shows the blank grid row gone: the
    // serials are 1 and 2.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Serial || ':' || ItemCode || ':' || StockIn || ':' || Packs || ':' || PackPcs, ' ') "
                    "FROM (SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial)",
                    {t})
                  .toString(),
              "1:A010001:10.0:1:1 2:A010002:2.5:1:1");
    EXPECT_EQ(value("SELECT Packing FROM StockFlow WHERE TranNo = ? AND Serial = 1", {t}).toString(), "2 cartons");
    EXPECT_EQ(inHand("A010001"), 10);

    // Found by its vehicle (matched literally) and opened from the list.
    const documents::FindListParams p = purchases::FindIGP();
    const session::LoginState& s = session::loginState();
    // "a-12" lies inside "LEA-1234" in another case, so the search has to match part of the text
    // and ignore case. The next step tries "%": taken as a wildcard it would find the pass, taken
    // literally it finds nothing.
    documents::FindCondition by{p.fields[4], QStringLiteral("a-12"), {}};
    documents::FindRows found = documents::loadFindRows(conn, p, s.FYID, s.CompanyID, by);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0][found.column("D2")].toString(), "7");
    by.value = QStringLiteral("%");
    EXPECT_EQ(documents::loadFindRows(conn, p, s.FYID, s.CompanyID, by).rows.size(), 0);
    // The same search by the order number, which the pass keeps in D2.
    documents::FindCondition byOrder{p.fields[2], QStringLiteral("7"), {}};
    EXPECT_EQ(documents::loadFindRows(conn, p, s.FYID, s.CompanyID, byOrder).rows.size(), 1);

    // Edited: a converted pass keeps its note; a stored line whose code is
    // cleared goes; the flag of the moment is stored.
    db::exec(conn, "UPDATE Transactions SET Text9 = 'Purchase (Tax) No. 4' WHERE TranNo = ?", {t});
    // "Find" opens the list; the vehicle found there opens in the window on Enter.
    platform::WindowRegistry& registry = platform::WindowRegistry::instance();
    // Plays the user inside the modal Find window, while the press on Edit is still running. A
    // failed ASSERT in here leaves just this lambda, and the test body goes on to its own check of
    // RecordMode.
    registry.setModalRunner([&](QWidget* w) {
        auto* f = qobject_cast<documents::FindForm*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Find Inwards Gate Passes");
        QStringList labels;
        for (const QLabel* l : f->findChildren<QLabel*>()) labels << l->text();
        EXPECT_TRUE(labels.contains("INWARD GATEPASSES")) << labels.join('|').toStdString();
        f->ColList->setCurrentIndex(f->ColList->findText("Vehicle"));
        f->ValueBox->setText("lea");
        QTest::mouseClick(f->FindBttn, Qt::LeftButton);
        ASSERT_EQ(f->rowsModel()->rowCount(), 1);
        f->TranGrid->setCurrentIndex(f->rowsModel()->index(0, 0));
        QTest::keyClick(f->TranGrid, Qt::Key_Return);
    });
    press(win->EditBttn);
    // Put back at once, because the registry is shared and a later modal window would otherwise
    // run the steps of this lambda, which hold references to local variables.
    registry.resetModalRunner();
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), t);
    // The conversion note is kept in Text9 and shown in this label, so the UPDATE above is enough
    // to make the pass look converted.
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl1")->text(), "Purchase (Tax) No. 4");
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    EXPECT_EQ(box("Vehicle")->text(), "LEA-1234");
    // On loading, the stored lines are laid out without gaps, so the nut that was typed in grid
    // row 2 now stands in row 1.
    EXPECT_EQ(cell(1, C::ItemCode), "A010002");
    // Row 0 came from the database, so clearing its code is accepted and empties the whole row,
    // quantity included. The save then drops that line.
    EXPECT_TRUE(typeCell(0, C::ItemCode, ""));
    EXPECT_EQ(cell(0, C::ItemCode), "");
    EXPECT_EQ(cell(0, C::Quantity), "");
    // An emptied code on a line not yet stored is refused like any unknown code.
    EXPECT_TRUE(typeCell(3, C::ItemCode, "A010001"));
    // The entry is refused and the cell goes back to the code it had, so the result of typing is
    // not asserted.
    typeCell(3, C::ItemCode, "");
    EXPECT_EQ(cell(3, C::ItemCode), "A010001");
    typeCell(3, C::ItemCode, "A01000%");  // matched literally: no such item
    EXPECT_EQ(cell(3, C::ItemCode), "A010001");
    EXPECT_TRUE(typeCell(3, C::Quantity, "4"));
    typeInto(box("Driver"), "Bashir");
    // Switched between load and save, to show that the save stores the setting in force at that
    // moment: InvLedger goes from "0" to "1".
    gatePassesMoveStock(false);
    EXPECT_EQ(save(), t);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(text("Text8", t), "Bashir");
    EXPECT_EQ(text("Text9", t), "Purchase (Tax) No. 4");
    EXPECT_EQ(text("InvLedger", t), "1");
    // The first bolt line is gone: 2.5 kg of nuts at 200 make 500, and the 4 new bolts at 10.5
    // make 42.
    EXPECT_EQ(number("TrAmount", t), 542);  // 500 + 42
    // The lines are numbered afresh: the nut moves up to 1 and the newly typed bolt follows as 2.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Serial || ':' || ItemCode, ' ') FROM (SELECT * FROM StockFlow WHERE TranNo = ? "
                    "ORDER BY Serial)",
                    {t})
                  .toString(),
              "1:A010002 2:A010001");
    // The pass still holds 4 bolts, but its InvLedger of "1" keeps them out of stock.
    EXPECT_EQ(inHand("A010001"), 0);
    // Needed for the print step: with passes counting again, the zero stock found after it can
    // come from the cancellation alone and not from this setting.
    gatePassesMoveStock(true);

    // Printed: saved, previewed with the boxes as they stand, then a new pass.
    session::loginState().LedgerRef = t;
    // LedgerRef names the transaction that EditingRecord loads, so it has to be set first. This
    // opens a document without going through the Find window.
    win->EditingRecord();
    // These changes are not saved by hand. Printing has to save them first, which the report and
    // the stored Cancel flag both show.
    win->CancelOption->setChecked(true);
    win->Desc->setText("Checked at the gate");
    QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_FALSE(session::loginState().VoucherRst);
    EXPECT_EQ(session::loginState().DocType, 20);
    const QString pdf = pdfText(previews[0]);
    // No text on the page may be cut off, including the long lines at the foot.
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    for (const char* shown :
         {"Korvane Traders", "INWARDS GATE PASS", "From: M/s Beta Supplies", "Purchase Order No. 7",
          "Delivery Challan No. DC-55", "Delivery Challan Date 03-08", "CANCELLED", "Nut 2.50 Kg",
          "Bolt 4.00 Pcs", "Vehicle Description : LEA-1234", "Driver Name : Bashir", "Remarks : Checked at the gate",
          "Authorized Signatures", "Receiver's Signatures", "Prepared By: Store Keeper"})
        EXPECT_TRUE(pdf.contains(QString::fromLatin1(shown))) << shown << "\n" << pdf.toStdString();
    // 200.00 is the nut's rate, 500 for 2.5 kg.
    EXPECT_FALSE(pdf.contains("200.00"));  // no rates on a gate pass
    EXPECT_EQ(text("Cancel", t), "1");
    EXPECT_EQ(inHand("A010002"), 0);  // a cancelled pass counts nowhere

    // Deleted after the question, with its lines.
    session::loginState().LedgerRef = t;
    win->EditingRecord();
    // The answer is queued before the press, because the question is asked and answered while the
    // button is still being handled.
    boxes.answer(platform::Button::Yes);
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this transaction, Serial No. 1? Deleting this "
                                 "transaction will remove all the ledger entries in accounts relating to this "
                                 "transaction.");
    EXPECT_EQ(rows("Transactions", "TranNo = ?", {t}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 0);
    EXPECT_EQ(win->RecordMode, -1);
    // With the sole pass gone, the next serial falls back to 1.
    EXPECT_EQ(win->DocNo->text(), "1");
}

// A cancelled or foreign order's serial in D2 proposes no date.
TEST_F(GatePassesInTest, OrderDateOnlyFromAPostedOrderOfTheYear) {
    order(8, 9, true);
    openWindow("GatePassesIn");
    // 8 is the cancelled order, 9 belongs to no order, and "x8" is not a number although it
    // contains one that exists.
    for (const char* typed : {"8", "9", "x8"}) {
        SCOPED_TRACE(typed);
        // Filled again in each round, so that a proposed date would overwrite it and show.
        typeInto(win->D2Dt, "as typed");
        typeInto(win->D2, typed);
        QTest::keyClick(win->D2, Qt::Key_Tab);
        EXPECT_EQ(win->D2Dt->text(), "as typed");
    }
}

// The checks in the pass's order, the job before the location; nothing is written.
TEST_F(GatePassesInTest, RefusalsWriteNothing) {
    // Serial of a pass already in the database, handed to commonFaults. That row is also why the
    // later counts of type 20 expect 1 and not 0.
    const int stored = 5;
    db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted", "Cancel"},
               {20, stored, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0});
    platform::ScriptedMessages shown;
    openWindow("GatePassesIn");
    using namespace windowtest;
    // Each entry has a name, the step that spoils a good pass, and the message expected for it.
    // The list follows the order of the window's checks, so a new check has to be put in at its
    // own place and not simply at the end.
    const QVector<SaveFault> faults =
        commonFaults(*win, QString::number(stored)) +
        QVector<SaveFault>{noParty(win->PartyCodeTxt, "Select a correct vendor."), unknownJob(*win),
                           unknownLocation(win->LocationList),
                           // The grid takes it; the save does not.
                           {"NegativeQuantity", [this] { EXPECT_TRUE(typeCell(0, C::Quantity, "-5")); },
                            "The quantity of line 1 is below zero. Quantities, rates, discounts and taxes cannot be "
                            "below zero."},
                           {"NotAVendor", [this] { typeInto(win->PartyCodeTxt, "12001005"); },
                            "The account in the vendor box is not a vendor. Select a vendor from the list."}};
    expectRefusalsInOrder(shown, faults, *win, [this] { typePass(); });

    // A cancelled pass is not converted, and not saved either.
    EXPECT_TRUE(typeCell(0, C::Quantity, "5"));
    win->CancelOption->setChecked(true);
    shown.clear();
    // The conversion saves the pass first, so the refusal carries the title of a save, "Cannot
    // Save", and comes on the press itself, before a timer is started.
    press(win->findChild<QPushButton*>("ConvertBttn3"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.last().text, "This inwards gate pass is cancelled. A cancelled inwards gate pass cannot be converted.");
    EXPECT_EQ(shown.last().title, "Cannot Save");
    EXPECT_EQ(rows("Transactions", "TranType = 20"), 1);

    // An operator without the open right of purchases without tax: nothing is saved.
    win->CancelOption->setChecked(false);
    addOperator(2);
    db::exec(conn, "UPDATE userrights SET operator1 = 1 WHERE RightID = 57");
    // The login state and the rights lookup each hold the user, so both are changed together, and
    // both are put back to user 1 at the end.
    session::loginState().VeskUser = 2;
    session::RightsLookup::instance().bind(conn, 2);
    shown.clear();
    press(win->findChild<QPushButton*>("ConvertBttn4"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.last().title, "Not Allowed");
    EXPECT_TRUE(shown.last().text.startsWith("You do not have access to ")) << shown.last().text.toStdString();
    // The right is checked before the save: the pass on screen was not stored, and the one row is
    // still the pass of serial 5.
    EXPECT_EQ(rows("Transactions", "TranType = 20"), 1);
    session::loginState().VeskUser = 1;
    session::RightsLookup::instance().bind(conn, 1);
}

// Through each button, under each stock setting: the bills agree with the
// pass to the cent, the goods count once, and a pass converts again.
class GatePassConversion : public GatePassesInTest, public ::testing::WithParamInterface<bool> {};

// Converts one pass twice, first with tax and then without. The press saves the pass and starts a
// timer; the test calls convertTick itself instead of waiting. The bill must repeat the pass's
// order, job, location and product serials, but not its challan or vehicle.
TEST_P(GatePassConversion, BillsAgreeWithThePassAndStockCountsTheGoodsOnce) {
    const bool passesMove = GetParam();
    gatePassesMoveStock(passesMove);
    order(7, 5);
    const int job = addJob(31, "Boiler");
    platform::ScriptedMessages boxes;
    typePass();
    // Job and location are set away from their defaults, so that their arrival on the bill proves
    // they were copied.
    win->JobList->setCurrentIndex(win->JobList->findData(job));
    const int location = 2;  // not the login's own
    ASSERT_NE(location, session::loginState().SLocation);
    win->LocationList->setCurrentIndex(win->LocationList->findData(location));
    ASSERT_TRUE(win->Grid->lineModel()->batch());
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, C::Description));
    win->Grid->lineModel()->batch()->setValue(0, "ProductSerials", "B-1 B-2");

    press(win->findChild<QPushButton*>("ConvertBttn3"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 pass = win->LastTranNo;
    ASSERT_GT(pass, 0);
    // Waiting for the timer: the saved pass stays on screen, nothing moves it.
    auto* timer = win->findChild<QTimer*>("ConvertTimerInvoice");
    ASSERT_TRUE(timer && timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    EXPECT_FALSE(win->findChild<QPushButton*>("ConvertBttn4")->isEnabled());
    // Between the press and the tick the window must hold the saved pass still. Moving to another
    // record or saving again would put something else on screen than the document to be converted.
    press(win->NextBttn);
    press(win->PrevBttn);
    QTest::keyClick(win, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(win->savedTranNo(), pass);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->PartyNameTxt->text(), "Beta Supplies");
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 0);
    // The argument is the position of the conversion: 0 is the bill with tax behind ConvertBttn3,
    // 1 the bill without tax behind ConvertBttn4.
    win->convertTick(0);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());

    const qint64 tax = lastOfType(21);
    ASSERT_GT(tax, 0);
    auto* bills = qobject_cast<purchases::PurchaseBills*>(platform::WindowRegistry::instance().find("PurchaseBills"));
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->tranNoOnScreen(), tax);
    EXPECT_EQ(bills->TInc->text(), "709.00");
    EXPECT_EQ(text("DocNo", tax), "1");
    // The bill is dated on the day of the conversion and does not take over the date of the pass.
    EXPECT_EQ(text("TranDate", tax).left(10), QDate::currentDate().toString(Qt::ISODate));
    // The pass holds the vendor in both party columns. On the bill PartyCode becomes the account
    // that is debited, and the vendor stays in PartyCode2.
    EXPECT_EQ(text("PartyCode", tax), "50001002");
    EXPECT_EQ(text("PartyCode2", tax), "21001005");
    EXPECT_EQ(text("D1", tax), "");
    EXPECT_EQ(text("D2", tax), "7");
    EXPECT_EQ(text("D2Date", tax), inYear(5).toString("dd-MM-yyyy"));
    EXPECT_EQ(text("Text7", tax), "");
    EXPECT_EQ(text("EmpID", tax), "0");
    EXPECT_EQ(text("JobIDFrom", tax), QString::number(job));
    EXPECT_EQ(text("LocationTo", tax), QString::number(location));
    EXPECT_EQ(text("InvLedger", tax), passesMove ? "1" : "0");
    // The bolt's 16% of 105 is 16.8, which becomes 17; the nut's 17% of 500 is 85.
    EXPECT_EQ(number("Tax1", tax), 102);  // 17 + 85
    // 2.5 rounds to the even neighbour 2. Rounding halves up would give 3, and a bill of 710
    // instead of 709.
    EXPECT_EQ(number("Tax2", tax), 2);    // 2.5 kg at 1, to the even unit
    EXPECT_EQ(number("TrAmount", tax), 709);
    EXPECT_EQ(number("Balance", tax), 709);
    // The debits 605 + 102 + 2 equal the vendor's credit of 709.
    EXPECT_EQ(ledger(tax), QStringList({"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                        "21001005 Cr 709.00"}));
    EXPECT_TRUE(value("SELECT Desc FROM SubTransactions WHERE TranNo = ? AND AccCode = 21001005", {tax})
                    .toString()
                    .startsWith("(Bolt - 10Pcs @Rs.10.5 =Rs.105 +S.Tax Rs.17 =Rs.122) "));
    // Despite its name, TrAmountExTax holds the sales tax here: 102 on this bill, and 0 on the one
    // without tax. COALESCE is needed because joining a NULL with || makes the whole SQL result
    // NULL.
    EXPECT_EQ(value("SELECT TrAmount || '/' || TrAmountExTax || '/' || COALESCE(VendorInvNo, '') FROM AgingCr "
                    "WHERE TranNo = ?",
                    {tax})
                  .toString(),
              "709.0/102.0/");
    // A NULL in ProductSerials would make the joined text of that line NULL, and GROUP_CONCAT
    // would then drop the line without notice; hence the COALESCE.
    EXPECT_EQ(value("SELECT GROUP_CONCAT(Serial || ':' || ItemCode || ':' || StockIn || ':' || COALESCE(ProductSerials, '') "
                    "|| ':' || LocationID || ':' || JobID, ' ') FROM (SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY "
                    "Serial)",
                    {tax})
                  .toString(),
              QStringLiteral("1:A010001:10.0:B-1 B-2:%1:%2 2:A010002:2.5::%1:%2").arg(location).arg(job));
    EXPECT_EQ(text("Text9", pass), "Purchase (Tax) No. 1");
    EXPECT_EQ(inHand("A010001"), 10);
    EXPECT_EQ(inHand("A010002"), 2.5);

    // Again, without tax: a second bill, named by the note; still counted once.
    session::loginState().LedgerRef = pass;
    win->EditingRecord();
    EXPECT_EQ(win->findChild<QLabel*>("ConvLbl1")->text(), "Purchase (Tax) No. 1");
    press(win->findChild<QPushButton*>("ConvertBttn4"));
    win->convertTick(1);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 simple = lastOfType(22);
    ASSERT_GT(simple, 0);
    EXPECT_TRUE(qobject_cast<purchases::PurchaseBillsSimple*>(
        platform::WindowRegistry::instance().find("PurchaseBillsSimple")));
    // The same pass now gives a bill of 605: the items' tax rates are left out of the lines as
    // well as the header, and the ledger has no tax rows.
    EXPECT_EQ(number("Tax1", simple), 0);
    EXPECT_EQ(number("TrAmount", simple), 605);
    EXPECT_EQ(ledger(simple), QStringList({"50001002 Dr 605.00", "21001005 Cr 605.00"}));
    EXPECT_EQ(value("SELECT TrAmount || '/' || TrAmountExTax FROM AgingCr WHERE TranNo = ?", {simple}).toString(),
              "605.0/0.0");
    EXPECT_EQ(value("SELECT SUM(Tax1Amt) + SUM(Tax2Amt) FROM StockFlow WHERE TranNo = ?", {simple}).toDouble(), 0);
    EXPECT_EQ(value("SELECT SUM(TotalInclTax) FROM StockFlow WHERE TranNo = ?", {simple}).toDouble(), 605);
    // The note names the latest conversion and replaces the earlier one, though the first bill
    // remains. The pass's other texts, such as the driver, are left alone.
    EXPECT_EQ(text("Text9", pass), "Purchase (Non Tax) No. 1");
    EXPECT_EQ(text("Text8", pass), "Aslam");
    // With bills moving stock, each bill is a receipt of its own; with passes, only the pass.
    EXPECT_EQ(inHand("A010001"), passesMove ? 10 : 20);
}

// The chain typed through the windows: an order converted into a gate pass,
// the pass completed in its window and converted into a bill. Each step
// agrees with the one before to the cent, and the goods count once in stock
// whichever of the pass and the bill the company's setting makes count.
TEST_P(GatePassConversion, OrderIntoGatePassIntoBill) {
    const bool passesMove = GetParam();
    gatePassesMoveStock(passesMove);
    platform::ScriptedMessages boxes;
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    // Opened through the registry, since openWindow and win serve the gate pass window. po is
    // therefore driven directly in this test.
    auto* po = qobject_cast<purchases::PurchaseOrders*>(r.open("PurchaseOrders", platform::WindowMode::Child));
    ASSERT_TRUE(po);
    windowtest::showActive(po);
    windowtest::typeAndEnter(po->PartyCodeTxt, QString::number(kBeta));
    // The counterpart of typeCell for the order's grid, as typeCell writes into win.
    auto orderCell = [&](int row, int column, const QString& t) {
        return windowtest::typeGridCell(po->Grid, row, column, t, windowtest::Clearing::DeleteFirst);
    };
    EXPECT_TRUE(orderCell(0, C::ItemCode, "A010001"));
    EXPECT_TRUE(orderCell(0, C::Quantity, "10"));
    EXPECT_TRUE(orderCell(2, C::ItemCode, "A010002"));
    EXPECT_TRUE(orderCell(2, C::Quantity, "2.5"));
    auto* toPass = po->findChild<QPushButton*>("ConvertBttn2");
    ASSERT_TRUE(toPass);
    EXPECT_EQ(toPass->text(), "Convert I.G.P.");
    // The position is looked up by button name, because the order window offers several
    // conversions. The same index then serves config().conversions, convertTimers and convertTick,
    // so the three must stay in step.
    int index = -1;
    for (int i = 0; i < po->config().conversions.size(); ++i)
        if (po->config().conversions[i].buttonName == "ConvertBttn2") index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(po->convertTimers[index]->objectName(), "ConvertTimerIGP");
    press(toPass);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 order = po->LastTranNo;
    ASSERT_GT(order, 0);
    po->convertTick(index);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(po->RecordMode, -1);
    const qint64 pass = lastOfType(20);
    ASSERT_GT(pass, 0);
    EXPECT_EQ(number("TrAmount", order), 605);
    EXPECT_EQ(text("Text9", order), "I.G.P. No. 1");

    // The pass: the order's lines as received at the company's own location.
    EXPECT_EQ(text("TranDate", pass).left(10), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(text("D1", pass), "");
    EXPECT_EQ(text("D2", pass), text("DocNo", order));
    // The order's date is stored in ISO form, while D2Date is text in the form shown on screen, so
    // it is converted before comparing.
    EXPECT_EQ(text("D2Date", pass),
              QDate::fromString(text("TranDate", order).left(10), Qt::ISODate).toString("dd-MM-yyyy"));
    EXPECT_EQ(text("PartyCode2", pass), "21001005");
    EXPECT_FALSE(text("Text6", pass).isEmpty());
    EXPECT_EQ(text("Text7", pass), "");
    EXPECT_EQ(number("TrAmount", pass), 605);
    // A pass made by conversion carries its total as Balance, whereas one typed and saved in its
    // own window stores 0.
    EXPECT_EQ(number("Balance", pass), 605);
    EXPECT_EQ(text("Posted", pass), "1");
    EXPECT_EQ(text("InvLedger", pass), passesMove ? "0" : "1");
    EXPECT_EQ(text("LocationTo", pass), QString::number(session::loginState().SLocation));
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {pass}), 0);
    // Run on the order, the pass and the bill in turn. Comparing the joined text demands that
    // quantities, gross amounts, taxes and totals are equal on each line, not just in sum.
    const char* lineSql = "SELECT GROUP_CONCAT(ItemCode || ':' || StockIn || ':' || GrossAmt || ':' || Tax1Amt || ':' || "
                          "Tax2Amt || ':' || TotalInclTax, ' ') FROM (SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial)";
    EXPECT_EQ(value(lineSql, {pass}).toString(), value(lineSql, {order}).toString());
    // When bills move stock the goods are not yet counted at this point: neither the order nor the
    // pass brings them in.
    EXPECT_EQ(inHand("A010001"), passesMove ? 10 : 0);

    // Opened in the gate pass window, completed and converted into a bill.
    win = qobject_cast<GatePassesIn*>(r.find("GatePassesIn"));
    // The conversion opened this window itself. win has to point to it before box and the other
    // helpers are used, as they all work through win.
    ASSERT_TRUE(win);
    windowtest::showActive(win);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->tranNoOnScreen(), pass);
    EXPECT_EQ(win->D2->text(), text("DocNo", order));
    // Left unsaved on purpose: the convert button must save them with the pass before the bill is
    // made, which the checks of D1 and Text7 confirm.
    typeInto(win->D1, "DC-9");
    typeInto(box("Vehicle"), "LEB-77");
    press(win->findChild<QPushButton*>("ConvertBttn3"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win->convertTick(0);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 bill = lastOfType(21);
    ASSERT_GT(bill, 0);
    EXPECT_EQ(text("D1", pass), "DC-9");
    EXPECT_EQ(text("Text7", pass), "LEB-77");
    EXPECT_EQ(text("Text9", pass), "Purchase (Tax) No. 1");
    // The order's number and date travel through the pass to the bill, so the bill refers to the
    // order and not to the pass.
    EXPECT_EQ(text("D2", bill), text("DocNo", order));
    EXPECT_EQ(text("D2Date", bill), text("D2Date", pass));
    EXPECT_EQ(number("TrAmount", bill), 709);
    EXPECT_EQ(ledger(bill), QStringList({"50001002 Dr 605.00", "22001002 Dr 102.00", "22001003 Dr 2.00",
                                         "21001005 Cr 709.00"}));
    EXPECT_EQ(value("SELECT TrAmount FROM AgingCr WHERE TranNo = ?", {bill}).toDouble(), 709);
    EXPECT_EQ(value(lineSql, {bill}).toString(), value(lineSql, {order}).toString());
    EXPECT_EQ(text("InvLedger", bill), passesMove ? "1" : "0");
    EXPECT_EQ(inHand("A010001"), 10);
    EXPECT_EQ(inHand("A010002"), 2.5);

    // A part delivery later: the order converts again into a second pass, named by its note.
    session::loginState().LedgerRef = order;
    // The order is loaded again as a stored record. Having been converted once does not block it,
    // and the second pass is added beside the first.
    po->EditingRecord();
    press(toPass);
    po->convertTick(index);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(text("Text9", order), "I.G.P. No. 2");
    EXPECT_EQ(rows("Transactions", "TranType = 20"), 2);
}

// Bool() yields false and true, so each TEST_P runs once under each setting, and the names below
// tell the two runs apart in the report.
INSTANTIATE_TEST_SUITE_P(BothStockSettings, GatePassConversion, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("PassesMoveStock") : std::string("BillsMoveStock");
                         });

// A conversion asked for is made even when the window closes before the
// timer; refused (nothing written) when today lies outside the year or the
// bill would leave the cash vendor owed.
TEST_F(GatePassesInTest, ConversionMadeOnCloseAndRefusedByTheBillsChecks) {
    platform::ScriptedMessages boxes;
    typePass();
    press(win->findChild<QPushButton*>("ConvertBttn3"));
    const qint64 pass = win->LastTranNo;
    ASSERT_GT(pass, 0);
    // Closed well before the timer's one second is over. The events are then processed so that the
    // work of closing is finished before the database is read.
    win->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 1);
    EXPECT_EQ(text("Text9", pass), "Purchase (Tax) No. 1");

    // The cash vendor keeps no balance.
    typePass();
    typeInto(win->PartyCodeTxt, "21001001");
    // Makes sure that the cash account is known, so that the refusal below is about giving it
    // credit and not about an unknown vendor.
    ASSERT_FALSE(win->PartyNameTxt->text().isEmpty());
    press(win->findChild<QPushButton*>("ConvertBttn3"));
    const qint64 cash = win->LastTranNo;
    win->convertTick(0);
    // The pass itself was saved without a message; the refusal comes at the tick, when the bill is
    // checked. The count of bills therefore stays at 1, from the first part, and the pass gets no
    // note.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Cannot Convert");
    EXPECT_EQ(boxes.last().text, "The document was not converted. Select a correct vendor to give credit for balance "
                                 "amount. Credit cannot be given to a Retail / Cash Purchase Account.");
    EXPECT_EQ(rows("Transactions", "TranType = 21"), 1);
    EXPECT_EQ(text("Text9", cash), "");

    // Today outside the year: the pass is saved, no bill is written.
    session::LoginState& s = session::loginState();
    const QDate today = QDate::currentDate();
    // The year ended yesterday, so a pass can still be dated inside it while a bill, which takes
    // today's date, cannot.
    s.FYStart = today.addYears(-2);
    s.FYEnd = today.addDays(-1);
    boxes.clear();
    typePass();
    // Set after typePass, so that the pass passes its own date check on the last day of the year
    // and the refusal falls on the bill alone.
    win->TrDate->setDate(s.FYEnd);
    press(win->findChild<QPushButton*>("ConvertBttn4"));
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win->convertTick(1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("outside the current financial year")) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("Transactions", "TranType = 22"), 0);
}

}  // namespace
