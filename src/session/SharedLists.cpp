/*
 * Loads the account and item lists from the login's connection into the login state, and looks
 * codes up in them. A reload puts a new recordset in place of the old one, so the lookups take the
 * pointer from the login state at each call.
 */
#include "session/SharedLists.h"

#include "session/LoginState.h"
#include "db/Recordset.h"

namespace session {

void reloadAccountList() {
    LoginState& s = loginState();
    if (!s.Veskconn.isOpen()) return;
    s.AccListRst.reset();
    s.AccListRst = std::make_shared<db::Recordset>(
        db::Recordset::open(s.Veskconn, QStringLiteral("SELECT * FROM AccLevel3 ORDER BY AccCode")));
    s.AccListRst->moveFirst();
}

void reloadItemList() {
    LoginState& s = loginState();
    if (!s.Veskconn.isOpen()) return;
    // The old list is let go before the query runs; until the new one is assigned, findItem
    // answers false.
    s.InvListRst.reset();
    s.InvListRst = std::make_shared<db::Recordset>(db::Recordset::open(
        s.Veskconn, QStringLiteral("SELECT * FROM StockLevel3 ORDER BY ItemCode")));
    s.InvListRst->moveFirst();
}

bool findAccount(qlonglong accCode) {
    const RecordsetPtr& list = loginState().AccListRst;
    if (!list || list->isEmpty()) return false;
    list->moveFirst();
    return list->find(QStringLiteral("AccCode"), accCode);
}

bool findItem(const QString& itemCode) {
    const RecordsetPtr& list = loginState().InvListRst;
    if (!list || list->isEmpty()) return false;
    // Rewinds the shared cursor, which an earlier lookup may have left on a later row.
    list->moveFirst();
    return list->find(QStringLiteral("ItemCode"), itemCode);
}

}  // namespace session
