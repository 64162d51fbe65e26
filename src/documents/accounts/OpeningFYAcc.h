#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace documents {

class OpeningBalancesAcc;

// Imports the balances, the result and the open invoices and bills of a
// chosen year into the accounts opening balances of the current year.
class OpeningFYAcc : public QDialog {
    Q_OBJECT
public:
    explicit OpeningFYAcc(QWidget* parent = nullptr);

    QComboBox* FinYearList;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* ImportBttn;
    QTimer* OBTimer;

    void importBalances();

private:
    void finish();
    OpeningBalancesAcc* owner_ = nullptr;
};

}  // namespace documents
