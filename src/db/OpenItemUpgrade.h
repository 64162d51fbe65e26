#pragma once
#include <QSqlDatabase>

namespace db {

// Brings the open-item rows (AgingDr, AgingCr) of a file of format 3 or
// before to the key of the kind of their invoice, inside the caller's
// transaction. Files of those formats knew an invoice by its serial (a bill
// by the vendor's number), date and party alone, so a sales tax invoice and
// a non-tax invoice of one number merged; every row now names the kind of the
// invoice it belongs to and keeps settling what it settled:
// - an invoice's or bill's own row takes its own type;
// - an opening row (type 11) takes the type of the invoice of another year
//   it carries when exactly one kind of invoice there has its key, else 11;
// - a settlement or return row takes the kind of the invoice rows of its key
//   in its year and company. Where the rows of one key are of two kinds
//   (they made one open item), the settlements go to them in the order they
//   were stored, oldest invoice first, each invoice taking what it owed; a
//   row that paid more than the invoice still owed is split, the rest going
//   to the next invoice (what is paid beyond them all to the last), so every
//   open balance after the upgrade is the balance before it. A row whose key
//   names no invoice at all takes the sales tax kind.
// Blank vendor numbers are stored as none (Null).
void addOpenItemKinds(const QSqlDatabase& db);

}  // namespace db
