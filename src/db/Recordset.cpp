/*
 * Reads a whole query result into memory and lets cursors walk, search, sort, filter and edit it.
 * Rows, their states and pending edits lie in one shared Data block; each cursor adds its own
 * view, a list of storage row numbers, with a position, sort and filter. When rows enter or leave,
 * the shared generation rises, and a cursor whose view is older rebuilds it at its next use. Edits
 * stay in memory until update() or updateBatch() writes them, which needs setBaseTable() first;
 * accept() then marks them stored and keeps what revertLastWrite() needs.
 */
#include "db/Recordset.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace db {

namespace {

// The order of the values counts: compareKeys() compares them as integers, which puts Null before
// numbers and numbers before text.
enum class Kind : quint8 { Null, Number, Text };

bool isNumberType(int id) {
    switch (id) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Double:
    case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isIntegralType(int id) {
    return isNumberType(id) && id != QMetaType::Double && id != QMetaType::Float;
}

// Whatever is neither Null nor a number type counts as text, dates included. The text "12" is Text
// here, though numberOf() can read it.
Kind kindOf(const QVariant& v) {
    if (v.isNull()) return Kind::Null;
    return isNumberType(v.typeId()) ? Kind::Number : Kind::Text;
}

QString textOf(const QVariant& v) {
    if (v.isNull()) return QString();
    // Date-times are stored as "YYYY-MM-DD HH:MM:SS"; compare in that form.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

// A value read as a number: exact for whole numbers, double otherwise.
struct Number {
    bool ok = false;
    bool integral = false;
    qlonglong whole = 0;
    double real = 0;
};

// Text is trimmed and tried as a whole number, then as a double: " 12 " gives whole 12, "1.5"
// gives real 1.5, and "abc" leaves ok false. Null also leaves ok false, so test ok before using
// the rest.
Number numberOf(const QVariant& v) {
    Number n;
    if (v.isNull()) return n;
    if (isNumberType(v.typeId())) {
        n.ok = true;
        n.integral = isIntegralType(v.typeId());
        n.whole = n.integral ? v.toLongLong() : 0;
        n.real = v.toDouble();
        return n;
    }
    const QString t = textOf(v).trimmed();
    n.whole = t.toLongLong(&n.ok);
    if (n.ok) {
        n.integral = true;
        n.real = double(n.whole);
        return n;
    }
    // Whole numbers too long for 64 bits also end up here and are read as a rounded double.
    n.real = t.toDouble(&n.ok);
    return n;
}

int compareNumbers(const Number& a, const Number& b) {
    // Two whole numbers are compared as integers because a double is exact only up to 2^53: as
    // doubles, 9007199254740993 and 9007199254740992 would come out equal.
    if (a.integral && b.integral) return a.whole < b.whole ? -1 : a.whole > b.whole ? 1 : 0;
    return a.real < b.real ? -1 : a.real > b.real ? 1 : 0;
}

// Equality for find and filter: Null only equals Null, a number compares by
// value, text compares without regard to case.
bool sameValue(const QVariant& a, const QVariant& b) {
    const Kind ka = kindOf(a), kb = kindOf(b);
    if (ka == Kind::Null || kb == Kind::Null) return ka == kb;
    // One number is enough to compare by value, so 7 matches the text "007". Two texts are
    // compared as text, so "7" and "7.0" differ.
    if (ka == Kind::Number || kb == Kind::Number) {
        const Number na = numberOf(a), nb = numberOf(b);
        return na.ok && nb.ok && compareNumbers(na, nb) == 0;
    }
    return textOf(a).compare(textOf(b), Qt::CaseInsensitive) == 0;
}

// One field prepared for sorting, so that a large sort converts each value once.
struct SortKey {
    Kind kind = Kind::Null;
    Number number;
    QString text;
};

SortKey sortKeyOf(const QVariant& v) {
    SortKey k;
    k.kind = kindOf(v);
    if (k.kind == Kind::Number) k.number = numberOf(v);
    if (k.kind == Kind::Text) k.text = textOf(v);
    return k;
}

// Null, then numbers, then text (the order the database itself uses).
int compareKeys(const SortKey& a, const SortKey& b) {
    // Unlike sameValue(), sorting does not read text as a number: the text "5" comes after the
    // number 10, and the text "10" before the text "9".
    if (a.kind != b.kind) return int(a.kind) < int(b.kind) ? -1 : 1;
    if (a.kind == Kind::Number) return compareNumbers(a.number, b.number);
    if (a.kind == Kind::Text) return a.text.compare(b.text, Qt::CaseInsensitive);
    return 0;
}

// Trims blanks and tabs only: column names may end in no-break spaces.
QString trimAscii(const QString& s) {
    qsizetype from = 0, to = s.size();
    while (from < to && (s[from] == u' ' || s[from] == u'\t')) ++from;
    while (to > from && (s[to - 1] == u' ' || s[to - 1] == u'\t')) --to;
    return s.mid(from, to - from);
}

}  // namespace

// Wraps a name for use in SQL and doubles the quotes inside it, so that a"b becomes "a""b" and
// stays one identifier.
QString quoteName(const QString& name) {
    if (name.isEmpty() || name.contains(QChar(u'\0')))
        throw DbError(QStringLiteral("A table or column name is empty or holds a NUL character."));
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Names go into the statement quoted and values are bound: fields No and Note give ("No","Note")
// VALUES (?,?). Both lists must have the same length and order. Returns the id the database
// reports for the new row.
qint64 addRow(const QSqlDatabase& db, const QString& table, const QStringList& fields,
              const QVariantList& values) {
    if (fields.size() != values.size())
        throw DbError(QStringLiteral("A row for \"%1\" was given %2 fields and %3 values.")
                          .arg(table).arg(fields.size()).arg(values.size()));
    QString sql = QStringLiteral("INSERT INTO ") + quoteName(table);
    if (fields.isEmpty()) {
        // An insert with an empty column list is not valid SQL, so a row without any given field
        // needs this form.
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList names, marks;
        for (const QString& f : fields) {
            names << quoteName(f);
            marks << QStringLiteral("?");
        }
        sql += QStringLiteral(" (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));
    }
    return exec(db, sql, values).lastInsertId().toLongLong();
}

// --- Opening

Recordset::Recordset() : d_(std::make_shared<Data>()) {}

Recordset::Recordset(std::shared_ptr<Data> data) : d_(std::move(data)) {}

// Copies every row before returning, so reading does not depend on the query afterwards. The new
// set has no base table yet, and saving throws until setBaseTable() is called.
Recordset Recordset::open(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = exec(db, sql, binds);
    auto d = std::make_shared<Data>();
    d->db = db;
    const QSqlRecord record = q.record();
    const int columns = record.count();
    for (int i = 0; i < columns; ++i) {
        const QString name = record.fieldName(i);
        d->names << name;
        // A join may repeat a name; the first one answers to it.
        if (!d->exact.contains(name)) d->exact.insert(name, i);
        // The folded name lets column() find a name written in another case; of names that differ
        // only in case, the first column takes this entry.
        const QString folded = name.toCaseFolded();
        if (!d->folded.contains(folded)) d->folded.insert(folded, i);
    }
    while (q.next()) {
        QVector<QVariant> row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) row.append(q.value(i));
        d->rows.append(std::move(row));
    }
    // next() returns false both after the last row and on a failure, so without this test a broken
    // read would pass for a short result.
    if (q.lastError().isValid()) throw refusedStatement(q.lastError(), QStringLiteral("The rows could not be read: "));
    // rebuild() looks up a state for each row, so both lists must be of equal length before it
    // runs.
    d->state.fill(Stored, d->rows.size());

    Recordset rs(std::move(d));
    rs.rebuild(false);
    rs.moveFirst();
    return rs;
}

// The new cursor shares rows, pending edits and base table with this one, so an edit through
// either is seen by both. It starts on the first row without the sort or filter of this cursor.
Recordset Recordset::clone() const {
    Recordset c(d_);
    c.rebuild(false);
    c.moveFirst();
    return c;
}

// --- Shape

int Recordset::columnCount() const { return d_->names.size(); }
QStringList Recordset::columnNames() const { return d_->names; }

bool Recordset::hasColumn(const QString& name) const {
    return d_->exact.contains(name) || d_->folded.contains(name.toCaseFolded());
}

// The exact spelling wins over the folded one, so "No" and "no" can be told apart when both exist.
// Throws for an unknown name instead of returning -1; use hasColumn() to ask first.
int Recordset::column(const QString& name) const {
    auto it = d_->exact.constFind(name);
    if (it != d_->exact.constEnd()) return *it;
    it = d_->folded.constFind(name.toCaseFolded());
    if (it != d_->folded.constEnd()) return *it;
    throw DbError(QStringLiteral("The column \"%1\" is not in this set of rows.").arg(name));
}

// --- View and position

void Recordset::sync() const {
    // Each access to the view goes through here first. It is const because only the cursor's
    // cached view changes, not the rows.
    if (seen_ != d_->generation) rebuild(true);
}

// Builds the view in three steps: live rows in storage order, then the sort, then the filter. With
// keepCurrent the cursor stays on its storage row wherever that has moved; without it the position
// becomes -1 and the caller places it.
void Recordset::rebuild(bool keepCurrent) const {
    const int oldPos = pos_, oldSize = view_.size();
    const int current = (pos_ >= 0 && pos_ < oldSize) ? view_[pos_] : -1;

    QVector<int> live;
    live.reserve(d_->rows.size());
    for (int r = 0; r < d_->rows.size(); ++r)
        if (d_->state[r] == Stored || d_->state[r] == Added) live.append(r);

    if (!sortKeys_.isEmpty()) {
        std::vector<std::vector<SortKey>> keys(sortKeys_.size());
        for (int k = 0; k < sortKeys_.size(); ++k) {
            keys[k].reserve(live.size());
            for (int r : live) keys[k].push_back(sortKeyOf(d_->rows[r][sortKeys_[k].first]));
        }
        // These are indexes into live and keys, not storage row numbers; they are translated back
        // once sorted.
        std::vector<int> order(live.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int k = 0; k < sortKeys_.size(); ++k) {
                const int c = compareKeys(keys[k][a], keys[k][b]);
                // The first key that differs decides, and a descending key reverses the test. Rows
                // equal in every key return false, and the stable sort leaves them in storage
                // order.
                if (c != 0) return sortKeys_[k].second ? c > 0 : c < 0;
            }
            return false;
        });
        QVector<int> sorted;
        sorted.reserve(live.size());
        for (int i : order) sorted.append(live[i]);
        live = std::move(sorted);
    }

    if (filter_) {
        // The predicate sees a separate one-row cursor, so this cursor does not move while rows
        // are judged. view_ is replaced only after the last row, so a predicate that throws leaves
        // the old view in place.
        Recordset p = probe();
        QVector<int> kept;
        for (int r : live) {
            p.view_[0] = r;
            if (filter_(p)) kept.append(r);
        }
        live = std::move(kept);
    }

    view_ = std::move(live);
    seen_ = d_->generation;
    if (!keepCurrent) {
        pos_ = -1;
    } else if (current >= 0) {
        const int at = view_.indexOf(current);
        // If the current row is gone, the cursor takes the same position in the new view. In a
        // view of rows 4, 7, 9 at position 1, losing row 7 leaves 4, 9 and the cursor on 9; losing
        // the last row gives eof().
        pos_ = at >= 0 ? at : std::min(oldPos, int(view_.size()));
    } else {
        // Without a current row, a cursor that stood past the end stays past the end, and
        // otherwise it goes before the first row.
        pos_ = (oldSize > 0 && oldPos >= oldSize) ? int(view_.size()) : -1;
    }
}

// A cursor on one storage row, handed to predicates.
Recordset Recordset::probe() const {
    Recordset p(d_);
    // The -1 is a placeholder: set view_[0] to a storage row before reading. Taking over the
    // generation below keeps sync() from replacing this one-row view by a full one.
    p.view_ = {-1};
    p.pos_ = 0;
    p.seen_ = d_->generation;
    return p;
}

int Recordset::recordCount() const {
    sync();
    return view_.size();
}

// In an empty view bof() and eof() are both true; otherwise at most one of them is.
bool Recordset::bof() const {
    sync();
    return view_.isEmpty() || pos_ < 0;
}

bool Recordset::eof() const {
    sync();
    return view_.isEmpty() || pos_ >= view_.size();
}

// Counts from 1, as moveTo() does; 0 means there is no current row.
int Recordset::absolutePosition() const { return bof() || eof() ? 0 : pos_ + 1; }

void Recordset::moveFirst() {
    sync();
    pos_ = view_.isEmpty() ? -1 : 0;
}

void Recordset::moveLast() {
    sync();
    pos_ = int(view_.size()) - 1;
}

void Recordset::moveNext() {
    sync();
    if (pos_ < view_.size()) ++pos_;
}

void Recordset::movePrevious() {
    sync();
    if (pos_ >= 0) --pos_;
}

void Recordset::moveTo(int position) {
    sync();
    // Positions beyond the ends are clamped to just outside them. With three rows, 2 gives index
    // 1, 9 gives index 3 (eof) and 0 gives -1 (bof).
    pos_ = position < 1 ? -1 : std::min(position, int(view_.size()) + 1) - 1;
}

// Returns the storage row, not the place in the view. Rows are appended but not removed from
// storage, so this number stays valid through sorting, filtering and deleting; bookmarks rely on
// that.
int Recordset::currentRow() const {
    if (bof() || eof()) throw DbError(QStringLiteral("There is no current row."));
    return view_[pos_];
}

Recordset::Bookmark Recordset::bookmark() const { return Bookmark{d_.get(), currentRow()}; }

void Recordset::setBookmark(Bookmark mark) {
    // Marks are tied to the shared data, so one taken on a clone works here too.
    if (mark.set != d_.get() || !mark.isValid())
        throw DbError(QStringLiteral("The bookmark does not belong to this set of rows."));
    sync();
    const int at = view_.indexOf(mark.row);
    if (at < 0) throw DbError(QStringLiteral("The bookmarked row is not in view."));
    pos_ = at;
}

// --- Reading

const QVariant& Recordset::at(int column) const {
    // The returned reference points into the shared rows; copy the value before adding or editing
    // rows.
    const int row = currentRow();
    if (column < 0 || column >= d_->names.size())
        throw DbError(QStringLiteral("There is no column %1 in this set of rows.").arg(column));
    return d_->rows[row][column];
}

QVariant Recordset::value(int c) const { return at(c); }
bool Recordset::isNull(int c) const { return at(c).isNull(); }
QString Recordset::text(int c) const { return textOf(at(c)); }

// Null and text that is not a number read as 0, so use isNull() where the difference matters.
double Recordset::number(int c) const {
    const Number n = numberOf(at(c));
    return n.ok ? n.real : 0.0;
}

// Fractions are rounded half away from zero: 2.5 gives 3 and -2.5 gives -3.
qlonglong Recordset::integer(int c) const {
    const Number n = numberOf(at(c));
    if (!n.ok) return 0;
    return n.integral ? n.whole : qlonglong(std::llround(n.real));
}

// "Yes" and "TRUE" count as true in any case, as does a number other than 0, even as text such as
// "-1". Null and other words are false.
bool Recordset::boolean(int c) const {
    const QVariant& v = at(c);
    if (kindOf(v) == Kind::Text) {
        const QString t = textOf(v).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"yes", Qt::CaseInsensitive) == 0)
            return true;
    }
    const Number n = numberOf(v);
    return n.ok && n.real != 0.0;
}

