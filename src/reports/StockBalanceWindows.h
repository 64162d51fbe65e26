#pragma once
#include "platform/ReportData.h"
#include "reports/ReportForm.h"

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

struct BalanceChoice;

// The quantities in hand of every item of a scope over a period, with their
// value at the item's cost; prints, exports and opens an item's ledger.
class InventoryBalances : public ReportForm {
    Q_OBJECT
public:
    explicit InventoryBalances(QWidget* parent = nullptr);
    ~InventoryBalances() override;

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
    QLineEdit* BalCode;
    QLabel* TtlLbl;
    QLineEdit* InvValLbl;
    QWidget* WaitPic;

    // The rows on screen.
    std::shared_ptr<platform::ReportRows> rows;
    // The rows of a print while its preview shows.
    std::shared_ptr<platform::ReportData> StockBalances2;

    void LoadInventoryBalances();
    void display();
    // index 0 quantities, 1 values.
    void print(int index);
    QString exportToExcel();
    // The double-click: the current row's item in the inventory ledger.
    void openLedger();

protected:
    void currentLineChanged(int row) override;

private:
    bool validate(bool forPrint);
    BalanceChoice choice() const;
    void applyScope();
    ReportGridModel* model_;
};

// Active items at or below their re-order level.
class InvBelowReorder : public ReportForm {
    Q_OBJECT
public:
    explicit InvBelowReorder(QWidget* parent = nullptr);
    ~InvBelowReorder() override;

    QPushButton* AllBttn;
    QPushButton* NonZeroBttn;
    QPushButton* PrintBttn;
    QTableView* DetailGrid;
    bool ShowAllItems = true;
    std::shared_ptr<platform::ReportRows> rows;

    void load();
    void print();

private:
    ReportGridModel* model_;
};

}  // namespace reports
