/*
 * Reads, checks and writes the three-level stock tree: categories in StockLevel1, sub categories
 * in StockLevel2 and items in StockLevel3, with services in the same tables under
 * kServiceCategory. Outside the services, a child's code begins with its parent's, and the next
 * free code is worked out from that. Rows carry what was read of them, and updates and deletes
 * hand it back so that a row changed since is noticed. Adds, deletes and item updates run their
 * database checks and the write under one WriteGuard, and a refusal is thrown before commit() is
 * reached.
 */
#include "masters/Inventory.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "db/RowWriter.h"

#include <QSqlQuery>

#include <algorithm>

namespace masters {

namespace {

// The child code after the highest of the children that carry the parent's
// prefix; empty once the highest number is all nines.
QString nextChildCode(const QString& parent, const QStringList& children, int digits) {
    // With parent 01 and two digits, children 0101 and 0107 give 0108. Gaps are not filled, so
    // 0102 is not offered. No matching child gives 0101.
    QString highest;
    for (const QString& c : children) {
        // A code of another length or prefix does not take part: under 01 with two digits, 01005
        // is passed over.
        if (!c.startsWith(parent, Qt::CaseInsensitive) || c.size() != parent.size() + digits) continue;
        // The codes left all have the same length and prefix, so comparing them as text orders
        // numeric endings by number.
        if (highest.isEmpty() || c.compare(highest, Qt::CaseInsensitive) > 0) highest = c;
    }
    if (highest.isEmpty()) return parent + QStringLiteral("%1").arg(1, digits, 10, QLatin1Char('0'));
    bool ok = false;
    const int n = highest.right(digits).toInt(&ok);
    // An ending that is not a number gives an empty code, the same answer as a used-up range.
    // Callers must expect an empty result.
    if (!ok) return {};
    int last = 1;
    // last becomes ten to the power of digits. For two digits that is 100, so 98 still gives 99,
    // while 99 ends the range rather than spilling into a third digit.
    for (int i = 0; i < digits; ++i) last *= 10;
    if (n >= last - 1) return {};
    return parent + QStringLiteral("%1").arg(n + 1, digits, 10, QLatin1Char('0'));
}

// The first column of every row as text, in the order the query gives; no rows give an empty list.
QStringList column(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QStringList out;
    QSqlQuery q = db::exec(db, sql, binds);
    while (q.next()) out << q.value(0).toString();
    return out;
}

bool any(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    // The queries passed in select the constant 1, so a valid value means a row was found and an
    // invalid one means none was.
    return db::scalar(db, sql, binds).isValid();
}

QVariant dec(const db::Decimal& d) { return d.toVariant(); }

// The values stand in the same order as itemColumns(). The two are paired by position in addItem()
// and updateItem(), so a column added to one must go in the same place in the other. Flags are
// stored as 1 or 0.
QVariantList itemValues(const ItemRow& r) {
    return {r.itemCode,         r.itemName,          r.description,      r.brandId,
            r.rack,             dec(r.purchasePrice), dec(r.sellingPrice), dec(r.sellingPrice2),
            dec(r.sellingPrice3), r.packPcs,          r.unit,             dec(r.reorderLevel),
            r.tax1Percent ? 1 : 0, dec(r.tax1Rate),   r.tax2Percent ? 1 : 0, dec(r.tax2Rate),
            dec(r.valuationCost1), dec(r.valuationCost2), r.weightedAverage ? 1 : 0,
            r.inactive ? 1 : 0, r.catId,             r.subCatId};
}

const QStringList& itemColumns() {
    // ItemCode must stay first: itemShown() and updateItem() skip the key by leaving out index 0.
    static const QStringList c = {"ItemCode",      "ItemName",     "Description",   "BrandID",
                                  "Rack",          "PurchasePrice", "SellingPrice", "sellingprice2",
                                  "sellingprice3", "PackPcs",      "Unit",          "ReorderLevel",
                                  "Tax1RateType",  "Tax1Rate",     "Tax2RateType",  "Tax2Rate",
                                  "valuationcost1", "ValuationCost2", "ValuationType", "Status",
                                  "CatID",         "SubCatID"};
    return c;
}

// The item's cost columns, written by hand only for an item valued by hand.
bool isCostColumn(const QString& column) {
    return column.compare(QLatin1String("ValuationCost2"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("valuationcost1"), Qt::CaseInsensitive) == 0;
}

// What the item editors show or write of a stored item read so: every column but the code, and
// the cost only while the item was valued by hand (at weighted average it is the cost pass's).
QStringList itemShown(const db::RowRead& read) {
    // Judged by the valuation the item had when it was read, not by what the editor holds now.
    const bool weighted = read.value(QStringLiteral("ValuationType")).toInt() != 0;
    QStringList shown;
    for (const QString& c : itemColumns().mid(1))
        if (!weighted || !isCostColumn(c)) shown << c;
    return shown;
}

// What a save of the row compares: what the editor showed of it as read, and the cost too when
// the save writes it (an item valued by hand now), so a cost the pass stored since the read is
// never written over with the one the editor showed.
QStringList itemCompared(const ItemRow& row) {
    // An item read as weighted average and now valued by hand lacks the two cost columns here, and
    // the loop adds them. One that was valued by hand when read already has them, so they are
    // compared even if the save switches it to weighted average and leaves the cost alone.
    QStringList compared = itemShown(row.read);
    if (!row.weightedAverage)
        for (const QString& c : itemColumns())
            if (isCostColumn(c) && !compared.contains(c)) compared << c;
    return compared;
}

db::RowKey itemKey(const QString& itemCode) {
    return {QStringLiteral("StockLevel3"), QStringLiteral("ItemCode"), itemCode};
}

void requireText(const QString& value, const QString& what) {
    // The second argument is the whole message the user sees, not just the field's name.
    if (value.trimmed().isEmpty()) throw db::DbError(what);
}

// Shared by addItem() and updateItem(), which call it inside their guard so that the sub category
// it looks up is the one stored at the time of the write.
void checkItem(const QSqlDatabase& db, const ItemRow& r) {
    requireText(r.itemCode, QStringLiteral("An item needs a code."));
    requireText(r.itemName, QStringLiteral("An item needs a name."));
    const bool service = r.catId.compare(kServiceCategory, Qt::CaseInsensitive) == 0;
    // Services alone may go without a unit.
    if (!service) requireText(r.unit, QStringLiteral("An item needs a measurement unit."));
    const QVariant cat = db::scalar(db, QStringLiteral("SELECT CatID FROM StockLevel2 WHERE SubCatID = ? COLLATE NOCASE"),
                                    {r.subCatId});
    // An invalid value means that the sub category is not stored at all; it is refused with the
    // same message as one that belongs to another category.
    if (!cat.isValid() || cat.toString().compare(r.catId, Qt::CaseInsensitive) != 0)
        throw db::DbError(QStringLiteral("The sub category of the item is not in its category."));
    // Service codes are typed; item codes follow their sub-category.
    if (!service && !r.itemCode.startsWith(r.subCatId, Qt::CaseInsensitive))
        throw db::DbError(QStringLiteral("The item code does not begin with its sub category code."));
}

}  // namespace

// Names a row by table, key column and key value, the form in which requireStored(), updateRow()
// and deleteRow() are told which row is meant.
db::RowKey categoryKey(const QString& catId) { return {QStringLiteral("StockLevel1"), QStringLiteral("CatID"), catId}; }

db::RowKey subCategoryKey(const QString& subCatId) {
    return {QStringLiteral("StockLevel2"), QStringLiteral("SubCatID"), subCatId};
}

db::RowKey brandKey(qlonglong brandId) { return {QStringLiteral("Brands"), QStringLiteral("BrandID"), brandId}; }

// Works on a list the caller already holds, without a query. Two digits allow 99 sub categories
// per category, 0101 to 0199 under 01; addSubCategory() insists on the same length.
QString nextSubCategoryCode(const QString& catId, const QStringList& subCatIds) {
    return nextChildCode(catId, subCatIds, 2);
}

// Four digits: the first item of sub category 0102 gets 01020001, and after 01029999 the result is
// empty.
QString nextItemCode(const QString& subCatId, const QStringList& itemCodes) {
    return nextChildCode(subCatId, itemCodes, 4);
}

// The code is only a proposal, since another workstation may store it first; addSubCategory()
// looks for a duplicate again before inserting.
QString nextSubCategoryCode(const QSqlDatabase& db, const QString& catId) {
    return nextSubCategoryCode(
        catId, column(db, QStringLiteral("SELECT SubCatID FROM StockLevel2 WHERE CatID = ? COLLATE NOCASE"), {catId}));
}

QString nextItemCode(const QSqlDatabase& db, const QString& subCatId) {
    return nextItemCode(
        subCatId, column(db, QStringLiteral("SELECT ItemCode FROM StockLevel3 WHERE SubCatID = ? COLLATE NOCASE"), {subCatId}));
}

// The recordset must already stand on a row; this neither moves it nor tests for the end.
ItemRow itemFromRecord(const db::Recordset& rs) {
    ItemRow r;
    r.itemCode = rs.text(QStringLiteral("ItemCode"));
    r.itemName = rs.text(QStringLiteral("ItemName"));
    r.description = rs.text(QStringLiteral("Description"));
    r.brandId = rs.integer(QStringLiteral("BrandID"));
    r.rack = rs.text(QStringLiteral("Rack"));
    r.purchasePrice = rs.decimal(QStringLiteral("PurchasePrice"));
    r.sellingPrice = rs.decimal(QStringLiteral("SellingPrice"));
    r.sellingPrice2 = rs.decimal(QStringLiteral("sellingprice2"));
    r.sellingPrice3 = rs.decimal(QStringLiteral("sellingprice3"));
    r.packPcs = rs.integer(QStringLiteral("PackPcs"));
    r.unit = rs.text(QStringLiteral("Unit"));
    r.reorderLevel = rs.decimal(QStringLiteral("ReorderLevel"));
    r.tax1Percent = rs.boolean(QStringLiteral("Tax1RateType"));
    r.tax1Rate = rs.decimal(QStringLiteral("Tax1Rate"));
    r.tax2Percent = rs.boolean(QStringLiteral("Tax2RateType"));
    r.tax2Rate = rs.decimal(QStringLiteral("Tax2Rate"));
    r.valuationCost1 = rs.decimal(QStringLiteral("valuationcost1"));
    r.valuationCost2 = rs.decimal(QStringLiteral("ValuationCost2"));
    r.weightedAverage = rs.boolean(QStringLiteral("ValuationType"));
    r.inactive = rs.boolean(QStringLiteral("Status"));
    r.catId = rs.text(QStringLiteral("CatID"));
    r.subCatId = rs.text(QStringLiteral("SubCatID"));
    // Keeps every column of the recordset as read, not just those copied above. itemShown() and
    // itemCompared() later pick out the ones that matter.
    r.read = db::RowRead::of(rs, rs.columnNames());
    return r;
}

std::optional<ItemRow> readItem(const QSqlDatabase& db, const QString& itemCode) {
    // NOCASE in SQLite ignores the case of ASCII letters only, so ab01 finds AB01 while accented
    // letters must match exactly.
    db::Recordset rs = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM StockLevel3 WHERE ItemCode = ? COLLATE NOCASE"), {itemCode});
    if (rs.isEmpty()) return std::nullopt;
    rs.moveFirst();
    return itemFromRecord(rs);
}

QVector<CategoryRow> inventoryCategories(const QSqlDatabase& db) {
    QVector<CategoryRow> out;
    // The service category is left out here; its sub categories come from serviceCategories().
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 "
                                              "WHERE CatID <> ? COLLATE NOCASE ORDER BY CatID"),
                           {kServiceCategory});
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), db::RowRead::of(q, {QStringLiteral("CatName")})});
    return out;
}

