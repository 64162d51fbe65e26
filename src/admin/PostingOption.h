#pragma once
#include "db/RowWriter.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

namespace admin {

// Whether the logged-in company's new documents start posted.
class PostingOption : public QDialog {
    Q_OBJECT
public:
    explicit PostingOption(QWidget* parent = nullptr);

    QCheckBox* OptCheck;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

public slots:
    void onSave();

private:
    db::RowRead read_;  // the posting preference as read
};

}  // namespace admin
