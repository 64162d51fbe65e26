#pragma once
// What a report's load is asked for (the window's choices) and what it returns.

#include "platform/ReportData.h"
#include "reports/ReportFilters.h"
#include "reports/ReportForm.h"
#include "reports/StockReports.h"
#include "reports/TrialBalance.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>
#include <utility>

namespace reports {

// A ticked filter's condition: its valid choice, or nothing at all where a
// filter without one is not refused.
struct FilterCondition {
    FilterKind kind;
    QString column;
    QVariant value;
    bool matchesNothing = false;
};

// What a load is asked for: the login's company and year and the window's choices.
struct ReportQuery {
    int fyId = 0;
    int companyId = 0;
    QString subjectCode;
    int option = 0;            // the chosen option button
    bool periodTicked = false; // or a fixed period
    QDate from;
    QDate to;
    QString periodColumn;
    QVector<FilterCondition> conditions;
    ItemSelection items;       // the item scope's choice; every item without one
    AccountSelection accounts; // the account choice; every account without one
    QDate today;               // the window's clock when the choices were read

    // The period when it counts.
    std::optional<std::pair<QDate, QDate>> period() const {
        if (!periodTicked) return std::nullopt;
        return std::make_pair(from, to);
    }
    QVariant chosen(FilterKind kind) const;
    // The condition of the ticked filter of that kind; null when none is ticked.
    const FilterCondition* condition(FilterKind kind) const;
    // Appends " AND column = ?" per condition (one that matches nothing as such) (a column that holds its own "?"
    // is taken as the whole condition; the department compares without regard
    // to case) and the period's whole days when
    // ticked and a column is given; the values go into binds.
    void appendConditions(QString& sql, QVector<QVariant>& binds) const;
};
// What a load returns: the rows, and texts of total boxes and notes by name.
struct ReportResult {
    std::shared_ptr<platform::ReportRows> rows;
    QHash<QString, QString> texts;
    // Rows kept in a form of their own, shown in place of rows (which then
    // stay empty); the print gives its own data.
    std::shared_ptr<const GridRows> compact = {};
    // The rows of the further layouts, in the order of ReportConfig::layouts.
    QVector<std::shared_ptr<platform::ReportRows>> layoutRows = {};
};

}  // namespace reports
