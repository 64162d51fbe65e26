#include "documents/purchases/PurchaseFixture.h"

#include "db/Connection.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/purchases/PurchaseWindows.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

void PurchaseFixture::SetUp() {
    DocumentFixture::SetUp();
    purchases::registerPurchaseWindows();
    db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Address, Phone, SalesTaxRegnNo, "
                   "NTN, CreditTerms) VALUES "
                   "(21001005, 'Beta Supplies', 210, 21001, '4 Mill Road', '555-0101', 'ST-9', 'N-1', '30 days'), "
                   "(21001006, 'Delta Mills', 210, 21001, '', '', '', '', 'Cash'), "
                   "(12001005, 'Gamma Traders', 120, 12001, '', '', '', '', '')");
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A')");
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, CatID, SubCatID, Unit, PurchasePrice, "
                   "SellingPrice, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                   "('A010001', 'Bolt', 'Steel bolt', 'A', 'A01', 'Pcs', 10.5, 14, 1, 16, 1, 0, 0), "
                   "('A010002', 'Nut', 'Brass nut', 'A', 'A01', 'Kg', 200, 260, 1, 17, 0, 1, 0)");
    db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName, Description) "
                   "SELECT COALESCE(MAX(LocationID), 0) + 1, 'Yard', '' FROM StockLocation");
    login();
    session::reloadItemList();
}

void PurchaseFixture::fillLine(documents::LineBatch& lines, int row, const LineIn& l) {
    using db::Decimal;
    const Decimal qty = Decimal::fromString(l.qty), rate = Decimal::fromString(l.rate);
    const Decimal value = (qty * rate).roundHalfAwayFromZero(2);
    const Decimal gst = Decimal::fromString(l.gst), sed = Decimal::fromString(l.sed);
    const QString name = l.code == "A010002" ? "Nut" : "Bolt";
    lines.setValue(row, "ItemCode", l.code);
    lines.setValue(row, "ItemName", name);
    lines.setValue(row, "Unit", l.code == "A010002" ? "Kg" : "Pcs");
    lines.setValue(row, "StockIn", qty.toVariant());
    lines.setValue(row, "Rate", rate.toVariant());
    lines.setValue(row, "GrossAmt", value.toVariant());
    lines.setValue(row, "DiscAmt", 0);
    lines.setValue(row, "ItemValue", value.toVariant());
    lines.setValue(row, "Tax1Amt", gst.toVariant());
    lines.setValue(row, "Tax2Amt", sed.toVariant());
    lines.setValue(row, "TotalInclTax", (value + gst + sed).toVariant());
}

documents::LineBatch PurchaseFixture::newLines() {
    return documents::LineBatch::open(conn, documents::itemLineTable(), 0, purchases::kLineCapacity);
}

purchases::BillEntry PurchaseFixture::entry(documents::LineBatch& lines) {
    purchases::BillEntry e;
    e.serialText = "1";
    e.date = inYear(5);
    e.vendorInvNo = "V-77";
    e.vendorInvDate = "01-07";
    e.expenseCode = "50001002";
    e.expenseName = "Purchases";
    e.vendorCode = QString::number(kBeta);
    e.vendorName = "Beta Supplies";
    e.terms = "30 days";
    e.posted = true;
    e.locationListed = true;
    e.locationId = session::loginState().SLocation;
    e.lines = &lines;
    return e;
}

purchases::BillContext PurchaseFixture::context() const {
    const session::LoginState& s = session::loginState();
    purchases::BillContext c;
    c.fyid = s.FYID;
    c.companyId = s.CompanyID;
    c.fyStart = s.FYStart;
    c.fyEnd = s.FYEnd;
    c.userId = s.VeskUser;
    c.stockFlag = s.InvPB;
    return c;
}

qint64 PurchaseFixture::store(purchases::BillEntry& e) {
    if (const auto r = purchases::billChecks(conn, context(), e)) {
        ADD_FAILURE() << "refused: " << r->text.toStdString();
        return 0;
    }
    return purchases::saveBill(conn, context(), e);
}
