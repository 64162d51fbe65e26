#pragma once
// What the document form's files (DocumentForm*.cpp) share; for those files only.
#include "session/LoginState.h"

#include <QSqlDatabase>

namespace documents::formparts {

inline QSqlDatabase database() { return session::loginState().Veskconn; }

}  // namespace documents::formparts
