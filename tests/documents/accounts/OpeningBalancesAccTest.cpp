#include "documents/accounts/OpeningBalancesAcc.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "documents/BookFixture.h"
#include "documents/OtherWorkstation.h"
#include "documents/WindowFixture.h"
#include "documents/accounts/OBInvoices.h"
#include "documents/accounts/OpeningFYAcc.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/grids/JournalGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "db/FreshDatabase.h"
#include "PdfText.h"
#include "platform/MessageBox.h"
#include "platform/ModalChecks.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace documents;
using db::Decimal;

namespace {

class OpeningBalancesAccTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        previous = addYear(QDate(2029, 7, 1), "2029-30");
        fy = addYear(QDate(2030, 7, 1), "2030-31");
        addAccount(12001101, "Bilal Stores");
        addAccount(21001101, "Delta Mills");
        loginAs(1, 1, fy);
        session::reloadAccountList();
        registerOpeningWindows();
        ob = openingDocument(fy);
    }
    void TearDown() override {
        platform::WindowRegistry::instance().resetModalRunner();
        platform::clearPreviewHandler();
        delete win.data();
        BookFixture::TearDown();
    }

    OpeningBalancesAcc* open() {
        win = qobject_cast<OpeningBalancesAcc*>(
            platform::WindowRegistry::instance().open("OpeningBalancesAcc", platform::WindowMode::Child));
        if (win) {
            win->activateWindow();
            (void)QTest::qWaitForWindowActive(win);
        }
        return win;
    }
    // Types into a cell of a grid as a user does: F2, the text, Enter.
    static bool typeInto(QAbstractItemView* g, int row, int column, const QString& text) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        if (!ed) return false;
        ed->selectAll();
        if (text.isEmpty()) QTest::keyClick(ed, Qt::Key_Backspace);
        else QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
        return true;
    }
    bool typeCell(int row, int column, const QString& text) { return typeInto(win->Grid, row, column, text); }
    void enterLine(int row, const QString& code, const QString& debit, const QString& credit,
                   const QString& narration = {}) {
        typeCell(row, 0, code);
        if (!narration.isEmpty()) typeCell(row, 2, narration);
        if (!debit.isEmpty()) typeCell(row, 3, debit);
        if (!credit.isEmpty()) typeCell(row, 4, credit);
    }
    QString cell(int row, int column) const { return win->Grid->model()->index(row, column).data().toString(); }
    // The document's ledger lines as stored: "code|narration|debit|credit".
    QStringList stored() {
        QSqlQuery q = db::exec(conn, "SELECT AccCode, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = ? "
                                     "ORDER BY Serial", {ob});
        QStringList out;
        while (q.next())
            out << QString("%1|%2|%3|%4")
                       .arg(q.value(0).toString(), q.value(1).toString(),
                            q.value(2).isNull() ? "" : Decimal::fromVariant(q.value(2)).toString(2),
                            q.value(3).isNull() ? "" : Decimal::fromVariant(q.value(3)).toString(2));
        return out;
    }
    QStringList pending(AgingTable t, qint64 party) {
        OpenInvoiceQuery q;
        q.table = t;
        q.fyid = fy;
        q.companyId = 1;
        q.party = party;
        QStringList out;
        for (const OpenInvoice& o : OpenInvoiceBalance(conn, q))
            out << QString("%1 %2 %3").arg(t == AgingTable::AgingCr ? o.vendorInvNo : QString::number(o.docNo),
                                           o.tranDate.toString("dd-MM-yyyy"), o.balAmt.toString(2));
        return out;
    }
    // Runs the next modal window through `drive`.
    template <class W>
    void onModal(std::function<void(W*)> drive) {
        platform::WindowRegistry::instance().setModalRunner([drive](QWidget* w) {
            auto* typed = qobject_cast<W*>(w);
            ASSERT_NE(typed, nullptr);
            typed->show();
            drive(typed);
        });
    }

    int previous = 0, fy = 0;
    qint64 ob = 0;
    QPointer<OpeningBalancesAcc> win;
};

TEST_F(OpeningBalancesAccTest, TypedBalancesAreSavedBroughtForwardAndReopen) {
    ASSERT_TRUE(open());
    EXPECT_EQ(win->TranNo->text(), QString::number(ob));
    EXPECT_EQ(win->Grid->model()->rowCount(), win->capacity());
    EXPECT_EQ(win->capacity(), db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3").toInt() + 500);
    QStringList captions;
    for (int c = 0; c < 5; ++c) captions << win->Grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{QString(7, ' ') + "Account Code", " Account Name", "Description",
                                     QString(18, ' ') + "Debit", QString(18, ' ') + "Credit"}));

    enterLine(0, "10001001", "1000", "", "Capital");
    enterLine(1, "32001001", "", "800");
    EXPECT_EQ(cell(0, 1), "Cash in Hand");
    EXPECT_EQ(win->DTot->text(), "1000.00");
    EXPECT_EQ(win->CTot->text(), "800.00");
    EXPECT_EQ(win->DiffLbl->text(), "There is a difference of Rs. 200.00 in totals.");

    // Unbalanced lines still save, each with the same narration.
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored(), (QStringList{"10001001|Balance Brought Forward|1000.00|",
                                     "32001001|Balance Brought Forward||800.00"}));
    EXPECT_EQ(cell(0, 2), "Balance Brought Forward");

    // Cancel drops what was typed since.
    typeCell(1, 4, "1000");
    EXPECT_EQ(win->DiffLbl->text(), "");
    QTest::mouseClick(win->CancelBttn, Qt::LeftButton);
    EXPECT_EQ(cell(1, 4), "800.00");

    typeCell(1, 4, "1000");
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(open());
    EXPECT_EQ(cell(0, 0), "10001001");
    EXPECT_EQ(cell(1, 4), "1000.00");
    EXPECT_EQ(win->DTot->text(), "1000.00");
    EXPECT_EQ(win->DiffLbl->text(), "");
}

