#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVector>

#include "admin/UserRules.h"

namespace admin {

// The people who may log in: add, rename, reset a password to the empty one.
// No password is ever shown or typed here.
class UserLogins : public QDialog {
    Q_OBJECT
public:
    explicit UserLogins(QWidget* parent = nullptr);

    QListWidget* UserList;
    QLineEdit* LoginTxt;
    QLabel* UserType;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* SetPwd;

    int currentUser() const { return currentId_; }
    bool adding() const { return adding_; }

public slots:
    void onAdd();
    void onSave();
    void onCancel();
    void onResetPassword();

private:
    void reload(int currentUserId);
    void showUser(int row);
    void setBrowsing(bool browsing);
    db::RowRead shownRead() const;  // the shown user's name as read

    QVector<UserEntry> users_;
    int currentId_ = 0;
    bool adding_ = false;
    bool loading_ = false;
};

}  // namespace admin
