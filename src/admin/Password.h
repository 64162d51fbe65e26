#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace admin {

// Changes a login password. An operator changes their own; the
// administrator may choose any user but must type that user's old password.
class Password : public QDialog {
    Q_OBJECT
public:
    explicit Password(QWidget* parent = nullptr);

    QComboBox* UserCombo;
    QLineEdit* OldPwd;
    QLineEdit* NewPwd;
    QLineEdit* NewPwd2;
    QPushButton* ChangePwd;
    QPushButton* CancelBttn;

public slots:
    void onSave();
};

}  // namespace admin
