#include "documents/stock/OpeningFYInv.h"

#include "masters/MastersFixture.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "db/OtherProgram.h"
#include "documents/stock/StockOpeningWindows.h"
#include "masters/InventoryWindows.h"
#include "documents/stock/OpeningBalancesInv.h"
#include "platform/WindowRegistry.h"
#include "session/WeightedCosts.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class OpeningFYInvTest : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        registerInventoryWindows();
        documents::registerStockOpeningWindows();
        db::exec(conn, "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Annex')");
        db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
        db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A'), "
                       "('S1', 'Repairs', 'Service')");
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax2RateType, "
                       "Status, CatID, SubCatID) VALUES ('A010001', 'Bolt', 'Pcs', 0.1, 1, 0, 1, 'A', 'A01'), "
                       "('A010002', 'Nut', 'Pcs', 2, 1, 1, 0, 'A', 'A01'), ('FIX', 'Fixing', '', 5, 1, 1, 0, 'Service', 'S1')");
        session::reloadItemList();
        session::loginState().SLocation = 1;
        db::exec(conn, "INSERT INTO FinancialYear (FYID, Abbreviation, FinancialYearStart, FinancialYearEnd) "
                       "VALUES (90, 'Old', '2001-07-01', '2002-06-30')");
        doc = *openingBalanceDocument(conn, session::loginState().FYID, session::loginState().CompanyID);
        // The old year: posted stock in and out at two locations, and documents that must not count.
        auto header = [&](int tranNo, int posted, int cancel, int invLedger, int company = 1) {
            db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, FYID, CompanyID, Posted, Cancel, InvLedger) "
                           "VALUES (?, 45, 90, ?, ?, ?, ?)",
                     {tranNo, company, posted, cancel, invLedger});
        };
        header(801, 1, 0, 0);
        header(802, 0, 0, 0);
        header(803, 1, 1, 0);
        header(804, 1, 0, 1);
        header(805, 1, 0, 0, 2);
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, LocationID) VALUES "
                       "(801, 1, 'A010001', 0.1, NULL, 1), (801, 2, 'A010001', 0.2, NULL, 1), "
                       "(801, 3, 'A010002', 1, 3, 1), (801, 4, 'A010002', 4, 4, 2), (801, 5, 'FIX', 1, 0, 1), "
                       "(802, 1, 'A010001', 50, 0, 1), (803, 1, 'A010001', 50, 0, 1), (804, 1, 'A010001', 50, 0, 1), "
                       "(805, 1, 'A010001', 50, 0, 1)");
    }
    // The figures of the document's lines (those `rows` picks), by item and location.
    QString imported(const char* figures, const char* rows = "1") {
        return db::scalar(conn,
                          QString("SELECT group_concat(%1, ',') FROM (SELECT * FROM StockFlow WHERE TranNo = ? AND %2 "
                                  "ORDER BY ItemCode, LocationID)")
                              .arg(figures, rows),
                          {doc})
            .toString();
    }
    qint64 doc = 0;
};

TEST_F(OpeningFYInvTest, CarriesEachItemAndLocationBalanceExactly) {
    EXPECT_EQ(importYearBalances(conn, 90, 1, doc), 3);
    EXPECT_EQ(imported("ItemCode || '@' || LocationID || ':' || StockIn || ':' || Rate || ':' || GrossAmt || ':' || "
                       "TotalInclTax || ':' || Serial || ':' || Tax2RateType"),
              "A010001@1:0.3:0.1:0.03:0.03:0:0,A010002@1:-2.0:2.0:-4.0:-4.0:0:1,A010002@2:0.0:2.0:0.0:0.0:0:1");
}

