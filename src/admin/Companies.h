#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVector>

#include "admin/CompanyRules.h"

namespace admin {

// Every company with its details and the flag that takes it off the login
// list. Saves change the login state in nothing: they count at next login.
class Companies : public QDialog {
    Q_OBJECT
public:
    explicit Companies(QWidget* parent = nullptr);

    QListWidget* CoList;
    QLineEdit* Info[kCompanyDetailCount];
    QLabel* InfoLbl[kCompanyDetailCount];
    QCheckBox* StatusOpt;
    QLineEdit* CompID;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

    int shownCompany() const;

public slots:
    void onSave();
    void onCancel();

private:
    void reload();
    void showRow(int row);

    QVector<CompanyRow> rows_;
    int shown_ = -1;
};

}  // namespace admin
