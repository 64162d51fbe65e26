#pragma once
#include <QSqlDatabase>
#include <QString>

namespace documents {

// The balance of one account in the year and company as the party and cash
// boxes show it: the lines of uncancelled documents (posted ones only when
// asked), "0.00" without lines, else the difference without its sign, two
// decimals, and " Dr" when the debits are larger, " Cr" otherwise.
QString AccountBalance(const QSqlDatabase& db, qint64 accCode, int fyid, int companyId, bool postedOnly);

}  // namespace documents
