/*
 * Builds the books a return is tested against and drives a return window through its own boxes,
 * grid and buttons. SetUp writes accounts, items and two stored documents straight to the database
 * and keeps their numbers in invoice and bill. A test then calls open, which brings up the window
 * the other helpers reach through win, and enter or save types a note into it. Results are read
 * back from the tables by ledger, amount and lastOf, not from the window.
 */
#include "documents/trade/ReturnFixture.h"

#include "db/Connection.h"
#include "documents/form/DocumentStore.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradePosting.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/sales/SaleReturns.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

// The order matters: storeTrade reads the year, company and location from the login state, so both
// documents can only be stored after login. The item list is reloaded once the two items are in
// the database.
void ReturnFixture::SetUp() {
    DocumentFixture::SetUp();
    documents::registerSaleReturnWindows();
    purchases::registerPurchaseReturnWindows();
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, "
                   "NTN, CreditTerms, EmpID) VALUES "
                   "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101', 'ST-9', 'N-1', '30 days', 0), "
                   "(12001005, 'Gamma Traders', 120, 12001, '9 Bay Street', '555-0202', 'ST-4', 'N-4', '15 days', 0), "
                   "(12001006, 'Omega Stores', 120, 12001, '', '', '', '', '', 0)");
    addBoltAndNut();
    login();
    session::reloadItemList();
    invoice = storeTrade(31, 7, inYear(5), kGamma, "1000");
    bill = storeTrade(21, 7, inYear(6), kBeta, "2000", "V-9");
}

// Year and company come from the current login state, so a header built before login would not
// carry the year the windows work in.
documents::DocumentWrite ReturnFixture::headerOf(int tranType, qint64 serial, const QDate& date, bool posted,
                                                 bool cancelled) {
    const session::LoginState& s = session::loginState();
    documents::DocumentWrite w;
    documents::CommonHeader c;
    c.serial = serial;
    c.date = date;
    c.tranType = tranType;
    c.posted = posted;
    c.cancelled = cancelled;
    c.fyid = s.FYID;
    c.companyId = s.CompanyID;
    c.userId = 1;
    documents::setCommonColumns(w.header, c);
    return w;
}

// Writes the document, its two ledger lines and its open item through SaveDocument, then adds the
// stock rows under the number that call returns.
qint64 ReturnFixture::storeTrade(int tranType, qint64 serial, const QDate& date, qint64 party, const QString& net,
                                 const QString& vendorInv, bool posted, bool cancelled) {
    const session::LoginState& s = session::loginState();
    documents::DocumentWrite w = headerOf(tranType, serial, date, posted, cancelled);
    const db::Decimal amount = db::Decimal::fromString(net);
    w.header.set("PartyCode2", party);
    w.header.set("D1", vendorInv);
    // The vendor's invoice date is a fixed text, independent of the document's date, and stays
    // empty when there is no vendor invoice number.
    w.header.set("D1Date", vendorInv.isEmpty() ? QString() : QStringLiteral("01/07/2020"));
    w.header.set("TrAmount", amount.toVariant());
    // The balance starts at the full amount, so nothing counts as returned or settled yet.
    w.header.set("Balance", amount.toVariant());
    w.header.set("LocationFrom", int(s.SLocation));
    w.header.set("LocationTo", int(s.SLocation));
    // Types 31 and 32 take the sale side; every other type is written as a purchase.
    const bool sale = tranType == 31 || tranType == 32;
    const qint64 second = sale ? 40001001 : 50001002;
    // The two lines mirror each other, so the entry balances. The invoice of 1000 debits 12001005
    // and credits 40001001; the bill of 2000 credits 21001005 and debits 50001002.
    w.ledgerLines = QVector<documents::LedgerLine>{
        {party, QString(), QString(), sale ? std::optional(amount) : std::nullopt, sale ? std::nullopt : std::optional(amount)},
        {second, QString(), QString(), sale ? std::nullopt : std::optional(amount), sale ? std::optional(amount) : std::nullopt}};
    const documents::AgingTable table = sale ? documents::AgingTable::AgingDr : documents::AgingTable::AgingCr;
    w.openItemTable = documents::agingTableName(table);
    w.openItems = QVector<QVariantMap>{documents::openItemRow(
        documents::invoiceItem(tranType, serial, date, party, amount, db::Decimal(), db::Decimal(), vendorInv), table)};
    // It sold (or bought) 50 of each item, moving no stock, so the stock figures stay the returns' own.
    w.header.set("InvLedger", 1);
    const qint64 tranNo = documents::SaveDocument(conn, w);
    for (const char* item : {"A010001", "A010002"})
        db::exec(conn, QString("INSERT INTO StockFlow (TranNo, Serial, ItemCode, %1) VALUES (?, ?, ?, 50)")
                           .arg(sale ? "StockOut" : "StockIn"),
                 {tranNo, item[6] == '1' ? 1 : 2, item});
    return tranNo;
}

