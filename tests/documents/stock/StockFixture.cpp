/*
 * Seeds a small stock catalogue, drives a stock window through its widgets and reads back what
 * reached the database. SetUp goes in order: windows registered, a login, the session's settings,
 * then the rows that tests rely on. The typing helpers act on `win`, so open() has to come before
 * them. inHand, flowRows and ledgerRows query the tables directly, so a test can hold stored rows
 * against what was typed.
 */
#include "documents/stock/StockFixture.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/stock/StockWindows.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

void StockFixture::SetUp() {
    DocumentFixture::SetUp();
    documents::registerStockWindows();
    login();
    session::LoginState& s = session::loginState();
    s.CurrencyName = "Rupees";
    s.CurrencySymbol = "Rs";
    s.SLocation = kMainStore;
    s.AutoPost = 1;
    db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('Service', 'Service')");
    db::exec(conn, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                   "('S01', 'Labour', 'Service')");
    // Bolt and Nut have a ValuationCost2 unlike their PurchasePrice (4 and 3.5, 2.5 and 2), so a
    // rate shows which of the two a window took. Old Washer alone has Status 1.
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, PurchasePrice, "
                   "Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                   "('A010001', 'Bolt', 'Pcs', 4, 3.5, 1, 17, 1, 0, 1, 0, 'A', 'A01'), "
                   "('A010002', 'Nut', 'Kg', 2.5, 2, 0, 3, 1, 0, 1, 0, 'A', 'A01'), "
                   "('A010003', 'Old Washer', 'Pcs', 1, 1, 1, 0, 1, 0, 1, 1, 'A', 'A01'), "
                   "('S010001', 'Fitting', 'Job', 0, 0, 1, 0, 1, 0, 0, 0, 'Service', 'S01')");
    // Comes after the inserts, so the shared item list is rebuilt with these rows in the table.
    session::reloadItemList();
    db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store'), (2, 'Shop')");
    job = addJob(7, "Boiler");
    employee = addEmployee("Asif");
}

documents::StockDocument* StockFixture::open(const QString& name) { return openWindow(name); }

// True means only that the cell opened and the text was typed; a value the grid then refused also
// gives true, so look at cell() for what it holds.
bool StockFixture::typeCell(int row, int column, const QString& text) {
    documents::ItemLineGrid* g = win->Grid;
    if (!windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::DeleteFirst)) return false;
    // A refused value keeps the cell open: leave it as the user's Esc would.
    if (g->indexWidget(g->model()->index(row, column))) QTest::keyClick(g->indexWidget(g->model()->index(row, column)), Qt::Key_Escape);
    return true;
}

QString StockFixture::cell(int row, int column) const { return win->Grid->lineModel()->cellText(row, column); }

void StockFixture::enterLines(const QVector<QStringList>& lines, int firstRow) {
    namespace C = documents::ItemColumn;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList& l = lines[i];
        // The code goes in first, and a later field left out is skipped: value() gives an empty
        // string past the end of the list, so {code, quantity} leaves the rate untyped.
        typeCell(firstRow + i, C::ItemCode, l.value(0));
        if (!l.value(1).isEmpty()) typeCell(firstRow + i, C::Quantity, l.value(1));
        if (!l.value(2).isEmpty()) typeCell(firstRow + i, C::Rate, l.value(2));
    }
}

void StockFixture::setSerial(const QString& serial) {
    win->DocNo->selectAll();
    // Backspace over the selection counts as a user's edit and emits textEdited, which setText
    // alone does not.
    QTest::keyClick(win->DocNo, Qt::Key_Backspace);
    win->DocNo->setText(serial);
}

void StockFixture::chooseText(QComboBox* box, const QString& text) {
    // Text not in the list gives index -1, which clears the selection, and setEditText still puts
    // it in an editable box.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

db::Decimal StockFixture::inHand(const QString& item, int location) {
    // Each side is rounded to whole ten-thousandths before summing, so the total is exact integer
    // arithmetic: 2.5 in and 1 out give 25000 - 10000 = 15000, which fromRaw turns into 1.5. With
    // no matching line the sum is null and reads as 0.
    const QVariant v = value("SELECT SUM(CAST(ROUND(COALESCE(f.StockIn, 0) * 10000) AS INTEGER) - "
                             "CAST(ROUND(COALESCE(f.StockOut, 0) * 10000) AS INTEGER)) "
                             "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                             "WHERE f.ItemCode = ? AND f.LocationID = ? AND t.FYID = ? AND t.CompanyID = ? "
                             "AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0",
                             {item, location, session::loginState().FYID, session::loginState().CompanyID});
    return db::Decimal::fromRaw(v.toLongLong());
}

QStringList StockFixture::flowRows(qint64 tranNo) {
    // The test on StockIn sorts 0 before 1, so rows without a StockIn come first and a transfer
    // lists its out lines ahead of its in lines. A null column becomes an empty field between the
    // bars.
    QSqlQuery q = db::exec(conn,
                           "SELECT Serial, ItemCode, StockIn, StockOut, LocationID, JobID FROM StockFlow "
                           "WHERE TranNo = ? ORDER BY StockIn IS NOT NULL, Serial",
                           {tranNo});
    QStringList out;
    while (q.next())
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString()}
                   .join('|');
    return out;
}

QStringList StockFixture::ledgerRows(qint64 tranNo) {
    QSqlQuery q = db::exec(conn, "SELECT AccCode, AccName, Debit, Credit FROM SubTransactions WHERE TranNo = ? "
                                 "ORDER BY Serial",
                           {tranNo});
    QStringList out;
    while (q.next())
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}
                   .join('|');
    return out;
}

qint64 StockFixture::storeHeader(int type, int serial) {
    // Dated the first day of the year, so it falls inside it; columns not named here, such as
    // Posted and Cancel, keep their table defaults.
    return db::exec(conn,
                    "INSERT INTO Transactions (DocNo, TranType, FYID, CompanyID, TranDate, UserAdded, UserEdited) "
                    "VALUES (?, ?, ?, 1, ?, 1, 1)",
                    {serial, type, session::loginState().FYID, session::loginState().FYStart.toString(Qt::ISODate)})
        .lastInsertId()
        .toLongLong();
}
