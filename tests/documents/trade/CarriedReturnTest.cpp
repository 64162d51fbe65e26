/*
 * Types credit and debit notes in a new year against invoices and bills of the year before, and
 * checks what is stored, what stays open and what is refused. CarriedReturn::SetUp fills last
 * year, imports its balances and adds items with clashing serials; PaidLastYear adds an invoice
 * after the import, so this year has no open item for it. Tests type through saveNote and check
 * balances with pending and aging. Notes saved by one table row stay for the rows after it. The
 * last test returns to last year and tries to undo documents this year points at.
 */
#include "documents/trade/ReturnFixture.h"

#include "db/Connection.h"
#include "db/RowVersion.h"
#include "db/ShippedRows.h"
#include "documents/BookFixture.h"
#include "documents/accounts/OpeningImport.h"
#include "documents/accounts/OpeningInvoices.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SalesWindows.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/stock/OpeningBalancesInv.h"
#include "reports/Aging.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <functional>

using db::Decimal;
using documents::AgingTable;

namespace {

// Last year's invoices and bills carried open into this year by the import of
// last year's balances, and invoices and bills typed among this year's opening
// pending ones; this year holds an invoice and a bill of the same serial as one
// of last year's. Returns are typed against them in the new year.
class CarriedReturn : public ReturnFixture {
protected:
    void SetUp() override {
        ReturnFixture::SetUp();
        // Last year: invoice 7 (1,000.00) and bill 7 (V-9, 2,000.00) of the
        // fixture, invoice 1 and bill 1, and a credit note of 30 bolts on invoice 7.
        lastYear = session::loginState().FYID;
        // Read while the session is still in last year; after login() below it gives the new
        // year's start. last() counts its days from here.
        lastStart = session::loginState().FYStart;
        storeTrade(31, 1, last(20), kGamma, "1500");
        storeTrade(21, 1, last(15), kBeta, "3000", "DM-5501");
        ASSERT_TRUE(open("SaleReturns"));
        // With no reference given the note goes on invoice 7; its 30 bolts bring that invoice down
        // from 1,000.00 to the 513.00 that the import carries over.
        Note n;
        n.lines = {{"A010001", "30"}};
        typeDate(win->TrDate, inYear(30));
        // PostBttn toggles PostOpt, so pressing it when the option is on would take the posting
        // off.
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
        ASSERT_GT(save(n), 0);
        delete win.data();

        // This year, its balances imported from last year.
        const QDate first = session::loginState().FYEnd.addDays(1);
        // The new year starts the day after last year ends. Everything from login() on runs in it,
        // so the item list is loaded again too.
        thisYear = addFinancialYear(conn, first);
        login(1, 1, thisYear);
        session::reloadItemList();
        const qint64 opening = *masters::openingBalanceDocument(conn, thisYear, 1);
        const documents::ImportCount carried =
            documents::importOpeningBalances(conn, lastYear, thisYear, 1, opening);
        // Last year's invoices 7 and 1 and its bills 7 and 1 still have a balance. The opening
        // items are typed after this check, so the counts cover the import alone.
        ASSERT_EQ(carried.invoices, 2);
        ASSERT_EQ(carried.bills, 2);
        // Typed among the opening pending ones: Omega's invoice 2 and Beta's bill OB-77.
        typeOpening(AgingTable::AgingDr, kOmega, "2", last(100), "500", opening);
        typeOpening(AgingTable::AgingCr, kBeta, "OB-77", last(90), "400", opening);
        // This year's own invoice 1 and bill 1.
        storeTrade(31, 1, inYear(30), kGamma, "600");
        // Serial 1 now exists in both years for an invoice and for a bill, so the serial alone
        // cannot tell them apart; the date, or the vendor's invoice number, has to.
        storeTrade(21, 1, inYear(40), kBeta, "800", "DM-6120");
    }

    QDate last(int day) const { return lastStart.addDays(day); }
    static QString shown(const QDate& d) { return d.toString("dd-MM-yyyy"); }

