#pragma once
#include "platform/ReportLayout.h"
#include "reports/PartyBalances.h"

#include <QDate>
#include <QString>

namespace reports {

struct PartyBalanceCaptions {
    QString bizName;
    QString currencySymbol;
    QString userName;
    QDate from;
    QDate to;
    QString openingTotal;  // the window's OpenBalance and CloseBalance texts
    QString closingTotal;
};

// AccBalRptCus, AccBalRptSup or AccBalRptCash, over the window's rows.
platform::ReportLayout partyBalancesLayout(PartyClass kind, const PartyBalanceCaptions& captions);

}  // namespace reports
