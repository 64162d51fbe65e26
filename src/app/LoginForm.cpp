/*
 * Runs the login window from opening the database to showing the main window. load() fills the
 * lists on the window's own connection and starts a slower file check on another thread.
 * "Continue" and "Set as Default" both go through choicesMade() and then startupVerdict(), which
 * waits for that check, before they write. A successful login fills the shared login state,
 * creates the main window and closes this one, which also closes its connection.
 */
#include "app/LoginForm.h"

#include "app/BuildInfo.h"
#include "session/LoginState.h"
#include "app/Parent.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/Settings.h"
#include "db/Upkeep.h"
#include "platform/MessageBox.h"
#include "platform/WindowLayout.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

namespace {
const QString kLoginConnection = QStringLiteral("LoginForm");

// Typed password characters show as "x".
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        // The hint is a character code returned as an int; other hints go to the base style.
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) return 'x';
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};
}  // namespace

LoginForm::LoginForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QStringLiteral("Korvane Dellory"));
    // Closing only hides the form, so its owner can still ask for mainWindow() afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* outer = new QVBoxLayout(this);
    // Labels that nobody looks up are left without an object name.
    auto label = [this](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text, this);
        if (name) l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignHCenter);
        return l;
    };
    outer->addWidget(label(QStringLiteral("A Project of")));
    outer->addWidget(label(QString::fromLatin1(build::kMakerName), "lblMaker"));
    outer->addWidget(label(QString::fromLatin1(build::kMakerAddress)));
    outer->addWidget(label(QString::fromLatin1(build::kMakerContact)));
    const QString web = QString::fromLatin1(build::kMakerWeb);
    // The address is escaped because it is placed inside HTML, both as the link target and as the
    // text.
    weblink = label(QStringLiteral("<a href=\"%1\">%1</a>").arg(web.toHtmlEscaped()), "weblink");
    weblink->setTextFormat(Qt::RichText);
    weblink->setCursor(Qt::PointingHandCursor);
    outer->addWidget(weblink);
    // A browser that cannot be started is passed over in silence.
    connect(weblink, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });

    auto* grid = new QGridLayout;
    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    CompanyList = new QComboBox(this);
    CompanyList->setObjectName(QStringLiteral("CompanyList"));
    FYear = new QComboBox(this);
    FYear->setObjectName(QStringLiteral("FYear"));
    SetDefault = new QPushButton(QStringLiteral("Set as Default"), this);
    SetDefault->setObjectName(QStringLiteral("SetDefault"));
    SetDefault->setToolTip(QStringLiteral("Set as Defualt Financial Year"));
    SetDefault->setAutoDefault(false);
    PWD = new QLineEdit(this);
    PWD->setObjectName(QStringLiteral("PWD"));
    PWD->setEchoMode(QLineEdit::Password);
    PWD->setMaxLength(20);
    auto* style = new PasswordStyle;
    // setStyle() does not take ownership, so the line edit is made the parent and deletes the
    // style with itself.
    style->setParent(PWD);
    PWD->setStyle(style);
    OkBttn = new QPushButton(QStringLiteral("Continue"), this);
    OkBttn->setObjectName(QStringLiteral("OkBttn"));
    OkBttn->setToolTip(QStringLiteral("Continue"));
    OkBttn->setDefault(true);
    ExitBttn = new QPushButton(QStringLiteral("Exit"), this);
    ExitBttn->setObjectName(QStringLiteral("ExitBttn"));
    ExitBttn->setAutoDefault(false);

    grid->addWidget(new QLabel(QStringLiteral("Login"), this), 0, 0);
    grid->addWidget(UserCombo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Company"), this), 1, 0);
    grid->addWidget(CompanyList, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Financial Year"), this), 2, 0);
    grid->addWidget(FYear, 2, 1);
    grid->addWidget(SetDefault, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 3, 0);
    grid->addWidget(PWD, 3, 1);
    grid->addWidget(OkBttn, 3, 2);
    grid->addWidget(ExitBttn, 4, 2);
    outer->addLayout(grid);
    lblVersion = label(QString(), "lblVersion");
    outer->addWidget(lblVersion);

    // The password first, so the window opens on it, and Exit last.
    platform::setTabOrder(this, {QStringLiteral("PWD"), QStringLiteral("OkBttn"), QStringLiteral("UserCombo"),
                                 QStringLiteral("CompanyList"), QStringLiteral("FYear"), QStringLiteral("SetDefault"),
                                 QStringLiteral("ExitBttn")});

    connect(OkBttn, &QPushButton::clicked, this, &LoginForm::onContinue);
    connect(SetDefault, &QPushButton::clicked, this, &LoginForm::onSetDefault);
    connect(ExitBttn, &QPushButton::clicked, this, &QWidget::close);
}

// The check thread may still be running when the form goes. After startupVerdict() has taken the
// result the future is no longer valid, and there is nothing to wait for.
LoginForm::~LoginForm() {
    if (check_.valid()) check_.wait();
    closeConnection();
}

// Can be called repeatedly: load() on failure, the close event and the destructor all use it. The
// member handle is dropped first, because Qt warns when a connection is removed while a handle to
// it is still in use.
void LoginForm::closeConnection() {
    if (db_.isValid()) {
        db_ = QSqlDatabase();
        db::closeConnection(kLoginConnection);
    }
}

// Items are added in list order, so a position in the list is also the combo index. A remembered
// key that is not in the list gives -1, which leaves nothing selected and is caught later by
// choicesMade().
void LoginForm::fillCombo(QComboBox* combo, const QVector<LoginEntry>& entries, int remembered) {
    combo->clear();
    for (const LoginEntry& e : entries) combo->addItem(e.text, e.key);
    combo->setCurrentIndex(indexOfKey(entries, remembered));
}

namespace {

// The start-up check, on a thread and a connection of its own: the whole
// file read for damaged pages, then the upkeep (which writes, so only on a
// sound file). Gives the message that refuses the file, or nothing.
QString checkAndKeepUp(const QString& path) {
    // A Qt database connection may be used only in the thread that created it, hence a name
    // different from the form's.
    const QString name = QStringLiteral("LoginCheck");
    QString refusal;
    // The handle lives inside the try block, so it is gone before closeConnection(name) runs, on
    // success and on failure alike. Exceptions become text here; otherwise they would come out of
    // get() in startupVerdict().
    try {
        const QSqlDatabase db = db::openConnection(path, name);
        db::checkIntact(db);
        db::runStartupUpkeep(db);
    } catch (const db::DbError& e) {
        refusal = e.message();
    } catch (const std::exception& e) {
        refusal = QString::fromUtf8(e.what());
    }
    db::closeConnection(name);
    return refusal;
}

}  // namespace

bool LoginForm::load() {
    const QString path = db::installSettings().databasePath;
    QString notice;
    try {
        // If the opening itself throws, db_ stays invalid and the handler below shows the original
        // message. If only a list query throws, db_ is valid and can be checked for damage.
        db_ = db::openDatabase(path, kLoginConnection, &notice);
        const LoginLists lists = loadLoginLists(db_);
        fillCombo(FYear, lists.years, lists.rememberedYear);
        fillCombo(CompanyList, lists.companies, lists.rememberedCompany);
        fillCombo(UserCombo, lists.users, lists.rememberedUser);
    } catch (const db::DbError& e) {
        // A file that cannot even give the lists is told as damaged when it is.
        QString message = e.message();
        if (db_.isValid()) {
            try {
                db::checkIntact(db_);
            } catch (const db::DbError& damaged) {
                message = damaged.message();
            }
        }
        closeConnection();
        platform::showMessage(this, {message, QStringLiteral("Korvane Dellory"), platform::Icon::Critical,
                                     int(platform::Button::Ok), platform::Button::Ok});
        return false;
    }
    // A log set aside (not the book's own) is told before anyone works on the book.
    if (!notice.isEmpty())
        platform::showMessage(this, {notice, QStringLiteral("Korvane Dellory"), platform::Icon::Warning,
                                     int(platform::Button::Ok), platform::Button::Ok});
    // Started only after the lists have loaded. The explicit async policy forces a thread of its
    // own; the default policy could put the work off until get() and run it on the window's
    // thread.
    check_ = std::async(std::launch::async, checkAndKeepUp, path);
    lblVersion->setText(versionText());
    PWD->setFocus();
    return true;
}

bool LoginForm::startupVerdict() {
    // get() can be called once per future, so the answer is kept in refusal_ for later presses. It
    // blocks the window until the check has finished.
    if (check_.valid()) refusal_ = check_.get();
    if (refusal_.isEmpty()) return true;
    platform::showMessage(this, {refusal_, QStringLiteral("Korvane Dellory"), platform::Icon::Critical,
                                 int(platform::Button::Ok), platform::Button::Ok});
    // Closing also drops the connection, so later presses stop at the db_.isValid() test.
    close();
    return false;
}

// The first missing choice, in the order user, company, year, decides the message. For company and
// year an empty list gets a text of its own, since selecting is then impossible.
bool LoginForm::choicesMade() {
    QString missing;
    if (UserCombo->currentIndex() < 0)
        missing = QStringLiteral("Select a user to log in as.");
    else if (CompanyList->currentIndex() < 0)
        missing = CompanyList->count() == 0
                      ? QStringLiteral("There is no active company. The administrator must "
                                       "activate a company before anyone can log in.")
                      : QStringLiteral("Select a company to log into.");
    else if (FYear->currentIndex() < 0)
        missing = FYear->count() == 0
                      ? QStringLiteral("There is no financial year. The administrator must add "
                                       "a financial year before anyone can log in.")
                      : QStringLiteral("Select a financial year to log into.");
    if (missing.isEmpty()) return true;
    platform::inform(this, missing, QStringLiteral("Cannot Continue"));
    return false;
}

void LoginForm::onSetDefault() {
    // The order matters: a missing choice is reported at once, before startupVerdict() may have to
    // wait for the file check.
    if (!db_.isValid() || !choicesMade() || !startupVerdict()) return;
    try {
        saveLoginDefaults(db_, UserCombo->currentData().toInt(), FYear->currentData().toInt(),
                          CompanyList->currentData().toInt());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Set as Default"));
    }
}

void LoginForm::onContinue() {
    // A main window already made stops a second "Continue" from creating another.
    if (!db_.isValid() || main_ || !choicesMade() || !startupVerdict()) return;
    const int userId = UserCombo->currentData().toInt();
    try {
        if (!checkPassword(db_, userId, PWD->text())) {
            PWD->clear();
            PWD->setFocus();
            platform::inform(this,
                             QStringLiteral("The password provided is incorrect! Please try again!"),
                             QStringLiteral("Wrong Password"));
            return;
        }
        // The state is shared by the program, so it is emptied before filling; nothing from an
        // earlier attempt that failed halfway remains.
        session::resetLoginState();
        fillLoginState(db_, session::loginState(), userId, UserCombo->currentText(),
                       FYear->currentData().toInt(), CompanyList->currentData().toInt());
        main_ = new Parent;
        main_->setAttribute(Qt::WA_DeleteOnClose);
        main_->load();
    } catch (const db::DbError& e) {
        // Errors before the window was created find a null pointer, which delete accepts. If
        // load() failed, the half-made window is removed, and the null pointer lets the user try
        // again.
        delete main_;
        main_ = nullptr;
        platform::inform(this, e.message(), QStringLiteral("Korvane Dellory"));
        return;
    }
    const session::LoginState& s = session::loginState();
    main_->setPanelText(2, QStringLiteral("Financial Year Starting From  ") +
                               db::formatDate(s.FYStart, QStringLiteral("mmm d, yyyy")) +
                               QStringLiteral("  To  ") +
                               db::formatDate(s.FYEnd, QStringLiteral("mmm d, yyyy")));
    main_->setWindowTitle(QStringLiteral("Korvane Dellory - ") + CompanyList->currentText());
    // The main window is shown before this one closes, because by default a Qt application quits
    // when its last visible window is closed.
    main_->showMaximized();
    close();
}

void LoginForm::keyPressEvent(QKeyEvent* event) {
    // Enter presses "Continue" unless another button has the focus.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // With the focus on "Exit", for instance, Enter closes the window instead of logging in.
        // From a combo box or the password field it counts as "Continue".
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b != OkBttn) {
            b->click();
            return;
        }
        onContinue();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LoginForm::closeEvent(QCloseEvent* event) {
    // The file check has a connection of its own and is not stopped by this; the destructor waits
    // for it.
    closeConnection();
    event->accept();
}

}  // namespace app
