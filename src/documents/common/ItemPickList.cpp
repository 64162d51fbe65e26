/*
 * Offers stock items for picking and turns typed item codes into items. The pick list reads its
 * rows from StockLevel3, while typed codes are looked up in the item list held by the login state,
 * so the two can differ until that list is refreshed. Both paths yield an ItemChoice carrying the
 * rate from the chosen rate column. A picked row is written into the current line of the attached
 * grid.
 */
#include "documents/common/ItemPickList.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"

#include <QSqlQuery>

namespace documents {

namespace {
constexpr int kBelowRowTwips = 320;
constexpr int kAboveRowTwips = 3420;
constexpr int kRowsBelow = 10;

// The rate column is one of a fixed few names, never typed text.
void checkRateColumn(const QString& rateColumn) {
    // The name is spliced into the SQL text, where it cannot be bound, so it has to be on this
    // list. The comparison is case-sensitive: sellingprice2 passes, SellingPrice2 does not.
    static const QStringList allowed = {QStringLiteral("ValuationCost2"), QStringLiteral("PurchasePrice"),
                                        QStringLiteral("SellingPrice"), QStringLiteral("sellingprice2"),
                                        QStringLiteral("sellingprice3")};
    if (!allowed.contains(rateColumn)) throw db::DbError(QStringLiteral("Unknown rate column."));
}

}  // namespace

QVector<ItemListEntry> activeItemEntries(const QSqlDatabase& db, const QString& rateColumn, const QString& filter) {
    checkRateColumn(rateColumn);
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, Unit, %1, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate "
                                 "FROM StockLevel3 WHERE Status = 0")
                      .arg(rateColumn);
    QVariantList binds;
    if (!filter.isEmpty()) {
        // The filter is matched against the same text the list shows, code, two spaces, then the
        // name in brackets, so a typed piece may span both. Keep this expression in step with
        // e.text below.
        sql += QStringLiteral(" AND ") + db::containsText(QStringLiteral("(ItemCode || '  (' || ItemName || ')')"));
        binds << db::containsPattern(filter);
    }
    sql += QStringLiteral(" ORDER BY ItemCode");
    db::Recordset rs = db::Recordset::open(db, sql, binds);
    QVector<ItemListEntry> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ItemListEntry e;
        e.item = itemChoiceFromRecord(rs, rateColumn);
        e.text = e.item.code + QStringLiteral("  (") + e.item.name + QStringLiteral(")");
        out.push_back(e);
    }
    return out;
}

// Finds the whole code regardless of case, so ab1 finds AB1 but AB does not. Nothing comes back
// for an empty code or when the session has no item list.
std::optional<ItemChoice> resolveTypedItemCode(const QString& code, const QString& rateColumn) {
    const session::RecordsetPtr& list = session::loginState().InvListRst;
    if (!list || code.isEmpty()) return std::nullopt;
    db::Recordset rs = list->clone();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("ItemCode")).compare(code, Qt::CaseInsensitive) == 0)
            return itemChoiceFromRecord(rs, rateColumn);
    return std::nullopt;
}

// A * or % counts as a wildcard at the end, and at the front only when there is one at the end
// too. AB* matches codes starting with AB and *AB* those containing it, but *AB is compared
// literally, as is a lone *.
bool itemCodeMatches(const QString& code, const QString& typed) {
    const auto wild = [](QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('%'); };
    if (typed.size() > 1 && wild(typed.back())) {
        QString stem = typed.chopped(1);
        if (stem.size() > 1 && wild(stem.front())) return code.contains(stem.mid(1), Qt::CaseInsensitive);
        return code.startsWith(stem, Qt::CaseInsensitive);
    }
    return code.compare(typed, Qt::CaseInsensitive) == 0;
}

// The first match in list order wins, so a pattern such as A* that fits several items yields just
// one of them.
std::optional<ItemChoice> resolveTypedItemPattern(const QString& typed, const QString& rateColumn) {
    const session::RecordsetPtr& list = session::loginState().InvListRst;
    if (!list || typed.isEmpty()) return std::nullopt;
    db::Recordset rs = list->clone();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (itemCodeMatches(rs.text(QStringLiteral("ItemCode")), typed)) return itemChoiceFromRecord(rs, rateColumn);
    return std::nullopt;
}

// The item itself comes from the session list, and only its rate is read afresh from the table. If
// the table has no row for the code, the rate from the list stays.
std::optional<ItemChoice> resolveTypedItemCodeNow(const QSqlDatabase& db, const QString& code,
                                                  const QString& rateColumn) {
    std::optional<ItemChoice> c = resolveTypedItemCode(code, rateColumn);
    if (!c) return c;
    checkRateColumn(rateColumn);
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT %1 FROM StockLevel3 WHERE ItemCode = ?").arg(rateColumn), {c->code});
    if (q.next()) c->rate = db::Decimal::fromVariant(q.value(0));
    return c;
}

ItemPickList::ItemPickList(QWidget* window, QString rateColumn)
    : PickList(window, {200, kRowsBelow, kAboveRowTwips - kBelowRowTwips},
               {QStringLiteral("ItemCodeList"), QStringLiteral("InvCodeTxt"), QStringLiteral("IListTimer")}),
      rateColumn_(std::move(rateColumn)) {
    // Called in the body because readRows needs rateColumn_, and this class's override is not
    // reachable while the PickList base is being constructed.
    reload();
}

QVector<PickRow> ItemPickList::readRows(const QString& filter) {
    QVector<ItemListEntry> rows = activeItemEntries(session::loginState().Veskconn, rateColumn_, filter);
    QVector<PickRow> shown;
    shown.reserve(rows.size());
    for (const ItemListEntry& e : rows) shown.push_back({e.item.code, e.text});
    // Kept in the same order as the rows returned, because acceptIntoGrid uses a row number from
    // the list as an index into rows_. The move comes last, since the loop above still reads from
    // rows.
    rows_ = std::move(rows);
    return shown;
}

void ItemPickList::attachGrid(ItemLineGrid* grid) { attachLineGrid(grid); }

void ItemPickList::attachGrid(ItemLineGrid* grid, int rowsBelow, int aboveRowTwips) {
    attachLineGrid(grid);
    // Gives this one grid its own shape, where setPlacement changes the list's general one. An
    // aboveRowTwips of 3420 leaves 3100 after the part below the row is taken off.
    setGridShape(grid, {200, rowsBelow, aboveRowTwips - kBelowRowTwips});
}

void ItemPickList::setPlacement(int rowsBelow, int aboveRowTwips) {
    setShape({200, rowsBelow, aboveRowTwips - kBelowRowTwips});
}

// Here row counts in the pick list, while the line to fill is the grid's current one. The cast
// relies on both attachGrid overloads taking nothing but an ItemLineGrid.
void ItemPickList::acceptIntoGrid(int row) {
    auto* items = static_cast<ItemLineGrid*>(grid());
    items->lineModel()->fillLineFromItem(items->currentIndex().row(), rows_[row].item);
}

// Surrounding spaces are ignored, but wildcards are not expanded: AB* is known only if an item has
// exactly that code.
bool ItemPickList::knownCode(const QString& text) const {
    return resolveTypedItemCode(text.trimmed(), rateColumn_).has_value();
}

}  // namespace documents
