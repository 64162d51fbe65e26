/*
 * Points the data folder override at a test's temporary folder while that folder is in use, and
 * turns a database open that throws db::DbError into the text of its message.
 */
#include "TestSupport.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"

#include <QDir>
#include <QSqlDatabase>

TempInstall::TempInstall() { db::setDataFolderOverride(dir_.path()); }
TempInstall::~TempInstall() { db::setDataFolderOverride(QString()); }
QString TempInstall::databasePath() const { return db::installSettings().databasePath; }

QString refusalAtOpen(const QString& path, const QString& name) {
    QString refusal;
    try {
        db::openDatabase(path, name);
    } catch (const db::DbError& e) {
        refusal = e.message();
        // Checked before the close below, which would hide a leftover connection.
        EXPECT_FALSE(QSqlDatabase::contains(name)) << "a refused open left its connection";
    }
    db::closeConnection(name);
    return refusal;
}