TEST_F(OpeningBalancesAccTest, DeleteRemovesTheLinesAloneAfterTheQuestion) {
    addLine(ob, 10001001, "Cash in Hand", 500.0, QVariant(), "Balance Brought Forward");
    writeGridItems(conn, AgingTable::AgingDr, ob, 12001101,
                   {typedOpeningInvoice(3, QDate(2030, 5, 1), 12001101, Decimal(70), {})}, fy, 1);
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn) VALUES (?, 1, 'A1', 5)", {ob});
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    boxes.answer(platform::Button::No);
    QTest::mouseClick(win->DelBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, "Are you sure, you want to delete opening balances?");
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    EXPECT_EQ(boxes.last().icon, platform::Icon::None);
    EXPECT_EQ(stored().size(), 1);

    QTest::mouseClick(win->DelBttn, Qt::LeftButton);  // Yes
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(win->Grid->isBound());
    QTest::qWaitFor([&] { return win->Grid->isBound(); }, 5000);
    EXPECT_TRUE(win->Grid->isBound());
    EXPECT_EQ(win->Grid->model()->rowCount(), win->capacity());
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(win->DTot->text(), "0.00");
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {ob}), 1);
    EXPECT_EQ(countRows(conn, "StockFlow", "TranNo = ?", {ob}), 1);
    EXPECT_EQ(countRows(conn, "Transactions", "TranNo = ?", {ob}), 1);
}

// A save pressed within the second a Delete takes to bring the empty grid back waits for it: the
// lines are read again first, so nothing is written of the lines the Delete took and no message
// comes; the grid then takes new lines, and no late reload drops them.
TEST_F(OpeningBalancesAccTest, ASaveRightAfterADeleteWaitsForTheLinesReadAgain) {
    const struct {
        const char* name;
        std::function<void(OpeningBalancesAcc*)> save;
    } saves[] = {
        {"Save clicked", [](OpeningBalancesAcc* w) { QTest::mouseClick(w->SaveBttn, Qt::LeftButton); }},
        {"Ctrl+S", [](OpeningBalancesAcc* w) {
             QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_S,
                             Qt::ControlModifier);
         }},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        addLine(ob, 10001001, "Cash in Hand", 500.0, QVariant(), "Balance Brought Forward");
        addLine(ob, 32001001, "Capital", QVariant(), 500.0, "Balance Brought Forward");
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn) VALUES (?, 1, 'A1', 5)", {ob});
        ASSERT_TRUE(open());
        ASSERT_EQ(stored().size(), 2);
        platform::ScriptedMessages boxes;
        QTest::mouseClick(win->DelBttn, Qt::LeftButton);  // Yes
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Delete Confirmation");
        ASSERT_FALSE(win->Grid->isBound()) << "the empty grid is still to come back";
        s.save(win);
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_EQ(countRows(conn, "StockFlow", "TranNo = ?", {ob}), 1);
        ASSERT_TRUE(win->Grid->isBound());
        EXPECT_EQ(win->Grid->model()->rowCount(), win->capacity());
        EXPECT_EQ(cell(0, 0), "");
        EXPECT_EQ(win->DTot->text(), "0.00");

        enterLine(0, "10001001", "250", "");
        QTest::qWait(1200);  // past the second the Delete waited
        EXPECT_EQ(cell(0, 3), "250.00");
        QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
        EXPECT_EQ(stored(), QStringList{"10001001|Balance Brought Forward|250.00|"});
        delete win.data();
        db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ?", {ob});
        db::exec(conn, "DELETE FROM StockFlow WHERE TranNo = ?", {ob});
    }
}

TEST_F(OpeningBalancesAccTest, SearchMovesThroughMatchingLinesAndKeepsWhatWasTyped) {
    addLine(ob, 12001101, "Bilal Stores", 100.0, QVariant());
    addLine(ob, 10001001, "Cash in Hand", 100.0, QVariant());
    addLine(ob, 21001101, "Delta Mills", QVariant(), 50.0);
    addLine(ob, 12001001, "Walk-in (Cash) Customer", 20.0, QVariant());
    ASSERT_TRUE(open());
    QTest::keyClicks(win->SearchBox, "cash");
    EXPECT_EQ(win->currentRow(), 1);
    QTest::mouseClick(win->FindBttn, Qt::LeftButton);
    EXPECT_EQ(win->currentRow(), 3);
    QTest::mouseClick(win->FindBttn, Qt::LeftButton);
    EXPECT_EQ(win->currentRow(), -1);  // past the last line
    QTest::mouseClick(win->FindBttn, Qt::LeftButton);
    EXPECT_EQ(win->currentRow(), 1);  // from the top again

    // A match on the first line is found when the search starts over.
    win->SearchBox->clear();
    QTest::keyClicks(win->SearchBox, "BILAL");
    EXPECT_EQ(win->currentRow(), 0);
    // A pattern character is plain text.
    win->SearchBox->clear();
    QTest::keyClicks(win->SearchBox, "(cash)");
    EXPECT_EQ(win->currentRow(), 3);

    // Emptying the box keeps the lines typed and not yet saved.
    enterLine(4, "32001001", "", "170");
    win->SearchBox->selectAll();
    QTest::keyClick(win->SearchBox, Qt::Key_Backspace);
    EXPECT_EQ(cell(4, 0), "32001001");
    EXPECT_EQ(win->CTot->text(), "220.00");
}

