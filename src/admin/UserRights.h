#pragma once
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "admin/RightsRules.h"

namespace admin {

// Operator by operator, which guarded actions are withheld. Double-clicks
// are held until "Save".
class UserRights : public QDialog {
    Q_OBJECT
public:
    explicit UserRights(QWidget* parent = nullptr);

    QComboBox* LoginList;
    QTableWidget* RightsGrid;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

    // The grid column showing operator column k (1 to 9).
    static int statusColumn(int operatorColumn) { return 1 + operatorColumn; }
    const RightsBatch& batch() const { return batch_; }

public slots:
    void onSave();
    void onCancel();
    void onDoubleClick(int row);

private:
    void reloadRights();
    void showChosenOperator();
    int chosenColumn() const;

    RightsBatch batch_;
};

}  // namespace admin
