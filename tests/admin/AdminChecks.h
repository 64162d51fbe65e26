#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Checks and set-ups the administration tests share.

// Every header column of a year's ten documents: for each of companies 1 to 5
// exactly one opening-balance document dated openingDate and one closing-stock
// document dated closingDate, serial 1, posted, every other column 0 or empty.
void expectYearHeaders(const QSqlDatabase& db, int fyid, const QString& openingDate,
                       const QString& closingDate, int userAdded = 1, int userEdited = 1);

// Each closing-stock document of the year has exactly its two lines, debit
// 13001001 then credit 50001006, with these amounts.
void expectClosingLines(const QSqlDatabase& db, int fyid, double debit = 0, double credit = 0);

// Adds a user directly (the password stored as given).
void insertUser(const QSqlDatabase& db, int userId, const QString& name, const QString& password,
                const QString& notes = QString(""));

// Makes every write of that kind to the table fail on this connection, as a
// database that refuses the update would ("INSERT", "UPDATE" or "DELETE").
void refuseWrites(const QSqlDatabase& db, const QString& table, const QString& kind = "UPDATE");

// One column of one company's row.
QVariant companyValue(const QSqlDatabase& db, int companyId, const QString& column);