QVariant Recordset::value(const QString& name) const { return value(column(name)); }
QString Recordset::text(const QString& name) const { return text(column(name)); }
double Recordset::number(const QString& name) const { return number(column(name)); }
qlonglong Recordset::integer(const QString& name) const { return integer(column(name)); }
bool Recordset::boolean(const QString& name) const { return boolean(column(name)); }
bool Recordset::isNull(const QString& name) const { return isNull(column(name)); }

// --- Find, sort, filter

bool Recordset::find(const QString& name, const QVariant& value, bool forward) {
    const int c = column(name);
    return find([c, value](const Recordset& rs) { return sameValue(rs.at(c), value); }, forward);
}

// The search begins with the current row itself, so move one row on before looking for the next
// match. A miss leaves the cursor at eof() going forward and at bof() going backward.
bool Recordset::find(const std::function<bool(const Recordset&)>& match, bool forward) {
    sync();
    const int n = view_.size();
    if (forward) {
        for (int i = std::max(pos_, 0); i < n; ++i) {
            // The predicate reads through this very cursor, so the position must be set before it
            // is called.
            pos_ = i;
            if (match(*this)) return true;
        }
        pos_ = n;
    } else {
        for (int i = std::min(pos_, n - 1); i >= 0; --i) {
            pos_ = i;
            if (match(*this)) return true;
        }
        pos_ = -1;
    }
    return false;
}