QVector<SubCategoryRow> subCategoriesOf(const QSqlDatabase& db, const QString& catId) {
    QVector<SubCategoryRow> out;
    // No category chosen means an empty list, without asking the database.
    if (catId.isEmpty()) return out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT SubCatID, SubCatName, CatID FROM StockLevel2 "
                                              "WHERE CatID = ? COLLATE NOCASE ORDER BY SubCatID"),
                           {catId});
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                       db::RowRead::of(q, {QStringLiteral("SubCatName"), QStringLiteral("CatID")})});
    return out;
}

QVector<ItemRow> itemsOf(const QSqlDatabase& db, const QString& subCatId) {
    QVector<ItemRow> out;
    if (subCatId.isEmpty()) return out;
    db::Recordset rs = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM StockLevel3 WHERE SubCatID = ? COLLATE NOCASE ORDER BY ItemCode"),
        {subCatId});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(itemFromRecord(rs));
    return out;
}

bool categoryExists(const QSqlDatabase& db, const QString& catId) {
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel1 WHERE CatID = ? COLLATE NOCASE"), {catId});
}
bool subCategoryExists(const QSqlDatabase& db, const QString& subCatId) {
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel2 WHERE SubCatID = ? COLLATE NOCASE"), {subCatId});
}
bool itemExists(const QSqlDatabase& db, const QString& itemCode) {
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel3 WHERE ItemCode = ? COLLATE NOCASE"), {itemCode});
}
bool categoryHasSubCategories(const QSqlDatabase& db, const QString& catId) {
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel2 WHERE CatID = ? COLLATE NOCASE LIMIT 1"), {catId});
}
bool subCategoryHasItems(const QSqlDatabase& db, const QString& subCatId) {
    return any(db, QStringLiteral("SELECT 1 FROM StockLevel3 WHERE SubCatID = ? COLLATE NOCASE LIMIT 1"), {subCatId});
}
// Stock lines are what keeps an item from being deleted; see deleteItem().
bool itemHasStockLines(const QSqlDatabase& db, const QString& itemCode) {
    return any(db, QStringLiteral("SELECT 1 FROM StockFlow WHERE ItemCode = ? COLLATE NOCASE LIMIT 1"), {itemCode});
}

