#pragma once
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
    qint64 version_ = 0;  // the company row's count of saves as read
};

}  // namespace admin
