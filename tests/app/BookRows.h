/*
 * Supplies column lists and defaults, so that a test states only the values it cares about. A
 * document comes first, because the number it returns is what stock() and ledger() attach their
 * rows to. Values go in as given: balancing debits with credits, or an amount with its lines, is
 * up to the test.
 */
#pragma once
// Rows the app tests write straight into a fresh book: documents with their
// stock and ledger lines, items and their categories.
#include <QDate>
#include <QSqlDatabase>
#include <QVariant>

#include "db/Connection.h"
#include "db/Recordset.h"

struct DocFlags {
    bool posted = true;
    bool cancelled = false;
    bool invLedger = false;
    int company = 1;
    int fyid = 0;  // 0: the book's year
};

class BookRows {
public:
    // Copying a QSqlDatabase shares the connection, so these rows fall within any transaction the
    // caller has open on it.
    BookRows(const QSqlDatabase& db, int fyid) : db_(db), fyid_(fyid) {}

    QDate yearStart() const {
        return db::scalar(db_, "SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?",
                          {fyid_})
            .toDate();
    }
    QDate yearEnd() const {
        return db::scalar(db_, "SELECT FinancialYearEnd FROM FinancialYear WHERE FYID = ?", {fyid_})
            .toDate();
    }

    qint64 document(int type, const QDate& date, DocFlags f = {}, const QVariant& amount = {}) {
        return db::addRow(
            db_, "Transactions",
            {"DocNo", "TranDate", "TranType", "TrAmount", "FYID", "CompanyID", "Posted", "Cancel",
             "InvLedger"},
            {++serial_, date.toString(Qt::ISODate), type, amount, f.fyid ? f.fyid : fyid_,
             f.company, int(f.posted), int(f.cancelled), int(f.invLedger)});
    }

    // Either side of the movement can be an empty QVariant, for a row that only receives or only
    // issues.
    void stock(qint64 tranNo, const QString& item, const QVariant& in, const QVariant& out,
               const QVariant& value = {}) {
        db::addRow(db_, "StockFlow", {"TranNo", "ItemCode", "StockIn", "StockOut", "ItemValue"},
                   {tranNo, item, in, out, value});
    }

    void ledger(qint64 tranNo, qlonglong account, const QVariant& debit, const QVariant& credit) {
        db::addRow(db_, "SubTransactions", {"TranNo", "AccCode", "Debit", "Credit"},
                   {tranNo, account, debit, credit});
    }

    void category(const QString& cat, const QString& name) {
        db::addRow(db_, "StockLevel1", {"CatID", "CatName"}, {cat, name});
    }
    void subCategory(const QString& sub, const QString& name, const QString& cat) {
        db::addRow(db_, "StockLevel2", {"SubCatID", "SubCatName", "CatID"}, {sub, name, cat});
    }

    // Code and name are the fields a test has to set. The defaults point to the category rows that
    // rawMaterials() writes.
    struct Item {
        QString code;
        QString name;
        QString cat = "RAW";
        QString sub = "RAW01";
        bool weighted = false;
        bool inactive = false;
        QVariant reorder;
        QVariant cost;
        int brand = 1;
        QVariant price;
    };
    void item(const Item& i) {
        // The flags are stored as 0 or 1, so Status 1 marks an inactive item, not an active one.
        db::addRow(db_, "StockLevel3",
                   {"ItemCode", "ItemName", "CatID", "SubCatID", "ValuationType", "Status",
                    "ReorderLevel", "ValuationCost2", "BrandID", "SellingPrice", "Unit"},
                   {i.code, i.name, i.cat, i.sub, int(i.weighted), int(i.inactive), i.reorder,
                    i.cost, i.brand, i.price, "Pcs"});
    }
    // The category and sub-category the default item rows use.
    void rawMaterials() {
        // The category goes in first, since the sub-category refers to it.
        category("RAW", "Raw Material");
        subCategory("RAW01", "Sheets", "RAW");
    }

private:
    QSqlDatabase db_;
    int fyid_;
    // Raised before use, so the first document gets number 101 and the next 102, whatever their
    // type or year. A second BookRows starts at 101 again.
    int serial_ = 100;
};