void addCategory(const QSqlDatabase& db, const CategoryRow& row) {
    requireText(row.catId, QStringLiteral("A category needs a code."));
    requireText(row.catName, QStringLiteral("A category needs a name."));
    db::WriteGuard g(db);
    // Tested under the same guard as the insert. The test ignores case, so a category a1 is
    // refused while A1 is stored.
    if (categoryExists(db, row.catId))
        throw db::DbError(QStringLiteral("A category is already present with the same code."));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)"), {row.catId, row.catName});
    g.commit();
}

db::RowRead renameCategory(const QSqlDatabase& db, const QString& catId, const QString& name, const db::RowRead& read) {
    requireText(name, QStringLiteral("A category needs a name."));
    // A single write, so no guard is opened here. The returned RowRead is what the next rename of
    // the same row has to pass in.
    return db::updateRow(db, {QStringLiteral("StockLevel1"), QStringLiteral("CatID"), catId}, read,
                         {QStringLiteral("CatName")}, {name});
}

void deleteCategory(const QSqlDatabase& db, const QString& catId, const db::RowRead& read) {
    db::WriteGuard g(db);
    // Looked up inside the guard, together with the delete, rather than relying on what the
    // caller's list showed. The delete then compares the row with what was read.
    if (categoryHasSubCategories(db, catId))
        throw db::DbError(QStringLiteral("There have been sub categories present in this category. "
                                         "Delete them before deleting it."));
    db::deleteRow(db, {QStringLiteral("StockLevel1"), QStringLiteral("CatID"), catId}, read);
    g.commit();
}

