#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVector>

#include "admin/CurrencyRules.h"

namespace admin {

// The country and currency of the company the user is logged into.
class CurrencySettings : public QDialog {
    Q_OBJECT
public:
    explicit CurrencySettings(QWidget* parent = nullptr);

    QComboBox* CountryList;
    QLineEdit* CSymbol;
    QLineEdit* CName;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void onSave();

private:
    void countryChosen(int index);

    QVector<CountryCurrency> countries_;
    CompanyCurrency company_;  // as read
    bool loading_ = false;
};

}  // namespace admin
