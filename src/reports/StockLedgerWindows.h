#pragma once
#include "platform/ReportData.h"
#include "reports/SubjectLedger.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

namespace reports {

class ItemCodeBox;
struct ItemSelection;

// The stock ledger of one item: its lines with the running quantity, for
// one location or all and for the year or a period with the quantity
// brought forward; prints, exports and opens each line's document.
class InventoryLedgers : public SubjectLedger {
    Q_OBJECT
public:
    explicit InventoryLedgers(QWidget* parent = nullptr);

    // The lines of the last run; the print and the export read them.
    std::shared_ptr<platform::ReportRows>& bin;

    QLineEdit* ICode;
    QLineEdit* IName;
    QCheckBox* LocationOpt;
    QComboBox* LocationList;
    QTableView* DetailGrid;
    QLineEdit* TotalIn;
    QLineEdit* TotalOut;
    ItemCodeBox* item;

    void LoadStockLedger() { run(); }
};

// The inventory ledger's configuration, and its load as plain data.
ReportConfig inventoryLedgerConfig();
ReportResult loadInventoryLedgerReport(const QSqlDatabase& db, const ReportQuery& q);

// Prints the ledgers of many items with the running quantities it stores on
// the stock lines each time it opens.
class PrintBins : public QDialog {
    Q_OBJECT
public:
    explicit PrintBins(QWidget* parent = nullptr);
    ~PrintBins() override;

    QRadioButton* LedgerOpt[3];
    QComboBox* MainList;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    QLineEdit* CodeFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccFrom;
    QLineEdit* AccTo;
    QCheckBox* PeriodOpt;
    QDateEdit* LedgerDt[2];
    QCheckBox* NewPageOpt;
    QPushButton* PrintBttn;
    QLabel* WaitLbl;
    QLabel* WaitLbl2;
    QProgressBar* Progress;
    QGroupBox* LFrame;
    QTimer* Timer1;

    std::shared_ptr<platform::ReportData> MultiBinQry;

    // What Timer1 runs once: the refresh, then the choices.
    void refresh();
    void print();

private:
    void applyChoice();
    bool validate();
};

}  // namespace reports