void addSubCategory(const QSqlDatabase& db, const SubCategoryRow& row) {
    requireText(row.subCatId, QStringLiteral("A sub category needs a code."));
    requireText(row.subCatName, QStringLiteral("A sub category needs a name."));
    const bool service = row.catId.compare(kServiceCategory, Qt::CaseInsensitive) == 0;
    // Under category 01 the code 0102 passes, while 01002 is refused for its length and 0202 for
    // its prefix. Codes of service sub categories are free of both rules.
    if (!service && (!row.subCatId.startsWith(row.catId, Qt::CaseInsensitive) || row.subCatId.size() != row.catId.size() + 2))
        throw db::DbError(QStringLiteral("The sub category code does not follow its category code."));
    db::WriteGuard g(db);
    // The parent was chosen earlier from a list, so its presence is tested again inside the guard
    // before a child is hung under it.
    db::requireStored(db, {categoryKey(row.catId)});
    if (subCategoryExists(db, row.subCatId))
        throw db::DbError(QStringLiteral("A sub category is already present with the same code."));
    db::exec(db, QStringLiteral("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)"),
             {row.subCatId, row.subCatName, row.catId});
    g.commit();
}

db::RowRead renameSubCategory(const QSqlDatabase& db, const QString& subCatId, const QString& name,
                              const db::RowRead& read) {
    requireText(name, QStringLiteral("A sub category needs a name."));
    // Only the name is written; the code and the category of a stored sub category do not change
    // here.
    return db::updateRow(db, {QStringLiteral("StockLevel2"), QStringLiteral("SubCatID"), subCatId}, read,
                         {QStringLiteral("SubCatName")}, {name});
}

void deleteSubCategory(const QSqlDatabase& db, const QString& subCatId, const db::RowRead& read) {
    db::WriteGuard g(db);
    if (subCategoryHasItems(db, subCatId))
        throw db::DbError(QStringLiteral("There have been items present in this sub category. "
                                         "Delete them before deleting it."));
    db::deleteRow(db, {QStringLiteral("StockLevel2"), QStringLiteral("SubCatID"), subCatId}, read);
    g.commit();
}

