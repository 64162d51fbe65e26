#pragma once
#include "db/RowWriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A company's posting preference and stock-movement setting.
namespace admin {

// Reads the named columns of one company's row (Null stays Null), and into
// *read, when given, the same as the window's read of them; throws
// db::DbError when there is no such company.
QVariantList readCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns,
                                db::RowRead* read = nullptr);
// Writes the named columns of one company's row in one update and one unit,
// while the columns read still hold what the window read, and gives them as
// stored after it; throws db::StaleRow, nothing written, when another window or
// workstation changed one of them or deleted the row since (a change of the
// row's other columns, another setting or the company's details, refuses
// nothing), db::DbError when the database refuses. Each save below is made so.
db::RowRead writeCompanyColumns(const QSqlDatabase& db, int companyId, const db::RowRead& read,
                                const QStringList& columns, const QVariantList& values);

// Status: whether new documents start posted.
bool readPostingPreference(const QSqlDatabase& db, int companyId, db::RowRead* read = nullptr);
db::RowRead savePostingPreference(const QSqlDatabase& db, int companyId, const db::RowRead& read, bool autoPost);

// StockMovement = 10 x inward digit (1 gate passes, 2 purchase bills) +
// outward digit (1 gate passes, 2 delivery challans, 3 sale invoices).
int stockMovementCode(int inwardDigit, int outwardDigit);  // 0 when not a valid pair
int stockMovementInward(const QVariant& stored);           // 0 unless a valid code
int stockMovementOutward(const QVariant& stored);          // 0 unless a valid code
QVariant readStockMovement(const QSqlDatabase& db, int companyId, db::RowRead* read = nullptr);
db::RowRead saveStockMovement(const QSqlDatabase& db, int companyId, const db::RowRead& read, int code);

}  // namespace admin
