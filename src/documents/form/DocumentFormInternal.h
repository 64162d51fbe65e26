#pragma once
// What the files of DocumentForm share among themselves; no other file includes it.
#include "session/LoginState.h"

#include <QSqlDatabase>

namespace documents::document_form {

inline QSqlDatabase database() { return session::loginState().Veskconn; }

}  // namespace documents::document_form
