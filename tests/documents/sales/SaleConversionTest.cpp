/*
 * Converts a sale invoice into a delivery challan (TranType 94) and an outward gate pass (TranType
 * 30), and checks both the rows written and the refusals. A press on a convert button checks and
 * saves the invoice and starts a timer; the timer's tick then builds the new document from what is
 * stored, not from the screen. The tests call convertTick themselves instead of waiting, with 0
 * for the challan and 1 for the gate pass. A refusal can therefore come at the press, before
 * anything is saved, or at the tick, when the stored invoice has changed or gone. Shared login
 * state decides the operator's rights and which document a window opens.
 */
#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/form/DocumentForm.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/SaleConversion.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

class SaleConversionTest : public SaleInvoiceWindowTest {
protected:
    // A posted invoice of two lines with carriage, on screen and not saved yet.
    void typeInvoice() {
        addStock("P001", "100");
        open();
        typeInto(win->PartyCodeTxt, "12001002");
        typeInto(win->D1, "PO-7");
        win->Desc->setText("Urgent");
        enterLine(0, "P001", "10");
        enterLine(1, "SERVICE", "1", "100");
        typeInto(win->Carriage, "50");
        // The button toggles the posted state, so it is pressed only when the invoice does not
        // start out posted; an unconditional press could unpost it.
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
    }
    // The buttons and timers are found by object name. findChild gives null when no child has that
    // name, so renaming one in the window breaks these tests at run time, not at compile time.
    QPushButton* dc() { return win->findChild<QPushButton*>("ConvertBttn2"); }
    QPushButton* ogp() { return win->findChild<QPushButton*>("ConvertBttn3"); }
    QTimer* timer(const char* name) { return win->findChild<QTimer*>(name); }
};