void addItem(const QSqlDatabase& db, const ItemRow& row) {
    db::WriteGuard g(db);
    // The rows chosen for the item come first, then the item's own rules, then the duplicate test,
    // so the first refusal the user sees follows that order.
    db::requireStored(db, row.chosen);
    checkItem(db, row);
    if (itemExists(db, row.itemCode))
        throw db::DbError(QStringLiteral("An item is already present with the same item code."));
    QStringList marks;
    // One mark for each column, which must equal the number of values itemValues() gives. The
    // names joined into the SQL come from the fixed list above; everything from the row is bound.
    for (int i = 0; i < itemColumns().size(); ++i) marks << QStringLiteral("?");
    db::exec(db,
             QStringLiteral("INSERT INTO StockLevel3 (%1) VALUES (%2)")
                 .arg(itemColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             itemValues(row));
    g.commit();
}

db::RowRead updateItem(const QSqlDatabase& db, const ItemRow& row) {
    db::WriteGuard g(db);
    db::requireStored(db, row.chosen);
    checkItem(db, row);
    // Reads the row as it is stored now, under the guard. This copy only decides which columns
    // need writing; the comparison with what the editor read is left to updateRow().
    db::Recordset rs = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM StockLevel3 WHERE ItemCode = ? COLLATE NOCASE"), {row.itemCode});
    QStringList columns;
    QVariantList values;
    // A row gone since it was read is refused as such by the writer.
    if (!rs.isEmpty()) {
        rs.moveFirst();
        const ItemRow stored = itemFromRecord(rs);
        // A code never moves to another sub category once saved.
        if (stored.subCatId.compare(row.subCatId, Qt::CaseInsensitive) != 0)
            throw db::DbError(QStringLiteral("The item belongs to another sub category."));
        // A figure the row gives as it reads stored is not written again: the column may hold
        // more decimals than a figure keeps, and rewriting it would round it.
        const QVariantList given = itemValues(row), was = itemValues(stored);
        // Starts at 1 because the code is the key and is not rewritten.
        for (int i = 1; i < itemColumns().size(); ++i) {
            const QString& column = itemColumns()[i];
            // A weighted-average cost is the cost pass's, which writes it without the editors' count.
            if (row.weightedAverage && isCostColumn(column)) continue;
            // Only values held as doubles can be skipped; texts, flags and whole numbers go out
            // even when unchanged.
            const bool figure = given[i].typeId() == QMetaType::Double;
            // If a figure kept four decimals, a stored 12.34567 would read as 12.3457; an
            // untouched box gives the same figure back and the column keeps its 12.34567. A NULL
            // column is written even when the figures agree, so that it then holds a real figure.
            if (figure && given[i] == was[i] && !rs.isNull(column)) continue;
            columns << column;
            values << given[i];
        }
    }
    // Called even when no column was gathered, as happens when the row is gone, so that the
    // refusal comes from here.
    const db::RowRead next =
        db::updateRow(db, itemKey(row.itemCode), row.read.only(itemCompared(row)), columns, values);
    g.commit();
    // Lays the new values over the earlier read. Columns that were not compared keep what was read
    // of them, and the result can serve for the next save.
    return row.read.with(next);
}

void deleteItem(const QSqlDatabase& db, const QString& itemCode, const db::RowRead& read) {
    db::WriteGuard g(db);
    if (itemHasStockLines(db, itemCode))
        throw db::DbError(QStringLiteral("There have been ledger entries recorded for the selected item."));
    // Compares only what the editor showed, so a new cost stored for a weighted-average item since
    // the read does not stop the delete.
    db::deleteRow(db, itemKey(itemCode), read.only(itemShown(read)));
    g.commit();
}

QVector<SubCategoryRow> serviceCategories(const QSqlDatabase& db) { return subCategoriesOf(db, kServiceCategory); }

// Builds the item row behind a service from the few fields a service has and fixes the rest. For a
// stored service, the second tax and the values as read are carried over, so a save neither resets
// that tax nor loses the comparison.
ItemRow serviceRow(const QString& code, const QString& name, const QString& description, const db::Decimal& price,
                   const QString& unit, bool taxPercent, const db::Decimal& taxRate, bool inactive,
                   const QString& categoryCode, const std::optional<ItemRow>& stored) {
    ItemRow r;
    r.itemCode = code;
    r.itemName = name;
    r.description = description;
    r.brandId = 1;
    // A service has one price, and it fills all three price columns.
    r.sellingPrice = r.sellingPrice2 = r.sellingPrice3 = price;
    r.packPcs = 1;
    r.unit = unit;
    r.tax1Percent = taxPercent;
    r.tax1Rate = taxRate;
    r.tax2Percent = stored ? stored->tax2Percent : true;
    r.tax2Rate = stored ? stored->tax2Rate : db::Decimal();
    // Weighted average makes updateItem() leave the cost columns alone, so the costs this row
    // holds at their defaults do not overwrite stored ones.
    r.weightedAverage = true;
    r.inactive = inactive;
    r.catId = kServiceCategory;
    r.subCatId = categoryCode;
    // Stays empty for a new service; addItem() does not look at it.
    r.read = stored ? stored->read : db::RowRead();
    return r;
}

}  // namespace masters
