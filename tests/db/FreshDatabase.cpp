/*
 * Gives each test a database file of its own and the means to compare what is in it. The
 * constructor copies a template, built once per creation day and kept for the life of the process,
 * into the test's own install folder and opens it under the given connection name. The free
 * functions take any open connection: they dump or count rows, or set the kept totals against sums
 * taken afresh from the lines. They turn rows into text, so that a failed comparison prints
 * readable lines.
 */
#include "db/FreshDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Schema.h"

namespace {

// Returns the path of the template for a day, such as 2024-08-15.db, building it on the first
// request. Both statics last until the process ends, so the cached paths stay valid for every
// later test.
QString templateFor(const QDate& day) {
    static QTemporaryDir folder;
    static QHash<QDate, QString> made;
    auto it = made.find(day);
    if (it != made.end()) return *it;
    const QString path = QDir(folder.path()).filePath(day.toString(Qt::ISODate) + ".db");
    db::CreateOptions options;
    options.creationDay = day;
    db::createDatabase(path, options);
    // Each test copies the file alone: nothing of it may wait in a log beside it.
    if (QFileInfo::exists(path + "-wal")) throw std::runtime_error("the template keeps a write-ahead log");
    // Entered only once the file is complete: a build that throws leaves no entry behind for a
    // later test to copy.
    made.insert(day, path);
    return path;
}

}  // namespace

// path_ is taken from install_, which therefore has to stay declared before it in the class.
FreshDatabase::FreshDatabase(const QString& connectionName, const QDate& creationDay)
    : connectionName_(connectionName), path_(install_.databasePath()) {
    // QFile::copy does not create folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile::copy(templateFor(creationDay), path_);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db::openDatabase(path_, connectionName_);
}

// The connection is closed here, before install_ and the other members are destroyed.
FreshDatabase::~FreshDatabase() {
    db::closeConnection(connectionName_);
}

QSqlDatabase FreshDatabase::db() const {
    // The false keeps Qt from opening the connection again if it has been closed.
    return QSqlDatabase::database(connectionName_, false);
}

QStringList dumpAllRows(const QSqlDatabase& db) {
    QStringList out;
    QSqlQuery tables = db::exec(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery rows =
            db::exec(db, QStringLiteral("SELECT * FROM %1").arg(db::schema::quoted(table)));
        // SQLite promises no row order without ORDER BY, so each table's lines are sorted as text
        // before they join the dump.
        QStringList lines;
        while (rows.next()) {
            QStringList cells{table};
            const QSqlRecord r = rows.record();
            // A null is written as <null>, which keeps it apart from an empty text.
            for (int i = 0; i < r.count(); ++i)
                cells << (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
            lines << cells.join(QLatin1Char('|'));
        }
        lines.sort();
        out << lines;
    }
    return out;
}

// The condition is pasted into the statement as it stands, so values belong in binds, in the order
// of its question marks. An empty condition counts the whole table.
int countRows(const QSqlDatabase& db, const QString& table, const QString& where,
              const QVariantList& binds) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::schema::quoted(table));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return db::scalar(db, sql, binds).toInt();
}

namespace {
// `columns` has to match the number of columns the statement selects.
QStringList totalRows(const QSqlDatabase& db, const QString& sql, int columns) {
    QStringList out;
    QSqlQuery q = db::exec(db, sql);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < columns; ++i) cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Looks both ways, so a row with a differing sum shows up twice: once as kept, once as the lines
// give it.
QStringList compared(const QString& what, const QStringList& kept, const QStringList& lines) {
    QStringList out;
    for (const QString& row : kept)
        if (!lines.contains(row)) out << what + QStringLiteral(" kept only: ") + row;
    for (const QString& row : lines)
        if (!kept.contains(row)) out << what + QStringLiteral(" lines only: ") + row;
    return out;
}
}  // namespace

QStringList keptTotalsDisagreements(const QSqlDatabase& db) {
    // Turns an amount into whole ten-thousandths, the unit of the kept totals: 12.5 becomes 125000
    // and a null 0. Integers let the rows be compared as text, with no rounding noise. The %1
    // takes the column name.
    const QString units = QStringLiteral("SUM(CAST(ROUND(COALESCE(s.%1, 0) * 10000) AS INTEGER))");
    // The last column counts the lines of each group, so a group whose amounts add up to nothing
    // still has to have its kept row. The period is the year and month of the header's date, such
    // as 2030-08.
    QStringList out = compared(
        QStringLiteral("ledger"),
        totalRows(db, QStringLiteral("SELECT CompanyID, FYID, Posted, Cancel, Period, AccCode, Debit, Credit, Lines "
                                     "FROM AccountTotals ORDER BY 1, 2, 3, 4, 5, 6"), 9),
        totalRows(db, QStringLiteral("SELECT t.CompanyID, t.FYID, t.Posted, t.Cancel, substr(t.TranDate, 1, 7), "
                                     "COALESCE(s.AccCode, 0), %1, %2, COUNT(*) "
                                     "FROM SubTransactions s JOIN Transactions t ON t.TranNo = s.TranNo "
                                     "GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 5, 6")
                          .arg(units.arg("Debit"), units.arg("Credit")), 9));
    // Item codes count without regard to case, as the chart compares them.
    out += compared(
        QStringLiteral("stock"),
        totalRows(db, QStringLiteral("SELECT CompanyID, FYID, Posted, Cancel, InvLedger, Period, lower(ItemCode), "
                                     "StockIn, StockOut, Lines FROM StockTotals ORDER BY 1, 2, 3, 4, 5, 6, 7"), 10),
        totalRows(db, QStringLiteral("SELECT t.CompanyID, t.FYID, t.Posted, t.Cancel, t.InvLedger, substr(t.TranDate, 1, 7), "
                                     "lower(COALESCE(s.ItemCode, '')), %1, %2, COUNT(*) "
                                     "FROM StockFlow s JOIN Transactions t ON t.TranNo = s.TranNo "
                                     "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7")
                          .arg(units.arg("StockIn"), units.arg("StockOut")), 10));
    return out;
}
