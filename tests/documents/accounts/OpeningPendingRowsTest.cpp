#include "documents/trade/ReturnFixture.h"

#include "db/Connection.h"
#include "db/FreshDatabase.h"
#include "db/ShippedRows.h"
#include "documents/BookFixture.h"
#include "documents/accounts/OBInvoices.h"
#include "documents/accounts/OpeningBalancesAcc.h"
#include "documents/accounts/OpeningImport.h"
#include "documents/accounts/OpeningWindows.h"
#include "documents/form/DocumentStore.h"
#include "documents/grids/JournalGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/stock/OpeningBalancesInv.h"
#include "documents/trade/TradePosting.h"
#include "platform/CellTable.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>

using db::Decimal;
using documents::AgingTable;

namespace {

// Last year's invoices and bills carried open into this year by the import of last year's
// balances, and the pending windows of the opening balances opened on them: invoice 7 of Gamma
// (1,000.00) and a non-tax invoice 3; bill 7 of Beta with the vendor's number V-9 (2,000.00) and
// bill 12 converted without one.
class OpeningPendingRows : public ReturnFixture {
protected:
    void SetUp() override {
        ReturnFixture::SetUp();
        documents::registerOpeningWindows();
        lastYear = session::loginState().FYID;
        lastStart = session::loginState().FYStart;
        storeTrade(32, 3, last(20), kGamma, "250");
        storeTrade(21, 12, last(25), kBeta, "300");

        const QDate first = session::loginState().FYEnd.addDays(1);
        thisYear = addFinancialYear(conn, first);
        login(1, 1, thisYear);
        session::reloadItemList();
        opening = *masters::openingBalanceDocument(conn, thisYear, 1);
        const documents::ImportCount carried = documents::importOpeningBalances(conn, lastYear, thisYear, 1, opening);
        ASSERT_EQ(carried.invoices, 2);
        ASSERT_EQ(carried.bills, 2);
    }
    void TearDown() override {
        platform::WindowRegistry::instance().resetModalRunner();
        delete balances.data();
        ReturnFixture::TearDown();
    }

    QDate last(int day) const { return lastStart.addDays(day); }
    static QString shown(const QDate& d) { return d.toString("dd-MM-yyyy"); }

    // Ten bolts returned on the carried invoice 7 or bill 7, typed in the return window; its serial.
    qint64 noteOnSeven(const QString& window) {
        EXPECT_TRUE(open(window));
        win->TrDate->setFocus();
        win->TrDate->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(win->TrDate, shown(inYear(50)));
        QTest::keyClick(win->TrDate, Qt::Key_Tab);
        Note n;
        n.lines = {{"A010001", "10"}};
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
        const qint64 t = save(n);
        const qint64 serial = value("SELECT DocNo FROM Transactions WHERE TranNo = ?", {t}).toLongLong();
        delete win.data();
        return serial;
    }
    // A posted receipt (39) or payment (29) of the amount on the party's open item of that number.
    void settle(int tranType, qint64 serial, qint64 party, const QString& number, const QString& amount) {
        const bool receipt = tranType == 39;
        const AgingTable table = receipt ? AgingTable::AgingDr : AgingTable::AgingCr;
        std::optional<documents::OpenInvoice> item;
        for (const documents::OpenInvoice& o : documents::OpenInvoiceBalance(conn, {table, {}, thisYear, 1, party}))
            if (documents::keyNumber(table, o.docNo, o.vendorInvNo) == number) item = o;
        ASSERT_TRUE(item) << number.toStdString();
        const QDate date = inYear(55);
        documents::DocumentWrite w = headerOf(tranType, serial, date);
        const Decimal a = Decimal::fromString(amount);
        w.header.set("PartyCode", party);
        w.header.set("TrAmount", a.toVariant());
        w.ledgerLines = QVector<documents::LedgerLine>{
            {10001001, QString(), QString(), receipt ? std::optional(a) : std::nullopt,
             receipt ? std::nullopt : std::optional(a)},
            {party, QString(), QString(), receipt ? std::nullopt : std::optional(a),
             receipt ? std::optional(a) : std::nullopt}};
        documents::SettlementAmounts paid;
        paid.payment = paid.totPayment = a;
        w.openItemTable = documents::agingTableName(table);
        w.openItems = QVector<QVariantMap>{
            documents::openItemRow(documents::settlementItem(tranType, serial, date, *item, paid), table)};
        documents::SaveDocument(conn, w);
    }

