#pragma once
#include <QSqlDatabase>
#include <QString>

namespace db {

// Copies the database open on `source` into the file `target` with SQLite's
// online backup, which reads one consistent state of the file while other
// connections go on using it (a save in progress is copied as it was before
// the save); then checks the copy (integrity_check). The copy is one file,
// with no log beside it, that opens on its own. It is built aside and takes
// the target's place only once checked, readable by its owner only.
// Throws DbError with the reason; a failed copy never takes the target's
// place (an older file there stays).
void backUpDatabase(const QSqlDatabase& source, const QString& target);

}  // namespace db
