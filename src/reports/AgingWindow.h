#pragma once
#include "platform/ReportLayout.h"
#include "reports/Aging.h"
#include "reports/ReportForm.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace documents {
class AccountPickList;
}

namespace reports {

class ReportFilters;

// The receivable (AgingDr) or payable (AgingCr) open items aged at today's
// date, with one bucket set shown at a time and its print.
class AgingWindow : public QWidget {
    Q_OBJECT
public:
    explicit AgingWindow(documents::AgingTable table, QWidget* parent = nullptr);

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    QCheckBox* EmployeeOpt = nullptr;  // SelectionOpt_1; receivables only
    QComboBox* EmployeeList = nullptr;
    QRadioButton* GapOpt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* Aging;
    QLabel* TtlLbl;
    QLineEdit* T[9];  // T1 .. T9
    documents::AccountPickList* picker;
    ReportFilters* filters = nullptr;

    std::shared_ptr<platform::ReportRows> result;
    // The computer's date, read at every refresh; tests put a fixed day in.
    std::function<QDate()> clock = [] { return QDate::currentDate(); };
    // The date the shown rows were aged at.
    QDate today;

    bool payables() const { return table_ == documents::AgingTable::AgingCr; }
    // False, with the grid and totals emptied and a message, when the rows cannot be read.
    bool LoadAging();
    bool display();
    bool print();
    // The layout of the chosen set for this window's rows and totals.
    platform::ReportLayout printLayout() const;

private:
    bool validate(bool printPath);
    void showSet(bool thirty);

    documents::AgingTable table_;
    ReportGridModel* model_;
};

}  // namespace reports
