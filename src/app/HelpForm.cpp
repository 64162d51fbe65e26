/*
 * Builds a dialog with a bold heading above a text browser, then fills both from one database row
 * over the login state's connection. The constructor does all the work, and a closed connection,
 * an unknown ID or a database error leaves the window empty instead of failing.
 */
#include "app/HelpForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"

namespace app {

HelpForm::HelpForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Troubleshooting"));
    auto* layout = new QVBoxLayout(this);
    HeadingLbl = new QLabel(this);
    HeadingLbl->setObjectName(QStringLiteral("HeadingLbl"));
    HeadingLbl->setWordWrap(true);
    HeadingLbl->setTextFormat(Qt::PlainText);
    QFont f = HeadingLbl->font();
    f.setBold(true);
    HeadingLbl->setFont(f);
    MatterTxt = new QTextBrowser(this);
    MatterTxt->setObjectName(QStringLiteral("MatterTxt"));
    // A click on a link must not make the browser load another page over the text.
    MatterTxt->setOpenLinks(false);
    layout->addWidget(HeadingLbl);
    layout->addWidget(MatterTxt, 1);
    resize(640, 480);
    // Centring uses rect(), so it has to follow the resize; without a screen the position is left
    // to the system.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    const session::LoginState& s = session::loginState();
    if (!s.Veskconn.isOpen()) return;
    try {
        QSqlQuery q = db::exec(s.Veskconn,
                               QStringLiteral("SELECT Heading, Matter FROM HelpIndex WHERE ID = ?"),
                               {int(s.HelpID)});
        if (q.next()) {
            HeadingLbl->setText(q.value(0).toString());
            MatterTxt->setHtml(q.value(1).toString());
        }
    } catch (const db::DbError&) {
        // No row to show: the heading and text stay empty.
    }
}

}  // namespace app
