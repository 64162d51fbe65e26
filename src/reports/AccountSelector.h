#pragma once
#include "reports/TrialBalance.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace documents {
class AccountPickList;
}

namespace reports {

// The account choice of a balance report: all accounts, one main type
// (optionally one of its sub types) or a range of codes picked through one
// shared account list. The window lays the controls out and runs the choice.
class AccountSelector : public QObject {
    Q_OBJECT
public:
    // optionNames: the three choice buttons' names; mainListName the main-type list's.
    AccountSelector(QWidget* window, const QString (&optionNames)[3], const QString& mainListName);

    QRadioButton* AllOpt;
    QRadioButton* SelectOpt;
    QRadioButton* RangeOpt;
    QComboBox* MainList;
    QCheckBox* SubTypeOpt;
    QComboBox* SubList;
    QLineEdit* CodeFrom;
    QLineEdit* CodeTo;
    QLineEdit* AccFrom;
    QLineEdit* AccTo;
    documents::AccountPickList* picker;

    AccountScope scope() const;
    // True when the list's text is one of its entries (letter case ignored).
    bool mainTypeChosen() const;
    bool subTypeChosen() const;
    // The choice as it stands; call after the owner's checks.
    AccountSelection selection() const;

private:
    void applyChoice();
    void mainTypeChanged();
};

}  // namespace reports
