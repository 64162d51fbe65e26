/*
 * Steps a prepared SQLite statement and reads columns from the engine's current row, or passes the
 * same calls to a QSqlQuery when the driver offers no sqlite3 handle. The constructor settles the
 * path once: it sets either statement_ or query_, and the other methods test query_ first. Columns
 * hold values only after next() has returned true. The engine handle is borrowed from the
 * connection, so a cursor must be gone before that connection closes.
 */
#include "db/Cursor.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QSqlDriver>
#include <QSqlRecord>

#include <sqlite3.h>

namespace db {

namespace {

// The variant holds the pointer itself, so constData() points at a sqlite3*, hence the extra
// dereference. The type name is compared first because that cast is unchecked.
sqlite3* engineOf(const QSqlDatabase& db) {
    if (!db.driver()) return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Reads the connection's latest error, so it must run before another engine call on that
// connection replaces it.
[[noreturn]] void refused(sqlite3* engine) {
    throw refusedStatement(sqlite3_extended_errcode(engine), QString::fromUtf8(sqlite3_errmsg(engine)));
}

void bind(sqlite3* engine, sqlite3_stmt* statement, int at, const QVariant& v) {
    int rc = SQLITE_OK;
    if (v.isNull()) {
        rc = sqlite3_bind_null(statement, at);
    } else {
        switch (v.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(statement, at, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(statement, at, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine take its own copy; `bytes` is gone at the end of
            // this block, before the first step.
            rc = sqlite3_bind_blob(statement, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        // Types not listed above, dates among them, are bound as the text toString() gives.
        default: {
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(statement, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK) refused(engine);
}

}  // namespace

Cursor::Cursor(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    sqlite3* engine = engineOf(db);
    if (!engine) {
        query_.emplace(exec(db, sql, binds));
        return;
    }
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(engine, text.constData(), int(text.size()), &statement_, nullptr) != SQLITE_OK) {
        // A failed prepare leaves statement_ null, so this does nothing and the error stays in
        // place for refused().
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        refused(engine);
    }
    // The engine reads an unbound parameter as null without complaint: two ? with one value would
    // run and quietly match the wrong rows.
    if (sqlite3_bind_parameter_count(statement_) != binds.size()) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        throw DbError(QStringLiteral("The database refused a statement: it takes another number of values."));
    }
    try {
        for (int i = 0; i < binds.size(); ++i) bind(engine, statement_, i + 1, binds[i]);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the statement is released here.
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        throw;
    }
}

Cursor::~Cursor() {
    if (statement_) sqlite3_finalize(statement_);
}

int Cursor::columnCount() const {
    if (query_) return query_->record().count();
    return sqlite3_column_count(statement_);
}

QString Cursor::columnName(int column) const {
    if (query_) return query_->record().fieldName(column);
    // As the SQLite driver names it: without quotes, after the last dot.
    QString name = QString::fromUtf8(sqlite3_column_name(statement_, column)).remove(u'"');
    // Without a dot lastIndexOf() gives -1 and mid(0) keeps the whole name; "Items"."ItemName"
    // becomes ItemName.
    return name.mid(name.lastIndexOf(u'.') + 1);
}

bool Cursor::next() {
    if (query_) return query_->next();
    if (done_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // Set on failure too, so a call after a throw returns false instead of running the statement
    // again.
    done_ = true;
    if (rc == SQLITE_DONE) return false;
    refused(sqlite3_db_handle(statement_));
}

bool Cursor::isNull(int column) const {
    if (query_) return query_->isNull(column);
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

qint64 Cursor::int64(int column) const {
    if (query_) return query_->value(column).toLongLong();
    return sqlite3_column_int64(statement_, column);
}

double Cursor::real(int column) const {
    if (query_) return query_->value(column).toDouble();
    return sqlite3_column_double(statement_, column);
}

QString Cursor::text(int column) const {
    if (query_) return query_->value(column).toString();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The length is asked after sqlite3_column_text(), which may convert the value, so it counts
    // the UTF-8 bytes returned.
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column)) : QString();
}

QByteArrayView Cursor::utf8(int column) const {
    if (query_) {
        // The converted bytes would be a temporary; scratch_ keeps them alive for the returned
        // view.
        scratch_ = query_->value(column).toString().toUtf8();
        return scratch_;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(statement_, column)) : QByteArrayView();
}

QVariant Cursor::value(int column) const {
    if (query_) return query_->value(column);
    // The type is asked before any read, since a converting read leaves it undefined.
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, column);
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        // An empty blob comes as a null pointer with length 0, which gives an empty array.
        return QByteArray(bytes, sqlite3_column_bytes(statement_, column));
    }
    case SQLITE_TEXT:
        return text(column);
    default:
        return QVariant(QMetaType::fromType<QString>());  // a null, as the SQLite driver gives it
    }
}

}  // namespace db
