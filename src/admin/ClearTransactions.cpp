/*
 * Builds a dialog with advice text and one button, and on a confirmed click removes the
 * transactions of the year and company held in the login state. The click handler passes the
 * connection, year, company and user on to ClearYearTransactions. Success schedules a dashboard
 * refresh and closes the dialog; a database error is shown and the dialog stays open.
 */
#include "admin/ClearTransactions.h"

#include <QLabel>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/YearDocuments.h"
#include "session/AppHooks.h"
#include "session/LoginState.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"

namespace admin {

ClearTransactions::ClearTransactions(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "ClearTransactions", QStringLiteral("Clear Transactions"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::heading(this, QStringLiteral("CLEAR TRANSACTIONS")));
    for (const QString& advice :
         {QStringLiteral("You can use this utility to clear all the transactions in your "
                         "software. This will let you start you software from scratch."),
          QStringLiteral("It is strongly advised that you take back-up of your latest data, to "
                         "save yourself from any mis-happenning."),
          QStringLiteral("After clearing, compact and repair your database with the Back-Up "
                         "Utility to speed up your software.")}) {
        auto* line = new QLabel(advice, this);
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    ClearBttn = ui::button(this, "ClearBttn", QStringLiteral("Clear Transactions"));
    layout->addWidget(ClearBttn);
    connect(ClearBttn, &QPushButton::clicked, this, &ClearTransactions::onClear);
}

void ClearTransactions::onClear() {
    const platform::Button answer = platform::showMessage(
        this, {QStringLiteral("Are you sure, you want to clear your transactions? This is an "
                              "irreversible process and you would not be able to recover your "
                              "transactions once cleared."),
               QStringLiteral("Confirmation"), platform::Icon::None,
               int(platform::Button::Yes) | int(platform::Button::No), platform::Button::No});
    // Only an explicit Yes goes on; every other answer leaves before the database is touched.
    if (answer != platform::Button::Yes) return;
    // Read at the click, not when the dialog is built, so the year and company are those of the
    // login in force at that moment.
    const session::LoginState& s = session::loginState();
    try {
        ClearYearTransactions(s.Veskconn, s.FYID, s.CompanyID, s.VeskUser);
    } catch (const db::DbError& e) {
        // No transaction is opened here, so the promise in this text rests on
        // ClearYearTransactions leaving nothing half done when it throws.
        platform::showMessage(
            this, {QStringLiteral("The transactions could not be cleared; nothing was changed.\n") +
                       e.message(),
                   QStringLiteral("Clear Transactions"), platform::Icon::Critical,
                   int(platform::Button::Ok), platform::Button::Ok});
        return;
    }
    session::scheduleDashboardRefresh();
    accept();
}

}  // namespace admin
