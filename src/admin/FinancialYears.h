#pragma once
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVector>

#include "admin/FinancialYearRules.h"

namespace admin {

// The list of financial years: add a year or change the dates of one. A
// save writes the year and its documents together.
class FinancialYears : public QDialog {
    Q_OBJECT
public:
    explicit FinancialYears(QWidget* parent = nullptr);

    QListWidget* FYList;
    QDateEdit* FYDate[2];  // 0 starting date, 1 ending date
    QLineEdit* FYAbbreviation;
    QLineEdit* FID;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

    bool adding() const { return adding_; }

public slots:
    void onAdd();
    void onSave();
    void onCancel();

protected:
    void reject() override;

private:
    void reload(int currentFyid);
    void showYear(int row);
    void dateChanged();
    void setBrowsing(bool browsing);

    QVector<FinancialYearRow> years_;
    int currentFyid_ = 0;
    bool adding_ = false;
    bool loading_ = false;
};

}  // namespace admin
