#pragma once
#include "documents/WindowFixture.h"

#include "db/Connection.h"
#include "documents/accounts/PaymentWindows.h"
#include "documents/accounts/ReceiptWindows.h"
#include "documents/form/DocumentForm.h"
#include "documents/production/ProductionWindows.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/purchases/PurchaseWindows.h"
#include "documents/sales/SaleReturns.h"
#include "documents/sales/SalesWindows.h"
#include "documents/stock/StockWindows.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/SharedLists.h"

#include <QPointer>

#include <utility>

// The document windows of sales, purchases, receipts, payments, production, stock and returns,
// opened one at a time by their registry names, over a company with a customer, a vendor, a
// bank, the bolt, the nut and a bracket without a price, and one store.
class DocumentWindowsFixture : public DocumentFixture {
public:
    static constexpr qint64 kCustomer = 12001002;
    static constexpr qint64 kVendor = 21001002;
    static constexpr qint64 kBank = 11001001;

protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        documents::registerSalesWindows();
        purchases::registerPurchaseWindows();
        documents::registerPaymentWindows();
        documents::registerReceiptWindows();
        documents::registerProductionWindows();
        documents::registerStockWindows();
        documents::registerSaleReturnWindows();
        purchases::registerPurchaseReturnWindows();
        addRafiqTraders();
        addBoltAndNut();
        db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, Unit, Status) VALUES "
                       "('A010003', 'Bracket', 'A', 'A01', 'Pcs', 0)");
        db::exec(conn, "INSERT OR REPLACE INTO StockLocation (LocationID, LocationName) VALUES (1, 'Main Store')");
        for (const auto& [code, name] : {std::pair{kVendor, "Steel Works"}, std::pair{kBank, "City Bank"}})
            db::exec(conn, "INSERT OR REPLACE INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?, ?, ?, ?)",
                     {code, name, code / 100000, code / 1000});
        login();
        session::LoginState& s = session::loginState();
        s.CurrencyName = "Rupees";
        s.CurrencySymbol = "Rs";
        s.SLocation = 1;
        session::reloadItemList();
    }
    void TearDown() override {
        delete win.data();
        DocumentFixture::TearDown();
    }

    // The window as the menu opens it, shown and active; the one before it is closed.
    documents::DocumentForm* open(const char* name) {
        delete win.data();
        win = qobject_cast<documents::DocumentForm*>(
            platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child));
        if (win) windowtest::showActive(win);
        return win;
    }

    QPointer<documents::DocumentForm> win;
};
