#include "db/Connection.h"

#include "db/DbError.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace db {

namespace {
// Depth of open write guards per connection name. A connection is used by
// the thread that opened it alone (the start-up check runs on its own), so
// each thread keeps its own.
QHash<QString, int>& guardDepth() {
    thread_local QHash<QString, int> depth;
    return depth;
}
// Set when a nested unit failed: the outer unit may then not commit.
QHash<QString, bool>& spoiled() {
    thread_local QHash<QString, bool> flags;
    return flags;
}
void caseFold(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const QByteArray folded =
        QString::fromUtf8(text, sqlite3_value_bytes(args[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

void registerTextFunctions(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(QStringLiteral("The database connection gives no engine handle."));
    sqlite3* engine = *static_cast<sqlite3* const*>(handle.constData());
    if (!engine || sqlite3_create_function_v2(engine, "casefold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              nullptr, caseFold, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DbError(QStringLiteral("The database engine refused the text functions."));
}

}  // namespace

QString containsText(const QString& columnExpr) {
    return QStringLiteral("casefold(%1) LIKE casefold(?) ESCAPE '\\'").arg(columnExpr);
}

QString matchesText(const QString& columnExpr) {
    return QStringLiteral("casefold(%1) = casefold(?)").arg(columnExpr);
}

QString containsPattern(const QString& typed) {
    QString escaped;
    escaped.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        if (c == u'\\' || c == u'%' || c == u'_') escaped += u'\\';
        escaped += c;
    }
    return QStringLiteral("%") + escaped + QStringLiteral("%");
}

QSqlDatabase openConnection(const QString& path, const QString& connectionName) {
    QSqlDatabase db;
    if (QSqlDatabase::contains(connectionName)) {
        db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen() && db.databaseName() == path) return db;
        db.close();
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    }
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw DbError(QStringLiteral("The database file \"%1\" could not be opened: %2")
                          .arg(path, db.lastError().text()));
    registerTextFunctions(db);
    exec(db, QStringLiteral("PRAGMA foreign_keys=ON"));
    if (!foreignKeysOn(db))
        throw DbError(QStringLiteral("The database engine refused to enforce relations."));
    return db;
}

void closeConnection(const QString& connectionName) {
    if (!QSqlDatabase::contains(connectionName)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    guardDepth().remove(connectionName);
    spoiled().remove(connectionName);
}

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(QStringLiteral("The database refused a statement: %1")
                          .arg(q.lastError().text()));
    for (const QVariant& v : binds) q.addBindValue(v);
    if (!q.exec())
        throw DbError(QStringLiteral("The database refused a statement: %1")
                          .arg(q.lastError().text()));
    return q;
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
    QSqlQuery q = exec(db, sql, binds);
    if (q.next()) return q.value(0);
    return {};
}

bool foreignKeysOn(const QSqlDatabase& db) {
    return scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt() == 1;
}

WriteGuard::WriteGuard(const QSqlDatabase& db) : db_(db) {
    int& depth = guardDepth()[db_.connectionName()];
    if (depth == 0) {
        exec(db_, QStringLiteral("BEGIN IMMEDIATE"));
        spoiled()[db_.connectionName()] = false;
    } else {
        savepoint_ = QStringLiteral("sp%1").arg(depth);
        exec(db_, QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    ++depth;
}

WriteGuard::~WriteGuard() {
    if (!done_) {
        QSqlQuery q(db_);
        if (savepoint_.isEmpty()) {
            q.exec(QStringLiteral("ROLLBACK"));
        } else {
            // Undo the inner unit, then make the outer one fail too: a nested
            // writer that failed spoils the whole action.
            q.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
            q.exec(QStringLiteral("RELEASE ") + savepoint_);
            spoiled()[db_.connectionName()] = true;
        }
        --guardDepth()[db_.connectionName()];
    }
}

void WriteGuard::commit() {
    if (done_) return;
    if (savepoint_.isEmpty() && spoiled().value(db_.connectionName()))
        throw DbError(QStringLiteral("Part of the change failed, so nothing was saved."));
    if (savepoint_.isEmpty())
        exec(db_, QStringLiteral("COMMIT"));
    else
        exec(db_, QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
    --guardDepth()[db_.connectionName()];
}

}  // namespace db
