#pragma once
#include "platform/ReportData.h"
#include "reports/ReportWindow.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace reports {

// The quantities in hand of every item of a scope over a period, with their
// value at the item's cost; prints, exports and opens an item's ledger.
class InventoryBalances : public ReportWindow {
    Q_OBJECT
public:
    explicit InventoryBalances(QWidget* parent = nullptr);

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QRadioButton* RangeOpt;
    QComboBox* Cat;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    QLineEdit* CodeFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccFrom;
    QLineEdit* AccTo;
    QCheckBox* SelectSub;
    QComboBox* SubCat;
    QCheckBox* LocationOpt;
    QComboBox* LocationList;
    QDateEdit* BalDt[2];
    QPushButton* ViewBttn;
    QPushButton* PrintBttn[2];
    QPushButton* ExcelBttn;
    QTableView* DetailGrid;
    QLineEdit* BalCode = nullptr;
    QLabel* TtlLbl;
    QLineEdit* InvValLbl;
    QWidget* WaitPic;

    // The rows on screen.
    std::shared_ptr<platform::ReportRows>& rows;

    void LoadInventoryBalances() { run(); }
    // The double-click: the current row's item in the inventory ledger.
    void openLedger();
};

// Active items at or below their re-order level, all of them or those with a
// level above zero.
class InvBelowReorder : public ReportWindow {
    Q_OBJECT
public:
    explicit InvBelowReorder(QWidget* parent = nullptr);

    QPushButton* AllBttn;
    QPushButton* NonZeroBttn;
    QPushButton* PrintBttn;
    QTableView* DetailGrid;
    bool ShowAllItems = true;
    std::shared_ptr<platform::ReportRows>& rows;

    void load() { run(); }
    void print() { ReportWindow::print(0); }
};

// The windows' configurations, and their loads as plain data.
ReportConfig inventoryBalancesConfig();
ReportConfig belowReorderConfig();

}  // namespace reports
