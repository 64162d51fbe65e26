#pragma once
#include "db/Decimal.h"
#include "platform/ReportData.h"

#include <QDate>
#include <QSqlDatabase>

// The trial balance of the company's year: every account's opening balance,
// the period's debits and credits and its closing balance, over posted,
// uncancelled documents; for the screen, the print and the spreadsheet.
namespace reports {

enum class AccountScope { All, MainType, SubType, Range };

// Which accounts a balance report covers.
struct AccountSelection {
    AccountScope scope = AccountScope::All;
    qint64 typeId = 0;    // main type
    qint64 level2Id = 0;  // sub type
    qint64 codeFrom = 0;  // range, both ends included
    qint64 codeTo = 0;
};

struct TrialBalanceResult {
    // AccCode, AccName, ODiff, OBalance, OStatus, Debits, Credits, CDiff,
    // CBalance, CStatus, Level1ID, Level2ID: the selected accounts with any
    // figure not 0 (opening, period debit, period credit, closing), by code.
    platform::ReportRows six;
    // AccCode, AccName, Debit1, Credit1, Diff, Debits, Credits (one of the
    // two empty), Debits2, Credits2 (0 in place of empty): the selected
    // accounts whose debits up to the To day differ from their credits.
    platform::ReportRows two;
    db::Decimal openingTotal;  // sum of ODiff
    db::Decimal totalDebits;   // of the six-column rows
    db::Decimal totalCredits;
    db::Decimal closingTotal;  // sum of CDiff
    db::Decimal twoDebits;
    db::Decimal twoCredits;
};

// The balances come from the kept ledger totals (db::accountSumsBefore).
TrialBalanceResult computeTrialBalance(const QSqlDatabase& db, int fyid, int companyId,
                                       const AccountSelection& selection, const QDate& from,
                                       const QDate& to);

// A total of balances as its box shows it: "12.50  Debit " or "12.50 Credit ".
QString balanceTotalText(const db::Decimal& difference);

// The printed trial balance's data. Grouped: one parent row per sub type
// (TypeID, Type, L1TDebits .. L1TStatus, Level2ID, L2AccName, TDebits ..
// TStatus; the level sums are closing figures) with its accounts as child
// rows, in type and sub type order. Range: the accounts as flat rows.
platform::ReportData trialBalancePrintData(const QSqlDatabase& db, int fyid, int companyId,
                                           const AccountSelection& selection, const QDate& from,
                                           const QDate& to, bool sixColumns);

}  // namespace reports
