/*
 * Drives the purchase requisition window as a user would, by keys and clicks, and then checks the
 * widgets, the message boxes and the stored rows. The fixture adds items, a job, an employee and a
 * second operator, and its helpers type a standard requisition, save it and run the find list
 * without a real modal loop. Windows and tests share the session's login state: LedgerRef names
 * the document to load, and LOpen set to -1 before opening asks the window to show it. Message
 * boxes are caught by a ScriptedMessages object, which has to exist before the action that raises
 * them.
 */
#include "documents/WindowFixture.h"

#include "PdfText.h"

#include "db/Connection.h"
#include "documents/lists/FindForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseRequisitions.h"
#include "documents/purchases/PurchaseWindows.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using purchases::PurchaseRequisitions;
namespace C = documents::ItemColumn;

namespace {

// Shared by three situations: "Last" with nothing saved yet, a window opened on a deleted record,
// and a reload that finds its record gone.
const QString kNotFound =
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.";

class PurchaseRequisitionsTest : public WindowFixture<PurchaseRequisitions> {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        purchases::registerPurchaseWindows();
        addHardwareCategory();
        // The prices are chosen to tell columns apart: P001 sells at 125.5 but costs 12.25, so a
        // rate taken from the wrong column shows at once. The tax rate of 17 makes the later
        // checks for zero tax mean something. X900 is the inactive item.
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, ValuationCost2, Tax1RateType, "
                       "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID) VALUES "
                       "('P001', 'Steel Pipe', 'Pcs', 125.5, 12.25, 1, 17, 1, 0, 0, 'A', 'A01'), "
                       "('P002', 'Elbow', 'Pcs', 12.5, 10, 1, 17, 1, 0, 0, 'A', 'A01'), "
                       "('X900', 'Old Valve', 'Nos', 9, 5, 1, 17, 1, 0, 1, 'A', 'A01')");
        job = addJob(7, "Plant overhaul");
        employee = addEmployee("Aslam");
        addOperator(2, "Clerk");
        logIn(1);
        // Has to follow the inserts, or the shared item list would not hold the items the tests
        // type.
        session::reloadItemList();
        // Keeps each previewed document, so a test can count the previews and read their text.
        platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.append(d); });
    }
    void TearDown() override {
        platform::WindowRegistry::instance().resetModalRunner();
        // The hook may refer to a local counter of a test body that has already returned, so it is
        // taken out before the base class tears down.
        session::setDashboardRefreshHook(nullptr);
        WindowFixture::TearDown();
    }
    // login() comes first and the fields are set over its result. The names given here belong to
    // the session only; the find list is later expected to show user 1 as "Administrator", not as
    // "Store Keeper".
    void logIn(int user) {
        login(user);
        session::LoginState& s = session::loginState();
        s.SLocation = 1;  // "Main Store"
        s.CurrencyName = "Rupees";
        s.BizName = "Korvane Traders";
        s.UName = user == 1 ? "Store Keeper" : "Clerk";
    }

    PurchaseRequisitions* open() { return openWindow("PurchaseRequisitions"); }
    // Replaces the content by real key strokes, so that the box's own key handling and limits take
    // part, which setText would pass by. Empty text needs a Backspace on the selection, because
    // typing an empty string sends no key at all. For a combo box the keys go to its line edit.
    void typeInto(QWidget* box, const QString& text) {
        box->setFocus();
        QLineEdit* e = qobject_cast<QLineEdit*>(box);
        if (auto* c = qobject_cast<QComboBox*>(box)) e = c->lineEdit();
        if (e) e->selectAll();
        if (text.isEmpty()) QTest::keyClick(e ? static_cast<QWidget*>(e) : box, Qt::Key_Backspace);
        else QTest::keyClicks(e ? static_cast<QWidget*>(e) : box, text);
    }
    bool typeCell(int row, int column, const QString& text) {
        return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
    }
    // Gives the text as the grid formats it, such as "49.00", or "(25.00)" for an amount below
    // zero.
    QString cell(int row, int column) { return win->Grid->lineModel()->cellText(row, column); }
    // The view returns a widget for the current cell while an editor is open in it. A refused
    // entry keeps its editor, so this tells refusal from acceptance.
    bool cellInEdit() { return win->Grid->indexWidget(win->Grid->currentIndex()) != nullptr; }

    // The requisition of the scenario, typed and not saved: 4 pipes at 12.25
    // with a supplier, an empty line, 2.5 elbows at 10.
    void typeRequisition() {
        // Opens a window only if there is none, so a test may call this on its own window or right
        // after deleting one. The lines come to 4 x 12.25 + 2.5 x 10 = 49 + 25 = 74.
        if (!win) open();
        typeInto(win->D1Dt, "end of July");
        typeInto(win->Desc, "Pump spares");
        typeInto(win->JobList, "7 (Plant overhaul)");
        typeInto(win->EmpList, "Aslam");
        typeCell(0, C::ItemCode, "P001");
        typeCell(0, C::Quantity, "4");
        typeCell(0, C::Packing, "Rafiq Traders");
        typeCell(2, C::ItemCode, "P002");
        typeCell(2, C::Quantity, "2.5");
    }
    // Answers the boxes itself: call it before a test's own ScriptedMessages.
    qint64 saveTyped() {
        platform::ScriptedMessages boxes;
        typeRequisition();
        QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        // By now the window has moved on to a new requisition, so the number is taken from
        // LastTranNo and not from what is on screen.
        return win->LastTranNo;
    }
    // Runs the find list the window's "Find" opens, with `drive` acting on it.
    void withFindList(const std::function<void(documents::FindForm&)>& drive) {
        bool ran = false;
        // The runner stands in for the modal loop: pressing "Find" returns once drive has
        // finished. It refers to locals of this function and must be reset before the function
        // ends.
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* f = qobject_cast<documents::FindForm*>(w);
            ASSERT_NE(f, nullptr);
            ran = true;
            windowtest::showActive(f);
            drive(*f);
        });
        press(win->EditBttn);
        platform::WindowRegistry::instance().resetModalRunner();
        // Without this check a list that did not open would skip every expectation inside drive
        // and the test would still pass. The failed assertion in the runner leaves only the
        // lambda, and ran stays false then too.
        EXPECT_TRUE(ran);
    }
    static QStringList listColumn(documents::FindForm& f, int c) {
        QStringList out;
        for (int r = 0; r < f.rowsModel()->rowCount(); ++r) out << f.rowsModel()->index(r, c).data().toString();
        return out;
    }
    // Picks the field by its caption. The value must be in the box before the click, which starts
    // the search.
    static void find(documents::FindForm& f, const QString& field, const QString& value) {
        f.ColList->setCurrentIndex(f.ColList->findText(field));
        f.ValueBox->setText(value);
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
    }

    int job = 0, employee = 0;
    QVector<platform::ReportDocument> previews;
};

