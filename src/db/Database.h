#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace db {

// Marks a file as a complete database of ours (PRAGMA user_version), set as
// the last step of creation. Raise it when the layout changes, and teach
// upgradeDatabase() to bring a file of the format before up to it.
constexpr int kSchemaVersion = 5;
// Identifies the file as ours (PRAGMA application_id): "KDel".
constexpr int kApplicationId = 0x4B44656C;

struct CreateOptions {
    // The day that decides the first financial year; today when invalid.
    QDate creationDay;
    // Runs inside the creating transaction just before it commits (tests use
    // it to make creation fail part way).
    std::function<void(const QSqlDatabase&)> beforeCommit;
};

// Makes a new database file at path: the parent folder when missing, then the
// file readable by its owner only, with every table and shipped row written
// in one transaction. The file appears at path only once it is complete; on
// any failure nothing is left there and DbError says why. An existing file is
// never touched: creating over one is refused.
void createDatabase(const QString& path);
void createDatabase(const QString& path, const CreateOptions& options);

// Throws DbError unless the open database is a complete database of ours:
// our marks, every table and every column of the schema.
void checkDatabase(const QSqlDatabase& db);

// Brings a complete file of an earlier format of ours up to kSchemaVersion in
// one transaction (formats 1 and 2 lack kept totals: their tables and
// triggers are added and filled from the lines; formats 1 to 3 lack the kind
// of an open item's invoice: see addOpenItemKinds; formats 1 to 4 the rows'
// RowVersion and the table CompanyItemCosts). Any other file is left
// as it is, for checkDatabase() to judge.
void upgradeDatabase(const QSqlDatabase& db);

// Opens the database under connectionName, creating it first when the file
// is missing. A file that is not a complete database of ours is refused
// (DbError), left as it is, and the connection is not kept; a file of an
// earlier format is upgraded first. Damaged pages are not looked for here
// (that reads the whole file): see checkIntact(). A log beside the file that
// was not written for it (a back-up put in the book's place) is set aside
// first, never read; `notice`, when given, then says where it is (empty
// otherwise). A log beside the file that cannot be read or takes no changes
// refuses the file, nothing changed.
QSqlDatabase openDatabase(const QString& path, const QString& connectionName, QString* notice = nullptr);

// Reads the whole file for damaged pages and indexes that disagree with
// their tables (SQLite's integrity check); throws DbError saying the file is
// damaged and how to recover.
void checkIntact(const QSqlDatabase& db);

}  // namespace db
