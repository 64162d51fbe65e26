#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Carrying a previous (or any other) year's accounts into the opening
// balances of the current year and company.
namespace documents {

constexpr int kAccumulatedProfitAccount = 32001001;

struct YearChoice {
    int fyid = 0;
    QString abbreviation;
};
// Every financial year, by abbreviation.
QVector<YearChoice> financialYears(const QSqlDatabase& db);

// Adds "Accumulated Profit & Loss" under main type 320 when the chart lacks it.
void ensureAccumulatedProfitAccount(const QSqlDatabase& db);

struct ImportCount {
    int lines = 0;     // ledger lines added, the profit-and-loss line included
    int invoices = 0;  // open customer invoices carried
    int bills = 0;     // open vendor bills carried
};

// In one unit, adds to the opening-balance document tranNo: one line per
// balance-sheet account with the closing balance of fromFyid (the closing
// inventory under "Opening Inventory"), the year's profit or loss as a credit
// on 32001001, and every invoice and bill still open at the end of that year
// (opening ones included) as an opening row. What the document holds stays.
// Throws DbError when fromFyid is the current year or there is no document.
ImportCount importOpeningBalances(const QSqlDatabase& db, int fromFyid, int currentFyid,
                                  int companyId, qint64 tranNo);

}  // namespace documents
