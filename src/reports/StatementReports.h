#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"
#include "reports/Statements.h"

#include <QDialog>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace reports {

// Texts the statement prints take from the login and the window.
struct StatementCaptions {
    QString company;
    QString dateLine;
    QString currency;
    QString user;
};

// One flat row per main type under its part and nature headings (FSID,
// FSType, NatureID, AccNatureTop, TypeID, Type, Balance); a nature without
// main types keeps one row without TypeID so its headings still print.
platform::ReportData statementPrintData(const StatementResult& result);

platform::ReportLayout balanceSheetLayout(const StatementCaptions& c);
platform::ReportLayout incomeStatementLayout(const StatementCaptions& c);

// "Balance Sheet": to date or on a day, previewed through the print.
class BalanceSheetWindow : public QDialog {
public:
    explicit BalanceSheetWindow(QWidget* parent = nullptr);
    // Computes, refills the scratch rows and shows the preview; false when it failed.
    bool view();

    QRadioButton* Period[2] = {};
    QDateEdit* DateOn = nullptr;
    QPushButton* PreviewBttn = nullptr;
};

// "Income Statement": to date, up to a day or for a period.
class IncomeStatementWindow : public QDialog {
public:
    explicit IncomeStatementWindow(QWidget* parent = nullptr);
    // False when the period is refused or the computation failed.
    bool view();

    QRadioButton* Period[3] = {};
    QDateEdit* DateUpto = nullptr;
    QDateEdit* DateFrom = nullptr;
    QDateEdit* DateTo = nullptr;
    QPushButton* PreviewBttn = nullptr;
};

// Registers BalanceSheet and IncomeStatement.
void registerStatementReports();

}  // namespace reports
