#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The database layout, declared once: the file is created from it and an
// existing file is checked against it.
namespace db::schema {

enum class Kind {
    AutoNumber,  // INTEGER PRIMARY KEY AUTOINCREMENT, assigned by the database
    Whole,       // INTEGER
    Amount,      // REAL, Null when not written
    Text,        // TEXT, compared without regard to case
    Date,        // TEXT "YYYY-MM-DD"
    DateTime,    // TEXT "YYYY-MM-DD HH:MM:SS"
    YesNo,       // INTEGER 0/1, never Null, 0 when not written
    Version,     // INTEGER, never Null, 0 when not written: a row's count of saves
};

struct Column {
    QString name;
    Kind kind;
    bool nullable = true;
    bool key = false;  // the table's single-column primary key
};

// A child row's column that must name an existing parent row; deleting the
// parent deletes the child.
struct Relation {
    QString column;
    QString parentTable;
    QString parentColumn;
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;  // no two rows share the columns' values
};

struct Table {
    QString name;
    QVector<Column> columns;  // in the order the writers name them
    QVector<Relation> relations;
    QVector<Index> indexes;

    const Column* column(const QString& name) const;  // case-insensitive, exact spaces
    const Column* keyColumn() const;                  // nullptr when the table has no key
};

// Every table of the database.
const QVector<Table>& tables();

// The column that counts the saves of a row a window edits (a document's
// header, a master or settings row): read with the row, compared and raised
// by the save inside its own transaction, so that a save never writes over
// what another window or program stored after the row was read.
QString versionColumn();  // "RowVersion"
// The tables that carry it.
QStringList versionedTables();

// The table of that name, compared without regard to case; nullptr when unknown.
const Table* table(const QString& name);

// The currency columns carry two trailing no-break spaces in their names.
QString currencySymbolColumn();  // "CCode" + U+00A0 U+00A0
QString currencyNameColumn();    // "Curency" + U+00A0 U+00A0

// An identifier quoted for SQL: several column names are SQL words (Desc,
// Default, Return...) and two end in no-break spaces.
QString quoted(const QString& identifier);

// INSERT INTO table (columns...) VALUES (?, ...), every name quoted.
QString insertStatement(const QString& table, const QStringList& columns);

// The declared type (with constraints) of a column in CREATE TABLE.
QString columnDefinition(const Column& column);

// CREATE TABLE, CREATE INDEX and CREATE TRIGGER statements for the whole
// schema, in an order in which parents come before their children.
QStringList createStatements();
// CREATE TABLE and CREATE INDEX statements of one table.
QStringList createTableStatements(const Table& table);
// CREATE INDEX IF NOT EXISTS for every index, for files made before an index was added.
QStringList missingIndexStatements();

}  // namespace db::schema
