#include "documents/stock/StockFixture.h"

#include "db/Connection.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/common/ItemPickList.h"
#include "documents/common/TradeDocument.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SaleReturns.h"
#include "documents/sales/SalesWindows.h"
#include "platform/WindowRegistry.h"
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
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
        ASSERT_TRUE(ed) << "column " << column;
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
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

    // A trade window's document of Bolt for the party; `reference` goes in D1
    // (the invoice a sale return names) or D2 (the bill a purchase return names).
    qint64 tradeDoc(const QString& window, int tranType, int day, qint64 party, const QString& qty,
                    const QString& rate, int location, const QString& reference = {}, bool inD2 = false) {
        platform::ScriptedMessages boxes;
        trade = qobject_cast<documents::TradeDocument*>(
            platform::WindowRegistry::instance().open(window, platform::WindowMode::Child));
        EXPECT_TRUE(trade) << window.toStdString();
        if (!trade) return 0;
        trade->show();
        trade->activateWindow();
        (void)QTest::qWaitForWindowActive(trade);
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

    // Each ledger line as "type in/out balance @location".
    static std::string ledgerLines(const reports::StockLedgerResult& r) {
        QStringList out;
        const auto& rows = r.rows;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QString in = rows.value(i, "StockIn").isNull() ? "" : "+" + Decimal::fromVariant(rows.value(i, "StockIn")).toString();
            const QString o = rows.value(i, "StockOut").isNull() ? "" : "-" + Decimal::fromVariant(rows.value(i, "StockOut")).toString();
            out << rows.value(i, "TranType").toString() + " " + in + o + " " +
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

    // Main Store: 100 + 10 - 5 - 20 - 6 = 79; Shop: 50 + 20 - 30 + 4 = 44.
    EXPECT_EQ(inHand("A010001", kMainStore), Decimal::fromString("79"));
    EXPECT_EQ(inHand("A010001", kShop), Decimal::fromString("44"));

    const reports::StockLedgerResult all = ledger({});
    EXPECT_TRUE(all.broughtForward);
    EXPECT_EQ(all.opening.toString().toStdString(), "150");
    EXPECT_EQ(ledgerLines(all), "45 +10 160 @Main Store, 47 -5 155 @Main Store, 43 -20 135 @Main Store, "
                                "43 +20 155 @Shop, 31 -30 125 @Shop, 35 +4 129 @Shop, 25 -6 123 @Main Store");
    EXPECT_EQ(all.totalIn.toString().toStdString(), "34");
    EXPECT_EQ(all.totalOut.toString().toStdString(), "61");
    EXPECT_EQ(all.closing.toString().toStdString(), "123");
    const reports::StockLedgerResult main = ledger(kMainStore);
    EXPECT_EQ(main.opening.toString().toStdString(), "100");
    EXPECT_EQ(main.closing.toString().toStdString(), "79");
    const reports::StockLedgerResult shop = ledger(kShop);
    EXPECT_EQ(shop.opening.toString().toStdString(), "50");
    EXPECT_EQ(ledgerLines(shop), "43 +20 70 @Shop, 31 -30 40 @Shop, 35 +4 44 @Shop");

    // Cost: (100 x 5 + 50 x 8 + 10 x 7) / 160 = 6.0625.
    session::refreshWeightedCosts(conn, {s().CompanyID, s().FYID, s().FYEnd, true});
    EXPECT_EQ(balance({}), "150 34 61 123 6.0625 745.6875");
    EXPECT_EQ(balance(kMainStore), "100 10 31 79 6.0625 478.9375");
    EXPECT_EQ(balance(kShop), "50 24 30 44 6.0625 266.75");
    // 26 sold net for 312; at cost 157.625.
    EXPECT_EQ(profit(), "26 312 157.625 154.375");

    // The invoice's stock panel shows what is in hand at every location.
    {
        platform::ScriptedMessages boxes;
        trade = qobject_cast<documents::TradeDocument*>(
            platform::WindowRegistry::instance().open("SaleInvoices", platform::WindowMode::Child));
        ASSERT_TRUE(trade);
        trade->show();
        trade->activateWindow();
        (void)QTest::qWaitForWindowActive(trade);
        type(trade->PartyCodeTxt, QString::number(kCustomer));
        trade->ItemCodes->currentCode()->clear();
        trade->ItemCodes->currentCode()->setText("A010001");
        EXPECT_EQ(trade->StockBalance->text().toStdString(), "123 Pcs");
        delete trade.data();
    }

    // Under a setting where sale invoices do not move stock, a further
    // invoice is a sale for profit but takes nothing out of stock.
    s().InvSI = 1;
    tradeDoc("SaleInvoices", 31, 9, kCustomer, "10", "12", kShop);
    EXPECT_EQ(ledger({}).closing.toString().toStdString(), "123");
    EXPECT_EQ(balance(kShop), "50 24 30 44 6.0625 266.75");
    EXPECT_EQ(profit(), "36 432 218.25 213.75");
}

}  // namespace
