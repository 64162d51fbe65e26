#pragma once
#include "db/RowWriter.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The financial years all companies share.
namespace admin {

struct FinancialYearRow {
    int fyid = 0;
    QString abbreviation;
    QDate firstDay;
    QDate lastDay;
    db::RowRead read;  // the dates and abbreviation as read
};

// The highest FYID a new year can get (the id is kept in one byte).
constexpr int kHighestFYID = 255;
// The range the date pickers offer.
QDate earliestYearDate();
QDate latestYearDate();

// Every year, in ascending Abbreviation order.
QVector<FinancialYearRow> listFinancialYears(const QSqlDatabase& db);

// The highest FYID + 1 (1 when there is none); 0 when it would pass kHighestFYID.
int nextFinancialYearId(const QSqlDatabase& db);

// "The ending date should be greater than the beginning date." applies unless
// the last day lies after the first.
bool yearDatesInOrder(const QDate& firstDay, const QDate& lastDay);

// What a save stored: the year's number and its computed abbreviation.
struct SavedFinancialYear {
    int fyid = 0;
    QString abbreviation;
};

// The refusal of a new year when every number up to kHighestFYID is in use.
QString noMoreYearsText();

// Writes the year's row with its computed abbreviation and, in the same unit,
// its documents: a new year gets them made, an existing one re-dated while its
// row holds what the window read (`read`). userId is recorded on the documents.
// A new year takes the number `fyid` proposed when it was begun while no year
// holds it, or else the highest stored number + 1 (another workstation saved a
// year under it meanwhile). Throws db::DbError (nothing written) when the dates
// are out of order, no number is left (noMoreYearsText) or a write fails,
// db::StaleRow when another window or workstation changed or deleted the year
// since it was read.
SavedFinancialYear saveFinancialYear(const QSqlDatabase& db, int fyid, const db::RowRead& read,
                                     const QDate& firstDay, const QDate& lastDay, bool isNew, int userId);

}  // namespace admin
