#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A company's posting preference and stock-movement setting.
namespace admin {

// Reads the named columns of one company's row (Null stays Null); throws
// db::DbError when there is no such company.
QVariantList readCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns);
// Writes the named columns of one company's row in one update and one unit;
// throws db::DbError when the row is missing or the database refuses.
void writeCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns,
                         const QVariantList& values);

// Status: whether new documents start posted.
bool readPostingPreference(const QSqlDatabase& db, int companyId);
void savePostingPreference(const QSqlDatabase& db, int companyId, bool autoPost);

// StockMovement = 10 x inward digit (1 gate passes, 2 purchase bills) +
// outward digit (1 gate passes, 2 delivery challans, 3 sale invoices).
int stockMovementCode(int inwardDigit, int outwardDigit);  // 0 when not a valid pair
int stockMovementInward(const QVariant& stored);           // 0 unless a valid code
int stockMovementOutward(const QVariant& stored);          // 0 unless a valid code
QVariant readStockMovement(const QSqlDatabase& db, int companyId);
void saveStockMovement(const QSqlDatabase& db, int companyId, int code);

}  // namespace admin
