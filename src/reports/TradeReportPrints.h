#pragma once
#include "platform/ReportLayout.h"

#include <QString>

// The printed sale and purchase reports: the summary by document, the sales
// tax registers and the party summary statement, each grouped by document
// type (parent rows TranType, TypeName with the rows of that type as child rows).
namespace reports {

struct TradePrintCaptions {
    bool sale = true;
    QString bizName;
    QString bizAdd;
    QString bizGST;
    QString bizNTN;
    QString currencySymbol;
    QString userName;
    QString periodLine;
};

// The summary by document: unsigned amounts per type, the signed net total.
platform::ReportLayout SalePurch(const TradePrintCaptions& captions);
// The sales tax register: one line per item line, amounts in whole units.
platform::ReportLayout SalePurchDetail(const TradePrintCaptions& captions);
// The summary statement party by party.
platform::ReportLayout SalePurchParty(const TradePrintCaptions& captions);

}  // namespace reports
