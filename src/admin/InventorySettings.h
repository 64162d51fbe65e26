#pragma once
#include "db/RowWriter.h"

#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace admin {

// Which inward and which outward document kind moves the logged-in
// company's stock.
class InventorySettings : public QDialog {
    Q_OBJECT
public:
    explicit InventorySettings(QWidget* parent = nullptr);

    // Indexed by digit: InvIn[1], InvIn[2]; InvOut[1] .. InvOut[3]. Index 0 is unused.
    QRadioButton* InvIn[3] = {};
    QRadioButton* InvOut[4] = {};
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void onSave();

private:
    QButtonGroup* inward_;
    QButtonGroup* outward_;
    QVariant stored_;
    db::RowRead read_;  // the stock-movement setting as read
};

}  // namespace admin
