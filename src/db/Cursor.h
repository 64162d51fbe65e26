#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

struct sqlite3_stmt;

namespace db {

// A forward-only read of one SELECT, for the reports that walk every row of a
// year: on an SQLite connection the values come straight from the engine,
// boxed only when value() is asked for; on any other driver the same calls go
// through a QSqlQuery. Binds and failures as db::exec.
class Cursor {
public:
    Cursor(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    int columnCount() const;
    QString columnName(int column) const;
    bool next();
    bool isNull(int column) const;
    qint64 int64(int column) const;  // 0 for null
    double real(int column) const;   // 0 for null
    QString text(int column) const;  // empty for null
    // The text's UTF-8 bytes, valid until the next call of next() or utf8().
    QByteArrayView utf8(int column) const;
    // As QSqlQuery gives it: qlonglong, double, QString, QByteArray or a
    // null QString.
    QVariant value(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool done_ = false;  // the engine would start the statement again
    std::optional<QSqlQuery> query_;
    mutable QByteArray scratch_;  // utf8() through the query
};

}  // namespace db
