/*
 * Lends the login state's connection to a second workstation for the length of one call, and
 * checks the text, title and icon of a warning box.
 */
#include "documents/OtherWorkstation.h"

#include "session/LoginState.h"

#include <gtest/gtest.h>

OtherWorkstation::OtherWorkstation(const QSqlDatabase& mine) : other_(mine, QStringLiteral("other-workstation")) {}

void OtherWorkstation::act(const std::function<void()>& work) {
    session::LoginState& s = session::loginState();
    // Restoring in a destructor brings the connection back even when work throws.
    struct Back {
        session::LoginState& s;
        QSqlDatabase mine;
        ~Back() { s.Veskconn = mine; }
    } back{s, s.Veskconn};
    s.Veskconn = db();
    work();
}

void expectWarning(const platform::MessageRequest& box, const QString& text, const QString& title) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, platform::Icon::Warning);
}
