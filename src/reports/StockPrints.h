#pragma once
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

// The printed stock reports.
namespace reports {

// "For The Period From  <from>  To  <to>" or "For The Period Ended On  <today>".
QString stockPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today = QDate::currentDate());

struct StockBinCaptions {
    QString bizName;
    QString userName;
    QString item;        // code, three blanks, name
    QString periodLine;  // the ledger's period line
    QString location;    // "Inventory Location: ..." or "All Inventory Locations"
    QString broughtForward[2];  // the window's brought-forward caption and the quantity brought forward
    QString closing;            // the closing quantity (the window's Balance box)
};
// One item's ledger, over the ledger window's rows.
platform::ReportLayout StockBinRpt(const StockBinCaptions& captions);

struct StockBinMultiCaptions {
    QString bizName;
    QString userName;
    QString periodLine;
    bool period = false;
    bool newPage = false;
};
// Many ledgers, over items with their lines as child rows.
platform::ReportLayout StockBinRptMulti(const StockBinMultiCaptions& captions);

struct StockBalanceCaptions {
    QString bizName;
    QString userName;
    QString currencySymbol;
    QString periodLine;  // "From  <from>  To  <to>"
    QString brand;       // "Brand: ..." or "All Brands"
    QString location;    // "Inventory Location: ..." or "All Inventory Locations"
    bool values = false; // cost and value columns, landscape
};
// Grouped by category and sub-category, over the grouped balances.
platform::ReportLayout StockBalRpt(const StockBalanceCaptions& captions);
// A flat list, over the balance rows.
platform::ReportLayout StockBalRptRange(const StockBalanceCaptions& captions);

struct PlainCaptions {
    QString bizName;
    QString userName;
    QString currencySymbol;
    QString periodLine;
};
// The login's company, user and currency symbol, with a period line.
PlainCaptions plainCaptions(const session::LoginState& login, const QString& periodLine = {});
// Items at or below their re-order level, by category.
platform::ReportLayout InvBelowReorderRep(const PlainCaptions& captions);
// Item-wise profit, by category, landscape.
platform::ReportLayout ItemProfits(const PlainCaptions& captions);
// Production or consumption, by category; the title names which.
platform::ReportLayout ProductionLayout(const PlainCaptions& captions, const QString& title);

}  // namespace reports