void Recordset::sort(const QString& spec) {
    // Keys are gathered apart and stored only when the whole text is understood, so a bad name
    // throws and the old order stands. For example, "[Inv No] desc, Line" gives Inv No descending,
    // then Line ascending.
    QVector<QPair<int, bool>> keys;
    for (const QString& part : spec.split(u',')) {
        QString name = trimAscii(part);
        // A wholly blank text clears the order, while an empty part between commas, as in "a,,b",
        // is refused further down.
        if (name.isEmpty() && trimAscii(spec).isEmpty()) continue;  // no order
        bool descending = false;
        const qsizetype blank = std::max(name.lastIndexOf(u' '), name.lastIndexOf(u'\t'));
        if (blank > 0) {
            // Only a last word of asc or desc is taken as a direction; with any other word, a name
            // with blanks stays whole.
            const QString word = name.mid(blank + 1);
            if (word.compare(u"desc", Qt::CaseInsensitive) == 0 ||
                word.compare(u"asc", Qt::CaseInsensitive) == 0) {
                descending = word.compare(u"desc", Qt::CaseInsensitive) == 0;
                name = trimAscii(name.left(blank));
            }
        }
        if (name.size() >= 2 && name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2);
        else if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
            name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        if (name.isEmpty())
            throw DbError(QStringLiteral("The sort order \"%1\" is not understood.").arg(spec));
        keys.append({column(name), descending});
    }
    sortKeys_ = keys;
    sortSpec_ = spec;
    rebuild(true);
}

