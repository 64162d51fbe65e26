#pragma once
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/CompanyRules.h"

namespace admin {

// The nine detail boxes Info_0 .. Info_8 with their labels, placed from the
// given row of the grid in that order.
void buildDetailBoxes(QWidget* owner, QGridLayout* grid, int firstRow,
                      QLineEdit* boxes[kCompanyDetailCount], QLabel* labels[kCompanyDetailCount]);
// The detail boxes' names in the order Tab walks them: name, address, phones,
// fax, e-mail, website, registration, NTN, "Deals In".
QStringList detailTabOrder();
CompanyDetails detailsFrom(QLineEdit* const boxes[kCompanyDetailCount]);
void showDetails(QLineEdit* boxes[kCompanyDetailCount], const CompanyDetails& details);

// The details of the company the user is logged into. "Save" writes them and
// then refreshes the printed company lines of the login state.
class CompanyInfo : public QDialog {
    Q_OBJECT
public:
    explicit CompanyInfo(QWidget* parent = nullptr);

    QLineEdit* Info[kCompanyDetailCount];
    QLabel* InfoLbl[kCompanyDetailCount];
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void onSave();
    void onCancel();

private:
    void load();
    db::RowRead read_;  // the company's details as read
};

}  // namespace admin