    documents::OpeningBalancesAcc* openBalances() {
        balances = qobject_cast<documents::OpeningBalancesAcc*>(
            platform::WindowRegistry::instance().open("OpeningBalancesAcc", platform::WindowMode::Child));
        if (balances) windowtest::showActive(balances);
        return balances;
    }
    // The party's pending window, opened from its line by a click on it and the button, driven by `drive`.
    void pendingWindow(qint64 party, const std::function<void(documents::OpeningInvoicesDialog*)>& drive) {
        int line = -1;
        for (int r = 0; r < balances->SubTran.rowCount(); ++r)
            if (balances->SubTran.value(r, "AccCode").toLongLong() == party) line = r;
        ASSERT_GE(line, 0);
        QTest::mouseClick(balances->Grid->viewport(), Qt::LeftButton, {},
                          balances->Grid->visualRect(balances->Grid->model()->index(line, 0)).center());
        bool ran = false;
        platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
            auto* d = qobject_cast<documents::OpeningInvoicesDialog*>(w);
            ASSERT_NE(d, nullptr);
            ran = true;
            windowtest::showActive(d);
            drive(d);
        });
        const bool bills = QString::number(party).startsWith("210");
        QTest::mouseClick(bills ? balances->PBills : balances->PInvoices, Qt::LeftButton);
        EXPECT_TRUE(ran);
    }
    static QString gridText(documents::OpeningInvoicesDialog* d, int row, int column) {
        return d->InvoicesGrid->model()->index(row, column).data().toString();
    }

    // The open-item rows of both tables, all their columns.
    QStringList agingRows() {
        QStringList out;
        for (const char* table : {"AgingDr", "AgingCr"}) {
            QSqlQuery q = db::exec(conn, QString("SELECT * FROM %1 ORDER BY Serial").arg(table));
            while (q.next()) {
                QStringList values;
                for (int c = 0; c < q.record().count(); ++c) values << q.value(c).toString();
                out << QString(table) + ": " + values.join('|');
            }
        }
        return out;
    }
    // The carried row of the number: "kind DocNo/DocNo2 number date amount".
    QString carriedRow(AgingTable table, const QString& number) {
        for (const documents::OpenItem& i : documents::storedItems(conn, table, opening))
            if (documents::vendorNumberFolded(documents::keyNumber(table, i.docNo, i.vendorInvNo)) ==
                documents::vendorNumberFolded(number))
                return QString("%1 %2/%3 %4 %5 %6")
                    .arg(i.invType)
                    .arg(i.docNo)
                    .arg(i.docNo2)
                    .arg(documents::keyNumber(table, i.docNo, i.vendorInvNo), shown(i.tranDate),
                         i.trAmount.toString(2));
        return "none";
    }
    // What the year's open items hold of the party: "number balance".
    QStringList openItems(AgingTable table, qint64 party) {
        QStringList out;
        for (const documents::OpenInvoice& o : documents::OpenInvoiceBalance(conn, {table, {}, thisYear, 1, party}))
            out << documents::keyNumber(table, o.docNo, o.vendorInvNo) + " " + o.balAmt.toString(2);
        return out;
    }

    int lastYear = 0, thisYear = 0;
    qint64 opening = 0;
    QDate lastStart;
    QPointer<documents::OpeningBalancesAcc> balances;
};

