#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>
#include <utility>

// The item purchase, item sale and services analyses: every line of one item
// (or service) on the posted, uncancelled purchase or sale documents of a
// year and company, and their one printed layout.
namespace reports {

// The analysis; its value is the print's mode (SaleOrPurchase).
enum class AnalysisKind { Purchase = 1, Sale = 3, Service = 5 };

// One ticked filter: the analysis query's column and the chosen value.
// Purchases know t.PartyCode2 and t.EmpID; the sale analyses also
// a.SectorID, a.Region1ID, a.Region2ID (the party's account) and
// e.Department (the employee's, compared without regard to case).
struct AnalysisCondition {
    QString column;
    QVariant value;
};

struct AnalysisChoice {
    QString itemCode;
    QVector<AnalysisCondition> conditions;
    std::optional<std::pair<QDate, QDate>> period;  // both days included
};

// One row per counted line: TranNo, TranType, TranRefShort, D1, TranDate,
// Text1, EmpName, (sales: Department, Region1ID, Region2ID, SectorID,)
// ItemCode, ItemName, Quantity, Unit, Rate, GrossAmount, DiscAmount,
// AmtExclTax, GST, SED, AmtInclTax. A return's quantity and amounts are
// negated, its rate is not; an empty amount stays empty. Purchases come by
// date and the vendor's invoice number, sales by date and reference, services
// by reference and date (references and invoice numbers compared as text).
// Every value is bound.
platform::ReportRows itemAnalysis(const QSqlDatabase& db, int fyid, int companyId, AnalysisKind kind,
                                  const AnalysisChoice& choice);

// "For The Period From  <from>  To  <to>", or with no period "For The Period
// Ended On  " and today, or the year's last day once the year is over.
QString analysisPeriodLine(const std::optional<std::pair<QDate, QDate>>& period, const QDate& today,
                           const QDate& yearEnd);

struct AnalysisCaptions {
    QString bizName;
    QString userName;
    QString currencySymbol;
    QString itemName;    // the window's name box
    QString periodLine;
};

// The landscape print of an analysis (PurchSaleAnalysis): the company, the
// title and the period, the headings and page footer on every page, a line
// per row (the vendor's invoice number or the document's reference first)
// and the totals.
platform::ReportLayout PurchSaleAnalysis(AnalysisKind kind, const AnalysisCaptions& captions);

}  // namespace reports
