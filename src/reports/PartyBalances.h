#pragma once
#include "db/Decimal.h"
#include "platform/ReportData.h"
#include "reports/TrialBalance.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVariant>

// The balances of the customers, the vendors or the cash and bank accounts
// over a period: opening, the period's debits and credits, closing.
namespace reports {

enum class PartyClass { Customers, Vendors, Cash };

// The ticked, valid filters; an invalid QVariant adds no condition.
struct PartyFilters {
    QVariant level2;      // the sub type, in place of the class
    QVariant department;  // the account manager's, any letter case
    QVariant employee;
    QVariant sector;
    QVariant region1;
    QVariant region2;
};

struct PartyBalancesResult {
    // AccCode, AccName, EmpID, ODiff, OBalance, OStatus, Debits, Credits,
    // CDiff, CBalance, CStatus, Level1ID, Level2ID, Department, SectorID,
    // Region1ID, Region2ID; amounts as exact decimal texts.
    platform::ReportRows rows;
    db::Decimal opening;  // the sums of ODiff, Debits, Credits, CDiff
    db::Decimal debits;
    db::Decimal credits;
    db::Decimal closing;
};

// Lines of posted, uncancelled documents of the company's year: the opening
// part before `from`, the closing part up to `to` (whole days); accounts with
// a closing balance of 0 are left out; customers need an existing account
// manager. Ordered by account code.
PartyBalancesResult loadPartyBalances(const QSqlDatabase& db, int fyid, int companyId, PartyClass kind,
                                      const QDate& from, const QDate& to, const PartyFilters& filters = {});

}  // namespace reports
