/*
 * Asks for a user, the old password and the new one twice, and leaves the checking and writing to
 * changePassword. The constructor fills the user list and selects the logged-in user. onSave
 * passes on the texts as typed and acts on the answer: a wrong old password or a mismatch keeps
 * the window open for another try, and only a completed change closes it. Database errors and
 * stale rows arrive as exceptions and are reported before any answer is looked at.
 */
#include "admin/Password.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/UserRules.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"
#include "platform/MessageBox.h"
#include "platform/StaleRowRefusal.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Password Settings");
}

Password::Password(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "Password", kCaption);
    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    OldPwd = ui::box(this, QStringLiteral("OldPwd"), kPasswordLimit);
    NewPwd = ui::box(this, QStringLiteral("NewPwd"), kPasswordLimit);
    NewPwd2 = ui::box(this, QStringLiteral("NewPwd2"), kPasswordLimit);
    for (QLineEdit* e : {OldPwd, NewPwd, NewPwd2}) ui::starEcho(e);
    ChangePwd = ui::button(this, "ChangePwd", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Software User "), this), 0, 0);
    grid->addWidget(UserCombo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Old Password "), this), 1, 0);
    grid->addWidget(OldPwd, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Password "), this), 2, 0);
    grid->addWidget(NewPwd, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Re-Type New Password "), this), 3, 0);
    grid->addWidget(NewPwd2, 3, 1);
    auto* buttons = ui::buttonRow(ChangePwd, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("PASSWORD SETTINGS")));
    outer->addLayout(grid);
    outer->addLayout(buttons);

    connect(ChangePwd, &QPushButton::clicked, this, &Password::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    const session::LoginState& s = session::loginState();
    try {
        for (const UserEntry& u : listUsersByName(s.Veskconn))
            UserCombo->addItem(u.userName, u.userId);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
    // findData gives -1 when the logged-in user is not in the list, as after a failed read. No
    // user is then selected, and onSave does nothing.
    UserCombo->setCurrentIndex(UserCombo->findData(int(s.VeskUser)));
    // Only the administrator may change another user's password.
    UserCombo->setEnabled(s.VeskUser == 1);
    OldPwd->setFocus();
}

void Password::onSave() {
    if (UserCombo->currentIndex() < 0) return;
    // This starting value is never acted on: either the call replaces it or a catch block returns.
    PasswordChange result = PasswordChange::WrongOldPassword;
    try {
        // The user's number comes from the data stored with the list entry, not from the name
        // shown.
        result = changePassword(session::loginState().Veskconn, UserCombo->currentData().toInt(),
                                OldPwd->text(), NewPwd->text(), NewPwd2->text());
    } catch (const db::StaleRow& e) {
        // The typed passwords are left in their boxes, so pressing Save again repeats the same
        // request.
        platform::StaleRowWords words;
        words.row = QStringLiteral("This user");
        words.refused = QStringLiteral("the password was not changed");
        words.readAgain = QStringLiteral("Press Save again to change it.");
        platform::refuseStaleRow(this, e, words);
        return;
    } catch (const db::DbError& e) {
        // The stored password is still the old one.
        ui::showFailure(this, e, kCaption);
        return;
    }
    switch (result) {
        case PasswordChange::WrongOldPassword:
            // Nothing typed can be relied on here, so all three boxes are emptied. They are
            // cleared and the focus is set before the message appears, leaving the window ready
            // once it is dismissed.
            OldPwd->clear();
            NewPwd->clear();
            NewPwd2->clear();
            OldPwd->setFocus();
            platform::inform(
                this, QStringLiteral("The old password provided is incorrect! Please try again!"),
                QStringLiteral("Wrong Password"));
            return;
        case PasswordChange::Mismatch:
            // The old password stays, so only the new one has to be typed twice again.
            NewPwd->clear();
            NewPwd2->clear();
            NewPwd->setFocus();
            platform::inform(this, QStringLiteral("Please re-type your new password!"),
                             QStringLiteral("Password Mismatch"));
            return;
        case PasswordChange::Changed:
            accept();
            return;
    }
}

}  // namespace admin
