/*
 * Lists the login users and lets one at a time be renamed, added or given a password reset. The
 * window is either browsing, with the list and buttons enabled, or busy with a rename or a new
 * user, with the list locked until Save or Cancel. currentId_ names the user in the box and
 * adding_ decides whether Save inserts or renames. A successful save and Cancel both end in
 * reload(), which reads the users again and returns to browsing, while a refused save leaves the
 * typed name in place.
 */
#include "admin/UserLogins.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"
#include "platform/MessageBox.h"
#include "platform/StaleRowRefusal.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("User Logins");
// User number 1 is the administrator; the type follows from the number and is not stored in the
// entry.
QString kindOf(int userId) {
    return userId == 1 ? QStringLiteral("Administrator") : QStringLiteral("Operator");
}
}  // namespace

UserLogins::UserLogins(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "UserLogins", kCaption);
    UserList = new QListWidget(this);
    UserList->setObjectName(QStringLiteral("UserList"));
    LoginTxt = ui::box(this, QStringLiteral("LoginTxt"), kLoginNameLimit);
    ui::selectAllOnEntry(LoginTxt);
    UserType = new QLabel(this);
    UserType->setObjectName(QStringLiteral("UserType"));
    AddBttn = ui::button(this, "AddBttn", QStringLiteral("New"));
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));
    SetPwd = ui::button(this, "SetPwd", QStringLiteral("Reset Password"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Login Name"), this), 0, 0);
    grid->addWidget(LoginTxt, 0, 1);
    grid->addWidget(UserType, 1, 1);
    grid->addWidget(SetPwd, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddBttn);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* right = new QVBoxLayout;
    right->addLayout(grid);
    right->addStretch();
    right->addLayout(buttons);
    auto* body = new QHBoxLayout;
    body->addWidget(UserList);
    body->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("USER LOGINS")));
    outer->addLayout(body);

    ui::showHighlightedRow(UserList, [this](int row) { showUser(row); });
    // Locking the list keeps currentId_ on the user whose name is being typed, so the save cannot
    // rename someone else.
    connect(LoginTxt, &QLineEdit::textEdited, this, [this] {
        // A rename must be saved or cancelled before another user is chosen.
        if (!loading_) {
            UserList->setEnabled(false);
            AddBttn->setEnabled(false);
        }
    });
    connect(AddBttn, &QPushButton::clicked, this, &UserLogins::onAdd);
    connect(SaveBttn, &QPushButton::clicked, this, &UserLogins::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &UserLogins::onCancel);
    connect(SetPwd, &QPushButton::clicked, this, &UserLogins::onResetPassword);
    // Zero asks for no particular user, so the first one is shown.
    reload(0);
}

// Shows the given user, or the first when that number is not in the list. After a failed read the
// list is emptied and row -1 is shown, so a stale list is never offered for editing.
void UserLogins::reload(int currentUserId) {
    try {
        users_ = listUsers(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        users_.clear();
        ui::showFailure(this, e, kCaption);
    }
    UserList->clear();
    int row = users_.isEmpty() ? -1 : 0;
    for (int i = 0; i < users_.size(); ++i) {
        UserList->addItem(users_[i].userName);
        if (users_[i].userId == currentUserId) row = i;
    }
    // Ends an unfinished addition; without this the next Save would add a user instead of renaming
    // the one shown.
    adding_ = false;
    setBrowsing(true);
    showUser(row);
}

// A row outside the list clears the boxes and sets currentId_ to 0, which makes onSave() and
// onResetPassword() do nothing. loading_ marks the changes made here as the window's own, not the
// user's typing.
void UserLogins::showUser(int row) {
    loading_ = true;
    if (row < 0 || row >= users_.size()) {
        currentId_ = 0;
        LoginTxt->clear();
        UserType->clear();
    } else {
        currentId_ = users_[row].userId;
        ui::highlightRow(UserList, row);
        LoginTxt->setText(users_[row].userName);
        UserType->setText(kindOf(currentId_));
    }
    loading_ = false;
}

db::RowRead UserLogins::shownRead() const {
    for (const UserEntry& u : users_)
        if (u.userId == currentId_) return u.read;
    // No entry matches while a new user is being added, as that number is not in users_ yet.
    return {};
}

void UserLogins::setBrowsing(bool browsing) {
    UserList->setEnabled(browsing);
    AddBttn->setEnabled(browsing);
    SetPwd->setEnabled(browsing);
}

// Nothing is written yet. The number fetched here serves to show the user type; the number kept in
// the end is the one addUser() returns on saving.
void UserLogins::onAdd() {
    int next = 0;
    try {
        next = nextUserId(session::loginState().Veskconn);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    if (next == 0) {
        platform::inform(this,
                         QStringLiteral("You have already created maximum number of user logins "
                                        "allowed."),
                         QStringLiteral("Cannot Add"));
        return;
    }
    // Comes after both early returns, so a failed or refused addition leaves the window browsing.
    setBrowsing(false);
    adding_ = true;
    loading_ = true;
    currentId_ = next;
    LoginTxt->clear();
    UserType->setText(kindOf(next));
    loading_ = false;
}

void UserLogins::onSave() {
    if (currentId_ == 0) return;
    const QString name = LoginTxt->text();
    if (name.isEmpty()) {
        platform::inform(this, QStringLiteral("Give login name to save record."),
                         QStringLiteral("Cannot Save"));
        return;
    }
    // A rename keeps its number and an addition takes the new one, so reload() shows the saved
    // user again either way.
    int saved = currentId_;
    try {
        if (adding_)
            saved = addUser(session::loginState().Veskconn, name);
        else
            renameUser(session::loginState().Veskconn, currentId_, name, shownRead());
    } catch (const db::StaleRow& e) {
        platform::refuseStaleRow(this, e, platform::cancelReadsAgain(QStringLiteral("This user"), QStringLiteral("users")));
        return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    reload(saved);
}

// Drops the typed name or the unfinished new user and reads the users afresh, which is why the
// refusal messages send the user here.
void UserLogins::onCancel() { reload(0); }

// A user being added has no row yet, so there is no password to reset.
void UserLogins::onResetPassword() {
    if (adding_ || currentId_ == 0) return;
    try {
        const db::RowRead read = resetPassword(session::loginState().Veskconn, currentId_, shownRead());
        // The row has changed by this window's own hand. Keeping the new read lets a following
        // rename or second reset be compared with the row as it now stands. There is no reload, so
        // a name being typed stays in the box.
        for (UserEntry& u : users_)
            if (u.userId == currentId_) u.read = read;
    } catch (const db::StaleRow& e) {
        platform::StaleRowWords words;
        words.row = QStringLiteral("This user");
        words.refused = QStringLiteral("the password was not reset");
        words.readAgain = QStringLiteral("Press Cancel to read the users again.");
        platform::refuseStaleRow(this, e, words);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
}

}  // namespace admin