void Recordset::setFilter(const std::function<bool(const Recordset&)>& keep) {
    // The new filter must be in place for rebuild() to use it; if the predicate throws, the
    // previous one is put back to match the unchanged view.
    auto previous = std::exchange(filter_, keep);
    try {
        rebuild(false);
    } catch (...) {
        filter_ = std::move(previous);
        throw;
    }
    moveFirst();
}

void Recordset::setFilter(const QString& name, const QVariant& value) {
    const int c = column(name);
    setFilter([c, value](const Recordset& rs) { return sameValue(rs.at(c), value); });
}

void Recordset::clearFilter() {
    filter_ = {};
    rebuild(false);
    moveFirst();
}

// --- Editing

void Recordset::setBaseTable(const QString& table, const QString& keyColumn) {
    // Called only for its check, so that an unusable name throws before anything is stored. Table
    // and key lie in the shared data and hold for all clones.
    quoteName(table);
    const int key = column(keyColumn);
    quoteName(d_->names[key]);
    d_->table = table;
    d_->key = key;
}

QString Recordset::baseTable() const { return d_->table; }

void Recordset::requireBase() const {
    if (d_->table.isEmpty() || d_->key < 0)
        throw DbError(QStringLiteral("These rows have no table to be saved to."));
}

void Recordset::setField(const QString& name, const QVariant& value) { setField(column(name), value); }