TEST_F(PurchaseRequisitionsTest, RequisitionSavedEditedFoundPrintedAndDeleted) {
    platform::ScriptedMessages boxes;
    open();
    EXPECT_EQ(win->windowTitle(), "Purchase Requisitions");
    EXPECT_EQ(win->findChild<QLabel*>("Label2")->text(), "PURCHASE REQUISITIONS");
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->LocationList->currentText(), "Main Store");
    EXPECT_EQ(win->D1Dt->objectName(), "D1Dt");
    EXPECT_FALSE(win->D1->isVisibleTo(win));
    EXPECT_FALSE(win->PartyCodeTxt->isVisibleTo(win));
    EXPECT_FALSE(win->PostBttn->isVisibleTo(win));
    EXPECT_FALSE(win->TInc->isVisibleTo(win));
    EXPECT_EQ(win->PrintBill->objectName(), "PrintBill");
    EXPECT_EQ(win->TInc->text(), "0.00");
    // The label puts the currency name before the words; the stored WordsAmt checked further down
    // leaves it out.
    EXPECT_EQ(win->AmtWords->text(), "Rupees zero and 00/100 only.");
    QStringList shown;
    for (int c = 0; c < C::Count; ++c)
        if (!win->Grid->isColumnHidden(c)) shown << win->Grid->model()->headerData(c, Qt::Horizontal).toString();
    // The captions carry leading blanks, 11 or 21 of them for some columns, and are compared with
    // them.
    EXPECT_EQ(shown, (QStringList{QString(11, ' ') + "Item Code", "  Description", QString(11, ' ') + "Quantity",
                                  "  Unit", QString(21, ' ') + "Suggested Supplier"}));

    // Saved: the items at their cost, the hidden total and its words, posted, in no stock, in no books.
    typeRequisition();
    EXPECT_EQ(cell(0, C::Rate), "12.25");
    EXPECT_EQ(cell(0, C::Amount), "49.00");
    EXPECT_EQ(cell(0, C::Tax1Rate), "0.00");  // the item's own rates are not taken
    EXPECT_EQ(cell(0, C::Tax1Amt), "0.00");
    EXPECT_EQ(win->TInc->text(), "74.00");
    EXPECT_EQ(win->AmtWords->text(), "Rupees seventy-four and 00/100 only.");
    // The text after << is evaluated only when the assertion fails, so last() is not called on an
    // empty list.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const qint64 t = win->LastTranNo;
    ASSERT_GT(t, 0);
    EXPECT_EQ(win->RecordMode, -1);
    // Saving leads straight to a new requisition, numbered one above the serial just stored.
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(text("TranType", t), "90");
    EXPECT_EQ(text("DocNo", t), "1");
    EXPECT_EQ(text("DocNo2", t), "1");
    EXPECT_EQ(text("D1Date", t), "end of July");
    EXPECT_EQ(text("D1", t), "");
    EXPECT_EQ(text("Desc", t), "Pump spares");
    EXPECT_EQ(amount("TrAmount", t), 74);
    EXPECT_EQ(text("WordsAmt", t), "seventy-four and 00/100 only.");
    EXPECT_EQ(text("Posted", t), "1");
    EXPECT_EQ(text("InvLedger", t), "1");
    EXPECT_EQ(text("Cancel", t), "0");
    EXPECT_EQ(text("PartyCode", t), "0");
    EXPECT_EQ(text("PartyCode2", t), "0");
    EXPECT_EQ(text("Text1", t), "");
    EXPECT_EQ(text("LocationFrom", t), "1");
    EXPECT_EQ(text("LocationTo", t), "1");
    EXPECT_EQ(text("JobIDFrom", t).toInt(), job);
    EXPECT_EQ(text("JobIDTo", t).toInt(), job);
    EXPECT_EQ(text("EmpID", t).toInt(), employee);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 2);
    // COALESCE is needed because joining a NULL with || gives NULL, and group_concat skips NULL:
    // the elbow line without a supplier would vanish from the result. The inner query fixes the
    // order of the lines. In the expected text both %1 places are filled by the one job id.
    EXPECT_EQ(value("SELECT group_concat(Serial || ':' || ItemCode || ':' || StockIn || ':' || COALESCE(Packing, '') || "
                    "':' || GrossAmt || ':' || Tax1Amt || ':' || LocationID || ':' || JobID || ':' || Packs || ':' || "
                    "PackPcs, ' ') FROM (SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial)",
                    {t})
                  .toString(),
              QString("1:P001:4.0:Rafiq Traders:49.0:0.0:1:%1:1:1 2:P002:2.5::25.0:0.0:1:%1:1:1").arg(job));
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {t}), 0);
    EXPECT_EQ(rows("AgingDr", "TranNo = ?", {t}), 0);
    EXPECT_EQ(rows("AgingCr", "TranNo = ?", {t}), 0);

    // Edited by another user: 1500 pipes, cancelled; the "added" stamp stays.
    press(win->RetBttn);
    ASSERT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->D1Dt->text(), "end of July");
    EXPECT_EQ(win->JobList->currentText(), "7 (Plant overhaul)");
    EXPECT_EQ(win->EmpList->currentText(), "Aslam");
    EXPECT_EQ(cell(0, C::Packing), "Rafiq Traders");
    // The empty row typed between the two items was not stored, so the elbows return on row 1
    // instead of row 2.
    EXPECT_EQ(cell(1, C::ItemCode), "P002");
    EXPECT_EQ(win->TInc->text(), "74.00");
    // An old stamp makes a rewritten one visible; two saves within the same second could otherwise
    // look alike.
    db::exec(conn, "UPDATE Transactions SET TimeAdded = '2000-01-01 10:00:00' WHERE TranNo = ?", {t});
    logIn(2);
    typeCell(0, C::Quantity, "1500");
    QTest::mouseClick(win->CancelOption, Qt::LeftButton);
    EXPECT_EQ(win->CancelOption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(win->LastTranNo, t);
    EXPECT_EQ(rows("Transactions", "TranType = 90"), 1);
    // 1500 x 12.25 = 18375, and the elbows' 25 make 18400. The cancelled requisition keeps its
    // amount.
    EXPECT_EQ(amount("TrAmount", t), 18400);
    EXPECT_EQ(text("WordsAmt", t), "eighteen thousand, four hundred and 00/100 only.");
    EXPECT_EQ(text("Cancel", t), "1");
    EXPECT_EQ(text("Posted", t), "1");
    EXPECT_EQ(text("InvLedger", t), "1");
    EXPECT_EQ(text("UserAdded", t), "1");
    EXPECT_EQ(text("TimeAdded", t), "2000-01-01 10:00:00");
    EXPECT_EQ(text("UserEdited", t), "2");
    EXPECT_FALSE(text("TimeEdited", t).isEmpty());
    // Still two: the edit replaces the stored lines and does not add to them.
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 2);

    // Found by its remarks, in any case, and opened from the list with Enter.
    withFindList([&](documents::FindForm& f) {
        EXPECT_EQ(f.windowTitle(), "Find Purchase Requisitions");
        QStringList captions;
        for (int c = 0; c < f.rowsModel()->columnCount(); ++c)
            captions << f.rowsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(captions, (QStringList{"Serial No.", "      Date", "Required by Date", "Remarks", "Inventory Location",
                                         "    Status"}));
        find(f, "Remarks", "PUMP");
        ASSERT_EQ(f.rowsModel()->rowCount(), 1);
        EXPECT_EQ(listColumn(f, 2), QStringList{"end of July"});
        EXPECT_EQ(listColumn(f, 4), QStringList{"Main Store"});
        EXPECT_EQ(listColumn(f, 5), QStringList{"Cancelled"});
        EXPECT_EQ(f.AddedBy->text(), "Administrator");
        EXPECT_EQ(f.EditedBy->text(), "Clerk");
        f.TranGrid->setFocus();
        f.TranGrid->setCurrentIndex(f.rowsModel()->index(0, 0));
        // Return on the current row opens the requisition and ends the list, so the window is
        // checked after withFindList returns.
        QTest::keyClick(f.TranGrid, Qt::Key_Return);
    });
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_TRUE(win->CancelOption->isChecked());

    // Printed: saved first, previewed, then a new requisition.
    QTest::keyClick(win, Qt::Key_P, Qt::ControlModifier);
    // The streamed text matters here, since printing saves first and a refused save would speak
    // before any preview is made.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].title, "Purchase Requisition");
    EXPECT_EQ(session::loginState().DocType, 90);
    EXPECT_FALSE(session::loginState().VoucherRst);
    EXPECT_EQ(win->RecordMode, -1);
    const QString p = pdfText(previews[0]);
    EXPECT_EQ(cutTexts(previews[0]), QStringList());
    // Quantities print with thousands separators and two decimals. The elbow line ends at its unit
    // because it has no supplier.
    for (const char* part : {"Korvane Traders", "PURCHASE REQUISITION", "Serial No. 1", "Required by Date end of July",
                             "Location Main Store", "CANCELLED", "Particulars", "Suggested Supplier",
                             "1 Steel Pipe 1,500.00 Pcs Rafiq Traders", "2 Elbow 2.50 Pcs", "Remarks : Pump spares",
                             "Prepared By", "Verified By", "Approved By", "Clerk"})
        EXPECT_TRUE(p.contains(QString::fromLatin1(part))) << part << "\n" << p.toStdString();
    EXPECT_FALSE(p.contains("12.25")) << "no rate prints";
    EXPECT_FALSE(p.contains("Prepared By:")) << "the name alone under the caption";

    // Deleted: the question names the stored serial, not the edited box.
    press(win->RetBttn);
    // The typed 99 is not saved. It shows that the question takes its serial from the record and
    // not from the box.
    typeInto(win->DocNo, "99");
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    // No answer was scripted, and the rows are gone afterwards: ScriptedMessages lets the question
    // through as agreed.
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete this transaction, Serial No. 1? Deleting this "
                                 "transaction will remove all the ledger entries in accounts relating to this "
                                 "transaction.");
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_EQ(rows("Transactions", "TranType = 90"), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {t}), 0);
    EXPECT_EQ(win->RecordMode, -1);
    // With no requisition left the numbering starts at 1 again.
    EXPECT_EQ(win->DocNo->text(), "1");
}

