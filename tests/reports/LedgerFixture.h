/*
 * Sets up one financial year that starts on 1 July 2030 and a session logged in to it, for tests
 * that derive from this class and add documents of their own. The year's ID stays in fy, and the
 * login and the search for closing documents both depend on it.
 */
#pragma once
#include "documents/BookFixture.h"

#include "session/LoginState.h"
#include "db/Connection.h"

// A year of company 1 logged in as the administrator, with helpers for stock
// lines and items, over the shipped chart of accounts.
class LedgerFixture : public BookFixture {
protected:
    // The year has to exist before the login, which takes its ID.
    void SetUp() override {
        BookFixture::SetUp();
        fy = addYear(QDate(2030, 7, 1));
        loginAs(1, 1, fy);
        session::LoginState& s = session::loginState();
        s.CurrencySymbol = "Rs.";
        s.BizName = "Dellory Traders";
        s.UName = "Administrator";
    }

    // Category and subcategory are inserted only when missing, so several items can share them.
    // Category A gets subcategory A01.
    void addItem(const QString& code, const QString& cat, const QVariant& cost) {
        if (db::scalar(conn, "SELECT COUNT(*) FROM StockLevel1 WHERE CatID = ?", {cat}).toInt() == 0)
            db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)", {cat, cat});
        const QString sub = cat + "01";
        if (db::scalar(conn, "SELECT COUNT(*) FROM StockLevel2 WHERE SubCatID = ?", {sub}).toInt() == 0)
            db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)",
                     {sub, sub, cat});
        db::exec(conn,
                 "INSERT INTO StockLevel3 (ItemCode, ItemName, CatID, SubCatID, ValuationCost2, "
                 "BrandID, Status, ValuationType) VALUES (?, ?, ?, ?, ?, 1, 0, 0)",
                 {code, code, cat, sub, cost});
    }
    // Serial is fixed at 1, which suits a document with a single stock line.
    void addStock(qint64 tranNo, const QString& item, const QVariant& in, const QVariant& out) {
        db::exec(conn, "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, StockOut) "
                       "VALUES (?, 1, ?, ?, ?)",
                 {tranNo, item, in, out});
    }
    qint64 closingDocument(int companyId = 1) {
        return db::scalar(conn, "SELECT TranNo FROM Transactions WHERE TranType = 51 AND FYID = ? "
                                "AND CompanyID = ?",
                          {fy, companyId})
            .toLongLong();
    }
    // The column name goes into the SQL text because a name cannot be bound as a value. It reads
    // the closing document of company 1.
    QVariant closingAmount(int accCode, const char* column) {
        return db::scalar(conn,
                          QString("SELECT %1 FROM SubTransactions WHERE TranNo = ? AND AccCode = ?")
                              .arg(column),
                          {closingDocument(), accCode});
    }

    int fy = 0;
};
