#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// A company's posting preference and stock-movement setting.
namespace admin {

// Reads the named columns of one company's row (Null stays Null), and into
// *version, when given, the row's count of saves read with them; throws
// db::DbError when there is no such company.
QVariantList readCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns,
                                qint64* version = nullptr);
// Writes the named columns of one company's row in one update and one unit, on
// the count of saves the window read the row with, and gives its new count;
// throws db::StaleRow, nothing written, when another window or workstation
// saved or deleted the row since, db::DbError when the database refuses. Each
// save below is made so.
qint64 writeCompanyColumns(const QSqlDatabase& db, int companyId, qint64 readVersion, const QStringList& columns,
                           const QVariantList& values);

// Status: whether new documents start posted.
bool readPostingPreference(const QSqlDatabase& db, int companyId, qint64* version = nullptr);
qint64 savePostingPreference(const QSqlDatabase& db, int companyId, qint64 readVersion, bool autoPost);

// StockMovement = 10 x inward digit (1 gate passes, 2 purchase bills) +
// outward digit (1 gate passes, 2 delivery challans, 3 sale invoices).
int stockMovementCode(int inwardDigit, int outwardDigit);  // 0 when not a valid pair
int stockMovementInward(const QVariant& stored);           // 0 unless a valid code
int stockMovementOutward(const QVariant& stored);          // 0 unless a valid code
QVariant readStockMovement(const QSqlDatabase& db, int companyId, qint64* version = nullptr);
qint64 saveStockMovement(const QSqlDatabase& db, int companyId, qint64 readVersion, int code);

}  // namespace admin