// The checks of the save, in their order: each case breaks its own check and
// every later one, so only the first failing one may speak.
// The window's opening runs the cost pass, which moves a cost after the login
// read the item list: a code typed on the first line takes the cost just computed.
TEST_F(PurchaseRequisitionsTest, AFirstLineTakesTheCostTheWindowsCostPassHasJustComputed) {
    db::exec(conn, "UPDATE StockLevel3 SET ValuationType = 1 WHERE ItemCode = 'P001'");
    const qint64 bill = db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted",
                                                          "Cancel", "InvLedger"},
                                   {21, 1, inYear(1).toString(Qt::ISODate), session::loginState().FYID, 1, 1, 0, 0});
    // ItemValue is the worth of the whole line: 150 for 10 pieces gives a cost of 15, against the
    // 12.25 read into the item list at set-up.
    db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockIn", "ItemValue"}, {bill, 1, "P001", 10, 150});
    // The hook is in place only while the window opens, so the new cost can come from no later
    // pass.
    session::setCostTimerHook([] { session::RefreshWeightedCosts(); });
    open();
    session::setCostTimerHook({});
    ASSERT_TRUE(typeCell(0, C::ItemCode, "P001"));
    ASSERT_TRUE(typeCell(0, C::Quantity, "2"));
    // The rate must be the fresh 15.00 and not the listed 12.25; two pieces then make the stored
    // total of 30.
    EXPECT_EQ(cell(0, C::Rate), "15.00");
    platform::ScriptedMessages boxes;
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_DOUBLE_EQ(amount("TrAmount", win->LastTranNo), 30);
}

