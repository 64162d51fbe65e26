/*
 * Builds the company that the production tests run against and gives them ways to drive the
 * windows and read back what was stored. SetUp fills the item, location, account, job and employee
 * tables through the fixture's connection and sets the login state, which inHand and storeBill
 * later read for the financial year. The typing helpers work on the open production window or on a
 * grid passed in, through key events where a user would type. The reading helpers go straight to
 * the tables, so a test can compare the screen with the stored rows.
 */
#include "documents/production/ProductionFixture.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/production/ProductionWindows.h"
#include "documents/stock/StockWindows.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

void ProductionFixture::SetUp() {
    // The base set-up comes first, since the steps below use its connection and login.
    DocumentFixture::SetUp();
    documents::registerProductionWindows();
    login();
    // A reference to the shared login state, so these assignments are seen by the code that reads
    // it later. They follow login() so that they are not made before the user is logged in.
    session::LoginState& s = session::loginState();
    s.CurrencyName = "Rupees";
    s.CurrencySymbol = "Rs";
    s.SLocation = kMainStore;
    s.AutoPost = 1;
    db::exec(conn, "INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('Service', 'Service')");
    db::exec(conn, "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                   "('S01', 'Labour', 'Service')");
    // A010001 has a valuation cost of 4 but a purchase price of 3.5, and A010002 has 2.5 against
    // 2, so an amount tells which of the two was used. P010001 starts at cost 0.
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, PurchasePrice, "
                   "Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, ValuationType, Status, CatID, SubCatID) VALUES "
                   "('A010001', 'Bolt', 'Pcs', 4, 3.5, 1, 17, 1, 0, 1, 0, 'A', 'A01'), "
                   "('A010002', 'Nut', 'Kg', 2.5, 2, 0, 3, 1, 0, 1, 0, 'A', 'A01'), "
                   "('A010003', 'Old Washer', 'Pcs', 1, 1, 1, 0, 1, 0, 1, 1, 'A', 'A01'), "
                   "('A010004', 'Plate', 'Pcs', 10, 9, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                   "('P010001', 'Bracket', 'Pcs', 0, 0, 1, 0, 1, 0, 1, 0, 'A', 'A01'), "
                   "('S010001', 'Fitting', 'Job', 0, 0, 1, 0, 1, 0, 0, 0, 'Service', 'S01')");
    // Runs after the insert so that the shared list is read with these items in it. A test that
    // adds items of its own has to reload it again.
    session::reloadItemList();
    db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store'), (2, 'Shop')");
    db::exec(conn, "INSERT OR IGNORE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, 'Steel Works', 210, "
                   "21001)",
             {kVendor});
    job = addJob(7, "Boiler");
    employee = addEmployee("Asif");
}

void ProductionFixture::TearDown() {
    // The QPointer is null if the window was never opened or is already gone, and deleting null
    // does nothing. The window goes before the base class takes down what it stands on.
    delete bill.data();
    WindowFixture<documents::Production>::TearDown();
}

documents::Production* ProductionFixture::openProduction() { return openWindow(QStringLiteral("Production")); }

documents::BillofMaterial* ProductionFixture::openBill() {
    // The cast gives null if the registry returns nothing or another kind of window; the caller
    // then gets null, which the tests assert on.
    bill = qobject_cast<documents::BillofMaterial*>(
        platform::WindowRegistry::instance().open(QStringLiteral("BillofMaterial"), platform::WindowMode::Child));
    if (bill) windowtest::showActive(bill);
    return bill;
}

bool ProductionFixture::typeCell(documents::ItemLineGrid* g, int row, int column, const QString& text) {
    if (!windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::DeleteFirst)) return false;
    // An editor still present in the cell means the edit did not close, so Esc drops it. The
    // result is true in that case too: it says that the text was typed, not that it was accepted,
    // and a caller must read the cell to know.
    if (QWidget* ed = g->indexWidget(g->model()->index(row, column))) QTest::keyClick(ed, Qt::Key_Escape);
    return true;
}

bool ProductionFixture::pasteCell(documents::ItemLineGrid* g, int row, int column, const QString& text) {
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, column));
    QTest::keyClick(g, Qt::Key_F2);
    // No editor in the cell after F2 means that it cannot be edited, and nothing is pasted.
    QWidget* ed = g->indexWidget(g->currentIndex());
    if (!ed) return false;
    windowtest::pasteOver(ed, text);
    return true;
}

void ProductionFixture::enterComponents(const QVector<QStringList>& lines, int firstRow) {
    namespace C = documents::ItemColumn;
    for (int i = 0; i < lines.size(); ++i) {
        // value() gives an empty string past the end of the list, so {"A010004", "1"} types a code
        // and a quantity and leaves the rate as the grid has it.
        const QStringList& l = lines[i];
        typeCell(win->GridIn, firstRow + i, C::ItemCode, l.value(0));
        if (!l.value(1).isEmpty()) typeCell(win->GridIn, firstRow + i, C::Quantity, l.value(1));
        if (!l.value(2).isEmpty()) typeCell(win->GridIn, firstRow + i, C::Rate, l.value(2));
    }
}

void ProductionFixture::enterProduct(const QString& code, const QString& quantity, const QString& rate) {
    namespace C = documents::ItemColumn;
    // The product is always typed into the first row of GridOut, the row that the import tests
    // read back.
    typeCell(win->GridOut, 0, C::ItemCode, code);
    if (!quantity.isEmpty()) typeCell(win->GridOut, 0, C::Quantity, quantity);
    if (!rate.isEmpty()) typeCell(win->GridOut, 0, C::Rate, rate);
}

void ProductionFixture::typeCost(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);  // typed over the selected text
    // Tab takes the focus away, which ends the edit as it would for a user.
    QTest::keyClick(box, Qt::Key_Tab);
}

