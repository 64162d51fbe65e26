#pragma once
#include "db/Decimal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The balance sheet and the income statement of a company's year, from its
// posted, uncancelled ledger lines after the closing-stock lines have been
// brought up to the statement's date, the stock valued at the statement's own
// costs to that date (the items' stored costs are left as they were).
namespace reports {

// The company and year a statement covers and the day it is run on.
struct StatementScope {
    int fyid = 0;
    int companyId = 0;
    QDate fyEnd;
    QDate today;
};

// One main type of a statement (or the balance sheet's profit row, TypeID 9999).
struct StatementRow {
    int typeId = 0;
    int natureId = 0;
    int fsid = 0;
    QString type;
    db::Decimal balance;
};

// A nature heading of a statement part.
struct StatementNature {
    int natureId = 0;
    int fsid = 0;
    QString heading;
};

// A statement part (a side of the balance sheet, a part of the income statement).
struct StatementPart {
    int fsid = 0;
    QString heading;
};

struct StatementResult {
    QDate statementDate;    // the closing stock's date
    QString heading;        // the print's date line
    db::Decimal profit;     // credits less debits over the income-statement natures
    QVector<StatementPart> parts;
    QVector<StatementNature> natures;
    QVector<StatementRow> rows;  // by nature, then TypeID
};

inline constexpr int kProfitTypeId = 9999;
inline constexpr int kProfitNatureId = 30;

// Balance sheet as on a day (onDate) or to date: values the closing stock at
// its own costs to the day, then refills TempBS with the profit row and one
// row per main type of sides 1 and 2 (side 1 debits less credits, side 2
// credits less debits). Everything is written in one transaction; a failure throws DbError
// and leaves the database as it was. The result's rows are TempBS's rows with
// their side, the profit row last of nature 30.
StatementResult prepareBalanceSheet(const QSqlDatabase& db, const StatementScope& scope, bool onDate,
                                    const QDate& dateOn);

enum class IncomePeriod { ToDate, UpTo, Period };

// Whether the period's first day lies after its last (the window refuses it).
bool incomePeriodInvalid(const QDate& from, const QDate& to);

// Income statement to date, up to a day or for a period: values the closing
// stock at its own costs to the day (for a period, an item received before
// its first day at its cost over those receipts, both ends alike), then reads
// every main type of parts 3 and 4 as credits less debits over the bound, in
// one transaction, so that the closing stock read is the one it wrote.
// `profit` is the net total. A period whose first day is after its last
// throws std::invalid_argument without writing.
StatementResult prepareIncomeStatement(const QSqlDatabase& db, const StatementScope& scope,
                                       IncomePeriod period, const QDate& upTo, const QDate& from,
                                       const QDate& to);

// "mmmm dd, yyyy", as the statements' date lines show a day.
QString statementDay(const QDate& day);

}  // namespace reports