TEST_F(PurchaseRequisitionsTest, SaveRefusalsInTheirOrder) {
    const qint64 first = saveTyped();
    ASSERT_GT(first, 0);
    const session::LoginState& s = session::loginState();
    struct Case {
        const char* name;
        QString serial;
        QDate date;
        const char* location;
        const char* job;
        const char* employee;
        const char* text;
    };
    // From the second case on, each row mends what the case before it broke and leaves the later
    // faults in. The blank serial is one of those faults until "location" sets 5. The duplicate
    // case cannot have it, as its serial has to match the stored 1. The two date cases sit one day
    // outside the year on either side.
    const Case cases[] = {
        {"duplicate", "1", s.FYStart.addDays(-1), "Nowhere", "Bogus", "Nobody",
         "This Serial No. already exists. Saving this would create duplicate values."},
        {"before the year", "", s.FYStart.addDays(-1), "Nowhere", "Bogus", "Nobody",
         "Transaction date cannot be before starting date of financial year."},
        {"after the year", "", s.FYEnd.addDays(1), "Nowhere", "Bogus", "Nobody",
         "Transaction date cannot be after ending date of financial year."},
        {"serial not numeric", "", s.FYEnd, "Nowhere", "Bogus", "Nobody", "Serial number must be a numeric figure."},
        {"location", "5", s.FYStart, "Nowhere", "Bogus", "Nobody", "Select a correct location of inventory."},
        {"job", "5", s.FYStart, "Main Store", "Bogus", "Nobody",
         "Select a correct job or leave it blank if you do not want to save a job reference."},
        {"employee", "5", s.FYStart, "Main Store", "", "Nobody",
         "Select a correct employee or leave it blank if you do not want to save an employee reference."},
    };
    platform::ScriptedMessages boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(win->CancelBttn);  // a fresh requisition
        // Gives the window some content, so the check at the end of the loop can show that a
        // refusal clears nothing.
        typeCell(0, C::ItemCode, "P001");
        typeInto(win->DocNo, c.serial);
        win->TrDate->setDate(c.date);
        typeInto(win->LocationList, c.location);
        typeInto(win->JobList, c.job);
        typeInto(win->EmpList, c.employee);
        // Moves the focus away from the serial box, so that finding it there after the save proves
        // the refusal put it there.
        win->Desc->setFocus();
        boxes.clear();
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.text);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        // One comparison covers both directions: the focus must be in the serial box for the
        // duplicate and must not be there for the other refusals.
        EXPECT_EQ(QApplication::focusWidget() == win->DocNo, QString(c.name) == "duplicate");
        EXPECT_EQ(rows("Transactions", "TranType = 90"), 1);
        EXPECT_EQ(win->RecordMode, -1);
        EXPECT_EQ(cell(0, C::ItemCode), "P001");  // the window as it was
    }

    // The year's first and last days pass; a blank job and employee are 0 on the header and every line.
    boxes.clear();
    for (const QDate& d : {s.FYStart, s.FYEnd}) {
        press(win->CancelBttn);
        typeCell(0, C::ItemCode, "P002");
        win->TrDate->setDate(d);
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        const qint64 t = win->LastTranNo;
        EXPECT_EQ(text("TranDate", t), d.toString(Qt::ISODate));
        EXPECT_EQ(text("JobIDFrom", t), "0");
        EXPECT_EQ(text("JobIDTo", t), "0");
        EXPECT_EQ(text("EmpID", t), "0");
        EXPECT_EQ(value("SELECT JobID FROM StockFlow WHERE TranNo = ?", {t}).toInt(), 0);
    }
    // A requisition without lines is a header alone, at zero.
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {win->LastTranNo}), 0);
    EXPECT_EQ(text("WordsAmt", win->LastTranNo), "zero and 00/100 only.");

    // A stored one keeps its own serial; another's serial is refused, focus to the serial box.
    session::loginState().LedgerRef = first;
    win->EditingRecord();
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The successful save moved the window to a new requisition, so the stored one has to be
    // loaded again.
    session::loginState().LedgerRef = first;
    win->EditingRecord();
    // Serial 2 belongs to the requisition saved above on the first day of the year.
    typeInto(win->DocNo, "2");
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This Serial No. already exists. Saving this would create duplicate values.");
    EXPECT_EQ(QApplication::focusWidget(), win->DocNo);
    EXPECT_EQ(text("DocNo", first), "1");
}