TEST_F(OpeningBalancesAccTest, PendingInvoicesOfACustomerAreWrittenWithItsLine) {
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);  // an empty line: nothing
    EXPECT_EQ(boxes.count(), 0);
    enterLine(0, "21001101", "", "40");
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, "You can only give pending sale invoices for a customer.");
    EXPECT_EQ(boxes.last().title, "Select a Customer");

    // The customer already holds a credit: it stays beside the new debit.
    enterLine(1, "12001101", "", "15");
    win->Grid->setCurrentIndex(win->Grid->model()->index(1, 0));
    bool ran = false;
    onModal<OBInvoices>([&](OBInvoices* d) {
        ran = true;
        EXPECT_EQ(d->windowTitle(), "Detail of Sale Invoices");
        EXPECT_EQ(d->PartyTxt->text(), "Bilal Stores");
        EXPECT_EQ(d->InvoicesGrid->model()->rowCount(), 100);
        // A date before the number is refused with its message.
        boxes.clear();
        d->InvoicesGrid->setCurrentIndex(d->InvoicesGrid->model()->index(0, 1));
        QTest::keyClick(d->InvoicesGrid, Qt::Key_F2);
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "Select invoice no. before entering invoice date.");
        EXPECT_EQ(boxes.last().title, "Select Invoice No.");
        d->InvoicesGrid->setCurrentIndex(d->InvoicesGrid->model()->index(0, 2));
        QTest::keyClick(d->InvoicesGrid, Qt::Key_F2);
        ASSERT_EQ(boxes.count(), 3);
        EXPECT_EQ(boxes.shown()[2].text, "Select invoice date before entering invoice balance amount.");

        const QStringList rows[] = {{"101", "15-05-2030", "1200.50", "180"},
                                    {"102", "20-06-2030", "300", ""},
                                    {"103", "", "", ""},  // no date: not stored
                                    {"abc", "", "", ""}};  // refused
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (!rows[r][c].isEmpty()) typeInto(d->InvoicesGrid, r, c, rows[r][c]);
        // A number the cell does not take stays in its edit, and the cell says why; Esc drops it.
        auto* held = qobject_cast<QLineEdit*>(d->InvoicesGrid->indexWidget(d->InvoicesGrid->model()->index(3, 0)));
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->text(), "abc");
        QApplication::processEvents();
        ASSERT_EQ(boxes.count(), 4);
        EXPECT_EQ(boxes.last().text, "The invoice no. typed in line 4, \"abc\", is not one the line takes.");
        EXPECT_EQ(boxes.last().title, "Invalid Entry");
        QTest::keyClick(held, Qt::Key_Escape);
        EXPECT_EQ(d->InvoicesGrid->indexWidget(d->InvoicesGrid->model()->index(3, 0)), nullptr);
        EXPECT_EQ(d->InvoicesGrid->model()->index(3, 0).data().toString(), "");
        EXPECT_EQ(d->Tot->text(), "1500.50");
        EXPECT_EQ(d->Tot2->text(), "180.00");
        QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
    });
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);
    ASSERT_TRUE(ran);
    EXPECT_EQ(cell(1, 3), "1500.50");
    EXPECT_EQ(cell(1, 4), "15.00");
    // Nothing is stored before the window is saved; then the invoices and the customer's line go in together.
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ?", {ob}), 0);
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"21001101|Balance Brought Forward||40.00",
                                     "12001101|Balance Brought Forward|1500.50|15.00"}));
    EXPECT_EQ(pending(AgingTable::AgingDr, 12001101), (QStringList{"101 15-05-2030 1200.50", "102 20-06-2030 300.00"}));
    EXPECT_EQ(countRows(conn, "AgingDr", "TranNo = ? AND TranType = 11 AND DocNo2 = DocNo AND FYID = ? AND "
                                         "TrAmountExTax = 180 AND \"Return\" = 0 AND TotPayment = 0", {ob, fy}), 1);

    // Reopened: the stored rows first; a key given twice is refused and nothing changes.
    const QStringList before = dumpAllRows(conn);
    onModal<OBInvoices>([&](OBInvoices* d) {
        EXPECT_EQ(d->InvoicesGrid->model()->index(1, 0).data().toString(), "102");
        EXPECT_EQ(d->InvoicesGrid->model()->index(2, 0).data().toString(), "");
        typeInto(d->InvoicesGrid, 2, 0, "101");
        typeInto(d->InvoicesGrid, 2, 1, "15-05-2030");
        typeInto(d->InvoicesGrid, 2, 2, "1");
        boxes.clear();
        QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("Invoice No. 101 dated 15-05-2030 is given twice"));
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);
    EXPECT_EQ(dumpAllRows(conn), before);
    EXPECT_EQ(cell(1, 3), "1500.50");
}

