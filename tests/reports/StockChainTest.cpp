#include "documents/stock/StockFixture.h"
#include "documents/WindowFixture.h"

#include "db/Connection.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeDocument.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SaleReturns.h"
#include "documents/sales/SalesWindows.h"
#include "documents/stock/OpeningBalancesInv.h"
#include "platform/WindowRegistry.h"
#include "reports/ClosingStock.h"
#include "reports/StockReports.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "session/WeightedCosts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using db::Decimal;
namespace C = documents::ItemColumn;

namespace {

// Bolt moved through every stock window in turn, then read back by the stock
// reports: what the windows write is what the reports count.
class StockChainTest : public StockFixture {
protected:
    static constexpr qint64 kVendor = 21001005;
    static constexpr qint64 kCustomer = 12001005;

    void SetUp() override {
        StockFixture::SetUp();
        purchases::registerPurchaseWindows();
        purchases::registerPurchaseReturnWindows();
        documents::registerSalesWindows();
        documents::registerSaleReturnWindows();
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, CreditTerms, CreditLimit, EmpID) "
                       "VALUES (21001005, 'Beta Supplies', 210, 21001, '', 0, 0), "
                       "(12001005, 'Gamma Traders', 120, 12001, '', 0, 0)");
        // No tax, so that each line's value is its quantity times its rate.
        db::exec(conn, "UPDATE StockLevel3 SET Tax1Rate = 0, Tax2Rate = 0");
        session::reloadItemList();
        session::reloadAccountList();
        s().InvPB = 0;  // purchase bills and returns move stock
        s().InvSI = 0;  // sale invoices move stock
    }
    void TearDown() override {
        delete trade.data();
        StockFixture::TearDown();
    }
    static session::LoginState& s() { return session::loginState(); }

    static void typeGrid(documents::ItemLineGrid* g, int row, int column, const QString& text) {
        ASSERT_TRUE(windowtest::typeGridCell(g, row, column, text, windowtest::Clearing::DeleteFirst))
            << "column " << column;
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // A stock window's document of Bolt on a day of the year; its TranNo.
    qint64 stockDoc(const QString& window, int day, const QString& qty, const QString& rate, int location,
                    int to = 0) {
        platform::ScriptedMessages boxes;
        open(window);
        EXPECT_TRUE(win) << window.toStdString();
        if (!win) return 0;
        win->TrDate->setDate(inYear(day));
        if (to) {
            chooseText(win->LocationList1, location == kShop ? "Shop" : "Main Store");
            chooseText(win->LocationList2, to == kShop ? "Shop" : "Main Store");
        } else {
            chooseText(win->LocationList, location == kShop ? "Shop" : "Main Store");
        }
        enterLines({{"A010001", qty, rate}});
        press(win->SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << window.toStdString() << ": " << (boxes.count() ? boxes.last().text.toStdString() : "");
        const qint64 t = win->LastTranNo;
        delete win.data();
        return t;
    }

    // Opens a trade window as the menu does, shown and active.
    documents::TradeDocument* openTrade(const QString& window) {
        trade = qobject_cast<documents::TradeDocument*>(
            platform::WindowRegistry::instance().open(window, platform::WindowMode::Child));
        if (trade) {
            trade->show();
            trade->activateWindow();
            (void)QTest::qWaitForWindowActive(trade);
        }
        return trade;
    }

    // A trade window's document of Bolt for the party; `reference` goes in D1
    // (the invoice a sale return names) or D2 (the bill a purchase return names).
    qint64 tradeDoc(const QString& window, int tranType, int day, qint64 party, const QString& qty,
                    const QString& rate, int location, const QString& reference = {}, bool inD2 = false) {
        platform::ScriptedMessages boxes;
        EXPECT_TRUE(openTrade(window)) << window.toStdString();
        if (!trade) return 0;
        trade->TrDate->setDate(inYear(day));
        if (tranType == 21) type(trade->D1, "V-" + QString::number(day));
        if (!reference.isEmpty()) type(inD2 ? trade->D2 : trade->D1, reference);
        type(trade->PartyCodeTxt, QString::number(party));
        trade->LocationList->setCurrentIndex(trade->LocationList->findData(location));
        typeGrid(trade->Grid, 0, C::ItemCode, "A010001");
        typeGrid(trade->Grid, 0, C::Quantity, qty);
        typeGrid(trade->Grid, 0, C::Rate, rate);
        type(trade->Received, "0");
        boxes.clear();
        press(trade->SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << window.toStdString() << ": " << (boxes.count() ? boxes.last().text.toStdString() : "");
        const qint64 t =
            value("SELECT COALESCE(MAX(TranNo), 0) FROM Transactions WHERE TranType = ?", {tranType}).toLongLong();
        delete trade.data();
        return t;
    }

    // Each ledger line as "document in/out balance @location".
    static std::string ledgerLines(const reports::StockLedgerResult& r) {
        QStringList out;
        const auto& rows = r.rows;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QString in = rows.value(i, "StockIn").isNull() ? "" : "+" + Decimal::fromVariant(rows.value(i, "StockIn")).toString();
            const QString o = rows.value(i, "StockOut").isNull() ? "" : "-" + Decimal::fromVariant(rows.value(i, "StockOut")).toString();
            out << rows.value(i, "TranRefShort").toString() + " " + in + o + " " +
                       Decimal::fromVariant(rows.value(i, "Balance")).toString() + " @" +
                       rows.value(i, "LocationName").toString();
        }
        return out.join(", ").toStdString();
    }
    reports::StockLedgerResult ledger(const QVariant& location) {
        return reports::loadStockLedger(conn, s().FYID, s().CompanyID, "A010001", location,
                                        reports::StockPeriod{inYear(3), inYear(20)});
    }
    // Bolt's balance row as "OpBal QtyIn QtyOut ClBal cost value".
    std::string balance(const QVariant& location) {
        reports::BalanceChoice c;
        c.locationId = location;
        c.from = inYear(3);
        c.to = inYear(20);
        const platform::ReportRows rows = reports::inventoryBalances(conn, s().FYID, s().CompanyID, c);
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.value(i, "ItemCode").toString() != "A010001") continue;
            QStringList f;
            for (const char* col : {"OpBal", "QtyIn", "QtyOut", "ClBal", "ValuationCost2", "ItemValues"})
                f << Decimal::fromVariant(rows.value(i, col)).toString();
            return f.join(' ').toStdString();
        }
        return "none";
    }
    // Bolt's profit row as "QtySold SaleValue TtlCost Profit".
    std::string profit() {
        const platform::ReportRows rows = reports::itemProfits(conn, s().FYID, s().CompanyID, {});
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.value(i, "ItemCode").toString() != "A010001") continue;
            QStringList f;
            for (const char* col : {"QtySold", "SaleValue", "TtlCost", "Profit"})
                f << Decimal::fromVariant(rows.value(i, col)).toString();
            return f.join(' ').toStdString();
        }
        return "none";
    }

    QPointer<documents::TradeDocument> trade;
};