// Who may do what: an operator refused one right, and each action of the window.
TEST_F(PurchaseRequisitionsTest, RightsAsATable) {
    struct Case {
        const char* action;
        int withheld;
        bool refused;
    };
    // Right 50 guards the ways to a stored requisition by "<<", ">>" and the find list. Reopening
    // by "Last", and deleting, saving or printing from there, goes through without it. Right 22
    // guards only the items button.
    const Case cases[] = {
        {"previous", 50, true}, {"next", 50, true},   {"open from the find list", 50, true},
        {"items", 22, true},    {"last", 50, false},  {"delete", 50, false},
        {"save", 50, false},    {"print", 50, false}, {"find", 50, false},
    };
    const QString rightText50 = "You do not have access to Edit Purchase Requisitions";
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 without right %2").arg(c.action).arg(c.withheld).toStdString());
        logIn(1);
        // Deleting the window leaves win null, which makes saveTyped() open a new one. On the
        // first round there is nothing to delete.
        delete win.data();
        // Each round starts from an empty year, so the saved requisition has serial 1 and row
        // counts need no offset.
        db::exec(conn, "DELETE FROM Transactions WHERE TranType = 90");
        const qint64 t = saveTyped();  // serial 1, reopened by "Last" at once
        delete win.data();
        // The new window is opened on the stored requisition. That gives "Last" a record to return
        // to, although nothing was saved in this window.
        session::loginState().LedgerRef = t;
        session::loginState().LOpen = -1;
        open();
        ASSERT_EQ(win->RecordMode, 0);
        // Back to a new requisition, so that every action starts from the same state.
        press(win->AddBttn);
        // Both rights are given back to user 2 before one is withheld, or the refusal of an
        // earlier round would carry over.
        withhold(50, 2, false);
        withhold(22, 2, false);
        withhold(c.withheld, 2);
        // The window was opened under user 1; only the action under test runs as the restricted
        // operator.
        logIn(2);
        platform::ScriptedMessages boxes;
        QString modal;
        // Notes which modal window was asked for and returns at once. Only the find-list action
        // goes on to open the first row.
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            modal = w->objectName();
            if (auto* f = qobject_cast<documents::FindForm*>(w); f && QString(c.action) == "open from the find list") {
                f->TranGrid->setCurrentIndex(f->rowsModel()->index(0, 0));
                f->openCurrent();
            }
        });
        const QString action = c.action;
        if (action == "previous") press(win->PrevBttn);
        if (action == "next") {
            // ">>" on a new requisition answers that it is the last record, so a stored one is
            // brought up first.
            press(win->RetBttn);
            press(win->NextBttn);
        }
        if (action == "open from the find list" || action == "find") press(win->EditBttn);
        if (action == "items") press(win->CI);
        if (action == "last") press(win->RetBttn);
        if (action == "delete") {
            press(win->RetBttn);
            press(win->DelBttn);
        }
        if (action == "save" || action == "print") {
            press(win->RetBttn);
            typeInto(win->Desc, "by the clerk");
            press(action == "save" ? win->SaveBttn : win->PrintBill);
        }
        platform::WindowRegistry::instance().resetModalRunner();
        // Looks at the title and not just the count, since an allowed delete also raises a box,
        // its confirmation.
        const bool notAllowed = boxes.count() > 0 && boxes.last().title == "Not Allowed";
        EXPECT_EQ(notAllowed, c.refused) << (boxes.count() ? boxes.last().text.toStdString() : "");
        if (c.refused) {
            ASSERT_EQ(boxes.count(), 1);
            if (c.withheld == 50) EXPECT_EQ(boxes.last().text, rightText50);
            // "next" is left out here because its "Last" step has already put a stored requisition
            // on screen.
            if (action == "previous" || action == "open from the find list") EXPECT_EQ(win->RecordMode, -1);
            if (action == "items") EXPECT_TRUE(modal.isEmpty());
            continue;
        }
        if (action == "last") EXPECT_EQ(win->RecordMode, 0);
        // An allowed action has to show its effect as well: without this, a button that silently
        // did nothing would pass as permitted.
        if (action == "delete") EXPECT_EQ(rows("Transactions", "TranType = 90"), 0);
        if (action == "save") EXPECT_EQ(text("UserEdited", t), "2");
        if (action == "print") EXPECT_EQ(previews.size(), 1);
        if (action == "find") EXPECT_EQ(modal, "FindPurchaseRequisitions");
        // previews belongs to the fixture and would carry the print round's document into later
        // counts.
        previews.clear();
    }
}