    void typeOpening(AgingTable table, qint64 party, const QString& number, const QDate& date, const QString& amount,
                     qint64 opening) {
        documents::OpeningInvoiceSet set = documents::OpeningInvoiceSet::load(conn, table, opening, party);
        // The first blank row takes the new item and leaves the party's rows before it as they
        // are. The loop relies on the set ending in a blank row.
        int row = 0;
        while (!set.row(row).isBlank()) ++row;
        ASSERT_TRUE(set.setCell(row, documents::OpeningInvoiceSet::Number, number));
        ASSERT_TRUE(set.setCell(row, documents::OpeningInvoiceSet::Date, shown(date)));
        ASSERT_TRUE(set.setCell(row, documents::OpeningInvoiceSet::Amount, amount));
        // The checks above return before this line when a cell refuses its text, so a half-filled
        // row is not written.
        db::WriteGuard guard(conn);
        set.write(conn, opening, thisYear, 1);
        guard.commit();
    }

    // A date typed into a date picker key by key, then Tab.
    static void typeDate(QDateEdit* box, const QDate& d) {
        box->setFocus();
        // With the old text selected, the keys replace the date instead of adding to it.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, shown(d));
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // The note typed as a user types it: the reference and its date as the
    // lookup proposes them (looked at by `proposed`), the date and the
    // vendor's invoice typed over when given; then Ctrl+S. Returns the boxes shown.
    QVector<platform::MessageRequest> saveNote(const Note& n, const QDate& date = {},
                                               const QString& vendorInvoice = {}, const QString& vendorDate = {},
                                               const std::function<void()>& proposed = {}) {
        // Day 50 lies after this year's invoice 1 (day 30) and bill 1 (day 40) and before day 60,
        // at which aging() reads the balances.
        typeDate(win->TrDate, inYear(50));
        enter(n);
        // Runs between the lookup and the typing over it, the one moment the proposed values are
        // on screen.
        if (proposed) proposed();
        // The date of the returned document sits in D1DtPicker on a sale return, but in D2DtPicker
        // on a purchase return, where D1 and D1Dt take the vendor's invoice number and date.
        const bool sale = win->config().window.scope.tranType == 35;
        if (!vendorInvoice.isEmpty()) type(win->D1, vendorInvoice);
        if (!vendorDate.isEmpty()) type(win->D1Dt, vendorDate);
        if (date.isValid()) typeDate(sale ? win->D1DtPicker : win->D2DtPicker, date);
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
        platform::ScriptedMessages boxes;
        // Ctrl+S goes to the widget with the focus, as it would from a keyboard; with no focus the
        // window itself gets it.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : win.data(), Qt::Key_S, Qt::ControlModifier);
        return boxes.shown();
    }

    // A column name cannot be bound as a parameter, so it is put into the text; the TranNo is
    // bound.
    QString column(qint64 t, const char* c) {
        return value(QString("SELECT \"%1\" FROM Transactions WHERE TranNo = ?").arg(c), {t}).toString();
    }
    // The note's open-item row: "number date kind".
    QString noteRow(AgingTable table, qint64 t) {
        // Payables are known by the vendor's invoice number, receivables by the serial.
        const bool payable = table == AgingTable::AgingCr;
        QSqlQuery q = db::exec(conn,
                               QString("SELECT %1, TranDate, InvType FROM %2 WHERE TranNo = ?")
                                   .arg(payable ? "VendorInvNo" : "DocNo", documents::agingTableName(table)),
                               {t});
        if (!q.next()) return "none";
        return q.value(0).toString() + " " + shown(QDate::fromString(q.value(1).toString().left(10), Qt::ISODate)) +
               " " + q.value(2).toString();
    }
    // What the aging reads of the party this year: "number date balance", by date.
    QStringList aging(AgingTable table, qint64 party) {
        const reports::AgingResult r = reports::loadAging(conn, thisYear, 1, table, inYear(60), {party, {}});
        // The ISO date at the head of the key sorts the rows by day, which dd-MM-yyyy would not
        // (01-02 would come before 31-01). The number after it keeps two items of one day apart.
        QMap<QString, QString> byDate;
        for (int i = 0; i < r.rows.rowCount(); ++i) {
            const QDate d = QDate::fromString(r.rows.value(i, "TranDate").toString().left(10), Qt::ISODate);
            byDate.insert(d.toString(Qt::ISODate) + r.rows.value(i, "InvoiceNo").toString(),
                          r.rows.value(i, "InvoiceNo").toString() + " " + shown(d) + " " +
                              Decimal::fromVariant(r.rows.value(i, "BalAmt")).toString(2));
        }
        return byDate.values();
    }
    // The pending invoices a receipt of the customer lists.
    QStringList pending(qint64 party) {
        QStringList out;
        // Keeps the order OpenInvoiceBalance gives; the expected lists have the items by date.
        for (const documents::OpenInvoice& o :
             documents::OpenInvoiceBalance(conn, {AgingTable::AgingDr, {}, thisYear, 1, party}))
            out << QString::number(o.docNo) + " " + shown(o.tranDate) + " " + o.balAmt.toString(2);
        return out;
    }
    int notes(int type) { return rows("Transactions", "TranType = ?", {type}); }

    int lastYear = 0, thisYear = 0;
    QDate lastStart;
};

// Ten bolts back: 140.00 and 22.00 sales tax.
const QVector<QPair<QString, QString>> kTenBolts = {{"A010001", "10"}};

TEST_F(CarriedReturn, ACreditNoteOnLastYearsInvoiceIsStoredAsTypedAndSetAgainstIt) {
    ASSERT_TRUE(open("SaleReturns"));
    ASSERT_EQ(pending(kGamma), (QStringList{"7 " + shown(last(5)) + " 513.00", "1 " + shown(last(20)) + " 1500.00",
                                            "1 " + shown(inYear(30)) + " 600.00"}));
    // Each note is for 140.00 + 22.00 = 162.00, so the named item drops by that: 513 to 351, 1500
    // to 1338, 500 to 338, while this year's invoice 1 stays at 600. The last number in `row` is
    // InvType: 31 where the import carried the invoice, 11 where it was typed as an opening item.
    const struct {
        const char* name;
        QString reference;
        qint64 party;
        QDate proposed;  // the date the lookup shows on leaving the reference
        QDate typed;     // typed over it; invalid: kept
        QString row;     // the note's open-item row
        QStringList pendingAfter;
    } cases[] = {
        {"carried by the import, none of its serial this year", "7", kGamma, last(5), {},
         "7 " + shown(last(5)) + " 31",
         {"7 " + shown(last(5)) + " 351.00", "1 " + shown(last(20)) + " 1500.00", "1 " + shown(inYear(30)) + " 600.00"}},
        {"carried by the import, this year's of its serial proposed", "1", kGamma, inYear(30), last(20),
         "1 " + shown(last(20)) + " 31",
         {"7 " + shown(last(5)) + " 351.00", "1 " + shown(last(20)) + " 1338.00", "1 " + shown(inYear(30)) + " 600.00"}},
        {"typed as an opening pending invoice", "2", kOmega, last(100), {}, "2 " + shown(last(100)) + " 11",
         {"2 " + shown(last(100)) + " 338.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        press(win->CancelBttn);
        Note n;
        n.reference = c.reference;
        n.party = QString::number(c.party);
        n.lines = kTenBolts;
        // A different last TranNo after the save shows that a new note was stored.
        const qint64 before = lastOf(35);
        const QVector<platform::MessageRequest> boxes =
            saveNote(n, c.typed, {}, {}, [&] { EXPECT_EQ(win->D1DtPicker->date(), c.proposed); });
        ASSERT_TRUE(boxes.isEmpty()) << boxes.last().text.toStdString();
        const qint64 t = lastOf(35);
        ASSERT_NE(t, before);
        const QDate named = c.typed.isValid() ? c.typed : c.proposed;
        EXPECT_EQ(column(t, "D1"), c.reference);
        EXPECT_EQ(column(t, "D1Date"), shown(named));
        EXPECT_EQ(amount("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {t}), Decimal(162));
        EXPECT_EQ(noteRow(AgingTable::AgingDr, t), c.row);
        EXPECT_EQ(pending(c.party), c.pendingAfter);
        // Opened again, the note shows what it stored.
        session::loginState().LedgerRef = qint32(t);
        win->EditingRecord();
        EXPECT_EQ(win->D1->text(), c.reference);
        // For serial 1 the lookup alone would propose this year's invoice, so this shows that the
        // stored date is read back.
        EXPECT_EQ(win->D1DtPicker->date(), named);
        // Leaves the opened note, so the next case is typed as a new one and not over it.
        press(win->AddBttn);
    }
    // The receivables aging reads the same.
    EXPECT_EQ(aging(AgingTable::AgingDr, kGamma),
              (QStringList{"7 " + shown(last(5)) + " 351.00", "1 " + shown(last(20)) + " 1338.00",
                           "1 " + shown(inYear(30)) + " 600.00"}));
}

TEST_F(CarriedReturn, ADebitNoteOnLastYearsBillIsStoredAsTypedAndSetAgainstIt) {
    ASSERT_TRUE(open("PurchaseReturns"));
    // pending() reads AgingDr only, so vendor balances are checked with aging().
    ASSERT_EQ(aging(AgingTable::AgingCr, kBeta),
              (QStringList{"V-9 " + shown(last(6)) + " 2000.00", "DM-5501 " + shown(last(15)) + " 3000.00",
                           "OB-77 " + shown(last(90)) + " 400.00", "DM-6120 " + shown(inYear(40)) + " 800.00"}));
    // Ten bolts back at their purchase price: 105.00 and 17.00 sales tax.
    const struct {
        const char* name;
        QString reference;
        QDate typed;             // the bill's date typed; invalid: as proposed
        QString vendorInvoice;   // typed; empty: as proposed
        QString vendorDate;      // typed; empty: as proposed
        QStringList stored;      // D2 D2Date D1 D1Date
        QString row;
        QStringList agingAfter;
    } cases[] = {
        {"carried by the import, none of its serial this year", "7", {}, {}, {},
         {"7", shown(last(6)), "V-9", "01/07/2020"}, "V-9 " + shown(last(6)) + " 21",
         {"V-9 " + shown(last(6)) + " 1878.00", "DM-5501 " + shown(last(15)) + " 3000.00",
          "OB-77 " + shown(last(90)) + " 400.00", "DM-6120 " + shown(inYear(40)) + " 800.00"}},
        {"carried by the import, this year's of its serial proposed", "1", last(15), "DM-5501", "10-05-2020",
         {"1", shown(last(15)), "DM-5501", "10-05-2020"}, "DM-5501 " + shown(last(15)) + " 21",
         {"V-9 " + shown(last(6)) + " 1878.00", "DM-5501 " + shown(last(15)) + " 2878.00",
          "OB-77 " + shown(last(90)) + " 400.00", "DM-6120 " + shown(inYear(40)) + " 800.00"}},
        {"typed as an opening pending bill, by the vendor's number", "5", last(90), "OB-77", "12/09/2020",
         {"5", shown(last(90)), "OB-77", "12/09/2020"}, "OB-77 " + shown(last(90)) + " 11",
         {"V-9 " + shown(last(6)) + " 1878.00", "DM-5501 " + shown(last(15)) + " 2878.00",
          "OB-77 " + shown(last(90)) + " 278.00", "DM-6120 " + shown(inYear(40)) + " 800.00"}},
    };
    // Each debit note is 105.00 + 17.00 = 122.00: V-9 goes from 2000 to 1878, DM-5501 from 3000 to
    // 2878 and OB-77 from 400 to 278, while DM-6120 stays at 800. In the third case the vendor's
    // number OB-77 decides, not the reference 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        press(win->CancelBttn);
        Note n;
        n.reference = c.reference;
        n.lines = kTenBolts;
        const qint64 before = lastOf(25);
        const QVector<platform::MessageRequest> boxes = saveNote(n, c.typed, c.vendorInvoice, c.vendorDate);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.last().text.toStdString();
        const qint64 t = lastOf(25);
        ASSERT_NE(t, before);
        // D2Date is stored in the form the picker is typed in, while D1Date keeps the vendor's
        // date as typed, with its dashes or slashes.
        EXPECT_EQ((QStringList{column(t, "D2"), column(t, "D2Date"), column(t, "D1"), column(t, "D1Date")}), c.stored);
        EXPECT_EQ(amount("SELECT TrAmount FROM Transactions WHERE TranNo = ?", {t}), Decimal(122));
        EXPECT_EQ(noteRow(AgingTable::AgingCr, t), c.row);
        EXPECT_EQ(aging(AgingTable::AgingCr, kBeta), c.agingAfter);
    }
}

// However the typed reference misses, or a note would take back more than its
// document sold, the save is refused in the window's words and nothing is written.
TEST_F(CarriedReturn, ANoteThatNamesNoSuchDocumentOrTakesBackMoreThanItSoldIsRefused) {
    // A carried invoice that has lines is limited by item: 21 bolts with last year's 30 make 51 of
    // 50 sold. An item typed as opening has a number, a date and an amount but no lines, so the
    // limit is its amount: 2 nuts at 610.00 against 500.00 and, on the vendor's side, 470.00
    // against 400.00.
    const struct {
        const char* name;
        const char* window;
        QString reference;
        QString party;
        QVector<QPair<QString, QString>> lines;
        QDate typed;
        QString vendorInvoice;
        QString refusal;
    } cases[] = {
        {"a date neither this year's invoice 1 nor last year's has", "SaleReturns", "1", "", kTenBolts, last(21), "",
         "No sale invoice 1 of this customer dated " + shown(last(21)) +
             " is stored in this year or carried into it from a year before. Sale invoice 1 of this customer is "
             "dated " + shown(inYear(30)) + " and " + shown(last(20)) +
             " (carried from a year before). Correct the date of the sale invoice this credit note returns."},
        {"another customer's carried invoice", "SaleReturns", "7", QString::number(kOmega), kTenBolts, {}, "",
         "No posted sale invoice 7 of this customer is stored in this year or carried into it from a year before. A "
         "credit note must name a posted, uncancelled sale invoice of its customer."},
        {"bolts beyond those last year's invoice sold, with last year's note", "SaleReturns", "7", "",
         {{"A010001", "21"}}, {}, "",
         "With this credit note, 51.00 of Bolt would be returned on sale invoice 7, which has 50.00 of it."},
        {"beyond the amount carried of an opening pending invoice", "SaleReturns", "2", QString::number(kOmega),
         {{"A010002", "2"}}, {}, "",
         "With this credit note, 610.00 would be returned on sale invoice 2, which was carried into this year open "
         "for 500.00."},
        {"last year's bill 1 with this year's vendor invoice", "PurchaseReturns", "1", "", kTenBolts, last(15),
         "DM-6120",
         "No purchase bill 1 of this vendor dated " + shown(last(15)) +
             " with vendor invoice DM-6120 is stored in this year or carried into it from a year before. Purchase "
             "bill 1 of this vendor is dated " + shown(inYear(40)) + " with vendor invoice DM-6120 and " +
             shown(last(15)) +
             " with vendor invoice DM-5501 (carried from a year before). Correct the date or the vendor invoice "
             "number of the purchase bill this debit note returns."},
        {"beyond the amount carried of an opening pending bill", "PurchaseReturns", "5", "", {{"A010002", "2"}},
         last(90), "OB-77",
         "With this debit note, 470.00 would be returned on purchase bill OB-77, which was carried into this year open "
         "for 400.00."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c.window));
        const int type = win->config().window.scope.tranType;
        const QString table = type == 35 ? "AgingDr" : "AgingCr";
        // Counted before typing, so the same counts after the refusal show that no note, open item
        // or ledger line was added.
        const int notesBefore = notes(type), rowsBefore = rows(table), linesBefore = rows("SubTransactions");
        Note n;
        n.reference = c.reference;
        n.party = c.party;
        n.lines = c.lines;
        const QVector<platform::MessageRequest> boxes = saveNote(n, c.typed, c.vendorInvoice);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, c.refusal);
        EXPECT_EQ(boxes[0].title, "Cannot Save");
        EXPECT_EQ(boxes[0].icon, platform::Icon::Information);
        EXPECT_EQ(notes(type), notesBefore);
        EXPECT_EQ(rows(table), rowsBefore);
        EXPECT_EQ(rows("SubTransactions"), linesBefore);
        // What the user typed stays on screen.
        EXPECT_EQ((type == 35 ? win->D1 : win->D2)->text(), c.reference);
        if (c.typed.isValid()) EXPECT_EQ((type == 35 ? win->D1DtPicker : win->D2DtPicker)->date(), c.typed);
        // D1 holds the vendor's invoice on a purchase return and the reference on a sale return;
        // the sale cases leave vendorInvoice empty, so the two checks do not meet.
        if (!c.vendorInvoice.isEmpty()) EXPECT_EQ(win->D1->text(), c.vendorInvoice);
        // The refused note is still on this window, and the next case may need the other kind.
        delete win.data();
    }
    // Within what was sold, the same notes are stored.
    ASSERT_TRUE(open("SaleReturns"));
    // 20 bolts with last year's 30 make exactly the 50 sold, so the limit itself is still allowed.
    Note bolts;
    bolts.lines = {{"A010001", "20"}};
    EXPECT_TRUE(saveNote(bolts).isEmpty());
    EXPECT_EQ(noteRow(AgingTable::AgingDr, lastOf(35)), "7 " + shown(last(5)) + " 31");
}

// Last year's invoice 11 of Gamma (1,951.00), of which nothing was carried
// into this year (stored after the import, as one paid in full last year is),
// with last year's credit note of 35 bolts (568.00) on it.
class PaidLastYear : public CarriedReturn {
protected:
    void SetUp() override {
        CarriedReturn::SetUp();
        // The import has already run, so an invoice stored in last year from here on gets no open
        // item in this year.
        login(1, 1, lastYear);
        paid = storeTrade(31, 11, last(200), kGamma, "1951");
        ASSERT_TRUE(open("SaleReturns"));
        Note n;
        n.reference = "11";
        n.lines = {{"A010001", "35"}};
        typeDate(win->TrDate, last(210));
        if (!win->PostOpt->isChecked()) press(win->PostBttn);
        ASSERT_GT(save(n), 0);
        EXPECT_EQ(noteRow(AgingTable::AgingDr, lastOf(35)), "11 " + shown(last(200)) + " 31");
        delete win.data();
        login(1, 1, thisYear);
        session::reloadItemList();
    }
    qint64 paid = 0;
};

TEST_F(PaidLastYear, ACreditNoteOfItIsSetAgainstItsOwnLinesAndEveryNoteOnIt) {
    ASSERT_TRUE(open("SaleReturns"));
    // Invoice 11 has no open item this year, so a note on it must leave this list as it is.
    const QStringList pendingBefore = pending(kGamma);
    // The rows build on each other. Bolts: 35 last year + 10 = 45 is stored, another 10 makes 55
    // of 50 and is refused. Money: 568 + 162 = 730 is used, 5 nuts (1,526) would make 2,256, while
    // 4 nuts (1,221) reach exactly 1,951 and are stored.
    const struct {
        const char* name;
        QVector<QPair<QString, QString>> lines;
        QString refusal;  // empty: saved
        QString partyLine;
    } cases[] = {
        {"in part", kTenBolts, "", "12001005 Cr 162.00"},
        {"past its bolts, last year's note counted", kTenBolts,
         "With this credit note, 55.00 of Bolt would be returned on sale invoice 11, which has 50.00 of it.", ""},
        {"past its net total, last year's note counted", {{"A010002", "5"}},
         "With this credit note, 2,256.00 would be returned on sale invoice 11, whose net total is 1,951.00.", ""},
        {"to its net total", {{"A010002", "4"}}, "", "12001005 Cr 1221.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused note stays on screen, so it is cancelled before the next one is typed.
        press(win->CancelBttn);
        Note n;
        n.reference = "11";
        n.lines = c.lines;
        const qint64 before = lastOf(35);
        const int agingBefore = rows("AgingDr"), linesBefore = rows("SubTransactions");
        // The lookup finds last year's date although the invoice was not carried over.
        const QVector<platform::MessageRequest> boxes =
            saveNote(n, {}, {}, {}, [&] { EXPECT_EQ(win->D1DtPicker->date(), last(200)); });
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].text, c.refusal);
            EXPECT_EQ(boxes[0].title, "Cannot Save");
            EXPECT_EQ(boxes[0].icon, platform::Icon::Information);
            EXPECT_EQ(lastOf(35), before);
            EXPECT_EQ(rows("AgingDr"), agingBefore);
            EXPECT_EQ(rows("SubTransactions"), linesBefore);
            EXPECT_EQ(win->D1->text(), "11");
            continue;
        }
        ASSERT_TRUE(boxes.isEmpty()) << boxes.last().text.toStdString();
        const qint64 t = lastOf(35);
        ASSERT_NE(t, before);
        // The note belongs to the year it is typed in, not to that of its invoice.
        EXPECT_EQ(column(t, "FYID").toInt(), thisYear);
        EXPECT_EQ(column(t, "D1Date"), shown(last(200)));
        // Keyed on last year's invoice as typed; the customer is owed the credit.
        EXPECT_EQ(noteRow(AgingTable::AgingDr, t), "11 " + shown(last(200)) + " 31");
        // contains() on a list compares whole entries, so account, side and amount must all match.
        EXPECT_TRUE(ledger(t).contains(c.partyLine)) << ledger(t).join(", ").toStdString();
        // No invoice of this year's pending ones moves.
        EXPECT_EQ(pending(kGamma), pendingBefore);
    }
}

// Logged in to last year: an invoice or bill that this year's receipts,
// payments or notes (posted or not) point at is neither deleted, cancelled nor
// un-posted, and the refusal names what points at it; nothing is written.
TEST_F(PaidLastYear, LastYearsDocumentsThatThisYearsDocumentsPointAtStayAsTheyAre) {
    // SaleInvoices and PurchaseBills are opened further down, so their windows are registered too.
    documents::registerSalesWindows();
    purchases::registerPurchaseWindows();
    // A refusal adds this abbreviation to the name of a document from a year other than the one
    // logged in to.
    const QString year = value("SELECT Abbreviation FROM FinancialYear WHERE FYID = ?", {thisYear}).toString();
    // This year: a credit note of last year's invoice 11 and of invoice 1 (carried), a cash receipt on invoice 1,
    // a cash payment on bill 7 (carried) and an unposted debit note of bill 1 (carried).
    ASSERT_TRUE(open("SaleReturns"));
    // Saved in this order, the notes get serials 1 (invoice 11) and 2 (invoice 1), which the
    // refusals name.
    Note eleven;
    eleven.reference = "11";
    eleven.lines = kTenBolts;
    ASSERT_TRUE(saveNote(eleven).isEmpty());
    press(win->CancelBttn);
    Note one;
    one.reference = "1";
    one.lines = kTenBolts;
    // Serial 1 makes the lookup propose this year's invoice, so last year's date is typed over it.
    ASSERT_TRUE(saveNote(one, last(20)).isEmpty());
    delete win.data();
    // A receipt or payment of this year settling part of a carried open item.
    const auto settle = [&](int type, qint64 serial, AgingTable table, qint64 party,
                            const std::function<bool(const documents::OpenInvoice&)>& which, const QString& amount) {
        // The header goes in by SQL, already posted; writeGridItems then sets the amount against
        // the open item.
        const qint64 doc = db::exec(conn, "INSERT INTO Transactions (DocNo, TranType, TranDate, FYID, CompanyID, "
                                          "UserAdded, UserEdited, Posted) VALUES (?, ?, ?, ?, 1, 1, 1, 1)",
                                    {serial, type, inYear(60).toString(Qt::ISODate), thisYear})
                               .lastInsertId()
                               .toLongLong();
        for (const documents::OpenInvoice& o : documents::OpenInvoiceBalance(conn, {table, {}, thisYear, 1, party}))
            if (which(o)) {
                documents::SettlementAmounts a;
                a.payment = a.totPayment = Decimal::fromString(amount);
                documents::writeGridItems(conn, table, doc, party,
                                          {documents::settlementItem(type, serial, inYear(60), o, a)}, thisYear, 1);
                // One item is settled and the search ends, so the failure below is reached only
                // when none matches.
                return;
            }
        ADD_FAILURE() << "no such open item";
    };
    // Type 39 is the cash receipt and 29 the cash payment of the refusals. The date picks last
    // year's invoice 1, as docNo 1 also fits this year's.
    settle(39, 4, AgingTable::AgingDr, kGamma,
           [&](const documents::OpenInvoice& o) { return o.docNo == 1 && o.tranDate == last(20); }, "100");
    settle(29, 3, AgingTable::AgingCr, kBeta, [](const documents::OpenInvoice& o) { return o.vendorInvNo == "V-9"; },
           "50");
    const qint64 billSeven = value("SELECT TranNo FROM Transactions WHERE TranType = 21 AND DocNo = 7 AND FYID = ?",
                                   {lastYear}).toLongLong();
    ASSERT_TRUE(open("PurchaseReturns"));
    Note bill;
    bill.reference = "1";
    bill.lines = kTenBolts;
    // Typed step by step, since saveNote would post it and this note has to stay unposted.
    typeDate(win->TrDate, inYear(50));
    enter(bill);
    type(win->D1, "DM-5501");
    typeDate(win->D2DtPicker, last(15));
    if (win->PostOpt->isChecked()) press(win->PostBttn);
    {
        platform::ScriptedMessages boxes;
        press(win->SaveBttn);
        ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    }
    EXPECT_EQ(column(lastOf(25), "Posted"), "0");
    delete win.data();

    login(1, 1, lastYear);
    session::reloadItemList();
    // The fixture's documents as their windows store them: with their income or purchase account and the
    // party's name.
    db::exec(conn, "UPDATE Transactions SET PartyCode = CASE WHEN TranType = 31 THEN 40001001 ELSE 50001002 END, "
                   "Text1 = (SELECT AccName FROM AccLevel3 WHERE AccCode = PartyCode2) "
                   "WHERE TranType IN (21, 31) AND FYID = ?", {lastYear});
    // The year is part of the search because serial 1 is used in both years.
    const auto docOf = [&](int type, qint64 serial) {
        return value("SELECT TranNo FROM Transactions WHERE TranType = ? AND DocNo = ? AND FYID = ?",
                     {type, serial, lastYear}).toLongLong();
    };
    // The subject follows what points at the document: returns, payments or both. Documents of
    // last year, the year logged in to, are named without a year: invoice 11 has last year's Sale
    // Return No. 2 and this year's No. 1.
    const struct {
        const char* name;
        const char* window;
        qint64 tranNo;
        QString subject;  // what the refusal says is set against it
        QString setAgainst;
    } documentsPointedAt[] = {
        {"invoice 11, paid last year, with last year's and this year's credit notes", "SaleInvoices", paid,
         "Returns have been made against this invoice", "Sale Return No. 2 and Sale Return No. 1 of " + year},
        {"invoice 1, carried, with this year's credit note and cash receipt", "SaleInvoices", docOf(31, 1),
         "Payments have been settled and returns made against this invoice",
         "Sale Return No. 2 of " + year + " and Cash Receipt No. 4 of " + year},
        {"bill 7, carried, with this year's cash payment", "PurchaseBills", billSeven,
         "Payments have been settled against this bill", "Cash Payment No. 3 of " + year},
        {"bill 1, carried, with this year's unposted debit note", "PurchaseBills", docOf(21, 1),
         "Returns have been made against this bill", "Purchase Return No. 1 of " + year},
    };
    // A delete is refused at once, whereas cancelling and un-posting only change an option on
    // screen and meet the refusal at Save, hence the two titles. The lambdas read `win` when
    // called, so one table serves each window opened below.
    const struct {
        const char* name;
        const char* word;
        const char* title;
        std::function<void()> act;
    } actions[] = {
        {"delete", "deleted", "Cannot Delete", [&] { press(win->DelBttn); }},
        {"cancel", "cancelled", "Cannot Save", [&] { press(win->CancelOption); press(win->SaveBttn); }},
        {"un-post", "un-posted", "Cannot Save", [&] { press(win->PostBttn); press(win->SaveBttn); }},
    };
    // One string holds what a change would alter: Posted, Cancel, the row version and the counts
    // of stock, ledger and open-item rows. The row version is there for a rewrite that leaves the
    // counts the same.
    const auto stored = [&](qint64 t) {
        return value("SELECT Posted || ' ' || Cancel FROM Transactions WHERE TranNo = ?", {t}).toString() + " " +
               QString::number(db::rowVersion(conn, "Transactions", "TranNo", t)) + " " +
               QString::number(rows("StockFlow", "TranNo = ?", {t})) + " " +
               QString::number(rows("SubTransactions", "TranNo = ?", {t})) + " " +
               QString::number(rows("AgingDr", "TranNo = ?", {t}) + rows("AgingCr", "TranNo = ?", {t}));
    };
    for (const auto& d : documentsPointedAt) {
        SCOPED_TRACE(d.name);
        // Stops at a document that was not found, whose number reads as 0.
        ASSERT_GT(d.tranNo, 0);
        ASSERT_TRUE(open(d.window));
        const QString before = stored(d.tranNo);
        EXPECT_TRUE(before.startsWith("1 0 ")) << before.toStdString();
        for (const auto& a : actions) {
            SCOPED_TRACE(a.name);
            // Loaded again for each action, so an option changed on screen by the one before is
            // back to its stored value.
            session::loginState().LedgerRef = qint32(d.tranNo);
            win->EditingRecord();
            ASSERT_EQ(win->tranNoOnScreen(), d.tranNo);
            platform::ScriptedMessages boxes;  // Yes to every question
            a.act();
            // The refusal is the one box: a question asked before it would be counted too.
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, d.subject + ", so it cannot be " + a.word + ". Delete them first. Set "
                                         "against it: " + d.setAgainst + ".");
            EXPECT_EQ(boxes.last().title, a.title);
            EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
            // Compared after each action, so the trace names the action that wrote something.
            EXPECT_EQ(stored(d.tranNo), before);
        }
        delete win.data();
    }
}

}  // namespace
