#pragma once
#include "db/Decimal.h"
#include <QBitArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace db {

// A column or table name quoted for SQL ("Desc" -> "\"Desc\""), embedded
// quotes doubled. Throws DbError for an empty name or one holding a NUL.
QString quoteName(const QString& name);

// Adds one row with the named fields (in the same order as the values) and
// stores it at once. Fields left out take the table's defaults. Returns the
// new row's rowid. Throws DbError when the database refuses the row.
qint64 addRow(const QSqlDatabase& db, const QString& table, const QStringList& fields,
              const QVariantList& values);

// A static snapshot of the rows of one query, with a cursor over it.
//
// Rows are read once when the set opens; the count is always known. Columns
// are found by name without regard to case. Reading a field needs a current
// row (neither bof() nor eof()) and throws DbError otherwise.
//
// Copies and clone() are further cursors over the same rows: each has its own
// position, sort and filter (a copy starts with those of its source, a clone
// with none), and all of them see the values edited through any of them. Rows
// added or deleted through one cursor show up in the others the next time
// those are used. A set holds its connection: drop it before closing that.
//
// Editing: after setBaseTable(), setField() changes the current row in memory.
// update() writes that one row at once; updateBatch() writes every pending
// change of the set (inserts, updates, deletes) in one transaction.
class Recordset {
public:
    // Names a row for setBookmark(); stays valid across sort and filter and
    // is shared by all cursors of the same set.
    struct Bookmark {
        const void* set = nullptr;
        int row = -1;
        bool isValid() const { return row >= 0; }
        bool operator==(const Bookmark&) const = default;
    };

    enum class RowStatus { Unchanged, Modified, New };

    // An empty set with no columns.
    Recordset();

    // Runs the query with its values bound in order and reads every row.
    // The cursor starts on the first row. Throws DbError when the query fails.
    static Recordset open(const QSqlDatabase& db, const QString& sql,
                          const QVariantList& binds = {});

    // Another cursor over the same rows: all rows in the order read, no sort
    // or filter, on the first row.
    Recordset clone() const;

    // --- Shape
    int columnCount() const;
    QStringList columnNames() const;
    bool hasColumn(const QString& name) const;
    int column(const QString& name) const;  // throws DbError for an unknown name

    // --- Position
    int recordCount() const;  // rows in the current view
    bool isEmpty() const { return recordCount() == 0; }
    bool bof() const;
    bool eof() const;
    int absolutePosition() const;  // 1-based; 0 when bof or eof

    void moveFirst();
    void moveLast();
    void moveNext();      // past the last row gives eof; stays at eof
    void movePrevious();  // before the first row gives bof; stays at bof
    void moveTo(int position);  // 1-based; below 1 gives bof, past the end eof

    Bookmark bookmark() const;         // throws DbError with no current row
    void setBookmark(Bookmark mark);   // throws DbError when not in this view

    // --- Reading the current row
    QVariant value(const QString& name) const;  // Null stays Null
    QString text(const QString& name) const;    // Null -> ""
    double number(const QString& name) const;   // Null -> 0
    Decimal decimal(const QString& name) const;  // exact amount; Null -> 0
    qlonglong integer(const QString& name) const;  // Null -> 0
    bool boolean(const QString& name) const;    // Null -> false
    bool isNull(const QString& name) const;

    QVariant value(int column) const;
    QString text(int column) const;
    double number(int column) const;
    qlonglong integer(int column) const;
    bool boolean(int column) const;
    bool isNull(int column) const;

    // --- Find, sort, filter
    // Searches from the current row (included) for a row whose field equals
    // the value: text without regard to case, numbers by value, Null only
    // matches Null. Not found leaves the cursor at eof (bof going backwards).
    bool find(const QString& column, const QVariant& value, bool forward = true);
    bool find(const std::function<bool(const Recordset&)>& match, bool forward = true);