documents::TradeDocument* ReturnFixture::open(const QString& window) { return openWindow(window); }

bool ReturnFixture::typeCell(int row, int column, const QString& text) {
    return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
}

QString ReturnFixture::cell(int row, int column) { return win->Grid->lineModel()->cellText(row, column); }

void ReturnFixture::type(QLineEdit* box, const QString& text) { windowtest::typeAndEnter(box, text); }

// Type 35 takes the reference in D1 and defaults to Gamma; any other window takes it in D2 and
// defaults to Beta. A cell that fails to take its text is recorded as a failure, but typing goes
// on.
void ReturnFixture::enter(const Note& n) {
    const bool sale = win->config().window.scope.tranType == 35;
    type(sale ? win->D1 : win->D2, n.reference);
    type(win->PartyCodeTxt, n.party.isEmpty() ? QString::number(sale ? kGamma : kBeta) : n.party);
    int row = 0;
    for (const auto& [code, qty] : n.lines) {
        EXPECT_TRUE(typeCell(row, documents::ItemColumn::ItemCode, code)) << code.toStdString();
        EXPECT_TRUE(typeCell(row, documents::ItemColumn::Quantity, qty)) << code.toStdString();
        // Lines go on every other grid row: the default note fills rows 0 and 2 and types nothing
        // in row 1.
        row += 2;
    }
    typeCarriage(win->Carriage, n.carriage);
    type(win->Received, n.paid);
}

void ReturnFixture::typeCarriage(QLineEdit* box, const QString& text) { windowtest::typeSignedAmount(box, text); }

qint64 ReturnFixture::lastOf(int tranType) {
    // With no document of the type MAX is null, which COALESCE turns into 0.
    return value("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = ?", {tranType}).toLongLong();
}

qint64 ReturnFixture::save(const Note& n) {
    enter(n);
    // Created after the typing, so the count below covers the boxes raised by the save itself.
    platform::ScriptedMessages boxes;
    const int type = win->config().window.scope.tranType;
    const qint64 before = lastOf(type);
    press(win->SaveBttn);
    if (boxes.count() > 0) {
        ADD_FAILURE() << boxes.last().text.toStdString();
        return 0;
    }
    const qint64 after = lastOf(type);
    return after != before ? after : before;
}

QStringList ReturnFixture::ledger(qint64 t) {
    QStringList out;
    QSqlQuery q =
        db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
    // A null Debit marks a credit line. The stored invoice reads "12001005 Dr 1000.00", then
    // "40001001 Cr 1000.00".
    while (q.next())
        out << q.value(0).toString() + (q.value(1).isNull() ? " Cr " + db::Decimal::fromVariant(q.value(2)).toString(2)
                                                            : " Dr " + db::Decimal::fromVariant(q.value(1)).toString(2));
    return out;
}

db::Decimal ReturnFixture::amount(const QString& sql, const QVariantList& binds) {
    return db::Decimal::fromVariant(value(sql, binds));
}

void ReturnFixture::expectRefusalsInOrder(const QVector<Fault>& faults) {
    QVector<windowtest::SaveFault> each;
    // Each closure holds its own copy of apply, because f is gone after the loop, and looks up win
    // only when it runs.
    for (const Fault& f : faults) each.append({f.name, [this, apply = f.apply] { apply(*win); }, f.message});
    // Rows are counted for the window's own type alone, so the stored invoice and bill do not
    // enter the count.
    const int type = win->config().window.scope.tranType;
    platform::ScriptedMessages boxes;
    windowtest::expectRefusalsInOrder(
        boxes, each,
        [this] {
            // Each fresh start cancels what is in the window, then types a valid note of one
            // A010001 against reference 7, leaving the faults as the only reason to refuse.
            press(win->CancelBttn);
            Note n;
            n.lines = {{"A010001", "1"}};
            enter(n);
        },
        win->SaveBttn, [this, type] { return rows("Transactions", "TranType = ?", {type}); });
}
