#pragma once
#include "db/Decimal.h"
#include "db/Format.h"
#include "platform/Fonts.h"

#include <QFont>
#include <QString>
#include <QVariant>

// Pieces the printed documents share: their one typeface and their amounts.
namespace documents::print {

// Negative amounts print in brackets.
inline const QString kMoneyFormat = QStringLiteral("#,##0.00;(#,##0.00)");

inline QFont arial(qreal points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A stored amount; a missing one prints nothing.
inline QString money(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kMoneyFormat);
}

// The same, but an empty text prints nothing too rather than a zero.
inline QString moneyUnlessBlank(const QVariant& v) {
    if (v.isNull() || v.toString().isEmpty()) return QString();
    return db::formatNumber(db::Decimal::fromVariant(v), kMoneyFormat);
}

}  // namespace documents::print
