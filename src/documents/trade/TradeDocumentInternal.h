#pragma once
// What the files of TradeDocument share among themselves; no other file includes it.
#include "db/Decimal.h"
#include "documents/trade/TradeLines.h"
#include "session/LoginState.h"

#include <QLineEdit>
#include <QSqlDatabase>

namespace documents::trade_document {

inline QSqlDatabase database() { return session::loginState().Veskconn; }

inline db::Decimal amountOf(const QLineEdit* box) { return boxAmount(box->text()).value_or(db::Decimal()); }

}  // namespace documents::trade_document
