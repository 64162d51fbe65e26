#pragma once
#include "platform/ReportData.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace reports {

class AccountSelector;

// Prints the ledgers of all accounts, a main type, a sub type or a range of
// codes in one report. On opening it stores the running balances of the
// company's year, which every print from this window then uses.
class PrintLedgers : public QDialog {
    Q_OBJECT
public:
    explicit PrintLedgers(QWidget* parent = nullptr);
    ~PrintLedgers() override;

    AccountSelector* selector;
    QCheckBox* PeriodOpt;
    QDateEdit* LedgerDt[2];
    QCheckBox* NewPageOpt;
    QPushButton* PrintBttn;
    QLabel* WaitLbl;
    QLabel* WaitLbl2;
    QGroupBox* LFrame;
    QTimer* Timer1;

    // The print's data while AccLedgerMulti is shown.
    std::shared_ptr<platform::ReportData> MultiLedgersQry;

    // What Timer1 runs once: the store, then the options.
    void storeBalances();
    void print();

private:
    bool validate();
};

}  // namespace reports
