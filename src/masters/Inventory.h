#pragma once
#include "db/Decimal.h"
#include "db/RowWriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace db {
class Recordset;
}

// The chart of inventory every company shares: categories (StockLevel1),
// sub-categories (StockLevel2) and items (StockLevel3). A sub-category code is
// its category's code and two digits, an item code its sub-category's code and
// four digits. Services live in the same tables under the category "Service".
namespace masters {

inline const QString kServiceCategory = QStringLiteral("Service");

// ---- Codes. Both read the children as the caller holds them; the next number
// is one above the highest in use, and nothing is proposed once the highest
// is 99 (9999), so freed numbers are never reused.
QString nextSubCategoryCode(const QString& catId, const QStringList& subCatIds);
QString nextItemCode(const QString& subCatId, const QStringList& itemCodes);
QString nextSubCategoryCode(const QSqlDatabase& db, const QString& catId);
QString nextItemCode(const QSqlDatabase& db, const QString& subCatId);

// ---- Rows.
// Each row carries what its window shows of it as read, on which its window's
// next change or delete of it is made.
struct CategoryRow {
    QString catId;
    QString catName;
    db::RowRead read;
};

struct SubCategoryRow {
    QString subCatId;
    QString subCatName;
    QString catId;
    db::RowRead read;
};
// The rows an editor's panels name: a category, a sub-category, a brand.
db::RowKey categoryKey(const QString& catId);
db::RowKey subCategoryKey(const QString& subCatId);
db::RowKey brandKey(qlonglong brandId);

// One StockLevel3 row, its columns in the order every writer uses.
struct ItemRow {
    QString itemCode;
    QString itemName;
    QString description;
    qlonglong brandId = 1;
    QString rack;
    db::Decimal purchasePrice;
    db::Decimal sellingPrice;
    db::Decimal sellingPrice2;
    db::Decimal sellingPrice3;
    qlonglong packPcs = 1;
    QString unit = QStringLiteral("Pcs");
    db::Decimal reorderLevel;
    bool tax1Percent = true;  // Tax1RateType
    db::Decimal tax1Rate;
    bool tax2Percent = true;  // Tax2RateType
    db::Decimal tax2Rate;
    db::Decimal valuationCost1;
    db::Decimal valuationCost2;
    bool weightedAverage = true;  // ValuationType
    bool inactive = false;        // Status
    QString catId;
    QString subCatId;
    db::RowRead read;  // the row as read
    // The rows the window chose for it from its lists (its category, sub-category and brand):
    // a save is refused (db::ChosenRowGone) while one is not stored.
    QVector<db::RowKey> chosen;
};
ItemRow itemFromRecord(const db::Recordset& rs);
std::optional<ItemRow> readItem(const QSqlDatabase& db, const QString& itemCode);

// Categories other than "Service" in code order; the sub-categories of one
// category and the items of one sub-category, in code order.
QVector<CategoryRow> inventoryCategories(const QSqlDatabase& db);
QVector<SubCategoryRow> subCategoriesOf(const QSqlDatabase& db, const QString& catId);
QVector<ItemRow> itemsOf(const QSqlDatabase& db, const QString& subCatId);

// ---- Lookups; codes compare without regard to case.
bool categoryExists(const QSqlDatabase& db, const QString& catId);
bool subCategoryExists(const QSqlDatabase& db, const QString& subCatId);
bool itemExists(const QSqlDatabase& db, const QString& itemCode);  // any category, services too
bool categoryHasSubCategories(const QSqlDatabase& db, const QString& catId);
bool subCategoryHasItems(const QSqlDatabase& db, const QString& subCatId);
bool itemHasStockLines(const QSqlDatabase& db, const QString& itemCode);  // any company, year, document

// ---- Writes: each runs in one transaction (joining an outer one) and checks
// the rules again inside it, throwing db::DbError with a readable text. A
// change or delete of a stored row is made while the columns its window shows
// hold what the window read, through the one writer of edited rows:
// db::StaleRow, nothing written, when another window or workstation changed
// them or deleted the row since; a change gives the row as read after it.
void addCategory(const QSqlDatabase& db, const CategoryRow& row);
db::RowRead renameCategory(const QSqlDatabase& db, const QString& catId, const QString& name, const db::RowRead& read);
void deleteCategory(const QSqlDatabase& db, const QString& catId, const db::RowRead& read);

// A new sub-category is refused (db::ChosenRowGone) while its category is not stored.
void addSubCategory(const QSqlDatabase& db, const SubCategoryRow& row);
db::RowRead renameSubCategory(const QSqlDatabase& db, const QString& subCatId, const QString& name,
                              const db::RowRead& read);
void deleteSubCategory(const QSqlDatabase& db, const QString& subCatId, const db::RowRead& read);

// A new item / every column of a stored one (on row.read). The code must
// start with its sub-category's code and the sub-category must belong to the
// item's category. The cost of an item valued at weighted average is the cost
// pass's, never the editor's: a change leaves it as it stands, and a pass
// meanwhile refuses nothing. An item valued by hand at the save writes its
// cost, so a cost stored since the read (by the pass, while the item was
// valued at weighted average) refuses the save. A stored item read elsewhere
// (the re-order levels, the prices) refuses nothing of this save unless its
// own columns changed.
void addItem(const QSqlDatabase& db, const ItemRow& row);
db::RowRead updateItem(const QSqlDatabase& db, const ItemRow& row);
void deleteItem(const QSqlDatabase& db, const QString& itemCode, const db::RowRead& read);

// ---- Services: the sub-categories and items of the category "Service", with
// codes typed by the user. Adding and deleting go through the writes above.
QVector<SubCategoryRow> serviceCategories(const QSqlDatabase& db);
// A service as every save writes it: fixed values for what a service does not
// show, the excise duty kept from the stored row (or percent and 0 when new).
ItemRow serviceRow(const QString& code, const QString& name, const QString& description, const db::Decimal& price,
                   const QString& unit, bool taxPercent, const db::Decimal& taxRate, bool inactive,
                   const QString& categoryCode, const std::optional<ItemRow>& stored);

}  // namespace masters
