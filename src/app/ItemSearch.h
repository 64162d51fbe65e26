#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

#include "db/Decimal.h"

namespace app {

// One item that matches a search, with its quantity in hand.
struct ItemSearchRow {
    QString itemCode;
    QString itemName;
    QString catName;
    QString subCatName;
    QString brandName;
    QString rack;
    std::optional<db::Decimal> sellingPrice;
    std::optional<db::Decimal> balance;  // empty when the item has no counted line
    QString unit;
};

// Items with a category, sub-category and brand whose code, name, category,
// sub-category or brand contains `text` (letter case aside; the text is taken
// literally, % and _ included), by ItemCode. The balance counts posted,
// uncancelled, stock-moving lines of the company and year.
QVector<ItemSearchRow> searchItems(const QSqlDatabase& db, int companyId, int fyid,
                                   const QString& text);

// A LIKE pattern that finds `text` anywhere, with '\' as the escape character.
QString containsPattern(const QString& text);

}  // namespace app
