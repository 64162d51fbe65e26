/*
 * Drives a receipt window from tests by key presses and mouse clicks, and reads back what it shows
 * and what the database holds. SetUp registers the windows, adds the accounts and logs in;
 * seedInvoice then writes invoices straight into the tables, and open brings up the window the
 * typing and picking helpers act on. They share the fixture's conn and win and the login state, so
 * seeding needs SetUp first, and a helper that touches win needs a successful open.
 */
#include "documents/ReceiptWindow.h"

#include "db/Connection.h"
#include "documents/accounts/PendingItemsList.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/accounts/SettlementGrid.h"
#include "documents/grids/JournalGrid.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

void ReceiptWindowTest::SetUp() {
    DocumentFixture::SetUp();
    documents::registerReceiptWindows();
    addAccount(kCustomer, "Alpha Traders", 120, 12001);
    addAccount(kOtherCustomer, "Beta Stores", 120, 12001);
    addAccount(kBank, "City Bank", 110, 11001);
    login();
    session::loginState().CurrencyName = "Rupees";
}

void ReceiptWindowTest::addAccount(qint64 code, const QString& name, int level1, int level2) {
    // OR IGNORE lets accounts share a level-2 group: both customers go under 12001, and a group
    // already there keeps the name it has.
    db::exec(conn, "INSERT OR IGNORE INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (?, ?, ?)",
             {level2, name, level1});
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
             {code, name, level1, level2});
}

qint64 ReceiptWindowTest::seedInvoice(int type, qint64 serial, const QDate& date, qint64 party,
                                      const QString& amount, const QString& salesTax, bool posted,
                                      bool cancelled) {
    const session::LoginState& s = session::loginState();
    // The new row's id is the TranNo that ties the open item and both ledger lines to this header.
    // Posted and Cancel are set on the header alone; the other rows are written the same way
    // whatever the flags.
    const qint64 tranNo =
        db::exec(conn,
                 "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, PartyCode, TrAmount, FYID, "
                 "CompanyID, UserAdded, UserEdited, Posted, Cancel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?)",
                 {serial, serial, date.toString(Qt::ISODate), type, party, db::Decimal::fromString(amount).toVariant(),
                  s.FYID, s.CompanyID, posted ? 1 : 0, cancelled ? 1 : 0})
            .lastInsertId()
            .toLongLong();
    // For type 31 TrAmountExTax holds the sales tax, for other types the whole amount: 1170 with
    // tax 170 stores 170 as type 31 but 1170 as type 32. Both payment columns start at 0, so the
    // invoice is wholly open.
    db::exec(conn,
             "INSERT INTO AgingDr (TranNo, TranType, InvType, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TrAmount, "
             "TrAmountExTax, Payment, TotPayment, FYID, CompanyID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)",
             {tranNo, type, type, serial, serial, date.toString(Qt::ISODate), date.toString(Qt::ISODate), party,
              db::Decimal::fromString(amount).toVariant(),
              db::Decimal::fromString(type == 31 ? salesTax : amount).toVariant(), s.FYID, s.CompanyID});
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?, ?, 'x', ?)",
             {tranNo, party, db::Decimal::fromString(amount).toVariant()});
    // The credit equals the customer's debit, tax included, so the entry balances without a tax
    // line of its own.
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Credit) VALUES (?, 40001001, 'Sales', ?)",
             {tranNo, db::Decimal::fromString(amount).toVariant()});
    return tranNo;
}

documents::SettlementVoucher* ReceiptWindowTest::open(const QString& name) {
    if (openWindow(name)) win->TrDate->setDate(inYear(20));
    return win;
}

void ReceiptWindowTest::typeBox(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    // Typing over the whole text, as a user does.
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    else QTest::keyClicks(box, text);
}

bool ReceiptWindowTest::typeCell(int row, int column, const QString& text) {
    return windowtest::typeGridCell(win->AgingGrid, row, column, text, windowtest::Clearing::TypeOver);
}

QString ReceiptWindowTest::cell(int row, int column) const {
    return win->AgingGrid->model()->index(row, column).data().toString();
}

bool ReceiptWindowTest::typePetty(int row, int column, const QString& text) {
    return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::TypeOver);
}

QString ReceiptWindowTest::pettyCell(int row, int column) const {
    return win->Grid->model()->index(row, column).data().toString();
}

void ReceiptWindowTest::pickPending(int line) {
    // The list opens while F4 is being handled, so the runner that answers it must be in place
    // before the key is sent. A negative line returns without choosing.
    platform::WindowRegistry::instance().setModalRunner([line](QWidget* w) {
        auto* list = qobject_cast<documents::PendingItemsList*>(w);
        if (!list || line < 0) return;
        list->InvoicesGrid->setCurrentIndex(list->InvoicesGrid->model()->index(line, 0));
        list->chooseCurrent();
    });
    win->AgingGrid->setFocus();
    QTest::keyClick(win->AgingGrid, Qt::Key_F4);
    platform::WindowRegistry::instance().resetModalRunner();
}

void ReceiptWindowTest::choosePetty(bool petty) {
    // A click also emits clicked(), which setChecked would not.
    QTest::mouseClick(petty ? win->RecOpt_1 : win->RecOpt_0, Qt::LeftButton);
}

QStringList ReceiptWindowTest::ledger(qint64 tranNo) {
    QSqlQuery q = db::exec(conn,
                           "SELECT AccCode, AccName, \"Desc\", Debit, Credit FROM SubTransactions WHERE TranNo = ? "
                           "ORDER BY Serial",
                           {tranNo});
    QStringList out;
    // NULL becomes an empty field, so a debit of 1000 without description reads
    // "12001002|x||1000.00|", while a stored zero would read 0.00.
    const auto amount = [](const QVariant& v) {
        return v.isNull() ? QString() : db::Decimal::fromVariant(v).toString(2);
    };
    while (q.next())
        out << QString("%1|%2|%3|%4|%5")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), amount(q.value(3)),
                        amount(q.value(4)));
    return out;
}

db::Decimal ReceiptWindowTest::openBalance(qint64 serial, const QDate& date, qint64 party, int kind) {
    const session::LoginState& s = session::loginState();
    documents::InvoiceKey k;
    k.docNo = serial;
    k.tranDate = date;
    k.partyCode = party;
    k.invType = kind;
    return documents::invoiceBalance(conn, documents::AgingTable::AgingDr, k, s.FYID, s.CompanyID);
}
