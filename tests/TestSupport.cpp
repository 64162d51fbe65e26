#include "TestSupport.h"

#include "db/Settings.h"

#include <QDir>

TempInstall::TempInstall() { db::setDataFolderOverride(dir_.path()); }
TempInstall::~TempInstall() { db::setDataFolderOverride(QString()); }
QString TempInstall::databasePath() const { return db::installSettings().databasePath; }
