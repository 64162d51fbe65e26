#pragma once
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

// The printed trial balance in six or two columns, grouped by main type and
// sub type or as a flat range of accounts, over trialBalancePrintData().
namespace reports {

struct TrialBalanceCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QDate from;
    QDate to;
    bool allAccounts = true;  // the grouped title: "Trial Balance", else "Accounts Balances"
    QString openingTotal;     // the window's OpenBalance and CloseBalance texts
    QString closingTotal;
};

platform::ReportLayout AccBalRpt(const TrialBalanceCaptions& captions);        // six, grouped
platform::ReportLayout AccBalRpt2(const TrialBalanceCaptions& captions);       // two, grouped
platform::ReportLayout AccBalRptRange(const TrialBalanceCaptions& captions);   // six, range
platform::ReportLayout AccBalRptRange2(const TrialBalanceCaptions& captions);  // two, range

}  // namespace reports