// A text a pending invoice's cell does not take (an amount or a date) stays in its edit however the
// edit is left, the cell says why, and the save refuses it naming its line, writing nothing; it is
// never dropped for the value the cell held. Dropped by Esc, the cell's value is what is saved.
TEST_F(OpeningBalancesAccTest, ATextAPendingInvoiceCellDoesNotTakeStaysInItsEditAndRefusesTheSave) {
    ASSERT_TRUE(open());
    enterLine(0, "12001101", "", "");
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    const QStringList before = dumpAllRows(conn);
    platform::ScriptedMessages boxes;
    bool ran = false;
    onModal<OBInvoices>([&](OBInvoices* d) {
        ran = true;
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }));
        QTableView* g = d->InvoicesGrid;
        const QStringList line = {"101", "15-05-2030", "250"};
        for (int c = 0; c < line.size(); ++c) ASSERT_TRUE(typeInto(g, 0, c, line[c]));
        ASSERT_EQ(boxes.count(), 0);
        const struct {
            const char* name;
            int column;
            const char* typed;
            Qt::Key leave;
            const char* title;
            QString refusal;
            const char* shown;
        } cases[] = {
            {"amount \"1,5\", Tab", 2, "1,5", Qt::Key_Tab, "Invalid Entry",
             "The invoice amount (incl. tax) typed in line 1, \"1,5\", is not one the line takes.", "250.00"},
            {"amount \"12x\", Enter", 2, "12x", Qt::Key_Return, "Invalid Entry",
             "The invoice amount (incl. tax) typed in line 1, \"12x\", is not one the line takes.", "250.00"},
            {"amount of three decimals, Enter", 2, "250.125", Qt::Key_Return, "Invalid Entry",
             "The invoice amount (incl. tax) typed in line 1, \"250.125\", is not one the line takes.", "250.00"},
            {"date \"31-02-2030\", Tab", 1, "31-02-2030", Qt::Key_Tab, "Invalid Date",
             "The invoice date typed in line 1, \"31-02-2030\", is not a date. Please type the date as dd-mm-yyyy.",
             "15-05-2030"},
            {"date \"31-02-2030\", Enter", 1, "31-02-2030", Qt::Key_Return, "Invalid Date",
             "The invoice date typed in line 1, \"31-02-2030\", is not a date. Please type the date as dd-mm-yyyy.",
             "15-05-2030"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            boxes.clear();
            const QModelIndex at = g->model()->index(0, c.column);
            windowtest::typeOntoCell(g, 0, c.column, QString::fromLatin1(c.typed), c.leave);
            auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(at));
            ASSERT_NE(ed, nullptr) << "the edit stays open";
            EXPECT_EQ(ed->text(), c.typed);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.refusal);
            EXPECT_EQ(boxes.last().title, c.title);
            EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
            EXPECT_EQ(at.data().toString(), c.shown);
            EXPECT_EQ(d->Tot->text(), "250.00");

            QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(boxes.count(), 2);
            EXPECT_EQ(boxes.last().text, c.refusal);
            EXPECT_EQ(boxes.last().title, "Cannot Save");
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(dumpAllRows(conn), before);
            ed = qobject_cast<QLineEdit*>(g->indexWidget(at));
            ASSERT_NE(ed, nullptr);
            EXPECT_EQ(ed->text(), c.typed);
            QTest::keyClick(ed, Qt::Key_Escape);
            EXPECT_EQ(g->indexWidget(at), nullptr);
            EXPECT_EQ(at.data().toString(), c.shown);
        }
        boxes.clear();
        QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
    });
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);
    ASSERT_TRUE(ran);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(cell(0, 3), "250.00");
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(pending(AgingTable::AgingDr, 12001101), QStringList{"101 15-05-2030 250.00"});
}

