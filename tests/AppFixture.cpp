/*
 * Gives each test its own installation and database, and fills the login state directly instead of
 * through a login window. The code under test runs on the fixture's own connection, so both see
 * the same data at once.
 */
#include "AppFixture.h"

#include "app/Login.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

void AppFixture::SetUp() {
    install = std::make_unique<TempInstall>();
    db::createDatabase(install->databasePath());
    conn = db::openConnection(install->databasePath(), "test");
    session::resetLoginState();
}

void AppFixture::TearDown() {
    session::RightsLookup::instance().release();
    session::resetLoginState();
    platform::WindowRegistry::instance().setMdiArea(nullptr);
    platform::WindowRegistry::instance().clearOpenWindows();
    platform::clearMessageHandler();
    platform::clearChoiceHandler();  // a test that stopped early leaves none behind
    // Qt warns when a connection is removed while a QSqlDatabase copy still refers to it, so the
    // member is emptied before the close by name.
    conn = QSqlDatabase();
    db::closeConnection("test");
    db::closeConnection("Veskconn");
    db::closeConnection("LoginForm");
    // Last, since the database file lies in this installation.
    install.reset();
}

int AppFixture::firstYear() {
    return db::scalar(conn, "SELECT MIN(FYID) FROM FinancialYear").toInt();
}

void AppFixture::loginAs(int userId, int companyId, int fyid) {
    if (fyid == 0) fyid = firstYear();
    const QString name =
        db::scalar(conn, "SELECT UserName FROM Users WHERE UserID = ?", {userId}).toString();
    app::fillLoginState(conn, session::loginState(), userId, name, fyid, companyId);
    session::loginState().Veskconn = conn;
    session::RightsLookup::instance().bind(conn, userId);
}

void AppFixture::withhold(int rightId, int userId, bool on) {
    // A column name cannot be a bound value, so it is built into the text: user 3 gives operator2.
    db::exec(conn, QString("UPDATE userrights SET operator%1 = ? WHERE rightid = ?").arg(userId - 1),
             {on ? 1 : 0, rightId});
}