// New, Cancel, the browsing buttons and "Last" as the window gives them.
TEST_F(PurchaseRequisitionsTest, NewBrowsingAndLast) {
    int refreshes = 0;
    session::setDashboardRefreshHook([&] { ++refreshes; });
    platform::ScriptedMessages boxes;
    open();
    // A year without requisitions: "<<", ">>" and "Last" do nothing.
    for (QPushButton* b : {win->PrevBttn, win->NextBttn, win->RetBttn}) press(b);
    EXPECT_EQ(boxes.count(), 0);
    press(win->DelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "Select a record to be deleted.");
    EXPECT_EQ(boxes.last().title, "No Record Found");
    typeInto(win->Desc, "kept");
    // During a new requisition "New" refuses and keeps what was typed; clearing is left to
    // "Cancel".
    press(win->AddBttn);
    EXPECT_EQ(boxes.last().text,
              "You have already been adding a new record. To clear the changes, click on CANCEL button.");
    EXPECT_EQ(boxes.last().title, "Cannot Add");
    EXPECT_EQ(win->Desc->text(), "kept");
    boxes.clear();
    // Closing the window makes typeRequisition() below start with a fresh one.
    delete win.data();

    typeRequisition();
    press(win->SaveBttn);
    const qint64 one = win->LastTranNo;
    // After the first save the window is already on a new requisition, so this typing makes the
    // second document.
    typeCell(0, C::ItemCode, "P002");
    typeInto(win->Desc, "second");
    press(win->SaveBttn);
    const qint64 two = win->LastTranNo;
    ASSERT_NE(one, two);
    delete win.data();
    // Closing the window clears the shared slot, so the next one does not open on an old document.
    EXPECT_EQ(session::loginState().LedgerRef, 0);
    EXPECT_GT(refreshes, 0);

    // Opened from the menu: "Last" finds nothing saved in this window yet.
    open();
    press(win->RetBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kNotFound);
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    EXPECT_EQ(win->RecordMode, -1);
    boxes.clear();
    // "<<" during a new requisition opens the highest serial; at either end it stays.
    press(win->PrevBttn);
    EXPECT_EQ(win->DocNo->text(), "2");
    press(win->PrevBttn);
    EXPECT_EQ(win->DocNo->text(), "1");
    // Going back from the first record reloads it: the unsaved "dropped" gives way to the stored
    // remarks, and no question is asked.
    typeInto(win->Desc, "dropped");
    press(win->PrevBttn);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(win->Desc->text(), "Pump spares");
    press(win->NextBttn);
    // The first press goes from 1 to 2; the second finds no higher serial and stays, without a
    // message. On a new requisition the same button does speak, as checked below.
    press(win->NextBttn);
    EXPECT_EQ(win->DocNo->text(), "2");
    EXPECT_EQ(boxes.count(), 0);
    // Cancel in a stored one reloads it; "New" in a stored one starts at once.
    typeInto(win->Desc, "changed");
    press(win->CancelBttn);
    EXPECT_EQ(win->Desc->text(), "second");
    press(win->AddBttn);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(win->DocNo->text(), "3");
    press(win->NextBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You have aleady been on the last record.");
    EXPECT_EQ(boxes.last().title, "Last Record");
    EXPECT_EQ(win->RecordMode, -1);
    boxes.clear();
    delete win.data();

    // Opened on a stored requisition: shown at once, and "Last" comes back to it.
    session::loginState().LedgerRef = one;
    session::loginState().LOpen = -1;
    open();
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    // The request is used up once the requisition is shown. When the record cannot be found, LOpen
    // stays at -1, as the next test expects.
    EXPECT_EQ(session::loginState().LOpen, 0);
    press(win->NextBttn);
    EXPECT_EQ(win->DocNo->text(), "2");
    press(win->RetBttn);
    EXPECT_EQ(win->DocNo->text(), "1");
    // The serial box takes digits up to eight and backspace.
    typeInto(win->DocNo, "12a3456789");
    EXPECT_EQ(win->DocNo->text(), "12345678");
    QTest::keyClick(win->DocNo, Qt::Key_Backspace);
    EXPECT_EQ(win->DocNo->text(), "1234567");
    EXPECT_EQ(boxes.count(), 0);
}

// Brought up to show a requisition deleted since, in a year that has none
// left: the window says so and shows a new requisition.
TEST_F(PurchaseRequisitionsTest, OpenedOnARequisitionNoLongerStoredSaysSoEvenWhenTheYearHasNone) {
    const qint64 gone = saveTyped();
    // The window is closed before the rows go, so the message can only come from the new window's
    // opening.
    delete win.data();
    db::exec(conn, "DELETE FROM Transactions WHERE TranType = 90");
    platform::ScriptedMessages boxes;
    session::loginState().LedgerRef = gone;
    session::loginState().LOpen = -1;
    open();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kNotFound);
    EXPECT_EQ(boxes.last().title, "Record Not Found");
    EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_EQ(session::loginState().LOpen, -1);
}