// Once Enter has moved along a line, Tab walks the cells until any other key: then Tab leaves the grid
// for the buttons, so the customer's pending invoices are reached and opened by keys; in their window
// the same keys lead from its grid to its Save and Cancel.
TEST_F(OpeningBalancesAccTest, AfterEnterAnyOtherKeyTabReachesTheButtons) {
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    enterLine(0, "12001101", "", "");
    // Tab from the focus until the button has it, within a few presses; false when it never does.
    const auto tabTo = [](QWidget* button) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != button; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == button;
    };
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Esc", Qt::Key_Escape}, {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        win->Grid->setFocus();
        win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
        QTest::keyClick(win->Grid, Qt::Key_Return);
        QTest::keyClick(win->Grid, Qt::Key_Tab);
        ASSERT_EQ(win->Grid->currentIndex(), win->Grid->model()->index(0, 2));
        QTest::keyClick(win->Grid, k.key);
        QTest::keyClick(win->Grid, Qt::Key_Tab);
        EXPECT_FALSE(win->Grid->hasFocus());
        EXPECT_TRUE(tabTo(win->PInvoices));
    }

    // The row's pending invoices, opened from the button by Enter, for the line's customer.
    win->Grid->setFocus();
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    QTest::keyClick(win->Grid, Qt::Key_Return);
    QTest::keyClick(win->Grid, Qt::Key_Escape);
    ASSERT_TRUE(tabTo(win->PInvoices));
    bool ran = false;
    onModal<OBInvoices>([&](OBInvoices* d) {
        ran = true;
        EXPECT_EQ(d->PartyTxt->text(), "Bilal Stores");
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }));
        QTableView* g = d->InvoicesGrid;
        typeInto(g, 0, 0, "101");
        const struct {
            const char* name;
            Qt::Key key;
            QPushButton* button;
        } dialogKeys[] = {{"Down", Qt::Key_Down, d->SaveBttn},
                          {"Left", Qt::Key_Left, d->CancelBttn},
                          {"PageUp", Qt::Key_PageUp, d->SaveBttn}};
        for (const auto& k : dialogKeys) {
            SCOPED_TRACE(k.name);
            g->setFocus();
            g->setCurrentIndex(g->model()->index(0, 0));
            QTest::keyClick(g, Qt::Key_Return);
            QTest::keyClick(g, Qt::Key_Tab);
            ASSERT_EQ(g->currentIndex(), g->model()->index(0, 2));
            QTest::keyClick(g, k.key);
            QTest::keyClick(g, Qt::Key_Tab);
            EXPECT_FALSE(g->hasFocus());
            EXPECT_TRUE(tabTo(k.button));
        }
        // Esc in a cell's edit abandons it and gives Tab back as well.
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_Return);
        const QModelIndex date = g->model()->index(0, 1);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(date).center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(date).center());
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(date));
        ASSERT_NE(ed, nullptr);
        QTest::keyClick(ed, Qt::Key_Escape);
        ASSERT_TRUE(d->isVisible());
        QTest::keyClick(g, Qt::Key_Tab);
        EXPECT_FALSE(g->hasFocus());
        EXPECT_TRUE(tabTo(d->CancelBttn));
        QTest::keyClick(d->CancelBttn, Qt::Key_Return);
    });
    QTest::keyClick(win->PInvoices, Qt::Key_Return);
    EXPECT_TRUE(ran);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A save reads the lines again and the grid comes back on the cell it stood on (a line on its
// place among the written lines, the empty rows between them not being written), so that the next
// code typed goes where the user was, never over the first line. After the pending invoices'
// window, saved or not, the keys go into the grid again, the party's line where it was typed (that
// window's Save hands its rows to this one and writes nothing).
TEST_F(OpeningBalancesAccTest, AfterASaveTheGridStandsWhereItStoodAndTheNextCodeGoesThere) {
    enum class Save { CtrlS, Invoices, Bills, InvoicesCancelled, BillsClosed };
    const struct {
        const char* name;
        Save save;
        int lineRow;        // the row the second line is typed on
        const char* code;   // its account
        const char* next;   // the account typed after the save
        QStringList stored; // after a further save
    } cases[] = {
        {"Ctrl+S", Save::CtrlS, 1, "32001001", "21001101",
         {"10001001|Balance Brought Forward|1000.00|", "32001001|Balance Brought Forward||1000.00",
          "21001101|Balance Brought Forward||"}},
        {"Detail of Sale Invoices", Save::Invoices, 1, "12001101", "21001101",
         {"10001001|Balance Brought Forward|1000.00|", "12001101|Balance Brought Forward|250.00|",
          "21001101|Balance Brought Forward||"}},
        {"Detail of Sale Invoices, below empty rows", Save::Invoices, 3, "12001101", "21001101",
         {"10001001|Balance Brought Forward|1000.00|", "12001101|Balance Brought Forward|250.00|",
          "21001101|Balance Brought Forward||"}},
        {"Detail of Purchase Invoices", Save::Bills, 1, "21001101", "12001101",
         {"10001001|Balance Brought Forward|1000.00|", "21001101|Balance Brought Forward||300.00",
          "12001101|Balance Brought Forward||"}},
        {"Detail of Sale Invoices, cancelled", Save::InvoicesCancelled, 1, "12001101", "21001101",
         {"10001001|Balance Brought Forward|1000.00|", "12001101|Balance Brought Forward||",
          "21001101|Balance Brought Forward||"}},
        {"Detail of Purchase Invoices, closed", Save::BillsClosed, 1, "21001101", "12001101",
         {"10001001|Balance Brought Forward|1000.00|", "21001101|Balance Brought Forward||",
          "12001101|Balance Brought Forward||"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ?", {ob});
        db::exec(conn, "DELETE FROM AgingDr WHERE TranNo = ?", {ob});
        db::exec(conn, "DELETE FROM AgingCr WHERE TranNo = ?", {ob});
        delete win.data();
        ASSERT_TRUE(open());
        platform::ScriptedMessages boxes;
        QAbstractItemModel* m = win->Grid->model();
        enterLine(0, "10001001", "1000", "");
        QModelIndex was;
        if (c.save == Save::CtrlS) {
            enterLine(c.lineRow, c.code, "", "1000");  // Enter from the credit goes on to the next line
            was = win->Grid->currentIndex();
            ASSERT_EQ(was.row(), c.lineRow + 1);
            ASSERT_EQ(was.column(), 0);
            QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
        } else {
            typeCell(c.lineRow, 0, c.code);
            // The party's line chosen by a click on its code, its pending invoices opened by the button.
            QTest::mouseClick(win->Grid->viewport(), Qt::LeftButton, {},
                              win->Grid->visualRect(m->index(c.lineRow, 0)).center());
            const bool saves = c.save == Save::Invoices || c.save == Save::Bills;
            const auto drive = [&](OpeningInvoicesDialog* d, const QStringList& row) {
                for (int col = 0; col < row.size(); ++col) typeInto(d->InvoicesGrid, 0, col, row[col]);
                if (saves) QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
                else if (c.save == Save::InvoicesCancelled) QTest::mouseClick(d->CancelBttn, Qt::LeftButton);
                else d->close();
            };
            if (c.save == Save::Invoices || c.save == Save::InvoicesCancelled) {
                onModal<OBInvoices>([&](OBInvoices* d) { drive(d, {"101", "15-05-2030", "250"}); });
                QTest::mouseClick(win->PInvoices, Qt::LeftButton);
            } else {
                onModal<OBBills>([&](OBBills* d) { drive(d, {"DM/1", "01-06-2030", "300"}); });
                QTest::mouseClick(win->PBills, Qt::LeftButton);
            }
            // Nothing is written: the party's line stays where it was typed.
            was = m->index(c.lineRow, 0);
            ASSERT_EQ(stored().size(), 0);
            // The keys are in the grid again, not in the button clicked nor in "Search Account".
            EXPECT_EQ(QApplication::focusWidget(), win->Grid);
        }
        const auto cellName = [](const QModelIndex& i) { return i.isValid() ? QString("%1,%2").arg(i.row()).arg(i.column()) : "none"; };
        EXPECT_EQ(cellName(win->Grid->currentIndex()), cellName(was));
        // The next account typed where the keys are, onto the cell the grid stands on.
        const auto typed = [this] { return QApplication::focusWidget() ? QApplication::focusWidget() : win.data(); };
        if (c.save != Save::CtrlS) QTest::keyClick(typed(), Qt::Key_Down);  // on to the next line
        const QString next = QString::fromLatin1(c.next);
        QTest::keyClicks(typed(), next.left(1));
        auto* ed = qobject_cast<QLineEdit*>(win->Grid->indexWidget(win->Grid->currentIndex()));
        EXPECT_NE(ed, nullptr);
        if (!ed) continue;
        QTest::keyClicks(ed, next.mid(1));
        QTest::keyClick(ed, Qt::Key_Return);
        EXPECT_EQ(cell(0, 0), "10001001");
        EXPECT_EQ(cell(0, 3), "1000.00");
        EXPECT_EQ(cell(c.lineRow, 0), QString::fromLatin1(c.code));
        EXPECT_EQ(cell(c.lineRow + 1, 0), next);
        EXPECT_EQ(win->SearchBox->text(), "");
        QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
}

// Esc in the grid of the pending invoices gives Tab back to the buttons and keeps the row just
// typed, which Save then writes; only Cancel and closing the window drop what was typed.
TEST_F(OpeningBalancesAccTest, EscInThePendingInvoicesKeepsTheRowAndTabGoesOnToSave) {
    ASSERT_TRUE(open());
    platform::ScriptedMessages boxes;
    enterLine(0, "12001101", "", "");
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    const auto tabTo = [](QWidget* button) {
        for (int i = 0; i < 20 && QApplication::focusWidget() != button; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == button;
    };
    bool ran = false;
    onModal<OBInvoices>([&](OBInvoices* d) {
        ran = true;
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([d] { return d->isActiveWindow(); }));
        QTableView* g = d->InvoicesGrid;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 0));
        // Typed onto the cells as they come, each ended by Enter, which moves on to the next.
        for (const QString text : {"101", "15-05-2030", "250"}) {
            QTest::keyClicks(g, text.left(1));
            auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
            ASSERT_NE(ed, nullptr);
            QTest::keyClicks(ed, text.mid(1));
            QTest::keyClick(ed, Qt::Key_Return);
        }
        ASSERT_EQ(g->currentIndex(), g->model()->index(0, 3));
        QTest::keyClick(g, Qt::Key_Escape);
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(g->model()->index(0, 0).data().toString(), "101");
        EXPECT_EQ(d->Tot->text(), "250.00");
        QTest::keyClick(g, Qt::Key_Tab);
        EXPECT_FALSE(g->hasFocus());
        ASSERT_TRUE(tabTo(d->SaveBttn));
        QTest::keyClick(d->SaveBttn, Qt::Key_Return);
    });
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);
    ASSERT_TRUE(ran);
    EXPECT_EQ(cell(0, 3), "250.00");
    EXPECT_TRUE(pending(AgingTable::AgingDr, 12001101).isEmpty());  // stored with the window's save

    // Opened again it shows the row handed over; closing it drops a row typed since.
    onModal<OBInvoices>([&](OBInvoices* d) {
        typeInto(d->InvoicesGrid, 1, 0, "102");
        typeInto(d->InvoicesGrid, 1, 1, "16-05-2030");
        typeInto(d->InvoicesGrid, 1, 2, "40");
        EXPECT_EQ(d->Tot->text(), "290.00");
        d->close();
    });
    QTest::mouseClick(win->PInvoices, Qt::LeftButton);
    EXPECT_EQ(cell(0, 3), "250.00");
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(pending(AgingTable::AgingDr, 12001101), QStringList{"101 15-05-2030 250.00"});
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
}

// A double click on an amount of a pending row with neither number nor date: both refusals, the
// number's and then the date's, once the button is let go, each box once the one before is
// answered, never two up at once; no edit opens.
TEST_F(OpeningBalancesAccTest, BothRefusalsOfADoubleClickComeOneAfterTheOtherInTheirOrder) {
    const struct {
        const char* name;
        const char* code;
        bool bills;
        int column;
    } cases[] = {
        {"Customer Pending Inv, the invoice amount", "12001101", false, OpeningInvoiceSet::Amount},
        {"Customer Pending Inv, the tax amount", "12001101", false, OpeningInvoiceSet::Amount2},
        {"Vendor Pending Inv, the invoice amount", "21001101", true, OpeningInvoiceSet::Amount},
    };
    const QStringList expected{"Select invoice no. before entering invoice balance amount.",
                               "Select invoice date before entering invoice balance amount."};
    ASSERT_TRUE(open());
    enterLine(0, "12001101", "", "15");
    enterLine(1, "21001101", "25", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win->Grid->setCurrentIndex(win->Grid->model()->index(c.bills ? 1 : 0, 0));
        bool ran = false;
        const std::function<void(OpeningInvoicesDialog*)> drive = [&](OpeningInvoicesDialog* d) {
            ran = true;
            QTableView* g = d->InvoicesGrid;
            const QModelIndex amount = g->model()->index(0, c.column);
            const QPoint at = g->visualRect(amount).center();
            modalchecks::BoxesAnswered boxes;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
            QTest::qWait(20);
            EXPECT_TRUE(boxes.boxes().isEmpty()) << "a box came up while the button was held";
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at);
            EXPECT_TRUE(boxes.waitFor(2));
            QStringList texts;
            for (const auto& b : boxes.boxes()) {
                texts << b.text;
                EXPECT_EQ(b.title, "Select Invoice No.");
                EXPECT_EQ(b.icon, QMessageBox::Information);
            }
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(boxes.mostUp(), 1) << "two boxes were up at once";
            EXPECT_EQ(g->indexWidget(amount), nullptr);
            QTest::mouseClick(d->CancelBttn, Qt::LeftButton);
        };
        if (c.bills) onModal<OBBills>(drive);
        else onModal<OBInvoices>(drive);
        QTest::mouseClick(c.bills ? win->PBills : win->PInvoices, Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
}

TEST_F(OpeningBalancesAccTest, PendingBillsOfAVendorFillItsCredit) {
    ASSERT_TRUE(open());
    enterLine(0, "21001101", "25", "");
    win->Grid->setCurrentIndex(win->Grid->model()->index(0, 0));
    onModal<OBBills>([&](OBBills* d) {
        EXPECT_EQ(d->windowTitle(), "Detail of Purchase Invoices");
        EXPECT_EQ(d->Label1->text(), "Pending Purchase Invoices:");
        // Any text up to 250 characters is a vendor's invoice number.
        EXPECT_FALSE(d->AgingTran.setCell(0, 0, QString(251, 'x')));
        typeInto(d->InvoicesGrid, 0, 0, "DM/77-A");
        typeInto(d->InvoicesGrid, 0, 1, "01-06-2030");
        typeInto(d->InvoicesGrid, 0, 2, "700");
        typeInto(d->InvoicesGrid, 1, 0, "DM/78");
        typeInto(d->InvoicesGrid, 1, 1, "02-06-2030");
        typeInto(d->InvoicesGrid, 1, 2, "99.99");
        QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
    });
    QTest::mouseClick(win->PBills, Qt::LeftButton);
    EXPECT_EQ(cell(0, 3), "25.00");
    EXPECT_EQ(cell(0, 4), "799.99");
    EXPECT_TRUE(stored().isEmpty());
    QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{"21001101|Balance Brought Forward|25.00|799.99"});
    EXPECT_EQ(pending(AgingTable::AgingCr, 21001101), (QStringList{"DM/77-A 01-06-2030 700.00", "DM/78 02-06-2030 99.99"}));
    EXPECT_EQ(countRows(conn, "AgingCr", "TranNo = ? AND DocNo = 1 AND DocNo2 = 1", {ob}), 2);
}

// The Save of a party's pending invoices or bills hands its rows to the opening balances and stores
// nothing, not even a line typed there by mistake: the window's Save stores its lines and the rows
// together (the rows only while their party has a line), its Cancel drops both, and a save that
// fails stores neither and keeps them as typed.
TEST_F(OpeningBalancesAccTest, PendingRowsAreStoredWithTheLinesOnlyWhenTheWindowIsSaved) {
    const struct {
        const char* window;
        const char* party;
        QStringList row;
        int column;  // the line's cell that takes the total
        const char* table;
        const char* line;  // the party's line as stored
        QStringList pending;
    } cases[] = {
        {"OBInvoices", "12001101", {"501", "15-05-2030", "1180"}, 3, "AgingDr",
         "12001101|Balance Brought Forward|1180.00|", {"501 15-05-2030 1180.00"}},
        {"OBBills", "21001101", {"DM/501", "15-05-2030", "1180"}, 4, "AgingCr",
         "21001101|Balance Brought Forward||1180.00", {"DM/501 15-05-2030 1180.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ?", {ob});
        delete win.data();
        ASSERT_TRUE(open());
        platform::ScriptedMessages boxes;
        const bool bills = QString(c.window) == "OBBills";
        QPushButton* pendingButton = bills ? win->PBills : win->PInvoices;
        const auto items = [&] { return countRows(conn, c.table, "TranNo = ?", {ob}); };
        // The party's pending window opened from its line, as a click on the code and the button do.
        const auto openPending = [&](std::function<void(OpeningInvoicesDialog*)> drive) {
            QTest::mouseClick(win->Grid->viewport(), Qt::LeftButton, {},
                              win->Grid->visualRect(win->Grid->model()->index(1, 0)).center());
            bool ran = false;
            onModal<OpeningInvoicesDialog>([&](OpeningInvoicesDialog* d) {
                ran = true;
                EXPECT_EQ(d->objectName(), c.window);
                drive(d);
            });
            QTest::mouseClick(pendingButton, Qt::LeftButton);
            EXPECT_TRUE(ran);
        };
        // A line typed by mistake, then the party's line and its row, saved in the pending window.
        const auto typeLinesAndRow = [&] {
            enterLine(0, "60001002", "999", "");
            typeCell(1, 0, c.party);
            openPending([&](OpeningInvoicesDialog* d) {
                EXPECT_EQ(d->InvoicesGrid->model()->index(0, 0).data().toString(), "");  // none held, none stored
                for (int col = 0; col < c.row.size(); ++col) typeInto(d->InvoicesGrid, 0, col, c.row[col]);
                QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
            });
        };

        typeLinesAndRow();
        EXPECT_EQ(cell(1, c.column), "1180.00");
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_EQ(items(), 0);
        // Opened again before the window is saved, it shows the row handed over.
        openPending([&](OpeningInvoicesDialog* d) {
            EXPECT_EQ(d->InvoicesGrid->model()->index(0, 0).data().toString(), c.row[0]);
            EXPECT_EQ(d->Tot->text(), "1180.00");
            QTest::mouseClick(d->CancelBttn, Qt::LeftButton);
        });
        EXPECT_EQ(cell(1, c.column), "1180.00");
        EXPECT_EQ(items(), 0);

        // The window's Cancel drops the lines and the row handed over with them.
        QTest::mouseClick(win->CancelBttn, Qt::LeftButton);
        EXPECT_EQ(cell(0, 0), "");
        EXPECT_EQ(cell(1, 0), "");
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_EQ(items(), 0);

        // Rows handed over for a party whose line then names another account have no line to go with.
        typeLinesAndRow();
        typeCell(1, 0, "10001001");
        QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        EXPECT_EQ(stored(), (QStringList{"60001002|Balance Brought Forward|999.00|",
                                         QString(c.line).replace(c.party, "10001001")}));
        EXPECT_EQ(items(), 0);
        db::exec(conn, "DELETE FROM SubTransactions WHERE TranNo = ?", {ob});
        QTest::mouseClick(win->CancelBttn, Qt::LeftButton);
        ASSERT_EQ(cell(1, 0), "");

        // A save the database fails stores neither; the window keeps both for the next save.
        typeLinesAndRow();
        db::exec(conn, QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); "
                               "END").arg(c.table));
        const QStringList before = dumpAllRows(conn);
        QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_TRUE(boxes.last().text.startsWith("Nothing was saved.")) << boxes.last().text.toStdString();
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(dumpAllRows(conn), before);
        EXPECT_EQ(cell(0, 0), "60001002");
        EXPECT_EQ(cell(1, c.column), "1180.00");
        db::exec(conn, "DROP TRIGGER refuse");

        QTest::mouseClick(win->SaveBttn, Qt::LeftButton);
        EXPECT_EQ(stored(), (QStringList{"60001002|Balance Brought Forward|999.00|", c.line}));
        EXPECT_EQ(pending(bills ? AgingTable::AgingCr : AgingTable::AgingDr, QString(c.party).toLongLong()),
                  c.pending);
        EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    }
}