    // "ColA ASC, ColB DESC" (a name may be bracketed: [Col]); stable, Null
    // first, numbers by value, text without regard to case. An empty spec
    // restores the order read. The current row stays current.
    void sort(const QString& spec);
    QString sortSpec() const { return sortSpec_; }

    // Keeps only the matching rows in view and moves to the first of them.
    void setFilter(const std::function<bool(const Recordset&)>& keep);
    void setFilter(const QString& column, const QVariant& value);
    void clearFilter();
    bool filtered() const { return bool(filter_); }

    // --- Editing
    // The table that update() and updateBatch() write, and its key column
    // (which must be a column of this set).
    void setBaseTable(const QString& table, const QString& keyColumn);
    QString baseTable() const;

    void setField(const QString& name, const QVariant& value);
    void setField(int column, const QVariant& value);
    RowStatus rowStatus() const;
    bool hasPendingChanges() const;

    // Writes the current row now: an UPDATE of its changed fields by key, or
    // an INSERT when the row was added; the new key is read back. Throws
    // DbError when the row is refused or is no longer in the table.
    void update();
    // Drops the current row's pending edits; a row added and not yet written
    // is removed (the cursor then moves as after deleteRow()).
    void cancelUpdate();

    // Appends a blank row holding the given fields and makes it current.
    // Only the fields given or set later are written when it is inserted.
    void addNew(const QVariantMap& fields = {});
    // Removes the current row from view (deleted from the table by the next
    // updateBatch()) and moves to the row that followed it, or eof.
    void deleteRow();

    // Writes every pending change in one WriteGuard (joining an outer one):
    // deletes, then updates and inserts in the order read or added. Rows for
    // which skip() is true are not written and stay pending; deleted rows are
    // always written. On failure nothing is written, the changes stay pending
    // and DbError is thrown.
    void updateBatch(const std::function<bool(const Recordset&)>& skip = {});
    // Inside an outer unit, rows count as written once update() or
    // updateBatch() returns. When that unit is then rolled back, this makes
    // the rows of the last write pending again (added rows lose their new
    // keys), so that the save can be retried.
    void revertLastWrite();
    // Drops every pending change: values read come back, added rows go and
    // deleted rows return.
    void cancelBatch();

private:
    enum State : quint8 { Stored, Added, Deleted, Gone };
    struct Edit {
        QVector<QVariant> original;
        QBitArray changed;
    };
    struct Data {
        QSqlDatabase db;
        QStringList names;
        QHash<QString, int> exact;   // name as read
        QHash<QString, int> folded;  // case-folded name
        QVector<QVector<QVariant>> rows;
        QVector<State> state;
        QHash<int, Edit> edits;  // rows with pending values, keyed by storage row
        QString table;
        int key = -1;
        // What the last write took as written, for revertLastWrite().
        struct Written {
            int row;
            State state;
            std::optional<Edit> edit;
            QVariant key;
        };
        QVector<Written> written;
        quint64 generation = 0;  // bumped when rows come or go
    };

    explicit Recordset(std::shared_ptr<Data> data);

    void sync() const;
    void rebuild(bool keepCurrent) const;
    int currentRow() const;  // storage row; throws DbError when there is none
    const QVariant& at(int column) const;
    Recordset probe() const;
    void requireBase() const;
    void removedFromView();
    void writeRow(int row, QVector<QPair<int, qint64>>& newKeys) const;
    void accept(const QVector<int>& rows, const QVector<QPair<int, qint64>>& newKeys);

    std::shared_ptr<Data> d_;
    // The view: storage rows in view order, and the index into it (-1 is bof,
    // view_.size() is eof). Mutable so that reads can catch up with rows that
    // another cursor added or deleted.
    mutable QVector<int> view_;
    mutable int pos_ = -1;
    mutable quint64 seen_ = 0;
    QString sortSpec_;
    QVector<QPair<int, bool>> sortKeys_;  // column, descending
    std::function<bool(const Recordset&)> filter_;
};

}  // namespace db