// A requisition deleted elsewhere while it is on screen: the reload says so
// and leaves the window; a save then writes nothing, for it or for another.
TEST_F(PurchaseRequisitionsTest, SaveAfterAFailedReloadUpdatesNoOtherDocument) {
    const qint64 one = saveTyped();
    typeCell(0, C::ItemCode, "P002");
    typeInto(win->Desc, "second");
    press(win->SaveBttn);
    const qint64 two = win->LastTranNo;
    // Brings the first requisition back on screen; the window was on a new one after the second
    // save.
    session::loginState().LedgerRef = one;
    win->EditingRecord();
    ASSERT_EQ(win->RecordMode, 0);
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {one});
    session::loginState().LedgerRef = two;  // what another window left in the shared slot

    platform::ScriptedMessages boxes;
    typeInto(win->Desc, "changed");
    // The reload must look for the document on screen. If it followed LedgerRef, the second
    // requisition would appear and the save below would write over it.
    press(win->CancelBttn);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, kNotFound);
    // The failed reload changes nothing on screen: mode, serial and lines stay, and only the save
    // decides that there is no record to update.
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(win->DocNo->text(), "1");
    EXPECT_EQ(cell(0, C::ItemCode), "P001");
    boxes.clear();
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This document is no longer stored; it may have been deleted in another window. Nothing was saved. "
                  "Look at what is stored now, and enter the purchase requisition anew if it is still needed.",
                  "Purchase Requisitions");
    // The one row left is the second requisition. The save did not store the lost one again as a
    // new document, and the checks that follow show the other's text, serial and line untouched.
    EXPECT_EQ(rows("Transactions", "TranType = 90"), 1);
    EXPECT_EQ(text("Desc", two), "second");
    EXPECT_EQ(text("DocNo", two), "2");
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {one}), 0);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {two}), 1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
}

