#pragma once
// What the trade document's files (TradeDocument*.cpp) share; for those files only.
#include "db/Decimal.h"
#include "documents/trade/TradeLines.h"
#include "documents/trade/TradeRules.h"
#include "platform/AmountInput.h"
#include "session/LoginState.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>

namespace documents::tradeparts {

inline QSqlDatabase database() { return session::loginState().Veskconn; }

// A caption of the window's.
inline QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// A line box of that name; a length of 0 takes any.
inline QLineEdit* textBox(QWidget* parent, const char* name, int maxLength) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) b->setMaxLength(maxLength);
    return b;
}

// What a money box counts for, as the save reads it: 0 while the save would refuse its text.
inline db::Decimal amountOf(const QLineEdit* box) {
    return platform::moneyCounted(box->text(), amountBoxSign(box->objectName()));
}
// The amount a totals box shows, as the window wrote it.
inline db::Decimal totalOf(const QLineEdit* box) { return platform::moneyValue(box->text()).value_or(db::Decimal()); }

}  // namespace documents::tradeparts
