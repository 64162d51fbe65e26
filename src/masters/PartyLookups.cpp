/*
 * Reads, saves and deletes the rows of four lookup tables: employees, main regions, sub regions
 * and business sectors. Each load turns query rows into structs that carry both the field values
 * and a db::RowRead of the same row, and a later update or delete must hand that RowRead back so
 * the stored row can be compared with it. Saves check their input, open a db::WriteGuard, insert
 * when the id is 0 or update otherwise, then commit. Each delete first asks the matching block
 * function, which returns the first reason that forbids it, and throws db::DbError unless the
 * answer is None.
 */
#include "masters/PartyLookups.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/RowWriter.h"
#include "db/Schema.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace masters {

namespace {

// Callers select the constant 1, so a row that is found gives a valid value whatever its own
// columns hold, null included. A query of a nullable column would not suit this test.
bool exists(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    return db::scalar(db, sql, binds).isValid();
}

// Throws rather than returning a status. A failure raised after a WriteGuard was opened therefore
// leaves the function before commit() is reached.
void require(bool ok, const QString& message) {
    if (!ok) throw db::DbError(message);
}

// Turns a null column into an empty string, so callers cannot tell the two apart from the struct
// field alone.
QString textOf(const QSqlQuery& q, const char* column) {
    const QVariant v = q.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

// One list serves three uses: the columns remembered on reading, those inserted and those updated.
// Its order must match the values list in saveEmployee, position by position; a column added or
// moved here alone would put values in the wrong columns. EmpID is left out because it is the key,
// passed separately on update and taken from lastInsertId on insert.
const QStringList& employeeColumns() {
    static const QStringList columns = {"EmpName",  "FatherName", "Address",    "Telephone", "EMail",
                                        "DateofBirth", "NICNo",   "Department", "Designation", "Salary",
                                        "DateJoin", "DateLeft",   "Remarks",    "Reference", "Status"};
    return columns;
}

// An invalid QDate becomes a null value, so a blank date is stored as null. 5 March 2020 becomes
// the text 2020-03-05, the form employeeFrom parses.
QVariant isoDate(const QDate& d) {
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

EmployeeRow employeeFrom(const QSqlQuery& q) {
    EmployeeRow r;
    r.empId = q.value(QStringLiteral("EmpID")).toLongLong();
    r.empName = textOf(q, "EmpName");
    r.fatherName = textOf(q, "FatherName");
    r.address = textOf(q, "Address");
    r.telephone = textOf(q, "Telephone");
    r.email = textOf(q, "EMail");
    // Keeps only the date part, since a stored value may carry a time: "1980-05-17 00:00:00" is
    // cut to "1980-05-17". Null or unparsable text gives an invalid QDate. The other two dates are
    // read the same way.
    r.dateOfBirth = QDate::fromString(textOf(q, "DateofBirth").left(10), Qt::ISODate);
    r.nicNo = textOf(q, "NICNo");
    r.department = textOf(q, "Department");
    r.designation = textOf(q, "Designation");
    r.salary = textOf(q, "Salary");
    r.dateJoin = QDate::fromString(textOf(q, "DateJoin").left(10), Qt::ISODate);
    r.dateLeft = QDate::fromString(textOf(q, "DateLeft").left(10), Qt::ISODate);
    r.remarks = textOf(q, "Remarks");
    r.reference = textOf(q, "Reference");
    // Null counts as 0, so such an employee is taken as not having left. Saving writes back only 1
    // or 0.
    r.left = q.value(QStringLiteral("Status")).toInt() != 0;
    // Taken from the query row and not from the fields above, which have already lost details such
    // as null against empty or the time after a date.
    r.read = db::RowRead::of(q, employeeColumns());
    return r;
}

// The rows of a query of (id, name, main region), each read as its window shows it: the name,
// and a sub region's main region.
QVector<RegionRow> regionsFrom(QSqlQuery& q, const QStringList& shown) {
    // Columns are read by position, so each query passed in must select id, name and main region
    // in that order. The names in shown must also be among its columns.
    QVector<RegionRow> out;
    while (q.next()) {
        RegionRow r;
        r.id = q.value(0).toLongLong();
        r.name = q.value(1).isNull() ? QString() : q.value(1).toString();
        r.region1Id = q.value(2).toLongLong();
        r.read = db::RowRead::of(q, shown);
        out.append(r);
    }
    return out;
}

// These names are the columns that saveRegion and saveSubRegion write, so what is remembered on
// loading covers what an update changes. A sub region includes Region1ID because it can be moved
// to another main region.
const QStringList kRegionShown = {QStringLiteral("Region1Name")};
const QStringList kSubRegionShown = {QStringLiteral("Region2Name"), QStringLiteral("Region1ID")};

}  // namespace

// ---- Employees

QVector<EmployeeRow> loadEmployees(const QSqlDatabase& db) {
    QVector<EmployeeRow> out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM Employees ORDER BY EmpName, EmpID"));
    while (q.next()) out.append(employeeFrom(q));
    return out;
}

std::optional<EmployeeRow> readEmployee(const QSqlDatabase& db, qlonglong empId) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM Employees WHERE EmpID = ?"), {empId});
    if (!q.next()) return std::nullopt;
    return employeeFrom(q);
}

QStringList departments(const QSqlDatabase& db) {
    QStringList out;
    // Grouping lists a department once however many employees share it, and HAVING drops null and
    // empty names.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Department FROM Employees GROUP BY Department "
                                              "HAVING Department IS NOT NULL AND Department <> '' "
                                              "ORDER BY Department"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

qlonglong saveEmployee(const QSqlDatabase& db, const EmployeeRow& r) {
    require(!r.empName.isEmpty(), QStringLiteral("Give employee name to save record."));
    db::WriteGuard g(db);
    // Same order as employeeColumns(), with the dates passed through isoDate and the flag stored
    // as 1 or 0.
    const QVariantList values = {r.empName,  r.fatherName,         r.address,     r.telephone,
                                 r.email,    isoDate(r.dateOfBirth), r.nicNo,     r.department,
                                 r.designation, r.salary,          isoDate(r.dateJoin),
                                 isoDate(r.dateLeft), r.remarks,   r.reference,   r.left ? 1 : 0};
    const QStringList& columns = employeeColumns();
    // Stays 0 only for a new employee, in which case the insert replaces it with the generated
    // key. An update returns the id it was given.
    qlonglong id = r.empId;
    if (id == 0)
        id = db::exec(db, db::schema::insertStatement(QStringLiteral("Employees"), columns), values)
                 .lastInsertId()
                 .toLongLong();
    else
        db::updateRow(db, {QStringLiteral("Employees"), QStringLiteral("EmpID"), id}, r.read, columns, values);
    g.commit();
    return id;
}

EmployeeDeleteBlock employeeDeleteBlock(const QSqlDatabase& db, qlonglong empId) {
    if (!exists(db, QStringLiteral("SELECT 1 FROM Employees WHERE EmpID = ?"), {empId}))
        return EmployeeDeleteBlock::NotFound;
    // The row is already known to exist, so a count of 1 means it is this very employee. The check
    // must follow the NotFound test for that to hold.
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Employees")).toLongLong() == 1)
        return EmployeeDeleteBlock::LastEmployee;
    if (exists(db, QStringLiteral("SELECT 1 FROM Transactions WHERE EmpID = ? LIMIT 1"), {empId}))
        return EmployeeDeleteBlock::HasTransactions;
    // Accounts in AccLevel3 also name an employee, so one still assigned there is kept even
    // without transactions.
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE EmpID = ? LIMIT 1"), {empId}))
        return EmployeeDeleteBlock::HasCustomers;
    return EmployeeDeleteBlock::None;
}

void deleteEmployee(const QSqlDatabase& db, qlonglong empId, const db::RowRead& read) {
    db::WriteGuard g(db);
    // The block is worked out again inside the guard, so an answer a window obtained earlier is
    // not relied on. All reasons give the same message here; a caller wanting the exact one calls
    // employeeDeleteBlock.
    require(employeeDeleteBlock(db, empId) == EmployeeDeleteBlock::None,
            QStringLiteral("This employee cannot be deleted."));
    db::deleteRow(db, {QStringLiteral("Employees"), QStringLiteral("EmpID"), empId}, read);
    g.commit();
}

// ---- Regions

QVector<RegionRow> loadRegions(const QSqlDatabase& db, bool withFixed) {
    // Region1ID is selected twice to fill the three positions regionsFrom expects, so a main
    // region's region1Id equals its own id. The bound value is 0 or 1: "> 0" keeps region 1, "> 1"
    // leaves it out.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Region1ID, Region1Name, Region1ID FROM Regions1 "
                                              "WHERE Region1ID > ? ORDER BY Region1Name, Region1ID"),
                           {withFixed ? 0 : kFixedRegion});
    return regionsFrom(q, kRegionShown);
}