void Recordset::setField(int c, const QVariant& value) {
    at(c);  // a current row and a real column
    const int row = currentRow();
    // The first edit of a row keeps a copy of all its values; later edits must not replace it,
    // since cancelling and finding the stored key depend on it.
    auto it = d_->edits.find(row);
    if (it == d_->edits.end())
        it = d_->edits.insert(row, Edit{d_->rows[row], QBitArray(d_->names.size())});
    // The generation is not raised, so an edited row keeps its place in the view, even if it no
    // longer fits the sort or filter, until the next rebuild.
    d_->rows[row][c] = value;
    it->changed.setBit(c);
}

Recordset::RowStatus Recordset::rowStatus() const {
    const int row = currentRow();
    if (d_->state[row] == Added) return RowStatus::New;
    return d_->edits.contains(row) ? RowStatus::Modified : RowStatus::Unchanged;
}

bool Recordset::hasPendingChanges() const {
    // New rows always have an edit entry, so only deleted rows need a look at their state.
    return !d_->edits.isEmpty() || d_->state.contains(Deleted);
}

// Writes one pending row; keys the database assigns are collected, not kept,
// so that a batch that fails later leaves the rows as they were.
void Recordset::writeRow(int row, QVector<QPair<int, qint64>>& newKeys) const {
    const QVector<QVariant>& values = d_->rows[row];
    const auto edit = d_->edits.constFind(row);
    const QString keyName = d_->names[d_->key];
    // An update or delete must look for the key the database still holds. If key 7 was edited to
    // 9, the statement sets 9 where the key is 7.
    const QVariant storedKey =
        edit != d_->edits.constEnd() ? edit->original[d_->key] : values[d_->key];

    switch (d_->state[row]) {
    case Added: {
        QStringList fields;
        QVariantList binds;
        for (int c = 0; c < values.size(); ++c) {
            // Fields that were not given are left out, so the database fills in its own defaults;
            // a field set to Null on purpose is written as Null.
            if (!edit->changed.testBit(c)) continue;
            // A Null key is left out so that the database can assign one, which is then reported
            // through newKeys.
            if (c == d_->key && values[c].isNull()) continue;
            fields << d_->names[c];
            binds << values[c];
        }
        const qint64 id = addRow(d_->db, d_->table, fields, binds);
        if (values[d_->key].isNull()) newKeys.append({row, id});
        return;
    }
    case Stored: {
        if (edit == d_->edits.constEnd()) return;
        QStringList sets;
        QVariantList binds;
        for (int c = 0; c < values.size(); ++c) {
            if (!edit->changed.testBit(c)) continue;
            sets << quoteName(d_->names[c]) + QStringLiteral("=?");
            binds << values[c];
        }
        if (sets.isEmpty()) return;
        if (storedKey.isNull())
            throw DbError(QStringLiteral("A row of \"%1\" has no %2 and cannot be saved.")
                              .arg(d_->table, keyName));
        binds << storedKey;
        QSqlQuery q = exec(d_->db,
                           QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                               .arg(quoteName(d_->table), sets.join(u','), quoteName(keyName)),
                           binds);
        // An UPDATE that matches no row is not an error to the database, so the lost edit has to
        // be noticed here.
        if (q.numRowsAffected() == 0)
            throw DbError(QStringLiteral("The row of \"%1\" with %2 %3 is no longer there, so it "
                                         "could not be saved.")
                              .arg(d_->table, keyName, storedKey.toString()));
        return;
    }
    case Deleted:
        // A row that is already gone is what a delete wants: no complaint.
        if (!storedKey.isNull())
            exec(d_->db,
                 QStringLiteral("DELETE FROM %1 WHERE %2=?")
                     .arg(quoteName(d_->table), quoteName(keyName)),
                 {storedKey});
        return;
    case Gone:
        return;
    }
}

