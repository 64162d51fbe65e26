#pragma once
#include "db/RowWriter.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The tables parties refer to: employees (account managers), main regions and
// sub regions, and business sectors. Shared by every company and year.
namespace masters {

// Row 1 of Regions1, Regions2 and BizSectors is what an account without a
// territory or sector carries; it comes with the database and is never
// changed or deleted here.
inline constexpr qlonglong kFixedRegion = 1;
inline constexpr qlonglong kFixedSubRegion = 1;
inline constexpr qlonglong kFixedSector = 1;

// ---- Employees
struct EmployeeRow {
    qlonglong empId = 0;  // 0: not stored yet
    QString empName, fatherName, address, telephone, email;
    QDate dateOfBirth;
    QString nicNo, department, designation, salary;
    QDate dateJoin, dateLeft;
    QString remarks, reference;
    bool left = false;  // Status: set when the employee has left
    db::RowRead read;    // the row as read
};

QVector<EmployeeRow> loadEmployees(const QSqlDatabase& db);  // by name
std::optional<EmployeeRow> readEmployee(const QSqlDatabase& db, qlonglong empId);
// The departments in use, by name.
QStringList departments(const QSqlDatabase& db);
// Inserts (empId 0) or updates the row; returns its id. Every change and delete
// of a stored row here is made while the columns its window shows hold what the
// window read, through the one writer of edited rows: db::StaleRow, nothing
// written, when another window or workstation changed them or deleted the row
// since.
qlonglong saveEmployee(const QSqlDatabase& db, const EmployeeRow& row);

enum class EmployeeDeleteBlock { None, NotFound, LastEmployee, HasTransactions, HasCustomers };
EmployeeDeleteBlock employeeDeleteBlock(const QSqlDatabase& db, qlonglong empId);
void deleteEmployee(const QSqlDatabase& db, qlonglong empId, const db::RowRead& read);

// ---- Regions
struct RegionRow {
    qlonglong id = 0;
    QString name;
    qlonglong region1Id = 0;  // sub regions: the main region they belong to
    db::RowRead read;
};

// Main regions by name; the fixed region 1 is left out unless asked for.
QVector<RegionRow> loadRegions(const QSqlDatabase& db, bool withFixed);
// Sub regions of one main region by name; every sub region when region1Id is empty.
QVector<RegionRow> loadSubRegions(const QSqlDatabase& db, std::optional<qlonglong> region1Id);

// id 0 adds (read unused); each gives the row's id. A sub region is refused (db::ChosenRowGone)
// while its main region is not stored.
qlonglong saveRegion(const QSqlDatabase& db, qlonglong id, const QString& name, const db::RowRead& read);
qlonglong saveSubRegion(const QSqlDatabase& db, qlonglong id, const QString& name, qlonglong region1Id,
                        const db::RowRead& read);

enum class RegionDeleteBlock { None, NotFound, Fixed, HasSubRegions, HasCustomers };
RegionDeleteBlock regionDeleteBlock(const QSqlDatabase& db, qlonglong id);
RegionDeleteBlock subRegionDeleteBlock(const QSqlDatabase& db, qlonglong id);
void deleteRegion(const QSqlDatabase& db, qlonglong id, const db::RowRead& read);
void deleteSubRegion(const QSqlDatabase& db, qlonglong id, const db::RowRead& read);

// ---- Business sectors
struct SectorRow {
    qlonglong id = 0;
    QString name;
    db::RowRead read;
};
QVector<SectorRow> loadSectors(const QSqlDatabase& db);  // by name, sector 1 included
qlonglong saveSector(const QSqlDatabase& db, qlonglong id, const QString& name, const db::RowRead& read);  // id 0 adds

enum class SectorDeleteBlock { None, NotFound, Fixed, HasCustomers };
SectorDeleteBlock sectorDeleteBlock(const QSqlDatabase& db, qlonglong id);
void deleteSector(const QSqlDatabase& db, qlonglong id, const db::RowRead& read);

}  // namespace masters