QVector<RegionRow> loadSubRegions(const QSqlDatabase& db, std::optional<qlonglong> region1Id) {
    // Only an absent value means no filter. A present 0 is still compared with Region1ID. Neither
    // query leaves out the fixed sub region.
    if (!region1Id) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT Region2ID, Region2Name, Region1ID FROM Regions2 "
                                                  "ORDER BY Region2Name, Region2ID"));
        return regionsFrom(q, kSubRegionShown);
    }
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Region2ID, Region2Name, Region1ID FROM Regions2 "
                                              "WHERE Region1ID = ? ORDER BY Region2Name, Region2ID"),
                           {*region1Id});
    return regionsFrom(q, kSubRegionShown);
}

qlonglong saveRegion(const QSqlDatabase& db, qlonglong id, const QString& name, const db::RowRead& read) {
    require(!name.isEmpty(), QStringLiteral("Enter region name to save."));
    // A new region has id 0 and passes this test; only the stored row 1 is refused.
    require(id != kFixedRegion, QStringLiteral("This region cannot be changed."));
    db::WriteGuard g(db);
    if (id == 0) {
        id = db::exec(db, QStringLiteral("INSERT INTO Regions1 (Region1Name) VALUES (?)"), {name})
                 .lastInsertId()
                 .toLongLong();
    } else {
        db::updateRow(db, {QStringLiteral("Regions1"), QStringLiteral("Region1ID"), id}, read,
                      {QStringLiteral("Region1Name")}, {name});
    }
    g.commit();
    return id;
}

