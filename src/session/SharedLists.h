#pragma once
#include <QString>

namespace db {
class Recordset;
}

namespace session {

// The two in-memory lists every code lookup reads: AccListRst (every
// account, by AccCode) and InvListRst (every item and service, by ItemCode).
void reloadAccountList();
void reloadItemList();

// Asks for a reload one second from now, the way a closing editor does: the
// main window's AccTimer or InvTimer is switched on (AppHooks.h). Without a
// main window (tests) nothing happens.
void scheduleAccountListReload();
void scheduleItemListReload();

// Looks up an account by code / an item by code in the shared lists; the list
// is left on the row found. False when not found or the list is not loaded.
bool findAccount(qlonglong accCode);
bool findItem(const QString& itemCode);

}  // namespace session