TEST_F(OpeningBalancesAccTest, ImportFromThePreviousYearLandsOnAccumulatedProfit) {
    const qint64 jv = addDocument(41, 1, QDate(2029, 9, 1), previous);
    addLine(jv, 10001001, "Cash in Hand", 2500.0, QVariant());
    addLine(jv, 40001001, "Sales", QVariant(), 2500.0);
    ASSERT_TRUE(open());
    enterLine(0, "12001101", "10", "");  // typed, not yet saved

    platform::ScriptedMessages boxes;
    onModal<OpeningFYAcc>([&](OpeningFYAcc* d) {
        EXPECT_EQ(d->FinYearList->count(), 3);
        d->FinYearList->setEditText("2030-31");
        QTest::mouseClick(d->ImportBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, "Opening balances cannot be imported to the same financial year.");
        d->FinYearList->setEditText("1999-00");
        QTest::mouseClick(d->ImportBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, "Select correct financial year.");
        EXPECT_EQ(boxes.last().title, "Financial Year");
        EXPECT_TRUE(stored().isEmpty());

        d->FinYearList->setEditText("2029-30");
        QTest::mouseClick(d->ImportBttn, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, "Are you sure, you want to import accounts balances?");
        EXPECT_EQ(boxes.last().title, "Import Confirmation");
        EXPECT_FALSE(win->SaveBttn->isEnabled());
        QTest::qWaitFor([&] { return win->SaveBttn->isEnabled(); }, 5000);
        EXPECT_TRUE(win->SaveBttn->isEnabled());
    });
    QTest::mouseClick(win->ImportBal, Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{"12001101|Balance Brought Forward|10.00|", "10001001||2500.00|",
                                     "50001001||0.00|", "32001001|||2500.00"}));
    EXPECT_EQ(cell(3, 0), "32001001");
    EXPECT_EQ(win->DTot->text(), "2510.00");
    EXPECT_EQ(win->CTot->text(), "2500.00");
}