qlonglong saveSubRegion(const QSqlDatabase& db, qlonglong id, const QString& name, qlonglong region1Id,
                        const db::RowRead& read) {
    require(!name.isEmpty(), QStringLiteral("Enter sub region name to save."));
    // Refuses two things: changing sub region 1, and placing any sub region under main region 1. A
    // new one with id 0 and region1Id 1 is therefore refused too.
    require(id != kFixedSubRegion && region1Id != kFixedRegion,
            QStringLiteral("This sub region cannot be changed."));
    db::WriteGuard g(db);
    // Runs inside the guard and before either write, so the chosen main region is checked as part
    // of the same unit of work as the row that will refer to it.
    db::requireStored(db, {{QStringLiteral("Regions1"), QStringLiteral("Region1ID"), region1Id}});
    if (id == 0) {
        id = db::exec(db, QStringLiteral("INSERT INTO Regions2 (Region2Name, Region1ID) VALUES (?, ?)"),
                      {name, region1Id})
                 .lastInsertId()
                 .toLongLong();
    } else {
        db::updateRow(db, {QStringLiteral("Regions2"), QStringLiteral("Region2ID"), id}, read,
                      {QStringLiteral("Region2Name"), QStringLiteral("Region1ID")}, {name, region1Id});
    }
    g.commit();
    return id;
}

RegionDeleteBlock regionDeleteBlock(const QSqlDatabase& db, qlonglong id) {
    if (id == kFixedRegion) return RegionDeleteBlock::Fixed;
    if (!exists(db, QStringLiteral("SELECT 1 FROM Regions1 WHERE Region1ID = ?"), {id}))
        return RegionDeleteBlock::NotFound;
    // Only sub regions are looked for, because accounts are tied to a region through Region2ID.
    // HasCustomers thus comes only from subRegionDeleteBlock.
    if (exists(db, QStringLiteral("SELECT 1 FROM Regions2 WHERE Region1ID = ? LIMIT 1"), {id}))
        return RegionDeleteBlock::HasSubRegions;
    return RegionDeleteBlock::None;
}

