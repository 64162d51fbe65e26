#pragma once
#include "platform/ReportData.h"
#include "reports/ReportForm.h"
#include "reports/ReportWindow.h"
#include "reports/StockReports.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace documents {
class AccountPickList;
}

namespace reports {

// The quantity sold, sale value, cost and profit of each item.
class ItemSaleProfit : public ReportWindow {
    Q_OBJECT
public:
    explicit ItemSaleProfit(QWidget* parent = nullptr);

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QComboBox* Cat;
    QCheckBox* SelectSub;
    QComboBox* SubCat;
    QCheckBox* SelectionOpt[4];  // 0 customer, 1 employee, 3 period; 2 is not offered
    QLineEdit* ACodeTxt;
    QLineEdit* Acc;
    QComboBox* EmployeeList;
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QTableView* DetailGrid;
    QLabel* TotLbl;
    QLineEdit* cTtl;
    QLineEdit* STtl;
    QLineEdit* pTtl;
    documents::AccountPickList* picker;
    std::shared_ptr<platform::ReportRows>& ProfitRst;

    void LoadItemProfits() { run(); }
    void display() { ReportWindow::display(); }
    void print() { ReportWindow::print(0); }
};

// The item-wise profits window's configuration, and its load as plain data.
ReportConfig itemSaleProfitConfig();

// What production notes and assembly documents brought in, or what material
// issue notes issued, item by item.
class ProductionReport : public ReportWindow {
    Q_OBJECT
public:
    explicit ProductionReport(ProductionKind kind, QWidget* parent = nullptr);

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QComboBox* Cat;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    QCheckBox* LocationOpt;
    QComboBox* LocationList;
    QCheckBox* DateOpt;
    QDateEdit* BalDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn;
    QPushButton* ExcelBttn;
    QTableView* DetailGrid;
    QLabel* TotLbl;
    QLineEdit* Tot;
    QWidget* WaitPic;
    std::shared_ptr<platform::ReportRows>& rows;

    void load() { run(); }
    void print() { ReportWindow::print(0); }
};

// The production or consumption window's configuration, and its load as plain data.
ReportConfig productionReportConfig(ProductionKind kind);

}  // namespace reports