TEST_F(StockChainTest, WhatTheWindowsWriteIsWhatTheStockReportsCount) {
    {
        // 40 brought into the year at Main Store, at Bolt's cost of 4.
        platform::ScriptedMessages boxes;
        masters::OpeningBalancesInv opening;
        opening.show();
        typeGrid(opening.Grid, 0, C::ItemCode, "A010001");
        typeGrid(opening.Grid, 0, C::Quantity, "40");
        press(opening.SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
    }
    const qint64 bill = tradeDoc("PurchaseBills", 21, 1, kVendor, "100", "5", kMainStore);
    tradeDoc("PurchaseBills", 21, 2, kVendor, "50", "8", kShop);
    stockDoc("AddInventory", 3, "10", "7", kMainStore);
    stockDoc("ReduceInventory", 4, "5", "", kMainStore);
    stockDoc("InventoryTransfers", 5, "20", "", kMainStore, kShop);
    const qint64 invoice = tradeDoc("SaleInvoices", 31, 6, kCustomer, "30", "12", kShop);
    const QString invoiceNo = value("SELECT DocNo FROM Transactions WHERE TranNo = ?", {invoice}).toString();
    const QString billNo = value("SELECT DocNo FROM Transactions WHERE TranNo = ?", {bill}).toString();
    tradeDoc("SaleReturns", 35, 7, kCustomer, "4", "12", kShop, invoiceNo);
    tradeDoc("PurchaseReturns", 25, 8, kVendor, "6", "5", kMainStore, billNo, true);

    // Main Store: 40 + 100 + 10 - 5 - 20 - 6 = 119; Shop: 50 + 20 - 30 + 4 = 44.
    EXPECT_EQ(inHand("A010001", kMainStore), Decimal::fromString("119"));
    EXPECT_EQ(inHand("A010001", kShop), Decimal::fromString("44"));

    const reports::StockLedgerResult all = ledger({});
    EXPECT_TRUE(all.broughtForward);
    EXPECT_EQ(all.opening.toString().toStdString(), "190");
    EXPECT_EQ(ledgerLines(all), "AIA 1 +10 200 @Main Store, RIA 1 -5 195 @Main Store, IT 1 -20 175 @Main Store, "
                                "IT 1 +20 195 @Shop, STI 1 -30 165 @Shop, CN 1 +4 169 @Shop, DN 1 -6 163 @Main Store");
    EXPECT_EQ(all.totalIn.toString().toStdString(), "34");
    EXPECT_EQ(all.totalOut.toString().toStdString(), "61");
    EXPECT_EQ(all.closing.toString().toStdString(), "163");
    const reports::StockLedgerResult main = ledger(kMainStore);
    EXPECT_EQ(main.opening.toString().toStdString(), "140");
    EXPECT_EQ(main.closing.toString().toStdString(), "119");
    const reports::StockLedgerResult shop = ledger(kShop);
    EXPECT_EQ(shop.opening.toString().toStdString(), "50");
    EXPECT_EQ(ledgerLines(shop), "IT 1 +20 70 @Shop, STI 1 -30 40 @Shop, CN 1 +4 44 @Shop");
    // The stored running quantities of the multi-item ledger end where the ledger does.
    reports::RefreshRunningQuantities(conn, s().FYID, s().CompanyID);
    reports::ItemSelection bolt{reports::ItemScope::Range, {}, {}, "A010001", "A010001"};
    const platform::ReportData bin = reports::multiBinData(conn, s().FYID, s().CompanyID, bolt, inYear(3), {});
    ASSERT_EQ(bin.rows().rowCount(), 1);
    EXPECT_EQ(Decimal::fromVariant(bin.rows().value(0, "OpBalance")).toString().toStdString(), "190");
    EXPECT_EQ(Decimal::fromVariant(bin.rows().value(0, "ClBalance")).toString().toStdString(), "163");

    // Cost: (40 x 4 + 100 x 5 + 50 x 8 + 10 x 7) / 200 = 5.65.
    session::refreshWeightedCosts(conn, {s().CompanyID, s().FYID, s().FYEnd, true});
    EXPECT_EQ(balance({}), "190 34 61 163 5.65 920.95");
    EXPECT_EQ(balance(kMainStore), "140 10 31 119 5.65 672.35");
    EXPECT_EQ(balance(kShop), "50 24 30 44 5.65 248.6");
    // The statements' closing stock is the same value.
    EXPECT_EQ(reports::closingStockValue(conn, s().FYID, s().CompanyID, inYear(20)).toString().toStdString(), "920.95");
    // 26 sold net for 312; at cost 146.9.
    EXPECT_EQ(profit(), "26 312 146.9 165.1");

    // Under a setting where sale invoices do not move stock, a further
    // invoice is a sale for profit but takes nothing out of stock.
    s().InvSI = 1;
    tradeDoc("SaleInvoices", 31, 9, kCustomer, "10", "12", kShop);
    EXPECT_EQ(ledger({}).closing.toString().toStdString(), "163");
    EXPECT_EQ(balance(kShop), "50 24 30 44 5.65 248.6");
    EXPECT_EQ(profit(), "36 432 203.4 228.6");
    {
        // The purchase return edited to leave from the Shop moves its line there.
        platform::ScriptedMessages boxes;
        ASSERT_TRUE(openTrade("PurchaseReturns"));
        press(trade->PrevBttn);
        ASSERT_EQ(trade->Grid->lineModel()->cellText(0, C::Quantity), "6.00");
        trade->LocationList->setCurrentIndex(trade->LocationList->findData(kShop));
        press(trade->SaveBttn);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : "");
        delete trade.data();
    }
    EXPECT_EQ(balance(kMainStore), "140 10 25 125 5.65 706.25");
    EXPECT_EQ(balance(kShop), "50 24 36 38 5.65 214.7");
    EXPECT_EQ(ledger({}).closing.toString().toStdString(), "163");
    {
        // Deleted, the return gives its 6 back to the Shop.
        platform::ScriptedMessages boxes;
        boxes.answer(platform::Button::Yes);
        ASSERT_TRUE(openTrade("PurchaseReturns"));
        press(trade->PrevBttn);
        press(trade->DelBttn);
        EXPECT_EQ(rows("Transactions", "TranType = 25"), 0);
        delete trade.data();
    }
    EXPECT_EQ(balance(kShop), "50 24 30 44 5.65 248.6");
    EXPECT_EQ(ledger({}).closing.toString().toStdString(), "169");

    // At a re-order level of 169 Bolt is due for re-ordering, with 169 in hand.
    db::exec(conn, "UPDATE StockLevel3 SET ReorderLevel = 169 WHERE ItemCode = 'A010001'");
    const platform::ReportRows due = reports::belowReorder(conn, s().FYID, s().CompanyID, false);
    ASSERT_EQ(due.rowCount(), 1);
    EXPECT_EQ(Decimal::fromVariant(due.value(0, "TBal")).toString().toStdString(), "169");

    // The invoice's stock panel shows what is in hand at every location, that invoice
    // not taken out.
    {
        platform::ScriptedMessages boxes;
        ASSERT_TRUE(openTrade("SaleInvoices"));
        type(trade->PartyCodeTxt, QString::number(kCustomer));
        // Bolt is the list's first item, highlighted as the list opens on the item cell.
        documents::ItemLineGrid* g = trade->Grid;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, C::ItemCode));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        ASSERT_TRUE(ed);
        QTest::keyClicks(ed, "A01");
        EXPECT_EQ(trade->ItemCodes->currentCode()->text().toStdString(), "A010001");
        EXPECT_EQ(trade->StockBalance->text().toStdString(), "169.00 Pcs");
        delete trade.data();
    }
}

}  // namespace