RegionDeleteBlock subRegionDeleteBlock(const QSqlDatabase& db, qlonglong id) {
    if (id == kFixedSubRegion) return RegionDeleteBlock::Fixed;
    if (!exists(db, QStringLiteral("SELECT 1 FROM Regions2 WHERE Region2ID = ?"), {id}))
        return RegionDeleteBlock::NotFound;
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE Region2ID = ? LIMIT 1"), {id}))
        return RegionDeleteBlock::HasCustomers;
    return RegionDeleteBlock::None;
}

void deleteRegion(const QSqlDatabase& db, qlonglong id, const db::RowRead& read) {
    db::WriteGuard g(db);
    require(regionDeleteBlock(db, id) == RegionDeleteBlock::None,
            QStringLiteral("This region cannot be deleted."));
    db::deleteRow(db, {QStringLiteral("Regions1"), QStringLiteral("Region1ID"), id}, read);
    g.commit();
}

void deleteSubRegion(const QSqlDatabase& db, qlonglong id, const db::RowRead& read) {
    db::WriteGuard g(db);
    require(subRegionDeleteBlock(db, id) == RegionDeleteBlock::None,
            QStringLiteral("This sub region cannot be deleted."));
    db::deleteRow(db, {QStringLiteral("Regions2"), QStringLiteral("Region2ID"), id}, read);
    g.commit();
}

// ---- Business sectors

QVector<SectorRow> loadSectors(const QSqlDatabase& db) {
    QVector<SectorRow> out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT SectorID, SectorName FROM BizSectors "
                                              "ORDER BY SectorName, SectorID"));
    // The braces fill SectorRow in its declared order: id, name, read. A change to the order of
    // its fields must be made here as well.
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).isNull() ? QString() : q.value(1).toString(),
                    db::RowRead::of(q, {QStringLiteral("SectorName")})});
    return out;
}

qlonglong saveSector(const QSqlDatabase& db, qlonglong id, const QString& name, const db::RowRead& read) {
    require(!name.isEmpty(), QStringLiteral("Give sector name to save."));
    // The fixed sector is refused before the guard is opened, while id 0 passes and goes on to the
    // insert.
    require(id != kFixedSector, QStringLiteral("You cannot modify this sector."));
    db::WriteGuard g(db);
    if (id == 0) {
        id = db::exec(db, QStringLiteral("INSERT INTO BizSectors (SectorName) VALUES (?)"), {name})
                 .lastInsertId()
                 .toLongLong();
    } else {
        db::updateRow(db, {QStringLiteral("BizSectors"), QStringLiteral("SectorID"), id}, read,
                      {QStringLiteral("SectorName")}, {name});
    }
    g.commit();
    return id;
}

// The fixed sector is reported first, without touching the database. A missing row comes next, so
// HasCustomers is only given for a sector that exists.
SectorDeleteBlock sectorDeleteBlock(const QSqlDatabase& db, qlonglong id) {
    if (id == kFixedSector) return SectorDeleteBlock::Fixed;
    if (!exists(db, QStringLiteral("SELECT 1 FROM BizSectors WHERE SectorID = ?"), {id}))
        return SectorDeleteBlock::NotFound;
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE SectorID = ? LIMIT 1"), {id}))
        return SectorDeleteBlock::HasCustomers;
    return SectorDeleteBlock::None;
}

void deleteSector(const QSqlDatabase& db, qlonglong id, const db::RowRead& read) {
    db::WriteGuard g(db);
    // As with the other deletes, the test and the delete share one guard, and a refusal leaves
    // before deleteRow is called.
    require(sectorDeleteBlock(db, id) == SectorDeleteBlock::None,
            QStringLiteral("This sector cannot be deleted."));
    db::deleteRow(db, {QStringLiteral("BizSectors"), QStringLiteral("SectorID"), id}, read);
    g.commit();
}

}  // namespace masters
