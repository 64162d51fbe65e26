#pragma once
// What the trade document's files (TradeDocument*.cpp) share; for those files only.
#include "db/Decimal.h"
#include "documents/trade/TradeLines.h"
#include "session/LoginState.h"

#include <QLineEdit>
#include <QSqlDatabase>

namespace documents::tradeparts {

inline QSqlDatabase database() { return session::loginState().Veskconn; }

inline db::Decimal amountOf(const QLineEdit* box) { return boxAmount(box->text()).value_or(db::Decimal()); }

}  // namespace documents::tradeparts
