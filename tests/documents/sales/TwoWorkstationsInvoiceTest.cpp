#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "session/LoginState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>

using namespace documents;
namespace C = documents::ItemColumn;

namespace {

const QString kChanged =
    "This sales tax invoice was changed in another window or at another workstation after it was opened here, so it "
    "was not %1. Open it again to see what is stored, then %2.";

// Two workstations on one file, both showing sales tax invoice 1 (20 pipes,
// 50 elbows): the other one saves first.
class TwoWorkstationsInvoiceTest : public SaleInvoiceWindowTest {
protected:
    void SetUp() override {
        SaleInvoiceWindowTest::SetUp();
        addStock("P001", "500");
        addStock("P002", "500");
    }

    void saveByKeys() {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at && win->isAncestorOf(at) ? at : win.data(), Qt::Key_S, Qt::ControlModifier);
    }
    // Invoice 1 typed and saved in the window, its remarks changed and saved
    // again there, and shown once more by "Last".
    void storeAndShow() {
        open();
        typeInto(win->PartyCodeTxt, "12001002");
        enterLine(0, "P001", "20");
        enterLine(1, "P002", "50");
        saveByKeys();
        tranNo = win->LastTranNo;
        ASSERT_GT(tranNo, 0);
        press(win->RetBttn);
        typeInto(win->Desc, "First delivery");
        saveByKeys();
        press(win->RetBttn);
        ASSERT_EQ(win->tranNoOnScreen(), tranNo);
    }
    // Every row the invoice has, column by column.
    QStringList stored() {
        QStringList out;
        for (const char* table : {"Transactions", "StockFlow", "SubTransactions", "AgingDr"}) {
            QSqlQuery q = db::exec(conn, QString("SELECT * FROM %1 WHERE TranNo = ? ORDER BY rowid").arg(table), {tranNo});
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i) row << q.record().fieldName(i) + "=" + q.value(i).toString();
                out << QString(table) + ": " + row.join('|');
            }
        }
        return out;
    }
    QString quantities() {
        return value("SELECT group_concat(StockOut, ',') FROM (SELECT StockOut FROM StockFlow WHERE TranNo = ? ORDER BY Serial)",
                     {tranNo})
            .toString();
    }
    // What the window shows: its boxes and the two lines.
    QStringList shown() {
        QStringList out{win->Desc->text(), win->NetTotal->text(), win->Balance->text()};
        for (int r = 0; r < 2; ++r)
            for (int c : {int(C::ItemCode), int(C::Quantity), int(C::Amount)}) out << cell(r, c);
        return out;
    }

    qint64 tranNo = 0;
};

struct StaleCase {
    const char* name;
    std::function<void(SaleInvoices&)> change;  // at the other workstation
    const char* storedQuantities;               // what it left
    const char* storedRemarks;
    bool deletes;                               // this window presses Delete, not Ctrl+S
};

class ChangedElsewhere : public TwoWorkstationsInvoiceTest, public ::testing::WithParamInterface<StaleCase> {};

// The window's save (or delete) of the invoice it shows is refused in its own
// words, whatever the other workstation changed: nothing of it is written, the
// invoice stays as the other stored it (header, lines, ledger lines, open
// item), and what was typed stays on screen. Opened again, the change goes in
// over what the other stored.
TEST_P(ChangedElsewhere, TheSaveIsRefusedAndWritesNothing) {
    const StaleCase& c = GetParam();
    platform::ScriptedMessages boxes;
    storeAndShow();
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    atOtherWorkstation(tranNo, [&](SaleInvoices& w) {
        c.change(w);
        windowtest::press(w.SaveBttn);
    });
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(quantities(), c.storedQuantities);
    EXPECT_EQ(text("Desc", tranNo), c.storedRemarks);
    const QStringList theirs = stored();

    typeCell(1, C::Quantity, "40");
    const QStringList typed = shown();
    if (c.deletes) press(win->DelBttn);
    else saveByKeys();
    ASSERT_EQ(boxes.count(), c.deletes ? 2 : 1);
    expectWarning(boxes.last(),
                  c.deletes ? kChanged.arg("deleted", "delete it if it is still to go")
                            : kChanged.arg("saved", "make your change"),
                  "Sales Tax Invoices");
    EXPECT_EQ(stored(), theirs);
    EXPECT_EQ(invoices(), 1);
    EXPECT_EQ(win->RecordMode, 0);
    EXPECT_EQ(shown(), typed);
    EXPECT_TRUE(win->SaveBttn->isEnabled());

    // Opened again, it shows what is stored, and the change saves over it.
    boxes.clear();
    press(win->CancelBttn);
    const QString first = QString(c.storedQuantities).section(',', 0, 0);
    EXPECT_EQ(cell(0, C::Quantity), QString::number(first.toDouble(), 'f', 2));
    typeCell(1, C::Quantity, "40");
    saveByKeys();
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(quantities(), first + ",40.0");
    EXPECT_EQ(text("Desc", tranNo), c.storedRemarks);
    EXPECT_EQ(ledger(tranNo, "Debit"), ledger(tranNo, "Credit"));
    EXPECT_EQ(value("SELECT TrAmount FROM AgingDr WHERE TranNo = ?", {tranNo}).toDouble(), amount("TrAmount", tranNo));
}

const StaleCase kStaleCases[] = {
    {"other lines", [](SaleInvoices& w) { windowtest::typeGridCell(w.Grid, 0, C::Quantity, "30", windowtest::Clearing::DeleteFirst); },
     "30.0,50.0", "First delivery", false},
    {"the remarks only", [](SaleInvoices& w) { windowtest::typeOver(w.Desc, "Deliver by noon"); }, "20.0,50.0",
     "Deliver by noon", false},
    {"the same cell", [](SaleInvoices& w) { windowtest::typeGridCell(w.Grid, 1, C::Quantity, "45", windowtest::Clearing::DeleteFirst); },
     "20.0,45.0", "First delivery", false},
    {"other lines then a delete here",
     [](SaleInvoices& w) { windowtest::typeGridCell(w.Grid, 0, C::Quantity, "30", windowtest::Clearing::DeleteFirst); },
     "30.0,50.0", "First delivery", true},
};

INSTANTIATE_TEST_SUITE_P(TwoWorkstations, ChangedElsewhere, ::testing::ValuesIn(kStaleCases), testnames::ByName());

// The other workstation deletes the invoice: the window's save is refused,
// saying what happened and what to do, and nothing comes back.
TEST_F(TwoWorkstationsInvoiceTest, ASaveOfAnInvoiceDeletedElsewhereIsRefused) {
    platform::ScriptedMessages boxes;
    storeAndShow();
    atOtherWorkstation(tranNo, [](SaleInvoices& w) { windowtest::press(w.DelBttn); });
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, "Delete Confirmation");
    ASSERT_EQ(invoices(), 0);
    boxes.clear();

    typeCell(1, C::Quantity, "40");
    const QStringList typed = shown();
    saveByKeys();
    ASSERT_EQ(boxes.count(), 1);
    expectWarning(boxes.last(),
                  "This document is no longer stored; it may have been deleted in another window. Nothing was saved. "
                  "Look at what is stored now, and enter the sales tax invoice anew if it is still needed.",
                  "Sales Tax Invoices");
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(shown(), typed);
}

}  // namespace
