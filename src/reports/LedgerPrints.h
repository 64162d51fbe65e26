#pragma once
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

// The printed account ledgers: one account as the ledger window shows it,
// and many accounts with their stored running balances.
namespace reports {

// "Ledger For The Period Ended On  <today>" or "Ledger For The Period From
// <from>  To  <to>"; the sheet form has single blanks around the dates.
QString ledgerPeriodLine(bool period, const QDate& from, const QDate& to,
                         const QDate& today = QDate::currentDate(), bool sheet = false);

struct AccLedgerCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QString code;        // the window's code box
    QString accName;     // its name box
    QString periodLine;
    QString broughtForward[3];  // the window's three brought-forward labels
    QString closing;     // the window's Balance box, as shown there
    QString closingStatus;
};

// Over the rows of the ledger window's LedgerQry.
platform::ReportLayout AccLedger(const AccLedgerCaptions& captions);

struct AccLedgerMultiCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QString periodLine;
    bool period = false;   // shows the brought-forward line
    bool newPage = false;  // every account on a new page
};

// Over accounts (AccCode, AccountName, OpBalance, OpStatus, ClBalance,
// ClStatus) with their lines as child rows.
platform::ReportLayout AccLedgerMulti(const AccLedgerMultiCaptions& captions);

}  // namespace reports
