#pragma once
#include "reports/Aging.h"
#include "reports/ReportWindow.h"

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

// The receivable (AgingDr) or payable (AgingCr) open items aged at the
// window's clock, with one bucket set shown at a time (GapOpt_N, without a
// new run) and its print.
class AgingWindow : public ReportWindow {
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

    // False, with the grid and totals emptied and a message, when the rows cannot be read.
    bool LoadAging() { return run(); }
};

// An aging window's configuration, and its load as plain data.
ReportConfig agingConfig(documents::AgingTable table);

}  // namespace reports