// What each cell of a line takes, typed as a user types.
TEST_F(PurchaseRequisitionsTest, LineCellsTakeOnlyWhatTheyAllow) {
    const QString tail = " If you want to enter a service, then give 'Service' in Item Code Column.";
    platform::ScriptedMessages boxes;
    open();
    struct Guard {
        int column;
        QString text;
    };
    // The row has no item yet, so each cell refuses before taking a key and names itself in the
    // message.
    for (const Guard& g : {Guard{C::Description, "Select inventory item before entering description." + tail},
                           Guard{C::Quantity, "Select inventory item before entering quantity." + tail},
                           Guard{C::Packing, "Select inventory item before entering packing details." + tail}}) {
        boxes.clear();
        EXPECT_FALSE(typeCell(0, g.column, "x"));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, g.text);
        EXPECT_EQ(boxes.last().title, "Select Inventory Item");
    }
    boxes.clear();
    typeCell(0, C::ItemCode, "P001");
    EXPECT_FALSE(typeCell(0, C::Unit, "Box"));  // never, with or without an item
    EXPECT_EQ(boxes.count(), 0);

    struct Typed {
        int column;
        QString text;
        bool accepted;
    };
    // The order matters, as all entries go to the same row and later ones build on the values
    // before them. The limits are tested on both sides: 99999999 passes and 100000000 does not,
    // 250 characters pass and 251 do not. The item change comes last because it resets the
    // quantity.
    const Typed typed[] = {
        {C::Quantity, "abc", false},      {C::Quantity, "100000000", false}, {C::Quantity, "99999999", true},
        {C::Quantity, "-5", true},        {C::Packing, QString(251, 's'), false},
        {C::Packing, QString(250, 's'), true}, {C::Description, QString(251, 'd'), false},
        {C::ItemCode, "NOPE", false},     {C::ItemCode, "x900", true},  // an inactive item, typed in full
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text.left(12).toStdString());
        const QString before = cell(0, t.column);
        typeCell(0, t.column, t.text);
        EXPECT_EQ(cellInEdit(), !t.accepted);
        // A refused entry leaves its editor open; Escape drops the text so that the next case
        // starts on a closed cell.
        if (cellInEdit()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // An accepted entry must change the cell, unless it repeats what was there; a refused one
        // must leave the old text after Escape.
        EXPECT_EQ(cell(0, t.column) != before || t.text == before, t.accepted);
    }
    EXPECT_EQ(boxes.count(), 0);
    // The inactive item replaced the pipe: its name, unit and cost, quantity 0, the supplier kept.
    EXPECT_EQ(cell(0, C::ItemCode), "X900");
    EXPECT_EQ(cell(0, C::Description), "Old Valve");
    EXPECT_EQ(cell(0, C::Unit), "Nos");
    EXPECT_EQ(cell(0, C::Quantity), "0.00");
    EXPECT_EQ(cell(0, C::Packing), QString(250, 's'));

    // A line below zero lowers the total and is stored as typed.
    typeCell(0, C::Quantity, "-5");
    typeCell(1, C::ItemCode, "P002");
    typeCell(1, C::Quantity, "4");
    // -5 x 5 = -25, shown in brackets, and 4 x 10 = 40 bring the total to 15.
    EXPECT_EQ(cell(0, C::Amount), "(25.00)");
    EXPECT_EQ(win->TInc->text(), "15.00");
    // Enter from the last shown cell goes to the next line's item code.
    typeCell(1, C::Packing, "Local market");
    EXPECT_EQ(win->Grid->currentIndex().row(), 2);
    EXPECT_EQ(win->Grid->currentIndex().column(), int(C::ItemCode));
    press(win->SaveBttn);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(amount("TrAmount", win->LastTranNo), 15);
    // The negative quantity stays in StockIn with its sign.
    EXPECT_EQ(value("SELECT StockIn FROM StockFlow WHERE TranNo = ? AND Serial = 1", {win->LastTranNo}).toDouble(), -5);
}

// The find list's own refusals and fields.
TEST_F(PurchaseRequisitionsTest, FindListRefusalsAndFields) {
    const qint64 one = saveTyped();
    typeCell(0, C::ItemCode, "P002");
    typeInto(win->Desc, "Pumps 50% off");
    press(win->SaveBttn);
    // The second requisition keeps the date the window gave it. Should day fall on today, the date
    // search could find both, so the next day is taken then.
    const QDate day = inYear(40) == QDate::currentDate() ? inYear(41) : inYear(40);
    db::exec(conn, "UPDATE Transactions SET TranDate = ? WHERE TranNo = ?", {day.toString(Qt::ISODate), one});
    platform::ScriptedMessages boxes;
    withFindList([&](documents::FindForm& f) {
        EXPECT_EQ(listColumn(f, 0), (QStringList{"1", "2"}));
        EXPECT_EQ(f.ColList->count(), 3);
        // An empty value and one with a letter get the same refusal, and the focus returns to the
        // value box.
        for (const char* v : {"", "12a"}) {
            find(f, "Serial No.", v);
            ASSERT_EQ(boxes.count(), 1) << v;
            EXPECT_EQ(boxes.last().text, "Give serial no. to find.");
            EXPECT_EQ(boxes.last().title, "Cannot Find");
            EXPECT_EQ(f.focusWidget(), f.ValueBox);
            boxes.clear();
        }
        find(f, "Remarks", "");
        EXPECT_EQ(boxes.last().text, "Give remarks to find.");
        find(f, "Serial No.", "2");
        EXPECT_EQ(listColumn(f, 0), QStringList{"2"});
        find(f, "Remarks", "pump");
        EXPECT_EQ(listColumn(f, 0), (QStringList{"1", "2"}));
        find(f, "Remarks", "0%");  // literally
        EXPECT_EQ(listColumn(f, 0), QStringList{"2"});
        // The telling case for a literal search: as a wildcard the % would let "s" match both
        // remarks, while neither holds the text "s%".
        find(f, "Remarks", "s%");
        EXPECT_EQ(f.rowsModel()->rowCount(), 0);
        // Index 1 is the date field. It searches by TrDate, so the empty value box raises no
        // refusal.
        f.ColList->setCurrentIndex(1);
        f.ValueBox->clear();
        f.TrDate->setDate(day);
        QTest::mouseClick(f.FindBttn, Qt::LeftButton);
        EXPECT_EQ(listColumn(f, 0), QStringList{"1"});
        // Refreshing drops the search and lists both requisitions again.
        QTest::mouseClick(f.RefBttn, Qt::LeftButton);
        EXPECT_EQ(listColumn(f, 0), (QStringList{"1", "2"}));
    });
}

}  // namespace