TEST_F(OpeningBalancesAccTest, PrintSavesFirstAndPrintsTheWindowsTotals) {
    session::loginState().BizName = "Korvane Traders";
    session::loginState().CurrencySymbol = "Rs.";
    ASSERT_TRUE(open());
    enterLine(0, "10001001", "1234.5", "");
    enterLine(1, "12001101", "100", "");
    enterLine(2, "12001101", "65.5", "");
    enterLine(3, "32001001", "", "1400");
    platform::ReportDocument shown;
    platform::setPreviewHandler([&](const platform::ReportDocument& d) {
        shown = d;
        EXPECT_TRUE(win->AOB);
    });
    QTest::keyClick(win->Grid, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(stored().size(), 4);  // saved at once
    EXPECT_EQ(shown.pageCount(), 0);
    QTest::qWaitFor([&] { return shown.pageCount() > 0; }, 5000);
    ASSERT_EQ(shown.pageCount(), 1);
    EXPECT_FALSE(win->AOB);
    const QString text = pdfText(shown);
    for (const char* part : {"Accounts Opening Balances", "As On Jul 01, 2030", "12001101 Bilal Stores 100.00",
                             "12001101 Bilal Stores 65.50", "120 Customers 165.50 Debit",
                             "Totals Rs. 1,400.00 1,400.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_EQ(win->DTot->text(), "1400.00");
}

// Two workstations on the year's opening document. The other's save of a
// location's opening stock refuses nothing here: this window compares only
// what it writes, the accounts' lines and pending invoices. The other's save
// of those lines does, and this window's save then writes nothing over it and
// keeps what was typed; its own saves one after another go through.
TEST_F(OpeningBalancesAccTest, TwoWorkstationsOnlyTheAccountsPartRefusesTheSave) {
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit) VALUES ('A010001', 'Bolt', 'Pcs')");
    platform::ScriptedMessages boxes;
    open();
    enterLine(0, "10001001", "1000", "");
    enterLine(1, "32001001", "", "1000");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    OtherWorkstation other(conn);
    other.act([&] {
        // The other's inventory opening balances window stores a line of its location.
        LineBatch stock = LineBatch::open(other.db(), itemLineTable(), ob, 1, "LocationID", 1);
        stock.setValue(0, "ItemCode", "A010001");
        stock.setValue(0, "StockIn", 5);
        db::WriteGuard g(other.db());
        stock.write(prepareLinesForSave(ob, 1, 0));
        g.commit();
    });
    typeCell(0, 3, "1200");
    typeCell(1, 4, "1200");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    typeCell(1, 4, "1250");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{"10001001|Balance Brought Forward|1200.00|",
                                     "32001001|Balance Brought Forward||1250.00"}));

    other.act([&] {
        OpeningBalancesAcc theirs;
        theirs.show();
        theirs.activateWindow();
        (void)QTest::qWaitForWindowActive(&theirs);
        typeInto(theirs.Grid, 1, 4, "1500");
        typeInto(theirs.Grid, 0, 3, "1500");
        QTest::keyClick(theirs.Grid, Qt::Key_S, Qt::ControlModifier);
    });
    win->activateWindow();
    (void)QTest::qWaitForWindowActive(win);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QStringList theirs = stored();
    EXPECT_EQ(theirs, (QStringList{"10001001|Balance Brought Forward|1500.00|",
                                   "32001001|Balance Brought Forward||1500.00"}));

    typeCell(0, 3, "1300");
    QTest::keyClick(win->Grid, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This list of opening balances was changed in another window or at another workstation after it "
                  "was opened here, so it was not saved. Open it again to see what is stored, then make your change.",
                  "Accounts Opening Balances");
    EXPECT_EQ(stored(), theirs);
    EXPECT_EQ(cell(0, 3), "1300.00");
    EXPECT_EQ(cell(1, 4), "1250.00");
}

}  // namespace
