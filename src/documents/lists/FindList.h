#pragma once
#include "documents/form/DocumentNumbering.h"
#include "platform/GridColumns.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace documents {

// How a find list's field is searched.
enum class FindKind {
    Serial,         // the value is a number; the column equals it
    Date,           // the picked day
    TextContained,  // the column contains the value anywhere, letter case ignored
    TextWhole,      // the column matches the whole value, letter case ignored
    Amount,         // the value is a number; the column equals it exactly
    OnOrAfter,      // the column's day is the picked day or later
    OnOrBefore,     // the column's day is the picked day or earlier
    Key,            // the value is a whole number (a code or an id); the column equals it
    // The typed text is a like-pattern on purpose: "%" and "_" are wildcards,
    // letter case ignored; the whole column, or anywhere in it.
    PatternWhole,
    PatternContained,
};

struct FindField {
    QString caption;
    FindKind kind = FindKind::Serial;
    QString column;   // a column of the list's rows
    QString message;  // shown when the value fails the field's test
};

struct FindColumn {
    QString caption;
    QString column;
    std::function<QString(const QVariant&)> format;  // as stored when unset
    bool sortable = false;                           // a header click sorts by it
    Qt::Alignment alignment = {};                    // unset: the grid's own
    int widthTwips = 0;                              // 0: the grid's own
    platform::ColumnKind kind = platform::ColumnKind::Measured;
};

// A column of free text (a description, remarks, a name): it keeps its width whatever its texts,
// a longer one shown elided and whole in the cell's tool tip, so the number columns stay in view.
inline FindColumn freeText(FindColumn c) {
    c.kind = platform::ColumnKind::FreeText;
    return c;
}

// A name looked up for a header column (a location of the document); a
// header whose lookup row is missing is not listed.
struct FindLookup {
    QString table;         // e.g. "StockLocation"
    QString key;           // its key, e.g. "LocationID"
    QString headerColumn;  // e.g. "LocationFrom"
    QString nameColumn;    // e.g. "LocationName"
    QString as;            // the column name in the rows
};

// The name of the document's location in headerColumn, as the rows' column `as`.
FindLookup locationLookup(const QString& headerColumn, const QString& as);

// What one find list is made of; FindForm shows it.
struct FindListParams {
    QString windowName;      // registry name, e.g. "FindGJV"
    DocumentScope scope;
    QString caption;         // window title
    QString heading;
    QString hint = QStringLiteral("Click on column header to sort by serial or date.");
    // Header columns the rows carry besides TranNo, DocNo, TranDate, the
    // employee's EmpName and the adding and editing users with their times.
    QStringList headerColumns;
    QVector<FindColumn> columns;
    QVector<FindField> fields;
    QVector<FindLookup> requiredLookups;
    int browseRight = 0;
    QString documentWindow;  // whose EditingRecord opens the chosen document
    bool dateOrder = false;  // listed by date, then serial (else by serial)
};

// The rows of a find list, read once.
struct FindRows {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
    int column(const QString& name) const;  // -1 when absent
};

// One search condition: the field and the value typed (or the date picked).
struct FindCondition {
    FindField field;
    QString value;
    QDate date;
};

// Empty when the value passes the field's test, else the field's message.
std::optional<QString> findValueRefused(const FindField& field, const QString& value);

// Cell formats the lists share: a stored date as dd-MM-yyyy (blank when it
// is none), an amount with a negative in brackets (blank when null), and a
// flag column shown as the given word when set.
QString findDateText(const QVariant& v);
QString findAmountText(const QVariant& v);
std::function<QString(const QVariant&)> findFlagText(const QString& shown);

// A trade document's list (invoices, bills, returns) around its own
// reference columns and fields: serial and date first, then the references,
// the party and the terms of payment, and the amount with the posted and
// cancelled flags last; the fields run serial, date, terms of payment, the
// references, the party's name and the amount. `s` brings the names, scope,
// right and document window; the rows need the document's location.
FindListParams tradeFindList(FindListParams s, const QString& party, const QVector<FindColumn>& references,
                             const QVector<FindField>& referenceFields);
// The same list where the typed texts are patterns ("%" and "_" wildcards).
FindListParams tradeFindListWithPatterns(FindListParams s, const QString& party,
                                         const QVector<FindColumn>& references,
                                         const QVector<FindField>& referenceFields);

// The list with its grid's columns, in their order, the given widths in twips.
FindListParams withColumnWidths(FindListParams s, const QVector<int>& twips);
// The widths of the columns of the non-tax invoices' and bills' lists, whose four references
// stand between the date and the party.
inline const QVector<int> kNonTaxFindWidths = {885, 1050, 1500, 1050, 1500, 1050, 2220, 1545, 1500, 1005, 1005};

// The documents of the list's scope in serial order, narrowed by at most one
// condition; every typed value is bound.
FindRows loadFindRows(const QSqlDatabase& db, const FindListParams& params, int fyid, int companyId,
                      const std::optional<FindCondition>& condition = std::nullopt);
// The same, narrowed by every condition together.
FindRows loadFindRows(const QSqlDatabase& db, const FindListParams& params, int fyid, int companyId,
                      const QVector<FindCondition>& conditions);

// Sorts the loaded rows by one column, ascending, keeping the order of equal ones.
void sortFindRows(FindRows& rows, const QString& column);

}  // namespace documents
