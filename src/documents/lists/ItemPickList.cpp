/*
 * Reads the active items for the pick list, resolves typed codes against the login's shared item
 * list, and hands a chosen item to the grid line. Typed text goes through typedPattern, so looking
 * up a code and narrowing the list treat wildcards alike. The pick list takes its rows from
 * activeItemEntries and keeps the full entries in rows_, in step with the rows PickList holds.
 * Where a rate must be current, rateNow reads that one item from the database again.
 */
#include "documents/lists/ItemPickList.h"

#include "session/LoginState.h"
#include "session/WeightedCosts.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"

#include <QSqlQuery>

#include <algorithm>

namespace documents {

namespace {
constexpr int kBelowRowTwips = 320;
// PickList gets the difference, 3420 - 320 = 3100 twips, as the list's height, and adds the 320
// back when it opens above a row.
constexpr int kAboveRowTwips = 3420;
constexpr int kRowsBelow = 10;

// The rate column is one of a fixed few names, never typed text.
void checkRateColumn(const QString& rateColumn) {
    static const QStringList allowed = {QStringLiteral("ValuationCost2"), QStringLiteral("PurchasePrice"),
                                        QStringLiteral("SellingPrice"), QStringLiteral("sellingprice2"),
                                        QStringLiteral("sellingprice3")};
    // The name is pasted into the SQL text, because a column name cannot be bound as a value. Both
    // statements that do so must pass through here first.
    if (!allowed.contains(rateColumn)) throw db::DbError(QStringLiteral("Unknown rate column."));
}

}  // namespace

QVector<ItemListEntry> activeItemEntries(const QSqlDatabase& db, const QString& rateColumn, const QString& filter) {
    checkRateColumn(rateColumn);
    QString sql = QStringLiteral("SELECT ItemCode, ItemName, Unit, %1, ValuationType, Tax1RateType, Tax1Rate, "
                                 "Tax2RateType, Tax2Rate FROM StockLevel3 WHERE Status = 0")
                      .arg(rateColumn);
    QVariantList binds;
    if (!filter.isEmpty()) {
        // This expression has to build the same text as e.text below, two spaces included, or the
        // database would filter on something other than what the user sees.
        sql += QStringLiteral(" AND ") + db::containsText(QStringLiteral("(ItemCode || '  (' || ItemName || ')')"));
        binds << db::containsPattern(filter);
    }
    sql += QStringLiteral(" ORDER BY ItemCode");
    db::Recordset rs = db::Recordset::open(db, sql, binds);
    const session::LoginState& s = session::loginState();
    // One reader serves all the rows of this call.
    const session::CostReader costs(db, s.CompanyID, s.FYID);
    QVector<ItemListEntry> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ItemListEntry e;
        e.item = itemChoiceFromRecord(rs, rateColumn, costs);
        e.text = e.item.code + QStringLiteral("  (") + e.item.name + QStringLiteral(")");
        out.push_back(e);
    }
    return out;
}

namespace {
bool isWildcard(QChar c) { return c == u'*' || c == u'%'; }

// The typed text split into its wildcards at either end and the literal text between.
struct TypedPattern {
    bool any = false;      // a trailing wildcard: the code may go on
    bool anyFirst = false; // a leading one as well: the code may start with anything
    QString text;
    bool valid = true;     // no wildcard left inside the text
};

// The trailing end decides: without a wildcard there, a leading one stays in the text as an
// ordinary character. With WildcardEnds, "*AB*" gives any, anyFirst and "AB"; "*AB" stays whole;
// "A*B*" leaves "A*B" and is not valid. A lone "*" leaves an empty text, which every code starts
// with.
TypedPattern typedPattern(const QString& typed, TypedCodeMatch match) {
    TypedPattern p;
    p.text = typed;
    if (match == TypedCodeMatch::Whole) return p;
    qsizetype end = p.text.size();
    while (end > 0 && isWildcard(p.text[end - 1])) --end;
    p.any = end < p.text.size();
    p.text.truncate(end);
    if (p.any && match == TypedCodeMatch::WildcardEnds) {
        qsizetype start = 0;
        while (start < p.text.size() && isWildcard(p.text[start])) ++start;
        p.anyFirst = start > 0;
        p.text.remove(0, start);
    }
    // With a match other than WildcardEnds a leading wildcard is still in the text here, so it
    // makes the pattern invalid.
    if (p.any) p.valid = std::none_of(p.text.cbegin(), p.text.cend(), isWildcard);
    return p;
}
}  // namespace

bool typedCodeNames(const QString& typed, const QString& code, TypedCodeMatch match) {
    const TypedPattern p = typedPattern(typed, match);
    if (!p.valid) return false;
    if (!p.any) return code.compare(p.text, Qt::CaseInsensitive) == 0;
    if (p.anyFirst) return code.contains(p.text, Qt::CaseInsensitive);
    return code.startsWith(p.text, Qt::CaseInsensitive);
}

