#include "documents/sales/SaleInvoiceWindow.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/sales/SalesWindows.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

void SaleInvoiceWindowTest::SetUp() {
    DocumentFixture::SetUp();
    documents::registerSalesWindows();
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware'), ('S', 'Service')");
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Pipes', 'A'), "
                   "('S01', 'Labour', 'S')");
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, SellingPrice, PurchasePrice, Tax1RateType, "
                   "Tax1Rate, Tax2RateType, Tax2Rate, Status, CatID, SubCatID, Description) VALUES "
                   "('P001', 'Steel Pipe', 'Pcs', 125.5, 100, 1, 17, 1, 0, 0, 'A', 'A01', 'Half inch'), "
                   "('P002', 'Elbow', 'Pcs', 12.5, 10, 1, 17, 1, 0, 0, 'A', 'A01', ''), "
                   "('SERVICE', 'Fitting work', 'Job', 0, 0, 1, 0, 1, 0, 0, 'S', 'S01', '')");
    db::exec(conn, "UPDATE AccLevel3 SET Address = 'Mall Road', Phone = '042-1', SalesTaxRegnNo = 'ST-9', "
                   "NTN = 'N-1', CreditTerms = '30 days', CreditLimit = 0 WHERE AccCode = 12001002");
    if (!db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 12001002").toInt())
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, "
                       "NTN, CreditTerms, CreditLimit) VALUES (12001002, 'Rafiq Traders', 120, 12001, 'Mall Road', "
                       "'042-1', 'ST-9', 'N-1', '30 days', 0)");
    login();
    session::loginState().CurrencyName = "Rupees";
    session::loginState().CurrencySymbol = "Rs";
    session::reloadItemList();
}

documents::SaleInvoices* SaleInvoiceWindowTest::open() { return openWindow("SaleInvoices"); }

bool SaleInvoiceWindowTest::typeCell(int row, int column, const QString& text) {
    return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::DeleteFirst);
}

QString SaleInvoiceWindowTest::cell(int row, int column) const { return win->Grid->lineModel()->cellText(row, column); }

void SaleInvoiceWindowTest::enterLine(int row, const QString& item, const QString& quantity, const QString& rate) {
    namespace C = documents::ItemColumn;
    typeCell(row, C::ItemCode, item);
    typeCell(row, C::Quantity, quantity);
    if (!rate.isEmpty()) typeCell(row, C::Rate, rate);
}

void SaleInvoiceWindowTest::addStock(const QString& item, const QString& quantity) {
    const qint64 tranNo = db::addRow(conn, "Transactions", {"TranType", "DocNo", "TranDate", "FYID", "CompanyID", "Posted",
                                                            "Cancel", "InvLedger"},
                                     {21, 900 + rows("Transactions", "TranType = 21"), inYear(1).toString(Qt::ISODate),
                                      session::loginState().FYID, 1, 1, 0, 0});
    db::addRow(conn, "StockFlow", {"TranNo", "Serial", "ItemCode", "StockIn"}, {tranNo, 1, item, quantity.toDouble()});
}

void SaleInvoiceWindowTest::walkInOnCredit(SaleInvoiceWindowTest& t) {
    t.typeInto(t.win->PartyCodeTxt, "12001001");
    t.typeInto(t.win->PartyNameTxt, "Counter");
    // The totals keep received at the net total; a stored lower amount leaves a balance.
    const QSignalBlocker quiet(t.win->Received);
    t.win->Received->setText("10.00");
    t.win->Balance->setText("90.00");
}

void SaleInvoiceWindowTest::addOpeningInvoice(qint64 serial, const QDate& date, qint64 party) {
    const int fy = session::loginState().FYID;
    const qint64 ob =
        value("SELECT TranNo FROM Transactions WHERE TranType = 11 AND CompanyID = 1 AND FYID = ?", {fy}).toLongLong();
    db::addRow(conn, "AgingDr",
               {"TranNo", "DocNo", "TranDate", "PartyCode", "TranType", "InvType", "TrAmount", "FYID", "CompanyID"},
               {ob, serial, date.toString(Qt::ISODate), party, 11, 11, 500, fy, 1});
}