// A balance is valued at the item's cost rounded once to the cent, as the
// opening balances window prices a line: 0.485 x 2466.67 = 1196.33495.
TEST_F(OpeningFYInvTest, ValuesABalanceAtItsCostRoundedOnceToTheCent) {
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, Tax1RateType, Tax2RateType, "
                   "Status, CatID, SubCatID) VALUES ('A010003', 'Perfume', 'Ltr', 2466.67, 1, 1, 0, 'A', 'A01')");
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut, LocationID) VALUES "
                   "(801, 6, 'A010003', 0.485, NULL, 1)");
    EXPECT_EQ(importYearBalances(conn, 90, 1, doc), 4);
    EXPECT_EQ(imported("StockIn || ':' || Rate || ':' || GrossAmt || ':' || ItemValue || ':' || TotalInclTax",
                       "ItemCode = 'A010003'"),
              "0.485:2466.67:1196.33:1196.33:1196.33");
}

// A weighted item is valued at what the company's last cost pass of the year imported from left,
// here 150 at 12.00, not at the column another program's pass of company 2 (10 at 30.00) has
// left since; an item valued by hand at the column.
TEST_F(OpeningFYInvTest, ValuesAWeightedItemAtItsOwnCompanysLastCostOfThatYear) {
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Unit, ValuationCost2, ValuationType, Tax1RateType, "
                   "Tax2RateType, Status, CatID, SubCatID) VALUES ('A010003', 'Widget', 'Pcs', 0, 1, 1, 1, 0, 'A', 'A01')");
    db::exec(conn, "INSERT INTO Transactions (TranNo, TranType, TranDate, FYID, CompanyID, Posted, Cancel, InvLedger) "
                   "VALUES (806, 21, '2001-08-01', 90, 1, 1, 0, 0), (807, 21, '2001-08-01', 90, 2, 1, 0, 0)");
    db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, ItemValue, LocationID) VALUES "
                   "(806, 1, 'A010003', 150, 1800, 1), (807, 1, 'A010003', 10, 300, 1)");
    session::refreshWeightedCosts(conn, {1, 90, QDate(2002, 6, 30), false});
    OtherProgram other(conn, "other-workstation");
    session::refreshWeightedCosts(other.db(), {2, 90, QDate(2002, 6, 30), false});
    ASSERT_EQ(db::scalar(conn, "SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A010003'").toDouble(), 30.0);

    EXPECT_EQ(importYearBalances(conn, 90, 1, doc), 4);
    EXPECT_EQ(imported("ItemCode || ':' || StockIn || ':' || Rate || ':' || ItemValue", "LocationID = 1"),
              "A010001:0.3:0.1:0.03,A010002:-2.0:2.0:-4.0,A010003:150.0:12.0:1800.0");
}

TEST_F(OpeningFYInvTest, TheDialogChecksTheYearAndHandsTheLinesBack) {
    auto* window = show(new OpeningBalancesInv);
    platform::ScriptedMessages boxes;
    bool ran = false;
    platform::WindowRegistry::instance().setModalRunner([&](QWidget* w) {
        auto* d = qobject_cast<OpeningFYInv*>(w);
        ASSERT_NE(d, nullptr);
        ran = true;
        click(d->ImportBttn);
        EXPECT_EQ(boxes.last().text, "Select correct financial year.");
        d->FinYearList->setCurrentIndex(d->FinYearList->findData(session::loginState().FYID));
        click(d->ImportBttn);
        EXPECT_EQ(boxes.last().text, "Opening balances cannot be imported to the same financial year.");
        EXPECT_EQ(boxes.last().title, "Financial Year");
        d->FinYearList->setCurrentIndex(d->FinYearList->findText("Old"));
        boxes.answer(platform::Button::No);
        click(d->ImportBttn);
        EXPECT_EQ(count("SELECT COUNT(*) FROM StockFlow WHERE TranNo = ?", {doc}), 0);
        boxes.answer(platform::Button::Yes);
        click(d->ImportBttn);
        EXPECT_EQ(boxes.last().title, "Import Confirmation");
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    click(window->ImportBal);
    ASSERT_TRUE(ran);
    EXPECT_EQ(window->Grid->model()->rowCount(), 2);  // the stored lines of the location, no blank rows
    EXPECT_EQ(window->TInc->text(), " (3.97)");
    EXPECT_TRUE(window->SaveBttn->isEnabled());
}

}  // namespace
