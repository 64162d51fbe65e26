/*
 * Sets up a company with three accounts and two items, then types, saves and reads back purchase
 * bills for the tests built on it. A test calls open() first, since typeCell, cell, enter and save
 * work on the window behind win. save() types the bill through enter() and presses the button,
 * while ledger(), lastBill() and amount() read the result from the database rather than from the
 * screen.
 */
#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/purchases/PurchaseWindows.h"
#include "platform/WindowRegistry.h"
#include "session/SharedLists.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace C = documents::ItemColumn;

void PurchaseFixture::SetUp() {
    DocumentFixture::SetUp();
    purchases::registerPurchaseWindows();
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, "
                   "NTN, CreditTerms, EmpID) VALUES "
                   "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101', 'ST-9', 'N-1', '30 days', 0), "
                   "(21001006, 'Delta Mills', 210, 21001, '', '', '', '', 'Cash', 0), "
                   "(12001005, 'Gamma Traders', 120, 12001, '', '', '', '', '', 0)");
    addBoltAndNut();
    login();
    // Comes after addBoltAndNut(), so that the two items are in the table when the shared list is
    // read.
    session::reloadItemList();
}

purchases::PurchaseBills* PurchaseFixture::open() { return openWindow("PurchaseBills"); }

bool PurchaseFixture::typeCell(int row, int column, const QString& text) {
    return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
}

QString PurchaseFixture::cell(int row, int column) { return win->Grid->lineModel()->cellText(row, column); }

void PurchaseFixture::type(QLineEdit* box, const QString& text) { windowtest::typeAndEnter(box, text); }

void PurchaseFixture::enter(const Bill& b) {
    if (!b.serial.isEmpty()) type(win->DocNo, b.serial);
    type(win->D1, b.vendorInv);
    type(win->PartyCodeTxt, b.vendor);
    int row = 0;
    for (const auto& [code, qty] : b.lines) {
        EXPECT_TRUE(typeCell(row, C::ItemCode, code)) << code.toStdString();
        EXPECT_TRUE(typeCell(row, C::Quantity, qty)) << code.toStdString();
        // The default two lines land on rows 0 and 2, so row 1 stays empty.
        row += 2;
    }
    type(win->Carriage, b.carriage);
    type(win->Received, b.paid);
    if (b.cancelled) win->CancelOption->setChecked(true);
}

qint64 PurchaseFixture::save(const Bill& b) {
    enter(b);
    platform::ScriptedMessages boxes;
    const qint64 before = lastBill();
    press(win->SaveBttn);
    // A box of any kind counts as a refusal. ADD_FAILURE does not stop the test, so the caller
    // goes on with 0 as the number.
    if (boxes.count() > 0) {
        ADD_FAILURE() << boxes.last().text.toStdString();
        return 0;
    }
    const qint64 after = lastBill();
    return after != before ? after : before;
}

QStringList PurchaseFixture::ledger(qint64 t) {
    QStringList out;
    QSqlQuery q = db::exec(conn, "SELECT AccCode, Debit, Credit FROM SubTransactions WHERE TranNo = ? ORDER BY Serial", {t});
    // A NULL debit marks a credit line; a debit stored as zero would still read "Dr 0.00".
    while (q.next())
        out << q.value(0).toString() + (q.value(1).isNull() ? " Cr " + db::Decimal::fromVariant(q.value(2)).toString(2)
                                                            : " Dr " + db::Decimal::fromVariant(q.value(1)).toString(2));
    return out;
}

// MAX over no rows is NULL, which becomes 0 here, so a company without bills needs no special
// case.
qint64 PurchaseFixture::lastBill() { return value("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 21").toLongLong(); }

db::Decimal PurchaseFixture::amount(const QString& sql, const QVariantList& binds) {
    return db::Decimal::fromVariant(value(sql, binds));
}
