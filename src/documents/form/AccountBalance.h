#pragma once
#include "db/Decimal.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace documents {

// An account's balance, debits less credits, over the uncancelled documents
// (posted ones only when asked) of the year and company; nothing without any line.
std::optional<db::Decimal> accountBalance(const QSqlDatabase& db, qint64 accCode, int fyid, int companyId,
                                          bool postedOnly = true);

// As the party and cash boxes show a balance: "1234.50 Dr", "10.00 Cr", "0.00"
// without any line.
QString balanceText(const std::optional<db::Decimal>& balance);

// Both in one: the shown balance of an account.
QString AccountBalance(const QSqlDatabase& db, qint64 accCode, int fyid, int companyId, bool postedOnly);

// The balance of a cash (100) or bank (110) account is withheld from an
// operator refused right 242, whichever box names the account.
bool cashBalanceWithheld(const QSqlDatabase& db, qint64 accCode);

}  // namespace documents