// The pending windows opened on what the import carried and saved as they are, then the opening
// balances saved: every carried row is written back as stored, its serial and kind with it.
TEST_F(OpeningPendingRows, ThePendingWindowsSavedUnchangedAfterAnImportKeepTheCarriedRows) {
    const QStringList before = agingRows();
    ASSERT_TRUE(openBalances());
    platform::ScriptedMessages boxes;
    for (qint64 party : {kGamma, kBeta})
        pendingWindow(party, [&](documents::OpeningInvoicesDialog* d) {
            EXPECT_FALSE(gridText(d, 1, 0).isEmpty());
            EXPECT_TRUE(gridText(d, 2, 0).isEmpty());
            QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
    QTest::mouseClick(balances->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(agingRows(), before);
    EXPECT_EQ(carriedRow(AgingTable::AgingCr, "V-9").left(11), "21 7/7 V-9 ");
    EXPECT_EQ(carriedRow(AgingTable::AgingCr, "12").left(11), "21 12/12 12");
    EXPECT_EQ(carriedRow(AgingTable::AgingDr, "3").left(7), "32 3/3 ");
}


// Invoice 7 and bill V-9 carried into this year, each with this year's note and a receipt or payment
// on it: each kind of edit of its row typed in the pending window. An edit that would move the row
// away from what points at it, drop it, or bring its amount below what they settle and return on it
// is refused naming the row and what points at it, nothing written and the typed kept on screen; the
// vendor's number retyped in another case is the same number, and the row keeps its kind and serial.
TEST_F(OpeningPendingRows, EachEditOfARowThatNotesAndSettlementsPointAtIsCheckedAgainstThem) {
    const qint64 creditNote = noteOnSeven("SaleReturns");      // 162.00 on invoice 7
    const qint64 debitNote = noteOnSeven("PurchaseReturns");  // 122.00 on bill V-9
    settle(39, 5, kGamma, "7", "100");
    settle(29, 6, kBeta, "V-9", "100");
    ASSERT_EQ(openItems(AgingTable::AgingDr, kGamma), (QStringList{"7 738.00", "3 250.00"}));
    ASSERT_EQ(openItems(AgingTable::AgingCr, kBeta), (QStringList{"V-9 1778.00", "12 300.00"}));

    const QString onInvoice = QString("Set against invoice no. 7 dated %1 (line 1): Sale Return No. %2 and Cash Receipt No. 5.")
                                  .arg(shown(last(5)))
                                  .arg(creditNote);
    const QString onBill = QString("Set against invoice no. V-9 dated %1 (line 1): Purchase Return No. %2 and Cash Payment No. 6.")
                               .arg(shown(last(6)))
                               .arg(debitNote);
    const QString moved = " Its invoice no. and date cannot be changed while they are: put them back as they were, "
                          "or delete those documents first.";
    const QString dropped = " Its line cannot be dropped while they are: give its invoice no. and date back, or delete "
                            "those documents first.";
    const struct {
        const char* name;
        qint64 party;
        int column;
        QString typed;
        QString refusal;
    } refused[] = {
        {"the date one day later", kGamma, 1, shown(last(6)), onInvoice + moved},
        {"another invoice number", kGamma, 0, "17", onInvoice + moved},
        {"the vendor's number changed", kBeta, 0, "V-778", onBill + moved},
        {"the amount below what is settled and returned", kGamma, 2, "261.99",
         onInvoice + " Its amount cannot be less than 262.00, what they settle and return on it."},
        {"the bill's amount below what is settled and returned", kBeta, 2, "50.00",
         onBill + " Its amount cannot be less than 222.00, what they settle and return on it."},
        {"the invoice number cleared", kGamma, 0, "", onInvoice + dropped},
        {"the bill's date cleared", kBeta, 1, "", onBill + dropped},
    };
    ASSERT_TRUE(openBalances());
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const QStringList before = dumpAllRows(conn);
        platform::ScriptedMessages boxes;
        pendingWindow(c.party, [&](documents::OpeningInvoicesDialog* d) {
            ASSERT_TRUE(windowtest::typeGridCell(d->InvoicesGrid, 0, c.column, c.typed, windowtest::Clearing::TypeOver));
            QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.refusal);
            EXPECT_EQ(boxes.last().title, "Cannot Save");
            EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
            // The window stays with what was typed.
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(gridText(d, 0, c.column), c.typed);
            QTest::mouseClick(d->CancelBttn, Qt::LeftButton);
        });
        EXPECT_EQ(boxes.count(), 1);
        EXPECT_EQ(dumpAllRows(conn), before);
    }

    // Handed over within what was settled, then a receipt saved before the opening balances are:
    // their save asks again, says so and writes nothing.
    {
        const QStringList before = dumpAllRows(conn);
        platform::ScriptedMessages boxes;
        pendingWindow(kGamma, [&](documents::OpeningInvoicesDialog* d) {
            ASSERT_TRUE(windowtest::typeGridCell(d->InvoicesGrid, 0, 2, "300", windowtest::Clearing::TypeOver));
            QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
        settle(39, 8, kGamma, "7", "50");
        const QStringList settled = dumpAllRows(conn);
        ASSERT_NE(settled, before);
        QTest::mouseClick(balances->SaveBttn, Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QString("Set against invoice no. 7 dated %1 (line 1): Sale Return No. %2, Cash "
                                             "Receipt No. 5 and Cash Receipt No. 8. Its amount cannot be less than 312.00, what they "
                                             "settle and return on it.")
                                         .arg(shown(last(5)))
                                         .arg(creditNote));
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(dumpAllRows(conn), settled);
        // The rows handed over are still held: the window shows them as typed.
        pendingWindow(kGamma, [&](documents::OpeningInvoicesDialog* d) {
            EXPECT_EQ(gridText(d, 0, 2), "300.00");
            QTest::mouseClick(d->CancelBttn, Qt::LeftButton);
        });
        QTest::mouseClick(balances->CancelBttn, Qt::LeftButton);
    }
    ASSERT_EQ(openItems(AgingTable::AgingDr, kGamma), (QStringList{"7 688.00", "3 250.00"}));

    // What may change: the vendor's number in another case (the same number), the amount down to
    // what is settled and returned.
    platform::ScriptedMessages boxes;
    pendingWindow(kBeta, [&](documents::OpeningInvoicesDialog* d) {
        ASSERT_TRUE(windowtest::typeGridCell(d->InvoicesGrid, 0, 0, "v-9", windowtest::Clearing::TypeOver));
        QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
    });
    pendingWindow(kGamma, [&](documents::OpeningInvoicesDialog* d) {
        ASSERT_TRUE(windowtest::typeGridCell(d->InvoicesGrid, 0, 2, "312", windowtest::Clearing::TypeOver));
        QTest::mouseClick(d->SaveBttn, Qt::LeftButton);
    });
    QTest::mouseClick(balances->SaveBttn, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(carriedRow(AgingTable::AgingCr, "V-9"), "21 7/7 v-9 " + shown(last(6)) + " 2000.00");
    EXPECT_EQ(carriedRow(AgingTable::AgingDr, "7"), "31 7/7 7 " + shown(last(5)) + " 312.00");
    // The note and the payment still count on the bill, and the receipts and note on the invoice.
    EXPECT_EQ(openItems(AgingTable::AgingCr, kBeta), (QStringList{"v-9 1778.00", "12 300.00"}));
    EXPECT_EQ(openItems(AgingTable::AgingDr, kGamma), (QStringList{"3 250.00"}));
}

}  // namespace