QString typedCodeFilter(const QString& typed, TypedCodeMatch match) {
    const TypedPattern p = typedPattern(typed, match);
    return p.any ? p.text : typed;
}

std::optional<ItemChoice> resolveTypedItemCode(const QString& code, const QString& rateColumn, TypedCodeMatch match) {
    const session::RecordsetPtr& list = session::loginState().InvListRst;
    if (!list || code.isEmpty()) return std::nullopt;
    // The loop moves a clone, not the recordset that the login state shares.
    db::Recordset rs = list->clone();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (typedCodeNames(code, rs.text(QStringLiteral("ItemCode")), match))
            return itemChoiceFromRecord(rs, rateColumn, session::CostReader::forLogin());
    return std::nullopt;
}

namespace {
// The item's rate as it stands now; nothing when the item is gone.
std::optional<db::Decimal> rateNow(const QSqlDatabase& db, const QString& code, const QString& rateColumn) {
    checkRateColumn(rateColumn);
    const db::Recordset rs = db::Recordset::open(
        db, QStringLiteral("SELECT ItemCode, ItemName, Unit, %1, ValuationType, Tax1RateType, Tax1Rate, Tax2RateType, "
                           "Tax2Rate FROM StockLevel3 WHERE ItemCode = ?")
                .arg(rateColumn),
        {code});
    // Only the rate is replaced by the caller, so an item that is gone keeps the rate it was found
    // with.
    if (rs.eof()) return std::nullopt;
    const session::LoginState& s = session::loginState();
    return itemChoiceFromRecord(rs, rateColumn, session::CostReader(db, s.CompanyID, s.FYID)).rate;
}
}  // namespace

std::optional<ItemChoice> resolveTypedItemCodeNow(const QSqlDatabase& db, const QString& code,
                                                  const QString& rateColumn, TypedCodeMatch match) {
    std::optional<ItemChoice> c = resolveTypedItemCode(code, rateColumn, match);
    if (!c) return c;
    if (const std::optional<db::Decimal> rate = rateNow(db, c->code, rateColumn)) c->rate = *rate;
    return c;
}

ItemPickList::ItemPickList(QWidget* window, QString rateColumn)
    : PickList(window, {200, kRowsBelow, kAboveRowTwips - kBelowRowTwips},
               {QStringLiteral("ItemCodeList"), QStringLiteral("InvCodeTxt"), QStringLiteral("IListTimer")}),
      rateColumn_(std::move(rateColumn)) {
    // Called here and not in PickList's constructor, where the virtual readRows would not yet
    // reach this class and rateColumn_ would not be set.
    reload();
}

QVector<PickRow> ItemPickList::readRows(const QString& filter) {
    QVector<ItemListEntry> rows = activeItemEntries(session::loginState().Veskconn, rateColumn_, filter);
    QVector<PickRow> shown;
    shown.reserve(rows.size());
    for (const ItemListEntry& e : rows) shown.push_back({e.item.code, e.text});
    // Stored only after the read has succeeded. If activeItemEntries throws, rows_ keeps the
    // entries that match the rows PickList goes on showing.
    rows_ = std::move(rows);
    return shown;
}

void ItemPickList::attachGrid(ItemLineGrid* grid) { attachLineGrid(grid); }

void ItemPickList::attachGrid(ItemLineGrid* grid, int rowsBelow, int aboveRowTwips) {
    attachLineGrid(grid);
    // The shape belongs to this grid alone; grids attached without one use the list's own, which
    // setPlacement changes.
    setGridShape(grid, {200, rowsBelow, aboveRowTwips - kBelowRowTwips});
}

void ItemPickList::setPlacement(int rowsBelow, int aboveRowTwips) {
    setShape({200, rowsBelow, aboveRowTwips - kBelowRowTwips});
}

// The row counts in the full list as last read, not in the narrowed one on screen; acceptCurrent
// has already translated it. The cast holds because attachGrid takes only an ItemLineGrid.
void ItemPickList::acceptIntoGrid(int row) {
    auto* items = static_cast<ItemLineGrid*>(grid());
    ItemChoice chosen = rows_[row].item;
    // The cost as it stands when the line is filled: a cost pass, here or at
    // another workstation, may have run since the list was read.
    if (rateColumn_ == QLatin1String("ValuationCost2"))
        if (const std::optional<db::Decimal> rate = rateNow(session::loginState().Veskconn, chosen.code, rateColumn_))
            chosen.rate = *rate;
    items->lineModel()->fillLineFromItem(items->currentIndex().row(), chosen);
}

// Judged by the shared item list and not by rows_, so a code that the pick list does not show can
// still be known.
bool ItemPickList::knownCode(const QString& text) const {
    return resolveTypedItemCode(text.trimmed(), rateColumn_, match_).has_value();
}

}  // namespace documents