void Recordset::update() {
    requireBase();
    const int row = currentRow();
    // Nothing to write: returning here also leaves the record for revertLastWrite() as it was.
    if (d_->state[row] == Stored && !d_->edits.contains(row)) return;
    QVector<QPair<int, qint64>> newKeys;
    writeRow(row, newKeys);
    accept({row}, newKeys);
}

void Recordset::cancelUpdate() {
    const int row = currentRow();
    auto it = d_->edits.find(row);
    if (it == d_->edits.end()) return;
    // A new row has no stored values to go back to, so it disappears; an edited row gets its
    // original values back and stays in view.
    if (d_->state[row] == Added) {
        d_->state[row] = Gone;
        d_->edits.erase(it);
        removedFromView();
    } else {
        d_->rows[row] = it->original;
        d_->edits.erase(it);
    }
}

// The current row has left every view; this cursor follows at once, the
// others catch up through the generation.
void Recordset::removedFromView() {
    // The position is left alone, so the cursor now stands on the following row, or at eof() after
    // the last. A loop that deletes must not call moveNext() as well.
    view_.removeAt(pos_);
    seen_ = ++d_->generation;
}

void Recordset::addNew(const QVariantMap& fields) {
    if (d_->names.isEmpty()) throw DbError(QStringLiteral("These rows have no columns."));
    QVector<QPair<int, QVariant>> given;
    // Names are resolved before anything changes, so an unknown column throws without leaving half
    // a row behind.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        given.append({column(it.key()), it.value()});

    sync();
    const int row = d_->rows.size();
    Edit edit{QVector<QVariant>(d_->names.size()), QBitArray(d_->names.size())};
    QVector<QVariant> values = edit.original;
    for (const auto& [c, v] : given) {
        values[c] = v;
        edit.changed.setBit(c);
    }
    d_->rows.append(std::move(values));
    d_->state.append(Added);
    d_->edits.insert(row, std::move(edit));
    // The new row goes to the end and becomes current, whatever the sort and filter say; they
    // apply to it at the next rebuild.
    view_.append(row);
    pos_ = int(view_.size()) - 1;
    seen_ = ++d_->generation;
}