void ProductionFixture::chooseText(QComboBox* box, const QString& text) {
    // findText gives -1 for a text that is not in the list, which clears the selection; the edit
    // text is then set either way.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

db::Decimal ProductionFixture::inHand(const QString& item, int location) {
    // Adds whole ten-thousandths instead of floating-point quantities: 12.5 counts as 125000.
    // ROUND comes before CAST because CAST alone would cut off a value held slightly too low. Only
    // posted, uncancelled documents outside InvLedger count, so the bills written by storeBill do
    // not move stock. With no rows the sum is NULL and the result 0.
    const QVariant v = value("SELECT SUM(CAST(ROUND(COALESCE(f.StockIn, 0) * 10000) AS INTEGER) - "
                             "CAST(ROUND(COALESCE(f.StockOut, 0) * 10000) AS INTEGER)) "
                             "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                             "WHERE f.ItemCode = ? AND f.LocationID = ? AND t.FYID = ? AND t.CompanyID = ? "
                             "AND t.Posted <> 0 AND t.Cancel = 0 AND t.InvLedger = 0",
                             {item, location, session::loginState().FYID, session::loginState().CompanyID});
    return db::Decimal::fromRaw(v.toLongLong());
}

QStringList ProductionFixture::flowRows(qint64 tranNo) {
    // StockIn IS NOT NULL is 0 for components and 1 for products, so the components come first and
    // the product last, although both number their Serial from 1. A NULL column becomes an empty
    // cell, hence the double bars in the expected rows.
    QSqlQuery q = db::exec(conn,
                           "SELECT Serial, ItemCode, StockIn, StockOut, LocationID, Rate, GrossAmt FROM StockFlow "
                           "WHERE TranNo = ? ORDER BY StockIn IS NOT NULL, Serial",
                           {tranNo});
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i) cells << q.value(i).toString();
        out << cells.join('|');
    }
    return out;
}

QStringList ProductionFixture::ledgerRows(qint64 tranNo) {
    // Serial order puts the debit to finished goods first in the productions tested, and the side
    // that is NULL reads as empty.
    QSqlQuery q = db::exec(conn, "SELECT AccCode, AccName, Debit, Credit FROM SubTransactions WHERE TranNo = ? "
                                 "ORDER BY Serial",
                           {tranNo});
    QStringList out;
    while (q.next())
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}
                   .join('|');
    return out;
}

db::Decimal ProductionFixture::itemCost(const QString& item) {
    return db::Decimal::fromVariant(value("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?", {item}));
}

qint64 ProductionFixture::storeBill(int companyId, int docNo, const QString& product, const QString& labour,
                                    const QString& overhead, const QVector<BillLineSpec>& lines) {
    const session::LoginState& s = session::loginState();
    // Each line is rounded to the cent before it is added, as its GrossAmt is below. For 2 at 4
    // and 3 at 2.50 the materials are 15.50; with labour 1.50 and overheads 0.50 the total is
    // 17.50.
    db::Decimal materials;
    for (const BillLineSpec& l : lines)
        materials +=
            db::Decimal::productRounded(db::Decimal::fromString(l.quantity), db::Decimal::fromString(l.rate), 2);
    const db::Decimal total = materials + db::Decimal::fromString(labour) + db::Decimal::fromString(overhead);
    const QString name = value("SELECT ItemName FROM StockLevel3 WHERE ItemCode = ?", {product}).toString();
    // Several columns carry something other than their names say: Text1 and Text2 hold the
    // product's code and name, Discount the materials, Tax1 the labour, Tax2 the overheads and
    // AdditionalTax the quantity the bill makes, here 1. Posted 0 with Cancel and InvLedger 1
    // keeps the bill out of inHand.
    const qint64 tranNo =
        db::exec(conn,
                 "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", Text1, Text2, Text3, Discount, "
                 "Tax1, Tax2, AdditionalTax, TrAmount, FYID, CompanyID, UserAdded, UserEdited, TimeAdded, TimeEdited, "
                 "Posted, Cancel, InvLedger) VALUES (?, ?, ?, 95, 'Standard', ?, ?, 'Pcs', ?, ?, ?, 1, ?, ?, ?, 1, 1, "
                 "'2026-07-01 10:00:00', '2026-07-01 10:00:00', 0, 1, 1)",
                 {docNo, docNo, s.FYStart.toString(Qt::ISODate), product, name, materials.toVariant(),
                  db::Decimal::fromString(labour).toVariant(), db::Decimal::fromString(overhead).toVariant(),
                  total.toVariant(), s.FYID, companyId})
            .lastInsertId()
            .toLongLong();
    int serial = 0;
    for (const BillLineSpec& l : lines) {
        const db::Decimal q = db::Decimal::fromString(l.quantity), r = db::Decimal::fromString(l.rate);
        const db::Decimal amount = db::Decimal::productRounded(q, r, 2);
        const QString itemName = value("SELECT ItemName FROM StockLevel3 WHERE ItemCode = ?", {l.item}).toString();
        // Components are stored as StockOut rows at location 1, numbered from 1 in the order
        // given, under the TranNo of the header just inserted.
        db::exec(conn,
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, StockOut, Unit, Rate, GrossAmt, DiscAmt, "
                 "ItemValue, TotalInclTax, LocationID, Packs, PackPcs) VALUES (?, ?, ?, ?, ?, 'Pcs', ?, ?, 0, ?, ?, 1, "
                 "1, 1)",
                 {tranNo, ++serial, l.item, itemName, q.toVariant(), r.toVariant(), amount.toVariant(),
                  amount.toVariant(), amount.toVariant()});
    }
    return tranNo;
}
