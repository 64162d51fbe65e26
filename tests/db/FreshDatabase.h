#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "TestSupport.h"

// A newly created database for one test. The first request for a creation
// day builds it for real; later ones copy that file, which keeps the suite
// fast while every test still gets its own file.
class FreshDatabase {
public:
    explicit FreshDatabase(const QString& connectionName,
                           const QDate& creationDay = QDate(2024, 8, 15));
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    QSqlDatabase db() const;
    QString path() const { return path_; }

private:
    TempInstall install_;
    QString connectionName_;
    QString path_;
};

// Every row of every table, one line per row in a stable order: two dumps
// are equal exactly when the data is.
QStringList dumpAllRows(const QSqlDatabase& db);

// Rows in a table, optionally under a condition with bound values.
int countRows(const QSqlDatabase& db, const QString& table, const QString& where = {},
              const QVariantList& binds = {});

// The kept totals (AccountTotals, StockTotals) beside the same sums taken
// from the lines themselves, row by row; empty when they agree exactly.
QStringList keptTotalsDisagreements(const QSqlDatabase& db);