void Recordset::deleteRow() {
    const int row = currentRow();
    if (d_->state[row] == Added) {
        d_->state[row] = Gone;
        d_->edits.remove(row);
    } else {
        d_->state[row] = Deleted;  // its edit stays, so cancelBatch() can restore it
    }
    removedFromView();
}

void Recordset::updateBatch(const std::function<bool(const Recordset&)>& skip) {
    requireBase();
    QVector<int> deletes, writes;
    Recordset p = probe();
    for (int r = 0; r < d_->rows.size(); ++r) {
        const State s = d_->state[r];
        if (s == Deleted) {
            deletes.append(r);
        } else if (s == Added || (s == Stored && d_->edits.contains(r))) {
            // Only new and edited rows are offered to skip, and those it refuses stay pending.
            // Deletes are written without asking.
            p.view_[0] = r;
            if (!skip || !skip(p)) writes.append(r);
        }
    }
    if (deletes.isEmpty() && writes.isEmpty()) return;

    QVector<QPair<int, qint64>> newKeys;
    {
        WriteGuard guard(d_->db);
        // Deletes go first, so that a new or edited row can take over the key of a deleted one.
        for (int r : deletes) writeRow(r, newKeys);
        for (int r : writes) writeRow(r, newKeys);
        guard.commit();
    }
    // Runs only after the commit: an exception before it leaves every row pending, with its old
    // state and key.
    accept(deletes + writes, newKeys);
}

// Takes rows as written, keeping what they were for revertLastWrite().
void Recordset::accept(const QVector<int>& rows, const QVector<QPair<int, qint64>>& newKeys) {
    d_->written.clear();
    for (int r : rows) {
        const auto edit = d_->edits.constFind(r);
        // This must be recorded before the new keys and states are set below, because it keeps the
        // values from before the write.
        d_->written.append({r, d_->state[r],
                            edit == d_->edits.constEnd() ? std::nullopt : std::optional(*edit),
                            d_->rows[r][d_->key]});
    }
    for (const auto& [r, id] : newKeys) d_->rows[r][d_->key] = id;
    // The generation need not rise: Added to Stored stays in view, and Deleted to Gone was already
    // out of it.
    for (int r : rows) {
        if (d_->state[r] == Added) d_->state[r] = Stored;
        if (d_->state[r] == Deleted) d_->state[r] = Gone;
        d_->edits.remove(r);
    }
}

void Recordset::revertLastWrite() {
    // Works in memory only and sends nothing to the database. New rows become Added again with
    // their former key, and deleted rows become Deleted, so the next batch writes them anew.
    for (const Data::Written& w : std::as_const(d_->written)) {
        d_->state[w.row] = w.state;
        d_->rows[w.row][d_->key] = w.key;
        if (w.edit) d_->edits.insert(w.row, *w.edit);
    }
    d_->written.clear();
    ++d_->generation;
    sync();
}

void Recordset::cancelBatch() {
    // This also restores edited rows that were deleted afterwards, whose edits deleteRow() kept;
    // the loop further down then makes them Stored again.
    for (auto it = d_->edits.constBegin(); it != d_->edits.constEnd(); ++it) {
        if (d_->state[it.key()] == Added)
            d_->state[it.key()] = Gone;
        else
            d_->rows[it.key()] = it->original;
    }
    d_->edits.clear();
    // After this revertLastWrite() has no rows to take back; what was already written stays
    // written.
    d_->written.clear();
    for (State& s : d_->state)
        if (s == Deleted) s = Stored;
    ++d_->generation;
    sync();
}

}  // namespace db

namespace db {
Decimal Recordset::decimal(const QString& name) const { return Decimal::fromVariant(value(name)); }
}  // namespace db