TEST_F(SaleConversionTest, ChallanThenGatePassFromTheSavedInvoice) {
    platform::ScriptedMessages boxes;
    typeInvoice();
    press(dc());
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // LastTranNo holds the key of the invoice that the press has just saved. It is kept here
    // because the later queries need it after the window has moved on to a new invoice.
    const qint64 invoice = win->LastTranNo;
    ASSERT_TRUE(timer("ConvertTimerDC")->isActive());
    // Between the save and the tick the convert and save buttons are off, so the operator cannot
    // start a second save or conversion while one is pending.
    EXPECT_FALSE(dc()->isEnabled());
    EXPECT_FALSE(win->SaveBttn->isEnabled());
    // What is on screen when the timer fires does not matter: the saved invoice converts.
    win->PartyNameTxt->setText("Somebody else");
    win->convertTick(0);
    EXPECT_FALSE(timer("ConvertTimerDC")->isActive());
    // RecordMode -1 is the state of a new, unsaved invoice, so the window has let go of the
    // converted one.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(dc()->isEnabled());
    const qint64 challan = value("SELECT TranNo FROM Transactions WHERE TranType = 94").toLongLong();
    ASSERT_GT(challan, 0);
    QSqlQuery h = db::exec(conn, "SELECT DocNo, PartyCode, PartyCode2, Text1, D1, \"Desc\", TrAmount, Balance, WordsAmt, "
                                 "Posted, InvLedger, LocationTo FROM Transactions WHERE TranNo = ?", {challan});
    ASSERT_TRUE(h.next());
    // Numbers run separately for each kind of document: the challan gets 1 here and the gate pass
    // further down gets 1 as well.
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toLongLong(), 12001002);
    EXPECT_EQ(h.value(2).toLongLong(), 12001002);
    // The name comes from the saved row, although "Somebody else" was on screen at the tick.
    EXPECT_EQ(h.value(3).toString(), "Rafiq Traders");
    EXPECT_EQ(h.value(4).toString(), "PO-7");
    EXPECT_EQ(h.value(5).toString(), "Urgent");
    EXPECT_DOUBLE_EQ(h.value(6).toDouble(), 1618);  // net total: 1468 + 100 + 50
    // The pipes are worth 1255 and the service 100, which gives 1355. The 263 between this and the
    // net total of 1618 is 213 of tax plus 50 of carriage.
    EXPECT_DOUBLE_EQ(h.value(7).toDouble(), 1355);  // value excluding tax
    EXPECT_EQ(h.value(8).toString(), "one thousand, six hundred eighteen and 00/100 only.");
    EXPECT_EQ(h.value(9).toInt(), 1);
    EXPECT_EQ(rows("StockFlow", "TranNo = ?", {challan}), 2);
    EXPECT_DOUBLE_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ? AND Serial = 1", {challan}).toDouble(), 10);
    // The challan moves stock, with one StockFlow row for each invoice line, but writes no
    // SubTransactions rows even though it is posted.
    EXPECT_EQ(rows("SubTransactions", "TranNo = ?", {challan}), 0);
    // The conversion also writes back to its source: the invoice's D2 takes the challan's number
    // and D2Date is filled in. These fields are the lasting trace that a challan was made.
    EXPECT_EQ(value("SELECT D2 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "1");
    EXPECT_FALSE(value("SELECT D2Date FROM Transactions WHERE TranNo = ?", {invoice}).toString().isEmpty());

    // The invoice reopened shows the challan and goes on to a gate pass.
    press(win->RetBttn);
    EXPECT_EQ(win->D2->text(), "1");
    press(ogp());
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    win->convertTick(1);
    const qint64 pass = value("SELECT TranNo FROM Transactions WHERE TranType = 30").toLongLong();
    ASSERT_GT(pass, 0);
    EXPECT_EQ(value("SELECT D2 FROM Transactions WHERE TranNo = ?", {pass}).toString(), "1");
    // The gate pass carries the value excluding tax as its TrAmount, where the challan carries the
    // net total of 1618.
    EXPECT_DOUBLE_EQ(value("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {pass}).toDouble(), 1355);
    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "O.G.P. No. 1");
    press(win->RetBttn);
    EXPECT_TRUE(win->ConvLbl->isVisibleTo(win));
    EXPECT_EQ(win->ConvLbl2->text(), "O.G.P. No. 1");
    // The invoice saved again keeps its note.
    press(win->SaveBttn);
    EXPECT_EQ(value("SELECT Text10 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "O.G.P. No. 1");

    // Converting again into either target is refused: the notes are there.
    press(win->RetBttn);
    // The messages are cleared before each press, so a count of 1 means that each button gave its
    // own refusal.
    for (QPushButton* b : {dc(), ogp()}) {
        boxes.clear();
        press(b);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Cannot Convert");
    }
    // One challan and one gate pass remain, so the refused presses added no documents.
    EXPECT_EQ(rows("Transactions", "TranType IN (30, 94)"), 2);
}

// One invoice state that must not convert, with the exact message expected for it. The name
// becomes the test's suffix, so it must be unique in the suite and hold only characters that
// GoogleTest accepts.
struct RefusalCase {
    const char* name;
    bool cancel;
    bool posted;
    const char* text;
};

class ConversionRefusals : public SaleConversionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConversionRefusals, NothingIsSaved) {
    const RefusalCase& c = GetParam();
    typeInvoice();
    win->CancelOption->setChecked(c.cancel);
    // typeInvoice leaves the invoice posted, so the button is pressed only when the case wants the
    // other state.
    if (win->PostOpt->isChecked() != c.posted) press(win->PostBttn);
    // The message recorder is created after the typing, so the count covers only what the convert
    // button raises.
    platform::ScriptedMessages boxes;
    press(dc());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(boxes.last().title, "Cannot Save");
    // The refusal comes before the save: the typed invoice itself is not stored and no timer is
    // left running.
    EXPECT_EQ(invoices(), 0);
    EXPECT_FALSE(timer("ConvertTimerDC")->isActive());
}

// The middle case is both cancelled and unposted and expects the cancelled message, which fixes
// the order of the checks: cancellation is reported ahead of posting.
INSTANTIATE_TEST_SUITE_P(
    Convert, ConversionRefusals,
    ::testing::Values(RefusalCase{"CancelledAndPosted", true, true,
                                  "This sale invoice is cancelled. A cancelled sale invoice cannot be converted."},
                      RefusalCase{"CancelledUnposted", true, false,
                                  "This sale invoice is cancelled. A cancelled sale invoice cannot be converted."},
                      RefusalCase{"Unposted", false, false,
                                  "This sale invoice has not been posted. An un-posted invoice cannot be converted."}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// Says at which of two moments the stored invoice changes under the window. The two messages
// differ in whether the save or the conversion was refused.
struct StaleSource {
    const char* name;
    bool changedAfterTheSave;  // else before "Convert D.C." is pressed
    const char* text;
};

class StaleSourceConversion : public SaleConversionTest, public ::testing::WithParamInterface<StaleSource> {};

// The other workstation makes the stored invoice's 10 pipes 12 while this
// window shows it: before "Convert D.C." is pressed (its save is refused), or
// between that save and the conversion's tick (the conversion is refused).
// No challan is made, the invoice stays as the other stored it, and the
// window says so in its own words.
TEST_P(StaleSourceConversion, NothingIsConverted) {
    const StaleSource& c = GetParam();
    platform::ScriptedMessages boxes;
    typeInvoice();
    press(win->SaveBttn);
    const qint64 invoice = win->LastTranNo;
    // After a save the window holds a new invoice; this brings the saved one back, so that the
    // window holds a copy that can go stale.
    press(win->RetBttn);
    const auto changeElsewhere = [&] {
        atOtherWorkstation(invoice, [](SaleInvoices& w) {
            // The cell already holds 10, so it is emptied before 12 is typed.
            windowtest::typeGridCell(w.Grid, 0, C::Quantity, "12", windowtest::Clearing::DeleteFirst);
            windowtest::press(w.SaveBttn);
        });
    };
    if (!c.changedAfterTheSave) changeElsewhere();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    press(dc());
    if (c.changedAfterTheSave) {
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        ASSERT_TRUE(timer("ConvertTimerDC")->isActive());
        timer("ConvertTimerDC")->stop();  // its tick is run below, once the other has saved
        changeElsewhere();
        win->convertTick(0);
    }
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(), QString::fromUtf8(c.text), "Sales Tax Invoices");
    EXPECT_EQ(rows("Transactions", "TranType = 94"), 0);
    // The stored quantity is still 12, so this window's older 10 did not overwrite the other
    // workstation's save.
    EXPECT_EQ(value("SELECT StockOut FROM StockFlow WHERE TranNo = ? AND Serial = 1", {invoice}).toDouble(), 12);
    // D2 stays empty because no challan number was written back.
    EXPECT_EQ(text("D2", invoice), "");
}

INSTANTIATE_TEST_SUITE_P(
    Convert, StaleSourceConversion,
    ::testing::Values(
        StaleSource{"ChangedBeforeThePress", false,
                    "This sales tax invoice was changed in another window or at another workstation after it was "
                    "opened here, so it was not saved. Open it again to see what is stored, then make your change."},
        StaleSource{"ChangedBeforeTheTick", true,
                    "This sales tax invoice was changed in another window or at another workstation after it was "
                    "opened here, so it was not converted. Open it again to see what is stored, then convert it."}),
    testnames::ByName());

TEST_F(SaleConversionTest, RightRefusedAndAFailedTickWritesNothing) {
    addOperator(2);
    withhold(90, 2);
    typeInvoice();
    // The operator changes after the invoice is typed, so the right is tested at the press against
    // the current login, not when the window was opened.
    login(2);
    platform::ScriptedMessages boxes;
    press(dc());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("You do not have access to "));
    EXPECT_EQ(boxes.last().title, "Not Allowed");
    EXPECT_EQ(invoices(), 0);

    // The refusal left the typed invoice on screen, so the same window can convert it once an
    // operator with the right is logged in.
    login(1);
    boxes.clear();
    press(dc());
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The invoice goes before the tick: the conversion fails whole, says so in the window's
    // words, and the window is usable.
    db::exec(conn, "DELETE FROM Transactions WHERE TranNo = ?", {win->LastTranNo});
    win->convertTick(0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Sales Tax Invoices");
    EXPECT_EQ(boxes.last().text,
              "This document is no longer stored; it may have been deleted in another window. Nothing was converted. "
              "Look at what is stored now, and enter the sales tax invoice anew if it is still needed.");
    EXPECT_EQ(rows("Transactions", "TranType = 94"), 0);
    // A failed tick resets the window just as a successful one does, otherwise the buttons turned
    // off at the press would stay off.
    EXPECT_EQ(win->RecordMode, -1);
    EXPECT_TRUE(win->SaveBttn->isEnabled());
    win->convertTick(0);  // a failed tick does not run again
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(SaleConversionTest, TheChallanWindowOpensTheNewChallanWhenItIsThere) {
    // A stand-in for the challan window, registered the way the real one will be.
    static qint64 loaded = 0;
    platform::WindowRegistry::instance().registerWindow("DeliveryChallans", [](QWidget* p) {
        auto* w = new QWidget(p);
        w->setObjectName("DeliveryChallans");
        // The new challan's key is handed over in the login state, with LOpen at -1 to mark
        // LedgerRef as the document to load. It is read while the window is being created, so both
        // must be set before then; without the mark, loaded becomes 0 and the comparison below
        // fails.
        loaded = session::loginState().LOpen == -1 ? session::loginState().LedgerRef : 0;
        return w;
    });
    platform::ScriptedMessages boxes;
    typeInvoice();
    press(dc());
    win->convertTick(0);
    EXPECT_EQ(loaded, value("SELECT TranNo FROM Transactions WHERE TranType = 94").toLongLong());
    // The registry is shared by the whole process, so the entry and its window are removed for the
    // sake of later tests. The check above is an EXPECT, so this cleanup runs even when it fails.
    platform::WindowRegistry::instance().unregisterWindow("DeliveryChallans");
    delete platform::WindowRegistry::instance().find("DeliveryChallans");
}

TEST_F(SaleConversionTest, AnOperatorWhoMayNotPostConvertsTheStoredInvoiceAfterAsking) {
    addOperator(2);
    withhold(166, 2);
    platform::ScriptedMessages boxes;
    typeInvoice();
    press(win->SaveBttn);
    const qint64 invoice = win->LastTranNo;
    // The first window is destroyed so that open() builds another under operator 2, which loads
    // the stored invoice through LedgerRef and LOpen.
    delete win.data();
    login(2);
    session::loginState().AutoPost = 0;
    session::loginState().LedgerRef = qint32(invoice);
    session::loginState().LOpen = -1;
    open();
    win->PartyNameTxt->setText("Changed on screen");
    // Answering No leaves everything as it was and starts no timer; Yes drops the edits on screen
    // and goes on with the stored invoice.
    boxes.answer(platform::Button::No);
    press(dc());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "This transaction has already been posted. Any changes made would be cancelled before "
                                 "converting. Do you want to continue?");
    EXPECT_EQ(boxes.last().title, "Convert Confirmation");
    EXPECT_FALSE(timer("ConvertTimerDC")->isActive());
    boxes.answer(platform::Button::Yes);
    press(dc());
    ASSERT_TRUE(timer("ConvertTimerDC")->isActive());
    win->convertTick(0);
    EXPECT_EQ(value("SELECT Text1 FROM Transactions WHERE TranType = 94").toString(), "Rafiq Traders");
    // The edited name reached neither document: the press did not save the screen over the posted
    // invoice.
    EXPECT_EQ(value("SELECT Text1 FROM Transactions WHERE TranNo = ?", {invoice}).toString(), "Rafiq Traders");
}

}  // namespace
