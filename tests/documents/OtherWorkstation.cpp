#include "documents/OtherWorkstation.h"

#include "session/LoginState.h"

OtherWorkstation::OtherWorkstation(const QSqlDatabase& mine) : other_(mine, QStringLiteral("other-workstation")) {}

void OtherWorkstation::act(const std::function<void()>& work) {
    session::LoginState& s = session::loginState();
    struct Back {
        session::LoginState& s;
        QSqlDatabase mine;
        ~Back() { s.Veskconn = mine; }
    } back{s, s.Veskconn};
    s.Veskconn = db();
    work();
}
